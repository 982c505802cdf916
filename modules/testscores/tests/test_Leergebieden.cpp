// The curriculum screens on the demo school, opened from their menu entries
// (the official domains and goals through the links the user follows): the
// official learning areas, domains and goals with their prints, and De
// Zonnebloem's set-up areas and domains per grade: adding one or all, the
// category and area filters, the quotation of a domain with its letters,
// adding all domains with the options dialog, copying a grade through job
// 269, and the widths and heights kept in each screen's own section.

#include "Frmingleergebied.h"
#include "Frmleergebieden.h"
#include "Regtestscores.h"
#include "jobs/Toetsenjobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Datasetkolom.h"
#include "Qtprint.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

const auto Column = Datasetkolom::Waarden;

// The SQL texts below write this id out as ILM_INSTELLING_FK = 1 and ILG_INSTELLING_FK = 1, so the
// constant and those queries have to change together.
constexpr int cZonnebloem = 1;
constexpr int cWiskunde = 98802;

// Picks the item with that text as the user does.
void Kies(QComboBox* combo, const QString& text)
{
    // A failing ASSERT only leaves this helper; the calling test goes on with the combo unchanged.
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is emitted here to let the screen react.
    Qumodlg::RunAction([&] { emit combo->activated(index); });
}

// Fixture that loads the module, records what the copy job receives and offers the steps the tests
// share: opening a screen on the right institution, following a link, printing to text and reading
// the stored domains. The helpers that return a form answer null after recording a failure, so
// each caller asserts the result before using it.
class LeergebiedenTest : public TModuleTest
{
protected:
    LeergebiedenTest() : TModuleTest("LeergebiedenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
        // What job 269 got, as the server got it.
        const TServerJobHandler echt = FServer.Server().JobHandler(Toetsenjobs::JobKopieerIngLeerdomeinen);
        // The whole handler is copied and only Execute is replaced, so its other settings stay as
        // registered.
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value because the lambda outlives SetUp. It records the
        // data first and then runs the real job, so the tests can check both the request and its
        // effect on the tables.
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FKopieen << data.toList();
            FKopieJobIDs << jobID;
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Toetsenjobs::JobKopieerIngLeerdomeinen, opgenomen);
    }

    // The screen from its menu entry, beside its institution list on De
    // Zonnebloem.
    template <class T>
    T* OpenIngericht()
    {
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        // ASSERT macros cannot be used in a function that returns a value, so the expectation
        // records the failure and the test after it leaves with null.
        EXPECT_NE(form->MasterBrowserSource(), nullptr);
        if (!form->MasterBrowserSource())
            return nullptr;
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TToetsBrowseInstellingenForm"));
        // The row of the master list decides the institution the screen works on; the expected
        // rows of the tests are those of this one.
        EXPECT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cZonnebloem));
        return form;
    }

    // The screen the link of `form` opens.
    template <class T>
    T* Link(TQumoDBForm* form, const char* link)
    {
        // A QPointer turns null when the form is destroyed, so the cast below then gives null
        // instead of using a dangling pointer.
        QPointer<TQumoForm> opened;
        Qumodlg::RunAction([&] { opened = form->OpenFormLink(S(link)); });
        auto* result = dynamic_cast<T*>(opened.data());
        // A null result means that no screen opened or that it has another class; the dialog texts
        // in the message help to tell why.
        EXPECT_NE(result, nullptr) << link << ": " << FDialogs.Texts().join(u'|').toStdString();
        return result;
    }

    // The report as PDF text, with the parameters it got.
    QString Afdruk(TQumoForm* form, const char* rapport, QStringList* params = nullptr)
    {
        // The counter gives each print of a test its own file: the first is 1.pdf, the second
        // 2.pdf. A later print therefore never reads an earlier result.
        const QString file = FDir.filePath(S("%1.pdf").arg(++FAfdrukken));
        // The screen's own handler is kept, called first inside the replacement and put back after
        // the export. The order matters: the lines are copied after the screen has filled them.
        // Putting it back matters too, as the replacement refers to local variables that end with
        // this function.
        const auto eigen = form->OnGetPrintParams;
        form->OnGetPrintParams = [&](TQumoForm& sender, QStringList& lines) {
            if (eigen)
                eigen(sender, lines);
            if (params)
                *params = lines;
        };
        form->ReportExport(S(rapport), S("PDF"), file, false);
        form->OnGetPrintParams = eigen;
        return Pdftext::Text(file);
    }

    // The set-up domains of one grade as stored, one text per row with the fields parted by "|".
    // "SCH|3|1|ABC|-|1|3" reads as domain SCH in set-up area 3, type 1 with letters ABC, no
    // appreciation, flags 1, order 3. Missing letters show as an empty part, as in
    // "LEZ|3|0||+|1|2". Rows of equal order follow their id, which keeps the result stable.
    QStringList Domeinen(int leerjaar)
    {
        return Rows(S("SELECT OLM_CODE, ILM_INGLEERGEBIED_FK, ILM_TYPEQUOTERING, COALESCE(ILM_LETTERS, ''), "
                      "ILM_APPRECIATIE, ILM_FLAGS, ILM_VOLGORDE FROM INGLEERDOMEIN "
                      "JOIN OFFLEERDOMEIN ON OLM_ID = ILM_OFFLEERDOMEIN_FK "
                      "WHERE ILM_INSTELLING_FK = 1 AND ILM_LEERJAAR = %1 ORDER BY ILM_VOLGORDE, ILM_ID")
                        .arg(leerjaar));
    }

    QTemporaryDir FDir;
    int FAfdrukken = 0;
    // Grows by one entry for each run of the copy job, together with the list of job ids; still
    // empty means that the server was never asked.
    QList<QVariantList> FKopieen;
    QList<int> FKopieJobIDs;
};

// ---------------------------------------------------- the official tables

TEST_F(LeergebiedenTest, TheOfficialAreasLeadToTheirDomainsAndGoals)
{
    auto* gebieden = OpenFromMenu<TOffLeerGebiedenForm>();
    ASSERT_NE(gebieden, nullptr);
    TQumoClientDataSet* cds = gebieden->CDSOffLeergebieden();
    EXPECT_EQ(Column(*cds, "OLG_CODE"), (QStringList{S("NED"), S("WIS"), S("WO")}));
    EXPECT_EQ(Column(*cds, "OLG_CATEGORIE"), (QStringList{S("TAAL"), S("WISK"), S("WO")}));

    // A new area with its category from the code table.
    ASSERT_TRUE(gebieden->InsertRecord());
    Typing::Type(gebieden->findChild<QLineEdit*>(S("EDCode")), S("MUZ"));
    Typing::Type(gebieden->findChild<QLineEdit*>(S("EDOmschrijving")), S("Muzische vorming"));
    Kies(gebieden->findChild<QComboBox*>(S("CBCategorie")), S("Wereldoriëntatie"));
    ASSERT_TRUE(gebieden->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // The user picks the category by its text, while the row has to hold its id, here 98803.
    EXPECT_EQ(Rows(S("SELECT OLG_OMSCHRIJVING, OLG_CATEGORIE_FKP FROM OFFLEERGEBIED WHERE OLG_CODE = 'MUZ'")),
              QStringList{S("Muzische vorming|98803")});

    // The link works on the current row, so the area has to be located before following it. The
    // same row later gives the new domain its area: SPR is stored with area 1 though nobody
    // entered one.
    ASSERT_TRUE(cds->Locate(S("OLG_CODE"), S("NED")));
    auto* domeinen = Link<TOffLeerDomeinenForm>(gebieden, "Leerdomeinen");
    ASSERT_NE(domeinen, nullptr);
    EXPECT_EQ(Column(*domeinen->CDSOffLeerdomeinen(), "OLM_OMSCHRIJVING"),
              (QStringList{S("Lezen"), S("Luisteren"), S("Schrijven")}));
    ASSERT_TRUE(domeinen->InsertRecord());
    Typing::Type(domeinen->findChild<QLineEdit*>(S("EDCode")), S("SPR"));
    Typing::Type(domeinen->findChild<QLineEdit*>(S("EDOmschrijving")), S("Spreken"));
    ASSERT_TRUE(domeinen->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Value(S("SELECT OLM_LEERGEBIED_FK FROM OFFLEERDOMEIN WHERE OLM_CODE = 'SPR'")).toInt(), 1);

    ASSERT_TRUE(domeinen->CDSOffLeerdomeinen()->Locate(S("OLM_CODE"), S("LEZ")));
    auto* doelen = Link<TOffLeerDoelenForm>(domeinen, "Doelstellingen");
    ASSERT_NE(doelen, nullptr);
    EXPECT_EQ(Column(*doelen->CDSDoelstellingen(), "OTD_FLAGS"), (QStringList{S("0"), S("1")}));
    ASSERT_TRUE(doelen->InsertRecord());
    // Checked before posting, so the 0 comes from the screen's defaults for a new goal and not
    // from the database.
    EXPECT_EQ(doelen->CDSDoelstellingen()->FieldByName(S("OTD_FLAGS"))->AsInteger(), 0);
    doelen->CDSDoelstellingen()->FieldByName(S("OTD_OMSCHRIJVING"))->SetAsString(S("Leest een prentenboek voor."));
    ASSERT_TRUE(doelen->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(S("SELECT OTD_OFFLEERDOMEIN_FK, OTD_FLAGS FROM OFFDOELSTELLING "
                     "WHERE OTD_OMSCHRIJVING = 'Leest een prentenboek voor.'")),
              QStringList{S("1|0")});
    // "Landelijke toets" is bit 0 of the flags.
    auto* landelijk = doelen->findChild<QCheckBox*>(S("CBLandelijkeToets"));
    ASSERT_NE(landelijk, nullptr);
    ASSERT_TRUE(doelen->EditRecord());
    // The goal was stored with flags 0, so one click has to give exactly 1.
    landelijk->click();
    ASSERT_TRUE(doelen->PostRecord());
    EXPECT_EQ(Value(S("SELECT OTD_FLAGS FROM OFFDOELSTELLING WHERE OTD_OMSCHRIJVING = 'Leest een prentenboek voor.'"))
                  .toInt(),
              1);
}

TEST_F(LeergebiedenTest, TheOfficialTablesPrintTheirRows)
{
    auto* gebieden = OpenFromMenu<TOffLeerGebiedenForm>();
    ASSERT_NE(gebieden, nullptr);
    const QString alle = Afdruk(gebieden, "Overzicht van alle leergebieden");
    for (const char* tekst : {"Nederlands", "Wiskunde", "Wereldoriëntatie"})
        EXPECT_TRUE(alle.contains(S(tekst))) << tekst << ": " << alle.toStdString();

    // The print of the linked screen covers one area only. With WIS as the current row the
    // parameter is OLG_ID=2, and Lezen, a domain of NED, must be absent from the text.
    ASSERT_TRUE(gebieden->CDSOffLeergebieden()->Locate(S("OLG_CODE"), S("WIS")));
    auto* domeinen = Link<TOffLeerDomeinenForm>(gebieden, "Leerdomeinen");
    ASSERT_NE(domeinen, nullptr);
    QStringList params;
    const QString wiskunde = Afdruk(domeinen, "Overzicht leerdomeinen binnen leergebied", &params);
    for (const char* tekst : {"Getallenkennis", "Bewerkingen", "Meten en metend rekenen"})
        EXPECT_TRUE(wiskunde.contains(S(tekst))) << tekst << ": " << wiskunde.toStdString();
    EXPECT_FALSE(wiskunde.contains(S("Lezen")));
    EXPECT_TRUE(params.contains(S("OLG_ID=2"))) << params.join(u'|').toStdString();

    ASSERT_TRUE(domeinen->CDSOffLeerdomeinen()->Locate(S("OLM_CODE"), S("GET")));
    auto* doelen = Link<TOffLeerDoelenForm>(domeinen, "Doelstellingen");
    ASSERT_NE(doelen, nullptr);
    // The same list is used again: Afdruk assigns the parameters as a whole, so nothing of the
    // previous print is left in it.
    const QString doel = Afdruk(doelen, "Overzicht doelstellingen in leerdomein", &params);
    EXPECT_TRUE(doel.contains(S("getallenas"))) << doel.toStdString();
    EXPECT_TRUE(params.contains(S("OLM_ID=4"))) << params.join(u'|').toStdString();
}

// --------------------------------------------------------- set-up areas

TEST_F(LeergebiedenTest, SetUpAreasAreAddedPerGradeFromTheOfficialOnes)
{
    auto* form = OpenIngericht<TIngLeerGebiedForm>();
    ASSERT_NE(form, nullptr);
    QSpinBox* leerjaar = form->SELeerjaar();
    EXPECT_EQ(leerjaar->value(), 1);
    // The range equals MinLeerjaar and MaxLeerjaar of the rules; the spin box holds any value set
    // beyond it at the nearest limit.
    EXPECT_EQ(leerjaar->minimum(), -3);
    EXPECT_EQ(leerjaar->maximum(), 10);
    TQumoClientDataSet* ingericht = form->CDSIngLeergebieden();
    TQumoClientDataSet* officieel = form->CDSOffLeergebieden();
    EXPECT_EQ(Column(*ingericht, "OLG_OMSCHRIJVING"), (QStringList{S("Nederlands"), S("Wiskunde")}));

    // The category filters both sides; none shows all.
    form->LUCategorie()->SetLookupID(cWiskunde);
    EXPECT_EQ(Column(*officieel, "OLG_CODE"), QStringList{S("WIS")});
    EXPECT_EQ(Column(*ingericht, "OLG_OMSCHRIJVING"), QStringList{S("Wiskunde")});
    form->LUCategorie()->SetLookupID(-1);
    EXPECT_EQ(Column(*officieel, "OLG_CODE").size(), 3);

    // An area set up already is not offered again; a new one comes after
    // the rows (order = rows + 2) in the grade and institution of the list.
    ASSERT_TRUE(officieel->Locate(S("OLG_CODE"), S("NED")));
    // The action follows the current row of the official list, so moving from NED to WO is enough
    // to enable it again.
    EXPECT_FALSE(Enabled(form, "AAdd"));
    ASSERT_TRUE(officieel->Locate(S("OLG_CODE"), S("WO")));
    Trigger(form, "AAdd");
    // Grade 1 had two rows, so the new area gets order 2 + 2 = 4, by the rule of NieuweVolgorde.
    EXPECT_EQ(Rows(S("SELECT ILG_INSTELLING_FK, ILG_LEERJAAR, ILG_VOLGORDE FROM INGLEERGEBIED WHERE ILG_OFFLEERGEBIED_FK = 3")),
              QStringList{S("1|1|4")});
    EXPECT_EQ(Column(*ingericht, "OLG_OMSCHRIJVING").size(), 3);
    // An area with set-up domains stays; the server says why.
    ASSERT_TRUE(ingericht->Locate(S("ILG_ID"), 1));
    Trigger(form, "ADelete");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Het ingerichte leergebied heeft nog ingerichte leerdomeinen en kan niet verwijderd worden."));
    // Table and screen are both checked: after a refused delete the row has to be in the list
    // again as well as in the database.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INGLEERGEBIED WHERE ILG_ID = 1")).toInt(), 1);
    EXPECT_EQ(Column(*ingericht, "OLG_OMSCHRIJVING").size(), 3);

    // Grade 10, the highest: all of them; then none again.
    leerjaar->setValue(11);
    // 11 is above the maximum and becomes 10; further down, -4 becomes -3 in the same way.
    EXPECT_EQ(leerjaar->value(), 10);
    EXPECT_TRUE(ingericht->IsEmpty());
    Trigger(form, "AAddAll");
    // The order is counted anew for each added row: 0 rows give 2, 1 row gives 3 and 2 rows give
    // 4.
    EXPECT_EQ(Rows(S("SELECT ILG_OFFLEERGEBIED_FK, ILG_VOLGORDE FROM INGLEERGEBIED "
                     "WHERE ILG_INSTELLING_FK = 1 AND ILG_LEERJAAR = 10 ORDER BY ILG_VOLGORDE")),
              (QStringList{S("1|2"), S("2|3"), S("3|4")}));
    Trigger(form, "ADeleteAll");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INGLEERGEBIED WHERE ILG_LEERJAAR = 10")).toInt(), 0);
    leerjaar->setValue(-4);
    EXPECT_EQ(leerjaar->value(), -3);

    // The print gets the institution, the grade and the category.
    leerjaar->setValue(1);
    // The category is chosen to show that the print follows the filter of the screen: without it
    // Nederlands, also set up in grade 1, would be printed too.
    form->LUCategorie()->SetLookupID(cWiskunde);
    QStringList params;
    const QString tekst = Afdruk(form, "Overzicht van alle ingerichte leergebieden", &params);
    EXPECT_TRUE(tekst.contains(S("Wiskunde"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("Nederlands"))) << tekst.toStdString();
    for (const char* param : {"IS_ID=1", "Leerjaar=1", "CategorieID=98802"})
        EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u'|').toStdString();
}

// ------------------------------------------------------- set-up domains

TEST_F(LeergebiedenTest, LettersAreStoredUpperCaseAndOnlyForLetterQuotation)
{
    auto* form = OpenIngericht<TIngLeerDomeinForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ingericht = form->CDSIngLeerdomeinen();
    EXPECT_EQ(Column(*ingericht, "OLM_OMSCHRIJVING"), (QStringList{S("Lezen"), S("Schrijven"), S("Getallenkennis")}));
    // The list shows "Punt" for type 0, while the combo box offers the same type as "Punten"; the
    // two texts come from different rules and are not interchangeable.
    EXPECT_EQ(Column(*ingericht, "ILM_TYPEQUOTERINGTEXT"), (QStringList{S("Punt"), S("Letter"), S("Symbool")}));
    auto* type = form->findChild<QComboBox*>(S("CBTypeQuotering"));
    ASSERT_NE(type, nullptr);

    ASSERT_TRUE(ingericht->Locate(S("ILM_ID"), 1));
    // isHidden tells whether the edit itself was hidden, whatever the state of the windows around
    // it.
    EXPECT_TRUE(form->EDLetters()->isHidden()) << "points: no letters";
    Kies(type, S("Letter"));
    EXPECT_FALSE(form->EDLetters()->isHidden());
    Typing::Type(form->EDLetters(), S("abc"));
    // The edit shows capitals before anything is posted, so the change is made in the field and
    // not only on storing.
    EXPECT_EQ(form->EDLetters()->text(), S("ABC"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Value(S("SELECT ILM_LETTERS FROM INGLEERDOMEIN WHERE ILM_ID = 1")).toString(), S("ABC"));

    Kies(type, S("Punten"));
    EXPECT_TRUE(form->EDLetters()->isHidden());
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // Going back to points drops the letters entered before: the column becomes NULL, not an empty
    // text, and ABC does not stay behind unseen.
    EXPECT_TRUE(Value(S("SELECT ILM_LETTERS FROM INGLEERDOMEIN WHERE ILM_ID = 1")).isNull());

    // Letters without a letter: refused on leaving and on posting, the row
    // stays in edit.
    Kies(type, S("Letter"));
    // Two spaces are trimmed to nothing, which counts as no letter.
    Typing::Type(form->EDLetters(), S("  "));
    EXPECT_EQ(FDialogs.Last().Text, S("Minstens 1 letter is noodzakelijk!"));
    // The number of messages is kept because the next text is the same as this one; only the count
    // proves that posting raised it again, and just once.
    const int gezien = FDialogs.Texts().size();
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Texts().size(), gezien + 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Minstens 1 letter is noodzakelijk!"));
    EXPECT_EQ(ingericht->State(), dsEdit);
    // The refused change is thrown away, so the database keeps type 0 from the last successful
    // post.
    ASSERT_TRUE(form->CancelRecord());
    EXPECT_EQ(Value(S("SELECT ILM_TYPEQUOTERING FROM INGLEERDOMEIN WHERE ILM_ID = 1")).toInt(), 0);
}

TEST_F(LeergebiedenTest, AddingAllDomainsTakesTheChosenQuotationAndASingleOneTheDefaults)
{
    auto* form = OpenIngericht<TIngLeerDomeinForm>();
    ASSERT_NE(form, nullptr);
    form->SELeerjaar()->setValue(2);
    TQumoClientDataSet* ingericht = form->CDSIngLeerdomeinen();
    EXPECT_EQ(Column(*ingericht, "OLM_OMSCHRIJVING"), (QStringList{S("Lezen"), S("Schrijven"), S("Bewerkingen")}));
    // The official domains of the grade's set-up areas.
    EXPECT_EQ(Column(*form->CDSOffLeerdomeinen(), "OLM_OMSCHRIJVING").size(), 6);

    // The expectations inside the dialog run only when it opens; without this flag the test could
    // not tell that it never did.
    bool geopend = false;
    // The handler is set before the action is triggered, because a modal dialog holds the caller
    // until it is closed.
    Modaldialogs::OnModal<TIngDomeinPrefsDialog>([&geopend](TIngDomeinPrefsDialog& dialog) {
        geopend = true;
        EXPECT_EQ(dialog.windowTitle(), S("Zet opties ingerichte domeinen"));
        EXPECT_EQ(dialog.CBType()->currentText(), S("Punten"));
        EXPECT_TRUE(dialog.EDLetters()->isHidden());
        // Letter is chosen only to see the edit appear. The final choice is Symbool, so the added
        // domains must come out as type 2 without letters.
        dialog.CBType()->setCurrentIndex(dialog.CBType()->findText(S("Letter")));
        EXPECT_FALSE(dialog.EDLetters()->isHidden());
        dialog.CBType()->setCurrentIndex(dialog.CBType()->findText(S("Symbool")));
        dialog.CBAppreciatie()->setChecked(true);
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(form, "AAddAll");
    EXPECT_TRUE(geopend);
    // The flag must be off again after the run; while it is on, NieuwDomein would give a domain
    // added alone the kept quotation instead of the defaults.
    EXPECT_FALSE(form->Standaard().AddAll);
    // Only the three missing domains are added, with type 2 and "+", and their orders continue
    // from the three rows present: 5, 6 and 7. LEZ, SCH and BEW keep their own quotation, so
    // adding all never overwrites what was set up.
    EXPECT_EQ(Domeinen(2), (QStringList{S("LEZ|3|0||+|1|2"), S("SCH|3|1|ABC|-|1|3"), S("BEW|4|2||-|0|4"),
                                        S("LUI|3|2||+|0|5"), S("GET|4|2||+|0|6"), S("MET|4|2||+|0|7")}));
    EXPECT_EQ(Column(*ingericht, "OLM_OMSCHRIJVING").size(), 6);

    // One domain added alone: points, no appreciation, not active.
    form->SELeerjaar()->setValue(1);
    ASSERT_TRUE(form->CDSOffLeerdomeinen()->Locate(S("OLM_OMSCHRIJVING"), S("Luisteren")));
    Trigger(form, "AAdd");
    // Symbool and "+" were chosen just before, yet this row has type 0 and "-". Its order is 3
    // rows + 2 = 5.
    EXPECT_EQ(Domeinen(1).last(), S("LUI|1|0||-|0|5"));

    // Cancelling the options adds nothing.
    Modaldialogs::OnModal<TIngDomeinPrefsDialog>([](TIngDomeinPrefsDialog& dialog) { dialog.reject(); });
    Trigger(form, "AAddAll");
    // Four rows are the three of the demo data and Luisteren added above.
    EXPECT_EQ(Domeinen(1).size(), 4);
}

TEST_F(LeergebiedenTest, TheAreaAndCategoryFilterTheDomainsOnBothSides)
{
    auto* form = OpenIngericht<TIngLeerDomeinForm>();
    ASSERT_NE(form, nullptr);
    // The area look-up lists the grade's set-up areas.
    EXPECT_EQ(Column(*form->CDSLeergebieden(), "ILG_ID"), (QStringList{S("1"), S("2")}));
    form->LULeergebied()->SetLookupID(2);
    // The look-up holds the id of a set-up area, while this side lists official domains, so the
    // filter has to go through the official area behind it. Getallenkennis stays listed here
    // although it is set up already.
    EXPECT_EQ(Column(*form->CDSOffLeerdomeinen(), "OLM_OMSCHRIJVING"),
              (QStringList{S("Bewerkingen"), S("Getallenkennis"), S("Meten en metend rekenen")}));
    EXPECT_EQ(Column(*form->CDSIngLeerdomeinen(), "OLM_OMSCHRIJVING"), QStringList{S("Getallenkennis")});
    // What the linked screens get of the current set-up domain.
    EXPECT_EQ(form->FieldsToParams(), (QStringList{S("OLG_ID"), S("ILG_ID"), S("OLM_ID")}));
    // In grade 1 the official and the set-up area of mathematics happen to share id 2. They are
    // different keys: in grade 2 the set-up areas are 3 and 4.
    for (const auto& [veld, waarde] : {std::pair{"OLG_ID", 2}, std::pair{"ILG_ID", 2}, std::pair{"OLM_ID", 4}})
        EXPECT_EQ(form->CDSIngLeerdomeinen()->FieldByName(S(veld))->AsInteger(), waarde) << veld;
    // A category the area is not of leaves nothing on either side.
    form->LUCategorie()->SetLookupID(98801);
    EXPECT_EQ(form->LULeergebied()->GetLookupID(), -1) << "the area falls out of the category";
    EXPECT_EQ(Column(*form->CDSLeergebieden(), "ILG_ID"), QStringList{S("1")});
    // With the area choice back at -1 only the category still filters, so both language domains of
    // the grade are shown.
    EXPECT_EQ(Column(*form->CDSIngLeerdomeinen(), "OLM_OMSCHRIJVING"), (QStringList{S("Lezen"), S("Schrijven")}));
    // Another grade empties the area choice.
    form->LUCategorie()->SetLookupID(-1);
    form->LULeergebied()->SetLookupID(1);
    form->SELeerjaar()->setValue(2);
    // Set-up areas belong to one grade. Had id 1 been kept, the domains of grade 2 would be
    // filtered on an area of grade 1 and none would be left.
    EXPECT_EQ(form->LULeergebied()->GetLookupID(), -1);
    EXPECT_EQ(Column(*form->CDSLeergebieden(), "ILG_ID"), (QStringList{S("3"), S("4")}));

    QStringList params;
    const QString tekst = Afdruk(form, "Overzicht ingerichte leerdomeinen", &params);
    EXPECT_TRUE(tekst.contains(S("Bewerkingen"))) << tekst.toStdString();
    // Without a chosen category the report still gets the parameter, with -1 as its value.
    for (const char* param : {"IS_ID=1", "leerjaar=2", "CategorieID=-1"})
        EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u'|').toStdString();
}

TEST_F(LeergebiedenTest, CopyingAGradeRunsJob269OnlyBetweenTwoGrades)
{
    auto* form = OpenIngericht<TIngLeerDomeinForm>();
    ASSERT_NE(form, nullptr);
    // The grade of the screen is the target of the copy; the dialog shows it read-only and lets
    // the user choose only the source.
    form->SELeerjaar()->setValue(2);

    bool open = false;
    Modaldialogs::OnModal<TCopyIngLeerdomeinenDialog>([&open](TCopyIngLeerdomeinenDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Kopieer ingerichte leerdomeinen"));
        EXPECT_EQ(dialog.EDNaarLeerjaar()->text(), S("2"));
        EXPECT_TRUE(dialog.EDNaarLeerjaar()->isReadOnly());
        EXPECT_EQ(dialog.CBVanLeerjaar()->currentText(), S("0"));
        EXPECT_EQ(dialog.CBVanLeerjaar()->itemText(0), S("-3"));
        EXPECT_EQ(dialog.CBVanLeerjaar()->itemText(dialog.CBVanLeerjaar()->count() - 1), S("10"));
        dialog.CBVanLeerjaar()->setCurrentIndex(dialog.CBVanLeerjaar()->findText(S("2")));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
        // Read straight after the click and before reject, so it tells whether OK itself closed
        // the dialog. The reject is needed afterwards, or the triggered action would not return.
        open = dialog.isVisible();
        dialog.reject();
    });
    Trigger(form, "AKopieer");
    EXPECT_TRUE(open) << "the refused copy keeps the dialog";
    EXPECT_EQ(FDialogs.Last().Text, S("Van en naar leerjaar moeten verschillend zijn.\n\r\n\rCopieren afgebroken!"));
    // CheckKopie refuses equal grades before any job is sent, so the recording handler has seen
    // nothing.
    EXPECT_TRUE(FKopieen.isEmpty()) << "no job on the server";

    Modaldialogs::OnModal<TCopyIngLeerdomeinenDialog>([](TCopyIngLeerdomeinenDialog& dialog) {
        dialog.CBVanLeerjaar()->setCurrentIndex(dialog.CBVanLeerjaar()->findText(S("1")));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(form, "AKopieer");
    ASSERT_EQ(FKopieen.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // The order is institution, source grade, target grade: from 1 to 2 within institution 1.
    // Swapping the last two would copy in the wrong direction.
    EXPECT_EQ(FKopieen.first(), (QVariantList{1, 1, 2}));
    EXPECT_EQ(FKopieJobIDs.first(), -1);
    // Grade 2 had reading and writing: numbers joins them, in grade 2's
    // mathematics area, and the screen shows it.
    EXPECT_EQ(Domeinen(2), (QStringList{S("LEZ|3|0||+|1|2"), S("SCH|3|1|ABC|-|1|3"), S("BEW|4|2||-|0|4"),
                                        S("GET|4|2||+|1|4")}));
    // The screen has to read its rows again after the job, because the server wrote them directly.
    // Reading and writing, present in both grades, are not doubled and keep the quotation of grade
    // 2.
    EXPECT_TRUE(Column(*form->CDSIngLeerdomeinen(), "OLM_OMSCHRIJVING").contains(S("Getallenkennis")));

    // Into an empty grade the areas come along.
    form->SELeerjaar()->setValue(-3);
    Modaldialogs::OnModal<TCopyIngLeerdomeinenDialog>([](TCopyIngLeerdomeinenDialog& dialog) {
        dialog.CBVanLeerjaar()->setCurrentIndex(dialog.CBVanLeerjaar()->findText(S("1")));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(form, "AKopieer");
    // The list now holds two runs, the earlier copy and this one, hence last instead of first.
    EXPECT_EQ(FKopieen.last(), (QVariantList{1, 1, -3}));
    EXPECT_EQ(Rows(S("SELECT ILG_OFFLEERGEBIED_FK, ILG_VOLGORDE FROM INGLEERGEBIED "
                     "WHERE ILG_INSTELLING_FK = 1 AND ILG_LEERJAAR = -3 ORDER BY ILG_OFFLEERGEBIED_FK")),
              (QStringList{S("1|2"), S("2|3")}));
    EXPECT_EQ(Column(*form->CDSIngLeerdomeinen(), "OLM_OMSCHRIJVING"),
              (QStringList{S("Lezen"), S("Schrijven"), S("Getallenkennis")}));
    // The area look-up has to be read again too, since the job has just created the areas of this
    // grade.
    EXPECT_EQ(Column(*form->CDSLeergebieden(), "OLG_OMSCHRIJVING"), (QStringList{S("Nederlands"), S("Wiskunde")}));
}

TEST_F(LeergebiedenTest, TheScreensTakeOverTheirSizesFromTheOldSections)
{
    {
        // The inner block ends before a screen opens. UpdateFile is what writes the values to
        // disk; until then they exist only in this object's memory.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("POffDomeinen"), S("Width"), 333);
        ini.WriteInteger(S("PFiche"), S("Height"), 144);
        ini.UpdateFile();
    }
    auto* domeinen = OpenIngericht<TIngLeerDomeinForm>();
    ASSERT_NE(domeinen, nullptr);
    {
        // A new object is needed here, because a TMemIniFile reads the file when it is created and
        // does not see later changes.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadInteger(S("TIngLeerDomeinForm"), S("Width"), 0), 333);
        EXPECT_FALSE(ini.ValueExists(S("POffDomeinen"), S("Width"))) << "moved, not copied";
    }
    auto* gebieden = OpenFromMenu<TOffLeerGebiedenForm>();
    ASSERT_NE(gebieden, nullptr);
    ASSERT_TRUE(gebieden->CDSOffLeergebieden()->Locate(S("OLG_CODE"), S("NED")));
    // The goals screen is reached by way of the areas and the domains, as the user would, since
    // each link needs a current row in the screen before it.
    auto* off = Link<TOffLeerDomeinenForm>(gebieden, "Leerdomeinen");
    ASSERT_NE(off, nullptr);
    auto* doelen = Link<TOffLeerDoelenForm>(off, "Doelstellingen");
    ASSERT_NE(doelen, nullptr);
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadInteger(S("TOffLeerDoelenForm"), S("Height"), 0), 144);
    // Height was the only value in the section, so moving it has to remove the section as well and
    // not leave an empty one.
    EXPECT_FALSE(ini.SectionExists(S("PFiche")));
}

} // namespace

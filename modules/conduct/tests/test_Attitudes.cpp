// The attitude screens on the demo school, opened from their menu entries
// (or, for the lists and detail screens, through the chains and links the
// user follows): the teachers and their classes with an attitude model, the
// official attitudes with their group filter and print order, the official
// motivations with the school's quotation texts, an institution's attitude
// models with their configured attitudes and motivations, the server's
// refusal to delete what a model uses, and the prints.

#include "Frmattitudebrowse.h"
#include "Frmattitudemodel.h"
#include "Frmoffattitudes.h"
#include "Regconduct.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Attitudetest.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

namespace {

// These are keys of rows in the demo school's data, and the tests depend on those rows being
// there. Several SQL strings repeat the numbers as plain text, such as "OT_ID = 1" for
// cConcentratie and "OT_ID = 3" for cSamenwerken, so a changed constant needs the matching strings
// changed with it.
constexpr int cZonnebloem = 1;
constexpr int cVanAcker = 1;
constexpr int cModelATT6 = 1;
constexpr int cConcentratie = 1;
constexpr int cSamenwerken = 3;

// Picks the item with that text as the user does.
void Kies(QComboBox* combo, const QString& text)
{
    // findText gives -1 for a text the combo does not hold. The assertion then leaves this helper
    // but not the calling test, which goes on with the failure recorded and the combo untouched.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex from code.
    // The signal is therefore emitted by hand; otherwise slots connected to it, such as one that
    // fills the field behind the combo, would not run.
    Qumodlg::RunAction([&] { emit combo->activated(index); });
}

using Attitudetest::Column;

// The fixture adds the openers the tests share. They return a null pointer when the wanted screen
// did not come up, so a test asserts on the result before using it.
class AttitudesTest : public TModuleTest
{
protected:
    AttitudesTest() : TModuleTest("AttitudesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The screens are reached by menu entry or class name, and both are known only after the
        // module has registered its forms. Loading it here lets a test open a screen in its first
        // statement.
        LoadModule("conduct");
    }

    // Looks up the id of an attitude group by its code in the parameter table, among the rows of
    // type ARGR. Tests compare foreign keys with this result instead of fixed numbers, so the ids
    // of the groups may differ between databases.
    qint64 Groep(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ARGR' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }

    // The screen the link of `form` opens.
    template <class T>
    T* Link(TQumoDBForm* form, const char* link)
    {
        // A QPointer turns null when the form is destroyed during the action, for instance when a
        // screen gives up while opening. The cast below then yields null instead of reading a
        // deleted object.
        QPointer<TQumoForm> opened;
        Qumodlg::RunAction([&] { opened = form->OpenFormLink(S(link)); });
        // The cast gives null both when nothing opened and when another class opened. The check is
        // an EXPECT because a googletest ASSERT cannot be used in a function that returns a value;
        // the texts of the dialogs shown so far go into the failure message to explain a refusal.
        auto* result = dynamic_cast<T*>(opened.data());
        EXPECT_NE(result, nullptr) << link << ": " << FDialogs.Texts().join(u'|').toStdString();
        return result;
    }

    // The attitude models of De Zonnebloem from "Rapporten", "Modellen|
    // Attitudemodel", the model ATT6 current.
    TAttitudeModelForm* OpenModellen()
    {
        auto* form = OpenFromMenu<TAttitudeModelForm>();
        if (!form)
            return nullptr;
        // The institution is located before the model, because the models listed are those of the
        // current institution. Links opened from this form later start from the model that is
        // current here, so both positions matter to the callers.
        EXPECT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cZonnebloem));
        EXPECT_TRUE(form->CDSAttitudeModellen()->Locate(S("DM_ID"), cModelATT6));
        return form;
    }

    // Opens the official attitudes with no filter set. A failed opening is recorded here, and the
    // caller still has to stop on the null pointer.
    TOffAttitudesForm* OpenOfficieel()
    {
        auto* form = OpenFromMenu<TOffAttitudesForm>();
        EXPECT_NE(form, nullptr);
        return form;
    }
};

// ------------------------------------------------------------------ lists

TEST_F(AttitudesTest, TheTeachersChainLeadsToTheClassesWithAnAttitudeModel)
{
    // Two more teachers of 6A: the list orders by name, first name and id.
    Exec(S("INSERT INTO KLASVAKONDERDEEL (KV_ID, KV_KLAS_FK, KV_VAKONDERDEEL_ID, KV_VAK_ID, KV_BLOK_ID, KV_TITULARIS_FK) "
           "VALUES (901, 5, 121, 120, 101, 5), (902, 5, 121, 120, 101, 2)"));
    // Opening the last list of the chain also opens the lists it depends on. The test asks for the
    // classes and then walks back through GetMasterBrowserForm, from classes to teachers to
    // institutions. The extra rows are inserted before this, so the lists already find them on
    // their first read.
    QPointer<TQumoForm> opened;
    Qumodlg::RunAction([&] { opened = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseAttitudePersoneelKlassenForm")); });
    auto* klassen = dynamic_cast<TBrowseAttitudePersoneelKlassenForm*>(opened.data());
    ASSERT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    auto* personeel = dynamic_cast<TBrowseAttitudePersoneelForm*>(klassen->GetMasterBrowserForm());
    ASSERT_NE(personeel, nullptr);
    auto* instellingen = dynamic_cast<TBrowseAttitudeInstellingenForm*>(personeel->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    EXPECT_EQ(instellingen->Caption(), S("Rapport Attitudemodel Overzicht instellingen"));
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cZonnebloem));
    // The institution list takes the teachers' group.
    EXPECT_EQ(instellingen->Group(), S("Ingave attitudes per vakleraar"));

    // The order is that of the whole surname: "De Wilde" sorts under D, between Coppens and Smets,
    // and not under W.
    EXPECT_EQ(Column(*personeel->CDSBrowse(), "PS_NAAM"),
              (QStringList{S("Coppens"), S("De Wilde"), S("Smets"), S("Van Acker")}));
    // The class list is a detail of the teacher list, so moving to Van Acker decides which classes
    // are expected below.
    ASSERT_TRUE(personeel->CDSBrowse()->Locate(S("PS_ID"), cVanAcker));
    EXPECT_EQ(personeel->CDSBrowse()->FieldByName(S("PS_OMSCHRIJVING"))->AsString(), S("Van Acker Katrien"));
    EXPECT_EQ(personeel->DefaultLink(), S("Ingave punten per vakleraar"));

    // 6A of this school year follows ATT6 through its points model.
    EXPECT_EQ(Column(*klassen->CDSBrowse(), "KL_CODE"), QStringList{S("6A")});
    // The class row carries the keys of both models it was reached through: points model 1 and the
    // attitude model that this points model refers to.
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("DM_ID"))->AsInteger(), cModelATT6);
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("MU_ID"))->AsInteger(), 1);

    // A teacher without such classes has none.
    Exec(S("UPDATE PUNTENMODEL SET MU_ATTITUDEMODEL_FK = NULL WHERE MU_ID = 1"));
    // The update went straight to the database, past the open datasets, so both are read again.
    // The teachers go first because the classes depend on the current teacher. With the reference
    // to the attitude model set to NULL, 6A no longer qualifies.
    personeel->CDSBrowse()->Refresh();
    klassen->CDSBrowse()->Refresh();
    EXPECT_TRUE(klassen->CDSBrowse()->IsEmpty());
}

TEST_F(AttitudesTest, WithoutAWorkYearTheTeachersListSaysSoAndShowsNobody)
{
    // The current school year is derived from the work date, and a date in 2040 falls in none that
    // the demo data has. It must be set before the teachers' list opens, since the list looks for
    // the year while opening.
    Adminprefs::WerkDatum() = QDateTime(QDate(2040, 1, 15), QTime(8, 0));
    // The institution list is opened on its own here and then passed on as owner and master of the
    // teachers' list, so the message can be tied to that second step.
    auto* instellingen =
        dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseAttitudeInstellingenForm")));
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cZonnebloem));
    QPointer<TQumoForm> opened;
    Qumodlg::RunAction([&] {
        opened = Mgrdock::NewQumoForm(instellingen, S("TBrowseAttitudePersoneelForm"), instellingen->MainDataSource());
    });
    EXPECT_TRUE(FDialogs.Texts().contains(S("Kon ID van huidig schooljaar niet bepalen.")))
        << FDialogs.Texts().join(u'|').toStdString();
    // The refused list may be gone, be left with a closed dataset, or be open without rows; the
    // test accepts these three outcomes. Active is tested first so that IsEmpty is not asked of a
    // closed dataset.
    if (auto* personeel = dynamic_cast<TBrowseAttitudePersoneelForm*>(opened.data()))
        EXPECT_TRUE(!personeel->CDSBrowse()->Active() || personeel->CDSBrowse()->IsEmpty());
    FDialogs.Clear();
}

TEST_F(AttitudesTest, TheClassesOfAnInstitutionFollowTheReportCardList)
{
    // The master of this list is TRapBrowseInstellingForm, which is not among the classes the
    // conduct module registers. The report card module has to be loaded before the chain can be
    // opened.
    LoadModule("reportcards");
    QPointer<TQumoForm> opened;
    Qumodlg::RunAction(
        [&] { opened = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseAttitudeInstellingenKlassenForm")); });
    auto* klassen = dynamic_cast<TBrowseAttitudeInstellingenKlassenForm*>(opened.data());
    ASSERT_NE(klassen, nullptr);
    ASSERT_NE(klassen->GetMasterBrowserForm(), nullptr);
    // The master is compared by its class name, so this test needs no header of the report card
    // module.
    EXPECT_EQ(klassen->GetMasterBrowserForm()->ClassName(), S("TRapBrowseInstellingForm"));
    ASSERT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cZonnebloem));
    // The classes of the work date's school year only.
    EXPECT_EQ(Column(*klassen->CDSBrowse(), "KL_CODE"), QStringList{S("6A")});
    // The row also shows which school year and institution it came from, which proves that 6A is
    // the class of year 2 and not one of the same code in another year.
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("SJ_ID"))->AsInteger(), 2);
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("IS_CODE"))->AsString(), S("BAZ"));
}

// ------------------------------------------------------ official attitudes

TEST_F(AttitudesTest, AGroupFilterGivesANewAttitudeItsGroupAndTheNextPrintOrder)
{
    auto* form = OpenOfficieel();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSOffAttidutes();
    // Without a filter the four official attitudes are listed and the first one is in group SV.
    // The switch to WH below is therefore a real change of both the rows and the current record.
    EXPECT_EQ(cds->RecordCount(), 4);
    EXPECT_EQ(cds->FieldByName(S("OT_GROEP"))->AsString(), S("SV"));

    // Setting the group filter does three things the next lines check: it narrows the list, locks
    // the group combo, and shows the group's description in the filter label. The lock keeps a new
    // record from being given a group that the filter would hide.
    form->SetFilterGroep(Groep("WH"));
    EXPECT_EQ(Column(*cds, "OT_CODE"), (QStringList{S("WH1"), S("WH2")}));
    EXPECT_FALSE(form->CBGroep()->isEnabled());
    EXPECT_EQ(form->findChild<QLabel*>(S("LFilterGroep"))->text(), S("Werkhouding"));
    // The new record takes its group from the filter, and its print order is one above the highest
    // in that group: WH1 and WH2 reach 2, so it gets 3. The options start at 0 and not at null.
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(cds->FieldByName(S("OT_GROEP_FKP"))->AsLargeInt(), Groep("WH"));
    EXPECT_EQ(cds->FieldByName(S("OT_VOLGORDE"))->AsInteger(), 3);
    EXPECT_EQ(cds->FieldByName(S("OT_OPTIES"))->AsInteger(), 0);
    cds->FieldByName(S("OT_CODE"))->SetAsString(S("WH3"));
    cds->FieldByName(S("OT_TITEL"))->SetAsString(S("Tempo"));
    cds->FieldByName(S("OT_DESCRIPTION"))->SetAsString(S("Werkt in een gepast tempo"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // Reads the stored row back from the database, so the defaults are shown to survive the post
    // and not merely to stand in the dataset. Rows joins the columns with a bar, giving the group
    // id, 3 and 0.
    EXPECT_EQ(Rows(S("SELECT OT_GROEP_FKP, OT_VOLGORDE, OT_OPTIES FROM OFFICIELEATTITUDE WHERE OT_CODE = 'WH3'")),
              QStringList{S("%1|3|0").arg(Groep("WH"))});

    // The filter emptied: every attitude, the group editable again.
    form->SetFilterGroep(-1);
    // The value -1 means no filter, while 0 would still filter. The five rows are the four of the
    // demo data plus WH3 added above.
    EXPECT_EQ(cds->RecordCount(), 5);
    EXPECT_TRUE(form->CBGroep()->isEnabled());
}

TEST_F(AttitudesTest, AnAttitudeMovedToAGroupGoesLastThereAndAnEmptyGroupStartsAtOne)
{
    auto* form = OpenOfficieel();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSOffAttidutes();
    ASSERT_TRUE(cds->Locate(S("OT_ID"), cConcentratie));
    ASSERT_TRUE(form->EditRecord());
    // Choosing another group recomputes the print order at once, before anything is posted. SV
    // already has two attitudes with 2 as the highest order, so Concentratie would become number 3
    // there.
    Kies(form->CBGroep(), S("SV"));
    EXPECT_EQ(cds->FieldByName(S("OT_GROEP_FKP"))->AsLargeInt(), Groep("SV"));
    EXPECT_EQ(cds->FieldByName(S("OT_VOLGORDE"))->AsInteger(), 3);
    EXPECT_EQ(form->findChild<QLabel*>(S("LGroep"))->text(), S("Sociale vaardigheden"));
    // Zelfstandigheid has no attitude yet.
    Kies(form->CBGroep(), S("ZS"));
    // A second choice starts from the new group again and does not keep the 3 from SV. An empty
    // group has no highest order, and the count then begins at 1.
    EXPECT_EQ(cds->FieldByName(S("OT_VOLGORDE"))->AsInteger(), 1);
    ASSERT_TRUE(form->PostRecord());
    // Only the last choice may reach the database; the passing visit to SV must leave no trace in
    // the order or the group.
    EXPECT_EQ(Value(S("SELECT OT_VOLGORDE FROM OFFICIELEATTITUDE WHERE OT_ID = 1")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT OT_GROEP_FKP FROM OFFICIELEATTITUDE WHERE OT_ID = 1")).toLongLong(), Groep("ZS"));
}

TEST_F(AttitudesTest, AMotivationShowsTheQuotationInTheSchoolsWords)
{
    // The school renamed its best quotation before the session read them.
    Exec(S("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Schitterend' WHERE P_TYPE = 'ATTQ' AND P_CODE = 'A3'"));
    // The form is opened after the update because the quotation texts are read once for the
    // session. With the order reversed, the old text would still be shown.
    auto* form = OpenOfficieel();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSOffAttidutes()->Locate(S("OT_ID"), cConcentratie));
    auto* motivaties = Link<TOffAttitudeMotiveringForm>(form, "Officiële motivaties");
    ASSERT_NE(motivaties, nullptr);
    TQumoClientDataSet* cds = motivaties->CDSOffMotivaties();
    EXPECT_EQ(cds->RecordCount(), 4);
    // The record stores the number 40 and the text is looked up for it. The parameter row A3
    // changed above is the one that belongs to 40, so the new wording must appear here.
    ASSERT_TRUE(cds->Locate(S("OM_QUOTERING"), 40));
    EXPECT_EQ(cds->FieldByName(S("OM_TEKSTQUOTERING"))->AsString(), S("Schitterend"));
    // The combo must offer the same renamed text as the record shows, in rising order of quotation
    // value: 10, 20, 30, 40.
    QStringList items;
    for (int i = 0; i < motivaties->CBQuotering()->count(); ++i)
        items << motivaties->CBQuotering()->itemText(i);
    EXPECT_EQ(items, (QStringList{S("Werkt niet mee"), S("Werkt soms mee"), S("Werkt goed mee"), S("Schitterend")}));

    // A new motivation of the attitude, its quotation chosen in the combo.
    ASSERT_TRUE(motivaties->InsertRecord());
    cds->FieldByName(S("OM_MOTIVATIE"))->SetAsString(S("Werkt soms geconcentreerd."));
    // The choice is made by text but stored by value: the second item of the list stands for 20.
    Kies(motivaties->CBQuotering(), S("Werkt soms mee"));
    EXPECT_EQ(cds->FieldByName(S("OM_QUOTERING"))->AsInteger(), 20);
    ASSERT_TRUE(motivaties->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // The test never sets OM_OFFATTITUDE_FK. The 1 comes from Concentratie, the attitude that was
    // current when the link was followed.
    EXPECT_EQ(Rows(S("SELECT OM_OFFATTITUDE_FK, OM_QUOTERING FROM OFFICIELEMOTIVATIE "
                     "WHERE OM_MOTIVATIE = 'Werkt soms geconcentreerd.'")),
              QStringList{S("1|20")});
}

TEST_F(AttitudesTest, TheServerRefusesToDeleteWhatAModelUses)
{
    auto* form = OpenOfficieel();
    ASSERT_NE(form, nullptr);
    // Samenwerken is used by model ATT6 as a configured attitude, and that reference is what makes
    // the server refuse.
    ASSERT_TRUE(form->CDSOffAttidutes()->Locate(S("OT_ID"), cSamenwerken));
    // The answer has to be set up before DeleteRecord, which asks its question while it runs.
    // Answering yes lets the delete go on to the server, so the refusal tested here is not just a
    // cancelled dialog.
    FDialogs.ExpectQuestion(mrYes, S("Wil je dit record verwijderen?"));
    EXPECT_FALSE(form->DeleteRecord());
    const QString melding = FDialogs.Texts().join(u'|');
    EXPECT_TRUE(melding.contains(S("kan niet verwijderd worden"))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(S("attitudes van attitudemodellen"))) << melding.toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICIELEATTITUDE WHERE OT_ID = 3")).toInt(), 1);
    // The row must also be back in the form's own dataset. A refused delete that left it out would
    // show the user a list that differs from the database.
    EXPECT_TRUE(form->CDSOffAttidutes()->Locate(S("OT_ID"), cSamenwerken));
    FDialogs.Clear();
}

// ---------------------------------------------------------- attitude models

TEST_F(AttitudesTest, AddingAnOfficialAttitudeCopiesItAndRefusesItTwice)
{
    auto* modellen = OpenModellen();
    ASSERT_NE(modellen, nullptr);
    auto* kiezen = Link<TSelectIngerichteAttitudesForm>(modellen, "Ingerichte attitudes kiezen");
    ASSERT_NE(kiezen, nullptr);
    TQumoClientDataSet* ingericht = kiezen->CDSIngAttitudes();
    // The model starts with two configured attitudes, SV1 and WH1. This leaves SV2 and WH2 as the
    // ones that can still be added.
    EXPECT_EQ(Column(*ingericht, "IA_CODE"), (QStringList{S("SV1"), S("WH1")}));
    ASSERT_TRUE(ingericht->Locate(S("IA_OFFATTITUDE_FK"), cSamenwerken));
    EXPECT_EQ(ingericht->FieldByName(S("IA_GROEP"))->AsString(), S("SV"));
    EXPECT_EQ(ingericht->FieldByName(S("IA_TITEL"))->AsString(), S("Samenwerken"));

    // The add action works on the current row of the official list and is enabled because SV2 is
    // not in the model yet.
    ASSERT_TRUE(kiezen->CDSOffAttitudes()->Locate(S("OT_CODE"), S("SV2")));
    ASSERT_TRUE(kiezen->AAdd()->isEnabled());
    kiezen->AAdd()->trigger();
    // The new row points to model 1 and copies print order 2 from the official attitude, with
    // options 0.
    EXPECT_EQ(Rows(S("SELECT IA_ATTITUDEMODEL_FK, IA_VOLGORDE, IA_OPTIES FROM INGERICHTEATTITUDE "
                     "WHERE IA_OFFATTITUDE_FK = 4")),
              QStringList{S("1|2|0")});
    // The added attitude becomes the current configured row. The edit and the removal further on
    // rely on that, as neither locates it first.
    EXPECT_EQ(ingericht->FieldByName(S("IA_CODE"))->AsString(), S("SV2"));
    // A second time: not offered.
    EXPECT_FALSE(kiezen->AAdd()->isEnabled());

    // The configured print order is the model's own.
    ASSERT_TRUE(kiezen->EditRecord());
    // The value 7 differs from the copied 2, so the two queries below can tell the model's own
    // order from the official one, which has to stay 2.
    ingericht->FieldByName(S("IA_VOLGORDE"))->SetAsInteger(7);
    ASSERT_TRUE(kiezen->PostRecord());
    EXPECT_EQ(Value(S("SELECT IA_VOLGORDE FROM INGERICHTEATTITUDE WHERE IA_OFFATTITUDE_FK = 4")).toInt(), 7);
    EXPECT_EQ(Value(S("SELECT OT_VOLGORDE FROM OFFICIELEATTITUDE WHERE OT_ID = 4")).toInt(), 2);

    // Removing takes it out of the model again.
    ASSERT_TRUE(kiezen->ADelete()->isEnabled());
    // Deletes the current configured row, still SV2 after the edit.
    kiezen->ADelete()->trigger();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INGERICHTEATTITUDE WHERE IA_OFFATTITUDE_FK = 4")).toInt(), 0);
}

TEST_F(AttitudesTest, TheGroupFilterNarrowsBothListsAndEmptiedShowsAll)
{
    auto* modellen = OpenModellen();
    ASSERT_NE(modellen, nullptr);
    auto* kiezen = Link<TSelectIngerichteAttitudesForm>(modellen, "Ingerichte attitudes kiezen");
    ASSERT_NE(kiezen, nullptr);
    // One lookup drives both lists, though they keep the group in different columns. WH leaves two
    // official attitudes but only the one that the model has configured.
    kiezen->LUGroep()->SetLookupID(Groep("WH"));
    EXPECT_EQ(Column(*kiezen->CDSOffAttitudes(), "OT_CODE"), (QStringList{S("WH1"), S("WH2")}));
    EXPECT_EQ(Column(*kiezen->CDSIngAttitudes(), "IA_CODE"), QStringList{S("WH1")});
    // An id of -1 stands for an empty lookup and lifts the filter on both sides, which brings back
    // the four official and two configured attitudes.
    kiezen->LUGroep()->SetLookupID(-1);
    EXPECT_EQ(kiezen->CDSOffAttitudes()->RecordCount(), 4);
    EXPECT_EQ(kiezen->CDSIngAttitudes()->RecordCount(), 2);
}

TEST_F(AttitudesTest, AddAllAddsOnlyTheMissingMotivationsOfTheAttitude)
{
    auto* modellen = OpenModellen();
    ASSERT_NE(modellen, nullptr);
    auto* browse = Link<TBrowseIngerichteAttitudesForm>(modellen, "Ingerichte attitudes");
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(Column(*browse->CDSBrowse(), "OT_CODE"), (QStringList{S("SV1"), S("WH1")}));
    EXPECT_EQ(browse->CDSBrowse()->FieldByName(S("P_OMSCHRIJVING"))->AsString(), S("Sociale vaardigheden"));
    // The motivations screen works for the attitude that is current in this list, so Concentratie
    // is located before the link is followed.
    ASSERT_TRUE(browse->CDSBrowse()->Locate(S("OT_ID"), cConcentratie));
    auto* motivaties = Link<TIngerichteMotivatiesForm>(browse, "Ingerichte motivaties");
    ASSERT_NE(motivaties, nullptr);
    // The official motivations of Concentratie only, by quotation text.
    EXPECT_EQ(Column(*motivaties->CDSOffMotivaties(), "OM_QUOTERING"),
              (QStringList{S("30"), S("10"), S("20"), S("40")}));
    EXPECT_EQ(Column(*motivaties->CDSIngMotivaties(), "NM_TEKSTQUOTERING"),
              (QStringList{S("Werkt goed mee"), S("Werkt niet mee")}));
    ASSERT_TRUE(motivaties->AAddAll()->isEnabled());
    motivaties->AAddAll()->trigger();
    // Two of the four motivations were configured already. Each key appearing once shows that the
    // action skipped those and added the other two, instead of storing duplicates.
    EXPECT_EQ(Rows(S("SELECT NM_OFFMOTIVATIE_FK, NM_FLAGS FROM INGERICHTEMOTIVATIE WHERE NM_ATTITUDEMODEL_FK = 1 "
                     "ORDER BY NM_OFFMOTIVATIE_FK")),
              (QStringList{S("1|0"), S("2|0"), S("3|0"), S("4|0")}));
    EXPECT_EQ(motivaties->CDSIngMotivaties()->RecordCount(), 4);
    // With the whole official list configured there is nothing left to add, so the single add
    // action is disabled too.
    EXPECT_FALSE(motivaties->AAdd()->isEnabled());

    motivaties->ADeleteAll()->trigger();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INGERICHTEMOTIVATIE WHERE NM_ATTITUDEMODEL_FK = 1")).toInt(), 0);
}

TEST_F(AttitudesTest, TheMotivationsScreenWithoutAModelSaysSo)
{
    auto* officieel = OpenOfficieel();
    ASSERT_NE(officieel, nullptr);
    QPointer<TQumoForm> opened;
    Qumodlg::RunAction([&] {
        // The motivations screen finds its model through the form it is opened from. The official
        // attitudes belong to no model, so opening it from there must end in the message.
        opened = Mgrdock::NewQumoForm(officieel, S("TIngerichteMotivatiesForm"), officieel->MainDataSource());
    });
    EXPECT_TRUE(FDialogs.Texts().contains(S("Interne fout: kon het attitude model niet vinden")))
        << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
}

TEST_F(AttitudesTest, ANewModelBelongsToTheInstitution)
{
    auto* modellen = OpenModellen();
    ASSERT_NE(modellen, nullptr);
    ASSERT_TRUE(modellen->InsertRecord());
    TQumoClientDataSet* cds = modellen->CDSAttitudeModellen();
    cds->FieldByName(S("DM_CODE"))->SetAsString(S("ATT5"));
    cds->FieldByName(S("DM_OMSCHRIJVING"))->SetAsString(S("Attitudes vijfde leerjaar"));
    ASSERT_TRUE(modellen->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // The test fills in just the code and the description; the institution key comes from the
    // master row that OpenModellen made current.
    EXPECT_EQ(Value(S("SELECT DM_INSTELLING_FK FROM ATTITUDEMODEL WHERE DM_CODE = 'ATT5'")).toInt(), cZonnebloem);
    // A model without a description is refused, nothing stored.
    ASSERT_TRUE(modellen->InsertRecord());
    cds->FieldByName(S("DM_CODE"))->SetAsString(S("LEEG"));
    EXPECT_FALSE(modellen->PostRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ATTITUDEMODEL WHERE DM_CODE = 'LEEG'")).toInt(), 0);
    // A refused post leaves the new record in edit state, so it is cancelled before the test ends.
    modellen->CancelRecord();
    FDialogs.Clear();
}

TEST_F(AttitudesTest, ThePointsModelLookUpOpensTheAttitudeModels)
{
    // The points model screen is not one of the conduct module's forms, so the report card module
    // is loaded as well.
    LoadModule("reportcards");
    QPointer<TQumoForm> opened;
    Qumodlg::RunAction([&] { opened = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPuntenModelForm")); });
    auto* punten = dynamic_cast<TQumoDBForm*>(opened.data());
    ASSERT_NE(punten, nullptr);
    ASSERT_TRUE(punten->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cZonnebloem));
    // The control is found by its object name, which is the field name with LE in front. Renaming
    // it in the form breaks this test.
    auto* lookup = punten->findChild<TQumoLookupEdit*>(S("LEMU_ATTITUDEMODEL_FK"));
    ASSERT_NE(lookup, nullptr);
    Qumodlg::RunAction([&] { lookup->Search(); });
    TAttitudeModelForm* model = nullptr;
    // Search hands back no form here, so the opened screen is sought among the application's
    // widgets. If there were several of this class, the last one found would be taken.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = dynamic_cast<TAttitudeModelForm*>(widget))
            model = form;
    ASSERT_NE(model, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Column(*model->CDSAttitudeModellen(), "DM_CODE"), QStringList{S("ATT6")});
}

// -------------------------------------------------------------------- prints

TEST_F(AttitudesTest, ThePrintsListTheAttitudesMotivationsAndModels)
{
    // The directory and the exported files disappear when this object is destroyed, so it has to
    // live until the last PDF has been read.
    QTemporaryDir dir;
    auto* officieel = OpenOfficieel();
    ASSERT_NE(officieel, nullptr);
    const QString lijst = dir.filePath(S("lijst.pdf"));
    officieel->ReportExport(S("Lijst"), S("PDF"), lijst, false);
    const QString lijstTekst = Pdftext::Text(lijst);
    // The check looks for texts anywhere in the PDF and does not depend on the layout. It uses
    // EXPECT so that one run reports all missing texts.
    for (const char* verwacht : {"Extra Off tabellen attitudes", "WH1", "Concentratie", "Samenwerken"})
        EXPECT_TRUE(lijstTekst.contains(S(verwacht))) << verwacht << ": " << lijstTekst.toStdString();

    // The motivations screen follows the current attitude, so Samenwerken is made current before
    // the link is opened.
    ASSERT_TRUE(officieel->CDSOffAttidutes()->Locate(S("OT_ID"), cSamenwerken));
    auto* motivaties = Link<TOffAttitudeMotiveringForm>(officieel, "Officiële motivaties");
    ASSERT_NE(motivaties, nullptr);
    const QString alle = dir.filePath(S("motiveringen.pdf"));
    motivaties->ReportExport(S("Alle motiveringen"), S("PDF"), alle, false);
    const QString alleTekst = Pdftext::Text(alle);
    for (const char* verwacht : {"Werkt graag en goed samen.", "Werkt goed mee", "Werkt liever alleen."})
        EXPECT_TRUE(alleTekst.contains(S(verwacht))) << verwacht << ": " << alleTekst.toStdString();

    auto* modellen = OpenModellen();
    ASSERT_NE(modellen, nullptr);
    const QString model = dir.filePath(S("modellen.pdf"));
    modellen->ReportExport(S("Attitudemodellen"), S("PDF"), model, false);
    const QString modelTekst = Pdftext::Text(model);
    for (const char* verwacht : {"ATT6", "Attitudes zesde leerjaar"})
        EXPECT_TRUE(modelTekst.contains(S(verwacht))) << verwacht << ": " << modelTekst.toStdString();
}

} // namespace

// The school's test symbols and the report periods of the test period
// model on the demo school, opened from their menu entries beside the
// institution list: at most five symbols with the values 1 to 5, pictures
// of at most 24 × 24 pixels stored as the stream the result entry reads
// back; the model of a school year found, or created on Yes with its ten
// standard periods, a new period after the highest order, the column
// following the order, and the print of the periods.

#include "Frmtoetsrapportperiodes.h"
#include "Frmtoetssymbolen.h"
#include "Frmleergebieden.h"
#include "Toetsregels.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Datasetkolom.h"
#include "Qtprint.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A short local name for the function that gives a column's values as texts, one for each row.
const auto Column = Datasetkolom::Waarden;

constexpr int cZonnebloem = 1;
constexpr int cSintMichiels = 2;

// Fixture for both screens. It loads the module, answers the open dialog with a file the test has
// made, and opens a screen from its menu with De Zonnebloem as the current institution.
class SymbolenPeriodesTest : public TModuleTest
{
protected:
    SymbolenPeriodesTest() : TModuleTest("SymbolenPeriodesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
        // From here on the open dialog is answered with FGekozen as it stands at the moment of
        // asking, so no window waits for a user. The handler that was there is kept for TearDown.
        FVorigeKeuze = Qumodlg::SetOpenFileNameHandler(
            [this](const QString&, const QString&, const QString&) { return FGekozen; });
    }

    void TearDown() override
    {
        // The handler captures this fixture, so it has to be taken away before the fixture is
        // destroyed; a later call would otherwise use a dead object.
        Qumodlg::SetOpenFileNameHandler(FVorigeKeuze);
        TModuleTest::TearDown();
    }

    template <class T>
    T* Open()
    {
        const int instelling = cZonnebloem;
        auto* form = OpenFromMenu<T>();
        // The null goes back to the test, which asserts on it; the checks below would use the
        // form.
        if (!form)
            return nullptr;
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TToetsBrowseInstellingenForm"));
        // Puts the institution list on De Zonnebloem, so that each test starts from the same
        // school whatever row the list opened on.
        EXPECT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), instelling));
        return form;
    }

    // A picture file of that size, the one the open dialog answers next.
    QString Beeld(int breedte, int hoogte, Qt::GlobalColor kleur = Qt::blue)
    {
        QImage beeld(breedte, hoogte, QImage::Format_RGB32);
        beeld.fill(kleur);
        // The counter gives each picture a file of its own, symbool1.png, symbool2.png and so on,
        // so a later picture never overwrites an earlier one.
        FGekozen = FDir.filePath(S("symbool%1.png").arg(++FBeelden));
        EXPECT_TRUE(beeld.save(FGekozen));
        return FGekozen;
    }

    static void Kies(TToetsSymbolenForm* form)
    {
        // A failed assertion leaves only this helper, not the test that called it. The button is
        // then not clicked and the caller goes on.
        ASSERT_TRUE(form->BKiezen()->isEnabled());
        form->BKiezen()->click();
    }

    void SchoolJaar2024()
    {
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, "
               "SJ_GELDIGTOT, SJ_GELDIGEXT) VALUES (9724, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', "
               "'2025-06-30', '2025-08-31')"));
    }

    QTemporaryDir FDir;
    // Empty until the first call of Beeld, which must therefore come before the step that opens
    // the dialog.
    QString FGekozen;
    int FBeelden = 0;
    Qumodlg::TOpenFileNameHandler FVorigeKeuze;
};

// ---------------------------------------------------------------- symbols

TEST_F(SymbolenPeriodesTest, FiveSymbolsAtMostWithTheValuesOneToFive)
{
    auto* form = Open<TToetsSymbolenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Symbolen van een school"));
    TQumoClientDataSet* symbolen = form->CDSToetsSymbolen();
    // The demo school already has the values 1 and 2, which is why the loop below starts at 3.
    EXPECT_EQ(Column(*symbolen, "TS_QUOTERING"), (QStringList{S("1"), S("2")}));
    // The stored stream reads back as the picture.
    EXPECT_TRUE(form->IMSymbool()->HasPicture());
    EXPECT_EQ(Toetsregels::SymboolBeeld(symbolen->FieldByName(S("TS_SYMBOOL"))->AsBytes()).size(), QSize(24, 24));

    // Each round adds a row that takes the next free value by itself, gives it a picture and posts
    // it. With two rows present the first gets 3, and the third round reaches the limit of five.
    for (int waarde = 3; waarde <= 5; ++waarde) {
        Trigger(form, "ANieuw");
        EXPECT_EQ(symbolen->FieldByName(S("TS_QUOTERING"))->AsInteger(), waarde);
        Beeld(24, 24, Qt::green);
        Kies(form);
        ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    }
    EXPECT_EQ(Rows(S("SELECT TS_QUOTERING FROM TOETSSYMBOOL WHERE TS_INSTELLING_FK = 1 ORDER BY TS_QUOTERING")),
              (QStringList{S("1"), S("2"), S("3"), S("4"), S("5")}));
    // No sixth one.
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    // The limit also holds when the record is inserted directly, without the action that is
    // disabled above.
    EXPECT_FALSE(form->InsertRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TOETSSYMBOOL WHERE TS_INSTELLING_FK = 1")).toInt(), 5);

    // The stored picture is the one chosen, as the result entry reads it.
    const QImage gelezen = Toetsregels::SymboolBeeld(
        Value(S("SELECT TS_SYMBOOL FROM TOETSSYMBOOL WHERE TS_INSTELLING_FK = 1 AND TS_QUOTERING = 5")).toByteArray());
    // Read from the database and not from the dataset, so this checks what was really stored.
    EXPECT_EQ(gelezen.size(), QSize(24, 24));
    EXPECT_EQ(gelezen.pixelColor(10, 10), QColor(Qt::green));

    // Another school starts from none.
    ASSERT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cSintMichiels));
    EXPECT_TRUE(symbolen->IsEmpty());
    EXPECT_TRUE(Enabled(form, "ANieuw"));
    // Without a symbol there is no row to put a picture in, so choosing one is disabled while
    // adding is allowed.
    EXPECT_FALSE(form->BKiezen()->isEnabled());
}

TEST_F(SymbolenPeriodesTest, APictureLargerThanTwentyFourPixelsIsRefusedAndNothingStored)
{
    auto* form = Open<TToetsSymbolenForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* symbolen = form->CDSToetsSymbolen();
    // The stored bytes from before, compared at the end of the refusals to show that the stored
    // symbol was not touched.
    const QByteArray eerste = Value(S("SELECT TS_SYMBOOL FROM TOETSSYMBOOL WHERE TS_ID = 1")).toByteArray();
    const QString fout = S("Foutief symbool, mag max.  24x24 zijn.");

    // On a new symbol: the row is dropped.
    Trigger(form, "ANieuw");
    // One pixel too wide here and one too high further on, so each side of the limit is tried by
    // itself.
    Beeld(25, 24);
    Kies(form);
    EXPECT_EQ(FDialogs.Last().Text, fout);
    // Back in browse state with the two rows of the start: the refusal also undid the insert, and
    // no half-filled row is left to be posted.
    EXPECT_EQ(symbolen->State(), dsBrowse);
    EXPECT_EQ(symbolen->RecordCount(), 2);
    // On a stored one (a double click on the picture): the edit is cancelled.
    ASSERT_TRUE(symbolen->Locate(S("TS_ID"), 1));
    Beeld(24, 25);
    // The double click is sent straight to the picture. sendEvent handles it before it returns, so
    // the event may live on the stack and the result can be checked on the next line.
    QMouseEvent klik(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form->IMSymbool(), &klik);
    EXPECT_EQ(FDialogs.Last().Text, fout);
    // Both refusals show the same text, so the last message alone could still be the first one.
    // The count of 2 proves that the double click was refused as well.
    EXPECT_EQ(FDialogs.Texts().count(fout), 2);
    EXPECT_EQ(symbolen->State(), dsBrowse);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TOETSSYMBOOL")).toInt(), 2);
    EXPECT_EQ(Value(S("SELECT TS_SYMBOOL FROM TOETSSYMBOOL WHERE TS_ID = 1")).toByteArray(), eerste);

    // 24 × 24 is accepted on the stored one.
    Beeld(24, 24, Qt::yellow);
    Kies(form);
    // The choice only changes the record being edited; the picture reaches the database with this
    // post.
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Toetsregels::SymboolBeeld(Value(S("SELECT TS_SYMBOOL FROM TOETSSYMBOOL WHERE TS_ID = 1")).toByteArray())
                  .pixelColor(1, 1),
              QColor(Qt::yellow));
}

TEST_F(SymbolenPeriodesTest, TheSymbolsNeedAnInstitutionUpTheirChain)
{
    // A screen of official areas, which has no institution. The symbols screen is hung under its
    // data source below, so its search up the chain ends without one.
    auto* gebieden = OpenFromMenu<TOffLeerGebiedenForm>();
    ASSERT_NE(gebieden, nullptr);
    // Filled inside the action and still null if no form comes out of it. Deleting a null pointer
    // at the end does nothing, so both outcomes are cleaned up.
    QPointer<TQumoForm> gemaakt;
    Qumodlg::RunAction(
        [&] { gemaakt = FormManager().CreateForm(nullptr, S("TToetsSymbolenForm"), gebieden->MainDataSource()); });
    EXPECT_EQ(FDialogs.Last().Text, S("Geen instellings-ID gevonden"));
    delete gemaakt.data();
}

// ---------------------------------------------------------------- periods

TEST_F(SymbolenPeriodesTest, TheModelOfTheWorkYearIsFetchedWithItsPeriods)
{
    // De Zonnebloem's test period model of the work year with the ten
    // standard periods.
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT, MP_FLAGS) "
           "VALUES (9811, 1, 'T2026', 'Toetsenrapport voor schooljaar 2026 - 2027', '2026-09-01', '2027-06-30', 2)"));
    // Raised before each use, so the periods get 9811 to 9820 in their standard order. October,
    // the second, is 9812, the id checked further on.
    int id = 9810;
    for (const Toetsregels::TStandaardPeriode& p : Toetsregels::StandaardPeriodes())
        Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, "
               "PE_KOLOM, PE_AFDRUKSCHAAL) VALUES (%1, 9811, '%2', '%3', %4, %4, 10)")
                 .arg(++id)
                 .arg(p.Code, p.Omschrijving)
                 .arg(p.Volgorde));
    auto* form = Open<TToetsenRapportPeriodesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Toetsen rapportperiodes"));
    // The institution comes from the row the master list stands on; the user has not chosen
    // anything yet.
    EXPECT_EQ(form->LUInstelling()->GetLookupID(), cZonnebloem);
    EXPECT_EQ(form->LUSchooljaar()->GetLookupID(), 2) << "the school year of the work date";
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    form->AOphalen()->trigger();
    TQumoClientDataSet* periodes = form->CDSPeriodes();
    ASSERT_TRUE(periodes->Active());
    // Fetching again would bring the same rows, so the action stays disabled until another
    // institution or year is selected.
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    EXPECT_EQ(Column(*periodes, "PE_CODE"), (QStringList{S("SEP"), S("OKT"), S("NOV"), S("DEC"), S("JAN"), S("FEB"),
                                                         S("MAA"), S("APR"), S("MEI"), S("JUN")}));
    EXPECT_EQ(form->MaxVolgorde(), 20);

    // A new period comes after the highest order, with its defaults.
    Trigger(form, "ANieuw");
    // The highest order is 20, so the new period gets 21, and the column starts with the same
    // number.
    EXPECT_EQ(periodes->FieldByName(S("PE_VOLGORDE"))->AsInteger(), 21);
    EXPECT_EQ(periodes->FieldByName(S("PE_KOLOM"))->AsInteger(), 21);
    Typing::Type(form->findChild<QLineEdit*>(S("EDCode")), S("EXT"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDOmschrijving")), S("Extra rapport"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // Only the code and the description were typed. The scale of 10, the "-" and the zeros are
    // defaults the screen filled in.
    EXPECT_EQ(Rows(S("SELECT PE_VOLGORDE, PE_KOLOM, PE_AFDRUKSCHAAL, PE_RELATIEVESCHAAL, PE_TYPEPERIODE, PE_TOTAALTYPE, "
                     "PE_OPTIES FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = 9811 AND PE_CODE = 'EXT'")),
              QStringList{S("21|21|10|-|0|0|0")});
    // The highest order counts the posted period, so a next one would get 22.
    EXPECT_EQ(form->MaxVolgorde(), 21);

    // The column follows the order.
    ASSERT_TRUE(periodes->Locate(S("PE_CODE"), S("OKT")));
    // October had order and column 4. Only the order is typed, and the row read back has 7 in
    // both.
    Typing::Type(form->findChild<QLineEdit*>(S("EDVolgorde")), S("7"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(S("SELECT PE_VOLGORDE, PE_KOLOM FROM PERIODEMODELPERIODE WHERE PE_ID = 9812")),
              QStringList{S("7|7")});

    // Another school year closes the periods until they are fetched again.
    form->LUSchooljaar()->SetLookupID(1);
    EXPECT_FALSE(periodes->Active());
    EXPECT_TRUE(form->AOphalen()->isEnabled());
}

TEST_F(SymbolenPeriodesTest, YesCreatesTheMissingModelAndItsTenStandardPeriods)
{
    // The year is added before the screen opens, so that it can be selected there.
    SchoolJaar2024();
    auto* form = Open<TToetsenRapportPeriodesForm>();
    ASSERT_NE(form, nullptr);
    form->LUSchooljaar()->SetLookupID(9724);
    // Both answers are set up before the trigger, because the questions are asked while it runs.
    // Their order is fixed: the model comes first, since the periods belong to it.
    FDialogs.ExpectQuestion(mrYes, S("Periodemodel voor het geselecteerde jaar 2024 niet gevonden!\r\nToevoegen periodemodel?"));
    FDialogs.ExpectQuestion(mrYes, S("Geen rapportperiodes gevonden!\r\nStandaard rapportperiodes aanmaken?"));
    form->AOphalen()->trigger();
    // The id of the new model is not known beforehand, so section(u'|', 1) drops it from the row.
    // value(0) gives an empty text when there is no row, and the comparison then fails without
    // reading out of range.
    EXPECT_EQ(Rows(S("SELECT MP_ID, MP_OMSCHRIJVING, MP_VAN, MP_TOT, MP_FLAGS FROM PERIODEMODEL "
                     "WHERE MP_INSTELLING_FK = 1 AND MP_CODE = 'T2024'"))
                  .value(0)
                  .section(u'|', 1),
              S("Toetsenrapport voor schooljaar 2024 - 2025|2024-09-01|2025-06-30|2"));
    const QStringList periodes = Rows(
        S("SELECT PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_KOLOM, PE_AFDRUKSCHAAL, PE_RELATIEVESCHAAL, PE_TYPEPERIODE, "
          "PE_TOTAALTYPE, PE_OPTIES FROM PERIODEMODELPERIODE JOIN PERIODEMODEL ON MP_ID = PE_PERIODEMODEL_FK "
          "WHERE MP_CODE = 'T2024' ORDER BY PE_VOLGORDE"));
    ASSERT_EQ(periodes.size(), 10);
    EXPECT_EQ(periodes.first(), S("SEP|Rapport voor de maand september|2|2|10|-|0|0|0"));
    // Orders go up by two, so the period at index 6 has 2 × 7 = 14, and the column has the same.
    EXPECT_EQ(periodes.at(6), S("MAA|Rapport voor de maand maart|14|14|10|-|0|0|0"));
    EXPECT_EQ(periodes.last(), S("JUN|Rapport voor de maand juni|20|20|10|-|0|0|0"));
    EXPECT_EQ(form->CDSPeriodes()->RecordCount(), 10);
    EXPECT_EQ(form->MaxVolgorde(), 20);

    // The print lists them, for the institution, year and model.
    QStringList params;
    // The screen's own handler is kept and called first. Assigning a new one would otherwise
    // replace it, and the lines it adds would be missing from the parameters.
    const auto eigen = form->OnGetPrintParams;
    form->OnGetPrintParams = [&](TQumoForm& sender, QStringList& lines) {
        if (eigen)
            eigen(sender, lines);
        params = lines;
    };
    const QString pdf = FDir.filePath(S("periodes.pdf"));
    form->ReportExport(S("Toetsen rapportperiodes"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"SEP", "Rapport voor de maand september", "Rapport voor de maand juni"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // The model's id was given out when it was created, so it is read back to know which MP_ID the
    // report must receive.
    const QString model = Value(S("SELECT MP_ID FROM PERIODEMODEL WHERE MP_CODE = 'T2024'")).toString();
    for (const QString& param : {S("IS_ID=1"), S("SJ_ID=9724"), S("MP_ID=") + model})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << ": " << params.join(u'|').toStdString();
}

// Each No stops at its own step. The first leaves no model and no open periods; the second, after
// a Yes to the model, leaves a model without periods.
TEST_F(SymbolenPeriodesTest, NoToTheModelLeavesThePeriodsClosedAndNoToThePeriodsAnEmptyModel)
{
    SchoolJaar2024();
    auto* form = Open<TToetsenRapportPeriodesForm>();
    ASSERT_NE(form, nullptr);
    form->LUSchooljaar()->SetLookupID(9724);
    // Part of the question's text is enough here.
    FDialogs.ExpectQuestion(mrNo, S("niet gevonden"));
    form->AOphalen()->trigger();
    EXPECT_FALSE(form->CDSPeriodes()->Active());
    // Nothing was fetched, so the action stays available and the same selection can be tried
    // again, as happens next.
    EXPECT_TRUE(form->AOphalen()->isEnabled());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODEL WHERE MP_CODE = 'T2024'")).toInt(), 0);

    FDialogs.ExpectQuestion(mrYes, S("niet gevonden"));
    FDialogs.ExpectQuestion(mrNo, S("Standaard rapportperiodes"));
    form->AOphalen()->trigger();
    EXPECT_TRUE(form->CDSPeriodes()->Active());
    EXPECT_TRUE(form->CDSPeriodes()->IsEmpty());
    EXPECT_EQ(form->MaxVolgorde(), 0);
    Trigger(form, "ANieuw");
    // The highest order of an empty model is 0, so the first period gets 1, not the 2 that the
    // standard periods begin with.
    EXPECT_EQ(form->CDSPeriodes()->FieldByName(S("PE_VOLGORDE"))->AsInteger(), 1);
    // Cancelled so that the test does not end with an unposted period in the screen.
    ASSERT_TRUE(form->CancelRecord());
}

TEST_F(SymbolenPeriodesTest, ANewPeriodFollowsTheHighestOrderWhereverItStands)
{
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT, MP_FLAGS) "
           "VALUES (9725, 2, 'T2026', 'Toetsen', '2026-09-01', '2027-06-30', 2)"));
    // The highest order, 20, belongs to the middle one of the three ids. Taking the order of the
    // row added last would give 5 for a new period, not 21.
    Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_KOLOM) "
           "VALUES (9731, 9725, 'A', 'A', 2, 2), (9732, 9725, 'B', 'B', 20, 20), (9733, 9725, 'C', 'C', 4, 4)"));
    auto* form = Open<TToetsenRapportPeriodesForm>();
    ASSERT_NE(form, nullptr);
    // Open left the screen on De Zonnebloem. The model above belongs to Sint-Michiels, so the
    // institution is changed before fetching.
    form->LUInstelling()->SetLookupID(cSintMichiels);
    form->AOphalen()->trigger();
    // Sorted by order and not by id: C with 4 comes before B with 20.
    EXPECT_EQ(Column(*form->CDSPeriodes(), "PE_VOLGORDE"), (QStringList{S("2"), S("4"), S("20")}));
    Trigger(form, "ANieuw");
    EXPECT_EQ(form->CDSPeriodes()->FieldByName(S("PE_VOLGORDE"))->AsInteger(), 21);
    ASSERT_TRUE(form->CancelRecord());
    // Another institution closes the periods.
    form->LUInstelling()->SetLookupID(cZonnebloem);
    EXPECT_FALSE(form->CDSPeriodes()->Active());
}

} // namespace

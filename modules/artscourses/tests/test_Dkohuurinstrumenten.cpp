// The fee amounts and the instrument inventory opened from their menu
// entries, a pupil's rentals opened from the pupil list's link on the demo
// school: the enrolment a rental belongs to, the order of its dates, the
// extension stored whole or not at all, and the prints; and the rental rules.

#include "Dkohuurregels.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoinschrijfgelden.h"
#include "Frmdkoinstrumenten.h"
#include "Frmdkoleerlingen.h"
#include "Frmdkoleerlinginstrumenten.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"

#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Dkohuurregels;

// The demo gives the institution and its school the same id, so 7702 serves below both as IS_ID in
// the browser and as IU_SCHOOL_FK in the enrolments that the tests insert.
constexpr int cKunstacademie = 7702;
// The LL_ID of the pupil whose rentals are opened; the literal 13 in the inserted INUIT rows is
// the same pupil and has to change along with it.
constexpr int cElla = 13;

// --- the rules ---------------------------------------------------------------------------

TEST(Dkohuurregels, ARentalBelongsToTheEnrolmentOfItsReturnDatesSchoolYear)
{
    // A school year is named after the calendar year it starts in and turns over on 1 September:
    // 31 August 2024 still gives 2023, one day later gives 2024.
    EXPECT_EQ(SchooljaarVan(QDate(2024, 6, 30)), 2023);
    EXPECT_EQ(SchooljaarVan(QDate(2024, 8, 31)), 2023);
    EXPECT_EQ(SchooljaarVan(QDate(2024, 9, 1)), 2024);
    // Enrolments 12 and 13 both fall in school year 2023. The one expected is 12, which has the
    // earlier date and also comes first in the list. No enrolment starts in 2024, and that is
    // reported as -1 rather than by falling back on an older one.
    const QList<TInschrijving> lijst{{11, QDate(2022, 9, 1)}, {12, QDate(2023, 9, 4)}, {13, QDate(2023, 10, 1)}};
    EXPECT_EQ(InschrijvingVoor(lijst, 2023), 12);
    EXPECT_EQ(InschrijvingVoor(lijst, 2024), -1);
    // The text takes the starting year and writes the year after it itself, so 2023 becomes "2023
    // - 2024".
    EXPECT_EQ(GeenInschrijvingTekst(2023), S("Gelieve de leerling eerst in te schrijven voor het schooljaar 2023 - 2024"));
    // A pair of dates with the verdict expected from DatumsInOrde.
    struct TGeval
    {
        QDate Ontlening, Inlevering;
        bool InOrde;
    };
    // The first two rows sit on either side of the limit: lending on the return date itself is in
    // order, lending one day later is not. The last row leaves the return date null, which counts
    // as out of order, so a rental without a return date does not pass.
    const TGeval gevallen[] = {{QDate(2024, 6, 30), QDate(2024, 6, 30), true},
                               {QDate(2024, 7, 1), QDate(2024, 6, 30), false},
                               {QDate(2023, 9, 1), QDate(2024, 6, 30), true},
                               {QDate(2023, 9, 1), QDate(), false}};
    for (const TGeval& g : gevallen)
        EXPECT_EQ(DatumsInOrde(g.Ontlening, g.Inlevering), g.InOrde) << g.Ontlening.toString().toStdString();
}

TEST(Dkohuurregels, TheExtensionAsksOnlyForAReturnDateAWholeYearInThePast)
{
    // Today is passed in as a fixed date, which keeps the outcomes below independent of the clock
    // of the machine that runs the test.
    const QDate vandaag(2026, 12, 17);
    EXPECT_TRUE(VerlengingInVerleden(QDate(2024, 6, 30), vandaag));
    // The limit lies between these two dates: 16 December 2025 is a year and a day before today
    // and asks for confirmation, 17 December 2025 is exactly one year back and does not yet.
    EXPECT_TRUE(VerlengingInVerleden(QDate(2025, 12, 16), vandaag));
    EXPECT_FALSE(VerlengingInVerleden(QDate(2025, 12, 17), vandaag));
    EXPECT_FALSE(VerlengingInVerleden(QDate(2026, 6, 30), vandaag));
    // A return date far ahead is no extension in the past.
    EXPECT_FALSE(VerlengingInVerleden(QDate(2029, 6, 30), vandaag));
    // The count of whole years carries a sign. From 17 December 2026 to 30 June 2029 is two years
    // and a half, which comes out as -2; without the sign a date far ahead would look just like
    // one two years in the past.
    EXPECT_EQ(HeleJaren(QDate(2029, 6, 30), vandaag), -2);
    // The extension joins on without a gap: it starts the day after the old return date and ends
    // on 30 June of the following year.
    const TVerlenging v = Verlenging(QDate(2024, 6, 30));
    EXPECT_EQ(v.Ontlening, QDate(2024, 7, 1));
    EXPECT_EQ(v.Inlevering, QDate(2025, 6, 30));
}

// --- the screens -------------------------------------------------------------------------

class DkohuurinstrumentenTest : public TModuleTest
{
protected:
    DkohuurinstrumentenTest() : TModuleTest("DkohuurinstrumentenTest") {}

    // The preferred institution is assigned before the module is loaded, so whatever the module
    // reads from it already finds 7702. The base class comes first because the rest builds on what
    // it sets up.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The list is copied first, since deleting a form can change the manager's own list.
        // Deleting one form can also take another with it; the QPointer of that one then becomes
        // null, and deleting a null pointer does nothing. A plain pointer would be deleted twice.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The base class goes last, so that the forms are gone before it takes down what they work
        // on.
        TModuleTest::TearDown();
    }

    // Opens a screen from its menu entry and puts its master browser on institution 7702. It
    // returns a value, so the ASSERT macros, which need a void function, cannot be used: a failure
    // is recorded with EXPECT and nullptr is returned, and the caller has to check for that.
    template <class T>
    T* OpenOpKunstacademie()
    {
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        // The screen shows the rows of the institution its browser stands on, so this comes before
        // a test looks at the form's data. A row that is not found is recorded as a failure, yet
        // the form is still returned.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        return form;
    }

    // Ella's rentals, through the link of the list of enrolled pupils.
    TDKOLeerlingInstrumentenForm* OpenHuur()
    {
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        // The order of the next steps matters: first the institution, then the list of this year,
        // then Ella in that list, because the link opens the rentals of the pupil who is current
        // at that moment.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        lijst->RBDitJaar()->click();
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cElla));
        auto* form = dynamic_cast<TDKOLeerlingInstrumentenForm*>(lijst->OpenFormLink(S("Huur instrumenten")));
        // When the link gives no form, the texts of the dialogs are printed along, since a message
        // shown by the program usually tells why.
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        return form;
    }

    // Finds a control by its object name. When there is none, the failure gives that name, so a
    // control renamed in the form is easy to trace from the test output.
    template <class T>
    static T* Control(QWidget* form, const char* naam)
    {
        auto* control = form->findChild<T*>(S(naam));
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }

    // Enters the text in the edit control instead of setting the dataset field, so the way from
    // control to field is tested as well.
    static void Typ(QWidget* form, const char* naam, const char* tekst)
    {
        Typing::Type(Control<QLineEdit>(form, naam), S(tekst));
    }

    // Meant for counts: a NULL or a value that is no number also comes out as 0, so a test that
    // has to tell NULL from 0 uses Value itself.
    qint64 Raw(const QString& sql) { return Value(sql).toLongLong(); }

    // A rental of the cello lent and due on the dates, typed in.
    void NieuweHuur(TDKOLeerlingInstrumentenForm* form, const char* ontlening, const char* inlevering)
    {
        Trigger(form, "ANieuw");
        // An ASSERT in a helper leaves the helper, not the test that called it; after a failure
        // here the test goes on without the cello and the dates.
        ASSERT_EQ(form->CDSDKOLeerlingHuurInstrumenten()->State(), dsInsert);
        // Choosing the instrument also fills in its rent and deposit, which a test can check
        // before anything is saved.
        form->findChild<TQumoLookupEdit*>(S("LUInstrument"))->SetLookupID(14002);
        Typ(form, "EDDatumOntlening", ontlening);
        Typ(form, "EDDatumInlevering", inlevering);
    }
};

TEST_F(DkohuurinstrumentenTest, AFeeRowIsForTheWorkYearAndItsAmountsAreKept)
{
    auto* form = OpenOpKunstacademie<TDKOInschrijfgeldenForm>();
    ASSERT_NE(form, nullptr);
    TDataSet& gelden = *form->CDSGelden();
    // The demo's fees of 2017 (the old decree's year), 2025, 2026 and 2027,
    // by school year.
    ASSERT_EQ(gelden.RecordCount(), 4);
    // The rows are read in the order in which the screen presents them, so these checks cover the
    // sorting by school year too.
    gelden.First();
    EXPECT_EQ(gelden.FieldByName(S("SJ_CODE"))->AsString(), S("2017"));
    gelden.Next();
    EXPECT_EQ(gelden.FieldByName(S("SJ_CODE"))->AsString(), S("2025"));
    // The row is deleted directly in the database, which the open dataset does not notice; that is
    // why AVernieuwen has to run before the new row is entered.
    Exec(S("DELETE FROM DKOINSCHRIJFGELD WHERE DKG_ID = 17432"));
    Trigger(form, "AVernieuwen");
    Trigger(form, "ANieuw");
    // The school year is filled in by the screen on a new row; nothing is typed for it.
    EXPECT_EQ(gelden.FieldByName(S("DKG_SCHOOLJAAR_FK"))->AsInteger(), Adminprefs::WerkJaarID());
    Typ(form, "EDJeugdVolledig", "105,5");
    Typ(form, "EDExtraWoord", "7");
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Amounts are stored as whole ten-thousandths: 105,5 becomes 1055000 and 7 becomes 70000. The
    // row of 2027 is in the result to show that saving a new fee leaves the other amounts as they
    // were.
    EXPECT_EQ(Rows(S("SELECT DKG_INSTELLING_FK, SJ_CODE, DKG_BEDRAGJEUGDVOLLEDIG, DKG_BEDRAGEXTRAWOORD FROM "
                     "DKOINSCHRIJFGELD JOIN SCHOOLJAAR ON SJ_ID = DKG_SCHOOLJAAR_FK WHERE DKG_ID <> 17431 "
                     "AND SJ_CODE <> '2017' ORDER BY SJ_CODE")),
              (QStringList{S("7702|2026|1055000|70000"), S("7702|2027|1060000|50000")}));
}

TEST_F(DkohuurinstrumentenTest, TheInventoryKeepsItsTabsAndListsRepairsAndRentalsOfTheCurrentInstrument)
{
    auto* form = OpenOpKunstacademie<TDKOInstrumentenForm>();
    ASSERT_NE(form, nullptr);
    TDataSet& instrumenten = *form->CDSInstrument();
    ASSERT_EQ(instrumenten.RecordCount(), 3);
    QTabWidget* tabs = form->PCInstrumenten();
    ASSERT_TRUE(instrumenten.Locate(S("DKI_ID"), 14001));
    // Changing to the tab is what opens the dataset of the repairs, so it is checked for being
    // active before its rows are counted.
    tabs->setCurrentIndex(TDKOInstrumentenForm::tbHerstellingen);
    ASSERT_TRUE(form->CDSHerstellingen()->Active());
    EXPECT_EQ(form->CDSHerstellingen()->RecordCount(), 2);
    // Another instrument: its own repairs.
    ASSERT_TRUE(instrumenten.Locate(S("DKI_ID"), 14002));
    EXPECT_EQ(form->CDSHerstellingen()->RecordCount(), 1);
    // A repair being entered keeps the tab.
    Trigger(form, "ANieuw");
    // What ANieuw adds depends on the tab: here a repair, further on, from the instrument tab, an
    // instrument.
    ASSERT_EQ(form->CDSHerstellingen()->State(), dsInsert);
    Typ(form, "EDAard", "Nieuwe snaar");
    Typ(form, "EDHerstelBedrag", "12,5");
    // The change of tab is turned back while the repair is in insert state, so the row being typed
    // cannot disappear behind another tab. After saving, the same change goes through.
    tabs->setCurrentIndex(TDKOInstrumentenForm::tbHistoriek);
    EXPECT_EQ(tabs->currentIndex(), int(TDKOInstrumentenForm::tbHerstellingen));
    Trigger(form, "ABewaren");
    // The ids above 21203 single out the repair just entered. Its instrument was not typed but
    // taken from the current row, 14002, and 12,5 is stored as 125000.
    EXPECT_EQ(Rows(S("SELECT DKH_DKOINSTRUMENT_FK, DKH_AARD, DKH_BEDRAG FROM DKOINSTRUMENTHERSTELLING "
                     "WHERE DKH_ID > 21203")),
              QStringList{S("14002|Nieuwe snaar|125000")});
    tabs->setCurrentIndex(TDKOInstrumentenForm::tbHistoriek);
    EXPECT_EQ(tabs->currentIndex(), int(TDKOInstrumentenForm::tbHistoriek));
    // Instrument 14002 has no rentals, which makes the single row after moving to 14001 proof that
    // the history follows the current instrument.
    EXPECT_EQ(form->CDSHistoriek()->RecordCount(), 0);
    ASSERT_TRUE(instrumenten.Locate(S("DKI_ID"), 14001));
    ASSERT_EQ(form->CDSHistoriek()->RecordCount(), 1);
    EXPECT_EQ(form->CDSHistoriek()->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Ella"));
    // Back to the instrument: both lists close; a new one has no case.
    tabs->setCurrentIndex(TDKOInstrumentenForm::tbInstrument);
    EXPECT_FALSE(form->CDSHerstellingen()->Active());
    EXPECT_FALSE(form->CDSHistoriek()->Active());
    Trigger(form, "ANieuw");
    // Booleans are kept as "+" and "-". The default is checked on the new row and again in the
    // database, because a NULL there would be neither of the two.
    EXPECT_EQ(instrumenten.FieldByName(S("DKI_KOFFER"))->AsString(), S("-"));
    Typ(form, "EDNaam", "Altviool");
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT DKI_KOFFER FROM DKOINSTRUMENT WHERE DKI_NAAM = 'Altviool' AND DKI_INSTELLING_FK = 7702"))
                  .toString(),
              S("-"));
}

TEST_F(DkohuurinstrumentenTest, TheFivePrintsOfTheInventoryShowTheirRows)
{
    // Lends the flute through a second enrolment, Warre's, so the overviews of lent instruments
    // have more than Ella's violin to show. It goes in before the screen opens.
    Exec(S("INSERT INTO DKOHUURINSTRUMENT (DHI_ID, DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, "
           "DHI_DATUMINLEVERING) VALUES (30971, 14002, 14003, '2026-09-03', '2027-06-30')"));
    auto* form = OpenOpKunstacademie<TDKOInstrumentenForm>();
    ASSERT_NE(form, nullptr);
    // The two prints of the selected instrument take the current row, so their expected texts
    // belong to 14001.
    ASSERT_TRUE(form->CDSInstrument()->Locate(S("DKI_ID"), 14001));
    QStringList params;
    // The handler holds a reference to the local list and overwrites it at each export; what is
    // left after the loop are the parameters of the last print.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    // The name of a report with the texts that have to appear in its PDF.
    struct TPrint
    {
        const char* Naam;
        QStringList Verwacht;
    };
    const TPrint prints[] = {
        {"Overzicht instrumenten", {S("Overzicht instrumenten"), S("Viool 3/4"), S("Cello 1/2"), S("Dwarsfluit")}},
        {"Overzicht herstellingen geselecteerd instrument",
         {S("Nieuwe snaren en kam"), S("Stemsleutels vervangen"), S("Totaal herstellingen")}},
        {"Overzicht verhuur geselecteerd instrument", {S("Vermeulen"), S("Ella"), S("2600001")}},
        {"Overzicht uitgeleende instrumenten per instrument", {S("Viool 3/4"), S("Dwarsfluit"), S("Ella"), S("Warre")}},
        {"Overzicht uitgeleende instrumenten per leerling", {S("Ella"), S("Warre"), S("D-001")}},
    };
    for (const TPrint& print : prints) {
        // The file is named after the report, so the PDF of one print can be read again after the
        // loop. The directory and its contents go when dir leaves scope.
        const QString pdf = dir.filePath(S("%1.pdf").arg(S(print.Naam)));
        form->ReportExport(S(print.Naam), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const QString& verwacht : print.Verwacht)
            EXPECT_TRUE(tekst.contains(verwacht)) << print.Naam << ": " << verwacht.toStdString() << " in "
                                                  << tekst.toStdString();
    }
    // The cello is back: not among the loans.
    EXPECT_FALSE(Pdftext::Text(dir.filePath(S("Overzicht uitgeleende instrumenten per instrument.pdf")))
                     .contains(S("Cello")));
    for (const char* param : {"IS_ID=7702", "DKI_ID=14001"})
        EXPECT_TRUE(params.contains(S(param))) << param;
}

TEST_F(DkohuurinstrumentenTest, ARentalDue30June2024NeedsTheEnrolmentOf2023AndItsDatesInOrder)
{
    auto* form = OpenHuur();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& huur = *form->CDSDKOLeerlingHuurInstrumenten();
    // The demo may already hold rentals for Ella, so the end of the test compares with this count
    // instead of a fixed number.
    const int voor = huur.RecordCount();
    NieuweHuur(form, "01/09/2023", "30/06/2024");
    // The rent, deposit and extra amount of the cello.
    EXPECT_EQ(huur.FieldByName(S("DHI_HUURGELD"))->AsCurrency(), Currency(40));
    EXPECT_EQ(huur.FieldByName(S("DHI_WAARBORG"))->AsCurrency(), Currency(100));
    // A new rental starts as not paid; the mark is the same "-" that stands for false elsewhere.
    EXPECT_EQ(huur.FieldByName(S("DHI_BETAALD"))->AsString(), S("-"));
    Trigger(form, "ABewaren");
    // The return date decides: 30 June 2024 lies in school year 2023, for which Ella has no
    // enrolment yet.
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve de leerling eerst in te schrijven voor het schooljaar 2023 - 2024"));
    // The refused row stays in insert state with what was typed, and the second half of the test
    // saves this same row after changing just its lending date.
    EXPECT_EQ(huur.State(), dsInsert);
    EXPECT_EQ(Raw(S("SELECT COUNT(*) FROM DKOHUURINSTRUMENT WHERE DHI_DATUMINLEVERING = '2024-06-30'")), 0);

    // Enrolled in 2023: the rental belongs to that enrolment; the lending
    // date may not come after the return date, the same day may.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (30961, 13, 7702, '2023-09-04', '2024-06-30')"));
    // The enrolment was inserted behind the form's back; without this refresh the form would still
    // search its old list and refuse again.
    form->CDSSelectInuit()->Refresh();
    struct TGeval
    {
        const char* Ontlening;
        bool Bewaard;
    };
    // The refused date has to come first, since a successful save ends the insert. The return date
    // stays 30/06/2024 in both rounds.
    for (const TGeval& g : {TGeval{"01/07/2024", false}, TGeval{"30/06/2024", true}}) {
        FDialogs.Clear();
        Typ(form, "EDDatumOntlening", g.Ontlening);
        Trigger(form, "ABewaren");
        // A save without any dialog counts as accepted, which is why the dialogs are cleared at
        // the start of each round.
        EXPECT_EQ(FDialogs.Count() == 0, g.Bewaard) << g.Ontlening << FDialogs.Texts().join(S("|")).toStdString();
        if (!g.Bewaard)
            EXPECT_EQ(FDialogs.Last().Text, S("Datum ontlening moet kleiner of gelijk zijn aan datum inlevering."));
    }
    // The enrolment was chosen by the program, not typed: 30961 is the one of 2023. The rent of 40
    // is stored as 400000.
    EXPECT_EQ(Rows(S("SELECT DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, DHI_HUURGELD FROM DKOHUURINSTRUMENT "
                     "WHERE DHI_DATUMINLEVERING = '2024-06-30'")),
              QStringList{S("30961|14002|2024-06-30|400000")});
    EXPECT_EQ(huur.RecordCount(), voor + 1);
}

TEST_F(DkohuurinstrumentenTest, AnExtensionReturnsTheOldRentalAndLendsItAgainUntilTheNextJune)
{
    // Two enrolments are needed: 30961 carries the old rental, 30962 of 2024 has to receive the
    // extension, whose return date falls in the next school year.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING) VALUES "
           "(30961, 13, 7702, '2023-09-04'), (30962, 13, 7702, '2024-09-02')"));
    // The old rental is paid and has a rent of 25, a deposit of 75 and an extra amount of 5. None
    // of these match what the new rental should get, so a plain copy of the row would show up.
    Exec(S("INSERT INTO DKOHUURINSTRUMENT (DHI_ID, DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, "
           "DHI_DATUMINLEVERING, DHI_HUURGELD, DHI_WAARBORG, DHI_EXTRABEDRAG, DHI_BETAALD) VALUES "
           "(30971, 30961, 14003, '2023-09-04', '2024-06-30', 250000, 750000, 50000, '+')"));
    auto* form = OpenHuur();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& huur = *form->CDSDKOLeerlingHuurInstrumenten();
    ASSERT_TRUE(huur.Locate(S("DHI_ID"), 30971));
    // Both queries are kept as text and run again after each attempt, so the refused and the
    // accepted extension are judged by the same two questions.
    const QString oud = S("SELECT DHI_DATUMINGELEVERD FROM DKOHUURINSTRUMENT WHERE DHI_ID = 30971");
    const QString nieuw = S("SELECT DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, DHI_DATUMINLEVERING, "
                            "DHI_HUURGELD, DHI_WAARBORG, DHI_EXTRABEDRAG, DHI_BETAALD FROM DKOHUURINSTRUMENT "
                            "WHERE DHI_DATUMONTLENING = '2024-07-01'");

    // The server refuses the new rental: neither row changes.
    Exec(S("CREATE TRIGGER HUURWEIGEREN BEFORE INSERT ON DKOHUURINSTRUMENT BEGIN "
           "SELECT RAISE(ABORT, 'Geen nieuwe huur'); END"));
    // The answer is set up before the click because the question comes up during it. It is asked
    // since the return date lies more than a year back.
    FDialogs.ExpectQuestion(mrYes, S("verleden"));
    form->BVerlengen->click();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Geen nieuwe huur"))) << FDialogs.Texts().join(S("|")).toStdString();
    // The old rental is not marked as returned when the new one is refused; otherwise the
    // instrument would be returned on paper while the pupil still has it.
    EXPECT_TRUE(Value(oud).isNull());
    EXPECT_EQ(Rows(nieuw), QStringList());
    // The form's own dataset must be back to the stored state too, not left in an edit with the
    // return date filled in.
    EXPECT_EQ(huur.State(), dsBrowse);
    EXPECT_TRUE(huur.FieldByName(S("DHI_DATUMINGELEVERD"))->IsNull());
    // With the trigger gone, the same click on the same row can succeed, which also shows that the
    // failed attempt left nothing in the way.
    Exec(S("DROP TRIGGER HUURWEIGEREN"));

    // Accepted: the old one returned on its return date, the new one from
    // the day after to 30 June 2025 at the instrument's rent, nothing more.
    FDialogs.ExpectQuestion(mrYes, S("verleden"));
    form->BVerlengen->click();
    EXPECT_EQ(Value(oud).toString(), S("2024-06-30")) << FDialogs.Texts().join(S("|")).toStdString();
    // 30962 is the enrolment of 2024. The rent of 300000 is the 30 of the instrument and not the
    // 25 of the old rental; deposit and extra amount are 0 and the rental is unpaid.
    EXPECT_EQ(Rows(nieuw), QStringList{S("30962|14003|2024-07-01|2025-06-30|300000|0|0|-")});
    EXPECT_FALSE(form->Verlengen());

    // Returned: no second extension.
    ASSERT_TRUE(huur.Locate(S("DHI_ID"), 30971));
    FDialogs.Clear();
    form->BVerlengen->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Verlenging niet mogelijk: instrument reeds ingeleverd"));
    // The new rental again, into Ella's enrolment of 2025: "Neen" leaves it.
    ASSERT_TRUE(huur.Locate(S("DHI_DATUMONTLENING"), QDate(2024, 7, 1)));
    // The new rental was due on 30 June 2025, again over a year back, so the question returns.
    // Accepting it would have made a rental from 1 July 2025, which the count below looks for.
    FDialogs.ExpectQuestion(mrNo, S("verleden"));
    form->BVerlengen->click();
    EXPECT_EQ(Raw(S("SELECT COUNT(*) FROM DKOHUURINSTRUMENT WHERE DHI_DATUMONTLENING = '2025-07-01'")), 0);
    EXPECT_TRUE(Value(S("SELECT DHI_DATUMINGELEVERD FROM DKOHUURINSTRUMENT WHERE DHI_DATUMONTLENING = '2024-07-01'"))
                    .isNull());
    // Without the enrolment of the next year there is no extension.
    Exec(S("DELETE FROM DKOINUIT WHERE DIU_INUIT_FK = 14011"));
    // The rows that refer to enrolment 14011 are moved or deleted before the enrolment itself, so
    // nothing is left pointing at a row that is gone. The rentals are moved rather than deleted.
    Exec(S("UPDATE DKOHUURINSTRUMENT SET DHI_INUIT_FK = 14001 WHERE DHI_INUIT_FK = 14011"));
    Exec(S("DELETE FROM DKOSTUDIEBEWIJS WHERE DKS_INUIT_FK = 14011"));
    Exec(S("DELETE FROM INUIT WHERE IU_ID = 14011"));
    form->CDSSelectInuit()->Refresh();
    // No answer is set up for this click: the message about the missing enrolment is expected as
    // the last dialog. The extension would run to 30 June 2026, hence school year 2025.
    form->BVerlengen->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve de leerling eerst in te schrijven voor het schooljaar 2025 - 2026"));
}

TEST_F(DkohuurinstrumentenTest, TheTwoPrintsOfTheRentalsShowThePupilsInstruments)
{
    auto* form = OpenHuur();
    ASSERT_NE(form, nullptr);
    // The first print describes a single rental, the current one, so the row is chosen before the
    // export.
    ASSERT_TRUE(form->CDSDKOLeerlingHuurInstrumenten()->Locate(S("DHI_ID"), 14001));
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString fiche = dir.filePath(S("fiche.pdf"));
    form->ReportExport(S("Fiche met gegevens huur"), S("PDF"), fiche, false);
    const QString ficheTekst = Pdftext::Text(fiche);
    for (const char* verwacht : {"Fiche met gegevens huur", "Viool 3/4", "Viool", "V-034", "01/09/2025", "30/06/2026"})
        EXPECT_TRUE(ficheTekst.contains(S(verwacht))) << verwacht << ": " << ficheTekst.toStdString();
    // Checked before the second export, which overwrites the list. The current rental and its
    // pupil have to reach the report along with the institution and the school.
    for (const char* param : {"IS_ID=7702", "SC_ID=7702", "LL_ID=13", "DHI_ID=14001"})
        EXPECT_TRUE(params.contains(S(param))) << param << " in " << params.join(u'|').toStdString();
    const QString overzicht = dir.filePath(S("overzicht.pdf"));
    form->ReportExport(S("Overzicht gehuurde instrumenten"), S("PDF"), overzicht, false);
    const QString tekst = Pdftext::Text(overzicht);
    for (const char* verwacht : {"Overzicht gehuurde instrumenten", "Viool 3/4", "Totaal huurgeld"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace

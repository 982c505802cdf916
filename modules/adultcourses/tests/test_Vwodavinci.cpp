// The Davinci screens of adult education on the demo school's centre (CVO
// Zonnedal), opened as their menu entries open them (beside the Davinci
// institution list): the synchronisation per step with job 355 as the
// server runs it, the calls overview, the notifications, the refused
// deletions (job 377), the scheduled resending of failed participations
// (job 445) and the Dimona internships of participants.

#include "Dlgdepartementcalls.h"
#include "Frmvwodavincicalls.h"
#include "Frmvwodavincinotificaties.h"
#include "Frmvwodavincisync.h"
#include "Frmvwodavinciverwijder.h"
#include "Regadultcourses.h"
#include "adultcourses/Vwodavincijobs.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scheduledjobform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QLocale>
#include <QSpinBox>
#include <QTimer>

// These overloads sit in Qt's namespace so that GoogleTest finds them by argument-dependent lookup
// on QString and QStringList. Without them a failed comparison prints the strings as containers of
// character objects, which nobody can read.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Prints a list as one line, such as {99505 | 99506}, so that the expected and actual lists can be
// laid side by side. An empty list prints as {}.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// IS_ID of the institution that Open puts the master on. The expected job strings and several SQL
// results below carry the same 7701 as text, so a change here has to be made there too.
constexpr int cCentrum = 7701;

// Turns one value of a job's data into text that does not depend on the locale. A date and a date
// with time both give the ISO date, so 1 September 2026 at 00:00 and the plain date both read
// 2026-09-01 and the time is lost. Numbers go through QVariant's own conversion, and an invalid
// value becomes an empty string.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? S("true") : S("false");
    return v.toString();
}

// Fixture for all tests here. It lets the real jobs run but keeps a log of them, so that a test
// can check both what a screen sent to the server and what the server made of it.
class VwodavinciTest : public TModuleTest
{
protected:
    VwodavinciTest() : TModuleTest("VwodavinciTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The order matters: the jobs have to be registered before the loop below asks for their
        // handlers, and the wrappers have to be in place before a test opens a screen that calls
        // them.
        Vwodavincijobs::RegisterVwodavinciJobs(FServer.Server());
        // Jobs 355 and 377 as the server runs them, their data noted first.
        for (int job : {Vwodavincijobs::JobDavinciSync, Vwodavincijobs::JobDavinciAnnulaties}) {
            // The wrapper starts as a copy of the real handler and replaces just Prepare and
            // Execute. Both lambdas capture the real handler by value; looking it up again at call
            // time would give the wrapper itself and recurse without end.
            TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler genoteerd = echt;
            // The data are noted before the real handler runs, so a job that the server refuses by
            // raising still leaves its line in FJobs. P marks a Prepare and E an Execute.
            genoteerd.Prepare = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                Noteer(S("P"), job, id, data);
                echt.Prepare(session, id, data);
            };
            genoteerd.Execute = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                Noteer(S("E"), job, id, data);
                return echt.Execute(session, id, data);
            };
            FServer.Server().RegisterJobHandler(job, genoteerd);
        }
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // Collects guarded pointers first, because deleting a form can change the list of open
        // forms and can take another form with it, such as its browser. A QPointer to a form
        // already gone is null, and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The base class is torn down last, so that the forms are destroyed while the test server
        // they talk to still exists.
        TModuleTest::TearDown();
    }

    // Adds one line per job call, in the form letter, job number, colon, values: job 377 prepared
    // with institution 7701 and kind 7 gives "P377:7701,7". Data that are not a list give nothing
    // after the colon.
    void Noteer(const QString& soort, int job, int id, const QVariant& data)
    {
        QStringList waarden;
        for (const QVariant& v : data.toList())
            waarden << Waarde(v);
        // FJobs and FJobIDs grow together here, but tests clear just FJobs between steps. After
        // such a clear the two lists no longer match by index.
        FJobs << S("%1%2:%3").arg(soort).arg(job).arg(waarden.join(u','));
        FJobIDs << id;
    }

    // The screen as its menu entry opens it, shown, its master on the centre.
    template <class T>
    T* Open()
    {
        // Declared outside the lambda so that it stays null when the form cannot be made. The cast
        // further down then gives null as well, and the check fails with the texts of the dialogs
        // shown so far.
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            // The template argument supplies the class name for the form manager and is also the
            // type the result is cast to, so a name registered for another class shows up as a
            // null screen.
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
            if (form) {
                auto* db = dynamic_cast<TQumoDBForm*>(form);
                // The master is moved to the centre before the form is shown, so the screen
                // already has its institution when it becomes visible. A missing master browser or
                // centre fails here and not later with a puzzling empty list.
                EXPECT_TRUE(db && db->MasterBrowserSource()
                            && db->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
                form->show();
            }
        });
        auto* scherm = dynamic_cast<T*>(form);
        // An EXPECT, because the fatal ASSERT macros return without a value and this function
        // returns a pointer. Each caller therefore has to test the result itself before using it.
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return scherm;
    }

    // Reads one field of all rows in their current order. It walks the dataset's own cursor and
    // ends on the first row, so a row found with Locate beforehand is no longer the current one
    // afterwards; locate again after calling this.
    static QStringList Kolom(TDataSet& ds, const char* veld)
    {
        QStringList waarden;
        for (ds.First(); !ds.Eof(); ds.Next())
            waarden << ds.FieldByName(S(veld))->AsString();
        ds.First();
        return waarden;
    }

    // Fetches step `stap` with the institution of the master.
    static void Haal(TVWODavinciSynchronisatieForm* form, int stap)
    {
        // The steps count from 0 here and in the job data, so the participations are stap 3 and
        // are logged as "P355:3,...". The same button fetches and empties, so the screen must be
        // in its selecting state: called while rows are still held, the click would not be a
        // fetch.
        form->RBStap(stap)->click();
        // A failing ASSERT leaves this helper but not the test that called it, so the test goes on
        // without a fetch. That is why tests check the dataset for being active before reading it.
        ASSERT_TRUE(form->BOphalen()->isEnabled());
        form->BOphalen()->click();
    }

    // The calls to jobs 355 and 377, in the order they were made, as written by Noteer.
    QStringList FJobs;
    // The job id of each noted call. It shows whether a second fetch used the same id again.
    QList<int> FJobIDs;
};

// --- the menus

TEST_F(VwodavinciTest, TheScreensAreUnderDavinciAndStagesAndDialog445IsAScheduledJob)
{
    // Path and top menu of all the screens go into one list, so a single comparison shows every
    // wrong entry at once.
    QStringList menus;
    for (const char* klasse : {"TVWODimonaCursistStagesForm", "TVWODavinciSynchronisatieForm",
                               "TVWODavinciSyncVerwijderForm", "TVWODavinciCallsForm", "TVWODavinciNotificatiesForm",
                               "TBrowseVWOInstellingenDavinciForm"}) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(klasse));
        ASSERT_NE(def, nullptr) << klasse;
        menus << def->MenuPath + u'|' + def->TopMenu;
    }
    // The last entry is just the separator: the institution list has neither a path nor a top
    // menu. It is registered as a form but has no menu entry of its own, since it opens as the
    // master beside the other screens.
    EXPECT_EQ(menus, (QStringList{S("Stages|Dimona|VWO"), S("Davinci|Synchronisatie|VWO"),
                                  S("Davinci|Synchronisatie verwijderingen|VWO"), S("Davinci|Overzicht calls|VWO"),
                                  S("Davinci|Notificaties|VWO"), S("|")}));
    TScheduledJobList jobs;
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 445));
    ASSERT_NE(dynamic_cast<TScheduleZendMislukteParticipatiesDialog*>(dialog.get()), nullptr);
    EXPECT_EQ(dialog->Caption(), S("Mislukte participaties opnieuw versturen"));

    auto* sync = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->Caption(), S("VWO Davinci: Synchronisatie "));
    // The same list has to come up beside the screen as the one registered above without a menu,
    // and the screen takes its institution from the row located there.
    EXPECT_EQ(sync->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingenDavinciForm"));
    EXPECT_EQ(sync->GetMasterBrowserForm()->Caption(), S("VWO Davinci: Overzicht instellingen"));
    EXPECT_EQ(sync->LEInstelling()->GetLookupID(), cCentrum);
}

// --- the synchronisation screen: period and checks

TEST_F(VwodavinciTest, ThePeriodItemsOfWorkYear2024GiveTheirDatesAndTitles)
{
    // Set before the screen opens, because the periods are derived from the work date. 13 November
    // 2024 falls in the school year from 1 September 2024 to 31 August 2025, and is itself the
    // single day of "Huidig".
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 13), QTime(9, 0));
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBPeriode()->currentText(), S("Schooljaar"));
    // Item 4 is left out because its dates are typed by the user; it follows after the loop. A
    // period of one day gets a title with "op datum", while the others name both ends. "Volgend
    // schooljaar" moves both ends of the school year up by one year.
    const struct
    {
        int Item;
        const char* Tekst;
        QDate Begin;
        QDate Eind;
        const char* Titel;
    } gevallen[] = {
        {0, "Schooljaar", {2024, 9, 1}, {2025, 8, 31}, "Overzicht communicatie Davinci van 01/09/2024 tot 31/08/2025"},
        {1, "1ste semester", {2024, 9, 1}, {2025, 1, 31}, "Overzicht communicatie Davinci van 01/09/2024 tot 31/01/2025"},
        {2, "2de semester", {2025, 2, 1}, {2025, 8, 31}, "Overzicht communicatie Davinci van 01/02/2025 tot 31/08/2025"},
        {3, "Huidig", {2024, 11, 13}, {2024, 11, 13}, "Overzicht communicatie Davinci op datum 13/11/2024"},
        {5, "Volgend schooljaar", {2025, 9, 1}, {2026, 8, 31},
         "Overzicht communicatie Davinci van 01/09/2025 tot 31/08/2026"},
    };
    for (const auto& geval : gevallen) {
        form->CBPeriode()->setCurrentIndex(geval.Item);
        EXPECT_EQ(form->CBPeriode()->currentText(), S(geval.Tekst));
        EXPECT_EQ(form->BeginDatum(), geval.Begin) << geval.Tekst;
        EXPECT_EQ(form->EindDatum(), geval.Eind) << geval.Tekst;
        EXPECT_EQ(form->LBTitel()->text(), S(geval.Titel));
        EXPECT_FALSE(form->DEVan()->isVisibleTo(form)) << geval.Tekst;
    }
    // "Periode": the editors show (they hold the work year at first) and
    // give the dates as they are typed.
    form->CBPeriode()->setCurrentIndex(4);
    EXPECT_TRUE(form->DEVan()->isVisibleTo(form));
    EXPECT_TRUE(form->LBNota()->isVisibleTo(form));
    EXPECT_EQ(form->BeginDatum(), QDate(2024, 9, 1));
    // Just the end is typed, so the begin keeps the 1 September 2024 it was given from the work
    // year. The title has to follow at once and mix the two.
    Typing::Type(form->DETot(), S("15/10/2024"));
    EXPECT_EQ(form->EindDatum(), QDate(2024, 10, 15));
    EXPECT_EQ(form->LBTitel()->text(), S("Overzicht communicatie Davinci van 01/09/2024 tot 15/10/2024"));
}

TEST_F(VwodavinciTest, APeriodOverTwoSchoolYearsKeepsOphalenDisabled)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    // Item 4 is the one that shows the date editors; with the fixed periods the dates come from
    // the work year.
    form->CBPeriode()->setCurrentIndex(4);
    // The school year turns on 1 September. From 1 June to 30 September 2026 therefore touches two
    // school years, although it lasts just four months. With the begin moved to 1 September both
    // ends lie in 2026-2027 and the fetch is allowed again.
    Typing::Type(form->DEVan(), S("01/06/2026"));
    Typing::Type(form->DETot(), S("30/09/2026"));
    EXPECT_FALSE(form->DataOK());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    Typing::Type(form->DEVan(), S("01/09/2026"));
    EXPECT_TRUE(form->DataOK());
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    // An editor emptied: no fetch either.
    form->DETot()->clear();
    EXPECT_FALSE(form->BOphalen()->isEnabled());
}

TEST_F(VwodavinciTest, TheParticipationCheckGivesItsThreeTextsInOrder)
{
    using Frmvwodavincisync::ControleerParticipaties;
    const QDate sep(2026, 9, 1), okt(2026, 10, 1), volgend(2027, 9, 1);
    // A class is accepted whatever the dates and filters, as the first row shows. The second row
    // breaks two rules at once, a period up to the next school year and no filter, and gets the
    // school year text, so that check comes first. A single day is no exception to the class rule.
    // Either filter alone is enough to fetch without a class, but missing dates are then still
    // refused.
    const struct
    {
        bool Klas;
        QDate Begin, Eind;
        bool Fouten, Mislukt;
        const char* Tekst;
    } gevallen[] = {
        {true, sep, volgend, false, false, ""},
        {false, sep, volgend, false, false, "Begin en eindperiode moeten binnen hetzelfde schooljaar vallen"},
        {false, sep, okt, false, false, "Correct verstuurde participaties kunnen enkel per klas"},
        {false, sep, sep, false, false, "Correct verstuurde participaties kunnen enkel per klas"},
        {false, QDate(), QDate(), true, false, "De van en tot datum moeten ingevuld worden"},
        {false, sep, okt, false, true, ""},
        {false, sep, okt, true, false, ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(ControleerParticipaties(g.Klas, g.Begin, g.Eind, g.Fouten, g.Mislukt), S(g.Tekst)) << g.Tekst;

    // Through the screen: refused, nothing fetched, still selecting.
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    // The error filter is on when the screen opens, and with it on the fetch would be allowed.
    // Off, with no class and the default school year, the check passes the school year rule and
    // stops at the one about classes.
    form->CBEnkelFouten()->setChecked(false);
    form->RBStap(3)->click();
    EXPECT_FALSE(form->LBNota()->isVisibleTo(form));
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Correct verstuurde participaties kunnen enkel per klas"));
    // The refusal is given on the client: not even a Prepare reached the server. The button text
    // and the enabled panel below show that the screen did not switch to its fetched state.
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_FALSE(form->Opgehaald());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->PSelectie()->isEnabled());
}

TEST_F(VwodavinciTest, AClassChosenUnderPeriodeGivesItsDatesAndStepFourFetchesItWhateverTheFilters)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    form->CBPeriode()->setCurrentIndex(4);
    // The classes of the work year with a module variant known to the
    // register: the NT2 class.
    TDataSet* klassen = form->LEKlas()->LookupDataSet();
    ASSERT_TRUE(klassen && klassen->Active());
    EXPECT_EQ(Kolom(*klassen, "VWK_ID"), QStringList{S("7703")});
    // Choosing the class overwrites both editors with the dates of the class, and the period and
    // title follow from them. Nothing is typed in this test.
    form->LEKlas()->SetLookupID(7703);
    EXPECT_EQ(form->DEVan()->Date(), QDate(2026, 9, 7));
    EXPECT_EQ(form->DETot()->Date(), QDate(2027, 1, 25));
    EXPECT_EQ(form->BeginDatum(), QDate(2026, 9, 7));
    EXPECT_EQ(form->LBTitel()->text(), S("Overzicht communicatie Davinci van 07/09/2026 tot 25/01/2027"));
    // Both filters off: with a class the participations are fetched.
    form->CBEnkelFouten()->setChecked(false);
    Haal(form, 3);
    // Shows the order of the eight values: step, begin, end, class, error filter, institution, a
    // value that is -1 throughout these tests, and the filter on failed creations. With no class
    // chosen the fourth value is -1.
    EXPECT_EQ(FJobs, QStringList{S("P355:3,2026-09-07,2027-01-25,7703,false,7701,-1,false")});
    EXPECT_TRUE(form->ActiveCDS()->Active());
    // The class list is read again (and the class emptied) only for other
    // dates than it was read for: the school year is those dates, the
    // first semester is not.
    form->BOphalen()->click();
    // The rows were emptied just before, because the selection panel stays locked as long as
    // fetched rows are held.
    form->CBPeriode()->setCurrentIndex(0);
    EXPECT_EQ(form->LEKlas()->GetLookupID(), 7703);
    form->CBPeriode()->setCurrentIndex(1);
    EXPECT_EQ(form->LEKlas()->GetLookupID(), -1);
}

TEST_F(VwodavinciTest, HidingAndShowingTheSelectionTwiceEndsOnVerbergWithThePanelShown)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    // There is no point in hiding the selection before a fetch, so the button starts disabled and
    // becomes available with the rows.
    EXPECT_FALSE(form->BVerbergSelectie()->isEnabled());
    Haal(form, 0);
    // Two rounds, because a text or state that gets out of step with the panel may still look
    // right after the first one.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(form->BVerbergSelectie()->isEnabled());
        form->BVerbergSelectie()->click();
        EXPECT_FALSE(form->PSelectie()->isVisibleTo(form));
        EXPECT_EQ(form->BVerbergSelectie()->text(), S("&Toon selectie"));
        form->BVerbergSelectie()->click();
        EXPECT_TRUE(form->PSelectie()->isVisibleTo(form));
    }
    EXPECT_EQ(form->BVerbergSelectie()->text(), S("&Verberg selectie"));
}

// --- fetching per step

TEST_F(VwodavinciTest, EachStepSendsJob355ItsEightValuesAndListsWhatTheServerFinds)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    // Step 1 is checked at the end of this test with the other filter, and step 3 has a test of
    // its own because it needs a class or a filter that suits it. The names are looked up with
    // contains, so further rows in error do not break the table.
    const struct
    {
        int Stap;
        const char* Veld;
        QStringList Rijen;
    } gevallen[] = {
        // In error only: Tom Bogaert's person, Ines Ceulemans' registration
        // (and the careers without an object), Sofie Aydin's placement.
        {0, "J_TEXT1", {S("Bogaert")}},
        {2, "J_TEXT1", {S("Aydin")}},
        {4, "J_TEXT1", {S("Aydin")}},
        {5, "J_TEXT1", {S("Declercq")}},
    };
    for (const auto& g : gevallen) {
        // FJobs keeps growing, so it is emptied before each fetch. The comparison with a list of
        // one line then also proves that a fetch is a single Prepare, without any Execute.
        FJobs.clear();
        Haal(form, g.Stap);
        ASSERT_TRUE(form->ActiveCDS()->Active()) << g.Stap;
        EXPECT_EQ(FJobs, QStringList{S("P355:%1,2026-09-01,2027-08-31,-1,true,7701,-1,false").arg(g.Stap)});
        // Only the rows whose object is in error, not the one that went
        // through (Sofie Aydin's person, Tom Bogaert's placement, ...).
        const QStringList namen = Kolom(*form->ActiveCDS(), g.Veld);
        for (const QString& naam : g.Rijen)
            EXPECT_TRUE(namen.contains(naam)) << g.Stap << namen.join(u',').toStdString();
        EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
        EXPECT_FALSE(form->PSelectie()->isEnabled());
        // The same button, now reading "&Leegmaken", closes the dataset and unlocks the panel. The
        // next round needs this before it can choose another step.
        form->BOphalen()->click();
        EXPECT_FALSE(form->ActiveCDS()->Active());
        EXPECT_TRUE(form->PSelectie()->isEnabled());
    }
    // Step 1: the persons in error carry their object and its state;
    // Sofie Aydin's created person is left out.
    Haal(form, 0);
    TQumoClientDataSet* ds = form->ActiveCDS();
    EXPECT_EQ(ds, form->CDSCursist);
    EXPECT_FALSE(Kolom(*ds, "J_TEXT1").contains(S("Aydin")));
    ASSERT_TRUE(ds->Locate(S("J_TEXT1"), S("Bogaert")));
    // J_BIGINT1 holds the ID_ID of the object in DISCIMUSID. The calls, the fix statement and the
    // consultation in the tests below all refer to the object by this number.
    EXPECT_EQ(ds->FieldByName(S("J_BIGINT1"))->AsLargeInt(), 99502);
    EXPECT_EQ(ds->FieldByName(S("J_TEXT5"))->AsString(), S("Creatie mislukt"));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("F"));
    EXPECT_EQ(ds->FieldByName(S("J_EXTRALONGTEXT2"))->AsString(), S("Persoon bestaat al"));
    EXPECT_EQ(ds->FieldByName(S("J_INTEGER5"))->AsInteger(), 3);
    // The computed fields the linked screens read.
    EXPECT_EQ(ds->FieldByName(S("LL_ID"))->AsInteger(), 97402);
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(), S("Bogaert"));
    EXPECT_EQ(ds->FieldByName(S("IS_ID"))->AsInteger(), cCentrum);
    EXPECT_EQ(ds->FieldByName(S("SC_ID"))->AsInteger(), 7701);
    EXPECT_EQ(ds->FieldByName(S("J_TEXT1"))->DisplayLabel(), S("Naam"));
    EXPECT_EQ(ds->FieldByName(S("J_BOOLEAN1"))->DisplayLabel(), S("Doorsturen"));
    EXPECT_FALSE(ds->FieldByName(S("J_INTEGER1"))->Visible());
    form->BOphalen()->click();

    // All rows with "Toon enkel fouten" off: Sofie Aydin too; "Selectie
    // &alles" only with the filter.
    form->CBEnkelFouten()->setChecked(false);
    FJobs.clear();
    Haal(form, 0);
    EXPECT_EQ(FJobs, QStringList{S("P355:0,2026-09-01,2027-08-31,-1,false,7701,-1,false")});
    EXPECT_TRUE(Kolom(*form->ActiveCDS(), "J_TEXT1").contains(S("Aydin")));
    EXPECT_FALSE(form->BSelectieAlles()->isEnabled());
    EXPECT_TRUE(form->BSelectieNiets()->isEnabled());
    form->BOphalen()->click();
    // Only "Creatie mislukt".
    form->CBEnkelMislukt()->setChecked(true);
    // The error filter is still off, so just the last of the eight values turns true. The result
    // is exactly one row: careers without an object, which step 1 does list when no filter is on,
    // drop out.
    FJobs.clear();
    Haal(form, 1);
    EXPECT_EQ(FJobs, QStringList{S("P355:1,2026-09-01,2027-08-31,-1,false,7701,-1,true")});
    EXPECT_EQ(Kolom(*form->ActiveCDS(), "J_TEXT1"), QStringList{S("Ceulemans")});
}

TEST_F(VwodavinciTest, ParticipationsOfAPeriodListWithTheirLessonAndTheirObjectState)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    form->CBPeriode()->setCurrentIndex(4);
    // March 2029 lies outside the work year, so the period must be typed. Both ends fall in the
    // same school year, which the check demands.
    Typing::Type(form->DEVan(), S("01/03/2029"));
    Typing::Type(form->DETot(), S("31/03/2029"));
    form->CBEnkelFouten()->setChecked(false);
    // One of the filters has to be on, since a period without a class is otherwise refused for
    // this step. Here it is the one on failed creations, so the job line ends in true while its
    // fifth value is false.
    form->CBEnkelMislukt()->setChecked(true);
    Haal(form, 3);
    EXPECT_EQ(FJobs, QStringList{S("P355:3,2029-03-01,2029-03-31,-1,false,7701,-1,true")});
    TQumoClientDataSet* ds = form->ActiveCDS();
    ASSERT_EQ(ds, form->CDSParticipaties);
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(), S("Bogaert"));
    EXPECT_EQ(ds->FieldByName(S("STATUSOBJECT"))->AsString(), S("Creatie mislukt"));
    EXPECT_EQ(ds->FieldByName(S("VAC_CODE"))->AsString(), S("X"));
    EXPECT_EQ(ds->FieldByName(S("J_EXTRALONGTEXT1"))->AsString(), S("Les onbekend"));
    EXPECT_EQ(ds->FieldByName(S("VWL_DATUM"))->AsDate(), QDate(2029, 3, 9));
    // Its calls dialog.
    const Frmvwodavincisync::THistoriek h = form->Historiek();
    EXPECT_EQ(h.Provider, S("DSPDavinciSynPart"));
    EXPECT_EQ(h.Header, S("Davinci communicatie voor participatie Bogaert Tom, modulevar Engels 1 groep A, datum 09/03/2029"));
    // The calls of a participation are looked up by its object id and the school. For a person
    // they are looked up by LL_ID instead, as the test of the consultation shows.
    EXPECT_EQ(h.Params, S("ID_ID=99507,SC_ID=7701"));
}

TEST_F(VwodavinciTest, ASecondFetchReusesTheJobIdAfterCleaningAndClosingCleansTheJob)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, 0);
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    // Kept as text and run again after each step, so that each count is what the table holds at
    // that moment. The number is fixed in it, which also lets it be used once the screen is
    // closed.
    const QString rijen = S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 355").arg(job);
    EXPECT_GT(Value(rijen).toInt(), 0);
    form->BOphalen()->click();
    // Emptying removes the rows on the server too, not just in the client's dataset. Because the
    // id is reused, rows left behind would mix with those of the next fetch.
    EXPECT_EQ(Value(rijen).toInt(), 0);
    Haal(form, 4);
    EXPECT_EQ(form->JobID(), job);
    // Two entries with the same id: the second fetch did not ask for a new number.
    EXPECT_EQ(FJobIDs, (QList<int>{job, job}));
    // Sofie Aydin's failed certificate and Ines Ceulemans' one planned for
    // deletion.
    EXPECT_EQ(Value(rijen).toInt(), 2);
    // Switching to a fetch of another step cleans the rows first.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 0").arg(job)).toInt(), 0);
    // From here on the test asks the database and no longer touches the form, which may be gone
    // once it is closed.
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Value(rijen).toInt(), 0);
}

TEST_F(VwodavinciTest, AFailedFetchLocksTheSelectionUntilLeegmaken)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    TServerJobHandler faalt = FServer.Server().JobHandler(Vwodavincijobs::JobDavinciSync);
    // Replaces Prepare of the noting wrapper, so this fetch is neither logged nor carried out. The
    // error is raised on the server side and has to reach the user as a dialog.
    faalt.Prepare = [](TEmbeddedSession&, int, const QVariant&) { Qumoutils::RaiseServerError(S("Geen verbinding")); };
    FServer.Server().RegisterJobHandler(Vwodavincijobs::JobDavinciSync, faalt);
    form->BOphalen()->click();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Geen verbinding"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(form->ActiveCDS()->Active());
    // The screen switches to its fetched state although there are no rows. The user first has to
    // empty it before changing the selection or trying again, just as after a fetch that
    // succeeded.
    EXPECT_TRUE(form->Opgehaald());
    EXPECT_FALSE(form->PSelectie()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
    form->BOphalen()->click();
    EXPECT_FALSE(form->Opgehaald());
    EXPECT_TRUE(form->PSelectie()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
}

TEST_F(VwodavinciTest, ResendStoresTheTicksQueuesTheirCallsAndReturnsToSelecting)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    form->CBEnkelFouten()->setChecked(false);
    Haal(form, 1);
    TQumoClientDataSet* ds = form->ActiveCDS();
    // Ines Ceulemans' failed registration and a career without an object
    // yet (Tom Bogaert's).
    ASSERT_TRUE(ds->Locate(S("J_TEXT1"), S("Ceulemans")));
    ds->Edit();
    // The ticks are text fields that hold "+" or "-", so they are set as strings and not as
    // booleans.
    ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    ds->Post();
    ASSERT_TRUE(ds->Locate(S("J_TEXT1"), S("Bogaert")));
    // Read now because the dataset is closed by the resend; the number is needed afterwards to
    // find the object made for this career. The empty J_BIGINT1 checked next shows that there is
    // no such object yet.
    const int loopbaan = ds->FieldByName(S("J_INTEGER2"))->AsInteger();
    ASSERT_TRUE(ds->FieldByName(S("J_BIGINT1"))->IsNull());
    ds->Edit();
    ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    // Not posted: the resend posts it.
    const int voor = Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt();
    // Forgets the Prepare of the fetch, so that what remains is the resend alone: an Execute with
    // the same eight values the fetch had.
    FJobs.clear();
    form->BOpnieuwVersturen()->click();
    EXPECT_EQ(FJobs, QStringList{S("E355:1,2026-09-01,2027-08-31,-1,false,7701,-1,false")});
    // One call for each of the two ticked rows. The second one proves that the tick still being
    // edited was stored before the job ran.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt(), voor + 2);
    // Takes the newest call of the object, so that an earlier, failed one is not compared. X|X is
    // a call waiting to be sent.
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_PERSONEEL_FK, WC_SCHOOL_FK FROM "
                     "WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 99504 ORDER BY WC_ID DESC LIMIT 1")),
              QStringList{S("1017|X|X|3|7701")});
    // The career got its registration object, planned for creation.
    EXPECT_EQ(Rows(S("SELECT ID_STATUSOBJECT, ID_LEERLING_FK, (SELECT COUNT(*) FROM WEBSERVICECALL WHERE "
                     "WC_DISCIMUSID_FK = ID_ID AND WC_CALLTYPE = 1017) FROM DISCIMUSID WHERE ID_TYPE = 1004 AND "
                     "ID_DATA_FK = %1")
                       .arg(loopbaan)),
              QStringList{S("1|97402|1")});
    EXPECT_FALSE(ds->Active());
    EXPECT_FALSE(form->Opgehaald());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->PSelectie()->isEnabled());

    // A resend the server refuses still brings the screen back.
    Haal(form, 1);
    TServerJobHandler echt = FServer.Server().JobHandler(Vwodavincijobs::JobDavinciSync);
    TServerJobHandler faalt = echt;
    // The return type is written out because the body just raises; left to the compiler it would
    // be void and would not fit the handler.
    faalt.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(S("Davinci is niet bereikbaar"));
    };
    // Registered after the fetch, so there are rows on the screen and the failure comes from the
    // resend alone. Unlike a failed fetch, a failed resend returns the screen to selecting.
    FServer.Server().RegisterJobHandler(Vwodavincijobs::JobDavinciSync, faalt);
    form->BOpnieuwVersturen()->click();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Davinci is niet bereikbaar"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(form->Opgehaald());
    EXPECT_TRUE(form->PSelectie()->isEnabled());
}

TEST_F(VwodavinciTest, SelectAllTicksEveryRowAndRaadpleegGRPQueuesAConsultation)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, 0);
    TQumoClientDataSet* ds = form->ActiveCDS();
    ASSERT_TRUE(form->BSelectieAlles()->isEnabled());
    form->BSelectieAlles()->click();
    EXPECT_EQ(ds->GetCheckedCount(), ds->RecordCount());
    form->BSelectieNiets()->click();
    EXPECT_EQ(ds->GetCheckedCount(), 0);

    ASSERT_TRUE(ds->Locate(S("J_TEXT1"), S("Bogaert")));
    ASSERT_TRUE(form->BRaadpleegGRP()->isEnabled());
    form->BRaadpleegGRP()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De raadpleging werd met succes in de wachtrij geplaatst."));
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_PERSONEEL_FK, WC_SCHOOL_FK, WC_FLAGS, "
                     "WC_AANMAAKDOOR FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 99502 AND WC_CALLTYPE = 1015")),
              QStringList{S("1015|X|X|3|7701|1|0")});
    // Just the first ten characters are compared, which are the date; the time of the call cannot
    // be known beforehand.
    EXPECT_EQ(Value(S("SELECT WC_AANMAAKOP FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 99502 AND WC_CALLTYPE = 1015"))
                  .toString()
                  .left(10),
              QDate::currentDate().toString(Qt::ISODate));
    // The calls dialog of a person's row.
    const Frmvwodavincisync::THistoriek h = form->Historiek();
    EXPECT_EQ(h.Provider, S("DSPDavinciSynLL"));
    EXPECT_EQ(h.Header, S("Davinci communicatie voor leerling Bogaert Tom"));
    EXPECT_EQ(h.Params, S("LL_ID=97402,SC_ID=7701,VL_ID=97402"));
    // Opens the provider with the parameters that Historiek named, as a check that the two fit
    // together. The consultation queued above has to appear as the last call, 1015, behind the two
    // the person already had.
    TQumoClientDataSet calls(h.Provider, FServer.Connection());
    calls.ParamByName(S("LL_ID"))->SetAsInteger(97402);
    calls.ParamByName(S("SC_ID"))->SetAsInteger(7701);
    calls.ParamByName(S("VL_ID"))->SetAsInteger(97402);
    calls.Open();
    EXPECT_EQ(Kolom(calls, "WC_CALLTYPE"), (QStringList{S("1012"), S("1021"), S("1015")}));

    // A failing insert shows the other text and raises nothing (the
    // failure is made with an SQLite trigger).
    if (Testsupport::TestOnPostgres())
        return;
    // From now on each insert into WEBSERVICECALL aborts, for the rest of this test. The button
    // has to turn that into its own message and not let the error through.
    Exec(S("CREATE TRIGGER WEIGER_CALL BEFORE INSERT ON WEBSERVICECALL BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    form->BRaadpleegGRP()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Fout bij het toevoegen van de raadpleging in de wachtrij."));
}

TEST_F(VwodavinciTest, TheCallsDialogOfEachStepNamesItsProviderAndHeader)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, 4);
    Frmvwodavincisync::THistoriek h = form->Historiek();
    EXPECT_EQ(h.Provider, S("DSPDavinciSynStudiebewijzen"));
    // The certificate has no module variant or date, and the header keeps its fixed words around
    // the empty places. The spaces count in the comparison.
    EXPECT_EQ(h.Header, S("Davinci communicatie voor studiebewijzen Aydin Sofie, modulevar , datum "));
    EXPECT_EQ(h.Params, S("ID_ID=99509,SC_ID=7701"));
    form->BOphalen()->click();
    Haal(form, 5);
    h = form->Historiek();
    EXPECT_EQ(h.Provider, S("DSPDavinciSynVrijstellingen"));
    EXPECT_EQ(h.Header, S("Davinci communicatie voor vrijstelling  "));
    EXPECT_EQ(h.Params, S("ID_ID=99511,SC_ID=7701"));
    // J_TEXT3 is one column of the job table with a different meaning per step, so each dataset
    // gives it its own label. Both datasets are asked here to show that one does not overwrite the
    // other.
    EXPECT_EQ(form->ActiveCDS()->FieldByName(S("J_TEXT3"))->DisplayLabel(), S("Vrijstellingsgrond"));
    EXPECT_EQ(form->CDSStudiebewijzen->FieldByName(S("J_TEXT3"))->DisplayLabel(), S("Klas"));
    // Steps 2 and 3 use the persons' calls.
    form->BOphalen()->click();
    Haal(form, 2);
    h = form->Historiek();
    EXPECT_EQ(h.Provider, S("DSPDavinciSynLL"));
    EXPECT_EQ(h.Header, S("Davinci communicatie voor leerling Aydin Sofie"));
    // The calls dialog opens on it (modal: closed by the test at once).
    QPointer<TQumoForm> open;
    // Has to be set before ToonCalls, which does not return until the modal dialog is closed. The
    // timer fires inside the dialog's own event loop, finds it among the top level windows and
    // closes it; set afterwards it would never get its turn.
    QTimer::singleShot(0, [&open] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TDepartementCallsDialog*>(w)) {
                open = d;
                d->close();
            }
    });
    form->ToonCalls();
    EXPECT_FALSE(open.isNull() && open->isVisible());
}

// --- support

TEST_F(VwodavinciTest, TheFixStatementGoesOnTheClipboardOnlyForTheTwoRefusals)
{
    using Frmvwodavincisync::FixStatement;
    // The id is taken from the text behind "davinciobjectid=" and ends at the space, so " rest"
    // does not come along. The code before it must be PLA0078 or PLA0004, in capitals or not.
    // Another code, or a message without an id, gives an empty text, on which the button leaves
    // the clipboard alone.
    const QString object = S("GRP-0000-0000-0000-0000-0000-0000-0000-000097402");
    EXPECT_EQ(FixStatement(S("[PLA0078] bestaat davinciobjectid=") + object + S(" rest"), 99502),
              S("UPDATE DISCIMUSID SET ID_DAVINCIID = :ID_DAVINCIID, ID_STATUSOBJECT = 3 WHERE ID_ID = :ID_ID\r\n"
                "ID_DAVINCIID = '") + object + S("'\r\nID_ID = 99502"));
    EXPECT_FALSE(FixStatement(S("[pla0004] davinciobjectid=") + object, 1).isEmpty());
    EXPECT_TRUE(FixStatement(S("[PLA0079] davinciobjectid=") + object, 1).isEmpty());
    EXPECT_TRUE(FixStatement(S("[PLA0078] zonder object"), 1).isEmpty());

    // The administrator holds the support right: the two buttons show.
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->BFixQuery()->isVisibleTo(form));
    EXPECT_TRUE(form->BSelectieCreated()->isVisibleTo(form));
    Haal(form, 0);
    // A known text to start from, so that it can be seen whether the button wrote to the
    // clipboard. The same is done below for a row where it must not.
    QGuiApplication::clipboard()->setText(S("onveranderd"));
    ASSERT_TRUE(form->ActiveCDS()->Locate(S("J_TEXT1"), S("Bogaert")));
    form->BFixQuery()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              S("UPDATE DISCIMUSID SET ID_DAVINCIID = :ID_DAVINCIID, ID_STATUSOBJECT = 3 WHERE ID_ID = :ID_ID\r\n"
                "ID_DAVINCIID = '") + object + S("'\r\nID_ID = 99502"));
    // Nothing was run.
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 99502")).toInt(), 2);
    form->BOphalen()->click();
    // A row without either refusal leaves the clipboard as it was.
    Haal(form, 1);
    QGuiApplication::clipboard()->setText(S("onveranderd"));
    ASSERT_TRUE(form->ActiveCDS()->Locate(S("J_TEXT1"), S("Ceulemans")));
    form->BFixQuery()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), S("onveranderd"));
}

TEST_F(VwodavinciTest, SetCreatedIsForSupportOnlyAndTheServerRefusesItToOthers)
{
    auto* form = Open<TVWODavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, 2);
    ASSERT_TRUE(form->ActiveCDS()->Locate(S("J_TEXT1"), S("Aydin")));
    form->ActiveCDS()->Edit();
    form->ActiveCDS()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    form->ActiveCDS()->Post();
    FJobs.clear();
    form->BSelectieCreated()->click();
    // The support variant goes out as kind 12 for step 2, and its values are ordered differently:
    // an extra false follows the error filter, which moves the institution from the sixth to the
    // seventh place, and the filter on failed creations is not sent.
    EXPECT_EQ(FJobs, QStringList{S("E355:12,2026-09-01,2027-08-31,-1,true,false,7701,-1")});
    // The placement counts as created; its failed call after the last good
    // one (there is none) is gone.
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 99505")).toInt(), 3);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 99505")).toInt(), 0);
    EXPECT_FALSE(form->Opgehaald());

    // A user with the screen's rights but not the support right: no support
    // buttons, and the server refuses the support variant.
    FServer.CreateUser(S("secretariaat"), {{S("TVWODavinciSynchronisatieForm"), urAll}});
    auto verbinding = FServer.Login(S("secretariaat"));
    {
        // The block limits how long this session is in use. The form is deleted inside it, because
        // TearDown would otherwise destroy it after the data module of its session is gone.
        TQumoAdminDataModule dm(verbinding);
        dm.StartSession(QString());
        auto* gewoon = Open<TVWODavinciSynchronisatieForm>();
        ASSERT_NE(gewoon, nullptr);
        EXPECT_FALSE(gewoon->HeeftSupportRecht());
        EXPECT_FALSE(gewoon->BFixQuery()->isVisibleTo(gewoon));
        EXPECT_FALSE(gewoon->BSelectieCreated()->isVisibleTo(gewoon));
        delete gewoon;
    }
    const int job = Serverjobs::GetJobID(*verbinding);
    const QVariant gewoneData = TQumoForm::CreateJobData({2, QDate(2026, 9, 1), QDate(2027, 8, 31), -1, true, 7701, -1, false});
    const QVariant supportData = TQumoForm::CreateJobData({12, QDate(2026, 9, 1), QDate(2027, 8, 31), -1, true, false, 7701, -1});
    // The ordinary fetch is accepted for this user, so the refusals that follow come from the
    // support variant and not from missing rights on the screen. Prepare and Execute are tried
    // separately, since each can be called without the other.
    EXPECT_NO_THROW(Serverjobs::PrepareJob(*verbinding, 355, job, gewoneData));
    EXPECT_THROW(Serverjobs::PrepareJob(*verbinding, 355, job, supportData), EQumoError);
    EXPECT_THROW(Serverjobs::ExecuteJob(*verbinding, 355, job, supportData), EQumoError);
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 99504")).toInt(), 2);
}

// --- the calls overview

TEST_F(VwodavinciTest, TheCallsOverviewFetchesASpanPerKindAndLocksTheKindWhileOpen)
{
    auto* form = Open<TVWODavinciCallsForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Davinci: overzicht calls"));
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), 7701);
    // The begin proposed is one second past midnight, not midnight itself.
    EXPECT_EQ(form->DEVan()->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 1)));
    // "Tot" equal to "Van": no fetch.
    form->DETot()->setDateTime(form->DEVan()->dateTime());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    form->DEVan()->setDateTime(QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    form->DETot()->setDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 0)));
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());

    // Placements.
    form->RBSoort(2)->click();
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->ActiveCDS();
    ASSERT_TRUE(ds->Active());
    // Each kind has its own dataset, and ActiveCDS gives the one of the chosen kind. The kind and
    // the institution stay locked while it is open, so the rows shown keep matching the selection
    // until they are emptied.
    EXPECT_EQ(ds, form->Lijst(2));
    EXPECT_EQ(ds->ParamByName(S("SC_ID"))->AsInteger(), 7701);
    EXPECT_EQ(Kolom(*ds, "WC_ID"), (QStringList{S("99505"), S("99506")}));
    EXPECT_FALSE(form->RGSoort()->isEnabled());
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());
    ASSERT_TRUE(ds->Locate(S("WC_ID"), 99505));
    EXPECT_EQ(ds->FieldByName(S("WC_STATUS"))->AsString(), S("Verwerkt"));
    EXPECT_EQ(ds->FieldByName(S("WC_FOUT"))->AsString(), S("Fout opgetreden"));
    EXPECT_EQ(ds->FieldByName(S("WC_TYPE"))->AsString(), S("Registreer plaatsing"));
    EXPECT_EQ(ds->FieldByName(S("ID_DATA_FK"))->DisplayLabel(), S("Loopbaan ID"));
    const TVWODavinciCallsForm::THistoriek h = form->Historiek();
    EXPECT_EQ(h.Provider, S("DSPDavinciAanmelding"));
    EXPECT_EQ(h.Header, S("Davinci communicatie voor cursist Aydin Sofie"));
    EXPECT_EQ(h.Params, S("SC_ID=7701,ID_ID=99505"));
    EXPECT_EQ(form->Grid()->VisibleColumns().mid(0, 3), (QStringList{S("VWK_CODE"), S("VWK_OMSCHRIJVING"), S("LL_NAAM")}));

    form->BLeegmaken()->click();
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(form->RGSoort()->isEnabled());
    // Participants and participations.
    form->RBSoort(0)->click();
    form->BOphalen()->click();
    EXPECT_EQ(form->Historiek().Provider, S("DSPDavinciPersoon"));
    EXPECT_EQ(Kolom(*form->ActiveCDS(), "WC_ID"), (QStringList{S("99501"), S("99502")}));
    form->BLeegmaken()->click();
    form->RBSoort(3)->click();
    form->BOphalen()->click();
    ds = form->ActiveCDS();
    ASSERT_TRUE(ds->Locate(S("WC_ID"), 99507));
    // Participations use the same provider here as in the synchronisation screen, but the header
    // is this screen's own: it says "cursist" and gives the module code, where the other gives the
    // description.
    EXPECT_EQ(form->Historiek().Provider, S("DSPDavinciSynPart"));
    EXPECT_EQ(form->Historiek().Header,
              S("Davinci communicatie voor cursist Bogaert Tom, modulevar ENG1-A, datum 09/03/2029"));
    EXPECT_EQ(ds->FieldByName(S("WC_TYPE"))->AsString(), S("Registreer participatie"));
}

// --- the notifications

TEST_F(VwodavinciTest, NotificationsProposeTheLastFifteenDaysAndUntickingClearsBitZeroOnly)
{
    auto* form = Open<TVWODavinciNotificatiesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Davinci: Notificaties"));
    EXPECT_EQ(form->DETot()->Date(), QDate::currentDate());
    // Today counts as one of the fifteen days, so the begin lies fourteen days back.
    EXPECT_EQ(form->DEVan()->Date(), QDate::currentDate().addDays(-14));
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());

    // The demo's two recent signals, of the kind "INSCHRIJVING" with flags 4.
    Typing::Type(form->DEVan(), S("01/12/2026"));
    Typing::Type(form->DETot(), S("31/12/2026"));
    // Chosen by the code stored with the item and not by the text shown, since the code is what
    // goes to the server as the parameter checked below.
    form->CBSoort()->setCurrentIndex(form->CBSoort()->findData(S("INSCHRIJVING")));
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSNotificaties;
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(ds->ParamByName(S("Verwerkt"))->AsString(), S("-"));
    EXPECT_EQ(ds->ParamByName(S("Code"))->AsString(), S("INSCHRIJVING"));
    EXPECT_EQ(Kolom(*ds, "VDS_ID"), QStringList{S("99502")});
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(), S("Aydin"));
    EXPECT_FALSE(form->CBSoort()->isEnabled());
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());
    EXPECT_FALSE(form->BOphalen()->isEnabled());

    // Ticked: bit 0 set, posted at once.
    ds->Edit();
    ds->FieldByName(S("Verwerkt"))->SetAsString(S("+"));
    ds->Post();
    // The flags were 4; setting bit 0 gives 4 + 1 = 5. The value is read from the database
    // straight after the Post, so no separate save is needed.
    EXPECT_EQ(Value(S("SELECT VDS_FLAGS FROM VWODAVINCISIGNAAL WHERE VDS_ID = 99502")).toInt(), 5);
    // Unticked: bit 0 flipped back, bit 2 kept.
    ds->Edit();
    ds->FieldByName(S("Verwerkt"))->SetAsString(S("-"));
    ds->Post();
    // Back from 5 to 4. Writing 0 for "not processed" would also have wiped bit 2.
    EXPECT_EQ(Value(S("SELECT VDS_FLAGS FROM VWODAVINCISIGNAAL WHERE VDS_ID = 99502")).toInt(), 4);

    // Processed ones too on request.
    form->BLeegmaken()->click();
    // Written straight to the table while the list is closed. The next fetch still asks for
    // unprocessed signals and has to come back empty; with the box ticked the same row returns.
    Exec(S("UPDATE VWODAVINCISIGNAAL SET VDS_FLAGS = 5 WHERE VDS_ID = 99502"));
    form->BOphalen()->click();
    EXPECT_TRUE(ds->IsEmpty());
    form->BLeegmaken()->click();
    form->CBVerwerkt()->setChecked(true);
    form->BOphalen()->click();
    EXPECT_EQ(ds->ParamByName(S("Verwerkt"))->AsString(), S("+"));
    EXPECT_EQ(Kolom(*ds, "Verwerkt"), QStringList{S("+")});
}

// --- deletions, failed participations, Dimona

TEST_F(VwodavinciTest, TheThirdDeletionItemSendsKindSevenAndResendingQueuesTheCancellation)
{
    auto* form = Open<TVWODavinciSyncVerwijderForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Davinci: Synchronisatie annulaties"));
    // With no item chosen the kind is -1, and fetching stays disabled until there is a choice.
    EXPECT_EQ(form->GetSyncTYpe(), -1);
    auto* ophalen = form->findChild<QAction*>(S("AOphalen"));
    ASSERT_NE(ophalen, nullptr);
    EXPECT_FALSE(ophalen->isEnabled());
    QList<int> soorten;
    // The place of a button is not its kind: the third sends 7, and the fourth and fifth send 2
    // and 3. Inserting or moving a button must not shift these numbers, because job 377 receives
    // them as they are.
    for (int i = 0; i < 5; ++i) {
        form->findChild<QRadioButton*>(S("RBKeuze%1").arg(i))->click();
        soorten << form->GetSyncTYpe();
    }
    EXPECT_EQ(soorten, (QList<int>{0, 1, 7, 2, 3}));
    form->findChild<QRadioButton*>(S("RBKeuze2"))->click();
    ASSERT_TRUE(ophalen->isEnabled());
    ophalen->trigger();
    EXPECT_EQ(FJobs, QStringList{S("P377:7701,7")});
    TQumoClientDataSet* ds = form->CDSDavinciSyncDeletes;
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(Kolom(*ds, "J_BIGINT1"), QStringList{S("99514")});
    EXPECT_EQ(ds->FieldByName(S("J_TEXT1"))->AsString(), S("4100000000514"));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("C"));
    ds->Edit();
    ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    ds->Post();
    form->findChild<QAction*>(S("AOpnieuwVersturen"))->trigger();
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE FROM WEBSERVICECALL WHERE "
                     "WC_DISCIMUSID_FK = 99514 ORDER BY WC_ID DESC LIMIT 1")),
              QStringList{S("1041|X|X")});
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 99514")).toInt(), 4);
    // Participations: the refused one; certificates: the planned one.
    for (const auto& [item, object] : {std::pair{0, "99512"}, std::pair{1, "99513"}}) {
        // The rows of an earlier round have to be emptied before another item can be fetched. The
        // action is tested first because the resend above may already have returned the screen to
        // selecting.
        if (auto* leeg = form->findChild<QAction*>(S("ALeegmaken")); leeg->isEnabled())
            leeg->trigger();
        form->findChild<QRadioButton*>(S("RBKeuze%1").arg(item))->click();
        ophalen->trigger();
        EXPECT_EQ(Kolom(*ds, "J_BIGINT1"), QStringList{S(object)}) << item;
    }
}

TEST_F(VwodavinciTest, TheFailedParticipationsDialogSavesInstitutionAndDaysAndJob445QueuesThem)
{
    TScheduledJobList jobs;
    {
        // The block destroys the first dialog before a second one is made, so what the second
        // shows can come from the saved configuration alone.
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 445));
        auto* d = dynamic_cast<TScheduleZendMislukteParticipatiesDialog*>(dialog.get());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->LEInstelling->GetLookupID(), -1);
        EXPECT_EQ(d->SEDagen->value(), 0);
        EXPECT_EQ(d->SEDagen->maximum(), 3650);
        EXPECT_TRUE(d->LBDagen->text().startsWith(S("Aantal dagen terug vanaf ")));
        EXPECT_TRUE(d->LBDagen->text().endsWith(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
        d->SEDagen->setValue(30);
        // The configuration is a list of institution and days. Without an institution the first
        // value is -1, which the job accepts too.
        EXPECT_EQ(d->OnGetExecuteConfig(*d).toList(), (QVariantList{-1, 30}));
        d->LEInstelling->SetLookupID(cCentrum);
        jobs.SetConfig(445, d->OnGetExecuteConfig(*d));
    }
    EXPECT_EQ(jobs.Config(445).toList(), (QVariantList{cCentrum, 30}));
    std::unique_ptr<TQumoScheduledJobForm> terug(jobs.CreateDialog(nullptr, 445));
    auto* d = dynamic_cast<TScheduleZendMislukteParticipatiesDialog*>(terug.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LEInstelling->GetLookupID(), cCentrum);
    EXPECT_EQ(d->SEDagen->value(), 30);

    // The job: the participation call that failed within the days goes
    // back to "to send"; an older one and a successful one stay.
    Exec(S("UPDATE WEBSERVICECALL SET WC_AANMAAKOP = '%1T08:00:00.000' WHERE WC_ID IN (99507, 99508)")
             .arg(QDate::currentDate().addDays(-3).toString(Qt::ISODate)));
    const auto status = [this] {
        return Rows(S("SELECT WC_ID, WC_CALLSTATUS, WC_CALLFOUTCODE FROM WEBSERVICECALL WHERE WC_ID IN (99507, 99508) "
                      "ORDER BY WC_ID"));
    };
    // Runs the job directly on the server session, without a screen. Nothing may change here
    // although the institution is right, since the calls are a day too old.
    FServer.Session()->ExecuteJob(445, -1, TQumoForm::CreateJobData({cCentrum, 2}));
    EXPECT_EQ(status(), (QStringList{S("99507|V|F"), S("99508|V|O")}));
    // An institution of -1 does not limit the job to one centre, so the centre's failed call is
    // still found. The successful one lies within the same days and has to stay as it is.
    FServer.Session()->ExecuteJob(445, -1, TQumoForm::CreateJobData({-1, 3}));
    EXPECT_EQ(status(), (QStringList{S("99507|X|X"), S("99508|V|O")}));
    // One day more than the dialog's maximum of 3650. The job checks the limit itself, because its
    // data can reach it without passing through the dialog.
    EXPECT_THROW(FServer.Session()->ExecuteJob(445, -1, TQumoForm::CreateJobData({-1, 3651})), EQumoError);
}

TEST_F(VwodavinciTest, TheDimonaScreenAsksItsListsForAdultEducation)
{
    auto* form = Open<TVWODimonaCursistStagesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Stages: Dimona"));
    EXPECT_TRUE(form->IsVWO());
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingenDavinciForm"));
    // Has the screen ask for its lists, so that the parameters checked next are those of a real
    // request. They tell the lists shared with the general internship screen that the adult
    // education data are wanted.
    form->RefreshDimonas();
    EXPECT_EQ(form->List(TDimonaStagesForm::pgNieuwKlas)->ParamByName(S("TypeDimonaData"))->AsInteger(), 3);
    EXPECT_EQ(form->CDSKlas()->ParamByName(S("SoortKlasdata"))->AsInteger(), 4);
}

} // namespace

// The Discimus queries on the demo school: the result rules, the periods
// of the overview, the wizard placing queries through job 342 (one per
// pupil for attendance), the overview's kinds, filter and kept period.

#include "Mgrdiscimusjobs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "department/Discimusraadplegingjobs.h"
#include "discimus/Frmbrowsediscimusraadplegingen.h"
#include "discimus/Fradiscimusllselectie.h"
#include "discimus/Frmdiscimusjob.h"
#include "discimus/Frmdiscimusjobwizard.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "types/Dbchecks.h"
#include "types/Departementutils.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// A parameter frame that writes what the test gives it.
class TTestParamsFrame : public TDiscimusJobParamsFrame
{
public:
    // The object name ends up in the saved settings, where the test on switching kinds looks for
    // it.
    explicit TTestParamsFrame(QWidget* owner) : TDiscimusJobParamsFrame(owner) { setObjectName(S("TestFrame")); }
    // The wizard creates its frames itself through the registered function, so a test cannot fill
    // one beforehand. Static members let it set the answers before the frame exists and read them
    // after the frame is gone.
    static inline QStringList Params;
    static inline int CallType = 103;
    // Holds the settings last handed to a new frame.
    static inline QStringList Kept;
    // The frame is ready at any time, so it never holds back the wizard's button.
    bool DoJobdataReady() override { return true; }
    void DoGetJobParams(QStringList& list) override { list = Params; }
    int GetWebserviceCalltype() override { return CallType; }
    // This text becomes the extra info of a query, except for attendance queries, which carry the
    // pupil's name there.
    QString DoGetExtraJobInfo() override { return S("2025"); }
    void RestoreSettings(QStringList& settings) override { Kept = settings; }
    // Adds to the list and does not replace it, so settings already present are kept.
    void SaveSettings(QStringList& settings) override { settings << S("Test=%1").arg(objectName()); }
};

// Starts each test with an empty query table and with the test's frame registered for kinds 3 and
// 5, so that queries can be placed without filling in real parameter screens.
class DiscimusRaadplegingTest : public TModuleTest
{
protected:
    DiscimusRaadplegingTest() : TModuleTest("DiscimusRaadplegingTest") {}

    void SetUp() override
    {
        // The module is loaded before the kinds are registered again, so that the test's
        // registrations come last and replace its own.
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        // Two kinds whose own frames live elsewhere: the test's frame.
        Mgrdiscimusjobs::RegisterDiscimusJobType(3, S("TRaadpleegAanwezigheidsInfoForm"),
                                                 &CreateDiscimusJobParamsFrame<TTestParamsFrame>);
        Mgrdiscimusjobs::RegisterDiscimusJobType(5, S("TRaadpleegLLOndersteuningForm"),
                                                 &CreateDiscimusJobParamsFrame<TTestParamsFrame>);
        // The demo school's own queries stay out of the counts.
        Exec(S("DELETE FROM DISCIMUSJOB"));
        // Static members outlive the fixture; without this reset the parameters of one test would
        // reach the next.
        TTestParamsFrame::CallType = 103;
        TTestParamsFrame::Params.clear();
        TTestParamsFrame::Kept.clear();
    }

    void TearDown() override
    {
        // Back to the module's own registration.
        Mgrdiscimusjobs::RegisterDiscimusJobType(3, S("TRaadpleegAanwezigheidsInfoForm"), nullptr);
        Mgrdiscimusjobs::RegisterDiscimusJobType(5, S("TRaadpleegLLOndersteuningForm"), nullptr);
        TModuleTest::TearDown();
    }

    // Opens a form the way the menu does, by looking up its class name under the given path in
    // "Leerlingen". Returns null, after a noted failure, when the path is unknown or the form is
    // of another type than T. Callers check for null.
    template <class T>
    T* OpenFromMenu(const QString& path)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == path && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << path.toStdString();
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Gives a wizard with institution 2 and the asked kind chosen. The kind is found by its number
    // in the item data, so its place in the list does not matter. The button's state is worked out
    // once more at the end, after both choices.
    TDiscimusJobWizardForm* Wizard(int type)
    {
        auto* wizard = OpenFromMenu<TDiscimusJobWizardForm>(S("Discimus|Nieuwe raadpleging"));
        if (!wizard)
            return nullptr;
        wizard->LEinstelling()->SetLookupID(2);
        wizard->CBType()->setCurrentIndex(wizard->CBType()->findData(type));
        wizard->UpdateRaadpleeg();
        return wizard;
    }
};

TEST(DiscimusJobMelding, TheCallStateDecidesWhetherTheAnswerIsShown)
{
    // Status and Code are the letters of the call, Expected the message. An empty message means
    // that there is nothing to report and the answer may be shown.
    struct TCase
    {
        const char* Status;
        const char* Code;
        const char* Expected;
    };
    // A processed call (V) gives no message with code O, in capitals or not, and a failure with
    // the other codes tried. An empty status fails as well. B, R and X mean not yet processed,
    // whatever the code. C gives the bare failure sentence, and the unknown letter Q gives no
    // message.
    const TCase cases[] = {
        {"V", "", "De discimus raadpleging is mislukt.Fout opgetreden"},
        {"", "", "De discimus raadpleging is mislukt.Fout opgetreden"},
        {"V", "O", ""},
        {"v", "o", ""},
        {"V", "D", "De discimus raadpleging is mislukt.Gegevens ontbreken"},
        {"Q", "", ""},
        {"B", "O", "De discimus raadpleging is nog niet verwerkt.\r\nEr is nog geen resultaat beschikbaar."},
        {"R", "", "De discimus raadpleging is nog niet verwerkt.\r\nEr is nog geen resultaat beschikbaar."},
        {"X", "X", "De discimus raadpleging is nog niet verwerkt.\r\nEr is nog geen resultaat beschikbaar."},
        {"C", "C", "De discimus raadpleging is mislukt."},
    };
    for (const TCase& c : cases) {
        const QString code = S(c.Code);
        // The text for an empty code is looked up as F, while the function still gets the empty
        // code itself. That is why the first two cases end in "Fout opgetreden", directly after
        // the full stop.
        const QString tekst = TDepUtils::FoutcodeString(code.isEmpty() ? S("F") : code);
        EXPECT_EQ(Frmdiscimusjob::DiscimusJobMelding(S(c.Status), code, tekst), S(c.Expected))
            << c.Status << "/" << c.Code;
    }
}

TEST(DiscimusPeriode, TheSixPeriodsOnTheirDays)
{
    using TForm = TBrowseDiscimusRaadplegingenForm;
    // Vandaag is the day asked from, Eerste and Laatste are the expected bounds, both counted in
    // the period.
    struct TCase
    {
        TForm::TPeriode Periode;
        QDate Vandaag, Eerste, Laatste;
    };
    // A school year turns on 1 September: 2 March 2026 still belongs to the year begun in 2025. A
    // week starts on Monday and stops at today, so Thursday 5 March gives 2 to 5 March; a month
    // runs to its end, 29 February in 2024. The second trimester of 2024 ends on 31 March and the
    // third starts on that same day, which the table below has as Easter Sunday. The summer from 1
    // June to 31 August counts as a trimester too.
    const TCase cases[] = {
        {TForm::opSchooljaar, {2026, 3, 2}, {2025, 9, 1}, {2026, 8, 31}},
        {TForm::opSchooljaar, {2026, 9, 1}, {2026, 9, 1}, {2027, 8, 31}},
        {TForm::opWeek, {2026, 3, 5}, {2026, 3, 2}, {2026, 3, 5}},
        {TForm::opWeek, {2026, 3, 8}, {2026, 3, 2}, {2026, 3, 8}},
        {TForm::opMaand, {2024, 2, 10}, {2024, 2, 1}, {2024, 2, 29}},
        {TForm::opTrimester, {2026, 7, 15}, {2026, 6, 1}, {2026, 8, 31}},
        {TForm::opTrimester, {2024, 2, 10}, {2024, 1, 1}, {2024, 3, 31}},
        {TForm::opTrimester, {2024, 4, 10}, {2024, 3, 31}, {2024, 6, 30}},
        {TForm::opTrimester, {2025, 10, 1}, {2025, 9, 1}, {2025, 12, 31}},
        {TForm::opVorigSchooljaar, {2026, 3, 2}, {2024, 9, 1}, {2025, 8, 31}},
    };
    for (const TCase& c : cases) {
        QDate eerste, laatste;
        TForm::PeriodeDatums(c.Periode, c.Vandaag, eerste, laatste);
        // The message names the period's number and the day, since several cases share a period.
        EXPECT_EQ(eerste, c.Eerste) << int(c.Periode) << " " << c.Vandaag.toString().toStdString();
        EXPECT_EQ(laatste, c.Laatste) << int(c.Periode) << " " << c.Vandaag.toString().toStdString();
    }
}

// Easter Sunday 2000-2030 as python-dateutil's easter() gives it.
TEST(DiscimusPeriode, EasterTableMatchesTheOutsideCalendar)
{
    // Each entry is a year, a month and a day.
    const int pasen[][3] = {{2000, 4, 23}, {2001, 4, 15}, {2002, 3, 31}, {2003, 4, 20}, {2004, 4, 11}, {2005, 3, 27},
                            {2006, 4, 16}, {2007, 4, 8},  {2008, 3, 23}, {2009, 4, 12}, {2010, 4, 4},  {2011, 4, 24},
                            {2012, 4, 8},  {2013, 3, 31}, {2014, 4, 20}, {2015, 4, 5},  {2016, 3, 27}, {2017, 4, 16},
                            {2018, 4, 1},  {2019, 4, 21}, {2020, 4, 12}, {2021, 4, 4},  {2022, 4, 17}, {2023, 4, 9},
                            {2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5},  {2027, 3, 28}, {2028, 4, 16}, {2029, 4, 1},
                            {2030, 4, 21}};
    for (const auto& p : pasen) {
        // The table is indexed by the year itself, not by an offset from the first year.
        const auto dag = Dbchecks::EasterDays[p[0]];
        EXPECT_EQ(int(dag.Month), p[1]) << p[0];
        EXPECT_EQ(int(dag.Day), p[2]) << p[0];
    }
}

TEST_F(DiscimusRaadplegingTest, AnAttendanceQueryForThreePupilsPlacesThreeQueries)
{
    // One school year followed by numbered pairs of an id and a name, one pair for each pupil:
    // seven entries for three queries.
    TTestParamsFrame::Params = {S("Schooljaar=2025"), S("InuitID001=11"), S("Leerling001=Peeters Jan"),
                                S("InuitID002=12"),   S("Leerling002=Claes An"),  S("InuitID003=13"),
                                S("Leerling003=Maes Tom")};
    TDiscimusJobWizardForm* wizard = Wizard(3);
    ASSERT_NE(wizard, nullptr);
    ASSERT_NE(wizard->Frame(), nullptr);
    // Checked first, because a click on a disabled button does nothing and the test would then
    // fail further on with a less clear reason.
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    wizard->BRaadpleeg()->click();
    EXPECT_TRUE(FDialogs.Texts().join(S("|")).contains(S("De Discimus raadpleging werd in de Discimus wachtrij")))
        << FDialogs.Texts().join(S("|")).toStdString();
    // Sorted by DJ_ID, so the rows come in the order in which the queries were placed.
    const QStringList rows = Rows(S("SELECT DJ_TYPEJOB, DJ_INSTELLING_FK, DJ_EXTRAINFO, DJ_PARAMS, WC_CALLTYPE, "
                                    "WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK FROM DISCIMUSJOB "
                                    "JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK ORDER BY DJ_ID"));
    ASSERT_EQ(rows.size(), 3) << rows.join(S("\n")).toStdString();
    // Each query gets the school year and its own pupil, with the number taken off the keys:
    // InuitID001=11 becomes InuitID=11. Overzicht=0 is added, the extra info is the pupil's name,
    // and the call starts with X for both status and code.
    EXPECT_EQ(rows.at(0), S("3|2|Peeters Jan|Schooljaar=2025\r\nInuitID=11\r\nOverzicht=0\r\nLeerling=Peeters Jan|"
                            "103|X|X|2"));
    EXPECT_EQ(rows.at(2), S("3|2|Maes Tom|Schooljaar=2025\r\nInuitID=13\r\nOverzicht=0\r\nLeerling=Maes Tom|"
                            "103|X|X|2"));
}

TEST_F(DiscimusRaadplegingTest, AListWithOnlyTheSchoolYearPlacesNoneAndStillReports)
{
    // Without a numbered pair there is no pupil to place a query for. The wizard does not treat
    // that as an error and shows its usual message about the queue.
    TTestParamsFrame::Params = {S("Schooljaar=2025")};
    TDiscimusJobWizardForm* wizard = Wizard(3);
    ASSERT_NE(wizard, nullptr);
    wizard->BRaadpleeg()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DISCIMUSJOB")).toInt(), 0);
    EXPECT_TRUE(FDialogs.Texts().join(S("|")).contains(S("De Discimus raadpleging werd in de Discimus wachtrij")));
}

TEST_F(DiscimusRaadplegingTest, AnotherKindPlacesOneQueryWithTheFramesExtraText)
{
    // For this kind the list is not split over pupils: it goes whole into one query, its lines
    // joined by CR LF and LLID001 keeping its number. The extra info is the "2025" that the frame
    // gives.
    TTestParamsFrame::CallType = 601;
    TTestParamsFrame::Params = {S("Schooljaar=2025"), S("LLID001=5")};
    TDiscimusJobWizardForm* wizard = Wizard(5);
    ASSERT_NE(wizard, nullptr);
    wizard->BRaadpleeg()->click();
    EXPECT_EQ(Rows(S("SELECT DJ_TYPEJOB, DJ_EXTRAINFO, DJ_PARAMS, WC_CALLTYPE FROM DISCIMUSJOB "
                     "JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK")),
              QStringList{S("5|2025|Schooljaar=2025\r\nLLID001=5|601")});
}

TEST_F(DiscimusRaadplegingTest, SwitchingKindsKeepsTheFramesSettings)
{
    TDiscimusJobWizardForm* wizard = Wizard(3);
    ASSERT_NE(wizard, nullptr);
    // A QPointer turns null when its object is destroyed, so it can tell a frame that was kept
    // from one that was replaced.
    QPointer<TDiscimusJobParamsFrame> eerste = wizard->Frame();
    // The same kind again changes nothing.
    wizard->KiesType(wizard->CBType()->currentIndex());
    EXPECT_EQ(wizard->Frame(), eerste.data());
    wizard->CBType()->setCurrentIndex(wizard->CBType()->findData(5));
    // The old frame must be gone, and not merely hidden, once another kind is chosen.
    EXPECT_TRUE(eerste.isNull());
    ASSERT_NE(wizard->Frame(), nullptr);
    // The old frame wrote this line in SaveSettings and the new one received it in
    // RestoreSettings, so the wizard carries the settings across the change of kind.
    EXPECT_EQ(TTestParamsFrame::Kept, QStringList{S("Test=TestFrame")});
    // Without an institution nothing can be asked.
    wizard->LEinstelling()->SetLookupID(-1);
    // The frame always says it is ready, so the missing institution alone disables the button.
    wizard->UpdateRaadpleeg();
    EXPECT_FALSE(wizard->BRaadpleeg()->isEnabled());
}

TEST(DiscimusDemo, TheDemoSchoolHasAnsweredPendingAndFailedQueries)
{
    // A server of its own and not the fixture, because the fixture deletes the demo queries that
    // are checked here.
    TTestServer server;
    // Joins the first three columns of each row, so the statement has to select at least three.
    const auto rows = [&server](const QString& sql) {
        QStringList result;
        QSqlQuery q = server.Session()->Exec(sql);
        while (q.next())
            result << q.value(0).toString() + S("|") + q.value(1).toString() + S("|") + q.value(2).toString();
        return result;
    };
    // Of the thirteen queries one is still pending (B) and one failed with code F; the others were
    // processed with code O. Kinds 9 and 11 occur twice, so each of them also has an answer to
    // show.
    EXPECT_EQ(rows(S("SELECT DJ_TYPEJOB, WC_CALLSTATUS, WC_CALLFOUTCODE FROM DISCIMUSJOB "
                     "JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK ORDER BY DJ_ID")),
              (QStringList{S("3|V|O"), S("5|V|O"), S("2|V|O"), S("9|B|X"), S("11|V|F"), S("1|V|O"), S("4|V|O"),
                           S("6|V|O"), S("7|V|O"), S("8|V|O"), S("10|V|O"), S("9|V|O"), S("11|V|O")}));
}

TEST_F(DiscimusRaadplegingTest, TheServerRefusesAQueryOfAnUnknownKind)
{
    // Turns a refusal into its text; an empty result means that the job ran without an exception.
    const auto fout = [this](const QVariantList& data) {
        try {
            FServer.Session()->ExecuteJob(Discimusraadplegingjobs::JobRaadplegingAanmaken, -1, QVariant(data));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // The sixth value is the kind, and 12 is not a known one. The second list stops before the
    // kind and must be refused as well. Neither attempt may leave a row behind.
    EXPECT_TRUE(fout({900, -1, -1, 15, 2, 12, S(""), S("")}).contains(S("Onbekend Discimus Jobtype : 12")));
    EXPECT_FALSE(fout({900, -1, -1, 15, 2}).isEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DISCIMUSJOB")).toInt(), 0);
}

// Adds three queries for institution 2: one processed, one still to be sent, and one of kind 0,
// which has no screen.
class DiscimusOverzichtTest : public DiscimusRaadplegingTest
{
protected:
    void SetUp() override
    {
        // The base comes first because it empties DISCIMUSJOB; rows inserted earlier would be
        // deleted again.
        DiscimusRaadplegingTest::SetUp();
        // The rows are dated today so that they fall in the current school year, the period the
        // overview opens with. Their hours, 9, 10 and 11, fix the order from newest to oldest.
        const QString vandaag = QDate::currentDate().toString(Qt::ISODate);
        Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK) VALUES "
               "(9001, 103, 'V', 'O', 2), (9002, 601, 'X', 'X', 2), (9003, 15, 'V', 'F', 2)"));
        Exec(S("INSERT INTO DISCIMUSJOB (DJ_ID, DJ_TYPEJOB, DJ_WEBSERVICECALL_FK, DJ_INSTELLING_FK, DJ_AANMAAKOP, "
               "DJ_EXTRAINFO) VALUES (801, 3, 9001, 2, '%1 09:00:00', 'Peeters Jan'), "
               "(802, 5, 9002, 2, '%1 10:00:00', '2025'), (803, 0, 9003, 2, '%1 11:00:00', 'oud')")
                 .arg(vandaag));
    }

    // Opens the overview and puts its institution list on school 2, since the queries shown are
    // those of the institution chosen there. The condition also covers a form that failed to open;
    // null is then passed on to the caller.
    TBrowseDiscimusRaadplegingenForm* Overzicht()
    {
        auto* form = OpenFromMenu<TBrowseDiscimusRaadplegingenForm>(S("Discimus|Overzicht raadplegingen"));
        if (auto* list = form ? dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
        }
        return form;
    }
};

TEST_F(DiscimusOverzichtTest, RowsShowTheirKindAndStateAndAnUnknownKindOpensNothing)
{
    TBrowseDiscimusRaadplegingenForm* form = Overzicht();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSBrowse();
    ASSERT_TRUE(ds->Active());
    ASSERT_EQ(ds->RecordCount(), 3);
    ds->First();
    // Newest first: the row of kind 0.
    EXPECT_EQ(ds->FieldByName(S("DJ_ID"))->AsInteger(), 803);
    EXPECT_EQ(ds->FieldByName(S("DJ_TYPEJOBTEXT"))->AsString(), QString());
    EXPECT_EQ(ds->FieldByName(S("DJ_CALLFOUTCODE"))->AsString(), S("Fout opgetreden"));
    // Kind 0 has no result screen, so opening returns null and the link carries no class name.
    EXPECT_EQ(form->OpenDetails(), nullptr);
    EXPECT_EQ(form->FindFormLink(S("Details"))->FormClassName, QString());
    // The link follows the current row: moving to the query of kind 5 gives it that kind's screen.
    ds->Next();
    EXPECT_EQ(ds->FieldByName(S("DJ_TYPEJOBTEXT"))->AsString(), S("Leerlingen met ondersteuning"));
    EXPECT_EQ(ds->FieldByName(S("DJ_CALLSTATUS"))->AsString(), S("Te verzenden"));
    EXPECT_EQ(form->FindFormLink(S("Details"))->FormClassName, S("TRaadpleegLLOndersteuningForm"));
}

TEST_F(DiscimusOverzichtTest, TheTypeFilterShowsTheCheckedKindsAndNamesThemInTheLabel)
{
    TBrowseDiscimusRaadplegingenForm* form = Overzicht();
    ASSERT_NE(form, nullptr);
    // Each trigger toggles a kind. Kind 3 leaves one row and adding kind 5 makes two.
    form->TypeAction(3)->trigger();
    EXPECT_EQ(form->CDSBrowse()->Filter(), S("(DJ_TYPEJOB IN (3))"));
    EXPECT_EQ(form->CDSBrowse()->RecordCount(), 1);
    EXPECT_TRUE(form->LPeriode()->text().startsWith(S("Dit schooljaar: (")));
    EXPECT_TRUE(form->LPeriode()->text().endsWith(S("), Types: Aanwezigheidsinformatie")))
        << form->LPeriode()->text().toStdString();
    form->TypeAction(5)->trigger();
    EXPECT_EQ(form->CDSBrowse()->RecordCount(), 2);
    // With both kinds switched off again the filter is dropped altogether instead of matching
    // nothing, so the row of kind 0 comes back as well.
    form->TypeAction(3)->trigger();
    form->TypeAction(5)->trigger();
    EXPECT_FALSE(form->CDSBrowse()->Filtered());
    EXPECT_EQ(form->CDSBrowse()->RecordCount(), 3);
}

TEST_F(DiscimusOverzichtTest, ARestoredCustomPeriodKeepsItsLastDay)
{
    TBrowseDiscimusRaadplegingenForm* form = Overzicht();
    ASSERT_NE(form, nullptr);
    TMemIniFile ini{QString()};
    // The value 5 is the stored number of the custom period, as the first check in the loop
    // confirms.
    ini.WriteInteger(S("T.Prefs"), S("Periode"), 5);
    ini.WriteString(S("T.Prefs"), S("Van"), S("2026-01-05"));
    ini.WriteString(S("T.Prefs"), S("Tot"), S("2026-01-31"));
    // The second round restores what the first one saved. If the extra day of the query parameter
    // slipped into the saved date, "Tot" would move on to 1 February here.
    for (int keer = 0; keer < 2; ++keer) {
        form->DoRestoreQumoFormSettings(ini, S("T"));
        EXPECT_EQ(form->Periode(), TBrowseDiscimusRaadplegingenForm::opCustom);
        EXPECT_EQ(form->Eerste(), QDate(2026, 1, 5));
        EXPECT_EQ(form->Laatste(), QDate(2026, 1, 31));
        // The query gets the day after the last one, so that rows from any hour of 31 January are
        // still included.
        EXPECT_EQ(form->CDSBrowse()->ParamByName(S("EINDDATUM"))->Value().toDate(), QDate(2026, 2, 1));
        form->DoSaveQumoFormSettings(ini, S("T"));
    }
    EXPECT_EQ(ini.ReadString(S("T.Prefs"), S("Tot"), QString()), S("2026-01-31"));
    // None of the rows of today lies in January.
    EXPECT_EQ(form->CDSBrowse()->RecordCount(), 0);
}

} // namespace

namespace {

TEST_F(DiscimusOverzichtTest, ThePrintListsTheShownQueriesAndNamesTheKinds)
{
    // The directory is removed with its PDF when the test ends.
    QTemporaryDir dir;
    TBrowseDiscimusRaadplegingenForm* form = Overzicht();
    ASSERT_NE(form, nullptr);
    form->TypeAction(3)->trigger();
    QStringList params;
    form->DoOnGetPrintParams(params);
    EXPECT_TRUE(params.contains(S("IS_ID=2"))) << params.join(S(";")).toStdString();
    // The filter starts with AND because it is meant to follow another condition in the report's
    // query. The names of the kinds travel separately, for the printed text.
    EXPECT_TRUE(params.contains(S("TypeFilter=AND (DJ_TYPEJOB IN (3))")));
    EXPECT_TRUE(params.contains(S("TypeFilterTekst=Aanwezigheidsinformatie")));
    EXPECT_TRUE(params.contains(S("Types=3")));
    EXPECT_EQ(form->DefaultReportName(), S("Overzicht"));
    const QString pdf = dir.filePath(S("odiscimusjobs.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    // The text is read back from the written PDF, so this covers the path from the filter on the
    // screen to the printed page. The query of kind 5 has the same institution and day; its
    // absence is due to the filter.
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Overzicht Discimus raadplegingen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Peeters Jan")));
    EXPECT_TRUE(tekst.contains(S("Types: Aanwezigheidsinformatie")));
    // Only the kind shown.
    EXPECT_FALSE(tekst.contains(S("Leerlingen met ondersteuning")));
}

// A result screen of the test: records what the base hands it.
class TTestResultaatForm : public TDiscimusJobForm
{
    QUMO_FORM_CLASS(TTestResultaatForm)
public:
    explicit TTestResultaatForm(QWidget* parent = nullptr) : TDiscimusJobForm(parent) {}
    // Static, because the overview creates the screen itself and the test reads the values from
    // outside it.
    static inline QStringList Gekregen;
    // Called by the base with the chosen query. The answer comes as a device that belongs to the
    // caller, so it is read at once and kept as text.
    void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details) override
    {
        Gekregen = QStringList{QString::number(jobID), QString::number(instellingID), params.join(S(";")),
                               QString::fromUtf8(details.readAll())};
    }
};

TEST_F(DiscimusOverzichtTest, DetailsOpensTheAnswerInTheKindsScreenOnlyWhenTheCallIsDone)
{
    // The kinds name their result screen as a string, so the class has to be known to the form
    // manager before such a name can be opened. TearDown of the base fixture puts kinds 3 and 5
    // back.
    FormManager().RegisterForm(FormClass<TTestResultaatForm>(), S("pupilgov"), QString());
    Mgrdiscimusjobs::RegisterDiscimusJobType(3, S("TTestResultaatForm"),
                                             &CreateDiscimusJobParamsFrame<TTestParamsFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(5, S("TTestResultaatForm"),
                                             &CreateDiscimusJobParamsFrame<TTestParamsFrame>);
    // char(13) and char(10) store the line break between the parameters. The base must split them
    // there, which shows below as two values joined by a semicolon.
    Exec(S("UPDATE DISCIMUSJOB SET DJ_PARAMS = 'Schooljaar=2025' || char(13) || char(10) || 'Leerling=Peeters Jan' "
           "WHERE DJ_ID = 801"));
    // The answer hangs on call 9001, which belongs to query 801.
    Exec(S("INSERT INTO WEBSERVICECALLDETAIL (WCD_ID, WCD_WEBSERVICECALL_FK, WCD_DETAILS) VALUES "
           "(9101, 9001, 'antwoord')"));
    TBrowseDiscimusRaadplegingenForm* form = Overzicht();
    ASSERT_NE(form, nullptr);
    TTestResultaatForm::Gekregen.clear();
    ASSERT_TRUE(form->CDSBrowse()->Locate(S("DJ_ID"), 801));
    auto* scherm = dynamic_cast<TTestResultaatForm*>(form->OpenDetails());
    ASSERT_NE(scherm, nullptr);
    // Query id, institution, parameters and answer, in the order in which ShowJobDetails records
    // them.
    EXPECT_EQ(TTestResultaatForm::Gekregen,
              (QStringList{S("801"), S("2"), S("Schooljaar=2025;Leerling=Peeters Jan"), S("antwoord")}));
    EXPECT_EQ(scherm->HeaderLabel(S("Type raadpleging"))->text(), S("Aanwezigheidsinformatie"));
    EXPECT_EQ(scherm->HeaderLabel(S("Status raadpleging"))->text(), S("Verwerkt"));
    scherm->CloseForm();
    // A query still to be sent says so and shows nothing.
    TTestResultaatForm::Gekregen.clear();
    // Query 802 has a call with status X, so the base stops at its message and ShowJobDetails is
    // not reached.
    ASSERT_TRUE(form->CDSBrowse()->Locate(S("DJ_ID"), 802));
    // Cleared so that the message found afterwards can only come from this opening.
    FDialogs.Clear();
    form->OpenDetails();
    EXPECT_TRUE(TTestResultaatForm::Gekregen.isEmpty());
    EXPECT_TRUE(FDialogs.Texts().join(S("|")).contains(S("De discimus raadpleging is nog niet verwerkt.")))
        << FDialogs.Texts().join(S("|")).toStdString();
}

} // namespace

namespace {

// The real selection frame with just a call type filled in, so the tests run its own handling of
// classes and pupils.
class TTestSelectieFrame : public TDiscimusLLSelectieParamsFrame
{
public:
    explicit TTestSelectieFrame(QWidget* owner) : TDiscimusLLSelectieParamsFrame(owner) {}
    int GetWebserviceCalltype() override { return 751; }
};

// Registers that frame for kind 8 on top of the base's registrations.
class DiscimusSelectieTest : public DiscimusRaadplegingTest
{
protected:
    void SetUp() override
    {
        DiscimusRaadplegingTest::SetUp();
        Mgrdiscimusjobs::RegisterDiscimusJobType(8, S("TRaadpleegCLBForm"),
                                                 &CreateDiscimusJobParamsFrame<TTestSelectieFrame>);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: this fixture's own kind first, then what the base
        // registered.
        Mgrdiscimusjobs::RegisterDiscimusJobType(8, S("TRaadpleegCLBForm"), nullptr);
        DiscimusRaadplegingTest::TearDown();
    }

    // Ticks or unticks a pupil through the dataset, as "+" or "-" in J_BOOLEAN1. The row is
    // changed between Edit and Post. A pupil that is not found ends just this helper, with a noted
    // failure; the calling test goes on.
    static void Vink(TQumoClientDataSet* ds, int llID, bool aan)
    {
        ASSERT_TRUE(ds->Locate(S("LL_ID"), llID)) << llID;
        ds->Edit();
        ds->FieldByName(S("J_BOOLEAN1"))->SetValue(aan ? S("+") : S("-"));
        ds->Post();
    }
};

TEST_F(DiscimusSelectieTest, TheTickedPupilsAreWrittenInAscendingIdOrder)
{
    TDiscimusJobWizardForm* wizard = Wizard(8);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TDiscimusLLSelectieParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Schooljaar(), 2026);
    ASSERT_TRUE(frame->CDSKlassen()->Active());
    ASSERT_GT(frame->CDSKlassen()->RecordCount(), 0);
    EXPECT_EQ(frame->PCSelectie()->currentIndex(), 0);
    // On the first tab, with the classes, the frame is not ready yet.
    EXPECT_FALSE(frame->JobDataReady());
    // The pupil list is made from the ticked classes, so these are ticked before the change of tab
    // that loads it.
    frame->BSelectieAlles()->click();
    frame->PCSelectie()->setCurrentIndex(1);
    TQumoClientDataSet* leerlingen = frame->CDSLeerlingen();
    ASSERT_TRUE(leerlingen->Active());
    ASSERT_GE(leerlingen->RecordCount(), 3) << FDialogs.Texts().join(S("|")).toStdString();
    // Starts from no ticks at all, so that exactly the three pupils chosen below count.
    frame->BSelectieNiets()->click();
    QList<int> ids;
    for (leerlingen->First(); !leerlingen->Eof(); leerlingen->Next())
        ids << leerlingen->FieldByName(S("LL_ID"))->AsInteger();
    std::sort(ids.begin(), ids.end());
    // Ticked in the order middle, lowest, highest.
    const QList<int> gekozen{ids.at(1), ids.at(0), ids.last()};
    for (int id : gekozen)
        Vink(leerlingen, id, true);
    EXPECT_TRUE(frame->JobDataReady());
    // The ticks were set directly in the dataset, so the button is brought up to date explicitly
    // before it is checked.
    wizard->UpdateRaadpleeg();
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    wizard->BRaadpleeg()->click();
    // Numbered by rising id and not by the order of ticking: ids 5, 7 and 9 ticked as 7, 5, 9
    // would give LLID001=5, LLID002=7 and LLID003=9.
    EXPECT_EQ(Value(S("SELECT DJ_PARAMS FROM DISCIMUSJOB")).toString(),
              S("Schooljaar=2026\r\nLLID001=%1\r\nLLID002=%2\r\nLLID003=%3").arg(ids.at(0)).arg(ids.at(1)).arg(ids.last()));
    EXPECT_EQ(Value(S("SELECT DJ_EXTRAINFO FROM DISCIMUSJOB")).toString(), S("2026"));
    // Back on the classes the query is not ready, ticks or not.
    frame->PCSelectie()->setCurrentIndex(0);
    EXPECT_FALSE(frame->JobDataReady());
}

TEST_F(DiscimusSelectieTest, TheSameInstitutionKeepsTheClassListAnotherRebuildsIt)
{
    TDiscimusJobWizardForm* wizard = Wizard(8);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TDiscimusLLSelectieParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    // Counts how often the class list was built. Comparing counts shows a rebuild even when the
    // new list would look the same.
    const int gebouwd = frame->KlassenGebouwd();
    frame->BSelectieAlles()->click();
    frame->PCSelectie()->setCurrentIndex(1);
    // Choosing the institution that is already set must not throw away the ticks and the tab the
    // user is on.
    frame->SelectInstelling(2, 2);
    EXPECT_EQ(frame->KlassenGebouwd(), gebouwd);
    EXPECT_EQ(frame->PCSelectie()->currentIndex(), 1);
    // Another institution has other classes, so the list is built once more and the frame returns
    // to the first tab.
    wizard->LEinstelling()->SetLookupID(1);
    EXPECT_EQ(frame->KlassenGebouwd(), gebouwd + 1);
    EXPECT_EQ(frame->PCSelectie()->currentIndex(), 0);
}

TEST_F(DiscimusSelectieTest, WithoutTickedPupilsNothingIsPlaced)
{
    TDiscimusJobWizardForm* wizard = Wizard(8);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TDiscimusLLSelectieParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    frame->BSelectieAlles()->click();
    frame->PCSelectie()->setCurrentIndex(1);
    frame->BSelectieNiets()->click();
    wizard->UpdateRaadpleeg();
    // On the pupils tab the button is enabled even without a tick. The refusal comes at the click,
    // with a message and without a query.
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    wizard->BRaadpleeg()->click();
    EXPECT_TRUE(FDialogs.Texts().join(S("|")).contains(S("Geen leerlingen geselecteerd")))
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DISCIMUSJOB")).toInt(), 0);
}

} // namespace

namespace {

// The infants' frame, by its class name.
class TTestKleuterFrame : public TDiscimusLLSelectieParamsFrame
{
public:
    explicit TTestKleuterFrame(QWidget* owner) : TDiscimusLLSelectieParamsFrame(owner) {}
    // Stands in for the infants' frame by name alone; the selection frame must send the extra
    // value 4 when it meets this name.
    QString FrameClassName() const override { return S("TRaadpleegAanwezighedenKleutersParamsFrame"); }
    int GetWebserviceCalltype() override { return 108; }
};

// Records the server jobs that the selection frame starts, in order, while the jobs still do their
// real work. The tests can so check both what was asked and what came back.
class DiscimusSelectieJobsTest : public DiscimusSelectieTest
{
protected:
    void SetUp() override
    {
        DiscimusSelectieTest::SetUp();
        Mgrdiscimusjobs::RegisterDiscimusJobType(10, S("TRaadpleegAanwezighedenKleutersForm"),
                                                 &CreateDiscimusJobParamsFrame<TTestKleuterFrame>);
        // Jobs 14 and 179 as they are, noting what the frame sends them.
        for (int job : {14, 179}) {
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            // A copy of the original handler, so whatever is not replaced below keeps working as
            // before.
            TServerJobHandler wrapped = handler;
            // The original is captured by value, because the variable ends with this round of the
            // loop while the server keeps the function.
            wrapped.Execute = [this, job, handler](TEmbeddedSession& s, int id, const QVariant& data) {
                FLog << S("%1 run %2").arg(job).arg(Tekst(data));
                return handler.Execute(s, id, data);
            };
            wrapped.Clean = [this, job, handler](TEmbeddedSession& s, int id, const QVariant& data) {
                FLog << S("%1 clean %2").arg(job).arg(Tekst(data));
                // A job may have no clean step, and calling an empty function would throw, so this
                // is checked first. The request is logged either way.
                if (handler.Clean)
                    handler.Clean(s, id, data);
            };
            FServer.Server().RegisterJobHandler(job, wrapped);
        }
    }
    void TearDown() override
    {
        Mgrdiscimusjobs::RegisterDiscimusJobType(10, S("TRaadpleegAanwezighedenKleutersForm"), nullptr);
        DiscimusSelectieTest::TearDown();
    }

    // Writes job data as text for the log. A list becomes its values joined by commas, with dates
    // in ISO form and without any time of day; a single value is written as it is, so 101 gives
    // "101".
    static QString Tekst(const QVariant& data)
    {
        if (data.typeId() != QMetaType::QVariantList)
            return data.isNull() ? S("null") : data.toString();
        QStringList values;
        const QVariantList list = data.toList();
        for (const QVariant& v : list)
            values << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                       : v.typeId() == QMetaType::QDateTime ? v.toDate().toString(Qt::ISODate)
                                                             : v.toString());
        return data.isNull() ? S("null") : values.join(S(","));
    }

    // One entry per request, as "179 run ..." or "179 clean ...", oldest first.
    QStringList FLog;
};

TEST_F(DiscimusSelectieJobsTest, OnlyTheInfantFrameAsksTheClassListWithTheValue4)
{
    TDiscimusJobWizardForm* wizard = Wizard(10);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TDiscimusLLSelectieParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(FLog.isEmpty());
    // The institution is the first value sent to job 14. For the infants' frame the list ends in
    // an extra 4.
    EXPECT_TRUE(FLog.last().startsWith(S("14 run 2,"))) << FLog.join(S("\n")).toStdString();
    EXPECT_TRUE(FLog.last().endsWith(S(",100,-,-,4"))) << FLog.last().toStdString();
    FLog.clear();
    // Another kind of the same selection: five values, after cleaning the list.
    wizard->CBType()->setCurrentIndex(wizard->CBType()->findData(8));
    ASSERT_FALSE(FLog.isEmpty());
    EXPECT_TRUE(FLog.last().endsWith(S(",100,-,-"))) << FLog.join(S("\n")).toStdString();
}

TEST_F(DiscimusSelectieJobsTest, ThePupilListFollowsTheTicksAndTheEnrolmentDate)
{
    TDiscimusJobWizardForm* wizard = Wizard(8);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TDiscimusLLSelectieParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    frame->BSelectieAlles()->click();
    // Drops the requests made while the wizard opened, so the log holds just those of the change
    // of tab.
    FLog.clear();
    frame->PCSelectie()->setCurrentIndex(1);
    // The ticks reached the server before the pupils were asked for.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 100 AND J_BOOLEAN1 = '-'")
                        .arg(frame->JobID()))
                  .toInt(),
              0);
    // The old pupil list (101) is cleaned before the new one is asked for; in the other order the
    // fresh rows would be removed again.
    ASSERT_EQ(FLog.size(), 2) << FLog.join(S("\n")).toStdString();
    EXPECT_EQ(FLog.at(0), S("179 clean 101"));
    EXPECT_TRUE(FLog.at(1).startsWith(S("179 run 101,"))) << FLog.at(1).toStdString();
    // The last values are the date switch, the date and a flag. With the switch off the date is
    // sent empty, hence the two commas in a row.
    EXPECT_TRUE(FLog.at(1).endsWith(S(",false,,-"))) << FLog.at(1).toStdString();
    // The count without a date is the measure for the two comparisons that follow.
    const int alle = frame->CDSLeerlingen()->RecordCount();
    ASSERT_GT(alle, 0);

    // Enrolled from a day after every enrolment: the list is asked again with it.
    FLog.clear();
    frame->CBIngeschrevenVanaf()->setChecked(true);
    EXPECT_TRUE(frame->DEVanaf()->isEnabled());
    // Changing the date alone already asks for the list again, without a further click.
    frame->DEVanaf()->setDate(QDate(2027, 6, 1));
    ASSERT_FALSE(FLog.isEmpty());
    EXPECT_TRUE(FLog.last().endsWith(S(",true,2027-06-01,-"))) << FLog.join(S("\n")).toStdString();
    EXPECT_LT(frame->CDSLeerlingen()->RecordCount(), alle);
    // Unchecking gives all pupils back and disables the date.
    frame->CBIngeschrevenVanaf()->setChecked(false);
    EXPECT_FALSE(frame->DEVanaf()->isEnabled());
    EXPECT_EQ(frame->CDSLeerlingen()->RecordCount(), alle);
}

} // namespace

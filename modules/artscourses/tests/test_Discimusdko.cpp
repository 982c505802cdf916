// The live consultations of Discimus DKO on the demo school: the rules of
// job 461's data, answers and parameter checks; the pupil file's dialog and
// the double-enrolment screen, opened as the user opens them and driven
// through their widgets. The register itself is out of reach: the tests put
// a handler for job 461 on the in-memory server that records every call and
// answers, per call type, the JSON the register would send.

#include "Discimusdkoregels.h"
#include "Dkofixture.h"
#include "Dlgraadpleegdiscimusdko.h"
#include "Frmdiscimusdkorpdubbeleins.h"
#include "Frmdkoleerlingen.h"
#include "Frmdkoleerlingfiche.h"
#include "Frmdkobrowseinstellingen.h"
#include "jobs/Discimuslivejobs.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using T = TDiscimusDKOLiveCallTaak;
namespace R = Discimusdkoregels;

constexpr int cKunstacademie = 7702; // IS_ID and SC_ID of the arts school
// The LL_ID of the pupil whose file the tests open and for whom the pupil calls are made.
constexpr int cElla = 13;

// --- the rules ----------------------------------------------------------------------

TEST(Discimusdkoregels, TheNineValuesOfAPupilsCall)
{
    // The order is fixed and other tests count on it: position 3 holds the call type, 4 the pupil,
    // 6 the time-out and 7 the school year.
    const QVariantList data = R::LiveCallJobData(7702, 7702, S("QUMO"), 3012, 13, 30, 2026);
    EXPECT_EQ(data, (QVariantList{7702, 7702, S("QUMO"), 3012, 13, S("-"), 30, 2026, S("+")}));
}

// A date without a time becomes midnight, and an empty text gives an invalid date without an
// exception, so an absent date is no error. Any of the bad spellings throws: "2024-13-01" has the
// right shape but no existing month, "1-9-2024" has the parts in the wrong order.
TEST(Discimusdkoregels, DatesAreReadInTheAnswersOneFormatOnly)
{
    EXPECT_EQ(R::Datum(S("2024-09-01")), QDateTime(QDate(2024, 9, 1), QTime(0, 0)));
    EXPECT_EQ(R::Datum(S("2025-06-30T13:45:10")), QDateTime(QDate(2025, 6, 30), QTime(13, 45, 10)));
    EXPECT_FALSE(R::Datum(S("")).isValid());
    // A workstation's regional spelling is not the answer's format.
    for (const char* bad : {"01/09/2024", "2024-13-01", "1-9-2024", "gisteren"})
        EXPECT_THROW(R::Datum(S(bad)), EClientError) << bad;
}

// The two parsers refuse each other's top-level type as well as text that is no JSON. Tekst keeps
// the leading zeros of a string, as in "0056", writes a number as its digits and turns a missing
// value into an empty text. Codes and IDs can so arrive as a string or as a number.
TEST(Discimusdkoregels, AnswersAreTheirJsonAndValuesTheirText)
{
    EXPECT_EQ(R::ParseObject(S("{\"a\": 1}")).value(S("a")).toInt(), 1);
    EXPECT_EQ(R::ParseArray(S("[1, 2]")).size(), 2);
    EXPECT_THROW(R::ParseObject(S("[1]")), EClientError);
    EXPECT_THROW(R::ParseArray(S("{}")), EClientError);
    EXPECT_THROW(R::ParseObject(S("geen json")), EClientError);
    EXPECT_EQ(R::Tekst(QJsonValue(S("0056"))), S("0056"));
    EXPECT_EQ(R::Tekst(QJsonValue(501)), S("501"));
    EXPECT_EQ(R::Tekst(QJsonValue()), S(""));
}

TEST(Discimusdkoregels, EveryParameterCheckRunsAndSaysItsOwnMessage)
{
    const QString datums = S("Beide datums van de periode moeten ingevuld zijn");
    const QString volgorde = S("Startdatum van de periode moet vóór de einddatum liggen");
    const QString schooljaar = S("De periode moet binnen het gekozen schooljaar liggen");
    struct TCase
    {
        const char* Naam;
        QDate Van;
        QDate Tot;
        int Schooljaar;
        QStringList Verwacht;
    };
    const QDate sep2024(2024, 9, 1);
    const QDate jun2025(2025, 6, 30);
    // A school year is named after the year it starts in, so September 2024 to June 2025 belongs
    // to 2024 and fails for 2025. The start must lie strictly before the end, hence the message
    // for the same day. An absent end date breaks all three rules at once: it is not filled in,
    // the start does not precede it, and it lies in no school year.
    const QList<TCase> cases = {
        {"period within 2024", sep2024, jun2025, 2024, {}},
        {"period outside 2025", sep2024, jun2025, 2025, {schooljaar}},
        {"only a start date", sep2024, QDate(), 2024, {datums, volgorde, schooljaar}},
        {"end before start", jun2025, sep2024, 2024, {volgorde}},
        {"same day", sep2024, sep2024, 2024, {volgorde}},
        {"across two school years", sep2024, QDate(2025, 9, 15), 2024, {schooljaar}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        R::TDubbeleInsParameters p;
        p.Schooljaar = c.Schooljaar;
        p.PeriodeGebruikt = true;
        p.PeriodeVan = c.Van;
        p.PeriodeTot = c.Tot;
        // The lists are compared in order, so the order of the messages is part of the rule as
        // well as their text.
        EXPECT_EQ(R::CheckParameters(p), c.Verwacht);
        // An unused period is not checked.
        p.PeriodeGebruikt = false;
        EXPECT_TRUE(R::CheckParameters(p).isEmpty());
    }
    R::TDubbeleInsParameters p;
    // The three filters are switched on while their values are still at the defaults, which count
    // as not filled in.
    p.HoofdstructuurGebruikt = p.AdmGroepGebruikt = p.GeboortejaarGebruikt = true;
    EXPECT_EQ(R::CheckParameters(p), (QStringList{S("Hoofdstructuur is niet ingevuld"), S("Adm. groep is niet ingevuld"),
                                                  S("Geboortejaar is niet ingevuld")}));
    // An ID of 0 is a real choice, so the check must not treat zero as empty.
    p.HoofdstructuurID = 0;
    p.AdmGroepID = 4;
    p.Geboortejaar = S("2012");
    EXPECT_TRUE(R::CheckParameters(p).isEmpty());
}

// Positions 9 and 10 hold the period, 11 the main structure, 12 the administrative group and 13
// the birth year. A filter that is off leaves its position in place with a neutral value, so that
// the later positions do not shift.
TEST(Discimusdkoregels, TheFourteenValuesOfTheDoubleEnrolmentsAndTheBirthYears)
{
    R::TDubbeleInsParameters p;
    p.Schooljaar = 2026;
    p.HoofdstructuurCode = S("316");
    p.AdmGroepCode = S("316301");
    p.Geboortejaar = S("2012");
    // Codes chosen but their filters off: nothing of them is sent.
    p.HoofdstructuurID = 5;
    p.AdmGroepID = 7;
    // Dates that are not used travel as the number 0, codes that are not used as empty texts.
    // There is no pupil in this call, so position 4 is -1.
    EXPECT_EQ(R::DubbeleInsJobData(7702, 7702, S("QUMO"), p),
              (QVariantList{7702, 7702, S("QUMO"), 3014, -1, S("-"), 30, 2026, S(""), 0, 0, S(""), S(""), S("")}));
    p.PeriodeGebruikt = p.HoofdstructuurGebruikt = p.AdmGroepGebruikt = p.GeboortejaarGebruikt = true;
    p.PeriodeVan = QDate(2026, 9, 1);
    p.PeriodeTot = QDate(2027, 6, 30);
    // With the filters on, the same positions carry the dates as date-times at midnight and the
    // codes themselves. The main structure and group are sent by code, not by ID.
    EXPECT_EQ(R::DubbeleInsJobData(7702, 7702, S("QUMO"), p),
              (QVariantList{7702, 7702, S("QUMO"), 3014, -1, S("-"), 30, 2026, S(""),
                            QDateTime(QDate(2026, 9, 1), QTime(0, 0)), QDateTime(QDate(2027, 6, 30), QTime(0, 0)),
                            S("316"), S("316301"), S("2012")}));
    // A group checked without a choice counts as not used.
    p.AdmGroepID = -1;
    // The filter is still on and the code still filled in; the missing ID alone is enough to leave
    // position 12 empty.
    EXPECT_EQ(R::DubbeleInsJobData(7702, 7702, S("QUMO"), p).at(12), S(""));

    // The list starts one year before the given year and counts down: 2025 gives 2024 first, and
    // the hundredth entry is 2024 - 99 = 1925.
    const QStringList years = R::Geboortejaren(2025);
    ASSERT_EQ(years.size(), 100);
    EXPECT_EQ(years.first(), S("2024"));
    EXPECT_EQ(years.last(), S("1925"));
}

// --- the test server's job 461 --------------------------------------------------------

struct TCall
{
    // One request as the server received it. The job ID is kept beside the data because the calls
    // of one consultation must share it.
    int JobID = 0;
    QVariantList Data;
    // Position 3 of the job data. A list that is too short gives 0 here, since value() returns an
    // empty variant past the end.
    int CallType() const { return Data.value(3).toInt(); }
};

// Runs the dialogs against a job handler that records each request and answers by call type. The
// handler works on another thread than the test, so FCalls and FAnswers are guarded by FMutex.
// Tests set their answers with Answer or Refuse, start a consultation through the widgets, wait
// while events are processed, and then compare both the screen and the recorded calls.
class DiscimusdkoTest : public TModuleTest
{
protected:
    DiscimusdkoTest() : TModuleTest("DiscimusdkoTest") {}

    void SetUp() override
    {
        // The base class comes first: the statements below already need its database.
        TModuleTest::SetUp();
        // The fixture's admission code 02 with the description its answer
        // shows, in place of the demo school's.
        Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DKTVW' AND P_CODE = '02'"));
        ASSERT_TRUE(Dkofixture::Laad("dko_discimus.sql", [this](const QString& sql) { Exec(sql); }));
        // Gives the financing code a fixed text, which the test of the enrolments page expects in
        // its label.
        Exec(S("UPDATE PARMTAB SET P_EXTRA = 'Fin. ja' WHERE P_TYPE = 'FIND' AND P_CODE = '02'"));
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        handler.Execute = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            TCall call{jobID, data.toList()};
            std::function<QString(const TCall&)> answer;
            int number = 0;
            {
                // The lock covers just the recording and the look-up of the answer. The hook and
                // the answer run after it is released, because the hook may wait for the
                // user-interface thread; if that thread then asked for Calls() while the lock was
                // held, both would wait for ever.
                QMutexLocker lock(&FMutex);
                FCalls << call;
                // Taken after the append, so the first call has number 1.
                number = int(FCalls.size());
                auto it = FAnswers.find(call.CallType());
                if (it != FAnswers.end())
                    answer = it->second;
            }
            // A row of the job, so that its cleaning shows.
            session.InsertJobRow(Discimusdkoregels::JobLiveCalls, jobID, 0, {{S("J_INTEGER1"), number}});
            // Runs before the answer is made, so the test sees the dialog as it is while this call
            // is under way. A test that blocks in the hook holds the call on the server.
            if (FOnCall)
                FOnCall(number, call);
            TJobResult result;
            // A call type without a registered answer gets an empty JSON object. An answer set by
            // Refuse throws at this point, which makes the job fail with its message.
            result.Text = answer ? answer(call) : S("{}");
            return result;
        };
        // Registered for one job ID. Tests that want the embedded server's own behaviour register
        // its handler afterwards, and that one then takes over.
        FServer.Server().RegisterJobHandler(Discimusdkoregels::JobLiveCalls, std::move(handler));
    }

    void TearDown() override
    {
        // The forms are gathered first, because deleting one changes the list of open forms. The
        // guarded pointers become null when a form disappears together with another, and deleting
        // null does nothing. All this precedes the base class, so that the forms go while their
        // server still exists.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Stays in force for this call type until another Answer or Refuse replaces it, so one test
    // can go through several answers.
    void Answer(int callType, const QString& json)
    {
        QMutexLocker lock(&FMutex);
        FAnswers[callType] = [json](const TCall&) { return json; };
    }
    // Keeps the pointer and builds the text when the call arrives, so the message must outlive the
    // consultation, as a string literal does.
    void Refuse(int callType, const char* message)
    {
        QMutexLocker lock(&FMutex);
        FAnswers[callType] = [message](const TCall&) -> QString { throw EServerError(S(message)); };
    }

    // Returns a copy made under the lock, so the caller can walk through it while the server goes
    // on recording.
    QList<TCall> Calls()
    {
        QMutexLocker lock(&FMutex);
        return FCalls;
    }
    // Takes no lock of its own: Calls() already does, and a QMutex locked twice by one thread
    // would block.
    QList<int> CallTypes()
    {
        QList<int> types;
        for (const TCall& call : Calls())
            types << call.CallType();
        return types;
    }
    // The handler adds one row per call, so this count shows both how many calls a job made and
    // whether its rows were cleaned.
    int JobRows(int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt();
    }

    // Ella's file, opened from the list of enrolled pupils beside the
    // arts school, as the user opens it.
    TDKOLeerlingFicheForm* OpenFiche()
    {
        // The institution browser is put on the arts school before the list is asked for this
        // year's pupils. A null pointer comes back when the list, the browser or the school is not
        // found, and callers have to check for it.
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr || !instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie))
            return nullptr;
        lijst->RBDitJaar()->click();
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cElla));
        return dynamic_cast<TDKOLeerlingFicheForm*>(lijst->OpenDefaultFormLink());
    }

    // The dialog opened as the pupil file's menu entry opens it; `act` gets
    // it while it is shown modally and closes it.
    void FromFiche(const char* action, const std::function<void(TRaadpleegDiscimusDKODialog&)>& act)
    {
        TDKOLeerlingFicheForm* fiche = OpenFiche();
        ASSERT_NE(fiche, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        ASSERT_TRUE(fiche->Action(S(action))->isEnabled()) << action;
        // Proves that the dialog really appeared. Without the flag a menu entry that opens nothing
        // would skip all checks in `act` and still pass.
        bool shown = false;
        // Set up before the action is triggered, because trigger() does not return until the modal
        // dialog has closed.
        Modaldialogs::OnModalWindow<TRaadpleegDiscimusDKODialog>([&](TRaadpleegDiscimusDKODialog& dialog) {
            shown = true;
            act(dialog);
            // The dialog refuses to close during a consultation, so the OK button is clicked after
            // the run has ended.
            WaitUntilDone(&dialog);
            dialog.BOK()->click();
        });
        fiche->Action(S(action))->trigger();
        EXPECT_TRUE(shown);
    }

    // Creates the dialog without the pupil file and without showing it modally, for tests that
    // drive it step by step. The time-out passes through SetTimeout, so values out of range can be
    // tried.
    TRaadpleegDiscimusDKODialog* Open(T taak, int timeout = 30)
    {
        auto* dialog = TRaadpleegDiscimusDKODialog::Create(nullptr, taak, S("Raadplegen"), 2026, cKunstacademie,
                                                           cKunstacademie, cElla);
        dialog->SetTimeout(timeout);
        FOwned << dialog;
        return dialog;
    }

    // For a consultation that may run to its end undisturbed; a test that has to step in halfway
    // clicks the buttons itself.
    static void Run(TRaadpleegDiscimusDKODialog* dialog)
    {
        dialog->BStartRaadpleging()->click();
        WaitUntilDone(dialog);
    }

    static void WaitUntilDone(TRaadpleegDiscimusDKODialog* dialog)
    {
        QElapsedTimer timer;
        timer.start();
        // Events must be processed while waiting: the dialog's updates arrive on this thread, and
        // so do the blocking requests of ProgressDuringCall. A plain sleep would stop both. After
        // 30 seconds the wait is given up and the assertion below reports it.
        while (dialog->Running() && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(dialog->Running()) << "the consultation did not end";
    }

    // The progress text the bar shows now, read on the user-interface
    // thread from the server's call.
    static QString ProgressDuringCall(TRaadpleegDiscimusDKODialog* dialog)
    {
        // Must be called from the server's thread. The blocking connection waits until the
        // user-interface thread has run the lambda, so the local text is filled before it is
        // returned; called from the user-interface thread itself it would wait for ever.
        QString text;
        QMetaObject::invokeMethod(dialog, [&] { text = dialog->ProgressText(); }, Qt::BlockingQueuedConnection);
        return text;
    }

    static QString Edit(TRaadpleegDiscimusDKODialog& d, const char* name)
    {
        // A missing edit gives a text such as "(geen ENaam)". The comparison then fails with a
        // readable message, and an absent widget is not mistaken for an empty one.
        QLineEdit* edit = d.Edit(S(name));
        return edit ? edit->text() : S("(geen %1)").arg(S(name));
    }
    static QString Label(TRaadpleegDiscimusDKODialog& d, const char* name)
    {
        QLabel* label = d.Label(S(name));
        return label ? label->text() : S("(geen %1)").arg(S(name));
    }

    QMutex FMutex;
    // Filled by the handler in the order of arrival, which the tests compare with the expected
    // order of call types.
    QList<TCall> FCalls;
    std::map<int, std::function<QString(const TCall&)>> FAnswers;
    // Called on the server's thread and not guarded by the lock, so it has to be set or cleared
    // while no consultation runs.
    std::function<void(int number, const TCall& call)> FOnCall;
    QList<QPointer<TQumoForm>> FOwned;
};

// Ella as the register knows her: no national number, no box number.
const char* const cPersoon = R"({"Instellingsnummer": "45678", "Soortprogramma": "DKO", "StamNummer": "2600001",
    "Naam": "Vermeulen", "Voornaam": "Ella", "Geslacht": "V", "Nationaliteit": "58", "Geboortedatum": "2012-05-11",
    "Straat": "Dorpsstraat", "HuisNummer": "5", "Gemeente": "Zonnedal", "PostCode": "9000", "LandCode": "56",
    "GRPID": "GRP-13"})";

// Two enrolments: music with two subjects (one at the second location, one
// the school does not know), dance without subjects or optional keys.
const char* const cInschrijvingen = R"([
    {"AdmGroep": "3163", "BeginDatum": "2026-09-01", "EindDatum": "2027-06-30", "InschrijvingsDatum": "2026-08-20",
     "InschrijvingsGeld": "120.00", "ToelVwVereist": "2", "Financ": "2", "Onderwijsbehoeften": "SPEC",
     "EersteOptie": "J", "RedenVermTar": "G", "Geverifieerd": "J", "RedenVerifWijz": "3", "InschrijvingID": "501",
     "Vakken": [{"VakCode": "31601", "Vrijstelling": "1", "VestigingsPlaats": "2"},
                {"VakCode": "999", "Vrijstelling": "9"}]},
    {"AdmGroep": "12", "BeginDatum": "2026-09-01", "EindDatum": "2027-06-30", "InschrijvingsDatum": "2026-08-21",
     "ToelVwVereist": "1", "Financ": "1", "Onderwijsbehoeften": "", "EersteOptie": "N", "InschrijvingID": 502,
     "Vakken": []}])";

// Turns the subjects that are visible now into texts of five fields joined by bars. It leaves the
// dataset past its last row. A subject the school does not know keeps its code alone and becomes
// "999||||".
QStringList Vakken(TDataSet* vakken)
{
    QStringList rows;
    for (vakken->First(); !vakken->Eof(); vakken->Next())
        rows << QStringList{vakken->FieldByName(S("VakCode"))->AsString(),
                            vakken->FieldByName(S("VakOmschr"))->AsString(),
                            vakken->FieldByName(S("VrijstellingOmschr"))->AsString(),
                            vakken->FieldByName(S("VestigingsplaatsCode"))->AsString(),
                            vakken->FieldByName(S("VestigingsplaatsOmschr"))->AsString()}
                    .join(u'|');
    return rows;
}

// --- the dialog from the pupil file --------------------------------------------------------

TEST_F(DiscimusdkoTest, AllFromThePupilFileRunsTwoCallsAndShowsPersonAndEnrolments)
{
    Answer(3004, S(cPersoon));
    Answer(3012, S(cInschrijvingen));
    QStringList progress;
    QPointer<TRaadpleegDiscimusDKODialog> shownDialog;
    // Collects one text per call, taken while that call is on the server. The dialog pointer must
    // be filled in before the start button is clicked, as the first lines of the callback below
    // do.
    FOnCall = [&](int, const TCall&) { progress << ProgressDuringCall(shownDialog); };
    int jobID = 0;
    FromFiche("ARaadpleegAlles", [&](TRaadpleegDiscimusDKODialog& d) {
        shownDialog = &d;
        EXPECT_EQ(d.Caption(), S("Leerling Vermeulen Ella, schooljaar 2026"));
        EXPECT_FALSE(d.PageVisible(d.Page(TRaadpleegDiscimusDKODialog::tsGeregistreerdPersoon)));
        EXPECT_FALSE(d.PageVisible(d.Page(TRaadpleegDiscimusDKODialog::tsInschrijvingenDKO)));
        d.BStartRaadpleging()->click();
        WaitUntilDone(&d);
        jobID = d.JobID();
        // The counter runs over the calls of the chosen task, so "van 2" already stands there
        // during the first one.
        EXPECT_EQ(progress, (QStringList{S("Bezig met uitvoeren taak 1 van 2 (Raadpleeg Geregistreerd Persoon DKO)"),
                                         S("Bezig met uitvoeren taak 2 van 2 (Raadpleeg Inschrijvingen DKO)")}));
        // The registered person as the answer gives it; absent keys leave
        // their edits empty; the country and nationality padded to five.
        EXPECT_EQ(Edit(d, "ENaam"), S("Vermeulen"));
        EXPECT_EQ(Edit(d, "EVoornaam"), S("Ella"));
        EXPECT_EQ(Edit(d, "EInszNummer"), S(""));
        EXPECT_EQ(Edit(d, "EBusnummer"), S(""));
        EXPECT_EQ(Edit(d, "ELandcode"), S("56"));
        EXPECT_EQ(Edit(d, "EGRPID"), S("GRP-13"));
        EXPECT_EQ(Edit(d, "EGeboortedatum"), S("2012-05-11"));
        // The edit above shows the code as received, while this description is found with the code
        // padded to five digits: "56" becomes "00056".
        EXPECT_EQ(Label(d, "LLand"), S("Testland"));
        EXPECT_EQ(Label(d, "LNational"), S("Testnationaliteit"));
        // Both pages shown, the person's in front.
        EXPECT_TRUE(d.PageVisible(d.Page(TRaadpleegDiscimusDKODialog::tsInschrijvingenDKO)));
        // The enrolments arrive last, yet the person's page must be the one in front.
        EXPECT_EQ(d.PageControl()->currentWidget(), d.Page(TRaadpleegDiscimusDKODialog::tsGeregistreerdPersoon));
        // The enrolments with their subjects, filtered per enrolment.
        TDataSet* ins = d.CDSInschrijvingenDKO();
        ASSERT_EQ(ins->RecordCount(), 2);
        ins->First();
        EXPECT_EQ(ins->FieldByName(S("AdmGroep"))->AsString(), S("3163"));
        EXPECT_EQ(ins->FieldByName(S("Domein"))->AsString(), S("Muziek"));
        EXPECT_EQ(ins->FieldByName(S("BeginDatum"))->AsDate(), QDate(2026, 9, 1));
        EXPECT_EQ(ins->FieldByName(S("InschrijvingsGeld"))->AsString(), S("120.00"));
        // This ID comes as the string "501" and the one of the second enrolment as the number 502;
        // both must end up as integers.
        EXPECT_EQ(ins->FieldByName(S("InschrijvingID"))->AsInteger(), 501);
        EXPECT_EQ(Vakken(d.CDSVakkenDKO()),
                  (QStringList{S("31601|Instrument: piano (departement)|Geen vrijstelling|2|Filiaal Parkwijk"),
                               S("999||||")}));
        // The answer carries codes only, so these labels show that each code was looked up. The
        // admission and financing codes arrive as "2" and are found in rows stored under "02".
        EXPECT_EQ(Label(d, "ALAdmGroep"), S("Muziek - instrument, tweede graad"));
        EXPECT_EQ(Label(d, "ALFinancierbaarheid"), S("Fin. ja"));
        EXPECT_EQ(Label(d, "ALVerminderdTarief"), S("Jongvolwassene (18 tot 24 jaar)"));
        EXPECT_EQ(Label(d, "ALVerificiatieWijziging"), S("Correctie na controle"));
        EXPECT_EQ(Label(d, "ALToelatingsvoorwaardevereist"), S("Toelating na proef"));
        EXPECT_EQ(Label(d, "ALOnderwijsbehoeften"), S("Specifieke onderwijsbehoeften"));
        EXPECT_TRUE(d.findChild<QCheckBox*>(S("CBEersteOptie"))->isChecked());
        EXPECT_TRUE(d.findChild<QCheckBox*>(S("CBGeverifieerd"))->isChecked());
        // The dance enrolment: no subjects, its optional keys absent.
        ins->Next();
        EXPECT_EQ(ins->FieldByName(S("Domein"))->AsString(), S("Dans"));
        EXPECT_EQ(ins->FieldByName(S("InschrijvingID"))->AsInteger(), 502);
        // An absent key must stay null in its field, so that it differs from a key that was sent
        // with an empty text.
        for (const char* absent : {"InschrijvingsGeld", "RedenVermTar", "Geverifieerd", "RedenVerifWijz"})
            EXPECT_TRUE(ins->FieldByName(S(absent))->IsNull()) << absent;
        EXPECT_EQ(d.CDSVakkenDKO()->RecordCount(), 0);
        EXPECT_EQ(Label(d, "ALAdmGroep"), S("Dans - eerste graad"));
        EXPECT_EQ(Label(d, "ALVerminderdTarief"), S(""));
        EXPECT_FALSE(d.findChild<QCheckBox*>(S("CBEersteOptie"))->isChecked());
        ins->First();
        // Going back must bring the two subjects of the first enrolment back, after the second one
        // showed none. This proves that the subjects follow the current row and were not removed.
        EXPECT_EQ(d.CDSVakkenDKO()->RecordCount(), 2);
        // One consultation per opening.
        EXPECT_TRUE(d.BStartRaadpleging()->isHidden());
        EXPECT_TRUE(d.BStopRaadpleging()->isHidden());
        EXPECT_TRUE(d.CanCloseNow());
        // Both calls ran under the same job and left a row each. The rows stay for as long as the
        // dialog is open.
        EXPECT_EQ(JobRows(jobID), 2);
    });

    // The job values as the server received them.
    const QList<TCall> calls = Calls();
    // The person is asked before the enrolments. This is checked after the dialog has closed, so
    // an extra call at closing would show as well.
    ASSERT_EQ(CallTypes(), (QList<int>{3004, 3012}));
    for (const TCall& call : calls) {
        SCOPED_TRACE(call.CallType());
        EXPECT_EQ(call.Data, (QVariantList{cKunstacademie, cKunstacademie, S("QUMO"), call.CallType(), cElla, S("-"),
                                           30, 2026, S("+")}));
        EXPECT_EQ(call.JobID, jobID);
    }
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DiscimusdkoTest, EnrolmentsOnlyRunOneCallWithTheTimeOutKeptWithin30To120)
{
    // An empty array is a valid answer: the page appears with no rows and without a message.
    Answer(3012, S("[]"));
    QStringList progress;
    QPointer<TRaadpleegDiscimusDKODialog> shownDialog;
    FOnCall = [&](int, const TCall&) { progress << ProgressDuringCall(shownDialog); };
    FromFiche("ARaadpleegInschrijvingen", [&](TRaadpleegDiscimusDKODialog& d) {
        shownDialog = &d;
        EXPECT_EQ(d.Caption(), S("Inschrijvingen voor leerling Vermeulen Ella, schooljaar 2026"));
        Run(&d);
        EXPECT_EQ(progress, QStringList{S("Bezig met uitvoeren taak 1 van 1 (Raadpleeg Inschrijvingen DKO)")});
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_TRUE(d.PageVisible(d.Page(TRaadpleegDiscimusDKODialog::tsInschrijvingenDKO)));
        EXPECT_FALSE(d.PageVisible(d.Page(TRaadpleegDiscimusDKODialog::tsGeregistreerdPersoon)));
        EXPECT_EQ(d.CDSInschrijvingenDKO()->RecordCount(), 0);
    });
    EXPECT_EQ(CallTypes(), QList<int>{3012});

    // The hook refers to the dialog that has closed by now, so it must be off before the next
    // consultations run.
    FOnCall = nullptr;
    // Values outside the range move to its nearest end: 10 is sent as 30 and 200 as 120, while 60
    // passes unchanged.
    for (const auto& [given, sent] : {std::pair{10, 30}, std::pair{200, 120}, std::pair{60, 60}}) {
        SCOPED_TRACE(given);
        // Empties the record so that call 0 below belongs to this round. No consultation is
        // running here, so it can be done without the lock.
        FCalls.clear();
        Run(Open(T::DKOLCTaakRaadpleegInschrijvingen, given));
        ASSERT_EQ(Calls().size(), 1);
        EXPECT_EQ(Calls().at(0).Data.at(6).toInt(), sent);
    }
    // The options page: the spin edit keeps to 30..120, no key option.
    TRaadpleegDiscimusDKODialog* dialog = Open(T::DKOLCTaakRaadpleegAlles);
    EXPECT_EQ(dialog->SETimeout()->value(), 30);
    EXPECT_EQ(dialog->SETimeout()->minimum(), 30);
    EXPECT_EQ(dialog->SETimeout()->maximum(), 120);
    EXPECT_EQ(dialog->SETimeout()->singleStep(), 10);
    // The value set in the spin edit has to reach Timeout(), which is separate from the range
    // checks above.
    dialog->SETimeout()->setValue(90);
    EXPECT_EQ(dialog->Timeout(), 90);
    // While the options are shown no consultation can start; hiding them gives the start button
    // back. Stop remains off because nothing is running.
    dialog->BOpties()->click();
    EXPECT_EQ(dialog->BOpties()->text(), S("Verberg opties"));
    EXPECT_FALSE(dialog->BStartRaadpleging()->isEnabled());
    EXPECT_TRUE(dialog->CBSleutelvelden()->isHidden());
    dialog->BOpties()->click();
    EXPECT_EQ(dialog->BOpties()->text(), S("Toon opties"));
    EXPECT_TRUE(dialog->BStartRaadpleging()->isEnabled());
    EXPECT_FALSE(dialog->BStopRaadpleging()->isEnabled());
}

TEST_F(DiscimusdkoTest, StopDuringTheFirstCallShowsThePersonOnlyAndCloseWaitsForTheThread)
{
    Answer(3004, S(cPersoon));
    Answer(3012, S(cInschrijvingen));
    // `entered` tells the test that the call has reached the server, and `release` holds it there
    // until the busy state has been checked. Without the pair the call could be over before the
    // first check.
    QSemaphore entered;
    QSemaphore release;
    FOnCall = [&](int, const TCall&) {
        entered.release();
        release.acquire();
    };
    QPointer<TRaadpleegDiscimusDKODialog> dialog = Open(T::DKOLCTaakRaadpleegAlles);
    dialog->show();
    dialog->BStartRaadpleging()->click();
    QElapsedTimer timer;
    timer.start();
    // Polls in place of a blocking acquire, because the user-interface thread has to keep handling
    // events while the consultation starts.
    while (!entered.tryAcquire() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more round, so that updates already queued for the dialog are handled before its buttons
    // are checked.
    QCoreApplication::processEvents();

    // Busy: no closing, no second start, stop offered.
    EXPECT_FALSE(dialog->CanCloseNow());
    // Asking to close must be refused without ending the consultation, since the thread still
    // works for this dialog.
    EXPECT_FALSE(dialog->CloseForm());
    EXPECT_FALSE(dialog->BOK()->isEnabled());
    EXPECT_FALSE(dialog->BStartRaadpleging()->isEnabled());
    EXPECT_FALSE(dialog->BOpties()->isEnabled());
    EXPECT_FALSE(dialog->PBProgress()->isHidden());
    EXPECT_TRUE(dialog->LHint()->isHidden());
    ASSERT_TRUE(dialog->BStopRaadpleging()->isEnabled());
    // Stop comes before the release, so the first call is certainly still under way. It may finish
    // and its result is shown, but the second call must not start. Only one permit is released: a
    // second call would hang in the hook and make the wait below fail.
    dialog->BStopRaadpleging()->click();
    release.release();
    WaitUntilDone(dialog);

    EXPECT_EQ(CallTypes(), QList<int>{3004});
    EXPECT_TRUE(dialog->PageVisible(dialog->Page(TRaadpleegDiscimusDKODialog::tsGeregistreerdPersoon)));
    EXPECT_FALSE(dialog->PageVisible(dialog->Page(TRaadpleegDiscimusDKODialog::tsInschrijvingenDKO)));
    EXPECT_EQ(Edit(*dialog, "ENaam"), S("Vermeulen"));
    EXPECT_TRUE(dialog->CanCloseNow());
    EXPECT_TRUE(dialog->PBProgress()->isHidden());
    // The job's rows go with the dialog.
    const int jobID = dialog->JobID();
    // One row, because one call was made. The ID is read beforehand since the dialog no longer
    // exists at the second count, which must then be 0.
    EXPECT_EQ(JobRows(jobID), 1);
    EXPECT_TRUE(dialog->CloseForm());
    delete dialog.data();
    EXPECT_EQ(JobRows(jobID), 0);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DiscimusdkoTest, AFailureIsAWarningWithTheControlsIdleAndTheDataShownKept)
{
    Answer(3004, S(cPersoon));
    // The first call succeeds and the second fails, so the test can see that an error leaves the
    // result already received on the screen.
    Refuse(3012, "De webservice van het departement antwoordt niet");
    TRaadpleegDiscimusDKODialog* dialog = Open(T::DKOLCTaakRaadpleegAlles);
    Run(dialog);
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("De webservice van het departement antwoordt niet"));
    // A refusal by the server is shown as a warning with a single button, and the message is
    // passed on unchanged.
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(FDialogs.Last().Buttons, QStringList{S("OK")});
    EXPECT_TRUE(dialog->PageVisible(dialog->Page(TRaadpleegDiscimusDKODialog::tsGeregistreerdPersoon)));
    EXPECT_EQ(Edit(*dialog, "ENaam"), S("Vermeulen"));
    EXPECT_TRUE(dialog->PBProgress()->isHidden());
    EXPECT_TRUE(dialog->BOK()->isEnabled());
    EXPECT_TRUE(dialog->CanCloseNow());

    // An answer that is no JSON array, and a date in a regional spelling.
    FDialogs.Clear();
    Answer(3012, S("{}"));
    // A new dialog is opened for each answer, because a dialog allows one consultation.
    Run(Open(T::DKOLCTaakRaadpleegInschrijvingen));
    EXPECT_EQ(FDialogs.Last().Text, S("Het antwoord van Discimus DKO is geen JSON array"));
    FDialogs.Clear();
    Answer(3012, S(R"([{"AdmGroep": "12", "BeginDatum": "01/09/2026", "InschrijvingID": "1"}])"));
    Run(Open(T::DKOLCTaakRaadpleegInschrijvingen));
    // The message repeats the value as received, so that a user can tell which date was wrong.
    EXPECT_EQ(FDialogs.Last().Text, S("Ongeldige datum '01/09/2026' in het antwoord van Discimus DKO"));
    FDialogs.Clear();
}

TEST_F(DiscimusdkoTest, TasksWithoutAConsultationAreRefusedAtStart)
{
    // This task has no calls to make. Starting it must end in a message at once, with the dialog
    // idle and nothing sent to the server.
    TRaadpleegDiscimusDKODialog* dialog = Open(T::DKOLCTaakAnnuleerInschrijvingen);
    dialog->BStartRaadpleging()->click();
    EXPECT_FALSE(dialog->Running());
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: onbekend taaktype"));
    EXPECT_TRUE(Calls().isEmpty());
    FDialogs.Clear();
}

TEST_F(DiscimusdkoTest, TheEmbeddedServerRefusesWithItsMessageAndChecksTheRight)
{
    // Takes the place of the recording handler from SetUp, so the answers come from the embedded
    // server's own checks from here on.
    Discimuslivejobs::RegisterDiscimusLiveJobs(FServer.Server());
    TRaadpleegDiscimusDKODialog* dialog = Open(T::DKOLCTaakRaadpleegAlles);
    Run(dialog);
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("De live raadpleging van Discimus DKO is niet beschikbaar op de ingebouwde server"));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_FALSE(dialog->PageVisible(dialog->Page(TRaadpleegDiscimusDKODialog::tsGeregistreerdPersoon)));
    FDialogs.Clear();

    // Another user: without the read right on the pupil file no call goes
    // out; an institution with another school is refused too.
    const auto call = [](TCustomQumoConnection& connection, int callType, int scid) {
        // Calls the job directly, past the dialog, because the dialog would not send such
        // combinations. A call that is accepted returns "(geen fout)", which contains none of the
        // expected messages and so fails the test.
        try {
            Serverjobs::ExecuteJob(connection, Discimusdkoregels::JobLiveCalls, Serverjobs::GetJobID(connection),
                                   Serverjobs::CreateJobData(R::LiveCallJobData(cKunstacademie, scid, S("QUMO"),
                                                                                callType, cElla, 30, 2026)));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return S("(geen fout)");
    };
    // The two users differ in the form they may read: the first has the pupil file, the second a
    // different form. Holding some right is therefore not enough for the calls below.
    FServer.CreateUser(S("secretaris"), {{S("TDKOLeerlingFicheForm"), urRead}});
    FServer.CreateUser(S("stagiair"), {{S("TDKOLeerlingenForm"), urRead}});
    auto secretaris = FServer.Login(S("secretaris"));
    auto stagiair = FServer.Login(S("stagiair"));
    EXPECT_TRUE(call(*stagiair, 3004, cKunstacademie).contains(S("Onvoldoende rechten")));
    // Reading the pupil file does not open the double enrolments: that call type asks for another
    // right.
    EXPECT_TRUE(call(*secretaris, 3014, cKunstacademie).contains(S("Onvoldoende rechten")));
    // The institution is 7702 but the school is 7701, so the pair is refused although the user has
    // the right.
    EXPECT_TRUE(call(*secretaris, 3012, 7701).contains(S("Onbekende instelling")));
    EXPECT_TRUE(call(*secretaris, 3999, cKunstacademie).contains(S("Onbekend calltype 3999")));
    // The same user with a matching pair passes all checks and arrives at the message that the
    // service is not available. This shows that the refusals above came from the checks.
    EXPECT_TRUE(call(*secretaris, 3012, cKunstacademie).contains(S("niet beschikbaar op de ingebouwde server")));
}

TEST_F(DiscimusdkoTest, ThePupilFilesConsultationsNeedItsSchoolAndInstitution)
{
    TDKOLeerlingFicheForm* fiche = OpenFiche();
    ASSERT_NE(fiche, nullptr);
    // The submenu is found by its object name, which has to stay the same even when its title
    // changes.
    QMenu* eigen = fiche->DiscimusMenu()->findChild<QMenu*>(S("PMRaadpleegEigen"));
    ASSERT_NE(eigen, nullptr);
    EXPECT_EQ(eigen->title(), S("Raadpleeg eigen registraties"));
    QStringList captions;
    for (QAction* action : eigen->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{S("Raadpleeg alle gekende info"), S("Raadpleeg inschrijvingen")}));
    EXPECT_TRUE(fiche->Action(S("ARaadpleegAlles"))->isEnabled());

    // On its own the file knows no school: nothing to ask.
    auto* los = dynamic_cast<TDKOLeerlingFicheForm*>(Mgrdock::NewQumoForm(nullptr, TDKOLeerlingFicheForm::StaticClassName()));
    ASSERT_NE(los, nullptr);
    // Loads the pupil by hand in a file opened without the list. The parameter is set between
    // closing and opening so that the query uses it. The pupil is then present but the school is
    // not, and both actions must stay off.
    los->CDSLeerling()->Close();
    los->CDSLeerling()->ParamByName(S("LL_ID"))->SetAsInteger(cElla);
    los->CDSLeerling()->Open();
    EXPECT_FALSE(los->Action(S("ARaadpleegAlles"))->isEnabled());
    EXPECT_FALSE(los->Action(S("ARaadpleegInschrijvingen"))->isEnabled());
}

// --- the double enrolments -------------------------------------------------------------

// Ella enrolled twice at this academy, each enrolment overlapping one other
// school; Warre with one enrolment overlapping two.
const char* const cDubbele = R"({"DubbelIngeschrevenLeerlingen": [
    {"LeerlingNaam": "Vermeulen", "LeerlingVoornaam": "Ella", "Geboortejaar": "2012", "GRPID": "GRP-13",
     "DubbeleInschrijvingADM": [
        {"AdministratieveGroep": "3163", "AdministratieveGroepOmschrijving": "Muziek", "BeginDatum": "2026-09-01",
         "EindDatum": "2027-06-30", "DubbeleInschrijvingAndereScholen": [
            {"InstellingsNummer": "123456", "SchoolNaam": "Academie Elders", "Hoofdstructuur": "316",
             "BeginDatum": "2026-10-01", "EindDatum": "2027-03-31"}]},
        {"AdministratieveGroep": "12", "AdministratieveGroepOmschrijving": "Dans", "BeginDatum": "2026-09-01",
         "EindDatum": "2027-06-30", "DubbeleInschrijvingAndereScholen": [
            {"InstellingsNummer": "654321", "SchoolNaam": "Dansschool Verder", "Hoofdstructuur": "316",
             "BeginDatum": "2026-09-15", "EindDatum": "2027-06-30"}]}]},
    {"LeerlingNaam": "Van den Broeck", "LeerlingVoornaam": "Warre", "Geboortejaar": "2010", "GRPID": "GRP-14",
     "DubbeleInschrijvingADM": [
        {"AdministratieveGroep": "12", "AdministratieveGroepOmschrijving": "Dans", "BeginDatum": "2026-09-01",
         "EindDatum": "2027-06-30", "DubbeleInschrijvingAndereScholen": [
            {"InstellingsNummer": "654321", "SchoolNaam": "Dansschool Verder", "Hoofdstructuur": "316",
             "BeginDatum": "2026-09-01", "EindDatum": "2026-12-31"},
            {"InstellingsNummer": "111111", "SchoolNaam": "Woordacademie", "Hoofdstructuur": "316",
             "BeginDatum": "2027-01-01", "EindDatum": "2027-06-30"}]}]}]})";

// Reuses the recording handler for the screen that asks for a whole institution at once. The
// answer nests pupils, their own enrolments and the overlaps elsewhere; the screen flattens this
// into two datasets joined by Key, and the tests read both with Rijen.
class DiscimusdkoDubbeleInsTest : public DiscimusdkoTest
{
protected:
    TDiscimusDKORPDubbeleInsForm* Scherm()
    {
        auto* form = OpenFromMenu<TDiscimusDKORPDubbeleInsForm>();
        if (form == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TDKOBrowseInstellingenForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        // The screen takes its institution from this browser, so the browser must stand on the
        // arts school before anything is asked.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        return form;
    }

    static QStringList Rijen(TDataSet* dataSet, const QStringList& fields)
    {
        // Reads the visible rows and leaves the cursor past the last one. Anyone who reads the
        // master list this way has to position it again before looking at the details.
        QStringList rows;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            QStringList values;
            for (const QString& field : fields) {
                const TField* f = dataSet->FieldByName(field);
                // Date-times are written as ISO dates without their time, so the expected texts do
                // not depend on regional settings.
                values << (f->DataType() == TFieldType::ftDateTime ? f->AsDate().toString(Qt::ISODate)
                                                                     : f->AsString());
            }
            rows << values.join(u'|');
        }
        return rows;
    }
};

TEST_F(DiscimusdkoDubbeleInsTest, FromItsMenuItAsksTheRegisterAndLinksPupilsToTheirOverlaps)
{
    Answer(3014, S(cDubbele));
    TDiscimusDKORPDubbeleInsForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Discimus raadpleeg dubbele inschrijvingen"));
    EXPECT_EQ(form->ISID(), cKunstacademie);
    // The work year 2026 chosen; the birth years from 2025 down to 1926.
    EXPECT_EQ(form->LESchooljaar()->GetLookupID(), Adminprefs::WerkJaarID());
    // With work year 2026 the list begins at 2025, and its hundredth entry is 2025 - 99 = 1926.
    ASSERT_EQ(form->CBGeboortejaar()->count(), 100);
    EXPECT_EQ(form->CBGeboortejaar()->itemText(0), S("2025"));
    EXPECT_EQ(form->CBGeboortejaar()->itemText(99), S("1926"));
    // The filters start off, their editors disabled.
    EXPECT_FALSE(form->CBPeriode()->isChecked());
    EXPECT_FALSE(form->DEPeriodeVan()->isEnabled());
    EXPECT_FALSE(form->LEAdmGroep()->isEnabled());
    form->CBAdmGroep()->setChecked(true);
    EXPECT_TRUE(form->LEAdmGroep()->isEnabled());
    // The group is found by its code and chosen by its ID. The job data below has the code again,
    // which shows that the screen translates the choice back.
    ASSERT_TRUE(form->LEAdmGroep()->LookupDataSet()->Locate(S("AG_CODE"), S("316301")));
    form->LEAdmGroep()->SetLookupID(form->LEAdmGroep()->LookupDataSet()->FieldByName(S("AG_ID"))->AsInteger());
    form->CCBGeboortejaar()->setChecked(true);
    form->CBGeboortejaar()->setCurrentText(S("2012"));

    Trigger(form, "ARaadpleegDubbeleIns");
    ASSERT_EQ(Calls().size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // The period and the main structure are off, so their positions hold 0, 0 and an empty text,
    // while the group and the birth year are filled in.
    EXPECT_EQ(Calls().at(0).Data, (QVariantList{cKunstacademie, cKunstacademie, S("QUMO"), 3014, -1, S("-"), 30, 2026,
                                                S(""), 0, 0, S(""), S("316301"), S("2012")}));
    EXPECT_EQ(Calls().at(0).JobID, form->JobID());

    TDataSet* leerlingen = form->CDSInsWithDoubles();
    TDataSet* overlap = form->CDSOverlappingInsOtherSchool();
    // There is one row for each of the pupil's own enrolments, and Key counts on across pupils:
    // Ella's two get 0 and 1, Warre's single one gets 2.
    EXPECT_EQ(Rijen(leerlingen, {S("Naam"), S("Voornaam"), S("Geboortejaar"), S("Key")}),
              (QStringList{S("Vermeulen|Ella|2012|0"), S("Vermeulen|Ella|2012|1"), S("Van den Broeck|Warre|2010|2")}));
    // Needed because Rijen left the pupils past their last row; the overlaps follow the current
    // pupil row.
    leerlingen->First();
    const QStringList fields{S("Instelligsnummer"), S("SchoolNaam"), S("AdmGroep"), S("BeginDatum"), S("BeginOverlap"),
                             S("EindeOverlap"), S("Key")};
    // The group and BeginDatum come from the pupil's own enrolment, the overlap dates from the
    // other school. That is why the own start of 1 September stands beside an overlap from 1
    // October.
    EXPECT_EQ(Rijen(overlap, fields),
              QStringList{S("123456|Academie Elders|3163|2026-09-01|2026-10-01|2027-03-31|0")});
    leerlingen->Next();
    EXPECT_EQ(Rijen(overlap, fields),
              QStringList{S("654321|Dansschool Verder|12|2026-09-01|2026-09-15|2027-06-30|1")});
    leerlingen->Next();
    // One enrolment that overlaps two schools gives two rows with the same Key, and its own group
    // and start date are repeated in both.
    EXPECT_EQ(Rijen(overlap, fields), (QStringList{S("654321|Dansschool Verder|12|2026-09-01|2026-09-01|2026-12-31|2"),
                                                   S("111111|Woordacademie|12|2026-09-01|2027-01-01|2027-06-30|2")}));
    EXPECT_EQ(overlap->FieldByName(S("Instelligsnummer"))->DisplayLabel(), S("Instelligsnummer"));
    EXPECT_EQ(overlap->FieldByName(S("SchoolNaam"))->DisplayLabel(), S("school"));
    EXPECT_FALSE(overlap->FieldByName(S("Key"))->Visible());

    // A second consultation cleans the job first and keeps its id.
    const int jobID = form->JobID();
    EXPECT_EQ(JobRows(jobID), 1);
    Trigger(form, "ARaadpleegDubbeleIns");
    EXPECT_EQ(form->JobID(), jobID);
    // Each call adds a row, so two consultations without cleaning would leave two. One row under
    // the same ID shows that the old one was removed first.
    EXPECT_EQ(JobRows(jobID), 1);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DiscimusdkoDubbeleInsTest, TheParameterChecksShowEveryMessageAndRunNothing)
{
    TDiscimusDKORPDubbeleInsForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    TDataSet* jaren = form->LESchooljaar()->LookupDataSet();
    struct TCase
    {
        const char* Naam;
        const char* Schooljaar;
        QDate Van;
        QDate Tot;
        QStringList Berichten;
    };
    // The first two cases use the same period and differ in the school year: September 2025 to
    // June 2026 fits 2025 and not 2026. The last case shows three messages one after the other for
    // a single missing date.
    const QList<TCase> cases = {
        {"within the school year", "2025", QDate(2025, 9, 1), QDate(2026, 6, 30), {}},
        {"another school year", "2026", QDate(2025, 9, 1), QDate(2026, 6, 30),
         {S("De periode moet binnen het gekozen schooljaar liggen")}},
        {"only a start date", "2025", QDate(2025, 9, 1), QDate(),
         {S("Beide datums van de periode moeten ingevuld zijn"),
          S("Startdatum van de periode moet vóór de einddatum liggen"),
          S("De periode moet binnen het gekozen schooljaar liggen")}},
    };
    // An empty list is accepted without a message, so the dialogs that appear below come from the
    // parameter checks.
    Answer(3014, S("{\"DubbelIngeschrevenLeerlingen\": []}"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        FCalls.clear();
        FDialogs.Clear();
        // The year is found by its code and set by its ID, since the look-up works with IDs.
        ASSERT_TRUE(jaren->Locate(S("SJ_CODE"), S(c.Schooljaar)));
        form->LESchooljaar()->SetLookupID(jaren->FieldByName(S("SJ_ID"))->AsInteger());
        form->CBPeriode()->setChecked(true);
        form->DEPeriodeVan()->SetDate(c.Van);
        form->DEPeriodeTot()->SetDate(c.Tot);
        Trigger(form, "ARaadpleegDubbeleIns");
        EXPECT_EQ(FDialogs.Texts(), c.Berichten);
        // A consultation starts when there are no messages. One message is enough to keep the call
        // from going out.
        EXPECT_EQ(Calls().size(), c.Berichten.isEmpty() ? 1 : 0);
    }
    // Filters checked without a choice.
    FDialogs.Clear();
    // Switched off so that the dates left by the last case are no longer checked and the messages
    // below come from the other three filters.
    form->CBPeriode()->setChecked(false);
    form->CBHoofdstructuur()->setChecked(true);
    form->CBAdmGroep()->setChecked(true);
    form->CCBGeboortejaar()->setChecked(true);
    Trigger(form, "ARaadpleegDubbeleIns");
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Hoofdstructuur is niet ingevuld"), S("Adm. groep is niet ingevuld"),
                                             S("Geboortejaar is niet ingevuld")}));
    FDialogs.Clear();
}

TEST_F(DiscimusdkoDubbeleInsTest, MissingArraysStopTheListAndABadRowIsSkipped)
{
    TDiscimusDKORPDubbeleInsForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    // The first pupil is complete and the second has no array of enrolments. The list stops at the
    // second, but the row already added for the first remains, hence the count of 1.
    Answer(3014, S(R"({"DubbelIngeschrevenLeerlingen": [
        {"LeerlingNaam": "Vermeulen", "LeerlingVoornaam": "Ella", "Geboortejaar": "2012", "GRPID": "GRP-13",
         "DubbeleInschrijvingADM": [{"AdministratieveGroep": "3163", "BeginDatum": "2026-09-01",
                                     "EindDatum": "2027-06-30", "DubbeleInschrijvingAndereScholen": []}]},
        {"LeerlingNaam": "Peeters", "LeerlingVoornaam": "Jan", "GRPID": "GRP-99"}]})"));
    Trigger(form, "ARaadpleegDubbeleIns");
    EXPECT_EQ(FDialogs.Last().Text, S("Kan de dubbele inschrijvingen van leerling Peeters Jan (GRPID GRP-99) niet vinden."));
    EXPECT_EQ(form->CDSInsWithDoubles()->RecordCount(), 1);
    FDialogs.Clear();

    // An entry that is not an object has no names at all, so each part of the message falls back
    // to "Onbekend".
    Answer(3014, S(R"({"DubbelIngeschrevenLeerlingen": [42]})"));
    Trigger(form, "ARaadpleegDubbeleIns");
    EXPECT_EQ(FDialogs.Last().Text, S("Kan de dubbele inschrijvingen van leerling Onbekend Onbekend (GRPID Onbekend) niet vinden."));
    FDialogs.Clear();

    // Here the enrolment exists but its array of other schools is absent. Unlike the empty array
    // in the first answer, this is reported, together with the group concerned.
    Answer(3014, S(R"({"DubbelIngeschrevenLeerlingen": [
        {"LeerlingNaam": "Vermeulen", "LeerlingVoornaam": "Ella", "Geboortejaar": "2012", "GRPID": "GRP-13",
         "DubbeleInschrijvingADM": [{"AdministratieveGroep": "3163", "BeginDatum": "2026-09-01"}]}]})"));
    Trigger(form, "ARaadpleegDubbeleIns");
    EXPECT_EQ(FDialogs.Last().Text, S("Kan de overlappende inschrijvingen in adm. groep 3163 in andere scholen niet "
                                      "vinden voor leerling Vermeulen Ella (GRPID GRP-13)"));
    FDialogs.Clear();

    // A date the answer's format does not allow: that overlap is skipped,
    // the rest is listed.
    Answer(3014, S(R"({"DubbelIngeschrevenLeerlingen": [
        {"LeerlingNaam": "Vermeulen", "LeerlingVoornaam": "Ella", "Geboortejaar": "2012", "GRPID": "GRP-13",
         "DubbeleInschrijvingADM": [{"AdministratieveGroep": "3163", "BeginDatum": "2026-09-01",
            "EindDatum": "2027-06-30", "DubbeleInschrijvingAndereScholen": [
                {"InstellingsNummer": "123456", "Hoofdstructuur": "316", "BeginDatum": "1/10/2026",
                 "EindDatum": "2027-03-31"},
                {"InstellingsNummer": "654321", "Hoofdstructuur": "316", "BeginDatum": "2026-10-01",
                 "EindDatum": "2027-03-31"}]}]}]})"));
    Trigger(form, "ARaadpleegDubbeleIns");
    // Exactly one message: the wrong date is reported for its own overlap, and the next overlap is
    // read without trouble.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Error in 'AppendOverlappendeInschrijving: 'EClientError error raised, with "
                                      "message : Ongeldige datum '1/10/2026' in het antwoord van Discimus DKO"));
    EXPECT_EQ(Rijen(form->CDSOverlappingInsOtherSchool(), {S("Instelligsnummer")}), QStringList{S("654321")});
    // The pupil's row stays when one of its overlaps is left out.
    EXPECT_EQ(form->CDSInsWithDoubles()->RecordCount(), 1);
    FDialogs.Clear();
}

TEST_F(DiscimusdkoDubbeleInsTest, WithoutTheTestHandlerTheEmbeddedServersMessageIsShown)
{
    // Registered before the screen opens, so no request reaches the recording handler. With no
    // filters on, the parameter checks pass and the message comes from the server.
    Discimuslivejobs::RegisterDiscimusLiveJobs(FServer.Server());
    TDiscimusDKORPDubbeleInsForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ARaadpleegDubbeleIns");
    EXPECT_EQ(FDialogs.Last().Text, S("De live raadpleging van Discimus DKO is niet beschikbaar op de ingebouwde server"));
    FDialogs.Clear();
}

} // namespace

// The live consultations of the department's pupil register, opened as the
// pupil file opens them, against the embedded test server. The register
// itself is out of reach: the tests put a handler for job 409 on the server
// that records every call and writes the rows an answer of the register
// would leave.

#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Testserver.h"
#include "db/Db.h"
#include "jobs/Builtinjobs.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Scripteddialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using T = TDiscimusLiveCallTaak;

// One call of job 409 as the server received it.
struct TCall
{
    int JobID = 0;
    // Eleven positions in a consultation's call: 3 holds the call type, 4 the record, 5 and 6 two
    // "+" or "-" flags, 7 the time-out in seconds, 8 the school year and 10 the options. The tests
    // address them by number, so a shift in this order breaks nearly all of them at once.
    QVariantList Data;
    // QVariantList::value gives an invalid variant beyond the end, so data that is too short
    // counts as call type 0 instead of stopping the worker thread with an out-of-range index.
    int CallType() const { return Data.value(3).toInt(); }
};

using TAnswer = std::function<void(TEmbeddedSession& session, int jobID, const TCall& call)>;

// Rows go in under job type 409 and the number of the running call. The record type decides in
// which dataset of the dialog a row turns up: 0 for the person, 1 for enrolments, 2 for their
// administrative groups.
void Row(TEmbeddedSession& session, int jobID, int typeRecord, const TParamValues& fields)
{
    session.InsertJobRow(409, jobID, typeRecord, fields);
}

class DiscimusLiveTest : public ::testing::Test
{
protected:
    // Everything here has to be ready before a dialog opens: the default server, the two
    // registered dialog classes, the work date and the look-up rows. The handler for job 409 comes
    // last and stays for the whole test, while the answers behind it can still change through
    // Answer.
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        // The variable belongs to the whole process, so TearDown takes it away again; otherwise a
        // later test would point at a directory that is already removed.
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FServer.MakeDefault();
        FormManager().RegisterDialog(FormClass<TRaadPleegDiscimusDialog>(), S("basescreens"));
        FormManager().RegisterDialog(FormClass<TRaadPleegDiscimusInternaatDialog>(), S("basescreens"));
        // A fixed work date keeps the tests independent of today's date. With 15 October 2026 the
        // school year field starts at 2026, which the overview test expects.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 15), QTime());
        // The official look-up rows the answers refer to.
        TEmbeddedSession& session = *FServer.Session();
        // Code 150 stands in both LANDEN and NATIONALITEIT, so the person answer can send the same
        // code in two fields and still get two different texts back: België and Belg.
        session.Exec(S("INSERT INTO LANDEN (LN_ID, LN_NISCODE, LN_RECORDTYPE, LN_NAAM) VALUES (9101, '150', 'L', 'België')"));
        session.Exec(S("INSERT INTO NATIONALITEIT (NA_ID, NA_NISCODE, NA_OMSCHRIJVING) VALUES (9101, '150', 'Belg')"));
        // Main structure 311, the demo's when it has it ((type, code) is unique).
        session.Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT 9101, 'HOOF', '311', 'Secundair' "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311')"));
        // The id differs between a database that already had structure 311 and one that just got
        // row 9101, so the statements below look it up in place. MIN keeps the subquery to a
        // single value.
        const QString hs311 = S("(SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311')");
        session.Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_HOOFDSTRUCTUUR_FKP) "
                       "VALUES (9101, '000311', '1ste leerjaar A', 'O', %1)")
                         .arg(hs311));
        // A decoy: the same code 000311, but another record type and no main structure. The career
        // test expects "1ste leerjaar A (311)", so a look-up by code alone could come out at this
        // row and fail there.
        session.Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE) "
                       "VALUES (9102, '000311', 'Andere soort', 'S')"));
        session.Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = %1 WHERE SC_INSTELLINGSNUMMER = '023456'").arg(hs311));
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        // Handles a call in three steps: record it and copy the answer under the mutex, let
        // FOnCall run, then let the answer write its rows. FOnCall comes before the rows, so a
        // test can hold a call or press Stop while the result is not there yet.
        handler.Execute = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            TCall call{jobID, data.toList()};
            TAnswer answer;
            int number = 0;
            {
                // The lock ends before FOnCall and the answer run. FOnCall may block on a
                // semaphore or wait for the main thread, and if that thread then asked for Calls()
                // while the mutex was still held, both would wait forever.
                QMutexLocker lock(&FMutex);
                FCalls << call;
                // The number is the length of the list after adding, so a test that clears FCalls
                // starts counting from 1 again.
                number = int(FCalls.size());
                auto it = FAnswers.find(call.CallType());
                if (it != FAnswers.end())
                    answer = it->second;
            }
            if (FOnCall)
                FOnCall(number, call);
            if (answer)
                answer(session, jobID, call);
            // A call type without an answer also ends up here: the call succeeds and leaves no
            // rows. That is how the tests stage an empty result.
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(409, std::move(handler));
    }

    void TearDown() override
    {
        // The dialogs go first, while the server is still there, because a dialog cleans the rows
        // of its job when it is destroyed. A dialog that a test deleted itself left a null
        // QPointer, and deleting null does nothing.
        for (const QPointer<TQumoForm>& form : std::as_const(FForms))
            delete form.data();
        EXPECT_EQ(FDialogs.Verify(), "");
        FormManager().Clear();
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Registers the dialog for TearDown and passes it on with its own type, so both dialog classes
    // share one clean-up. The caller may still delete it earlier.
    template <typename D>
    D* Keep(D* dialog)
    {
        FForms << dialog;
        return dialog;
    }

    // Opens a dialog without starting it, so a test can set options first. The 2 and the 1 return
    // in the job data in reverse: position 0 holds 1 and position 1 holds 2. Record 77 is the
    // default that the expected data refers to.
    TRaadPleegDiscimusDialog* Open(T taak, int recordID = 77, const QString& insz = QString())
    {
        return Keep(TRaadPleegDiscimusDialog::CreateWithINSZ(nullptr, recordID, 2, 1, S("Raadplegen"), taak, insz));
    }

    // Replaces an earlier answer for the same call type. An empty TAnswer turns the call back into
    // one without rows, because the handler tests the function before calling it.
    void Answer(int callType, TAnswer answer)
    {
        QMutexLocker lock(&FMutex);
        FAnswers[callType] = std::move(answer);
    }

    // The answers that let a consultation of the whole pupil run through.
    void AnswerPersonAndEnrolments()
    {
        // Two key rows of different record types: 1000 shows up as "Geregistreerd persoon" and
        // 1004 as "Leerlingkenmerken" on the keys page. Both carry their key in J_TEXT1.
        Answer(301, [](TEmbeddedSession& s, int job, const TCall&) {
            Row(s, job, 1000, {{S("J_TEXT1"), S("GRP-1")}});
            Row(s, job, 1004, {{S("J_TEXT1"), S("LLK-9")}});
        });
        // The birth date has month and day zero, which is no valid date; the dialog has to keep
        // the row and set GebDatOnbekend. The two 150 codes lead to the country and nationality
        // rows of SetUp.
        Answer(4, [](TEmbeddedSession& s, int job, const TCall&) {
            Row(s, job, 0, {{S("J_TEXT1"), S("GRP-1")}, {S("J_TEXT4"), S("Peeters")}, {S("J_TEXT6"), S("150")},
                            {S("J_SHORTTEXT4"), S("150")}, {S("J_LONGTEXT3"), S("2012-00-00")}});
        });
        Answer(9, [](TEmbeddedSession& s, int job, const TCall&) {
            Row(s, job, 1, {{S("J_TEXT1"), S("GRP-1")}, {S("J_TEXT2"), S("INS-1")}});
        });
        // An administrative group comes as one text of name=value pairs in J_MEMO. The dialog
        // takes it apart into fields such as IDINSADM, and IDINS ties the row to the enrolment
        // INS-1 of call 9.
        Answer(13, [](TEmbeddedSession& s, int job, const TCall&) {
            Row(s, job, 2, {{S("J_MEMO"), S("IDGRP=GRP-1,IDINS=INS-1,IDINSADM=ADM-1,Hoofdstructuur=311")}});
        });
    }

    // The job that adds found careers or certificates to the school's data:
    // records its data and answers with the text.
    void AnswerInsertJob(int jobType, const QString& answer, QList<QVariantList>& inserted)
    {
        TServerJobHandler insert;
        insert.RightsKey = S("*");
        // The list is captured by reference and filled without a lock, so it must outlive the
        // click that starts the job, and a test reads it after that click has returned.
        insert.Execute = [&inserted, answer](TEmbeddedSession&, int, const QVariant& data) {
            inserted << data.toList();
            TJobResult result;
            result.Text = answer;
            return result;
        };
        FServer.Server().RegisterJobHandler(jobType, std::move(insert));
    }

    // Starts the consultation and waits until the dialog heard its end.
    void Run(TDiscimusLiveDialogBase* dialog)
    {
        dialog->BStartRaadpleging()->click();
        WaitUntilDone(dialog);
    }

    // The worker thread reports to the dialog through the event loop, so waiting has to process
    // events; a plain sleep would never see the end. The ASSERT leaves just this function, after
    // which the calling test goes on with its own checks.
    static void WaitUntilDone(TDiscimusLiveDialogBase* dialog)
    {
        QElapsedTimer timer;
        timer.start();
        // Each pass handles events for at most about 20 ms before the conditions are looked at
        // again. The limit of 30 seconds turns a hanging consultation into a failed test.
        while (dialog->Running() && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(dialog->Running()) << "the consultation did not end";
    }

    // Returns a copy made under the mutex, so a test can walk through it while the worker thread
    // adds calls.
    QList<TCall> Calls()
    {
        QMutexLocker lock(&FMutex);
        return FCalls;
    }

    QList<int> CallTypes()
    {
        QList<int> types;
        for (const TCall& call : Calls())
            types << call.CallType();
        return types;
    }

    // Counts what is left on the server for one job, by reading it back through the client
    // dataset. It covers record types 0 to 3, so rows of the types 5, 7, 9, 14 or 1000 do not
    // count.
    int JobRows(int jobID)
    {
        TQumoClientDataSet rows(S("DSPDiscimusLCGetData"), FServer.Connection());
        int count = 0;
        for (int type : {0, 1, 2, 3}) {
            // The record type is a parameter of the query, so the dataset is closed and opened
            // again for each type; the counts are added up because each opening replaces the
            // previous rows.
            rows.Close();
            rows.ParamByName(S("JOBID"))->SetValue(jobID);
            rows.ParamByName(S("typerecord"))->SetValue(type);
            rows.Open();
            count += rows.RecordCount();
        }
        return count;
    }

    // Declared before the server and therefore destroyed after it: the directory exists as long as
    // the server does.
    QTemporaryDir FConfig;
    TTestServer FServer;
    TScriptedDialogs FDialogs;
    // Guards FCalls and FAnswers, which the worker thread and the test thread share. FOnCall is
    // read outside it, so a test sets it before starting a consultation.
    QMutex FMutex;
    QList<TCall> FCalls;
    std::map<int, TAnswer> FAnswers;
    // Called on the worker thread for every call (its number from 1).
    std::function<void(int number, const TCall& call)> FOnCall;
    QList<QPointer<TQumoForm>> FForms;
};

// Follows a full run from the job data sent to the server to the pages, computed fields and labels
// on screen. It pins the order of the eleven calls, because the later steps build on the keys that
// the first ones fetch.
TEST_F(DiscimusLiveTest, DumpRunsElevenStepsWithTheirJobData)
{
    AnswerPersonAndEnrolments();
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakDumpLeerling);
    EXPECT_EQ(dialog->Caption(), S("Raadplegen"));
    Run(dialog);

    const QList<TCall> calls = Calls();
    // The loop below indexes the expected list with the number of calls, so any other size has to
    // end the test here.
    ASSERT_EQ(calls.size(), 11);
    struct TExpect
    {
        int CallType;
        QVariant Record;
        const char* Flag1;
        const char* Flag2;
        int Year;
        int Options;
    };
    // Call 301 passes pupil 77; the six after it pass -1 with the flags "-" and "+", and from 401
    // on the pupil comes back. Year -1 appears throughout because a dump is not tied to a school
    // year. The 6 of call 401 is 2 for cached plus 4 for own certificates.
    const QList<TExpect> expected = {
        {301, 77, "+", "-", -1, 0}, {4, -1, "-", "+", -1, 0},   {9, -1, "-", "+", -1, 0},
        {13, -1, "-", "+", -1, 0},  {203, -1, "-", "+", -1, 0}, {103, -1, "-", "+", -1, 0},
        {105, -1, "-", "+", -1, 0}, {401, S("77"), "+", "-", -1, 6}, {501, 77, "+", "+", -1, 0},
        {16, 77, "+", "-", -1, 0},  {601, 77, "+", "+", -1, 0}};
    for (int i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QVariantList& data = calls.at(i).Data;
        ASSERT_EQ(data.size(), 11);
        EXPECT_EQ(data.at(0).toInt(), 1);
        EXPECT_EQ(data.at(1).toInt(), 2);
        EXPECT_EQ(data.at(2).toString(), S("QUMO"));
        EXPECT_EQ(data.at(3).toInt(), expected.at(i).CallType);
        EXPECT_EQ(data.at(4).toString(), expected.at(i).Record.toString());
        // Call 401 alone sends its record as text: there a national number can take the place of
        // the pupil id. The text comparison one line up cannot tell 77 from "77", so the type is
        // checked separately.
        EXPECT_EQ(data.at(4).metaType().id() == QMetaType::QString, expected.at(i).CallType == 401);
        EXPECT_EQ(data.at(5).toString(), S(expected.at(i).Flag1));
        EXPECT_EQ(data.at(6).toString(), S(expected.at(i).Flag2));
        EXPECT_EQ(data.at(7).toInt(), 30);
        EXPECT_EQ(data.at(8).toInt(), expected.at(i).Year);
        EXPECT_EQ(data.at(9).toString(), QString());
        EXPECT_EQ(data.at(10).toInt(), expected.at(i).Options);
        EXPECT_EQ(calls.at(i).JobID, dialog->JobID());
    }
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S(" | ")).toStdString();
    // After the end a dialog runs no second consultation.
    EXPECT_TRUE(dialog->BStartRaadpleging()->isHidden());
    EXPECT_TRUE(dialog->BStopRaadpleging()->isHidden());
    EXPECT_TRUE(dialog->LHint()->isHidden());
    EXPECT_TRUE(dialog->PBProgress()->isHidden());
    EXPECT_TRUE(dialog->CanCloseNow());
    // The first result stays in front; the keys page waits for its option.
    EXPECT_EQ(dialog->PageControl()->currentWidget(), dialog->Page(TRaadPleegDiscimusDialog::tsGeregistreerdPersoon));
    EXPECT_FALSE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusDialog::tsSleutelsGRP)));
    EXPECT_TRUE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusDialog::tsOndersteuningen)));
    // The person's computed fields: country, nationality, unknown birth date.
    TDataSet* grp = dialog->CDSGetGRPData();
    EXPECT_EQ(grp->FieldByName(S("Land"))->AsString(), S("België"));
    EXPECT_EQ(grp->FieldByName(S("Nationaliteit"))->AsString(), S("Belg"));
    EXPECT_TRUE(grp->FieldByName(S("GebDatOnbekend"))->AsBoolean());
    EXPECT_FALSE(grp->FieldByName(S("J_TEXT1"))->Visible());

    // The option shows the keys page and the id fields at any time.
    dialog->CBSleutelvelden()->setChecked(true);
    EXPECT_TRUE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusDialog::tsSleutelsGRP)));
    EXPECT_TRUE(grp->FieldByName(S("J_TEXT1"))->Visible());
    EXPECT_TRUE(dialog->CDSINSADM()->FieldByName(S("IDINSADM"))->Visible());
    TDataSet* keys = dialog->CDSDumpSleutelsGRP();
    // J_TEXT1 holds another kind of key in each row, so its label follows the current row: "GRP
    // ID" on the first and "LLK ID" after Next. Moving the cursor is part of what is tested.
    keys->First();
    EXPECT_EQ(keys->FieldByName(S("Type"))->AsString(), S("Geregistreerd persoon"));
    EXPECT_EQ(keys->FieldByName(S("J_TEXT1"))->DisplayLabel(), S("GRP ID"));
    keys->Next();
    EXPECT_EQ(keys->FieldByName(S("Type"))->AsString(), S("Leerlingkenmerken"));
    EXPECT_EQ(keys->FieldByName(S("J_TEXT1"))->DisplayLabel(), S("LLK ID"));
    dialog->CBSleutelvelden()->setChecked(false);
    EXPECT_FALSE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusDialog::tsSleutelsGRP)));
}

TEST_F(DiscimusLiveTest, TimeOutReachesTheServerWithin30To120Seconds)
{
    // Below, above and within the range: 10 becomes 30, 200 becomes 120 and 60 stays 60. Each pass
    // opens a new dialog, since a dialog hides its start button after one consultation.
    for (const auto& [given, sent] : {std::pair{10, 30}, std::pair{200, 120}, std::pair{60, 60}}) {
        SCOPED_TRACE(given);
        FCalls.clear();
        TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakRaadpleegTuchtMelding);
        dialog->SetTimeout(given);
        Run(dialog);
        ASSERT_EQ(Calls().size(), 1);
        EXPECT_EQ(Calls().at(0).Data.at(7).toInt(), sent);
    }
    // The options field keeps to 30..120 in steps of 10 and sets the time-out.
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakRaadpleegTuchtMelding);
    EXPECT_EQ(dialog->SETimeout()->value(), 30);
    EXPECT_EQ(dialog->SETimeout()->singleStep(), 10);
    // The spin box cuts 500 down to its maximum of 120, and the dialog takes over the corrected
    // value, not the one typed.
    dialog->SETimeout()->setValue(500);
    EXPECT_EQ(dialog->Timeout(), 120);
}

TEST_F(DiscimusLiveTest, CertificateOptionsAddNationalNumberCachedAndOwn)
{
    struct TCase
    {
        T Taak;
        const char* Insz;
        bool Gecached;
        int Options;
        const char* Record;
    };
    // The options add up: 1 for a national number, 2 for cached, 4 for own certificates. The first
    // case has all three, 1 + 2 + 4 = 7; the last has none and gives 0. With a national number
    // that number is sent as the record, without one the id 77.
    const TCase cases[] = {{T::DLCDLCTaakRaadpleegSBEigen, "12345678901", true, 7, "12345678901"},
                           {T::DLCDLCTaakRaadpleegSBAlle, "12345678901", false, 1, "12345678901"},
                           {T::DLCDLCTaakRaadpleegSBAlle, "", true, 2, "77"},
                           {T::DLCDLCTaakRaadpleegSBEigen, "", false, 4, "77"},
                           {T::DLCDLCTaakRaadpleegSBAlle, "", false, 0, "77"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Options);
        FCalls.clear();
        TRaadPleegDiscimusDialog* dialog = Open(c.Taak, 77, S(c.Insz));
        // Cached is on by default, so the cases without it really have to switch it off.
        EXPECT_TRUE(dialog->CBStudiebewijzenGecached()->isChecked());
        dialog->CBStudiebewijzenGecached()->setChecked(c.Gecached);
        Run(dialog);
        ASSERT_EQ(CallTypes(), QList<int>{401});
        EXPECT_EQ(Calls().at(0).Data.at(10).toInt(), c.Options);
        EXPECT_EQ(Calls().at(0).Data.at(4).toString(), S(c.Record));
    }
}

TEST_F(DiscimusLiveTest, EmptyPersonStopsAfterTheSecondStepAndKeepsTheKeys)
{
    // Call 301 gets a key, but call 4 has no answer and so no rows. The run then ends after two of
    // its eleven steps, with one warning, and the key already found stays visible.
    Answer(301, [](TEmbeddedSession& s, int job, const TCall&) { Row(s, job, 1000, {{S("J_TEXT1"), S("GRP-1")}}); });
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakDumpLeerling);
    dialog->CBSleutelvelden()->setChecked(true);
    Run(dialog);

    EXPECT_EQ(CallTypes(), (QList<int>{301, 4}));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Geen resultaat gevonden voor raadpleging GRP"));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(FDialogs.Last().Buttons, QStringList{S("OK")});
    EXPECT_TRUE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusDialog::tsSleutelsGRP)));
    EXPECT_FALSE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusDialog::tsGeregistreerdPersoon)));
    EXPECT_EQ(dialog->CDSDumpSleutelsGRP()->RecordCount(), 1);
    EXPECT_TRUE(dialog->PBProgress()->isHidden());
    EXPECT_TRUE(dialog->BStartRaadpleging()->isHidden());
}

TEST_F(DiscimusLiveTest, EmptyEnrolmentsStopTheirConsultation)
{
    AnswerPersonAndEnrolments();
    // Takes away the answer that AnswerPersonAndEnrolments just set, so the first two calls
    // succeed and the third comes back empty.
    Answer(13, TAnswer());
    Run(Open(T::DLCTaakRaadpleegInschrijvingAdm));
    EXPECT_EQ(CallTypes(), (QList<int>{301, 9, 13}));
    EXPECT_EQ(FDialogs.Last().Text, S("Geen resultaat gevonden voor raadpleging INSADM"));

    FCalls.clear();
    Answer(9, TAnswer());
    // This task has a single step and passes its own record, 5 with the flag "+". In the dump the
    // same call 9 goes out with -1 and "-", relying on the keys fetched before it.
    Run(Open(T::DLCDLCTaakRaadpleegINSFromInuit, 5));
    ASSERT_EQ(Calls().size(), 1);
    EXPECT_EQ(Calls().at(0).Data.at(4).toInt(), 5);
    EXPECT_EQ(Calls().at(0).Data.at(5).toString(), S("+"));
    EXPECT_EQ(FDialogs.Last().Text, S("Geen resultaat gevonden voor raadpleging INS"));
}

TEST_F(DiscimusLiveTest, ServerErrorOfAStepEndsTheRunWithItsMessage)
{
    // The embedded server's own job: the register is out of its reach.
    FServer.Server().RegisterJobHandler(409, TServerJobHandler{});
    Builtinjobs::RegisterBuiltinJobs(FServer.Server());
    // The recording handler is replaced by now, so FCalls stays empty and the message is what
    // shows the outcome. A single message for a run of eleven steps proves that the first error
    // ends it.
    Run(Open(T::DLCTaakDumpLeerling));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("De live raadpleging van Discimus is niet beschikbaar op de ingebouwde server"));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
}

TEST_F(DiscimusLiveTest, UnknownTaskIsRefusedAtStart)
{
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakAnnuleerTuchtMelding);
    // A click instead of Run, because the refusal comes within the click itself. The start button
    // stays enabled afterwards: nothing ran, so this does not count as the dialog's one
    // consultation.
    dialog->BStartRaadpleging()->click();
    EXPECT_FALSE(dialog->Running());
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: onbekend taaktype"));
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_TRUE(dialog->BStartRaadpleging()->isEnabled());
}

TEST_F(DiscimusLiveTest, AttendanceGroupsStopAtTheFirstMissingMarker)
{
    // The groups are numbered, and AanwN marks the start of group N. Here group 0 is followed by
    // group 2; since Aanw1 is absent, reading stops after K0 and K2 does not appear, which leaves
    // one detail row.
    Answer(103, [](TEmbeddedSession& s, int job, const TCall&) {
        Row(s, job, 3,
            {{S("J_INTEGER1"), 2020},
             {S("J_MEMO"), S("Aanw0=0,Datum0=2020-10-05,AWID0=K0,Dagdeel0=V,Code0=B,"
                             "Aanw2=2,Datum2=2020-10-06,AWID2=K2,Dagdeel2=N,Code2=Z")}});
    });
    Answer(105, [](TEmbeddedSession& s, int job, const TCall&) {
        // Three totals in two rows: two for 2020 and one for 2019. The attendance row above is of
        // 2020, so two of the three remain in view.
        Row(s, job, 5, {{S("J_INTEGER1"), 2020}, {S("J_MEMO"), S("Totalen0=0,Code0=B,Totaal0=12,Totalen1=1,Code1=Z,Totaal1=3")}});
        Row(s, job, 5, {{S("J_INTEGER1"), 2019}, {S("J_MEMO"), S("Totalen0=0,Code0=B,Totaal0=4")}});
    });
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakraadpleegAanwezigheidsInformatie);
    // Set before the start, because the year travels in the job data: both calls carry 2020 at
    // position 8.
    dialog->SESchooljaar()->setValue(2020);
    Run(dialog);

    ASSERT_EQ(CallTypes(), (QList<int>{103, 105}));
    EXPECT_EQ(Calls().at(0).Data.at(8).toInt(), 2020);
    EXPECT_EQ(Calls().at(1).Data.at(8).toInt(), 2020);
    EXPECT_EQ(Calls().at(0).Data.at(4).toInt(), 77);
    TDataSet* details = dialog->MemAanwDetails();
    ASSERT_EQ(details->RecordCount(), 1);
    details->First();
    EXPECT_EQ(details->FieldByName(S("Key"))->AsString(), S("K0"));
    EXPECT_EQ(details->FieldByName(S("Datum"))->AsDate(), QDate(2020, 10, 5));
    EXPECT_EQ(details->FieldByName(S("Dagdeel"))->AsString(), S("V"));
    // Only the totals of the current attendance row's school year show.
    EXPECT_EQ(dialog->MemAanwTotalen()->RecordCount(), 2);
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(DiscimusLiveTest, OverviewTitleNamesTheSchoolYearOfTheOptions)
{
    Answer(104, [](TEmbeddedSession& s, int job, const TCall&) {
        // Each absence carries its own school number here, because the overview runs across
        // schools. The number keeps its leading zero, so it has to be treated as text.
        Row(s, job, 7, {{S("J_INTEGER1"), 2018},
                        {S("J_MEMO"), S("Aanw0=0,Datum0=2018-11-12,AWID0=X,Dagdeel0=V,Code0=B,"
                                        "Instellingsnummer0=023456,Programma0=1")}});
    });
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakraadpleegAanwezigheidsInfoOverzicht);
    EXPECT_EQ(dialog->SESchooljaar()->value(), 2026);
    // Differs from the default on purpose: if the title took its year from the work date it would
    // end in 2026 instead of 2018.
    dialog->SESchooljaar()->setValue(2018);
    Run(dialog);

    ASSERT_EQ(CallTypes(), (QList<int>{104, 106}));
    EXPECT_EQ(Calls().at(1).Data.at(8).toInt(), 2018);
    EXPECT_EQ(Calls().at(1).Data.at(5).toString(), S("-"));
    EXPECT_EQ(dialog->LPageTitle(TRaadPleegDiscimusDialog::tsAfwezighedenAlles)->text(),
              S("Afwezigheidsinformatie overzicht over de instellingen heen schooljaar 2018"));
    ASSERT_EQ(dialog->MemOverzichtDetails()->RecordCount(), 1);
    EXPECT_EQ(dialog->MemOverzichtDetails()->FieldByName(S("Instellingsnummer"))->AsString(), S("023456"));
}

TEST_F(DiscimusLiveTest, CertificateKindDecidesTheDetailPages)
{
    QString kind = S("472");
    // The kind is captured by reference, so assigning another value further down changes the
    // answer for the next dialog without registering it again.
    Answer(401, [&kind](TEmbeddedSession& s, int job, const TCall&) {
        Row(s, job, 9, {{S("J_SHORTTEXT4"), kind}, {S("J_SHORTTEXT1"), S("023456")}});
    });
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCDLCTaakRaadpleegSBAlle);
    // Marks the dialog as opened from an enrolment, before the run. The second dialog leaves this
    // out, and there the panel for adding certificates stays hidden.
    dialog->SetVanopInuit(true);
    Run(dialog);
    QTabWidget* details = dialog->SBDetails();
    EXPECT_FALSE(details->isHidden());
    auto pageShown = [details, dialog](const char* name) {
        return details->isTabVisible(details->indexOf(dialog->SubPage(S(name))));
    };
    // Kind 472 brings up the three clause pages and keeps the two restriction pages away. Kind
    // 123, further down, needs no details at all, so the whole tab widget is hidden.
    EXPECT_TRUE(pageShown("tsClausONDV"));
    EXPECT_TRUE(pageShown("tsClausUitz"));
    EXPECT_TRUE(pageShown("tsClausAG"));
    EXPECT_FALSE(pageShown("tsBeperkingBasisopties"));
    EXPECT_FALSE(pageShown("tsBeperkingPakketten"));
    EXPECT_FALSE(dialog->PNLToevoegenStudiebewijzen()->isHidden());
    QList<QVariantList> inserted;
    AnswerInsertJob(449, S("1 studiebewijs toegevoegd"), inserted);
    dialog->BToevoegenStudiebewijzen()->click();
    ASSERT_EQ(inserted.size(), 1);
    // The job that adds the certificates receives the pupil and the number of the consultation
    // job, not the rows themselves. The rows must therefore still be on the server at the time of
    // the click.
    EXPECT_EQ(inserted.at(0), (QVariantList{77, dialog->JobID()}));
    EXPECT_EQ(FDialogs.Last().Text, S("1 studiebewijs toegevoegd"));
    // After adding, the button is disabled, so a second click cannot add the same certificates
    // again.
    EXPECT_FALSE(dialog->BToevoegenStudiebewijzen()->isEnabled());

    kind = S("123");
    Run(Open(T::DLCDLCTaakRaadpleegSBAlle));
    // Run returns nothing and the dialog was opened inside its argument, so it is fetched back as
    // the last form that Keep registered. The list holds the base class, hence the cast.
    TRaadPleegDiscimusDialog* other = dynamic_cast<TRaadPleegDiscimusDialog*>(FForms.last().data());
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->SBDetails()->isHidden());
    EXPECT_TRUE(other->PNLToevoegenStudiebewijzen()->isHidden());
}

TEST_F(DiscimusLiveTest, EnrolmentKeyListGetsItsDescriptionsAndHistory)
{
    AnswerPersonAndEnrolments();
    // Codes and history share one text. The history consists of numbered groups, each starting
    // with HistElementN, and becomes two rows of its own; the second group has no end date and
    // must still produce a row.
    Answer(13, [](TEmbeddedSession& s, int job, const TCall&) {
        Row(s, job, 2,
            {{S("J_MEMO"),
              S("IDGRP=GRP-1,IDINS=INS-1,IDINSADM=ADM-1,Hoofdstructuur=311,AanleidingUitschrijving=01,"
                "OnderwijsTaal=2,Taalvak2deTaal=9,VorigeInschrijvingInformatie=04,Taalvak3=02,"
                "LevensbeschouwelijkVak=99,HistElement0=0,BeginDatum0=2024-09-01,EindDatum0=2025-06-30,"
                "FinancierbaarheidCodeBasis0=01,VerblijfsregelingBuitengewoon0=02,"
                "HistElement1=1,BeginDatum1=2025-09-01,FinancierbaarheidCodeSec1=03")}});
    });
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakRaadpleegInschrijvingAdm);
    Run(dialog);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S(" | ")).toStdString();

    TDataSet* adm = dialog->CDSINSADM();
    ASSERT_EQ(adm->RecordCount(), 1);
    EXPECT_EQ(adm->FieldByName(S("IDINSADM"))->AsString(), S("ADM-1"));
    EXPECT_EQ(adm->FieldByName(S("AanleidingUitschrijvingDesc"))->AsString(), S("Verhuis"));
    EXPECT_EQ(adm->FieldByName(S("Taalvak3Desc"))->AsString(), S("Frans"));
    // Code 99 is not in the list of descriptions: the field then stays empty and no message
    // appears, while a known code such as 02 for Taalvak3 gives "Frans".
    EXPECT_EQ(adm->FieldByName(S("LevensbeschouwelijkVakDesc"))->AsString(), QString());
    EXPECT_EQ(adm->FieldByName(S("OnderwijsTaalDesc"))->AsString(), S("Frans"));
    EXPECT_EQ(adm->FieldByName(S("Taalvak2deTaalDesc"))->AsString(), S("Geen"));
    EXPECT_EQ(adm->FieldByName(S("VorigeInschrijvingInformatieDesc"))->AsString(), S("Niet ingeschreven"));

    TDataSet* history = dialog->MemINSADMHistoriek();
    ASSERT_EQ(history->RecordCount(), 2);
    history->First();
    EXPECT_EQ(history->FieldByName(S("Begindatum"))->AsDate(), QDate(2024, 9, 1));
    EXPECT_EQ(history->FieldByName(S("FINBDesc"))->AsString(), S("Financierbaar"));
    EXPECT_EQ(history->FieldByName(S("VerblijfsregBO"))->AsString(), S("Internaat"));
    history->Next();
    EXPECT_EQ(history->FieldByName(S("FinSDesc"))->AsString(), S("Financierbaar voor werkingsmiddelen"));

    // Another enrolment shows only its own administrative-group rows.
    FCalls.clear();
    Answer(9, [](TEmbeddedSession& s, int job, const TCall&) {
        Row(s, job, 1, {{S("J_TEXT2"), S("INS-1")}});
        Row(s, job, 1, {{S("J_TEXT2"), S("INS-2")}});
    });
    Answer(13, [](TEmbeddedSession& s, int job, const TCall&) {
        // One group belongs to INS-1 and two to INS-2, so the counts 1, 2 and 3 tell apart which
        // enrolment is being shown and whether any selection applies.
        Row(s, job, 2, {{S("J_MEMO"), S("IDINS=INS-1,IDINSADM=ADM-1,Hoofdstructuur=111")}});
        Row(s, job, 2, {{S("J_MEMO"), S("IDINS=INS-2,IDINSADM=ADM-2,Hoofdstructuur=311")}});
        Row(s, job, 2, {{S("J_MEMO"), S("IDINS=INS-2,IDINSADM=ADM-3,Hoofdstructuur=311")}});
    });
    TRaadPleegDiscimusDialog* two = Open(T::DLCTaakRaadpleegInschrijvingAdm);
    Run(two);
    // Right after the run all three groups are visible. The selection follows the movement through
    // the enrolments: Last stands on INS-2 and leaves two, First returns to INS-1 and leaves one.
    EXPECT_EQ(two->CDSINSADM()->RecordCount(), 3);
    two->CDSINS()->Last();
    EXPECT_EQ(two->CDSINSADM()->RecordCount(), 2);
    two->CDSINS()->First();
    ASSERT_EQ(two->CDSINSADM()->RecordCount(), 1);
    EXPECT_EQ(two->CDSINSADM()->FieldByName(S("IDINSADM"))->AsString(), S("ADM-1"));
    // Main structure 111: the basic-education pages.
    auto* twoTabs = qobject_cast<QTabWidget*>(two->SubPage(S("PCINSADM")));
    ASSERT_NE(twoTabs, nullptr);
    EXPECT_TRUE(twoTabs->isTabVisible(twoTabs->indexOf(two->SubPage(S("tsStructuurBasis")))));

    // Main structure 311: the secondary-education pages.
    EXPECT_TRUE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusDialog::tsInschrijvingen)));
    auto* sub = dialog->SubPage(S("tsStructuurSecundair"));
    auto* tabs = qobject_cast<QTabWidget*>(dialog->SubPage(S("PCINSADM")));
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(sub)));
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(dialog->SubPage(S("tsStructuurBasis")))));
}

TEST_F(DiscimusLiveTest, CareersShowGroupAndSchoolAndAddOnlyFromEnrolment)
{
    // No careers: the button stays hidden, also from an enrolment.
    TRaadPleegDiscimusDialog* none = Open(T::DLCTaakRaadpleegInschrijvingenSchoolloopbaan);
    none->SetVanopInuit(true);
    Run(none);
    EXPECT_TRUE(none->BToevoegenLoopbaan()->isHidden());

    Answer(16, [](TEmbeddedSession& s, int job, const TCall&) {
        // The school number arrives without its leading zero and the group code without its three
        // zeros. The dialog still has to find school 023456 and group 000311 with them.
        Row(s, job, 14, {{S("J_SHORTTEXT1"), S("23456")}, {S("J_SHORTTEXT3"), S("311")}, {S("J_BOOLEAN2"), S("+")}});
    });
    QList<QVariantList> inserted;
    AnswerInsertJob(447, S("1 schoolloopbaan toegevoegd"), inserted);

    TRaadPleegDiscimusDialog* plain = Open(T::DLCTaakRaadpleegInschrijvingenSchoolloopbaan);
    Run(plain);
    EXPECT_TRUE(plain->BToevoegenLoopbaan()->isHidden());
    TDataSet* careers = plain->CDSGetSchoolloopbanen();
    EXPECT_EQ(careers->FieldByName(S("AdmGroep"))->AsString(), S("1ste leerjaar A (311)"));
    // Only the beginning is compared: what follows the bracket comes from the school data, not
    // from this test. The actual text is added to the message on failure.
    EXPECT_TRUE(careers->FieldByName(S("School"))->AsString().startsWith(S("Sint-Michielscollege Zonnedal (")))
        << careers->FieldByName(S("School"))->AsString().toStdString();
    EXPECT_TRUE(plain->LBTypeBuitengewoon()->isHidden());
    EXPECT_TRUE(plain->LBToelatingsvoorwaarden()->isHidden());

    // Another record than the default 77, so the check on the inserted data shows that the
    // dialog's own record is passed on.
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakRaadpleegInschrijvingenSchoolloopbaan, 41);
    dialog->SetVanopInuit(true);
    Run(dialog);
    ASSERT_FALSE(dialog->BToevoegenLoopbaan()->isHidden());
    ASSERT_TRUE(dialog->BToevoegenLoopbaan()->isEnabled());
    dialog->BToevoegenLoopbaan()->click();
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.at(0), (QVariantList{41, dialog->JobID()}));
    EXPECT_EQ(FDialogs.Last().Text, S("1 schoolloopbaan toegevoegd"));
    EXPECT_EQ(FDialogs.Last().Type, mtInformation);
    EXPECT_FALSE(dialog->BToevoegenLoopbaan()->isEnabled());
}

TEST_F(DiscimusLiveTest, StopDuringTheThirdStepLetsItFinishAndRunsNoMore)
{
    AnswerPersonAndEnrolments();
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakDumpLeerling);
    // Runs on the worker thread, while a widget may be touched only from the main thread, so the
    // click is sent over there. The blocking connection makes call 3 wait until Stop has been
    // handled; it works because Run keeps processing events meanwhile.
    FOnCall = [dialog](int number, const TCall&) {
        if (number == 3)
            QMetaObject::invokeMethod(
                dialog, [dialog] { dialog->BStopRaadpleging()->click(); }, Qt::BlockingQueuedConnection);
    };
    Run(dialog);
    // Call 9 was under way and still delivers its enrolment, which the page then shows. Call 13
    // would have been next and is not sent.
    EXPECT_EQ(CallTypes(), (QList<int>{301, 4, 9}));
    EXPECT_TRUE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusDialog::tsInschrijvingen)));
    EXPECT_EQ(dialog->CDSINS()->RecordCount(), 1);
    EXPECT_TRUE(dialog->BStartRaadpleging()->isHidden());
    EXPECT_TRUE(dialog->BStopRaadpleging()->isHidden());
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(DiscimusLiveTest, RunningConsultationRefusesCloseAndASecondStart)
{
    QSemaphore entered;
    QSemaphore release;
    // Freezes the call halfway: the first semaphore tells the test that the worker has arrived,
    // the second holds it there until the test has looked at the dialog. Both live on the test's
    // stack, so the call must be over before the test returns.
    FOnCall = [&](int, const TCall&) {
        entered.release();
        release.acquire();
    };
    QPointer<TRaadPleegDiscimusDialog> dialog = Open(T::DLCTaakRaadpleegTuchtMelding);
    dialog->show();
    dialog->BStartRaadpleging()->click();
    QElapsedTimer timer;
    timer.start();
    while (!entered.tryAcquire() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more round, so that updates which the worker queued just before it stopped are on screen
    // before the checks.
    QCoreApplication::processEvents();

    EXPECT_FALSE(dialog->CanCloseNow());
    EXPECT_FALSE(dialog->BStartRaadpleging()->isEnabled());
    EXPECT_TRUE(dialog->BStopRaadpleging()->isEnabled());
    EXPECT_FALSE(dialog->BOK()->isEnabled());
    EXPECT_FALSE(dialog->BOpties()->isEnabled());
    EXPECT_FALSE(dialog->PBProgress()->isHidden());
    EXPECT_TRUE(dialog->LHint()->isHidden());
    EXPECT_EQ(dialog->ProgressText(), S("Bezig met uitvoeren taak 1 van 1 (Raadpleeg tuchtmeldingen)"));
    TBaseThread* running = dialog->MyThread();
    EXPECT_FALSE(dialog->CloseForm());
    // Calls the handler directly, because a click on a disabled button does nothing. It shows that
    // the handler itself also refuses, and the unchanged thread pointer proves that no second one
    // was started.
    dialog->BStartRaadplegingClick();
    EXPECT_EQ(dialog->MyThread(), running);

    // Has to come before the wait: as long as the worker hangs on the semaphore the consultation
    // cannot end.
    release.release();
    WaitUntilDone(dialog);
    EXPECT_EQ(Calls().size(), 1);
    EXPECT_TRUE(dialog->CanCloseNow());
    dialog->hide();
}

TEST_F(DiscimusLiveTest, ADialogDestroyedUnderARunningConsultationLetsItsThreadGo)
{
    AnswerPersonAndEnrolments();
    QSemaphore entered;
    QSemaphore release;
    FOnCall = [&](int, const TCall&) {
        entered.release();
        release.acquire();
    };
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCTaakDumpLeerling);
    dialog->BStartRaadpleging()->click();
    QElapsedTimer timer;
    timer.start();
    while (!entered.tryAcquire() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The QPointer turns null when the thread object is destroyed, which lets the test follow the
    // thread after the dialog that started it is gone.
    QPointer<TBaseThread> thread = dialog->MyThread();
    ASSERT_NE(thread, nullptr);
    // The call in progress holds the server, which the dialog's last clean
    // needs: it ends first.
    release.release(11);
    delete dialog;
    timer.restart();
    // The thread object disappears while events are processed, so this loop gives it the chance to
    // do so, again with a limit of 30 seconds.
    while (thread && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(thread.isNull());
    EXPECT_EQ(Calls().size(), 1);
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(DiscimusLiveTest, EachDialogTakesItsOwnJobAndCleansItWhenItGoes)
{
    AnswerPersonAndEnrolments();
    TRaadPleegDiscimusDialog* first = Open(T::DLCDLCTaakRaadpleegINSFromInuit);
    // Until it starts, a dialog has no job number; -1 stands for that.
    EXPECT_EQ(first->JobID(), -1);
    Run(first);
    const int firstJob = first->JobID();
    ASSERT_GT(firstJob, 0);
    // The task makes one call, and its answer writes a single row of record type 1, which lies
    // within the types that JobRows counts.
    EXPECT_EQ(JobRows(firstJob), 1);

    TRaadPleegDiscimusDialog* second = Open(T::DLCDLCTaakRaadpleegINSFromInuit);
    Run(second);
    EXPECT_NE(second->JobID(), firstJob);

    // Destroying the first dialog removes its own rows and must leave those of the second alone.
    // TearDown finds a null pointer for it and skips it.
    delete first;
    EXPECT_EQ(JobRows(firstJob), 0);
    EXPECT_EQ(JobRows(second->JobID()), 1);
}

TEST_F(DiscimusLiveTest, OptionsPageTogglesAndHoldsStart)
{
    AnswerPersonAndEnrolments();
    TRaadPleegDiscimusDialog* dialog = Open(T::DLCDLCTaakRaadpleegINSFromInuit);
    EXPECT_FALSE(dialog->CBSleutelvelden()->isChecked());
    dialog->BOpties()->click();
    EXPECT_EQ(dialog->BOpties()->text(), S("Verberg opties"));
    // While the options are open the start button is off, so a consultation cannot begin with
    // values that are still being edited.
    EXPECT_FALSE(dialog->BStartRaadpleging()->isEnabled());
    EXPECT_EQ(dialog->PageControl()->currentWidget()->objectName(), S("tsOpties"));
    dialog->BOpties()->click();
    EXPECT_EQ(dialog->BOpties()->text(), S("Toon opties"));
    EXPECT_TRUE(dialog->BStartRaadpleging()->isEnabled());
    Run(dialog);
    // Hiding the options returns to the result that was in front.
    dialog->BOpties()->click();
    dialog->BOpties()->click();
    EXPECT_EQ(dialog->PageControl()->currentWidget(), dialog->Page(TRaadPleegDiscimusDialog::tsInschrijvingen));
}

// --- boarding schools

class DiscimusInternaatTest : public DiscimusLiveTest
{
protected:
    // Always passes record 33 and a national number; the task is the one thing that varies.
    TRaadPleegDiscimusInternaatDialog* OpenInternaat(TDiscimusInternaatLiveCallTaak taak)
    {
        return Keep(TRaadPleegDiscimusInternaatDialog::CreateWithINSZ(nullptr, 33, 2, 1, S("Internaat"), taak,
                                                                      S("12345678901")));
    }
};

TEST_F(DiscimusInternaatTest, OnlyTheWholeConsultationRuns)
{
    TRaadPleegDiscimusInternaatDialog* dialog =
        OpenInternaat(TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegInschrijvingenInternaat);
    EXPECT_EQ(dialog->Caption(), S("Internaat"));
    dialog->BStartRaadpleging()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: onbekend taaktype"));
    EXPECT_FALSE(dialog->Running());
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(DiscimusInternaatTest, PersonNotFoundStopsAfterTheFirstStep)
{
    TRaadPleegDiscimusInternaatDialog* dialog = OpenInternaat(TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegAlles);
    Run(dialog);
    ASSERT_EQ(Calls().size(), 1);
    // No answers are set, so the person is not found and nothing follows the first call. That call
    // differs from the dump's call 4: it carries the record itself, 33, and both flags are "-".
    const QVariantList& data = Calls().at(0).Data;
    EXPECT_EQ(data.at(3).toInt(), 4);
    EXPECT_EQ(data.at(4).toInt(), 33);
    EXPECT_EQ(data.at(5).toString(), S("-"));
    EXPECT_EQ(data.at(6).toString(), S("-"));
    EXPECT_EQ(FDialogs.Last().Text, S("Geen resultaat gevonden voor raadpleging GRP"));
}

TEST_F(DiscimusInternaatTest, EnrolmentsComeFromTwoRunsOnOneJob)
{
    AnswerPersonAndEnrolments();
    QStringList captions;
    TRaadPleegDiscimusInternaatDialog* dialog = OpenInternaat(TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegAlles);
    // Notes the progress text at the moment each call is in progress. The text belongs to a
    // widget, so it is read on the main thread, and the call waits for it; without that wait the
    // next step could already have changed it.
    FOnCall = [&captions, dialog](int, const TCall&) {
        QMetaObject::invokeMethod(
            dialog, [&captions, dialog] { captions << dialog->ProgressText(); }, Qt::BlockingQueuedConnection);
    };
    Answer(701, [](TEmbeddedSession& s, int job, const TCall&) {
        Row(s, job, 1, {{S("J_SHORTTEXT4"), S("2025")}, {S("J_SHORTTEXT3"), S("023456")}});
    });
    Run(dialog);

    EXPECT_EQ(CallTypes(), (QList<int>{4, 301, 701}));
    const QList<TCall> calls = Calls();
    EXPECT_EQ(calls.at(1).Data.at(8).toInt(), -1);
    EXPECT_EQ(calls.at(1).Data.at(5).toString(), S("+"));
    // The last call carries 0 as its year and "-" as its flag, where the key call before it has -1
    // and "+". Both use the same job number, so the rows of the two runs can be read together.
    EXPECT_EQ(calls.at(2).Data.at(8).toInt(), 0);
    EXPECT_EQ(calls.at(2).Data.at(5).toString(), S("-"));
    EXPECT_EQ(calls.at(1).JobID, calls.at(2).JobID);
    // Three calls but two tasks: the second task consists of the key call and the enrolment call,
    // so both report "2 van 2" and differ in the description alone.
    EXPECT_EQ(captions, (QStringList{S("Bezig met uitvoeren taak 1 van 2 (Raadpleeg geregistreerd persoon)"),
                                     S("Bezig met uitvoeren taak 2 van 2 (Raadpleeg sleutels GRP)"),
                                     S("Bezig met uitvoeren taak 2 van 2 (Raadpleeg inschrijving(en) internaat)")}));
    ASSERT_EQ(dialog->CDSGetInschrijvingen()->RecordCount(), 1);
    EXPECT_EQ(dialog->CDSGetInschrijvingen()->FieldByName(S("J_SHORTTEXT3"))->DisplayLabel(), S("Instellingsnr school"));
    EXPECT_TRUE(dialog->PageVisible(dialog->Page(TRaadPleegDiscimusInternaatDialog::tsInschrijvingen)));
    // The enrolments have arrived and their page is available, but it does not push the person
    // page, the first result, from the front.
    EXPECT_EQ(dialog->PageControl()->currentWidget(), dialog->Page(TRaadPleegDiscimusInternaatDialog::tsGeregistreerdPersoon));
    EXPECT_EQ(FDialogs.Count(), 0);

    // The key option shows the GRP id alone.
    EXPECT_TRUE(dialog->EGRPID()->isHidden());
    dialog->CBSleutelvelden()->setChecked(true);
    EXPECT_FALSE(dialog->EGRPID()->isHidden());
}

} // namespace

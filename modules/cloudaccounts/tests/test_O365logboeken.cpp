// The scheduled Office 365 jobs and what they logged, on the demo school:
// the dialogs of jobs 425, 428 and 434 through the form manager with the
// configurations they record and show, debug logging and the thread options
// kept for the top administrator on the client and the server, the jobs'
// runs in the scheduler log, and the communication and scheduler logs
// opened from the menu with their periods, the values of job 426, the
// calculated texts, the details page and the cleaning of their job rows.

#include "Dlgo365schedule.h"
#include "Frmo365logboeken.h"

#include "cloud/O365powershelljobs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Scheduledjobform.h"

#include "Moduletest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using namespace O365powershelljobs;

// Checks the Office 365 job dialogs, the jobs behind them and the log screens on the demo school,
// by comparing form state, job results and table rows. Dialogs get a stored configuration through
// a TScheduledJobList and hand theirs back through Keep. Jobs run directly on the server with a
// configuration list, after the test has inserted the rows they should handle. The log screens
// fetch through job 426, whose handler PrepareServer wraps so that the data of each call lands in
// FLogData before the real handler runs.
class LogboekTest : public TModuleTest
{
protected:
    LogboekTest() : TModuleTest("LogboekTest") {}

    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        FServer.Session()->Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
        // Job 426 as the server has it, its data kept for the test.
        const TServerJobHandler echt = FServer.Server().JobHandler(JobLogboek);
        // Starts from a copy, so that everything in the handler except Execute stays as the server
        // has it.
        TServerJobHandler bewaard = echt;
        // The real handler is captured by value, since the lambda outlives this method. The data
        // is stored before the call, so a job that raises an error is recorded too.
        bewaard.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FLogData << data;
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(JobLogboek, bewaard);
    }

    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    static QString Moment(const QDateTime& m) { return m.toString(S("yyyy-MM-ddTHH:mm:ss.zzz")); }

    // A call logged for an Office object at a moment.
    void LogCall(int id, int officeID, int call, int status, const QDateTime& moment)
    {
        // The arguments are filled in by marker number, which differs from the parameter order:
        // the call goes to %2 and the Office object to %3. The id replaces each %1, so call 9201
        // gets the request {"vraag":9201}, which the details page can be checked against.
        Exec(S("INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_REQUESTTYPE, CL_SOURCEID_FK, CL_SOURCETYPE, "
               "CL_STATUS, CL_TIMESTAMP, CL_REQUEST, CL_RESPONSE, CL_VERANDERDDOOR) VALUES (%1, 'QUMO', %2, %3, 1, %4, "
               "'%5', '{\"vraag\":%1}', '{\"antwoord\":%1}', 'demo')")
                 .arg(id)
                 .arg(call)
                 .arg(officeID)
                 .arg(status)
                 .arg(Moment(moment)));
    }

    // Returns the values in the order of the dataset and under its active filter. The cursor is
    // left at the last row, so a test with several rows uses Locate before it reads fields.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    // Counts the rows a job has left in JOBDATA, to see whether a log screen cleans up what it
    // fetched.
    int JobRows(int jobID) { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(); }

    // One entry for each call of job 426, oldest first. An entry is a list: 0 for a communication
    // log or 1 for the scheduler log, then the kind of object (0 pupils, 1 staff, 2 groups), the
    // database and the two ends of the period.
    QList<QVariant> FLogData;
};

// ---------------------------------------------------------------- the dialogs

TEST_F(LogboekTest, TheQueueDialogShowsStoredConfigurationsByTheirSize)
{
    LoadModule("cloudaccounts");
    ASSERT_NE(TScheduledJobList::FindJobDialogDef(425), nullptr);
    TScheduledJobList jobs;
    // A configuration with the database name alone. The other controls must then show their
    // defaults: level Normaal, no threads, a number of 1 and no priority chosen.
    jobs.SetConfig(425, QVariantList{S("ANDER")});
    std::unique_ptr<TQumoScheduledJobForm> made(jobs.CreateDialog(nullptr, 425));
    auto* dialog = dynamic_cast<TOffice365ScheduleConfigDialog*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption(), S("Office365: Acties verwerken"));
    EXPECT_EQ(dialog->LDatabanknaam->text(), S("ANDER"));
    EXPECT_EQ(dialog->CBLogniveau->currentText(), S("Normaal"));
    EXPECT_FALSE(dialog->CBThreads->isChecked());
    EXPECT_EQ(dialog->SEAantal->value(), 1);
    EXPECT_EQ(dialog->CBPrioriteit->currentIndex(), -1);
    // A premise of the next check: the default login is an ordinary user, not user 0.
    ASSERT_NE(FServer.Connection()->UserID(), 0);
    // isHidden tells whether the panel itself was hidden. isVisible would be false here in either
    // case, because the dialog is never shown.
    EXPECT_TRUE(dialog->PNThreads->isHidden()) << "the thread options are user 0's";

    // The order is database, threads on, number of threads, priority index and log level index. So
    // 3 must come back as Normal and 0 as Uitzonderingen.
    jobs.SetConfig(425, QVariantList{S("QUMO"), true, 4, 3, 0});
    made.reset(jobs.CreateDialog(nullptr, 425));
    // The reset has destroyed the first dialog, so the pointer must be taken again from the new
    // one.
    dialog = dynamic_cast<TOffice365ScheduleConfigDialog*>(made.get());
    EXPECT_TRUE(dialog->CBThreads->isChecked());
    EXPECT_EQ(dialog->SEAantal->value(), 4);
    EXPECT_EQ(dialog->CBPrioriteit->currentText(), S("Normal"));
    EXPECT_EQ(dialog->CBLogniveau->currentText(), S("Uitzonderingen"));

    // One configuration for the three steps; ticked threads take Lowest.
    dialog->CBPrioriteit->setCurrentIndex(-1);
    dialog->CBLogniveau->setCurrentIndex(1);
    dialog->BOK->click();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    // The number 4 is kept from the stored configuration, although the thread panel is hidden for
    // this user. The fourth value goes from 3 through the cleared choice to 1, and the last one
    // from 0 to the chosen 1.
    const QVariantList verwacht{S("QUMO"), true, 4, 1, 1};
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), verwacht);
    EXPECT_EQ(dialog->GetPrepareConfigData().toList(), verwacht);
    EXPECT_EQ(dialog->GetCleanConfigData().toList(), verwacht);
    // Keep puts the dialog's configuration into the list under its job, replacing the one set
    // above.
    jobs.Keep(*dialog);
    EXPECT_EQ(jobs.Config(425).toList(), verwacht);
}

TEST_F(LogboekTest, DebugLoggingAndThreadsAreTheTopAdministratorsOnClientAndServer)
{
    LoadModule("cloudaccounts");
    TScheduledJobList jobs;
    std::unique_ptr<TQumoScheduledJobForm> made(jobs.CreateDialog(nullptr, 425));
    auto* dialog = dynamic_cast<TOffice365ScheduleConfigDialog*>(made.get());
    ASSERT_NE(dialog, nullptr);
    // Index 2 is the debug level, which this user may not choose.
    dialog->CBLogniveau->setCurrentIndex(2);
    dialog->BOK->click();
    EXPECT_EQ(dialog->ModalResult(), 0) << "stays open";
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Logniveau debug kan enkel ingesteld worden door qumo beheerder")});

    // Runs the queue job on the server without a dialog and gives the message of the refusal, or
    // an empty text when the job was accepted. This shows that the server checks for itself and
    // does not lean on the dialog.
    const auto weigering = [&](const std::shared_ptr<TCustomQumoConnection>& connection, const QVariantList& data) {
        try {
            connection->Server().ExecuteJobWithResult(JobActiesVerwerken, -1, data);
            return QString();
        } catch (const EQumoError& e) {
            return e.Message();
        }
    };
    // Threads are off here, so the log level alone causes the refusal. The next call turns it
    // round, with threads on and an allowed level.
    EXPECT_EQ(weigering(FServer.Connection(), {S("QUMO"), false, 1, -1, 2}),
              S("Logniveau debug kan enkel ingesteld worden door qumo beheerder"));
    EXPECT_EQ(weigering(FServer.Connection(), {S("QUMO"), true, 2, 1, 1}),
              S("Threads kunnen enkel ingesteld worden door qumo beheerder"));

    // The user with id 0 sees the thread options and may choose both.
    FServer.CreateUser(S("qumo"));
    // The id is changed before the login, so that the new connection carries user id 0.
    Exec(S("UPDATE GEBRUIKER SET GB_ID = 0 WHERE GB_NAAM = 'qumo'"));
    for (const char* key : {"TOffice365ScheduleConfigDialog", "TOffice365UserForm"})
        FServer.Server().SetUserRights(S("qumo"), S(key), 15);
    const auto top = FServer.Login(S("qumo"));
    ASSERT_EQ(top->UserID(), 0);
    std::unique_ptr<TQumoForm> topMade(FormManager().CreateForm(nullptr, S("TOffice365ScheduleConfigDialog")));
    auto* topDialog = dynamic_cast<TOffice365ScheduleConfigDialog*>(topMade.get());
    ASSERT_NE(topDialog, nullptr);
    // The form was created without naming a connection. Handing it this one must make the thread
    // panel appear, so the rights follow the connection's user.
    topDialog->SetConnection(top);
    EXPECT_FALSE(topDialog->PNThreads->isHidden());
    // The refusal from the first half is still in the list and would spoil the check for no
    // messages below.
    FDialogs.Clear();
    topDialog->CBLogniveau->setCurrentIndex(2);
    topDialog->BOK->click();
    EXPECT_EQ(topDialog->ModalResult(), mrOk);
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Asks for threads and debug level together, the two things refused above, and expects no
    // message.
    const QString antwoord = weigering(top, {S("QUMO"), true, 2, 1, 2});
    EXPECT_EQ(antwoord, QString()) << antwoord.toStdString();
}

TEST_F(LogboekTest, TheMembersDialogFillsOnlyTheBoxesAStoredConfigurationHolds)
{
    LoadModule("cloudaccounts");
    TScheduledJobList jobs;
    // Stores the configuration first, because CreateDialog fills the new dialog from the list.
    const auto open = [&](const QVariant& config) {
        jobs.SetConfig(428, config);
        return std::unique_ptr<TQumoScheduledJobForm>(jobs.CreateDialog(nullptr, 428));
    };
    // Writes the boxes as a row of digits in their own order, 1 for ticked, so that one comparison
    // covers them all.
    const auto vinkjes = [](TQumoScheduledJobForm* form) {
        QString bits;
        for (QCheckBox* box : dynamic_cast<TOffice365ScheduleSyncMembersDialog*>(form)->Overslaan)
            bits += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    };
    struct TGeval
    {
        QVariantList Config;
        const char* Vinkjes;
    };
    // The values after the database name fill the boxes from the first one on, and boxes without a
    // value stay unticked. With true, false, true, true, true the result is 101110: five values
    // and an empty sixth box.
    for (const TGeval& c : {TGeval{{S("QUMO"), true, true, true}, "111000"},
                            TGeval{{S("QUMO"), true, false, true, true, true}, "101110"},
                            TGeval{{S("QUMO"), false, false, false, false, false, true}, "000001"},
                            TGeval{{S("QUMO")}, "000000"}}) {
        auto dialog = open(c.Config);
        EXPECT_EQ(vinkjes(dialog.get()), S(c.Vinkjes)) << c.Config.size();
    }
    // Without a stored configuration the dialog still opens, with its caption and its own database
    // name.
    auto dialog = open(QVariant());
    EXPECT_EQ(dialog->Caption(), S("Office365: Schedule synchronisatie groepsleden"));
    auto* leden = dynamic_cast<TOffice365ScheduleSyncMembersDialog*>(dialog.get());
    leden->Overslaan.at(1)->setChecked(true);
    leden->Overslaan.at(5)->setChecked(true);
    leden->BOK->click();
    jobs.Keep(*dialog);
    // The name takes position 0, so the boxes 1 and 5 end up at positions 2 and 6. Unticked boxes
    // are written as false, which makes the kept list full length even when the stored one was
    // shorter.
    EXPECT_EQ(jobs.Config(428).toList(), (QVariantList{S("QUMO"), false, true, false, false, false, true}));

    jobs.SetConfig(434, QVariantList{S("ANDER")});
    std::unique_ptr<TQumoScheduledJobForm> ps(jobs.CreateDialog(nullptr, 434));
    EXPECT_EQ(ps->Caption(), S("Office 365: powershell synchronisatie"));
    EXPECT_EQ(dynamic_cast<TOffice365ScheduleSyncPowerShellDialog*>(ps.get())->LDatabanknaam->text(), S("ANDER"));
    // The label shows the stored name, while the configuration handed out for a run carries the
    // name of the connected database.
    EXPECT_EQ(ps->GetExecuteConfigData().toList(), QVariantList{S("QUMO")});
}

// ---------------------------------------------------------------- the jobs

TEST_F(LogboekTest, TheQueueJobLogsItsRunAndKeepsAFailedActionOpen)
{
    Exec(S("INSERT INTO OFFICEQUEUE (OQ_ID, OQ_CALLTYPE, OQ_SOURCETYPE, OQ_SOURCE_FK, OQ_OFFICEID_FK, "
           "OQ_OFFICECOMMENTITEIT_FK, OQ_INSTELLING_FK) VALUES (701, 24, 0, 1, 1, 1, 1)"));
    // The demo school already has log rows. Remembering the highest id lets the checks below look
    // at the rows of this test alone.
    const int voor = Value(S("SELECT MAX(SL_ID) FROM SCHEDULERLOG")).toInt();
    const TJobResult result =
        FServer.Connection()->Server().ExecuteJobWithResult(JobActiesVerwerken, -1, QVariantList{S("QUMO"), false, 1, -1, 1});
    EXPECT_EQ(result.Text, S("Einde verwerken Office 365 acties: 0 verwerkt, 1 fouten"));
    // COALESCE turns the empty columns into empty texts, so a row without call type and source
    // reads as 0|0||||Start and so on. The casts are needed to mix numbers with an empty text.
    const QStringList log = Rows(S("SELECT SL_SCHEDULERTYPE, SL_LOGTYPE, COALESCE(CAST(SL_REQUESTTYPE AS VARCHAR(10)), ''), "
                                   "COALESCE(CAST(SL_SOURCETYPE AS VARCHAR(10)), ''), "
                                   "COALESCE(CAST(SL_SOURCEID_FK AS VARCHAR(20)), ''), SL_DESCRIPTION "
                                   "FROM SCHEDULERLOG WHERE SL_ID > %1 ORDER BY SL_ID")
                                     .arg(voor));
    // Stops the test here when rows are missing, because the lines below index into the list.
    ASSERT_EQ(log.size(), 4) << log.join(S("\n")).toStdString();
    EXPECT_EQ(log.at(0), S("0|0||||Start verwerken Office 365 acties"));
    EXPECT_EQ(log.at(1), S("0|2||||1 acties te verwerken"));
    // Columns three to five are the call type 24, source type 0 and source 1 of the queued action.
    // The text after the action number depends on how the call fails, so the start alone is
    // compared.
    EXPECT_TRUE(log.at(2).startsWith(S("0|3|24|0|1|Actie 701: "))) << log.at(2).toStdString();
    EXPECT_EQ(log.at(3), S("0|1||||Einde verwerken Office 365 acties: 0 verwerkt, 1 fouten"));
    // No processing time is set after a failure, so the next run takes the action up again. The
    // run below relies on that.
    EXPECT_TRUE(Value(S("SELECT OQ_VERWERKTOP FROM OFFICEQUEUE WHERE OQ_ID = 701")).isNull());

    // Level "Uitzonderingen" logs the failure alone.
    FServer.Connection()->Server().ExecuteJobWithResult(JobActiesVerwerken, -1, QVariantList{S("QUMO"), false, 1, -1, 0});
    // Four rows from the first run plus one for the repeated failure. Start, count and end are
    // left out at this level.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SCHEDULERLOG WHERE SL_ID > %1").arg(voor)).toInt(), 5);
}

TEST_F(LogboekTest, TheMemberJobSkipsWhatItsConfigurationSays)
{
    Exec(S("INSERT INTO OFFICEGROEPSYNC (OGS_ID, OGS_OFFICEGROEP_FK) VALUES (801, 1)"));
    const int voor = Value(S("SELECT MAX(SL_ID) FROM SCHEDULERLOG")).toInt();
    // The first value after the database name is the skip that covers this group. The log then
    // holds a start and an end row with nothing between them.
    FServer.Connection()->Server().ExecuteJobWithResult(JobSyncGroepsleden, -1,
                                               QVariantList{S("QUMO"), true, false, false, false, false, false});
    EXPECT_EQ(Rows(S("SELECT SL_LOGTYPE FROM SCHEDULERLOG WHERE SL_ID > %1 ORDER BY SL_ID").arg(voor)),
              (QStringList{S("0"), S("1")}))
        << "skipped: no call";
    // A configuration without skip values skips nothing, so the same pending synchronisation is
    // now tried.
    FServer.Connection()->Server().ExecuteJobWithResult(JobSyncGroepsleden, -1, QVariantList{S("QUMO")});
    // The first run logged no error, so the single row found here belongs to the second run.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SCHEDULERLOG WHERE SL_LOGTYPE = 3 AND SL_SOURCEID_FK = 1 "
                      "AND SL_SOURCETYPE = 2 AND SL_ID > %1").arg(voor)).toInt(),
              1)
        << "the demo tenant has no secret: the call fails and is logged";
    // Neither the skip nor the failed call marks the synchronisation as done, so it stays pending.
    EXPECT_TRUE(Value(S("SELECT OGS_VERWERKTOP FROM OFFICEGROEPSYNC WHERE OGS_ID = 801")).isNull());
}

TEST_F(LogboekTest, ThePowershellJobQueuesTheDistributionListsCommandsOnce)
{
    // The parents' list of class 1A gets an individual member, a pending
    // synchronisation and Katrien as its moderator.
    Exec(S("INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, OGRD_SOURCE_FK) VALUES (50, 2, 5, 1)"));
    Exec(S("INSERT INTO OFFICEGROEPSYNC (OGS_ID, OGS_OFFICEGROEP_FK) VALUES (802, 2)"));
    // The double quotes and the dollar sign have a meaning inside a quoted PowerShell text. They
    // are put in the description to test the escaping in the last check.
    Exec(S("UPDATE OFFICEGROEP SET OGR_MODERATOR_FK = 3, OGR_OMSCHRIJVING = 'Ouders \"1A\" $x' WHERE OGR_ID = 2"));
    // Empties the queue, so that the rows and counts below come from this job alone.
    Exec(S("DELETE FROM OFFICEPOWERSHELL"));
    const TJobResult result = FServer.Connection()->Server().ExecuteJobWithResult(JobSyncPowershell, -1, QVariantList{S("QUMO")});
    EXPECT_EQ(result.Text, S("Einde powershell synchronisatie: 2 commando's klaargezet"));
    // Each row reads as tenant, Office object, flags and command. The moderation command carries
    // flag 1 and the member command 0, and the member command is queued first.
    EXPECT_EQ(Rows(S("SELECT OPS_AZUREAD_FK, OPS_OFFICEID_FK, OPS_FLAGS, OPS_COMMAND FROM OFFICEPOWERSHELL ORDER BY OPS_ID")),
              (QStringList{S("1|902|0|Update-DistributionGroupMember -Identity \"ouders.1a@zonnedal.be\" -Members "
                             "\"lotte.peeters@leerling.zonnedal.be\" -Confirm:$false"),
                           S("1|902|1|Set-DistributionGroup -Identity \"ouders.1a@zonnedal.be\" -ModerationEnabled "
                             "$true -ModeratedBy \"katrien.vanacker@zonnedal.be\"")}));
    // Queueing the commands is enough to mark the synchronisation as handled, unlike the failed
    // call of the member job.
    EXPECT_FALSE(Value(S("SELECT OGS_VERWERKTOP FROM OFFICEGROEPSYNC WHERE OGS_ID = 802")).isNull());

    // A planned list is created with its name as a literal; nothing twice.
    Exec(S("UPDATE OFFICEID SET OFF_STATUSOBJECT = 1 WHERE OFF_ID = 902"));
    // With the status changed to planned, this run adds one command to create the list. The run
    // after it must add none, so the total is 2 + 1 = 3.
    FServer.Connection()->Server().ExecuteJobWithResult(JobSyncPowershell, -1, QVariantList{S("QUMO")});
    FServer.Connection()->Server().ExecuteJobWithResult(JobSyncPowershell, -1, QVariantList{S("QUMO")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEPOWERSHELL")).toInt(), 3);
    // The highest id is the command queued last. In the name a backtick stands before both quotes
    // and before the dollar sign, so PowerShell neither ends the text early nor replaces $x by a
    // variable.
    EXPECT_EQ(Value(S("SELECT OPS_COMMAND FROM OFFICEPOWERSHELL WHERE OPS_ID = (SELECT MAX(OPS_ID) FROM OFFICEPOWERSHELL)"))
                  .toString(),
              S("New-DistributionGroup -Name \"Ouders `\"1A`\" `$x\" -Alias \"ouders.1a\" -PrimarySmtpAddress "
                "\"ouders.1a@zonnedal.be\""));
}

// ---------------------------------------------------------------- the logs

TEST_F(LogboekTest, ThePupilLogFetchesSevenDaysWithItsTextsAndCleansTheFirstFetch)
{
    const QDateTime nu = QDateTime::currentDateTime();
    // Three days back falls within the default period. The next call, ten days back, falls outside
    // it, and the third belongs to another kind of object, so both must stay out of the result.
    LogCall(9201, 1, 25, 400, nu.addDays(-3));
    LogCall(9202, 1, 20, 201, nu.addDays(-10));
    LogCall(9203, 3, 24, 200, nu.addDays(-2)); // a staff member's
    LoadModule("cloudaccounts");
    auto* form = OpenFromMenu<TO365CommunicatieLogboekLLForm>();
    ASSERT_NE(form, nullptr);
    // The period ends at the start of tomorrow, so that the calls of today are still in it.
    const QDateTime morgen = QDate::currentDate().addDays(1).startOfDay();
    EXPECT_EQ(form->DETot->dateTime(), morgen);
    EXPECT_EQ(form->DEVan->dateTime(), morgen.addDays(-7));
    EXPECT_TRUE(form->AOphalen->isEnabled());
    // Seven days is the longest period allowed. One day more disables fetching, and exactly seven
    // enables it again.
    form->DEVan->setDateTime(morgen.addDays(-8));
    EXPECT_FALSE(form->AOphalen->isEnabled()) << "eight days";
    form->DEVan->setDateTime(morgen.addDays(-7));
    // No job number exists before the first fetch.
    EXPECT_EQ(form->JobID(), -1);
    form->AOphalen->trigger();
    ASSERT_TRUE(form->CDSLog()->Active());
    ASSERT_EQ(FLogData.size(), 1);
    // The screen passes its period on unchanged, with 0 for a communication log and 0 for pupils.
    EXPECT_EQ(FLogData.at(0).toList(),
              (QVariantList{0, 0, S("QUMO"), morgen.addDays(-7), morgen}));
    TQumoClientDataSet* log = form->CDSLog();
    // Call 9101 comes with the demo school and 9201 was logged above.
    EXPECT_EQ(Column(log, "CL_ID"), (QStringList{S("9101"), S("9201")}));
    ASSERT_TRUE(log->Locate(S("CL_ID"), 9201));
    // The numbers become texts: call type 25 gives this one and status 400 the next.
    EXPECT_EQ(log->FieldByName(S("REQUESTTYPEDesc"))->AsString(), S("Licentie toekennen"));
    EXPECT_EQ(log->FieldByName(S("RequestStatusDesc"))->AsString(), S("Foute Request"));
    EXPECT_EQ(log->FieldByName(S("StatusObjectDesc"))->AsString(), S("Creatie ok"));
    EXPECT_EQ(log->FieldByName(S("NAAM"))->AsString(), S("Peeters"));
    EXPECT_EQ(log->FieldByName(S("PERSOONID"))->DisplayLabel(), S("Leerling ID"));
    EXPECT_EQ(log->FieldByName(S("ES_DOMAIN"))->AsString(), S("leerling.zonnedal.be"));
    // The bare number stays in the dataset for the calculated text but is not shown as a column.
    EXPECT_FALSE(log->FieldByName(S("REQUESTTYPE"))->Visible());
    ASSERT_TRUE(log->Locate(S("CL_ID"), 9101));
    EXPECT_EQ(log->FieldByName(S("StatusObjectDesc"))->AsString(), S("Verwijderd"));
    EXPECT_EQ(log->FieldByName(S("REQUESTTYPEDesc"))->AsString(), S("Verwijderen gebruiker"));
    const int job = form->JobID();
    EXPECT_GT(job, 0);
    // One job row for each of the two calls in the list.
    EXPECT_EQ(JobRows(job), 2);

    // The details page reads the request and answer of the current row.
    ASSERT_TRUE(log->Locate(S("CL_ID"), 9201));
    // Turning to the details page opens its dataset for the current log row, and turning away
    // closes it, so the long texts are read on demand.
    form->PCLog->setCurrentWidget(form->TSDetails);
    ASSERT_TRUE(form->CDSLogDet()->Active());
    EXPECT_EQ(form->CDSLogDet()->FieldByName(S("CL_REQUEST"))->AsString(), S("{\"vraag\":9201}"));
    form->PCLog->setCurrentIndex(0);
    EXPECT_FALSE(form->CDSLogDet()->Active());

    // A second fetch in the same screen cleans the first one's rows.
    form->DEVan->setDateTime(nu.addDays(-4));
    form->AOphalen->trigger();
    // The job number is reused. That is why the old rows must go first: without cleaning, the
    // count below would be 4 instead of 2.
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(Column(log, "CL_ID"), (QStringList{S("9101"), S("9201")}));
    EXPECT_EQ(JobRows(job), 2);
    // The call of three days ago now falls outside the period, which leaves the demo's own call
    // and one job row.
    form->DEVan->setDateTime(nu.addDays(-1));
    form->AOphalen->trigger();
    EXPECT_EQ(Column(log, "CL_ID"), QStringList{S("9101")});
    EXPECT_EQ(JobRows(job), 1);

    // Closing cleans the job rows.
    ASSERT_TRUE(form->CloseForm());
    EXPECT_EQ(JobRows(job), 0);
}

TEST_F(LogboekTest, ALogNeverFetchedClosesWithoutAMessage)
{
    LoadModule("cloudaccounts");
    auto* form = OpenFromMenu<TO365CommunicatieLogboekGroepenForm>();
    ASSERT_NE(form, nullptr);
    // Without a job number there is nothing to clean, and closing must cope with that silently.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(LogboekTest, TheQuickFilterOfALogAndItsEndWhenTheLogCloses)
{
    LogCall(9204, 3, 24, 200, QDateTime::currentDateTime().addDays(-1));
    LoadModule("cloudaccounts");
    auto* form = OpenFromMenu<TO365CommunicatieLogboekPSForm>();
    ASSERT_NE(form, nullptr);
    form->AOphalen->trigger();
    ASSERT_EQ(FLogData.size(), 1);
    EXPECT_EQ(FLogData.at(0).toList().at(1), QVariant(1)) << "staff objects";
    TQumoClientDataSet* log = form->CDSLog();
    EXPECT_EQ(Column(log, "CL_ID"), (QStringList{S("9102"), S("9204")}));
    EXPECT_EQ(log->FieldByName(S("PERSOONID"))->DisplayLabel(), S("Personeel ID"));
    ASSERT_TRUE(log->Locate(S("CL_ID"), 9102));
    // Only the opening words, 18 characters, are compared, not the whole error text.
    EXPECT_EQ(log->FieldByName(S("FOUTOMSCHRIJVING"))->AsString().left(18), S("License assignment"));
    EXPECT_GT(form->CBFilterVeld->count(), 1);
    // findData gives -1 for an unknown field, so 1 or more shows that the field is offered, and
    // after the first entry.
    EXPECT_GE(form->CBFilterVeld->findData(S("FOUTOMSCHRIJVING")), 1);
    form->EDFilter->setText(S("mutually"));
    EXPECT_EQ(Column(log, "CL_ID"), QStringList{S("9102")});
    // The same text is now sought in the user field alone, where no row has it, so the list
    // becomes empty.
    form->CBFilterVeld->setCurrentIndex(form->CBFilterVeld->findData(S("GEBRUIKER")));
    EXPECT_EQ(Column(log, "CL_ID"), QStringList());
    // A new fetch clears the search text and returns to the first entry. Otherwise the old filter
    // would hide the newly fetched rows.
    form->AOphalen->trigger();
    EXPECT_EQ(form->EDFilter->text(), QString());
    EXPECT_EQ(form->CBFilterVeld->currentIndex(), 0);
    EXPECT_EQ(Column(log, "CL_ID"), (QStringList{S("9102"), S("9204")}));
}

TEST_F(LogboekTest, TheGroupLogShowsTheGroupsKindAndTheSchedulerLogGoesAWeekBack)
{
    LoadModule("cloudaccounts");
    auto* groepen = OpenFromMenu<TO365CommunicatieLogboekGroepenForm>();
    ASSERT_NE(groepen, nullptr);
    groepen->AOphalen->trigger();
    TQumoClientDataSet* log = groepen->CDSLog();
    EXPECT_EQ(Column(log, "CL_ID"), QStringList{S("9103")});
    // Column has walked to the end, but with a single row that row is still the current one, so no
    // Locate is needed.
    EXPECT_EQ(log->FieldByName(S("GroepType"))->AsString(), S("Instelling personeel (Beveiligingsgroep)"));
    EXPECT_EQ(log->FieldByName(S("OGR_OMSCHRIJVING"))->AsString(), S("Personeel Zonnedal"));
    EXPECT_EQ(log->FieldByName(S("GEBRUIKER"))->DisplayLabel(), S("Veranderd door"));
    EXPECT_FALSE(log->FieldByName(S("UITVOERINGSDATUM"))->Visible());
    EXPECT_EQ(FLogData.at(0).toList().at(1), QVariant(2));

    auto* form = OpenFromMenu<TO365SchedulerLogboekForm>();
    ASSERT_NE(form, nullptr);
    // The limit of seven days is counted from the server's date, while the screen starts at the
    // date of the client.
    const QDate server = FServer.Connection()->GetServerDatum();
    EXPECT_EQ(form->DEVanaf->date(), QDate::currentDate());
    form->DEVanaf->setDate(server.addDays(-8));
    EXPECT_FALSE(form->AOphalen->isEnabled());
    form->DEVanaf->setDate(server.addDays(-7));
    ASSERT_TRUE(form->AOphalen->isEnabled());
    form->AOphalen->trigger();
    const QDateTime vanaf = server.addDays(-7).startOfDay();
    // The list already holds the group log's call, hence the last entry. This screen has one date,
    // so both ends of the period carry the same moment, and the leading 1 asks for the scheduler
    // log.
    EXPECT_EQ(FLogData.last().toList(), (QVariantList{1, 0, S("QUMO"), vanaf, vanaf}));
    TQumoClientDataSet* sched = form->CDSLog();
    // Two runs: one with a count and an error between start and stop, and one with nothing to
    // report.
    EXPECT_EQ(Column(sched, "Logtype"),
              (QStringList{S("Start"), S("Telling acties"), S("Fout"), S("Stop"), S("Start"), S("Stop")}))
        << "the Office 365 runs only";
    // This row is about a single action, so its call type and source type are turned into texts.
    ASSERT_TRUE(sched->Locate(S("J_INTEGER1"), 7));
    EXPECT_EQ(sched->FieldByName(S("REQUESTTYPE"))->AsString(), S("Licentie toekennen"));
    EXPECT_EQ(sched->FieldByName(S("Brontype"))->AsString(), S("Personeel"));
    EXPECT_EQ(sched->FieldByName(S("J_BIGINT1"))->AsInteger(), 3);
    // A row without call type and source must give empty texts, not the text that belongs to the
    // number 0.
    ASSERT_TRUE(sched->Locate(S("J_INTEGER1"), 5));
    EXPECT_EQ(sched->FieldByName(S("REQUESTTYPE"))->AsString(), QString());
    EXPECT_EQ(sched->FieldByName(S("Brontype"))->AsString(), QString());
}

} // namespace

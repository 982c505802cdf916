// The server's side of the Diddit synchronisation on the demo school,
// against a loopback HTTPS stand-in of the platform: the lists the
// management screen compares with, the queue run that sends each record
// and keeps its state, the study groups readied from the lesson allocation,
// and what happens without an address or when the platform is down.

#include "Frmdidditbeheer.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Peerprocess.h"
#include "Qtprint.h"
#include "Testpaths.h"
#include "Dmqumoadmin.h"
#include "db/Qumoclientdataset.h"
#include "net/Secrets.h"
#include "platforms/Didditjobs.h"

#include <QAction>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr auto cGuid = "7c1e4a52-3b9d-4f0e-8a61-d2f5b7c90e13";
constexpr auto cNoAddress = "Diddit is niet bereikbaar: er is geen adres ingesteld (Diddit, BasisAdres)";

class DidditJobsTest : public TModuleTest
{
protected:
    DidditJobsTest() : TModuleTest("DidditJobsTest") {}

    void PrepareServer() override
    {
        FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
        Didditjobs::RegisterDidditJobs(FServer.Server());
    }

    void StartPeer()
    {
        const int nummer = Value(S("SELECT SC_INSTELLINGSNUMMER FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                                   "WHERE IS_ID = 2"))
                               .toInt();
        QString error;
        ASSERT_TRUE(FPeer.Start(Testpaths::Path(Testpaths::DataDir, "/diddit_peer.py"), {QString::number(nummer)},
                                error))
            << error.toStdString();
        FServer.Server().SetServerSetting(S("Diddit.BasisAdres"), FPeer.Base() + S("/api/"));
        FServer.Server().SetServerSetting(S("Diddit.CAFile"), FPeer.CertFile());
        FServer.Server().SetServerSetting(S("Diddit.Sleutel"), Secrets::Seal(S("platform-sleutel")));
        Exec(S("UPDATE INSTELLING SET IS_DIDDITKEY = 'school-sleutel' WHERE IS_ID = 2"));
    }

    void Queue(const char* action, int sourceType, qint64 source, const QString& when = S("2026-12-17T08:00:00.000"))
    {
        Exec(S("INSERT INTO SYNCQUEUEACTION (SQA_ID, SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1, "
               "SQA_PROCESSTIMESTAMP) VALUES (%1, '%2', %3, %4, 2, '%5')")
                 .arg(++FQueueID)
                 .arg(S(action))
                 .arg(sourceType)
                 .arg(source)
                 .arg(when));
    }

    TJobResult Run(int perRun = 100)
    {
        return FServer.Session()->ExecuteJobWithResult(Didditjobs::JobDidditQueue, -1, QVariantList{S("QUMO"), perRun});
    }

    // "METHOD path" of every request the platform got.
    QStringList Calls(QList<QJsonObject>* requests = nullptr)
    {
        QStringList calls;
        const QList<QJsonObject> received = FPeer.Requests();
        for (const QJsonObject& r : received)
            calls << r.value(S("method")).toString() + S(" ") + r.value(S("path")).toString();
        if (requests)
            *requests = received;
        return calls;
    }

    TDidditBeheerForm* OpenBeheer()
    {
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = 25 WHERE DBP_CODE = 'DBPAR'"));
        FDM->LoadDBParams();
        LoadModule("learnsync");
        return OpenFromMenu<TDidditBeheerForm>();
    }

    THttpsTestPeer FPeer;
    int FQueueID = 500;
};

TEST_F(DidditJobsTest, TheAddressOfACall)
{
    struct TCase
    {
        const char* Endpoint;
        bool SchoolUID;
        const char* School;
        const char* Uid;
        const char* Pad;
    };
    const TCase cases[] = {
        {"pupils", true, "g-1", "", "/schools/g-1/pupils"},
        {"pupils", true, "g-1", "u-7", "/schools/g-1/pupils/u-7"},
        {"schools", false, "g-1", "u 1/2", "/schools/u%201%2F2"},
        {"class_groups", true, "a/b", "", "/schools/a%2Fb/class_groups"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Didditjobs::Pad(S(c.Endpoint), c.SchoolUID, S(c.School), S(c.Uid)), S(c.Pad)) << c.Pad;
}

TEST_F(DidditJobsTest, WithoutAnAddressNothingIsSentNorChanged)
{
    Queue("C", 1, 15);
    const QStringList logs = Rows(S("SELECT COUNT(*) FROM COMMUNICATIONLOG UNION ALL SELECT COUNT(*) FROM SCHEDULERLOG"));
    for (const QVariantList& data : {QVariantList{S("QUMO"), 100},
                                     QVariantList{S("QUMO"), Didditjobs::CallLeerlingen, 2, 2}}) {
        const int job = data.size() == 2 ? Didditjobs::JobDidditQueue : Didditjobs::JobDidditCall;
        try {
            FServer.Session()->ExecuteJobWithResult(job, -1, data);
            ADD_FAILURE() << job;
        } catch (const EServerError& e) {
            EXPECT_EQ(e.Message(), S(cNoAddress)) << job;
        }
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUEACTION")).toInt(), 1);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMUNICATIONLOG UNION ALL SELECT COUNT(*) FROM SCHEDULERLOG")), logs);

}

TEST_F(DidditJobsTest, TheQueueIsSentAndEachRecordKeepsItsState)
{
    StartPeer();
    Exec(S("UPDATE LEERLING SET LL_VOORNAAM = 'Weiger' WHERE LL_ID = 16"));
    Queue("C", 1, 15);       // never sent: created
    Queue("I", 1, 7);        // known to the platform: updated
    Queue("D", 4, 6);        // a class group the platform has: deleted
    Queue("C", 1, 999999);   // a pupil that is gone
    Queue("C", 1, 16);       // refused by the platform
    Queue("C", 1, 11, S("2026-12-18T08:00:00.000")); // due tomorrow
    const TJobResult result = Run();
    EXPECT_EQ(result.Text, S("3 verzonden, 2 mislukt: zie het scheduler logboek."));

    QList<QJsonObject> requests;
    const QString school = S("/api/schools/") + S(cGuid);
    EXPECT_EQ(Calls(&requests), (QStringList{S("POST ") + school + S("/pupils"),
                                            S("PUT ") + school + S("/pupils/b0a1c2d3-0007"),
                                            S("DELETE ") + school + S("/class_groups/d2e3f4a5-0006"),
                                            S("POST ") + school + S("/pupils")}));
    ASSERT_EQ(requests.size(), 4);
    for (const QJsonObject& r : requests) {
        EXPECT_EQ(r.value(S("authorization")).toString(), S("Bearer platform-sleutel"));
        EXPECT_EQ(r.value(S("school_key")).toString(), S("school-sleutel"));
    }
    const QJsonObject nore = QJsonDocument::fromJson(requests[0].value(S("body")).toString().toUtf8()).object();
    EXPECT_EQ(nore.value(S("first_name")).toString(), S("Nore"));
    EXPECT_EQ(nore.value(S("pupil_code")).toObject().value(S("sms_code")).toString(), S("15"));

    // The outcome per record, with the platform's id of the new one.
    EXPECT_EQ(Rows(S("SELECT DD_TYPE, DD_SOURCE_FK, DD_STATUS, COALESCE(DD_DIDDIT, '') FROM DIDDITSYNC "
                     "WHERE (DD_TYPE = 1 AND DD_SOURCE_FK IN (7, 15, 16, 999999)) OR DD_TYPE = 4 "
                     "ORDER BY DD_TYPE, DD_SOURCE_FK")),
              (QStringList{S("1|7|3|b0a1c2d3-0007"), S("1|15|3|nieuw-1"), S("1|16|2|"), S("4|6|6|d2e3f4a5-0006")}));
    // Only tomorrow's row is left.
    EXPECT_EQ(Rows(S("SELECT SQA_SOURCE_FK FROM SYNCQUEUEACTION")), QStringList{S("11")});
    // The run's log and the calls, none with a key in it.
    EXPECT_EQ(Rows(S("SELECT SL_LOGTYPE, SL_DESCRIPTION, COALESCE(SL_SOURCEID_FK, '') FROM SCHEDULERLOG "
                     "WHERE SL_ID > 4 AND SL_SCHEDULERTYPE = 1 ORDER BY SL_ID")),
              (QStringList{S("0|Start verwerken wachtrij|"), S("2|5 acties te verwerken|"),
                           S("3|Het record bestaat niet meer|999999"),
                           S("3|Fout bij verzenden (422): {\"error\": \"geweigerd\"}|16"),
                           S("1|Einde verwerken wachtrij|")}));
    EXPECT_EQ(Rows(S("SELECT CL_REQUESTTYPE, CL_STATUS, CL_SOURCEID_FK, CL_SOURCETYPE, CL_INSTELLING_FK, "
                     "CL_SCHEDULERTYPE FROM COMMUNICATIONLOG WHERE CL_ID > 9802 ORDER BY CL_ID")),
              (QStringList{S("0|201|15|1|2|1"), S("1|200|7|1|2|1"), S("3|204|6|4|2|1"), S("0|422|16|1|2|1")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMUNICATIONLOG WHERE CL_REQUEST LIKE '%sleutel%' "
                      "OR CL_RESPONSE LIKE '%sleutel%'"))
                  .toInt(),
              0);
}

TEST_F(DidditJobsTest, ARunSendsAtMostItsNumberOfRecords)
{
    StartPeer();
    for (int i = 0; i < 101; ++i)
        Queue("I", 1, 7);
    // Fewer than a hundred per run is not allowed: a hundred are sent.
    const TJobResult result = Run(20);
    EXPECT_TRUE(result.Succeeded()) << result.Text.toStdString()
                                    << Rows(S("SELECT SL_DESCRIPTION FROM SCHEDULERLOG WHERE SL_LOGTYPE = 3"))
                                           .join(S("\n"))
                                           .toStdString();
    EXPECT_EQ(Calls().size(), 100);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUEACTION")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT SL_DESCRIPTION FROM SCHEDULERLOG WHERE SL_LOGTYPE = 2 AND SL_SCHEDULERTYPE = 1 ORDER BY SL_ID DESC")).toString(),
              S("100 acties te verwerken"));
}

TEST_F(DidditJobsTest, AnUnreachablePlatformStopsTheRunAndKeepsTheRows)
{
    StartPeer();
    // Nothing listens on port 1 of the loopback.
    FServer.Server().SetServerSetting(S("Diddit.BasisAdres"), S("https://127.0.0.1:1"));
    Queue("C", 1, 15);
    Queue("I", 1, 7);
    const TJobResult result = Run();
    EXPECT_EQ(result.Text, S("0 verzonden, 1 mislukt: zie het scheduler logboek."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUEACTION")).toInt(), 2);
    EXPECT_TRUE(Value(S("SELECT SL_DESCRIPTION FROM SCHEDULERLOG WHERE SL_LOGTYPE = 3 ORDER BY SL_ID DESC"))
                    .toString()
                    .startsWith(S("Diddit niet bereikt: ")));
    // Pupil 15 keeps having no state: it was not sent.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DIDDITSYNC WHERE DD_TYPE = 1 AND DD_SOURCE_FK = 15")).toInt(), 0);
}

TEST_F(DidditJobsTest, TheComparisonQueuesWhatOnlyTheSchoolHasAndCancelQueuesNothing)
{
    StartPeer();
    auto* form = OpenBeheer();
    ASSERT_NE(form, nullptr);

    // Pupils: only the school's records are queued, never a deletion.
    form->CBType->setCurrentIndex(0);
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->CDSData->Active());
    QString opQumo;
    QString opDiddit;
    EXPECT_TRUE(Modaldialogs::WithModal<TDidditCompareForm>([&] { Trigger(form, "AVergelijk"); },
                                                           [&](TDidditCompareForm& dialog) {
                                                               opQumo = dialog.MInQumo->toPlainText();
                                                               opDiddit = dialog.MInDiddit->toPlainText();
                                                               dialog.BOk->click();
                                                           }));
    EXPECT_EQ(Calls(), QStringList{S("GET /api/schools/") + S(cGuid) + S("/pupils")});
    EXPECT_TRUE(opDiddit.isEmpty());
    const QStringList gequeued = Rows(S("SELECT SQA_ACTION || SQA_SOURCE_FK FROM SYNCQUEUEACTION ORDER BY SQA_ID"));
    EXPECT_EQ(gequeued.size(), form->CDSData->RecordCount() - 1) << opQumo.toStdString();
    EXPECT_FALSE(gequeued.contains(S("C7")));
    EXPECT_TRUE(gequeued.contains(S("C15")));
    for (const QString& row : gequeued)
        EXPECT_TRUE(row.startsWith(S("C"))) << row.toStdString();
    Trigger(form, "AOphalen");

    // Class groups: the platform's own group is offered for deletion, one of
    // another institution is not; "Cancel" queues nothing.
    Exec(S("DELETE FROM SYNCQUEUEACTION"));
    form->CBType->setCurrentIndex(2);
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->CDSData->Active());
    EXPECT_TRUE(Modaldialogs::WithModal<TDidditCompareForm>([&] { Trigger(form, "AVergelijk"); },
                                                           [&](TDidditCompareForm& dialog) {
                                                               opDiddit = dialog.MInDiddit->toPlainText();
                                                               dialog.BCancel->click();
                                                           }));
    EXPECT_EQ(opDiddit, S("9Z"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUEACTION")).toInt(), 0);
}

TEST_F(DidditJobsTest, StudyGroupsOfTheLessonAllocationAreReadiedOnce)
{
    auto* form = OpenBeheer();
    ASSERT_NE(form, nullptr);
    form->CBType->setCurrentIndex(3);
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->CDSData->Active());
    // "1A, 2A" was made; "2A talen" was never sent and gets a line of the
    // active allocation (the draft allocation's lines do not count).
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_GROEPTYPE = 3, LTD_GROEP_FK = 2 WHERE LTD_ID = 2"));
    for (int keer = 0; keer < 2; ++keer) {
        Trigger(form, "ALesverdeling");
        EXPECT_EQ(Rows(S("SELECT DD_SOURCE_FK, DD_STATUS FROM DIDDITSYNC WHERE DD_TYPE = 15 ORDER BY DD_SOURCE_FK")),
                  (QStringList{S("1|3"), S("2|1")}));
        EXPECT_EQ(Rows(S("SELECT SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1 FROM SYNCQUEUEACTION")),
                  QStringList{S("C|15|2|2")});
    }
    // The reopened overview shows the new state.
    form->CDSData->Last();
    EXPECT_EQ(form->CDSData->FieldByName(S("Status"))->AsString(), S("Klaar om te maken"));
}

} // namespace

// The server's sender of the queued query calls against the loopback
// stand-in of the department's pupil register: an answer stored as the
// call's details, a refusal, no address set, a register out of reach and
// the sending thread.

#include "Discimuslink.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "Testserver.h"
#include "department/Discimusraadplegingjobs.h"
#include "department/Discimusrrjobs.h"
#include "department/Discimusverzender.h"
#include "net/Restclient.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Fixture with a test server and an HTTPS peer that plays the register. A test queues a call,
// tells the peer what to answer, runs a round of the sender and reads the result back from the
// tables.
class DiscimusVerzenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        QString error;
        // The peer has to run first, because its address and certificate file go into the server
        // settings below. A failed start ends the test here.
        ASSERT_TRUE(FPeer.Start(Testpaths::Path(Testpaths::NetPeers, "/discimus_peer.py"), {}, error))
            << error.toStdString();
        QFile token(FDir.filePath(S("token")));
        ASSERT_TRUE(token.open(QIODevice::WriteOnly));
        // The file ends in a line break on purpose: the first test expects the token in the
        // request header without it.
        token.write("proef-token-456\n");
        token.close();
        FServer.Server().SetServerSetting(S("DiscimusLinkURL"), FPeer.Base());
        FServer.Server().SetServerSetting(S("DiscimusLinkCAFile"), FPeer.CertFile());
        FServer.Server().SetServerSetting(S("DiscimusLinkTokenFile"), token.fileName());
        // The demo school's queries are answered or in progress already.
        FServer.Session()->Exec(S("DELETE FROM DISCIMUSJOB"));
    }

    // Places a query as the wizard does (job 342); its call id.
    qint64 Plaats(int djID, int callType, int jobType, const QString& params)
    {
        FServer.Session()->ExecuteJob(Discimusraadplegingjobs::JobRaadplegingAanmaken, -1,
                                      QVariantList{djID, -1, -1, callType, 2, jobType, params, S("extra")});
        return Value(S("SELECT DJ_WEBSERVICECALL_FK FROM DISCIMUSJOB WHERE DJ_ID = %1").arg(djID)).toLongLong();
    }

    // Sets the peer's answer for one query number through a control address of its own. It must be
    // called before the round that sends the query. This request does not show up in
    // FPeer.Requests().
    void Antwoord(int djID, int status, const QString& antwoord, const QString& melding = QString())
    {
        TQumoRestClient client;
        client.SetCAFile(FPeer.CertFile());
        QJsonObject o{{"raadpleging", djID}, {"status", status}, {"antwoord", antwoord}, {"melding", melding}};
        client.Post(FPeer.Base() + S("/__antwoord"), QJsonDocument(o).toJson(), S("application/json"));
    }

    QVariant Value(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // Status, code and the number of attempts of the call.
    QString Toestand(qint64 wcID)
    {
        return Value(S("SELECT WC_CALLSTATUS || WC_CALLFOUTCODE FROM WEBSERVICECALL WHERE WC_ID = %1").arg(wcID))
                   .toString()
               + S("/")
               + Value(S("SELECT COUNT(*) FROM WEBSERVICECALLDETAIL WHERE WCD_WEBSERVICECALL_FK = %1").arg(wcID))
                     .toString();
    }

    // Reads one column of the newest attempt, the one with the highest WCD_ID. The column name is
    // put into the SQL text, since a name cannot be a bound value.
    QString Laatste(const char* field, qint64 wcID)
    {
        return Value(S("SELECT %1 FROM WEBSERVICECALLDETAIL WHERE WCD_WEBSERVICECALL_FK = %2 ORDER BY WCD_ID DESC")
                         .arg(QString::fromLatin1(field))
                         .arg(wcID))
            .toString();
    }

    // One round, in a session of the server's own (no user), as the worker runs it.
    int Ronde()
    {
        std::unique_ptr<TEmbeddedSession> worker = FServer.Server().NewSession();
        return Discimusverzender::VerstuurWachtrij(*worker);
    }

    TTestServer FServer;
    THttpsTestPeer FPeer;
    QTemporaryDir FDir;
};

TEST_F(DiscimusVerzenderTest, AnAnsweredQueryKeepsTheAnswerAsTheCallsDetails)
{
    // Two lines with a Windows line break between them, to show that the answer is stored
    // unchanged and not split or parsed for this call type.
    const QString antwoord = S("{\"type\":1,\"id\":\"1001\"}\r\n{\"type\":2,\"id\":\"2001\"}");
    const qint64 wc = Plaats(901, 15, 2, S("Schooljaar=2025\r\nHoofdstructuur=311"));
    Antwoord(901, 200, antwoord);
    EXPECT_EQ(Toestand(wc), S("XX/0"));

    EXPECT_EQ(Ronde(), 1);
    EXPECT_EQ(Toestand(wc), S("VO/1"));
    EXPECT_EQ(Laatste("WCD_DETAILS", wc), antwoord);
    EXPECT_EQ(Laatste("WCD_FOUTCODE", wc), S("0"));
    EXPECT_FALSE(Value(S("SELECT WC_EERSTECALL FROM WEBSERVICECALL WHERE WC_ID = %1").arg(wc)).isNull());
    EXPECT_FALSE(Value(S("SELECT WC_LAATSTECALL FROM WEBSERVICECALL WHERE WC_ID = %1").arg(wc)).isNull());

    // Reading the requests also empties the peer's list. That is why the same call further down
    // must give 0 after a round without work.
    const QList<QJsonObject> requests = FPeer.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).value(S("target")).toString(), S("/raadplegingen"));
    EXPECT_EQ(requests.at(0).value(S("auth")).toString(), S("Bearer proef-token-456"));
    const QJsonObject body = requests.at(0).value(S("body")).toObject();
    EXPECT_EQ(body.value(S("raadpleging")).toInt(), 901);
    EXPECT_EQ(body.value(S("calltype")).toInt(), 15);
    EXPECT_FALSE(body.value(S("instellingsnummer")).toString().isEmpty());
    // The parameters are queued as one text with a line break between them and travel as an array
    // with one entry per line.
    EXPECT_EQ(body.value(S("parameters")).toArray(), (QJsonArray{S("Schooljaar=2025"), S("Hoofdstructuur=311")}));

    // Sent once: the next round has nothing to do.
    EXPECT_EQ(Ronde(), 0);
    EXPECT_EQ(FPeer.Requests().size(), 0);
}

// A refusal is a real answer, so the call ends at once with VF and is not tried again. The HTTP
// status 422 becomes the error code, where an accepted query stores 0.
TEST_F(DiscimusVerzenderTest, ARefusalEndsTheCallWithTheRegistersReason)
{
    const qint64 wc = Plaats(902, 601, 5, S("Schooljaar=2025"));
    Antwoord(902, 422, QString(), S("Onbekend schooljaar"));
    EXPECT_EQ(Ronde(), 1);
    EXPECT_EQ(Toestand(wc), S("VF/1"));
    EXPECT_EQ(Laatste("WCD_FOUTBOODSCHAP", wc), S("Onbekend schooljaar"));
    EXPECT_EQ(Laatste("WCD_FOUTCODE", wc), S("422"));
}

// A missing address ends the call at the first attempt with VC, without the retries that an
// unreachable register gets. The stored message names the setting that has to be filled in.
TEST_F(DiscimusVerzenderTest, WithoutAnAddressTheCallEndsWithACommunicationError)
{
    FServer.Server().SetServerSetting(S("DiscimusLinkURL"), QString());
    const qint64 wc = Plaats(903, 15, 2, S("Schooljaar=2025"));
    EXPECT_EQ(Ronde(), 1);
    EXPECT_EQ(Toestand(wc), S("VC/1"));
    EXPECT_EQ(Laatste("WCD_DETAILS", wc), Discimuslink::NietBereikbaarMelding());
    EXPECT_TRUE(Laatste("WCD_DETAILS", wc).contains(S("\"DiscimusLinkURL\"")));
    EXPECT_EQ(FPeer.Requests().size(), 0);
}

TEST_F(DiscimusVerzenderTest, ARegisterOutOfReachIsTriedAgainAFewTimes)
{
    // A port nobody listens on.
    FServer.Server().SetServerSetting(S("DiscimusLinkURL"), S("https://127.0.0.1:1"));
    const qint64 wc = Plaats(904, 15, 2, S("Schooljaar=2025"));
    // Runs one round less than the maximum. Each failed attempt leaves the call on RC, to be
    // picked up by the next round. With a maximum of 3 the states would be RC/1, RC/2 and then,
    // after the loop, VC/3.
    for (int poging = 1; poging < Discimusverzender::MaxPogingen; ++poging) {
        EXPECT_EQ(Ronde(), 1);
        EXPECT_EQ(Toestand(wc), S("RC/%1").arg(poging));
    }
    EXPECT_EQ(Ronde(), 1);
    EXPECT_EQ(Toestand(wc), S("VC/%1").arg(Discimusverzender::MaxPogingen));
    EXPECT_TRUE(Laatste("WCD_DETAILS", wc).startsWith(S("Het Discimus-register is niet bereikbaar")));
    // VC is final: the call is no longer picked up, so the number of attempts cannot pass the
    // maximum.
    EXPECT_EQ(Ronde(), 0);
}

TEST_F(DiscimusVerzenderTest, TheSendingThreadSendsWhatIsQueued)
{
    const qint64 wc = Plaats(905, 15, 2, S("Schooljaar=2025"));
    Antwoord(905, 200, S("regel"));
    // Ten minutes between rounds means the test relies on the first round coming right after
    // Start. The deadline of 60 seconds keeps a thread that never finishes a round from hanging
    // the test.
    TDiscimusVerzender verzender(FServer.Server(), std::chrono::minutes(10));
    verzender.Start();
    QDeadlineTimer deadline(std::chrono::seconds(60));
    while (verzender.Rondes() < 1 && !deadline.hasExpired())
        QThread::msleep(20);
    // Stopped before the checks, so that they do not read the tables while the thread is still at
    // work.
    verzender.Stop();
    EXPECT_GE(verzender.Rondes(), 1);
    EXPECT_EQ(Toestand(wc), S("VO/1"));
}

TEST_F(DiscimusVerzenderTest, ANationalNumberFromTheRegisterLandsOnThePupil)
{
    // Pupil 15 alone lacks a number in the secondary school.
    FServer.Session()->Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '10000000001' WHERE LL_ID <> 15 AND "
                              "COALESCE(LL_RIJKSREGISTERNR, '') = ''"));
    FServer.Session()->Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL WHERE LL_ID = 15"));
    FServer.Session()->ExecuteJob(Discimusrrjobs::JobRijksregisternummers, 7001,
                                  QVariantList{2, Sysutils::QDateToDateTime(QDate(2025, 9, 1)),
                                               Sysutils::QDateToDateTime(QDate(2026, 6, 30))});
    const qint64 wc =
        Value(S("SELECT DRR_WEBSERVICECALL_FK FROM DISCIMUSRRVERZOEK WHERE DRR_LEERLING_FK = 15")).toLongLong();
    ASSERT_GT(wc, 0);
    // This call has no row in DISCIMUSJOB, so the peer knows it by the id of the call itself. The
    // answer holds two numbers, and the one after rijksregisternummer must reach the pupil, not
    // the first one.
    Antwoord(int(wc), 200, S("bisnummer=15051000111\nrijksregisternummer=14061500234"));
    EXPECT_EQ(Ronde(), 1);
    EXPECT_EQ(Toestand(wc), S("VO/1"));
    // value(0) gives an empty object when nothing was sent, so the checks fail instead of reading
    // past the end of the list.
    const QJsonObject body = FPeer.Requests().value(0).value(S("body")).toObject();
    EXPECT_EQ(body.value(S("calltype")).toInt(), 340);
    EXPECT_TRUE(body.value(S("parameters")).toArray().contains(S("leerling=15")));
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = 15")).toString(), S("14061500234"));
}

TEST_F(DiscimusVerzenderTest, AnAdmissionConditionAnswerFillsThePupilsQuery)
{
    // The calls are inserted straight away in state XX, so the sender picks them up without a job
    // that places them. Each is tied to its row through TV_WEBSERVICECALL_FK.
    FServer.Session()->Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, "
                              "WC_SCHOOL_FK, WC_FLAGS) VALUES (88001, 380, 'X', 'X', 2, 0), "
                              "(88002, 466, 'X', 'X', 2, 0)"));
    FServer.Session()->Exec(S("INSERT INTO TOELATINGSVOORWAARDE (TV_ID, TV_LEERLING_FK, TV_SCHOOLJAAR_FK, TV_JOBTYPE, "
                              "TV_WEBSERVICECALL_FK, TV_FLAGS) VALUES (88001, 16, 1, 380, 88001, 0), "
                              "(88002, 16, 1, 466, 88002, 0)"));
    Antwoord(88001, 200, S("eindresultaat=Onbepaald\nberekendop=2025-06-20"));
    Antwoord(88002, 422, QString(), S("Leerling onbekend"));
    EXPECT_EQ(Ronde(), 2);
    // In SQL a null in any part makes the whole joined text null, so this one comparison also
    // proves that all three columns were filled. The values come from the name=value lines of the
    // answer, which TV_RESULTAAT keeps in full.
    EXPECT_EQ(Value(S("SELECT TV_FLAGS || '|' || TV_EINDRESULTAAT || '|' || TV_BEREKENDOP FROM TOELATINGSVOORWAARDE "
                      "WHERE TV_ID = 88001"))
                  .toString(),
              S("768|Onbepaald|2025-06-20"));
    EXPECT_EQ(Value(S("SELECT TV_RESULTAAT FROM TOELATINGSVOORWAARDE WHERE TV_ID = 88001")).toString(),
              S("eindresultaat=Onbepaald\nberekendop=2025-06-20"));
    // A refusal leaves the flags at 0 and stores only the register's reason with the pupil's
    // query.
    EXPECT_EQ(Value(S("SELECT TV_FLAGS || '|' || TV_FOUTBOODSCHAP FROM TOELATINGSVOORWAARDE WHERE TV_ID = 88002"))
                  .toString(),
              S("0|Leerling onbekend"));
}

} // namespace

// The server's sender of the queued query calls against the loopback
// stand-in of the department's pupil register: an answer stored as the
// call's details, a refusal, no address set, a register out of reach and
// the sending thread.

#include "Discimuslink.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "Testserver.h"
#include "department/Discimusraadplegingjobs.h"
#include "department/Discimusverzender.h"
#include "net/Restclient.h"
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

class DiscimusVerzenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        QString error;
        ASSERT_TRUE(FPeer.Start(Testpaths::Path(Testpaths::NetPeers, "/discimus_peer.py"), {}, error))
            << error.toStdString();
        QFile token(FDir.filePath(S("token")));
        ASSERT_TRUE(token.open(QIODevice::WriteOnly));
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

    const QList<QJsonObject> requests = FPeer.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).value(S("target")).toString(), S("/raadplegingen"));
    EXPECT_EQ(requests.at(0).value(S("auth")).toString(), S("Bearer proef-token-456"));
    const QJsonObject body = requests.at(0).value(S("body")).toObject();
    EXPECT_EQ(body.value(S("raadpleging")).toInt(), 901);
    EXPECT_EQ(body.value(S("calltype")).toInt(), 15);
    EXPECT_FALSE(body.value(S("instellingsnummer")).toString().isEmpty());
    EXPECT_EQ(body.value(S("parameters")).toArray(), (QJsonArray{S("Schooljaar=2025"), S("Hoofdstructuur=311")}));

    // Sent once: the next round has nothing to do.
    EXPECT_EQ(Ronde(), 0);
    EXPECT_EQ(FPeer.Requests().size(), 0);
}

TEST_F(DiscimusVerzenderTest, ARefusalEndsTheCallWithTheRegistersReason)
{
    const qint64 wc = Plaats(902, 601, 5, S("Schooljaar=2025"));
    Antwoord(902, 422, QString(), S("Onbekend schooljaar"));
    EXPECT_EQ(Ronde(), 1);
    EXPECT_EQ(Toestand(wc), S("VF/1"));
    EXPECT_EQ(Laatste("WCD_FOUTBOODSCHAP", wc), S("Onbekend schooljaar"));
    EXPECT_EQ(Laatste("WCD_FOUTCODE", wc), S("422"));
}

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
    for (int poging = 1; poging < Discimusverzender::MaxPogingen; ++poging) {
        EXPECT_EQ(Ronde(), 1);
        EXPECT_EQ(Toestand(wc), S("RC/%1").arg(poging));
    }
    EXPECT_EQ(Ronde(), 1);
    EXPECT_EQ(Toestand(wc), S("VC/%1").arg(Discimusverzender::MaxPogingen));
    EXPECT_TRUE(Laatste("WCD_DETAILS", wc).startsWith(S("Het Discimus-register is niet bereikbaar")));
    EXPECT_EQ(Ronde(), 0);
}

TEST_F(DiscimusVerzenderTest, TheSendingThreadSendsWhatIsQueued)
{
    const qint64 wc = Plaats(905, 15, 2, S("Schooljaar=2025"));
    Antwoord(905, 200, S("regel"));
    TDiscimusVerzender verzender(FServer.Server(), std::chrono::minutes(10));
    verzender.Start();
    QDeadlineTimer deadline(std::chrono::seconds(60));
    while (verzender.Rondes() < 1 && !deadline.hasExpired())
        QThread::msleep(20);
    verzender.Stop();
    EXPECT_GE(verzender.Rondes(), 1);
    EXPECT_EQ(Toestand(wc), S("VO/1"));
}

} // namespace

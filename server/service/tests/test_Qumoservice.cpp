// The application server on the network: clients on loopback against a
// qumoserver service over a school database file.

#include "Qumoservice.h"
#include "Testserver.h"
#include "db/Netappserver.h"
#include "Embeddedserver.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "rtl/Currency.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Compared with the server's message as a whole, so a change of one character in that text on the
// server makes the conflict test fail.
const QString RowChanged = QStringLiteral("Het record werd intussen door een andere gebruiker gewijzigd of verwijderd");

// Each test gets a fixture of its own, and with it a new folder, database and service. The order
// of the members matters: they are destroyed from last to first, so the service goes before the
// server it was built on, and the folder with the database file goes last.
class QumoServiceTest : public ::testing::Test
{
protected:
    // An ASSERT that fails here keeps the test body from running, so the tests may use FServer and
    // FService without a check.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FServer = std::make_unique<TTestServer>(FDir.filePath(QStringLiteral("school.db")));
        FService = StartService(0);
    }

    // Port 0 lets the system choose a free port, which callers then ask from Port(); the restart
    // test passes the earlier port instead. Each service started in one test gets the same
    // database and data folder, which is what lets a second one take over from the first.
    std::unique_ptr<TQumoService> StartService(quint16 port)
    {
        TServiceConfig config;
        config.Address = QStringLiteral("127.0.0.1");
        config.Port = port;
        config.DataFolder = FDir.path();
        config.Workers = 4;
        auto service = std::make_unique<TQumoService>(FServer->Server(), config);
        service->Start();
        return service;
    }

    // A client that trusts the service's certificate on first sight.
    std::shared_ptr<TNetworkAppServer> Client(quint16 port = 0)
    {
        TNetworkServerOptions options;
        options.Host = QStringLiteral("127.0.0.1");
        // Port 0 means the service running now. It is looked up when the client is made, so after
        // a restart on another port only new clients would follow.
        options.Port = port ? port : FService->Port();
        // Keeps each fingerprint it is asked about, so a test can count the questions as well as
        // compare the text. The callback uses the fixture, so a client must not outlive it; the
        // clients here are locals of the test body.
        options.ConfirmCertificate = [this](const QString& fingerprint) {
            FShown << fingerprint;
            return true;
        };
        options.ConnectTimeout = std::chrono::seconds(5);
        options.CallTimeout = std::chrono::seconds(30);
        return std::make_shared<TNetworkAppServer>(options);
    }

    // Each call logs in a new client with a session of its own, so two calls act as two users at
    // work. EXPECT is used because ASSERT cannot stand in a function that returns a value; after a
    // failed login the client is still returned, and the calls that follow fail.
    std::shared_ptr<TNetworkAppServer> Admin()
    {
        auto client = Client();
        const TLoginResult login = client->ValidateUser(TTestServer::AdminName, TTestServer::AdminPassword);
        EXPECT_TRUE(login.Valid) << login.Message.toStdString();
        return client;
    }

    // Reads by field name, so the order of the columns is free. The row must exist: at() does no
    // bounds check in a release build, hence the checks for rows before the calls.
    static QVariant Value(const TDataPacket& packet, int row, const QString& field)
    {
        return packet.Rows.at(row).at(packet.FieldIndex(field));
    }

    // Builds a change of one field. The old values carry the key and what the caller believes is
    // stored; the new values carry the changed field alone. Passing an outdated oldValue is how a
    // test plays a user who has not seen another's change.
    static TUpdateRecord Modify(const QVariant& id, const QString& field, const QVariant& oldValue, const QVariant& newValue)
    {
        TUpdateRecord r;
        r.Kind = TUpdateKind::ukModify;
        r.OldValues = {{QStringLiteral("LL_ID"), id}, {field, oldValue}};
        r.NewValues = {{field, newValue}};
        return r;
    }

    QTemporaryDir FDir;
    std::unique_ptr<TTestServer> FServer;
    std::unique_ptr<TQumoService> FService;
    QStringList FShown;
};

TEST_F(QumoServiceTest, WhatOneClientWritesTheOtherReadsAndASecondWriterOfTheSameRowIsRefused)
{
    auto first = Admin();
    auto second = Admin();
    const TDataPacket before = first->GetRecords(QStringLiteral("DSPLeerlingen"), {});
    ASSERT_FALSE(before.Rows.isEmpty());
    const QVariant id = Value(before, 0, QStringLiteral("LL_ID"));
    const QString name = Value(before, 0, QStringLiteral("LL_NAAM")).toString();

    // Both read the row; the first one's change goes through.
    TApplyResult result = first->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {},
                                              {Modify(id, QStringLiteral("LL_NAAM"), name, QStringLiteral("Eerste"))}, 0);
    EXPECT_EQ(result.Applied, 1);
    EXPECT_TRUE(result.Errors.isEmpty());
    const TDataPacket seen = second->GetRecords(QStringLiteral("DSPLeerlingen"), {});
    // Without this flag the test would also pass when the row is missing from the packet, as the
    // checks inside the loop would then not run.
    bool found = false;
    for (int row = 0; row < seen.Rows.size(); ++row) {
        if (Value(seen, row, QStringLiteral("LL_ID")) == id) {
            found = true;
            EXPECT_EQ(Value(seen, row, QStringLiteral("LL_NAAM")).toString(), QStringLiteral("Eerste"));
            // The delta named only LL_NAAM, so this name was not given by the caller; it has to
            // come from the login.
            EXPECT_EQ(Value(seen, row, QStringLiteral("LL_VERANDERDDOOR")).toString(), TTestServer::AdminName);
        }
    }
    EXPECT_TRUE(found);

    // The second one still holds the old name: his change is refused with
    // the server's message, and the first one's stays.
    result = second->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {},
                                  {Modify(id, QStringLiteral("LL_NAAM"), name, QStringLiteral("Tweede"))}, -1);
    EXPECT_EQ(result.Applied, 0);
    // ASSERT, since first() on an empty list is not allowed.
    ASSERT_EQ(result.Errors.size(), 1);
    EXPECT_EQ(result.Errors.first().Message, RowChanged);
    // Reads the table directly, past both clients, to show that the refused change left no trace
    // in the database.
    QSqlQuery q = FServer->Session()->Exec(QStringLiteral("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = :ID"),
                                           {{QStringLiteral("ID"), id}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Eerste"));
}

TEST_F(QumoServiceTest, RightsAndLoginsAreCheckedAsByTheEmbeddedServer)
{
    // A user without a single right: the login succeeds, and what is refused afterwards is refused
    // for lack of rights.
    FServer->CreateUser(QStringLiteral("lezer"), {});
    auto client = Client();
    // Nothing works before a login, and a wrong password says no more than that.
    try {
        client->GetRecords(QStringLiteral("DSPLeerlingen"), {});
        // Reached only when the call does not throw; without it a read that succeeds would pass
        // unnoticed.
        ADD_FAILURE() << "read before login";
    } catch (const EServerError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Niet aangemeld"))) << e.Message().toStdString();
    }
    const TLoginResult wrong = client->ValidateUser(QStringLiteral("lezer"), QStringLiteral("fout-wachtwoord"));
    EXPECT_FALSE(wrong.Valid);
    EXPECT_EQ(wrong.Message, QStringLiteral("Ongeldige gebruikersnaam of wachtwoord"));

    ASSERT_TRUE(client->ValidateUser(QStringLiteral("lezer"), TTestServer::UserPassword(QStringLiteral("lezer"))).Valid);
    // The same user at the embedded server supplies the text to compare with. The network client
    // must then show that message word for word, without additions from the transport.
    const auto embedded = FServer->Login(QStringLiteral("lezer"));
    QString local;
    try {
        embedded->Server().GetRecords(QStringLiteral("DSPLeerlingen"), {});
    } catch (const EServerError& e) {
        local = e.Message();
    }
    // If the embedded server had not refused, local would still be empty; stopping here keeps the
    // comparison below from resting on an empty text.
    ASSERT_TRUE(local.startsWith(QStringLiteral("Onvoldoende rechten"))) << local.toStdString();
    try {
        client->GetRecords(QStringLiteral("DSPLeerlingen"), {});
        ADD_FAILURE() << "read without the right";
    } catch (const EServerError& e) {
        EXPECT_EQ(e.Message(), local);
    }
    // Handing out a new id for a provider asks for rights too, not just reading its rows.
    try {
        client->GetNewID(QStringLiteral("DSPLeerlingen"));
        ADD_FAILURE() << "id without the right";
    } catch (const EServerError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Onvoldoende rechten"))) << e.Message().toStdString();
    }
}

TEST_F(QumoServiceTest, SessionsLiveInTheDatabaseAsHashesAndExpire)
{
    auto client = Admin();
    auto other = Admin();
    EXPECT_GT(client->GetNewID(QStringLiteral("GEN_JOBID")), 0);
    // Two logins, so two rows. MIN looks at the shortest hash, so neither of the two can be below
    // 64 characters.
    QSqlQuery q = FServer->Session()->Exec(QStringLiteral("SELECT COUNT(*), MIN(LENGTH(SS_TOKENHASH)) FROM SERVERSESSIE"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toInt(), 64);
    // An unfinished select can keep the database locked; it is let go before the UPDATE that
    // follows.
    q.finish();

    // The session is only as old as its last use; one unused too long is gone.
    FServer->Session()->Exec(QStringLiteral("UPDATE SERVERSESSIE SET SS_VERLOOPT = '2000-01-01T00:00:00.000'"));
    int expired = 0;
    // Counts the calls of the handler: one refused call must report the expiry once, next to the
    // exception.
    client->OnSessionExpired = [&] { ++expired; };
    EXPECT_THROW(client->GetProviderNames(), ESessionExpired);
    EXPECT_EQ(expired, 1);
    // The UPDATE had no WHERE, so the session of the second client has expired as well.
    EXPECT_THROW(other->GetProviderNames(), ESessionExpired);
    // Signing in again gives a new session.
    ASSERT_TRUE(client->ValidateUser(TTestServer::AdminName, TTestServer::AdminPassword).Valid);
    EXPECT_FALSE(client->GetProviderNames().isEmpty());

    // Logging out ends the session on the server.
    client->CloseSession();
    // Expired rows may still be in the table, so only live ones are counted. The times are ISO
    // texts and compare as texts: '2000-01-01T00:00:00.000' sorts before '2001' and is left out,
    // while a session issued today would be counted.
    q = FServer->Session()->Exec(QStringLiteral("SELECT COUNT(*) FROM SERVERSESSIE WHERE SS_VERLOOPT > '2001'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(QumoServiceTest, CallsThatOnlyReadLeaveTheSessionRowAsItWas)
{
    auto client = Admin();
    // There is one login in this test, so MAX gives the expiry of that one session. The query is
    // local to the lambda and is released on return, before the next call writes.
    const auto expiry = [&] {
        QSqlQuery q = FServer->Session()->Exec(QStringLiteral("SELECT MAX(SS_VERLOOPT) FROM SERVERSESSIE"));
        return q.next() ? q.value(0).toString() : QString();
    };
    const QString issued = expiry();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(client->GetRecords(QStringLiteral("DSPLeerlingen"), {}).Rows.isEmpty());
    // Equal to the millisecond: a read soon after the login must not write to the session row.
    EXPECT_EQ(expiry(), issued);
    // A row not renewed for over a minute is renewed by the next call.
    FServer->Session()->Exec(QStringLiteral("UPDATE SERVERSESSIE SET SS_VERLOOPT = :T"),
                             {{QStringLiteral("T"), QDateTime::currentDateTime().addSecs(3600).toString(
                                                        QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))}});
    // The expiry now stands one hour ahead, as for a session left unused for a while. The next
    // call passes the test only if it moves the expiry beyond that hour. Comparing the texts works
    // because the format has a fixed width, from year down to milliseconds.
    const QString old = expiry();
    client->GetProviderNames();
    EXPECT_GT(expiry(), old);
}

TEST_F(QumoServiceTest, TheCertificateIsTrustedOnFirstSightAndAChangedOneIsRefused)
{
    auto client = Admin();
    // Connecting and logging in together ask one question. ASSERT also guards the first() below.
    ASSERT_EQ(FShown.size(), 1);
    EXPECT_EQ(FShown.first(), FService->Fingerprint());
    EXPECT_EQ(client->ServerFingerprint(), FService->Fingerprint());

    // Built by hand instead of through Client(), whose callback accepts each certificate.
    TNetworkServerOptions options;
    options.Host = QStringLiteral("127.0.0.1");
    options.Port = FService->Port();
    options.ConnectTimeout = std::chrono::seconds(5);
    // Refused by the user: no connection.
    options.ConfirmCertificate = [](const QString&) { return false; };
    EXPECT_THROW(TNetworkAppServer(options).Connect(), EConnectionLost);
    // Remembered: no question.
    options.Fingerprint = FService->Fingerprint();
    // Being asked would now throw, so a needless question cannot go by as a silent yes or no.
    options.ConfirmCertificate = [](const QString&) -> bool { throw std::logic_error("asked again"); };
    EXPECT_NO_THROW(TNetworkAppServer(options).Connect());
    // Another certificate than the remembered one: refused without a question.
    options.Fingerprint = QStringLiteral("00:11");
    try {
        TNetworkAppServer(options).Connect();
        ADD_FAILURE() << "changed certificate accepted";
    } catch (const EConnectionLost& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("is veranderd"))) << e.Message().toStdString();
    }
    // The key the service made is its owner's alone.
    EXPECT_EQ(QFile::permissions(FDir.filePath(QStringLiteral("qumoserver.key")))
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_F(QumoServiceTest, AConnectionDroppedAfterItsHandshakeIsNoChangedCertificate)
{
    auto client = Admin();
    // A peer with the service's own certificate that drops every
    // connection once the handshake is done.
    PeerProcess peer(Testpaths::Path(Testpaths::DataDir, "/drop_peer.py"),
                     {FDir.filePath(QStringLiteral("qumoserver.crt")), FDir.filePath(QStringLiteral("qumoserver.key"))});
    ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
    TNetworkServerOptions options;
    options.Host = QStringLiteral("127.0.0.1");
    options.Port = peer.Port();
    options.ConnectTimeout = std::chrono::seconds(5);
    // The remembered fingerprint in another spelling still is the same one.
    options.Fingerprint = FService->Fingerprint().toLower();
    try {
        TNetworkAppServer(options).Connect();
        ADD_FAILURE() << "a dropped connection was taken for a connection";
    } catch (const EConnectionLost& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("verbrak de verbinding"))) << e.Message().toStdString();
        // A user told about a certificate would look for the wrong cause, so the message must
        // speak of the connection alone.
        EXPECT_FALSE(e.Message().contains(QStringLiteral("certificaat"))) << e.Message().toStdString();
    }
}

TEST_F(QumoServiceTest, AStoppedServerIsReportedAndTheClientsGoOnAfterARestart)
{
    auto client = Admin();
    const quint16 port = FService->Port();
    // The rows written below carry this id, so the count afterwards sees the rows of this test and
    // no others.
    const qint64 job = client->GetNewID(QStringLiteral("GEN_JOBID"));

    // Writers apply deltas of 20 rows while the server stops: each delta is
    // one transaction, so the rows come in whole deltas.
    std::atomic<bool> stop{false};
    std::atomic<int> lost{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 3; ++w) {
        // The writers share one client, so its calls run side by side. The number w is captured by
        // value, because the loop variable changes while the threads are running; the rest is
        // shared by reference and must live until the joins.
        writers.emplace_back([&, w] {
            while (!stop) {
                QList<TUpdateRecord> delta;
                for (int i = 0; i < 20; ++i) {
                    TUpdateRecord r;
                    r.Kind = TUpdateKind::ukInsert;
                    r.NewValues = {{QStringLiteral("J_JOBID"), job}, {QStringLiteral("J_JOBTYPE"), 1},
                                   {QStringLiteral("J_INTEGER1"), w}};
                    delta << r;
                }
                try {
                    client->ApplyUpdates(QStringLiteral("DSPInsertJobdata"), {}, delta, 0);
                } catch (const EConnectionLost&) {
                    // A lost connection ends this writer. After a server error it tries again,
                    // until the stop flag is set or the connection is gone.
                    ++lost;
                    return;
                } catch (const EServerError&) {
                    // Waiting when the server stopped: not done.
                }
            }
        });
    }
    // Gives the writers time to complete at least one delta; the check for more than zero rows
    // depends on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The service stops before the flag is set, so the writers are still calling and run into the
    // stopped service. The other way round they could leave their loop in peace, and lost might
    // stay 0.
    FService->Stop();
    stop = true;
    for (std::thread& t : writers)
        t.join();
    EXPECT_GT(lost.load(), 0);
    try {
        client->GetProviderNames();
        ADD_FAILURE() << "call to a stopped server";
    } catch (const EConnectionLost& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("niet bereikbaar"))) << e.Message().toStdString();
    }
    QSqlQuery q = FServer->Session()->Exec(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = :JOB"),
                                           {{QStringLiteral("JOB"), job}});
    ASSERT_TRUE(q.next());
    const int rows = q.value(0).toInt();
    EXPECT_GT(rows, 0);
    // 140 rows are seven whole deltas and pass; 150 would leave a remainder of 10, a delta written
    // by half.
    EXPECT_EQ(rows % 20, 0) << rows;
    q.finish();

    // A new server process on the same port and database: the client's
    // session is still good.
    FService.reset();
    FService = StartService(port);
    EXPECT_FALSE(client->GetProviderNames().isEmpty());
    // A higher number than before the stop: the restarted service goes on with the series and does
    // not begin anew.
    EXPECT_GT(client->GetNewID(QStringLiteral("GEN_JOBID")), job);
}

TEST_F(QumoServiceTest, ValuesKeepTheirTypesOnTheWay)
{
    auto client = Admin();
    const qint64 job = client->GetNewID(QStringLiteral("GEN_JOBID"));
    TUpdateRecord r;
    r.Kind = TUpdateKind::ukInsert;
    const QDate date(2026, 2, 28);
    // The values cover a number, a text outside ASCII, a date and an empty QVariant, which must
    // come back as null and not as 0.
    r.NewValues = {{QStringLiteral("J_JOBID"), job}, {QStringLiteral("J_JOBTYPE"), 7},
                   {QStringLiteral("J_SHORTTEXT1"), QStringLiteral("één € ü")}, {QStringLiteral("J_DATE1"), date},
                   {QStringLiteral("J_INTEGER1"), QVariant()}};
    const TApplyResult result = client->ApplyUpdates(QStringLiteral("DSPInsertJobdata"), {}, {r}, 0);
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.first().Message.toStdString();
    const TDataPacket packet = client->GetRecords(QStringLiteral("DSPJobData"), {{QStringLiteral("JobID"), job}});
    // The same read without the network gives the expected fields and values, so the test needs no
    // list of columns.
    const TDataPacket local = FServer->Session()->GetRecords(QStringLiteral("DSPJobData"), {{QStringLiteral("JobID"), job}});
    ASSERT_EQ(packet.Rows.size(), 1);
    ASSERT_EQ(packet.Fields.size(), local.Fields.size());
    for (int i = 0; i < local.Fields.size(); ++i) {
        EXPECT_EQ(packet.Fields.at(i).Name, local.Fields.at(i).Name);
        // Types are compared apart from the values, because two QVariants holding different kinds
        // of number can still compare equal.
        EXPECT_EQ(packet.Fields.at(i).DataType, local.Fields.at(i).DataType) << local.Fields.at(i).Name.toStdString();
        EXPECT_EQ(packet.Fields.at(i).InKey, local.Fields.at(i).InKey);
        EXPECT_EQ(packet.Rows.first().at(i), local.Rows.first().at(i)) << local.Fields.at(i).Name.toStdString();
    }
    EXPECT_EQ(Value(packet, 0, QStringLiteral("J_SHORTTEXT1")).toString(), QStringLiteral("één € ü"));
    EXPECT_TRUE(Value(packet, 0, QStringLiteral("J_INTEGER1")).isNull());
    // The length is given because the data starts with a zero byte; without it the array would be
    // taken as an empty C string.
    client->SetFileData(QStringLiteral("proef.bin"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(client->GetFileData(QStringLiteral("proef.bin")), QByteArray("\x00\x01\xff", 3));
    // Only the date, as the clock moves on between the two readings.
    EXPECT_EQ(client->GetServerDateTime().date(), QDate::currentDate());
}

// A job's data names the type of each element (8, 16 or 32 bits, amounts,
// dates, texts, yes/no, unassigned): the job gets them as the client sent
// them, as from the embedded server.
TEST_F(QumoServiceTest, JobDataKeepsTheTypesOfItsElementsOverTheNetwork)
{
    QList<int> received;
    TServerJobHandler recorder;
    // Records the type id of each element, with 0 for an unassigned one. It writes into a local of
    // this test, so the job may not run after the test body has ended.
    recorder.Execute = [&received](TEmbeddedSession&, int, const QVariant& jobData) {
        for (const QVariant& v : jobData.toList())
            received << (v.isValid() ? v.metaType().id() : 0);
        return TJobResult{};
    };
    recorder.RightsKey = QStringLiteral("*");
    // The service was started on this same server object, so a handler registered now can be
    // reached by the clients. The recorder is moved from and not used again.
    FServer->Server().RegisterJobHandler(9958, std::move(recorder));
    // The narrow numbers need fromValue, as a bare literal such as 42 becomes an int. The value 3
    // would fit any of the integer types, so its type has to travel along and cannot be derived
    // from the number.
    const QVariantList data{QVariant::fromValue<qint8>(-1), QVariant::fromValue<quint8>(3),
                            QVariant::fromValue<quint16>(21014), 42, QStringLiteral("X"), QDate(2025, 9, 15),
                            QVariant::fromValue(Currency(150)), true, QVariant()};
    auto client = Admin();
    client->ExecuteJob(9958, -1, QVariant(data));
    EXPECT_EQ(received, (QList<int>{QMetaType::SChar, QMetaType::UChar, QMetaType::UShort, QMetaType::Int,
                                    QMetaType::QString, QMetaType::QDate, QMetaType::fromType<Currency>().id(),
                                    QMetaType::Bool, 0}));
}

// A text that carries bytes two to a character (lone surrogates and zero
// characters among them) reaches the job as it was sent.
TEST_F(QumoServiceTest, JobDataTextsKeepEveryCharacterOverTheNetwork)
{
    QVariantList received;
    TServerJobHandler recorder;
    recorder.Execute = [&received](TEmbeddedSession&, int, const QVariant& jobData) {
        received = jobData.toList();
        return TJobResult{};
    };
    recorder.RightsKey = QStringLiteral("*");
    FServer->Server().RegisterJobHandler(9957, std::move(recorder));
    // 0xD878 and 0xDC0A form a valid surrogate pair, 0xDFFF stands alone, and the last character
    // is zero. A plain conversion to UTF-8 would replace the lone one, and handling as a C string
    // would cut off at the zero.
    QString bytes;
    for (const char16_t c : {char16_t(0x4241), char16_t(0xD878), char16_t(0xDC0A), char16_t(0xDFFF), char16_t(0)})
        bytes += QChar(c);
    const QVariantList data{bytes, QStringLiteral("één € ü")};
    Admin()->ExecuteJob(9957, -1, QVariant(data));
    ASSERT_EQ(received.size(), 2);
    // It must arrive as a text, not as a byte array with the same content.
    EXPECT_EQ(received.at(0).metaType().id(), QMetaType::QString);
    EXPECT_EQ(received.at(0).toString(), bytes);
    EXPECT_EQ(received.at(1).toString(), QStringLiteral("één € ü"));
}

TEST_F(QumoServiceTest, JobsAndFreeSelectsKeepTheirFencesOverTheNetwork)
{
    FServer->CreateUser(QStringLiteral("leerkracht"), {{QStringLiteral("TLeerlingBrowseForm"), 1}});
    auto client = Client();
    ASSERT_TRUE(client->ValidateUser(QStringLiteral("leerkracht"), TTestServer::UserPassword(QStringLiteral("leerkracht"))).Valid);

    // The class list job: prepared on the server, its rows read back.
    const qint64 job = client->GetNewID(QStringLiteral("GEN_JOBID"));
    // The job id ties the three steps together: the rows are prepared, read and cleaned under the
    // same number, and CleanJob gets the same arguments as PrepareJob.
    client->PrepareJob(14, int(job), QVariantList{1, QDate(2025, 10, 1), 0});
    const TDataPacket classes = client->GetRecords(QStringLiteral("DSPKlasSelector"), {{QStringLiteral("JobID"), job}});
    EXPECT_FALSE(classes.Rows.isEmpty());
    client->CleanJob(14, int(job), QVariantList{1, QDate(2025, 10, 1), 0});
    EXPECT_TRUE(client->GetRecords(QStringLiteral("DSPKlasSelector"), {{QStringLiteral("JobID"), job}}).Rows.isEmpty());
    // Another user's job rows stay his.
    auto admin = Admin();
    // No job is prepared under this id, so the refusal depends on whose id it is and not on rows
    // being there. The user's own id without rows gave an empty packet just above; this one must
    // throw.
    const qint64 adminJob = admin->GetNewID(QStringLiteral("GEN_JOBID"));
    EXPECT_THROW(client->GetRecords(QStringLiteral("DSPKlasSelector"), {{QStringLiteral("JobID"), adminJob}}), EServerError);

    // Free selects: rows of what the user may read, limited; never the
    // server's own tables, nothing but a select.
    const TDataPacket two = client->OpenFreeSelect(QStringLiteral("SELECT LL_NAAM FROM LEERLING ORDER BY LL_ID"), {}, 2);
    EXPECT_EQ(two.Rows.size(), 2);
    for (const QString& select : {QStringLiteral("SELECT SS_TOKENHASH FROM SERVERSESSIE"),
                                  QStringLiteral("SELECT GB_HASH FROM GEBRUIKER"),
                                  QStringLiteral("DELETE FROM LEERLING")}) {
        EXPECT_THROW(client->OpenFreeSelect(select, {}, 0), EServerError) << select.toStdString();
    }
    // The count is taken directly from the table, to show that the refused DELETE removed nothing
    // and was not merely reported as an error.
    QSqlQuery q = FServer->Session()->Exec(QStringLiteral("SELECT COUNT(*) FROM LEERLING"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 40); // the pupils and the adult-education participants
}

// No fixture, since reading an address needs neither a database nor a service.
TEST(NetAppServerAddress, ParsesHostAndPort)
{
    struct TCase
    {
        const char* Text;
        bool Ok;
        const char* Host;
        quint16 Port;
    };
    // An IPv6 address stands in brackets because its own colons would be confused with the one
    // before the port. Port 0 is refused, and so is 70000: it is above 65535 and would become 4464
    // if simply cut to 16 bits.
    const TCase cases[] = {
        {"server.school.be", true, "server.school.be", Netappserver::DefaultPort},
        {"10.0.0.5:9000", true, "10.0.0.5", 9000},
        {"[::1]:8000", true, "::1", 8000},
        {"[::1]", true, "::1", Netappserver::DefaultPort},
        {"host:0", false, "", 0},
        {"host:70000", false, "", 0},
        {"host:abc", false, "", 0},
        {"", false, "", 0},
        {"wss://host/pad", false, "", 0},
    };
    for (const TCase& c : cases) {
        QString host;
        quint16 port = 0;
        EXPECT_EQ(Netappserver::ParseAddress(QString::fromUtf8(c.Text), host, port), c.Ok) << c.Text;
        // Host and port are checked only after a success; what they hold after a refused address
        // is left open, so callers must look at the result first.
        if (c.Ok) {
            EXPECT_EQ(host, QString::fromUtf8(c.Host)) << c.Text;
            EXPECT_EQ(port, c.Port) << c.Text;
        }
    }
}

} // namespace

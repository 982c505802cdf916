// The network server against clients that do not behave: malformed and
// random messages, silent and oversized connections, slow work of one user,
// guessed logins, squatted job ids, and a stop in the middle of writes. All
// on loopback, every loop bounded.

#include "Qumoservice.h"
#include "Testserver.h"
#include "db/Appservercodec.h"
#include "db/Netappserver.h"
#include "rtl/Literal.h"

#include <QCborArray>
#include <QCborMap>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <future>
#include <random>
#include <thread>

#include <csignal>
#include <sys/types.h>

namespace {

using namespace std::chrono_literals;

// A WebSocket client written by hand over TLS, to send what no proper
// client sends. Every wait is bounded.
class TRawClient
{
public:
    // From another loopback address when `source` is given (127.0.0.2, ...).
    bool Connect(quint16 port, const QString& source = QString())
    {
        // A socket tried before starts afresh.
        FSocket.abort();
        FBuffer.clear();
        if (!source.isEmpty() && !FSocket.bind(QHostAddress(source)))
            return false;
        FSocket.setPeerVerifyMode(QSslSocket::VerifyNone);
        FSocket.connectToHostEncrypted(S("127.0.0.1"), port);
        return FSocket.waitForEncrypted(10000);
    }

    bool Upgrade()
    {
        FSocket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        QByteArray head;
        const QDeadlineTimer deadline(10000);
        while (!head.contains("\r\n\r\n") && !deadline.hasExpired()) {
            if (FSocket.bytesAvailable() == 0 && !FSocket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                break;
            head += FSocket.read(1); // the header only; frames follow
        }
        return head.startsWith("HTTP/1.1 101");
    }

    bool Open(quint16 port, const QString& source = QString()) { return Connect(port, source) && Upgrade(); }

    // A masked frame header (opcode 2: binary, 0: continuation).
    void Header(int opcode, quint64 length, bool fin)
    {
        QByteArray h;
        h.append(char((fin ? 0x80 : 0) | opcode));
        if (length < 126) {
            h.append(char(0x80 | length));
        } else if (length <= 0xffff) {
            h.append(char(0x80 | 126));
            h.append(char(length >> 8)).append(char(length & 0xff));
        } else {
            h.append(char(0x80 | 127));
            for (int i = 7; i >= 0; --i)
                h.append(char((length >> (8 * i)) & 0xff));
        }
        h.append(QByteArray(4, '\0')); // mask key 0: the payload goes as it is
        FSocket.write(h);
    }

    void Frame(const QByteArray& payload, int opcode = 2, bool fin = true)
    {
        Header(opcode, quint64(payload.size()), fin);
        FSocket.write(payload);
        FSocket.flush();
    }

    // Writes bytes; false once the server closed the connection.
    bool Write(const QByteArray& bytes)
    {
        if (FSocket.state() != QAbstractSocket::ConnectedState)
            return false;
        FSocket.write(bytes);
        FSocket.waitForBytesWritten(2000);
        return FSocket.state() == QAbstractSocket::ConnectedState;
    }

    // The next data frame from the server (its payload); empty at a close
    // frame or when nothing came in time.
    QByteArray Read(int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            if (FBuffer.size() >= 2) {
                const int opcode = FBuffer.at(0) & 0x0f;
                quint64 length = quint8(FBuffer.at(1)) & 0x7f;
                int offset = 2;
                if (length == 126) {
                    length = FBuffer.size() >= 4 ? qFromBigEndian<quint16>(FBuffer.constData() + 2) : ~0ull;
                    offset = 4;
                } else if (length == 127) {
                    length = FBuffer.size() >= 10 ? qFromBigEndian<quint64>(FBuffer.constData() + 2) : ~0ull;
                    offset = 10;
                }
                if (length != ~0ull && quint64(FBuffer.size()) >= offset + length) {
                    const QByteArray payload = FBuffer.mid(offset, qsizetype(length));
                    FBuffer.remove(0, offset + qsizetype(length));
                    if (opcode == 8) {
                        Closed = true;
                        return {};
                    }
                    if (opcode == 1 || opcode == 2)
                        return payload;
                    continue; // ping or pong
                }
            }
            if (deadline.hasExpired()
                || (FSocket.state() != QAbstractSocket::ConnectedState && FSocket.bytesAvailable() == 0))
                return {};
            if (FSocket.bytesAvailable() == 0)
                FSocket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            FBuffer += FSocket.readAll();
        }
    }

    // Whether the server ends the connection within the time.
    bool WaitClosed(int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (FSocket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            FSocket.waitForReadyRead(50);
            FBuffer += FSocket.readAll();
        }
        return FSocket.state() != QAbstractSocket::ConnectedState;
    }

    // Moves on what waits to be sent and takes in what came; false once
    // the server closed the connection.
    bool Pump()
    {
        if (FSocket.state() != QAbstractSocket::ConnectedState)
            return false;
        if (FSocket.bytesToWrite() > 0 || FSocket.encryptedBytesToWrite() > 0)
            FSocket.waitForBytesWritten(20);
        else
            FSocket.waitForReadyRead(5);
        FBuffer += FSocket.readAll();
        return FSocket.state() == QAbstractSocket::ConnectedState;
    }

    bool AllSent() { return FSocket.bytesToWrite() == 0 && FSocket.encryptedBytesToWrite() == 0; }

    bool Login(const QString& user, const QString& password)
    {
        Frame(Appservercodec::EncodeRequest(1, S("ValidateUser"), {}, QCborArray{user, password}));
        Appservercodec::TReply reply;
        QString reason;
        if (!Appservercodec::DecodeReply(Read(), reply, reason) || !reply.Ok
            || !Appservercodec::DecodeLoginResult(reply.Result.toArray().at(0)).Valid)
            return false;
        Token = reply.Result.toArray().at(1).toString();
        return true;
    }

    // A request of the signed-in client in frames of 512 KiB, as the
    // program sends them.
    void Send(const QByteArray& message)
    {
        constexpr qsizetype frame = 512 * 1024;
        for (qsizetype at = 0; at < message.size(); at += frame) {
            const bool last = at + frame >= message.size();
            Frame(message.mid(at, frame), at == 0 ? 2 : 0, last);
            // Sent before the next is built: the test keeps no copy.
            while (FSocket.bytesToWrite() > 0 && FSocket.waitForBytesWritten(2000)) {
            }
        }
    }

    // The next answer; not Ok with an empty error when none came.
    Appservercodec::TReply Answer(int timeoutMs = 30000)
    {
        Appservercodec::TReply reply;
        QString reason;
        if (!Appservercodec::DecodeReply(Read(timeoutMs), reply, reason))
            reply = Appservercodec::TReply();
        return reply;
    }

    QString Token;
    bool Closed = false;

private:
    QSslSocket FSocket;
    QByteArray FBuffer;
};

class HostileClientsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FServer = std::make_unique<TTestServer>(FDir.filePath(S("school.db")));
        FServer->Server().SetPasswordIterations(1000);
        FConfig.Address = S("127.0.0.1");
        FConfig.Port = 0;
        FConfig.DataFolder = FDir.path();
        FConfig.Workers = 4;
        // Connections spread over several network threads, as on a server
        // with several processors: every limit holds across them.
        FConfig.NetworkThreads = 3;
    }

    void Start()
    {
        FService = std::make_unique<TQumoService>(FServer->Server(), FConfig);
        FService->Start();
    }

    std::shared_ptr<TNetworkAppServer> Client()
    {
        TNetworkServerOptions options;
        options.Host = S("127.0.0.1");
        options.Port = FService->Port();
        options.Fingerprint = FService->Fingerprint();
        options.ConnectTimeout = 10s;
        options.CallTimeout = 60s;
        return std::make_shared<TNetworkAppServer>(options);
    }

    std::shared_ptr<TNetworkAppServer> SignedIn(const QString& user, const QString& password)
    {
        auto client = Client();
        const TLoginResult login = client->ValidateUser(user, password);
        EXPECT_TRUE(login.Valid) << login.Message.toStdString();
        return client;
    }

    std::shared_ptr<TNetworkAppServer> Admin() { return SignedIn(TTestServer::AdminName, TTestServer::AdminPassword); }

    // A signed-in client still gets its answers.
    void ExpectServing()
    {
        auto client = Admin();
        EXPECT_FALSE(client->GetProviderNames().isEmpty());
    }

    qint64 Count(const QString& sql, const TParamValues& params = {})
    {
        QSqlQuery q = FServer->Session()->Exec(sql, params);
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    QTemporaryDir FDir;
    std::unique_ptr<TTestServer> FServer;
    TServiceConfig FConfig;
    std::unique_ptr<TQumoService> FService;
};

TEST_F(HostileClientsTest, MalformedMessagesGetAnErrorAndTheirConnectionCloses)
{
    Start();
    const auto map = [](std::initializer_list<std::pair<const char*, QCborValue>> fields) {
        QCborMap m;
        for (const auto& [key, value] : fields)
            m.insert(QString::fromLatin1(key), value);
        return m.toCborValue().toCbor();
    };
    struct TCase
    {
        const char* What;
        QByteArray Message;
        qint64 Id; // the id the answer carries
        const char* Reason;
    };
    const TCase cases[] = {
        {"an id and no op", map({{"id", 7}}), 7, "op"},
        {"no id", map({{"op", S("GetProviderNames")}, {"args", QCborArray()}}), -1, "id"},
        {"not CBOR", QByteArray("\xb2\x8a\xbc", 3), -1, "CBOR"},
        {"a list", QCborArray{1, 2}.toCborValue().toCbor(), -1, "tabel"},
        {"unknown call", map({{"id", 1}, {"op", S("DropTables")}, {"args", QCborArray()}}), 1, "onbekende aanroep"},
        {"no arguments", map({{"id", 2}, {"op", S("ValidateUser")}}), 2, "args"},
        {"too few arguments", map({{"id", 3}, {"op", S("ValidateUser")}, {"args", QCborArray{S("admin")}}}), 3, "argumenten"},
        {"a number for a text", map({{"id", 4}, {"op", S("ValidateUser")}, {"args", QCborArray{1, 2}}}), 4, "argument 1"},
        {"a token that is no text", map({{"id", 5}, {"op", S("GetUsers")}, {"token", 5}, {"args", QCborArray()}}), 5, "token"},
        {"a parameter without a name",
         map({{"id", 6}, {"op", S("GetRecords")}, {"args", QCborArray{S("DSPLeerlingen"), QCborArray{QCborArray{1}}}}}),
         6, "parameter"},
        {"a change of no kind",
         map({{"id", 8},
              {"op", S("ApplyUpdates")},
              {"args", QCborArray{S("DSPLeerlingen"), QCborArray(), QCborArray{QCborArray{S("x"), 1, 2}}, 0}}}),
         8, "wijziging"},
        {"a date that is none",
         map({{"id", 9}, {"op", S("PrepareJob")}, {"args", QCborArray{1, 2, QCborValue(QCborTag(1004), S("gisteren"))}}}),
         9, "datum"},
    };
    for (const TCase& c : cases) {
        TRawClient raw;
        ASSERT_TRUE(raw.Open(FService->Port())) << c.What;
        raw.Frame(c.Message);
        Appservercodec::TReply reply;
        QString reason;
        ASSERT_TRUE(Appservercodec::DecodeReply(raw.Read(), reply, reason)) << c.What << ": " << reason.toStdString();
        EXPECT_FALSE(reply.Ok) << c.What;
        EXPECT_EQ(reply.ID, c.Id) << c.What;
        EXPECT_TRUE(reply.Error.startsWith(S("Ongeldig bericht"))) << reply.Error.toStdString();
        EXPECT_TRUE(reply.Error.contains(QString::fromUtf8(c.Reason))) << c.What << ": " << reply.Error.toStdString();
        EXPECT_TRUE(raw.WaitClosed()) << c.What;
    }
    // A text message instead of a binary one.
    TRawClient text;
    ASSERT_TRUE(text.Open(FService->Port()));
    text.Frame("{}", 1);
    EXPECT_TRUE(text.WaitClosed());
    ExpectServing();
}

TEST_F(HostileClientsTest, RandomMessagesNeverCrashTheServer)
{
    Start();
    std::mt19937 random(176);
    // Random bytes, and random bytes behind the start of a real request.
    const QByteArray request =
        Appservercodec::EncodeRequest(1, S("GetRecords"), S("x"), QCborArray{S("DSPLeerlingen"), QCborArray()});
    auto raw = std::make_unique<TRawClient>();
    ASSERT_TRUE(raw->Open(FService->Port()));
    int answered = 0;
    for (int i = 0; i < 300; ++i) {
        QByteArray message = (i % 2) ? request.left(int(random() % request.size())) : QByteArray();
        while (message.size() < 100)
            message.append(char(random() & 0xff));
        raw->Frame(message);
        answered += raw->Read().isEmpty() ? 0 : 1;
        // A refused message closes its connection: a new one for the next.
        if (raw->WaitClosed(1000)) {
            raw = std::make_unique<TRawClient>();
            ASSERT_TRUE(raw->Open(FService->Port())) << "message " << i;
        }
    }
    EXPECT_GT(answered, 250);
    ExpectServing();
}

// A "server" on its own thread that answers every request with what the
// test gives.
class TFakeServer
{
public:
    TFakeServer(const QString& folder, std::function<QByteArray(qint64 id)> answer)
    {
        const QString crt = QDir(folder).filePath(S("nep.crt"));
        const QString key = QDir(folder).filePath(S("nep.key"));
        if (!QFile::exists(crt))
            Qumoservice::MakeSelfSignedPair(crt, key, S("localhost"));
        QFile keyFile(key);
        keyFile.open(QIODevice::ReadOnly);
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificateChain(QSslCertificate::fromPath(crt));
        ssl.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        FContext = new QObject;
        FContext->moveToThread(&FThread);
        FThread.start();
        QMetaObject::invokeMethod(
            FContext,
            [this, ssl, answer] {
                FServer = new QWebSocketServer(S("nep"), QWebSocketServer::SecureMode, FContext);
                FServer->setSslConfiguration(ssl);
                QObject::connect(FServer, &QWebSocketServer::newConnection, FContext, [this, answer] {
                    while (QWebSocket* socket = FServer->nextPendingConnection()) {
                        socket->setParent(FContext);
                        QObject::connect(socket, &QWebSocket::binaryMessageReceived, FContext,
                                         [socket, answer](const QByteArray& message) {
                                             Appservercodec::TRequest request;
                                             QString reason;
                                             Appservercodec::DecodeRequest(message, request, reason);
                                             socket->sendBinaryMessage(answer(request.ID));
                                         });
                    }
                });
                FServer->listen(QHostAddress::LocalHost, 0);
                FPort = FServer->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }

    ~TFakeServer()
    {
        QMetaObject::invokeMethod(FContext, [this] { delete FServer; }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
        delete FContext;
    }

    quint16 Port() const { return FPort; }

private:
    QThread FThread;
    QObject* FContext = nullptr;
    QWebSocketServer* FServer = nullptr;
    quint16 FPort = 0;
};

TEST_F(HostileClientsTest, TheClientRefusesAnswersThatAreNone)
{
    struct TCase
    {
        const char* What;
        std::function<QByteArray(qint64 id)> Answer;
        bool Lost; // the connection ends (else: only the call fails)
    };
    const TCase cases[] = {
        {"not CBOR", [](qint64) { return QByteArray("\xb2\x8a\xbc", 3); }, true},
        {"no id", [](qint64) { return QCborMap{{S("ok"), true}}.toCborValue().toCbor(); }, true},
        {"ok no Boolean", [](qint64 id) { return QCborMap{{S("id"), id}, {S("ok"), 1}}.toCborValue().toCbor(); }, true},
        {"a refusal without its text",
         [](qint64 id) { return QCborMap{{S("id"), id}, {S("ok"), false}}.toCborValue().toCbor(); }, true},
        {"a text for a number", [](qint64 id) { return Appservercodec::EncodeReply(id, S("twaalf")); }, false},
        {"a packet of one part", [](qint64 id) { return Appservercodec::EncodeReply(id, QCborArray{QCborArray()}); }, false},
    };
    for (const TCase& c : cases) {
        TFakeServer fake(FDir.path(), c.Answer);
        TNetworkServerOptions options;
        options.Host = S("127.0.0.1");
        options.Port = fake.Port();
        options.ConfirmCertificate = [](const QString&) { return true; };
        options.ConnectTimeout = 10s;
        options.CallTimeout = 30s;
        TNetworkAppServer client(options);
        try {
            if (QByteArray(c.What).contains("packet"))
                client.GetRecords(S("DSPLeerlingen"), {});
            else
                client.GetNewID(S("GEN_JOBID"));
            ADD_FAILURE() << c.What << ": accepted";
        } catch (const EConnectionLost& e) {
            EXPECT_TRUE(c.Lost) << c.What << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(S("ongeldig antwoord"))) << e.Message().toStdString();
        } catch (const EServerError& e) {
            EXPECT_FALSE(c.Lost) << c.What << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().startsWith(S("Ongeldig bericht"))) << e.Message().toStdString();
        }
    }
}

TEST_F(HostileClientsTest, NewClientsAreServedWhileSilentConnectionsComeAndGo)
{
    FConfig.MaxWaitingConnections = 40;
    FConfig.HandshakeTimeout = 2s;
    FConfig.LoginTimeout = 4s;
    Start();
    // Rounds of silent connections (more than may wait at once), held while
    // a client signs in and calls, then dropped for the next round.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int i = 0; i < 150; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(S("127.0.0.1"), FService->Port());
            if (socket->waitForConnected(5000))
                silent.push_back(std::move(socket));
        }
        EXPECT_GT(silent.size(), 100u);
        ExpectServing();
    }
    // A connection that upgrades but never signs in is closed in time.
    TRawClient idle;
    ASSERT_TRUE(idle.Open(FService->Port()));
    EXPECT_TRUE(idle.WaitClosed(20000));
    // A signed-in one stays.
    TRawClient user;
    ASSERT_TRUE(user.Open(FService->Port()));
    ASSERT_TRUE(user.Login(TTestServer::AdminName, TTestServer::AdminPassword));
    EXPECT_FALSE(user.WaitClosed(6000));
}

TEST_F(HostileClientsTest, AFloodOfConnectionsFromOneAddressLeavesTheOthersTheirLogins)
{
    FConfig.MaxWaitingConnections = 40;
    FConfig.MaxWaitingPerAddress = 10;
    Start();
    // One address opens silent connections as fast as four threads can and
    // keeps the latest hundred of each open.
    std::atomic<bool> flooding{true};
    std::atomic<int> opened{0};
    const quint16 port = FService->Port();
    std::vector<std::thread> floods;
    for (int t = 0; t < 4; ++t)
        floods.emplace_back([&] {
            std::deque<std::unique_ptr<QTcpSocket>> silent;
            while (flooding) {
                auto socket = std::make_unique<QTcpSocket>();
                socket->connectToHost(S("127.0.0.1"), port);
                if (socket->waitForConnected(2000)) {
                    ++opened;
                    silent.push_back(std::move(socket));
                    if (silent.size() > 100)
                        silent.pop_front();
                }
            }
        });
    // Meanwhile every desk of another address signs in, each taking half a
    // second between its handshake and its login (a slow network), while
    // far more connections than may wait come from the flooding address.
    // The flood fills the system's queue of new connections, so a desk's
    // connection may time out and is tried again (at most three times).
    int signedIn = 0;
    for (int i = 0; i < 10; ++i) {
        TRawClient desk;
        bool open = false;
        for (int attempt = 0; attempt < 3 && !open; ++attempt)
            open = desk.Open(port, S("127.0.0.2"));
        if (!open)
            continue;
        QThread::msleep(500);
        if (desk.Login(TTestServer::AdminName, TTestServer::AdminPassword))
            ++signedIn;
    }
    flooding = false;
    for (std::thread& flood : floods)
        flood.join();
    EXPECT_EQ(signedIn, 10);
    // Many times more than may wait at once.
    EXPECT_GT(opened.load(), 4 * FConfig.MaxWaitingConnections);
}

TEST_F(HostileClientsTest, ConnectionsBeyondTheHandshakesAtOnceWaitTheirTurnInsteadOfPushingOthersOut)
{
    FConfig.MaxWaitingPerAddress = 2;
    Start();
    const quint16 port = FService->Port();
    // Two desks of one address have shaken hands and have yet to sign in.
    TRawClient first;
    TRawClient second;
    ASSERT_TRUE(first.Open(port));
    ASSERT_TRUE(second.Open(port));
    // A third of that address waits for its handshake; the two stay.
    std::promise<bool> thirdOpened;
    std::future<bool> opened = thirdOpened.get_future();
    TRawClient third;
    std::thread desk([&] { thirdOpened.set_value(third.Open(port)); });
    EXPECT_EQ(opened.wait_for(1500ms), std::future_status::timeout);
    EXPECT_FALSE(first.WaitClosed(200));
    EXPECT_FALSE(second.WaitClosed(200));
    // Once the first has signed in, the third has its turn.
    EXPECT_TRUE(first.Login(TTestServer::AdminName, TTestServer::AdminPassword));
    EXPECT_EQ(opened.wait_for(10s), std::future_status::ready);
    desk.join();
    EXPECT_TRUE(opened.get());
    EXPECT_TRUE(second.Login(TTestServer::AdminName, TTestServer::AdminPassword));
    EXPECT_TRUE(third.Login(TTestServer::AdminName, TTestServer::AdminPassword));
    // Another address is not held up by them.
    TRawClient other;
    ASSERT_TRUE(other.Open(port, S("127.0.0.2")));
    EXPECT_TRUE(other.Login(TTestServer::AdminName, TTestServer::AdminPassword));
}

TEST_F(HostileClientsTest, MessagesAreSmallBeforeTheLoginAndBoundedAfterIt)
{
    FConfig.MaxMessageSize = 4 * 1024 * 1024;
    // A message of the largest size fits, counted twice as it comes in and
    // with what it decodes to.
    FConfig.MessageMemory = 20 * 1024 * 1024;
    Start();
    // Before the login: a frame that says it brings 100 MB is refused at
    // its start, not after the server took it in.
    {
        TRawClient raw;
        ASSERT_TRUE(raw.Open(FService->Port()));
        raw.Header(2, 100 * 1024 * 1024, true);
        qint64 sent = 0;
        const QByteArray chunk(64 * 1024, 'x');
        while (sent < 100 * 1024 * 1024 && raw.Write(chunk))
            sent += chunk.size();
        // What the sockets on both sides buffer goes out before the close
        // is seen; a server that took the frame in would take all 100 MB.
        EXPECT_LT(sent, 32 * 1024 * 1024);
        EXPECT_TRUE(raw.WaitClosed());
    }
    // After it, the configured size holds: a file of 2 MB goes through,
    // one over the limit ends the connection.
    auto client = Admin();
    const QByteArray two(2 * 1024 * 1024, 'a');
    client->SetFileData(S("twee.bin"), two);
    EXPECT_EQ(client->GetFileData(S("twee.bin")), two);
    EXPECT_THROW(client->SetFileData(S("vijf.bin"), QByteArray(5 * 1024 * 1024, 'b')), EConnectionLost);
    // Messages that come in at once stay within the memory set for them:
    // of four signed-in clients that each hold 3 MB of a message not yet
    // complete (counted as 6 MB), one is closed.
    std::vector<std::unique_ptr<TRawClient>> big;
    for (int i = 0; i < 4; ++i) {
        big.push_back(std::make_unique<TRawClient>());
        ASSERT_TRUE(big.back()->Open(FService->Port()));
        ASSERT_TRUE(big.back()->Login(TTestServer::AdminName, TTestServer::AdminPassword));
    }
    const QByteArray mb(1024 * 1024, 'c');
    for (auto& raw : big) {
        raw->Frame(mb, 2, false);
        raw->Frame(mb, 0, false);
        raw->Frame(mb, 0, false);
    }
    // All four are sent on together, however the machine schedules them,
    // until one is closed and the others sent everything; then a moment
    // more in which no second one may be closed.
    const auto closed = [&] {
        int count = 0;
        for (auto& raw : big)
            count += raw->Pump() ? 0 : 1;
        return count;
    };
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        bool sending = false;
        for (auto& raw : big)
            sending |= raw->Pump() && !raw->AllSent();
        if (!sending && closed() > 0)
            break;
    }
    const QDeadlineTimer settle(1500);
    while (!settle.hasExpired())
        closed();
    EXPECT_EQ(closed(), 1);
    big.clear();
    ExpectServing();
}

namespace {

// The peak resident memory of this process since the last reset.
qint64 PeakMemory()
{
    QFile status(S("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

bool ResetPeakMemory()
{
    QFile refs(S("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

TEST(RequestHead, IsReadWithoutTheArgumentsAndCountsWhatTheyDecodeTo)
{
    using namespace Appservercodec;
    TRequestHead head;
    QString reason;
    const QString text(100000, QLatin1Char('a'));
    ASSERT_TRUE(PeekRequest(EncodeRequest(7, S("ExecuteCommand"), S("tok"),
                                          QCborArray{S("DSPDeleteCardData"), EncodeParams({{S("RC_ID"), text}})}),
                            head, reason))
        << reason.toStdString();
    EXPECT_EQ(head.ID, 7);
    EXPECT_EQ(head.Op, S("ExecuteCommand"));
    EXPECT_EQ(head.Token, S("tok"));
    EXPECT_EQ(head.Target, S("DSPDeleteCardData"));
    EXPECT_GE(head.DecodedSize, 3 * text.size());
    EXPECT_LT(head.DecodedSize, 3 * text.size() + 4096);

    ASSERT_TRUE(PeekRequest(EncodeRequest(8, S("ExecuteJob"), S("tok"), QCborArray{14, 0, QCborValue()}), head, reason));
    EXPECT_EQ(head.Number, 14);
    EXPECT_TRUE(head.Target.isEmpty());

    // A text in chunks of unknown length is counted as well; the first of
    // two keys counts, as when the map is decoded.
    QByteArray chunked = QByteArray::fromHex("a462696409646172677381") // {"id": 9, "args": [
                         + QByteArray::fromHex("63617362") // "asb" ]
                         + QByteArray::fromHex("626f70") + QCborValue(S("GetNewID")).toCbor() // "op": "GetNewID"
                         + QByteArray::fromHex("626964") + QByteArray::fromHex("0a"); // "id": 10 }
    ASSERT_TRUE(PeekRequest(chunked, head, reason)) << reason.toStdString();
    EXPECT_EQ(head.ID, 9);
    TRequest request;
    ASSERT_TRUE(DecodeRequest(chunked, request, reason)) << reason.toStdString();
    EXPECT_EQ(request.ID, head.ID);
    const QByteArray indefinite = QByteArray::fromHex("a362696401646172677381") + QByteArray::fromHex("7f")
                                  + QCborValue(QString(5000, QLatin1Char('b'))).toCbor()
                                  + QCborValue(QString(3000, QLatin1Char('c'))).toCbor() + QByteArray::fromHex("ff")
                                  + QByteArray::fromHex("626f70") + QCborValue(S("GetNewID")).toCbor();
    ASSERT_TRUE(PeekRequest(indefinite, head, reason)) << reason.toStdString();
    EXPECT_GE(head.DecodedSize, 3 * 8000);
    ASSERT_TRUE(DecodeRequest(indefinite, request, reason)) << reason.toStdString();
    EXPECT_EQ(request.Args.at(0).toString().size(), 8000);

    EXPECT_FALSE(PeekRequest(EncodeRequest(3, S("DropTables"), {}, {}), head, reason));
    EXPECT_TRUE(reason.startsWith(S("onbekende aanroep"))) << reason.toStdString();
    EXPECT_EQ(head.ID, 3);
    EXPECT_FALSE(PeekRequest(QByteArray("\xa1\x62", 2), head, reason));
    EXPECT_TRUE(reason.contains(S("CBOR"))) << reason.toStdString();
}

TEST_F(HostileClientsTest, BigMessagesCountWhatTheyDecodeToAndAnUnauthorisedOneIsNeverDecoded)
{
    FConfig.MaxMessageSize = 24 * 1024 * 1024;
    FConfig.MessageMemory = 64 * 1024 * 1024;
    FServer->CreateUser(S("zonderrechten"));
    Start();
    const auto command = [](const QString& token, const QCborValue& params) {
        return Appservercodec::EncodeRequest(2, S("ExecuteCommand"), token, QCborArray{S("DSPDeleteCardData"), params});
    };
    const auto params = [](const QString& value) { return Appservercodec::EncodeParams({{S("RC_ID"), value}}); };

    // A user without rights: eight messages of 3 MB at once are refused on
    // their head, never decoded (a parameter without a name at their end
    // would close the connection once read), and the server takes little
    // more than the messages themselves.
    std::vector<std::unique_ptr<TRawClient>> users;
    for (int i = 0; i < 8; ++i) {
        users.push_back(std::make_unique<TRawClient>());
        ASSERT_TRUE(users.back()->Open(FService->Port()));
        ASSERT_TRUE(users.back()->Login(S("zonderrechten"), TTestServer::UserPassword(S("zonderrechten"))));
    }
    QCborArray malformed = params(QString(3 * 1024 * 1024, QLatin1Char('x'))).toArray();
    malformed.append(QCborArray{1});
    std::vector<QByteArray> messages;
    for (const auto& user : users)
        messages.push_back(command(user->Token, malformed));
    const bool measured = ResetPeakMemory();
    const qint64 before = PeakMemory();
    for (std::size_t i = 0; i < users.size(); ++i)
        users[i]->Send(messages[i]);
    for (const auto& user : users) {
        const Appservercodec::TReply reply = user->Answer();
        EXPECT_FALSE(reply.Ok);
        EXPECT_TRUE(reply.Error.startsWith(S("Onvoldoende rechten"))
                    || reply.Error.startsWith(S("De applicatieserver heeft nu geen geheugen vrij")))
            << reply.Error.toStdString();
        EXPECT_FALSE(user->WaitClosed(200)) << "refused, not dropped";
    }
    // (Decoding each refused message would add three times its size.)
    if (measured && before > 0)
        EXPECT_LT(PeakMemory() - before, FConfig.MessageMemory + 32 * 1024 * 1024) << "the server decoded what it refused";
    users.clear();
    messages.clear();

    // The administrator may run the command: a message whose text fits the
    // memory once decoded runs; one whose text is too big decoded (three
    // bytes of memory for one of text) is refused without its connection.
    auto admin = std::make_unique<TRawClient>();
    ASSERT_TRUE(admin->Open(FService->Port()));
    ASSERT_TRUE(admin->Login(TTestServer::AdminName, TTestServer::AdminPassword));
    admin->Send(command(admin->Token, params(QString(14 * 1024 * 1024, QLatin1Char('7')))));
    Appservercodec::TReply reply = admin->Answer();
    EXPECT_FALSE(reply.Ok);
    EXPECT_TRUE(reply.Error.startsWith(S("De applicatieserver heeft nu geen geheugen vrij"))) << reply.Error.toStdString();
    admin->Send(command(admin->Token, params(QString(8 * 1024 * 1024, QLatin1Char('7')))));
    reply = admin->Answer();
    EXPECT_FALSE(reply.Error.startsWith(S("De applicatieserver heeft nu geen geheugen vrij"))) << "decoded and run";
    EXPECT_FALSE(reply.Error.startsWith(S("Onvoldoende rechten")));
    // A malformed big message of a user who may run it is decoded and
    // closes its connection, as a small one does.
    admin->Send(command(admin->Token, malformed));
    reply = admin->Answer();
    EXPECT_TRUE(reply.Error.startsWith(S("Ongeldig bericht"))) << reply.Error.toStdString();
    EXPECT_TRUE(admin->WaitClosed());
    ExpectServing();
}

TEST_F(HostileClientsTest, AShortCallIsAnsweredWhileAnotherUserRunsSlowSelects)
{
    FConfig.Workers = 4;
    // Eight selects of a second one after the other: a short call that
    // waited behind them would come after all eight.
    FServer->Server().SetFreeSelectLimits(1s, 1000);
    FServer->CreateUser(S("traag"), {{S("TLeerlingBrowseForm"), 1}});
    Start();
    // The slow user: eight slow selects over two connections at once.
    std::atomic<int> slowDone{0};
    std::vector<std::thread> slow;
    std::vector<std::shared_ptr<TNetworkAppServer>> connections{
        SignedIn(S("traag"), TTestServer::UserPassword(S("traag"))),
        SignedIn(S("traag"), TTestServer::UserPassword(S("traag")))};
    for (int i = 0; i < 8; ++i) {
        slow.emplace_back([&, i] {
            try {
                connections.at(i % 2)->OpenFreeSelect(
                    S("SELECT COUNT(*) FROM LEERLING a, LEERLING b, LEERLING c, LEERLING d, LEERLING e, LEERLING f"), {}, 0);
            } catch (const EServerError&) {
                // the time limit
            }
            ++slowDone;
        });
    }
    std::this_thread::sleep_for(500ms);
    // Another user's short calls go on meanwhile: at most a quarter of the
    // workers run one user's long calls, so the slow ones take turns.
    auto admin = Admin();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(admin->GetProviderNames().isEmpty());
    EXPECT_LT(slowDone.load(), 8);
    for (std::thread& t : slow)
        t.join();
    EXPECT_EQ(slowDone.load(), 8);
}

TEST_F(HostileClientsTest, TwoUsersHeavySelectsLeaveALongSlotForAThirdUsersLightOne)
{
    FConfig.Workers = 8; // four long slots, two for one user
    FServer->Server().SetFreeSelectLimits(2s, 1000);
    for (const char* user : {"zwaar1", "zwaar2", "licht"})
        FServer->CreateUser(S(user), {{S("TLeerlingBrowseForm"), 1}});
    Start();
    std::atomic<int> heavyDone{0};
    std::vector<std::thread> heavy;
    std::vector<std::shared_ptr<TNetworkAppServer>> connections;
    for (const char* user : {"zwaar1", "zwaar1", "zwaar2", "zwaar2"})
        connections.push_back(SignedIn(S(user), TTestServer::UserPassword(S(user))));
    for (int i = 0; i < 16; ++i) {
        heavy.emplace_back([&, i] {
            try {
                connections.at(i % 4)->OpenFreeSelect(
                    S("SELECT COUNT(*) FROM LEERLING a, LEERLING b, LEERLING c, LEERLING d, LEERLING e, LEERLING f"), {}, 0);
            } catch (const EServerError&) {
                // the time limit
            }
            ++heavyDone;
        });
    }
    std::this_thread::sleep_for(500ms);
    // The third user's light select runs at once, not after the heavy ones'
    // time limit.
    auto licht = SignedIn(S("licht"), TTestServer::UserPassword(S("licht")));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(licht->OpenFreeSelect(S("SELECT 1 AS EEN"), {}, 0).Rows.size(), 1);
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_EQ(heavyDone.load(), 0);
    for (std::thread& t : heavy)
        t.join();
    EXPECT_EQ(heavyDone.load(), 16);
}

TEST_F(HostileClientsTest, FailedLoginsSlowTheNextTryWithoutStallingOthers)
{
    FConfig.LoginDelay = 200ms;
    FConfig.MaxLoginDelay = 1600ms;
    FServer->CreateUser(S("doelwit"));
    Start();
    auto admin = Admin();
    // Six wrong guesses in a row: the delays before the second to the
    // sixth are 200, 400, 800, 1600 and 1600 ms.
    std::atomic<bool> guessing{true};
    std::future<qint64> guessed = std::async(std::launch::async, [&] {
        auto guesser = Client();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(guesser->ValidateUser(S("doelwit"), S("raden-%1").arg(i)).Valid);
        guessing = false;
        return timer.elapsed();
    });
    // The signed-in user goes on meanwhile.
    int calls = 0;
    while (guessing && calls < 1000) {
        EXPECT_FALSE(admin->GetProviderNames().isEmpty());
        ++calls;
    }
    EXPECT_GE(guessed.get(), 4400);
    EXPECT_GT(calls, 5);
    EXPECT_EQ(Count(S("SELECT GB_ATTEMPTS FROM GEBRUIKER WHERE GB_NAAM = 'doelwit'")), 6);
    // The right password still signs in, after its wait.
    EXPECT_TRUE(Client()->ValidateUser(S("doelwit"), TTestServer::UserPassword(S("doelwit"))).Valid);
}

TEST_F(HostileClientsTest, QueuedGuessesNeitherPileUpNorLockTheUserOutElsewhere)
{
    FConfig.LoginDelay = 1000ms;
    FConfig.MaxLoginDelay = 4000ms;
    Start();
    TRawClient guesser;
    ASSERT_TRUE(guesser.Open(FService->Port()));
    EXPECT_FALSE(guesser.Login(TTestServer::AdminName, S("fout-0")));
    // Thirty-two wrong logins at once on the same connection: the first
    // waits for its delay, the others are refused at once instead of each
    // reserving a later turn.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 32; ++i)
        guesser.Frame(Appservercodec::EncodeRequest(100 + i, S("ValidateUser"), {},
                                                     QCborArray{TTestServer::AdminName, S("fout-%1").arg(i)}));
    int refused = 0;
    int answered = 0;
    for (int i = 0; i < 32; ++i) {
        Appservercodec::TReply reply;
        QString reason;
        ASSERT_TRUE(Appservercodec::DecodeReply(guesser.Read(), reply, reason)) << i << reason.toStdString();
        if (reply.Ok)
            ++answered;
        else if (reply.Error.contains(S("wacht er al een aanmelding van dit adres")))
            ++refused;
    }
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(refused, 31);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(Count(S("SELECT GB_ATTEMPTS FROM GEBRUIKER WHERE GB_NAAM = :N"), {{S("N"), TTestServer::AdminName}}), 2);

    // The administrator signs in from another address without waiting for
    // the guesser's delay.
    TRawClient elders;
    ASSERT_TRUE(elders.Open(FService->Port(), S("127.0.0.2")));
    timer.restart();
    EXPECT_TRUE(elders.Login(TTestServer::AdminName, TTestServer::AdminPassword));
    EXPECT_LT(timer.elapsed(), 1000);

    // From the guessing address the right password waits, at most the
    // longest delay; that success clears the address.
    TRawClient hier;
    ASSERT_TRUE(hier.Open(FService->Port()));
    EXPECT_TRUE(hier.Login(TTestServer::AdminName, TTestServer::AdminPassword));
    TRawClient daarna;
    ASSERT_TRUE(daarna.Open(FService->Port()));
    timer.restart();
    EXPECT_FALSE(daarna.Login(TTestServer::AdminName, S("nog-fout")));
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST_F(HostileClientsTest, JobIdsAreOnlyUsedByTheUserTheyWereHandedTo)
{
    FServer->CreateUser(S("krakers"), {{S("TLeerlingBrowseForm"), 15}, {S("JOB14"), 15}});
    Start();
    auto squatter = SignedIn(S("krakers"), TTestServer::UserPassword(S("krakers")));
    auto admin = Admin();
    const qint64 own = squatter->GetNewID(S("GEN_JOBID"));
    // The ids the administrator will get next: rows for them are refused,
    // and so is a job run with one.
    for (qint64 ahead = own + 1; ahead <= own + 3; ++ahead) {
        TUpdateRecord r;
        r.Kind = TUpdateKind::ukInsert;
        r.NewValues = {{S("J_JOBID"), ahead}, {S("J_JOBTYPE"), 1}};
        const TApplyResult result = squatter->ApplyUpdates(S("DSPInsertJobdata"), {}, {r}, 0);
        ASSERT_EQ(result.Errors.size(), 1) << ahead;
        EXPECT_TRUE(result.Errors.first().Message.contains(S("niet aan u uitgereikt"))) << result.Errors.first().Message.toStdString();
        EXPECT_THROW(squatter->PrepareJob(14, int(ahead), QVariantList{1, QDate(2025, 10, 1), 0}), EServerError);
    }
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID > :ID"), {{S("ID"), own}}), 0);
    // The administrator's next jobs work.
    for (int i = 0; i < 3; ++i) {
        const qint64 job = admin->GetNewID(S("GEN_JOBID"));
        admin->PrepareJob(14, int(job), QVariantList{1, QDate(2025, 10, 1), 0});
        EXPECT_FALSE(admin->GetRecords(S("DSPKlasSelector"), {{S("JobID"), job}}).Rows.isEmpty());
    }
    // The squatter's own id is his.
    squatter->PrepareJob(14, int(own), QVariantList{1, QDate(2025, 10, 1), 0});
    EXPECT_FALSE(squatter->GetRecords(S("DSPKlasSelector"), {{S("JobID"), own}}).Rows.isEmpty());
}

// Writers on several connections that apply deltas of ten rows, each row
// marked with its writer and the delta's number, until the server goes;
// then every acknowledged delta must be there whole, and none the server
// said it did not do.
class TWriteLoad
{
public:
    static constexpr int Writers = 6;

    TWriteLoad(const std::function<std::shared_ptr<TNetworkAppServer>()>& client, qint64 job)
        : FJob(job)
        , FLogs(Writers)
    {
        for (int w = 0; w < Writers; ++w)
            FClients.push_back(client());
        for (int w = 0; w < Writers; ++w)
            FThreads.emplace_back([this, w] { Write(w); });
    }

    void Join()
    {
        for (std::thread& t : FThreads)
            t.join();
        FThreads.clear();
    }

    // Checks the rows against what the writers were told.
    void Check(const std::function<qint64(const QString&, const TParamValues&)>& count) const
    {
        int acknowledged = 0;
        for (int w = 0; w < Writers; ++w) {
            const TLog& log = FLogs[w];
            acknowledged += int(log.Acknowledged.size());
            const auto rows = [&](int n) {
                return count(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = :J AND J_INTEGER1 = :W AND J_INTEGER2 = :N"),
                             {{S("J"), FJob}, {S("W"), w}, {S("N"), n}});
            };
            for (int n : log.Acknowledged)
                EXPECT_EQ(rows(n), 10) << "writer " << w << " delta " << n;
            for (int n : log.Refused)
                EXPECT_EQ(rows(n), 0) << "writer " << w << " delta " << n;
            for (int n : log.Unknown)
                EXPECT_TRUE(rows(n) == 0 || rows(n) == 10) << "writer " << w << " delta " << n;
            EXPECT_FALSE(log.Unknown.isEmpty()) << "writer " << w << " never saw the end";
        }
        EXPECT_GT(acknowledged, 0);
        EXPECT_EQ(count(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = :J"), {{S("J"), FJob}}) % 10, 0);
    }

private:
    struct TLog
    {
        QList<int> Acknowledged;
        QList<int> Refused; // told they were not done
        QList<int> Unknown; // the connection broke: either way
    };

    void Write(int w)
    {
        for (int n = 1; n <= 100000; ++n) {
            QList<TUpdateRecord> delta;
            for (int i = 0; i < 10; ++i) {
                TUpdateRecord r;
                r.Kind = TUpdateKind::ukInsert;
                r.NewValues = {{S("J_JOBID"), FJob}, {S("J_JOBTYPE"), 1}, {S("J_INTEGER1"), w}, {S("J_INTEGER2"), n}};
                delta << r;
            }
            try {
                const TApplyResult result = FClients.at(w)->ApplyUpdates(S("DSPInsertJobdata"), {}, delta, 0);
                EXPECT_TRUE(result.Errors.isEmpty());
                FLogs[w].Acknowledged << n;
            } catch (const EConnectionLost&) {
                FLogs[w].Unknown << n;
                return;
            } catch (const EServerError& e) {
                EXPECT_TRUE(e.Message().contains(S("niet uitgevoerd"))) << e.Message().toStdString();
                FLogs[w].Refused << n;
            }
        }
    }

    qint64 FJob;
    std::vector<TLog> FLogs;
    std::vector<std::shared_ptr<TNetworkAppServer>> FClients;
    std::vector<std::thread> FThreads;
};

TEST_F(HostileClientsTest, AStopLetsRunningWritesFinishAndNeverRunsOnesItRefused)
{
    FConfig.Workers = 2;
    Start();
    const qint64 job = Admin()->GetNewID(S("GEN_JOBID"));
    TWriteLoad load([this] { return Admin(); }, job);
    std::this_thread::sleep_for(700ms);
    FService->Stop();
    load.Join();
    load.Check([this](const QString& sql, const TParamValues& params) { return Count(sql, params); });
}

TEST(QumoServerProgram, SigtermMidLoadKeepsEveryAcknowledgedWriteAndNoRefusedOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString database = dir.filePath(S("school.db"));
    {
        TTestServer school(database);
    }
    const QString config = dir.filePath(S("qumoserver.ini"));
    {
        QFile ini(config);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Server]\nAdres=127.0.0.1\nPoort=0\nMap=%1\nDatabank=%2\nWerkers=2\n")
                      .arg(dir.path(), database)
                      .toUtf8());
    }
    const QString program = QFileInfo(QFileInfo(S("/proc/self/exe")).symLinkTarget()).dir().filePath(S("qumoserver"));
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(program, {S("--config"), config});
    ASSERT_TRUE(server.waitForStarted(10000));
    // "qumoserver luistert op 127.0.0.1:<port>" and the fingerprint.
    QString output;
    const QDeadlineTimer started(60000);
    while (!output.contains(S("(SHA-256): ")) || !output.endsWith(QLatin1Char('\n'))) {
        ASSERT_FALSE(started.hasExpired()) << output.toStdString() << server.readAllStandardError().toStdString();
        server.waitForReadyRead(500);
        output += QString::fromUtf8(server.readAllStandardOutput());
    }
    const QRegularExpressionMatch port = QRegularExpression(S(":(\\d+)\\n")).match(output);
    const QRegularExpressionMatch fingerprint = QRegularExpression(S("\\(SHA-256\\): (\\S+)")).match(output);
    ASSERT_TRUE(port.hasMatch() && fingerprint.hasMatch()) << output.toStdString();
    const auto client = [&] {
        TNetworkServerOptions options;
        options.Host = S("127.0.0.1");
        options.Port = quint16(port.captured(1).toUInt());
        options.Fingerprint = fingerprint.captured(1);
        options.ConnectTimeout = 10s;
        options.CallTimeout = 60s;
        auto c = std::make_shared<TNetworkAppServer>(options);
        EXPECT_TRUE(c->ValidateUser(TTestServer::AdminName, TTestServer::AdminPassword).Valid);
        return c;
    };
    const qint64 job = client()->GetNewID(S("GEN_JOBID"));
    TWriteLoad load(client, job);
    std::this_thread::sleep_for(700ms);
    ::kill(pid_t(server.processId()), SIGTERM);
    ASSERT_TRUE(server.waitForFinished(60000));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0) << server.readAllStandardError().toStdString();
    load.Join();
    TTestServer school(database);
    load.Check([&](const QString& sql, const TParamValues& params) {
        QSqlQuery q = school.Session()->Exec(sql, params);
        return q.next() ? q.value(0).toLongLong() : -1;
    });
}

} // namespace

#include "Qumoservice.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "db/Appservercodec.h"
#include "rtl/Inifiles.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QThread>
#include <QThreadPool>
#include <QWebSocket>
#include <QWebSocketServer>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>

using Qumoutils::RaiseServerError;

namespace {

const QString SessionExpired = QStringLiteral("Uw sessie is verlopen. Meld opnieuw aan.");
const QString NotLoggedIn = QStringLiteral("Niet aangemeld: meld eerst aan bij de server");
constexpr qint64 MaxMessageSize = 256 * 1024 * 1024;

QByteArray Reply(qint64 id, const QCborValue& result)
{
    QCborMap reply;
    reply.insert(QStringLiteral("id"), id);
    reply.insert(QStringLiteral("ok"), true);
    reply.insert(QStringLiteral("result"), result);
    return reply.toCborValue().toCbor();
}

QByteArray Refusal(qint64 id, const char* kind, const QString& message)
{
    QCborMap reply;
    reply.insert(QStringLiteral("id"), id);
    reply.insert(QStringLiteral("ok"), false);
    reply.insert(QStringLiteral("kind"), QString::fromLatin1(kind));
    reply.insert(QStringLiteral("error"), message);
    return reply.toCborValue().toCbor();
}

// One call: a fresh session, signed in from the token where the call needs
// a user. The token is neither logged nor echoed.
QByteArray Handle(TEmbeddedServer& server, std::chrono::seconds lifetime, const QByteArray& message)
{
    const QCborMap request = QCborValue::fromCbor(message).toMap();
    const qint64 id = request.value(QStringLiteral("id")).toInteger(-1);
    const QString op = request.value(QStringLiteral("op")).toString();
    const QString token = request.value(QStringLiteral("token")).toString();
    const QCborArray args = request.value(QStringLiteral("args")).toArray();
    try {
        const std::unique_ptr<TEmbeddedSession> session = server.NewSession();
        if (op == QLatin1String("ValidateUser")) {
            const TLoginResult result = session->ValidateUser(args.at(0).toString(), args.at(1).toString());
            const QString issued = result.Valid ? session->IssueSessionToken(lifetime) : QString();
            return Reply(id, QCborArray{Appservercodec::EncodeLoginResult(result), issued});
        }
        if (op == QLatin1String("CloseSession")) {
            session->RevokeSessionToken(token);
            return Reply(id, {});
        }
        if (!Appservercodec::NeedsNoSession(op)) {
            if (token.isEmpty())
                return Refusal(id, Appservercodec::KindLogin, NotLoggedIn);
            if (!session->ResumeSession(token, lifetime))
                return Refusal(id, Appservercodec::KindExpired, SessionExpired);
        }
        return Reply(id, Appservercodec::Serve(*session, op, args));
    } catch (const EQumoError& e) {
        return Refusal(id, Appservercodec::KindServer, e.Message());
    } catch (const std::exception& e) {
        qWarning("qumoserver: aanroep %s mislukt: %s", qPrintable(op), e.what());
        return Refusal(id, Appservercodec::KindServer, QStringLiteral("Interne fout van de applicatieserver"));
    }
}

QSslKey ReadKey(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        RaiseServerError(QStringLiteral("De sleutel %s kan niet gelezen worden"), {file});
    const QByteArray pem = f.readAll();
    for (QSsl::KeyAlgorithm algorithm : {QSsl::Ec, QSsl::Rsa}) {
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            return key;
    }
    RaiseServerError(QStringLiteral("%s is geen PEM-sleutel (EC of RSA)"), {file});
}

QString FingerprintOf(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

} // namespace

struct TQumoService::TImpl
{
    TEmbeddedServer* Server = nullptr;
    TServiceConfig Config;
    QThread Thread;
    QObject* Context = nullptr;
    QWebSocketServer* Listener = nullptr;
    QHash<quint64, QWebSocket*> Sockets; // on Thread
    quint64 NextSocket = 0;
    QThreadPool Pool;
    QSslConfiguration Ssl;
    QString Fingerprint;
    std::atomic<quint16> Port{0};
    std::atomic<bool> Listening{false};

    void Accept()
    {
        while (QWebSocket* socket = Listener->nextPendingConnection()) {
            const quint64 key = ++NextSocket;
            Sockets.insert(key, socket);
            socket->setParent(Context);
            socket->setMaxAllowedIncomingMessageSize(MaxMessageSize);
            qInfo("qumoserver: verbinding van %s", qPrintable(socket->peerAddress().toString()));
            QObject::connect(socket, &QWebSocket::binaryMessageReceived, Context, [this, key](const QByteArray& message) {
                Pool.start([this, key, message] {
                    const QByteArray reply = Handle(*Server, Config.SessionLifetime, message);
                    QMetaObject::invokeMethod(Context, [this, key, reply] {
                        if (QWebSocket* s = Sockets.value(key))
                            s->sendBinaryMessage(reply);
                    });
                });
            });
            QObject::connect(socket, &QWebSocket::disconnected, Context, [this, key] {
                if (QWebSocket* s = Sockets.take(key))
                    s->deleteLater();
            });
        }
    }
};

TQumoService::TQumoService(TEmbeddedServer& server, TServiceConfig config)
    : F(std::make_unique<TImpl>())
{
    F->Server = &server;
    F->Config = std::move(config);
    F->Pool.setMaxThreadCount(qMax(1, F->Config.Workers));
    F->Thread.setObjectName(QStringLiteral("qumo-service"));
    F->Context = new QObject;
    F->Context->moveToThread(&F->Thread);
    F->Thread.start();
}

TQumoService::~TQumoService()
{
    Stop();
    F->Thread.quit();
    F->Thread.wait();
    delete F->Context;
}

void TQumoService::Start()
{
    if (F->Listening)
        return;
    QString certificateFile = F->Config.CertificateFile;
    QString keyFile = F->Config.KeyFile;
    if (certificateFile.isEmpty() && keyFile.isEmpty()) {
        const QString folder = F->Config.DataFolder.isEmpty() ? QDir::currentPath() : F->Config.DataFolder;
        certificateFile = QDir(folder).filePath(QStringLiteral("qumoserver.crt"));
        keyFile = QDir(folder).filePath(QStringLiteral("qumoserver.key"));
        if (!QFile::exists(certificateFile) || !QFile::exists(keyFile))
            Qumoservice::MakeSelfSignedPair(certificateFile, keyFile, QHostInfo::localHostName());
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    if (chain.isEmpty())
        RaiseServerError(QStringLiteral("Het certificaat %s kan niet gelezen worden"), {certificateFile});
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificateChain(chain);
    ssl.setPrivateKey(ReadKey(keyFile));
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    F->Ssl = ssl;
    F->Fingerprint = FingerprintOf(chain.first());

    QString failure;
    QMetaObject::invokeMethod(
        F->Context,
        [this, &failure] {
            delete F->Listener;
            F->Listener = new QWebSocketServer(QStringLiteral("qumoserver"), QWebSocketServer::SecureMode, F->Context);
            F->Listener->setSslConfiguration(F->Ssl);
            QObject::connect(F->Listener, &QWebSocketServer::newConnection, F->Context, [this] { F->Accept(); });
            QHostAddress address;
            if (!address.setAddress(F->Config.Address))
                address = QHostAddress::Any;
            if (!F->Listener->listen(address, F->Config.Port)) {
                failure = F->Listener->errorString();
                delete F->Listener;
                F->Listener = nullptr;
                return;
            }
            F->Port = F->Listener->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (!failure.isEmpty())
        RaiseServerError(QStringLiteral("De server kan niet luisteren op %s:%d: %s"),
                         {F->Config.Address, int(F->Config.Port), failure});
    F->Listening = true;
}

void TQumoService::Stop()
{
    if (!F->Listening)
        return;
    QMetaObject::invokeMethod(
        F->Context,
        [this] {
            if (F->Listener)
                F->Listener->close();
            delete F->Listener;
            F->Listener = nullptr;
            const QList<QWebSocket*> sockets = F->Sockets.values();
            F->Sockets.clear();
            for (QWebSocket* socket : sockets) {
                socket->abort();
                socket->deleteLater();
            }
        },
        Qt::BlockingQueuedConnection);
    // Calls that are running finish (and commit or roll back) first.
    F->Pool.waitForDone();
    F->Listening = false;
}

bool TQumoService::Listening() const
{
    return F->Listening;
}

quint16 TQumoService::Port() const
{
    return F->Port;
}

QString TQumoService::Fingerprint() const
{
    return F->Fingerprint;
}

namespace Qumoservice {

TServiceConfig ReadConfig(const QString& file)
{
    TServiceConfig config;
    config.DataFolder = QStringLiteral("/var/lib/qumo");
    if (file.isEmpty() || !QFileInfo::exists(file))
        return config;
    TMemIniFile ini(file);
    const QString section = QStringLiteral("Server");
    config.Address = ini.ReadString(section, QStringLiteral("Adres"), config.Address);
    const int port = ini.ReadInteger(section, QStringLiteral("Poort"), config.Port);
    if (port < 0 || port > 65535)
        RaiseServerError(QStringLiteral("%s: ongeldige poort %d"), {file, port});
    config.Port = quint16(port);
    config.CertificateFile = ini.ReadString(section, QStringLiteral("Certificaat"), QString());
    config.KeyFile = ini.ReadString(section, QStringLiteral("Sleutel"), QString());
    config.DataFolder = ini.ReadString(section, QStringLiteral("Map"), config.DataFolder);
    config.DatabaseFile = ini.ReadString(section, QStringLiteral("Databank"), QString());
    config.Workers = qBound(1, ini.ReadInteger(section, QStringLiteral("Werkers"), config.Workers), 256);
    const int minutes = ini.ReadInteger(section, QStringLiteral("SessieMinuten"), int(config.SessionLifetime.count() / 60));
    config.SessionLifetime = std::chrono::minutes(qMax(1, minutes));
    const QString pg = QStringLiteral("PostgreSQL");
    config.Postgres.Database = ini.ReadString(pg, QStringLiteral("Databank"), QString());
    config.Postgres.Host = ini.ReadString(pg, QStringLiteral("Host"), QStringLiteral("/var/run/postgresql"));
    config.Postgres.Port = ini.ReadInteger(pg, QStringLiteral("Poort"), config.Postgres.Port);
    config.Postgres.User = ini.ReadString(pg, QStringLiteral("Gebruiker"), QStringLiteral("qumo"));
    config.Postgres.Options = ini.ReadString(pg, QStringLiteral("Opties"), QString());
    if (config.Postgres.Port <= 0 || config.Postgres.Port > 65535)
        RaiseServerError(QStringLiteral("%s: ongeldige poort %d voor PostgreSQL"), {file, config.Postgres.Port});
    if (!config.Postgres.Database.isEmpty() && !config.DatabaseFile.isEmpty())
        RaiseServerError(QStringLiteral("%s: geef een databankbestand of een PostgreSQL-databank, niet beide"), {file});
    if (config.CertificateFile.isEmpty() != config.KeyFile.isEmpty())
        RaiseServerError(QStringLiteral("%s: geef zowel Certificaat als Sleutel, of geen van beide"), {file});
    return config;
}

void MakeSelfSignedPair(const QString& certificateFile, const QString& keyFile, const QString& hostName)
{
    const auto failed = [&](const char* step) {
        RaiseServerError(QStringLiteral("Het certificaat van de server kan niet gemaakt worden (%s)"),
                         {QString::fromLatin1(step)});
    };
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    if (!key || !cert)
        failed("sleutel");
    X509_set_version(cert.get(), 2);
    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), &BN_free);
    if (!serial || !BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY)
        || !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())))
        failed("volgnummer");
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    const QByteArray host = (hostName.isEmpty() ? QStringLiteral("localhost") : hostName).toUtf8();
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("QUMO Administratie"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(host.constData()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    const QByteArray altNames = "DNS:" + host + ",DNS:localhost,IP:127.0.0.1,IP:::1";
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, altNames.constData()},
                                     std::pair{NID_basic_constraints, "critical,CA:FALSE"},
                                     std::pair{NID_ext_key_usage, "serverAuth"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        if (!ext)
            failed("extensie");
        X509_add_ext(cert.get(), ext, -1);
        X509_EXTENSION_free(ext);
    }
    if (!X509_sign(cert.get(), key.get(), EVP_sha256()))
        failed("ondertekening");

    const auto pem = [&](auto write) {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        if (!bio || !write(bio.get()))
            failed("PEM");
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        return QByteArray(data, int(size));
    };
    const QByteArray keyPem = pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    const QByteArray certPem = pem([&](BIO* b) { return PEM_write_bio_X509(b, cert.get()); });

    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    QDir().mkpath(QFileInfo(certificateFile).absolutePath());
    // The key is its owner's alone, from the moment the file exists.
    QFile keyOut(keyFile);
    if (!keyOut.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || keyOut.write(keyPem) != keyPem.size() || !keyOut.flush())
        RaiseServerError(QStringLiteral("De sleutel %s kan niet geschreven worden"), {keyFile});
    keyOut.close();
    QFile certOut(certificateFile);
    if (!certOut.open(QIODevice::WriteOnly | QIODevice::Truncate) || certOut.write(certPem) != certPem.size())
        RaiseServerError(QStringLiteral("Het certificaat %s kan niet geschreven worden"), {certificateFile});
}

} // namespace Qumoservice

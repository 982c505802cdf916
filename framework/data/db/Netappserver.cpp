/*
 * Turns each application server call into one CBOR request over a secure WebSocket and blocks the
 * caller until the answer with the same ID arrives. The socket lives on a thread of its own: Call
 * makes sure there is a connection, registers a TPending, posts the message to that thread and
 * waits, while Received or FailAll completes the entry and wakes it. Connection state, token and
 * expiry message are shared between the threads under one lock. ValidateUser stores the token that
 * later calls send along, and CloseSession or an expired answer drops it. The public methods
 * mostly just encode arguments, go through Call and decode the result.
 */
#include "Netappserver.h"

#include "db/Appservercodec.h"

#include <QAbstractSocket>
#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace {

QString FingerprintOf(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

// One call waiting for its answer.
struct TPending
{
    // Guards the fields below. The waiter and the socket's thread each hold a shared_ptr to the
    // object, so it outlives whichever side lets go first.
    std::mutex Lock;
    std::condition_variable Done;
    bool Finished = false;
    // Set when no answer will come; Reply then has no meaning. Open uses the same struct for a
    // connection attempt, where it means the attempt failed.
    bool Lost = false;
    // Why the connection was lost, when the client ended it itself.
    QString LostMessage;
    Appservercodec::TReply Reply;
};

} // namespace

// Shared by the calling threads and the socket's thread. Lock order: CallLock may be held while
// Lock is taken, and no path holds Lock together with the Lock of a TPending. Keep it that way,
// since callers and the socket's thread take both in turn.
struct TNetworkAppServer::TImpl
{
    // After construction only Fingerprint changes, in Connect under CallLock. That is why Address
    // can read the host and port from either thread without a lock.
    TNetworkServerOptions Options;
    QThread Thread;
    QObject* Context = nullptr; // lives on Thread; parent of the socket
    // Created, used and deleted only in code that runs on Thread; other threads reach it through
    // invokeMethod on Context.
    QWebSocket* Socket = nullptr;

    // Guards the fields from Pending through ConnectedFingerprint.
    mutable std::mutex Lock;
    QHash<qint64, std::shared_ptr<TPending>> Pending;
    qint64 NextID = 0;
    bool Connected = false;
    QString Token;
    // The server ended the session: until the next login, calls say so
    // without asking the server.
    QString ExpiredMessage;
    QString PresentedFingerprint; // of the last certificate the server showed
    QString ConnectedFingerprint;
    // Held through a whole Connect, so a second caller waits and then finds Connected already true
    // instead of replacing the socket under the first.
    std::mutex CallLock; // connecting is done by one caller at a time

    explicit TImpl(TNetworkServerOptions options)
        : Options(std::move(options))
    {
        Thread.setObjectName(QStringLiteral("qumo-netclient"));
        // Has no parent, because an object with a parent cannot be moved to another thread.
        Context = new QObject;
        Context->moveToThread(&Thread);
        Thread.start();
    }

    ~TImpl()
    {
        // The socket has to be deleted on its own thread. Blocking also lets lambdas that Call or
        // Open posted earlier run first, while the TImpl they point to still exists. For the same
        // reason the destructor must not run on Thread itself: it would wait for itself.
        QMetaObject::invokeMethod(
            Context,
            [this] {
                if (Socket)
                    Socket->abort();
                delete Socket;
                Socket = nullptr;
            },
            Qt::BlockingQueuedConnection);
        FailAll();
        Thread.quit();
        Thread.wait();
        // Deleted from this thread only after wait() has returned, when no event can be running
        // for it any more.
        delete Context;
    }

    QString Address() const { return QStringLiteral("%1:%2").arg(Options.Host).arg(Options.Port); }

    // Ends every waiting call at once, with the given message or, when that is empty, the general
    // text Call makes up.
    void FailAll(const QString& message = QString())
    {
        QHash<qint64, std::shared_ptr<TPending>> pending;
        {
            // Emptying Pending and clearing Connected happen in one locked step, and Call tests
            // Connected and inserts its entry under the same lock. A call is thus either swapped
            // out here and woken, or sees the lost connection; none can slip in between and wait
            // for nothing.
            std::lock_guard<std::mutex> guard(Lock);
            pending.swap(Pending);
            Connected = false;
        }
        for (const std::shared_ptr<TPending>& p : std::as_const(pending)) {
            std::lock_guard<std::mutex> guard(p->Lock);
            p->Finished = true;
            p->Lost = true;
            p->LostMessage = message;
            p->Done.notify_all();
        }
    }

    // On the socket's thread. An answer that is not one ends the
    // connection: what the server meant cannot be known.
    void Received(QWebSocket* socket, const QByteArray& message)
    {
        Appservercodec::TReply reply;
        QString reason;
        if (!Appservercodec::DecodeReply(message, reply, reason)) {
            // Must come before abort(): the disconnected handler calls FailAll without a message,
            // and by then the waiting calls have already been taken out with this explanation.
            FailAll(QStringLiteral("De applicatieserver %1 stuurde een ongeldig antwoord (%2); de verbinding werd "
                                   "verbroken. Probeer opnieuw; controleer daarna of uw laatste wijziging bewaard werd.")
                        .arg(Address(), reason));
            socket->abort();
            return;
        }
        std::shared_ptr<TPending> pending;
        {
            std::lock_guard<std::mutex> guard(Lock);
            // take() removes the entry, so a second answer with the same ID finds nothing. Answers
            // may come in any order; the ID alone decides which caller wakes.
            pending = Pending.take(reply.ID);
        }
        if (!pending)
            return; // a call that gave up waiting
        std::lock_guard<std::mutex> guard(pending->Lock);
        pending->Reply = reply;
        pending->Finished = true;
        pending->Done.notify_all();
    }

    // Opens the socket; true when connected within the timeout. Otherwise
    // PresentedFingerprint tells whether a certificate was refused.
    bool Open(const QString& trusted)
    {
        // Shared with the handlers below, which can still fire after Open has timed out and
        // returned.
        auto attempt = std::make_shared<TPending>();
        QMetaObject::invokeMethod(Context, [this, attempt, trusted] {
            delete Socket;
            Socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, Context);
            // 268435456 bytes for one message; an answer, however large its records or file, has
            // to fit in that.
            Socket->setMaxAllowedIncomingMessageSize(256 * 1024 * 1024);
            QWebSocket* socket = Socket;
            // The first outcome counts. A connection that succeeds and drops much later calls this
            // again with false, which must not change the result already given.
            const auto finish = [attempt](bool ok) {
                std::lock_guard<std::mutex> guard(attempt->Lock);
                if (attempt->Finished)
                    return;
                attempt->Finished = true;
                attempt->Lost = !ok;
                attempt->Done.notify_all();
            };
            QObject::connect(socket, &QWebSocket::connected, Context, [this, finish, socket] {
                // A call and its answer are small messages that must go out
                // at once, not wait for the other side's acknowledgement.
                if (auto* tcp = socket->findChild<QAbstractSocket*>())
                    tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                {
                    // Set before finish(true) wakes Open, so the caller finds Connected true when
                    // it goes on to register its call.
                    std::lock_guard<std::mutex> guard(Lock);
                    Connected = true;
                    ConnectedFingerprint = FingerprintOf(socket->sslConfiguration().peerCertificate());
                }
                finish(true);
            });
            // ignoreSslErrors only works while this signal is being handled. Context and the
            // socket share a thread, so the handler runs directly; a queued connection would come
            // too late.
            QObject::connect(socket, &QWebSocket::sslErrors, Context, [this, socket, trusted](const QList<QSslError>& errors) {
                const QSslCertificate certificate = errors.isEmpty() ? QSslCertificate() : errors.first().certificate();
                const QString fingerprint = FingerprintOf(certificate.isNull() ? socket->sslConfiguration().peerCertificate()
                                                                               : certificate);
                {
                    // Stored before the handshake is given up, so that Connect can read it once
                    // Open has returned false.
                    std::lock_guard<std::mutex> guard(Lock);
                    PresentedFingerprint = fingerprint;
                }
                // Only the one certificate the user trusted passes.
                if (!trusted.isEmpty() && fingerprint == trusted)
                    socket->ignoreSslErrors(errors);
            });
            QObject::connect(socket, &QWebSocket::disconnected, Context, [this, finish] {
                finish(false);
                FailAll();
            });
            // A server that stops answering without closing the connection
            // (a machine gone, a cable pulled) is noticed within half a
            // minute: it must answer a ping every ten seconds.
            auto lastHeard = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
            QObject::connect(socket, &QWebSocket::binaryMessageReceived, Context,
                             [this, socket, lastHeard](const QByteArray& message) {
                                 *lastHeard = std::chrono::steady_clock::now();
                                 Received(socket, message);
                             });
            QObject::connect(socket, &QWebSocket::textMessageReceived, Context, [this, socket](const QString&) {
                // As in Received, the message goes out before abort(), whose own FailAll carries
                // none.
                FailAll(QStringLiteral("De applicatieserver %1 stuurde een ongeldig antwoord (tekst in plaats van "
                                       "CBOR); de verbinding werd verbroken.")
                            .arg(Address()));
                socket->abort();
            });
            QObject::connect(socket, &QWebSocket::pong, Context,
                             [lastHeard](quint64, const QByteArray&) { *lastHeard = std::chrono::steady_clock::now(); });
            // A child of the socket, so a replaced socket takes its timer along and no old
            // heartbeat can touch the new one.
            auto* heartbeat = new QTimer(socket);
            heartbeat->setInterval(std::chrono::seconds(10));
            QObject::connect(heartbeat, &QTimer::timeout, socket, [socket, lastHeard] {
                if (socket->state() != QAbstractSocket::ConnectedState)
                    return;
                // Silence is measured only on a tick: 29.9 seconds still sends a ping, and the
                // next tick, at 39.9, aborts. The abort leads to disconnected, which fails the
                // waiting calls.
                if (std::chrono::steady_clock::now() - *lastHeard > std::chrono::seconds(30))
                    socket->abort();
                else
                    socket->ping();
            });
            QObject::connect(socket, &QWebSocket::connected, heartbeat, [heartbeat, lastHeard] {
                *lastHeard = std::chrono::steady_clock::now();
                heartbeat->start();
            });
            QUrl url;
            url.setScheme(QStringLiteral("wss"));
            url.setHost(Options.Host);
            url.setPort(Options.Port);
            url.setPath(QStringLiteral("/"));
            socket->open(url);
        });
        std::unique_lock<std::mutex> guard(attempt->Lock);
        // The predicate also covers an attempt that finished before this wait began, and wake-ups
        // without cause.
        if (!attempt->Done.wait_for(guard, Options.ConnectTimeout, [&] { return attempt->Finished; })) {
            attempt->Finished = true;
            guard.unlock();
            // Posted while the caller still holds CallLock, so it runs before the lambda of any
            // later Open and aborts this attempt's socket, not a newer one. A connection made just
            // too late is closed by it as well.
            QMetaObject::invokeMethod(Context, [this] {
                if (Socket)
                    Socket->abort();
            });
            return false;
        }
        return !attempt->Lost;
    }

    // Fingerprints compared as hexadecimal digits, whatever separators or
    // letter case they were written with.
    static bool SameFingerprint(const QString& a, const QString& b)
    {
        // "0A:FF" and "0a ff" both become "0aff".
        const auto digits = [](const QString& text) {
            QString d;
            for (const QChar c : text)
                if (c.isLetterOrNumber())
                    d += c.toLower();
            return d;
        };
        return digits(a) == digits(b);
    }

    // Returns with a connection or raises EConnectionLost; the caller must hold CallLock. With no
    // fingerprint known, a certificate that gives errors takes two rounds: the first Open fails
    // but records the fingerprint, ConfirmCertificate is asked, and a second Open trusts exactly
    // that one.
    void Connect()
    {
        {
            std::lock_guard<std::mutex> guard(Lock);
            if (Connected)
                return;
            // Otherwise a fingerprint left from an earlier attempt would make an unreachable
            // server look like one with a refused certificate.
            PresentedFingerprint.clear();
        }
        if (Open(Options.Fingerprint))
            return;
        QString presented;
        {
            std::lock_guard<std::mutex> guard(Lock);
            presented = PresentedFingerprint;
        }
        // No certificate error was reported, so the failure came from the network or the server
        // and there is nothing to confirm.
        if (presented.isEmpty())
            throw EConnectionLost(QStringLiteral("De applicatieserver %1 is niet bereikbaar. Controleer het adres en of "
                                                 "de server draait, en probeer opnieuw.")
                                      .arg(Address()));
        // The remembered certificate was shown and the connection still
        // failed: the server dropped it (overloaded, stopping), nobody
        // stands in between.
        if (!Options.Fingerprint.isEmpty() && SameFingerprint(presented, Options.Fingerprint))
            throw EConnectionLost(QStringLiteral("De applicatieserver %1 verbrak de verbinding voor ze klaar was. "
                                                 "Probeer opnieuw; lukt het niet, vraag de beheerder of de server "
                                                 "draait.")
                                      .arg(Address()));
        if (!Options.Fingerprint.isEmpty())
            throw EConnectionLost(QStringLiteral("Het certificaat van de applicatieserver %1 is veranderd "
                                                 "(vingerafdruk %2). De verbinding werd geweigerd; vraag de beheerder "
                                                 "of dit certificaat klopt.")
                                      .arg(Address(), presented));
        // Without a callback the answer counts as no. The callback runs with CallLock held, which
        // is not recursive, so it must not call the server through this object.
        if (!Options.ConfirmCertificate || !Options.ConfirmCertificate(presented))
            throw EConnectionLost(QStringLiteral("Het certificaat van de applicatieserver %1 wordt niet vertrouwd; "
                                                 "er werd geen verbinding gemaakt.")
                                      .arg(Address()));
        // Kept even if the second Open fails: the next Connect then starts with this fingerprint
        // and does not ask again.
        Options.Fingerprint = presented;
        if (Options.RememberFingerprint)
            Options.RememberFingerprint(presented);
        if (!Open(presented))
            throw EConnectionLost(QStringLiteral("De applicatieserver %1 is niet bereikbaar. Controleer het adres en of "
                                                 "de server draait, en probeer opnieuw.")
                                      .arg(Address()));
    }
};

// Starts the thread but connects to nothing; the first Call or Connect does that.
TNetworkAppServer::TNetworkAppServer(TNetworkServerOptions options)
    : F(std::make_unique<TImpl>(std::move(options)))
{
}

// Defined here because destroying F needs the complete TImpl.
TNetworkAppServer::~TNetworkAppServer() = default;

void TNetworkAppServer::Connect()
{
    std::lock_guard<std::mutex> guard(F->CallLock);
    F->Connect();
}

// A snapshot only: the connection may drop right after. Call therefore does its own test under the
// lock.
bool TNetworkAppServer::IsConnected() const
{
    std::lock_guard<std::mutex> guard(F->Lock);
    return F->Connected;
}

// Keeps the value of the last connection that succeeded, also after that connection is lost.
QString TNetworkAppServer::ServerFingerprint() const
{
    std::lock_guard<std::mutex> guard(F->Lock);
    return F->ConnectedFingerprint;
}

// Sends one request and returns its result, or raises. It may be used from several threads at
// once, since each call waits on its own entry, but not from the socket's thread, which has to
// deliver the answer. A request is never sent a second time: after a loss or timeout nobody here
// knows whether the server carried it out.
QCborValue TNetworkAppServer::Call(const QString& op, const QCborArray& args)
{
    if (!Appservercodec::NeedsNoSession(op)) {
        QString expired;
        {
            std::lock_guard<std::mutex> guard(F->Lock);
            expired = F->ExpiredMessage;
        }
        if (!expired.isEmpty()) {
            // Called with no lock held, here and below, so the handler may itself log in again
            // through this object.
            if (OnSessionExpired)
                OnSessionExpired();
            throw ESessionExpired(expired);
        }
    }
    {
        std::lock_guard<std::mutex> guard(F->CallLock);
        F->Connect();
    }
    auto pending = std::make_shared<TPending>();
    qint64 id = 0;
    QString token;
    {
        std::lock_guard<std::mutex> guard(F->Lock);
        // CallLock is free again by now, so the connection can have dropped since Connect
        // returned.
        if (!F->Connected)
            throw EConnectionLost(QStringLiteral("De verbinding met de applicatieserver %1 werd verbroken. "
                                                 "Probeer opnieuw.")
                                      .arg(F->Address()));
        id = ++F->NextID;
        // Registered before the message is sent; an answer that came back sooner would find no
        // entry and be dropped.
        F->Pending.insert(id, pending);
        token = F->Token;
    }
    const QByteArray message = Appservercodec::EncodeRequest(id, op, token, args);
    QMetaObject::invokeMethod(F->Context, [impl = F.get(), message] {
        if (impl->Socket)
            impl->Socket->sendBinaryMessage(message);
    });
    std::unique_lock<std::mutex> guard(pending->Lock);
    // The time covers only this wait, not the connecting before it. An answer that is already in
    // returns at once.
    if (!pending->Done.wait_for(guard, F->Options.CallTimeout, [&] { return pending->Finished; })) {
        // Released before F->Lock is taken, to keep the two locks apart. Once the entry is
        // removed, a late answer is ignored by Received.
        guard.unlock();
        {
            std::lock_guard<std::mutex> lock(F->Lock);
            F->Pending.remove(id);
        }
        throw EConnectionLost(QStringLiteral("De applicatieserver %1 antwoordde niet binnen %2 seconden. "
                                             "Probeer opnieuw.")
                                  .arg(F->Address())
                                  .arg(F->Options.CallTimeout.count() / 1000));
    }
    if (pending->Lost) {
        if (!pending->LostMessage.isEmpty())
            throw EConnectionLost(pending->LostMessage);
        throw EConnectionLost(QStringLiteral("De verbinding met de applicatieserver %1 werd verbroken. Probeer opnieuw; "
                                             "controleer daarna of uw laatste wijziging bewaard werd.")
                                  .arg(F->Address()));
    }
    const Appservercodec::TReply reply = pending->Reply;
    guard.unlock();
    if (reply.Ok)
        return reply.Result;
    const QString& kind = reply.Kind;
    const QString& error = reply.Error;
    if (kind == QLatin1String(Appservercodec::KindExpired)) {
        {
            std::lock_guard<std::mutex> lock(F->Lock);
            // From here on, calls that need a session stop at the test at the top of Call, without
            // a round trip, until ValidateUser or CloseSession clears the message. An empty error
            // text does not stop them: they then go to the server without a token.
            F->Token.clear();
            F->ExpiredMessage = error;
        }
        if (OnSessionExpired)
            OnSessionExpired();
        throw ESessionExpired(error);
    }
    Qumoutils::RaiseServerError(error.isEmpty() ? QStringLiteral("De applicatieserver gaf een fout zonder uitleg") : error);
}

// This and the calls below follow one pattern. Arguments go into an array by position, so their
// order is part of the protocol and must match what the server reads.
QStringList TNetworkAppServer::GetProviderNames()
{
    return Appservercodec::DecodeStrings(Call(QStringLiteral("GetProviderNames"), {}));
}

QList<TPacketField> TNetworkAppServer::GetProviderParams(const QString& provider)
{
    return Appservercodec::DecodeFields(Call(QStringLiteral("GetProviderParams"), {provider}));
}

TDataPacket TNetworkAppServer::GetRecords(const QString& provider, const TParamValues& params)
{
    return Appservercodec::DecodePacket(
        Call(QStringLiteral("GetRecords"), {provider, Appservercodec::EncodeParams(params)}));
}

// When this raises EConnectionLost after the request went out, the changes may or may not have
// been applied; sending the same delta again blindly could apply it twice.
TApplyResult TNetworkAppServer::ApplyUpdates(const QString& provider, const TParamValues& params,
                                             const QList<TUpdateRecord>& delta, int maxErrors)
{
    return Appservercodec::DecodeApplyResult(
        Call(QStringLiteral("ApplyUpdates"),
             {provider, Appservercodec::EncodeParams(params), Appservercodec::EncodeDelta(delta), maxErrors}));
}

int TNetworkAppServer::ExecuteCommand(const QString& command, const TParamValues& params)
{
    const qint64 affected =
        Appservercodec::DecodeInteger(Call(QStringLiteral("ExecuteCommand"), {command, Appservercodec::EncodeParams(params)}));
    // Limits instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give
    // -1294967296.
    return int(std::clamp<qint64>(affected, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TDataPacket TNetworkAppServer::OpenQuery(const QString& query, const TParamValues& params)
{
    return Appservercodec::DecodePacket(Call(QStringLiteral("OpenQuery"), {query, Appservercodec::EncodeParams(params)}));
}

TDataPacket TNetworkAppServer::OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows)
{
    return Appservercodec::DecodePacket(
        Call(QStringLiteral("OpenFreeSelect"), {selectText, Appservercodec::EncodeParams(params), maxRows}));
}

QStringList TNetworkAppServer::GetDatabaseNames()
{
    return Appservercodec::DecodeStrings(Call(QStringLiteral("GetDatabaseNames"), {}));
}

// The answer holds nothing of use, but Call still waits for it, so an error from the server is
// raised here. The other void calls work the same way.
void TNetworkAppServer::SetDatabaseName(const QString& name)
{
    Call(QStringLiteral("SetDatabaseName"), {name});
}

TLoginResult TNetworkAppServer::ValidateUser(const QString& user, const QString& password)
{
    {
        // Cleared before the request, so the login itself carries no old token. A failed login
        // therefore also ends the client's use of the previous session.
        std::lock_guard<std::mutex> guard(F->Lock);
        F->Token.clear();
        F->ExpiredMessage.clear();
    }
    const QCborValue answer = Call(QStringLiteral("ValidateUser"), {user, password});
    // The answer is a pair: the login result, then the session token.
    if (!answer.isArray() || answer.toArray().size() != 2)
        Qumoutils::RaiseServerError(QStringLiteral("Ongeldig bericht: aanmelding"));
    const TLoginResult result = Appservercodec::DecodeLoginResult(answer.toArray().at(0));
    const QString token = Appservercodec::DecodeText(answer.toArray().at(1));
    // The token of a refused login is not kept.
    if (result.Valid) {
        std::lock_guard<std::mutex> guard(F->Lock);
        F->Token = token;
    }
    return result;
}

QStringList TNetworkAppServer::GetUsers()
{
    return Appservercodec::DecodeStrings(Call(QStringLiteral("GetUsers"), {}));
}

void TNetworkAppServer::ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword)
{
    Call(QStringLiteral("ChangeUserPassword"), {user, oldPassword, newPassword});
}

// Does nothing on the server without a token, and can be called twice.
void TNetworkAppServer::CloseSession()
{
    QString token;
    bool connected = false;
    {
        std::lock_guard<std::mutex> guard(F->Lock);
        token = F->Token;
        // Read so that logging out does not open a connection just to close a session.
        connected = F->Connected;
        F->ExpiredMessage.clear();
    }
    if (token.isEmpty())
        return;
    // A server that cannot be reached lets the session expire by itself.
    if (connected) {
        try {
            Call(QStringLiteral("CloseSession"), {});
        } catch (const EServerError&) {
        }
    }
    std::lock_guard<std::mutex> guard(F->Lock);
    // Only after the call, because Call reads this token to tell the server which session to
    // close.
    F->Token.clear();
}

QString TNetworkAppServer::GetApplicationName()
{
    return Appservercodec::DecodeText(Call(QStringLiteral("GetApplicationName"), {}));
}

QDateTime TNetworkAppServer::GetServerDateTime()
{
    // A value that does not convert to a date gives an invalid QDateTime.
    return Appservercodec::DecodeValue(Call(QStringLiteral("GetServerDateTime"), {})).toDateTime();
}

qint64 TNetworkAppServer::GetNewID(const QString& providerOrGenerator)
{
    return Appservercodec::DecodeInteger(Call(QStringLiteral("GetNewID"), {providerOrGenerator}));
}

QString TNetworkAppServer::ServerInfoCall(int code, const QString& input)
{
    return Appservercodec::DecodeText(Call(QStringLiteral("ServerInfoCall"), {code, input}));
}

void TNetworkAppServer::PrepareJob(int jobType, int jobID, const QVariant& jobData)
{
    Call(QStringLiteral("PrepareJob"), {jobType, jobID, Appservercodec::EncodeJobData(jobData)});
}

// Falls under the same CallTimeout as any call: a job that takes longer raises EConnectionLost
// here although its request was sent.
QString TNetworkAppServer::ExecuteJob(int jobType, int jobID, const QVariant& jobData)
{
    return Appservercodec::DecodeText(
        Call(QStringLiteral("ExecuteJob"), {jobType, jobID, Appservercodec::EncodeJobData(jobData)}));
}

TJobResult TNetworkAppServer::ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData)
{
    return Appservercodec::DecodeJobResult(
        Call(QStringLiteral("ExecuteJobWithResult"), {jobType, jobID, Appservercodec::EncodeJobData(jobData)}));
}

void TNetworkAppServer::CleanJob(int jobType, int jobID, const QVariant& jobData)
{
    Call(QStringLiteral("CleanJob"), {jobType, jobID, Appservercodec::EncodeJobData(jobData)});
}

// The contents arrive in a single message, so the file and what surrounds it must stay within the
// socket's message limit.
QByteArray TNetworkAppServer::GetFileData(const QString& name)
{
    return Appservercodec::DecodeBytes(Call(QStringLiteral("GetFileData"), {name}));
}

void TNetworkAppServer::SetFileData(const QString& name, const QByteArray& data)
{
    Call(QStringLiteral("SetFileData"), {name, data});
}

namespace Netappserver {

// Accepts "host", "host:port", "[address]" and "[address]:port", with blanks around it ignored. On
// false, host and port are left untouched.
bool ParseAddress(const QString& address, QString& host, quint16& port)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return false;
    QString hostPart = text;
    QString portPart;
    if (text.startsWith(QLatin1Char('['))) {
        const int close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        // "[::1]:8080" has its bracket at index 4, so this takes the 3 characters "::1" and leaves
        // ":8080" as rest. "[]" gives an empty host, refused below.
        hostPart = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return false;
            portPart = rest.mid(1);
        }
    } else if (text.count(QLatin1Char(':')) == 1) {
        // Only a single colon separates a port. "fe80::1" has two, so it stays whole as the host
        // and gets the default port.
        hostPart = text.section(QLatin1Char(':'), 0, 0);
        portPart = text.section(QLatin1Char(':'), 1);
    }
    if (hostPart.isEmpty() || hostPart.contains(QLatin1Char('/')) || hostPart.contains(QLatin1Char(' ')))
        return false;
    quint16 value = DefaultPort;
    // "host:" with nothing after the colon also means the default port.
    if (!portPart.isEmpty()) {
        bool ok = false;
        // Read as a wider number first, so that the range test sees the real value: cast directly,
        // 65537 would turn into port 1.
        const uint p = portPart.toUInt(&ok);
        if (!ok || p == 0 || p > 65535)
            return false;
        value = quint16(p);
    }
    host = hostPart;
    port = value;
    return true;
}

} // namespace Netappserver

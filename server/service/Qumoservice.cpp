#include "Qumoservice.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "db/Appservercodec.h"
#include "rtl/Inifiles.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCborParserError>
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
#include <QPointer>
#include <QSocketNotifier>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <array>
#include <optional>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

using Qumoutils::RaiseServerError;

namespace {

using TClock = std::chrono::steady_clock;

const QString SessionExpired = QStringLiteral("Uw sessie is verlopen. Meld opnieuw aan.");
const QString NotLoggedIn = QStringLiteral("Niet aangemeld: meld eerst aan bij de server");
const QString TooBig = QStringLiteral("De applicatieserver heeft nu geen geheugen vrij voor zo'n groot bericht; "
                                      "probeer opnieuw.");
const QString Stopping = QStringLiteral("De applicatieserver stopt; de aanroep werd niet uitgevoerd. Probeer opnieuw.");

// What one call gives back to the connection's thread besides its answer.
struct TOutcome
{
    QByteArray Reply;
    // The user the call ran as (a login that succeeded, or a valid token).
    int UserID = -1;
    // A login: whether it failed, and the name it was for.
    bool Login = false;
    bool LoginFailed = false;
    // The token a successful login issued.
    QString Issued;
    // The arguments turned out malformed once decoded: the connection is
    // closed with this reason, as for a message refused on arrival.
    QString Malformed;
    qint64 ID = -1;
};

// One call: a fresh session, signed in from the token where the call needs
// a user. The token is neither logged nor echoed.
// Runs one call. A large message's arguments are decoded only once the
// call may run: a call the user has no right to is refused on its head
// alone. A small one (`decoded`) was decoded on arrival.
TOutcome Handle(TEmbeddedServer& server, std::chrono::seconds lifetime, const Appservercodec::TRequestHead& head,
                const QByteArray& message, const std::shared_ptr<const Appservercodec::TRequest>& decoded)
{
    using namespace Appservercodec;
    TOutcome outcome;
    const qint64 id = head.ID;
    outcome.ID = id;
    const QString& op = head.Op;
    TRequest request;
    if (decoded)
        request = *decoded;
    const QCborArray& args = request.Args;
    // False, with the outcome's Malformed set, when the arguments are no
    // arguments of the call.
    const auto decode = [&] {
        if (decoded)
            return true;
        QString reason;
        if (DecodeRequest(message, request, reason))
            return true;
        outcome.Malformed = reason;
        return false;
    };
    // A login that fails on the way counts as a failed one: it clears no
    // delay and frees the turn it was given.
    outcome.Login = op == QLatin1String("ValidateUser");
    outcome.LoginFailed = outcome.Login;
    try {
        const std::unique_ptr<TEmbeddedSession> session = server.NewSession();
        if (outcome.Login) {
            if (!decode())
                return outcome;
            const TLoginResult result = session->ValidateUser(args.at(0).toString(), args.at(1).toString());
            const QString issued = result.Valid ? session->IssueSessionToken(lifetime) : QString();
            outcome.LoginFailed = !result.Valid;
            outcome.Issued = issued;
            if (result.Valid)
                outcome.UserID = result.UserID;
            outcome.Reply = EncodeReply(id, QCborArray{EncodeLoginResult(result), issued});
            return outcome;
        }
        if (op == QLatin1String("CloseSession")) {
            session->RevokeSessionToken(head.Token);
            outcome.Reply = EncodeReply(id, {});
            return outcome;
        }
        if (!NeedsNoSession(op)) {
            if (head.Token.isEmpty()) {
                outcome.Reply = EncodeRefusal(id, KindLogin, NotLoggedIn);
                return outcome;
            }
            if (!session->ResumeSession(head.Token, lifetime)) {
                outcome.Reply = EncodeRefusal(id, KindExpired, SessionExpired);
                return outcome;
            }
            outcome.UserID = session->UserID();
            session->CheckCallRight(op, head.Target, head.Number);
        }
        if (!decode())
            return outcome;
        outcome.Reply = EncodeReply(id, Serve(*session, op, args));
    } catch (const EQumoError& e) {
        outcome.Reply = EncodeRefusal(id, KindServer, e.Message());
    } catch (const std::exception& e) {
        qWarning("qumoserver: aanroep %s mislukt: %s", qPrintable(op), e.what());
        outcome.Reply = EncodeRefusal(id, KindServer, QStringLiteral("Interne fout van de applicatieserver"));
    } catch (...) {
        // Nothing that a call throws may end the server.
        qWarning("qumoserver: aanroep %s mislukt", qPrintable(op));
        outcome.Reply = EncodeRefusal(id, KindServer, QStringLiteral("Interne fout van de applicatieserver"));
    }
    return outcome;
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

// The listening socket: every new connection is handed over as it comes,
// so Qt's queue of pending connections never fills up.
class TListener : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;
    std::function<void(qintptr)> OnIncoming;

protected:
    void incomingConnection(qintptr descriptor) override { OnIncoming(descriptor); }
};

// The worker threads and the calls that wait for one. A waiting call runs
// as soon as a worker is free and its connection, its user and (for a long
// call) the long calls are below their limits; the first such call in the
// order of arrival goes first, so one user's calls cannot hold up another's.
class TScheduler
{
public:
    struct TTask
    {
        quint64 Connection = 0;
        QString User;
        bool Long = false;
        TClock::time_point NotBefore;
        std::function<void()> Run;
        // Called instead of Run when the task is dropped (Stop).
        std::function<void()> Drop;
    };

    struct TLimits
    {
        int Workers = 8;
        int PerConnection = 4;
        int PerUser = 6;
        int Long = 4;
        int LongPerUser = 2;
    };

    void Start(const TLimits& limits)
    {
        FLimits = limits;
        for (int i = 0; i < limits.Workers; ++i)
            FThreads.emplace_back([this] { Work(); });
    }

    // One waiting worker is woken for a new task, not all of them: with
    // every worker woken for every task they would take turns at the lock
    // instead of serving calls.
    void Add(TTask task)
    {
        {
            std::lock_guard<std::mutex> guard(FLock);
            FQueue.push_back(std::move(task));
        }
        FChanged.notify_one();
    }

    // Takes the waiting tasks out; their Drop runs on the calling thread.
    void DropWaiting()
    {
        std::deque<TTask> dropped;
        {
            std::lock_guard<std::mutex> guard(FLock);
            dropped.swap(FQueue);
        }
        for (TTask& task : dropped) {
            if (task.Drop)
                task.Drop();
        }
    }

    // Waits until no task runs, at most the time given; true when none does.
    bool WaitIdle(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> guard(FLock);
        return FIdle.wait_for(guard, timeout, [&] { return FRunning == 0 && FQueue.empty(); });
    }

    // Ends the workers once the running tasks are done.
    void Join()
    {
        {
            std::lock_guard<std::mutex> guard(FLock);
            FQuit = true;
        }
        FChanged.notify_all();
        for (std::thread& t : FThreads)
            t.join();
        FThreads.clear();
        FQuit = false;
    }

    ~TScheduler() { Join(); }

private:
    bool Eligible(const TTask& task, TClock::time_point now) const
    {
        if (task.NotBefore > now)
            return false;
        if (FByConnection.value(task.Connection) >= FLimits.PerConnection)
            return false;
        if (FByUser.value(task.User) >= FLimits.PerUser)
            return false;
        if (task.Long) {
            const int mine = FLongByUser.value(task.User);
            if (FLong >= FLimits.Long || mine >= FLimits.LongPerUser)
                return false;
            // A user who already runs a long call leaves the last long slot
            // to the users who run none: whoever else comes with a long
            // call never waits behind two users' heavy ones.
            if (mine > 0 && FLong + 1 >= FLimits.Long)
                return false;
        }
        return true;
    }

    void Work()
    {
        std::unique_lock<std::mutex> guard(FLock);
        for (;;) {
            if (FQuit && FQueue.empty())
                return;
            const TClock::time_point now = TClock::now();
            auto pick = FQueue.end();
            TClock::time_point wake = TClock::time_point::max();
            for (auto it = FQueue.begin(); it != FQueue.end(); ++it) {
                if (Eligible(*it, now)) {
                    pick = it;
                    break;
                }
                if (it->NotBefore > now)
                    wake = std::min(wake, it->NotBefore);
            }
            if (pick == FQueue.end()) {
                if (FQuit)
                    return;
                if (wake == TClock::time_point::max())
                    FChanged.wait(guard);
                else
                    FChanged.wait_until(guard, wake);
                continue;
            }
            TTask task = std::move(*pick);
            FQueue.erase(pick);
            // What is left may be for another worker: wake the next one,
            // who passes it on in turn or waits for a change.
            if (!FQueue.empty())
                FChanged.notify_one();
            ++FRunning;
            ++FByConnection[task.Connection];
            ++FByUser[task.User];
            if (task.Long) {
                ++FLong;
                ++FLongByUser[task.User];
            }
            guard.unlock();
            task.Run();
            guard.lock();
            --FRunning;
            if (--FByConnection[task.Connection] == 0)
                FByConnection.remove(task.Connection);
            if (--FByUser[task.User] == 0)
                FByUser.remove(task.User);
            if (task.Long) {
                --FLong;
                if (--FLongByUser[task.User] == 0)
                    FLongByUser.remove(task.User);
            }
            // This worker looks at the queue again itself; a task that the
            // freed limits let through wakes further workers from there.
            if (FRunning == 0 && FQueue.empty())
                FIdle.notify_all();
        }
    }

    TLimits FLimits;
    std::mutex FLock;
    std::condition_variable FChanged;
    std::condition_variable FIdle;
    std::deque<TTask> FQueue;
    std::vector<std::thread> FThreads;
    QHash<quint64, int> FByConnection;
    QHash<QString, int> FByUser;
    QHash<QString, int> FLongByUser;
    int FLong = 0;
    int FRunning = 0;
    bool FQuit = false;
};

// Failed logins from one address, and of one name from one address: each
// failure doubles the time before the next try of that address (or name
// there) runs, up to a maximum; a key without failures for a quarter of an
// hour is forgotten. A name alone is no key: someone guessing a user's
// password elsewhere never delays that user's own login. Where a delay
// holds, one attempt at a time waits for it; a further one is refused at
// once instead of reserving a later turn, so queued guesses cannot pile
// the delays up. A success clears its address and its name there.
class TLoginThrottle
{
public:
    TLoginThrottle(std::chrono::milliseconds first, std::chrono::milliseconds most)
        : FFirst(first)
        , FMost(most)
    {
    }

    // When the login for the name from the address may run; nothing when an
    // attempt of that address (or of the name there) already waits.
    std::optional<TClock::time_point> Turn(const QString& name, const QString& address)
    {
        const TClock::time_point now = TClock::now();
        Forget(now);
        TClock::time_point start = now;
        const std::array<TEntry*, 2> entries{Find(FByPair, Pair(name, address)), Find(FByAddress, address)};
        for (TEntry* e : entries) {
            if (e && e->Failures > 0) {
                if (e->Pending > 0)
                    return std::nullopt;
                start = std::max(start, e->NotBefore);
            }
        }
        for (TEntry* e : entries)
            if (e && e->Failures > 0)
                ++e->Pending;
        return start;
    }

    // The login that Turn let through has been answered.
    void Done(const QString& name, const QString& address, bool failed)
    {
        const TClock::time_point now = TClock::now();
        const QString pair = Pair(name, address);
        for (TEntry* e : {Find(FByPair, pair), Find(FByAddress, address)})
            if (e && e->Pending > 0)
                --e->Pending;
        if (!failed) {
            FByPair.remove(pair);
            FByAddress.remove(address);
            return;
        }
        for (QHash<QString, TEntry>* map : {&FByPair, &FByAddress}) {
            if (map->size() >= 10000)
                map->clear(); // a flood of names: start again rather than grow
            TEntry& e = (*map)[map == &FByPair ? pair : address];
            ++e.Failures;
            e.Last = now;
            e.NotBefore = now + Delay(e.Failures);
            if (map == &FByAddress && (e.Failures == 10 || e.Failures % 100 == 0))
                qWarning("qumoserver: %d mislukte aanmeldingen na elkaar van %s; elke volgende poging wacht %lld ms",
                         e.Failures, qPrintable(address), static_cast<long long>(Delay(e.Failures).count()));
        }
    }

private:
    struct TEntry
    {
        int Failures = 0;
        int Pending = 0;
        TClock::time_point NotBefore;
        TClock::time_point Last;
    };

    static QString Pair(const QString& name, const QString& address) { return address + QLatin1Char('\n') + name; }

    static TEntry* Find(QHash<QString, TEntry>& map, const QString& key)
    {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &it.value();
    }

    std::chrono::milliseconds Delay(int failures) const
    {
        std::chrono::milliseconds delay = FFirst;
        for (int i = 1; i < failures && delay < FMost; ++i)
            delay *= 2;
        return std::min(delay, FMost);
    }

    void Forget(TClock::time_point now)
    {
        if (now - FLastSweep < std::chrono::minutes(1))
            return;
        FLastSweep = now;
        for (QHash<QString, TEntry>* map : {&FByPair, &FByAddress})
            map->removeIf([&](const auto& it) {
                return it.value().Pending == 0 && now - it.value().Last > std::chrono::minutes(15);
            });
    }

    std::chrono::milliseconds FFirst;
    std::chrono::milliseconds FMost;
    QHash<QString, TEntry> FByPair;
    QHash<QString, TEntry> FByAddress;
    TClock::time_point FLastSweep;
};

// The address of the peer of an accepted socket, as QHostAddress writes it.
QString PeerAddressOf(qintptr descriptor)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    if (::getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return QStringLiteral("?");
    QHostAddress address(reinterpret_cast<const sockaddr*>(&peer));
    return address.toString();
}

} // namespace

struct TQumoService::TImpl
{
    struct TConnection
    {
        quint64 Key = 0;
        QPointer<QSslSocket> Tls; // until the WebSocket takes over
        QPointer<QWebSocket> Socket;
        QString Address;
        TClock::time_point Since;
        bool SignedIn = false;
        bool Closing = false;
        int Calls = 0; // waiting or running
        qint64 Partial = 0; // bytes of a message still coming in
        QTimer* Deadline = nullptr;
        // Until its handshake may start: the socket, watched for its first
        // bytes.
        QSocketNotifier* Notifier = nullptr;
        qintptr Descriptor = -1;
    };

    // A network thread: the TLS, the WebSocket frames and the messages of
    // its share of the connections. Each connection lives on one of them
    // from its start to its end, so one thread never carries the reading
    // and writing of every client.
    struct TNet
    {
        QThread Thread;
        QObject* Context = nullptr;
        // On Thread.
        QWebSocketServer* Upgrader = nullptr;
        QHash<quint64, TConnection> Connections;
        QHash<QString, quint64> ByPeer; // "address port" of a connection still upgrading
        // Connections given to this thread (under RegistryLock).
        int Load = 0;
    };

    // What the listening thread knows of every connection, for the limits
    // on connections.
    // A connection comes in silent (nothing sent yet), is ready once its
    // client has sent the start of its handshake, and starts when there is
    // room for one more handshake of its address and of all.
    enum class TStage { Silent, Ready, Started };

    struct TEntry
    {
        TNet* Net = nullptr;
        TClock::time_point Since;
        QString Address;
        TStage Stage = TStage::Silent;
        bool SignedIn = false;
    };

    TEmbeddedServer* Server = nullptr;
    TServiceConfig Config;
    // The listening socket lives on Thread.
    QThread Thread;
    QObject* Context = nullptr;
    TListener* Listener = nullptr;
    quint64 NextConnection = 0; // on Thread
    std::vector<std::unique_ptr<TNet>> Nets;

    std::mutex RegistryLock;
    QHash<quint64, TEntry> Registry; // every connection, signed in or not

    std::mutex TokenLock;
    QHash<QString, int> TokenUsers; // token hash: user

    std::mutex ThrottleLock;
    std::unique_ptr<TLoginThrottle> Throttle;

    std::atomic<qint64> MessageBytes{0}; // incoming and queued messages, all connections
    std::atomic<bool> StopRequested{false};
    TScheduler Scheduler;
    QSslConfiguration Ssl;
    QString Fingerprint;
    std::atomic<quint16> Port{0};
    std::atomic<bool> Listening{false};

    static QString PeerKey(const QHostAddress& address, quint16 port)
    {
        return address.toString() + QLatin1Char(' ') + QString::number(port);
    }

    static QString TokenKey(const QString& token)
    {
        return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
    }

    // Runs the function on each network thread in turn and waits for it.
    void OnEachNet(const std::function<void(TNet&)>& run)
    {
        for (const std::unique_ptr<TNet>& net : Nets) {
            TNet* n = net.get();
            QMetaObject::invokeMethod(n->Context, [&run, n] { run(*n); }, Qt::BlockingQueuedConnection);
        }
    }

    void Unregister(quint64 key)
    {
        {
            std::lock_guard<std::mutex> guard(RegistryLock);
            const auto it = Registry.find(key);
            if (it == Registry.end())
                return;
            --it->Net->Load;
            Registry.erase(it);
        }
        StartReady();
    }

    // Starts the handshakes of ready connections, the longest waiting first,
    // as far as the limits on handshakes and logins at once allow: all
    // together, and those of one address.
    void StartReady()
    {
        std::vector<std::pair<TNet*, quint64>> start;
        {
            std::lock_guard<std::mutex> guard(RegistryLock);
            int started = 0;
            QHash<QString, int> perAddress;
            std::vector<std::pair<TClock::time_point, quint64>> ready;
            for (auto it = Registry.cbegin(); it != Registry.cend(); ++it) {
                if (it->SignedIn)
                    continue;
                if (it->Stage == TStage::Started) {
                    ++started;
                    ++perAddress[it->Address];
                } else if (it->Stage == TStage::Ready) {
                    ready.emplace_back(it->Since, it.key());
                }
            }
            std::sort(ready.begin(), ready.end());
            for (const auto& [since, key] : ready) {
                if (started >= Config.MaxWaitingConnections)
                    break;
                TEntry& entry = Registry[key];
                int& ofAddress = perAddress[entry.Address];
                if (ofAddress >= Config.MaxWaitingPerAddress)
                    continue;
                entry.Stage = TStage::Started;
                ++ofAddress;
                ++started;
                start.emplace_back(entry.Net, key);
            }
        }
        for (const auto& [net, key] : start)
            QMetaObject::invokeMethod(net->Context, [this, net, key] { Accept(*net, key); });
    }

    // On the connection's thread: ends a connection at once.
    void Drop(TNet& net, quint64 key)
    {
        Unregister(key);
        const auto it = net.Connections.find(key);
        if (it == net.Connections.end())
            return;
        TConnection c = it.value();
        net.Connections.erase(it);
        MessageBytes -= c.Partial;
        if (c.Deadline)
            c.Deadline->deleteLater();
        if (c.Notifier) {
            // Perhaps inside its own signal: it goes once that returns.
            c.Notifier->setEnabled(false);
            c.Notifier->deleteLater();
            ::close(int(c.Descriptor));
        } else if (c.Socket) {
            c.Socket->abort();
            c.Socket->deleteLater();
        } else if (c.Tls) {
            for (auto p = net.ByPeer.begin(); p != net.ByPeer.end();) {
                p = p.value() == key ? net.ByPeer.erase(p) : std::next(p);
            }
            c.Tls->abort();
            c.Tls->deleteLater();
        }
    }

    // Answers a message that is not a request and closes the connection.
    void Refuse(TNet& net, quint64 key, qint64 id, const QString& reason)
    {
        TConnection* c = Find(net, key);
        if (!c || !c->Socket)
            return;
        qWarning("qumoserver: ongeldig bericht van %s: %s", qPrintable(c->Address), qPrintable(reason));
        c->Socket->sendBinaryMessage(Appservercodec::EncodeRefusal(
            id, Appservercodec::KindServer, QStringLiteral("Ongeldig bericht: %1; de verbinding wordt gesloten.").arg(reason)));
        c->Closing = true;
        c->Socket->close(QWebSocketProtocol::CloseCodeProtocolError, QStringLiteral("ongeldig bericht"));
        // A peer that does not answer the close goes anyway.
        TNet* n = &net;
        QTimer::singleShot(std::chrono::seconds(5), net.Context, [this, n, key] { Drop(*n, key); });
    }

    static TConnection* Find(TNet& net, quint64 key)
    {
        const auto it = net.Connections.find(key);
        return it == net.Connections.end() ? nullptr : &it.value();
    }

    // On Thread: a new connection goes to the network thread with the
    // fewest connections, where it waits for its client's first bytes.
    // No handshake starts for a connection that may be pushed out: only
    // those that have not started give up their place. An address with
    // more silent connections than four times the handshakes it may run
    // gives up its oldest silent one, so a flood of them from one address
    // pushes out only its own; a server full of connections pushes out a
    // connection not started of the address with the most of them (its
    // oldest silent one, else its oldest ready one), and refuses the new
    // one when every connection has started.
    void Incoming(qintptr descriptor)
    {
        if (StopRequested) {
            ::close(int(descriptor));
            return;
        }
        TNet* net = nullptr;
        TNet* evictedNet = nullptr;
        quint64 evicted = 0;
        const quint64 key = ++NextConnection;
        const QString address = PeerAddressOf(descriptor);
        {
            std::lock_guard<std::mutex> guard(RegistryLock);
            QHash<QString, int> silent;
            QHash<QString, int> notStarted;
            for (auto it = Registry.cbegin(); it != Registry.cend(); ++it) {
                if (it->Stage == TStage::Silent)
                    ++silent[it->Address];
                if (it->Stage != TStage::Started)
                    ++notStarted[it->Address];
            }
            QString giver;
            if (silent.value(address) >= 4 * Config.MaxWaitingPerAddress) {
                giver = address;
            } else if (Registry.size() >= Config.MaxConnections) {
                int most = 0;
                for (auto it = notStarted.cbegin(); it != notStarted.cend(); ++it)
                    if (it.value() > most) {
                        most = it.value();
                        giver = it.key();
                    }
                if (most == 0) {
                    ::close(int(descriptor));
                    return;
                }
            }
            if (!giver.isNull()) {
                // The oldest silent one of the giver, else its oldest ready one.
                std::pair<int, TClock::time_point> best{2, TClock::time_point::max()};
                for (auto it = Registry.cbegin(); it != Registry.cend(); ++it) {
                    if (it->Stage == TStage::Started || it->Address != giver)
                        continue;
                    const std::pair<int, TClock::time_point> rank{it->Stage == TStage::Silent ? 0 : 1, it->Since};
                    if (rank < best) {
                        best = rank;
                        evicted = it.key();
                    }
                }
                const auto it = Registry.find(evicted);
                evictedNet = it->Net;
                --evictedNet->Load;
                Registry.erase(it);
            }
            for (const std::unique_ptr<TNet>& n : Nets) {
                if (!net || n->Load < net->Load)
                    net = n.get();
            }
            ++net->Load;
            TEntry entry;
            entry.Net = net;
            entry.Since = TClock::now();
            entry.Address = address;
            Registry.insert(key, entry);
        }
        // Both run on their thread in the order given: a connection's start
        // always comes before its end.
        if (evictedNet)
            QMetaObject::invokeMethod(evictedNet->Context, [this, evictedNet, evicted] { Drop(*evictedNet, evicted); });
        QMetaObject::invokeMethod(net->Context, [this, net, key, descriptor, address] {
            Watch(*net, key, descriptor, address);
        });
    }

    // On the network thread: a new connection waits for its first bytes,
    // within the time for its handshake.
    void Watch(TNet& net, quint64 key, qintptr descriptor, const QString& address)
    {
        bool known = false;
        {
            std::lock_guard<std::mutex> guard(RegistryLock);
            known = Registry.contains(key);
        }
        if (StopRequested || !known) {
            ::close(int(descriptor));
            Unregister(key);
            return;
        }
        TNet* n = &net;
        TConnection c;
        c.Key = key;
        c.Address = address;
        c.Since = TClock::now();
        c.Descriptor = descriptor;
        c.Deadline = new QTimer(net.Context);
        c.Deadline->setSingleShot(true);
        QObject::connect(c.Deadline, &QTimer::timeout, net.Context, [this, n, key] {
            if (TConnection* conn = Find(*n, key); conn && !conn->SignedIn)
                qInfo("qumoserver: verbinding van %s gesloten: geen aanmelding op tijd", qPrintable(conn->Address));
            Drop(*n, key);
        });
        c.Deadline->start(Config.HandshakeTimeout);
        c.Notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, net.Context);
        QObject::connect(c.Notifier, &QSocketNotifier::activated, net.Context, [this, n, key] { Heard(*n, key); });
        net.Connections.insert(key, c);
    }

    // On the network thread: a silent connection sent something, or closed.
    void Heard(TNet& net, quint64 key)
    {
        TConnection* c = Find(net, key);
        if (!c || !c->Notifier)
            return;
        char first = 0;
        const ssize_t got = ::recv(int(c->Descriptor), &first, 1, MSG_PEEK | MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            Drop(net, key);
            return;
        }
        if (got < 0)
            return;
        c->Notifier->setEnabled(false);
        {
            std::lock_guard<std::mutex> guard(RegistryLock);
            const auto it = Registry.find(key);
            if (it == Registry.end())
                return;
            it->Stage = TStage::Ready;
        }
        StartReady();
    }

    // On the network thread: the TLS handshake of a connection whose turn
    // has come.
    void Accept(TNet& net, quint64 key)
    {
        TConnection* c = Find(net, key);
        if (!c || !c->Notifier)
            return;
        c->Notifier->setEnabled(false);
        delete c->Notifier;
        c->Notifier = nullptr;
        const qintptr descriptor = c->Descriptor;
        auto* tls = new QSslSocket(net.Context);
        if (StopRequested || !tls->setSocketDescriptor(descriptor)) {
            delete tls;
            ::close(int(descriptor));
            c->Descriptor = -1;
            Drop(net, key);
            return;
        }
        // Answers go out as soon as they are written (no Nagle delay).
        tls->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        TNet* n = &net;
        c->Tls = tls;
        net.ByPeer.insert(PeerKey(tls->peerAddress(), tls->peerPort()), key);
        tls->setSslConfiguration(Ssl);
        // Nothing of the handshake is buffered beyond what TLS needs.
        tls->setReadBufferSize(64 * 1024);
        QObject::connect(tls, &QSslSocket::encrypted, net.Context, [this, n, key, tls] {
            if (!Find(*n, key))
                return;
            tls->setReadBufferSize(0);
            // The WebSocket upgrade follows, within the same deadline.
            n->Upgrader->handleConnection(tls);
        });
        QObject::connect(tls, &QSslSocket::disconnected, net.Context, [this, n, key] {
            if (TConnection* conn = Find(*n, key); conn && !conn->Socket)
                Drop(*n, key);
        });
        QObject::connect(tls, &QAbstractSocket::errorOccurred, net.Context, [this, n, key](QAbstractSocket::SocketError) {
            if (TConnection* conn = Find(*n, key); conn && !conn->Socket)
                Drop(*n, key);
        });
        tls->startServerEncryption();
    }

    void Upgraded(TNet& net)
    {
        TNet* n = &net;
        while (QWebSocket* socket = net.Upgrader->nextPendingConnection()) {
            const quint64 key = net.ByPeer.take(PeerKey(socket->peerAddress(), socket->peerPort()));
            TConnection* c = Find(net, key);
            if (!c || StopRequested) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            c->Socket = socket;
            c->Tls = nullptr;
            socket->setParent(net.Context);
            socket->setMaxAllowedIncomingFrameSize(quint64(Config.LoginMessageSize));
            socket->setMaxAllowedIncomingMessageSize(quint64(Config.LoginMessageSize));
            // The time to log in counts from the connection's start.
            const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - c->Since);
            c->Deadline->start(std::max(std::chrono::milliseconds(0), Config.LoginTimeout - used));
            qInfo("qumoserver: verbinding van %s", qPrintable(c->Address));
            QObject::connect(socket, &QWebSocket::binaryFrameReceived, net.Context,
                             [this, n, key](const QByteArray& frame, bool last) { Frame(*n, key, frame.size(), last); });
            QObject::connect(socket, &QWebSocket::binaryMessageReceived, net.Context,
                             [this, n, key](const QByteArray& message) { Message(*n, key, message); });
            QObject::connect(socket, &QWebSocket::textMessageReceived, net.Context, [this, n, key](const QString&) {
                Refuse(*n, key, -1, QStringLiteral("tekst in plaats van CBOR"));
            });
            QObject::connect(socket, &QWebSocket::disconnected, net.Context, [this, n, key] { Drop(*n, key); });
        }
    }

    // Counts `bytes` more of the memory for messages when they fit; when
    // they do not, frees `held` instead. Check and outcome are one step:
    // what arrives at the same moment on other threads sees the memory as
    // it will be.
    bool Reserve(qint64 bytes, qint64 held)
    {
        qint64 current = MessageBytes.load();
        bool fits = true;
        do {
            fits = current + bytes <= Config.MessageMemory;
        } while (!MessageBytes.compare_exchange_weak(current, fits ? current + bytes : current - held));
        return fits;
    }

    // Counts what comes in of a message: all connections together stay
    // within the memory set for messages.
    void Frame(TNet& net, quint64 key, qint64 size, bool last)
    {
        TConnection* c = Find(net, key);
        if (!c)
            return;
        // The buffer a message comes in through grows by doubling: it may
        // hold twice what arrived.
        const qint64 counted = 2 * size;
        // A frame over the memory frees what its connection held: frames of
        // other connections at the same moment close no second one.
        if (!Reserve(counted, c->Partial)) {
            c->Partial = 0;
            qWarning("qumoserver: verbinding van %s gesloten: de berichten samen zijn te groot", qPrintable(c->Address));
            if (c->Socket)
                c->Socket->close(QWebSocketProtocol::CloseCodeTooMuchData, QStringLiteral("te veel gegevens tegelijk"));
            Drop(net, key);
            return;
        }
        c->Partial += counted;
        if (last) {
            // The message itself stays counted until its call is done.
            c->Partial = 0;
        }
    }

    void Message(TNet& net, quint64 key, const QByteArray& message)
    {
        TConnection* c = Find(net, key);
        if (!c || c->Closing)
            return;
        // Counted as its frames were.
        qint64 size = 2 * message.size();
        Appservercodec::TRequestHead request;
        QString reason;
        if (!Appservercodec::PeekRequest(message, request, reason)) {
            MessageBytes -= size;
            Refuse(net, key, request.ID, reason);
            return;
        }
        // A small message is checked whole at once; a large one only once
        // its call may run.
        std::shared_ptr<const Appservercodec::TRequest> decoded;
        if (size <= Config.LoginMessageSize) {
            auto whole = std::make_shared<Appservercodec::TRequest>();
            if (!Appservercodec::DecodeRequest(message, *whole, reason)) {
                MessageBytes -= size;
                Refuse(net, key, whole->ID, reason);
                return;
            }
            decoded = std::move(whole);
        }
        // What the message decodes to counts as well, from now until its
        // call is done: messages that would take more than the memory set
        // for them together wait for none of it.
        if (!Reserve(request.DecodedSize, size)) {
            qWarning("qumoserver: aanroep van %s geweigerd: de berichten samen zijn te groot", qPrintable(c->Address));
            c->Socket->sendBinaryMessage(Appservercodec::EncodeRefusal(request.ID, Appservercodec::KindServer, TooBig));
            return;
        }
        size += request.DecodedSize;
        if (StopRequested) {
            MessageBytes -= size;
            c->Socket->sendBinaryMessage(Appservercodec::EncodeRefusal(request.ID, Appservercodec::KindServer, Stopping));
            return;
        }
        if (c->Calls >= Config.QueuedPerConnection) {
            MessageBytes -= size;
            c->Socket->sendBinaryMessage(Appservercodec::EncodeRefusal(
                request.ID, Appservercodec::KindServer,
                QStringLiteral("Te veel aanroepen tegelijk op deze verbinding; probeer opnieuw.")));
            return;
        }
        ++c->Calls;
        TScheduler::TTask task;
        task.Connection = key;
        task.Long = Appservercodec::IsLongCall(request.Op);
        task.NotBefore = TClock::now();
        QString loginName;
        const QString address = c->Address;
        const QString tokenKey = request.Token.isEmpty() ? QString() : TokenKey(request.Token);
        if (request.Op == QLatin1String("ValidateUser")) {
            loginName = request.Target.trimmed().toLower();
            std::optional<TClock::time_point> turn;
            {
                std::lock_guard<std::mutex> guard(ThrottleLock);
                turn = Throttle->Turn(loginName, address);
            }
            if (!turn) {
                --c->Calls;
                MessageBytes -= size;
                c->Socket->sendBinaryMessage(Appservercodec::EncodeRefusal(
                    request.ID, Appservercodec::KindServer,
                    QStringLiteral("Na mislukte aanmeldingen wacht er al een aanmelding van dit adres; probeer "
                                   "opnieuw als die beantwoord is.")));
                return;
            }
            task.NotBefore = *turn;
            task.User = QStringLiteral("c%1").arg(key);
        } else {
            int user = -1;
            if (!tokenKey.isEmpty()) {
                std::lock_guard<std::mutex> guard(TokenLock);
                user = TokenUsers.value(tokenKey, -1);
            }
            task.User = user >= 0 ? QStringLiteral("u%1").arg(user) : QStringLiteral("c%1").arg(key);
        }
        const qint64 id = request.ID;
        TNet* n = &net;
        // The message itself goes with its call: it is decoded there.
        task.Run = [this, n, key, size, loginName, address, tokenKey, request = std::move(request),
                    message = decoded ? QByteArray() : message, decoded] {
            const TOutcome outcome = Handle(*Server, Config.SessionLifetime, request, message, decoded);
            const QString user = outcome.Issued.isEmpty() ? tokenKey : TokenKey(outcome.Issued);
            QMetaObject::invokeMethod(n->Context, [this, n, key, size, outcome, loginName, address, user] {
                Done(*n, key, size, outcome, loginName, address, user);
            });
        };
        task.Drop = [this, n, key, size, id] {
            QMetaObject::invokeMethod(n->Context, [this, n, key, size, id] {
                TOutcome outcome;
                outcome.Reply = Appservercodec::EncodeRefusal(id, Appservercodec::KindServer, Stopping);
                Done(*n, key, size, outcome, QString(), QString(), QString());
            });
        };
        Scheduler.Add(std::move(task));
    }

    // On the connection's thread: a call is done; its answer goes out.
    void Done(TNet& net, quint64 key, qint64 size, const TOutcome& outcome, const QString& loginName,
              const QString& address, const QString& tokenKey)
    {
        MessageBytes -= size;
        if (outcome.Login) {
            std::lock_guard<std::mutex> guard(ThrottleLock);
            Throttle->Done(loginName, address, outcome.LoginFailed);
        }
        if (outcome.UserID >= 0 && !tokenKey.isEmpty()) {
            std::lock_guard<std::mutex> guard(TokenLock);
            if (TokenUsers.size() >= 100000)
                TokenUsers.clear();
            TokenUsers.insert(tokenKey, outcome.UserID);
        }
        TConnection* c = Find(net, key);
        if (!c || !c->Socket)
            return;
        --c->Calls;
        if (!outcome.Malformed.isEmpty()) {
            Refuse(net, key, outcome.ID, outcome.Malformed);
            return;
        }
        if (outcome.UserID >= 0 && !c->SignedIn) {
            // Signed in: the configured limits hold from now on.
            c->SignedIn = true;
            c->Deadline->stop();
            {
                std::lock_guard<std::mutex> guard(RegistryLock);
                if (const auto it = Registry.find(key); it != Registry.end())
                    it->SignedIn = true;
            }
            // Its place among the handshakes is free for the next.
            StartReady();
            // Frames stay small (the client sends them of 512 KiB): what a
            // frame holds before it is counted is little.
            c->Socket->setMaxAllowedIncomingFrameSize(quint64(std::min<qint64>(Config.MaxMessageSize, 2 * 1024 * 1024)));
            c->Socket->setMaxAllowedIncomingMessageSize(quint64(Config.MaxMessageSize));
        }
        c->Socket->sendBinaryMessage(outcome.Reply);
    }
};

TQumoService::TQumoService(TEmbeddedServer& server, TServiceConfig config)
    : F(std::make_unique<TImpl>())
{
    F->Server = &server;
    F->Config = std::move(config);
    F->Config.Workers = qMax(1, F->Config.Workers);
    F->Thread.setObjectName(QStringLiteral("qumo-service"));
    F->Context = new QObject;
    F->Context->moveToThread(&F->Thread);
    F->Thread.start();
    const int nets = F->Config.NetworkThreads > 0 ? F->Config.NetworkThreads
                                                  : std::clamp(QThread::idealThreadCount() / 2, 1, 4);
    for (int i = 0; i < nets; ++i) {
        auto net = std::make_unique<TImpl::TNet>();
        net->Thread.setObjectName(QStringLiteral("qumo-net%1").arg(i));
        net->Context = new QObject;
        net->Context->moveToThread(&net->Thread);
        net->Thread.start();
        F->Nets.push_back(std::move(net));
    }
}

TQumoService::~TQumoService()
{
    Stop();
    F->Scheduler.Join();
    for (const std::unique_ptr<TImpl::TNet>& net : F->Nets) {
        net->Thread.quit();
        net->Thread.wait();
        delete net->Context;
    }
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

    const TServiceConfig& c = F->Config;
    TScheduler::TLimits limits;
    limits.Workers = c.Workers;
    limits.PerConnection = qMax(1, c.CallsPerConnection);
    limits.PerUser = c.CallsPerUser > 0 ? c.CallsPerUser : qMax(1, c.Workers * 3 / 4);
    limits.Long = c.LongCalls > 0 ? c.LongCalls : qMax(1, c.Workers / 2);
    limits.LongPerUser = c.LongCallsPerUser > 0 ? c.LongCallsPerUser : qMax(1, c.Workers / 4);
    F->Throttle = std::make_unique<TLoginThrottle>(c.LoginDelay, c.MaxLoginDelay);
    F->Server->SetJobIdsHandedOutOnly(true);
    // Each call has a session of its own: on PostgreSQL they run at once.
    F->Server->SetConcurrentCalls(true);

    F->StopRequested = false;
    F->OnEachNet([this](TImpl::TNet& net) {
        delete net.Upgrader;
        // The upgrade runs over the TLS socket this service made.
        net.Upgrader = new QWebSocketServer(QStringLiteral("qumoserver"), QWebSocketServer::NonSecureMode, net.Context);
        net.Upgrader->setHandshakeTimeout(F->Config.HandshakeTimeout);
        TImpl::TNet* n = &net;
        QObject::connect(net.Upgrader, &QWebSocketServer::newConnection, net.Context, [this, n] { F->Upgraded(*n); });
    });
    QString failure;
    QMetaObject::invokeMethod(
        F->Context,
        [this, &failure] {
            delete F->Listener;
            F->Listener = new TListener(F->Context);
            F->Listener->OnIncoming = [this](qintptr descriptor) { F->Incoming(descriptor); };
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
    F->Scheduler.Start(limits);
    F->Listening = true;
}

void TQumoService::Stop()
{
    if (!F->Listening)
        return;
    // No new connections and no new calls; connections still in their
    // handshake go.
    F->StopRequested = true;
    QMetaObject::invokeMethod(
        F->Context,
        [this] {
            if (F->Listener)
                F->Listener->close();
            delete F->Listener;
            F->Listener = nullptr;
        },
        Qt::BlockingQueuedConnection);
    F->OnEachNet([this](TImpl::TNet& net) {
        QList<quint64> upgrading;
        for (const TImpl::TConnection& c : std::as_const(net.Connections)) {
            if (!c.Socket)
                upgrading << c.Key;
        }
        for (quint64 key : std::as_const(upgrading))
            F->Drop(net, key);
    });
    // Calls that wait are told they were not done, and never run; the
    // running ones finish and their answers go out.
    F->Scheduler.DropWaiting();
    F->Scheduler.WaitIdle(F->Config.StopTimeout);
    // Every answer is on its way before the connections close.
    F->OnEachNet([](TImpl::TNet& net) {
        for (TImpl::TConnection& c : net.Connections) {
            c.Closing = true;
            if (c.Socket)
                c.Socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("de server stopt"));
        }
    });
    const TClock::time_point closeBy = TClock::now() + std::chrono::seconds(2);
    for (;;) {
        bool empty = true;
        F->OnEachNet([&empty](TImpl::TNet& net) { empty = empty && net.Connections.isEmpty(); });
        if (empty || TClock::now() >= closeBy)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    F->OnEachNet([this](TImpl::TNet& net) {
        const QList<quint64> keys = net.Connections.keys();
        for (quint64 key : keys)
            F->Drop(net, key);
        delete net.Upgrader;
        net.Upgrader = nullptr;
    });
    {
        std::lock_guard<std::mutex> guard(F->TokenLock);
        F->TokenUsers.clear();
    }
    // A call that ran longer than the wait still ends (and commits or
    // rolls back whole) before the server may go.
    F->Scheduler.Join();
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
    config.MaxConnections = qBound(1, ini.ReadInteger(section, QStringLiteral("MaxVerbindingen"), config.MaxConnections), 100000);
    config.MaxWaitingConnections =
        qBound(1, ini.ReadInteger(section, QStringLiteral("MaxWachtend"), config.MaxWaitingConnections), config.MaxConnections);
    config.MaxWaitingPerAddress =
        qBound(1, ini.ReadInteger(section, QStringLiteral("MaxWachtendPerAdres"), config.MaxWaitingPerAddress),
               config.MaxWaitingConnections);
    const int loginSeconds = ini.ReadInteger(section, QStringLiteral("AanmeldSeconden"), int(config.LoginTimeout.count() / 1000));
    config.LoginTimeout = std::chrono::seconds(qBound(1, loginSeconds, 3600));
    const int messageMB = ini.ReadInteger(section, QStringLiteral("BerichtMB"), int(config.MaxMessageSize / (1024 * 1024)));
    config.MaxMessageSize = qint64(qBound(1, messageMB, 1024)) * 1024 * 1024;
    // A message of the largest size fits, counted twice as it comes in and
    // with what it decodes to (a text takes three times its size decoded).
    config.MessageMemory = qMax(config.MessageMemory, 5 * config.MaxMessageSize);
    config.CallsPerUser = qBound(0, ini.ReadInteger(section, QStringLiteral("AanroepenPerGebruiker"), config.CallsPerUser), 256);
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

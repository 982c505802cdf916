/*
 * Keeps the state of one server session and passes calls on to the server interface. The lock
 * covers only the connection's own fields: each server call first takes a shared pointer under the
 * lock and then runs without it, so a slow call does not hold up the getters. Login fills the user
 * fields, and Logout and a change of server empty them. The process-wide default connection at the
 * end has a lock of its own.
 */
#include "Connection.h"

#include "comn/Qumoutils.h"

#include <atomic>
#include <utility>

namespace {

// Counts up from 1, so 0 is not handed out as a serial. The counter is atomic because connections
// on different threads draw from it.
quint64 NextSessionSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

} // namespace

TCustomQumoConnection::TCustomQumoConnection()
    : FSessionSerial(NextSessionSerial())
{
}

TCustomQumoConnection::TCustomQumoConnection(std::shared_ptr<IQumoAppServer> server)
    : FServer(std::move(server))
    , FSessionSerial(NextSessionSerial())
{
}

TCustomQumoConnection::~TCustomQumoConnection() = default;

void TCustomQumoConnection::SetAppServer(std::shared_ptr<IQumoAppServer> server)
{
    // The server, the user and the serial change under one lock, so no getter can run halfway and
    // see the old user beside the new server.
    std::lock_guard<std::mutex> guard(FLock);
    FServer = std::move(server);
    FLoggedIn = false;
    FUserID = -1;
    FAdministrator = false;
    FUserName.clear();
    FLoginMessage.clear();
    FSessionSerial = NextSessionSerial();
}

std::shared_ptr<IQumoAppServer> TCustomQumoConnection::AppServer() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FServer;
}

bool TCustomQumoConnection::Connected() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FServer != nullptr;
}

// Returns a shared pointer rather than a reference: the caller's copy keeps the server alive for
// its call, even when SetAppServer replaces it meanwhile.
std::shared_ptr<IQumoAppServer> TCustomQumoConnection::RequireServer() const
{
    std::shared_ptr<IQumoAppServer> server = AppServer();
    if (!server)
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen verbinding met de server"));
    return server;
}

IQumoAppServer& TCustomQumoConnection::Server() const
{
    return *RequireServer();
}

bool TCustomQumoConnection::Login(const QString& user, const QString& password)
{
    const std::shared_ptr<IQumoAppServer> server = RequireServer();
    // Runs before the lock is taken. If it raises, the fields below are not touched and the
    // previous login state stands.
    const TLoginResult result = server->ValidateUser(user, password);
    std::lock_guard<std::mutex> guard(FLock);
    FLoggedIn = result.Valid;
    FUserID = result.Valid ? result.UserID : -1;
    FAdministrator = result.Valid && result.IsAdministrator;
    FUserName = result.Valid ? user.trimmed() : QString();
    FLoginMessage = result.Valid ? QString() : result.Message;
    // A refused login takes a new serial too, since it also wipes the user that was signed in
    // before.
    FSessionSerial = NextSessionSerial();
    return result.Valid;
}

void TCustomQumoConnection::Logout()
{
    const std::shared_ptr<IQumoAppServer> server = AppServer();
    bool wasLoggedIn = false;
    {
        std::lock_guard<std::mutex> guard(FLock);
        // Reading and clearing the flag under one lock lets only one of two simultaneous Logout
        // calls close the session. The user is forgotten before the server is called, so that
        // holds even when CloseSession raises.
        wasLoggedIn = FLoggedIn;
        FLoggedIn = false;
        FUserID = -1;
        FAdministrator = false;
        FUserName.clear();
    }
    if (server && wasLoggedIn)
        server->CloseSession();
}

bool TCustomQumoConnection::LoggedIn() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FLoggedIn;
}

QString TCustomQumoConnection::LoginMessage() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FLoginMessage;
}

int TCustomQumoConnection::UserID() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FUserID;
}

QString TCustomQumoConnection::UserName() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FUserName;
}

bool TCustomQumoConnection::IsAdministrator() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FAdministrator;
}

// For user id 12 this gives 12, but 0 when that user is an administrator; UserID() gives 12 in
// both cases.
int TCustomQumoConnection::GetUID() const
{
    std::lock_guard<std::mutex> guard(FLock);
    if (!FLoggedIn)
        return -1;
    return FAdministrator ? 0 : FUserID;
}

quint64 TCustomQumoConnection::SessionSerial() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FSessionSerial;
}

qint64 TCustomQumoConnection::GetNewID(const QString& providerOrGenerator)
{
    return RequireServer()->GetNewID(providerOrGenerator);
}

// An answer "A=1\r\nB=2\r\n" splits into "A=1\r", "B=2\r" and an empty text, and comes back as
// "A=1" and "B=2". Only empty lines at the end are dropped; those in between keep their place.
QStringList TCustomQumoConnection::ServerInfoCall(int code, const QStringList& input)
{
    const QString output = ServerInfoCall(code, input.join(QLatin1Char('\n')));
    QStringList lines = output.split(QLatin1Char('\n'));
    // A server on Windows ends its lines with CR LF; an empty answer has no lines.
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString TCustomQumoConnection::ServerInfoCall(int code, const QString& input)
{
    return RequireServer()->ServerInfoCall(code, input);
}

QDateTime TCustomQumoConnection::GetServerDateTime()
{
    return RequireServer()->GetServerDateTime();
}

QDate TCustomQumoConnection::GetServerDatum()
{
    return GetServerDateTime().date();
}

namespace Connection {

namespace {

std::mutex& DefaultLock()
{
    // Created at first use, so the default connection can also be set or asked for during static
    // initialisation elsewhere.
    static std::mutex lock;
    return lock;
}

std::shared_ptr<TCustomQumoConnection>& DefaultSlot()
{
    static std::shared_ptr<TCustomQumoConnection> slot;
    return slot;
}

} // namespace

void SetDefault(std::shared_ptr<TCustomQumoConnection> connection)
{
    std::lock_guard<std::mutex> guard(DefaultLock());
    DefaultSlot() = std::move(connection);
}

// The caller shares ownership, so a connection in use lives on after SetDefault puts another in
// its place.
std::shared_ptr<TCustomQumoConnection> Default()
{
    std::lock_guard<std::mutex> guard(DefaultLock());
    return DefaultSlot();
}

std::shared_ptr<TCustomQumoConnection> RequireDefault()
{
    std::shared_ptr<TCustomQumoConnection> connection = Default();
    if (!connection)
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen verbinding met de server"));
    return connection;
}

} // namespace Connection

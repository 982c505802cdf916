#pragma once
// The client's session with the application server.
//
// A connection holds the server interface of one session (the embedded
// server's session, or a network proxy later) and what the login told about
// the user. Datasets, server jobs and screens reach the server through it;
// a dataset that was given no connection uses the process-wide default one
// (Connection::SetDefault), looked up when it needs the server, so datasets
// may be created before the session exists.
//
// Threads: the connection's own state (the user, the server pointer) is
// guarded; the calls themselves go straight to the server interface, which
// is safe to call from worker threads.

#include "qumodata_export.h"
#include "db/Appserver.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class QUMODATA_EXPORT TCustomQumoConnection
{
public:
    TCustomQumoConnection();
    explicit TCustomQumoConnection(std::shared_ptr<IQumoAppServer> server);
    TCustomQumoConnection(const TCustomQumoConnection&) = delete;
    TCustomQumoConnection& operator=(const TCustomQumoConnection&) = delete;
    virtual ~TCustomQumoConnection();

    // Replacing the server forgets the login.
    void SetAppServer(std::shared_ptr<IQumoAppServer> server);
    std::shared_ptr<IQumoAppServer> AppServer() const;
    bool Connected() const;
    // The server interface; raises EClientError when the connection has none.
    // The reference is good while the server is not replaced; calls of the
    // connection itself keep their server alive for the call.
    IQumoAppServer& Server() const;
    std::shared_ptr<IQumoAppServer> RequireServer() const;

    // --- session
    // Signs in through ValidateUser. False when refused; LoginMessage() then
    // says why. A failing call (no server, a server error) raises.
    bool Login(const QString& user, const QString& password);
    // Closes the session on the server (when signed in) and forgets the user.
    void Logout();
    bool LoggedIn() const;
    QString LoginMessage() const;
    int UserID() const;
    QString UserName() const;
    bool IsAdministrator() const;
    // The user as screens check rights by it: 0 for an administrator, the
    // user id otherwise (-1 when nobody is signed in).
    int GetUID() const;

    // A number unique in the process for this connection's current session:
    // it changes with every new server and every login, so what was kept for
    // one session (cached rows) is never taken for another.
    quint64 SessionSerial() const;

    // --- server calls
    qint64 GetNewID(const QString& providerOrGenerator);
    // Input and output are lines of "name=value".
    QStringList ServerInfoCall(int code, const QStringList& input);
    QString ServerInfoCall(int code, const QString& input);
    QDateTime GetServerDateTime();
    QDate GetServerDatum();

private:
    mutable std::mutex FLock;
    std::shared_ptr<IQumoAppServer> FServer;
    bool FLoggedIn = false;
    int FUserID = -1;
    bool FAdministrator = false;
    QString FUserName;
    QString FLoginMessage;
    quint64 FSessionSerial = 0;
};

namespace Connection {

// The connection datasets use when they were given none; nullptr clears it.
QUMODATA_EXPORT void SetDefault(std::shared_ptr<TCustomQumoConnection> connection);
// nullptr when none was set.
QUMODATA_EXPORT std::shared_ptr<TCustomQumoConnection> Default();
// The default connection; raises EClientError when none was set.
QUMODATA_EXPORT std::shared_ptr<TCustomQumoConnection> RequireDefault();

} // namespace Connection

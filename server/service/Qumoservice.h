#pragma once
// The application server as a network service: the server interface of an
// application server database (TEmbeddedServer) offered to clients over
// WebSockets with TLS, one CBOR message per call (db/Appservercodec.h).
//
// Why WebSockets: one long-lived, TLS-protected connection per client
// carries many small calls both ways without a new handshake each, Qt
// ships it (QtWebSockets, in Debian), and CBOR keeps the values' types
// (dates, byte strings, 64-bit integers) that JSON would lose.
//
// Sessions: a login (ValidateUser with the users' own password hashes)
// gives the client a random token; every later call carries it and is run
// on a fresh session signed in from the token (SERVERSESSIE), so a node
// holds no session in memory and several nodes can serve one database.
// Tokens expire after the configured idle time and are never logged.
// Calls run on worker threads of the service's own (each keeps its database
// connection); the server core checks the rights of every call as for the
// embedded server.
//
// Hostile clients: every message is checked before it is used; one that is
// not a request gets an error answer and its connection is closed. A
// connection has a bounded time for its TLS handshake and for its login,
// and a small message limit until it signs in; when too many connections
// wait for their login, the oldest of them is closed for the new one, so
// silent connections never lock clients out. One connection and one user
// run a bounded number of calls at once and long calls (free selects,
// jobs) take at most half of the workers, so one user's slow work never
// starves the others. Failed logins slow down the next try of the same
// name and of the same address, without holding a worker. Stop lets the
// calls that run finish and answer; calls still waiting are answered as
// not done, and are never run.
//
// Threads: the listening socket lives on a thread of the service's own,
// and each client connection on one of its network threads (the one with
// the fewest connections when it came), which does its TLS, WebSocket
// frames and messages; Start and Stop may be called from any one thread.

#include "qumoservice_export.h"
#include "Postgressettings.h"

#include <QString>

#include <chrono>
#include <memory>

class TEmbeddedServer;

struct TServiceConfig
{
    QString Address = QStringLiteral("0.0.0.0");
    quint16 Port = 8414; // 0: any free port (tests)
    // PEM files of the server's certificate and key; when both are empty,
    // a self-signed pair in DataFolder is used (made on the first start).
    QString CertificateFile;
    QString KeyFile;
    QString DataFolder;
    // The SQLite database file of the school.
    QString DatabaseFile;
    // The school's PostgreSQL database instead, when its Database is set.
    TPostgresSettings Postgres;
    int Workers = 8;
    // Threads that read and write the connections (0: half the processors,
    // at most 4).
    int NetworkThreads = 0;
    std::chrono::seconds SessionLifetime{std::chrono::hours(8)};

    // Connections at once, and handshakes with their logins at once, of
    // all and of one address (the others wait their turn).
    int MaxConnections = 1000;
    int MaxWaitingConnections = 100;
    int MaxWaitingPerAddress = 25;
    // Time for the TLS handshake and the WebSocket upgrade, and for the
    // first successful login (from the connection's start).
    std::chrono::milliseconds HandshakeTimeout{10000};
    std::chrono::milliseconds LoginTimeout{60000};
    // Largest message before and after the login, and the memory all
    // incoming messages may take together.
    qint64 LoginMessageSize = 64 * 1024;
    qint64 MaxMessageSize = 64 * 1024 * 1024;
    qint64 MessageMemory = 512 * 1024 * 1024;
    // Calls running at once for one connection and for one user; calls
    // waiting for one connection; long calls of all users together (0:
    // half the workers) and of one user (0: a quarter of the workers).
    int CallsPerConnection = 4;
    int CallsPerUser = 0; // 0: three quarters of the workers
    int QueuedPerConnection = 32;
    int LongCalls = 0;
    int LongCallsPerUser = 0;
    // The delay after a user's or an address's first failed login; it
    // doubles with every next failure up to the maximum.
    std::chrono::milliseconds LoginDelay{250};
    std::chrono::milliseconds MaxLoginDelay{15000};
    // How long Stop waits for the calls that run.
    std::chrono::milliseconds StopTimeout{30000};
};

class QUMOSERVICE_EXPORT TQumoService
{
public:
    // The server must outlive the service.
    TQumoService(TEmbeddedServer& server, TServiceConfig config);
    ~TQumoService();
    TQumoService(const TQumoService&) = delete;
    TQumoService& operator=(const TQumoService&) = delete;

    // Listens; raises EServerError when the certificate cannot be read or
    // made, or the address cannot be bound.
    void Start();
    // Stops accepting, answers the calls that wait as not done (they never
    // run), lets the running ones finish and answer (at most StopTimeout),
    // then closes every connection. Each call commits or rolls back whole.
    void Stop();
    bool Listening() const;
    // The port listened on (the chosen one when the configuration said 0).
    quint16 Port() const;
    // SHA-256 fingerprint of the server's certificate, as clients show it.
    QString Fingerprint() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
};

namespace Qumoservice {

// Reads the configuration file (section [Server]: Adres, Poort,
// Certificaat, Sleutel, Map, Databank, Werkers, SessieMinuten,
// MaxVerbindingen, AanmeldSeconden, BerichtMB, AanroepenPerGebruiker; section
// [PostgreSQL]: Host, Poort, Databank, Gebruiker, Opties); a missing
// file gives the defaults, with the data folder /var/lib/qumo.
QUMOSERVICE_EXPORT TServiceConfig ReadConfig(const QString& file);

// Makes a self-signed certificate (EC P-256, SHA-256, ten years, for the
// host name, localhost and 127.0.0.1) with its key, the key readable by its
// owner only; raises EServerError when that fails.
QUMOSERVICE_EXPORT void MakeSelfSignedPair(const QString& certificateFile, const QString& keyFile,
                                           const QString& hostName);

} // namespace Qumoservice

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
// Calls run on a pool of worker threads; the server core checks the rights
// of every call as for the embedded server.
//
// Threads: the listening socket and the client sockets live on a thread of
// the service's own; Start and Stop may be called from any one thread.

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
    std::chrono::seconds SessionLifetime{std::chrono::hours(8)};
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
    // Closes every connection and waits for the calls that are running
    // (each of which commits or rolls back whole).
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
// Certificaat, Sleutel, Map, Databank, Werkers, SessieMinuten; section
// [PostgreSQL]: Host, Poort, Databank, Gebruiker, Opties); a missing
// file gives the defaults, with the data folder /var/lib/qumo.
QUMOSERVICE_EXPORT TServiceConfig ReadConfig(const QString& file);

// Makes a self-signed certificate (EC P-256, SHA-256, ten years, for the
// host name, localhost and 127.0.0.1) with its key, the key readable by its
// owner only; raises EServerError when that fails.
QUMOSERVICE_EXPORT void MakeSelfSignedPair(const QString& certificateFile, const QString& keyFile,
                                           const QString& hostName);

} // namespace Qumoservice

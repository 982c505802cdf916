#pragma once
// The server interface over the network: an IQumoAppServer that sends every
// call to an application server (qumoserver) over a WebSocket with TLS and
// waits for its answer (Appservercodec.h gives the messages).
//
// The socket lives on a thread of its own, so a call never blocks on the
// network without a limit: it waits at most the call timeout, and a lost
// connection ends every waiting call at once with EConnectionLost (a server
// that no longer answers the socket's pings counts as lost after 30 s). The next
// call connects again (the session token stays good, since sessions live in
// the server's database), so the user retries by repeating what he did.
// An answer that is no answer (not CBOR, a field missing or of the wrong
// type) ends the connection the same way, naming what was wrong; a result
// of the wrong form fails its call with EServerError.
//
// Certificates: a certificate that the system's authorities vouch for is
// accepted as is. A self-signed one is accepted when its SHA-256
// fingerprint is the one remembered for the server; an unknown one is shown
// to the user through ConfirmCertificate first (trust on first use), and a
// changed one is refused.

#include "qumodata_export.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QCborArray;
class QCborValue;

// The connection to the application server was lost, or could not be made.
class QUMODATA_EXPORT EConnectionLost : public EServerError
{
public:
    using EServerError::EServerError;
};

struct TNetworkServerOptions
{
    QString Host;
    quint16 Port = 0;
    // SHA-256 fingerprint (hex, colon-separated) of the server's certificate
    // as remembered from an earlier connection; empty when none.
    QString Fingerprint;
    // Asked, on the calling thread, for a certificate no authority vouches
    // for and no fingerprint was remembered: true trusts it.
    std::function<bool(const QString& fingerprint)> ConfirmCertificate;
    // Told the fingerprint the user trusted, to remember it.
    std::function<void(const QString& fingerprint)> RememberFingerprint;
    std::chrono::milliseconds ConnectTimeout{10000};
    std::chrono::milliseconds CallTimeout{300000};
};

class QUMODATA_EXPORT TNetworkAppServer : public IQumoAppServer
{
public:
    explicit TNetworkAppServer(TNetworkServerOptions options);
    ~TNetworkAppServer() override;
    TNetworkAppServer(const TNetworkAppServer&) = delete;
    TNetworkAppServer& operator=(const TNetworkAppServer&) = delete;

    // Connects now; raises EConnectionLost when the server cannot be reached
    // or its certificate is not trusted.
    void Connect();
    bool IsConnected() const;
    // The fingerprint of the certificate of the current connection.
    QString ServerFingerprint() const;
    // Called (on the calling thread) when the server reports that the
    // session expired, before the call raises ESessionExpired.
    std::function<void()> OnSessionExpired;
    void SetSessionExpiredHandler(std::function<void()> handler) override { OnSessionExpired = std::move(handler); }

    // --- IQumoAppServer
    QStringList GetProviderNames() override;
    QList<TPacketField> GetProviderParams(const QString& provider) override;
    TDataPacket GetRecords(const QString& provider, const TParamValues& params) override;
    TApplyResult ApplyUpdates(const QString& provider, const TParamValues& params,
                              const QList<TUpdateRecord>& delta, int maxErrors) override;
    int ExecuteCommand(const QString& command, const TParamValues& params) override;
    TDataPacket OpenQuery(const QString& query, const TParamValues& params) override;
    TDataPacket OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows) override;
    QStringList GetDatabaseNames() override;
    void SetDatabaseName(const QString& name) override;
    TLoginResult ValidateUser(const QString& user, const QString& password) override;
    QStringList GetUsers() override;
    void ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword) override;
    void CloseSession() override;
    QString GetApplicationName() override;
    QDateTime GetServerDateTime() override;
    qint64 GetNewID(const QString& providerOrGenerator) override;
    QString ServerInfoCall(int code, const QString& input) override;
    void PrepareJob(int jobType, int jobID, const QVariant& jobData) override;
    QString ExecuteJob(int jobType, int jobID, const QVariant& jobData) override;
    TJobResult ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData) override;
    void CleanJob(int jobType, int jobID, const QVariant& jobData) override;
    QByteArray GetFileData(const QString& name) override;
    void SetFileData(const QString& name, const QByteArray& data) override;

private:
    struct TImpl;
    QCborValue Call(const QString& op, const QCborArray& args);
    std::unique_ptr<TImpl> F;
};

namespace Netappserver {

// The port qumoserver listens on unless configured otherwise.
inline constexpr quint16 DefaultPort = 8414;

// "host", "host:port" or "[ipv6]:port"; false for a text that is no address.
QUMODATA_EXPORT bool ParseAddress(const QString& address, QString& host, quint16& port);

} // namespace Netappserver

#pragma once
// The JWT manager: the consumers of signed tokens (a name and the RSA public
// key in PEM form) and the check of their RS256 tokens.
//
//     Jwtmgr::JwtMgr().RegisterConsumer(QStringLiteral("csqumoadmin"), publicKeyPem);
//     const TJwtCheck check = Jwtmgr::JwtMgr().VerifyToken(QStringLiteral("csqumoadmin"), token);
//     if (!check.Valid) ... check.Reason
//
// A token is accepted only when its header names "RS256", its signature
// verifies with the consumer's key (RSASSA-PKCS1-v1_5 with SHA-256 over
// header "." claims), and its "exp" (when present) is after, and its "nbf"
// (when present) not after, the time of the check. A consumer without a
// key, or with a text that is no public key, refuses every token. The
// process has one manager; it is safe to use from any thread.

#include "qumodata_export.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>

struct TJwtCheck
{
    bool Valid = false;
    QString Reason;      // why it was refused, for the log
    QJsonObject Claims;  // the claims of a valid token
};

class QUMODATA_EXPORT TJwtMgr
{
public:
    TJwtMgr();
    ~TJwtMgr();
    TJwtMgr(const TJwtMgr&) = delete;
    TJwtMgr& operator=(const TJwtMgr&) = delete;

    // Registers (or replaces) the consumer's public key (PEM,
    // SubjectPublicKeyInfo; lines may end in CR LF). Names compare without
    // regard to case.
    void RegisterConsumer(const QString& consumer, const QString& publicKeyPem);
    bool HasConsumer(const QString& consumer) const;
    // True when the consumer's key is a usable RSA public key.
    bool HasKey(const QString& consumer) const;

    TJwtCheck VerifyToken(const QString& consumer, const QString& token) const;
    TJwtCheck VerifyToken(const QString& consumer, const QString& token, const QDateTime& at) const;

    // Single sign-on to the sister web platform from a screen: this
    // installation has no contract with it, so it raises EClientError
    // "Aanmelden bij Velmora is in deze installatie niet beschikbaar." and
    // opens nothing.
    void DoVelmoraSSO(const QString& screenName) const;

private:
    mutable std::mutex FLock;
    QHash<QString, QString> FKeys; // by consumer in lower case
};

namespace Jwtmgr {

// The process's JWT manager.
QUMODATA_EXPORT TJwtMgr& JwtMgr();

} // namespace Jwtmgr

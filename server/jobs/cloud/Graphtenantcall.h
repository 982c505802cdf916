#pragma once
// The base of the server's Graph calls for one tenant (AZUREAD row): it
// obtains the application's access token with the OAuth 2.0
// client-credentials grant of the tenant's Web-app registration (client id
// and the sealed client secret), keeps that token sealed on the tenant with
// its expiry in UTC and takes it again while it holds for more than two
// minutes, makes the call on the Graph host and logs it in
// COMMUNICATIONLOG (source kind 0, the tenant) when the tenant's log switch
// is on (AAD_FLAGS bit 0 until AAD_LOGUNTIL, no end when empty).
//
//     TGraphTenantCall call(session, tenantID, databaseName);
//     const QJsonObject domains = call.Get(1, QStringLiteral("domains"));
//
// Every failure raises EServerError with a Dutch text: a tenant of type
// "Systeem eigen", no client id or secret, a token the identity platform
// refused, a call Graph answered with an error. The token request itself is
// never logged (it carries the secret); logged requests and answers hold no
// token.
//
// A client secret that an older database holds scrambled (no sealed form)
// is read with the key of the server setting "O365ClientSecretKey"
// (Xorencoding) and stored sealed in its place.

#include "serverjobs_export.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class TEmbeddedSession;
enum class TRESTRequestMethod;

namespace Graphtenantcall {

// "https://login.microsoftonline.com" unless the deployment sets another
// host (scheme, host and port). Thread-safe.
SERVERJOBS_EXPORT QString LoginHost();
SERVERJOBS_EXPORT void SetLoginHost(const QString& host);
// The scope of an application token for Graph.
SERVERJOBS_EXPORT QString GraphScope();
// The name of the server setting with the key of scrambled secrets.
inline constexpr const char* LegacySecretKeySetting = "O365ClientSecretKey";

} // namespace Graphtenantcall

struct TGraphTenant
{
    int ID = -1;
    QString Naam;
    QString Tenant;
    QString ClientID;
    int AppType = 1;
    int Flags = 0;
    QDateTime LogUntil;
};

class SERVERJOBS_EXPORT TGraphTenantCall
{
public:
    // Reads the tenant; raises "Tenant %d niet gevonden".
    TGraphTenantCall(TEmbeddedSession& session, int tenantID, const QString& databaseName);

    const TGraphTenant& Tenant() const { return FTenant; }

    // The application token, fetched when there is none that holds.
    QString AccessToken();

    // A call on the Graph v1.0 base (the contact calls, which Graph has in
    // its beta version only, on the beta base): the JSON object of the answer
    // (empty for an answer without a body). callKind is the kind logged.
    QJsonObject Get(int callKind, const QString& endPoint);
    QJsonObject Post(int callKind, const QString& endPoint, const QByteArray& jsonBody);
    QJsonObject Patch(int callKind, const QString& endPoint, const QByteArray& jsonBody);
    QJsonObject Put(int callKind, const QString& endPoint, const QByteArray& jsonBody);
    QJsonObject Delete(int callKind, const QString& endPoint);

    // Whether every call is logged now, not only the failed ones.
    bool FullLog() const;
    // A value (a password a body carries) that the log never shows: logged
    // requests hold "***" in its place.
    void AddSecretValue(const QString& value);

private:
    QJsonObject Call(int callKind, TRESTRequestMethod method, const QString& endPoint, const QByteArray& jsonBody);
    QString ClientSecret();
    void Log(int callKind, int status, const QString& description, const QString& request, const QString& response);

    TEmbeddedSession& FSession;
    TGraphTenant FTenant;
    QString FDatabaseName;
    QStringList FSecrets;
};

/*
 * Makes Graph calls for one tenant and manages the token they need. The constructor loads the
 * tenant row; Get, Post, Patch, Put and Delete go through Call, which first asks AccessToken for a
 * bearer token. AccessToken reuses the token stored on the tenant row while it holds, else it
 * requests a new one at LoginHost with the secret from ClientSecret and stores it sealed. The
 * tenant fields are read once per object, the secret and the token at each use. The login host is
 * shared by all objects and guarded by a mutex.
 */
#include "Graphtenantcall.h"

#include "Embeddedserver.h"
#include "Graph.Api.h"
#include "Graph.Types.h"
#include "MSGraphTypes.h"
#include "Xorencoding.h"
#include "comn/Qumoutils.h"
#include "net/Restclient.h"
#include "net/Secrets.h"
#include "rtl/Literal.h"

#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUrl>

namespace Graphtenantcall {

namespace {

QMutex gHostMutex;
QString gLoginHost = QStringLiteral("https://login.microsoftonline.com");

} // namespace

QString LoginHost()
{
    QMutexLocker lock(&gHostMutex);
    return gLoginHost;
}

void SetLoginHost(const QString& host)
{
    QMutexLocker lock(&gHostMutex);
    gLoginHost = host;
    while (gLoginHost.endsWith(QLatin1Char('/')))
        gLoginHost.chop(1);
}

QString GraphScope()
{
    return S("https://graph.microsoft.com/.default");
}

} // namespace Graphtenantcall

namespace {

// A token is taken again only while it holds for more than two minutes.
constexpr qint64 cTokenMarginSeconds = 120;

// Reads a UTC column that carries no zone. Null or an unreadable value gives an invalid moment,
// which AccessToken treats as no usable token.
QDateTime AsUtc(const QVariant& value)
{
    if (value.isNull())
        return QDateTime();
    QDateTime moment = value.toDateTime();
    if (!moment.isValid())
        return QDateTime();
    // The clock time must stay and only its zone change. On a server at UTC+2 a stored 12:00 reads
    // as 12:00 local; setTimeZone makes it 12:00 UTC, where toTimeZone would give 10:00 UTC.
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

// A moment in UTC as the tenant's UTC columns keep it (without a zone).
QDateTime StoredUtc(const QDateTime& utc)
{
    // Converted before the zone is dropped, so the clock time written is the UTC one that AsUtc
    // expects back.
    const QDateTime moment = utc.toTimeZone(QTimeZone::utc());
    return QDateTime(moment.date(), moment.time());
}

// Graph's own message of a failed answer, else the status text.
QString GraphErrorText(const TQumoRestResponse& answer)
{
    // Graph nests code and message in an "error" object. An answer that is not JSON or lacks it
    // gives empty objects and strings here, so the status text is used.
    const QJsonObject error = answer.JSONValue().object().value(S("error")).toObject();
    const QString message = error.value(S("message")).toString();
    const QString code = error.value(S("code")).toString();
    if (!message.isEmpty())
        return code.isEmpty() ? message : code + S(": ") + message;
    return answer.StatusText();
}

} // namespace

TGraphTenantCall::TGraphTenantCall(TEmbeddedSession& session, int tenantID, const QString& databaseName)
    : FSession(session), FDatabaseName(databaseName)
{
    QSqlQuery q = FSession.Exec(S("SELECT AAD_ID, AAD_NAAM, AAD_TENANT, AAD_CLIENTID, AAD_APPTYPE, AAD_FLAGS, "
                                  "AAD_LOGUNTIL FROM AZUREAD WHERE AAD_ID = :AAD_ID"),
                                {{S("AAD_ID"), tenantID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Tenant %d niet gevonden"), {tenantID});
    FTenant.ID = q.value(0).toInt();
    FTenant.Naam = q.value(1).toString();
    FTenant.Tenant = q.value(2).toString().trimmed();
    FTenant.ClientID = q.value(3).toString().trimmed();
    FTenant.AppType = q.value(4).toInt();
    FTenant.Flags = q.value(5).toInt();
    FTenant.LogUntil = q.value(6).isNull() ? QDateTime() : q.value(6).toDateTime();
}

bool TGraphTenantCall::FullLog() const
{
    // Only bit 0 counts: flags 3 pass, flags 2 do not. The end moment itself is still inside the
    // period.
    if ((FTenant.Flags & 1) == 0)
        return false;
    return !FTenant.LogUntil.isValid() || QDateTime::currentDateTime() <= FTenant.LogUntil;
}

QString TGraphTenantCall::ClientSecret()
{
    QSqlQuery q = FSession.Exec(S("SELECT AAD_CLIENTSECRET FROM AZUREAD WHERE AAD_ID = :AAD_ID"),
                                {{S("AAD_ID"), FTenant.ID}});
    const QString stored = q.next() ? q.value(0).toString() : QString();
    if (stored.isEmpty())
        Qumoutils::RaiseServerError(S("De tenant %s heeft geen client secret"), {FTenant.Tenant});
    // Fallback given to Secrets::Read for a value that is not in sealed form. It needs the key
    // from the server settings, and both a missing key and a value that cannot be decoded raise an
    // error naming the tenant.
    const auto legacy = [this](const QString& scrambled) {
        QSqlQuery k = FSession.Exec(S("SELECT SI_WAARDE FROM SERVERINSTELLING WHERE SI_NAAM = :NAAM"),
                                    {{S("NAAM"), S(Graphtenantcall::LegacySecretKeySetting)}});
        const QString key = k.next() ? k.value(0).toString() : QString();
        if (key.isEmpty())
            Qumoutils::RaiseServerError(S("De client secret van tenant %s is niet verzegeld en de server heeft geen "
                                          "sleutel om hem te lezen"),
                                        {FTenant.Tenant});
        try {
            return QString::fromLatin1(Xorencoding::XorDecode(key.toLatin1(), scrambled));
        } catch (const EConvertError&) {
            Qumoutils::RaiseServerError(S("De client secret van tenant %s kan niet gelezen worden"), {FTenant.Tenant});
        }
    };
    Secrets::TSecretValue secret;
    try {
        secret = Secrets::Read(stored, legacy);
    } catch (const ESecretError&) {
        Qumoutils::RaiseServerError(S("De client secret van tenant %s kan niet gelezen worden"), {FTenant.Tenant});
    }
    // A secret that came in the old form is written back sealed, so the next read no longer needs
    // the key of the setting.
    if (secret.NeedsRestore)
        FSession.Exec(S("UPDATE AZUREAD SET AAD_CLIENTSECRET = :SECRET WHERE AAD_ID = :AAD_ID"),
                      {{S("SECRET"), Secrets::Seal(secret.Plain)}, {S("AAD_ID"), FTenant.ID}});
    return secret.Plain;
}

QString TGraphTenantCall::AccessToken()
{
    if (FTenant.AppType != 1)
        Qumoutils::RaiseServerError(S("Toepassingstype systeem eigen kan niet meer gebruikt worden.") + S("\n")
                                    + S("Gelieve een Web-app/-API te registreren."));
    // Taken before the request, so the expiry computed from it falls a little early rather than
    // late.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    {
        // A stored token is tried before client id, tenant and secret are checked, so those are
        // needed only when a new one must be requested.
        QSqlQuery q = FSession.Exec(S("SELECT AAD_ACCESSTOKENCLIENT, AAD_ACCTOKENCLIENTEXPIRESONUTC FROM AZUREAD "
                                      "WHERE AAD_ID = :AAD_ID"),
                                    {{S("AAD_ID"), FTenant.ID}});
        if (q.next() && !q.value(0).toString().isEmpty()) {
            const QDateTime expires = AsUtc(q.value(1));
            // With an expiry of 11:00:00 the token is reused at 10:57:59, when 121 seconds are
            // left, but no longer at 10:58:00, when exactly 120 are.
            if (expires.isValid() && now.secsTo(expires) > cTokenMarginSeconds) {
                try {
                    return Secrets::Open(q.value(0).toString());
                } catch (const ESecretError&) {
                    // Not readable with this server's key: ask for a new one.
                }
            }
        }
    }
    if (FTenant.ClientID.isEmpty())
        Qumoutils::RaiseServerError(S("De tenant %s heeft geen client-ID"), {FTenant.Tenant});
    if (FTenant.Tenant.isEmpty())
        Qumoutils::RaiseServerError(S("Tenant %d heeft geen tenant"), {FTenant.ID});
    const QString secret = ClientSecret();

    TGraphApiRestClient client(Graphtenantcall::LoginHost());
    client.AddSecretValue(secret);
    TQumoRestRequest request(TRESTRequestMethod::rmPOST,
                             S("/") + QString::fromLatin1(QUrl::toPercentEncoding(FTenant.Tenant))
                                 + S("/oauth2/v2.0/token"));
    request.SetFormBody({{S("client_id"), FTenant.ClientID},
                         {S("scope"), Graphtenantcall::GraphScope()},
                         {S("client_secret"), secret},
                         {S("grant_type"), S("client_credentials")}});
    TQumoRestResponse answer;
    try {
        answer = client.Execute(request);
    } catch (const ENetError& e) {
        Qumoutils::RaiseServerError(S("Er kon geen access token aangevraagd worden voor tenant %s: %s"),
                                    {FTenant.Tenant, e.Message()});
    }
    const QJsonObject json = answer.JSONValue().object();
    const QString token = json.value(S("access_token")).toString();
    // A success status without a token is a failure too; otherwise an empty token would be sealed
    // and stored.
    if (answer.StatusCode() < 200 || answer.StatusCode() > 299 || token.isEmpty()) {
        // Here "error" is a plain string with an OAuth code such as invalid_client, not the object
        // that GraphErrorText reads.
        QString reason = json.value(S("error")).toString();
        if (reason.isEmpty())
            reason = answer.StatusText();
        Qumoutils::RaiseServerError(S("Er kon geen access token aangevraagd worden voor tenant %s: %s"),
                                    {FTenant.Tenant, reason});
    }
    // Going through QVariant accepts the lifetime as number or as text. When it is missing it
    // becomes 0, so the token serves this call but counts as expired at the next one.
    const qint64 expiresIn = json.value(S("expires_in")).toVariant().toLongLong();
    FSession.Exec(S("UPDATE AZUREAD SET AAD_ACCESSTOKENCLIENT = :TOKEN, AAD_ACCTOKENCLIENTEXPIRESONUTC = :EXPIRES "
                    "WHERE AAD_ID = :AAD_ID"),
                  {{S("TOKEN"), Secrets::Seal(token)},
                   {S("EXPIRES"), StoredUtc(now.addSecs(expiresIn))},
                   {S("AAD_ID"), FTenant.ID}});
    return token;
}

QJsonObject TGraphTenantCall::Get(int callKind, const QString& endPoint)
{
    return Call(callKind, TRESTRequestMethod::rmGET, endPoint, QByteArray());
}

QJsonObject TGraphTenantCall::Post(int callKind, const QString& endPoint, const QByteArray& jsonBody)
{
    return Call(callKind, TRESTRequestMethod::rmPOST, endPoint, jsonBody);
}

QJsonObject TGraphTenantCall::Patch(int callKind, const QString& endPoint, const QByteArray& jsonBody)
{
    return Call(callKind, TRESTRequestMethod::rmPATCH, endPoint, jsonBody);
}

QJsonObject TGraphTenantCall::Put(int callKind, const QString& endPoint, const QByteArray& jsonBody)
{
    return Call(callKind, TRESTRequestMethod::rmPUT, endPoint, jsonBody);
}

QJsonObject TGraphTenantCall::Delete(int callKind, const QString& endPoint)
{
    return Call(callKind, TRESTRequestMethod::rmDELETE, endPoint, QByteArray());
}

// Common path of the five public methods. The endpoint comes without a leading slash. Anything but
// a status from 200 to 299 raises an error with Graph's own text, so callers only get the object
// of a successful answer.
QJsonObject TGraphTenantCall::Call(int callKind, TRESTRequestMethod method, const QString& endPoint,
                                   const QByteArray& jsonBody)
{
    const QString token = AccessToken();
    // The contact calls exist on Graph's beta version only.
    const bool beta = MSGraphTypes::BetaCallTypes.containsOrdinal(callKind);
    TGraphApiRestClient client(beta ? Graph::Types::GraphBetaBase() : Graph::Types::GraphV1Base());
    client.AddSecretValue(token);
    TQumoRestRequest request(method, S("/") + endPoint);
    request.AddHeader(S("Authorization"), S("Bearer ") + token);
    const bool body = method == TRESTRequestMethod::rmPOST || method == TRESTRequestMethod::rmPATCH
                      || method == TRESTRequestMethod::rmPUT;
    if (body)
        request.SetBody(jsonBody, S("application/json"));
    // The text for the log is put together separately and leaves out the headers, so the bearer
    // token is not part of it.
    QString requestText = MethodName(method) + QLatin1Char(' ') + endPoint
                          + (jsonBody.isEmpty() ? QString() : S("\n") + QString::fromUtf8(jsonBody));
    // Values must be registered with AddSecretValue before the call that carries them, because
    // they are masked here.
    for (const QString& secret : std::as_const(FSecrets))
        requestText.replace(secret, S("***"));
    TQumoRestResponse answer;
    try {
        answer = client.Execute(request);
    } catch (const ENetError& e) {
        Qumoutils::RaiseServerError(S("Graph-aanroep voor tenant %s mislukt: %s"), {FTenant.Tenant, e.Message()});
    }
    const int status = answer.StatusCode();
    if (status < 200 || status > 299)
        Qumoutils::RaiseServerError(S("Graph-aanroep voor tenant %s mislukt (%d): %s"),
                                    {FTenant.Tenant, status, GraphErrorText(answer)});
    if (FullLog())
        Log(callKind, status, QString(), requestText, answer.Content());
    return answer.JSONValue().object();
}

void TGraphTenantCall::AddSecretValue(const QString& value)
{
    // An empty string would match at every position and scatter the mask through the logged text;
    // a duplicate would only repeat the work.
    if (!value.isEmpty() && !FSecrets.contains(value))
        FSecrets << value;
}

void TGraphTenantCall::Log(int callKind, int status, const QString& description, const QString& request,
                           const QString& response)
{
    const qint64 id = FSession.NextGeneratorValue(S("GEN_COMMUNICATIONLOG"));
    // The tenant is the source, with kind 0. An empty description is stored as null and a longer
    // one is cut to 255 characters.
    FSession.Exec(S("INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_REQUESTTYPE, CL_SOURCEID_FK, "
                    "CL_SOURCETYPE, CL_STATUS, CL_STATUSDESCRIPTION, CL_TIMESTAMP, CL_REQUEST, CL_RESPONSE, "
                    "CL_VERANDERDDOOR) VALUES (:ID, :DB, :KIND, :TENANT, 0, :STATUS, :DESCRIPTION, :QUMO_NOW, "
                    ":REQUEST, :RESPONSE, :QUMO_USER)"),
                  {{S("ID"), id},
                   {S("DB"), FDatabaseName},
                   {S("KIND"), callKind},
                   {S("TENANT"), FTenant.ID},
                   {S("STATUS"), status},
                   {S("DESCRIPTION"), description.isEmpty() ? QVariant() : QVariant(description.left(255))},
                   {S("REQUEST"), request},
                   {S("RESPONSE"), response}});
}

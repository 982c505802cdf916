#include "Graph.Api.h"

#include "net/Jwt.h"
#include "net/Httplog.h"
#include "rtl/Stringlist.h"

#include <QJsonDocument>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <memory>

using Json = nlohmann::ordered_json;

EAccesstokenExpired::~EAccesstokenExpired() = default;
ENoJsonResponse::~ENoJsonResponse() = default;

// ---------------------------------------------------------------- TGraphApiRestClient

TGraphApiRestClient::TGraphApiRestClient(const QString& ABaseApiURL)
{
    SetBaseURL(ABaseApiURL);
    SetAccept(QStringLiteral("application/json"));
    SetMinTlsVersion(12);
    // Graph answers server errors with an error object of its own; the
    // client reads it like any other failed answer.
    SetRaiseExceptionOn500(false);
    const QString caFile = Graph::Types::GraphCAFile();
    if (!caFile.isEmpty())
        SetCAFile(caFile);
}

TGraphApiRestClient::~TGraphApiRestClient() = default;

// ---------------------------------------------------------------- helpers

namespace {

const QString MessageNoToken = QStringLiteral("Need a valid accesstoken");
const QString MessageExpired = QStringLiteral("Accesstoken expired");

bool IsSuccess(int status)
{
    return status >= 200 && status <= 299;
}

QString FromStd(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The last segment of an endpoint's path: the id of the object it names.
QString LastSegment(const QString& endPoint)
{
    QString path = endPoint;
    const qsizetype query = path.indexOf(QLatin1Char('?'));
    if (query >= 0)
        path.truncate(query);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// ---------------------------------------------------------------- TMSGraphAPI

TMSGraphAPI::TMSGraphAPI(const QString& aAccessToken, const QString& aRefreshToken)
{
    SetTokenPair(aAccessToken, aRefreshToken);
}

TMSGraphAPI::~TMSGraphAPI() = default;

void TMSGraphAPI::SetTokenPair(const QString& AAccesstoken, const QString& aRefreshtoken)
{
    fAccessToken = AAccesstoken;
    fRefreshtoken = aRefreshtoken;
}

QString TMSGraphAPI::BaseURL() const
{
    return FVersion == TApiVersion::Beta ? Graph::Types::GraphBetaBase() : Graph::Types::GraphV1Base();
}

QDateTime TMSGraphAPI::GetAccessTokenExpirationTime(const QString& aToken)
{
    TJWT token;
    token.SetAsEncodedString(aToken);
    const qint64 exp = token.Claims() ? token.Claims()->exp() : 0;
    return QDateTime::fromSecsSinceEpoch(exp, Qt::UTC).toLocalTime();
}

QDateTime TMSGraphAPI::Now() const
{
    return FClock ? FClock() : QDateTime::currentDateTime();
}

void TMSGraphAPI::CheckToken()
{
    if (fAccessToken.isEmpty())
        throw EAccesstokenExpired(MessageNoToken);
    QDateTime expiry;
    try {
        expiry = GetAccessTokenExpirationTime(fAccessToken);
    } catch (const Exception&) {
        // A token whose expiry cannot be read counts as expired.
    }
    const QDateTime now = Now();
    if (expiry.isValid() && expiry >= now && now.msecsTo(expiry) / 60000 >= 2)
        return;
    if (!OnTokenExpired)
        throw EAccesstokenExpired(MessageExpired);
    const TTokenPair pair = OnTokenExpired(fRefreshtoken);
    if (pair.Accesstoken.isEmpty() || pair.Refreshtoken.isEmpty())
        throw EAccesstokenExpired(MessageExpired);
    SetTokenPair(pair.Accesstoken, pair.Refreshtoken);
}

void TMSGraphAPI::SetFailure(TMsGraphBaseResponse* aResponse, int status, const QString& code, const QString& message)
{
    aResponse->SetStatusCode(status);
    aResponse->SetError(new TGraphError(code, message));
}

QString TMSGraphAPI::NextPageAddress(const QString& link) const
{
    const QUrl next(QUrl::fromPercentEncoding(link.toUtf8()), QUrl::TolerantMode);
    const QUrl base(BaseURL());
    // The link comes from the answer and is sent with the access token: it
    // may only lead back to the Graph host.
    const bool sameHost = next.isValid() && next.scheme().compare(base.scheme(), Qt::CaseInsensitive) == 0
                          && next.host().compare(base.host(), Qt::CaseInsensitive) == 0
                          && next.port(443) == base.port(443);
    if (!sameHost)
        throw Exception(QStringLiteral("De volgende pagina van het antwoord ligt niet op %1 maar op %2; ze wordt niet opgevraagd.")
                            .arg(base.host(), next.host().isEmpty() ? QStringLiteral("een onbekende server") : next.host()));
    return next.toString(QUrl::FullyEncoded);
}

bool TMSGraphAPI::ReadAnswer(TCallKind kind, const TQumoRestResponse& answer, const QString& endPoint,
                             TMsGraphBaseResponse* aResponse)
{
    aResponse->SetStatusCode(answer.StatusCode());
    if (kind != TCallKind::Get && !answer.Headers().isEmpty()) {
        TStringList headers;
        for (const auto& [name, value] : answer.Headers())
            headers.Add(name + QLatin1Char('=') + value);
        aResponse->SetHeaders(headers);
    }
    const QByteArray& raw = answer.RawBytes();
    const Json json = Json::parse(raw.begin(), raw.end(), nullptr, false);
    if (json.is_discarded())
        return false;
    if (!json.is_object())
        throw ENoJsonResponse(kind == TCallKind::Get ? QStringLiteral("Invalid response on get : no json object")
                                                     : QStringLiteral("Invalid response on post : no json object"));
    const QJsonObject object = QJsonDocument::fromJson(raw).object();
    if (IsSuccess(answer.StatusCode())) {
        const QString text = QString::fromUtf8(raw);
        aResponse->SetJsonReponse(text);
        FRespBody = text;
        aResponse->ParseResponse(object);
        return true;
    }
    if ((kind == TCallKind::Delete || kind == TCallKind::Get) && answer.StatusCode() == 404 && OnObjectNotFound)
        OnObjectNotFound(LastSegment(endPoint));
    const auto error = json.find("error");
    if (error != json.end() && error->is_object()) {
        FRespBody = FromStd(error->dump());
        auto graphError = std::make_unique<TGraphError>();
        Graph::Types::FromJsonObject(object.value(QStringLiteral("error")).toObject(), *graphError);
        FRespError = graphError->message();
        aResponse->SetError(graphError.release());
    }
    if ((kind == TCallKind::Post || kind == TCallKind::Get) && OnError)
        OnError();
    return true;
}

namespace {

// A JSON text with every secret blanked; the text as it was when nothing
// needed blanking.
QString RedactedJson(const QString& text, const QStringList& secrets)
{
    if (text.isEmpty())
        return text;
    const QByteArray bytes = text.toUtf8();
    const QByteArray redacted = Httplog::RedactBody(bytes, QStringLiteral("application/json"), secrets);
    const QJsonDocument original = QJsonDocument::fromJson(bytes);
    if (!original.isNull() && redacted == original.toJson(QJsonDocument::Compact))
        return text;
    return QString::fromUtf8(redacted);
}

} // namespace

void TMSGraphAPI::Log(const TQumoRestClient& client, const TQumoRestRequest& request,
                      const std::optional<TQumoRestResponse>& answer)
{
    if (!OnLog || !answer)
        return;
    try {
        const QStringList secrets{fAccessToken, fRefreshtoken};
        const QString url = Httplog::RedactText(Httplog::RedactURL(client.BuildURL(request)), secrets);
        const QString requestText = url + QStringLiteral("\r\n") + RedactedJson(FReqBody, secrets);
        OnLog(answer->StatusCode(), requestText, RedactedJson(FRespBody, secrets), FRespError,
              IsSuccess(answer->StatusCode()));
    } catch (...) {
        // The log never stops a call.
    }
}

void TMSGraphAPI::Send(TCallKind kind, const QString& resource, const TGraphObject* object, const QString& endPoint,
                       TMsGraphBaseResponse* aResponse)
{
    CheckToken();
    try {
        TGraphApiRestClient client(BaseURL());
        TRESTRequestMethod method = TRESTRequestMethod::rmDELETE;
        if (kind == TCallKind::Post)
            method = TRESTRequestMethod::rmPOST;
        else if (kind == TCallKind::Patch)
            method = TRESTRequestMethod::rmPATCH;
        TQumoRestRequest request(method, resource);
        request.AddHeader(QStringLiteral("Authorization"), fAccessToken);
        if (object) {
            FReqBody = object->ToJsonStringPretty();
            request.SetBody(FReqBody.toUtf8(), QStringLiteral("application/json"));
        }
        FRespBody.clear();
        FRespError.clear();
        if (kind == TCallKind::Delete)
            FReqBody.clear();
        std::optional<TQumoRestResponse> answer;
        const auto finish = [&] {
            Log(client, request, answer);
            if (OnAfterRequest)
                OnAfterRequest(aResponse);
        };
        try {
            answer = client.Execute(request);
            ReadAnswer(kind, *answer, endPoint, aResponse);
        } catch (...) {
            finish();
            throw;
        }
        finish();
    } catch (const EAccesstokenExpired& e) {
        SetFailure(aResponse, 401, QStringLiteral("Ongeldig access token"), e.Message());
    } catch (const Exception& e) {
        SetFailure(aResponse, 501, QStringLiteral("Unexpected post error"), e.Message());
    }
}

void TMSGraphAPI::Post(TGraphObject* aObject, TMsGraphBaseResponse* aResponse, const QString& AEndPoint)
{
    if (!aObject || !aResponse)
        throw Exception(QStringLiteral("Interne fout: Post zonder object of antwoord."));
    Send(TCallKind::Post, AEndPoint.isEmpty() ? aObject->Endpoint() : AEndPoint, aObject, AEndPoint, aResponse);
}

void TMSGraphAPI::Patch(TGraphObject* aObject, TMsGraphBaseResponse* aResponse, const QString& AEndPoint)
{
    if (!aObject || !aResponse)
        throw Exception(QStringLiteral("Interne fout: Patch zonder object of antwoord."));
    QString resource = AEndPoint;
    if (resource.isEmpty()) {
        if (const auto* entity = dynamic_cast<const TEntity*>(aObject))
            resource = entity->Endpoint() + QLatin1Char('/') + entity->id();
    }
    Send(TCallKind::Patch, resource, aObject, AEndPoint, aResponse);
}

void TMSGraphAPI::Delete(const QString& aEndPoint, TMsGraphBaseResponse* aResponse)
{
    if (!aResponse)
        throw Exception(QStringLiteral("Interne fout: Delete zonder antwoord."));
    Send(TCallKind::Delete, aEndPoint, nullptr, aEndPoint, aResponse);
}

void TMSGraphAPI::Get(const QString& aEndPoint, TMsGraphBaseResponse* aResponse)
{
    if (!aResponse || aEndPoint.isEmpty())
        return;
    try {
        CheckToken();
        TGraphApiRestClient client(BaseURL());
        TQumoRestRequest request(TRESTRequestMethod::rmGET, aEndPoint);
        request.AddHeader(QStringLiteral("Authorization"), fAccessToken);
        auto* list = dynamic_cast<TMsGraphListResponse*>(aResponse);
        try {
            for (;;) {
                FRespBody.clear();
                FRespError.clear();
                FReqBody.clear();
                if (list && !list->oDataNextLink().isEmpty()) {
                    request.SetResource(NextPageAddress(list->oDataNextLink()));
                    list->SetoDataNextLink(QString());
                }
                std::optional<TQumoRestResponse> answer = client.Execute(request);
                if (!ReadAnswer(TCallKind::Get, *answer, aEndPoint, aResponse))
                    break;
                Log(client, request, answer);
                if (!list || list->oDataNextLink().isEmpty())
                    break;
            }
        } catch (...) {
            if (OnAfterRequest)
                OnAfterRequest(aResponse);
            throw;
        }
        if (OnAfterRequest)
            OnAfterRequest(aResponse);
    } catch (const EAccesstokenExpired& e) {
        SetFailure(aResponse, 401, QStringLiteral("Ongeldig access token"), e.Message());
    } catch (const Exception& e) {
        SetFailure(aResponse, 501, QStringLiteral("Unexpected get error"), e.Message());
    }
}

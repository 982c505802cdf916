#pragma once
// The HTTP client of Microsoft Graph: it holds the access token and its
// refresh token, checks before every call that the access token still holds
// for at least two whole minutes (asking its owner for a new pair
// otherwise), sends one GET, POST, PATCH or DELETE per call, follows the
// next-page links of list answers, and reports every exchange to a log
// callback and an after-request callback.
//
//     TMSGraphAPI api(accessToken, refreshToken);
//     api.OnTokenExpired = [&](const QString& refresh) { return tokenService.Refresh(refresh); };
//     TUsersResponse users;
//     api.Get(QStringLiteral("users?$top=999"), &users);
//     if (users.ResponseSucces()) ... users.List() ...
//
// Calls report their outcome through the response: the HTTP status, the
// answer's JSON, the typed data and Graph's error object. The client's own
// failures become status 401 (code "Ongeldig access token") or 501 (code
// "Unexpected post error" / "Unexpected get error"); only a failed token
// check of Post, Patch and Delete reaches the caller, as
// EAccesstokenExpired, before anything is sent.
//
// What OnLog receives has passed the outside-services layer's redaction:
// passwords, password profiles, tokens and authorisation values are
// blanked. Next-page links are followed only to the configured Graph host.

#include "cloudapi_export.h"
#include "Graph.Response.h"
#include "Graph.Types.h"
#include "net/Restclient.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

struct TTokenPair
{
    QString Accesstoken;
    QString Refreshtoken;
};

enum class TApiVersion : quint8 { V1, Beta };

// The access token is missing or expired and could not be refreshed.
class CLOUDAPI_EXPORT EAccesstokenExpired : public Exception
{
public:
    using Exception::Exception;
    ~EAccesstokenExpired() override;
};

// The answer is JSON but not a JSON object.
class CLOUDAPI_EXPORT ENoJsonResponse : public Exception
{
public:
    using Exception::Exception;
    ~ENoJsonResponse() override;
};

// A REST client on a Graph base address, speaking TLS 1.2 or 1.3 only.
class CLOUDAPI_EXPORT TGraphApiRestClient : public TQumoRestClient
{
public:
    explicit TGraphApiRestClient(const QString& ABaseApiURL);
    ~TGraphApiRestClient() override;
};

class CLOUDAPI_EXPORT TMSGraphAPI
{
public:
    using TOnTokenExpiredEvent = std::function<TTokenPair(const QString& aRefreshToken)>;
    using TOnAfterRequest = std::function<void(TMsGraphBaseResponse* aResponse)>;
    using TOnLogEvent = std::function<void(int AStatus, const QString& Request, const QString& Response,
                                           const QString& Error, bool ASuccess)>;
    using TOnObjectNotFound = std::function<void(const QString& AObjectID)>;
    using TOnErrorEvent = std::function<void()>;
    using TClock = std::function<QDateTime()>;

    TMSGraphAPI(const QString& aAccessToken, const QString& aRefreshToken);
    virtual ~TMSGraphAPI();
    TMSGraphAPI(const TMSGraphAPI&) = delete;
    TMSGraphAPI& operator=(const TMSGraphAPI&) = delete;

    const QString& Accesstoken() const { return fAccessToken; }
    const QString& Refreshtoken() const { return fRefreshtoken; }
    void SetTokenPair(const QString& AAccesstoken, const QString& aRefreshtoken);
    TApiVersion Version() const { return FVersion; }
    void SetVersion(TApiVersion value) { FVersion = value; }
    // The v1.0 or beta base on the configured Graph host.
    QString BaseURL() const;

    // The expiry of a web token (its "exp" claim) in local time. The
    // signature is not checked: this only reads the expiry of a token the
    // program obtained itself.
    static QDateTime GetAccessTokenExpirationTime(const QString& aToken);

    // GET on a path relative to the base (query included); a list response
    // is read page by page. Nothing happens without a response or a path.
    void Get(const QString& aEndPoint, TMsGraphBaseResponse* aResponse);
    // POST of the object as JSON to AEndPoint, or to the object's endpoint.
    void Post(TGraphObject* aObject, TMsGraphBaseResponse* aResponse, const QString& AEndPoint = QString());
    // PATCH of the object to AEndPoint, or to an entity's endpoint and id.
    void Patch(TGraphObject* aObject, TMsGraphBaseResponse* aResponse, const QString& AEndPoint = QString());
    void Delete(const QString& aEndPoint, TMsGraphBaseResponse* aResponse);

    // The last exchange: the request body ("" for GET and DELETE), the
    // answer (only its "error" member when it failed) and Graph's message.
    const QString& ReqBody() const { return FReqBody; }
    const QString& RespBody() const { return FRespBody; }
    const QString& RespError() const { return FRespError; }

    // The time the token check compares with; the system clock unless set.
    void SetClock(TClock clock) { FClock = std::move(clock); }

    TOnTokenExpiredEvent OnTokenExpired;
    TOnAfterRequest OnAfterRequest;
    TOnLogEvent OnLog;
    TOnObjectNotFound OnObjectNotFound;
    TOnErrorEvent OnError;

private:
    enum class TCallKind : quint8 { Get, Post, Patch, Delete };

    void CheckToken();
    QDateTime Now() const;
    void Send(TCallKind kind, const QString& resource, const TGraphObject* object, const QString& endPoint,
              TMsGraphBaseResponse* aResponse);
    // Steps 2 to 7 of reading an answer; false when it holds no JSON.
    bool ReadAnswer(TCallKind kind, const TQumoRestResponse& answer, const QString& endPoint,
                    TMsGraphBaseResponse* aResponse);
    void Log(const TQumoRestClient& client, const TQumoRestRequest& request,
             const std::optional<TQumoRestResponse>& answer);
    // The address of a next-page link; raises when it leaves the Graph host.
    QString NextPageAddress(const QString& link) const;
    static void SetFailure(TMsGraphBaseResponse* aResponse, int status, const QString& code, const QString& message);

    QString fAccessToken;
    QString fRefreshtoken;
    TApiVersion FVersion = TApiVersion::V1;
    QString FReqBody;
    QString FRespBody;
    QString FRespError;
    TClock FClock;
};

#pragma once
// The REST client of the framework: blocking HTTP(S) calls to the outside
// services the client talks to itself (department tables, SMS gateways,
// Graph), usable from worker threads.
//
//   TQumoRestClient client;
//   client.SetBaseURL(QStringLiteral("https://api.example.be"));
//   TQumoRestRequest request;
//   request.SetResource(QStringLiteral("/instelling/%1").arg(nummer));
//   request.AddHeader(QStringLiteral("x-api-key"), key);
//   request.AddQueryParameter(QStringLiteral("size"), QStringLiteral("100"));
//   TQumoRestResponse response = client.Execute(request);
//   QJsonDocument json = response.JSONValue();
//
// Safety rules that no caller can switch off: TLS certificates and host
// names are always verified (extra trust only through SetCAFile); a call
// over plain http that carries credentials (an authorisation header, a
// password, key or token in a header, the query, the address, or in a body
// anything the log would take out: form, JSON or SOAP fields of such names,
// tokens, national numbers, the client's secret values) is refused before
// anything is sent; a redirect from https never
// leads to plain http; answers are limited in size. The proxy comes from the
// environment (http_proxy, https_proxy, no_proxy) unless SetProxy names one.
//
// Errors: every failed call throws ENetError (Failure() tells what kind);
// an HTTP error status throws its subclass EHTTPProtocolException where the
// client is asked to (RaiseExceptionOn500) and is otherwise an ordinary
// answer with its StatusCode.

#include "qumodata_export.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

struct THttpLogEntry;

// What went wrong in a call to an outside service.
enum class TNetFailure {
    Other,
    Connect,     // no connection (refused, unknown host, network down)
    Timeout,
    Certificate, // the peer's certificate or host name did not verify
    Tls,         // TLS handshake or protocol failure other than the certificate
    Cancelled,
    TooLarge,    // the answer passed the size limit
    Refused,     // our own rules refused the call before it was sent
    Protocol,    // the peer answered with an error (HTTP status, SMTP/FTP reply)
    Login,       // the peer refused the credentials
};

// Base of every error of the outside-service layer (HTTP, SOAP, mail, file
// transfer).
class QUMODATA_EXPORT ENetError : public Exception
{
public:
    explicit ENetError(QString message, TNetFailure failure = TNetFailure::Other);
    ~ENetError() override;

    TNetFailure Failure() const noexcept { return FFailure; }

private:
    TNetFailure FFailure;
};

// A call that the server answered with an error status. ErrorCode is the
// status (500, 503, ...), ErrorMessage the server's reason text, Message()
// the text for the user.
class QUMODATA_EXPORT EHTTPProtocolException : public ENetError
{
public:
    EHTTPProtocolException(int errorCode, QString errorMessage, QString message);
    ~EHTTPProtocolException() override;

    int ErrorCode() const noexcept { return FErrorCode; }
    const QString& ErrorMessage() const noexcept { return FErrorMessage; }

private:
    int FErrorCode;
    QString FErrorMessage;
};

enum class TRESTRequestMethod { rmGET, rmPOST, rmPUT, rmPATCH, rmDELETE };

QUMODATA_EXPORT QString MethodName(TRESTRequestMethod method);

using THttpHeaders = QList<QPair<QString, QString>>;

// One request: method, resource (relative to the client's base address, or
// a whole address), query parameters, headers and body.
class QUMODATA_EXPORT TQumoRestRequest
{
public:
    TQumoRestRequest() = default;
    TQumoRestRequest(TRESTRequestMethod method, QString resource);

    TRESTRequestMethod Method() const { return FMethod; }
    void SetMethod(TRESTRequestMethod method) { FMethod = method; }
    // May carry its own query ("/lijst?size=1"); parameters are appended.
    // An address with a scheme ("https://...") replaces the base address.
    const QString& Resource() const { return FResource; }
    void SetResource(const QString& resource) { FResource = resource; }

    // Percent-encoded (UTF-8) when the address is built.
    void AddQueryParameter(const QString& name, const QString& value);
    const THttpHeaders& QueryParameters() const { return FQuery; }
    // A header of the same name (without regard to case) is replaced.
    void AddHeader(const QString& name, const QString& value);
    const THttpHeaders& Headers() const { return FHeaders; }
    // Overrides the client's Accept for this request.
    void SetAccept(const QString& accept) { FAccept = accept; }
    const QString& Accept() const { return FAccept; }

    void SetBody(const QByteArray& body, const QString& contentType);
    // UTF-8 JSON with content type application/json.
    void SetJSONBody(const QJsonDocument& body);
    // name=value pairs, percent-encoded, application/x-www-form-urlencoded.
    void SetFormBody(const THttpHeaders& fields);
    const QByteArray& Body() const { return FBody; }
    const QString& ContentType() const { return FContentType; }

    // Milliseconds for the whole call; 0 takes the client's time-out.
    int Timeout() const { return FTimeout; }
    void SetTimeout(int milliseconds) { FTimeout = milliseconds; }

private:
    TRESTRequestMethod FMethod = TRESTRequestMethod::rmGET;
    QString FResource;
    THttpHeaders FQuery;
    THttpHeaders FHeaders;
    QString FAccept;
    QByteArray FBody;
    QString FContentType;
    int FTimeout = 0;
};

// The answer to one call (of the last hop after redirects).
class QUMODATA_EXPORT TQumoRestResponse
{
public:
    int StatusCode() const { return FStatusCode; }
    // The reason phrase of the status line ("Not Found"); HTTP/2 has none,
    // then a standard text for the code.
    const QString& StatusText() const { return FStatusText; }
    const QByteArray& RawBytes() const { return FRawBytes; }
    // The body decoded by the charset of its content type (UTF-8 when none;
    // ISO-8859-1 and Windows-1252 are known).
    QString Content() const;
    // The body as JSON; a null document when it is no JSON.
    QJsonDocument JSONValue() const;
    QString ContentType() const { return Header(QStringLiteral("Content-Type")); }
    const THttpHeaders& Headers() const { return FHeaders; }
    // The first header of that name (without regard to case), "" when none.
    QString Header(const QString& name) const;
    // The address that was called (the first, before redirects).
    const QString& FullRequestURI() const { return FFullRequestURI; }
    // The address that answered (after redirects).
    const QString& EffectiveURI() const { return FEffectiveURI; }
    int RedirectCount() const { return FRedirectCount; }

private:
    friend class TQumoRestClient;
    int FStatusCode = 0;
    QString FStatusText;
    QByteArray FRawBytes;
    THttpHeaders FHeaders;
    QString FFullRequestURI;
    QString FEffectiveURI;
    int FRedirectCount = 0;
};

// The client: base address and the settings every call shares. Execute may
// run on several threads at once as long as the settings are not changed
// meanwhile; Cancel may be called from any thread.
class QUMODATA_EXPORT TQumoRestClient : public QObject
{
public:
    explicit TQumoRestClient(QObject* owner = nullptr);
    ~TQumoRestClient() override;

    const QString& BaseURL() const { return FBaseURL; }
    void SetBaseURL(const QString& url) { FBaseURL = url; }
    const QString& Accept() const { return FAccept; }
    void SetAccept(const QString& accept) { FAccept = accept; }
    const QString& UserAgent() const { return FUserAgent; }
    void SetUserAgent(const QString& agent) { FUserAgent = agent; }
    // Headers sent with every request (a request's own header of the same
    // name wins).
    void AddDefaultHeader(const QString& name, const QString& value);

    // Status 500 and above throw EHTTPProtocolException when true (the
    // default); when false they come back as an answer.
    bool RaiseExceptionOn500() const { return FRaiseExceptionOn500; }
    void SetRaiseExceptionOn500(bool value) { FRaiseExceptionOn500 = value; }

    // Milliseconds for a whole call (default 30000) and for connecting
    // (default 10000).
    int Timeout() const { return FTimeout; }
    void SetTimeout(int milliseconds) { FTimeout = milliseconds; }
    int ConnectTimeout() const { return FConnectTimeout; }
    void SetConnectTimeout(int milliseconds) { FConnectTimeout = milliseconds; }
    // Redirects followed (default 5; 0 returns the redirect itself).
    int MaxRedirects() const { return FMaxRedirects; }
    void SetMaxRedirects(int count) { FMaxRedirects = count; }
    // Largest answer body accepted (default 64 MiB); a larger one throws
    // ENetError with TNetFailure::TooLarge.
    qint64 MaxResponseSize() const { return FMaxResponseSize; }
    void SetMaxResponseSize(qint64 bytes) { FMaxResponseSize = bytes; }
    // Lowest TLS version accepted: 12 (the default) or 13.
    int MinTlsVersion() const { return FMinTlsVersion; }
    void SetMinTlsVersion(int version) { FMinTlsVersion = version; }
    // Extra certificate authorities (PEM file) trusted besides the system's:
    // the only way to talk to a server with a private certificate.
    const QString& CAFile() const { return FCAFile; }
    void SetCAFile(const QString& path) { FCAFile = path; }
    // "" (the default) takes the proxy from the environment.
    const QString& Proxy() const { return FProxy; }
    void SetProxy(const QString& proxy) { FProxy = proxy; }

    // Called after every call, also a failed one, with the exchange already
    // redacted (Httplog::Redact): it never sees a password or token.
    using TLogEvent = std::function<void(const THttpLogEntry&)>;
    void SetOnLog(TLogEvent handler) { FOnLog = std::move(handler); }
    // Values redacted from the log wherever they occur (a password sent in
    // a body the redactor does not recognise, for example).
    void AddSecretValue(const QString& value);

    // Sends the request and waits for the answer.
    TQumoRestResponse Execute(const TQumoRestRequest& request);
    TQumoRestResponse Get(const QString& resource);
    TQumoRestResponse Delete(const QString& resource);
    TQumoRestResponse Post(const QString& resource, const QByteArray& body, const QString& contentType);
    TQumoRestResponse Put(const QString& resource, const QByteArray& body, const QString& contentType);
    TQumoRestResponse Patch(const QString& resource, const QByteArray& body, const QString& contentType);

    // The address Execute would call, parameters included.
    QString BuildURL(const TQumoRestRequest& request) const;

    // Makes every call of this client that is running now, on any thread,
    // stop with ENetError (TNetFailure::Cancelled). Later calls run normally.
    void Cancel();

private:
    QString FBaseURL;
    QString FAccept = QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,");
    QString FUserAgent = QStringLiteral("QUMO Administratie");
    THttpHeaders FDefaultHeaders;
    bool FRaiseExceptionOn500 = true;
    int FTimeout = 30000;
    int FConnectTimeout = 10000;
    int FMaxRedirects = 5;
    qint64 FMaxResponseSize = qint64(64) * 1024 * 1024;
    int FMinTlsVersion = 12;
    QString FCAFile;
    QString FProxy;
    TLogEvent FOnLog;
    QStringList FSecretValues;
    std::atomic<quint64> FCancelGeneration{0};
};

namespace Restclient {

// True for names of headers, parameters and fields that carry credentials
// (authorization, password, token, key, secret, ...).
QUMODATA_EXPORT bool IsCredentialName(const QString& name);

// Percent-encodes a query value (UTF-8; unreserved characters stay).
QUMODATA_EXPORT QString EncodeQueryValue(const QString& value);

// Throws the ENetError that fits a libcurl result code (CURLcode as int):
// the failure kind and a Dutch text naming `what` (the address or server)
// and curl's detail text. For the other outside-service units that use curl.
[[noreturn]] QUMODATA_EXPORT void RaiseCurlError(int curlCode, const QString& what,
                                                      const QString& detail);
// The failure kind of a libcurl result code.
QUMODATA_EXPORT TNetFailure CurlFailure(int curlCode);

} // namespace Restclient

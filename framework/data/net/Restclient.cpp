/*
 * Runs HTTP requests through libcurl and turns the outcome into a response or an exception. The
 * short methods build a request and end in Execute, which composes the address, merges the
 * headers, refuses credentials over plain http and then blocks while callbacks fill a TTransfer. A
 * libcurl failure becomes an ENetError whose kind comes from CurlFailure. A status of 500 or
 * higher raises EHTTPProtocolException when that option is on, while a 4xx status comes back as an
 * ordinary response. The log hook, when set, gets a redacted entry before the caller sees the
 * result.
 */
#include "Restclient.h"
#include "net/Curlapi.h"

#include "Httplog.h"
#include "rtl/Win1252.h"

#include <QElapsedTimer>
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>


// --- errors

ENetError::ENetError(QString message, TNetFailure failure)
    : Exception(std::move(message))
    , FFailure(failure)
{
}

ENetError::~ENetError() = default;

// Its kind is fixed to Protocol. FErrorMessage holds the bare status text, the message of the base
// class the full sentence for the user.
EHTTPProtocolException::EHTTPProtocolException(int errorCode, QString errorMessage, QString message)
    : ENetError(std::move(message), TNetFailure::Protocol)
    , FErrorCode(errorCode)
    , FErrorMessage(std::move(errorMessage))
{
}

EHTTPProtocolException::~EHTTPProtocolException() = default;

QString MethodName(TRESTRequestMethod method)
{
    switch (method) {
    case TRESTRequestMethod::rmGET: return QStringLiteral("GET");
    case TRESTRequestMethod::rmPOST: return QStringLiteral("POST");
    case TRESTRequestMethod::rmPUT: return QStringLiteral("PUT");
    case TRESTRequestMethod::rmPATCH: return QStringLiteral("PATCH");
    case TRESTRequestMethod::rmDELETE: return QStringLiteral("DELETE");
    }
    // Reached only for a value outside the enumeration; it also gives the function a result on
    // every path.
    return QStringLiteral("GET");
}

namespace {

// Header names compare without regard to case, so a name occurs once in the list. A replaced entry
// keeps its place and its first spelling.
void SetOrReplace(THttpHeaders& list, const QString& name, const QString& value)
{
    for (auto& item : list)
        if (item.first.compare(name, Qt::CaseInsensitive) == 0) {
            item.second = value;
            return;
        }
    list.append({name, value});
}

// Stands in when the status line holds no text, as with HTTP/2, which sends only the number. Codes
// not listed give an empty string.
QString StandardStatusText(int code)
{
    switch (code) {
    case 200: return QStringLiteral("OK");
    case 201: return QStringLiteral("Created");
    case 204: return QStringLiteral("No Content");
    case 301: return QStringLiteral("Moved Permanently");
    case 302: return QStringLiteral("Found");
    case 400: return QStringLiteral("Bad Request");
    case 401: return QStringLiteral("Unauthorized");
    case 403: return QStringLiteral("Forbidden");
    case 404: return QStringLiteral("Not Found");
    case 500: return QStringLiteral("Internal Server Error");
    case 502: return QStringLiteral("Bad Gateway");
    case 503: return QStringLiteral("Service Unavailable");
    case 504: return QStringLiteral("Gateway Timeout");
    default: return QString();
    }
}

bool IsHttps(const QString& url)
{
    return url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool IsHttp(const QString& url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

} // namespace

// --- request

TQumoRestRequest::TQumoRestRequest(TRESTRequestMethod method, QString resource)
    : FMethod(method)
    , FResource(std::move(resource))
{
}

// Names may repeat: parameters are appended and sent in the order they were added, unlike headers,
// which replace each other.
void TQumoRestRequest::AddQueryParameter(const QString& name, const QString& value)
{
    FQuery.append({name, value});
}

void TQumoRestRequest::AddHeader(const QString& name, const QString& value)
{
    SetOrReplace(FHeaders, name, value);
}

void TQumoRestRequest::SetBody(const QByteArray& body, const QString& contentType)
{
    FBody = body;
    FContentType = contentType;
}

void TQumoRestRequest::SetJSONBody(const QJsonDocument& body)
{
    SetBody(body.toJson(QJsonDocument::Compact), QStringLiteral("application/json"));
}

// Names and values are encoded before joining, so a & or = inside a value cannot split a field.
// The pair a and "x&y" becomes a=x%26y.
void TQumoRestRequest::SetFormBody(const THttpHeaders& fields)
{
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs << Restclient::EncodeQueryValue(name) + QLatin1Char('=') + Restclient::EncodeQueryValue(value);
    SetBody(pairs.join(QLatin1Char('&')).toUtf8(), QStringLiteral("application/x-www-form-urlencoded"));
}

// --- response

QString TQumoRestResponse::Header(const QString& name) const
{
    // The first match wins, so of a header sent several times only the first value is returned. An
    // absent header and one without a value look the same.
    for (const auto& [key, value] : FHeaders)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return QString();
}

// Picks the decoder from the charset in the content type; without one, or with one Qt does not
// know, the bytes are read as UTF-8.
QString TQumoRestResponse::Content() const
{
    const QString type = ContentType().toLower();
    QString charset;
    const qsizetype at = type.indexOf(QLatin1String("charset="));
    if (at >= 0) {
        // The 8 is the length of "charset=". From text/html; charset="ISO-8859-1"; q=1 this keeps
        // iso-8859-1: already in lower case, cut at the next semicolon and without its quotes.
        charset = type.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        charset.remove(QLatin1Char('"'));
    }
    if (charset == QLatin1String("windows-1252") || charset == QLatin1String("cp1252"))
        return Win1252::Decode(FRawBytes);
    if (charset == QLatin1String("iso-8859-1") || charset == QLatin1String("latin1")
        || charset == QLatin1String("iso8859-1"))
        return QString::fromLatin1(FRawBytes);
    if (!charset.isEmpty() && charset != QLatin1String("utf-8") && charset != QLatin1String("utf8")) {
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(FRawBytes);
    }
    return QString::fromUtf8(FRawBytes);
}

// Parses the raw bytes and ignores the charset of the answer. Text that is not JSON gives a null
// document instead of an exception, so callers have to test for it.
QJsonDocument TQumoRestResponse::JSONValue() const
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(FRawBytes, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonDocument();
    return document;
}

// --- client helpers

namespace Restclient {

// Decides by name alone. Case, hyphens, underscores and dots are dropped first, so X-Api-Key
// becomes xapikey and matches apikey. The listed parts match anywhere in the name; "pass" must be
// the whole name, so "passage" does not count, and "key" matches only at the end.
bool IsCredentialName(const QString& name)
{
    QString n = name.toLower();
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('_'));
    n.remove(QLatin1Char('.'));
    static const char* const parts[] = {"password", "passwd", "pwd", "token", "secret", "apikey",
                                        "apiid", "authorization", "auth", "cookie", "credential",
                                        "session", "wachtwoord", "paswoord", "sleutel"};
    for (const char* part : parts)
        if (n.contains(QLatin1String(part)))
            return true;
    return n == QLatin1String("pass") || n == QLatin1String("key") || n.endsWith(QLatin1String("key"));
}

// Encodes the UTF-8 bytes of everything but unreserved characters: a space becomes %20 and a plus
// sign %2B, so neither can be misread in a query or form.
QString EncodeQueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Reduces libcurl's codes to the few kinds that callers can act on. A code not listed becomes
// Other, among them the write error that WriteBody causes for a body that is too large; Execute
// sorts that one out before it comes here.
TNetFailure CurlFailure(int curlCode)
{
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return TNetFailure::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return TNetFailure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return TNetFailure::Certificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
        return TNetFailure::Tls;
    case CURLE_ABORTED_BY_CALLBACK:
        return TNetFailure::Cancelled;
    case CURLE_FILESIZE_EXCEEDED:
        return TNetFailure::TooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return TNetFailure::Refused;
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED:
        return TNetFailure::Login;
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_SSH:
        return TNetFailure::Protocol;
    default:
        return TNetFailure::Other;
    }
}

// Does not return. libcurl's own detail is preferred, as it is more precise; the general text for
// the code fills in when the detail is blank.
void RaiseCurlError(int curlCode, const QString& what, const QString& detail)
{
    const TNetFailure failure = CurlFailure(curlCode);
    QString reason = detail.trimmed();
    if (reason.isEmpty())
        reason = QString::fromUtf8(Curl().easy_strerror(static_cast<CURLcode>(curlCode)));
    QString text;
    switch (failure) {
    case TNetFailure::Connect: text = QStringLiteral("Geen verbinding met %1: %2"); break;
    case TNetFailure::Timeout: text = QStringLiteral("Geen antwoord van %1 binnen de wachttijd: %2"); break;
    case TNetFailure::Certificate:
        text = QStringLiteral("Het certificaat van %1 is niet geldig of wordt niet vertrouwd: %2");
        break;
    case TNetFailure::Tls: text = QStringLiteral("Beveiligde verbinding met %1 mislukt: %2"); break;
    case TNetFailure::Cancelled: text = QStringLiteral("De aanvraag aan %1 werd afgebroken (%2)"); break;
    case TNetFailure::TooLarge: text = QStringLiteral("Het antwoord van %1 is te groot: %2"); break;
    case TNetFailure::Refused: text = QStringLiteral("Aanvraag aan %1 geweigerd: %2"); break;
    case TNetFailure::Login: text = QStringLiteral("Aanmelden bij %1 geweigerd: %2"); break;
    case TNetFailure::Protocol:
    case TNetFailure::Other: text = QStringLiteral("Fout in de verbinding met %1: %2"); break;
    }
    // Address and reason go in with a single arg call. In two calls, a %2 in an encoded address
    // could be taken for the second marker. Both are redacted, as libcurl's text can quote parts
    // of the address.
    throw ENetError(text.arg(Httplog::RedactURL(what), Httplog::RedactText(reason)), failure);
}

} // namespace Restclient

// --- client

namespace {

// State of one transfer, shared with libcurl's callbacks.
struct TTransfer
{
    QByteArray Body;
    qint64 Limit = 0;
    // Tells a stop for size apart from other write errors, which libcurl reports with the same
    // code.
    bool TooLarge = false;
    THttpHeaders Headers;
    QString StatusText;
    // Points at the client's live counter, while StartGeneration is its value when the transfer
    // began; a difference means Cancel was called since.
    const std::atomic<quint64>* CancelGeneration = nullptr;
    quint64 StartGeneration = 0;
};

// libcurl treats a result other than the number of bytes offered as an error, so returning 0 stops
// the transfer. With a limit of 100 and 90 bytes held, a block of 10 is still taken and one of 11
// is refused whole.
size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<TTransfer*>(user);
    const size_t bytes = size * count;
    if (transfer->Body.size() + qint64(bytes) > transfer->Limit) {
        transfer->TooLarge = true;
        return 0;
    }
    transfer->Body.append(data, qsizetype(bytes));
    return bytes;
}

// Called once per header line, with the line end included, which trimmed removes.
size_t WriteHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<TTransfer*>(user);
    const size_t bytes = size * count;
    const QString line = QString::fromLatin1(data, qsizetype(bytes)).trimmed();
    if (line.startsWith(QLatin1String("HTTP/"))) {
        // Each hop of a redirect starts again: keep the last answer's headers.
        transfer->Headers.clear();
        // Takes what follows the second space: "HTTP/1.1 404 Not Found" gives "Not Found", and
        // "HTTP/2 200" gives an empty text.
        transfer->StatusText = line.section(QLatin1Char(' '), 2);
    } else if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0) {
        // Splits at the first colon only, so a time or an address in the value stays whole. The
        // blank line that ends the headers has no colon and is passed over.
        transfer->Headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return bytes;
}

// libcurl calls this regularly during a transfer; a result other than 0 aborts it with
// CURLE_ABORTED_BY_CALLBACK, which CurlFailure maps to Cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* transfer = static_cast<TTransfer*>(user);
    return transfer->CancelGeneration->load() != transfer->StartGeneration ? 1 : 0;
}

struct TCurlDeleter
{
    void operator()(CURL* handle) const { Curl().easy_cleanup(handle); }
};

struct TSlistDeleter
{
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};

// Looks at decoded field names, so an encoded name such as pass%77ord is recognised too. A
// credential field without a value does not count.
bool FormBodyCarriesCredentials(const TQumoRestRequest& request)
{
    if (!request.ContentType().startsWith(QLatin1String("application/x-www-form-urlencoded")))
        return false;
    const QUrlQuery fields(QString::fromUtf8(request.Body()));
    for (const auto& [name, value] : fields.queryItems(QUrl::FullyDecoded))
        if (Restclient::IsCredentialName(name) && !value.isEmpty())
            return true;
    return false;
}

} // namespace

TQumoRestClient::TQumoRestClient(QObject* owner)
    : QObject(owner)
{
}

TQumoRestClient::~TQumoRestClient() = default;

void TQumoRestClient::AddDefaultHeader(const QString& name, const QString& value)
{
    SetOrReplace(FDefaultHeaders, name, value);
}

// Values listed here are masked in the log, and a body that carries one is refused over plain
// http. Empty values and duplicates are left out.
void TQumoRestClient::AddSecretValue(const QString& value)
{
    if (!value.isEmpty() && !FSecretValues.contains(value))
        FSecretValues << value;
}

// Aborts the transfers that are running now and leaves later ones alone. If a transfer began at 4,
// the counter goes to 5 and its next progress call stops it; a new request begins at 5 and runs.
// The counter is atomic, so another thread can call this while Execute blocks.
void TQumoRestClient::Cancel()
{
    ++FCancelGeneration;
}

// A resource with its own http or https scheme replaces the base address entirely; otherwise the
// two are joined with exactly one slash at the seam.
QString TQumoRestClient::BuildURL(const TQumoRestRequest& request) const
{
    const QString& resource = request.Resource();
    QString url;
    if (IsHttp(resource) || IsHttps(resource)) {
        url = resource;
    } else {
        url = FBaseURL;
        if (!resource.isEmpty()) {
            const bool baseSlash = url.endsWith(QLatin1Char('/'));
            const bool resourceSlash = resource.startsWith(QLatin1Char('/'));
            // "api/" with "/users", "api" with "users" and "api/" with "users" all give
            // "api/users". A resource that starts with a question mark is attached without a
            // slash.
            if (baseSlash && resourceSlash)
                url.chop(1);
            else if (!baseSlash && !resourceSlash && !resource.startsWith(QLatin1Char('?')))
                url += QLatin1Char('/');
            url += resource;
        }
    }
    for (const auto& [name, value] : request.QueryParameters()) {
        // A resource may bring its own query: "users?a=1" with parameter b=2 becomes
        // "users?a=1&b=2".
        url += url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
        url += Restclient::EncodeQueryValue(name) + QLatin1Char('=') + Restclient::EncodeQueryValue(value);
    }
    return url;
}

// This and the next four methods only build a request; checks, logging and errors are those of
// Execute.
TQumoRestResponse TQumoRestClient::Get(const QString& resource)
{
    return Execute(TQumoRestRequest(TRESTRequestMethod::rmGET, resource));
}

TQumoRestResponse TQumoRestClient::Delete(const QString& resource)
{
    return Execute(TQumoRestRequest(TRESTRequestMethod::rmDELETE, resource));
}

TQumoRestResponse TQumoRestClient::Post(const QString& resource, const QByteArray& body, const QString& contentType)
{
    TQumoRestRequest request(TRESTRequestMethod::rmPOST, resource);
    request.SetBody(body, contentType);
    return Execute(request);
}

TQumoRestResponse TQumoRestClient::Put(const QString& resource, const QByteArray& body, const QString& contentType)
{
    TQumoRestRequest request(TRESTRequestMethod::rmPUT, resource);
    request.SetBody(body, contentType);
    return Execute(request);
}

TQumoRestResponse TQumoRestClient::Patch(const QString& resource, const QByteArray& body, const QString& contentType)
{
    TQumoRestRequest request(TRESTRequestMethod::rmPATCH, resource);
    request.SetBody(body, contentType);
    return Execute(request);
}

// Blocks until the answer is complete, fails, times out or is cancelled. Refusals come before
// libcurl is started, so a refused request sends nothing over the network.
TQumoRestResponse TQumoRestClient::Execute(const TQumoRestRequest& request)
{
    const QString url = BuildURL(request);
    const QString method = MethodName(request.Method());

    THttpHeaders headers;
    // The order sets the priority, as each step replaces a header of the same name: the Accept
    // value first, then the client's defaults, then the request's own headers, and last the
    // content type of the body.
    SetOrReplace(headers, QStringLiteral("Accept"), request.Accept().isEmpty() ? FAccept : request.Accept());
    for (const auto& [name, value] : FDefaultHeaders)
        SetOrReplace(headers, name, value);
    for (const auto& [name, value] : request.Headers())
        SetOrReplace(headers, name, value);
    // GET never sends a body and DELETE only a non-empty one. POST, PUT and PATCH count as having
    // one even when it is empty, so that a length of 0 is sent.
    const bool hasBody = request.Method() != TRESTRequestMethod::rmGET
                         && (!request.Body().isEmpty() || request.Method() != TRESTRequestMethod::rmDELETE);
    if (hasBody && !request.ContentType().isEmpty())
        SetOrReplace(headers, QStringLiteral("Content-Type"), request.ContentType());

    // Filled step by step; writeLog captures it by reference, so an entry holds whatever is known
    // at the moment it is written.
    THttpLogEntry log;
    log.Method = method;
    log.URL = url;
    log.RequestHeaders = headers;
    log.RequestBody = hasBody ? request.Body() : QByteArray();
    QElapsedTimer clock;
    clock.start();
    // Hands the hook a redacted copy, never the raw entry. Without a hook the redaction is skipped
    // as well.
    const auto writeLog = [&] {
        if (!FOnLog)
            return;
        log.ElapsedMs = clock.elapsed();
        QStringList secrets = FSecretValues;
        try {
            FOnLog(Httplog::Redact(log, secrets));
        } catch (const std::exception&) {
            // A failing log must not turn a good call into a failed one.
        }
    };
    // Every failure is logged before it is thrown.
    const auto failure = [&](const QString& message, TNetFailure kind) {
        // Returns the exception instead of throwing it, so the throw stays visible at each call
        // and the compiler sees that control ends there.
        log.Error = message;
        writeLog();
        return ENetError(message, kind);
    };

    // Checks the scheme on the composed text, so a relative resource on a client without a base
    // address ends here too.
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host().isEmpty() || (!IsHttp(url) && !IsHttps(url)))
        throw failure(QStringLiteral("Ongeldig adres voor een webaanvraag: %1").arg(Httplog::RedactURL(url)),
             TNetFailure::Refused);
    if (IsHttp(url)) {
        // Credentials travel only encrypted.
        bool credentials = !parsed.userName().isEmpty() || !parsed.password().isEmpty()
                           || FormBodyCarriesCredentials(request)
                           || (hasBody && Httplog::CarriesSecret(request.Body(), request.ContentType(), FSecretValues));
        // Names in the query and in the merged headers are judged alike, and only with a value:
        // token=abc is refused over http, a bare token= is not. The client's default headers count
        // as well, so a standing Authorization header blocks every plain http request.
        for (const auto& [name, value] : QUrlQuery(parsed).queryItems(QUrl::FullyDecoded))
            credentials = credentials || (Restclient::IsCredentialName(name) && !value.isEmpty());
        for (const auto& [name, value] : headers)
            credentials = credentials || (Restclient::IsCredentialName(name) && !value.isEmpty());
        if (credentials)
            throw failure(QStringLiteral("Aanvraag aan %1 geweigerd: een aanvraag met wachtwoord, sleutel, token of "
                                "rijksregisternummer moet over https verlopen")
                     .arg(Httplog::RedactURL(url)),
                 TNetFailure::Refused);
    }

    std::unique_ptr<CURL, TCurlDeleter> curl(Curl().easy_init());
    if (!curl)
        throw failure(QStringLiteral("De webclient kon niet starten"), TNetFailure::Other);
    CURL* h = curl.get();

    TTransfer transfer;
    transfer.Limit = FMaxResponseSize;
    transfer.CancelGeneration = &FCancelGeneration;
    // Must be read before the transfer starts, as Progress compares with this value.
    transfer.StartGeneration = FCancelGeneration.load();
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // libcurl gets the encoded form, in which characters that are not allowed in an address are
    // escaped.
    const QByteArray urlBytes = parsed.toEncoded();
    Curl().easy_setopt(h, CURLOPT_URL, urlBytes.constData());
    Curl().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may only be redirected to https. One that starts on http may
    // go to either.
    Curl().easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : "http,https");
    // With a maximum of 0 or less redirects are not followed, and the 3xx answer itself goes back
    // to the caller.
    Curl().easy_setopt(h, CURLOPT_FOLLOWLOCATION, FMaxRedirects > 0 ? 1L : 0L);
    Curl().easy_setopt(h, CURLOPT_MAXREDIRS, long(FMaxRedirects));
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    Curl().easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A timeout on the request overrides the client's. It covers the whole transfer, connecting
    // included.
    Curl().easy_setopt(h, CURLOPT_TIMEOUT_MS, long(request.Timeout() > 0 ? request.Timeout() : FTimeout));
    Curl().easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(FConnectTimeout));
    Curl().easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host asked for; together with the line
    // above, both the chain and the name are checked.
    Curl().easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // These constants set the lowest version accepted, not the only one: with a minimum under 13,
    // TLS 1.2 and 1.3 both work.
    Curl().easy_setopt(h, CURLOPT_SSLVERSION,
                     FMinTlsVersion >= 13 ? long(CURL_SSLVERSION_TLSv1_3) : long(CURL_SSLVERSION_TLSv1_2));
    const QByteArray caFile = FCAFile.toLocal8Bit();
    if (!caFile.isEmpty())
        Curl().easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    const QByteArray proxy = FProxy.toUtf8();
    if (!proxy.isEmpty())
        Curl().easy_setopt(h, CURLOPT_PROXY, proxy.constData());
    // The machine itself is never reached through a proxy, whatever the
    // environment says (the proxy would see loopback traffic, or refuse it).
    QString noProxy = qEnvironmentVariable("no_proxy", qEnvironmentVariable("NO_PROXY"));
    if (noProxy.trimmed() != QLatin1String("*"))
        noProxy += (noProxy.isEmpty() ? QString() : QStringLiteral(",")) + QStringLiteral("localhost,127.0.0.1,::1");
    const QByteArray noProxyBytes = noProxy.toUtf8();
    // This option replaces the environment's list inside libcurl, which is why that list was read
    // and merged above.
    Curl().easy_setopt(h, CURLOPT_NOPROXY, noProxyBytes.constData());
    const QByteArray agent = FUserAgent.toUtf8();
    Curl().easy_setopt(h, CURLOPT_USERAGENT, agent.constData());
    Curl().easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    // Lets libcurl stop early when the server announces a size over the limit. WriteBody still
    // counts the bytes, for answers without an announced size.
    Curl().easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(FMaxResponseSize));
    Curl().easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
    Curl().easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    Curl().easy_setopt(h, CURLOPT_HEADERFUNCTION, &WriteHeader);
    Curl().easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    Curl().easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progress);
    Curl().easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // Progress is called only when this is switched off; without this line Cancel would have no
    // effect on a running transfer.
    Curl().easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    Curl().easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);

    std::unique_ptr<curl_slist, TSlistDeleter> headerList;
    const auto addHeader = [&](const QString& line) {
        // For a list that already has entries, slist_append returns the same head. The release
        // must come before the reset, which would otherwise free the list that next still points
        // to.
        curl_slist* next = Curl().slist_append(headerList.get(), line.toUtf8().constData());
        (void)headerList.release();
        headerList.reset(next);
    };
    for (const auto& [name, value] : headers)
        addHeader(name + QStringLiteral(": ") + value);
    addHeader(QStringLiteral("Expect:")); // no 100-continue round trip for bodies
    // libcurl keeps only the pointer, so headerList has to live until the transfer is done.
    Curl().easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());

    const QByteArray methodBytes = method.toLatin1();
    switch (request.Method()) {
    case TRESTRequestMethod::rmGET:
        Curl().easy_setopt(h, CURLOPT_HTTPGET, 1L);
        break;
    case TRESTRequestMethod::rmPOST:
        Curl().easy_setopt(h, CURLOPT_POST, 1L);
        break;
    default:
        // PUT, PATCH and DELETE replace just the method word; the body options below would
        // otherwise make the request a POST.
        Curl().easy_setopt(h, CURLOPT_CUSTOMREQUEST, methodBytes.constData());
        break;
    }
    if (hasBody) {
        Curl().easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.Body().size()));
        // The body is not copied: libcurl reads it from the request during the transfer. The size
        // is passed separately, so a body may contain zero bytes.
        Curl().easy_setopt(h, CURLOPT_POSTFIELDS, request.Body().constData());
    }

    const CURLcode code = Curl().easy_perform(h);

    TQumoRestResponse response;
    response.FFullRequestURI = url;
    long status = 0;
    // Read before code is examined, because a failed transfer can still have a status, as a
    // refused redirect does. Without any answer it stays 0.
    Curl().easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    response.FStatusCode = int(status);
    log.StatusCode = int(status);
    // Copied here because headers and body are moved into the response further down, which would
    // leave the log empty.
    log.ResponseHeaders = transfer.Headers;
    log.ResponseBody = transfer.Body;

    if (code != CURLE_OK) {
        // Covers both ways of hitting the limit: the flag set by WriteBody and the size announced
        // by the server. It goes first because the flag arrives with a general write error.
        if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
            throw failure(QStringLiteral("Het antwoord van %1 is groter dan %2 bytes")
                     .arg(Httplog::RedactURL(url), QString::number(FMaxResponseSize)),
                 TNetFailure::TooLarge);
        // With a 3xx status this code means that the redirect led to a scheme not allowed above,
        // so the user gets a clearer text than the general one.
        if (code == CURLE_UNSUPPORTED_PROTOCOL && status >= 300 && status < 400)
            throw failure(QStringLiteral("Aanvraag aan %1 geweigerd: omleiding naar een niet-beveiligd adres")
                     .arg(Httplog::RedactURL(url)),
                 TNetFailure::Refused);
        if (code == CURLE_TOO_MANY_REDIRECTS)
            throw failure(QStringLiteral("Te veel omleidingen (meer dan %1) bij %2")
                     .arg(FMaxRedirects)
                     .arg(Httplog::RedactURL(url)),
                 TNetFailure::Protocol);
        // RaiseCurlError always throws; its error is caught only to send the same message and kind
        // through failure, so that it is logged as well.
        try {
            Restclient::RaiseCurlError(code, url, QString::fromUtf8(errorBuffer));
        } catch (const ENetError& error) {
            throw failure(error.Message(), error.Failure());
        }
    }

    char* effective = nullptr;
    Curl().easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective);
    // The pointer belongs to the curl handle, so the text is copied. After redirects this is the
    // last address, while FFullRequestURI keeps the first.
    response.FEffectiveURI = effective ? QString::fromUtf8(effective) : url;
    long redirects = 0;
    Curl().easy_getinfo(h, CURLINFO_REDIRECT_COUNT, &redirects);
    response.FRedirectCount = int(redirects);
    response.FHeaders = std::move(transfer.Headers);
    response.FStatusText = transfer.StatusText.isEmpty() ? StandardStatusText(int(status)) : transfer.StatusText;
    response.FRawBytes = std::move(transfer.Body);

    // Thrown only after the response is filled in, as the message needs its status text. With the
    // option off, a 5xx answer is logged and returned like any other.
    if (FRaiseExceptionOn500 && status >= 500) {
        // One pass, so that percent signs in the address are not taken for
        // markers.
        const QString message = QStringLiteral("De server %1 antwoordde met fout %2 (%3)")
                                    .arg(Httplog::RedactURL(url), QString::number(status), response.FStatusText);
        log.Error = message;
        writeLog();
        throw EHTTPProtocolException(int(status), response.FStatusText, message);
    }
    writeLog();
    return response;
}

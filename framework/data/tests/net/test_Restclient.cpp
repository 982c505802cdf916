#include "Netpeers.h"

#include "net/Httplog.h"
#include "net/Restclient.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// An HTTPS peer with a fresh self-signed certificate, and a client that
// trusts exactly that certificate.
class RestClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        QString error;
        ASSERT_TRUE(TestCertificate::Make(FDir.path(), QStringLiteral("peer"), FCert, &error))
            << error.toStdString();
        FPeer = std::make_unique<PeerProcess>(PeerScript(QStringLiteral("http_peer.py")),
                                              QStringList{QStringLiteral("--tls"), FCert.CertFile, FCert.KeyFile});
        ASSERT_TRUE(FPeer->Started()) << FPeer->Error().toStdString();
        FClient.SetBaseURL(QStringLiteral("https://127.0.0.1:%1").arg(FPeer->Port()));
        FClient.SetCAFile(FCert.CertFile);
        FClient.SetTimeout(5000);
    }

    QJsonObject Echo(const TQumoRestResponse& response)
    {
        EXPECT_EQ(response.StatusCode(), 200) << response.Content().toStdString();
        return response.JSONValue().object();
    }

    QTemporaryDir FDir;
    TestCertificate FCert;
    std::unique_ptr<PeerProcess> FPeer;
    TQumoRestClient FClient;
};

// A loopback port that nothing listens on.
quint16 ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd); // bound but never listening, and now free again
    return ntohs(address.sin_port);
}

template <typename Call>
TNetFailure FailureOf(Call&& call, QString* message = nullptr)
{
    try {
        call();
    } catch (const ENetError& error) {
        if (message)
            *message = error.Message();
        return error.Failure();
    }
    ADD_FAILURE() << "the call did not fail";
    return TNetFailure::Other;
}

} // namespace

TEST_F(RestClientTest, EveryMethodSendsItsBodyHeadersAndEncodedQuery)
{
    struct Case {
        TRESTRequestMethod Method;
        QByteArray Body;
    };
    const Case cases[] = {
        {TRESTRequestMethod::rmGET, {}},
        {TRESTRequestMethod::rmPOST, R"({"naam":"Élise"})"},
        {TRESTRequestMethod::rmPUT, R"({"naam":"Jan"})"},
        {TRESTRequestMethod::rmPATCH, R"({"klas":"3A"})"},
        {TRESTRequestMethod::rmDELETE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MethodName(c.Method).toStdString());
        TQumoRestRequest request(c.Method, QStringLiteral("echo/lijst"));
        request.AddQueryParameter(QStringLiteral("filter"), QStringLiteral("a b&c=é/?"));
        request.AddQueryParameter(QStringLiteral("size"), QStringLiteral("100"));
        request.AddHeader(QStringLiteral("X-Qumo-School"), QStringLiteral("042"));
        if (!c.Body.isEmpty())
            request.SetBody(c.Body, QStringLiteral("application/json"));
        const QJsonObject echo = Echo(FClient.Execute(request));
        EXPECT_EQ(echo[QStringLiteral("method")].toString(), MethodName(c.Method));
        EXPECT_EQ(echo[QStringLiteral("path")].toString(), QStringLiteral("/echo/lijst"));
        EXPECT_EQ(echo[QStringLiteral("query")].toString(),
                  QStringLiteral("filter=a%20b%26c%3D%C3%A9%2F%3F&size=100"));
        const QJsonObject headers = echo[QStringLiteral("headers")].toObject();
        EXPECT_EQ(headers[QStringLiteral("X-Qumo-School")].toString(), QStringLiteral("042"));
        EXPECT_EQ(echo[QStringLiteral("body")].toString().toUtf8(), c.Body);
        if (!c.Body.isEmpty()) {
            EXPECT_EQ(headers[QStringLiteral("Content-Type")].toString(), QStringLiteral("application/json"));
        }
    }
}

TEST_F(RestClientTest, ResourceJoinsBaseAddressAndKeepsItsOwnQuery)
{
    FClient.SetBaseURL(FClient.BaseURL() + QStringLiteral("/"));
    TQumoRestRequest request(TRESTRequestMethod::rmGET, QStringLiteral("/echo/v2?size=1"));
    request.AddQueryParameter(QStringLiteral("pagenr"), QStringLiteral("2"));
    const QJsonObject echo = Echo(FClient.Execute(request));
    EXPECT_EQ(echo[QStringLiteral("path")].toString(), QStringLiteral("/echo/v2"));
    EXPECT_EQ(echo[QStringLiteral("query")].toString(), QStringLiteral("size=1&pagenr=2"));

    // A whole address replaces the base address (next-page links).
    const QString whole = QStringLiteral("https://127.0.0.1:%1/echo/ander").arg(FPeer->Port());
    FClient.SetBaseURL(QStringLiteral("https://127.0.0.1:1/niet-gebruikt"));
    EXPECT_EQ(Echo(FClient.Get(whole))[QStringLiteral("path")].toString(), QStringLiteral("/echo/ander"));
}

TEST_F(RestClientTest, ErrorStatusesAreAnswersExceptServerErrorsWhenAskedToRaise)
{
    const TQumoRestResponse notFound = FClient.Get(QStringLiteral("/status/404"));
    EXPECT_EQ(notFound.StatusCode(), 404);
    EXPECT_EQ(notFound.StatusText(), QStringLiteral("Not Found"));
    EXPECT_EQ(notFound.JSONValue().object()[QStringLiteral("status")].toInt(), 404);

    EXPECT_EQ(FClient.Get(QStringLiteral("/auth")).StatusCode(), 401);
    TQumoRestRequest withToken(TRESTRequestMethod::rmGET, QStringLiteral("/auth"));
    withToken.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer geheim-token"));
    EXPECT_EQ(FClient.Execute(withToken).StatusCode(), 200);

    for (int status : {500, 503}) {
        SCOPED_TRACE(status);
        FClient.SetRaiseExceptionOn500(true);
        try {
            FClient.Get(QStringLiteral("/status/%1").arg(status));
            ADD_FAILURE() << "no exception";
        } catch (const EHTTPProtocolException& error) {
            EXPECT_EQ(error.ErrorCode(), status);
            EXPECT_EQ(error.ErrorMessage(), status == 500 ? QStringLiteral("Internal Server Error")
                                                          : QStringLiteral("Service Unavailable"));
            EXPECT_EQ(error.Failure(), TNetFailure::Protocol);
            EXPECT_TRUE(error.Message().contains(QString::number(status)));
        }
        // Percent signs in the address are part of it, not markers of the
        // message.
        try {
            FClient.Get(QStringLiteral("/status/%1?tekst=a%262%2B3").arg(status));
            ADD_FAILURE() << "no exception";
        } catch (const EHTTPProtocolException& error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("tekst=a%262%2B3"))) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().endsWith(QStringLiteral("antwoordde met fout %1 (%2)")
                                                     .arg(QString::number(status), error.ErrorMessage())))
                << error.Message().toStdString();
        }
        FClient.SetRaiseExceptionOn500(false);
        const TQumoRestResponse answer = FClient.Get(QStringLiteral("/status/%1").arg(status));
        EXPECT_EQ(answer.StatusCode(), status);
        EXPECT_EQ(answer.JSONValue().object()[QStringLiteral("status")].toInt(), status);
    }
}

TEST_F(RestClientTest, RedirectsAreFollowedUpToTheLimit)
{
    // /redirect/2 -> /redirect/1 -> /redirect/0 -> /echo
    const TQumoRestResponse followed = FClient.Get(QStringLiteral("/redirect/2"));
    EXPECT_EQ(Echo(followed)[QStringLiteral("path")].toString(), QStringLiteral("/echo"));
    EXPECT_EQ(followed.RedirectCount(), 3);
    EXPECT_TRUE(followed.EffectiveURI().endsWith(QStringLiteral("/echo")));

    FClient.SetMaxRedirects(2);
    EXPECT_EQ(FailureOf([&] { FClient.Get(QStringLiteral("/redirect/2")); }), TNetFailure::Protocol);

    FClient.SetMaxRedirects(0);
    const TQumoRestResponse unfollowed = FClient.Get(QStringLiteral("/redirect/3"));
    EXPECT_EQ(unfollowed.StatusCode(), 302);
    EXPECT_EQ(unfollowed.Header(QStringLiteral("location")), QStringLiteral("/redirect/2"));
}

TEST_F(RestClientTest, HttpsNeverRedirectsToPlainHttp)
{
    PeerProcess plain(PeerScript(QStringLiteral("http_peer.py")));
    ASSERT_TRUE(plain.Started()) << plain.Error().toStdString();
    TQumoRestRequest request(TRESTRequestMethod::rmGET, QStringLiteral("/redirect-to"));
    request.AddQueryParameter(QStringLiteral("u"), QStringLiteral("http://127.0.0.1:%1/echo").arg(plain.Port()));
    EXPECT_EQ(FailureOf([&] { FClient.Execute(request); }), TNetFailure::Refused);
}

TEST_F(RestClientTest, CertificatesThatDoNotVerifyAreRefused)
{
    TestCertificate otherHost, otherCa;
    ASSERT_TRUE(TestCertificate::Make(FDir.path(), QStringLiteral("elders"), otherHost, nullptr,
                                      {QStringLiteral("DNS:elders.example")}));
    ASSERT_TRUE(TestCertificate::Make(FDir.path(), QStringLiteral("andere-ca"), otherCa));
    PeerProcess wrongName(PeerScript(QStringLiteral("http_peer.py")),
                          {QStringLiteral("--tls"), otherHost.CertFile, otherHost.KeyFile});
    ASSERT_TRUE(wrongName.Started()) << wrongName.Error().toStdString();

    struct Case {
        const char* Name;
        QString CAFile;
        quint16 Port;
    };
    const Case cases[] = {
        {"system trust only", QString(), FPeer->Port()},
        {"another authority", otherCa.CertFile, FPeer->Port()},
        {"certificate for another host", otherHost.CertFile, wrongName.Port()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TQumoRestClient client;
        client.SetCAFile(c.CAFile);
        client.SetTimeout(5000);
        QString message;
        EXPECT_EQ(FailureOf([&] { client.Get(QStringLiteral("https://127.0.0.1:%1/echo").arg(c.Port)); }, &message),
                  TNetFailure::Certificate)
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("certificaat"))) << message.toStdString();
    }
}

TEST_F(RestClientTest, PlainHttpWithCredentialsIsRefusedBeforeSending)
{
    PeerProcess plain(PeerScript(QStringLiteral("http_peer.py")));
    ASSERT_TRUE(plain.Started()) << plain.Error().toStdString();
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(plain.Port());
    TQumoRestClient client;
    client.SetBaseURL(base);
    client.SetTimeout(5000);
    int logged = 0;
    int sent = 0;
    client.SetOnLog([&](const THttpLogEntry& entry) {
        ++logged;
        if (entry.StatusCode != 0)
            ++sent;
    });

    // Without credentials plain http is allowed (old gateways), bodies too.
    EXPECT_EQ(client.Get(QStringLiteral("/fail/200/0/teller")).StatusCode(), 200);
    EXPECT_EQ(client.Post(QStringLiteral("/fail/200/0/teller"), R"({"klas": "3A", "sleutelwoord": ""})",
                          QStringLiteral("application/json"))
                  .StatusCode(),
              200);
    client.AddSecretValue(QStringLiteral("Zx9-gateway-sleutel"));

    struct Case {
        const char* Name;
        std::function<void(TQumoRestRequest&)> Prepare;
    };
    const Case cases[] = {
        {"authorization header",
         [](TQumoRestRequest& r) { r.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Basic eDp5")); }},
        {"api key header",
         [](TQumoRestRequest& r) { r.AddHeader(QStringLiteral("x-api-key"), QStringLiteral("Qw7Ty2Pn5")); }},
        {"password in query",
         [](TQumoRestRequest& r) { r.AddQueryParameter(QStringLiteral("klantpwd"), QStringLiteral("pw")); }},
        {"token in resource query",
         [](TQumoRestRequest& r) { r.SetResource(QStringLiteral("/fail/200/0/teller?access_token=abc")); }},
        {"user and password in address",
         [&](TQumoRestRequest& r) {
             r.SetResource(QStringLiteral("http://jan:geheim@127.0.0.1:%1/fail/200/0/teller").arg(plain.Port()));
         }},
        {"password in form body",
         [](TQumoRestRequest& r) {
             r.SetMethod(TRESTRequestMethod::rmPOST);
             r.SetFormBody({{QStringLiteral("login"), QStringLiteral("jan")},
                            {QStringLiteral("password"), QStringLiteral("pw")}});
         }},
        {"password in a JSON body",
         [](TQumoRestRequest& r) {
             r.SetMethod(TRESTRequestMethod::rmPOST);
             r.SetBody(R"({"gebruiker": {"naam": "jan", "wachtwoord": "geheim"}})", QStringLiteral("application/json"));
         }},
        {"api key in a SOAP body",
         [](TQumoRestRequest& r) {
             r.SetMethod(TRESTRequestMethod::rmPOST);
             r.SetBody("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                       "<ns:Login><ns:ApiKey>Qw7Ty2Pn5</ns:ApiKey></ns:Login></soap:Body></soap:Envelope>",
                       QStringLiteral("text/xml; charset=utf-8"));
         }},
        {"national number in a text body",
         [](TQumoRestRequest& r) {
             r.SetMethod(TRESTRequestMethod::rmPUT);
             r.SetBody("leerling 85.07.30-033.28 ingeschreven", QStringLiteral("text/plain"));
         }},
        {"the client's own secret in a body",
         [](TQumoRestRequest& r) {
             r.SetMethod(TRESTRequestMethod::rmPOST);
             r.SetBody("bericht;Zx9-gateway-sleutel;einde", QStringLiteral("text/csv"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TQumoRestRequest request(TRESTRequestMethod::rmGET, QStringLiteral("/fail/200/0/teller"));
        c.Prepare(request);
        EXPECT_EQ(FailureOf([&] { client.Execute(request); }), TNetFailure::Refused);
    }
    EXPECT_EQ(logged, 2 + int(std::size(cases)));
    EXPECT_EQ(sent, 2);
    // The peer saw the two allowed requests only.
    EXPECT_EQ(client.Get(QStringLiteral("/count/fail/200/0/teller")).JSONValue().object()[QStringLiteral("count")].toInt(),
              2);
}

TEST_F(RestClientTest, TransportFailuresRaiseTheirKind)
{
    QString message;
    EXPECT_EQ(FailureOf([&] { FClient.Get(QStringLiteral("https://127.0.0.1:%1/echo").arg(ClosedPort())); }, &message),
              TNetFailure::Connect);
    EXPECT_TRUE(message.contains(QStringLiteral("127.0.0.1"))) << message.toStdString();

    TQumoRestRequest slow(TRESTRequestMethod::rmGET, QStringLiteral("/slow?ms=3000"));
    slow.SetTimeout(300);
    EXPECT_EQ(FailureOf([&] { FClient.Execute(slow); }), TNetFailure::Timeout);

    // Only web addresses: no local files or other protocols behind a setting.
    for (const char* base : {"file:///etc", "ftp://127.0.0.1:1", "127.0.0.1"}) {
        SCOPED_TRACE(base);
        FClient.SetBaseURL(QString::fromLatin1(base));
        EXPECT_EQ(FailureOf([&] { FClient.Get(QStringLiteral("passwd")); }), TNetFailure::Refused);
    }
}

TEST_F(RestClientTest, AnswersAboveTheSizeLimitAreRefused)
{
    FClient.SetMaxResponseSize(100000);
    EXPECT_EQ(FClient.Get(QStringLiteral("/big?bytes=100000")).RawBytes().size(), 100000);
    // With and without a Content-Length announcing the size.
    for (const char* path : {"/big?bytes=100001", "/bigchunked?bytes=5000000"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(FailureOf([&] { FClient.Get(QString::fromLatin1(path)); }), TNetFailure::TooLarge);
    }
}

TEST_F(RestClientTest, CancelStopsACallRunningOnAnotherThread)
{
    std::atomic<int> failure{-1};
    std::thread worker([&] {
        failure = int(FailureOf([&] { FClient.Get(QStringLiteral("/slow?ms=4000")); }));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    FClient.Cancel();
    worker.join();
    EXPECT_EQ(failure.load(), int(TNetFailure::Cancelled));
    // A later call runs normally.
    EXPECT_EQ(FClient.Get(QStringLiteral("/echo")).StatusCode(), 200);
}

TEST_F(RestClientTest, OneClientServesSeveralWorkerThreads)
{
    std::vector<std::thread> workers;
    std::atomic<int> good{0};
    for (int i = 0; i < 6; ++i)
        workers.emplace_back([&, i] {
            try {
                const auto answer = FClient.Get(QStringLiteral("/echo/%1").arg(i));
                if (answer.JSONValue().object()[QStringLiteral("path")].toString() == QStringLiteral("/echo/%1").arg(i))
                    ++good;
            } catch (const std::exception&) {
            }
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(good.load(), 6);
}

TEST_F(RestClientTest, AnswerHeadersAndTextDecoding)
{
    const TQumoRestResponse headers = FClient.Get(QStringLiteral("/headers"));
    EXPECT_EQ(headers.Header(QStringLiteral("x-qumo-twee")), QStringLiteral("twee waarde"));
    EXPECT_EQ(headers.ContentType(), QStringLiteral("application/json"));

    EXPECT_EQ(FClient.Get(QStringLiteral("/text-latin1")).Content(), QStringLiteral("caf\u00e9"));
    EXPECT_TRUE(FClient.Get(QStringLiteral("/json-array")).JSONValue().isArray());
    EXPECT_TRUE(FClient.Get(QStringLiteral("/slow?ms=0")).JSONValue().isNull());
}

TEST_F(RestClientTest, ProxyComesFromTheEnvironment)
{
    PeerProcess proxy(PeerScript(QStringLiteral("http_peer.py")));
    ASSERT_TRUE(proxy.Started()) << proxy.Error().toStdString();
    const QByteArray oldProxy = qgetenv("http_proxy");
    const QByteArray oldNoProxy = qgetenv("no_proxy");
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.Port()).toLatin1());
    qputenv("no_proxy", "");
    TQumoRestClient client;
    client.SetTimeout(5000);
    QJsonObject proxied, direct;
    try {
        // The name never resolves: only the proxy on loopback can answer.
        proxied = client.Get(QStringLiteral("http://qumo-proxytest.invalid/echo")).JSONValue().object();
        // The machine itself is reached directly.
        direct = client.Get(QStringLiteral("http://127.0.0.1:%1/echo").arg(proxy.Port())).JSONValue().object();
    } catch (const ENetError& error) {
        ADD_FAILURE() << error.Message().toStdString();
    }
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("http_proxy", oldProxy);
    restore("no_proxy", oldNoProxy);
    EXPECT_EQ(proxied[QStringLiteral("target")].toString(), QStringLiteral("http://qumo-proxytest.invalid/echo"));
    EXPECT_EQ(proxied[QStringLiteral("headers")].toObject()[QStringLiteral("Host")].toString(),
              QStringLiteral("qumo-proxytest.invalid"));
    EXPECT_EQ(direct[QStringLiteral("target")].toString(), QStringLiteral("/echo"));
}

TEST_F(RestClientTest, LogFileNeverHoldsSecrets)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    THttpFileLog log(file);
    FClient.SetOnLog([&](const THttpLogEntry& entry) { log.Write(entry); });
    FClient.AddSecretValue(QStringLiteral("Vrije-Tekst-Geheim"));

    const QString secrets[] = {
        QStringLiteral("geheim-token"),
        QStringLiteral("Qw7Ty2Pn5Lk8Hc3Vb6Nm9Xz4Rd1Sf0Gj"),
        QStringLiteral("Sup3rWachtw00rd"),
        QStringLiteral("85073003328"),
        QStringLiteral("85.07.30-033.28"),
        QStringLiteral("Vrije-Tekst-Geheim"),
        QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJqYW4ifQ.c2lnbmF0dXVy"),
    };
    TQumoRestRequest request(TRESTRequestMethod::rmPOST, QStringLiteral("/echo"));
    request.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer geheim-token"));
    request.AddHeader(QStringLiteral("x-api-key"), secrets[1]);
    request.AddQueryParameter(QStringLiteral("password"), secrets[2]);
    request.AddQueryParameter(QStringLiteral("leerling"), QStringLiteral("Jan"));
    QJsonObject body{{QStringLiteral("naam"), QStringLiteral("Peeters")},
                     {QStringLiteral("rijksregisternummer"), secrets[3]},
                     {QStringLiteral("opmerking"), QStringLiteral("rrn %1, %2").arg(secrets[4], secrets[5])},
                     {QStringLiteral("account"), QJsonObject{{QStringLiteral("wachtwoord"), secrets[2]},
                                                             {QStringLiteral("id_token"), secrets[6]}}}};
    request.SetJSONBody(QJsonDocument(body));
    FClient.Execute(request); // the echo repeats every secret in the answer
    // A failed call is logged too.
    TQumoRestRequest failing(TRESTRequestMethod::rmGET, QStringLiteral("/status/503"));
    failing.AddQueryParameter(QStringLiteral("api_key"), secrets[1]);
    EXPECT_THROW(FClient.Execute(failing), EHTTPProtocolException);

    const QString text = QString::fromUtf8(file.data());
    for (const QString& secret : secrets) {
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(QUrl::toPercentEncoding(secret)))) << secret.toStdString();
    }
    // What is not secret stays readable.
    for (const char* kept : {"POST https://127.0.0.1", "leerling=Jan", "Peeters", "Bearer ***", "< 503", "< 200"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(kept))) << kept << "\n" << text.toStdString();
}

TEST(Httplog, TellsWhetherABodyCarriesASecret)
{
    const struct
    {
        const char* Body;
        const char* Type;
        bool Secret;
    } cases[] = {
        {R"({"naam": "Jan", "klas": "3A"})", "application/json", false},
        {R"({"naam": "Jan", "api_key": "Qw7Ty2Pn5"})", "application/json", true},
        {R"([{"leerling": {"rijksregisternummer": "85073003328"}}])", "application/json", true},
        {R"({"password": ""})", "application/json", false},
        {"<Login><Gebruiker>jan</Gebruiker></Login>", "text/xml", false},
        {"<x:Login><x:Wachtwoord>geheim</x:Wachtwoord></x:Login>", "application/soap+xml", true},
        {"naam=jan&klantpwd=geheim", "text/plain", true},
        {"Authorization: Bearer abc.def", "text/plain", true},
        {"rijksregister 85.07.30-033.28", "text/plain", true},
        {"factuur 12345678901", "text/plain", false}, // eleven digits, no valid check number
        {"", "application/json", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Httplog::CarriesSecret(c.Body, QString::fromLatin1(c.Type)), c.Secret) << c.Body;
    EXPECT_TRUE(Httplog::CarriesSecret("melding Zx9-sleutel", QStringLiteral("text/plain"), {QStringLiteral("Zx9-sleutel")}));
}

TEST(Httplog, RedactsTheSecretsItRecognises)
{
    struct Case {
        const char* Input;
        const char* Expected;
    };
    const Case texts[] = {
        {"rrn 85073003328 ok", "rrn *** ok"},
        {"rrn 85.07.30-033.28.", "rrn ***."},
        {"born 2000: 00012556777", "born 2000: ***"},       // check number with the 2 in front
        {"order 85073003329", "order 85073003329"},          // wrong check number: no national number
        {"tel 003214123456", "tel 003214123456"},            // 12 digits
        {"Authorization: Bearer abc.def-ghi", "Authorization: Bearer ***"},
        {"url ?a=1&klantpwd=x%20y&b=2", "url ?a=1&klantpwd=***&b=2"},
        {"{\"client_secret\": \"s3cr\\\"et\", \"naam\": \"x\"}", "{\"client_secret\": \"***\", \"naam\": \"x\"}"},
        {"jwt eyJhbGciOi.eyJzdWIi.sig_-1 end", "jwt *** end"},
    };
    for (const Case& c : texts)
        EXPECT_EQ(Httplog::RedactText(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected)) << c.Input;

    EXPECT_EQ(Httplog::RedactURL(QStringLiteral("https://jan:pw@host/pad?token=abc&x=1")),
              QStringLiteral("https://jan:***@host/pad?token=***&x=1"));

    const QByteArray xml = "<s:Envelope><s:Body><m:Login><m:Gebruiker>jan</m:Gebruiker>"
                           "<m:Wachtwoord>pw123</m:Wachtwoord><apiKey a=\"1\">k</apiKey></m:Login></s:Body></s:Envelope>";
    EXPECT_EQ(Httplog::RedactBody(xml, QStringLiteral("text/xml")),
              QByteArray("<s:Envelope><s:Body><m:Login><m:Gebruiker>jan</m:Gebruiker>"
                         "<m:Wachtwoord>***</m:Wachtwoord><apiKey a=\"1\">***</apiKey></m:Login></s:Body></s:Envelope>"));

    const QByteArray json = R"([{"APIKey":"k1","lijst":[{"password":"p"}],"aantal":3,"token":null}])";
    EXPECT_EQ(Httplog::RedactBody(json, QStringLiteral("application/json")),
              QByteArray(R"([{"APIKey":"***","aantal":3,"lijst":[{"password":"***"}],"token":null}])"));

    for (const char* name : {"Cookie", "X-Auth-Token", "Ocp-Apim-Subscription-Key", "Set-Cookie"})
        EXPECT_EQ(Httplog::RedactHeaderValue(QString::fromLatin1(name), QStringLiteral("waarde")), QStringLiteral("***"))
            << name;
    EXPECT_EQ(Httplog::RedactHeaderValue(QStringLiteral("Accept"), QStringLiteral("text/xml")), QStringLiteral("text/xml"));
}

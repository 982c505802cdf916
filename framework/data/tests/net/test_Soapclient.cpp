/*
 * Calls a SOAP service over HTTPS through TQumoSoapClient and checks both directions: how requests
 * are written and how answers, faults and unusable replies come back. The fixture makes a
 * certificate, starts the service as a separate process with it and points the client at the port
 * that process reports, in that order. Most tests then send a request through FSoap, while a few
 * build or parse an envelope directly without the network. The last test does without the fixture,
 * as it needs an address where nothing answers.
 */
#include "Netpeers.h"

#include "net/Httplog.h"
#include "net/Soapclient.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

namespace {

// Requests are sent in this namespace and the answer is expected in it too.
const QString Ns = QStringLiteral("urn:qumo:test");

// The SOAP fixture service over HTTPS with a certificate made for the test.
class SoapClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp and keeps the test body from running, so the tests can
        // rely on a running service.
        ASSERT_TRUE(FDir.isValid());
        QString error;
        ASSERT_TRUE(TestCertificate::Make(FDir.path(), QStringLiteral("soap"), FCert, &error)) << error.toStdString();
        FPeer = std::make_unique<PeerProcess>(PeerScript(QStringLiteral("soap_peer.py")),
                                              QStringList{QStringLiteral("--tls"), FCert.CertFile, FCert.KeyFile});
        ASSERT_TRUE(FPeer->Started()) << FPeer->Error().toStdString();
        // No system authority vouches for a certificate made on the spot, so the client gets it as
        // its own CA file; verification stays on and still succeeds.
        FSoap.Http().SetCAFile(FCert.CertFile);
        FSoap.Http().SetTimeout(5000);
        // Possible only now, since the port is known once the peer has started.
        FSoap.SetURL(Address(QStringLiteral("/soap")));
    }

    QString Address(const QString& path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(FPeer->Port()).arg(path);
    }

    // Declared before FPeer and so destroyed after it: the certificate and key files stay in place
    // while the service runs.
    QTemporaryDir FDir;
    TestCertificate FCert;
    std::unique_ptr<PeerProcess> FPeer;
    TQumoSoapClient FSoap;
};

// A typed request written by hand, with a header (as a service with a
// security header needs).
class TLoginRequest : public TSoapRequest
{
public:
    QString Namespace() const override { return Ns; }
    QString Operation() const override { return QStringLiteral("Echo"); }
    void WriteHeader(QXmlStreamWriter& writer) const override
    {
        // The header element has a namespace of its own, different from that of the operation, so
        // the writer has to declare a separate prefix for it.
        writer.writeTextElement(QStringLiteral("urn:qumo:security"), QStringLiteral("Sessie"), QStringLiteral("s-1"));
    }
    void WriteParameters(QXmlStreamWriter& writer) const override
    {
        writer.writeTextElement(QStringLiteral("gebruiker"), QStringLiteral("jan"));
        // Echo sends the parameters back, so this value passes through both the request and the
        // answer, and the log test can look for it in each.
        writer.writeTextElement(QStringLiteral("wachtwoord"), QStringLiteral("Sup3rWachtw00rd"));
    }
};

} // namespace

TEST_F(SoapClientTest, TypedRequestIsAnsweredByTheService)
{
    TSoapParamsRequest add(Ns, QStringLiteral("Optellen"));
    add.Add(QStringLiteral("a"), 40);
    add.Add(QStringLiteral("b"), 2);
    const TSoapElement answer = FSoap.Call(add);
    EXPECT_EQ(answer.Name, QStringLiteral("OptellenResponse"));
    EXPECT_EQ(answer.NamespaceURI, Ns);
    // Values arrive as text, so 40 + 2 is compared with "42" and not with a number.
    EXPECT_EQ(answer.Value(QStringLiteral("OptellenResult")), QStringLiteral("42"));
}

TEST_F(SoapClientTest, ValuesTravelEscapedAndTyped)
{
    TSoapParamsRequest echo(Ns, QStringLiteral("Echo"));
    // Holds markup, quotes, an entity that is already escaped and the end mark of a CDATA section.
    // Escaping once too often or too little would change it: "&amp;" has to travel as "&amp;amp;"
    // to come back the same.
    echo.Add(QStringLiteral("tekst"), QStringLiteral("<a href=\"x\">&amp; é € ]]></a>"));
    echo.Add(QStringLiteral("actief"), true);
    echo.Add(QStringLiteral("datum"), QDate(2026, 9, 1));
    echo.Add(QStringLiteral("bedrag"), 12.5);
    const TSoapElement answer = FSoap.Call(echo);
    EXPECT_EQ(answer.Value(QStringLiteral("tekst")), QStringLiteral("<a href=\"x\">&amp; é € ]]></a>"));
    EXPECT_EQ(answer.Value(QStringLiteral("actief")), QStringLiteral("true"));
    EXPECT_EQ(answer.Value(QStringLiteral("datum")), QStringLiteral("2026-09-01"));
    EXPECT_EQ(answer.Value(QStringLiteral("bedrag")), QStringLiteral("12.5"));
    // A missing child is a null element and not an exception, so callers can test for it.
    EXPECT_TRUE(answer.Child(QStringLiteral("ontbreekt")).IsNull());
}

TEST_F(SoapClientTest, FaultsBecomeAClearError)
{
    struct Case {
        const char* Operation;
        const char* Action; // "" for the default
        const char* Code;
        const char* Text;
    };
    // The first case is a fault raised by the service, with code s:Server; the other two are
    // mistakes in the request, with s:Client. The last names an operation that exists but sends an
    // action that does not belong to it.
    const Case cases[] = {
        {"Fout", "", "s:Server", "Leerling niet gevonden"},
        {"Bestaatniet", "", "s:Client", "Onbekende operatie Bestaatniet"},
        {"Optellen", "urn:qumo:test/Anders", "s:Client", "SOAPAction urn:qumo:test/Anders past niet bij Optellen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Operation);
        TSoapParamsRequest request(Ns, QString::fromLatin1(c.Operation), QString::fromLatin1(c.Action));
        request.Add(QStringLiteral("a"), 1);
        request.Add(QStringLiteral("b"), 1);
        try {
            FSoap.Call(request);
            ADD_FAILURE() << "no fault";
        } catch (const ESoapFault& fault) {
            EXPECT_EQ(fault.FaultCode(), QString::fromLatin1(c.Code));
            EXPECT_EQ(fault.FaultString(), QString::fromLatin1(c.Text));
            EXPECT_TRUE(fault.Message().contains(QString::fromLatin1(c.Text))) << fault.Message().toStdString();
            // A fault counts as a protocol failure, so code that looks only at Failure() handles
            // it without knowing SOAP.
            EXPECT_EQ(fault.Failure(), TNetFailure::Protocol);
        }
    }
    try {
        FSoap.Call(TSoapParamsRequest(Ns, QStringLiteral("Fout")));
    } catch (const ESoapFault& fault) {
        EXPECT_EQ(fault.Detail(), QStringLiteral("LL404; Geen leerling met id 7"));
    }
}

TEST_F(SoapClientTest, AnswersThatAreNoSoapFail)
{
    FSoap.SetURL(Address(QStringLiteral("/geen-soap")));
    try {
        FSoap.Call(TSoapParamsRequest(Ns, QStringLiteral("Echo")));
        ADD_FAILURE() << "an HTML page was accepted";
    } catch (const ESoapFault&) {
        // A page that is not SOAP must not look like a fault, because a fault means that the
        // service understood the call and refused it.
        ADD_FAILURE() << "not a fault";
    } catch (const ENetError& error) {
        EXPECT_EQ(error.Failure(), TNetFailure::Protocol);
        EXPECT_TRUE(error.Message().contains(QStringLiteral("SOAP"))) << error.Message().toStdString();
    }

    FSoap.SetURL(Address(QStringLiteral("/onbeschikbaar")));
    try {
        FSoap.Call(TSoapParamsRequest(Ns, QStringLiteral("Echo")));
        ADD_FAILURE() << "no error";
    } catch (const EHTTPProtocolException& error) {
        // The HTTP status must survive as a number, so that a caller can tell an unavailable
        // service from an answer that makes no sense.
        EXPECT_EQ(error.ErrorCode(), 503);
    }

    // Nothing at all, XML that breaks off halfway, and well-formed XML whose Envelope lacks the
    // SOAP namespace: the element name alone is not enough.
    const QByteArray broken[] = {"", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>",
                                 "<Envelope><Body/></Envelope>"};
    for (const QByteArray& xml : broken)
        EXPECT_THROW(Soapclient::ParseEnvelope(xml), ENetError) << xml.constData();
}

TEST_F(SoapClientTest, HeaderIsWrittenAndLogHidesThePassword)
{
    // Builds the text without sending it, so the exact header can be compared. QXmlStreamWriter
    // makes up the prefix n1 for a namespace that has none yet.
    const QByteArray envelope = Soapclient::BuildEnvelope(TLoginRequest());
    EXPECT_TRUE(envelope.contains(
        "<soap:Header><n1:Sessie xmlns:n1=\"urn:qumo:security\">s-1</n1:Sessie></soap:Header><soap:Body>"))
        << envelope.constData();
    // A request without header content leaves the element out completely instead of writing an
    // empty one.
    EXPECT_FALSE(Soapclient::BuildEnvelope(TSoapParamsRequest(Ns, QStringLiteral("Echo"))).contains("Header"));

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    THttpFileLog log(file);
    // The lambda refers to the local `log` and `file`, so FSoap must make no more calls once this
    // test body has ended.
    FSoap.Http().SetOnLog([&](const THttpLogEntry& entry) { log.Write(entry); });
    const TSoapElement answer = FSoap.Call(TLoginRequest());
    // The service received and returned the real password, which shows that the masking touches
    // only the log and not the message.
    EXPECT_EQ(answer.Value(QStringLiteral("wachtwoord")), QStringLiteral("Sup3rWachtw00rd"));
    const QString text = QString::fromUtf8(file.data());
    EXPECT_FALSE(text.contains(QStringLiteral("Sup3rWachtw00rd"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<wachtwoord>***</wachtwoord>"))) << text.toStdString();
    // The other values stay readable, so hiding the whole body would not pass.
    EXPECT_TRUE(text.contains(QStringLiteral("<gebruiker>jan</gebruiker>"))) << text.toStdString();
}

TEST(SoapClient, RefusedConnectionIsAClearError)
{
    TQumoSoapClient soap;
    // The test counts on nothing listening on this loopback port; the failure then comes from
    // connecting, before TLS or SOAP play a part.
    soap.SetURL(QStringLiteral("https://127.0.0.1:9/soap"));
    soap.Http().SetTimeout(3000);
    try {
        soap.Call(TSoapParamsRequest(Ns, QStringLiteral("Echo")));
        ADD_FAILURE() << "no error";
    } catch (const ENetError& error) {
        EXPECT_EQ(error.Failure(), TNetFailure::Connect);
    }
}

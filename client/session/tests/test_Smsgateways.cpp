// The SMS gateways against a loopback HTTPS stand-in (data/sms_peer.py)
// with a self-signed certificate made by the test.
#include "Smsgateways.h"

#include "Peerprocess.h"
#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "net/Httplog.h"
#include "net/Restclient.h"
#include "rtl/Inifiles.h"
#include "Testpaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Smsgateways;

// Registration works on the global MessengerManager, so the test clears it first and then relies
// on exact counts: two definitions after the call with false, three once ClickATell joins, four
// with RingRing. The second RegisterSMSProviders call repeats the two already present, and the
// later count of 4 shows that this makes no duplicates.
TEST(SMSGatewayRegistration, DefinitionsAndRingRingRemoval)
{
    MessengerManager().Clear();
    RegisterSMSProviders(false);
    ASSERT_EQ(MessengerManager().Definitions().size(), 2);
    EXPECT_EQ(MessengerManager().FindDefinition(QStringLiteral("ClickATell")), nullptr);
    RegisterSMSProviders(true);
    RegisterDBDefinedSMSProviders(true);
    struct TRow
    {
        const char* Name;
        int Type;
        QString Description;
        QStringList Settings;
    };
    // The order of these rows is part of the expectation, since the loop compares row i with
    // definition i. The text before "=" in a setting is the key that the messengers and the
    // settings file use; the text after it is the Dutch caption.
    const TRow rows[] = {
        {"SMSTools", 1, QStringLiteral("SMS-Tools SMS gateway via HTTP"),
         {"UserName=Gebruikersnaam bij sms-tools", "password=Wachtwoord bij sms-tools", "From=Afzender"}},
        {"SMS4less", 2, QStringLiteral("SMS4less SMS gateway via HTTP"),
         {"UserName=Email bij sms4less", "password=Wachtwoord bij sms4less", "From=Afzender"}},
        {"ClickATell", 3, QStringLiteral("Clickatell SMS gateway via HTTP"),
         {"UserName=Gebruikersnaam bij clickatell", "password=Wachtwoord bij clickatell", "API_ID=API sleutel (ID)",
          "Sender=Afzender (optioneel, geregistreerd bij clickatell)"}},
        {"RingRing", 0, QStringLiteral("RingRing SMS gateway van DigiPolis Antwerpen"),
         {"APIKey=API Key van Digipolis voor RingRing", "CampaignID=Campaign ID van Digipolis voor RingRing",
          "ShortCode=Short code van Digipolis voor RingRing"}},
    };
    // This has to be an ASSERT: with fewer than four definitions the loop below would index past
    // the end of the list.
    ASSERT_EQ(MessengerManager().Definitions().size(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        const TMessengerDefinition& d = MessengerManager().Definitions()[i];
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(d.Name, QLatin1String(rows[i].Name));
        EXPECT_EQ(d.Type, rows[i].Type);
        EXPECT_EQ(d.Description, rows[i].Description);
        EXPECT_EQ(d.Settings, rows[i].Settings);
        EXPECT_EQ(d.Kind, TMessageKind::mkSMS);
    }
    // The same function with false takes a definition away, where RegisterSMSProviders(false)
    // merely leaves ClickATell out. The other three must stay.
    RegisterDBDefinedSMSProviders(false);
    EXPECT_EQ(MessengerManager().FindDefinition(QStringLiteral("RingRing")), nullptr);
    EXPECT_EQ(MessengerManager().Definitions().size(), 3);
    RegisterDBDefinedSMSProviders(false); // never there now: nothing changes
    EXPECT_EQ(MessengerManager().Definitions().size(), 3);
}

// A round trip through SaveSettings and LoadSettings. The user name stays readable in the file,
// while the password and API_ID must not show up there in clear, yet both come back unchanged.
TEST(SMSGatewayRegistration, SecretsAreSealedInTheSettingsFile)
{
    RegisterSMSProviders(true);
    const TMessengerDefinition* d = MessengerManager().FindDefinition(QStringLiteral("ClickATell"));
    ASSERT_NE(d, nullptr);
    // The braces matter: with QString() in their place the line would declare a function named ini
    // instead of an object.
    TMemIniFile ini(QString{});
    TMessengerManager::SaveSettings(ini, *d, {{"UserName", "school"}, {"password", "geheim+&pw"}, {"API_ID", "3456789"}, {"Sender", ""}});
    const QString section = QStringLiteral("Messenger ClickATell");
    EXPECT_EQ(ini.ReadString(section, "UserName", {}), QStringLiteral("school"));
    // These raw reads go round LoadSettings to see what is really stored. They look for a
    // fragment, so a value with merely something added before or after it would fail too.
    EXPECT_FALSE(ini.ReadString(section, "password", {}).contains(QStringLiteral("geheim")));
    EXPECT_FALSE(ini.ReadString(section, "API_ID", {}).contains(QStringLiteral("3456789")));
    const QMap<QString, QString> back = TMessengerManager::LoadSettings(ini, *d);
    EXPECT_EQ(back.value("password"), QStringLiteral("geheim+&pw"));
    EXPECT_EQ(back.value("API_ID"), QStringLiteral("3456789"));
}

// --- the loopback gateway -------------------------------------------------------------------

class SMSGateway : public testing::Test
{
protected:
    // Runs once for the whole suite. The certificate must exist before the peer starts, because
    // its two files are passed on the command line. A failure is kept in FSetupError, which SetUp
    // asserts on, so each test reports the cause.
    static void SetUpTestSuite()
    {
        FDir = new QTemporaryDir();
        QString error;
        // Leaving here keeps FPeer null. The assertion at the top of SetUp then stops the test
        // before the port is asked of a null pointer, and deleting null in the teardown does
        // nothing.
        if (!TestCertificate::Make(FDir->path(), QStringLiteral("gateway"), FCert, &error)) {
            FSetupError = error;
            return;
        }
        FPeer = new PeerProcess(Testpaths::Path(Testpaths::DataDir, "/sms_peer.py"), {FCert.CertFile, FCert.KeyFile});
        if (!FPeer->Started())
            FSetupError = FPeer->Error();
    }
    static void TearDownTestSuite()
    {
        // The peer goes before the directory, because it was started with certificate files that
        // lie in there and QTemporaryDir removes its contents when destroyed.
        delete FPeer;
        FPeer = nullptr;
        delete FDir;
        FDir = nullptr;
    }

    // Gateway addresses, CA file, log and definitions are global, so they are set again before
    // each test. That lets a test spoil an endpoint, as the failure and endpoint tests do, without
    // upsetting the next one.
    void SetUp() override
    {
        ASSERT_TRUE(FSetupError.isEmpty()) << FSetupError.toStdString();
        const QString base = QStringLiteral("https://127.0.0.1:%1").arg(FPeer->Port());
        // All four gateways get the same base address. The peer therefore sees the requests of
        // each of them, and the path in the target tells which gateway was talking.
        for (const char* key : {"SMSToolsURL", "SMS4lessURL", "ClickatellURL", "RingRingURL"})
            SetGatewayEndpoint(QLatin1String(key), base);
        // The certificate is self-signed, so it serves as its own CA; without this the TLS
        // handshake with the peer would be refused.
        SetGatewayCAFile(FCert.CertFile);
        FLog.clear();
        // The callback captures this, so it may not outlive the fixture object, which GoogleTest
        // destroys after every test.
        SetGatewayLog([this](const THttpLogEntry& e) { FLog += Httplog::FormatEntry(e) + QLatin1Char('\n'); });
        MessengerManager().Clear();
        RegisterSMSProviders(true);
        RegisterDBDefinedSMSProviders(true);
    }
    // Drops the callback set in SetUp before the object it points to is gone.
    void TearDown() override { SetGatewayLog({}); }

    // The answer the stand-in gives from now on.
    void Answer(int status, const QString& body)
    {
        // Uses a REST client of its own, apart from the gateways, and therefore has to be given
        // the CA file separately. The chosen answer stays in force until the next call, so several
        // sends can share one.
        TQumoRestClient client;
        client.SetCAFile(FCert.CertFile);
        QJsonObject o{{"status", status}, {"body", body}};
        client.Post(QStringLiteral("https://127.0.0.1:%1/__answer").arg(FPeer->Port()),
                    QJsonDocument(o).toJson(QJsonDocument::Compact), QStringLiteral("application/json"));
    }

    // Sends one message through the gateway; the request the stand-in saw.
    QJsonObject Send(const QString& gateway, const QMap<QString, QString>& settings, const QStringList& lines,
                     TMessageStatus& status, QString& statusText, const QString& address = QStringLiteral("0478 12 34 56"))
    {
        // Follows the order a messenger expects: StartSending, SendMessage for a recipient,
        // DoneSending. The status is the return value, but the explanation is left on the
        // recipient, so it is read from there.
        auto m = MessengerManager().CreateMessenger(gateway, settings);
        m->StartSending();
        TRecipient r;
        r.SetAddress(address);
        status = m->SendMessage(r, lines);
        m->DoneSending();
        statusText = r.GetStatusText();
        // The peer reports a request as one line of JSON. Each send must take its own line,
        // otherwise the next one would read an older request. If no line comes, parsing gives an
        // empty object and the comparisons in the test fail without a crash.
        const QByteArray line = FPeer->ReadLine(3000);
        return QJsonDocument::fromJson(line).object();
    }

    // The values in these sets hold characters such as "&", "+", "@" and a space, which would
    // break or change a query string if they were not percent-encoded.
    static QMap<QString, QString> Tools() { return {{"UserName", "school"}, {"password", "pw&+ geheim"}, {"From", "De School"}}; }
    static QMap<QString, QString> Less() { return {{"UserName", "a@b.be"}, {"password", "p+ss&woord"}, {"From", "School"}}; }
    static QMap<QString, QString> Click(const QString& sender)
    {
        return {{"UserName", "gebr"}, {"password", "x&y+zgeheim"}, {"API_ID", "3456789"}, {"Sender", sender}};
    }
    static QMap<QString, QString> Ring() { return {{"APIKey", "sleutel-123456"}, {"CampaignID", "77"}, {"ShortCode", "8855"}}; }

    // The static members are shared by the whole suite, as starting the peer once is enough. FLog
    // is an ordinary member and so begins empty with each test's new fixture object.
    static inline QTemporaryDir* FDir = nullptr;
    static inline TestCertificate FCert;
    static inline PeerProcess* FPeer = nullptr;
    static inline QString FSetupError;
    QString FLog;
};

TEST_F(SMSGateway, ExactRequestsOfEachGateway)
{
    TMessageStatus status;
    QString text;
    Answer(200, "OK");
    // The default address has spaces and a leading 0. SMSTools gets it without the spaces and with
    // 32 for the 0, SMS4less gets the same behind an encoded "+", and RingRing keeps the 0 and
    // loses just the spaces. A message line ends in CR LF, seen as %0D%0A.
    QJsonObject req = Send("SMSTools", Tools(), {"Hallo & dag"}, status, text);
    EXPECT_EQ(status, msSent);
    EXPECT_EQ(req["method"].toString(), "GET");
    EXPECT_EQ(req["target"].toString(),
              "/gateway.php?klantuser=school&klantpwd=pw%26%2B%20geheim&afzender=De%20School"
              "&qumo=ja&bericht=Hallo%20%26%20dag%0D%0A&naar=32478123456");

    Answer(200, "OK");
    req = Send("SMS4less", Less(), {"12345"}, status, text);
    EXPECT_EQ(status, msSent);
    EXPECT_EQ(req["target"].toString(),
              "/_http/sendmessage.php?gatewayTag=qumo&login=a%40b.be&password=p%2Bss%26woord&sender=School"
              "&message=12345%0D%0A&recipient=%2B32478123456");

    Answer(200, "ID: 1234abcd");
    // An empty sender leaves the "from" parameter out altogether; the next send, with a sender,
    // has it between the password and the recipient.
    req = Send("ClickATell", Click(""), {"x"}, status, text);
    EXPECT_EQ(status, msSent);
    EXPECT_EQ(req["target"].toString(),
              "/http/sendmsg?api_id=3456789&user=gebr&password=x%26y%2Bzgeheim&to=32478123456&text=x%0D%0A");
    req = Send("ClickATell", Click("Zonnedal"), {"x"}, status, text);
    EXPECT_EQ(req["target"].toString(),
              "/http/sendmsg?api_id=3456789&user=gebr&password=x%26y%2Bzgeheim&from=Zonnedal&to=32478123456&text=x%0D%0A");

    Answer(200, R"({"Status":"200","Message":"ok"})");
    req = Send("RingRing", Ring(), {"Dag Zoë"}, status, text);
    EXPECT_EQ(status, msSent);
    EXPECT_EQ(req["method"].toString(), "POST");
    EXPECT_EQ(req["target"].toString(), "/api/Gateway/SendMt");
    EXPECT_TRUE(req["ctype"].toString().startsWith("application/json"));
    // Python's json module reads the raw body: one object, members in order.
    const QJsonArray expected = QJsonDocument::fromJson(
        R"([[["APIKey","sleutel-123456"],["Shortcode","8855"],["CampaignId","77"],)"
        R"(["Message","Dag Zo\u00eb\r\n"],["PhoneNumber","0478123456"],["IsRealMessage","true"]]])").array();
    // The members are compared as an array of name and value pairs because QJsonObject sorts its
    // keys and could not show their order. IsRealMessage is the text "true", not a JSON boolean.
    EXPECT_EQ(req["pairs"].toArray(), expected);
}

// The 200 letters and their CR LF make 202 characters, of which 153 letters are left. The line end
// falls away with the rest, while the short texts in the other tests keep theirs.
TEST_F(SMSGateway, MessageTextIsCutTo153Characters)
{
    TMessageStatus status;
    QString text;
    Answer(200, "OK");
    const QString long200(200, QLatin1Char('a'));
    QJsonObject req = Send("SMS4less", Less(), {long200}, status, text);
    EXPECT_TRUE(req["target"].toString().contains("&message=" + QString(153, QLatin1Char('a')) + "&recipient="));
    Answer(200, R"({"Status":"200","Message":""})");
    req = Send("RingRing", Ring(), {long200}, status, text);
    // Reads the first object of the body, its fourth pair, which is Message, and of that pair the
    // value. The index 3 depends on the member order checked in the test of the exact requests.
    EXPECT_EQ(req["pairs"].toArray()[0].toArray()[3].toArray()[1].toString(), QString(153, QLatin1Char('a')));
}

TEST_F(SMSGateway, AnswerTables)
{
    // The prefix that SMSTools, SMS4less and ClickATell put before a failure; the RingRing texts
    // come without it.
    const QString fout = QStringLiteral("Fout bij verzenden : ");
    struct TCase
    {
        const char* Gateway;
        QString Answer;
        TMessageStatus Status;
        QString Text;
    };
    const QMap<QString, QMap<QString, QString>> settings = {
        {"SMSTools", Tools()}, {"SMS4less", Less()}, {"ClickATell", Click("")}, {"RingRing", Ring()}};
    // Success is judged differently per gateway: SMSTools accepts "OK" but not "ok", SMS4less
    // accepts both, ClickATell looks for an "id:" answer and RingRing for a Status of "200" as
    // text. An unknown ClickATell code shows what follows "ERR:", its leading space included, so
    // two spaces stand after the colon of the prefix.
    const TCase cases[] = {
        {"SMSTools", "OK", msSent, ""},
        {"SMSTools", "ERROR104", msFailed, fout + "Geen geldige gebruikersnaam en/of wachtwoord combinatie"},
        {"SMSTools", "Fout 104", msFailed, fout + "Geen geldige gebruikersnaam en/of wachtwoord combinatie"},
        {"SMSTools", "ok", msFailed, fout + "Ongekende foutcode: ok"},
        {"SMSTools", "Fout 999", msFailed, fout + "Ongekende foutcode: Fout 999"},
        {"SMS4less", "OK", msSent, ""},
        {"SMS4less", "ok", msSent, ""},
        {"SMS4less", "Geen krediet", msFailed, fout + "Geen krediet"},
        {"ClickATell", "id: abc", msSent, ""},
        {"ClickATell", "ERR: 001, Authentication failed", msFailed, fout + "Login gegevens incorrect doorgegeven"},
        {"ClickATell", "ERR: 122, x", msFailed, fout + "Bestemmeling geblokkeerd"},
        {"ClickATell", "ERR: 555, Iets anders", msFailed, fout + " 555, Iets anders"},
        {"ClickATell", "ERR: geen komma", msFailed, fout + " geen komma"},
        {"RingRing", R"({"Status":"200","Message":"x"})", msSent, ""},
        {"RingRing", R"({"Status":"31","Message":"x"})", msFailed, "Campaign not found for this CampaignId"},
        {"RingRing", R"({"Status":"42","Message":"Iets vreemds"})", msFailed, "Ongekende status code: Iets vreemds"},
        {"RingRing", R"({"Status":"abc","Message":"x"})", msFailed, "Invalid status"},
        {"RingRing", R"({"Status":200,"Message":"x"})", msFailed,
         "Ongeldig antwoord van RingRing: \"Status\" is geen tekst"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.Gateway), c.Answer).toStdString());
        // Every case is answered with HTTP 200, so the result must come from the body alone.
        Answer(200, c.Answer);
        TMessageStatus status;
        QString text;
        Send(QLatin1String(c.Gateway), settings.value(QLatin1String(c.Gateway)), {"x"}, status, text);
        EXPECT_EQ(status, c.Status);
        EXPECT_EQ(text, c.Text);
    }
    // Valid JSON, but an array where RingRing's answer must be an object. Just the start of the
    // text is compared.
    Answer(200, "[1,2]");
    TMessageStatus status;
    QString text;
    Send("RingRing", Ring(), {"x"}, status, text);
    EXPECT_EQ(status, msFailed);
    EXPECT_TRUE(text.startsWith("Ongeldig antwoord van RingRing")) << text.toStdString();
}

TEST_F(SMSGateway, FailuresKeepSecretsAndTheAddressOutOfTheStatusText)
{
    TMessageStatus status;
    QString text;
    // The error body repeats the password, as a server might echo its input. The status text must
    // name the HTTP status without copying that body.
    Answer(500, "kapot pw&+ geheim");
    Send("SMSTools", Tools(), {"x"}, status, text);
    EXPECT_EQ(status, msFailed);
    EXPECT_TRUE(text.contains("500")) << text.toStdString();
    // Besides the password in clear and in encoded form, "klantpwd" and "?" are looked for, to
    // catch a text that quotes the request address with its query.
    for (const char* secret : {"geheim", "klantpwd", "?", "pw%26"})
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << text.toStdString();

    // Nothing listens on port 1: a transport error.
    SetGatewayEndpoint("ClickatellURL", "https://127.0.0.1:1");
    // Sent without the Send helper, which would wait for a request line, while this request never
    // reaches the peer.
    auto m = MessengerManager().CreateMessenger("ClickATell", Click(""));
    m->StartSending();
    TRecipient r;
    r.SetAddress("0478123456");
    EXPECT_EQ(m->SendMessage(r, {"x"}), msFailed);
    m->DoneSending();
    // An empty text would pass all the checks below, so there must be some explanation first.
    EXPECT_FALSE(r.GetStatusText().isEmpty());
    for (const char* secret : {"geheim", "3456789", "api_id", "?"})
        EXPECT_FALSE(r.GetStatusText().contains(QLatin1String(secret))) << r.GetStatusText().toStdString();

    Answer(200, "OK");
    Send("SMSTools", Tools(), {"x"}, status, text);
    Answer(200, R"({"Status":"200","Message":"x"})");
    Send("RingRing", Ring(), {"x"}, status, text);
    // The log has gathered entries since SetUp, the failed sends included. It must hold something,
    // or the search for secrets would prove nothing.
    ASSERT_FALSE(FLog.isEmpty());
    for (const char* secret : {"geheim", "3456789", "sleutel-123456", "x%26y"})
        EXPECT_FALSE(FLog.contains(QLatin1String(secret))) << FLog.toStdString();
}

TEST_F(SMSGateway, EndpointMustBeSetAndHttps)
{
    // Setting a plain http address is accepted here and so is creating the messenger; the refusal
    // comes from StartSending. The message has to name both the wanted scheme and the setting
    // concerned.
    SetGatewayEndpoint("SMSToolsURL", "http://127.0.0.1:8080");
    auto m = MessengerManager().CreateMessenger("SMSTools", Tools());
    try {
        m->StartSending();
        FAIL() << "http endpoint accepted";
    } catch (const EClientError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("https://"), -1);
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("SMSToolsURL"), -1);
    }
    SetGatewayEndpoint("RingRingURL", "");
    auto ring = MessengerManager().CreateMessenger("RingRing", Ring());
    try {
        ring->StartSending();
        FAIL() << "missing endpoint accepted";
    } catch (const EClientError& e) {
        // The whole text is compared, since it tells the user which setting to fill in and in
        // which section.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Er is geen adres ingesteld voor de SMS-gateway RingRing: vul de instelling \"RingRingURL\" in de "
                  "sectie \"SMSGateways\" van de instellingen in.");
    }
}

// An address the program did not set comes from the user's settings file,
// read at each sending.
TEST(SMSGatewaySettings, AnUnsetEndpointComesFromTheSettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The configuration directory and the application key belong to the whole process, so both are
    // remembered here and put back at the end.
    const QByteArray oldDir = qgetenv("QUMO_CONFIG_DIR");
    const QString oldKey = Mgrapp::ApplicationManager().ApplicationKey();
    qputenv("QUMO_CONFIG_DIR", dir.path().toUtf8());
    Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSQumoAdmin"));
    // ProefURL belongs to none of the gateways, so no other test has given it an address and the
    // lookup has to go to the settings file, which has nothing yet.
    EXPECT_EQ(GatewayEndpoint(QStringLiteral("ProefURL")), QString());
    {
        // The inner block destroys the file object before the next lookup. That lookup must see
        // the new value although the previous one found nothing, and without the spaces around it.
        auto ini = Cliconf::CreateIniFile(QString(), true);
        ini->WriteString(QStringLiteral("SMSGateways"), QStringLiteral("ProefURL"), QStringLiteral(" https://sms.example/ "));
    }
    EXPECT_EQ(GatewayEndpoint(QStringLiteral("ProefURL")), QStringLiteral("https://sms.example/"));
    // One set by the program wins.
    SetGatewayEndpoint(QStringLiteral("ProefURL"), QStringLiteral("https://elders.example/"));
    EXPECT_EQ(GatewayEndpoint(QStringLiteral("ProefURL")), QStringLiteral("https://elders.example/"));
    Mgrapp::ApplicationManager().SetApplicationKey(oldKey);
    // qgetenv gives an empty array for a variable that did not exist, so empty means unset it
    // again. The checks since the change are all EXPECTs, so a failed one does not skip this
    // restore.
    if (oldDir.isEmpty())
        qunsetenv("QUMO_CONFIG_DIR");
    else
        qputenv("QUMO_CONFIG_DIR", oldDir);
}

} // namespace

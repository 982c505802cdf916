/*
 * Sends text messages to recipients through four HTTP gateways and supplies the registration and
 * address settings these need. A shared base opens a sending run: StartSending finds the gateway's
 * address, creates the REST client and builds the part of the request that is the same for each
 * recipient. SendMessage then adds message and number, fetches the answer and turns it into
 * msSent, or into msFailed with a status text. It runs inside Guarded, so standard exceptions end
 * as a failed recipient, and DoneSending drops the client. Addresses, CA file and log handler are
 * shared by the whole process, sit behind one mutex and are read when a run starts.
 */
#include "Smsgateways.h"

#include "Qumorecipients.h"
#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "net/Httplog.h"
#include "net/Restclient.h"
#include "rtl/Inifiles.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMutex>
#include <QRegularExpression>

namespace {

// Process-wide settings that the messengers share. Each access in this unit takes Lock first and
// holds it only for the lookup, the assignment or the handover to a client.
struct TGatewayConfig
{
    // Not recursive: a function that holds it must not call GatewayEndpoint or SetGatewayEndpoint,
    // which lock it themselves.
    QMutex Lock;
    // Both the insert and the lookup lower the key, so "SMSToolsURL" and "smstoolsurl" reach the
    // same entry.
    QHash<QString, QString> Endpoints; // key in lower case
    // Empty means that no CA file is passed to the client.
    QString CAFile;
    std::function<void(const THttpLogEntry&)> Log;
};

TGatewayConfig& Config()
{
    // A local static is built at the first call, so the setters also work when another unit calls
    // them during its own static initialisation.
    static TGatewayConfig config;
    return config;
}

const QString kFoutBijVerzenden = QStringLiteral("Fout bij verzenden : ");

// Drops the query part of every address in a text: the gateways carry the
// account in it.
QString WithoutRequestURL(const QString& text)
{
    // Group 1 is the address up to the first "?" or "#"; the rest of the match runs to the next
    // blank or quote, so the words after the address survive. An address ending in
    // "/gateway.php?klantuser=ann failed" is cut to one ending in "/gateway.php failed".
    static const QRegularExpression url(QStringLiteral(R"((https?://[^\s?"'#]*)[?#][^\s"']*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(url, QStringLiteral("\\1"));
    return result;
}

} // namespace

// --- shared plumbing ------------------------------------------------------------

TSMSGatewayMessenger::~TSMSGatewayMessenger() = default;

// Opens a sending run and must succeed before the first SendMessage. The address is checked before
// the client is created, so a missing or non-https address raises an error for the whole run
// instead of failing recipient by recipient. Subclasses that extend this method call it first,
// because their own steps build on the client or the settings prepared here.
void TSMSGatewayMessenger::StartSending()
{
    TSMSMessenger::StartSending();
    const QString key = EndpointKey();
    // Read before the locked block below: GatewayEndpoint takes the same mutex, and a second lock
    // in one thread would hang.
    const QString endpoint = Smsgateways::GatewayEndpoint(key).trimmed();
    if (endpoint.isEmpty())
        Qumoutils::RaiseClientError(
            QStringLiteral("Er is geen adres ingesteld voor de SMS-gateway %s: vul de instelling \"%s\" in de sectie \"%s\" van de instellingen in."),
            {GatewayName(), key, Smsgateways::cEndpointSection});
    // The account data travels in the request itself, so plain http is refused. The comparison
    // ignores case; only the start of the address is checked here.
    if (!endpoint.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        Qumoutils::RaiseClientError(
            QStringLiteral("Het adres van de SMS-gateway %s (instelling \"%s\") moet met https:// beginnen: gegevens van de account gaan nooit onbeveiligd over het net."),
            {GatewayName(), key});
    FClient = std::make_unique<TQumoRestClient>();
    FClient->SetBaseURL(endpoint);
    FClient->SetAccept(QStringLiteral("*/*"));
    // Error statuses are turned into this unit's own message (Answer), which
    // names the gateway and not the request address.
    FClient->SetRaiseExceptionOn500(false);
    {
        // The CA file and the log handler are read once per run; a later SetGatewayCAFile or
        // SetGatewayLog is picked up by the next StartSending.
        TGatewayConfig& config = Config();
        QMutexLocker locker(&config.Lock);
        if (!config.CAFile.isEmpty())
            FClient->SetCAFile(config.CAFile);
        if (config.Log)
            FClient->SetOnLog(config.Log);
    }
    // The client gets the secrets before any request is executed. SecretValues is virtual, so each
    // gateway decides which of its settings count.
    for (const QString& secret : SecretValues())
        if (!secret.isEmpty())
            FClient->AddSecretValue(secret);
    // Built once and reused for each recipient of the run. A setting changed halfway does not
    // alter it until StartSending runs again.
    FBaseRequest = BuildBaseRequest();
}

// Ends the run. Without the client, a later SendMessage is refused by the check in Guarded and
// yields a failed recipient rather than a null dereference.
void TSMSGatewayMessenger::DoneSending()
{
    TSMSMessenger::DoneSending();
    FClient.reset();
}

// Makes a setting fit for use as one query value. A password "x&from=1" becomes "x%26from%3D1" and
// so cannot end its own parameter and begin another.
QString TSMSGatewayMessenger::Encoded(const QString& setting) const
{
    return Qumorecipients::EncodeSpecParam(GetSetting(setting));
}

// Prepares text for the recipient's status, which users may see. Queries are cut from addresses
// first, then the secrets go to the redaction in two spellings, since an answer or error may quote
// either the setting or its encoded form: "a+b" is listed as "a+b" and "a%2Bb".
QString TSMSGatewayMessenger::Clean(const QString& text) const
{
    QStringList secrets;
    for (const QString& s : SecretValues()) {
        if (s.isEmpty())
            continue;
        secrets << s << Qumorecipients::EncodeSpecParam(s);
    }
    return Httplog::RedactText(WithoutRequestURL(text), secrets);
}

// Wraps one send so that a failure concerns one recipient and the run can go on with the next. An
// exception derived from std::exception becomes msFailed with its cleaned message as status text;
// other exception types pass through. Callers put the whole job in the callback, including the
// formatting of text and number, so errors there are caught too.
TMessageStatus TSMSGatewayMessenger::Guarded(TRecipient& recipient, const std::function<TMessageStatus()>& send)
{
    try {
        // Answer uses the client without a test of its own and relies on this check, so it should
        // be called only from inside a Guarded callback.
        if (!FClient)
            Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: de SMS-gateway %s verstuurt zonder StartSending"),
                                      {GatewayName()});
        return send();
    } catch (const std::exception& e) {
        recipient.SetStatusText(Clean(QString::fromUtf8(e.what())));
        return msFailed;
    }
}

// Executes one request and returns the body of the answer. Any method other than "POST" is sent as
// GET, and a body is attached only when a content type is given. The path in resource is relative
// to the address set in StartSending.
QString TSMSGatewayMessenger::Answer(const QString& method, const QString& resource, const QByteArray& body,
                                     const QString& contentType)
{
    TQumoRestRequest request(method == QLatin1String("POST") ? TRESTRequestMethod::rmPOST : TRESTRequestMethod::rmGET,
                             resource);
    if (!contentType.isEmpty())
        request.SetBody(body, contentType);
    const TQumoRestResponse response = FClient->Execute(request);
    // Since the client is told not to raise on error statuses, they are caught here: 400 and above
    // throw, and Guarded turns that into the status text. Lower statuses return their content, and
    // the caller judges from it whether the message was accepted.
    if (response.StatusCode() >= 400)
        throw EHTTPProtocolException(
            response.StatusCode(), response.StatusText(),
            QStringLiteral("De SMS-gateway %1 antwoordde met fout %2 (%3)")
                .arg(GatewayName(), QString::number(response.StatusCode()), response.StatusText()));
    return response.Content();
}

// --- SMS-Tools --------------------------------------------------------------------

QString TSMSToolsMessenger::EndpointKey() const { return QStringLiteral("SMSToolsURL"); }
QString TSMSToolsMessenger::GatewayName() const { return QStringLiteral("SMSTools"); }
// This list feeds both the client's secrets and Clean. A setting added to the request that must
// stay out of logs and status texts has to be added here as well.
QStringList TSMSToolsMessenger::SecretValues() const { return {GetSetting(QStringLiteral("password"))}; }

QString TSMSToolsMessenger::BuildBaseRequest() const
{
    // Already holds the "?" and ends in a complete value, so SendMessage can append further
    // parameters that begin with "&".
    return QStringLiteral("/gateway.php?klantuser=") + Encoded(QStringLiteral("UserName"))
           + QStringLiteral("&klantpwd=") + Encoded(QStringLiteral("password"))
           + QStringLiteral("&afzender=") + Encoded(QStringLiteral("From"));
}

QString TSMSToolsMessenger::FinalAddress(const QString& address)
{
    return FormatAddress(address, true, false);
}

// The answer is a plain text: exactly "OK", in capitals, means sent. For anything else the digits
// are picked out and looked up as an error code.
TMessageStatus TSMSToolsMessenger::SendMessage(TRecipient& recipient, const QStringList& lines)
{
    return Guarded(recipient, [&] {
        const QString resource = FBaseRequest + QStringLiteral("&qumo=ja") + QStringLiteral("&bericht=")
                                 + Qumorecipients::EncodeSpecParam(MessageText(lines, 153))
                                 + QStringLiteral("&naar=") + FinalAddress(recipient.GetAddress());
        const QString answer = Answer(QStringLiteral("GET"), resource);
        if (answer == QLatin1String("OK"))
            return msSent;
        // The digits of the whole answer are joined: "Error 104" gives "104" and so the text about
        // the user name and password. Without digits, or with a number too large for int, ok stays
        // false and the raw answer is shown after "Ongekende foutcode: ".
        QString digits;
        for (const QChar c : answer)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits.append(c);
        bool ok = false;
        const int code = digits.isEmpty() ? -1 : digits.toInt(&ok);
        const QString known = ok ? Smsgateways::SMSToolsErrorText(code) : QString();
        recipient.SetStatusText(Clean(kFoutBijVerzenden
                                      + (known.isEmpty() ? QStringLiteral("Ongekende foutcode: ") + answer : known)));
        return msFailed;
    });
}

// --- SMS4less ---------------------------------------------------------------------

QString TSMS4lessMessenger::EndpointKey() const { return QStringLiteral("SMS4lessURL"); }
QString TSMS4lessMessenger::GatewayName() const { return QStringLiteral("SMS4less"); }
QStringList TSMS4lessMessenger::SecretValues() const { return {GetSetting(QStringLiteral("password"))}; }

// The base call has to come first because it creates the client whose TLS version is set here. If
// it raises an error, this step is not reached.
void TSMS4lessMessenger::StartSending()
{
    TSMSGatewayMessenger::StartSending();
    // TLS 1.2 at least: the gateway speaks 1.2, and nothing older is taken.
    Client()->SetMinTlsVersion(12);
}

QString TSMS4lessMessenger::BuildBaseRequest() const
{
    // The full encoding writes every "+" of the password as "%2B".
    return QStringLiteral("/_http/sendmessage.php?gatewayTag=qumo") + QStringLiteral("&login=")
           + Encoded(QStringLiteral("UserName")) + QStringLiteral("&password=") + Encoded(QStringLiteral("password"))
           + QStringLiteral("&sender=") + Encoded(QStringLiteral("From"));
}

QString TSMS4lessMessenger::FinalAddress(const QString& address)
{
    return FormatAddress(address, true, false);
}

TMessageStatus TSMS4lessMessenger::SendMessage(TRecipient& recipient, const QStringList& lines)
{
    return Guarded(recipient, [&] {
        // The plus sign before the number is written as "%2B", because a bare "+" in a query is
        // commonly read as a blank.
        const QString resource = FBaseRequest + QStringLiteral("&message=")
                                 + Qumorecipients::EncodeSpecParam(MessageText(lines, 153))
                                 + QStringLiteral("&recipient=%2B") + FinalAddress(recipient.GetAddress());
        const QString answer = Answer(QStringLiteral("GET"), resource);
        // Case is ignored, but the whole answer must match: "OK" and "ok" count as sent, while "ok
        // 12" is a failure that shows the answer itself.
        if (answer.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0)
            return msSent;
        recipient.SetStatusText(Clean(kFoutBijVerzenden + answer));
        return msFailed;
    });
}

// --- Clickatell -------------------------------------------------------------------

QString TClickaTellMessenger::EndpointKey() const { return QStringLiteral("ClickatellURL"); }
QString TClickaTellMessenger::GatewayName() const { return QStringLiteral("ClickATell"); }

QStringList TClickaTellMessenger::SecretValues() const
{
    // The API id identifies the account along with the password, so both are kept out of status
    // texts.
    return {GetSetting(QStringLiteral("password")), GetSetting(QStringLiteral("API_ID"))};
}

QString TClickaTellMessenger::BuildBaseRequest() const
{
    QString request = QStringLiteral("/http/sendmsg?api_id=") + Encoded(QStringLiteral("API_ID"))
                      + QStringLiteral("&user=") + Encoded(QStringLiteral("UserName"))
                      + QStringLiteral("&password=") + Encoded(QStringLiteral("password"));
    // The sender is optional for this gateway; when it is empty the parameter is left out
    // altogether rather than sent without a value.
    if (!GetSetting(QStringLiteral("Sender")).isEmpty())
        request += QStringLiteral("&from=") + Encoded(QStringLiteral("Sender"));
    return request;
}

QString TClickaTellMessenger::FinalAddress(const QString& address)
{
    return FormatAddress(address, true, false);
}

// An answer that starts with "ID", in any case, means sent. Otherwise the error is taken apart
// step by step: "ERR: 114, no route" loses "ERR", then everything through the first colon, leaving
// " 114, no route". The part before the comma is trimmed to 114 and looked up in the table.
TMessageStatus TClickaTellMessenger::SendMessage(TRecipient& recipient, const QStringList& lines)
{
    return Guarded(recipient, [&] {
        const QString resource = FBaseRequest + QStringLiteral("&to=") + FinalAddress(recipient.GetAddress())
                                 + QStringLiteral("&text=") + Qumorecipients::EncodeSpecParam(MessageText(lines, 153));
        const QString answer = Answer(QStringLiteral("GET"), resource);
        if (answer.left(2).compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
            return msSent;
        QString rest = answer;
        if (rest.left(3).compare(QLatin1String("ERR"), Qt::CaseInsensitive) == 0)
            rest.remove(0, 3);
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            rest.remove(0, colon + 1);
        // Zero is not in the table, so it stands for "no readable code": without a comma, or with
        // something other than a number before it, the remaining text itself is shown. The same
        // happens for a number the table does not list.
        int code = 0;
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            bool ok = false;
            code = rest.left(comma).trimmed().toInt(&ok);
            if (!ok)
                code = 0;
        }
        const QString known = Smsgateways::ClickatellErrorText(code);
        // An explanation from the table replaces the gateway's own wording; the two are not
        // combined.
        recipient.SetStatusText(Clean(kFoutBijVerzenden + (known.isEmpty() ? rest : known)));
        return msFailed;
    });
}

// --- RingRing ---------------------------------------------------------------------

QString TRingRingMessenger::EndpointKey() const { return QStringLiteral("RingRingURL"); }
QString TRingRingMessenger::GatewayName() const { return QStringLiteral("RingRing"); }
// The key travels in the JSON body rather than in the address, so cutting queries does not remove
// it; it has to be listed here to be redacted.
QStringList TRingRingMessenger::SecretValues() const { return {GetSetting(QStringLiteral("APIKey"))}; }

namespace {

// A JSON string literal of the text.
QString JsonString(const QString& text)
{
    // The text is wrapped in a one-element array so that Qt does the escaping, then the two
    // brackets are cut off. The text a"b gives ["a\"b"] and so "a\"b"; the quotes are part of the
    // result and must not be added again.
    QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

} // namespace

// Prepares the JSON body for the run. Key, short code and campaign are filled in once, as they are
// the same for each recipient; "%1" and "%2" stay open for Body. They stand without quotes because
// JsonString brings its own.
void TRingRingMessenger::StartSending()
{
    TSMSGatewayMessenger::StartSending();
    // Members in the gateway's order; a JSON object would sort them.
    FJSONTemplate = QStringLiteral("[{\"APIKey\":") + JsonString(GetSetting(QStringLiteral("APIKey")))
                    + QStringLiteral(",\"Shortcode\":") + JsonString(GetSetting(QStringLiteral("ShortCode")))
                    + QStringLiteral(",\"CampaignId\":") + JsonString(GetSetting(QStringLiteral("CampaignID")))
                    + QStringLiteral(",\"Message\":%1,\"PhoneNumber\":%2,\"IsRealMessage\":\"true\"}]");
}

QString TRingRingMessenger::BuildBaseRequest() const
{
    // Only the path: the account, message and number all go in the body, so SendMessage adds
    // nothing to it.
    return QStringLiteral("/api/Gateway/SendMt");
}

QString TRingRingMessenger::FinalAddress(const QString& address)
{
    return FormatAddress(address, false, false);
}

// Fills message and number into the template in two stages. Both marks are first swapped for
// control characters, so a message such as "50%2" is not mistaken for the place of the number.
QByteArray TRingRingMessenger::Body(const QString& message, const QString& phoneNumber) const
{
    QString body = FJSONTemplate;
    body.replace(QLatin1String("%1"), QStringLiteral("\x01"));
    body.replace(QLatin1String("%2"), QStringLiteral("\x02"));
    body.replace(QChar(1), JsonString(message));
    body.replace(QChar(2), JsonString(phoneNumber));
    return body.toUtf8();
}

// Here the answer is JSON, and its form is checked before its content. Each deviation throws, and
// Guarded stores the message as the status text of the failed recipient.
TMessageStatus TRingRingMessenger::SendMessage(TRecipient& recipient, const QStringList& lines)
{
    return Guarded(recipient, [&] {
        const QByteArray body = Body(MessageText(lines, 153), FinalAddress(recipient.GetAddress()));
        const QString answer = Answer(QStringLiteral("POST"), FBaseRequest, body, QStringLiteral("application/json"));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(answer.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            throw Exception(QStringLiteral("Ongeldig antwoord van RingRing: ") + error.errorString());
        // The request is an array, but the answer must be a single object; valid JSON of another
        // shape is refused as well.
        if (!doc.isObject())
            throw Exception(QStringLiteral("Ongeldig antwoord van RingRing: geen JSON-object"));
        const QJsonObject object = doc.object();
        const QJsonValue statusValue = object.value(QStringLiteral("Status"));
        // The status is expected as text, "200" and not 200. QJsonValue::toString gives an empty
        // string for a number, so without this check a wrong type would look like an unreadable
        // status.
        if (!statusValue.isString())
            throw Exception(QStringLiteral("Ongeldig antwoord van RingRing: \"Status\" is geen tekst"));
        const QJsonValue messageValue = object.value(QStringLiteral("Message"));
        // The member may be absent or null, but another type rejects the whole answer, even when
        // the status is "200".
        if (!messageValue.isUndefined() && !messageValue.isNull() && !messageValue.isString())
            throw Exception(QStringLiteral("Ongeldig antwoord van RingRing: \"Message\" is geen tekst"));
        bool ok = false;
        int status = statusValue.toString().trimmed().toInt(&ok);
        // An unreadable status takes the table's own code for this case, so the recipient shows
        // "Invalid status".
        if (!ok)
            status = 100;
        if (status == 200)
            return msSent;
        // A listed status shows the table's text and the gateway's message is dropped: "12" gives
        // "Invalid Msisdn". An unlisted one shows the gateway's message, which is empty when the
        // answer has none.
        const QString known = Smsgateways::RingRingStatusText(status);
        recipient.SetStatusText(
            Clean(known.isEmpty() ? QStringLiteral("Ongekende status code: ") + messageValue.toString() : known));
        return msFailed;
    });
}

// --- registration and settings ---------------------------------------------------------

namespace Smsgateways {

// Names the section both when endpoints are loaded and when the settings file is read, and appears
// in the error text that tells the user where to fill in the address.
const QString cEndpointSection = QStringLiteral("SMSGateways");

// Returns an empty string for a code that is not listed, which SendMessage takes as the sign to
// show the raw answer. The other two lookups keep the same convention, so no entry should have an
// empty text.
QString SMSToolsErrorText(int code)
{
    static const QHash<int, QString> texts = {
        {100, QStringLiteral("Gebruikersnaam-waarde is leeg en mag niet leeg zijn")},
        {101, QStringLiteral("Wachtwoord-waarde is leeg en mag niet leeg zijn")},
        {102, QStringLiteral("SMS bericht bevat geen inhoud")},
        {103, QStringLiteral("Gsmnummer bevat geen inhoud")},
        {104, QStringLiteral("Geen geldige gebruikersnaam en/of wachtwoord combinatie")},
        {105, QStringLiteral("Bericht bevat meer tekens dan toegestaan (> 160 tekens)")},
        {106, QStringLiteral("Geen geldig GSMnr. Een geldig nummer start altijd met de landcode gevolgt door het nummer : bvb 32478123456")},
        {107, QStringLiteral("Geen geldige landcode. U kan geen smsjes versturen naar dit land. Gelieve ons te contacteren of we dit mogelijk kunnen maken.")},
        {108, QStringLiteral("U heeft niet voldoende credits meer")},
        {109, QStringLiteral("De afzendernaam is leeg")},
        {110, QStringLiteral("U maakt gebruik van een afzendernummer, maar deze moet altijd met een +teken beginnen.")},
        {111, QStringLiteral("U maakt gebruik van een ongeldige afzendernaam/nummer. Deze mag maximaal 12 tekens bevatten.")},
        {112, QStringLiteral("U maakt gebruik van een ongeldige landcode")},
        {113, QStringLiteral("Uw afzendernaam/nummer bevat speciale tekens die niet op alle netwerken zijn toegelaten.")},
        {114, QStringLiteral("Geen geldige landcode (land niet toegestaan).")},
        {115, QStringLiteral("Uw account werd geblokkeerd omdat uw betaling nog niet in orde is.")},
        {116, QStringLiteral("Uw account werd geblokkeerd om een bepaalde reden. U kan contact met ons opnemen voor meer informatie.")},
        {117, QStringLiteral("Deze afzendernaam is niet toegestaan.")},
        {118, QStringLiteral("Indien u een lange SMS wil versturen (> 160 tekens) mag deze maximaal 3 berichten lang zijn, (max 153 tekens per bericht) dus maximaal 459 tekens lang.")},
        {119, QStringLiteral("Voor versturen van smsjes naar dit land , kan u de mogelijkheid om lange smsjes (> 160 tekens) te versturen niet gebruiken.")},
        {120, QStringLiteral("Er was een probleem met onze gateway. Gelieve ons te contacteren.")},
        {121, QStringLiteral("U maakt gebruik van een verzending op vooraf opgegeven datum/tijd maar de datum ligt in het verleden of is niet juist !")},
        {150, QStringLiteral("Onze module is tijdelijk buiten gebruik wegens werkzaamheden.")},
    };
    return texts.value(code);
}

// Code 0 must stay unlisted here, since SendMessage uses it for an answer without a readable code.
QString ClickatellErrorText(int code)
{
    static const QHash<int, QString> texts = {
        {1, QStringLiteral("Login gegevens incorrect doorgegeven")},
        {2, QStringLiteral("Login gegevens incorrect")},
        {3, QStringLiteral("Sessie timeout")},
        {5, QStringLiteral("Ontbrekende sessie gegevens")},
        {7, QStringLiteral("IP Lockdown verbroken")},
        {101, QStringLiteral("Ongeldige of ontbrekende parameters")},
        {102, QStringLiteral("User data header is incorrect")},
        {103, QStringLiteral("Onbekend API bericht ID")},
        {104, QStringLiteral("Onbekend client bericht ID")},
        {105, QStringLiteral("Ongeldig bestemmelingr telefoon adres")},
        {106, QStringLiteral("Ongeldig afzender telefoon adres")},
        {107, QStringLiteral("Leeg bericht")},
        {108, QStringLiteral("Ongeldige of ontbrekende API ID")},
        {109, QStringLiteral("Ontbrekendbericht ID")},
        {113, QStringLiteral("Maximum aantal bericht delen overschreden (bericht te lang)")},
        {114, QStringLiteral("Kan bericht niet afleveren bij bestemmeling")},
        {115, QStringLiteral("Bericht is verlopen (niet meer geldig)")},
        {116, QStringLiteral("Ongeldige UNICODE data")},
        {120, QStringLiteral("Ongeldige aflever tijd")},
        {121, QStringLiteral("Bestemmeling geblokkeerd")},
        {122, QStringLiteral("Bestemmeling geblokkeerd")},
        {123, QStringLiteral("Afzender niet geregistreerd")},
        {128, QStringLiteral("Bestemmeling verwijderd")},
        {130, QStringLiteral("Maximaal aantal berichten bereikt")},
        {201, QStringLiteral("Ongeldig batch ID")},
        {202, QStringLiteral("Ontbrekend batch sjabloon")},
        {301, QStringLiteral("Niet genoeg krediet")},
        {901, QStringLiteral("Interne fout, Probeer opnieuw")},
    };
    return texts.value(code);
}

// Status 200 is handled before this lookup. Entry 100 also serves a status that is not a number,
// so removing it would change the text for that case.
QString RingRingStatusText(int status)
{
    static const QHash<int, QString> texts = {
        {10, QStringLiteral("Invalid APIKey")},
        {11, QStringLiteral("Invalid CampaignId")},
        {12, QStringLiteral("Invalid Msisdn")},
        {13, QStringLiteral("Invalid Message")},
        {14, QStringLiteral("Invalid Shortcode")},
        {15, QStringLiteral("Invalid IsRealMessage")},
        {16, QStringLiteral("Invalid TimeValidity")},
        {17, QStringLiteral("Invalid Reference (500 chars MAX)")},
        {20, QStringLiteral("No JSON")},
        {30, QStringLiteral("APIKey not allowed for this method")},
        {31, QStringLiteral("Campaign not found for this CampaignId")},
        {32, QStringLiteral("Campaign not open")},
        {33, QStringLiteral("Shortcode not configured for this Campaign")},
        {99, QStringLiteral("Internal server error")},
        {100, QStringLiteral("Invalid status")},
    };
    return texts.value(status);
}

namespace {

// Describes one gateway for the messenger manager. Each setting is written as name=caption, and
// the name before the "=" must equal the one the class passes to GetSetting; otherwise the class
// would look for a setting that the definition does not offer.
template <class TGateway>
TMessengerDefinition Definition(const QString& name, int type, const QString& description, const QStringList& settings)
{
    TMessengerDefinition d;
    d.Name = name;
    d.Type = type;
    d.Description = description;
    d.Kind = TMessageKind::mkSMS;
    d.Settings = settings;
    // Each call makes a new messenger, so client, base request and template belong to one
    // messenger and are not shared.
    d.Factory = [] { return std::unique_ptr<TMessenger>(new TGateway()); };
    return d;
}

} // namespace

// Registers the gateways that need no data from the database, with one of them optional. Passing
// false only skips that registration; it does not take back an earlier one.
void RegisterSMSProviders(bool clickatell)
{
    TMessengerManager& m = MessengerManager();
    m.RegisterMessenger(Definition<TSMSToolsMessenger>(
        QStringLiteral("SMSTools"), mtSMSTools, QStringLiteral("SMS-Tools SMS gateway via HTTP"),
        {QStringLiteral("UserName=Gebruikersnaam bij sms-tools"), QStringLiteral("password=Wachtwoord bij sms-tools"),
         QStringLiteral("From=Afzender")}));
    m.RegisterMessenger(Definition<TSMS4lessMessenger>(
        QStringLiteral("SMS4less"), mtSMS4less, QStringLiteral("SMS4less SMS gateway via HTTP"),
        {QStringLiteral("UserName=Email bij sms4less"), QStringLiteral("password=Wachtwoord bij sms4less"),
         QStringLiteral("From=Afzender")}));
    if (clickatell)
        m.RegisterMessenger(Definition<TClickaTellMessenger>(
            QStringLiteral("ClickATell"), mtClickatell, QStringLiteral("Clickatell SMS gateway via HTTP"),
            {QStringLiteral("UserName=Gebruikersnaam bij clickatell"),
             QStringLiteral("password=Wachtwoord bij clickatell"), QStringLiteral("API_ID=API sleutel (ID)"),
             QStringLiteral("Sender=Afzender (optioneel, geregistreerd bij clickatell)")}));
}

// Brings the registration in line with the flag and can be called again when it changes: true
// registers the gateway, false removes it if an earlier call had registered it.
void RegisterDBDefinedSMSProviders(bool ringRing)
{
    TMessengerManager& m = MessengerManager();
    if (ringRing) {
        m.RegisterMessenger(Definition<TRingRingMessenger>(
            QStringLiteral("RingRing"), mtRingRing, QStringLiteral("RingRing SMS gateway van DigiPolis Antwerpen"),
            {QStringLiteral("APIKey=API Key van Digipolis voor RingRing"),
             QStringLiteral("CampaignID=Campaign ID van Digipolis voor RingRing"),
             QStringLiteral("ShortCode=Short code van Digipolis voor RingRing")}));
    } else if (m.FindDefinition(QStringLiteral("RingRing")) != nullptr) {
        m.RemoveMessenger(QStringLiteral("RingRing"));
    }
}

// Copies the addresses from an opened settings file into the shared table. The four names must
// match what the EndpointKey methods return, apart from case; a new gateway needs its key added
// here.
void LoadGatewayEndpoints(TCustomIniFile& ini)
{
    for (const char* key : {"SMSToolsURL", "SMS4lessURL", "ClickatellURL", "RingRingURL"}) {
        const QString k = QString::fromLatin1(key);
        // Takes the lock for each key separately, so the file is not read while the mutex is held.
        SetGatewayEndpoint(k, ini.ReadString(cEndpointSection, k, QString()));
    }
}

// Looks in the shared table first and turns to the user's settings file only when the key has no
// entry there. An entry counts even when its value is empty.
QString GatewayEndpoint(const QString& key)
{
    {
        TGatewayConfig& config = Config();
        // The inner block releases the mutex before the settings file is opened, so slow file
        // access does not hold up other threads.
        QMutexLocker locker(&config.Lock);
        const auto it = config.Endpoints.constFind(key.toLower());
        if (it != config.Endpoints.cend())
            return it.value();
    }
    // Not set by the program: the user's settings file, read each time so a
    // changed address counts at the next sending.
    try {
        return Cliconf::CreateIniFile(QString(), false)->ReadString(cEndpointSection, key, QString()).trimmed();
    } catch (const EQumoError&) {
        return QString(); // no application key (yet): no settings file
    }
}

// Sets or replaces the address for a key. It is not checked here; StartSending does that, so a
// messenger already in a run keeps its address until the next one.
void SetGatewayEndpoint(const QString& key, const QString& url)
{
    TGatewayConfig& config = Config();
    QMutexLocker locker(&config.Lock);
    config.Endpoints.insert(key.toLower(), url.trimmed());
}

// Applies from the next StartSending on; an empty path returns to a client without a CA file of
// its own.
void SetGatewayCAFile(const QString& path)
{
    TGatewayConfig& config = Config();
    QMutexLocker locker(&config.Lock);
    config.CAFile = path;
}

// The handler is given to each client created afterwards. An empty function switches this off for
// later runs, since StartSending tests it before passing it on.
void SetGatewayLog(std::function<void(const THttpLogEntry&)> handler)
{
    TGatewayConfig& config = Config();
    QMutexLocker locker(&config.Lock);
    config.Log = std::move(handler);
}

} // namespace Smsgateways

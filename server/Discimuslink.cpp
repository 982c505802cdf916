/*
 * Sends the server's two kinds of request to the register, a query and a removal, as JSON over
 * POST. Both go through MaakAanroep, which reads the settings of the session anew, so no state is
 * kept between calls. They part ways on failure: Raadpleeg turns a missing link, a network error
 * or a refusal into an outcome, while VerwijderRecord raises. The request body has to be set after
 * MaakAanroep, because that function replaces the request it is given.
 */
#include "Discimuslink.h"

#include "Embeddedserver.h"
#include "Serversettings.h"
#include "comn/Qumoutils.h"
#include "net/Restclient.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

namespace Discimuslink {

namespace {

// Reads the file at the moment of the call, so a replaced token counts from the next call on. An
// unreadable file and an empty one raise different texts, which tells the installer what to look
// at.
QString Token(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        Qumoutils::RaiseServerError(
            QStringLiteral("Het Discimus-register is niet bereikbaar: het toegangsbestand van de verbinding kan niet "
                           "gelezen worden."));
    // Trimming drops the newline that editors put at the end of a file; left in, it would end up
    // inside the Authorization header.
    const QString token = QString::fromUtf8(f.readAll()).trimmed();
    if (token.isEmpty())
        Qumoutils::RaiseServerError(
            QStringLiteral("Het Discimus-register is niet bereikbaar: het toegangsbestand van de verbinding is leeg."));
    return token;
}

// Looks for a reason in three places, from most to least specific: the JSON "melding", the start
// of the body, the HTTP status text. A body {"melding": "Onbekend"} gives "Onbekend"; an HTML
// error page gives its first 200 characters; an empty body gives the status text.
QString Weigering(const TQumoRestResponse& response)
{
    const QJsonDocument json = response.JSONValue();
    QString reden = json.isObject() ? json.object().value(QStringLiteral("melding")).toString() : QString();
    if (reden.isEmpty())
        reden = response.Content().trimmed().left(200);
    if (reden.isEmpty())
        reden = response.StatusText();
    return reden;
}

} // namespace

QString NietBereikbaarMelding()
{
    return QStringLiteral("Het Discimus-register van het departement is niet bereikbaar: er is op deze server geen "
                          "verbinding met het departement ingesteld (serverinstelling \"DiscimusLinkURL\").");
}

namespace {

// The text "0" counts as not set, just like an empty one, so the link can be switched off without
// removing the setting.
bool Ingesteld(TEmbeddedSession& session)
{
    const QString url = Serversettings::Value(session, QStringLiteral("DiscimusLinkURL"));
    return !url.isEmpty() && url != QLatin1String("0");
}

// The client and request of a call to the path; raises EServerError when
// the link is not set or its token cannot be read.
void MaakAanroep(TEmbeddedSession& session, const QString& path, TQumoRestClient& client, TQumoRestRequest& request)
{
    if (!Ingesteld(session))
        Qumoutils::RaiseServerError(NietBereikbaarMelding());
    const QString caFile = Serversettings::Value(session, QStringLiteral("DiscimusLinkCAFile"));
    const QString tokenFile = Serversettings::Value(session, QStringLiteral("DiscimusLinkTokenFile"));
    // A missing or non-numeric setting becomes 0 here, and 0 or less falls back to 30 seconds
    // below.
    const int seconds = Serversettings::Value(session, QStringLiteral("DiscimusLinkTimeout")).toInt();
    client.SetBaseURL(Serversettings::Value(session, QStringLiteral("DiscimusLinkURL")));
    if (!caFile.isEmpty())
        client.SetCAFile(caFile);
    // The client is given milliseconds: "45" becomes 45000, an empty text 30000.
    client.SetTimeout((seconds > 0 ? seconds : 30) * 1000);
    // The callers judge the status themselves, and Weigering needs the response of a failed call
    // to find the reason in it.
    client.SetRaiseExceptionOn500(false);
    request = TQumoRestRequest(TRESTRequestMethod::rmPOST, path);
    // Without a token file the request goes out with no Authorization header.
    if (!tokenFile.isEmpty()) {
        const QString token = Token(tokenFile);
        client.AddSecretValue(token);
        request.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
    }
}

} // namespace

TRaadpleegAntwoord Raadpleeg(TEmbeddedSession& session, const TDiscimusRaadpleging& raadpleging)
{
    TRaadpleegAntwoord antwoord;
    TQumoRestClient client;
    TQumoRestRequest request(TRESTRequestMethod::rmPOST, QStringLiteral("/raadplegingen"));
    try {
        // Caught apart from the call itself, so that a missing setting or an unreadable token is
        // told as NietIngesteld and not as a network failure.
        MaakAanroep(session, QStringLiteral("/raadplegingen"), client, request);
    } catch (const EServerError& e) {
        antwoord.Uitkomst = TRaadpleegUitkomst::NietIngesteld;
        antwoord.Tekst = e.Message();
        return antwoord;
    }
    request.SetJSONBody(QJsonDocument(QJsonObject{{QStringLiteral("raadpleging"), raadpleging.ID},
                                                  {QStringLiteral("calltype"), raadpleging.CallType},
                                                  {QStringLiteral("instellingsnummer"), raadpleging.Instellingsnummer},
                                                  {QStringLiteral("parameters"),
                                                   QJsonArray::fromStringList(raadpleging.Parameters)}}));
    TQumoRestResponse response;
    try {
        response = client.Execute(request);
    } catch (const ENetError& e) {
        antwoord.Uitkomst = TRaadpleegUitkomst::NietBereikbaar;
        antwoord.Tekst = QStringLiteral("Het Discimus-register is niet bereikbaar: ") + e.Message();
        return antwoord;
    }
    // On the two earlier returns no response exists, and Status keeps its 0.
    antwoord.Status = response.StatusCode();
    const QJsonDocument json = response.JSONValue();
    // An "antwoord" that is an empty string is still an answer; one that is missing or of another
    // type is not.
    if (response.StatusCode() == 200 && json.isObject() && json.object().value(QStringLiteral("antwoord")).isString()) {
        antwoord.Uitkomst = TRaadpleegUitkomst::Beantwoord;
        antwoord.Tekst = json.object().value(QStringLiteral("antwoord")).toString();
        return antwoord;
    }
    antwoord.Uitkomst = TRaadpleegUitkomst::Geweigerd;
    // A 200 that gets here carried no usable answer, so a fixed text is given instead of quoting
    // the body as if it were a reason.
    antwoord.Tekst = response.StatusCode() == 200
                         ? QStringLiteral("Het antwoord van het Discimus-register is onleesbaar.")
                         : Weigering(response);
    return antwoord;
}

void VerwijderRecord(TEmbeddedSession& session, const TDiscimusRecord& record)
{
    TQumoRestClient client;
    TQumoRestRequest request(TRESTRequestMethod::rmPOST, QStringLiteral("/verwijderingen"));
    // An EServerError from here is left to pass to the caller, as this function reports by
    // raising.
    MaakAanroep(session, QStringLiteral("/verwijderingen"), client, request);
    request.SetJSONBody(QJsonDocument(QJsonObject{{QStringLiteral("recordtype"), record.RecordType},
                                                  {QStringLiteral("sleutel"), record.Sleutel},
                                                  {QStringLiteral("discimusId"), record.DiscimusID},
                                                  {QStringLiteral("instellingsnummer"), record.Instellingsnummer},
                                                  {QStringLiteral("soortProgramma"), record.SoortProgramma}}));
    TQumoRestResponse response;
    try {
        response = client.Execute(request);
    } catch (const ENetError& e) {
        Qumoutils::RaiseServerError(QStringLiteral("Het Discimus-register is niet bereikbaar: %s"), {e.Message()});
    }
    // The body of a success is not looked at, since a 204 has none.
    if (response.StatusCode() != 200 && response.StatusCode() != 204)
        Qumoutils::RaiseServerError(QStringLiteral("Discimus weigerde het verwijderen van sleutel %s (%d): %s"),
                                    {record.Sleutel, response.StatusCode(), Weigering(response)});
}

} // namespace Discimuslink

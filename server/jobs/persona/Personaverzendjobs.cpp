/*
 * Sends stored notifications to the platform and keeps what came back. Prepare lists the waiting
 * ones under one batch number and Execute sends one per call; ExecuteVerwijdering makes a
 * withdrawal and sends it in the same call. Both sending routes meet in SendAndStore: Verstuur
 * does the HTTP work and returns an outcome without touching the tables, after which the
 * notification, its id record and sometimes the staff member are updated. PrepareRL10InGroep
 * stands apart: it only fills job rows with hours. UnitCondition is shared with the overview job.
 */
#include "persona/Personaverzendjobs.h"

#include "Embeddedserver.h"
#include "Serversettings.h"
#include "comn/Qumoutils.h"
#include "net/Restclient.h"
#include "net/Secrets.h"
#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaJobdata.h"
#include "persona/PersonaUtils.h"
#include "persona/PersonaVaaVragen.h"
#include "persona/PersonaVragen.h"
#include "rtl/Literal.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QVariantList>

#include <memory>

using Qumoutils::RaiseServerError;

namespace {

using namespace Personaverzendjobs;

// Bit 8 of PEM_FLAGS: the stored request and answer use the short keys.
constexpr int cCompactForm = 8;

// Gives the number as it is bound to PEM_STATUS.
int Status(TPersonaMeldingStatus status)
{
    return int(status);
}

// The request of the job's one value; raises for anything else.
void ReadRequest(const QVariant& jobData, TPersonaSendMeldingenJobDataRequest& request)
{
    const QVariantList data = jobData.toList();
    const QString json = data.isEmpty() ? jobData.toString() : data.at(0).toString();
    try {
        // Blank text joins malformed JSON in the catch below, so every unreadable request raises
        // the same error.
        if (json.trimmed().isEmpty())
            throw EQumoError(QString());
        request.FromJsonString(json, false);
    } catch (const Exception&) {
        RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobPersonaMeldingenVerzenden});
    }
}

// Only a user who may open one of the sending screens sends.
void RequireVerzendRecht(TEmbeddedSession& session)
{
    for (const char* scherm : PersonaTypes::cVerzendSchermen)
        if (session.UserRights(S(scherm)) & urRead)
            return;
    RaiseServerError(QStringLiteral("Onvoldoende rechten om Persona meldingen te verzenden."));
}

// Repeats the right check although Execute has its own, because the job is registered with "*" and
// each step must guard itself.
void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireVerzendRecht(session);
    TPersonaSendMeldingenJobDataRequest request;
    ReadRequest(jobData, request);
    if (request.MeldingenVanID() == -1)
        return;
    // Decided once for the whole list. While the period is closed the query skips type 10, and
    // those notifications simply stay waiting for a later run.
    const bool plage = TPersonaUtils::PlagePeriodeOpen(session.UserID(), session.GetServerDateTime());
    // One number for the whole job, kept in J_INTEGER2 of each row. Execute reads it back from
    // there, so notifications sent by separate calls still share a batch.
    const qint64 batch = session.NextGeneratorValue(S("GEN_PERSONABATCH"));
    // The plage test stands beside the type filter, not instead of it: asking for TYPE 10 while
    // the period is closed gives no rows.
    QSqlQuery q = session.Exec(S("SELECT PEM_ID FROM PERSONAMELDING WHERE PEM_STATUS IN (0, 1) AND ") +
                                   UnitCondition(request.MeldingenVan()) +
                                   S(" AND (:TYPE = -1 OR PEM_TYPEMELDING = :TYPE) "
                                     "AND (:PLAGE = 1 OR PEM_TYPEMELDING <> 10) ORDER BY PEM_ID"),
                               {{S("AID"), request.MeldingenVanID()},
                                {S("TYPE"), request.TypeMelding()},
                                {S("PLAGE"), plage ? 1 : 0}});
    // Read to the end before the inserts start, so that no statement runs in the middle of this
    // result.
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    for (const qint64 id : ids)
        session.InsertJobRow(JobPersonaMeldingenVerzenden, jobID, 0,
                             {{S("J_INTEGER1"), id}, {S("J_INTEGER2"), batch}, {S("J_BOOLEAN1"), S("-")}});
}

// One stored notification with everything Verstuur needs. It is filled by ReadMelding, also right
// after job 516 has inserted one, so what is sent is what the table holds.
struct TMelding
{
    qint64 ID = 0;
    qint64 PersoneelID = 0;
    TPersonaMeldingTypes Type = TPersonaMeldingTypes::GetPersoon;
    THTTPMethod Method = THTTPMethod::mtPOST;
    int Status = 0;
    int Flags = 0;
    // Kept as a plain number because Verstuur has to test its range before it can be used as a
    // TEnvironment.
    int Omgeving = 0;
    QString Request;
    // A QVariant so that NULL stays distinct from 0: without an id record SendAndStore skips the
    // PERSONAID update.
    QVariant PersonaIDRecord;
    // This and the next two are the candidates for the id in the path: the national number, the
    // person's platform id and the object's platform id. Verstuur picks one by the class of the
    // request.
    QString Insz;
    QString PersoonID;
    QString ObjectID;
};

TMelding ReadMelding(TEmbeddedSession& session, qint64 pemID)
{
    // The outer joins keep a notification readable when its staff member or id record is absent;
    // those ids are then empty. Only a missing PERSONAMELDING row raises.
    QSqlQuery q = session.Exec(
        S("SELECT PEM_ID, PEM_PERSONEEL_FK, PEM_TYPEMELDING, PEM_METHOD, PEM_STATUS, PEM_FLAGS, PEM_OMGEVING, "
          "PEM_REQUESTDATA, PEM_PERSONAID_FK, PS_RIJKSREGISTERNUMMER, PS_PERSONAID, PID_PERSONAID "
          "FROM PERSONAMELDING LEFT JOIN PERSONEEL ON PS_ID = PEM_PERSONEEL_FK "
          "LEFT JOIN PERSONAID ON PID_ID = PEM_PERSONAID_FK WHERE PEM_ID = :PEM_ID"),
        {{S("PEM_ID"), pemID}});
    if (!q.next())
        RaiseServerError(QStringLiteral("Persona melding %d bestaat niet."), {pemID});
    TMelding m;
    m.ID = q.value(0).toLongLong();
    m.PersoneelID = q.value(1).toLongLong();
    m.Type = TPersonaMeldingTypes(q.value(2).toInt());
    m.Method = THTTPMethod(q.value(3).toInt());
    m.Status = q.value(4).toInt();
    m.Flags = q.value(5).toInt();
    m.Omgeving = q.value(6).toInt();
    m.Request = q.value(7).toString();
    m.PersonaIDRecord = q.value(8);
    m.Insz = q.value(9).toString();
    m.PersoonID = q.value(10).toString();
    m.ObjectID = q.value(11).toString();
    return m;
}

// The outcome of one send.
struct TUitkomst
{
    // The defaults describe a failure, so an outcome counts as sent only where Verstuur says so.
    TPersonaMeldingStatus Status = TPersonaMeldingStatus::QumoFout;
    QString Response;
    // Ignored when Status is QumoFout, because SendAndStore then leaves the id record as it was.
    TPersonaIDStatus ObjectStatus = TPersonaIDStatus::isFout;
    QString PersonaID; // the platform id the answer carries
    QString Reden;     // why it was not processed: the first error line
};

// A check result or a reason of our own as the stored error answer.
QString FoutAntwoord(const TFoutBerichten* fouten, const QString& reden, bool compact)
{
    // Failures found on this side get the shape of the platform's own error answer, so
    // PEM_RESPONSE can be read in one way whatever went wrong. Check lines come first, a reason of
    // our own last.
    TPersonaFoutAntwoord antwoord;
    if (fouten)
        for (int i = 0; i < fouten->Count(); ++i) {
            const TFoutBericht* f = fouten->Items(i);
            antwoord.uitzonderingen()->AddFoutBericht(f->identificatie(), f->diagnose(), f->type());
        }
    if (!reden.isEmpty())
        antwoord.uitzonderingen()->AddFoutBericht(QString(), reden, S("FOUT"));
    // The argument runs opposite to compact: true asks for the long keys.
    return antwoord.ToJsonString(!compact);
}

// There is no default label, so a method added to the enumeration can be noticed by the compiler.
// A value outside the four ends at the last return, as POST.
TRESTRequestMethod RestMethod(THTTPMethod method)
{
    switch (method) {
    case THTTPMethod::mtPOST:
        return TRESTRequestMethod::rmPOST;
    case THTTPMethod::mtPUT:
        return TRESTRequestMethod::rmPUT;
    case THTTPMethod::mtGET:
        return TRESTRequestMethod::rmGET;
    case THTTPMethod::mtDELETE:
        return TRESTRequestMethod::rmDELETE;
    }
    return TRESTRequestMethod::rmPOST;
}

// Rebuilds the request, checks it, sends it and sorts the result into four outcomes. A problem
// before sending is QumoFout, a 2xx answer Verzonden, error lines with a status below 500
// PersonaFout, and the rest CommunicatieFout. For example, 400 with error lines is PersonaFout,
// while 400 without them and 503 with them are both CommunicatieFout.
TUitkomst Verstuur(TEmbeddedSession& session, const TMelding& m)
{
    const bool compact = (m.Flags & cCompactForm) != 0;
    TUitkomst uit;
    // Fills uit by reference and returns a copy, so "return qumoFout(...)" ends the send at once.
    // Without a reason of its own it takes the first check line, so that the user's message has
    // something to show.
    const auto qumoFout = [&](const TFoutBerichten* fouten, const QString& reden) {
        uit.Status = TPersonaMeldingStatus::QumoFout;
        uit.Response = FoutAntwoord(fouten, reden, compact);
        uit.Reden = reden;
        if (uit.Reden.isEmpty() && fouten && fouten->Count() > 0)
            uit.Reden = fouten->Items(0)->diagnose();
        return uit;
    };

    const TClassInfo* cls = nullptr;
    try {
        // The stored type and method choose the class, and the JSON is then read into it. A pair
        // without a request becomes a stored outcome here, not a server error.
        cls = &TPersonaUtils::GetVraagClass(m.Type, m.Method);
    } catch (const EQumoError& e) {
        return qumoFout(nullptr, e.Message());
    }
    // created keeps the object alive for the whole method; vraag only borrows it and must not
    // outlive it.
    std::unique_ptr<TPersistent> created(cls->Create());
    auto* vraag = dynamic_cast<TPersonaVraag*>(created.get());
    if (!vraag)
        return qumoFout(nullptr, QStringLiteral("Geen vraag voor dit type melding."));
    try {
        vraag->FromJsonString(m.Request, compact);
    } catch (const Exception& e) {
        return qumoFout(nullptr, QStringLiteral("De bewaarde vraag kan niet gelezen worden: %1").arg(e.Message()));
    }
    // The path names the platform's id of the person (or, for a
    // consultation of the id, the national number) or of the object.
    if (dynamic_cast<TGetPersoonVraag*>(vraag))
        vraag->SetEndpointID(m.Insz);
    else if (dynamic_cast<TPersonaPersoonVraag*>(vraag))
        vraag->SetEndpointID(m.PersoonID);
    else if (vraag->EndpointID().isEmpty())
        vraag->SetEndpointID(m.ObjectID);
    // A change or withdrawal of a benefit names the object it is about; the
    // lease's id is not part of the stored request.
    if (auto* voordeel = dynamic_cast<TBaseVoordeelVraag*>(vraag); voordeel && voordeel->personaID().isEmpty())
        voordeel->SetpersonaID(vraag->EndpointID());
    // Like the benefit's id above, this is filled only when empty and before Validate, so the
    // check sees the completed request.
    if (auto* lease = dynamic_cast<TVAAFietsleaseAanvraag*>(vraag); lease && lease->fietslease_melding_id().isEmpty())
        lease->Setfietslease_melding_id(vraag->EndpointID());
    TQumoCheckVraagResult check;
    vraag->Validate(&check);
    // Nothing has been sent yet: the check lines themselves become the stored answer.
    if (check.HasErrors())
        return qumoFout(check.fouten(), QString());

    const int env = m.Omgeving;
    // The number comes from the table, so it is tested before the cast that turns it into an index
    // of cPersonaEnvironments.
    if (env < 0 || env >= PersonaTypes::EnumCount<TEnvironment>)
        return qumoFout(nullptr, QStringLiteral("Onbekende Persona omgeving %1.").arg(env));
    const TEnv& omgeving = PersonaTypes::cPersonaEnvironments[TEnvironment(env)];
    const QString code = omgeving.Code.toString();
    // The setting's name ends in the environment's code, so each environment has its own address.
    // There is no fallback to another one: an empty setting stops the send.
    const QString urlSetting = S("PersonaURL_") + code;
    const QString url = Serversettings::Value(session, urlSetting);
    if (url.isEmpty())
        return qumoFout(nullptr, QStringLiteral("Er is geen adres van het Persona platform ingesteld voor de omgeving "
                                                "%1 (serverinstelling \"%2\").")
                                     .arg(code, urlSetting));

    TQumoRestClient client;
    client.SetBaseURL(url);
    const QString caFile = Serversettings::Value(session, S("PersonaCAFile"));
    if (!caFile.isEmpty())
        client.SetCAFile(caFile);
    const int seconds = Serversettings::Value(session, S("PersonaTimeout")).toInt();
    // The setting is in seconds, the client takes milliseconds: 45 gives 45000. An absent,
    // unreadable, zero or negative setting gives 30000.
    client.SetTimeout((seconds > 0 ? seconds : 30) * 1000);
    // A status of 500 has to come back as an ordinary response, so that the end of this method can
    // store its number and status text.
    client.SetRaiseExceptionOn500(false);
    // Endpoint() is read here, so the ids must have been set above. Filling the three places in
    // one arg() call keeps a "%1" inside one of the values from being taken for a placeholder.
    TQumoRestRequest request(RestMethod(vraag->HttpMethod()),
                             S("/%1/%2/%3").arg(vraag->api(), vraag->version(), vraag->Endpoint()));
    request.SetAccept(S("application/json"));
    if (omgeving.TokenAuthentication) {
        const QString tokenSetting = S("PersonaToken_") + code;
        QString token;
        try {
            // The token is opened only at the moment of use. If that fails, the stored reason
            // names the setting and carries neither its value nor the exception's text.
            token = Secrets::Open(Serversettings::Value(session, tokenSetting));
        } catch (const Exception&) {
            return qumoFout(nullptr, QStringLiteral("Het toegangstoken van het Persona platform (serverinstelling "
                                                    "\"%1\") kan niet geopend worden.")
                                         .arg(tokenSetting));
        }
        if (token.isEmpty())
            return qumoFout(nullptr, QStringLiteral("Er is geen toegangstoken van het Persona platform ingesteld "
                                                    "voor de omgeving %1 (serverinstelling \"%2\").")
                                         .arg(code, tokenSetting));
        client.AddSecretValue(token);
        request.AddHeader(S("Authorization"), S("Bearer ") + token);
    }
    // GET and DELETE go out without a body. What is sent has the long keys, also when the stored
    // request uses the short ones.
    if (vraag->HttpMethod() == THTTPMethod::mtPOST || vraag->HttpMethod() == THTTPMethod::mtPUT)
        request.SetBody(vraag->ToJsonString(true).toUtf8(), S("application/json"));

    TQumoRestResponse response;
    try {
        response = client.Execute(request);
    } catch (const ENetError& e) {
        // No answer came, so the platform has given no verdict: the object's record goes to
        // isTeVerzenden and not to isFout.
        TPersonaFoutAntwoord fout;
        fout.uitzonderingen()->AddFoutBericht(QString(), e.Message(), S("FOUT"));
        uit.Status = TPersonaMeldingStatus::CommunicatieFout;
        uit.Response = fout.ToJsonString(!compact);
        uit.ObjectStatus = TPersonaIDStatus::isTeVerzenden;
        uit.Reden = e.Message();
        return uit;
    }
    const int http = response.StatusCode();
    if (http >= 200 && http < 300) {
        uit.Status = TPersonaMeldingStatus::Verzonden;
        uit.ObjectStatus = TPersonaIDStatus::isOK;
        // The raw content is set first and stays when there is no answer class or when reading the
        // answer fails below.
        uit.Response = response.Content();
        if (const TClassInfo* antwoordClass = vraag->AntwoordClass()) {
            std::unique_ptr<TPersistent> a(antwoordClass->Create());
            if (auto* antwoord = dynamic_cast<TPersonaSuccesAntwoord*>(a.get())) {
                try {
                    // A success without content, such as a 204, is not parsed; the empty answer
                    // object is then stored.
                    if (!response.Content().trimmed().isEmpty())
                        antwoord->FromJsonString(response.Content(), false);
                    uit.PersonaID = antwoord->PersonaID();
                    // Written again in the key form of the notification's flags, so the stored
                    // request and answer match.
                    uit.Response = antwoord->ToJsonString(!compact);
                } catch (const Exception&) {
                    // An answer of another shape is kept as it came.
                }
            }
        }
        return uit;
    }
    // An error answer of the platform: its lines; a gateway's error page
    // (no such answer) counts as a failed communication.
    TPersonaFoutAntwoord fout;
    // Becomes true only for a JSON object that can be read as an error answer and holds at least
    // one line. A parse failure leaves it false and is not reported separately.
    bool platform = false;
    if (response.JSONValue().isObject()) {
        try {
            fout.FromJsonString(response.Content(), false);
            platform = fout.uitzonderingen()->Count() > 0;
        } catch (const Exception&) {
        }
    }
    if (platform && http < 500) {
        uit.Status = TPersonaMeldingStatus::PersonaFout;
        uit.ObjectStatus = TPersonaIDStatus::isFout;
        uit.Response = fout.ToJsonString(!compact);
        // Item 0 exists, because platform is true only with a count above zero.
        uit.Reden = fout.uitzonderingen()->Items(0)->diagnose();
        return uit;
    }
    TPersonaFoutAntwoord comm;
    // Gives, for example, "Het Persona platform antwoordde 503 Service Unavailable". The text is
    // both the stored error line and the reason shown to the user.
    uit.Reden = QStringLiteral("Het Persona platform antwoordde %1 %2").arg(http).arg(response.StatusText());
    comm.uitzonderingen()->AddFoutBericht(QString::number(http), uit.Reden, S("FOUT"));
    // This is the status that job 509 can set back to waiting; a PersonaFout is not picked up
    // there.
    uit.Status = TPersonaMeldingStatus::CommunicatieFout;
    uit.ObjectStatus = TPersonaIDStatus::isTeVerzenden;
    uit.Response = comm.ToJsonString(!compact);
    return uit;
}

// Sends one stored notification and keeps what came back: its status and
// answer, the batch, the object's platform id and status, and for a
// consultation of the person the staff member's Persona id.
TUitkomst SendAndStore(TEmbeddedSession& session, const TMelding& m, const QVariant& batch)
{
    const TUitkomst uit = Verstuur(session, m);
    // The time and the user are written after a failed attempt too, so they tell of the last
    // attempt and not of the last success. A NULL batch keeps the number the notification already
    // had.
    session.Exec(S("UPDATE PERSONAMELDING SET PEM_STATUS = :STATUS, PEM_RESPONSE = :RESPONSE, "
                   "PEM_BATCHID = COALESCE(CAST(:BATCH AS INTEGER), PEM_BATCHID), PEM_VERZONDENOP = :QUMO_NOW, "
                   "PEM_VERZONDENDOOR_FK = :QUMO_USERID, PEM_VERANDERDDOOR = :QUMO_USER, PEM_VERANDERDOP = :QUMO_NOW "
                   "WHERE PEM_ID = :PEM_ID"),
                 {{S("STATUS"), Status(uit.Status)},
                  {S("RESPONSE"), uit.Response},
                  {S("BATCH"), batch},
                  {S("PEM_ID"), m.ID}});
    // QumoFout arises only before the HTTP call, so the platform's view of the object cannot have
    // changed and the id record is left alone.
    if (!m.PersonaIDRecord.isNull() && uit.Status != TPersonaMeldingStatus::QumoFout) {
        // Only a DELETE that the platform accepted marks the object as deleted; a failed one takes
        // the status of its outcome.
        const bool delete_ = uit.Status == TPersonaMeldingStatus::Verzonden && m.Method == THTTPMethod::mtDELETE;
        // The id in a GetPersoon answer belongs to the person, not to the object, and goes to
        // PERSONEEL below. An answer without an id does not wipe the one already known.
        const bool nieuwID = uit.Status == TPersonaMeldingStatus::Verzonden && !uit.PersonaID.isEmpty() &&
                             m.Type != TPersonaMeldingTypes::GetPersoon;
        session.Exec(S("UPDATE PERSONAID SET PID_STATUS = :STATUS, "
                       "PID_PERSONAID = CASE WHEN :NIEUW = 1 THEN :PERSONAID ELSE PID_PERSONAID END, "
                       "PID_VERANDERDDOOR = :QUMO_USER, PID_VERANDERDOP = :QUMO_NOW WHERE PID_ID = :PID_ID"),
                     {{S("STATUS"), int(delete_ ? TPersonaIDStatus::isDeleted : uit.ObjectStatus)},
                      {S("NIEUW"), nieuwID ? 1 : 0},
                      {S("PERSONAID"), uit.PersonaID},
                      {S("PID_ID"), m.PersonaIDRecord}});
    }
    if (uit.Status == TPersonaMeldingStatus::Verzonden && m.Type == TPersonaMeldingTypes::GetPersoon &&
        !uit.PersonaID.isEmpty())
        session.Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = :PERSONAID WHERE PS_ID = :PS_ID"),
                     {{S("PERSONAID"), uit.PersonaID}, {S("PS_ID"), m.PersoneelID}});
    return uit;
}

// Sends one notification per call. The answer is the bare status text on success and a sentence
// with number, status and reason otherwise; a failed send is not raised, since its outcome has
// already been stored.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireVerzendRecht(session);
    TPersonaSendMeldingenJobDataRequest request;
    ReadRequest(jobData, request);
    // Stays NULL when there is neither a job row nor a wish for a batch; SendAndStore then keeps
    // the number in the table.
    QVariant batch;
    if (jobID > 0 && request.JID() > 0) {
        // Row id, job, job type and notification must all match, so a row of another job, or one
        // paired with another notification, is refused before anything is sent.
        QSqlQuery row = session.Exec(S("SELECT J_INTEGER2 FROM JOBDATA WHERE J_ID = :J_ID AND J_JOBID = :JOBID "
                                       "AND J_JOBTYPE = :JOBTYPE AND J_INTEGER1 = :PEM_ID"),
                                     {{S("J_ID"), request.JID()},
                                      {S("JOBID"), jobID},
                                      {S("JOBTYPE"), JobPersonaMeldingenVerzenden},
                                      {S("PEM_ID"), request.PEMID()}});
        if (!row.next())
            RaiseServerError(QStringLiteral("Persona melding %d hoort niet bij deze verzending."), {request.PEMID()});
        batch = row.value(0);
    } else if (request.NeedBatch()) {
        batch = session.NextGeneratorValue(S("GEN_PERSONABATCH"));
    }
    const TMelding m = ReadMelding(session, request.PEMID());
    // Tested again at this point because the status may have changed since Prepare listed it.
    // Without the test a notification that was sent in the meantime would go out a second time.
    if (!PersonaTypes::PersonaSendingStatus.contains(TPersonaMeldingStatus(m.Status)))
        RaiseServerError(QStringLiteral("Persona melding %d wacht niet meer om verzonden te worden."), {m.ID});

    const TUitkomst uit = SendAndStore(session, m, batch);
    const QString status = PersonaTypes::cPersonaMeldingStatus[uit.Status].toString();
    if (uit.Status == TPersonaMeldingStatus::Verzonden)
        return TJobResult{status};
    // The number is filled in first, the status and reason together in one call, so a "%" sequence
    // in the platform's own text is not replaced.
    return TJobResult{QStringLiteral("Persona melding %1 kon niet verzonden worden: %2 (%3)")
                          .arg(m.ID)
                          .arg(status, uit.Reden)};
}

// Job 516: the deletion of a plage assignment, a benefit in kind or a
// bicycle lease, recorded and withdrawn at the platform at once.
TJobResult ExecuteVerwijdering(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const auto bad = [] {
        RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobPersonaVerwijdering});
    };
    // The values are the institution (may be null), the staff member, the record's id, its id kind
    // and a text.
    if (data.size() != 5)
        bad();
    bool ok = false;
    const int psID = data.at(1).toInt(&ok);
    if (!ok)
        bad();
    const qint64 recordID = data.at(2).toLongLong(&ok);
    if (!ok)
        bad();
    const int idType = data.at(3).toInt(&ok);
    if (!ok)
        bad();
    // These two flags split three families; what is neither a lease nor a plage is handled as a
    // benefit in kind. They choose the right, the table and the id kinds below, so a new kind must
    // be added in all three places.
    const bool lease = idType == FietsLeaseIDType;
    const bool plage = idType == PlageIDType;
    // The right can be tested only now that the kind is known, and it comes before the first query
    // and the first write.
    session.RequireRight(plage   ? S("TPersonaPersoneelForm")
                         : lease ? S("TPSFietsLeaseForm")
                                 : S("TPSVoordeelAlleAardForm"),
                         urDelete);
    // The record must belong to the staff member: a plage assignment names the person directly,
    // the other two do so through the service relation. It must also still exist, so this job has
    // to run before the record itself is deleted.
    QSqlQuery q = session.Exec(
        plage   ? S("SELECT COUNT(*) FROM PERSONAPLAGE WHERE PP_ID = :ID AND PP_PERSONEEL_FK = :PS_ID")
        : lease ? S("SELECT COUNT(*) FROM FIETSLEASE JOIN DIENSTVERBAND ON DV_ID = FL_DIENSTVERBAND_FK "
                    "WHERE FL_ID = :ID AND DV_PERSONEEL_FK = :PS_ID")
                : S("SELECT COUNT(*) FROM VOORDEELALLEAARD JOIN DIENSTVERBAND ON DV_ID = VAA_DIENSTVERBAND_FK "
                    "WHERE VAA_ID = :ID AND DV_PERSONEEL_FK = :PS_ID"),
        {{S("ID"), recordID}, {S("PS_ID"), psID}});
    // COUNT(*) gives a row even when nothing matches, so the value 0 is the real "not found".
    if (!q.next() || q.value(0).toInt() == 0)
        RaiseServerError(QStringLiteral("Serverjob %d: onbekend record %d van personeelslid %d"),
                         {JobPersonaVerwijdering, recordID, psID});
    // A null institution stays NULL; toInt() alone would turn it into 0.
    const QVariant isID = data.at(0).isNull() ? QVariant() : QVariant(data.at(0).toInt());
    // The fifth value (the session's platform text) is neither kept nor shown.
    session.Exec(S("INSERT INTO PERSONAVERWIJDERING (PVW_ID, PVW_INSTELLING_FK, PVW_PERSONEEL_FK, PVW_DATA_FK, "
                   "PVW_IDTYPE, PVW_VERANDERDDOOR, PVW_VERANDERDOP) "
                   "VALUES (:ID, :IS_ID, :PS_ID, :DATA, :TYPE, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_PERSONAVERWIJDERING"))},
                  {S("IS_ID"), isID},
                  {S("PS_ID"), psID},
                  {S("DATA"), recordID},
                  {S("TYPE"), idType}});

    // The object's platform id: the benefits share their record ids over
    // their three kinds.
    QSqlQuery pid = session.Exec(
        S("SELECT PID_ID, PID_TYPE, PID_PERSONAID, PID_INSTELLING_FK FROM PERSONAID "
          "WHERE PID_PERSONEEL_FK = :PS_ID AND PID_DATA_FK = :ID AND ") +
            (plage ? S("PID_TYPE = 8") : lease ? S("PID_TYPE = 12") : S("PID_TYPE IN (9, 10, 11)")) +
            S(" ORDER BY PID_ID DESC"),
        {{S("PS_ID"), psID}, {S("ID"), recordID}});
    TQumoCreateMeldingResult result;
    // The query sorts downwards, so only the newest id record is looked at. Without a platform id
    // there is nothing to withdraw: the deletion stays recorded in PERSONAVERWIJDERING, no
    // notification is made and the answer holds one error line.
    if (!pid.next() || pid.value(2).toString().trimmed().isEmpty()) {
        result.VraagErrors()->fouten()->AddFoutBericht(
            QString(), QStringLiteral("Dit object is niet gekend bij Persona: er is daar niets te verwijderen."),
            S("FOUT"));
        return TJobResult{result.ToJsonString()};
    }
    const qint64 pidID = pid.value(0).toLongLong();
    // Lies between 8 and 12 by the query above and is shifted to the notification type below. A
    // lease gives 10 + (12 - 8) = 14, so the id kinds and the notification types must keep the
    // same order.
    const int objectType = pid.value(1).toInt();
    const QString objectID = pid.value(2).toString().trimmed();
    // When the caller names no institution, the one of the id record is used, which can be NULL as
    // well.
    const QVariant meldingIS = isID.isNull() ? pid.value(3) : isID;
    // The notification kind of each object kind.
    const auto type = TPersonaMeldingTypes(int(TPersonaMeldingTypes::PlageMelding) + (objectType - PlageIDType));

    // Not caught here, unlike in Verstuur: a type without a DELETE request ends the job with the
    // error.
    const TClassInfo& cls = TPersonaUtils::GetVraagClass(type, THTTPMethod::mtDELETE);
    std::unique_ptr<TPersistent> created(cls.Create());
    auto* vraag = dynamic_cast<TPersonaVraag*>(created.get());
    if (!vraag)
        RaiseServerError(QStringLiteral("Geen vraag voor dit type melding."));
    vraag->SetEndpointID(objectID);
    if (auto* voordeel = dynamic_cast<TBaseVoordeelVraag*>(vraag))
        voordeel->SetpersonaID(objectID);

    QSqlQuery omgeving = session.Exec(S("SELECT DBP_PERSONAOMGEVING FROM DBPARAMS WHERE DBP_CODE = 'DBPAR'"));
    const int env = omgeving.next() ? omgeving.value(0).toInt() : 0;
    const qint64 pemID = session.NextGeneratorValue(S("GEN_PERSONAMELDING"));
    // As in the making of other notifications, flags 0 goes with the long keys of
    // ToJsonString(true); Verstuur reads the text back by that flag.
    session.Exec(
        S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_METHOD, "
          "PEM_STATUS, PEM_FLAGS, PEM_OMGEVING, PEM_AANGEMAAKTOP, PEM_AANGEMAAKTDOOR_FK, PEM_REQUESTDATA, "
          "PEM_PERSONAID_FK, PEM_VERANDERDDOOR, PEM_VERANDERDOP) "
          "VALUES (:PEM_ID, :PS_ID, :IS_ID, :TYPE, :METHOD, 0, 0, :OMGEVING, :QUMO_NOW, :QUMO_USERID, :REQUEST, "
          ":PID, :QUMO_USER, :QUMO_NOW)"),
        {{S("PEM_ID"), pemID},
         {S("PS_ID"), psID},
         {S("IS_ID"), meldingIS},
         {S("TYPE"), int(type)},
         {S("METHOD"), int(THTTPMethod::mtDELETE)},
         {S("OMGEVING"), env},
         {S("REQUEST"), vraag->ToJsonString(true)},
         {S("PID"), pidID}});
    // The notification is read back from the table, so it takes the same path and the same joined
    // ids as one sent by Execute. It gets a batch number of its own.
    const TUitkomst uit =
        SendAndStore(session, ReadMelding(session, pemID), session.NextGeneratorValue(S("GEN_PERSONABATCH")));
    // The id is answered even when sending failed, since the notification exists then with its
    // status and answer. Only SuccesSend tells the two cases apart.
    result.SetPEMID(int(pemID));
    result.SetSuccesSend(uit.Status == TPersonaMeldingStatus::Verzonden);
    return TJobResult{result.ToJsonString()};
}

// Job 42: the staff members of the institution (a service relation there)
// with the hours of their plage assignments in the institution that run in
// the school year, rounded to whole hours; 0 for those without.
void PrepareRL10InGroep(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The two values are the school year and the institution.
    if (data.size() != 2)
        RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobRL10InGroep});
    const int sjID = data.at(0).toInt();
    const int isID = data.at(1).toInt();
    QSqlQuery sj = session.Exec(S("SELECT SJ_GELDIGVAN, SJ_GELDIGTOT FROM SCHOOLJAAR WHERE SJ_ID = :SJ_ID"),
                                {{S("SJ_ID"), sjID}});
    if (!sj.next())
        RaiseServerError(QStringLiteral("Schooljaar %d bestaat niet."), {sjID});
    const QString van = sj.value(0).toString();
    const QString tot = sj.value(1).toString();
    // Two periods overlap when each begins no later than the other ends, and a NULL end counts as
    // open. This is applied to the service relations and, separately, to the assignments. An
    // assignment that only touches the school year counts with all its hours, and COALESCE gives 0
    // for someone without one.
    QSqlQuery q = session.Exec(
        S("SELECT PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM, PS_STAMBOEKNUMMER, "
          "(SELECT COALESCE(SUM(OP_AANTALUREN), 0) FROM OPDRACHT JOIN DIENSTVERBAND D2 ON D2.DV_ID = OP_DIENSTVERBAND_FK "
          " WHERE OP_PERSONEEL_FK = PS_ID AND D2.DV_INSTELLING_FK = :IS_ID AND OP_PLAGEOPDRACHT = '+' "
          " AND OP_BEGINDATUM <= :TOT AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :VAN)) AS UREN "
          "FROM PERSONEEL WHERE PS_ID IN (SELECT DV_PERSONEEL_FK FROM DIENSTVERBAND WHERE DV_INSTELLING_FK = :IS_ID "
          " AND (DV_VAN IS NULL OR DV_VAN <= :TOT) AND (DV_TOT IS NULL OR DV_TOT >= :VAN)) "
          "ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID"),
        {{S("IS_ID"), isID}, {S("VAN"), van}, {S("TOT"), tot}});
    QList<TParamValues> rows;
    while (q.next()) {
        // Hours are kept in units of 1/10000.
        const qint64 units = q.value(5).toLongLong();
        // Adding half a unit before the whole-number division rounds halves up: 125000 (12.5
        // hours) gives 13, 124999 gives 12.
        const int uren = int((units + 5000) / 10000);
        rows.append({{S("J_INTEGER1"), q.value(0)},
                     {S("J_INTEGER2"), uren},
                     {S("J_SHORTTEXT1"), q.value(1)},
                     {S("J_TEXT1"), q.value(2)},
                     {S("J_TEXT2"), q.value(3)},
                     {S("J_TEXT3"), q.value(4)}});
    }
    for (const TParamValues& row : rows)
        session.InsertJobRow(JobRL10InGroep, jobID, 0, row);
}

} // namespace

namespace Personaverzendjobs {

// Returns a condition with one open parameter, AID, which the caller has to bind to the unit's id.
// The level only chooses between fixed texts, so the result can be joined into a statement as it
// is.
QString UnitCondition(TMeldingenVan level)
{
    switch (level) {
    case TMeldingenVan::mvInstelling:
        return S("PEM_INSTELLING_FK = :AID");
    case TMeldingenVan::mvInstellingGroep:
        return S("PEM_INSTELLING_FK IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET "
                 "WHERE IGD_INSTELLINGGROEP_FK = :AID)");
    // This level and the next go through SCHOOL, because the link to the higher unit is kept on
    // the school and not on the institution.
    case TMeldingenVan::mvScholenGemeenschap:
        return S("PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                 "WHERE SC_SCHOLENGEMEENSCHAP_FK = :AID)");
    case TMeldingenVan::mvInrichtendeMacht:
        return S("PEM_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                 "WHERE SC_INRICHTENDEMACHT_FK = :AID)");
    }
    // A number outside the four levels matches nothing, so an unknown unit lists no notifications
    // instead of all of them.
    return S("1 = 0");
}

void RegisterPersonaVerzendJobs(TEmbeddedServer& server)
{
    // The sending screens' rights are checked by the steps themselves.
    server.RegisterJobHandler(JobPersonaMeldingenVerzenden,
                              {
                                  .Prepare = &Prepare,
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });

    // There is no Execute step: the rows that Prepare writes are the result. Prepare tests no
    // right itself, so the key names the form here instead of "*".
    server.RegisterJobHandler(JobRL10InGroep, {
                                                  .Prepare = &PrepareRL10InGroep,
                                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                  .RightsKey = S("TPersonaPlageMeldingInGroepForm"),
                                              });

    // The right depends on the kind of object; checked by the step.
    server.RegisterJobHandler(JobPersonaVerwijdering,
                              {
                                  .Execute = &ExecuteVerwijdering,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Personaverzendjobs

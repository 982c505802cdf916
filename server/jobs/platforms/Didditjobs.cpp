/*
 * Registers two server jobs: one fetches a list from the platform or queues study groups, the
 * other sends queued changes to it. DidditCall makes a single GET and hands the answer back as the
 * job result, or runs MaakStudiegroepen, which fills the queue without calling the platform.
 * VerwerkWachtrij reads the due queue rows and gives them one by one to Verwerk, which builds the
 * object from the database, picks the HTTP method, sends it and stores the outcome. Both jobs call
 * the platform through Roep, which needs a TPlatform from TPlatform::Lees. The DIDDITSYNC table is
 * the shared memory: the UID stored there decides between creating and updating.
 */
#include "platforms/Didditjobs.h"

#include "Embeddedserver.h"
#include "Serversettings.h"
#include "comn/Qumoutils.h"
#include "exchange/platforms/Diddit.h"
#include "exchange/platforms/Didditcommon.h"
#include "net/Restclient.h"
#include "net/Secrets.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QUrl>
#include <QVariantList>

#include <memory>
#include <optional>

using Qumoutils::RaiseServerError;

namespace {

using namespace Didditjobs;

constexpr auto cBeheerRechten = "TDidditBeheerForm";
constexpr auto cSchedulerRechten = "TDidditSchedulerDialog";
constexpr int cSchedulerDiddit = 1;
// Lower bound for the number of queue rows per run: a job that asks for 25 still handles up to
// 100, one that asks for 500 gets 500.
constexpr int cMinimumPerRun = 100;

// The queue's source types of the four kinds.
enum TBron { bLeerling = 1, bKlasgroep = 4, bDienstverband = 8, bStudiegroep = 15 };

// DIDDITSYNC states.
enum TStatus {
    stNieuw = 0,
    // MaakStudiegroepen writes this state as the literal 1 in its SQL, so a change of the number
    // has to be made there too.
    stKlaar = 1,
    stAanmakenMislukt = 2,
    // The queries that collect the UIDs of class groups, teachers and pupils compare with the
    // literal 3. A record in any other state, a failed update included, is therefore left out of
    // the objects that refer to it.
    stGemaakt = 3,
    stVerwijderingMislukt = 5,
    stVerwijderd = 6,
    stUpdateMislukt = 7
};

// The request types of the logs.
enum TRequest { rqPost = 0, rqPut = 1, rqGet = 2, rqDelete = 3 };

// SCHEDULERLOG kinds.
enum TLog { lgStart = 0, lgStop = 1, lgTelling = 2, lgFout = 3 };

// The platform as the server settings describe it; raises before anything
// is sent when it cannot be called.
struct TPlatform
{
    // Owned here, which makes the struct movable but not copyable; the functions below take the
    // platform by reference.
    std::unique_ptr<TQumoRestClient> Client;
    QString Sleutel;

    // Reads the settings and prepares the client. The address is tested first, then the key is
    // opened, so both kinds of wrong setup end the job before a request is built.
    static TPlatform Lees(TEmbeddedSession& session)
    {
        TPlatform platform;
        const QString adres = Serversettings::Value(session, S("Diddit.BasisAdres"));
        if (adres.isEmpty())
            RaiseServerError(S("Diddit is niet bereikbaar: er is geen adres ingesteld (Diddit, BasisAdres)"));
        // Whatever goes wrong in opening the key is replaced by a message that names the setting
        // to look at.
        try {
            platform.Sleutel = Secrets::Open(Serversettings::Value(session, S("Diddit.Sleutel")));
        } catch (const Exception&) {
            RaiseServerError(S("Diddit is niet bereikbaar: de sleutel (Diddit, Sleutel) kan niet geopend worden"));
        }
        platform.Client = std::make_unique<TQumoRestClient>();
        platform.Client->SetBaseURL(adres.endsWith(QLatin1Char('/')) ? adres.chopped(1) : adres);
        const QString caFile = Serversettings::Value(session, S("Diddit.CAFile"));
        if (!caFile.isEmpty())
            platform.Client->SetCAFile(caFile);
        // An absent setting or text that is no number gives 0 here. Zero and negative values fall
        // back to 30 seconds; the client gets milliseconds, so 45 becomes 45000.
        const int seconden = Serversettings::Value(session, S("Diddit.Timeout")).toInt();
        platform.Client->SetTimeout((seconden > 0 ? seconden : 30) * 1000);
        // Roep judges a call by its status code, so an answer with status 500 has to come back as
        // a normal response, to be logged and handled like any other refusal.
        platform.Client->SetRaiseExceptionOn500(false);
        if (!platform.Sleutel.isEmpty())
            platform.Client->AddSecretValue(platform.Sleutel);
        return platform;
    }
};

// What the platform knows of an institution.
struct TInstelling
{
    int ID = -1;
    QString Guid;
    QString Sleutel;
    int Nummer = 0;
};

// Raises when the institution does not exist; jobType serves just to name the job in that message.
// SCHOOL is joined with LEFT JOIN, so an institution without a school is still found. The GUID is
// trimmed, which makes a GUID of blanks count as empty in the callers' test for a missing link.
TInstelling LeesInstelling(TEmbeddedSession& session, int jobType, int id)
{
    QSqlQuery q = session.Exec(S("SELECT IS_DIDDITGUID, IS_DIDDITKEY, SC_INSTELLINGSNUMMER FROM INSTELLING "
                                 "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE IS_ID = :IS_ID"),
                               {{S("IS_ID"), id}});
    if (!q.next())
        RaiseServerError(S("Serverjob %d: de instelling met ID %d bestaat niet"), {jobType, id});
    TInstelling instelling;
    instelling.ID = id;
    instelling.Guid = q.value(0).toString().trimmed();
    instelling.Sleutel = q.value(1).toString();
    instelling.Nummer = q.value(2).toInt();
    return instelling;
}

// The outcome of a call, with three cases: not reached (Status 0), reached but refused, and
// succeeded. Callers keep the first two apart because a queue row survives the first and not the
// second.
struct TAntwoord
{
    int Status = 0;         // HTTP status; 0 when the platform was not reached
    QString Tekst;          // the answer, or why there is none
    bool Bereikt() const { return Status != 0; }
    // Takes the whole 2xx range: 201 and 204 are a success, 302 and 404 are not.
    bool Gelukt() const { return Status >= 200 && Status < 300; }
};

// One call, logged in COMMUNICATIONLOG.
TAntwoord Roep(TEmbeddedSession& session, TPlatform& platform, const TInstelling& instelling,
               const QString& databank, TRESTRequestMethod methode, const QString& pad, const QString& body,
               bool schoolKey, qint64 bron, int bronType)
{
    TQumoRestRequest request(methode, pad);
    request.SetAccept(S("application/json"));
    if (!platform.Sleutel.isEmpty())
        request.AddHeader(S("Authorization"), S("Bearer ") + platform.Sleutel);
    // An institution without a key of its own is still called, just without this header.
    if (schoolKey && !instelling.Sleutel.isEmpty()) {
        platform.Client->AddSecretValue(instelling.Sleutel);
        request.AddHeader(S("X-School-Key"), instelling.Sleutel);
    }
    if (!body.isEmpty())
        request.SetBody(body.toUtf8(), S("application/json"));
    // A network error is turned into an answer with Status 0 and the error text, so that the
    // attempt is logged below as well. Other exceptions pass through to the caller, and then no
    // log row is written.
    TAntwoord antwoord;
    try {
        const TQumoRestResponse response = platform.Client->Execute(request);
        antwoord.Status = response.StatusCode();
        antwoord.Tekst = response.Content();
    } catch (const ENetError& e) {
        antwoord.Tekst = e.Message();
    }
    // Starts as GET, so the switch has to name just the methods that differ from it.
    int type = rqGet;
    switch (methode) {
    case TRESTRequestMethod::rmPOST:
        type = rqPost;
        break;
    case TRESTRequestMethod::rmPUT:
        type = rqPut;
        break;
    case TRESTRequestMethod::rmDELETE:
        type = rqDelete;
        break;
    default:
        break;
    }
    const QString omschrijving = antwoord.Gelukt()    ? S("Verzonden")
                                 : antwoord.Bereikt() ? S("Fout bij verzenden")
                                                      : S("Diddit niet bereikt");
    // Written for failed and unreached calls too. CL_REQUEST is put together from the method, the
    // path and the body; the headers, which carry the keys, are not part of it.
    session.Exec(S("INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_SCHEDULERTYPE, CL_INSTELLING_FK, "
                   "CL_REQUESTTYPE, CL_SOURCEID_FK, CL_SOURCETYPE, CL_STATUS, CL_STATUSDESCRIPTION, CL_TIMESTAMP, "
                   "CL_REQUEST, CL_RESPONSE, CL_VERANDERDDOOR, CL_VERANDERDOP) VALUES (:ID, :DB, 1, :IS_ID, :TYPE, "
                   ":BRON, :BRONTYPE, :STATUS, :OMSCHRIJVING, :QUMO_NOW, :REQUEST, :RESPONSE, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_COMMUNICATIONLOG"))},
                  {S("DB"), databank.left(100)},
                  {S("IS_ID"), instelling.ID},
                  {S("TYPE"), type},
                  {S("BRON"), bron},
                  {S("BRONTYPE"), bronType},
                  {S("STATUS"), antwoord.Status},
                  {S("OMSCHRIJVING"), omschrijving},
                  {S("REQUEST"), MethodName(methode) + S(" ") + pad + (body.isEmpty() ? QString() : S("\n") + body)},
                  {S("RESPONSE"), antwoord.Tekst}});
    return antwoord;
}

// The database name that goes into the log rows: the first job value, or the session's first
// database when that value is absent or blank.
QString Databank(TEmbeddedSession& session, const QVariantList& data)
{
    const QString naam = data.isEmpty() ? QString() : data.at(0).toString().trimmed();
    return naam.isEmpty() ? session.GetDatabaseNames().value(0) : naam;
}

// Reads one whole number from the job data. A missing index and a value that does not convert both
// leave ok false and raise, so bad data cannot pass for ID 0: "12" gives 12, "abc" stops the job.
int Getal(const QVariantList& data, int index, int jobType)
{
    bool ok = false;
    const int waarde = index < data.size() ? data.at(index).toInt(&ok) : 0;
    if (!ok)
        RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return waarde;
}

// --- job 435 ---------------------------------------------------------------

// The study groups of the lesson allocation that were never sent get their
// row and a queue row "C".
void MaakStudiegroepen(TEmbeddedSession& session, int lesverdeling, int instelling)
{
    // DISTINCT is needed because several lines of the allocation can name the same group. The NOT
    // EXISTS part makes the job repeatable: a group that already has a DIDDITSYNC row, whatever
    // its state, is passed over the second time.
    QSqlQuery q = session.Exec(
        S("SELECT DISTINCT LG_ID FROM LESVERDELINGDETAIL "
          "JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
          "JOIN LESGROEP ON LG_ID = LTD_GROEP_FK AND LG_INSTELLING_FK = LT_INSTELLING_FK "
          "WHERE LTD_LESVERDELING_FK = :LT_ID AND LT_INSTELLING_FK = :IS_ID AND LTD_GROEPTYPE = 3 "
          "AND NOT EXISTS (SELECT 1 FROM DIDDITSYNC WHERE DD_INSTELLING_FK = LG_INSTELLING_FK AND DD_TYPE = 15 "
          "  AND DD_SOURCE_FK = LG_ID) ORDER BY LG_ID"),
        {{S("LT_ID"), lesverdeling}, {S("IS_ID"), instelling}});
    // The IDs are collected before the inserts start, because the loop below adds rows to
    // DIDDITSYNC, the table the query itself looks at.
    QList<qint64> groepen;
    while (q.next())
        groepen.append(q.value(0).toLongLong());
    for (qint64 groep : groepen) {
        session.Exec(S("INSERT INTO DIDDITSYNC (DD_ID, DD_INSTELLING_FK, DD_TYPE, DD_SOURCE_FK, DD_STATUS, "
                       "DD_VERANDERDDOOR, DD_VERANDERDOP) VALUES (:ID, :IS_ID, 15, :LG_ID, 1, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_DIDDITSYNC"))},
                      {S("IS_ID"), instelling},
                      {S("LG_ID"), groep}});
        // The institution travels in SQA_EXTRAINT1, where VerwerkWachtrij reads it back. The
        // process time is now, so the row is due for the next run.
        session.Exec(S("INSERT INTO SYNCQUEUEACTION (SQA_ID, SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1, "
                       "SQA_PROCESSTIMESTAMP, SQA_VERANDERDDOOR, SQA_VERANDERDOP) VALUES (:ID, 'C', 15, :LG_ID, "
                       ":IS_ID, :QUMO_NOW, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_SYNCQUEUEACTION"))},
                      {S("IS_ID"), instelling},
                      {S("LG_ID"), groep}});
    }
}

// Runs job 435. Wrong input, an unknown institution and missing settings raise; once the call is
// made, a refusal or an unreachable platform comes back as a result with status 0 and a text.
TJobResult DidditCall(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobDidditCall});
    const int soort = Getal(data, 1, JobDidditCall);
    // Handled before the platform settings are read, so study groups can be queued while no
    // address has been set.
    if (soort == CallMaakStudiegroepen) {
        MaakStudiegroepen(session, Getal(data, 2, JobDidditCall), Getal(data, 3, JobDidditCall));
        return {};
    }
    TDidditSoort facts;
    int bronType = 0;
    // The list object is never filled: it is used to ask for the endpoint name and for whether the
    // school's UID and key are needed.
    std::unique_ptr<TDidditObject> lijst;
    switch (soort) {
    case CallLeerlingen:
        lijst = std::make_unique<TPupils>();
        bronType = bLeerling;
        break;
    case CallPersoneel:
        lijst = std::make_unique<Tteachers>();
        bronType = bDienstverband;
        break;
    case CallKlasgroepen:
        lijst = std::make_unique<Tclass_groups>();
        bronType = bKlasgroep;
        break;
    case CallStudiegroepen:
        lijst = std::make_unique<TStudy_groups>();
        bronType = bStudiegroep;
        break;
    default:
        RaiseServerError(S("Serverjob %d: onbekende soort aanroep %d"), {JobDidditCall, soort});
    }
    // When fetching, the third value is the institution; the fourth must be present for the size
    // check but is not read.
    const TInstelling instelling = LeesInstelling(session, JobDidditCall, Getal(data, 2, JobDidditCall));
    if (lijst->NeedSchoolUID() && instelling.Guid.isEmpty())
        RaiseServerError(S("De instelling is niet gekoppeld aan Diddit: ze heeft geen Diddit-id."));
    TPlatform platform = TPlatform::Lees(session);
    const QString pad = Pad(lijst->EndpointName(), lijst->NeedSchoolUID(), instelling.Guid, QString());
    // A list has no single source record, so the institution's own ID is logged as the source,
    // with the type number of the kind that was asked for.
    const TAntwoord antwoord = Roep(session, platform, instelling, Databank(session, data), TRESTRequestMethod::rmGET,
                                    pad, QString(), lijst->NeedSchoolKey(), instelling.ID, bronType);
    if (antwoord.Gelukt())
        return {antwoord.Tekst, 1};
    if (!antwoord.Bereikt())
        return {S("Diddit is niet bereikbaar: ") + antwoord.Tekst, 0};
    // The result shows at most the first 500 characters of the answer; Roep has handed the full
    // text to the log.
    return {S("Diddit antwoordde met status %1: %2").arg(antwoord.Status).arg(antwoord.Tekst.left(500)), 0};
}

// --- job 430 ---------------------------------------------------------------

struct TActie
{
    // The key of the queue row itself, used to delete it. Bron below is the ID of the school
    // record that has to be sent.
    qint64 ID = 0;
    QString Actie;
    int BronType = 0;
    qint64 Bron = 0;
    int Instelling = -1;
};

// A DIDDITSYNC row as far as the queue run needs it. An empty Uid means the row exists but holds
// no UID from the platform, as with the rows MaakStudiegroepen makes.
struct TSync
{
    qint64 ID = -1;
    QString Uid;
};

// Returns nullopt when the record has no row yet. Verwerk treats that like a row without UID,
// since both lead to a POST, but ZetSync needs the difference to choose between insert and update.
std::optional<TSync> LeesSync(TEmbeddedSession& session, const TActie& actie)
{
    QSqlQuery q = session.Exec(S("SELECT DD_ID, DD_DIDDIT FROM DIDDITSYNC WHERE DD_INSTELLING_FK = :IS_ID "
                                 "AND DD_TYPE = :TYPE AND DD_SOURCE_FK = :BRON"),
                               {{S("IS_ID"), actie.Instelling}, {S("TYPE"), actie.BronType}, {S("BRON"), actie.Bron}});
    if (!q.next())
        return std::nullopt;
    return TSync{q.value(0).toLongLong(), q.value(1).toString().trimmed()};
}

// Case and surrounding blanks do not matter, so " m" gives gMale. Every other value, null
// included, gives gFemale.
TGender Geslacht(const QVariant& value)
{
    return value.toString().trimmed().toUpper() == S("M") ? TGender::gMale : TGender::gFemale;
}

// Builds the pupil with the class groups that hold on the given date, both end dates of the period
// included; returns null when the pupil no longer exists. A class group counts once its own
// DIDDITSYNC row has status 3, so it has to be sent before the pupil for the membership to go
// along.
std::unique_ptr<TDidditObject> LeesLeerling(TEmbeddedSession& session, const TActie& actie, const QDate& datum)
{
    QSqlQuery q = session.Exec(S("SELECT LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM, "
                                 "LL_EMAIL FROM LEERLING WHERE LL_ID = :ID"),
                               {{S("ID"), actie.Bron}});
    if (!q.next())
        return nullptr;
    auto leerling = std::make_unique<Tpupil>();
    leerling->Setlast_name(q.value(0).toString());
    leerling->Setfirst_name(q.value(1).toString());
    leerling->Setgender(Geslacht(q.value(2)));
    leerling->Setssn(q.value(3).toString());
    leerling->Setdate_of_birth(q.value(4).toDate());
    leerling->Setemail(q.value(5).toString());
    // The school's own ID goes along as text, so pupil 4711 gets the code "4711". The pupil object
    // takes ownership of the code object.
    auto code = std::make_unique<TDidditCode>();
    code->Setsms_code(QString::number(actie.Bron));
    leerling->Setpupil_code(std::move(code));
    // The class groups of the institution the pupil is in on the date.
    QSqlQuery lb = session.Exec(S("SELECT LB_VAN, LB_TOT, DD_DIDDIT FROM LOOPBAAN "
                                  "JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                  "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                  "JOIN DIDDITSYNC ON DD_INSTELLING_FK = KL_INSTELLING_FK AND DD_TYPE = 4 "
                                  "  AND DD_SOURCE_FK = KG_ID AND DD_STATUS = 3 "
                                  "WHERE IU_LEERLING_FK = :ID AND KL_INSTELLING_FK = :IS_ID "
                                  "AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM ORDER BY LB_VAN"),
                                {{S("ID"), actie.Bron}, {S("IS_ID"), actie.Instelling}, {S("DATUM"), datum}});
    auto groepen = std::make_unique<TPupilClassgroups>();
    while (lb.next()) {
        auto lid = std::make_unique<TPupilClassgroup>();
        lid->Setstart_date(lb.value(0).toDate());
        const QDate tot = lb.value(1).toDate();
        // A year of 2999 or later stands for a period without an end, and then no end date is set:
        // 31/12/2999 is left out, 30/06/2025 is sent.
        if (tot.isValid() && tot.year() < 2999)
            lid->Setend_date(tot);
        lid->Setclass_group_uid(lb.value(2).toString());
        groepen->Add(std::move(lid));
    }
    leerling->Setclass_groups(std::move(groepen));
    return leerling;
}

// The source ID is that of the service relation (DV_ID), not of the person. Somebody with two
// service relations is thus two records here, each with its own code and its own DIDDITSYNC row.
std::unique_ptr<TDidditObject> LeesPersoneelslid(TEmbeddedSession& session, const TActie& actie)
{
    QSqlQuery q = session.Exec(S("SELECT PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_RIJKSREGISTERNUMMER, PS_STAMBOEKNUMMER, "
                                 "PS_GEBOORTEDATUM, PS_EMAIL FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
                                 "WHERE DV_ID = :ID"),
                               {{S("ID"), actie.Bron}});
    if (!q.next())
        return nullptr;
    auto lid = std::make_unique<Tteacher>();
    lid->Setlast_name(q.value(0).toString());
    lid->Setfirst_name(q.value(1).toString());
    lid->Setgender(Geslacht(q.value(2)));
    lid->Setssn(q.value(3).toString());
    lid->Setregistration_number(q.value(4).toString());
    lid->Setdate_of_birth(q.value(5).toDate());
    lid->Setemail(q.value(6).toString());
    auto code = std::make_unique<TDidditCode>();
    code->Setsms_code(QString::number(actie.Bron));
    lid->Setteacher_code(std::move(code));
    return lid;
}

// The name is the description of the class group, or its code when the description is null. The
// inner joins mean that a class group without a class or school year yields no row and is reported
// as no longer existing.
std::unique_ptr<TDidditObject> LeesKlasgroep(TEmbeddedSession& session, const TActie& actie)
{
    QSqlQuery q = session.Exec(S("SELECT SJ_CODE, COALESCE(KG_OMSCHRIJVING, KG_CODE) FROM KLASGROEP "
                                 "JOIN KLAS ON KL_ID = KG_KLAS_FK JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                 "WHERE KG_ID = :ID"),
                               {{S("ID"), actie.Bron}});
    if (!q.next())
        return nullptr;
    auto groep = std::make_unique<Tclass_group>();
    groep->Setyear(q.value(0).toInt());
    groep->Setname(q.value(1).toString());
    groep->Setclass_group_code(QString::number(actie.Bron));
    return groep;
}

// Sends the group with the UIDs of its teachers and pupils, so members without status 3 are
// missing until they have been sent and the group is queued again. The school year is a LEFT JOIN:
// a group without one is still found and gets year 0.
std::unique_ptr<TDidditObject> LeesStudiegroep(TEmbeddedSession& session, const TActie& actie)
{
    QSqlQuery q = session.Exec(S("SELECT SJ_CODE, LG_OMSCHRIJVING FROM LESGROEP "
                                 "LEFT JOIN SCHOOLJAAR ON SJ_ID = LG_SCHOOLJAAR_FK WHERE LG_ID = :ID"),
                               {{S("ID"), actie.Bron}});
    if (!q.next())
        return nullptr;
    auto groep = std::make_unique<TStudy_group>();
    groep->Setyear(q.value(0).toInt());
    groep->Setname(q.value(1).toString());
    groep->Setstudy_group_code(QString::number(actie.Bron));
    // The teachers of the allocation's lines of the group, by their service
    // relation in the institution, as far as the platform knows them.
    QSqlQuery lesgevers = session.Exec(
        S("SELECT DISTINCT DD_DIDDIT FROM LESVERDELINGDETAIL "
          "JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
          "JOIN DIENSTVERBAND ON DV_PERSONEEL_FK = LTD_PERSONEEL_FK AND DV_INSTELLING_FK = LT_INSTELLING_FK "
          "JOIN DIDDITSYNC ON DD_INSTELLING_FK = LT_INSTELLING_FK AND DD_TYPE = 8 AND DD_SOURCE_FK = DV_ID "
          "  AND DD_STATUS = 3 "
          "WHERE LTD_GROEPTYPE = 3 AND LTD_GROEP_FK = :ID AND LT_INSTELLING_FK = :IS_ID ORDER BY DD_DIDDIT"),
        {{S("ID"), actie.Bron}, {S("IS_ID"), actie.Instelling}});
    TStringList teachers;
    while (lesgevers.next())
        teachers.Add(lesgevers.value(0).toString());
    groep->Setteacher_uids(teachers);
    // The pupils of its classes (part type 0) and class groups (1).
    QSqlQuery leerlingen = session.Exec(
        S("SELECT DISTINCT DD_DIDDIT FROM LESGROEPDETAIL "
          "JOIN KLASGROEP ON (LSD_TYPEGROEPDEEL = 0 AND KG_KLAS_FK = LSD_GROEPDEEL_FK) "
          "  OR (LSD_TYPEGROEPDEEL = 1 AND KG_ID = LSD_GROEPDEEL_FK) "
          "JOIN LOOPBAAN ON LB_KLASGROEP_FK = KG_ID JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN DIDDITSYNC ON DD_INSTELLING_FK = :IS_ID AND DD_TYPE = 1 AND DD_SOURCE_FK = IU_LEERLING_FK "
          "  AND DD_STATUS = 3 "
          "WHERE LSD_LESGROEP_FK = :ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM ORDER BY DD_DIDDIT"),
        {{S("ID"), actie.Bron},
         {S("IS_ID"), actie.Instelling},
         {S("DATUM"), Didditcommon::TheDidditDatum(session.GetServerDateTime().date())}});
    // DISTINCT in the query keeps a pupil from appearing twice when the group holds both a class
    // and one of its class groups.
    TStringList pupils;
    while (leerlingen.next())
        pupils.Add(leerlingen.value(0).toString());
    groep->Setpupil_uids(pupils);
    return groep;
}

// Picks the reader for the kind. Null means that the record is gone or the type is unknown; the
// caller decides what that means for the queue row. The date is passed on for pupils alone, as
// LeesStudiegroep takes its own from the server time.
std::unique_ptr<TDidditObject> LeesObject(TEmbeddedSession& session, const TActie& actie, const QDate& datum)
{
    switch (actie.BronType) {
    case bLeerling:
        return LeesLeerling(session, actie, datum);
    case bDienstverband:
        return LeesPersoneelslid(session, actie);
    case bKlasgroep:
        return LeesKlasgroep(session, actie);
    case bStudiegroep:
        return LeesStudiegroep(session, actie);
    default:
        return nullptr;
    }
}

// What one queue run carries along: the session, the name for the logs and the two counters for
// the final text. The session is held by reference, so it has to outlive the run. Verzonden also
// counts deletions for which nothing had to be sent.
struct TRun
{
    TEmbeddedSession& Session;
    QString Databank;
    int Verzonden = 0;
    int Mislukt = 0;

    // The request type is optional because 0 already means POST: a log row that belongs to no
    // request must get null, not 0. Without an action the source columns are null as well. The
    // text is cut to 255 characters.
    void Log(TLog soort, const QString& tekst, const TActie* actie = nullptr, std::optional<int> request = {})
    {
        Session.Exec(S("INSERT INTO SCHEDULERLOG (SL_ID, SL_DATABASENAME, SL_SCHEDULERTYPE, SL_TIMESTAMP, "
                       "SL_DESCRIPTION, SL_LOGTYPE, SL_REQUESTTYPE, SL_SOURCEID_FK, SL_SOURCETYPE) VALUES (:ID, :DB, "
                       "1, :QUMO_NOW, :TEKST, :SOORT, :REQUEST, :BRON, :BRONTYPE)"),
                     {{S("ID"), Session.NextGeneratorValue(S("GEN_SCHEDULERLOG"))},
                      {S("DB"), Databank.left(100)},
                      {S("TEKST"), tekst.left(255)},
                      {S("SOORT"), int(soort)},
                      {S("REQUEST"), request ? QVariant(*request) : QVariant()},
                      {S("BRON"), actie ? QVariant(actie->Bron) : QVariant()},
                      {S("BRONTYPE"), actie ? QVariant(actie->BronType) : QVariant()}});
    }
};

// Records the outcome, inserting the row when there was none and filling sync with it. The UPDATE
// always overwrites DD_DIDDIT, and an empty uid becomes null, so a caller that wants to keep the
// known UID has to pass it again.
void ZetSync(TEmbeddedSession& session, const TActie& actie, std::optional<TSync>& sync, int status,
             const QString& uid)
{
    if (!sync) {
        const qint64 id = session.NextGeneratorValue(S("GEN_DIDDITSYNC"));
        session.Exec(S("INSERT INTO DIDDITSYNC (DD_ID, DD_INSTELLING_FK, DD_TYPE, DD_SOURCE_FK, DD_STATUS, DD_DIDDIT, "
                       "DD_VERANDERDDOOR, DD_VERANDERDOP) VALUES (:ID, :IS_ID, :TYPE, :BRON, :STATUS, :UID, "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), id},
                      {S("IS_ID"), actie.Instelling},
                      {S("TYPE"), actie.BronType},
                      {S("BRON"), actie.Bron},
                      {S("STATUS"), status},
                      {S("UID"), uid.isEmpty() ? QVariant() : QVariant(uid)}});
        sync = TSync{id, uid};
        return;
    }
    session.Exec(S("UPDATE DIDDITSYNC SET DD_STATUS = :STATUS, DD_DIDDIT = :UID, DD_VERANDERDDOOR = :QUMO_USER, "
                   "DD_VERANDERDOP = :QUMO_NOW WHERE DD_ID = :ID"),
                 {{S("ID"), sync->ID}, {S("STATUS"), status}, {S("UID"), uid.isEmpty() ? QVariant() : QVariant(uid)}});
    sync->Uid = uid;
}

// Sends one queue row; false when the platform could not be reached (the
// row then stays).
bool Verwerk(TRun& run, TPlatform& platform, const TActie& actie, const QDate& datum)
{
    TEmbeddedSession& session = run.Session;
    // Removes the queue row. Every path that returns true calls this first; the one path that
    // returns false does not, which is what keeps the row for a next run.
    const auto weg = [&] { session.Exec(S("DELETE FROM SYNCQUEUEACTION WHERE SQA_ID = :ID"), {{S("ID"), actie.ID}}); };
    if (actie.Actie != S("C") && actie.Actie != S("I") && actie.Actie != S("D")) {
        run.Log(lgFout, S("Onbekende actie \"%1\"").arg(actie.Actie), &actie);
        ++run.Mislukt;
        weg();
        return true;
    }
    const TInstelling instelling = LeesInstelling(session, JobDidditQueue, actie.Instelling);
    std::optional<TSync> sync = LeesSync(session, actie);
    const bool verwijderen = actie.Actie == S("D");
    std::unique_ptr<TDidditObject> object = LeesObject(session, actie, datum);
    // For "C" and "I" there is nothing left to send. A "D" goes on, because deleting needs just
    // the stored UID and the endpoint.
    if (!object && !verwijderen) {
        run.Log(lgFout, S("Het record bestaat niet meer"), &actie);
        ++run.Mislukt;
        weg();
        return true;
    }
    if (!object) {
        // A deleted record: its kind still tells the endpoint.
        switch (actie.BronType) {
        case bLeerling:
            object = std::make_unique<Tpupil>();
            break;
        case bDienstverband:
            object = std::make_unique<Tteacher>();
            break;
        case bKlasgroep:
            object = std::make_unique<Tclass_group>();
            break;
        // The queue query lets four source types through and three are handled above, so what
        // arrives here is a study group.
        default:
            object = std::make_unique<TStudy_group>();
            break;
        }
    }
    // Without the GUID the path cannot be built. The row is dropped and DIDDITSYNC stays as it
    // was, so the record has to be queued again once the institution is linked.
    if (object->NeedSchoolUID() && instelling.Guid.isEmpty()) {
        run.Log(lgFout, S("De instelling is niet gekoppeld aan Diddit: ze heeft geen Diddit-id."), &actie);
        ++run.Mislukt;
        weg();
        return true;
    }
    const QString uid = sync ? sync->Uid : QString();
    if (verwijderen && uid.isEmpty()) {
        // The platform never had it: nothing to delete there.
        ZetSync(session, actie, sync, stVerwijderd, QString());
        weg();
        ++run.Verzonden;
        return true;
    }
    // The stored UID decides, not the letter of the action. A "C" for a record with UID "ab12"
    // becomes a PUT on that UID, an "I" for a record without one becomes a POST, and a "D" arrives
    // here just when there is a UID.
    TRESTRequestMethod methode = verwijderen      ? TRESTRequestMethod::rmDELETE
                                 : uid.isEmpty()  ? TRESTRequestMethod::rmPOST
                                                  : TRESTRequestMethod::rmPUT;
    const QString pad = Pad(object->EndpointName(), object->NeedSchoolUID(), instelling.Guid,
                            methode == TRESTRequestMethod::rmPOST ? QString() : uid);
    const QString body = verwijderen ? QString() : object->GetJSONString();
    const TAntwoord antwoord = Roep(session, platform, instelling, run.Databank, methode, pad, body,
                                    object->NeedSchoolKey(), actie.Bron, actie.BronType);
    // The same numbers as Roep writes, now for the scheduler log. GET does not occur in this
    // function, so whatever is not DELETE or PUT is a POST.
    const int request = methode == TRESTRequestMethod::rmDELETE ? rqDelete
                        : methode == TRESTRequestMethod::rmPUT  ? rqPut
                                                                : rqPost;
    // The record's DIDDITSYNC state is left alone, since nothing is known about it. False makes
    // the caller stop, because the remaining rows would run into the same unreachable platform.
    if (!antwoord.Bereikt()) {
        run.Log(lgFout, S("Diddit niet bereikt: ") + antwoord.Tekst, &actie, request);
        ++run.Mislukt;
        return false;
    }
    if (!antwoord.Gelukt()) {
        run.Log(lgFout, S("Fout bij verzenden (%1): %2").arg(antwoord.Status).arg(antwoord.Tekst), &actie, request);
        // The old UID is passed again so that a refused update or deletion does not lose it. The
        // queue row goes even so: a refused record is not tried again by itself, its state here
        // shows what failed.
        ZetSync(session, actie, sync,
                verwijderen        ? stVerwijderingMislukt
                : uid.isEmpty()    ? stAanmakenMislukt
                                   : stUpdateMislukt,
                uid);
        ++run.Mislukt;
        weg();
        return true;
    }
    QString nieuwUid = uid;
    // A new UID can come just from the answer to a POST; after a PUT or DELETE the known one is
    // kept. The answer is parsed into a separate object, of which the UID alone is used.
    if (methode == TRESTRequestMethod::rmPOST && !antwoord.Tekst.trimmed().isEmpty()) {
        try {
            std::unique_ptr<TDidditObject> gemaakt = object->Create();
            gemaakt->SetJSONString(antwoord.Tekst);
            nieuwUid = gemaakt->UID();
        } catch (const Exception& e) {
            run.Log(lgFout, S("Het antwoord van Diddit kan niet gelezen worden: ") + e.Message(), &actie, request);
        }
    }
    ZetSync(session, actie, sync, verwijderen ? stVerwijderd : stGemaakt, nieuwUid);
    ++run.Verzonden;
    weg();
    return true;
}

// Runs job 430. Failures of single rows do not raise: they are counted and logged by Verwerk and
// show up in the closing text.
TJobResult VerwerkWachtrij(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobDidditQueue});
    const int perRun = qMax(cMinimumPerRun, Getal(data, 1, JobDidditQueue));
    // Read before the start row is logged, so a run without usable settings stops with an error
    // and leaves no start row behind.
    TPlatform platform = TPlatform::Lees(session);
    TRun run{session, Databank(session, data)};
    run.Log(lgStart, S("Start verwerken wachtrij"));
    // Taken once, so that the choice of due rows and the reference date for the pupils rest on the
    // same moment.
    const QDateTime nu = session.GetServerDateTime();
    // The IN list repeats the numbers of TBron. Order by ID keeps the changes to one record in
    // sequence, and a class group queued before its pupils has its UID by the time they are read.
    // A row without a process time counts as due.
    QSqlQuery q = session.Exec(S("SELECT SQA_ID, SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1 "
                                 "FROM SYNCQUEUEACTION WHERE SQA_SOURCETYPE IN (1, 4, 8, 15) "
                                 "AND (SQA_PROCESSTIMESTAMP IS NULL OR SQA_PROCESSTIMESTAMP <= :NU) ORDER BY SQA_ID"),
                               {{S("NU"), nu}});
    // The rows are copied before any is handled, because Verwerk deletes from the table being
    // read.
    QList<TActie> acties;
    while (q.next() && acties.size() < perRun)
        acties.append({q.value(0).toLongLong(), q.value(1).toString().trimmed(), q.value(2).toInt(),
                       q.value(3).toLongLong(), q.value(4).isNull() ? -1 : q.value(4).toInt()});
    // The loop can stop at the limit with rows still unread, so the query is closed explicitly
    // before the deletes begin.
    q.finish();
    run.Log(lgTelling, S("%1 acties te verwerken").arg(acties.size()));
    const QDate datum = Didditcommon::TheDidditDatum(nu.date());
    // Stops at the first row that could not reach the platform. With 100 rows and the third
    // unreachable, two are sent, one counts as failed and 98 stay queued, the third among them.
    // The stop row is logged in that case too.
    for (const TActie& actie : acties)
        if (!Verwerk(run, platform, actie, datum))
            break;
    run.Log(lgStop, S("Einde verwerken wachtrij"));
    if (run.Mislukt == 0)
        return {};
    return {S("%1 verzonden, %2 mislukt: zie het scheduler logboek.").arg(run.Verzonden).arg(run.Mislukt), 1};
}

} // namespace

namespace Didditjobs {

// School and UID are percent-encoded so that they stay one path segment each: endpoint "x" with
// school "a/b" and UID "7" gives "/schools/a%2Fb/x/7", and without the school part "/x/7". The
// endpoint is added as it is. The encoded form is plain ASCII, so reading it as Latin-1 loses
// nothing.
QString Pad(const QString& endpoint, bool schoolUID, const QString& school, const QString& uid)
{
    QString pad;
    if (schoolUID)
        pad += S("/schools/") + QString::fromLatin1(QUrl::toPercentEncoding(school));
    pad += S("/") + endpoint;
    if (!uid.isEmpty())
        pad += S("/") + QString::fromLatin1(QUrl::toPercentEncoding(uid));
    return pad;
}

// Ties each job number to its function and rights key. The keys differ, so the right to fetch
// lists and the right to run the queue can be given separately.
void RegisterDidditJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobDidditCall, {.Execute = &DidditCall, .RightsKey = S(cBeheerRechten), .RunsWithoutJobID = true});

    server.RegisterJobHandler(
        JobDidditQueue,
        {.Execute = &VerwerkWachtrij, .RightsKey = S(cSchedulerRechten), .RunsWithoutJobID = true});
}

} // namespace Didditjobs

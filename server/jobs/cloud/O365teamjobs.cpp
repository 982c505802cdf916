/*
 * Handles Office 365 teams in three jobs: one runs a single Graph action on a team, one creates
 * team records from proposals, and one requests synchronising or archiving in bulk. The last two
 * write ticked proposals to JOBDATA in Prepare and process those still ticked in Execute. Their
 * Execute makes no Graph call but puts call kinds in OFFICEQUEUE through Queue, the same numbers
 * TeamRequest acts on. A team is spread over OFFICEGROEP (the record), OFFICEGROEPDET (where its
 * members come from) and OFFICEID (Graph id and status). The cFlagTeamApi bit chooses between the
 * teams and the education/classes endpoints.
 */
#include "O365teamjobs.h"

#include "Embeddedserver.h"
#include "Graphtenantcall.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <array>
#include <optional>

namespace {

using namespace O365teamjobs;

// J_TYPERECORD of a proposal row. Prepare and Execute of both proposal jobs must use the same
// value, or Execute finds no rows.
constexpr int cRecordVoorstel = 0;
// OQ_SOURCETYPE of a queue row whose OQ_SOURCE_FK is an OFFICEGROEP id.
constexpr int cQueueGroep = 2;
// Call kinds, from here to cDearchiveren. They arrive in the job data of TeamRequest, are stored
// in OFFICEQUEUE and are passed along with the Graph calls, so a number cannot be changed here
// alone.
constexpr int cCreatieTeam = 70;
constexpr int cVerwijderTeam = 72;
constexpr int cRaadplegenTeam = 73;
constexpr int cLeerkrachtenOphalen = 79;
constexpr int cLeerlingenOphalen = 81;
constexpr int cSyncLeerkrachten = 83;
constexpr int cSyncLeerlingen = 84;
constexpr int cArchiveren = 85;
constexpr int cDearchiveren = 86;
// Bits of OGR_FLAGS. A team on the teams endpoints has 2; archiving makes that 2 | 1 = 3 and
// unarchiving 3 & ~1 = 2. BeheerTeams repeats both bits as literals in its SQL.
constexpr int cFlagArchived = 1;
constexpr int cFlagTeamApi = 2;

// Rights on either of these screens are enough for TeamRequest.
const QStringList& Teamschermen()
{
    static const QStringList schermen{S("TO365TeamsPerInstellingForm"), S("TO365TeamsPerTenantForm")};
    return schermen;
}

// Encodes an id as one URL path segment: a slash becomes %2F and so cannot split the path.
QString Pad(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Compact JSON as text, for a job result; Body gives the same JSON as bytes, for a request.
QString Tekst(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString Tekst(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QByteArray Body(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The counterpart of IdOf: a negative id, which stands for none, is stored as NULL. Zero counts as
// a real id.
QVariant Nullable(qint64 id)
{
    return id >= 0 ? QVariant(id) : QVariant();
}

// NULL becomes -1 instead of the 0 that toLongLong() gives, which keeps 0 apart from a missing
// value.
qint64 IdOf(const QVariant& value)
{
    return value.isNull() || !value.isValid() ? -1 : value.toLongLong();
}

// ---------------------------------------------------------------- job 465

struct TTeam
{
    qint64 ID = -1;
    QString Omschrijving;
    QString Nickname;
    int Flags = 0;
    // For this key and the next two, -1 means that the column was NULL.
    qint64 Instelling = -1;
    qint64 Entiteit = -1;
    qint64 Tenant = -1;
    // OFF_ID of the team's OFFICEID row. It is null when there is no such row, and ZetObject then
    // inserts one.
    QVariant OfficeID;
    // The Graph id, empty when none is stored. Maak uses that to choose between creating and
    // updating.
    QString Guid;
    int Status = 0;

    // True for the teams endpoints, false for education/classes. The two differ in paths, in
    // request bodies and in the shape of their member lists.
    bool TeamApi() const { return (Flags & cFlagTeamApi) != 0; }
};

// Gives nullopt when the id does not exist or belongs to another group type.
std::optional<TTeam> LeesTeam(TEmbeddedSession& session, qint64 id)
{
    // The left joins keep a team that has no entity or no OFFICEID row. A tenant on the team
    // itself goes before the tenant of its entity. OFF_TYPE = 2 is needed in the join because
    // OFF_SOURCE_FK holds ids from a different table for each type, so a pupil could have the same
    // number.
    QSqlQuery q = session.Exec(
        S("SELECT OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_FLAGS, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, "
          "COALESCE(OGR_AZUREAD_FK, OCE_AZUREAD_FK), OFF_ID, OFF_GUID, OFF_STATUSOBJECT "
          "FROM OFFICEGROEP "
          "LEFT JOIN OFFICECOMMENTITEIT ON OCE_ID = OGR_OFFICECOMMENTITEIT_FK "
          "LEFT JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID "
          "WHERE OGR_ID = :OGR_ID AND OGR_GROEPTYPE = :TEAM"),
        {{S("OGR_ID"), id}, {S("TEAM"), GroeptypeTeam}});
    if (!q.next())
        return std::nullopt;
    TTeam team;
    team.ID = id;
    team.Omschrijving = q.value(0).toString();
    team.Nickname = q.value(1).toString();
    team.Flags = q.value(2).toInt();
    team.Instelling = IdOf(q.value(3));
    team.Entiteit = IdOf(q.value(4));
    team.Tenant = IdOf(q.value(5));
    team.OfficeID = q.value(6);
    team.Guid = q.value(7).toString();
    team.Status = q.value(8).toInt();
    return team;
}

// Every page of a list Graph answers ({"value": [...]}).
QJsonArray Pages(TGraphTenantCall& call, int kind, const QString& endPoint)
{
    QJsonArray items;
    QString next = endPoint;
    const QString v1 = S("/v1.0/");
    // Follows the next links until an answer has none, with 1000 pages as the upper limit.
    for (int pagina = 0; !next.isEmpty() && pagina < 1000; ++pagina) {
        const QJsonObject answer = call.Get(kind, next);
        for (const QJsonValue& item : answer.value(S("value")).toArray())
            items.append(item);
        const QString link = answer.value(S("@odata.nextLink")).toString();
        // The link is an absolute URL, while Get is given a path, so everything up to and
        // including /v1.0/ is cut: .../v1.0/teams/7/members?$skiptoken=a becomes
        // teams/7/members?$skiptoken=a. Without a match the path is empty, which ends the loop.
        const qsizetype at = link.indexOf(v1);
        next = at < 0 ? QString() : link.mid(at + v1.size());
    }
    return items;
}

// A member without a roles array, or with an empty one, is not an owner.
bool IsOwner(const QJsonObject& member)
{
    for (const QJsonValue& role : member.value(S("roles")).toArray())
        if (role.toString().compare(QLatin1String("owner"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The team's members as Graph lists them, owners (teachers) or the others.
QJsonArray TeamLeden(TGraphTenantCall& call, int kind, const TTeam& team, bool owners)
{
    // Owners and others come in one list, so each call reads all its pages and filters here.
    QJsonArray result;
    for (const QJsonValue& member : Pages(call, kind, S("teams/") + Pad(team.Guid) + S("/members")))
        if (IsOwner(member.toObject()) == owners)
            result.append(member);
    return result;
}

QJsonArray ClassTeachers(TGraphTenantCall& call, int kind, const TTeam& team)
{
    return Pages(call, kind, S("education/classes/") + Pad(team.Guid) + S("/teachers"));
}

QJsonArray ClassStudents(TGraphTenantCall& call, int kind, const TTeam& team)
{
    // The /members list of a class can hold its teachers too, so their ids are fetched first and
    // left out below. This costs a second list request.
    QSet<QString> teachers;
    for (const QJsonValue& teacher : ClassTeachers(call, kind, team))
        teachers.insert(teacher.toObject().value(S("id")).toString());
    QJsonArray result;
    for (const QJsonValue& member : Pages(call, kind, S("education/classes/") + Pad(team.Guid) + S("/members")))
        if (!teachers.contains(member.toObject().value(S("id")).toString()))
            result.append(member);
    return result;
}

// The user ids a listed member stands for (a team member names its user in
// "userId", a class member is the user).
QSet<QString> UserIds(const QJsonArray& members, bool teamApi)
{
    // teamApi must match where the list came from. In a team's list the id field is that of the
    // membership, so comparing it with user ids would make each member look absent.
    QSet<QString> ids;
    for (const QJsonValue& member : members)
        ids.insert(member.toObject().value(teamApi ? S("userId") : S("id")).toString());
    return ids;
}

// Runs the query for one team and returns the distinct, non-empty ids in sorted order, so
// additions happen in a fixed order. Today's date is bound as :DAG for both callers, though only
// the pupils' query names it.
QStringList Gevraagd(TEmbeddedSession& session, const QString& sql, qint64 team)
{
    QSqlQuery q = session.Exec(sql, {{S("OGR_ID"), team}, {S("DAG"), QDate::currentDate()}});
    QStringList ids;
    while (q.next()) {
        const QString id = q.value(0).toString();
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    ids.sort();
    return ids;
}

// The Graph ids of the teachers the school-side members name.
QStringList GevraagdeLeerkrachten(TEmbeddedSession& session, qint64 team)
{
    // There are two sources. Detail kind 5 points straight at an OFFICEID row; kind 6 points at an
    // allocation line, whose staff member leads to an OFFICEID row of type 1. Accounts without a
    // Graph id, or with a status other than 3, 4, 5 or 7, are left out. UNION merges a teacher who
    // is named both ways.
    return Gevraagd(session,
                    S("SELECT OFF_GUID FROM OFFICEGROEPDET JOIN OFFICEID ON OFF_ID = OGRD_SOURCE_FK "
                      "WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE = 5 AND OFF_TYPE = 1 "
                      "AND OFF_GUID IS NOT NULL AND OFF_STATUSOBJECT IN (3, 4, 5, 7) "
                      "UNION "
                      "SELECT OFF_GUID FROM OFFICEGROEPDET "
                      "JOIN LESVERDELINGDETAIL ON LTD_ID = OGRD_SOURCE_FK "
                      "JOIN OFFICEID ON OFF_TYPE = 1 AND OFF_SOURCE_FK = LTD_PERSONEEL_FK "
                      "WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE = 6 "
                      "AND OFF_GUID IS NOT NULL AND OFF_STATUSOBJECT IN (3, 4, 5, 7)"),
                    team);
}

// The Graph ids of the pupils the school-side members name, on :DAG.
QStringList GevraagdeLeerlingen(TEmbeddedSession& session, qint64 team)
{
    // Kind 5 names accounts directly here too. Kind 0 names a class and takes in each of its class
    // groups, while kind 1 names one class group. From there the careers that run today lead
    // through INUIT to the pupil's account of type 0. An empty LB_TOT counts as still running; a
    // career that ended yesterday drops out.
    return Gevraagd(session,
                    S("SELECT OFF_GUID FROM OFFICEGROEPDET JOIN OFFICEID ON OFF_ID = OGRD_SOURCE_FK "
                      "WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE = 5 AND OFF_TYPE = 0 "
                      "AND OFF_GUID IS NOT NULL AND OFF_STATUSOBJECT IN (3, 4, 5, 7) "
                      "UNION "
                      "SELECT OFF_GUID FROM OFFICEGROEPDET "
                      "JOIN KLASGROEP ON (OGRD_DETAILTYPE = 0 AND KG_KLAS_FK = OGRD_SOURCE_FK) "
                      "                OR (OGRD_DETAILTYPE = 1 AND KG_ID = OGRD_SOURCE_FK) "
                      "JOIN LOOPBAAN ON LB_KLASGROEP_FK = KG_ID AND LB_VAN <= :DAG AND (LB_TOT IS NULL OR LB_TOT >= :DAG) "
                      "JOIN INUIT ON IU_ID = LB_INUIT_FK "
                      "JOIN OFFICEID ON OFF_TYPE = 0 AND OFF_SOURCE_FK = IU_LEERLING_FK "
                      "WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE IN (0, 1) "
                      "AND OFF_GUID IS NOT NULL AND OFF_STATUSOBJECT IN (3, 4, 5, 7)"),
                    team);
}

// Only adds: it reads who is in the team now and posts each requested id that is not there.
// Members in Graph who are not requested stay. Since present ids are skipped, a repeated run posts
// only what is still missing.
void Synchroniseer(TGraphTenantCall& call, int kind, const TTeam& team, const QStringList& gevraagd, bool leerkrachten)
{
    // The list has to match the role being added: owners or class teachers for leerkrachten, the
    // remaining members for pupils.
    const QJsonArray aanwezig =
        team.TeamApi() ? TeamLeden(call, kind, team, leerkrachten)
                       : (leerkrachten ? ClassTeachers(call, kind, team) : ClassStudents(call, kind, team));
    const QSet<QString> ids = UserIds(aanwezig, team.TeamApi());
    for (const QString& id : gevraagd) {
        if (ids.contains(id))
            continue;
        if (team.TeamApi()) {
            // A team takes a membership object, with the role owner for a teacher and an empty
            // role list for a pupil. A class has no roles in the body: the /teachers or /members
            // path decides, and the body only refers to the user.
            QJsonObject lid{{S("@odata.type"), S("#microsoft.graph.aadUserConversationMember")},
                            {S("roles"), leerkrachten ? QJsonArray{S("owner")} : QJsonArray{}},
                            {S("user@odata.bind"), S("https://graph.microsoft.com/v1.0/users('%1')").arg(id)}};
            call.Post(kind, S("teams/") + Pad(team.Guid) + S("/members"), Body(lid));
        } else {
            call.Post(kind,
                      S("education/classes/") + Pad(team.Guid) + (leerkrachten ? S("/teachers/$ref") : S("/members/$ref")),
                      Body(QJsonObject{{S("@odata.id"), S("https://graph.microsoft.com/v1.0/education/users/") + id}}));
        }
    }
}

// Records the outcome of a Graph action, with status 3 for created and 6 for deleted. It inserts
// the OFFICEID row if the team had none when it was read. Otherwise it updates status and Graph id
// and leaves the name, entity and tenant of the row alone.
void ZetObject(TEmbeddedSession& session, const TTeam& team, int status, const QString& guid)
{
    if (team.OfficeID.isNull()) {
        session.Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, "
                       "OFF_STATUSOBJECT, OFF_FLAGS, OFF_GUID, OFF_AZUREAD_FK, OFF_VERANDERDDOOR, OFF_VERANDERDOP) "
                       "VALUES (:OFF_ID, :OGR_ID, 2, :OCE_ID, :NICK, :STATUS, 0, :GUID, :AAD_ID, :QUMO_USER, :QUMO_NOW)"),
                     {{S("OFF_ID"), session.NextGeneratorValue(S("GEN_OFFICEID"))},
                      {S("OGR_ID"), team.ID},
                      {S("OCE_ID"), Nullable(team.Entiteit)},
                      {S("NICK"), team.Nickname},
                      {S("STATUS"), status},
                      {S("GUID"), guid.isEmpty() ? QVariant() : QVariant(guid)},
                      {S("AAD_ID"), Nullable(team.Tenant)}});
        return;
    }
    // An empty guid is written as NULL, also over an id that was stored before.
    session.Exec(S("UPDATE OFFICEID SET OFF_STATUSOBJECT = :STATUS, OFF_GUID = :GUID, OFF_VERANDERDDOOR = :QUMO_USER, "
                   "OFF_VERANDERDOP = :QUMO_NOW WHERE OFF_ID = :OFF_ID"),
                 {{S("STATUS"), status}, {S("GUID"), guid.isEmpty() ? QVariant() : QVariant(guid)}, {S("OFF_ID"), team.OfficeID}});
}

// The kind is a parameter because the archive actions read the team back under cRaadplegenTeam,
// not under their own kind.
QJsonObject Raadpleeg(TGraphTenantCall& call, int kind, const TTeam& team)
{
    return call.Get(kind, (team.TeamApi() ? S("teams/") : S("education/classes/")) + Pad(team.Guid));
}

// Creates the team when no Graph id is stored and otherwise updates its name, so one call kind
// serves both and a repeat after success does not create a second team. The team is taken by value
// because the nickname may be filled in here, and ZetObject uses it again.
TJobResult Maak(TEmbeddedSession& session, TGraphTenantCall& call, TTeam team)
{
    // A missing nickname is derived from the description and stored before any Graph call is made.
    if (team.Nickname.isEmpty()) {
        team.Nickname = Nickname(team.Omschrijving);
        session.Exec(S("UPDATE OFFICEGROEP SET OGR_NICKNAME = :NICK WHERE OGR_ID = :OGR_ID"),
                     {{S("NICK"), team.Nickname}, {S("OGR_ID"), team.ID}});
    }
    const QJsonObject naam{{S("displayName"), team.Omschrijving}, {S("description"), team.Omschrijving}};
    QJsonObject answer;
    QString guid = team.Guid;
    if (team.TeamApi()) {
        if (guid.isEmpty()) {
            // A new team takes two steps: a mail-enabled Unified group, which yields the id, and
            // then a PUT on that group's /team. The second path needs the id, so an answer without
            // one stops the job in between.
            QJsonObject groep = naam;
            groep.insert(S("mailNickname"), team.Nickname);
            groep.insert(S("mailEnabled"), true);
            groep.insert(S("securityEnabled"), false);
            groep.insert(S("groupTypes"), QJsonArray{S("Unified")});
            guid = call.Post(cCreatieTeam, S("groups"), Body(groep)).value(S("id")).toString().left(36);
            if (guid.isEmpty())
                Qumoutils::RaiseServerError(S("Graph gaf geen id voor team %s"), {team.Omschrijving});
            answer = call.Put(cCreatieTeam, S("groups/") + Pad(guid) + S("/team"), Body(QJsonObject{}));
        } else {
            // The answer to the PATCH is not used; the Get after it supplies the JSON for the job
            // result.
            call.Patch(cCreatieTeam, S("teams/") + Pad(guid), Body(naam));
            answer = call.Get(cRaadplegenTeam, S("teams/") + Pad(guid));
        }
    } else {
        if (guid.isEmpty()) {
            QJsonObject klas = naam;
            klas.insert(S("mailNickname"), team.Nickname);
            // Ties the class to its record: team 412 gets the externalId QUMO-412.
            klas.insert(S("externalId"), S("QUMO-%1").arg(team.ID));
            klas.insert(S("externalName"), team.Omschrijving);
            answer = call.Post(cCreatieTeam, S("education/classes"), Body(klas));
            guid = answer.value(S("id")).toString().left(36);
            if (guid.isEmpty())
                Qumoutils::RaiseServerError(S("Graph gaf geen id voor team %s"), {team.Omschrijving});
        } else {
            call.Patch(cCreatieTeam, S("education/classes/") + Pad(guid), Body(naam));
            answer = call.Get(cRaadplegenTeam, S("education/classes/") + Pad(guid));
        }
    }
    // Reached only when no Graph call threw, so status 3 goes with an id that Graph gave or
    // accepted.
    ZetObject(session, team, 3, guid);
    return TJobResult{Tekst(answer), 1};
}

// The checks follow in order: number of values, call kind, rights, existence, ownership and
// tenant. No Graph call is made before they have passed. In the results, 1 goes with JSON and 0
// with a message.
TJobResult TeamRequest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 6)
        Qumoutils::RaiseServerError(S("Serverjob %d verwacht 6 waarden"), {JobTeamRequest});
    // By position: 0 is the source id, 1 the kind of that source, 2 the database, 3 the call kind
    // and 5 the team id.
    const qint64 bron = IdOf(data.at(0));
    const int bronSoort = data.at(1).toInt();
    const QString database = data.at(2).toString();
    const int soort = data.at(3).toInt();
    const qint64 teamID = IdOf(data.at(5));
    static const QSet<int> soorten{cCreatieTeam,   cVerwijderTeam,   cRaadplegenTeam, cLeerkrachtenOphalen,
                                   cLeerlingenOphalen, cSyncLeerkrachten, cSyncLeerlingen, cArchiveren,
                                   cDearchiveren};
    // Refusing unknown kinds here lets the end of this method assume that only archiving and
    // unarchiving are left.
    if (!soorten.contains(soort))
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende aanroep %d"), {JobTeamRequest, soort});
    // The three kinds that only fetch need the read right; the others need the edit right.
    const bool leest = soort == cRaadplegenTeam || soort == cLeerkrachtenOphalen || soort == cLeerlingenOphalen;
    bool mag = false;
    for (const QString& scherm : Teamschermen())
        if ((session.UserRights(scherm) & (leest ? urRead : urEdit)) != 0)
            mag = true;
    if (!mag)
        Qumoutils::RaiseServerError(S("Geen rechten voor deze Office 365 team aanroep"));

    std::optional<TTeam> gevonden = LeesTeam(session, teamID);
    if (!gevonden)
        Qumoutils::RaiseServerError(S("Office 365 team %d niet gevonden"), {int(teamID)});
    TTeam team = *gevonden;
    // The first value names where the team belongs: its institution or its entity.
    const bool hoort = bronSoort == 0 ? team.Entiteit == bron : (team.Instelling < 0 || team.Instelling == bron);
    // With bronSoort 0 the team's entity must equal the source. For another kind the institution
    // must match, except that a team without an institution passes for any source.
    if (!hoort)
        Qumoutils::RaiseServerError(S("Office 365 team %d hoort niet bij deze instelling"), {int(teamID)});
    // A team without a tenant ends the job normally, with a message, instead of raising an error.
    if (team.Tenant < 0)
        return TJobResult{S("Er is geen Office 365-tenant gekoppeld aan dit team"), 0};

    TGraphTenantCall call(session, int(team.Tenant), database);
    if (soort == cCreatieTeam)
        return Maak(session, call, team);
    // Handled before the check on an empty Graph id, because deletion can do without one: a team
    // with an OFFICEID row but no id is just marked deleted. With neither there is nothing to
    // mark, and a message is returned.
    if (soort == cVerwijderTeam) {
        if (!team.Guid.isEmpty())
            call.Delete(cVerwijderTeam, (team.TeamApi() ? S("groups/") : S("education/classes/")) + Pad(team.Guid));
        else if (team.OfficeID.isNull())
            return TJobResult{S("Team %1 bestaat niet in Office 365").arg(team.Omschrijving), 0};
        ZetObject(session, team, 6, team.Guid);
        return TJobResult{S("{}"), 1};
    }
    // The calls from here on put the Graph id in their path, so it may not be empty.
    if (team.Guid.isEmpty())
        Qumoutils::RaiseServerError(S("Office 365 team %d heeft geen Office 365 id"), {int(teamID)});
    switch (soort) {
    case cRaadplegenTeam:
        return TJobResult{Tekst(Raadpleeg(call, soort, team)), 1};
    case cLeerkrachtenOphalen:
        // The two endpoints give results of a different shape: a bare array for a team and an
        // object with a value array for a class. The same goes for the pupils below.
        return team.TeamApi() ? TJobResult{Tekst(TeamLeden(call, soort, team, true)), 1}
                              : TJobResult{Tekst(QJsonObject{{S("value"), ClassTeachers(call, soort, team)}}), 1};
    case cLeerlingenOphalen:
        return team.TeamApi() ? TJobResult{Tekst(TeamLeden(call, soort, team, false)), 1}
                              : TJobResult{Tekst(QJsonObject{{S("value"), ClassStudents(call, soort, team)}}), 1};
    case cSyncLeerkrachten:
        Synchroniseer(call, soort, team, GevraagdeLeerkrachten(session, team.ID), true);
        return TJobResult{S("{}"), 1};
    case cSyncLeerlingen:
        Synchroniseer(call, soort, team, GevraagdeLeerlingen(session, team.ID), false);
        return TJobResult{S("{}"), 1};
    // The two archive kinds leave the switch here and share the code that follows.
    default:
        break;
    }
    // Archiving is a team's, not an education class's.
    if (!team.TeamApi())
        Qumoutils::RaiseServerError(S("Enkel een team van de team interface kan gearchiveerd worden"));
    const bool archiveer = soort == cArchiveren;
    // The flag is changed after the POST, so a call that throws leaves it as it was. Only the
    // archive bit changes; the other bits are kept.
    call.Post(soort, S("teams/") + Pad(team.Guid) + (archiveer ? S("/archive") : S("/unarchive")), Body(QJsonObject{}));
    session.Exec(S("UPDATE OFFICEGROEP SET OGR_FLAGS = :FLAGS, OGR_VERANDERDDOOR = :QUMO_USER, OGR_VERANDERDOP = :QUMO_NOW "
                   "WHERE OGR_ID = :OGR_ID"),
                 {{S("FLAGS"), archiveer ? (team.Flags | cFlagArchived) : (team.Flags & ~cFlagArchived)},
                  {S("OGR_ID"), team.ID}});
    // Read back under the read kind, because soort still holds the archive kind.
    return TJobResult{Tekst(Raadpleeg(call, cRaadplegenTeam, team)), 1};
}

// ---------------------------------------------------------------- job 467

enum TBasis : int { bKlas, bKlasgroep, bLeseenheid, bLesgroep, bLesverdeling };

// The member kind of a team built from a group of each basis.
constexpr std::array<int, 5> cDetailSoort{0, 1, 2, 7, 6};
// The group kind (LTD_GROEPTYPE) of an allocation line given to a group of
// each basis but the allocation itself.
constexpr std::array<int, 4> cLijnGroeptype{0, 1, 2, 3};

// Decoded and checked job data of the creation job. Prepare and Execute both build it through
// AanmaakData, so both refuse the same input.
struct TAanmaakData
{
    qint64 Instelling = -1;
    qint64 Schooljaar = -1;
    int Basis = -1;
    QVariant Van;
    QVariant Tot;
    // True makes one team per group. False makes one per subject of the group, except on the
    // allocation basis, where a line is one team either way.
    bool Kanalen = false;
    bool Verbergen = false;
    qint64 SoortLesuur = -1;
    // Up to four parts of the team name, in order; -1 is an empty place. The switch in Naam gives
    // the meaning of 0 to 5.
    std::array<int, 4> Velden{-1, -1, -1, -1};
    QString Scheiding;
    bool MaakKanalen = false;
};

// Text needs its own rule because QVariant::toBool() takes a non-empty string such as "-" for
// true. Here "+" and "true", the latter in any letter case, are true and other text is false.
bool Waar(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString() == QLatin1String("+") || value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return value.toBool();
}

TAanmaakData AanmaakData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 11)
        Qumoutils::RaiseServerError(S("Serverjob %d verwacht 11 waarden"), {JobTeamsAanmaken});
    TAanmaakData result;
    result.Instelling = IdOf(data.at(0));
    result.Schooljaar = IdOf(data.at(1));
    result.Basis = data.at(2).isNull() ? -1 : data.at(2).toInt();
    // A missing or unreadable date becomes a null QVariant and is stored as NULL, so both validity
    // dates are optional.
    const auto datum = [](const QVariant& value) {
        const QDate date = value.toDate();
        return date.isValid() ? QVariant(date) : QVariant();
    };
    result.Van = datum(data.at(3));
    result.Tot = datum(data.at(4));
    result.Kanalen = Waar(data.at(5));
    result.Verbergen = Waar(data.at(6));
    result.SoortLesuur = IdOf(data.at(7));
    const QStringList velden = data.at(8).toString().split(QLatin1Char(','));
    // There must be four numbers, each from -1 to 5, and the loop stops at the first that fails.
    // "0, 2,-1,-1" passes and means group code and subject code; "0,2" fails on the count and
    // "0,6,-1,-1" on the range.
    bool ok = velden.size() == 4;
    for (int i = 0; ok && i < 4; ++i) {
        result.Velden[i] = velden.at(i).trimmed().toInt(&ok);
        ok = ok && result.Velden[i] >= -1 && result.Velden[i] <= 5;
    }
    if (!ok)
        Qumoutils::RaiseServerError(S("Serverjob %d: '%s' is geen samenstelling van de teamnaam"),
                                    {JobTeamsAanmaken, data.at(8).toString().left(40)});
    result.Scheiding = data.at(9).toString();
    result.MaakKanalen = Waar(data.at(10));
    if (result.Instelling < 0 || result.Schooljaar < 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: geen instelling of schooljaar"), {JobTeamsAanmaken});
    // This check is what allows Basis to be used as an array index later on. A null basis has
    // become -1 and is refused here as well.
    if (result.Basis < bKlas || result.Basis > bLesverdeling)
        Qumoutils::RaiseServerError(S("Kies waarop de teams aangemaakt worden (klas, klasgroep, leseenheid, lesgroep of "
                                      "lesverdeling)."));
    return result;
}

// One proposed team. In Vak and Personeelslid, -1 means that there is none.
struct TVoorstel
{
    QString Naam;
    // An id in the table that goes with the basis: KLAS, KLASGROEP, LESEENHEID, LESGROEP or
    // LESVERDELINGDETAIL.
    qint64 Groep = -1;
    QString Groepcode;
    qint64 Vak = -1;
    QString VakCode;
    QString VakNaam;
    qint64 Personeelslid = -1;
    QString PersoneelCode;
    QString PersoneelNaam;
    // The number of teams already found for this group, and for this subject when teams are made
    // per subject.
    int Bestaand = 0;
};

// The organised subjects of the active allocation lines given to a group.
QList<TVoorstel> Vakken(TEmbeddedSession& session, const TAanmaakData& data, const TVoorstel& groep)
{
    // DISTINCT reduces several lines for one subject to one. cLijnGroeptype has no entry for
    // bLesverdeling, so this may not be called on that basis; perVak in Voorstellen sees to that.
    // Passing -1 as :SOUR switches the filter on lesson kind off, which is done on each basis but
    // bLesgroep.
    QSqlQuery q = session.Exec(
        S("SELECT DISTINCT IV_ID, IV_CODE, IV_NAAMGEBRUIKER FROM LESVERDELINGDETAIL "
          "JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
          "JOIN INGERICHTVAK ON IV_ID = LTD_VAK_FK "
          "WHERE LT_INSTELLING_FK = :IS_ID AND LT_SCHOOLJAAR_FK = :SJ_ID AND LT_ACTIEF = '+' "
          "AND LTD_GROEPTYPE = :GROEPTYPE AND LTD_GROEP_FK = :GROEP "
          "AND (:SOUR = -1 OR LTD_SOORTUUR_FKP IS NULL OR LTD_SOORTUUR_FKP = :SOUR) "
          "ORDER BY IV_CODE, IV_ID"),
        {{S("IS_ID"), data.Instelling},
         {S("SJ_ID"), data.Schooljaar},
         {S("GROEPTYPE"), cLijnGroeptype[data.Basis]},
         {S("GROEP"), groep.Groep},
         {S("SOUR"), data.Basis == bLesgroep ? data.SoortLesuur : qint64(-1)}});
    QList<TVoorstel> result;
    while (q.next()) {
        // Each subject starts as a copy of the group, so the group's id and code carry over. A
        // group without a matching line gives an empty list and so no proposal.
        TVoorstel v = groep;
        v.Vak = q.value(0).toLongLong();
        v.VakCode = q.value(1).toString();
        v.VakNaam = q.value(2).toString();
        result << v;
    }
    return result;
}

// Each query must select the id first and the code second, since the loop reads by position. The
// allocation query adds the subject in columns 2 to 4 and the staff member in 5 to 8, which are
// read on that basis only.
QList<TVoorstel> Groepen(TEmbeddedSession& session, const TAanmaakData& data)
{
    // One set of parameters goes to whichever query is chosen, though :SOUR occurs only in those
    // for teaching groups and allocation lines.
    const TParamValues params{{S("IS_ID"), data.Instelling}, {S("SJ_ID"), data.Schooljaar}, {S("SOUR"), data.SoortLesuur}};
    QString sql;
    switch (data.Basis) {
    case bKlas:
        sql = S("SELECT KL_ID, KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID "
                "ORDER BY KL_CODE, KL_ID");
        break;
    case bKlasgroep:
        sql = S("SELECT KG_ID, KG_CODE FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK "
                "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID ORDER BY KG_CODE, KG_ID");
        break;
    case bLeseenheid:
        sql = S("SELECT LE_ID, LE_CODE FROM LESEENHEID JOIN KLAS ON KL_ID = LE_KLAS_FK "
                "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID ORDER BY LE_CODE, LE_ID");
        break;
    case bLesgroep:
        // A teaching group is listed only if an active allocation has a line for it, with the
        // requested lesson kind or with none.
        sql = S("SELECT LG_ID, LG_OMSCHRIJVING FROM LESGROEP WHERE LG_INSTELLING_FK = :IS_ID AND LG_SCHOOLJAAR_FK = :SJ_ID "
                "AND EXISTS (SELECT 1 FROM LESVERDELINGDETAIL JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
                "WHERE LT_INSTELLING_FK = :IS_ID AND LT_SCHOOLJAAR_FK = :SJ_ID AND LT_ACTIEF = '+' "
                "AND LTD_GROEPTYPE = 3 AND LTD_GROEP_FK = LG_ID "
                "AND (LTD_SOORTUUR_FKP IS NULL OR LTD_SOORTUUR_FKP = :SOUR)) "
                "ORDER BY LG_OMSCHRIJVING, LG_ID");
        break;
    default:
        // The left joins keep a line that has no subject or no staff member; IdOf then gives -1
        // for it.
        sql = S("SELECT LTD_ID, LTD_GROEPNAAM, IV_ID, IV_CODE, IV_NAAMGEBRUIKER, PS_ID, PS_CODE, PS_VOORNAAM, PS_NAAM "
                "FROM LESVERDELINGDETAIL JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
                "LEFT JOIN INGERICHTVAK ON IV_ID = LTD_VAK_FK "
                "LEFT JOIN PERSONEEL ON PS_ID = LTD_PERSONEEL_FK "
                "WHERE LT_INSTELLING_FK = :IS_ID AND LT_SCHOOLJAAR_FK = :SJ_ID AND LT_ACTIEF = '+' "
                "AND (LTD_SOORTUUR_FKP IS NULL OR LTD_SOORTUUR_FKP = :SOUR) "
                "ORDER BY LTD_GROEPNAAM, IV_CODE, PS_NAAM, LTD_ID");
        break;
    }
    QSqlQuery q = session.Exec(sql, params);
    QList<TVoorstel> result;
    while (q.next()) {
        TVoorstel v;
        v.Groep = q.value(0).toLongLong();
        v.Groepcode = q.value(1).toString();
        if (data.Basis == bLesverdeling) {
            v.Vak = IdOf(q.value(2));
            v.VakCode = q.value(3).toString();
            v.VakNaam = q.value(4).toString();
            v.Personeelslid = IdOf(q.value(5));
            v.PersoneelCode = q.value(6).toString();
            // trimmed() removes the loose space when the first name or the surname is empty.
            v.PersoneelNaam = (q.value(7).toString() + QLatin1Char(' ') + q.value(8).toString()).trimmed();
        }
        result << v;
    }
    return result;
}

// Joins the chosen parts and skips empty ones, so no double or trailing separator appears. With
// Velden 0, 2, -1, -1, group code 3A, subject code WIS and separator "-" the name is 3A-WIS;
// without a subject code it is just 3A.
QString Naam(const TAanmaakData& data, const TVoorstel& v, const QString& schooljaar, const QString& instelling)
{
    QStringList delen;
    for (const int veld : data.Velden) {
        QString deel;
        switch (veld) {
        case 0: deel = v.Groepcode; break;
        case 1: deel = schooljaar; break;
        case 2: deel = v.VakCode; break;
        case 3: deel = v.VakNaam; break;
        case 4: deel = v.PersoneelCode; break;
        case 5: deel = instelling; break;
        default: break;
        }
        if (!deel.trimmed().isEmpty())
            delen << deel.trimmed();
    }
    return delen.join(data.Scheiding);
}

QList<TVoorstel> Voorstellen(TEmbeddedSession& session, const TAanmaakData& data)
{
    // Two scalar subqueries give one row even for an unknown id, with NULL in its place. That part
    // of the name is then empty and Naam leaves it out.
    QSqlQuery codes = session.Exec(S("SELECT (SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = :SJ_ID), "
                                     "(SELECT IS_CODE FROM INSTELLING WHERE IS_ID = :IS_ID)"),
                                   {{S("SJ_ID"), data.Schooljaar}, {S("IS_ID"), data.Instelling}});
    codes.next();
    const QString schooljaar = codes.value(0).toString();
    const QString instelling = codes.value(1).toString();
    // With channels a team stands for the whole group; otherwise one per subject.
    const bool perVak = !data.Kanalen && data.Basis != bLesverdeling;
    QList<TVoorstel> result;
    for (const TVoorstel& groep : Groepen(session, data)) {
        // Without perVak the group itself is the only proposal in the series.
        const QList<TVoorstel> reeks = perVak ? Vakken(session, data, groep) : QList<TVoorstel>{groep};
        for (TVoorstel v : reeks) {
            // Counts teams of this school year that have this group as a member source. Per
            // subject, the subject must match as well; -1 drops that condition. For class 17, a
            // team for subject 5 does not count in the proposal for subject 8, but with channels
            // it does count for the class as a whole.
            QSqlQuery bestaand = session.Exec(
                S("SELECT COUNT(*) FROM OFFICEGROEP JOIN OFFICEGROEPDET ON OGRD_OFFICEGROEP_FK = OGR_ID "
                  "WHERE OGR_GROEPTYPE = :TEAM AND OGR_SCHOOLJAAR_FK = :SJ_ID AND OGRD_DETAILTYPE = :SOORT "
                  "AND OGRD_SOURCE_FK = :GROEP AND (:VAK = -1 OR OGR_INGVAK_FK = :VAK)"),
                {{S("TEAM"), GroeptypeTeam},
                 {S("SJ_ID"), data.Schooljaar},
                 {S("SOORT"), cDetailSoort[data.Basis]},
                 {S("GROEP"), v.Groep},
                 {S("VAK"), perVak || data.Basis == bLesverdeling ? v.Vak : qint64(-1)}});
            v.Bestaand = bestaand.next() ? bestaand.value(0).toInt() : 0;
            // With Verbergen set, a proposal that already has a team is dropped. Otherwise it
            // stays and its count goes along in J_INTEGER2.
            if (data.Verbergen && v.Bestaand > 0)
                continue;
            v.Naam = Naam(data, v, schooljaar, instelling);
            result << v;
        }
    }
    return result;
}

void PrepareTeamsAanmaken(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TAanmaakData data = AanmaakData(jobData);
    // With channels the subject is left NULL in the row, also for an allocation line that has one.
    const bool vak = !data.Kanalen;
    for (const TVoorstel& v : Voorstellen(session, data)) {
        // Rows start ticked, including those for which a team exists. ExecuteTeamsAanmaken reads
        // name, group, subject and member kind back from J_EXTRALONGTEXT1, J_INTEGER1, J_INTEGER3
        // and J_INTEGER4, so these must keep their meaning.
        TParamValues velden{{S("J_BOOLEAN1"), S("+")},
                            {S("J_EXTRALONGTEXT1"), v.Naam.left(255)},
                            {S("J_INTEGER1"), v.Groep},
                            {S("J_INTEGER2"), v.Bestaand},
                            {S("J_INTEGER3"), vak ? Nullable(v.Vak) : QVariant()},
                            {S("J_INTEGER4"), cDetailSoort[data.Basis]},
                            {S("J_INTEGER5"), Nullable(v.Personeelslid)},
                            {S("J_EXTRALONGTEXT2"), v.PersoneelNaam.left(255)}};
        session.InsertJobRow(JobTeamsAanmaken, jobID, cRecordVoorstel, velden);
    }
}

// Adds a request unless the same call for the same team is still open, which means that
// OQ_VERWERKTOP is NULL. A processed request does not block a new one, and calls of a different
// kind for one team can be open side by side.
void Queue(TEmbeddedSession& session, qint64 team, const QVariant& officeID, const QVariant& entiteit,
           const QVariant& instelling, int call)
{
    QSqlQuery open = session.Exec(S("SELECT OQ_ID FROM OFFICEQUEUE WHERE OQ_SOURCETYPE = :TYPE AND OQ_SOURCE_FK = :OGR_ID "
                                    "AND OQ_CALLTYPE = :CALL AND OQ_VERWERKTOP IS NULL"),
                                  {{S("TYPE"), cQueueGroep}, {S("OGR_ID"), team}, {S("CALL"), call}});
    if (open.next())
        return;
    session.Exec(S("INSERT INTO OFFICEQUEUE (OQ_ID, OQ_CALLTYPE, OQ_SOURCETYPE, OQ_SOURCE_FK, OQ_OFFICEID_FK, "
                   "OQ_OFFICECOMMENTITEIT_FK, OQ_INSTELLING_FK, OQ_AANGEMAAKTOP, OQ_VERANDERDDOOR, OQ_VERANDERDOP) "
                   "VALUES (:OQ_ID, :CALL, :TYPE, :OGR_ID, :OFF_ID, :OCE_ID, :IS_ID, :QUMO_NOW, :QUMO_USER, :QUMO_NOW)"),
                 {{S("OQ_ID"), session.NextGeneratorValue(S("GEN_OFFICEQUEUE"))},
                  {S("CALL"), call},
                  {S("TYPE"), cQueueGroep},
                  {S("OGR_ID"), team},
                  {S("OFF_ID"), officeID},
                  {S("OCE_ID"), entiteit},
                  {S("IS_ID"), instelling}});
}

// For each ticked row this makes the team record, its member source and its OFFICEID row, and then
// queues the creation call. No Graph call is made here, so the result says nothing about the team
// in Graph.
TJobResult ExecuteTeamsAanmaken(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TAanmaakData data = AanmaakData(jobData);
    QSqlQuery is = session.Exec(S("SELECT IS_OFFICECOMMENTITEITLL_FK, OCE_AZUREAD_FK, IS_CODE FROM INSTELLING "
                                  "LEFT JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITLL_FK WHERE IS_ID = :IS_ID"),
                                {{S("IS_ID"), data.Instelling}});
    // An unknown institution and one without an entity for pupils give the same error. The tenant
    // can still be NULL, because the entity is left-joined.
    if (!is.next() || is.value(0).isNull())
        Qumoutils::RaiseServerError(S("De instelling heeft geen communicatie entiteit voor leerlingen"));
    const QVariant entiteit = is.value(0);
    const QVariant tenant = is.value(1);

    QSqlQuery rows = session.Exec(S("SELECT J_EXTRALONGTEXT1, J_INTEGER1, J_INTEGER3, J_INTEGER4 FROM JOBDATA "
                                    "WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = :TYPE "
                                    "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                  {{S("J_JOBID"), jobID}, {S("J_JOBTYPE"), JobTeamsAanmaken}, {S("TYPE"), cRecordVoorstel}});
    struct TRij
    {
        QString Naam;
        qint64 Groep;
        // Kept as a QVariant so that a NULL subject is stored as NULL and not as 0.
        QVariant Vak;
        int Soort;
    };
    // The ticked rows are collected first, because the loop after it runs its own statements on
    // the session.
    QList<TRij> rijen;
    while (rows.next())
        rijen << TRij{rows.value(0).toString(), rows.value(1).toLongLong(), rows.value(2), rows.value(3).toInt()};
    for (const TRij& rij : rijen) {
        if (rij.Naam.trimmed().isEmpty())
            Qumoutils::RaiseServerError(S("Een team zonder naam kan niet aangemaakt worden"));
        // Drawn before the inserts because the detail row, the OFFICEID row and the queue row
        // refer to it as well.
        const qint64 team = session.NextGeneratorValue(S("GEN_OFFICEGROEP"));
        // Derived from the full name, while the stored description is cut to 50 characters.
        const QString nickname = Nickname(rij.Naam);
        // cFlagTeamApi makes TeamRequest use the teams endpoints for this team later on.
        session.Exec(S("INSERT INTO OFFICEGROEP (OGR_ID, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, OGR_GROEPTYPE, "
                       "OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_FLAGS, OGR_SCHOOLJAAR_FK, OGR_INGVAK_FK, OGR_AZUREAD_FK, "
                       "OGR_GELDIGVAN, OGR_GELDIGTOT, OGR_VERANDERDDOOR, OGR_VERANDERDOP) VALUES (:OGR_ID, :IS_ID, "
                       ":OCE_ID, :TEAM, :NAAM, :NICK, :FLAGS, :SJ_ID, :IV_ID, :AAD_ID, :VAN, :TOT, :QUMO_USER, :QUMO_NOW)"),
                     {{S("OGR_ID"), team},
                      {S("IS_ID"), data.Instelling},
                      {S("OCE_ID"), entiteit},
                      {S("TEAM"), GroeptypeTeam},
                      {S("NAAM"), rij.Naam.left(50)},
                      {S("NICK"), nickname},
                      {S("FLAGS"), cFlagTeamApi},
                      {S("SJ_ID"), data.Schooljaar},
                      {S("IV_ID"), rij.Vak},
                      {S("AAD_ID"), tenant},
                      {S("VAN"), data.Van},
                      {S("TOT"), data.Tot}});
        // The group becomes the team's member source. The kind was taken from cDetailSoort in
        // Prepare: a class gives 0, which GevraagdeLeerlingen looks for, and an allocation line
        // gives 6, which GevraagdeLeerkrachten looks for.
        session.Exec(S("INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, OGRD_SOURCE_FK, "
                       "OGRD_VERANDERDDOOR, OGRD_VERANDERDOP) VALUES (:OGRD_ID, :OGR_ID, :SOORT, :BRON, :QUMO_USER, "
                       ":QUMO_NOW)"),
                     {{S("OGRD_ID"), session.NextGeneratorValue(S("GEN_OFFICEGROEPDET"))},
                      {S("OGR_ID"), team},
                      {S("SOORT"), rij.Soort},
                      {S("BRON"), rij.Groep}});
        const qint64 officeID = session.NextGeneratorValue(S("GEN_OFFICEID"));
        // The row starts with status 1 and without a Graph id. Maak therefore takes its create
        // branch, and ZetObject then updates this row instead of inserting a second one.
        session.Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, "
                       "OFF_STATUSOBJECT, OFF_FLAGS, OFF_AZUREAD_FK, OFF_VERANDERDDOOR, OFF_VERANDERDOP) VALUES (:OFF_ID, "
                       ":OGR_ID, 2, :OCE_ID, :NICK, 1, 0, :AAD_ID, :QUMO_USER, :QUMO_NOW)"),
                     {{S("OFF_ID"), officeID},
                      {S("OGR_ID"), team},
                      {S("OCE_ID"), entiteit},
                      {S("NICK"), nickname},
                      {S("AAD_ID"), tenant}});
        Queue(session, team, officeID, entiteit, data.Instelling, cCreatieTeam);
    }
    return TJobResult{};
}

// ---------------------------------------------------------------- job 468

enum TBeheerActie : int { aLeerlingen, aLeerkrachten, aBeide, aArchiveren, aDearchiveren };

// Decoded job data of the bulk job, used by both its Prepare and its Execute.
struct TBeheerData
{
    qint64 Instelling = -1;
    qint64 Schooljaar = -1;
    int Actie = -1;
};

// A null action becomes -1 and fails the range check. That check uses the first and last value of
// TBeheerActie as bounds, so a new action has to lie between them or the bounds must move.
TBeheerData BeheerData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        Qumoutils::RaiseServerError(S("Serverjob %d verwacht 3 waarden"), {JobTeamBeheer});
    TBeheerData result{IdOf(data.at(0)), IdOf(data.at(1)), data.at(2).isNull() ? -1 : data.at(2).toInt()};
    if (result.Instelling < 0 || result.Schooljaar < 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: geen instelling of schooljaar"), {JobTeamBeheer});
    if (result.Actie < aLeerlingen || result.Actie > aDearchiveren)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende actie %d"), {JobTeamBeheer, result.Actie});
    return result;
}

struct TBeheerTeam
{
    qint64 ID;
    QString Omschrijving;
    QString VakCode;
    QString VakNaam;
    QVariant OfficeID;
    QVariant Entiteit;
};

// Lists the teams to which the action can be applied now. Prepare uses it to make the proposals
// and Execute to test them again, so both follow one rule.
QList<TBeheerTeam> BeheerTeams(TEmbeddedSession& session, const TBeheerData& data)
{
    QString voorwaarde;
    // The literals 2 and 1 are cFlagTeamApi and cFlagArchived. A team with flags 2 can be archived
    // and one with 3 can be unarchived; an education class, without bit 2, qualifies for neither.
    // The synchronising actions add no condition.
    if (data.Actie == aArchiveren)
        voorwaarde = S(" AND (OGR_FLAGS & 2) <> 0 AND (OGR_FLAGS & 1) = 0");
    else if (data.Actie == aDearchiveren)
        voorwaarde = S(" AND (OGR_FLAGS & 2) <> 0 AND (OGR_FLAGS & 1) <> 0");
    // The inner join on OFFICEID and the conditions on status and OFF_GUID keep out teams without
    // a Graph id, which TeamRequest would refuse for these calls.
    QSqlQuery q = session.Exec(S("SELECT OGR_ID, OGR_OMSCHRIJVING, IV_CODE, IV_NAAMGEBRUIKER, OFF_ID, OGR_OFFICECOMMENTITEIT_FK "
                                 "FROM OFFICEGROEP "
                                 "JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID "
                                 "LEFT JOIN INGERICHTVAK ON IV_ID = OGR_INGVAK_FK "
                                 "WHERE OGR_GROEPTYPE = :TEAM AND OGR_INSTELLING_FK = :IS_ID AND OGR_SCHOOLJAAR_FK = :SJ_ID "
                                 "AND OFF_STATUSOBJECT IN (3, 4, 5, 7) AND OFF_GUID IS NOT NULL AND OFF_GUID <> ''")
                                   + voorwaarde + S(" ORDER BY OGR_OMSCHRIJVING, OGR_ID"),
                               {{S("TEAM"), GroeptypeTeam}, {S("IS_ID"), data.Instelling}, {S("SJ_ID"), data.Schooljaar}});
    QList<TBeheerTeam> teams;
    while (q.next())
        teams << TBeheerTeam{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4), q.value(5)};
    return teams;
}

// Rows start ticked. Execute reads only the team id in J_INTEGER1; the other columns carry
// descriptive text.
void PrepareTeamBeheer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    for (const TBeheerTeam& team : BeheerTeams(session, BeheerData(jobData)))
        session.InsertJobRow(JobTeamBeheer, jobID, cRecordVoorstel,
                             {{S("J_BOOLEAN1"), S("+")},
                              {S("J_INTEGER1"), team.ID},
                              {S("J_TEXT1"), team.Omschrijving.left(50)},
                              {S("J_SHORTTEXT1"), team.VakCode.left(10)},
                              {S("J_LONGTEXT1"), team.VakNaam.left(80)}});
}

TJobResult ExecuteTeamBeheer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TBeheerData data = BeheerData(jobData);
    // The teams that qualify at this moment, by id, which may differ from those at Prepare. The
    // map also supplies the OFFICEID key and the entity for the queue row.
    QHash<qint64, TBeheerTeam> geldig;
    for (const TBeheerTeam& team : BeheerTeams(session, data))
        geldig.insert(team.ID, team);
    QSqlQuery rows = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE "
                                    "AND J_TYPERECORD = :TYPE AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                  {{S("J_JOBID"), jobID}, {S("J_JOBTYPE"), JobTeamBeheer}, {S("TYPE"), cRecordVoorstel}});
    QList<qint64> teams;
    while (rows.next())
        teams << rows.value(0).toLongLong();
    // For aBeide each team gets two separate requests, pupils before teachers. BeheerData has
    // checked the range, so the default branch can only be aDearchiveren.
    QList<int> calls;
    switch (data.Actie) {
    case aLeerlingen: calls = {cSyncLeerlingen}; break;
    case aLeerkrachten: calls = {cSyncLeerkrachten}; break;
    case aBeide: calls = {cSyncLeerlingen, cSyncLeerkrachten}; break;
    case aArchiveren: calls = {cArchiveren}; break;
    default: calls = {cDearchiveren}; break;
    }
    // A team that no longer fits the action (archived meanwhile) is left alone.
    for (const qint64 id : teams) {
        const auto found = geldig.constFind(id);
        if (found == geldig.constEnd())
            continue;
        for (const int call : calls)
            Queue(session, id, found->OfficeID, found->Entiteit, data.Instelling, call);
    }
    return TJobResult{};
}

} // namespace

namespace O365teamjobs {

// Turns a name into lower-case ASCII letters and digits, with dots, hyphens and underscores kept
// and spaces turned into dots. Other characters are dropped, so "3A  Café!" becomes 3a.cafe.
QString Nickname(const QString& name)
{
    QString result;
    // Decomposition splits é into e and a separate accent. The e is kept, while the accent fits
    // none of the branches and falls away.
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            result += c.toLower();
        else if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            result += c;
        else if (c.isSpace() && !result.endsWith(QLatin1Char('.')))
            result += QLatin1Char('.');
    }
    // Spaces at either end have become dots by now. They are removed here, together with dots that
    // were in the name itself.
    while (result.startsWith(QLatin1Char('.')))
        result.remove(0, 1);
    while (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    // A name without a single usable character gives "team", so the result is not empty.
    return result.isEmpty() ? S("team") : result.left(50);
}

// The two proposal jobs get a Prepare and an Execute and one screen as rights key; TeamRequest
// works straight from its job data and has no Prepare.
void RegisterO365teamJobs(TEmbeddedServer& server)
{
    // The handler checks the rights of the team screens per call kind.
    server.RegisterJobHandler(JobTeamRequest, {.Execute = &TeamRequest, .RightsKey = S("*")});

    server.RegisterJobHandler(JobTeamsAanmaken, {
                                                    .Prepare = &PrepareTeamsAanmaken,
                                                    .Execute = &ExecuteTeamsAanmaken,
                                                    .RightsKey = S("TO365TeamsAanmakenInGroepForm"),
                                                });

    server.RegisterJobHandler(JobTeamBeheer, {
                                                 .Prepare = &PrepareTeamBeheer,
                                                 .Execute = &ExecuteTeamBeheer,
                                                 .RightsKey = S("TO365BeheerTeamsForm"),
                                             });
}

} // namespace O365teamjobs

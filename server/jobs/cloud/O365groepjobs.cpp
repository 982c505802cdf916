/*
 * Two job handlers share the group tables and one list of screens that grants rights. The first
 * changes detail rows per group and kind, then opens a synchronisation row for each group it
 * really changed. The second resolves the entity to a tenant and the group to its Office object,
 * and only then talks to Graph. Its call kind 46 later turns the detail rows of the first into
 * member calls. Both check rights before they touch the database.
 */
#include "O365groepjobs.h"

#include "Embeddedserver.h"
#include "Graphtenantcall.h"
#include "MSGraphTypes.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace {

using namespace O365groepjobs;

// The detail kind of each id list of the job data, in the order of the data.
constexpr std::array<int, 8> cDetailSoorten{5, 0, 1, 2, 6, 4, 3, 7};

// The screens whose edit right lets a user change a group's members.
const QStringList& Ledenschermen()
{
    // Built once and shared by both handlers, so a screen added here also opens the group requests
    // of job 420, not just the member changes.
    static const QStringList schermen{S("TO365GroepenPerInstellingForm"), S("TO365GroepenPerTenantForm"),
                                      S("TO365TeamsPerInstellingForm"), S("TO365TeamsPerTenantForm"),
                                      S("TO365IndividuToevoegenForm")};
    return schermen;
}

// One screen with the edit right is enough. Returning normally means allowed; otherwise the raised
// error ends the job before anything is read or written.
void CheckLedenRecht(TEmbeddedSession& session)
{
    for (const QString& scherm : Ledenschermen())
        if ((session.UserRights(scherm) & urEdit) != 0)
            return;
    Qumoutils::RaiseServerError(S("Geen rechten om de leden van Office 365 groepen te wijzigen"));
}

// Works in two passes: first the detail rows, noting which groups really changed, then one
// synchronisation row per changed group. Repeating a job that changes nothing therefore queues
// nothing.
TJobResult UpdateGroupMembers(TEmbeddedSession& session, int, const QVariant& jobData)
{
    CheckLedenRecht(session);
    const QVariantList data = jobData.toList();
    // Ten is the method, the group list and the eight id lists; the loop below reads data.at(i +
    // 2) up to index 9 and relies on this check.
    if (data.size() != 10)
        Qumoutils::RaiseServerError(S("Serverjob %d verwacht 10 waarden"), {JobUpdateGroupMembers});
    const int methode = data.at(0).toInt();
    if (methode != 0 && methode != 1)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende vergelijkingsmethode %d"),
                                    {JobUpdateGroupMembers, methode});
    const QList<qint64> groepen = IdsUitTekst(data.at(1).toString());
    // A set, because a group can change through several kinds and ids but needs one
    // synchronisation.
    QSet<qint64> gewijzigd;
    for (const qint64 groep : groepen) {
        QSqlQuery bestaat = session.Exec(S("SELECT OGR_ID FROM OFFICEGROEP WHERE OGR_ID = :OGR_ID"), {{S("OGR_ID"), groep}});
        if (!bestaat.next())
            Qumoutils::RaiseServerError(S("Office 365 groep %d niet gevonden"), {int(groep)});
        // Position and stored kind differ: i = 0 reads data.at(2) and stores kind 5, i = 5 reads
        // data.at(7) and stores kind 4. Reordering either the array or the job data alone would
        // file ids under the wrong kind.
        for (int i = 0; i < int(cDetailSoorten.size()); ++i) {
            const int soort = cDetailSoorten[i];
            for (const qint64 id : IdsUitTekst(data.at(i + 2).toString())) {
                // The same three values serve the lookup, the delete and, with a new key added,
                // the insert.
                const TParamValues sleutel{{S("GROEP"), groep}, {S("SOORT"), soort}, {S("BRON"), id}};
                QSqlQuery q = session.Exec(S("SELECT OGRD_ID FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = :GROEP "
                                             "AND OGRD_DETAILTYPE = :SOORT AND OGRD_SOURCE_FK = :BRON"),
                                           sleutel);
                // Looking first makes duplicates harmless: with the list "3,3" the second 3 finds
                // the row just inserted and is passed over. Removing an absent pair likewise
                // leaves the group unmarked.
                const bool aanwezig = q.next();
                if (methode == 0 && !aanwezig) {
                    TParamValues waarden = sleutel;
                    waarden << TParamValue{S("OGRD_ID"), session.NextGeneratorValue(S("GEN_OFFICEGROEPDET"))};
                    session.Exec(S("INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, "
                                   "OGRD_SOURCE_FK, OGRD_VERANDERDDOOR, OGRD_VERANDERDOP) VALUES (:OGRD_ID, :GROEP, "
                                   ":SOORT, :BRON, :QUMO_USER, :QUMO_NOW)"),
                                 waarden);
                    gewijzigd.insert(groep);
                } else if (methode == 1 && aanwezig) {
                    session.Exec(S("DELETE FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = :GROEP "
                                   "AND OGRD_DETAILTYPE = :SOORT AND OGRD_SOURCE_FK = :BRON"),
                                 sleutel);
                    gewijzigd.insert(groep);
                }
            }
        }
    }
    // Walks the job's own list rather than the set, which keeps the order of the request. A group
    // named twice finds its own open row on the second visit.
    for (const qint64 groep : groepen) {
        if (!gewijzigd.contains(groep))
            continue;
        // An empty OGS_VERWERKTOP means still to be processed. One open row is enough, since the
        // synchronisation reads the detail rows as they are when it runs.
        QSqlQuery open = session.Exec(S("SELECT OGS_ID FROM OFFICEGROEPSYNC WHERE OGS_OFFICEGROEP_FK = :GROEP "
                                        "AND OGS_VERWERKTOP IS NULL"),
                                      {{S("GROEP"), groep}});
        if (open.next())
            continue;
        session.Exec(S("INSERT INTO OFFICEGROEPSYNC (OGS_ID, OGS_OFFICEGROEP_FK, OGS_AANGEMAAKTOP, OGS_VERANDERDDOOR, "
                       "OGS_VERANDERDOP) VALUES (:OGS_ID, :GROEP, :QUMO_NOW, :QUMO_USER, :QUMO_NOW)"),
                     {{S("OGS_ID"), session.NextGeneratorValue(S("GEN_OFFICEGROEPSYNC"))}, {S("GROEP"), groep}});
    }
    return TJobResult{};
}

// Encodes an id for use as one path segment: "a/b" becomes "a%2Fb", so a slash or question mark in
// it cannot change the endpoint.
QString Pad(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString Tekst(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Every member of the group, all pages.
QJsonArray Leden(TGraphTenantCall& call, const QString& guid)
{
    QJsonArray leden;
    QString endPoint = S("groups/") + Pad(guid) + S("/members");
    const QString base = S("/groups/");
    // Ends when a page has no usable next link; the limit of 1000 pages keeps links that go on
    // pointing to each other from looping forever.
    for (int pagina = 0; !endPoint.isEmpty() && pagina < 1000; ++pagina) {
        const QJsonObject answer = call.Get(43, endPoint);
        for (const QJsonValue& lid : answer.value(S("value")).toArray())
            leden.append(lid);
        // Graph gives the next page as an absolute address, while Get is called with a path
        // relative to the API version. A link ending in "/v1.0/groups/7/members?$skiptoken=x" is
        // cut to "groups/7/members?$skiptoken=x". Without "/groups/" in it the endpoint becomes
        // empty and the loop stops.
        const QString next = answer.value(S("@odata.nextLink")).toString();
        const qsizetype at = next.indexOf(base);
        endPoint = at < 0 ? QString() : next.mid(at + 1);
    }
    return leden;
}

// The checks run from cheap to costly: data, rights, call kind, tenant, group, and for everything
// but 40 the Graph id. SyncGroepsleden also calls this handler directly with kind 46, so the order
// and meaning of the six values are shared with it.
TJobResult GroupRequest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 6)
        Qumoutils::RaiseServerError(S("Serverjob %d verwacht 6 waarden"), {JobGroupRequest});
    const int entiteit = data.at(0).toInt();
    const QString database = data.at(2).toString();
    const int soort = data.at(3).toInt();
    const qint64 groepID = data.at(5).toLongLong();
    // These kinds change the tenant and ask for the edit right. An unknown kind is weighed as a
    // read here and refused right after the rights check.
    const bool wijzigt = soort == 40 || soort == 42 || soort == 46;
    bool mag = false;
    for (const QString& scherm : Ledenschermen())
        if ((session.UserRights(scherm) & (wijzigt ? urEdit : urRead)) != 0)
            mag = true;
    if (!mag)
        Qumoutils::RaiseServerError(S("Geen rechten voor deze Office 365 groep aanroep"));
    if (soort != 40 && soort != 42 && soort != 43 && soort != 44 && soort != 46)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende aanroep %d"), {JobGroupRequest, soort});
    QSqlQuery t = session.Exec(S("SELECT OCE_AZUREAD_FK FROM OFFICECOMMENTITEIT WHERE OCE_ID = :OCE_ID"),
                               {{S("OCE_ID"), entiteit}});
    // Answered as a kind-0 message instead of an error. SyncGroepsleden turns such a text back
    // into a failure, so the synchronisation row stays open.
    if (!t.next() || t.value(0).isNull())
        return TJobResult{S("Er is geen Office 365-tenant gekoppeld aan deze communicatie-entiteit"), 0};
    const int tenant = t.value(0).toInt();
    // The left join keeps a group that has no Office object yet, with OFF_ID and OFF_GUID null.
    // The entity in the condition stops a group of one entity from being handled in the tenant of
    // another.
    QSqlQuery g = session.Exec(S("SELECT OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_GROEPTYPE, OFF_ID, OFF_GUID FROM OFFICEGROEP "
                                 "LEFT JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID "
                                 "WHERE OGR_ID = :OGR_ID AND OGR_OFFICECOMMENTITEIT_FK = :OCE_ID"),
                               {{S("OGR_ID"), groepID}, {S("OCE_ID"), entiteit}});
    if (!g.next())
        Qumoutils::RaiseServerError(S("Office 365 groep %d niet gevonden"), {int(groepID)});
    const QString naam = g.value(0).toString();
    const QString nickname = g.value(1).toString();
    const int type = g.value(2).toInt();
    // Kept as a variant because null decides below between inserting and updating the Office
    // object.
    const QVariant officeID = g.value(3);
    const QString guid = g.value(4).toString();
    TGraphTenantCall call(session, tenant, database);
    if (soort == 40) {
        QJsonObject body{{S("displayName"), naam}, {S("mailNickname"), nickname}};
        // The range is tested before the cast, so a stored type outside the enumeration counts as
        // not unified and leads to a security group.
        const bool office = type >= 0 && type < OfficeGroeptypeCount
                            && MSGraphTypes::Unifiedgroups.contains(static_cast<TOfficeGroeptype>(type));
        QJsonObject answer;
        // Without a Graph id the group is created: a unified type gets mail enabled, security off
        // and "Unified"; any other type gets the reverse and an empty type list. These three are
        // sent at creation only.
        if (guid.isEmpty()) {
            body.insert(S("mailEnabled"), office);
            body.insert(S("securityEnabled"), !office);
            body.insert(S("groupTypes"), office ? QJsonArray{S("Unified")} : QJsonArray{});
            answer = call.Post(40, S("groups"), QJsonDocument(body).toJson(QJsonDocument::Compact));
        } else {
            // Graph answers a PATCH on a group without a body, so the group is read afterwards to
            // have an answer and an id to store.
            call.Patch(40, S("groups/") + Pad(guid), QJsonDocument(body).toJson(QJsonDocument::Compact));
            answer = call.Get(44, S("groups/") + Pad(guid));
        }
        const QString nieuw = answer.value(S("id")).toString().left(36);
        // A group can have an Office object without a Graph id, so the choice rests on the
        // object's own key and not on guid. In both branches an answer without an id keeps the
        // guid already known.
        if (officeID.isNull()) {
            session.Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, "
                           "OFF_USERNAME, OFF_STATUSOBJECT, OFF_FLAGS, OFF_GUID, OFF_AZUREAD_FK, OFF_VERANDERDDOOR, "
                           "OFF_VERANDERDOP) VALUES (:OFF_ID, :OGR_ID, 2, :OCE_ID, :NICK, 3, 0, :GUID, :AAD_ID, "
                           ":QUMO_USER, :QUMO_NOW)"),
                         {{S("OFF_ID"), session.NextGeneratorValue(S("GEN_OFFICEID"))},
                          {S("OGR_ID"), groepID},
                          {S("OCE_ID"), entiteit},
                          {S("NICK"), nickname},
                          {S("GUID"), nieuw.isEmpty() ? guid : nieuw},
                          {S("AAD_ID"), tenant}});
        } else {
            session.Exec(S("UPDATE OFFICEID SET OFF_STATUSOBJECT = 3, OFF_GUID = :GUID, OFF_VERANDERDDOOR = :QUMO_USER, "
                           "OFF_VERANDERDOP = :QUMO_NOW WHERE OFF_ID = :OFF_ID"),
                         {{S("GUID"), nieuw.isEmpty() ? guid : nieuw}, {S("OFF_ID"), officeID}});
        }
        return TJobResult{Tekst(answer), 1};
    }
    // The remaining kinds all address an existing group by its Graph id.
    if (guid.isEmpty())
        Qumoutils::RaiseServerError(S("Office 365 groep %d heeft geen Office 365 id"), {int(groepID)});
    if (soort == 44)
        return TJobResult{Tekst(call.Get(44, S("groups/") + Pad(guid))), 1};
    // The pages are joined under "value", the shape of a Graph list, so the reader sees one list.
    if (soort == 43)
        return TJobResult{Tekst(QJsonObject{{S("value"), Leden(call, guid)}}), 1};
    if (soort == 42) {
        // The state is written after the call returns; the row itself stays, with its Graph id.
        call.Delete(42, S("groups/") + Pad(guid));
        session.Exec(S("UPDATE OFFICEID SET OFF_STATUSOBJECT = 6, OFF_VERANDERDDOOR = :QUMO_USER, OFF_VERANDERDOP = :QUMO_NOW "
                       "WHERE OFF_ID = :OFF_ID"),
                     {{S("OFF_ID"), officeID}});
        return TJobResult{S("{}"), 1};
    }
    // 46: the individual members against Graph's list.
    QSet<QString> gewenst;
    // Individuals without a Graph id cannot be added and are left out of the wanted set.
    QSqlQuery q = session.Exec(S("SELECT OFF_GUID FROM OFFICEGROEPDET JOIN OFFICEID ON OFF_ID = OGRD_SOURCE_FK "
                                 "WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE = 5 AND OFF_GUID IS NOT NULL"),
                               {{S("OGR_ID"), groepID}});
    while (q.next())
        gewenst.insert(q.value(0).toString());
    // In Graph's order, so the calls are made in the order of its list.
    QStringList aanwezig;
    // Read once, before any change, so additions and removals are judged against the same list.
    for (const QJsonValue& lid : Leden(call, guid))
        aanwezig << lid.toObject().value(S("id")).toString();
    // A QSet has no fixed order; sorting makes the sequence of additions repeatable.
    QStringList toe = gewenst.values();
    toe.sort();
    for (const QString& id : toe)
        if (!aanwezig.contains(id))
            call.Post(46, S("groups/") + Pad(guid) + S("/members/$ref"),
                      QJsonDocument(QJsonObject{{S("@odata.id"), S("https://graph.microsoft.com/v1.0/directoryObjects/") + id}})
                          .toJson(QJsonDocument::Compact));
    // Members that come from a class or another structure entry are the
    // scheduled job's: with such details nothing is removed here.
    QSqlQuery andere = session.Exec(S("SELECT COUNT(*) FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = :OGR_ID "
                                      "AND OGRD_DETAILTYPE <> 5"),
                                    {{S("OGR_ID"), groepID}});
    // A group with no detail rows at all also counts as individuals only, and then every listed
    // member is removed.
    const bool enkelIndividuen = andere.next() && andere.value(0).toInt() == 0;
    // With A and B wanted and B and C listed, A is added above and C removed here. If the group
    // also has a class detail, A is still added but C stays.
    for (const QString& id : aanwezig)
        if (enkelIndividuen && !gewenst.contains(id))
            call.Delete(46, S("groups/") + Pad(guid) + S("/members/") + Pad(id) + S("/$ref"));
    return TJobResult{S("{}"), 1};
}

} // namespace

namespace O365groepjobs {

// Blanks around an id are accepted and empty parts skipped: "3, 17,,42" gives 3, 17, 42, and an
// empty text gives an empty list. Order and duplicates are kept; callers deal with repeats.
QList<qint64> IdsUitTekst(const QString& text)
{
    QList<qint64> ids;
    for (const QString& deel : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = deel.trimmed().toLongLong(&ok);
        // One bad part rejects the whole list; at most 40 characters of it go into the message.
        if (!ok)
            Qumoutils::RaiseServerError(S("Serverjob %d: '%s' is geen lijst van id's"), {JobUpdateGroupMembers, text.left(40)});
        ids << id;
    }
    return ids;
}

// Job 420 is also fetched by its number and run from another job. Its rights check sits inside the
// handler, so it applies to that caller's session as well.
void RegisterO365groepJobs(TEmbeddedServer& server)
{
    // The handler checks the edit right of the screens that change members.
    server.RegisterJobHandler(JobUpdateGroupMembers, {.Execute = &UpdateGroupMembers, .RightsKey = S("*")});

    // The handler checks the rights of the group screens per call kind.
    server.RegisterJobHandler(JobGroupRequest, {.Execute = &GroupRequest, .RightsKey = S("*")});
}

} // namespace O365groepjobs

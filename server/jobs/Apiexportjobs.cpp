/*
 * Offers the queries stored in APIQUERY through two computed providers: one lists them with their
 * parameter names, the other runs one by its id. Both compare a query's level with UserLevel, so a
 * user can run just the queries that the list shows.
 */
#include "jobs/Apiexportjobs.h"

#include "Embeddedserver.h"
#include "Providercatalog.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

#include <climits>

namespace {

using Builtinjobs::PacketField;

// An administrator gets the highest integer and so passes every level. A user without the setting,
// or with text that is not a number, gets 0 and keeps only the queries of level 0 or lower.
int UserLevel(TEmbeddedSession& session)
{
    if (session.IsAdministrator())
        return INT_MAX;
    QSqlQuery q = session.Exec(S("SELECT GW_WAARDE FROM GEBRUIKERWAARDE WHERE GW_GB_FK = :QUMO_USERID "
                                 "AND GW_NAAM = 'UserNiveau'"));
    if (!q.next())
        return 0;
    bool ok = false;
    const int level = q.value(0).toString().trimmed().toInt(&ok);
    return ok ? level : 0;
}

// The caller's parameters are not read: the level comes from the session's user, so a level sent
// along changes nothing.
TDataPacket SelectAPIQuery(TEmbeddedSession& session, const TParamValues&)
{
    TDataPacket packet;
    packet.Fields = {PacketField("Q_ID", TFieldType::ftInteger), PacketField("Q_CODE", TFieldType::ftString, 10),
                     PacketField("Q_OMSCHRIJVING", TFieldType::ftString, 255), PacketField("Q_SQL", TFieldType::ftMemo),
                     PacketField("Q_PARAMS", TFieldType::ftString, 1024)};
    packet.Fields[0].InKey = true;
    const int level = UserLevel(session);
    QSqlQuery q = session.Exec(S("SELECT Q_ID, Q_CODE, Q_OMSCHRIJVING, Q_SQL, Q_NIVEAU FROM APIQUERY ORDER BY Q_CODE, Q_ID"));
    while (q.next()) {
        // A query is listed when its level is at most the user's; a null level reads as 0.
        if (q.value(4).toInt() > level)
            continue;
        const QString sql = q.value(3).toString();
        packet.Rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2), sql, Apiexportjobs::QueryParamNames(sql).join(QLatin1Char(';'))});
    }
    return packet;
}

TDataPacket APIQueryData(TEmbeddedSession& session, const TParamValues& params)
{
    // Without a Q_ID the id stays -1, and the lookup below then ends in the error for a query that
    // is not found.
    int queryID = -1;
    TParamValues values;
    for (const TParamValue& p : params) {
        // Q_ID is taken out and everything else goes to the stored SQL, so that SQL cannot receive
        // a parameter of its own called Q_ID.
        if (p.Name.compare(QLatin1String("Q_ID"), Qt::CaseInsensitive) == 0)
            queryID = p.Value.toInt();
        else
            values << p;
    }
    QSqlQuery q = session.Exec(S("SELECT Q_SQL, Q_NIVEAU FROM APIQUERY WHERE Q_ID = :Q_ID"), {{S("Q_ID"), queryID}});
    // The level is checked again because an id can be asked for without going through the list. A
    // level that is too high gives the same message as an unknown id.
    if (!q.next() || q.value(1).toInt() > UserLevel(session))
        Qumoutils::RaiseServerError(S("Opvraging %d niet gevonden"), {queryID});
    const QString sql = q.value(0).toString();
    // The text has been copied out by now, so the lookup can be closed before the stored query
    // runs.
    q.finish();
    TDataPacket packet = session.OpenFreeSelect(sql, values, 0);
    for (TPacketField& field : packet.Fields)
        field.ReadOnly = true;
    return packet;
}

} // namespace

namespace Apiexportjobs {

// Gives each name once, in order of first use and in its first spelling: a query with :Van and
// later :VAN yields only Van.
QStringList QueryParamNames(const QString& sql)
{
    QStringList names;
    for (const QString& name : Providercatalog::CompileSql(sql).Names) {
        bool known = false;
        for (const QString& other : std::as_const(names))
            known = known || other.compare(name, Qt::CaseInsensitive) == 0;
        if (!known)
            names << name;
    }
    return names;
}

void RegisterApiexportJobs(TEmbeddedServer& server)
{
    TPacketField niveau = PacketField("Niveau", TFieldType::ftInteger);
    niveau.ReadOnly = false;
    server.RegisterComputedProvider(S("DSPSelectAPIQuery"), {{niveau}, &SelectAPIQuery, S(RightsKey)});
    TPacketField queryID = PacketField("Q_ID", TFieldType::ftInteger);
    queryID.ReadOnly = false;
    server.RegisterComputedProvider(S("DSPAPIQueryData"), {{queryID}, &APIQueryData, S(RightsKey)});
}

} // namespace Apiexportjobs

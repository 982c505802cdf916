/*
 * Offers the stored statistics queries as two computed data sets: one lists them, the other runs
 * the one whose id is sent. A run looks up the SQL text, takes the marker names from it, refuses
 * unknown names, binds a value to each marker and hands the statement to the session's free
 * select. Both sides get the names from the same QueryParamNames call, so the markers listed for a
 * query are the ones its run will ask for.
 */
#include "jobs/Olapjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Apiexportjobs.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QSqlQuery>

namespace {

using Builtinjobs::PacketField;

TDataPacket SelectOLAP(TEmbeddedSession& session, const TParamValues&)
{
    TDataPacket packet;
    // The order of the fields must match the order of the values appended to each row below;
    // L_PARAMS comes last and is computed from Q_SQL, which itself is not passed on.
    packet.Fields = {PacketField("L_ID", TFieldType::ftInteger),         PacketField("L_CODE", TFieldType::ftString, 10),
                     PacketField("L_OMSCHRIJVING", TFieldType::ftString, 50), PacketField("L_FLAGS", TFieldType::ftInteger),
                     PacketField("L_DEFINITIE", TFieldType::ftBlob),     PacketField("L_UITLEG", TFieldType::ftMemo),
                     PacketField("L_PARAMS", TFieldType::ftString, 1024)};
    packet.Fields[0].InKey = true;
    QSqlQuery q = session.Exec(S("SELECT L_ID, L_CODE, L_OMSCHRIJVING, L_FLAGS, L_DEFINITIE, L_UITLEG, Q_SQL "
                                 "FROM OLAPQUERY ORDER BY L_CODE, L_ID"));
    while (q.next()) {
        const QByteArray definitie = q.value(4).isNull() ? QByteArray() : q.value(4).toByteArray();
        packet.Rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2), q.value(3).toInt(),
                            q.value(4).isNull() ? QVariant() : QVariant(definitie), q.value(5),
                            Apiexportjobs::QueryParamNames(q.value(6).toString()).join(QLatin1Char(';'))});
    }
    return packet;
}

TDataPacket OLAPData(TEmbeddedSession& session, const TParamValues& params)
{
    // Without an L_ID among the parameters, -1 is looked up and named in the error when no such
    // query exists. If L_ID is sent twice, the last one counts.
    int queryID = -1;
    TParamValues given;
    for (const TParamValue& p : params) {
        if (p.Name.compare(QLatin1String("L_ID"), Qt::CaseInsensitive) == 0)
            queryID = p.Value.toInt();
        else
            given << p;
    }
    QSqlQuery q = session.Exec(S("SELECT Q_SQL FROM OLAPQUERY WHERE L_ID = :L_ID"), {{S("L_ID"), queryID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Statistiek %d niet gevonden"), {queryID});
    const QString sql = q.value(0).toString();
    // The text has been copied, so the lookup is closed before the stored query is opened.
    q.finish();
    // Only the names the screen knows are bound; the rest of what was sent
    // reaches no statement.
    TParamValues values;
    for (const QString& name : Apiexportjobs::QueryParamNames(sql)) {
        const QString lower = name.toLower();
        if (!Olapjobs::ParamNames().contains(lower))
            Qumoutils::RaiseServerError(S(Olapjobs::NotSupported), {lower});
        TParamValue value;
        value.Name = name;
        // The signed-in user's id is taken from the session here, and a value sent under the same
        // name is never looked at.
        if (Olapjobs::IsUserParam(name)) {
            value.Value = session.UserID();
        } else {
            // The loop has no break, so the last value sent under a name wins. A marker for which
            // nothing was sent keeps an empty value. A moment of 1 September 00:00 is bound as the
            // date 1 September, while 08:30 on that day stays a moment.
            for (const TParamValue& p : std::as_const(given))
                if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
                    value.Value = p.Value;
            // A moment at midnight is a day: bound as a date it compares
            // with date columns as that day, on either database.
            if (value.Value.metaType().id() == QMetaType::QDateTime && value.Value.toDateTime().time() == QTime(0, 0))
                value.Value = value.Value.toDateTime().date();
        }
        values << value;
    }
    TDataPacket packet = session.OpenFreeSelect(sql, values, 0);
    // The result comes from a free query, so no column is offered for editing.
    for (TPacketField& field : packet.Fields)
        field.ReadOnly = true;
    return packet;
}

} // namespace

namespace Olapjobs {

const QStringList& ParamNames()
{
    // Built once and returned by reference. Names must be added in lower case, because OLAPData
    // lowers a marker before it searches this list.
    static const QStringList names{S("werkdatum"), S("begindatum"), S("einddatum"), S("is_id"),
                                   S("sc_id"),     S("sj_id"),      S("sj_code"),   S("jaar"),
                                   S("u_id"),      S("uid"),        S("userid")};
    return names;
}

// A name accepted here must also be in ParamNames, or OLAPData refuses the query before it gets to
// bind the user's id.
bool IsUserParam(const QString& name)
{
    const QString lower = name.toLower();
    return lower == QLatin1String("u_id") || lower == QLatin1String("uid") || lower == QLatin1String("userid");
}

void RegisterOlapJobs(TEmbeddedServer& server)
{
    server.RegisterComputedProvider(S("DSPSelectOLAP"), {{}, &SelectOLAP, S(RightsKey)});
    TPacketField queryID = PacketField("L_ID", TFieldType::ftInteger);
    queryID.ReadOnly = false;
    server.RegisterComputedProvider(S("DSPOLAPData"), {{queryID}, &OLAPData, S(RightsKey)});
}

} // namespace Olapjobs

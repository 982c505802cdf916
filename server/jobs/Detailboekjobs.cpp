/*
 * Sets the period up to which detail books are locked, and hands out the opened credentials of a
 * book's POM sender. The job handler checks its four data values first, then the right that
 * belongs to the kind of lock, and then keeps one DETAILBOEKSLOT row per book and kind, updating
 * it when it exists and inserting it otherwise. The provider works apart from the job and writes
 * nothing: it joins the book to its sender and opens the two sealed columns. The registration at
 * the end ties both to the server.
 */
#include "jobs/Detailboekjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "net/Secrets.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using Builtinjobs::PacketField;

using Detailboekjobs::Definitief;
using Detailboekjobs::JobVergrendeling;
using Detailboekjobs::Tijdelijk;

TJobResult ExecuteVergrendeling(TEmbeddedSession& session, int, const QVariant& jobData)
{
    // Data that is not a list converts to an empty list, so the size test below refuses it as
    // well.
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        Builtinjobs::RaiseBadJobData(JobVergrendeling);
    const int jaar = Builtinjobs::JobInt(data, 0, JobVergrendeling);
    const int maand = Builtinjobs::JobInt(data, 1, JobVergrendeling);
    const int soort = Builtinjobs::JobInt(data, 3, JobVergrendeling);
    // The kind must be known to be 1 or 2 before the next step, which derives the screen right
    // from it.
    if (maand < 1 || maand > 12 || jaar < 1 || (soort != Definitief && soort != Tijdelijk))
        Builtinjobs::RaiseBadJobData(JobVergrendeling);
    session.RequireRight(soort == Definitief ? S("TVergrendDetailboekSCForm") : S("TVergrendDetailboekTSCForm"),
                         urEdit);
    QList<qint64> ids;
    // Empty parts are skipped and blanks trimmed: "12, 15," gives 12 and 15. A part that is no
    // number, a lone blank included, refuses the whole job before anything is written.
    for (const QString& part : data.at(2).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (!ok)
            Builtinjobs::RaiseBadJobData(JobVergrendeling);
        ids << id;
    }
    // Text that is empty or holds nothing but commas passes the loop without an error, so it is
    // refused here.
    if (ids.isEmpty())
        Builtinjobs::RaiseBadJobData(JobVergrendeling);
    // Year and month become one number that rises by 1 a month, also across a year end: December
    // 2024 is 24300 and January 2025 is 24301. The locked period below is computed the same way,
    // so the two compare directly.
    const int periode = jaar * 12 + maand;
    // An id given twice does no harm: the second pass finds the row that the first one wrote.
    for (const qint64 id : std::as_const(ids)) {
        QSqlQuery boek = session.Exec(S("SELECT COUNT(*) FROM DETAILBOEK WHERE DB_ID = :DB_ID"), {{S("DB_ID"), id}});
        if (!boek.next() || boek.value(0).toInt() == 0)
            Qumoutils::RaiseServerError(S("Serverjob %d: detailboek %d bestaat niet"), {JobVergrendeling, id});
        QSqlQuery slot = session.Exec(S("SELECT OS_ID, OS_LASTYEAR, OS_LASTMONTH FROM DETAILBOEKSLOT "
                                        "WHERE OS_DETAILBOOK_FK = :DB_ID AND OS_TYPE = :OS_TYPE"),
                                      {{S("DB_ID"), id}, {S("OS_TYPE"), soort}});
        if (slot.next()) {
            // With a definitive lock at November 2024 (24299), a request for October (24298)
            // leaves the row alone and one for December (24300) moves it on. A temporary lock
            // skips this test and can move back.
            const int huidig = slot.value(1).toInt() * 12 + slot.value(2).toInt();
            // What is locked for good stays locked.
            if (soort == Definitief && huidig >= periode)
                continue;
            const QVariant osID = slot.value(0);
            session.Exec(S("UPDATE DETAILBOEKSLOT SET OS_LASTYEAR = :JAAR, OS_LASTMONTH = :MAAND, "
                           "OS_CHANGEDBY = :QUMO_USER, OS_CHANGEDON = :QUMO_NOW WHERE OS_ID = :OS_ID"),
                         {{S("JAAR"), jaar}, {S("MAAND"), maand}, {S("OS_ID"), osID}});
        } else {
            // The first lock of this kind for the book. The other kind has a row of its own, so a
            // book can carry both.
            session.Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH, "
                           "OS_CHANGEDBY, OS_CHANGEDON) "
                           "VALUES (:OS_ID, :DB_ID, :OS_TYPE, :JAAR, :MAAND, :QUMO_USER, :QUMO_NOW)"),
                         {{S("OS_ID"), session.NextGeneratorValue(S("GEN_DETAILBOEKSLOT"))},
                          {S("DB_ID"), id},
                          {S("OS_TYPE"), soort},
                          {S("JAAR"), jaar},
                          {S("MAAND"), maand}});
        }
    }
    return TJobResult{};
}

// The credentials of the POM sender of one book, the sealed ones opened:
// one row, none when the book has no sender.
TDataPacket PomToegang(TEmbeddedSession& session, const TParamValues& params)
{
    // Parameter names are compared without regard to case. Without a DB_ID parameter the query
    // runs with -1.
    qint64 boek = -1;
    for (const TParamValue& p : params)
        if (p.Name.compare(QLatin1String("DB_ID"), Qt::CaseInsensitive) == 0)
            boek = p.Value.toLongLong();
    TDataPacket packet;
    packet.Fields = {PacketField("POM_ID", TFieldType::ftInteger), PacketField("POM_USERNAME", TFieldType::ftString, 50),
                     PacketField("POM_PASSWORD", TFieldType::ftString, 50),
                     PacketField("POM_BUCKETACCESSKEYID", TFieldType::ftString, 50),
                     PacketField("POM_BUCKETSECRETACCESSKEY", TFieldType::ftString, 50)};
    packet.Fields[0].InKey = true;
    QSqlQuery q = session.Exec(S("SELECT POM_ID, POM_USERNAME, POM_PASSWORD, POM_BUCKETACCESSKEYID, "
                                 "POM_BUCKETSECRETACCESSKEY FROM POMSENDER "
                                 "JOIN DETAILBOEK ON DB_POMSENDER_FK = POM_ID WHERE DB_ID = :DB_ID"),
                               {{S("DB_ID"), boek}});
    if (q.next()) {
        try {
            // The values must stand in the order of packet.Fields. The password and the secret
            // access key alone go through Secrets::Open; the other columns are stored readable.
            packet.Rows.append({q.value(0).toInt(), q.value(1).toString(), Secrets::Open(q.value(2).toString()),
                                q.value(3).toString(), Secrets::Open(q.value(4).toString())});
        } catch (const ESecretError&) {
            // The failure to open a secret becomes a message that names the book; no half-filled
            // row is returned.
            Qumoutils::RaiseServerError(S("De toegang van de POM-afzender van detailboek %d kan niet gelezen "
                                          "worden: ze werd met een andere sleutel bewaard."),
                                        {boek});
        }
    }
    return packet;
}

} // namespace

namespace Detailboekjobs {

void RegisterDetailboekJobs(TEmbeddedServer& server)
{
    // The handler checks the right of the kind of lock itself.
    server.RegisterJobHandler(JobVergrendeling, {
                                                    .Execute = &ExecuteVergrendeling,
                                                    .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                    .RightsKey = S("*"),
                                                    .RunsWithoutJobID = false,
                                                });

    TPacketField boek = PacketField("DB_ID", TFieldType::ftInteger);
    boek.ReadOnly = false;
    server.RegisterComputedProvider(S(PomToegangProvider), {{boek}, &PomToegang, S(PomToegangRights)});
}

} // namespace Detailboekjobs

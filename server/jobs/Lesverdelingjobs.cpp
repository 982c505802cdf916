/*
 * Splits timetable entries around a substitution's period and hands the middle part to the
 * substitute, and clears a simulation's entries and substitutions. Execute reads one substitution,
 * gathers the entries it touches in memory and then rewrites them one by one; Clean works on a
 * whole simulation instead. A second run for the same substitution changes nothing more, because
 * entries already on the substitute's name are not selected. Registration ties both steps to the
 * job and registers the bulk-change job along with it.
 */
#include "jobs/Lesverdelingjobs.h"

#include "jobs/Lesverdelingaanpassingen.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

// Empties the child tables of every line of one simulation and leaves the lines themselves. Both
// deletes find their rows through LESVERDELINGDETAIL, so the lines must still exist when this
// runs.
void Clean(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    bool ok = false;
    // An empty list leaves ok false, so a missing id and an unreadable one end in the same error
    // before anything is deleted.
    const int ltID = data.isEmpty() ? 0 : data.constFirst().toInt(&ok);
    if (!ok)
        Qumoutils::RaiseServerError(S("Geen lesverdeling opgegeven."));
    session.Exec(S("DELETE FROM LESVERDELINGTIJD WHERE LTI_LESVERDELINGDETAIL_FK IN "
                   "(SELECT LTD_ID FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID)"),
                 {{S("LT_ID"), ltID}});
    session.Exec(S("DELETE FROM LESVERDELINGVERVANGING WHERE LTV_LESVERDELINGDETAIL_FK IN "
                   "(SELECT LTD_ID FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID)"),
                 {{S("LT_ID"), ltID}});
}

// One substitution (its LTV_ID): every weekly timetable entry of its line
// that falls in the substitution's period and is not yet the substitute's
// is cut into the part before the period, the period itself (now the
// substitute's) and the part after it.
TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    bool ok = false;
    const int ltvID = data.isEmpty() ? 0 : data.constFirst().toInt(&ok);
    if (!ok)
        Qumoutils::RaiseServerError(S("Geen vervanging opgegeven."));
    QSqlQuery vervanging = session.Exec(
        S("SELECT LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT FROM LESVERDELINGVERVANGING "
          "WHERE LTV_ID = :ID"),
        {{S("ID"), ltvID}});
    if (!vervanging.next())
        Qumoutils::RaiseServerError(S("Vervanging %d niet gevonden."), {ltvID});
    const int ltdID = vervanging.value(0).toInt();
    const int vervanger = vervanging.value(1).toInt();
    // The first ten characters hold the date, so a value with a time behind it still parses.
    const QDate van = QDate::fromString(vervanging.value(2).toString().left(10), Qt::ISODate);
    const QDate tot = QDate::fromString(vervanging.value(3).toString().left(10), Qt::ISODate);
    // Both ends belong to the period, so equal dates are accepted as a substitution of one day.
    if (!van.isValid() || !tot.isValid() || tot < van)
        Qumoutils::RaiseServerError(S("Van datum moet voor tot datum liggen"));
    const QString vanTekst = van.toString(Qt::ISODate);
    const QString totTekst = tot.toString(Qt::ISODate);

    struct TTijd
    {
        qint64 ID;
        QDate GeldigVan;
        QDate GeldigTot;
    };
    // Gathered before any change, since the loop below inserts into the very table this query
    // reads.
    QList<TTijd> tijden;
    // Two periods overlap when each starts no later than the other ends. The IS NULL test is
    // needed because comparing an empty staff member with <> is never true in SQL, which would
    // leave out unassigned entries.
    QSqlQuery q = session.Exec(
        S("SELECT LTI_ID, LTI_GELDIGVAN, LTI_GELDIGTOT FROM LESVERDELINGTIJD WHERE LTI_LESVERDELINGDETAIL_FK = :LTD "
          "AND LTI_GELDIGVAN <= :TOT AND LTI_GELDIGTOT >= :VAN "
          "AND (LTI_PERSONEEL_FK IS NULL OR LTI_PERSONEEL_FK <> :PS) ORDER BY LTI_ID"),
        {{S("LTD"), ltdID}, {S("TOT"), totTekst}, {S("VAN"), vanTekst}, {S("PS"), vervanger}});
    while (q.next())
        tijden.append({q.value(0).toLongLong(), QDate::fromString(q.value(1).toString().left(10), Qt::ISODate),
                       QDate::fromString(q.value(2).toString().left(10), Qt::ISODate)});
    // Duplicates an entry under a new id with another validity; staff member, room, day and hours
    // come from the stored row.
    const QString kopie =
        S("INSERT INTO LESVERDELINGTIJD (LTI_ID, LTI_LESVERDELINGDETAIL_FK, LTI_PERSONEEL_FK, LTI_LOKAAL_FK, LTI_DAG, "
          "LTI_VAN, LTI_TOT, LTI_GELDIGVAN, LTI_GELDIGTOT, LTI_INTERVAL, LTI_INTERVALWEEKNR) "
          "SELECT :NIEUW, LTI_LESVERDELINGDETAIL_FK, LTI_PERSONEEL_FK, LTI_LOKAAL_FK, LTI_DAG, LTI_VAN, LTI_TOT, "
          ":GELDIGVAN, :GELDIGTOT, LTI_INTERVAL, LTI_INTERVALWEEKNR FROM LESVERDELINGTIJD WHERE LTI_ID = :ID");
    // The copies must come before the update, as they read the original staff member from the row
    // that the update overwrites. An entry valid 1 September to 30 June with a substitution of 10
    // to 20 January gives copies for 1 September to 9 January and 21 January to 30 June, and keeps
    // 10 to 20 January itself.
    for (const TTijd& tijd : std::as_const(tijden)) {
        if (tijd.GeldigVan < van)
            session.Exec(kopie, {{S("NIEUW"), session.NextGeneratorValue(S("GEN_LESVERDELINGTIJD"))},
                                 {S("GELDIGVAN"), tijd.GeldigVan.toString(Qt::ISODate)},
                                 {S("GELDIGTOT"), van.addDays(-1).toString(Qt::ISODate)},
                                 {S("ID"), tijd.ID}});
        if (tijd.GeldigTot > tot)
            session.Exec(kopie, {{S("NIEUW"), session.NextGeneratorValue(S("GEN_LESVERDELINGTIJD"))},
                                 {S("GELDIGVAN"), tot.addDays(1).toString(Qt::ISODate)},
                                 {S("GELDIGTOT"), tijd.GeldigTot.toString(Qt::ISODate)},
                                 {S("ID"), tijd.ID}});
        // Clipping to the later start and the earlier end leaves an entry that lies wholly inside
        // the period with its own dates.
        session.Exec(S("UPDATE LESVERDELINGTIJD SET LTI_PERSONEEL_FK = :PS, LTI_GELDIGVAN = :GELDIGVAN, "
                       "LTI_GELDIGTOT = :GELDIGTOT WHERE LTI_ID = :ID"),
                     {{S("PS"), vervanger},
                      {S("GELDIGVAN"), std::max(tijd.GeldigVan, van).toString(Qt::ISODate)},
                      {S("GELDIGTOT"), std::min(tijd.GeldigTot, tot).toString(Qt::ISODate)},
                      {S("ID"), tijd.ID}});
    }
    return TJobResult{};
}

} // namespace

namespace Lesverdelingjobs {

void RegisterLesverdelingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobLesverdelingVervangingTaken,
                              {
                                  .Prepare = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .Execute = &Execute,
                                  .Clean = &Clean,
                                  .RightsKey = S("TLesVerdelingForm"),
                              });
    Lesverdelingaanpassingen::RegisterLesverdelingAanpassingen(server);
}

} // namespace Lesverdelingjobs

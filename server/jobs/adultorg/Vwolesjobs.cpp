/*
 * Widens the stored periods of one variant and its class until they hold a given lesson date,
 * without shortening them. DatumsOpschuiven reads the old dates first, derives the new ones
 * through Begin and Einde, then writes the variant, its careers and its class in turn. The old
 * dates stay in local variables, because the careers are looked up by them after the variant row
 * has changed. RegisterVwolesJobs binds this to the job number.
 */
#include "Vwolesjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "adultorg/Vwolesdatum.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Vwolesdatum::DatumVan;
using Vwolesdatum::Iso;

constexpr auto cRights = "TVWOKlasLesmomentenForm|TVWOIngModuleVarLessenForm|TVWOKlasForm|TVWOIngModuleVariantForm";

// The start that covers the date: the date when the start lies after it.
QDate Begin(const QDate& begin, const QDate& datum)
{
    // An invalid start, as an empty column gives, also becomes the date, so an open period gets a
    // bound.
    return !begin.isValid() || datum < begin ? datum : begin;
}

// The mirror of Begin: an end of 31 January becomes 10 February for a lesson on that day, but
// stays for a lesson on 20 January.
QDate Einde(const QDate& einde, const QDate& datum)
{
    return !einde.isValid() || datum > einde ? datum : einde;
}

TJobResult DatumsOpschuiven(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwolesjobs::JobDatumsOpschuiven;
    if (data.size() != 2)
        RaiseBadJobData(job);
    const QDate datum = DatumVan(data.at(0));
    const int imv = JobInt(data, 1, job);
    if (!datum.isValid())
        RaiseBadJobData(job);
    QSqlQuery q = session.Exec(S("SELECT IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT, IMV_VWOKLAS_FK "
                                 "FROM VWOINGMODULEVARIANT WHERE IMV_ID = :IMV"),
                               {{S("IMV"), imv}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: ingerichte modulevariant %d bestaat niet"), {job, imv});
    const QDate van = Builtinjobs::DateOf(q.value(0));
    const QDate tot = Builtinjobs::DateOf(q.value(1));
    const QDate lesVan = Builtinjobs::DateOf(q.value(2));
    const QDate lesTot = Builtinjobs::DateOf(q.value(3));
    const QVariant klas = q.value(4);
    const QDate nieuwVan = Begin(van, datum);
    const QDate nieuwTot = Einde(tot, datum);
    // Begin and Einde give back their input when nothing moves, so comparing tells whether a write
    // is needed; otherwise the row keeps its change stamp.
    if (nieuwVan != van || nieuwTot != tot || Begin(lesVan, datum) != lesVan || Einde(lesTot, datum) != lesTot)
        session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_VAN = :VAN, IMV_TOT = :TOT, IMV_LESVAN = :LESVAN, "
                       "IMV_LESTOT = :LESTOT, IMV_VERANDERDDOOR = :QUMO_USER, IMV_VERANDERDOP = :QUMO_NOW "
                       "WHERE IMV_ID = :IMV"),
                     {{S("VAN"), Iso(nieuwVan)},
                      {S("TOT"), Iso(nieuwTot)},
                      {S("LESVAN"), Iso(Begin(lesVan, datum))},
                      {S("LESTOT"), Iso(Einde(lesTot, datum))},
                      {S("IMV"), imv}});
    // The careers that ran with the variant's period.
    if (nieuwVan != van && van.isValid())
        session.Exec(S("UPDATE VWOLOOPBAAN SET VL_VAN = :NIEUW, VL_VERANDERDDOOR = :QUMO_USER, "
                       "VL_VERANDERDOP = :QUMO_NOW WHERE VL_INGMODULEVARIANT_FK = :IMV AND VL_VAN = :OUD"),
                     {{S("NIEUW"), Iso(nieuwVan)}, {S("OUD"), Iso(van)}, {S("IMV"), imv}});
    // An empty old end is skipped, since no career can equal it. When the end moves from 31
    // January to 10 February, a career ending on 31 January follows and one ending on 20 December
    // does not.
    if (nieuwTot != tot && tot.isValid())
        session.Exec(S("UPDATE VWOLOOPBAAN SET VL_TOT = :NIEUW, VL_VERANDERDDOOR = :QUMO_USER, "
                       "VL_VERANDERDOP = :QUMO_NOW WHERE VL_INGMODULEVARIANT_FK = :IMV AND VL_TOT = :OUD"),
                     {{S("NIEUW"), Iso(nieuwTot)}, {S("OUD"), Iso(tot)}, {S("IMV"), imv}});
    // A variant may have no class; then the work ends with its own dates and careers.
    if (!klas.isNull()) {
        QSqlQuery k = session.Exec(S("SELECT VWK_VAN, VWK_TOT FROM VWOKLAS WHERE VWK_ID = :KL"), {{S("KL"), klas}});
        if (k.next()) {
            const QDate klasVan = Builtinjobs::DateOf(k.value(0));
            const QDate klasTot = Builtinjobs::DateOf(k.value(1));
            // The class is held against the lesson date itself, not the variant's new period, so
            // it can change even when the variant did not.
            if (Begin(klasVan, datum) != klasVan || Einde(klasTot, datum) != klasTot)
                session.Exec(S("UPDATE VWOKLAS SET VWK_VAN = :VAN, VWK_TOT = :TOT, VWK_VERANDERDDOOR = :QUMO_USER, "
                               "VWK_VERANDERDOP = :QUMO_NOW WHERE VWK_ID = :KL"),
                             {{S("VAN"), Iso(Begin(klasVan, datum))}, {S("TOT"), Iso(Einde(klasTot, datum))},
                              {S("KL"), klas}});
        }
    }
    return {};
}

} // namespace

namespace Vwolesjobs {

void RegisterVwolesJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.RightsKey = S(cRights);
    handler.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return DatumsOpschuiven(session, jobData.toList());
    };
    server.RegisterJobHandler(JobDatumsOpschuiven, handler);
}

} // namespace Vwolesjobs

/*
 * Recounts the leave counters on career lines from the attendance entered on their lessons. The
 * job handler checks the user's rights, reads the job data and turns a class or a single career
 * line into a list of line ids. For each id one query collects the lessons, a loop adds their
 * lesson periods to three sets of four totals, and a single UPDATE writes the twelve totals back.
 * Nothing is carried from one line to the next, and no job rows are written, so the line itself
 * holds the whole result.
 */
#include "Vwoafwezighedenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "adultorg/Vwolesdatum.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

#include <array>

namespace {

using Builtinjobs::JobInt;
using namespace Vwoafwezighedenjobs;
using Vwolesdatum::Verlofperiode;

constexpr int cScopeKlas = 0;
constexpr int cScopeLoopbaan = 2;
constexpr int cOptieVerlof = 4;
constexpr int cOptieTotDatum = 8;
constexpr int cLesVervalt = 2;
constexpr double cLestijdMinuten = 50.0;

// Takes only the time of day of both moments, cuts the difference to whole minutes and divides by
// 50: 18:30 to 21:00 is 150 minutes, so 3.0. The result can be a fraction. A moment that cannot be
// read, or an end that is not after the begin, gives 0, so such a lesson adds nothing.
double Lestijden(const QVariant& van, const QVariant& tot)
{
    const auto tijd = [](const QVariant& v) {
        // The database may hand over a real date-time or its ISO text; both end up as a QDateTime,
        // and unreadable text becomes an invalid one that is caught below.
        return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    };
    const QDateTime begin = tijd(van);
    const QDateTime einde = tijd(tot);
    if (!begin.isValid() || !einde.isValid())
        return 0.0;
    const qint64 minuten = (einde.time().msecsSinceStartOfDay() - begin.time().msecsSinceStartOfDay()) / 60000;
    return minuten > 0 ? double(minuten) / cLestijdMinuten : 0.0;
}

// Builds the totals from zero on each call and overwrites the counters with them, so running the
// job twice gives the same figures. An invalid totDatum means no limit.
void TelLoopbaan(TEmbeddedSession& session, int loopbaan, const QDate& totDatum)
{
    std::array<double, 4> gevolgd{};
    std::array<double, 4> gewettigd{};
    std::array<double, 4> ongewettigd{};
    // The inner join on VWOPARTICIPATIE drops lessons without an attendance of this participant.
    // COALESCE prefers the leave status of the code and falls back on its participation status
    // when the first is absent.
    QSqlQuery q = session.Exec(
        S("SELECT VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, COALESCE(BEV.VWA_CODE, ST.VWA_CODE), VL_VAN, VL_TOT "
          "FROM VWOLOOPBAAN "
          "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
          "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
          "JOIN VWOLESMOMENT ON VWL_KLAS_FK = IMV_VWOKLAS_FK "
          " AND (VWL_INGMODULEVARIANT_FK IS NULL OR VWL_INGMODULEVARIANT_FK = IMV_ID) "
          "JOIN VWOPARTICIPATIE ON VWP_LES_FK = VWL_ID AND VWP_LEERLING_FK = VWI_LEERLING_FK "
          "JOIN VWOAFWEZIGHEIDSCODE ON VAC_ID = VWP_CODE_FK "
          "LEFT JOIN VWOPARAMS BEV ON BEV.VWA_ID = VAC_PARTICIPATIESTATUSBEV_FK "
          "LEFT JOIN VWOPARAMS ST ON ST.VWA_ID = VAC_PARTICIPATIESTATUS_FK "
          "WHERE VL_ID = :VL AND (VWL_FLAGS & :VERVALT) = 0"),
        {{S("VL"), loopbaan}, {S("VERVALT"), cLesVervalt}});
    while (q.next()) {
        const QDate datum = Builtinjobs::DateOf(q.value(0));
        const QDate van = Builtinjobs::DateOf(q.value(4));
        const QDate tot = Builtinjobs::DateOf(q.value(5));
        // The line's own first and last day both count, but the limit date itself does not: with a
        // limit of 1 November a lesson on 31 October is counted and one on 1 November is not. An
        // open start or end does not restrict.
        if (!datum.isValid() || (totDatum.isValid() && datum >= totDatum) || (van.isValid() && datum < van)
            || (tot.isValid() && datum > tot))
            continue;
        // The periods are numbered from 1 and the arrays from 0: a lesson in November falls in
        // period 1 and lands in slot 0, one in July in slot 3.
        const int periode = Verlofperiode(datum) - 1;
        const double lestijden = Lestijden(q.value(1), q.value(2));
        const QString status = q.value(3).toString();
        // A status other than these three adds to no counter.
        if (status == S("AANWEZIG"))
            gevolgd[periode] += lestijden;
        else if (status == S("VERANTW_AFWEZIG"))
            gewettigd[periode] += lestijden;
        else if (status == S("AFWEZIG"))
            ongewettigd[periode] += lestijden;
    }
    // All twelve counters are set, also those that stayed 0; otherwise a figure from an earlier
    // run would survive after its attendance was removed.
    TParamValues p{{S("VL"), loopbaan}};
    QStringList sets;
    for (int i = 0; i < 4; ++i) {
        // arg replaces both places of the marker, so for n = 2 the column VL_GEVOLGDELESTIJDEN2 is
        // bound to :G2, matching the parameter name appended below.
        const QString n = QString::number(i + 1);
        sets << S("VL_GEVOLGDELESTIJDEN%1 = :G%1").arg(n) << S("VL_GEWETTIGDAFWEZIG%1 = :W%1").arg(n)
             << S("VL_ONGEWETTIGDAFWEZIG%1 = :O%1").arg(n);
        p.append({S("G") + n, gevolgd[i]});
        p.append({S("W") + n, gewettigd[i]});
        p.append({S("O") + n, ongewettigd[i]});
    }
    session.Exec(S("UPDATE VWOLOOPBAAN SET %1, VL_VERANDERDDOOR = :QUMO_USER, VL_VERANDERDOP = :QUMO_NOW "
                   "WHERE VL_ID = :VL")
                     .arg(sets.join(S(", "))),
                 p);
}

TJobResult VerwerkAfwezigheden(TEmbeddedSession& session, const QVariant& jobData)
{
    // The edit right of either screen is enough. RequireRight is reached only when both lack bit
    // 4, and then reports the career screen as the missing one.
    if (!(session.UserRights(S("TVWOLoopbaanForm")) & 4) && !(session.UserRights(S("TVWOVerwerkVWOAfwezighedenForm")) & 4))
        session.RequireRight(S("TVWOLoopbaanForm"), 4);
    const QVariantList data = jobData.toList();
    const int id = JobInt(data, 0, JobVerwerkenAfwezigheden);
    const int scope = JobInt(data, 1, JobVerwerkenAfwezigheden);
    const int opties = JobInt(data, 2, JobVerwerkenAfwezigheden);
    QDate totDatum;
    if ((opties & cOptieTotDatum) != 0 && data.size() > 3) {
        // The date-time 0 of the screens means no limit; a date may also
        // come as a floating-point day.
        const QVariant datum = data.at(3);
        const int type = datum.metaType().id();
        if (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong)
            totDatum = Sysutils::DateTimeToQDateTime(datum.toDouble()).date();
        else
            totDatum = Builtinjobs::DateOf(datum);
        // Day 0 of the screens falls in 1899, so a year before 1900 is read as "no limit" instead
        // of a limit that would exclude each lesson.
        if (totDatum.isValid() && totDatum.year() < 1900)
            totDatum = QDate();
    }
    if ((opties & cOptieVerlof) == 0)
        return {};
    QList<int> loopbanen;
    if (scope == cScopeLoopbaan) {
        QSqlQuery q = session.Exec(S("SELECT VL_ID FROM VWOLOOPBAAN WHERE VL_ID = :VL"), {{S("VL"), id}});
        // An unknown career line is an error, whereas a class without lines gives an empty list
        // and the job ends without writing.
        if (!q.next())
            Qumoutils::RaiseServerError(S("Serverjob %d: loopbaan %d bestaat niet"), {JobVerwerkenAfwezigheden, id});
        loopbanen << id;
    } else if (scope == cScopeKlas) {
        QSqlQuery q = session.Exec(S("SELECT VL_ID FROM VWOLOOPBAAN JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
                                     "WHERE IMV_VWOKLAS_FK = :K ORDER BY VL_ID"),
                                   {{S("K"), id}});
        while (q.next())
            loopbanen << q.value(0).toInt();
    } else {
        Builtinjobs::RaiseBadJobData(JobVerwerkenAfwezigheden);
    }
    for (int loopbaan : loopbanen)
        TelLoopbaan(session, loopbaan, totDatum);
    return {};
}

} // namespace

namespace Vwoafwezighedenjobs {

void RegisterVwoafwezighedenJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return VerwerkAfwezigheden(session, jobData);
    };
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = S("*");
    // The work depends on the job data alone: the handler ignores the job id, and Clean has no
    // rows to remove.
    handler.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobVerwerkenAfwezigheden, handler);
}

} // namespace Vwoafwezighedenjobs

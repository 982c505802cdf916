/*
 * Counts, for each career line of a toddler, the half days he could be present and the half days
 * he was absent. Prepare and Execute both run Tellen, which replaces the job's rows in JOBDATA;
 * Execute then reads those rows back in one UPDATE that stores the difference in LOOPBAAN. So
 * Prepare can show the figures without changing a career line, and Execute never relies on rows of
 * an earlier Prepare.
 */
#include "absences/Kleuteraanwezigheidjobs.h"
#include "jobs/Builtinjobs.h"

#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"

#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

namespace {

using namespace Kleuteraanwezigheidjobs;
using namespace Afwezigheidskalender;

constexpr auto cRechten = "TKleuterAanwezighedenForm";

// One career line with its enrolment; both dates belong to the line.
struct TLoopbaan
{
    int LB = 0;
    int IU = 0;
    QDate Van;
    QDate Tot;
};

// Counts into the job's rows; answers the career lines counted.
QList<TLoopbaan> Tellen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // value() gives an empty variant for a missing item, so a list without an institution becomes
    // 0 and is refused below.
    const QVariantList data = jobData.toList();
    const int instelling = data.value(0).toInt();
    const QDate eerste = AsDate(data.value(1));
    const QDate laatste = AsDate(data.value(2));
    // First and last day may be the same. The check comes before the clearing, so refused data
    // leaves the earlier rows in place.
    if (instelling <= 0 || !eerste.isValid() || !laatste.isValid() || laatste < eerste)
        RaiseServerError(S("Ongeldige gegevens voor het berekenen van de aanwezigheden van kleuters."));
    Builtinjobs::ClearJobRows(session, JobBerekenenAanwezighedenKleuter, jobID);

    // Toddlers are born in the year six years before the school year or later.
    QSqlQuery q = session.Exec(
        S("SELECT LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT FROM LOOPBAAN "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "JOIN INSTELLING I ON I.IS_ID = KL_INSTELLING_FK "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE I.IS_SCHOOL_FK = (SELECT S.IS_SCHOOL_FK FROM INSTELLING S WHERE S.IS_ID = :IS_ID) "
          "AND LB_VAN <= :LAATSTE AND LB_TOT >= :EERSTE AND LL_GEBOORTEDATUM >= :GEBOREN "
          "ORDER BY LB_INUIT_FK, LB_VAN, LB_ID"),
        {{S("IS_ID"), instelling},
         {S("EERSTE"), eerste},
         {S("LAATSTE"), laatste},
         {S("GEBOREN"), QDate(eerste.year() - 6, 1, 1)}});
    // A line needs only to overlap the period: one from 1 September to 31 December is read for a
    // period that starts on 1 December. The days outside either are dropped later, slot by slot.
    QList<TLoopbaan> loopbanen;
    while (q.next())
        loopbanen.append({q.value(0).toInt(), q.value(1).toInt(), AsDate(q.value(2)), AsDate(q.value(3))});

    // The calendar is that of the school year of the first day.
    const QDate start = Dbchecks::GetSchooljaarStartFrom(eerste);
    TDagcodes codes(session);
    QHash<int, TLeerlingJaar> jaren;
    for (const TLoopbaan& lb : std::as_const(loopbanen)) {
        // The year of an enrolment is read once and shared by its career lines; a toddler who
        // changed class has several lines with the same enrolment.
        if (!jaren.contains(lb.IU))
            jaren.insert(lb.IU, LeerlingJaar(session, codes, lb.IU, start));
        const TLeerlingJaar& jaar = jaren[lb.IU];
        int mogelijk = 0;
        int afwezig = 0;
        for (int slot = 0; slot < jaar.Afwezig.size(); ++slot) {
            // Counts a slot only when it has a date, lies in the period and in this career line,
            // and is a weekday (6 and 7 are Saturday and Sunday). The limits of the line keep a
            // day from counting for the class the toddler was not in.
            const QDate dag = jaar.Datum(slot);
            if (!dag.isValid() || dag < eerste || dag > laatste || dag < lb.Van || dag > lb.Tot || dag.dayOfWeek() > 5)
                continue;
            QString kalVM;
            QString kalNM;
            Rangemanager::GetDayCodes(jaar.Kalender.value(slot), kalVM, kalNM);
            QString afwVM;
            QString afwNM;
            Rangemanager::GetDayCodes(jaar.Afwezig.value(slot), afwVM, afwNM);
            // Each half of the calendar day is paired with the same half of the toddler's own day.
            // With leave in the first half only and an own code in both, the day gives 1 possible
            // and 1 absent.
            const std::pair<QString, QString> helften[] = {{kalVM, afwVM}, {kalNM, afwNM}};
            for (const auto& [kalender, eigen] : helften) {
                // A leave half is skipped before both counters, so the absences can never exceed
                // the possible half days.
                if (Admtypes::CodeIsVerlof(kalender.trimmed().toUpper()))
                    continue;
                ++mogelijk;
                // Every code that is not blank counts as an absence, whatever its letter.
                if (!eigen.trimmed().isEmpty())
                    ++afwezig;
            }
        }
        // A line without any countable half day still gets its row, with zeros, so that Execute
        // writes 0 over an older figure.
        session.InsertJobRow(JobBerekenenAanwezighedenKleuter, jobID, 0,
                             {{S("J_INTEGER1"), lb.LB},
                              {S("J_INTEGER2"), lb.IU},
                              {S("J_INTEGER4"), mogelijk},
                              {S("J_INTEGER5"), afwezig}});
    }
    return loopbanen;
}

// Needs only the read right, as it writes nothing but the rows of the job.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRechten), urRead);
    Tellen(session, jobID, jobData);
}

TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRechten), urEdit);
    Tellen(session, jobID, jobData);
    // The subselect must find one row per career line; Tellen ensures this by clearing first and
    // inserting one row per line. With 300 possible and 12 absent half days the line gets 288.
    // Without the last WHERE, every other career line would be set to null.
    session.Exec(S("UPDATE LOOPBAAN SET LB_AANWEZIGHEDEN = (SELECT J_INTEGER4 - J_INTEGER5 FROM JOBDATA "
                   "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_INTEGER1 = LB_ID) "
                   "WHERE LB_ID IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE)"),
                 {{S("JOBID"), jobID}, {S("JOBTYPE"), JobBerekenenAanwezighedenKleuter}});
    return {};
}

} // namespace

namespace Kleuteraanwezigheidjobs {

void RegisterKleuteraanwezigheidJobs(TEmbeddedServer& server)
{
    // The handler checks the screen's read right (prepare) or edit right (execute).
    server.RegisterJobHandler(JobBerekenenAanwezighedenKleuter,
                              {
                                  .Prepare = &Voorbereiden,
                                  .Execute = &Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Kleuteraanwezigheidjobs

/*
 * Prepares and finishes the sending of appointment documents for one institution or one school
 * group. Voorbereiden stores the candidate assignments as job rows, and Uitvoeren later stamps the
 * send time on the assignments whose rows have since been marked handled. The two steps share
 * nothing in memory: the rows in JOBDATA under the same job id carry the state between them. Both
 * go through ReadData, which checks the data and the rights.
 */
#include "staff/Aanstellingsdocjob.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Aanstellingsdocjob;

constexpr auto cRightsIS = "TAanstellingsDocVersturenISForm";
constexpr auto cRightsSG = "TAanstellingsDocVersturenSGForm";

// An id below zero means that unit was not chosen.
struct TData
{
    int SGID = -1;
    int ISID = -1;
    QDate Van;
    QDate Tot;
};

// Raises on fewer than five elements, an invalid date or two negative unit ids. The fifth element
// must be present although it is not read here. When both ids are given, the institution wins, for
// the right as well as in the query of Voorbereiden.
TData ReadData(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 5)
        Builtinjobs::RaiseBadJobData(JobAanstellingsDoc);
    TData d;
    d.SGID = Builtinjobs::JobInt(data, 0, JobAanstellingsDoc);
    d.ISID = Builtinjobs::JobInt(data, 1, JobAanstellingsDoc);
    d.Van = Builtinjobs::DateOf(data.at(2));
    d.Tot = Builtinjobs::DateOf(data.at(3));
    if (!d.Van.isValid() || !d.Tot.isValid() || (d.SGID < 0 && d.ISID < 0))
        Builtinjobs::RaiseBadJobData(JobAanstellingsDoc);
    // The unit's own screen gives the right.
    session.RequireRight(S(d.ISID >= 0 ? cRightsIS : cRightsSG), urEdit);
    return d;
}

void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TData d = ReadData(session, jobData);
    // Without this, a second run under the same id would list the assignments twice.
    Builtinjobs::ClearJobRows(session, JobAanstellingsDoc, jobID);
    // Both period bounds are included. School and school group hang on a left join, so an
    // institution without a school is still found by its own id.
    QSqlQuery rl = session.Exec(
        S("SELECT RL_ID, RL_PERSONEEL_FK, PS_EMAIL FROM RLPERPERSONEEL "
          "JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK "
          "JOIN INSTELLING ON IS_ID = RL_INSTELLING_FK "
          "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
          "WHERE RL_TYPE = 1 AND RL_STATUSVERZENDING = 'B' AND RL_AANSTELLINGSDOCVERSTUURD IS NULL "
          "AND RL_GELDIGHEIDSDATUM >= :VAN AND RL_GELDIGHEIDSDATUM <= :TOT "
          "AND ((:IS >= 0 AND RL_INSTELLING_FK = :IS) OR (:IS < 0 AND SC_SCHOLENGEMEENSCHAP_FK = :SG)) "
          "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, RL_GELDIGHEIDSDATUM, RL_ID"),
        {{S("VAN"), d.Van}, {S("TOT"), d.Tot}, {S("IS"), d.ISID}, {S("SG"), d.SGID}});
    while (rl.next())
        session.InsertJobRow(JobAanstellingsDoc, jobID, 1,
                             {{S("J_INTEGER1"), rl.value(0)},
                              {S("J_INTEGER2"), rl.value(1)},
                              {S("J_BOOLEAN1"), S("-")},
                              {S("J_BOOLEAN2"), S("-")},
                              {S("J_EXTRALONGTEXT1"), rl.value(2)}});
}

TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // The result is not needed, but the call is: it makes this step check the data and the edit
    // right itself.
    ReadData(session, jobData);
    // The null test keeps the first send time when the same job is executed again.
    session.Exec(S("UPDATE RLPERPERSONEEL SET RL_AANSTELLINGSDOCVERSTUURD = :QUMO_NOW "
                   "WHERE RL_AANSTELLINGSDOCVERSTUURD IS NULL AND RL_ID IN (SELECT J_INTEGER1 FROM JOBDATA "
                   "WHERE J_JOBTYPE = :TYPE AND J_JOBID = :JOBID AND J_TYPERECORD = 1 AND J_BOOLEAN2 = '+')"),
                 {{S("TYPE"), JobAanstellingsDoc}, {S("JOBID"), jobID}});
    return TJobResult{QString()};
}

} // namespace

namespace Aanstellingsdocjob {

void RegisterAanstellingsDocJob(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobAanstellingsDoc, {
                                                      .Prepare = &Voorbereiden,
                                                      .Execute = &Uitvoeren,
                                                      .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                      .RightsKey = S("*"),
                                                  });
}

} // namespace Aanstellingsdocjob

/*
 * Fills JOBDATA for the print of the reports in two stages. The four list jobs share BouwSelectie,
 * differ in the query SelectieSql picks, and leave rows that can be ticked. The print job reads
 * the ticked rows of the same job id back and numbers them into print lines, so a list must have
 * been built under that id first; without ticked rows it writes no lines. The stages pass data to
 * each other through JOBDATA alone.
 */
#include "Deliberatiejobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Deliberatiejobs;
using Builtinjobs::DateOf;

// Data that is no list comes out empty, which the size checks of the callers then refuse.
QVariantList Lijst(const QVariant& jobData)
{
    return jobData.toList();
}

struct TSelectie
{
    int Instelling = -1;
    QDate Datum;
    int TypeRecord = 0;
    QString Vink;
};

// Too few values or an invalid date refuse the job, but other bad values get a fallback: an
// institution that is no number becomes -1, such a record type 0, and any tick other than "+"
// becomes "-".
TSelectie SelectieData(int jobType, const QVariant& jobData)
{
    const QVariantList data = Lijst(jobData);
    TSelectie s;
    if (data.size() < 4)
        Builtinjobs::RaiseBadJobData(jobType);
    bool ok = false;
    s.Instelling = data.at(0).toInt(&ok);
    if (!ok)
        s.Instelling = -1;
    s.Datum = DateOf(data.at(1));
    if (!s.Datum.isValid())
        Builtinjobs::RaiseBadJobData(jobType);
    s.TypeRecord = data.at(2).toInt();
    s.Vink = data.at(3).toString() == QLatin1String("+") ? S("+") : S("-");
    return s;
}

// Rebuilds the rows of a selection list from a query giving id, code,
// second code, description and second description.
void BouwSelectie(TEmbeddedSession& session, int jobType, int jobID, const QVariant& jobData, const QString& sql)
{
    if (jobID <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d heeft een jobnummer nodig"), {jobType});
    const TSelectie s = SelectieData(jobType, jobData);
    // Removing the old rows keeps a second run from doubling the list. Lists of other record types
    // under the job id stay, but ticks changed in this one return to the initial tick.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD = :TYPERECORD"),
                 {{S("JOBTYPE"), jobType}, {S("JOBID"), jobID}, {S("TYPERECORD"), s.TypeRecord}});
    QList<TParamValues> rijen;
    {
        // Columns are read by position, hence the NULL placeholders in SelectieSql. The block ends
        // the query before the inserts start on the same session.
        QSqlQuery q = session.Exec(sql, {{S("IS_ID"), s.Instelling}, {S("DATUM"), s.Datum}});
        while (q.next())
            rijen << TParamValues{{S("J_INTEGER1"), q.value(0)},   {S("J_SHORTTEXT1"), q.value(1)},
                                  {S("J_SHORTTEXT2"), q.value(2)}, {S("J_LONGTEXT1"), q.value(3)},
                                  {S("J_LONGTEXT2"), q.value(4)},  {S("J_BOOLEAN1"), s.Vink}};
    }
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(jobType, jobID, s.TypeRecord, rij);
}

const char* SelectieSql(int jobType)
{
    switch (jobType) {
    case JobSelectieAdmGroep:
        // DISTINCT gives one row however many careers share a group. A filled SJ_GELDIGEXT
        // replaces SJ_GELDIGTOT as the end: with 30 September over 31 August, the date 15
        // September still falls in the year.
        return "SELECT DISTINCT AG_ID, AG_CODE, HS.P_CODE, AG_OMSCHRIJVING, NULL FROM ADMGROEP "
               "LEFT JOIN PARMTAB HS ON HS.P_ID = AG_HOOFDSTRUCTUUR_FKP "
               "JOIN LOOPBAAN ON LB_ADMGROEP_FK = AG_ID JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
               "JOIN KLAS ON KL_ID = KG_KLAS_FK JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
               "WHERE KL_INSTELLING_FK = :IS_ID AND SJ_GELDIGVAN <= :DATUM "
               "AND COALESCE(SJ_GELDIGEXT, SJ_GELDIGTOT) >= :DATUM ORDER BY AG_CODE, AG_ID";
    case JobSelectieStudiegebied:
        // A null begin or end date leaves that side open.
        return "SELECT VSG_ID, VSG_CODE, NULL, VSG_OMSCHRIJVING, NULL FROM VWOSTUDIEGEBIED "
               "WHERE (VSG_BEGINDATUM IS NULL OR VSG_BEGINDATUM <= :DATUM) "
               "AND (VSG_EINDDATUM IS NULL OR VSG_EINDDATUM >= :DATUM) "
               "ORDER BY VSG_CODE, VSG_ID";
    case JobSelectieInstelling:
        return "SELECT IS_ID, IS_CODE, NULL, IS_NAAMGEBRUIKER, NULL FROM INSTELLING "
               "WHERE IS_ID = :IS_ID";
    default:
        return "SELECT OTJ_ID, OTJ_CODE, NULL, OTJ_TITEL, NULL FROM OPLEIDINGSTRAJECT "
               "ORDER BY OTJ_CODE, OTJ_ID";
    }
}

void RegisterSelectie(TEmbeddedServer& server, int jobType)
{
    TServerJobHandler handler;
    handler.Prepare = [jobType](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        BouwSelectie(session, jobType, jobID, jobData, S(SelectieSql(jobType)));
    };
    handler.Execute = [jobType](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        BouwSelectie(session, jobType, jobID, jobData, S(SelectieSql(jobType)));
        return TJobResult{};
    };
    handler.RightsKey = S("*");
    server.RegisterJobHandler(jobType, std::move(handler));
}

void ControleerPV(const QVariant& jobData)
{
    const QVariantList data = Lijst(jobData);
    if (data.size() < 5 || !DateOf(data.at(1)).isValid())
        Builtinjobs::RaiseBadJobData(JobPVAfdrukken);
    Builtinjobs::JobInt(data, 2, JobPVAfdrukken);
    Builtinjobs::JobInt(data, 3, JobPVAfdrukken);
}

TJobResult VoorbereidenPV(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // Execute repeats the check, so it does not depend on Prepare having run.
    ControleerPV(jobData);
    const QVariantList data = Lijst(jobData);
    bool ok = false;
    // A series that is no number does not refuse the job but counts as 0.
    int reeks = data.at(4).toInt(&ok);
    if (!ok)
        reeks = 0;
    // Job 25 is not among the types read below, so this clears its earlier print lines and leaves
    // the ticked rows. Anything filled in on those lines is lost with a new run.
    Builtinjobs::ClearJobRows(session, JobPVAfdrukken, jobID);
    QList<TParamValues> rijen;
    {
        QSqlQuery q = session.Exec(
            S("SELECT J_INTEGER1, J_SHORTTEXT1, J_SHORTTEXT2, J_LONGTEXT1, J_LONGTEXT2 FROM JOBDATA "
              "WHERE J_JOBID = :JOBID AND J_JOBTYPE IN (13, 14, 20, 21, 118, 485) AND J_TYPERECORD = 0 "
              "AND J_BOOLEAN1 = '+' ORDER BY J_SHORTTEXT1, J_SHORTTEXT2, J_ID"),
            {{S("JOBID"), jobID}});
        // Numbers follow the sort order, where J_ID settles equal codes. For series 3 and two
        // ticked rows, J_TEXT1 becomes "3/1" and "3/2".
        int nummer = 0;
        while (q.next()) {
            ++nummer;
            rijen << TParamValues{{S("J_INTEGER1"), q.value(0)},
                                  {S("J_INTEGER2"), nummer},
                                  {S("J_SHORTTEXT1"), q.value(1)},
                                  {S("J_SHORTTEXT2"), q.value(2)},
                                  {S("J_LONGTEXT1"), q.value(3)},
                                  {S("J_LONGTEXT2"), q.value(4)},
                                  {S("J_TEXT1"), S("%1/%2").arg(reeks).arg(nummer)}};
        }
    }
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(JobPVAfdrukken, jobID, 0, rij);
    return TJobResult{};
}

} // namespace

namespace Deliberatiejobs {

void RegisterDeliberatieJobs(TEmbeddedServer& server)
{
    for (int jobType : {JobSelectieAdmGroep, JobSelectieStudiegebied, JobSelectieInstelling, JobSelectieDuaal})
        RegisterSelectie(server, jobType);
    server.RegisterJobHandler(
        JobPVAfdrukken,
        {
            .Prepare = [](TEmbeddedSession&, int, const QVariant& jobData) { ControleerPV(jobData); },
            .Execute = &VoorbereidenPV,
            .RightsKey = S("TAfdrukPVForm"),
        });
}

} // namespace Deliberatiejobs

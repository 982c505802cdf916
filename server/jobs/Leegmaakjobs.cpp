/*
 * Empties delivery books in two runs that share one job id. Execute checks the job data and picks
 * the action: the first run writes the candidate books as unticked job rows, the second reads back
 * the ticked ones and deletes their documents up to the given period. The job rows are all that
 * passes between the runs, so the list has to come first, and listing again discards the ticks.
 */
#include "jobs/Leegmaakjobs.h"

#include "Editguard.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Leegmaakjobs::JobLeegmaken;

// Only delivery books are emptied.
constexpr auto cLevering = "3";

// Both type codes have to be the delivery code, so Verwijder can test the books against cLevering
// without reading values 3 and 4 again.
QVariantList JobWaarden(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 7)
        Builtinjobs::RaiseBadJobData(JobLeegmaken);
    for (int index : {3, 4})
        if (data.at(index).toString().trimmed() != QLatin1String(cLevering))
            Builtinjobs::RaiseBadJobData(JobLeegmaken);
    return data;
}

void Lijst(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    Builtinjobs::ClearJobRows(session, JobLeegmaken, jobID);
    QSqlQuery boeken = session.Exec(
        S("SELECT B.DB_ID, B.DB_CODE, B.DB_DESCRIPTION, B.DB_SALESPURCH, P.P_CODE FROM DETAILBOEK B "
          "JOIN PARMTAB P ON P.P_ID = B.DB_TYPE_FKP WHERE B.DB_MAINGROUP_FK = :MG_ID "
          "AND (TRIM(P.P_CODE) = :TYPE1 OR TRIM(P.P_CODE) = :TYPE2) ORDER BY B.DB_CODE, B.DB_ID"),
        {{S("MG_ID"), Builtinjobs::JobInt(data, 0, JobLeegmaken)},
         {S("TYPE1"), data.at(3).toString().trimmed()},
         {S("TYPE2"), data.at(4).toString().trimmed()}});
    // Each book starts at "-" while Verwijder takes only "+", so deleting straight after listing
    // removes nothing.
    while (boeken.next())
        session.InsertJobRow(JobLeegmaken, jobID, 1,
                             {{S("J_INTEGER1"), boeken.value(0)},
                              {S("J_TEXT1"), boeken.value(1)},
                              {S("J_LONGTEXT1"), boeken.value(2)},
                              {S("J_TEXT2"), boeken.value(3)},
                              {S("J_TEXT3"), boeken.value(4).toString().trimmed()},
                              {S("J_BOOLEAN1"), S("-")}});
}

void Verwijder(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    session.RequireRight(S(Leegmaakjobs::Rights), urDelete);
    const int jaar = Builtinjobs::JobInt(data, 1, JobLeegmaken);
    const int maand = Builtinjobs::JobInt(data, 2, JobLeegmaken);
    const int testVerwerkt = Builtinjobs::JobInt(data, 5, JobLeegmaken);
    // Counting in months makes a period one number that compares across years: March 2024 gives
    // 2024 * 12 + 3 = 24291, and December 2023 (24288) comes just before January 2024 (24289).
    const int periode = jaar * 12 + maand;
    // The ticked books, with their latest lock over both kinds; only the
    // delivery books of the list count.
    QSqlQuery boeken = session.Exec(
        S("SELECT B.DB_ID, B.DB_CODE, (SELECT MAX(OS_LASTYEAR * 12 + OS_LASTMONTH) FROM DETAILBOEKSLOT "
          "WHERE OS_DETAILBOOK_FK = B.DB_ID) FROM JOBDATA J JOIN DETAILBOEK B ON B.DB_ID = J.J_INTEGER1 "
          "JOIN PARMTAB P ON P.P_ID = B.DB_TYPE_FKP WHERE J.J_JOBTYPE = :JOBTYPE AND J.J_JOBID = :JOBID "
          "AND J.J_TYPERECORD = 1 AND J.J_BOOLEAN1 = '+' AND TRIM(P.P_CODE) = :TYPE ORDER BY J.J_ID"),
        {{S("JOBTYPE"), JobLeegmaken}, {S("JOBID"), jobID}, {S("TYPE"), S(cLevering)}});
    QList<qint64> ids;
    while (boeken.next()) {
        // Without a lock the MAX is null and the book is refused; a lock on exactly the period is
        // enough. For period 24291 a book locked up to February 2024 (24290) stops the run. The
        // loop only gathers ids, so even a refusal at the last book precedes the first deletion.
        if (boeken.value(2).isNull() || boeken.value(2).toInt() < periode)
            Qumoutils::RaiseServerError(S(Leegmaakjobs::NietVergrendeld), {boeken.value(1).toString()});
        ids << boeken.value(0).toLongLong();
    }
    // Everything checked: the deletions are the server's own, past the rule
    // on a user's documents in a locked period.
    QSqlDatabase db = session.Database();
    const Editguard::TServerWriteScope serverScope(db);
    for (const qint64 id : std::as_const(ids)) {
        const TParamValues params{{S("DB_ID"), id}, {S("PERIODE"), periode}};
        QString documenten =
            S("SELECT D.CD_ID FROM COMMDOC D WHERE D.CD_DETAILBOOK_FK = :DB_ID "
              "AND D.CD_YEAR * 12 + D.CD_MONTH <= :PERIODE");
        // Leaves out a delivery as soon as one line refers to it; any value but 0 drops this
        // condition.
        if (testVerwerkt == 0)
            documenten += S(" AND NOT EXISTS (SELECT 1 FROM COMMDET V WHERE V.CDD_COMMDOCUMENT2_FK = D.CD_ID)");
        // Finds links to clear only when the condition above is dropped, since otherwise a
        // delivery with such a link is not selected.
        session.Exec(S("UPDATE COMMDET SET CDD_COMMDOCUMENT2_FK = NULL WHERE CDD_COMMDOCUMENT2_FK IN (%1)")
                         .arg(documenten),
                     params);
        // COMMDOC has to come last: the subquery reads it, so once the documents are gone it finds
        // nothing and their lines and entry batches would stay behind.
        session.Exec(S("DELETE FROM COMMDETIMPORT WHERE CDD_COMMDOCUMENT_FK IN (%1)").arg(documenten), params);
        session.Exec(S("DELETE FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK IN (%1)").arg(documenten), params);
        session.Exec(S("DELETE FROM COMMDET WHERE CDD_COMMDOCUMENT_FK IN (%1)").arg(documenten), params);
        session.Exec(S("DELETE FROM COMMDOC WHERE CD_ID IN (%1)").arg(documenten), params);
    }
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = JobWaarden(jobData);
    switch (Builtinjobs::JobInt(data, 6, JobLeegmaken)) {
    case Leegmaakjobs::ActieLijst:
        Lijst(session, jobID, data);
        break;
    case Leegmaakjobs::ActieVerwijder:
        Verwijder(session, jobID, data);
        break;
    default:
        Builtinjobs::RaiseBadJobData(JobLeegmaken);
    }
    return TJobResult{};
}

// The job leaves nothing besides its rows, which the server cleans.
void Clean(TEmbeddedSession&, int, const QVariant&) {}

} // namespace

namespace Leegmaakjobs {

void RegisterLeegmaakJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobLeegmaken, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S(Rights)});
}

} // namespace Leegmaakjobs

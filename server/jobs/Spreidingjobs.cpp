#include "jobs/Spreidingjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Spreidingjobs::JobBetaalplan;

constexpr int cWaarden = 11;

QVariantList Waarden(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobBetaalplan);
    return data;
}

void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID"),
                 {{S("JOBTYPE"), JobBetaalplan}, {S("JOBID"), jobID}});
}

void Verrekening(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    const int boek = Builtinjobs::JobInt(data, 7, JobBetaalplan);
    const int leerling = Builtinjobs::JobInt(data, 8, JobBetaalplan);
    QSqlQuery q = session.Exec(
        S("SELECT B.DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, "
          "       TRIM(COALESCE(LL_NAAM, '') || ' ' || COALESCE(LL_VOORNAAM, '')), CD_SUMTOTAL, "
          "       COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET WHERE PDD_INVOICE_FK = CD_ID), 0) "
          "FROM COMMDOC "
          "JOIN DETAILBOEK B ON B.DB_ID = CD_DETAILBOOK_FK "
          "JOIN PARMTAB T ON T.P_ID = B.DB_TYPE_FKP "
          "JOIN DETAILBOEK H ON H.DB_ID = :DB_ID "
          "LEFT JOIN LEERLING ON LL_ID = CD_IDEN_FK "
          "WHERE CD_IDEN_FK = :LL_ID AND CD_TYPEIDEN = 'L' AND T.P_CODE IN ('5', '6') "
          "  AND B.DB_MAINGROUP_FK = H.DB_MAINGROUP_FK "
          "  AND (NOT EXISTS (SELECT 1 FROM FACTDOSSIER WHERE DS_PARTACC = '+') "
          "       OR B.DB_PARTACC_FK = H.DB_PARTACC_FK) "
          "ORDER BY CD_DATE, B.DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_ID"),
        {{S("DB_ID"), boek}, {S("LL_ID"), leerling}});
    while (q.next()) {
        const qint64 totaal = q.value(6).toLongLong();
        const qint64 betaald = q.value(7).toLongLong();
        session.InsertJobRow(JobBetaalplan, jobID, Spreidingjobs::TypeRecordVerrekening,
                             {{S("J_TEXT1"), q.value(0)},
                              {S("J_INTEGER1"), q.value(1)},
                              {S("J_INTEGER2"), q.value(2)},
                              {S("J_INTEGER3"), q.value(3)},
                              {S("J_DATE1"), q.value(4)},
                              {S("J_LONGTEXT1"), q.value(5)},
                              {S("J_CURRENCY1"), totaal},
                              {S("J_CURRENCY2"), betaald},
                              {S("J_CURRENCY3"), totaal - betaald}});
    }
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(Spreidingjobs::Rights), urRead);
    const QVariantList data = Waarden(jobData);
    switch (Builtinjobs::JobInt(data, 10, JobBetaalplan)) {
    case Spreidingjobs::ModeVerrekening:
        Verrekening(session, jobID, data);
        break;
    default:
        Builtinjobs::RaiseBadJobData(JobBetaalplan);
    }
    return {};
}

} // namespace

namespace Spreidingjobs {

void RegisterSpreidingJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = &Execute;
    handler.Clean = &Clean;
    handler.RightsKey = S("*");
    server.RegisterJobHandler(JobBetaalplan, std::move(handler));
}

} // namespace Spreidingjobs

/*
 * Builds a statement per school year for one person or party: what was invoiced, what was paid and
 * the running balance. Execute checks the job data, clears the job's earlier rows, adds up
 * invoices and payments in one map keyed by school year, and writes one job row per year. Dates
 * are handled as month numbers, year * 12 + month, which SchooljaarVanPeriode turns into the year
 * in which the school year starts.
 */
#include "jobs/Opvragingjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

#include <map>

namespace {

using Opvragingjobs::JobOpvraging;

// Both totals must start at 0, because the map creates an entry the first time a year is met, from
// either query.
struct TJaar
{
    qint64 Bedrag = 0;
    qint64 Betaald = 0;
};

// Execute calls this too, so that running the same job again does not add a second set of rows.
void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Builtinjobs::ClearJobRows(session, JobOpvraging, jobID);
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        Builtinjobs::RaiseBadJobData(JobOpvraging);
    const int iden = Builtinjobs::JobInt(data, 0, JobOpvraging);
    const QString naam = data.at(1).toString().left(50);
    const QString voornaam = data.at(2).toString().left(50);
    const QString soort = data.at(3).toString().trimmed();
    const int typeRecord = Builtinjobs::JobInt(data, 4, JobOpvraging);
    if (soort.isEmpty())
        Builtinjobs::RaiseBadJobData(JobOpvraging);
    // Placed after the checks, so refused data does not get as far as deleting rows.
    Clean(session, jobID, jobData);

    const TParamValues params{{S("IDEN"), iden}, {S("SOORT"), soort}};
    // The map is ordered by year, which the running balance below relies on.
    std::map<int, TJaar> jaren;
    QSqlQuery facturen = session.Exec(
        S("SELECT CD_YEAR * 12 + CD_MONTH, CD_SUMTOTAL FROM COMMDOC "
          "JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK JOIN PARMTAB T ON T.P_ID = DB_TYPE_FKP "
          "WHERE CD_IDEN_FK = :IDEN AND CD_TYPEIDEN = :SOORT AND T.P_CODE IN ('5', '6') AND DB_SALESPURCH = 'C'"),
        params);
    while (facturen.next())
        jaren[Opvragingjobs::SchooljaarVanPeriode(facturen.value(0).toInt())].Bedrag += facturen.value(1).toLongLong();
    QSqlQuery betalingen = session.Exec(S("SELECT PD_YEAR * 12 + PD_MONTH, PDD_LOCALAMOUNT FROM PAYMDET "
                                          "JOIN PAYMDOC ON PD_ID = PDD_PAYMDOCUMENT_FK "
                                          "WHERE PDD_IDEN_FK = :IDEN AND PDD_TYPEIDEN = :SOORT"),
                                        params);
    // A year with payments but no invoices gets its own entry here, and so a row.
    while (betalingen.next())
        jaren[Opvragingjobs::SchooljaarVanPeriode(betalingen.value(0).toInt())].Betaald +=
            betalingen.value(1).toLongLong();

    // The balance carries over: 500 invoiced and 300 paid leaves 200, and a next year with 400 and
    // 600 brings it to 0.
    qint64 cumul = 0;
    for (const auto& [jaar, totaal] : jaren) {
        cumul += totaal.Bedrag - totaal.Betaald;
        // The first and last month of the school year, both included: for 2023 this is 24285
        // (September 2023) to 24296 (August 2024).
        const int vanaf = jaar * 12 + 9;
        const int tot = jaar * 12 + 20;
        session.InsertJobRow(JobOpvraging, jobID, typeRecord,
                             {{S("J_TEXT3"), QString::number(jaar)},
                              {S("J_CURRENCY1"), totaal.Bedrag},
                              {S("J_CURRENCY2"), totaal.Betaald},
                              {S("J_CURRENCY3"), cumul},
                              {S("J_INTEGER1"), iden},
                              {S("J_INTEGER6"), iden},
                              {S("J_INTEGER2"), vanaf},
                              {S("J_INTEGER3"), tot},
                              {S("J_INTEGER4"), vanaf},
                              {S("J_INTEGER5"), tot},
                              {S("J_TEXT1"), naam},
                              {S("J_TEXT2"), voornaam}});
    }
    return {};
}

} // namespace

namespace Opvragingjobs {

// September is the first month of a school year: 24285 gives 24276 / 12 = 2023, and August 2024,
// 24296, gives 24287 / 12, also 2023. The month range written by Execute must keep matching this.
int SchooljaarVanPeriode(int periode)
{
    // Periods are positive: integer division rounds down here.
    return (periode - 9) / 12;
}

void RegisterOpvragingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobOpvraging, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Opvragingjobs

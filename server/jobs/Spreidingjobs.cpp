/*
 * Builds the instalments of a payment plan and fills the job rows behind the prints of plans and
 * of a pupil's invoices. Execute is the entry: it checks the read right, then the number of
 * values, and the mode in value 10 picks one of three functions. Opbouw writes to BETAALPLANDETAIL
 * and leaves no job rows, while Afdruk and Verrekening read the accounts and add rows to the job
 * data. A print therefore shows the instalments as the last Opbouw stored them. Amounts travel as
 * whole numbers of 1/10000 euro, so sums and balances are exact.
 */
#include "jobs/Spreidingjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace {

using Spreidingjobs::JobBetaalplan;

// Value 10, the mode, is the highest index read, so this count has to grow together with any index
// added.
constexpr int cWaarden = 11;

// Demands exactly the agreed number of values, which lets the functions below use data.at()
// without a range check of their own. Job data that is no list converts to an empty one and is
// refused here too.
QVariantList Waarden(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobBetaalplan);
    return data;
}

// The job data is ignored, so the rows can be removed even when that data would be refused by
// Waarden.
void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Builtinjobs::ClearJobRows(session, JobBetaalplan, jobID);
}

// Every row of a select, its first `kolommen` values each.
QList<QVariantList> Rijen(QSqlQuery& q, int kolommen)
{
    QList<QVariantList> rijen;
    while (q.next()) {
        QVariantList rij;
        for (int i = 0; i < kolommen; ++i)
            rij << q.value(i);
        rijen << rij;
    }
    return rijen;
}

// Takes the book in value 7 only as a reference: through alias H it supplies the main group and
// part account that the invoice's own book, alias B, must match. The part account counts only when
// some row of FACTDOSSIER has DS_PARTACC '+'. An invoice without payments gets 0 as paid amount
// through the COALESCE.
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
    // Read to the end before writing: a database may not run a statement
    // while a select on the same connection is still open.
    for (const QVariantList& rij : Rijen(q, 8)) {
        // Both amounts are read as integers, so the open amount is an exact subtraction: 1000000
        // invoiced and 250000 paid leaves 750000, or 75 euros.
        const qint64 totaal = rij.at(6).toLongLong();
        const qint64 betaald = rij.at(7).toLongLong();
        session.InsertJobRow(JobBetaalplan, jobID, Spreidingjobs::TypeRecordVerrekening,
                             {{S("J_TEXT1"), rij.at(0)},
                              {S("J_INTEGER1"), rij.at(1)},
                              {S("J_INTEGER2"), rij.at(2)},
                              {S("J_INTEGER3"), rij.at(3)},
                              {S("J_DATE1"), rij.at(4)},
                              {S("J_LONGTEXT1"), rij.at(5)},
                              {S("J_CURRENCY1"), totaal},
                              {S("J_CURRENCY2"), betaald},
                              {S("J_CURRENCY3"), totaal - betaald}});
    }
}

// An amount of the job data (a number of euros) in units of 1/10000.
qint64 Bedrag(const QVariantList& data, int index)
{
    // Text that is no number clears ok, but NaN and infinity are valid doubles that llround cannot
    // turn into a meaningful integer, hence the second test.
    bool ok = false;
    const double waarde = data.at(index).toDouble(&ok);
    if (!ok || !std::isfinite(waarde))
        Builtinjobs::RaiseBadJobData(JobBetaalplan);
    // Rounding rather than truncating removes the binary noise of a double: 12.34 becomes 123400
    // even if the product lands just below it.
    return std::llround(waarde * 10000.0);
}

// Whole cents, half away from zero.
qint64 Centen(qint64 raw)
{
    const qint64 cent = 100;
    // Integer division truncates towards zero, so the half cent has to be added with the sign of
    // the amount: 150 becomes 200 and -150 becomes -200, while 12345 becomes 12300.
    return (raw >= 0 ? (raw + cent / 2) / cent : (raw - cent / 2) / cent) * cent;
}

// Replaces all instalments of one plan. The right and the input checks come before the delete, so
// a refused job leaves the existing instalments as they were.
void Opbouw(TEmbeddedSession& session, const QVariantList& data)
{
    session.RequireRight(S(Spreidingjobs::RightsDetail), urInsert);
    const QDate begin = Builtinjobs::DateOf(data.at(0));
    const int dagen = Builtinjobs::JobInt(data, 1, JobBetaalplan);
    const int maanden = Builtinjobs::JobInt(data, 2, JobBetaalplan);
    const int aantal = Builtinjobs::JobInt(data, 3, JobBetaalplan);
    const qint64 totaal = Bedrag(data, 5);
    qint64 voorschot = Bedrag(data, 4);
    const int plan = Builtinjobs::JobInt(data, 6, JobBetaalplan);
    // The last test refuses a period in both units as well as no period at all: 14 days with 0
    // months passes, 0 with 0 and 14 with 1 do not. A period is required even for a single
    // instalment.
    if (!begin.isValid() || aantal < 1 || dagen < 0 || maanden < 0 || (dagen > 0) == (maanden > 0))
        Builtinjobs::RaiseBadJobData(JobBetaalplan);
    // COUNT gives a row even when nothing matches, so the value decides whether the plan exists.
    // Without this check instalments could be built for a plan id that is not there.
    QSqlQuery bestaat = session.Exec(S("SELECT COUNT(*) FROM BETAALPLAN WHERE BP_ID = :BP_ID"), {{S("BP_ID"), plan}});
    if (!bestaat.next() || bestaat.value(0).toInt() == 0)
        Builtinjobs::RaiseBadJobData(JobBetaalplan);

    // The advance is the first instalment; the rest is spread evenly in
    // cents over the others, the last taking what rounding leaves.
    QList<qint64> bedragen;
    // The advance is rounded first and then held between 0 and the total; a negative total makes
    // the upper bound 0, which keeps the bounds in order for std::clamp.
    voorschot = std::clamp<qint64>(Centen(voorschot), 0, std::max<qint64>(totaal, 0));
    qint64 rest = totaal;
    int delen = aantal;
    // With one instalment the advance is skipped and the total falls due at once. The test on
    // aantal also keeps delen at 1 or more, so the division below cannot be by zero.
    if (voorschot > 0 && aantal > 1) {
        bedragen << voorschot;
        rest -= voorschot;
        --delen;
    }
    const qint64 deel = Centen(rest / delen);
    for (int i = 0; i < delen - 1; ++i)
        bedragen << deel;
    // Makes the parts add up to the total exactly. 100 euros in 3 parts without advance gives
    // 333300, 333300 and 333400; with an advance of 40 euros in 4 parts it gives 400000 and three
    // times 200000.
    bedragen << rest - deel * (delen - 1);

    session.Exec(S("DELETE FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = :BP_ID"), {{S("BP_ID"), plan}});
    qint64 saldo = totaal;
    for (int i = 0; i < bedragen.size(); ++i) {
        // Each date is counted from the start date and not from the previous one, because
        // addMonths falls back to the last day of a short month. From 31 January, monthly, this
        // gives the end of February and then 31 March again.
        const QDate datum = dagen > 0 ? begin.addDays(qint64(i) * dagen) : begin.addMonths(i * maanden);
        // The instalment is subtracted before the insert, so the row holds what is still due after
        // it and the last row ends at 0.
        saldo -= bedragen.at(i);
        session.Exec(S("INSERT INTO BETAALPLANDETAIL (BPD_ID, BPD_BETAALPLAN_FK, BPD_DATE, BPD_AMOUNT, BPD_BALANCE, "
                       "BPD_CHANGEDBY, BPD_CHANGEDON) VALUES (:ID, :BP_ID, :DATUM, :BEDRAG, :SALDO, :QUMO_USER, "
                       ":QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_BETAALPLANDETAIL"))},
                      {S("BP_ID"), plan},
                      {S("DATUM"), datum},
                      {S("BEDRAG"), bedragen.at(i)},
                      {S("SALDO"), saldo}});
    }
}

// Selects on plan and pupil together, so a plan of another pupil yields no rows. The instalments
// are left joined: a plan without any still gives one row, with empty instalment date, amount and
// balance and a total of 0.
void Afdruk(TEmbeddedSession& session, int jobID, const QVariantList& data, int mode)
{
    const int plan = Builtinjobs::JobInt(data, 6, JobBetaalplan);
    const int leerling = Builtinjobs::JobInt(data, 8, JobBetaalplan);
    QSqlQuery q = session.Exec(
        S("SELECT DB_CODE, TRIM(COALESCE(LL_NAAM, '') || ' ' || COALESCE(LL_VOORNAAM, '')), "
          "       TRIM(COALESCE(LA_NAAM, '') || ' ' || COALESCE(EA_NAAM, '')), BP_DATE, BP_DATEOK, BP_TEXT, "
          "       BPD_DATE, BPD_AMOUNT, BPD_BALANCE, "
          "       (SELECT COALESCE(SUM(T.BPD_AMOUNT), 0) FROM BETAALPLANDETAIL T WHERE T.BPD_BETAALPLAN_FK = BP_ID) "
          "FROM BETAALPLAN "
          "JOIN DETAILBOEK ON DB_ID = BP_DETAILBOOK_FK "
          "LEFT JOIN LEERLING ON LL_ID = BP_LEERLING_FK "
          "LEFT JOIN DEELBETALING ON BT_ID = BP_DEELBETALING_FK "
          "LEFT JOIN LEERLINGADRES ON LA_ID = BT_LEERLINGADRES_FK "
          "LEFT JOIN EXTERNADRES ON EA_ID = BT_EXTERNADRES_FK "
          "LEFT JOIN BETAALPLANDETAIL ON BPD_BETAALPLAN_FK = BP_ID "
          "WHERE BP_ID = :BP_ID AND BP_LEERLING_FK = :LL_ID "
          "ORDER BY BPD_DATE, BPD_ID"),
        {{S("BP_ID"), plan}, {S("LL_ID"), leerling}});
    int volgnr = 0;
    for (const QVariantList& rij : Rijen(q, 10)) {
        session.InsertJobRow(JobBetaalplan, jobID, Spreidingjobs::TypeRecordBetaalplan,
                             {{S("J_INTEGER1"), ++volgnr},
                              {S("J_INTEGER2"), mode},
                              {S("J_TEXT1"), rij.at(0)},
                              {S("J_LONGTEXT1"), rij.at(1)},
                              {S("J_LONGTEXT2"), rij.at(2)},
                              {S("J_DATE2"), rij.at(3)},
                              {S("J_DATE3"), rij.at(4)},
                              {S("J_MEMO"), QString::fromUtf8(rij.at(5).toByteArray())},
                              {S("J_DATE1"), rij.at(6)},
                              {S("J_CURRENCY1"), rij.at(7)},
                              {S("J_CURRENCY2"), rij.at(8)},
                              {S("J_CURRENCY3"), rij.at(9)}});
    }
}

// The three print modes share one function and differ only in the mode stored in J_INTEGER2.
// Building a plan needs the insert right on top of the read right checked here, and Opbouw asks
// for that itself.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(Spreidingjobs::Rights), urRead);
    const QVariantList data = Waarden(jobData);
    switch (const int mode = Builtinjobs::JobInt(data, 10, JobBetaalplan)) {
    case Spreidingjobs::ModeOpbouw:
        Opbouw(session, data);
        break;
    case Spreidingjobs::ModeVoorstel:
    case Spreidingjobs::ModeBevestiging:
    case Spreidingjobs::ModeStudierichting:
        Afdruk(session, jobID, data, mode);
        break;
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
    // There is no Prepare step: Execute does all the work and checks its rights itself.
    server.RegisterJobHandler(JobBetaalplan, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Spreidingjobs

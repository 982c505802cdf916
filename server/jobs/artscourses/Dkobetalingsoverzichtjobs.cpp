/*
 * Turns arts-school payments into job rows for two overviews and records a voucher statement from
 * the second. Each prepare runs one query over the enrolments of a school and writes its findings
 * to JOBDATA. The statement step adds up the per-face-value rows stored under the same job id, so
 * it can only follow a prepare with that id. Amounts travel as raw integers throughout and become
 * currency only when the result text is formatted.
 */
#include "Dkobetalingsoverzichtjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QMap>
#include <QSqlQuery>

namespace Dkobetalingsoverzichtjobs {

namespace {

constexpr auto cTerugTeBetalenRechten = "TDKOTerugTeBetalenForm";
constexpr auto cVerzamelstaatRechten = "TDKOVerzamelstaatOpleidingschequesForm";

// Gives -1 for an element that is absent or not a number: `value(index)` past the end returns an
// invalid QVariant, on which toInt fails. The prepares test for `<= 0`, so one comparison rejects
// absent, unreadable, zero and negative ids together.
int Int(const QVariantList& data, int index)
{
    bool ok = false;
    const int value = data.value(index).toInt(&ok);
    return ok ? value : -1;
}

// The fees and payments are summed in separate subqueries instead of being joined. A join of both
// tables would multiply them: with 2 fee lines and 3 payments each fee would count three times and
// each payment twice. COALESCE makes an enrolment without fee lines or payments count as 0.
void VerschuldigdeBedragen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 2)
        Builtinjobs::RaiseBadJobData(JobDKOVerschuldigdeBedragen);
    const int school = Int(data, 0);
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    if (school <= 0 || !datum.isValid())
        Builtinjobs::RaiseBadJobData(JobDKOVerschuldigdeBedragen);
    QSqlQuery q = session.Exec(
        S("SELECT IU_LEERLING_FK, IU_ID, DIU_ID, "
          "(SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID "
          " AND DKT_TYPE IN (0, 1, 4)) AS INSCHRIJVINGSGELD, "
          "(SELECT COALESCE(SUM(DIB_BEDRAG), 0) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = DIU_ID) AS BETAALD, "
          "(SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID) AS TEBETALEN "
          "FROM INUIT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID"),
        {{S("SC"), school}, {S("DATUM"), datum}});
    while (q.next()) {
        const qint64 betaald = q.value(4).toLongLong();
        const qint64 teBetalen = q.value(5).toLongLong();
        // Equal amounts are settled and give no row. Paid 700000 against 650000 due gives one; so
        // does any positive payment where nothing is due.
        if (betaald <= teBetalen)
            continue;
        session.InsertJobRow(JobDKOVerschuldigdeBedragen, jobID, 0,
                             {{S("J_INTEGER1"), q.value(0)},
                              {S("J_INTEGER2"), q.value(1)},
                              {S("J_INTEGER3"), q.value(2)},
                              {S("J_CURRENCY1"), q.value(3).toLongLong()},
                              {S("J_CURRENCY2"), betaald},
                              {S("J_CURRENCY3"), teBetalen},
                              {S("J_BOOLEAN1"), S("+")}});
    }
}

// One voucher payment as read from the query. Aantal divides Bedrag, so it has to stay at least 1.
struct TCheque
{
    QVariant IU, LL, DIB;
    QString Naam, Voornaam, Referentie, Code;
    int Aantal = 1;
    qint64 Bedrag = 0;
};

// Reads only the school and the year; elements 0 and 3 of the job data are used by
// VerzamelstaatMaken, yet all four must be present here. Writes the payment rows while reading and
// the totals per face value after the loop, when they are complete.
void Opleidingscheques(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        Builtinjobs::RaiseBadJobData(JobDKOOpleidingscheques);
    const int school = Int(data, 1);
    const int jaar = Int(data, 2);
    if (school <= 0 || jaar <= 0)
        Builtinjobs::RaiseBadJobData(JobDKOOpleidingscheques);
    QSqlQuery sj = session.Exec(S("SELECT SJ_GELDIGVAN, SJ_GELDIGTOT FROM SCHOOLJAAR WHERE SJ_CODE = :CODE"),
                                {{S("CODE"), QString::number(jaar)}});
    if (!sj.next())
        Qumoutils::RaiseServerError(S("Schooljaar %1 niet gevonden").arg(jaar));
    const QDate van = Builtinjobs::DateOf(sj.value(0));
    const QDate tot = Builtinjobs::DateOf(sj.value(1));
    // An enrolment belongs to the year when the two periods overlap: it begins no later than the
    // last day and ends no earlier than the first. Being enrolled for part of the year is
    // therefore enough. The code subquery takes a single group, the one with the lowest flags and
    // then the lowest id, so a payment never yields more than one row through its options.
    QSqlQuery q = session.Exec(
        S("SELECT IU_ID, LL_ID, DIB_ID, LL_NAAM, LL_VOORNAAM, DIB_REFERENTIE, DIB_AANTAL, DIB_BEDRAG, "
          "(SELECT AG_CODE FROM DKOVERIFICATIE JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
          " WHERE DKV_INUIT_FK = IU_ID ORDER BY DKV_FLAGS, DKV_ID LIMIT 1) AS OPLEIDINGSCODE "
          "FROM DKOBETALING JOIN DKOINUIT ON DIU_ID = DIB_DKOINUIT_FK JOIN INUIT ON IU_ID = DIU_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK JOIN PARMTAB BW ON BW.P_ID = DIB_BETAALWIJZE_FKP "
          "WHERE IU_SCHOOL_FK = :SC AND BW.P_CODE IN ('OPLCHK', 'OPLCHK_E') "
          "AND IU_DATUMINSCHRIJVING <= :TOT AND IU_DATUMUITSCHRIJVING >= :VAN "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DIB_BETAALDOP, DIB_ID"),
        {{S("SC"), school}, {S("VAN"), van}, {S("TOT"), tot}});
    // QMap iterates in key order, so the total rows come out by ascending face value.
    QMap<qint64, QPair<int, qint64>> totalen; // face value -> number, total
    while (q.next()) {
        TCheque c;
        c.IU = q.value(0);
        c.LL = q.value(1);
        c.DIB = q.value(2);
        c.Naam = q.value(3).toString();
        c.Voornaam = q.value(4).toString();
        c.Referentie = q.value(5).toString();
        // A null, zero or negative number counts as one voucher, which keeps the division below
        // from dividing by zero and makes the face value equal to the amount.
        c.Aantal = q.value(6).isNull() || q.value(6).toInt() <= 0 ? 1 : q.value(6).toInt();
        c.Bedrag = q.value(7).toLongLong();
        c.Code = q.value(8).toString().left(10);
        // Integer division drops any remainder: 1000000 for 3 vouchers gives 333333. The totals
        // below add up the amount itself, so they do not inherit that rounding.
        const qint64 zichtwaarde = c.Bedrag / c.Aantal;
        session.InsertJobRow(JobDKOOpleidingscheques, jobID, 0,
                             {{S("J_LONGTEXT1"), c.Naam},
                              {S("J_LONGTEXT2"), c.Voornaam},
                              {S("J_TEXT1"), c.Referentie},
                              {S("J_SHORTTEXT1"), c.Code},
                              {S("J_INTEGER1"), c.IU},
                              {S("J_INTEGER2"), c.LL},
                              {S("J_INTEGER3"), c.Aantal},
                              {S("J_INTEGER4"), c.DIB},
                              {S("J_CURRENCY1"), zichtwaarde},
                              {S("J_CURRENCY2"), c.Bedrag}});
        // The first voucher of a face value creates an entry of 0 and 0. Payments of 4 vouchers
        // for 1000000 and 2 for 500000 share the key 250000 and end as 6 vouchers for 1500000.
        auto& totaal = totalen[zichtwaarde];
        totaal.first += c.Aantal;
        totaal.second += c.Bedrag;
    }
    // The totals get their own record type because VerzamelstaatMaken sums only type 1; under type
    // 0 they would mix with the payments.
    for (auto it = totalen.constBegin(); it != totalen.constEnd(); ++it)
        session.InsertJobRow(JobDKOOpleidingscheques, jobID, 1,
                             {{S("J_CURRENCY1"), it.key()},
                              {S("J_INTEGER1"), it.value().first},
                              {S("J_CURRENCY2"), it.value().second}});
}

// Takes the number and total from the stored rows and not from the payments, so the statement
// matches the list that was prepared even if payments have changed since.
TJobResult VerzamelstaatMaken(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        Builtinjobs::RaiseBadJobData(JobDKOOpleidingscheques);
    const int instelling = Int(data, 0);
    const int school = Int(data, 1);
    const int jaar = Int(data, 2);
    const QDate datum = Builtinjobs::DateOf(data.at(3));
    QSqlQuery t = session.Exec(S("SELECT COALESCE(SUM(J_INTEGER1), 0), COALESCE(SUM(J_CURRENCY2), 0), COUNT(*) "
                                 "FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T AND J_TYPERECORD = 1"),
                               {{S("J"), jobID}, {S("T"), JobDKOOpleidingscheques}});
    // An aggregate without GROUP BY yields one row even when nothing matches, so the sums are then
    // 0 and the row count is what tells that there is nothing to record.
    t.next();
    const qint64 aantal = t.value(0).toLongLong();
    const qint64 totaal = t.value(1).toLongLong();
    if (t.value(2).toInt() == 0)
        return {S("Er zijn geen opleidingscheques om op te nemen in de verzamelstaat.")};
    QSqlQuery sj = session.Exec(S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_CODE = :CODE"),
                                {{S("CODE"), QString::number(jaar)}});
    if (!sj.next())
        Qumoutils::RaiseServerError(S("Schooljaar %1 niet gevonden").arg(jaar));
    const qint64 id = session.NextGeneratorValue(S("GEN_DKOVERZAMELSTAAT"));
    // Every call that gets here adds a new statement; nothing looks for an earlier one of the same
    // school and year. Without a valid work date the current date is stored.
    session.Exec(S("INSERT INTO DKOVERZAMELSTAAT (DVS_ID, DVS_INSTELLING_FK, DVS_SCHOOL_FK, DVS_SCHOOLJAAR_FK, "
                   "DVS_DATUM, DVS_AANTAL, DVS_TOTAAL, DVS_AANGEMAAKTDOOR, DVS_AANGEMAAKTOP) "
                   "VALUES (:ID, :IS, :SC, :SJ, :DATUM, :AANTAL, :TOTAAL, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), id},
                  {S("IS"), instelling},
                  {S("SC"), school},
                  {S("SJ"), sj.value(0)},
                  {S("DATUM"), datum.isValid() ? datum : QDate::currentDate()},
                  {S("AANTAL"), aantal},
                  {S("TOTAAL"), totaal}});
    return {S("Verzamelstaat aangemaakt: %1 opleidingscheques voor een totaal van %2.")
                .arg(aantal)
                .arg(Sysutils::FormatCurr(S("#,##0.00"), Currency::FromRaw(totaal)))};
}

} // namespace

// The first job only lists, so it has no Execute. Clean does nothing in either job.
void RegisterDkobetalingsoverzichtJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDKOVerschuldigdeBedragen,
                              {
                                  .Prepare = VerschuldigdeBedragen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cTerugTeBetalenRechten),
                              });

    server.RegisterJobHandler(JobDKOOpleidingscheques,
                              {
                                  .Prepare = Opleidingscheques,
                                  .Execute = VerzamelstaatMaken,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cVerzamelstaatRechten),
                              });
}

} // namespace Dkobetalingsoverzichtjobs

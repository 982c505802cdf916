/*
 * Runs the invoice search as one SQL statement and stores every match as a row of the caller's
 * job. Execute checks the right, clears the rows of an earlier run, turns the positional job data
 * into named parameters and copies the result row by row into JOBDATA. The helpers above it turn a
 * value left out into a neutral one (-1, 0 or a null text) that the SQL reads as "no filter", so
 * the statement itself never changes. Clean removes the rows by the same job type and id.
 */
#include "jobs/Zoekfactuurjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Zoekfactuurjobs::JobZoekFactuur;

constexpr auto cRights = "TfDDocSCvForm";
// Execute insists on exactly this many values, which keeps its fixed positions (up to 20) inside
// the list.
constexpr int cWaarden = 22;

// Reads a whole number of the job data. A null answers the caller's neutral value, so a null book
// becomes -1; a value that is no number ends the job with an error instead of silently widening
// the search.
qint64 Getal(const QVariantList& data, int index, qint64 none)
{
    const QVariant& v = data.at(index);
    if (v.isNull())
        return none;
    bool ok = false;
    const qint64 waarde = v.toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobZoekFactuur);
    return waarde;
}

// A part of a text, found in any case; an empty part matches everything.
QString Deel(const QVariantList& data, int index)
{
    // Makes a LIKE pattern in upper case, because the SQL compares with UPPER of the column: " jan
    // " becomes "%JAN%". Only blanks count as empty and give a null text, which the COALESCE tests
    // in the query take as no filter.
    const QString tekst = data.at(index).toString().trimmed();
    return tekst.isEmpty() ? QString() : S("%") + tekst.toUpper() + S("%");
}

// An amount of the job data in units of 1/10000: the data carries it as a
// decimal number (a whole number is whole units).
qint64 Bedrag(const QVariant& v)
{
    // A missing bound counts as 0; when the other bound is 0 too, the amount filter stays off.
    if (v.isNull())
        return 0;
    bool ok = false;
    const double waarde = v.toDouble(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobZoekFactuur);
    // Rounded, not cut: 12.34 has no exact binary form, and its product could end just below
    // 123400.
    return qRound64(waarde * 10000.0);
}

// Does the search. The inner select works out the amount paid, name, address and account under one
// alias each, so that the outer WHERE can filter on them. The address joins take one address by
// its lowest id; joining all addresses of a person would return his document several times.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // The job is registered with the key "*", so the read right of the document screen is checked
    // here, before anything is cleared or read.
    session.RequireRight(S(cRights), urRead);
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobZoekFactuur);
    // Done before the test on the populations, so a search without any population also leaves no
    // rows of an earlier search behind.
    Builtinjobs::ClearJobRows(session, JobZoekFactuur, jobID);
    QStringList types;
    // The order must follow positions 14 to 18 of the job data: the letter at index i belongs to
    // the switch at 14 + i, and is the value compared with CD_TYPEIDEN.
    const char* populaties[] = {"L", "P", "O", "V", "D"};
    for (int i = 0; i < 5; ++i)
        if (data.at(14 + i).toBool())
            types << S(populaties[i]);
    // Without a population no document can match, so the query is skipped and the job ends with an
    // empty result.
    if (types.isEmpty())
        return TJobResult{};
    const qint64 laag = Bedrag(data.at(8));
    const qint64 hoog = Bedrag(data.at(9));
    // The range applies as soon as one bound is not zero: 0 to 50 gives LAAG 0 and HOOG 500000,
    // both bounds included.
    const bool opBedrag = laag != 0 || hoog != 0;
    // Periods are compared as one number, year times 12 plus month: September 2024 is 2024 x 12 +
    // 9 = 24297. MG_ID is the exception among the numbers: it has no "any" value, and a null
    // becomes 0, which is compared like any other main group.
    const TParamValues params{
        {S("NAAM"), Deel(data, 0)},
        {S("VOORNAAM"), Deel(data, 1)},
        {S("MOEDER"), Deel(data, 2)},
        {S("DB_ID"), Getal(data, 3, -1)},
        {S("VAN"), Getal(data, 4, -1)},
        {S("TOT"), Getal(data, 5, -1)},
        {S("DOCUMENT"), Getal(data, 6, -1)},
        {S("OPEN"), data.at(7).toBool() ? 1 : 0},
        {S("OPBEDRAG"), opBedrag ? 1 : 0},
        {S("LAAG"), laag},
        {S("HOOG"), hoog},
        {S("STRAAT"), Deel(data, 10)},
        {S("POSTNR"), Deel(data, 11)},
        {S("GEMEENTE"), Deel(data, 12)},
        {S("REKENING"), Deel(data, 13)},
        {S("MG_ID"), Getal(data, 19, 0)},
        {S("BF_ID"), Getal(data, 20, -1)},
        {S("T_L"), types.contains(S("L")) ? 1 : 0},
        {S("T_P"), types.contains(S("P")) ? 1 : 0},
        {S("T_O"), types.contains(S("O")) ? 1 : 0},
        {S("T_V"), types.contains(S("V")) ? 1 : 0},
        {S("T_D"), types.contains(S("D")) ? 1 : 0},
    };
    // The person of a document: a pupil (also an arts-school pupil) or a
    // staff member with his official (else first) address; participants
    // by the name on the document.
    QSqlQuery q = session.Exec(
        S("SELECT * FROM (SELECT CD_ID, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_IDEN_FK, CD_TYPEIDEN, CD_SUMTOTAL, DB_ID, "
          "DB_CODE, COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET WHERE PDD_INVOICE_FK = CD_ID), 0) AS BETAALD, "
          "COALESCE(LL_NAAM, PS_NAAM, ID_NAME) AS NAAM, COALESCE(LL_VOORNAAM, PS_VOORNAAM, ID_FIRSTNAME) AS VOORNAAM, "
          "CASE WHEN CD_TYPEIDEN = 'P' THEN TRIM(COALESCE(PS_PARTNERNAAM, '') || ' ' || "
          "COALESCE(PS_PARTNERVOORNAAM, '')) ELSE TRIM(COALESCE(LL_MOEDERNAAM, '') || ' ' || "
          "COALESCE(LL_MOEDERVOORNAAM, '')) END AS MOEDER, "
          "COALESCE(LA.LA_STRAAT, PA.PA_STRAAT) AS STRAAT, COALESCE(LA.LA_STRAATNR, PA.PA_STRAATNR) AS NR, "
          "COALESCE(LA.LA_STRAATBUS, PA.PA_STRAATBUS) AS BUS, "
          "COALESCE(GL.GM_POSTNUMMER, LA.LA_POSTNUMMER, GP.GM_POSTNUMMER) AS POSTNR, "
          "COALESCE(GL.GM_DEELGEMEENTE, LA.LA_GEMEENTE, GP.GM_DEELGEMEENTE) AS GEMEENTE, "
          "COALESCE(LL_BANKREKENING, PS_BANKREKENING) AS REKENING "
          "FROM COMMDOC JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK JOIN PARMTAB T ON T.P_ID = DB_TYPE_FKP "
          "LEFT JOIN LEERLING ON LL_ID = CD_IDEN_FK AND CD_TYPEIDEN IN ('L', 'D') "
          "LEFT JOIN PERSONEEL ON PS_ID = CD_IDEN_FK AND CD_TYPEIDEN = 'P' "
          "LEFT JOIN LEERLINGADRES LA ON LA.LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A WHERE A.LA_LEERLING_FK = "
          "LL_ID AND A.LA_TYPEADRES_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O')) "
          "LEFT JOIN GEMEENTE GL ON GL.GM_ID = LA.LA_GEMEENTE_FK "
          "LEFT JOIN PERSONEELADRES PA ON PA.PA_ID = (SELECT MIN(A.PA_ID) FROM PERSONEELADRES A WHERE "
          "A.PA_PERSONEEL_FK = PS_ID) "
          "LEFT JOIN GEMEENTE GP ON GP.GM_ID = PA.PA_GEMEENTE_FK "
          "WHERE DB_SALESPURCH = 'C' AND T.P_CODE IN ('5', '6') AND DB_MAINGROUP_FK = :MG_ID "
          "AND (:BF_ID = -1 OR DB_BANKACCOUNTFIRM_FK = :BF_ID) AND (:DB_ID = -1 OR DB_ID = :DB_ID) "
          "AND (:VAN = -1 OR CD_YEAR * 12 + CD_MONTH >= :VAN) AND (:TOT = -1 OR CD_YEAR * 12 + CD_MONTH <= :TOT) "
          "AND (:DOCUMENT = -1 OR CD_DOCUMENT = :DOCUMENT) "
          "AND (:OPBEDRAG = 0 OR CD_SUMTOTAL BETWEEN :LAAG AND :HOOG) "
          "AND ((:T_L = 1 AND CD_TYPEIDEN = 'L') OR (:T_P = 1 AND CD_TYPEIDEN = 'P') OR (:T_O = 1 AND CD_TYPEIDEN = 'O') "
          "OR (:T_V = 1 AND CD_TYPEIDEN = 'V') OR (:T_D = 1 AND CD_TYPEIDEN = 'D'))) D "
          "WHERE (:OPEN = 0 OR CD_SUMTOTAL - BETAALD <> 0) "
          "AND (COALESCE(:NAAM, '') = '' OR UPPER(COALESCE(NAAM, '')) LIKE :NAAM) "
          "AND (COALESCE(:VOORNAAM, '') = '' OR UPPER(COALESCE(VOORNAAM, '')) LIKE :VOORNAAM) "
          "AND (COALESCE(:MOEDER, '') = '' OR UPPER(COALESCE(MOEDER, '')) LIKE :MOEDER) "
          "AND (COALESCE(:STRAAT, '') = '' OR UPPER(COALESCE(STRAAT, '')) LIKE :STRAAT) "
          "AND (COALESCE(:POSTNR, '') = '' OR UPPER(COALESCE(POSTNR, '')) LIKE :POSTNR) "
          "AND (COALESCE(:GEMEENTE, '') = '' OR UPPER(COALESCE(GEMEENTE, '')) LIKE :GEMEENTE) "
          "AND (COALESCE(:REKENING, '') = '' OR UPPER(REPLACE(COALESCE(REKENING, ''), ' ', '')) LIKE REPLACE(:REKENING, ' ', '')) "
          "ORDER BY DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_ID"),
        params);
    // The columns are read by position, in the order of the inner select, which SELECT * passes
    // on. A column added or moved there shifts every index below.
    while (q.next()) {
        const qint64 totaal = q.value(6).toLongLong();
        const qint64 betaald = q.value(9).toLongLong();
        // The amounts stay whole numbers in 1/10000: a total of 1250000 (125.00) with 500000 paid
        // gives a difference of 750000 (75.00). Texts are cut to 10, 50 or 80 characters before
        // they are stored, so a long name arrives shortened. The type letter is trimmed so that it
        // can be compared without padding.
        session.Exec(
            S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_SHORTTEXT1, J_INTEGER1, "
              "J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, "
              "J_SHORTTEXT2, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT6, J_TEXT7, J_TEXT8, J_LONGTEXT1) "
              "VALUES (:J_ID, :JOBID, :JOBTYPE, 1, '-', :DB_CODE, :JAAR, :MAAND, :DOCUMENT, :CD_ID, :IDEN, :DB_ID, "
              ":BETAALD, :TOTAAL, :VERSCHIL, :TYPEIDEN, :NAAM, :VOORNAAM, :STRAAT, :NR, :BUS, :POSTNR, :GEMEENTE, "
              ":REKENING, :MOEDER)"),
            {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
             {S("JOBID"), jobID},
             {S("JOBTYPE"), JobZoekFactuur},
             {S("DB_CODE"), q.value(8).toString().left(10)},
             {S("JAAR"), q.value(1)},
             {S("MAAND"), q.value(2)},
             {S("DOCUMENT"), q.value(3)},
             {S("CD_ID"), q.value(0)},
             {S("IDEN"), q.value(4)},
             {S("DB_ID"), q.value(7)},
             {S("BETAALD"), betaald},
             {S("TOTAAL"), totaal},
             {S("VERSCHIL"), totaal - betaald},
             {S("TYPEIDEN"), q.value(5).toString().trimmed()},
             {S("NAAM"), q.value(10).toString().left(50)},
             {S("VOORNAAM"), q.value(11).toString().left(50)},
             {S("STRAAT"), q.value(13).toString().left(50)},
             {S("NR"), q.value(14).toString().left(50)},
             {S("BUS"), q.value(15).toString().left(50)},
             {S("POSTNR"), q.value(16).toString().left(50)},
             {S("GEMEENTE"), q.value(17).toString().left(50)},
             {S("REKENING"), q.value(18).toString().left(50)},
             {S("MOEDER"), q.value(12).toString().left(80)}});
    }
    return TJobResult{};
}

// Needs only the job type and id; the job data is ignored.
void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Builtinjobs::ClearJobRows(session, JobZoekFactuur, jobID);
}

} // namespace

namespace Zoekfactuurjobs {

void RegisterZoekfactuurJobs(TEmbeddedServer& server)
{
    // The key "*" leaves the check of the right to Execute.
    server.RegisterJobHandler(JobZoekFactuur, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Zoekfactuurjobs

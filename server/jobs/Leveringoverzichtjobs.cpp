/*
 * Fills JOBDATA with the identifications that had deliveries in a chosen book and period, and with
 * the delivery lines that belong to them. Execute turns the job data into a TKeuze, clears the
 * job's rows and then runs Identificaties and Lijnen. Both build their query on the same
 * cLeveringen fragment and the same Parameters, which keeps the totals and the lines on one set of
 * documents. The two kinds of row are linked by the identification's id in J_INTEGER1.
 */
#include "jobs/Leveringoverzichtjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Leveringoverzichtjobs::JobLeveringen;

// The job data in typed form. Van and Tot are running month numbers and not months of a year; -1
// in Rekening or Mededeling means that none was chosen.
struct TKeuze
{
    qint64 Boek = -1;
    int Van = 0;
    int Tot = 0;
    int Rekening = -1;
    bool Betaald = false;
    int Groepering = 1;
    int Mededeling = -1;
    QDate Werkdatum;
    QDate Afdrukdatum;
    bool Saldo = false;
    bool Huidige = false;
};

// Optional values fall back to none when they are null or not a number. The index is not checked
// here, so the caller must first have checked the size of the list.
int Getal(const QVariantList& data, int index, int none)
{
    if (data.at(index).isNull())
        return none;
    bool ok = false;
    const int value = data.at(index).toInt(&ok);
    return ok ? value : none;
}

// Accepts exactly fifteen values and refuses an invalid work date, because the class group and the
// enrolment test depend on it. The print date may stay invalid and is then stored empty.
TKeuze Keuze(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 15)
        Builtinjobs::RaiseBadJobData(JobLeveringen);
    TKeuze k;
    k.Boek = Builtinjobs::JobInt(data, 1, JobLeveringen);
    // Year and month on one scale let BETWEEN run across a new year: November 2023 is 2023 * 12 +
    // 11 = 24287 and February 2024 is 24290, so the range takes in four months.
    k.Van = Getal(data, 2, 0) * 12 + Getal(data, 3, 1);
    k.Tot = Getal(data, 4, 0) * 12 + Getal(data, 5, 1);
    k.Rekening = Getal(data, 6, -1);
    k.Betaald = data.at(7).toBool();
    k.Groepering = Getal(data, 8, 1);
    k.Mededeling = Getal(data, 9, -1);
    k.Werkdatum = Builtinjobs::DateOf(data.at(10));
    k.Afdrukdatum = Builtinjobs::DateOf(data.at(11));
    k.Saldo = data.at(12).toBool();
    k.Huidige = data.at(14).toBool();
    if (!k.Werkdatum.isValid())
        Builtinjobs::RaiseBadJobData(JobLeveringen);
    return k;
}

// The deliveries of the choice: the book's documents in the months, of the
// account period when one is chosen, and with "Huidige leerlingen" only of
// pupils enrolled on the work date (staff always).
const char* const cLeveringen =
    "FROM COMMDOC D WHERE D.CD_DETAILBOOK_FK = :DB_ID AND D.CD_YEAR * 12 + D.CD_MONTH BETWEEN :VAN AND :TOT "
    "AND (:AC_ID <= 0 OR D.CD_ACCOUNT_FK = :AC_ID) "
    "AND (:HUIDIGE = 0 OR D.CD_TYPEIDEN = 'P' OR EXISTS (SELECT 1 FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
    "WHERE IU_LEERLING_FK = D.CD_IDEN_FK AND LB_VAN <= :WERKDATUM AND LB_TOT >= :WERKDATUM)) ";

// Supplies the placeholders of cLeveringen, and so must follow each change to that fragment.
// Huidige goes in as 1 or 0 since the SQL compares it with 0.
TParamValues Parameters(qint64 jobID, const TKeuze& k)
{
    return {{S("JOBID"), jobID},
            {S("DB_ID"), k.Boek},
            {S("VAN"), k.Van},
            {S("TOT"), k.Tot},
            {S("AC_ID"), k.Rekening},
            {S("HUIDIGE"), k.Huidige ? 1 : 0},
            {S("WERKDATUM"), k.Werkdatum}};
}

// Reads the grouped documents first, then looks up address, class group and amounts for each
// identification and writes its row.
void Identificaties(TEmbeddedSession& session, int jobID, const TKeuze& k)
{
    struct TIden
    {
        QString Type;
        qint64 Id = 0;
        QString Naam, Voornaam;
        qint64 Totaal = 0;
        QVariant Adres;
    };
    QList<TIden> idens;
    // Grouping is on type and id alone, so MAX picks one name when documents carry different ones
    // and the identification still gets a single row. The inner SELECT totals the detail lines per
    // document and the outer SUM adds up the documents. The address comes from the newest document
    // that has one, the highest id deciding within a day. Sorting is by name, first name and id.
    QSqlQuery q = session.Exec(
        S("SELECT D.CD_TYPEIDEN, D.CD_IDEN_FK, MAX(D.ID_NAME), MAX(D.ID_FIRSTNAME), "
          "SUM((SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = D.CD_ID)), "
          "(SELECT A.CD_DELIVERYADDRESS_FK FROM COMMDOC A WHERE A.CD_DETAILBOOK_FK = :DB_ID "
          "AND A.CD_IDEN_FK = D.CD_IDEN_FK AND A.CD_TYPEIDEN = D.CD_TYPEIDEN AND A.CD_DELIVERYADDRESS_FK IS NOT NULL "
          "AND A.CD_YEAR * 12 + A.CD_MONTH BETWEEN :VAN AND :TOT ORDER BY A.CD_DATE DESC, A.CD_ID DESC LIMIT 1) ")
            + QString::fromLatin1(cLeveringen) + S("GROUP BY D.CD_TYPEIDEN, D.CD_IDEN_FK ORDER BY 3, 4, 2"),
        Parameters(jobID, k));
    while (q.next()) {
        TIden iden;
        iden.Type = q.value(0).toString();
        iden.Id = q.value(1).toLongLong();
        iden.Naam = q.value(2).toString();
        iden.Voornaam = q.value(3).toString();
        iden.Totaal = q.value(4).toLongLong();
        iden.Adres = q.value(5);
        idens << iden;
    }
    QString mededeling;
    // Looked up once because every row gets the same message; a text that is not found leaves the
    // column empty.
    if (k.Mededeling > 0) {
        QSqlQuery t = session.Exec(S("SELECT TX_DESCRIPTION FROM FACTTEKST WHERE TX_ID = :TX_ID"),
                                   {{S("TX_ID"), k.Mededeling}});
        mededeling = t.next() ? t.value(0).toString() : QString();
    }
    for (const TIden& iden : std::as_const(idens)) {
        // Type "P" is staff; every other type is handled as a pupil.
        const bool personeel = iden.Type == QLatin1String("P");
        QVariant klasgroep;
        QVariant leerlingAdres;
        QVariant personeelAdres;
        if (personeel) {
            // MIN without grouping gives one row even when nothing matches, with a null in it.
            // That is why the fallback below tests the value and not whether a row came back.
            QSqlQuery a = session.Exec(
                S("SELECT MIN(A.PA_ID) FROM PERSONEELADRES A LEFT JOIN PARMTAB T ON T.P_ID = A.PA_TYPEADRES_FKP "
                  "WHERE A.PA_PERSONEEL_FK = :ID AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O'"),
                {{S("ID"), iden.Id}});
            personeelAdres = a.next() ? a.value(0) : QVariant();
            if (personeelAdres.isNull()) {
                QSqlQuery b = session.Exec(S("SELECT MIN(PA_ID) FROM PERSONEELADRES WHERE PA_PERSONEEL_FK = :ID"),
                                           {{S("ID"), iden.Id}});
                personeelAdres = b.next() ? b.value(0) : QVariant();
            }
        } else {
            // Careers that overlap on the work date can give several rows; only the first is read,
            // which is the one that started last.
            QSqlQuery g = session.Exec(
                S("SELECT KG_CODE FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN KLASGROEP ON KG_ID = "
                  "LB_KLASGROEP_FK WHERE IU_LEERLING_FK = :ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
                  "ORDER BY LB_VAN DESC, LB_ID DESC"),
                {{S("ID"), iden.Id}, {S("DATUM"), k.Werkdatum}});
            klasgroep = g.next() ? g.value(0) : QVariant();
            // Three steps, each tried only when the one before gave nothing: the address of a
            // delivery, the lowest id among the addresses with code 'O', the lowest id among all
            // the pupil's addresses.
            leerlingAdres = iden.Adres;
            if (leerlingAdres.isNull()) {
                QSqlQuery a = session.Exec(
                    S("SELECT MIN(A.LA_ID) FROM LEERLINGADRES A LEFT JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP "
                      "WHERE A.LA_LEERLING_FK = :ID AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O'"),
                    {{S("ID"), iden.Id}});
                leerlingAdres = a.next() ? a.value(0) : QVariant();
            }
            if (leerlingAdres.isNull()) {
                QSqlQuery b = session.Exec(S("SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = :ID"),
                                           {{S("ID"), iden.Id}});
                leerlingAdres = b.next() ? b.value(0) : QVariant();
            }
        }
        // What the identification paid on the invoices of the account
        // period, and what it still has open on every invoice and credit
        // note of the book's main group.
        QVariant betaald;
        // An empty amount means the total was not asked for, while 0 means nothing was paid.
        if (k.Betaald) {
            QSqlQuery p = session.Exec(
                S("SELECT COALESCE(SUM(PDD_LOCALAMOUNT), 0) FROM PAYMDET JOIN COMMDOC F ON F.CD_ID = PDD_INVOICE_FK "
                  "WHERE F.CD_IDEN_FK = :ID AND F.CD_TYPEIDEN = :TYPE AND F.CD_ACCOUNT_FK = :AC_ID"),
                {{S("ID"), iden.Id}, {S("TYPE"), iden.Type}, {S("AC_ID"), k.Rekening}});
            betaald = p.next() ? p.value(0) : QVariant(0);
        }
        QVariant saldo;
        // Open amount per document is its total less its payments, over the whole main group and
        // without a limit on the period. A document of 120 with 50 paid and one of 30 without
        // payments give 70 + 30 = 100. Without the inner COALESCE the unpaid document would come
        // out as null and drop out of the sum.
        if (k.Saldo) {
            QSqlQuery s = session.Exec(
                S("SELECT COALESCE(SUM(F.CD_SUMTOTAL - COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET "
                  "WHERE PDD_INVOICE_FK = F.CD_ID), 0)), 0) FROM COMMDOC F "
                  "JOIN DETAILBOEK FB ON FB.DB_ID = F.CD_DETAILBOOK_FK JOIN PARMTAB T ON T.P_ID = FB.DB_TYPE_FKP "
                  "AND T.P_CODE IN ('5', '6') JOIN DETAILBOEK LB ON LB.DB_ID = :DB_ID "
                  "WHERE FB.DB_MAINGROUP_FK = LB.DB_MAINGROUP_FK AND F.CD_IDEN_FK = :ID AND F.CD_TYPEIDEN = :TYPE"),
                {{S("ID"), iden.Id}, {S("TYPE"), iden.Type}, {S("DB_ID"), k.Boek}});
            saldo = s.next() ? s.value(0) : QVariant(0);
        }
        // Texts are cut to 80 characters, and a value that was not found or not chosen is stored
        // as null.
        session.Exec(
            S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_TEXT1, J_LONGTEXT1, "
              "J_LONGTEXT2, J_LONGTEXT3, J_INTEGER2, J_INTEGER3, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, J_INTEGER4, "
              "J_LONGTEXT4, J_DATE1) VALUES (:J_ID, :JOBID, :JOBTYPE, :RT, :ID, :TYPE, :KLASGROEP, :NAAM, :VOORNAAM, "
              ":LA_ID, :PA_ID, :TOTAAL, :BETAALD, :SALDO, :TX_ID, :TEKST, :DATUM)"),
            {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
             {S("JOBID"), jobID},
             {S("JOBTYPE"), JobLeveringen},
             {S("RT"), Leveringoverzichtjobs::RecordIdentificatie},
             {S("ID"), iden.Id},
             {S("TYPE"), iden.Type},
             {S("KLASGROEP"), klasgroep.isNull() ? QVariant() : QVariant(klasgroep.toString().left(80))},
             {S("NAAM"), iden.Naam.left(80)},
             {S("VOORNAAM"), iden.Voornaam.left(80)},
             {S("LA_ID"), leerlingAdres},
             {S("PA_ID"), personeelAdres},
             {S("TOTAAL"), iden.Totaal},
             {S("BETAALD"), betaald},
             {S("SALDO"), saldo},
             {S("TX_ID"), k.Mededeling > 0 ? QVariant(k.Mededeling) : QVariant()},
             {S("TEKST"), mededeling.isEmpty() ? QVariant() : QVariant(mededeling.left(80))},
             {S("DATUM"), k.Afdrukdatum.isValid() ? QVariant(k.Afdrukdatum) : QVariant()}});
    }
}

// The lines under each identification: every detail line in the order of
// its delivery date (grouping 1), or one line per article or text with the
// quantities and amounts added up (grouping 2).
void Lijnen(TEmbeddedSession& session, int jobID, const TKeuze& k)
{
    // The NULL stands where the other query has the delivery date, so both give the same seven
    // columns and share the code below. Lines of 2 pieces for 6 at price 3 and 1 piece for 4 at
    // price 4 become quantity 3, price 4 (the highest) and amount 10.
    const QString perArtikel =
        S("SELECT D.CD_IDEN_FK, NULL, COALESCE(L.AR_CODE, ''), COALESCE(L.AR_DESCRIPTION, L.CDT_DESCRIPTION, ''), "
          "SUM(L.CDD_QTY), MAX(L.CDD_PRICE), SUM(L.CDD_AMOUNT) FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = "
          "L.CDD_COMMDOCUMENT_FK WHERE L.CDD_COMMDOCUMENT_FK IN (SELECT D.CD_ID ")
        + QString::fromLatin1(cLeveringen)
        + S(") GROUP BY D.CD_IDEN_FK, COALESCE(L.AR_CODE, ''), COALESCE(L.AR_DESCRIPTION, L.CDT_DESCRIPTION, '') "
            "ORDER BY 1, 3, 4");
    // TRIM removes the joining space when the article description or the free text is missing.
    // Document, serial number and id after the date keep the order fixed for deliveries on the
    // same day.
    const QString perLijn =
        S("SELECT D.CD_IDEN_FK, L.CDD_DATEDELIVERY, COALESCE(L.AR_CODE, ''), "
          "TRIM(COALESCE(L.AR_DESCRIPTION, '') || ' ' || COALESCE(L.CDT_DESCRIPTION, '')), L.CDD_QTY, L.CDD_PRICE, "
          "L.CDD_AMOUNT FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
          "WHERE L.CDD_COMMDOCUMENT_FK IN (SELECT D.CD_ID ")
        + QString::fromLatin1(cLeveringen) + S(") ORDER BY 1, 2, D.CD_ID, L.CDD_SERIAL, L.CDD_ID");
    // Only grouping 2 adds up; any other value gives the separate lines.
    QSqlQuery q = session.Exec(k.Groepering == 2 ? perArtikel : perLijn, Parameters(jobID, k));
    struct TLijn
    {
        QVariant Values[7];
    };
    // Held in memory so that the reading is finished before the inserts start.
    QList<TLijn> lijnen;
    while (q.next()) {
        TLijn lijn;
        for (int i = 0; i < 7; ++i)
            lijn.Values[i] = q.value(i);
        lijnen << lijn;
    }
    // Numbering runs on over all identifications: when the first has three lines, the second
    // starts at 4. Within one identification the numbers still rise in the order of the query.
    int volgorde = 0;
    for (const TLijn& lijn : std::as_const(lijnen))
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_DATE1, J_TEXT1, "
                       "J_LONGTEXT1, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, J_INTEGER2) VALUES (:J_ID, :JOBID, :JOBTYPE, "
                       ":RT, :ID, :DATUM, :CODE, :OMSCHRIJVING, :AANTAL, :PRIJS, :BEDRAG, :VOLGORDE)"),
                     {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("JOBTYPE"), JobLeveringen},
                      {S("RT"), Leveringoverzichtjobs::RecordLijn},
                      {S("ID"), lijn.Values[0]},
                      {S("DATUM"), lijn.Values[1]},
                      {S("CODE"), lijn.Values[2].toString().left(50)},
                      {S("OMSCHRIJVING"), lijn.Values[3].toString().left(80)},
                      {S("AANTAL"), lijn.Values[4]},
                      {S("PRIJS"), lijn.Values[5]},
                      {S("BEDRAG"), lijn.Values[6]},
                      {S("VOLGORDE"), ++volgorde}});
}

// Wrong job data and a missing right both stop the job before any row is touched. Clearing comes
// before filling, so that running the job again does not double its rows.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TKeuze k = Keuze(jobData);
    session.RequireRight(S("TfDDocSCvForm"), urRead);
    Builtinjobs::ClearJobRows(session, JobLeveringen, jobID);
    Identificaties(session, jobID, k);
    Lijnen(session, jobID, k);
    return TJobResult{};
}

} // namespace

namespace Leveringoverzichtjobs {

void RegisterLeveringoverzichtJobs(TEmbeddedServer& server)
{
    // The right on the document fiche is asked for by Execute itself.
    server.RegisterJobHandler(
        JobLeveringen,
        {.Execute = &Execute, .Clean = [](TEmbeddedSession&, int, const QVariant&) {}, .RightsKey = S("*")});
}

} // namespace Leveringoverzichtjobs

/*
 * Prepares the print rows of documents in FACTAFDRUK, where every row belongs to a job id. Execute
 * checks the data and the read right and then follows the mode: the print modes write a row for
 * one document or for each document Selectie finds, the POM modes mark the rows of listed
 * documents. SchrijfRij is the one place where rows are inserted. The table carries the result
 * from one run to the next, so the marking of mode 4 works on rows that an earlier run under the
 * same job id wrote. Clean empties it for the job.
 */
#include "jobs/Afdrukdocumentjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Criteriafilter.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using Afdrukdocumentjobs::JobAfdrukDocumenten;

// The extra values of a range print (job data 12 and 15).
struct Extra
{
    // An invoice text id; zero or less is stored as null in TN_TEXTINVOICE_FK.
    int Mededeling = -1;
    // Only 1 and 2 lead to an amount; with any other value TN_OPENSTAAND is not set here.
    int Openstaande = -1;
};

// Writes one document's row in a single INSERT from a SELECT. Pupil, staff member and addresses
// are left joined, so a document without them still gets its row; an unknown document id gives no
// row and no error. MIN picks one official address when there are several, which keeps the result
// to one row. A pupil with flags 0x10000000 and 0x4000000 gets only the mother's address, in
// TN_MAILRECIPIENT2, and empty strings in the other two. For the open amount, other documents of
// 100 and 50 with 30 paid on the first give 120; without other documents it is 0, not null.
void SchrijfRij(TEmbeddedSession& session, int jobID, qint64 document, int mode, const Extra& extra)
{
    // Removing the job's earlier row first keeps one row per document and job, so a repeated run
    // replaces and does not add. It also drops a POM mark the old row had.
    session.Exec(S("DELETE FROM FACTAFDRUK WHERE TN_JOBID = :JOBID AND TN_COMMDOCUMENT_FK = :CD_ID"),
                 {{S("JOBID"), jobID}, {S("CD_ID"), document}});
    // The addresses the document is mailed to follow the person's mail
    // preferences: a pupil's father (bit 0x2000000), mother (0x4000000) and
    // guardian (0x8000000) when the family takes mail (0x10000000), a staff
    // member's own address (0x200000); it goes out electronically when its
    // book sends electronic invoices and it has an address. The addressee
    // is the holder of the official address: its form of address (none for
    // the codes "?" and "NVT") and the name on it.
    session.Exec(
        S("INSERT INTO FACTAFDRUK (TN_ID, TN_JOBID, TN_MODE, TN_COMMDOCUMENT_FK, TN_DOCUMENT, TN_DATE, TN_DUEDATE, "
          "TN_OGM, TN_SUMTOTAL, TN_NAME, TN_FIRSTNAME, TN_STREET, TN_TOWN, TN_ACCOUNTDESCRIPTION, TN_MAILRECIPIENT1, "
          "TN_MAILRECIPIENT2, TN_MAILRECIPIENT3, TN_EMAIL, TN_TEXTINVOICE_FK, TN_TITLE, TN_ADDITIONALNAME, TN_CREATEDON) "
          "SELECT :TN_ID, :JOBID, :MODE, CD_ID, CD_DOCUMENT, CD_DATE, CD_DUEDATE, CD_OGM, CD_SUMTOTAL, ID_NAME, "
          "ID_FIRSTNAME, CASE WHEN LA_STRAAT IS NULL THEN NULL ELSE LA_STRAAT || ' ' || COALESCE(LA_STRAATNR, '') END, "
          "CASE WHEN LA_GEMEENTE IS NULL THEN NULL ELSE COALESCE(LA_POSTNUMMER, '') || ' ' || LA_GEMEENTE END, "
          "AC_DESCRIPTION, M1, M2, M3, "
          "CASE WHEN DB_ELECTRONICINVOICE = '+' AND (M1 <> '' OR M2 <> '' OR M3 <> '') THEN '+' ELSE '-' END, "
          ":TX_ID, "
          "CASE WHEN AANS.P_CODE IN ('?', 'NVT') THEN NULL ELSE TRIM(AANS.P_OMSCHRIJVING) END, "
          "TRIM(COALESCE(PA_NAAM, LA_NAAM)), :QUMO_NOW "
          "FROM (SELECT CD_ID, CD_DOCUMENT, CD_DATE, CD_DUEDATE, CD_OGM, CD_SUMTOTAL, ID_NAME, ID_FIRSTNAME, "
          "DB_ELECTRONICINVOICE, AC_DESCRIPTION, LL_ID, PS_ID, "
          "CASE WHEN CD_TYPEIDEN = 'P' THEN CASE WHEN (COALESCE(PS_FLAGS, 0) & 2097152) <> 0 "
          "THEN COALESCE(TRIM(PS_EMAIL), '') ELSE '' END "
          "WHEN (COALESCE(LL_FLAGS, 0) & 268435456) <> 0 AND (LL_FLAGS & 33554432) <> 0 "
          "THEN COALESCE(TRIM(LL_VADEREMAIL), '') ELSE '' END AS M1, "
          "CASE WHEN CD_TYPEIDEN <> 'P' AND (COALESCE(LL_FLAGS, 0) & 268435456) <> 0 AND (LL_FLAGS & 67108864) <> 0 "
          "THEN COALESCE(TRIM(LL_MOEDEREMAIL), '') ELSE '' END AS M2, "
          "CASE WHEN CD_TYPEIDEN <> 'P' AND (COALESCE(LL_FLAGS, 0) & 268435456) <> 0 AND (LL_FLAGS & 134217728) <> 0 "
          "THEN COALESCE(TRIM(LL_VOOGDEMAIL), '') ELSE '' END AS M3 "
          "FROM COMMDOC JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK "
          "LEFT JOIN REKENINGPERIODE ON AC_ID = CD_ACCOUNT_FK "
          "LEFT JOIN LEERLING ON LL_ID = CD_IDEN_FK AND CD_TYPEIDEN <> 'P' "
          "LEFT JOIN PERSONEEL ON PS_ID = CD_IDEN_FK AND CD_TYPEIDEN = 'P' "
          "WHERE CD_ID = :CD_ID) D "
          "LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A JOIN PARMTAB T ON T.P_ID = "
          "A.LA_TYPEADRES_FKP WHERE A.LA_LEERLING_FK = D.LL_ID AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O') "
          "LEFT JOIN PERSONEELADRES ON PA_ID = (SELECT MIN(A.PA_ID) FROM PERSONEELADRES A JOIN PARMTAB T ON T.P_ID = "
          "A.PA_TYPEADRES_FKP WHERE A.PA_PERSONEEL_FK = D.PS_ID AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O') "
          "LEFT JOIN PARMTAB AANS ON AANS.P_ID = COALESCE(PA_AANSPREKING_FKP, LA_AANSPREKING_FKP)"),
        {{S("TN_ID"), session.NextGeneratorValue(S("GEN_FACTAFDRUK"))},
         {S("JOBID"), jobID},
         {S("MODE"), mode},
         {S("CD_ID"), document},
         {S("TX_ID"), extra.Mededeling > 0 ? QVariant(extra.Mededeling) : QVariant()}});
    // The amount the person still has open besides this document: over the
    // documents of its account period (1) or of its book's main group (2),
    // each document's total less the payments allocated to it.
    if (extra.Openstaande == 1 || extra.Openstaande == 2)
        session.Exec(
            S("UPDATE FACTAFDRUK SET TN_OPENSTAAND = (SELECT COALESCE(SUM(O.CD_SUMTOTAL - COALESCE((SELECT "
              "SUM(PDD_LOCALAMOUNT) FROM PAYMDET WHERE PDD_INVOICE_FK = O.CD_ID), 0)), 0) "
              "FROM COMMDOC D JOIN DETAILBOEK DB ON DB.DB_ID = D.CD_DETAILBOOK_FK "
              "JOIN COMMDOC O ON O.CD_IDEN_FK = D.CD_IDEN_FK AND O.CD_TYPEIDEN = D.CD_TYPEIDEN AND O.CD_ID <> D.CD_ID "
              "JOIN DETAILBOEK OB ON OB.DB_ID = O.CD_DETAILBOOK_FK "
              "JOIN PARMTAB T ON T.P_ID = OB.DB_TYPE_FKP AND T.P_CODE IN ('5', '6') "
              "WHERE D.CD_ID = :CD_ID AND ((:SOORT = 1 AND O.CD_ACCOUNT_FK = D.CD_ACCOUNT_FK) "
              "OR (:SOORT = 2 AND OB.DB_MAINGROUP_FK = DB.DB_MAINGROUP_FK))) "
              "WHERE TN_JOBID = :JOBID AND TN_COMMDOCUMENT_FK = :CD_ID"),
            {{S("CD_ID"), document}, {S("SOORT"), extra.Openstaande}, {S("JOBID"), jobID}});
}

// Reads an optional number of the job data: a null gives the caller's default. The index is not
// checked here; Execute has already made sure that there are 19 values.
int Waarde(const QVariantList& data, int index, int none)
{
    return data.at(index).isNull() ? none : Builtinjobs::JobInt(data, index, JobAfdrukDocumenten);
}

// The documents of a range: the book (1), from year and month (2, 3) to
// year and month (4, 5), numbers from and to (6, 7), the account period (8,
// -1 for every one), and of them those whose identification meets the
// criterion (16, -1 for none); in the order of their numbers.
QList<qint64> Selectie(TEmbeddedSession& session, const QVariantList& data)
{
    // Year and month become one month count, so a range can cross a year: September 2023 is 24285
    // and February 2024 is 24290. A null counts as 0, so a range without an end year and month
    // ends before any real document.
    const int van = Waarde(data, 2, 0) * 12 + Waarde(data, 3, 0);
    const int tot = Waarde(data, 4, 0) * 12 + Waarde(data, 5, 0);
    const int rekening = Waarde(data, 8, -1);
    // An account period of 0 or less switches that filter off. The numbers run from 0 to 0 when
    // both are null, so a caller has to fill in the upper number to get documents.
    QSqlQuery q = session.Exec(S("SELECT CD_ID, CD_TYPEIDEN, CD_IDEN_FK FROM COMMDOC WHERE CD_DETAILBOOK_FK = :DB_ID "
                                 "AND CD_YEAR * 12 + CD_MONTH BETWEEN :VAN AND :TOT AND CD_DOCUMENT BETWEEN :VANDOC "
                                 "AND :TOTDOC AND (:AC_ID <= 0 OR CD_ACCOUNT_FK = :AC_ID) ORDER BY CD_DOCUMENT, CD_ID"),
                               {{S("DB_ID"), Waarde(data, 1, -1)},
                                {S("VAN"), van},
                                {S("TOT"), tot},
                                {S("VANDOC"), Waarde(data, 6, 0)},
                                {S("TOTDOC"), Waarde(data, 7, 0)},
                                {S("AC_ID"), rekening}});
    QList<qint64> ids;
    const int criterium = Waarde(data, 16, -1);
    // The criterion is tested on the person of each document, given by type and id. The ids are
    // gathered into a list first, so no row is written while this query is still being read.
    while (q.next())
        if (Criteriafilter::Voldoet(session, criterium, q.value(1).toString(), q.value(2).toLongLong()))
            ids << q.value(0).toLongLong();
    return ids;
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The exact size is required because the code below and Waarde read fixed positions up to 18
    // without checking them again.
    if (data.size() != 19)
        Builtinjobs::RaiseBadJobData(JobAfdrukDocumenten);
    // Asked before any document is read or any row is written, and for every mode, the POM ones
    // included.
    session.RequireRight(S("TfDDocSCvForm"), urRead);
    const int mode = Builtinjobs::JobInt(data, 18, JobAfdrukDocumenten);
    if (mode == Afdrukdocumentjobs::ModeDocument || mode == Afdrukdocumentjobs::ModeDetail
        || mode == Afdrukdocumentjobs::ModeHerinnering) {
        // Null and 0 both mean that a range is wanted. With a document id, the range values and
        // the criterion are not looked at.
        const qint64 document = data.at(10).isNull() ? 0 : Builtinjobs::JobInt(data, 10, JobAfdrukDocumenten);
        Extra extra;
        extra.Mededeling = Waarde(data, 12, -1);
        extra.Openstaande = Waarde(data, 15, -1);
        if (document != 0)
            SchrijfRij(session, jobID, document, mode, extra);
        else
            for (const qint64 id : Selectie(session, data))
                SchrijfRij(session, jobID, id, mode, extra);
    } else if (mode == Afdrukdocumentjobs::ModePomVerzonden) {
        // The documents sent through POM: their rows are written when the
        // job has none of them yet, and marked.
        for (const QString& part : data.at(17).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Empty pieces are already dropped by the split and spaces around an id are trimmed,
            // so "12;; 15" gives 12 and 15. A piece that is not a whole number is refused as bad
            // job data.
            bool ok = false;
            const qint64 document = part.trimmed().toLongLong(&ok);
            if (!ok)
                Builtinjobs::RaiseBadJobData(JobAfdrukDocumenten);
            // An existing row is left alone because SchrijfRij would delete it, and with it the
            // mode, message and open amount of the earlier print. Only a document without a row is
            // written, as a plain document without extras.
            if (session.Exec(S("SELECT 1 FROM FACTAFDRUK WHERE TN_JOBID = :JOBID AND TN_COMMDOCUMENT_FK = :CD_ID"),
                             {{S("JOBID"), jobID}, {S("CD_ID"), document}})
                    .next()
                == false)
                SchrijfRij(session, jobID, document, Afdrukdocumentjobs::ModeDocument, Extra{});
            // Comes after the row has been written, since an UPDATE has nothing to mark before
            // that.
            session.Exec(S("UPDATE FACTAFDRUK SET TN_POM = '+' WHERE TN_JOBID = :JOBID AND TN_COMMDOCUMENT_FK = :CD_ID"),
                         {{S("JOBID"), jobID}, {S("CD_ID"), document}});
        }
    } else if (mode == Afdrukdocumentjobs::ModePom) {
        // Unlike the branch above, this one writes no rows: a listed document without a row under
        // this job id is passed over without an error.
        for (const QString& part : data.at(17).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 document = part.trimmed().toLongLong(&ok);
            if (!ok)
                Builtinjobs::RaiseBadJobData(JobAfdrukDocumenten);
            session.Exec(S("UPDATE FACTAFDRUK SET TN_POM = '+' WHERE TN_JOBID = :JOBID AND TN_COMMDOCUMENT_FK = :CD_ID"),
                         {{S("JOBID"), jobID}, {S("CD_ID"), document}});
        }
    } else {
        // Any mode other than the five known ones is refused, so a new mode needs its own branch
        // here.
        Builtinjobs::RaiseBadJobData(JobAfdrukDocumenten);
    }
    // The result is empty because the output is in FACTAFDRUK, to be read by job id.
    return TJobResult{};
}

// Removes every row of the job, whichever mode or run wrote it.
void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    session.Exec(S("DELETE FROM FACTAFDRUK WHERE TN_JOBID = :JOBID"), {{S("JOBID"), jobID}});
}

} // namespace

namespace Afdrukdocumentjobs {

void RegisterAfdrukdocumentJobs(TEmbeddedServer& server)
{
    // The specific read right is not in this registration: Execute asks for it itself, so that
    // check must stay there.
    server.RegisterJobHandler(JobAfdrukDocumenten,
                              {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Afdrukdocumentjobs

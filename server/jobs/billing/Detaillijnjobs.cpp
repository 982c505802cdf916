/*
 * Lets one user at a time edit a document's detail lines in a working copy, and deletes ranges of
 * documents. Prepare claims the document with a COMMDOCIMPORT row and copies its lines to
 * COMMDETIMPORT. Execute with the store action checks that claim, replaces the real lines by the
 * copy and removes both; Clean drops the claim without storing. Deletion needs no batch and works
 * straight on the book, period and number range in the job data.
 */
#include "billing/Detaillijnjobs.h"

#include "Embeddedserver.h"
#include "Facturatieregels.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Detaillijnjobs::JobDetaillijnen;

// Serves as target and source list in both copies, to the batch and back, so the columns cannot
// get out of step. Bewaren deletes and reinserts the COMMDET rows, so a column missing here would
// lose its value on saving. CDD_ID is included to keep the line ids, to which other tables may
// refer.
constexpr auto cLijnKolommen =
    "CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, AR_CODE, AR_DESCRIPTION, "
    "ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDT_DESCRIPTION, CDD_TEXTINVOICE_FK, "
    "CDD_DATEDELIVERY, CDD_COMMDOCUMENT2_FK, CDD_CHANGEDBY, CDD_CHANGEDON";

// Every index used on the result lies within 0 to 7, which this size check makes valid.
QVariantList JobWaarden(const QVariant& jobData)
{
    QVariantList data = jobData.toList();
    if (data.size() != 8)
        Builtinjobs::RaiseBadJobData(JobDetaillijnen);
    return data;
}

qint64 Document(const QVariantList& data)
{
    return Builtinjobs::JobInt(data, 5, JobDetaillijnen);
}

// The user who opened the document's batch; empty when none is open.
QString BatchGebruiker(TEmbeddedSession& session, qint64 document)
{
    QSqlQuery q = session.Exec(S("SELECT CDDI_USER FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = :CD_ID"),
                               {{S("CD_ID"), document}});
    return q.next() ? q.value(0).toString() : QString();
}

// Tells whether a document may no longer change: registered or numbered -1, its number in
// VASTGRECHT, referred to by another document's line, in a locked book period or in a locked
// account period. Periods compare as year * 12 + month: a lock up to 2024/3 is 24291, so 2024/2
// (24290) is fixed and 2024/4 (24292) is not. An unknown id answers false, which is why Prepare
// tests existence first.
bool IsVast(TEmbeddedSession& session, qint64 document)
{
    QSqlQuery q = session.Exec(
        S("SELECT 1 FROM COMMDOC D WHERE D.CD_ID = :CD_ID AND (D.CD_REGISTRATION IS NOT NULL OR D.CD_NO = -1 "
          "OR EXISTS (SELECT 1 FROM VASTGRECHT WHERE VS_ACCOUNT_FK = D.CD_ACCOUNT_FK AND VS_INTERNNO = D.CD_NO) "
          "OR EXISTS (SELECT 1 FROM COMMDET V WHERE V.CDD_COMMDOCUMENT2_FK = D.CD_ID) "
          "OR EXISTS (SELECT 1 FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = D.CD_DETAILBOOK_FK "
          "AND OS_LASTYEAR * 12 + OS_LASTMONTH >= D.CD_YEAR * 12 + D.CD_MONTH) "
          "OR EXISTS (SELECT 1 FROM REKENINGPERIODE WHERE AC_ID = D.CD_ACCOUNT_FK AND AC_LOCKED = '+'))"),
        {{S("CD_ID"), document}});
    return q.next();
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = JobWaarden(jobData);
    const qint64 document = Document(data);
    session.RequireRight(S(Detaillijnjobs::LijnenRights), urEdit);
    QSqlQuery bestaat = session.Exec(S("SELECT 1 FROM COMMDOC WHERE CD_ID = :CD_ID"), {{S("CD_ID"), document}});
    if (!bestaat.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: document %d bestaat niet"), {JobDetaillijnen, document});
    if (IsVast(session, document))
        Qumoutils::RaiseServerError(S(Facturatieregels::DocumentRefused));
    const QString gebruiker = BatchGebruiker(session, document);
    // An empty name means that no batch is open. The comparison ignores case, so the same login
    // typed differently is not taken for another user.
    if (!gebruiker.isEmpty() && gebruiker.compare(session.UserName(), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseServerError(S("Het document wordt bewerkt door %s."), {gebruiker});
    // The user's own earlier claim is replaced, so that the row carries the id of the current job;
    // Clean can search on that id when it has no document.
    session.Exec(S("DELETE FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = :CD_ID"), {{S("CD_ID"), document}});
    session.Exec(S("INSERT INTO COMMDOCIMPORT (CDDI_COMMDOCUMENT_FK, CDDI_USER, CDDI_JOBID, CDDI_CREATEDON) "
                   "VALUES (:CD_ID, :QUMO_USER, :JOBID, :QUMO_NOW)"),
                 {{S("CD_ID"), document}, {S("JOBID"), jobID}});
    // arg fills both places of %1, which gives the INSERT and the SELECT the same columns in the
    // same order.
    session.Exec(S("INSERT INTO COMMDETIMPORT (%1) SELECT %1 FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID")
                     .arg(S(cLijnKolommen)),
                 {{S("CD_ID"), document}});
}

// Refuses unless the current user holds the document's batch. No open batch is refused as well,
// because storing would then replace the document's lines by an empty copy.
void EigenBatch(TEmbeddedSession& session, qint64 document)
{
    const QString gebruiker = BatchGebruiker(session, document);
    if (gebruiker.isEmpty() || gebruiker.compare(session.UserName(), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseServerError(S(Facturatieregels::BatchRefused));
}

void Bewaren(TEmbeddedSession& session, qint64 document)
{
    session.RequireRight(S(Detaillijnjobs::LijnenRights), urEdit);
    EigenBatch(session, document);
    // An aggregate without GROUP BY gives one row even for an empty batch, with COALESCE turning
    // the sum into 0, so the result of next() needs no test.
    QSqlQuery totaal = session.Exec(
        S("SELECT COALESCE(SUM(CDD_AMOUNT), 0), (SELECT P_CODE FROM COMMDOC JOIN DETAILBOEK ON DB_ID = "
          "CD_DETAILBOOK_FK JOIN PARMTAB ON P_ID = DB_TYPE_FKP WHERE CD_ID = :CD_ID) FROM COMMDETIMPORT "
          "WHERE CDD_COMMDOCUMENT_FK = :CD_ID"),
        {{S("CD_ID"), document}});
    totaal.next();
    const qint64 som = totaal.value(0).toLongLong();
    const QString type = totaal.value(1).toString().trimmed();
    // Type 5 refuses a total below 0 and type 6 one above 0; a total of exactly 0 passes for both.
    // The test stands before the first DELETE, so a refusal leaves lines and batch as they were.
    if (type == QLatin1String("5") && som < 0)
        Qumoutils::RaiseServerError(S("Factuur met een negatief totaal wordt niet aanvaard."));
    if (type == QLatin1String("6") && som > 0)
        Qumoutils::RaiseServerError(S("Creditnota met een positief totaal wordt niet aanvaard."));
    // The lines the batch no longer has go, the others are written anew.
    session.Exec(S("DELETE FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID"), {{S("CD_ID"), document}});
    session.Exec(S("INSERT INTO COMMDET (%1) SELECT %1 FROM COMMDETIMPORT WHERE CDD_COMMDOCUMENT_FK = :CD_ID")
                     .arg(S(cLijnKolommen)),
                 {{S("CD_ID"), document}});
    session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = :TOTAAL, CD_CHANGEDBY = :QUMO_USER, CD_CHANGEDON = :QUMO_NOW "
                   "WHERE CD_ID = :CD_ID"),
                 {{S("TOTAAL"), som}, {S("CD_ID"), document}});
    session.Exec(S("DELETE FROM COMMDETIMPORT WHERE CDD_COMMDOCUMENT_FK = :CD_ID"), {{S("CD_ID"), document}});
    session.Exec(S("DELETE FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = :CD_ID"), {{S("CD_ID"), document}});
}

void VerwijderDocumenten(TEmbeddedSession& session, const QVariantList& data)
{
    session.RequireRight(S(Detaillijnjobs::DocumentRights), urDelete);
    // The numbers are bounds of a BETWEEN, so both ends are included: 10 to 12 covers three
    // numbers, 10 to 10 one, and 12 to 10 none.
    const TParamValues params{{S("DB_ID"), Builtinjobs::JobInt(data, 0, JobDetaillijnen)},
                              {S("JAAR"), Builtinjobs::JobInt(data, 1, JobDetaillijnen)},
                              {S("MAAND"), Builtinjobs::JobInt(data, 2, JobDetaillijnen)},
                              {S("VAN"), data.at(3).toLongLong()},
                              {S("TOT"), data.at(4).toLongLong()}};
    // A period the book is locked up to keeps its documents.
    QSqlQuery slot = session.Exec(S("SELECT MAX(OS_LASTYEAR * 12 + OS_LASTMONTH) FROM DETAILBOEKSLOT "
                                    "WHERE OS_DETAILBOOK_FK = :DB_ID"),
                                  params);
    // MAX gives a row with null when the book has no lock, hence the test on null. With a lock up
    // to 2024/3, deleting in 2024/3 is refused and in 2024/4 allowed.
    if (slot.next() && !slot.value(0).isNull()
        && slot.value(0).toInt() >= data.at(1).toInt() * 12 + data.at(2).toInt())
        Qumoutils::RaiseServerError(S("De periode %d/%d van het detailboek is vergrendeld: er worden geen documenten "
                                      "verwijderd."),
                                    {data.at(2).toInt(), data.at(1).toInt()});
    // Documents referred to from the next level of the chain (a delivery
    // made into an invoice) stay.
    const QString documenten =
        S("SELECT D.CD_ID FROM COMMDOC D WHERE D.CD_DETAILBOOK_FK = :DB_ID AND D.CD_YEAR = :JAAR "
          "AND D.CD_MONTH = :MAAND AND D.CD_DOCUMENT BETWEEN :VAN AND :TOT "
          "AND NOT EXISTS (SELECT 1 FROM COMMDET V WHERE V.CDD_COMMDOCUMENT2_FK = D.CD_ID)");
    // The subselect runs anew in each statement and finds its documents through COMMDOC. COMMDOC
    // therefore goes last: deleted earlier, it would leave the other statements nothing to find
    // and their rows would stay behind.
    session.Exec(S("DELETE FROM COMMDETIMPORT WHERE CDD_COMMDOCUMENT_FK IN (%1)").arg(documenten), params);
    session.Exec(S("DELETE FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK IN (%1)").arg(documenten), params);
    session.Exec(S("DELETE FROM COMMDET WHERE CDD_COMMDOCUMENT_FK IN (%1)").arg(documenten), params);
    session.Exec(S("DELETE FROM COMMDOC WHERE CD_ID IN (%1)").arg(documenten), params);
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = JobWaarden(jobData);
    switch (Builtinjobs::JobInt(data, 7, JobDetaillijnen)) {
    case Detaillijnjobs::ActieBewaren:
        Bewaren(session, Document(data));
        break;
    case Detaillijnjobs::ActieVerwijderDocument:
    // One document and a range take the same path; for a single document the caller gives a range
    // that holds just its number.
    case Detaillijnjobs::ActieVerwijderReeks:
        VerwijderDocumenten(session, data);
        break;
    default:
        Builtinjobs::RaiseBadJobData(JobDetaillijnen);
    }
    return TJobResult{};
}

void Clean(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    bool ok = false;
    // Reads the job data without JobWaarden, so that cleaning up does not fail on data that
    // Prepare or Execute refused. A wrong size, an unreadable id or an id of 0 leads to the search
    // on job id below.
    const qint64 document = data.size() == 8 ? data.at(5).toLongLong(&ok) : 0;
    // Only the user's own batch goes; another user's stays for the repair list.
    if (ok && document > 0)
        session.Exec(S("DELETE FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = :CD_ID AND CDDI_USER = :QUMO_USER"),
                     {{S("CD_ID"), document}});
    else
        session.Exec(S("DELETE FROM COMMDOCIMPORT WHERE CDDI_JOBID = :JOBID AND CDDI_USER = :QUMO_USER"),
                     {{S("JOBID"), jobID}});
}

} // namespace

namespace Detaillijnjobs {

void RegisterDetaillijnJobs(TEmbeddedServer& server)
{
    // The handler checks the rights of each step itself.
    server.RegisterJobHandler(
        JobDetaillijnen, {.Prepare = &Prepare, .Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Detaillijnjobs

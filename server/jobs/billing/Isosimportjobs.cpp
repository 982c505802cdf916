/*
 * Handles one import job with two unrelated kinds of input, chosen by value 2 of the job data,
 * with the records in value 1. One kind flags existing direct debit mandates as migrated, creditor
 * by creditor; the other adds a delivery line per record to pupils' documents. Execute checks the
 * number of values and passes control to Dom80 or Isos, which check their own right and the shape
 * of each record. Dom80 depends on the order of its rows, while Isos leaves documents, line
 * numbers and totals to the shared helpers of Leveringlijnen.
 */
#include "billing/Isosimportjobs.h"
#include "billing/Leveringidentificatiejobs.h"
#include "billing/Leveringlijnen.h"

#include "Embeddedserver.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Isosimportjobs::JobImportIsos;
using namespace Leveringlijnen;

// Number of values in the job data, and below it the number of fields in one Dom80 row. Of those
// seven fields only the first three are read.
constexpr int cWaarden = 11;
constexpr int cVelden = 7;

// Reads the rows as blocks: a row without IBAN and number names a creditor, and the rows after it
// are mandates of that creditor until the next such row. Sorting or filtering the rows beforehand
// would attach mandates to the wrong creditor.
TJobResult Dom80(TEmbeddedSession& session, const QVariantList& rijen)
{
    session.RequireRight(S(Isosimportjobs::Dom80Rights), urEdit);
    QVariant schuldeiser;
    int gemarkeerd = 0;
    for (const QVariant& rijWaarde : rijen) {
        const QVariantList rij = rijWaarde.toList();
        if (rij.size() != cVelden)
            Builtinjobs::RaiseBadJobData(JobImportIsos);
        // The IBAN only helps to tell the two kinds of row apart; the mandate is found by its
        // number.
        const QString iban = rij.at(0).toString().trimmed();
        const QString nummer = rij.at(1).toString().trimmed();
        if (iban.isEmpty() && nummer.isEmpty()) {
            const QString identificatie = rij.at(2).toString().trimmed();
            QSqlQuery q = session.Exec(S("SELECT SH_ID FROM SCHULDEISER WHERE SH_IDENTIFICATIEDOM80 = :NR ORDER BY SH_ID"),
                                       {{S("NR"), identificatie}});
            // An unknown creditor stops the import, so its mandates are never booked under the
            // previous one. If several creditors share the number, the lowest SH_ID is taken.
            if (!q.next())
                Qumoutils::RaiseServerError(S("Er is geen schuldeiser met identificatienr Dom'80 %s."), {identificatie});
            schuldeiser = q.value(0);
            continue;
        }
        // Still invalid when a mandate row comes before the first creditor row; the list is then
        // refused.
        if (!schuldeiser.isValid())
            Builtinjobs::RaiseBadJobData(JobImportIsos);
        // The last condition leaves mandates that already carry the flag alone, so importing the
        // same list again does not overwrite who changed them and when. A number that matches no
        // mandate raises no error.
        QSqlQuery q = session.Exec(S("UPDATE MANDAAT SET MD_MIGRATIEDOM80 = '+', MD_MIGRATIEDOM80INTERN = '+', "
                                     "MD_VERANDERDDOOR = :QUMO_USER, MD_VERANDERDOP = :QUMO_NOW "
                                     "WHERE MD_SCHULDEISER_FK = :SH_ID AND MD_IDENTIFICATIEDOM80 = :NR AND MD_EERSTE = '+' "
                                     "AND MD_MIGRATIEDOM80 <> '+'"),
                                   {{S("SH_ID"), schuldeiser}, {S("NR"), nummer}});
        gemarkeerd += q.numRowsAffected() > 0 ? q.numRowsAffected() : 0;
    }
    Q_UNUSED(gemarkeerd);
    return {};
}

// Kind 2: one delivery line of the article per record, quantity 1 at the
// record's amount, in the pupil's open document of the booking month.
TJobResult Isos(TEmbeddedSession& session, const QVariantList& data)
{
    session.RequireRight(S(Leveringidentificatiejobs::LijnenRights), urEdit);
    // The header is read first because the article lookup and the document helper both work from
    // it.
    const TImportKop kop = LeesImportKop(session, data, JobImportIsos);
    if (kop.TypeIden != QLatin1String("L"))
        Qumoutils::RaiseServerError(S(Isosimportjobs::EnkelLeerlingen));
    const TArtikel art = ImportArtikel(session, kop, JobImportIsos);
    QSqlQuery t = session.Exec(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'"));
    const QVariant lijntype = t.next() ? t.value(0) : QVariant();

    TOpenDocumenten documenten(session, kop);
    for (const QVariant& recordWaarde : data.at(1).toList()) {
        const QVariantList record = recordWaarde.toList();
        if (record.size() != 2)
            Builtinjobs::RaiseBadJobData(JobImportIsos);
        const QString nummer = record.at(0).toString().trimmed();
        const qint64 leerling = IdVan(nummer);
        // The text is converted to an id and then looked up, so a number of 0 or less, or one
        // without a pupil, refuses the import. The message shows the number as it was supplied.
        QSqlQuery ll = session.Exec(S("SELECT LL_ID FROM LEERLING WHERE LL_ID = :LL_ID"), {{S("LL_ID"), leerling}});
        if (leerling <= 0 || !ll.next())
            Qumoutils::RaiseServerError(S(Isosimportjobs::OnbekendeLeerling), {nummer});
        const qint64 document = documenten.Document(leerling, S("L"));
        const int volgnummer = documenten.VolgendeLijn(document);
        // Rounded before use, so 12.346 becomes 12.35. With quantity 1 the price equals the line
        // amount, which is why the same value is passed twice below.
        const Currency bedrag = Omrekening::Afronding(Currency::FromDouble(record.at(1).toDouble()), 2);
        VoegLeveringToe(session, {document, volgnummer, lijntype, kop.Artikel, art, Currency(1).Raw(), bedrag.Raw(),
                                  bedrag.Raw(), kop.Datum});
    }
    // Has to follow the last added line, as the totals depend on all lines of the documents.
    documenten.Totaliseer();
    return {};
}

// The count is checked before any value is read by position. An unsupported kind raises an error
// naming the job and the kind.
TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobImportIsos);
    const int soort = Builtinjobs::JobInt(data, 2, JobImportIsos);
    if (soort == Isosimportjobs::KindIsos)
        return Isos(session, data);
    if (soort != Isosimportjobs::KindDom80)
        Qumoutils::RaiseServerError(S("Serverjob %d: import van soort %d wordt niet ondersteund."), {JobImportIsos, soort});
    return Dom80(session, data.at(1).toList());
}

} // namespace

namespace Isosimportjobs {

void RegisterIsosimportJobs(TEmbeddedServer& server)
{
    // Each kind checks its own right.
    server.RegisterJobHandler(JobImportIsos, {.Execute = &Execute, .RightsKey = S("*")});
}

} // namespace Isosimportjobs

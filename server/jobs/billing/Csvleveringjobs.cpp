/*
 * Books the rows of a delivery file as lines of one article in the open documents of pupils or
 * staff. The job-wide checks run first; they settle the book's kind, the article and the two line
 * types once for the whole run. The loop then finds the person, the document and the next line
 * number per row, and the totals follow after the last row. An unknown person costs one row, while
 * a row of the wrong size stops the job.
 */
#include "billing/Csvleveringjobs.h"
#include "billing/Leveringidentificatiejobs.h"
#include "billing/Leveringlijnen.h"

#include "Embeddedserver.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Csvleveringjobs::JobCsvLeveringen;
using namespace Leveringlijnen;

constexpr int cWaarden = 11;
constexpr int cVelden = 5;

// Looks up the id of a detail line type by its code; null when the code is not in PARMTAB.
QVariant Lijntype(TEmbeddedSession& session, const char* code)
{
    QSqlQuery t = session.Exec(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = :CODE"),
                               {{S("CODE"), S(code)}});
    return t.next() ? t.value(0) : QVariant();
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(Leveringidentificatiejobs::LijnenRights), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobCsvLeveringen);
    const TImportKop kop = LeesImportKop(session, data, JobCsvLeveringen);
    const QString& typeIden = kop.TypeIden;
    const bool personeel = typeIden == QLatin1String("P");
    if (!personeel && typeIden != QLatin1String("L"))
        Qumoutils::RaiseServerError(S(Csvleveringjobs::BoekRefused));
    const TArtikel art = ImportArtikel(session, kop, JobCsvLeveringen);
    const QVariant artikelLijn = Lijntype(session, "6");
    const QVariant omschrijvingLijn = Lijntype(session, "7");
    // The book's kind decides in which table an id is looked up, so the same number can mean a
    // pupil in one book and a staff member in another.
    const QString bestaat = personeel ? S("SELECT PS_ID FROM PERSONEEL WHERE PS_ID = :ID")
                                      : S("SELECT LL_ID FROM LEERLING WHERE LL_ID = :ID");

    TOpenDocumenten documenten(session, kop);
    const QVariantList rijen = data.at(1).toList();
    for (int i = 0; i < rijen.size(); ++i) {
        const QVariantList rij = rijen.at(i).toList();
        if (rij.size() != cVelden)
            Builtinjobs::RaiseBadJobData(JobCsvLeveringen);
        const QString nummer = rij.at(0).toString().trimmed();
        const qint64 iden = IdVan(nummer);
        QSqlQuery wie = session.Exec(bestaat, {{S("ID"), iden}});
        // Tested before a document is asked for, so a rejected row does not open an empty document
        // for a person who does not exist.
        if (iden <= 0 || !wie.next()) {
            session.InsertJobRow(JobCsvLeveringen, jobID, Csvleveringjobs::RecordNietVerwerkt,
                                 {{S("J_INTEGER1"), i},
                                  {S("J_LONGTEXT1"), S(personeel ? Csvleveringjobs::OnbekendPersoneelslid
                                                                 : Csvleveringjobs::OnbekendeLeerling)
                                                         .arg(nummer)}});
            continue;
        }
        const qint64 document = documenten.Document(iden, typeIden);
        const int volgnummer = documenten.VolgendeLijn(document);
        // Amount and unit price are rounded to two decimals separately and the amount is taken
        // from the file, not calculated as quantity times price.
        const Currency bedrag = Omrekening::Afronding(Currency::FromDouble(rij.at(1).toDouble()), 2);
        const Currency aantal(rij.at(2).toLongLong());
        const Currency prijs = Omrekening::Afronding(Currency::FromDouble(rij.at(3).toDouble()), 2);
        const QString omschrijving = rij.at(4).toString().trimmed().left(80);
        // A description of only spaces is empty after trimming: the line then gets type "6" and a
        // null description instead of type "7" with a blank one.
        VoegLeveringToe(session, {document, volgnummer, omschrijving.isEmpty() ? artikelLijn : omschrijvingLijn,
                                  kop.Artikel, art, aantal.Raw(), prijs.Raw(), bedrag.Raw(), kop.Datum,
                                  omschrijving.isEmpty() ? QVariant() : QVariant(omschrijving)});
    }
    documenten.Totaliseer();
    return {};
}

} // namespace

namespace Csvleveringjobs {

void RegisterCsvleveringJobs(TEmbeddedServer& server)
{
    // Execute checks the right of the detail lines itself.
    server.RegisterJobHandler(JobCsvLeveringen, {.Execute = &Execute, .RightsKey = S("*")});
}

} // namespace Csvleveringjobs

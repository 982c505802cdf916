/*
 * Writes payment documents with their lines to the database, and answers two questions a job asks
 * beforehand: whether the period is still open and which number was used last. Boek makes neither
 * check itself; it stores the number and period it is given. A batch therefore calls
 * WeigerAfgeslotenPeriode and LaatsteNummer first and then Boek once per document.
 */
#include "billing/Betalingsboeking.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace Betalingsboeking {

namespace {

constexpr int cOmschrijving = 50;

// Turns an unset date into an empty value, so that the column becomes NULL.
QVariant Datum(const QDate& datum)
{
    return datum.isValid() ? QVariant(datum) : QVariant();
}

} // namespace

qint64 Boek(TEmbeddedSession& session, const TBetalingsdocument& document,
            const QList<TBetalingsregel>& regels)
{
    // The key is drawn before the insert because each line refers to it and the caller gets it
    // back. The document goes in first, then its lines; an empty list gives a document without
    // lines.
    const qint64 id = session.NextGeneratorValue(S("GEN_PAYMDOC"));
    // QUMO_USER and QUMO_NOW aren't among the values passed here; the session has to fill them in.
    session.Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE, "
                   "PD_DESCRIPTION, PD_CHANGEDBY, PD_CHANGEDON) "
                   "VALUES (:PD_ID, :BOEK, :JAAR, :MAAND, :NUMMER, :DATUM, :OMSCHRIJVING, :QUMO_USER, :QUMO_NOW)"),
                 {{S("PD_ID"), id},
                  {S("BOEK"), document.Boek},
                  {S("JAAR"), document.Jaar},
                  {S("MAAND"), document.Maand},
                  {S("NUMMER"), document.Nummer},
                  {S("DATUM"), document.Datum},
                  {S("OMSCHRIJVING"), document.Omschrijving.left(cOmschrijving)}});
    for (const TBetalingsregel& regel : regels) {
        session.Exec(S("INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, "
                       "PDD_LOCALAMOUNT, PDD_PAYMENT_FKP, PDD_DESCRIPTION, PDD_DATEVALUTA, PDD_CHANGEDBY, "
                       "PDD_CHANGEDON) "
                       "VALUES (:PDD_ID, :PD_ID, :IDEN, :TYPEIDEN, :FACTUUR, :BEDRAG, :BETAALWIJZE, :OMSCHRIJVING, "
                       ":VALUTA, :QUMO_USER, :QUMO_NOW)"),
                     {{S("PDD_ID"), session.NextGeneratorValue(S("GEN_PAYMDET"))},
                      {S("PD_ID"), id},
                      {S("IDEN"), regel.Iden},
                      {S("TYPEIDEN"), regel.TypeIden},
                      {S("FACTUUR"), regel.Factuur},
                      {S("BEDRAG"), regel.Bedrag},
                      {S("BETAALWIJZE"), regel.Betaalwijze},
                      {S("OMSCHRIJVING"), regel.Omschrijving.left(cOmschrijving)},
                      {S("VALUTA"), Datum(regel.Valuta)}});
    }
    return id;
}

void WeigerAfgeslotenPeriode(TEmbeddedSession& session, int boek, int jaar, int maand, const QString& tekst)
{
    QSqlQuery q = session.Exec(S("SELECT COALESCE(MAX(OS_LASTYEAR * 12 + OS_LASTMONTH), 0) FROM DETAILBOEKSLOT "
                                 "WHERE OS_DETAILBOOK_FK = :BOEK"),
                               {{S("BOEK"), boek}});
    // A book without closed periods gives 0, so nothing is refused. Closed up to June 2024 gives
    // 2024 * 12 + 6 = 24294: June is refused, and July, 24295, passes.
    const int laatste = q.next() ? q.value(0).toInt() : 0;
    if (jaar * 12 + maand <= laatste)
        Qumoutils::RaiseServerError(tekst);
}

// Numbers run per book and per year, so the first document of a new year follows 0.
int LaatsteNummer(TEmbeddedSession& session, int boek, int jaar)
{
    QSqlQuery q = session.Exec(S("SELECT COALESCE(MAX(PD_DOCUMENT), 0) FROM PAYMDOC "
                                 "WHERE PD_DETAILBOOK_FK = :BOEK AND PD_YEAR = :JAAR"),
                               {{S("BOEK"), boek}, {S("JAAR"), jaar}});
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace Betalingsboeking

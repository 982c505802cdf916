#pragma once
// The payment documents that server jobs book in a financial detail book:
// one PAYMDOC with its PAYMDET lines, each line a payment of one pupil or
// staff member, allocated to an invoice or credit note or left open. The
// database's billing rules refuse a document in a locked period.

#include "serverjobs_export.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class TEmbeddedSession;

namespace Betalingsboeking {

struct TBetalingsdocument {
    int Boek = 0;     // DB_ID of the financial detail book
    int Jaar = 0;
    int Maand = 0;
    int Nummer = 0;   // PD_DOCUMENT
    QDate Datum;
    QString Omschrijving; // cut to the 50 characters of PD_DESCRIPTION
};

struct TBetalingsregel {
    int Iden = 0;               // LL_ID or PE_ID
    QString TypeIden;           // "L" or "P"
    QVariant Factuur;           // CD_ID, null when not allocated
    qint64 Bedrag = 0;          // in units of 1/10000, as CURRENCY columns
    QVariant Betaalwijze;       // PDD_PAYMENT_FKP, null when none
    QString Omschrijving;       // cut to the 50 characters of PDD_DESCRIPTION
    QDate Valuta;               // PDD_DATEVALUTA, null when unknown
};

// Inserts the document and its lines; returns PD_ID. Raises as the
// database does (a locked period, an unknown book).
SERVERJOBS_EXPORT qint64 Boek(TEmbeddedSession& session, const TBetalingsdocument& document,
                              const QList<TBetalingsregel>& regels);

// The refusal of the direct-debit and payment-order screens.
inline constexpr auto FinancieelAfgesloten =
    "Met betrekking tot het financieel detailboek is er een periode gekozen die reeds is afgesloten";

// Raises `tekst` as a server error when the period lies at or before the
// book's last closed one. The database refuses such documents too; the jobs
// ask first, so that nothing of a batch is done before the refusal.
SERVERJOBS_EXPORT void WeigerAfgeslotenPeriode(TEmbeddedSession& session, int boek, int jaar, int maand,
                                               const QString& tekst);

// The highest PD_DOCUMENT of the book in the year, 0 when it has none.
SERVERJOBS_EXPORT int LaatsteNummer(TEmbeddedSession& session, int boek, int jaar);

} // namespace Betalingsboeking

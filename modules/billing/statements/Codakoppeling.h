#pragma once
// What a CODA movement says about the payment it carries, and the key by
// which it is matched. Its amount, value date, counterparty and
// communication, and the structured communication (OGM) searched among the
// invoices and credit notes, taken from a direct debit's client reference
// or SEPA text, a Maestro or Bancontact card payment, or the twelve digits
// of a structured communication. The screen looks the key up and writes
// the result row.

#include "rtl/Currency.h"

#include <QDate>
#include <QString>

namespace Codalezer {
struct TBeweging;
}

namespace Codakoppeling {

struct TBetaling
{
    bool Rij = false; // false for movements of type "2", "3", "5", "7"
    Currency Bedrag;  // signed, with two decimals
    QDate Valuta;
    QString Transactie;  // positions 57-58
    QString Soort;       // communication type (position 62)
    QString Rekening;    // counterparty account, empty for card payments
    QString Naam;        // article 3 positions 48-82
    QString Adres;       // article 3 positions 83-125
    QString Sleutel;     // the OGM searched, empty when none
    QString Tekst;       // the communication text (up to 160 characters)
    QString StatusSepa;  // R-transaction type, reason and direct-debit type
    QString Schuldeiser; // creditor identification
    QString Mandaat;     // mandate reference
};

// The payment of one movement (the three article records and the
// information text the reader gathered for it).
TBetaling Ontleed(const Codalezer::TBeweging& beweging);

// "5" (invoices) for a credit, a zero amount or transaction "03";
// otherwise "6" (credit notes).
QString TypeDetailboek(const TBetaling& betaling);

// Lower case, trimmed, every run of blanks one blank.
QString Vereenvoudig(const QString& tekst);

} // namespace Codakoppeling

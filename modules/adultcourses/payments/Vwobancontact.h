#pragma once
// A card payment on a desk terminal: the amount is sent through the
// payment-terminal bridge that serves the terminal (its host and port in
// the terminal's row of "DSPPaymentTerminalFW") and the answer tells whether
// it was paid.
//
//     if (DoBancontactBetaling(terminalID, ogm, terminals, DMQumo(), bedrag))
//         ... record the payment ...
//
// Every failure (a terminal, bridge or reference missing, the bridge down
// or too slow, a refused sale) raises the client error "Fout bij betaling: "
// + line feed + carriage return + the reason; a sale that ends in any
// status other than "paid" without an error returns false. The log of a
// sale holds the terminal, amount, reference and status only.

#include "rtl/Currency.h"

#include <QString>

struct CSaleResult2;
class TDMQumo;
class TQumoClientDataSet;

namespace Vwobancontact {

// How long a sale waits for the bridge, in milliseconds: 120000 unless
// set otherwise (a test's bridge that never answers).
int VerkoopTimeout();
void SetVerkoopTimeout(int milliseconds);

// The amount as the desks' workstations write it: decimal comma, no
// thousands separator, no trailing zeros ("12,5", "1000", "0,125").
QString BedragTekst(Currency bedrag);
// "+" and the twelve digits of the structured payment message of `ogm`.
QString MerchantRef(int ogm);
// The reason text of a sale's status code (empty for a code that is no
// number).
QString Reden(const CSaleResult2& resultaat);

} // namespace Vwobancontact

bool DoBancontactBetaling(int terminalID, int ogm, TQumoClientDataSet* terminals, TDMQumo* dataModule,
                          Currency bedrag);

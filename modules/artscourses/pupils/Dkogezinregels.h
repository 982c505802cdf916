#pragma once
// The rules of the family screen of an arts-school pupil that need no
// widgets: the family's bank account and the parents' e-mail addresses.

#include <QString>

namespace Dkogezinregels {

// Whether the account is written as an IBAN: it begins with two letters
// (the country), blanks in front not counted.
bool IsIban(const QString& rekening);
// The account as it is stored: an IBAN in compact form (no blanks, upper
// case), anything else as typed.
QString BewaarVorm(const QString& rekening);
// Raises a client error when a non-empty account is not valid: an IBAN by
// the IBAN check, any other value by the old Belgian account check (12
// digits).
void ControleBankrekening(const QString& rekening);
// Raises a client error with the e-mail check's text when a non-empty
// address is not valid.
void ControleEmail(const QString& adres);

} // namespace Dkogezinregels

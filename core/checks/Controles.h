#pragma once
// Checks the invoicing and payment screens apply before they accept or write
// payment data: date and time texts, the old direct-debit identification
// number, bank accounts, the structured payment message (OGM), the BIC, the
// SEPA creditor identifier, a character mask and the document numbers of the
// invoicing detail books.
//
// Each check with a `raise` switch answers false, or with the switch set
// raises ControleException whose message says in Dutch what is wrong.
// Characters that survive a routine's filtering but are no digits (a lower
// case letter in an IBAN) raise EConvertError whatever the switch says.

#include "schoolcore_export.h"

#include "rtl/Rtlerrors.h"

#include <QString>
#include <QStringList>

class SCHOOLCORE_EXPORT ControleException : public Exception
{
public:
    using Exception::Exception;
    ~ControleException() override;
};

namespace Controles {

// The runtime's date and time conversions with the process-wide settings
// (dd/mm/yyyy, hh:nn:ss).
SCHOOLCORE_EXPORT bool CheckDate(const QString& text);
SCHOOLCORE_EXPORT bool CheckTime(const QString& text);

// The Dom'80 direct-debit identification number: 11 digits (other
// characters skipped), the last two 97 minus the first nine modulo 97;
// empty and all zeros are valid.
SCHOOLCORE_EXPORT bool ControleIdentificatie(const QString& nummer, bool raise);

// A bank account. Country "B"/"BE" with kind "B" (account, also structured
// message) or "D" (direct-debit number): the 12 digits before the first
// blank that follows a digit (so "+++ 010/8068/17183 +++" is read whole),
// the first ten modulo 97 (0 read as 97) in the last two. Kind "I":
// `rekening` is an IBAN without its country code `land` (check digits
// first), checked mod 97-10. Any other combination passes unchecked.
SCHOOLCORE_EXPORT bool ControleBankrekening(const QString& rekening, const QString& land, const QString& soort,
                                            bool raise);

// The check value (1..97) of the digits of a structured message number: the
// number modulo 97, 0 given as 97; 0 for an empty text. With `raise`, a
// count of digits other than 10 raises.
SCHOOLCORE_EXPORT int GetNummerOgm(const QString& text, bool raise);

// A BIC of 8 or 11 characters, position by position (taken as given: not
// trimmed, not upper-cased), then its country code (positions 5-6) against
// ISO 3166. The context follows the message on a new line. A BIC the user
// typed goes through BicCompact first.
SCHOOLCORE_EXPORT bool ControleBic(const QString& bic, const QString& context, bool raise);
// A BIC as a user typed or pasted it, as it is checked and stored: every
// blank (also the no-break ones) removed, upper case ("gkcc be bb" is
// "GKCCBEBB").
SCHOOLCORE_EXPORT QString BicCompact(const QString& bic);

// An ISO 3166-1 alpha-2 country code in capitals (or XK, Kosovo, as SWIFT
// uses it).
SCHOOLCORE_EXPORT bool IsLandcode(const QString& code);

// The SEPA creditor identifier: country, check digits, business code
// (ignored), national identifier; mod 97-10.
SCHOOLCORE_EXPORT bool ControleSchuldeiserIdentificatienummer(const QString& id, bool raise);

// With `actief`, position i + 1 of the text must be one of the characters of
// masks[i]; an empty mask allows anything, also a missing character.
SCHOOLCORE_EXPORT bool TestSleutelAnl(const QString& text, const QStringList& masks, bool actief);

// A document number of a detail book against its key number and the year
// (the calendar year; the year before, the school year's start, passes too).
// Layout "0" JJJJXX0001, "1" XXXXJJ0001, any other XXXJJ00001. Key 0 passes.
SCHOOLCORE_EXPORT bool TestDocumentNr(int kengetal, int jaar, const QString& documentNr, const QString& layout,
                                      bool raise);

} // namespace Controles

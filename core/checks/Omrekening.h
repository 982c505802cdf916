#pragma once
// Small conversions the invoicing, payment, export and person screens share:
// quoting texts, separators in exported lines, rounding money, school year
// and month ends, due dates, Dutch and French day and month names, copying
// texts into fixed character arrays, padding, document numbers of the
// invoicing detail books, the Belgian structured payment message (OGM), the
// next reference of a series, the SEPA Latin character set and Belgian phone
// numbers.
//
// The quoting routines are text helpers (report expressions, script texts);
// no SQL of this program is built with them: values reach the server as
// bound parameters.

#include "schoolcore_export.h"

#include "checks/Controles.h"
#include "rtl/Currency.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <span>

namespace Omrekening {

// Declared here too for the callers of this unit; nothing here raises it.
using ::ControleException;

// --- texts for expressions and exported lines

// Every ' becomes '+chr(39)+' (for a text later placed between quotes in a
// report expression).
SCHOOLCORE_EXPORT QString VervangAccent(const QString& text);
// Every ' doubled.
SCHOOLCORE_EXPORT QString SqlAccent(const QString& text);
SCHOOLCORE_EXPORT QString MakeReportParam(const QString& text);
// Every " removed.
SCHOOLCORE_EXPORT QString VervangAanhalingstekens(const QString& text);
// Every ; becomes a blank.
SCHOOLCORE_EXPORT QString VervangPuntkomma(const QString& text);
// Appends the trimmed value and the separator to the line; with separator
// ";" the value's semicolons become blanks first.
SCHOOLCORE_EXPORT void VervangScheidingsteken(QString& line, const QString& value, const QString& separator);
// The SEPA Latin character set: a few lower-case accented letters folded,
// every other character outside the set a blank; the length is kept.
SCHOOLCORE_EXPORT QString Latin(const QString& text);
// Only the digits, plus a "+" when it is the first character.
SCHOOLCORE_EXPORT QString RemoveSpecChars(const QString& text);

// --- numbers and dates

// Half away from zero to that many decimals (0 or less: whole units) when
// decimals is below 4; otherwise the amount unchanged.
SCHOOLCORE_EXPORT Currency Afronding(Currency amount, int decimals);
// The date's calendar year, minus 1 for January to August.
SCHOOLCORE_EXPORT int ZoekSchooljaar(const QDate& date);
SCHOOLCORE_EXPORT QDate LaatsteDag(const QDate& date);
// Days of the month; any month outside 1..12 gives 30.
SCHOOLCORE_EXPORT int LaatsteDagMaand(int year, int month);
// Due date: from the end of the date's month when `eindeMaand` is "1"; then
// `dagen` days later, or (dagen 0) `maanden` times to the end of the month
// of 28 days later.
SCHOOLCORE_EXPORT QDate Vervaldatum(const QString& eindeMaand, int dagen, int maanden, const QDate& date);
// "dd/mm/yyyy".
SCHOOLCORE_EXPORT QString DatumNaarTekst(const QDate& date);
// "yyyy-mm".
SCHOOLCORE_EXPORT QString PeriodeNaarTekst(int year, int month);
// Dutch day name ("maandag").
SCHOOLCORE_EXPORT QString ZoekDag(const QDate& date);
// The month's name (the date's month when `maand` is 0): Dutch for language
// "N", French otherwise; empty outside 1..12.
SCHOOLCORE_EXPORT QString ZoekMaand(const QDate& date, const QString& taal, int maand);

// --- fixed fields
// The copies write no terminator and clear nothing: the caller fills the
// array first. They never write past the array, whatever N says.

SCHOOLCORE_EXPORT void CopyStr(std::span<QChar> dest, const QString& text);
SCHOOLCORE_EXPORT void CopyAnsiStr(std::span<char> dest, const QByteArray& text);
SCHOOLCORE_EXPORT void CopyStrToArr(std::span<QChar> dest, const QString& text, int n);
SCHOOLCORE_EXPORT void CopyAnsiStrToArr(std::span<char> dest, const QByteArray& text, int n);
// The characters up to the first null character (all without one), trimmed.
SCHOOLCORE_EXPORT void CopyArrToStr(QString& dest, std::span<const QChar> source);
// The first N characters, padded with blanks on the right / left to N.
SCHOOLCORE_EXPORT QString VulAanRechts(const QString& text, int n);
SCHOOLCORE_EXPORT QString VulAanLinks(const QString& text, int n);
// Padded on the left with "0" to N, or cut to its first N characters.
SCHOOLCORE_EXPORT QString NumeriekVeld(const QString& text, int n);

// --- numbers of the invoicing and payment screens

// The current value, unless it is "1" with a year and a key number: then the
// first number of the series in the layout ("0" JJJJXX0001, "1" XXXXJJ0001,
// other XXXJJ00001). Layout "0" with a year that is no number raises
// EConvertError.
SCHOOLCORE_EXPORT QString MaakDocumentNr(int kengetal, const QString& huidig, const QString& jaar,
                                         const QString& layout);
// "+++ddd/dddd/dddcc+++" of a number 1..2147483647 (digits only); empty for
// anything else.
SCHOOLCORE_EXPORT QString MaakOGMNummer(const QString& nummer);
// The trailing number increased by one, zero-padded to the same length
// ("FAC-0099" gives "FAC-0100"); without trailing digits the trimmed text.
SCHOOLCORE_EXPORT QString MaakVolgendeReferte(const QString& referte);
// A national phone number without its leading 0, grouped with blanks.
SCHOOLCORE_EXPORT QString FormatTelNR(const QString& nummer);
// The normalised Belgian form of a phone number ("0475 12 34 56",
// "+32 9 123 45 67"); other numbers keep "+" and digits only.
SCHOOLCORE_EXPORT QString ChangePhoneFormat(const QString& nummer);

} // namespace Omrekening

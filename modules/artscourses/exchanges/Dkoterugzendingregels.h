#pragma once
// The rules of reading a return shipment of national register numbers,
// without widgets: the register number a line names, the kind of number it
// gives, when a pupil's number is written and the line of a pupil not found.

#include <QDate>
#include <QString>

namespace Dkoterugzendingregels {

// The register number of a line as the school writes it: the number (0
// when it is none) with 7 digits.
QString Stamboeknummer(const QString& nummer);

// A number whose third character is above "1" (a month plus 20 or 40) is a
// bis number; otherwise a national register number.
bool IsBisNummer(const QString& nummer);

// A number is written into an empty field, or always when existing data
// is overwritten.
bool MagSchrijven(const QString& huidig, bool overschrijven);

// The institution number as a number, -1 when it is none.
int Instellingsnummer(const QString& nummer);

// The line of a pupil not found: register number ";" family name " " first
// name ";" birth date.
QString NietGevonden(const QString& stamboeknummer, const QString& familienaam, const QString& voornaam,
                     const QDate& geboortedatum);

} // namespace Dkoterugzendingregels

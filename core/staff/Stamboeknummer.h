#pragma once
// The provisional register number of a staff member or applicant who has
// no number of the department yet: "0", the birth date as yymmdd, a serial
// of two digits and two check digits (the value yymmddss modulo 97, 97
// for 0). A number that begins with "0" marks a person who is not in
// service (an applicant).
//
//     const QString prefix = Stamboeknummer::Prefix(geboren);        // "0850307%"
//     ... the highest number with that prefix (theMax, "" when none) ...
//     nummer = Stamboeknummer::Voorlopig(geboren, theMax);            // "08503070116"

#include "schoolcore_export.h"

#include <QDate>
#include <QString>

namespace Stamboeknummer {

// The number after the highest one of the birth date (theMax, "" when none;
// its characters 8 and 9 are the serial, taken as 0 when they are no
// number). Raises a client error when the 99 serials of the date are used.
SCHOOLCORE_EXPORT QString Voorlopig(const QDate& geboorteDatum, const QString& theMax);
// The LIKE pattern of the provisional numbers of a birth date.
SCHOOLCORE_EXPORT QString Prefix(const QDate& geboorteDatum);
// Whether a number is empty or provisional: its person is not in service.
SCHOOLCORE_EXPORT bool IsVoorlopig(const QString& nummer);

} // namespace Stamboeknummer

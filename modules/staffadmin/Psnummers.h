#pragma once
// The numbers the staff fiche proposes for a new staff member: the
// provisional register number of a birth date, the candidates of the staff
// code and the dates of a first service contract.

#include <QDate>
#include <QString>

namespace Psnummers {

// The provisional register number of a birth date (Stamboeknummer), after the highest one
// with its prefix (theMax, "" when none): "0", yymmdd, a serial of two
// digits and the check digits (value mod 97, 97 for 0). Raises a client
// error when the 99 serials of the date are used up.
QString VoorlopigStamboekNummer(const QDate& geboorteDatum, const QString& theMax);
// The LIKE pattern of the provisional numbers of a birth date.
QString StamboekPrefix(const QDate& geboorteDatum);

// The staff code candidate number i (0: "A", 1: "B", ...): the first
// letters of name and first name and the birth year without century and
// leading zero.
QString CodeKandidaat(const QString& naam, const QString& voornaam, const QDate& geboorteDatum, int i);
// Candidates run from "A" to "Z".
inline constexpr int AantalCodeKandidaten = 26;

// The dates proposed for a new service contract on a day: in July and
// August the coming school year, otherwise from the day to the end of the
// current one.
void VoorgesteldeDatums(const QDate& vandaag, QDate& van, QDate& tot);

} // namespace Psnummers

#pragma once
// The rules of the enrolment wizards' pupil page that need no widgets: the
// identification checks in their order, the national-number checks and
// what a valid number tells (birth date, unknown date, sex), the decree
// date of each wizard, the address completeness, the proposed enrolment
// date, the age line and the birth date of an unknown birthday.

#include <QDate>
#include <QString>

namespace Dkoiwleerlingregels {

// Identification (the search button): a birth date (or, when unknown, at
// least its year), then a national number or the refusal, then the form of
// a number given. Raises the client error of the first that fails.
void CheckIdentificatie(const QDate& geboortedatum, bool ongekend, const QString& rijksregisterNr, bool geweigerd);

// The form of a national number (length, check digits); an empty number
// passes. Raises the errors the check collects, one per line.
void CheckRRVorm(const QString& rijksregisterNr);

// What a complete valid number tells; Geldig false for any other.
struct TRRHint
{
    bool Geldig = false;
    QDate GeboorteDatum;
    bool Ongekend = false;
    // 0 man, 1 woman, 2 a bis number without sex.
    int Geslacht = -1;
};
TRRHint HintUitRR(const QString& rijksregisterNr);

// The full check of a number longer than 6 characters against the birth
// date, the sex letter ("M", "V" or empty) and the unknown flag; nothing
// for a shorter number.
void CheckRijksregNr(const QString& rijksregisterNr, const QDate& geboortedatum, const QString& geslacht,
                     bool ongekend);

// The number as it is stored: as typed from 7 characters on, else empty.
QString OpTeSlaanRR(const QString& rijksregisterNr);

// The enrolment date of the wizard's decree: the new decree refuses a date
// on or before 31 August 2018, the old decree one from 1 September 2018.
void CheckInschrijvingsDatum(const QDate& datum, bool nieuwDecreet);

// A street with a complete municipality, or neither.
bool AdresOk(bool straatGevuld, bool gemeenteVolledig);

// The start date when given, else 1 September of the work date's year.
QDate BepaalDatum(const QDate& startDatum, const QDate& werkdatum);

// Checking "Geboortedatum ongekend" moves a date to 1 January of its year.
QDate EenJanuari(const QDate& datum);

// The age on 31 December of the school year of the enrolment date, and its
// line: "(%d jaar op 31/12/%d)" (new decree) or "(%d jaar op %s)" with the
// date as text (old decree).
int Leeftijd(const QDate& geboortedatum, const QDate& inschrijfdatum);
QString LeeftijdTekst(const QDate& geboortedatum, const QDate& inschrijfdatum, bool nieuwDecreet);

} // namespace Dkoiwleerlingregels

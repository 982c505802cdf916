#pragma once
// Arts-school (DKO) placement rules shared by the enrolment wizards, the
// payment pages and the structure screens: the domains, section and grade
// proposals by age, and the class-flag bits of the two course structures.
//
// The structure changed with the decree of 1 September 2018
// (DatumNieuwDecreet): the older structure names its grades by letter
// ("L", "M", "H", "S") and by grade number 1 to 8, the newer one by the codes
// "08" to "11" (grade numbers 8 to 11, or 1 to 4 where a screen renumbers
// them). Class flags are a 32-bit mask with one bit per grade-year
// combination; each structure lays its bits out differently, and -1 stands
// for a combination that does not exist.
//
// A domain's code in the code tables is its ordinal written in decimal
// ("1" dkoDomBK to "5" dkoDomOverschrijdend). Section codes are "01", "02",
// "04"; the rules here take sections as numbers.
//
// Everything here is a pure function of its arguments. The section routine
// and the two old-structure grade routines live in Dkobedragberekening.

#include "schoolcore_export.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

enum class TDKODomeinTypes : quint8
{
    dkoDomNoDomain,
    dkoDomBK, // visual arts
    dkoDomDans,
    dkoDomMuziek,
    dkoDomWoord,
    dkoDomOverschrijdend, // cross-domain
};

// A domain as the choice lists show it.
struct TDKODomeinen
{
    QString Domein;
    QString Afkorting;
    int Waarde = 0;
};

// Sections of the older structure; the ordinal is the section number.
// Only section 2 (adults in a shortened track) changes a rule here.
enum class TDKOSectie : quint8 { dkoSectieGeen, dkoSectie1, dkoSectie2, dkoSectie3, dkoSectie4 };

namespace Dkocommon {

// The learning-path age: the calendar year in which the school year of the
// reference date starts, minus the birth year. Negative for a birth year
// after that year.
SCHOOLCORE_EXPORT int GetLeeftijdOp3112(const QDate& geboortedatum, const QDate& referentiedatum);

// The section code by age for a domain number: domain 1 "02" from 18,
// domain 3 "02" from 15, else "01"; other domains the empty text.
SCHOOLCORE_EXPORT QString GetSectieCodeFromLeeftijd(int leeftijd, int domein);

// The proposed grade code of the 2018 structure ("08" to "11"), or the empty
// text when the domain has no grade for the age. Ages 6 and 7 give "08" in
// every domain, even without a domain code. `instromer` is set for a pupil
// entering as a newcomer.
SCHOOLCORE_EXPORT QString GetGraadCodeVoorstel(const QString& domeinCode, int leeftijd, bool instromer);

// The proposed year within the grade for a newcomer: by age in the visual
// arts (domain code "1"), else 1.
SCHOOLCORE_EXPORT int GetLeerjaarVoorstelInstromer(const QString& domeinCode, int leeftijd);

// The class-flag bit of an old-structure grade number (1 to 6 and 8) and
// year; -1 when the grade has no such year.
SCHOOLCORE_EXPORT int DKOGraadLeerjaarToKlasFlags(int graad, int leerjaar);

// The class-flag bit of a 2018-structure grade (0 or 8 to 11) and year;
// -1 when the grade has no such year. With `hernummeren` set the grade is
// given as 1 to 4 (0 stays 0) and any other number is invalid.
SCHOOLCORE_EXPORT int DKONDGraadLeerjaarToKlasFlags(int graad, int leerjaar, bool hernummeren);

// Converts old-structure class flags of a domain (0 to 5) into the bits of
// the 2018 structure and ORs them into `nieuweFlags`; no bit is ever
// cleared, so start from 0. Old bits without a counterpart are dropped.
// In the visual arts, section 2 moves the last two years of grade 4 onto the
// first two years of grade 10.
SCHOOLCORE_EXPORT void DKOOmzetGraadLeerjaarFlags(int oudeFlags, int& nieuweFlags, int domein, TDKOSectie sectie);

// 1 September 2018: the first day of the 2018 structure.
SCHOOLCORE_EXPORT QDate DatumNieuwDecreet();

// Whether the text contains "specialisatie" in any case.
SCHOOLCORE_EXPORT bool IsSpecialisatie(const QString& text);

// The number of years of a learning path: its code read as an integer;
// -1 when the code is not one.
SCHOOLCORE_EXPORT int GetAantalJarenLeertrajectFromCode(const QString& code);

// The domain codes set up in an institution, from its flags: "1" for 0x10,
// "2" 0x80, "3" 0x20, "4" 0x40, "5" 0x200000, appended in that order.
SCHOOLCORE_EXPORT QString GetIngerichteStudierichtingenInstelling(int flags);

} // namespace Dkocommon

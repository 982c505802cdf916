#pragma once
// The shared vocabulary of the administration: main structures of education
// (their codes, the named sets every module tests against and the register-
// book types), and the date ranges behind the period choices of list screens.
//
// Main structures are named by three-character codes ("311", "C00"). A code
// the program does not know is hsOnbekend; "???" is its code but is never
// recognised as a code on input.

#include "schoolcore_export.h"

#include "rtl/Currency.h"
#include "rtl/Enumset.h"

#include <QDate>
#include <QDateTime>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// --- main structures -----------------------------------------------------------

// The main structures of education, in the order of the database's codes
// (SHoofdStructuur gives each one's code).
enum THoofdStructuur : quint8
{
    hs111, hs121, hs211, hs221, hs311, hs312, hs313, hs314, hs315, hs316, hs317, hs321,
    hs411, hs416, hs417, hs511, hs618, hs801, hs802, hs999,
    hsCLB, hsH00, hsIA0, hsIB0, hsIC0, hsID0, hsIE0, hsIF0, hsIG0, hsIH0, hsII0,
    hsPeuter, hskoepel,
    hsBNA, hsBNB, hsBNC, hsBND, hsBOA, hsBOB, hsBOC, hsBOD, hsBPA, hsBPB, hsBPC, hsBPD,
    hsIP0, hsOnbekend
};
inline constexpr int HoofdStructuurCount = hsOnbekend + 1;

using THoofdstructuurSet = TEnumSet<THoofdStructuur>;

// The period choice of class lists; screens keep its position (0 to 6) as the
// tag of their period menu items.
enum TKlasPeriode : quint8 { kpSchooljaar, kp1steSemester, kp2deSemester, kpHuidig, kpCustom, kpVolgend, kpVorig };

namespace Admtypes {

// The code of each main structure, as the database and the department's
// files write it.
inline constexpr QLatin1StringView SHoofdStructuur[HoofdStructuurCount] = {
    QLatin1StringView("111"), QLatin1StringView("121"), QLatin1StringView("211"), QLatin1StringView("221"),
    QLatin1StringView("311"), QLatin1StringView("312"), QLatin1StringView("313"), QLatin1StringView("314"),
    QLatin1StringView("315"), QLatin1StringView("316"), QLatin1StringView("317"), QLatin1StringView("321"),
    QLatin1StringView("411"), QLatin1StringView("416"), QLatin1StringView("417"), QLatin1StringView("511"),
    QLatin1StringView("618"), QLatin1StringView("801"), QLatin1StringView("802"), QLatin1StringView("999"),
    QLatin1StringView("C00"), QLatin1StringView("H00"), QLatin1StringView("IA0"), QLatin1StringView("IB0"),
    QLatin1StringView("IC0"), QLatin1StringView("ID0"), QLatin1StringView("IE0"), QLatin1StringView("IF0"),
    QLatin1StringView("IG0"), QLatin1StringView("IH0"), QLatin1StringView("II0"), QLatin1StringView("T00"),
    QLatin1StringView("K00"), QLatin1StringView("BNA"), QLatin1StringView("BNB"), QLatin1StringView("BNC"),
    QLatin1StringView("BND"), QLatin1StringView("BOA"), QLatin1StringView("BOB"), QLatin1StringView("BOC"),
    QLatin1StringView("BOD"), QLatin1StringView("BPA"), QLatin1StringView("BPB"), QLatin1StringView("BPC"),
    QLatin1StringView("BPD"), QLatin1StringView("IP0"), QLatin1StringView("???"),
};

// The named sets of main structures.
inline constexpr THoofdstructuurSet HSAllowFirstNameSpaces{hs317, hs417, hs618};
inline constexpr THoofdstructuurSet HSKleuterOnderwijs{hs111, hs121};
inline constexpr THoofdstructuurSet HSLagerOnderWijs{hs211, hs221};
inline constexpr THoofdstructuurSet HSMiddelbaarOnderwijs = THoofdstructuurSet::Range(hs311, hs317) + THoofdstructuurSet{hs321};
inline constexpr THoofdstructuurSet HSHogerOnderwijs{hs411, hs417};
inline constexpr THoofdstructuurSet HSDeeltijdsOnderwijs = THoofdstructuurSet::Range(hs312, hs317);
inline constexpr THoofdstructuurSet HSBuitengewoonOnderwijs{hs121, hs221, hs321};
inline constexpr THoofdstructuurSet HSSocialePromotie{hs317, hs417};
inline constexpr THoofdstructuurSet HSKunstOnderwijs{hs316, hs416};
inline constexpr THoofdstructuurSet HSUniversitairOnderwijs{hs511};
inline constexpr THoofdstructuurSet HQWaalseSchool{hs801, hs802};
inline constexpr THoofdstructuurSet HSInternaat = THoofdstructuurSet::Range(hsIA0, hsII0) + THoofdstructuurSet{hsPeuter, hsIP0};
inline constexpr THoofdstructuurSet HSPedBegeleiding = THoofdstructuurSet::Range(hsBNA, hsBPD);
inline constexpr THoofdstructuurSet HSBaO{hs111, hs211};
inline constexpr THoofdstructuurSet HSBO{hs121, hs221};
inline constexpr THoofdstructuurSet HSSO{hs311};
inline constexpr THoofdstructuurSet HSDBSO{hs312};
inline constexpr THoofdstructuurSet HSBuso{hs321};
inline constexpr THoofdstructuurSet HSBasisOnderwijs{hs111, hs121, hs211, hs221};
inline constexpr THoofdstructuurSet HSSecundair{hs311, hs312, hs321};
// The codes of secondary education, as the department's tables list them.
inline constexpr QLatin1StringView cHoofdSecundair[] = {QLatin1StringView("311"), QLatin1StringView("312"),
                                                        QLatin1StringView("321")};
inline constexpr THoofdstructuurSet HSSecVolDeel{hs311, hs312};
inline constexpr THoofdstructuurSet HSVoorAnderstalige{hs111, hs211, hs312, hs315};
inline constexpr THoofdstructuurSet HSSyntra{hs315};
// The register-book sets (see HSToStamboekType).
inline constexpr THoofdstructuurSet HSSBBasis{hs111, hs211};
inline constexpr THoofdstructuurSet HSSBBuitengewoonBasis{hs121, hs221};
inline constexpr THoofdstructuurSet HSSBSecundair{hs311};
inline constexpr THoofdstructuurSet HSSBBuitengewoonSecundair{hs321};
inline constexpr THoofdstructuurSet HSSBDeeltijdsSecundair = THoofdstructuurSet::Range(hs312, hs317);
inline constexpr THoofdstructuurSet HSSBModulair{hs312};
inline constexpr THoofdstructuurSet HSGeboorteDatum = THoofdstructuurSet::Range(hs111, hs618);
inline constexpr THoofdstructuurSet HSDiscimusAllowed =
    THoofdstructuurSet::Range(hs111, hs321) + THoofdstructuurSet{hs417, hsIP0} + THoofdstructuurSet::Range(hsIA0, hsII0);
inline constexpr THoofdstructuurSet HSDiscimusVoltijdsDeeltijds = THoofdstructuurSet::Range(hs111, hs321) + THoofdstructuurSet{hs417};
inline constexpr THoofdstructuurSet HSInschrijvingsregister{hs111, hs121, hs211, hs221, hs311, hs312, hs313, hs321};

// The member whose code equals the text exactly (case counts). A text longer
// than three characters is trimmed first, a shorter one is taken as it is.
// Any other text, "???" among them, gives hsOnbekend.
SCHOOLCORE_EXPORT THoofdStructuur StringToHS(const QString& code);
// The member's code; "???" for a value outside the enumeration.
SCHOOLCORE_EXPORT QString HSToString(THoofdStructuur hs);
// The codes of the members present, in enumeration order, joined by the
// separator; empty for an empty set.
SCHOOLCORE_EXPORT QString HSSetToString(THoofdstructuurSet set, const QString& separator);

// Membership tests of a code (read with StringToHS) in the named sets:
// HSIsKleuter HSKleuterOnderwijs, HSIsLager HSLagerOnderWijs, HSIsBasis
// HSBasisOnderwijs, HSIsMiddelbaar HSMiddelbaarOnderwijs, HSIsHoger
// HSHogerOnderwijs, HSIsBuitengewoon HSBuitengewoonOnderwijs,
// HSIsBuitengewoonLager HSSBBuitengewoonBasis, HSIsDeeltijds
// HSDeeltijdsOnderwijs, HSIsInternaat HSInternaat, HSIsSocialePromotie
// HSSocialePromotie, HSIsKunst HSKunstOnderwijs.
SCHOOLCORE_EXPORT bool HSIsKleuter(const QString& code);
SCHOOLCORE_EXPORT bool HSIsLager(const QString& code);
SCHOOLCORE_EXPORT bool HSIsBasis(const QString& code);
SCHOOLCORE_EXPORT bool HSIsMiddelbaar(const QString& code);
SCHOOLCORE_EXPORT bool HSIsHoger(const QString& code);
SCHOOLCORE_EXPORT bool HSIsBuitengewoon(const QString& code);
SCHOOLCORE_EXPORT bool HSIsBuitengewoonLager(const QString& code);
SCHOOLCORE_EXPORT bool HSIsDeeltijds(const QString& code);
SCHOOLCORE_EXPORT bool HSIsInternaat(const QString& code);
SCHOOLCORE_EXPORT bool HSIsSocialePromotie(const QString& code);
SCHOOLCORE_EXPORT bool HSIsKunst(const QString& code);
// Not HSIsBuitengewoon.
SCHOOLCORE_EXPORT bool HSIsGewoon(const QString& code);
// The text is "C00" exactly (not trimmed).
SCHOOLCORE_EXPORT bool HSIsCLB(const QString& code);

// The register-book type of a main structure: "SBBO", "SBBBO", "SBSO",
// "SBDSO" or "SBBSO" (the first register-book set holding it), else empty;
// a modular structure adds ",SBMO" ("312" gives "SBDSO,SBMO").
SCHOOLCORE_EXPORT QString HSToStamboekType(const QString& code);
// The register-book set of one type ("SBBO", "SBBBO", "SBSO", "SBDSO",
// "SBBSO", "SBMO", exact); the empty set for any other text.
SCHOOLCORE_EXPORT THoofdstructuurSet StamboekTypeToHSSet(const QString& stamboekType);

// Whether a group's philosophy-of-life choice may be edited: never for
// nursery (hs111, hs121) and modular part-time secondary (hs312), for the
// education form "HBO" or for the year kinds 5 and 15 (soortLeerjaar read as
// a number); not in the fourth grade of "BSO"; otherwise yes. Form and grade
// are compared without regard to case.
SCHOOLCORE_EXPORT bool CanEditLevensBeschouwing(THoofdStructuur hs, const QString& onderwijsvorm,
                                                const QString& soortLeerjaar, const QString& graad);

// --- period choices of list screens -------------------------------------------

// The date range of a class-list period around the date: kpSchooljaar
// 1 September to 31 August of the date's school year, kp1steSemester
// 1 September to 31 January, kp2deSemester 1 February to 30 June, kpHuidig
// the date itself for both, kpVolgend and kpVorig the school year after or
// before. kpCustom leaves start and end as they are.
SCHOOLCORE_EXPORT void GetKlasPeriodeDatums(TKlasPeriode periode, const QDate& date, QDate& start, QDate& end);

// The period of an accident-prevention list filter around the date:
// 1 its week (Monday 00:00 to Sunday 23:59:59.999), 2 its month (first day
// 00:00 to last day 23:59:59.999), 3 its school year (1 September to
// 31 August), 4 two school years (1 September of the previous school year to
// 31 August of this one). -1 leaves both as they are; any other index raises
// Exception "Ongeldige filterindex : <index>".
SCHOOLCORE_EXPORT void GetAOPFilterPeriode(int filterIndex, const QDate& date, QDateTime& van, QDateTime& tot);

// --- allowances -------------------------------------------------------------

// An allowance: unit price × units × count rounded to cents (halves away
// from zero) into `result`, true when that is above 0. A unit price of 0 or
// less gives false and leaves `result` as it was.
SCHOOLCORE_EXPORT bool CalcVergoeding(Currency eenheidsprijs, Currency eenheden, int aantal, Currency& result);

} // namespace Admtypes

// The shared enumerations, code lists and captions of the unit.
#include "types/Admtypescodes.h"

// Period choices of list screens and lesson recipes.
#include "types/Admtypesperiodes.h"

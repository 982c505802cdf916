/*
 * Proposes grades and years by age and translates grade-years into class-flag bits for the old and
 * the 2018 course structure. All functions are stateless; the conversion routine alone writes to
 * an argument, the new mask. The two flag functions define the bit layouts, and
 * DKOOmzetGraadLeerjaarFlags maps one onto the other with literal bits, so a layout change must be
 * made in both places. The grade and year proposals for newcomers likewise share age limits that
 * have to stay in step.
 */
#include "pupils/Dkocommon.h"

#include "rtl/Textutils.h"
#include "types/Dbchecks.h"

#include <array>
#include <utility>

namespace Dkocommon {

namespace {

// A null date counts as the runtime library's zero date, as in Dbchecks.
QDate Effective(const QDate& date)
{
    return date.isNull() ? QDate(1899, 12, 30) : date;
}

// The bit of a year (1 based) in a grade's row of bits; -1 outside the row.
template<std::size_t N>
int BitOfYear(const std::array<int, N>& bits, int leerjaar)
{
    // The result -1 has every bit set, so a caller must test for it before combining it with a
    // mask.
    if (leerjaar < 1 || leerjaar > static_cast<int>(N))
        return -1;
    return bits[static_cast<std::size_t>(leerjaar - 1)];
}

// One old bit and the new bit it becomes.
using TBitMap = std::pair<int, int>;

// Tests the old mask only and writes the new one only, so mappings do not cascade: with 0x1000 to
// 0x2000 and 0x2000 to 0x4000 in one map, an old 0x1000 yields just 0x2000. Several old bits may
// share one new bit.
void AddMapped(int oudeFlags, int& nieuweFlags, std::initializer_list<TBitMap> map)
{
    for (const auto& [oud, nieuw] : map) {
        if ((oudeFlags & oud) != 0)
            nieuweFlags |= nieuw;
    }
}

} // namespace

// Same age rule as in Dkobedragberekening, but with the birth date as first argument; both are
// QDate, so a swap compiles unnoticed. In the school year starting in 2018, anyone born in 2012 is
// 6.
int GetLeeftijdOp3112(const QDate& geboortedatum, const QDate& referentiedatum)
{
    return Dbchecks::GetSchooljaarStartFrom(referentiedatum).year() - Effective(geboortedatum).year();
}

QString GetSectieCodeFromLeeftijd(int leeftijd, int domein)
{
    switch (domein) {
    case 1:
        return leeftijd >= 18 ? QStringLiteral("02") : QStringLiteral("01");
    case 3:
        return leeftijd >= 15 ? QStringLiteral("02") : QStringLiteral("01");
    default:
        return QString();
    }
}

QString GetGraadCodeVoorstel(const QString& domeinCode, int leeftijd, bool instromer)
{
    const QString g08 = QStringLiteral("08");
    const QString g09 = QStringLiteral("09");
    const QString g10 = QStringLiteral("10");
    const QString g11 = QStringLiteral("11");

    // Must precede the test for an empty domain code, since these two ages get a grade without
    // one.
    if (leeftijd == 6 || leeftijd == 7)
        return g08;
    if (domeinCode.isEmpty() || leeftijd < 6)
        return QString();

    // Only ages from 8 get here. In domain 1 an 18-year-old gets "11", but a newcomer of that age
    // starts in "10".
    switch (Sysutils::StrToIntDef(domeinCode, -1)) {
    case 1:
        if (leeftijd <= 11)
            return g09;
        if (leeftijd <= 17)
            return g10;
        return instromer ? g10 : g11;
    case 2:
        return instromer ? g09 : QString();
    case 3:
        if (leeftijd <= 14)
            return g09;
        if (leeftijd == 15)
            return QString();
        return instromer ? g09 : QString();
    case 4:
        if (leeftijd <= 14)
            return g09;
        return instromer ? g10 : QString();
    default:
        return QString();
    }
}

// Counts years from the age at which GetGraadCodeVoorstel starts the grade: in the visual arts
// "09" runs from 8 to 11 (years 1 to 4) and "10" from 12 to 17 (years 1 to 6). An adult newcomer
// starts in year 1 of "10". Ages 8 and 12 therefore fall under the default.
int GetLeerjaarVoorstelInstromer(const QString& domeinCode, int leeftijd)
{
    if (domeinCode != QLatin1String("1"))
        return 1;
    switch (leeftijd) {
    case 9:
    case 13:
        return 2;
    case 10:
    case 14:
        return 3;
    case 11:
    case 15:
        return 4;
    case 16:
        return 5;
    case 17:
        return 6;
    default:
        return 1;
    }
}

// A row can be longer than the grade lasts in any domain: grade 6 has five bits, while
// GetDKOAantalJaren gives it at most 3 years. A valid bit thus does not prove that the domain has
// that year.
int DKOGraadLeerjaarToKlasFlags(int graad, int leerjaar)
{
    switch (graad) {
    case 1:
        return BitOfYear(std::array{0x400000, 0x800000, 0x1000000, 0x2000000}, leerjaar);
    case 2:
        return BitOfYear(std::array{0x4000000, 0x8000000, 0x10000000, 0x20000000, 0x40000000}, leerjaar);
    case 3:
        return BitOfYear(std::array{0x1, 0x2, 0x4, 0x8, 0x10, 0x20}, leerjaar);
    case 4:
        return BitOfYear(std::array{0x40, 0x80, 0x100, 0x200, 0x400, 0x800}, leerjaar);
    case 5:
        return BitOfYear(std::array{0x20000, 0x40000}, leerjaar);
    case 6:
        return BitOfYear(std::array{0x1000, 0x2000, 0x4000, 0x8000, 0x10000}, leerjaar);
    case 8:
        return BitOfYear(std::array{0x100000, 0x200000}, leerjaar);
    default:
        return -1;
    }
}

int DKONDGraadLeerjaarToKlasFlags(int graad, int leerjaar, bool hernummeren)
{
    if (hernummeren) {
        // Grade 2 year 3 becomes grade 9 year 3, bit 0x10. Without renumbering, 1 to 4 fall
        // through to -1.
        if (graad >= 1 && graad <= 4)
            graad += 7;
        else if (graad != 0)
            return -1;
    }
    // The same bit can mean something else in the old layout: 0x1000 is year 7 of grade 10 here,
    // but year 1 of grade 6 there. Masks of the two structures must not be mixed.
    switch (graad) {
    case 0:
        return BitOfYear(std::array{0x800000, 0x1000000, 0x2000000}, leerjaar);
    case 8:
        return BitOfYear(std::array{0x1, 0x2}, leerjaar);
    case 9:
        return BitOfYear(std::array{0x4, 0x8, 0x10, 0x20}, leerjaar);
    case 10:
        return BitOfYear(std::array{0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000}, leerjaar);
    case 11:
        return BitOfYear(std::array{0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000,
                                    0x200000, 0x400000},
                         leerjaar);
    default:
        return -1;
    }
}

void DKOOmzetGraadLeerjaarFlags(int oudeFlags, int& nieuweFlags, int domein, TDKOSectie sectie)
{
    switch (domein) {
    case 1: {
        // Grades 3 and 4 keep their bits, except that adults (section 2)
        // continue the last two years of grade 4 in the first years of
        // grade 10.
        const bool volwassenen = sectie == TDKOSectie::dkoSectie2;
        // The ten lowest bits keep their value but change meaning: old grade 3 year 3 (0x4) reads
        // as grade 9 year 1 in the new layout.
        nieuweFlags |= oudeFlags & 0x3FF;
        // Old grades 1 and 2 both land in grade 11, so their first four years merge. Old grade 5
        // goes to grade 0.
        AddMapped(oudeFlags, nieuweFlags,
                  {{0x400, volwassenen ? 0x40 : 0x400},
                   {0x800, volwassenen ? 0x80 : 0x800},
                   {0x400000, 0x2000},
                   {0x800000, 0x4000},
                   {0x1000000, 0x8000},
                   {0x2000000, 0x10000},
                   {0x4000000, 0x2000},
                   {0x8000000, 0x4000},
                   {0x10000000, 0x8000},
                   {0x20000000, 0x10000},
                   {0x40000000, 0x20000},
                   {0x20000, 0x800000},
                   {0x40000, 0x1000000}});
        break;
    }
    case 2:
        // Keeps grade 3 and the first three years of grade 4; years 1 to 3 of grade 6 become grade
        // 11.
        nieuweFlags |= oudeFlags & 0x1FF;
        AddMapped(oudeFlags, nieuweFlags, {{0x1000, 0x2000}, {0x2000, 0x4000}, {0x4000, 0x8000}});
        break;
    case 3:
    case 4:
        // Grade 3 moves up two bits, as its first year becomes grade 9 year 1 rather than grade 8
        // year 1.
        AddMapped(oudeFlags, nieuweFlags,
                  {{0x1, 0x4},
                   {0x2, 0x8},
                   {0x4, 0x10},
                   {0x8, 0x20},
                   {0x40, 0x40},
                   {0x80, 0x80},
                   {0x100, 0x100},
                   {0x1000, 0x2000},
                   {0x2000, 0x4000},
                   {0x4000, 0x8000}});
        break;
    default:
        break;
    }
}

QDate DatumNieuwDecreet()
{
    return QDate(2018, 9, 1);
}

bool IsSpecialisatie(const QString& text)
{
    return text.contains(QLatin1String("specialisatie"), Qt::CaseInsensitive);
}

int GetAantalJarenLeertrajectFromCode(const QString& code)
{
    return Sysutils::StrToIntDef(code, -1);
}

QString GetIngerichteStudierichtingenInstelling(int flags)
{
    // The table order fixes the output order, not the bit values: flags 0xA0 give "23". Codes are
    // joined without a separator, which works while each is one character.
    static constexpr std::pair<int, char> Richtingen[] = {
        {0x10, '1'}, {0x80, '2'}, {0x20, '3'}, {0x40, '4'}, {0x200000, '5'}};
    QString result;
    for (const auto& [bit, code] : Richtingen) {
        if ((flags & bit) != 0)
            result += QLatin1Char(code);
    }
    return result;
}

} // namespace Dkocommon

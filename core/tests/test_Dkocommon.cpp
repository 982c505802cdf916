// Arts-school placement rules: section, grade and year proposals by domain
// and age, years per old-structure grade, the next grade-year, the class-flag
// bits of both structures and the conversion from old to new flags.

#include "pupils/Dkobedragberekening.h"
#include "pupils/Dkocommon.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace Dkocommon;
using namespace Dkobedragberekening;

namespace {

QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

TEST(DkocommonDomein, CodeIsTheOrdinal)
{
    static_assert(static_cast<int>(TDKODomeinTypes::dkoDomNoDomain) == 0);
    static_assert(static_cast<int>(TDKODomeinTypes::dkoDomBK) == 1);
    static_assert(static_cast<int>(TDKODomeinTypes::dkoDomMuziek) == 3);
    static_assert(static_cast<int>(TDKODomeinTypes::dkoDomOverschrijdend) == 5);
    static_assert(static_cast<int>(TDKOSectie::dkoSectie2) == 2);
    EXPECT_EQ(DatumNieuwDecreet(), D("2018-09-01"));
}

// --- ages and sections -----------------------------------------------------------------

TEST(DkocommonLeeftijd, CountsFromTheSchoolYearStart)
{
    // 31 August still belongs to the school year that started the year before.
    EXPECT_EQ(GetLeeftijdOp3112(D("2007-10-01"), D("2025-08-31")), 17);
    EXPECT_EQ(GetLeeftijdOp3112(D("2007-10-01"), D("2025-09-01")), 18);
    EXPECT_EQ(GetLeeftijdOp3112(D("2007-01-01"), D("2025-09-01")), 18);
    EXPECT_EQ(GetLeeftijdOp3112(D("2027-03-01"), D("2025-09-01")), -2) << "birth after the school year";
}

TEST(DkocommonSectie, FromBirthDateByDomain)
{
    struct Case
    {
        const char* referentie;
        const char* geboren;
        const char* domein;
        int expected;
    };
    const Case cases[] = {
        // Age 17 on 31 August 2025 (school year 2024).
        {"2025-08-31", "2007-10-01", "1", 1},
        {"2025-08-31", "2007-10-01", "3", 2},
        // Age 18 from 1 September.
        {"2025-09-01", "2007-10-01", "1", 2},
        // Below 8: visual arts 1, other domains 4.
        {"2025-09-01", "2018-05-05", "1", 1},
        {"2025-09-01", "2018-05-05", "2", 4},
        {"2025-09-01", "2018-05-05", "", 4},
        // 8 is no longer the little ones; 14 against 15 outside the visual arts.
        {"2025-09-01", "2017-05-05", "2", 1},
        {"2025-09-01", "2011-05-05", "4", 1},
        {"2025-09-01", "2010-05-05", "4", 2},
        {"2025-09-01", "2010-05-05", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.referentie) + " " + c.geboren + " domein " + c.domein);
        EXPECT_EQ(GetSectieFromGeboortedatum(D(c.referentie), D(c.geboren), QString::fromLatin1(c.domein)), c.expected);
    }
}

TEST(DkocommonSectie, CodeFromAge)
{
    EXPECT_EQ(GetSectieCodeFromLeeftijd(17, 1), QStringLiteral("01"));
    EXPECT_EQ(GetSectieCodeFromLeeftijd(18, 1), QStringLiteral("02"));
    EXPECT_EQ(GetSectieCodeFromLeeftijd(14, 3), QStringLiteral("01"));
    EXPECT_EQ(GetSectieCodeFromLeeftijd(15, 3), QStringLiteral("02"));
    EXPECT_EQ(GetSectieCodeFromLeeftijd(40, 2), QString());
    EXPECT_EQ(GetSectieCodeFromLeeftijd(40, 4), QString());
}

// --- grade and year proposals -------------------------------------------------------------

TEST(DkocommonGraadVoorstel, ByDomainAgeAndNewcomer)
{
    struct Case
    {
        const char* domein;
        int leeftijd;
        const char* gewoon; // not a newcomer
        const char* instromer;
    };
    const Case cases[] = {
        // Ages 6 and 7 in every domain, even without one; below 6 nothing.
        {"", 7, "08", "08"},
        {"9", 6, "08", "08"},
        {"", 5, "", ""},
        {"1", 5, "", ""},
        {"", 8, "", ""},
        // Visual arts.
        {"1", 8, "09", "09"},
        {"1", 11, "09", "09"},
        {"1", 12, "10", "10"},
        {"1", 17, "10", "10"},
        {"1", 18, "11", "10"},
        {"1", 20, "11", "10"},
        // Dance: newcomers only.
        {"2", 8, "", "09"},
        {"2", 30, "", "09"},
        // Music.
        {"3", 8, "09", "09"},
        {"3", 14, "09", "09"},
        {"3", 15, "", ""},
        {"3", 16, "", "09"},
        {"3", 40, "", "09"},
        // Word.
        {"4", 14, "09", "09"},
        {"4", 15, "", "10"},
        {"4", 17, "", "10"},
        {"4", 18, "", "10"},
        // Cross-domain and codes that are no domain.
        {"5", 10, "", ""},
        {"x", 10, "", ""},
        // The code is read as a number.
        {"01", 20, "11", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("domein '") + c.domein + "' leeftijd " + std::to_string(c.leeftijd));
        const QString domein = QString::fromLatin1(c.domein);
        EXPECT_EQ(GetGraadCodeVoorstel(domein, c.leeftijd, false), QString::fromLatin1(c.gewoon));
        EXPECT_EQ(GetGraadCodeVoorstel(domein, c.leeftijd, true), QString::fromLatin1(c.instromer));
    }
}

TEST(DkocommonGraadVoorstel, YearOfANewcomer)
{
    const std::pair<int, int> beeldend[] = {{8, 1},  {9, 2},  {10, 3}, {11, 4}, {12, 1}, {13, 2},
                                            {14, 3}, {15, 4}, {16, 5}, {17, 6}, {18, 1}, {30, 1}};
    for (const auto& [leeftijd, jaar] : beeldend)
        EXPECT_EQ(GetLeerjaarVoorstelInstromer(QStringLiteral("1"), leeftijd), jaar) << "leeftijd " << leeftijd;
    EXPECT_EQ(GetLeerjaarVoorstelInstromer(QStringLiteral("3"), 16), 1);
    EXPECT_EQ(GetLeerjaarVoorstelInstromer(QStringLiteral("01"), 16), 1) << "the visual arts only by the code \"1\"";
}

// --- old-structure grades ------------------------------------------------------------------

TEST(DkocommonAantalJaren, TableAndItsTwoExceptions)
{
    const int tabel[5][8] = {
        {4, 5, 6, 6, 2, 0, 0, 0},
        {0, 0, 6, 3, 0, 3, 0, 0},
        {0, 0, 4, 3, 0, 3, 0, 0},
        {0, 0, 4, 3, 0, 3, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 2},
    };
    for (int domein = 1; domein <= 5; ++domein) {
        for (int graad = 1; graad <= 8; ++graad)
            EXPECT_EQ(GetDKOAantalJaren(domein, graad, 1), tabel[domein - 1][graad - 1])
                << "domein " << domein << " graad " << graad;
    }
    // Adults (section 2) in dance and music take a shortened first grade.
    EXPECT_EQ(GetDKOAantalJaren(2, 3, 2), 2);
    EXPECT_EQ(GetDKOAantalJaren(3, 3, 2), 3);
    EXPECT_EQ(GetDKOAantalJaren(4, 3, 2), 4);
    EXPECT_EQ(GetDKOAantalJaren(1, 3, 2), 6);
    // Outside the table.
    EXPECT_EQ(GetDKOAantalJaren(0, 3, 1), 0);
    EXPECT_EQ(GetDKOAantalJaren(6, 3, 1), 0);
    EXPECT_EQ(GetDKOAantalJaren(1, 9, 1), 0);
}

TEST(DkocommonVolgendeGraadLeerjaar, MovesOnWithinAndPastAGrade)
{
    struct Case
    {
        const char* letter;
        int jaar;
        int graad;
        int sectie;
        int domein;
        const char* nieuweLetter;
        int nieuwJaar;
        bool bestaat;
    };
    const Case cases[] = {
        {"M", 3, 4, 1, 2, "H", 1, true},
        {"H", 3, 6, 1, 3, "", 1, false},
        {"M", 2, 4, 1, 2, "M", 3, true},
        {"L", 4, 1, 1, 1, "M", 1, true},
        {"M", 5, 2, 1, 1, "H", 1, true},
        // "H" goes on to "S" in the visual arts only.
        {"H", 6, 3, 1, 1, "S", 1, true},
        {"S", 2, 5, 1, 1, "", 1, false},
        // Only the first character of the letter counts.
        {"Lager", 4, 1, 1, 1, "M", 1, true},
        {"X", 4, 1, 1, 1, "", 1, false},
        {"", 4, 1, 1, 1, "", 1, false},
        // The shortened grade of adult dancers ends after two years.
        {"M", 2, 3, 2, 2, "H", 1, true},
        // Year -1 becomes 0: no next grade-year.
        {"M", -1, 4, 1, 2, "M", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " " + std::to_string(c.jaar) + " graad " + std::to_string(c.graad)
                     + " domein " + std::to_string(c.domein));
        QString letter = QString::fromLatin1(c.letter);
        int jaar = c.jaar;
        EXPECT_EQ(DKOVolgendeGraadLeerjaar(letter, jaar, c.graad, c.sectie, c.domein), c.bestaat);
        EXPECT_EQ(letter, QString::fromLatin1(c.nieuweLetter));
        EXPECT_EQ(jaar, c.nieuwJaar);
    }
}

// --- class flags ---------------------------------------------------------------------------

TEST(DkocommonKlasFlags, OldStructureBits)
{
    struct Row
    {
        int graad;
        std::vector<int> bits;
    };
    const Row rows[] = {
        {1, {0x400000, 0x800000, 0x1000000, 0x2000000}},
        {2, {0x4000000, 0x8000000, 0x10000000, 0x20000000, 0x40000000}},
        {3, {0x1, 0x2, 0x4, 0x8, 0x10, 0x20}},
        {4, {0x40, 0x80, 0x100, 0x200, 0x400, 0x800}},
        {5, {0x20000, 0x40000}},
        {6, {0x1000, 0x2000, 0x4000, 0x8000, 0x10000}},
        {8, {0x100000, 0x200000}},
    };
    for (const Row& row : rows) {
        for (int jaar = 0; jaar <= static_cast<int>(row.bits.size()) + 1; ++jaar) {
            const int expected = jaar >= 1 && jaar <= static_cast<int>(row.bits.size()) ? row.bits[jaar - 1] : -1;
            EXPECT_EQ(DKOGraadLeerjaarToKlasFlags(row.graad, jaar), expected) << "graad " << row.graad << " jaar " << jaar;
        }
    }
    for (int graad : {0, 7, 9, -1})
        EXPECT_EQ(DKOGraadLeerjaarToKlasFlags(graad, 1), -1) << "graad " << graad;
    EXPECT_EQ(DKOGraadLeerjaarToKlasFlags(3, 7), -1);
}

TEST(DkocommonKlasFlags, NewStructureBitsAndRenumbering)
{
    struct Row
    {
        int graad;
        std::vector<int> bits;
    };
    const Row rows[] = {
        {0, {0x800000, 0x1000000, 0x2000000}},
        {8, {0x1, 0x2}},
        {9, {0x4, 0x8, 0x10, 0x20}},
        {10, {0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000}},
        {11, {0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000}},
    };
    for (const Row& row : rows) {
        const int hernummerd = row.graad == 0 ? 0 : row.graad - 7;
        for (int jaar = 0; jaar <= static_cast<int>(row.bits.size()) + 1; ++jaar) {
            SCOPED_TRACE("graad " + std::to_string(row.graad) + " jaar " + std::to_string(jaar));
            const int expected = jaar >= 1 && jaar <= static_cast<int>(row.bits.size()) ? row.bits[jaar - 1] : -1;
            EXPECT_EQ(DKONDGraadLeerjaarToKlasFlags(row.graad, jaar, false), expected);
            EXPECT_EQ(DKONDGraadLeerjaarToKlasFlags(hernummerd, jaar, true), expected);
        }
    }
    EXPECT_EQ(DKONDGraadLeerjaarToKlasFlags(2, 3, true), 0x10);
    EXPECT_EQ(DKONDGraadLeerjaarToKlasFlags(2, 3, false), -1);
    // Renumbering accepts only 0 to 4.
    EXPECT_EQ(DKONDGraadLeerjaarToKlasFlags(8, 1, true), -1);
    EXPECT_EQ(DKONDGraadLeerjaarToKlasFlags(5, 1, true), -1);
    EXPECT_EQ(DKONDGraadLeerjaarToKlasFlags(12, 1, false), -1);
}

TEST(DkocommonKlasFlags, OldToNewPerDomain)
{
    const auto omzet = [](int oud, int domein, TDKOSectie sectie = TDKOSectie::dkoSectie1, int start = 0) {
        int nieuw = start;
        DKOOmzetGraadLeerjaarFlags(oud, nieuw, domein, sectie);
        return nieuw;
    };
    struct Case
    {
        int domein;
        int oud;
        int nieuw;
    };
    const Case cases[] = {
        // Visual arts: grades 3 and 4 keep their bits, grades 1 and 2 both
        // land in grade 11, grade 5 in the first years of grade 0.
        {1, 0x3FF, 0x3FF},
        {1, 0xC00, 0xC00},
        {1, 0x400000 | 0x2000000, 0x2000 | 0x10000},
        {1, 0x4000000 | 0x40000000, 0x2000 | 0x20000},
        {1, 0x800000 | 0x8000000, 0x4000},
        {1, 0x20000 | 0x40000, 0x800000 | 0x1000000},
        {1, 0x1000 | 0x100000, 0},
        // Dance: grade 3 and the first three years of grade 4 keep their
        // bits, grade 6 moves on to grade 11.
        {2, 0x1FF, 0x1FF},
        {2, 0x200 | 0x400 | 0x800, 0},
        {2, 0x1000 | 0x2000 | 0x4000, 0x2000 | 0x4000 | 0x8000},
        {2, 0x8000 | 0x10000, 0},
        // Music and word: grade 3 moves to grade 9, of grade 4 only three
        // years stay; 0x10 and 0x20 are dropped.
        {3, 0x1 | 0x2 | 0x4 | 0x8, 0x4 | 0x8 | 0x10 | 0x20},
        {3, 0x10 | 0x20, 0},
        {3, 0x40 | 0x80 | 0x100 | 0x200, 0x40 | 0x80 | 0x100},
        {3, 0x1000 | 0x2000 | 0x4000 | 0x8000, 0x2000 | 0x4000 | 0x8000},
        {4, 0x1 | 0x10 | 0x1000, 0x4 | 0x2000},
        // Cross-domain and no domain add nothing.
        {5, 0x7FFFFFFF, 0},
        {0, 0x7FFFFFFF, 0},
        {-1, 0x7FFFFFFF, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(omzet(c.oud, c.domein), c.nieuw) << "domein " << c.domein << " oud 0x" << std::hex << c.oud;

    // Adults of the visual arts continue grade 4's last two years in grade 10.
    EXPECT_EQ(omzet(0x400, 1, TDKOSectie::dkoSectie2), 0x40);
    EXPECT_EQ(omzet(0x800, 1, TDKOSectie::dkoSectie2), 0x80);
    EXPECT_EQ(omzet(0x400, 2, TDKOSectie::dkoSectie2), 0) << "only in the visual arts";
    // Bits are only ever added.
    EXPECT_EQ(omzet(0x1, 3, TDKOSectie::dkoSectie1, 0x40000000), 0x40000000 | 0x4);
    EXPECT_EQ(omzet(0, 5, TDKOSectie::dkoSectie1, 0x123), 0x123);
}

// --- other routines ---------------------------------------------------------------------------

TEST(DkocommonOverige, SpecialisatieLeertrajectAndDomainsOfAnInstitution)
{
    EXPECT_TRUE(IsSpecialisatie(QStringLiteral("Specialisatiegraad muziek")));
    EXPECT_TRUE(IsSpecialisatie(QStringLiteral("graad SPECIALISATIE")));
    EXPECT_FALSE(IsSpecialisatie(QStringLiteral("Specialisering")));

    EXPECT_EQ(GetAantalJarenLeertrajectFromCode(QStringLiteral("4")), 4);
    EXPECT_EQ(GetAantalJarenLeertrajectFromCode(QStringLiteral("04")), 4);
    EXPECT_EQ(GetAantalJarenLeertrajectFromCode(QStringLiteral("A4")), -1);
    EXPECT_EQ(GetAantalJarenLeertrajectFromCode(QString()), -1);

    // The digits come in domain order although the bits do not.
    EXPECT_EQ(GetIngerichteStudierichtingenInstelling(0x10 | 0x20 | 0x40 | 0x80 | 0x200000), QStringLiteral("12345"));
    EXPECT_EQ(GetIngerichteStudierichtingenInstelling(0x200000 | 0x20), QStringLiteral("35"));
    EXPECT_EQ(GetIngerichteStudierichtingenInstelling(0x80), QStringLiteral("2"));
    EXPECT_EQ(GetIngerichteStudierichtingenInstelling(0x0F | 0x100), QString());
}

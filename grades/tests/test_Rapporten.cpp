// Grade values: what a teacher types and reads, on the standard scale.
#include "Rapporten.h"

#include "Testhulp.h"
#include "rtl/FormatSettings.h"
#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Rapporten;

namespace {

// Pins how grade text becomes a stored integer and back. Full marks are 10000, so 7,5 op 10 is
// stored as 7500, while negative values carry letters, text codes and special states. Two tables
// drive the parse and display tests; the tests after them cover code lists, the decimal separator,
// rounding, column blocks and total names. The separator test changes settings that the other
// conversions share, and puts them back before it checks anything.
struct TInvoer
{
    const char* Tekst;
    int Noemer;
    int Decimals;
    // nullopt: the text is no number and raises the conversion error.
    std::optional<int> Verwacht;
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter, so it has to
// stay in the namespace of TInvoer; without it a case would be shown as raw bytes.
void PrintTo(const TInvoer& c, std::ostream* os)
{
    *os << '"' << c.Tekst << "\" op " << c.Noemer << " met " << c.Decimals;
}

class StringToPuntTest : public ::testing::TestWithParam<TInvoer>
{
};

TEST_P(StringToPuntTest, GivesTheStandardValue)
{
    const TInvoer& c = GetParam();
    const QString tekst = QString::fromUtf8(c.Tekst);
    // Verwacht may be dereferenced in this branch alone. The gtest macros are built so that the
    // unbraced else still belongs to this if.
    if (c.Verwacht)
        EXPECT_EQ(StringToPunt(tekst, c.Noemer, c.Decimals), *c.Verwacht) << c.Tekst;
    else
        EXPECT_THROW(StringToPunt(tekst, c.Noemer, c.Decimals), EConvertError) << c.Tekst;
}

// A lone letter becomes its negated character code, so a gives -97 and A gives -65, but é and 12a
// raise. The last case shows that Decimals does not cut the typed text: 13,334 op 20 with 0
// decimals gives 6667, where 13 would give 6500.
INSTANTIATE_TEST_SUITE_P(
    Rapporten, StringToPuntTest,
    ::testing::Values(
        // both separators, the maximum, out of range, empty, letters
        TInvoer{"7,5", 10, 1, 7500}, TInvoer{"7.5", 10, 1, 7500}, TInvoer{"10", 10, 1, 10000},
        TInvoer{"0", 10, 1, 0}, TInvoer{"11", 10, 1, PuntBuitenBereik}, TInvoer{"-1", 10, 1, PuntBuitenBereik},
        TInvoer{"", 10, 1, GeenPunt}, TInvoer{"a", 10, 1, -97}, TInvoer{"A", 10, 1, -65},
        TInvoer{"z", 10, 1, -122}, TInvoer{"12a", 10, 1, std::nullopt}, TInvoer{"-", 10, 1, std::nullopt},
        TInvoer{"é", 10, 1, std::nullopt},
        // 2 on 3: one rounding to four decimals (6666,6667), then the half
        TInvoer{"2", 3, 0, 6667}, TInvoer{"2", 3, 1, 6666}, TInvoer{"2", 3, 2, 6666}, TInvoer{"2", 3, 5, 6666},
        TInvoer{"13,3", 20, 1, 6650}, TInvoer{"13,334", 20, 0, 6667}));

struct TUitvoer
{
    int Punt;
    int Noemer;
    int Decimals;
    const char* Verwacht;
};

void PrintTo(const TUitvoer& c, std::ostream* os)
{
    *os << c.Punt << " op " << c.Noemer << " met " << c.Decimals;
}

class PuntToStringTest : public ::testing::TestWithParam<TUitvoer>
{
};

TEST_P(PuntToStringTest, ShowsTheShortestText)
{
    const TUitvoer& c = GetParam();
    EXPECT_EQ(PuntToString(c.Punt, c.Noemer, c.Decimals), QString::fromUtf8(c.Verwacht))
        << c.Punt << " op " << c.Noemer << " met " << c.Decimals;
}

// 6667 op 20 is 6667 * 20 / 10000 = 13,334, which is then rounded to the decimals asked for.
// Trailing zeros are dropped, so 7500 op 20 reads 15 and not 15,0. A negative value that is no
// letter, such as -64 just before A, gives an empty text.
INSTANTIATE_TEST_SUITE_P(Rapporten, PuntToStringTest,
                         ::testing::Values(TUitvoer{6667, 20, 0, "13"}, TUitvoer{6667, 20, 1, "13,3"},
                                           TUitvoer{6667, 20, 2, "13,33"}, TUitvoer{6667, 20, 5, "13,334"},
                                           TUitvoer{7500, 20, 1, "15"}, TUitvoer{10000, 10, 0, "10"},
                                           TUitvoer{0, 10, 2, "0"}, TUitvoer{-1, 20, 1, ""},
                                           TUitvoer{-65, 20, 1, "A"}, TUitvoer{-97, 20, 1, "a"},
                                           TUitvoer{-64, 20, 1, ""}, TUitvoer{-1003, 20, 1, ""}));

TEST(RapportenPunten, CodeListGivesAndShowsTextCodes)
{
    TStringList codes(QStringList{QStringLiteral("Goed"), QStringLiteral("Matig"), QStringLiteral("Slecht"),
                                  QStringLiteral("Afwezig")});
    // A code is stored as -1000 minus its position in the list: Matig at position 1 gives -1001.
    // Reordering the list therefore changes what stored grades mean.
    EXPECT_EQ(StringToPuntEx(QStringLiteral("Matig"), 10, 1, &codes), -1001);
    // the list's own comparison ignores case
    EXPECT_EQ(StringToPuntEx(QStringLiteral("goed"), 10, 1, &codes), -1000);
    EXPECT_EQ(StringToPuntEx(QStringLiteral("7,5"), 10, 1, &codes), 7500);
    EXPECT_THROW(StringToPuntEx(QStringLiteral("Matig"), 10, 1, nullptr), EConvertError);

    EXPECT_EQ(PuntToStringEx(-1003, 20, 1, codes), QStringLiteral("Afwezig"));
    EXPECT_EQ(PuntToStringEx(-1000, 20, 1, codes), QStringLiteral("Goed"));
    EXPECT_EQ(PuntToStringEx(6667, 20, 1, codes), QStringLiteral("13,3"));
    EXPECT_EQ(PuntToStringEx(-65, 20, 1, codes), QStringLiteral("A"));
    // -1004 points at position 4, one past the last of the four codes, and the error of the list
    // itself comes out.
    EXPECT_THROW(PuntToStringEx(-1004, 20, 1, codes), EStringListError);
}

TEST(RapportenPunten, FollowsTheUsersDecimalSeparator)
{
    TFormatSettings& settings = DefaultFormatSettings();
    const QChar oud = settings.DecimalSeparator;
    settings.DecimalSeparator = QLatin1Char('.');
    // The comma is still accepted while the separator is a point; the setting decides which of the
    // two is written.
    const int komma = StringToPunt(QStringLiteral("7,5"), 10, 1);
    const int punt = StringToPunt(QStringLiteral("7.5"), 10, 1);
    const QString tekst = PuntToString(6667, 20, 2);
    // Put back before the checks: with a point left in the settings, later tests that expect 13,3
    // would fail.
    settings.DecimalSeparator = oud;

    EXPECT_EQ(komma, 7500);
    EXPECT_EQ(punt, 7500);
    EXPECT_EQ(tekst, QStringLiteral("13.33"));
}

TEST(RapportenPunten, ConversionsRoundAsSpecified)
{
    EXPECT_EQ(NaarStandaardNoemer(Currency(2), Currency(3), 0), 6667);
    EXPECT_EQ(NaarStandaardNoemer(Currency(2), Currency(3), 1), 6666);
    // FromRaw takes ten-thousandths: 133300 is 13,33 and 133340 is 13,334, so asking for 9
    // decimals adds nothing to the value.
    EXPECT_EQ(NaarSpecifiekeNoemer(Currency(6667), Currency(20), 2), Currency::FromRaw(133300));
    EXPECT_EQ(NaarSpecifiekeNoemer(Currency(6667), Currency(20), 9), Currency::FromRaw(133340));
    // halves go up for the non-negative values the conversion is used for
    EXPECT_EQ(NaarSpecifiekeNoemer(Currency(7250), Currency(10), 0), Currency(7));
    EXPECT_EQ(NaarSpecifiekeNoemer(Currency(7500), Currency(10), 0), Currency(8));
    // 7250 op 10 is 7,25, which gives 7 without decimals and 7,3 with one.
    EXPECT_EQ(NaarSpecifiekeNoemer(Currency(7250), Currency(10), 1), Currency::FromRaw(73000));
}

TEST(RapportenPunten, BlocksOfEighteenColumns)
{
    EXPECT_EQ(BerekenBlok(0), -1);
    EXPECT_EQ(BerekenBlok(1), 0);
    EXPECT_EQ(BerekenBlok(18), 0);
    EXPECT_EQ(BerekenBlok(19), 1);
    EXPECT_EQ(BerekenBlok(36), 1);
    EXPECT_EQ(BerekenBlok(37), 2);

    // NewBerekenBlok changes its argument: the column, counted from 1, becomes a position counted
    // from 0 inside the block. 19 becomes block 1, position 0, and 18 becomes block 0, position
    // 17.
    int kolom = 19;
    EXPECT_EQ(NewBerekenBlok(kolom), 1);
    EXPECT_EQ(kolom, 0);
    kolom = 18;
    EXPECT_EQ(NewBerekenBlok(kolom), 0);
    EXPECT_EQ(kolom, 17);
    kolom = 1;
    EXPECT_EQ(NewBerekenBlok(kolom), 0);
    EXPECT_EQ(kolom, 0);
}

TEST(RapportenPunten, BlocksRefuseColumnsOutOfRange)
{
    try {
        BerekenBlok(-1);
        FAIL() << "geen fout";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Kan geen blok berekenen voor negatieve kolom -1"));
    }
    for (int kolom : {0, -5}) {
        // The call can overwrite its argument, so the input is kept to show that an error leaves
        // it unchanged. Zero is refused here, while BerekenBlok answers -1 for it.
        const int gegeven = kolom;
        try {
            NewBerekenBlok(kolom);
            FAIL() << "geen fout";
        } catch (const ERapporten& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Kan geen blok berekenen voor negatieve of nul kolom %1").arg(gegeven));
            EXPECT_EQ(kolom, gegeven);
        }
    }
}

TEST(RapportenPunten, TotaalTypeNames)
{
    const QStringList namen{QStringLiteral("Totaal"),         QStringLiteral("Gemiddelde"),
                            QStringLiteral("KlasGemiddelde"), QStringLiteral("KlasMediaan"),
                            QStringLiteral("Opmerking"),      QStringLiteral("DeliberatiePunt"),
                            QStringLiteral("Buispunt"),       QStringLiteral("Onbekend totaal type 7"),
                            QStringLiteral("Onbekend totaal type 8")};
    // The names follow the numeric order of the enum. 7 and 8 lie past the named types and give
    // the fallback text with their number.
    for (int i = 0; i < namen.size(); ++i)
        EXPECT_EQ(TotaalTypeToStr(static_cast<TTotaalType>(i)), namen.at(i));
}

} // namespace

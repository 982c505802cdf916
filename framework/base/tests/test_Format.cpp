// What the Free Pascal comparison cannot show: errors, the C++ argument
// kinds, texts beyond ASCII, and the choices where the program keeps its own
// behaviour. The digit-by-digit rules are checked in oracle_Format.cpp.

#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace Sysutils;

namespace {

// Swaps the process-wide settings for the duration of a test.
class ScopedDefaultSettings
{
public:
    // The member initializer copies the current settings before the body overwrites them, and the
    // destructor puts that copy back. Restoring there also covers a test that leaves early through
    // a fatal assertion or an exception.
    explicit ScopedDefaultSettings(const TFormatSettings& s) : FSaved(DefaultFormatSettings())
    {
        DefaultFormatSettings() = s;
    }
    ~ScopedDefaultSettings() { DefaultFormatSettings() = FSaved; }

private:
    TFormatSettings FSaved;
};

} // namespace

TEST(Format, FormatErrorsRaiseEConvertErrorNamingTheFormat)
{
    struct Case
    {
        const char* Format;
        std::vector<FormatArg> Args;
    };
    // The inner vectors differ in length, and some are empty, so the cases cannot share one
    // fixed-size argument array.
    const std::vector<Case> cases = {
        {"%s %s", {FormatArg("a")}},       // too few arguments
        {"%d", {}},                        // none at all
        {"%2:s", {FormatArg("a")}},        // index beyond the arguments
        {"%d", {FormatArg(1.5)}},          // float for an integer
        {"%x", {FormatArg(1.5)}},
        {"%d", {FormatArg(Currency(1))}},  // Currency is no integer either
        {"%f", {FormatArg(7)}},            // integer for a float
        {"%s", {FormatArg(7)}},            // integer for a text
        {"%m", {FormatArg("7")}},
        {"%p", {FormatArg(7)}},
        {"%*d", {FormatArg("x"), FormatArg(3)}}, // width must be an integer
        {"%q", {FormatArg(1)}},            // unknown specifier
        {"100%", {}},                      // a lone percent sign at the end
        {"%5", {FormatArg(1)}},            // specifier cut off
    };
    for (const Case& c : cases) {
        try {
            // Reaching the statement after this call means nothing was raised. That failure is not
            // fatal, so the loop goes on to the next format.
            Format(S(c.Format), std::span<const FormatArg>(c.Args));
            ADD_FAILURE() << c.Format << " did not raise";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(S(c.Format))) << e.Message().toStdString();
        }
    }
}

TEST(Format, ArgumentKindsOfCpp)
{
    // All 32 bits are set. Read as a signed int this would be -1, so %d has to know that the
    // argument was unsigned.
    const unsigned u = 4294967295u;
    // This is minus 2 to the power 40. In 64-bit two's complement that is six F digits followed by
    // ten zeros, the text expected from %x.
    const qint64 big = -1099511627776LL;
    const quint64 huge = std::numeric_limits<quint64>::max();
    const std::size_t size = 12;
    const qsizetype count = -3;
    EXPECT_EQ(Format(S("%d %u %x"), {u, u, u}), S("4294967295 4294967295 FFFFFFFF"));
    EXPECT_EQ(Format(S("%d %x"), {big, big}), S("-1099511627776 FFFFFF0000000000"));
    EXPECT_EQ(Format(S("%u %x"), {huge, huge}), S("18446744073709551615 FFFFFFFFFFFFFFFF"));
    // The value lies above the largest qint64, so %d must print it unsigned instead of wrapping
    // round to -1.
    EXPECT_EQ(Format(S("%d"), {huge}), S("18446744073709551615"));
    // A 32-bit int shows its own 32 bits as unsigned or hexadecimal.
    EXPECT_EQ(Format(S("%u %x %.10x"), {-1, -12, -1}), S("4294967295 FFFFFFF4 00FFFFFFFF"));
    // On 64-bit Linux size_t is unsigned long while quint64 is unsigned long long, so this line
    // also shows that such an argument converts without ambiguity.
    EXPECT_EQ(Format(S("%d|%d"), {size, count}), S("12|-3"));
    EXPECT_EQ(Format(S("%s%s%s"), {QChar(0x20AC), 'x', u'y'}), S("€xy"));
    // QString's == treats a null and an empty string as equal, so this asks for a text without
    // characters, not for a null string.
    EXPECT_EQ(Format(S("%s"), {static_cast<const char*>(nullptr)}), QString());
    EXPECT_EQ(Format(S("%.2f"), {1.5f}), S("1,50"));
    EXPECT_EQ(Format(S("%.2f"), {2.5L}), S("2,50"));
}

TEST(Format, PointersAreSixteenHexDigits)
{
    // The pointer is made from a number and is never dereferenced; %p shows its eight significant
    // digits after eight padding zeros.
    const auto* p = reinterpret_cast<const void*>(std::uintptr_t(0x1234ABCD));
    EXPECT_EQ(Format(S("%p"), {p}), S("000000001234ABCD"));
    EXPECT_EQ(Format(S("%p"), {nullptr}), S("0000000000000000"));
    // Sixteen digits in a width of 20 leave four blanks, placed on the left.
    EXPECT_EQ(Format(S("[%20p]"), {p}), S("[    000000001234ABCD]"));
}

TEST(Format, TextsBeyondAsciiCountCharacters)
{
    // Width and precision count characters, not the bytes of their UTF-8.
    EXPECT_EQ(Format(S("[%5s]"), {S("één")}), S("[  één]"));
    // The é takes two bytes in UTF-8 but counts as one, so four blanks fill the width of 5.
    EXPECT_EQ(Format(S("[%-5s]"), {S("é")}), S("[é    ]"));
    EXPECT_EQ(Format(S("[%.2s]"), {S("ëïö")}), S("[ëï]"));
    EXPECT_EQ(Format(S("%s: %s"), {"Leerling", S("Zoë Çelik")}), S("Leerling: Zoë Çelik"));
    // The amount "€ 5,00" has six characters, so a width of 8 adds two blanks.
    EXPECT_EQ(Format(S("[%8m]"), {Currency(5)}), S("[  € 5,00]"));
}

TEST(Format, DefaultPrecisionsOfFloatSpecifiers)
{
    // 15 significant digits, what a double holds reliably.
    // Without a precision: the 17 digits Free Pascal writes.
    EXPECT_EQ(Format(S("%g"), {0.1}), S("0,10000000000000001"));
    EXPECT_EQ(Format(S("%g"), {1.0 / 3.0}), S("0,33333333333333331"));
    // One digit before the comma and sixteen after it make 17, and the exponent is padded to three
    // digits.
    EXPECT_EQ(Format(S("%e"), {1234.5}), S("1,2345000000000000E+003"));
    EXPECT_EQ(Format(S("%g"), {1.5e-300}), S("1,5000000000000001E-300"));
    EXPECT_EQ(Format(S("%f|%n"), {1234.5, 1234.5}), S("1234,50|1.234,50"));
    // Only the number of decimals differs from a fresh settings object. The symbol, its place and
    // the comma still come from the defaults.
    TFormatSettings threeDecimals;
    threeDecimals.CurrencyDecimals = 3;
    EXPECT_EQ(Format(S("%m"), {1.5}, threeDecimals), S("€ 1,500"));
}

TEST(Format, CurrencyArgumentsKeepEveryDigit)
{
    // The largest raw value is 9223372036854775807 ten-thousandths. A double cannot hold those 19
    // digits, so a detour through one would change the last decimals.
    const Currency max = Currency::MaxValue();
    EXPECT_EQ(Format(S("%.4f"), {max}), S("922337203685477,5807"));
    // Raw -123450 is -12.345; the half is rounded away from zero to -12,35.
    EXPECT_EQ(Format(S("%m"), {Currency::FromRaw(-123450)}), S("€ -12,35"));
    // Raw 1250 is 0.125. Rounding half to even would give 0,12 here.
    EXPECT_EQ(Format(S("%.2f"), {Currency::FromRaw(1250)}), S("0,13")); // half away from zero
}

TEST(Format, NonFiniteValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FloatToStr(inf), S("+Inf"));
    EXPECT_EQ(FloatToStr(-inf), S("-Inf"));
    EXPECT_EQ(FloatToStr(nan), S("Nan"));
    // The precision has no effect on an infinite value, nor has the pattern given to FormatFloat
    // below.
    EXPECT_EQ(Format(S("%.2f"), {-inf}), S("-Inf"));
    EXPECT_EQ(FormatFloat(S("#,##0.00"), inf), S("+Inf"));
}

TEST(Format, ProcessWideSettingsAreUsedWithoutAnArgument)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement
    // and the default settings would be back before the first check.
    const ScopedDefaultSettings scope(TFormatSettings::Invariant());
    EXPECT_EQ(Format(S("%.2f|%n"), {1234.5, 1234.5}), S("1234.50|1,234.50"));
    EXPECT_EQ(FloatToStr(0.5), S("0.5"));
    EXPECT_EQ(FormatFloat(S("#,##0.00"), 1234.5), S("1,234.50"));
    EXPECT_EQ(CurrToStr(Currency::FromRaw(15000)), S("1.5"));
    EXPECT_DOUBLE_EQ(StrToFloat(S("2.5")), 2.5);
    double d = 0;
    EXPECT_FALSE(TryStrToFloat(S("2,5"), d)) << "the comma is no separator here";
}

TEST(Format, ArgumentsFromAList)
{
    // The span passed to Format does not own its elements, so the vector has to live until the
    // call returns.
    const std::vector<FormatArg> args = {FormatArg("Jan"), FormatArg(3)};
    EXPECT_EQ(Format(S("%s heeft %d punten"), std::span<const FormatArg>(args)), S("Jan heeft 3 punten"));
}

TEST(FormatFloat, PatternEdgeCases)
{
    struct Case
    {
        const char* Pattern;
        double Value;
        const char* Expected;
    };
    // Semicolons separate the sections for positive, negative and zero values. For -0.001 the
    // second section is taken, and its brackets replace the minus sign even though the digits
    // round to 0,00. An empty pattern falls back to the general notation.
    const Case cases[] = {
        {"#,##0.00;;\"-\"", -1234.5, "-1.234,50"}, // empty negative section: the positive one, signed
        {"#,##0.00;;\"-\"", 0, "-"},
        {"0.00;(0.00)", -0.001, "(0,00)"},          // section chosen by the sign before rounding
        {"0.##", 1e-9, "0,00"},                     // too small, but not zero
        {"0.##", 0, "0"},
        {"#", 0, ""},
        {"\"Totaal: \"#,##0.00' EUR'", 1234567.891, "Totaal: 1.234.567,89 EUR"},
        {"0.00E+00", -0.000123, "-1,23E-04"},
        {"", 12.5, "12,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(S(c.Pattern), c.Value), S(c.Expected)) << c.Pattern << " " << c.Value;
}

TEST(StrToFloat, InvalidTextsRaiseOrGiveTheDefault)
{
    // With the default settings the comma is the decimal separator, which is why "1.5" is in this
    // list of refused texts.
    for (const char* text : {"", "  ", "1.5", "1,5,5", "1e", "1e+", "E5", ",", "1 000", "12a", "0x10"}) {
        // None of the texts stands for -7, so finding it afterwards proves that the variable was
        // not written.
        double d = -7;
        EXPECT_FALSE(TryStrToFloat(S(text), d)) << text;
        EXPECT_EQ(d, -7) << "untouched on failure: " << text;
        EXPECT_EQ(StrToFloatDef(S(text), 42.5), 42.5) << text;
        try {
            StrToFloat(S(text));
            ADD_FAILURE() << text << " did not raise";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(S(text))) << e.Message().toStdString();
        }
    }
    // Too large a number is an error, whereas the too small 1e-400 below quietly becomes zero.
    EXPECT_THROW(StrToFloat(S("1e400")), EConvertError);
    EXPECT_EQ(StrToFloat(S(" \t-1,5E+3 ")), -1500.0);
    EXPECT_EQ(StrToFloat(S("1e-400")), 0.0);
    // NaN is unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(StrToFloat(S("NaN"))));
    EXPECT_EQ(StrToFloat(S("-inf")), -std::numeric_limits<double>::infinity());
}

TEST(StrToCurr, RoundsTheDecimalTextHalfToEven)
{
    struct Case
    {
        const char* Text;
        // The raw value counts ten-thousandths: 0,00025 is 2.5 of them and goes to the even 2,
        // while 0,00035 is 3.5 and goes to 4.
        qint64 Raw;
    };
    const Case cases[] = {
        {"0,00025", 2},     // exactly half: to even
        {"0,00035", 4},
        {"0,000250001", 3}, // above half
        {"-0,00005", 0},
        {"12,345", 123450},
        {"1,5e2", 1500000},
        {"-922337203685477,5808", std::numeric_limits<qint64>::min()},
        {"922337203685477,58069", std::numeric_limits<qint64>::max()},
        {"0,0000000000000000000001", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToCurr(S(c.Text)).Raw(), c.Raw) << c.Text;
    // This is 5807.5 in the last four places; half to even makes it 5808, one more than the
    // largest raw value.
    EXPECT_THROW(StrToCurr(S("922337203685477,58075")), EConvertError); // rounds past the range
    EXPECT_THROW(StrToCurr(S("1e20")), EConvertError);
    // StrToFloat accepts infinity, but a Currency has no value for it.
    EXPECT_THROW(StrToCurr(S("Inf")), EConvertError);
    EXPECT_EQ(StrToCurrDef(S("abc"), Currency(3)), Currency(3));
}

TEST(StrToFloat, ReadsBackWhatFloatToStrWrites)
{
    for (double v : {0.1, -2.675, 1234567.891, 1e-7, 6.02214076e23, 1.0 / 3.0}) {
        // Texts are compared instead of doubles, so the check also holds where the text carries
        // fewer digits than the double.
        const QString text = FloatToStr(v);
        EXPECT_EQ(FloatToStr(StrToFloat(text)), text);
    }
}

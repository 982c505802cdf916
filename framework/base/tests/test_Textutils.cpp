/*
 * Feeds the Sysutils text routines input that fails, sits at the edge of a range or lies beyond
 * ASCII, and checks the results, messages and positions that come back. Most tests are plain calls
 * without shared state. The one that replaces the process-wide Boolean words runs in a fixture
 * that saves the lists first and restores them afterwards, so the other tests do not depend on the
 * order of running. Calls without a settings argument rest on the process-wide format settings,
 * which here take a comma as decimal separator.
 */
#include "rtl/FormatSettings.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"

#include <gtest/gtest.h>

// Integer, Boolean, comparison, trimming and quoting grids are compared with
// Free Pascal in the oracle test; these cover errors, the process-wide word
// lists, the settings overloads and the Unicode-aware routines.

using namespace Sysutils;

TEST(Textutils, InvalidIntegersRaiseConvertErrorNamingTheText)
{
    // 2147483648 is one above the largest int, $100000000 needs 33 bits, and the last text has a
    // blank between sign and digit.
    for (const char* text : {"", "abc", "12a", "2147483648", "$100000000", " - 5"}) {
        try {
            StrToInt(QString::fromLatin1(text));
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            // The message quotes the text unchanged, so the empty text must show up as two
            // adjacent quotes.
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text)));
        }
    }
    EXPECT_THROW(StrToInt64(QStringLiteral("9223372036854775808")), EConvertError);
    EXPECT_THROW(StrToInt64(QStringLiteral("$10000000000000000")), EConvertError);
    // The lowest value has no positive counterpart: a parser that collects the digits as a signed
    // number and negates at the end would overflow here.
    EXPECT_EQ(StrToInt64(QStringLiteral("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt(QStringLiteral("-2147483648")), std::numeric_limits<int>::min());
    // Only ASCII digits are digits.
    EXPECT_EQ(StrToIntDef(QStringLiteral("\u0661\u0662"), -1), -1);
    // Fullwidth five has the Unicode digit value 5, so a parser built on QChar::digitValue would
    // return 5 instead of the default.
    EXPECT_EQ(StrToIntDef(QStringLiteral("\uFF15"), -1), -1);
}

TEST(Textutils, InvalidBooleanRaisesConvertError)
{
    try {
        StrToBool(QStringLiteral("misschien"));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'misschien' is not a valid boolean value"));
    }
}

// The word lists are handed out by reference and shared by the process. TearDown also runs after a
// failed assertion, so changed words do not leak into later tests.
class BoolWords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSavedTrue = TrueBoolStrs();
        FSavedFalse = FalseBoolStrs();
    }
    void TearDown() override
    {
        TrueBoolStrs() = FSavedTrue;
        FalseBoolStrs() = FSavedFalse;
    }

private:
    QStringList FSavedTrue;
    QStringList FSavedFalse;
};

TEST_F(BoolWords, ChangedListsTakeEffectEverywhere)
{
    // StrToBool accepts both words, while BoolToStr writes the first one, so the order in the list
    // matters.
    TrueBoolStrs() = QStringList{QStringLiteral("Waar"), QStringLiteral("Oui")};
    FalseBoolStrs() = QStringList{QStringLiteral("Onwaar")};

    EXPECT_TRUE(StrToBool(QStringLiteral("WAAR")));
    EXPECT_TRUE(StrToBool(QStringLiteral("oui")));
    EXPECT_FALSE(StrToBool(QStringLiteral("onwaar")));
    // The words that are gone no longer count; numbers always do.
    EXPECT_THROW(StrToBool(QStringLiteral("ja")), EConvertError);
    // The default is the opposite of what the word used to mean: if "False" were still recognised,
    // the result would be false.
    EXPECT_TRUE(StrToBoolDef(QStringLiteral("False"), true));
    EXPECT_TRUE(StrToBool(QStringLiteral("-3")));
    EXPECT_EQ(BoolToStr(true, true), QStringLiteral("Waar"));
    EXPECT_EQ(BoolToStr(false, true), QStringLiteral("Onwaar"));

    // Letters compare without regard to case beyond ASCII too.
    TrueBoolStrs() = QStringList{QStringLiteral("Één")};
    EXPECT_TRUE(StrToBool(QStringLiteral("één")));

    // With empty lists BoolToStr falls back on the built-in words instead of indexing a first
    // entry that is not there.
    TrueBoolStrs().clear();
    FalseBoolStrs().clear();
    EXPECT_EQ(BoolToStr(true, true), QStringLiteral("True"));
    EXPECT_EQ(BoolToStr(false, true), QStringLiteral("False"));
    EXPECT_EQ(BoolToStr(true), QStringLiteral("-1"));
}

TEST(Textutils, BooleanNumbersFollowTheDecimalSeparator)
{
    const TFormatSettings point = TFormatSettings::Invariant();
    bool value = false;
    EXPECT_TRUE(TryStrToBool(QStringLiteral("0.5"), value, point));
    EXPECT_TRUE(value);
    // Zero with an exponent is still zero; value was true before this call, so the next check
    // proves that it was written.
    EXPECT_TRUE(TryStrToBool(QStringLiteral("0.0e5"), value, point));
    EXPECT_FALSE(value);
    EXPECT_FALSE(TryStrToBool(QStringLiteral("0,5"), value, point));
    EXPECT_TRUE(StrToBoolDef(QStringLiteral("0,5"), false));
    EXPECT_THROW(StrToBool(QStringLiteral("0.5")), EConvertError);
    // Thousands separators are not part of a number here.
    EXPECT_THROW(StrToBool(QStringLiteral("1.000")), EConvertError);
}

TEST(Textutils, UnicodeAwareCaseAndComparison)
{
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("élève ß")), QStringLiteral("ÉLÈVE SS"));
    EXPECT_EQ(AnsiLowerCase(QStringLiteral("ÉCOLE")), QStringLiteral("école"));
    // The plain routines change ASCII letters only, so é and è stay as they are.
    EXPECT_EQ(UpperCase(QStringLiteral("élève")), QStringLiteral("éLèVE"));
    EXPECT_EQ(LowerCase(QStringLiteral("ÉCOLE")), QStringLiteral("École"));

    EXPECT_TRUE(AnsiSameText(QStringLiteral("ÉCOLE"), QStringLiteral("école")));
    EXPECT_FALSE(AnsiSameText(QStringLiteral("ecole"), QStringLiteral("école")));
    EXPECT_FALSE(SameText(QStringLiteral("ÉCOLE"), QStringLiteral("école")));

    EXPECT_EQ(AnsiCompareText(QStringLiteral("Ärger"), QStringLiteral("ärger")), 0);
    // Linguistic order: accented letters sort with their base letter, and
    // case does not decide, where the code-unit order would.
    EXPECT_LT(AnsiCompareText(QStringLiteral("école"), QStringLiteral("fiets")), 0);
    EXPECT_LT(AnsiCompareText(QStringLiteral("appel"), QStringLiteral("Banaan")), 0);
    EXPECT_GT(AnsiCompareText(QStringLiteral("Zon"), QStringLiteral("ander")), 0);
    // CompareText goes by code units: é is 0xE9 and f is 0x66, so "école" comes after "fiets".
    EXPECT_GT(CompareText(QStringLiteral("école"), QStringLiteral("fiets")), 0);
}

TEST(Textutils, ExtractQuotedMovesPastTheClosingQuote)
{
    const QString text = QStringLiteral("x'it''s' rest");
    qsizetype pos = 0;
    // Index 0 holds x, not a quote: the result is empty and pos stays put, which tells this apart
    // from an empty quoted text.
    EXPECT_EQ(AnsiExtractQuotedStr(text, pos, QLatin1Char('\'')), QString());
    EXPECT_EQ(pos, 0);
    pos = 1;
    EXPECT_EQ(AnsiExtractQuotedStr(text, pos, QLatin1Char('\'')), QStringLiteral("it's"));
    // The opening quote is at 1, the doubled one at 4 and 5, the closing one at 7, so reading
    // resumes at 8.
    EXPECT_EQ(pos, 8);
    EXPECT_EQ(text.mid(pos), QStringLiteral(" rest"));

    pos = 0;
    // Without a closing quote the rest of the text is taken and pos ends at its length, 5.
    EXPECT_EQ(AnsiExtractQuotedStr(u"'open", pos, QLatin1Char('\'')), QStringLiteral("open"));
    EXPECT_EQ(pos, 5);
}

TEST(Textutils, StringOfChar)
{
    EXPECT_EQ(StringOfChar(QLatin1Char('-'), 3), QStringLiteral("---"));
    EXPECT_EQ(StringOfChar(QChar(0x20AC), 2), QStringLiteral("€€"));
    EXPECT_TRUE(StringOfChar(QLatin1Char('x'), 0).isEmpty());
    EXPECT_TRUE(StringOfChar(QLatin1Char('x'), -4).isEmpty());
}

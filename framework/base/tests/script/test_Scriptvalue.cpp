/*
 * Checks the script engine's value type directly, without compiling a script: operators,
 * comparisons, conversions, type codes, arrays and copying. Most tests walk a table of operands
 * and expected results, pass each row to Scriptvalue or to a conversion method, and report a
 * mismatch with the row's values or index. The small builders at the top make Currency and date
 * operands, and Show and OpName turn a row into text for the failure message. Calls without
 * explicit format settings expect a decimal comma and day-first dates, so the expected texts
 * depend on those defaults. The tests share no changing state and can run in any order.
 */
#include "script/Scriptvalue.h"

#include "rtl/Datetime.h"
#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <limits>
#include <string>

using Scriptvalue::TScriptOp;

namespace {

using V = TScriptValue;

// Builds a Currency operand from a double, since a bare 1.5 in a table would become a Double.
// Currency keeps four decimals, so 0.1 * 0.1 can be expected to be exactly Curr(0.01).
V Curr(double d)
{
    return Currency::FromDouble(d);
}

// Goes through FromDateTime so that the value gets the date kind. A plain number of days would be
// a Double, which is what the tables expect for the distance between two dates (29.0).
V Dt(int y, int m, int d)
{
    return V::FromDateTime(Sysutils::EncodeDate(y, m, d));
}

// Puts the kind name before the text, because an Integer 3 and an Int64 3 would otherwise read the
// same in a failure message. Null is tested first since its ToString raises a cast error, and
// arrays get a fixed text. A conversion that still fails becomes "?", so that building the message
// does not end the test.
std::string Show(const V& v)
{
    QString text;
    try {
        text = v.IsNull() ? QStringLiteral("Null") : v.IsArray() ? QStringLiteral("[array]") : v.ToString();
    } catch (const Exception&) {
        text = QStringLiteral("?");
    }
    return (v.KindName() + QLatin1Char(' ') + text).toStdString();
}

const char* OpName(TScriptOp op)
{
    // Indexed by the operator's numeric value, so the names must stay in the order in which
    // TScriptOp declares its members. A new operator needs its name at the same position.
    static const char* const names[] = {"+",   "-",   "*",   "/",  "div", "mod", "and", "or", "xor",
                                        "shl", "shr", "=",   "<>", "<",   "<=",  ">",   ">="};
    return names[int(op)];
}

// One row: two operands, the operator and the exact result. The literals convert to V implicitly
// and their C++ type picks the kind: 1 is an Integer, 1.0 a Double, "x" a String, while Int64 has
// to be written as V(qint64(1)).
struct BinaryCase
{
    V Left;
    TScriptOp Op;
    V Right;
    V Expected;
};

} // namespace

// Kinds x operators: the result's kind matters as much as its value, since
// scripts test VarType and the grade functions accept integer kinds only.
TEST(Scriptvalue, BinaryOperatorsGiveTheVariantKindAndValue)
{
    // Held in 64 bits so that maxInt + 1 and maxInt * 2 are computed without overflow in C++
    // itself. The rows cast it back to int where the operand must be an Integer.
    const qint64 maxInt = std::numeric_limits<qint32>::max();
    // Rows worth tracing: 7.5 div 2 first rounds 7.5 to 8 and gives 4, while 6.5 div 1 rounds to
    // 6. True + 1 is -1 + 1 = 0. shr fills with zeros at the width of the kind, so -1 shr 28
    // leaves the top 4 of 32 bits (15), and an Int64 -1 needs shr 60 for the same 15.
    const BinaryCase cases[] = {
        // Integers stay Integer while they fit and widen to Int64 after.
        {1, TScriptOp::Add, 2, 3},
        {int(maxInt), TScriptOp::Add, 1, V(maxInt + 1)},
        {int(maxInt), TScriptOp::Multiply, 2, V(maxInt * 2)},
        {V(qint64(5)), TScriptOp::Subtract, 2, V(qint64(3))},
        // Mixed kinds.
        {1, TScriptOp::Add, 2.5, 3.5},
        {2.5, TScriptOp::Multiply, 2, 5.0},
        {Curr(1.5), TScriptOp::Add, 1, Curr(2.5)},
        {1.25, TScriptOp::Add, Curr(1.5), Curr(2.75)},
        {Curr(0.1), TScriptOp::Multiply, Curr(0.1), Curr(0.01)},
        // '/' is always a float division; Currency stays Currency.
        {7, TScriptOp::Divide, 2, 3.5},
        {6, TScriptOp::Divide, 3, 2.0},
        {Curr(10), TScriptOp::Divide, 4, Curr(2.5)},
        // div and mod truncate towards zero; a float is rounded (halves to even) first.
        {7, TScriptOp::IntDivide, 2, 3},
        {-7, TScriptOp::IntDivide, 2, -3},
        {-7, TScriptOp::Modulus, 2, -1},
        {7.5, TScriptOp::IntDivide, 2, 4},
        {6.5, TScriptOp::IntDivide, 1, 6},
        // Texts: concatenation, or numbers read with the decimal comma.
        {"a", TScriptOp::Add, "b", "ab"},
        {"1,5", TScriptOp::Add, 1, 2.5},
        {2, TScriptOp::Multiply, "3", 6.0},
        {"10", TScriptOp::Subtract, "4", 6.0},
        // Unassigned is 0 or ''.
        {V(), TScriptOp::Add, 1, 1},
        {V(), TScriptOp::Add, "a", "a"},
        {"a", TScriptOp::Add, V(), "a"},
        {V(), TScriptOp::Add, V(), 0},
        // Booleans count -1 in arithmetic; logic on two Booleans stays Boolean.
        {true, TScriptOp::Add, 1, 0},
        {true, TScriptOp::And, false, false},
        {true, TScriptOp::Or, false, true},
        {true, TScriptOp::Xor, true, false},
        {"True", TScriptOp::And, true, true},
        {6, TScriptOp::And, 3, 2},
        {6, TScriptOp::Or, 3, 7},
        {6, TScriptOp::Xor, 3, 5},
        {1, TScriptOp::Shl, 4, 16},
        {-1, TScriptOp::Shr, 28, 15},
        {V(qint64(-1)), TScriptOp::Shr, 60, V(qint64(15))},
        // Null propagates through every arithmetic and logical operator.
        {V::Null(), TScriptOp::Add, 1, V::Null()},
        {1, TScriptOp::Multiply, V::Null(), V::Null()},
        {"a", TScriptOp::Add, V::Null(), V::Null()},
        {V::Null(), TScriptOp::And, true, V::Null()},
        {V::Null(), TScriptOp::IntDivide, 0, V::Null()},
        // Dates: date + days is a date, the distance of two dates is days.
        {Dt(2020, 2, 28), TScriptOp::Add, 2, Dt(2020, 3, 1)},
        {Dt(2020, 3, 1), TScriptOp::Subtract, 1, Dt(2020, 2, 29)},
        {Dt(2020, 3, 1), TScriptOp::Subtract, Dt(2020, 2, 1), 29.0},
        // Comparisons as operators give Booleans.
        {2, TScriptOp::Less, 2.5, true},
        {V::Null(), TScriptOp::Equal, V::Null(), true},
    };
    for (const BinaryCase& c : cases) {
        const V r = Scriptvalue::BinaryOp(c.Op, c.Left, c.Right);
        // Identical also looks at the kind. Comparing with the script's own = would accept 2 for
        // 2.0 and let a wrong result kind pass.
        EXPECT_TRUE(r.Identical(c.Expected))
            << Show(c.Left) << ' ' << OpName(c.Op) << ' ' << Show(c.Right) << " gave " << Show(r) << ", expected "
            << Show(c.Expected);
    }
}

// The loose Null rules: Null equals only Null and is below every other
// value; Unassigned compares as the other side's zero.
TEST(Scriptvalue, ComparisonsFollowTheLooseNullRules)
{
    // Results holds one letter per operator, T for true. Three patterns cover the outcomes: TFFTFT
    // for equal, FTTTFF for left below right, FTFFTT for left above right.
    struct Case
    {
        V Left;
        V Right;
        // =, <>, <, <=, >, >=
        const char* Results;
    };
    // Unassigned next to -1 counts as 0 and is therefore above it. True equals -1 next to an
    // Integer, yet False is below True when both sides are Booleans, so those are not compared as
    // 0 and -1. The two largest Int64 values differ by 1 and would become equal if they were
    // compared as doubles.
    const Case cases[] = {
        {V::Null(), V::Null(), "TFFTFT"},
        {V::Null(), 1, "FTTTFF"},
        {1, V::Null(), "FTFFTT"},
        {V::Null(), -1000, "FTTTFF"},
        {V::Null(), "", "FTTTFF"},
        {V::Null(), V(), "FTTTFF"},
        {V(), V(), "TFFTFT"},
        {V(), 0, "TFFTFT"},
        {V(), "", "TFFTFT"},
        {V(), -1, "FTFFTT"},
        {V(), false, "TFFTFT"},
        {1, 2, "FTTTFF"},
        {2, 2.0, "TFFTFT"},
        {Curr(2.5), 2.5, "TFFTFT"},
        {Curr(2.5), 3, "FTTTFF"},
        {V(qint64(1) << 53), double(qint64(1) << 53), "TFFTFT"},
        {V(std::numeric_limits<qint64>::max()), V(std::numeric_limits<qint64>::max() - 1), "FTFFTT"},
        // Texts compare case-sensitively by character code.
        {"a", "b", "FTTTFF"},
        {"B", "a", "FTTTFF"},
        {"abc", "abc", "TFFTFT"},
        {"ab", "abc", "FTTTFF"},
        // A text next to a number is read as a number, next to a date as a date.
        {"10", 10, "TFFTFT"},
        {"9", 10, "FTTTFF"},
        {"1,5", 1.5, "TFFTFT"},
        {"01/02/2020", Dt(2020, 2, 1), "TFFTFT"},
        {false, true, "FTTTFF"},
        {"True", true, "TFFTFT"},
        {true, -1, "TFFTFT"},
        {Dt(2020, 1, 1), Dt(2020, 1, 2), "FTTTFF"},
    };
    // Same order as the letters in Results: the loop below uses one index for both, so changing
    // one list means changing the other and the bound of 6.
    const TScriptOp ops[] = {TScriptOp::Equal, TScriptOp::NotEqual,    TScriptOp::Less,
                             TScriptOp::LessEqual, TScriptOp::Greater, TScriptOp::GreaterEqual};
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            const bool expected = c.Results[i] == 'T';
            EXPECT_EQ(Scriptvalue::Compare(ops[i], c.Left, c.Right), expected)
                << Show(c.Left) << ' ' << OpName(ops[i]) << ' ' << Show(c.Right);
        }
    }
}

// Each row is a call that must raise an error. Kind names the handler that has to receive it, and
// Message, where filled in, the exact text.
TEST(Scriptvalue, OperatorErrorsRaiseTheRuntimeErrors)
{
    // The rows that use array and maxInt64 capture them by reference, which holds because they run
    // before this function returns.
    const V array = Variants::VarArrayOf({1, 2});
    const qint64 maxInt64 = std::numeric_limits<qint64>::max();
    struct Case
    {
        // The call is stored rather than made here, so that it raises inside the try block of the
        // loop and not while the table is being built.
        std::function<void()> Run;
        const char* Kind;
        QString Message; // empty: not checked
    };
    // Some rows fail for a less visible reason. "1.5" is no number when the decimal sign is a
    // comma. 1 mod 0.2 rounds 0.2 to 0 before dividing. 0.0 / 0 has a different message from 1 /
    // 0. The lowest Int64 has no positive counterpart, so both dividing it by -1 and negating it
    // overflow.
    const Case cases[] = {
        {[] { Scriptvalue::BinaryOp(TScriptOp::Add, "abc", 1); }, "cast",
         QStringLiteral("Could not convert variant of type (String) into type (Double)")},
        {[] { Scriptvalue::BinaryOp(TScriptOp::Multiply, 2, "1.5"); }, "cast", {}},
        {[] { Scriptvalue::Compare(TScriptOp::Equal, "abc", 1); }, "cast", {}},
        {[] { Scriptvalue::Compare(TScriptOp::Less, "x", true); }, "cast",
         QStringLiteral("Could not convert variant of type (String) into type (Boolean)")},
        {[] { Scriptvalue::BinaryOp(TScriptOp::IntDivide, 1, 0); }, "math", QStringLiteral("Division by zero")},
        {[] { Scriptvalue::BinaryOp(TScriptOp::Modulus, 1, 0.2); }, "math", QStringLiteral("Division by zero")},
        {[] { Scriptvalue::BinaryOp(TScriptOp::Divide, 1, 0); }, "math",
         QStringLiteral("Floating point division by zero")},
        {[] { Scriptvalue::BinaryOp(TScriptOp::Divide, 0.0, 0); }, "math",
         QStringLiteral("Invalid floating point operation")},
        {[] { Scriptvalue::BinaryOp(TScriptOp::Divide, Curr(1), 0); }, "math", {}},
        {[&] { Scriptvalue::BinaryOp(TScriptOp::Add, array, 1); }, "op",
         QStringLiteral("Invalid variant operation")},
        {[&] { Scriptvalue::Compare(TScriptOp::Equal, array, array); }, "op", {}},
        {[&] { Scriptvalue::BinaryOp(TScriptOp::Add, V(maxInt64), 1); }, "overflow",
         QStringLiteral("Variant overflow")},
        {[&] { Scriptvalue::BinaryOp(TScriptOp::IntDivide, V(std::numeric_limits<qint64>::min()), -1); },
         "overflow", {}},
        {[] { Scriptvalue::UnaryOp(Scriptvalue::TScriptUnaryOp::Negate, V(std::numeric_limits<qint64>::min())); },
         "overflow", {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        try {
            c.Run();
            // Reached only when the call returned normally; without it a row that raises nothing
            // would pass unnoticed.
            ADD_FAILURE() << "case " << i << " raised nothing";
        } catch (const EVariantTypeCastError& e) {
            // Each handler compares the row's Kind with its own name, so an error of the wrong
            // class fails here even if its text is right. An exception that none of the handlers
            // takes leaves the loop and the remaining rows do not run.
            EXPECT_STREQ(c.Kind, "cast") << "case " << i;
            if (!c.Message.isEmpty()) {
                EXPECT_EQ(e.Message(), c.Message) << "case " << i;
            }
        } catch (const EVariantInvalidOpError& e) {
            EXPECT_STREQ(c.Kind, "op") << "case " << i;
            if (!c.Message.isEmpty()) {
                EXPECT_EQ(e.Message(), c.Message) << "case " << i;
            }
        } catch (const EVariantOverflowError& e) {
            EXPECT_STREQ(c.Kind, "overflow") << "case " << i;
            if (!c.Message.isEmpty()) {
                EXPECT_EQ(e.Message(), c.Message) << "case " << i;
            }
        } catch (const EMathError& e) {
            EXPECT_STREQ(c.Kind, "math") << "case " << i;
            if (!c.Message.isEmpty()) {
                EXPECT_EQ(e.Message(), c.Message) << "case " << i;
            }
        }
    }
}

TEST(Scriptvalue, UnaryOperators)
{
    using Scriptvalue::TScriptUnaryOp;
    EXPECT_TRUE(Scriptvalue::UnaryOp(TScriptUnaryOp::Negate, 5).Identical(-5));
    // The lowest Integer, -2147483648, negates to 2147483648, which no longer fits an Integer, so
    // the result widens to Int64. The lowest Int64 has no wider kind to go to and raises an
    // overflow instead.
    EXPECT_TRUE(Scriptvalue::UnaryOp(TScriptUnaryOp::Negate, std::numeric_limits<qint32>::min())
                    .Identical(V(-qint64(std::numeric_limits<qint32>::min()))));
    EXPECT_TRUE(Scriptvalue::UnaryOp(TScriptUnaryOp::Negate, Curr(1.5)).Identical(Curr(-1.5)));
    // A text operand is read as a number first, with the decimal comma, and the result is a
    // Double.
    EXPECT_TRUE(Scriptvalue::UnaryOp(TScriptUnaryOp::Negate, "2,5").Identical(-2.5));
    EXPECT_TRUE(Scriptvalue::UnaryOp(TScriptUnaryOp::Negate, V::Null()).IsNull());
    EXPECT_TRUE(Scriptvalue::UnaryOp(TScriptUnaryOp::Not, true).Identical(false));
    // On an Integer, not flips the bits: 0 becomes -1. Only a Boolean operand gives a Boolean
    // back.
    EXPECT_TRUE(Scriptvalue::UnaryOp(TScriptUnaryOp::Not, 0).Identical(-1));
    EXPECT_TRUE(Scriptvalue::UnaryOp(TScriptUnaryOp::Not, V::Null()).IsNull());
}

TEST(Scriptvalue, ConversionsFollowTheRuntimeCasts)
{
    // ToInteger: halves to even, texts as integers or numbers.
    const std::pair<V, int> toInteger[] = {
        {2.5, 2},   {3.5, 4},     {-2.5, -2},  {"42", 42}, {" 42", 42}, {"2,5", 2},   {"$10", 16},
        {true, -1}, {false, 0},   {V(), 0},    {Curr(2.5), 2}, {Curr(3.5), 4}, {V(qint64(7)), 7},
    };
    // "2,5" is not an integer text, so it is read as a number and then rounded to the even 2, just
    // as 2.5 is. "$10" is read as hexadecimal, 16.
    for (const auto& [v, expected] : toInteger)
        EXPECT_EQ(v.ToInteger(), expected) << Show(v);

    const std::pair<V, QString> toString[] = {
        {1.5, QStringLiteral("1,5")},
        {0.1, QStringLiteral("0,1")},
        {V(qint64(1) << 40), QStringLiteral("1099511627776")},
        {true, QStringLiteral("True")},
        {Curr(2.5), QStringLiteral("2,5")},
        {Dt(2020, 2, 1), QStringLiteral("01/02/2020")},
        {V(), QString()},
    };
    for (const auto& [v, expected] : toString)
        EXPECT_EQ(v.ToString(), expected) << Show(v);

    EXPECT_TRUE(V("True").ToBoolean());
    EXPECT_FALSE(V("0").ToBoolean());
    // Anything other than zero is True, without rounding first: 0.5 rounded to the even integer
    // would be 0 and give False.
    EXPECT_TRUE(V(0.5).ToBoolean());
    EXPECT_DOUBLE_EQ(V("1,25").ToDouble(), 1.25);
    // The raw value counts ten-thousandths: 1,23456 rounds to 1,2346, stored as 12346.
    EXPECT_EQ(V("1,23456").ToCurrency(), Currency::FromRaw(12346));
    EXPECT_DOUBLE_EQ(V("01/02/2020").ToDateTime(), Sysutils::EncodeDate(2020, 2, 1));

    // The settings decide how texts read.
    const TFormatSettings invariant = TFormatSettings::Invariant();
    // The same text raises a cast error under the default settings, where the comma is the decimal
    // sign. BinaryOp takes the settings too, and must use them for its text operands.
    EXPECT_DOUBLE_EQ(V("1.25").ToDouble(invariant), 1.25);
    EXPECT_EQ(V(1.5).ToString(invariant), QStringLiteral("1.5"));
    EXPECT_TRUE(Scriptvalue::BinaryOp(TScriptOp::Add, "1.5", 1, invariant).Identical(2.5));

    // Null converts to nothing (strict), VarToStr is the lenient exception.
    EXPECT_EQ(Variants::VarToStr(V::Null()), QString());
    EXPECT_EQ(Variants::VarToStrDef(V::Null(), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(Variants::VarToStr(7), QStringLiteral("7"));
}

// Covers values that cannot be read as the target type at all, and then values that can be read
// but are too large for it. The two raise different exception classes.
TEST(Scriptvalue, FailedConversionsNameBothTypes)
{
    // Each text is only the end of the message; the common beginning is added at the comparison
    // below.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { (void)V::Null().ToInteger(); }, QStringLiteral("(Null) into type (Integer)")},
        {[] { (void)V::Null().ToString(); }, QStringLiteral("(Null) into type (String)")},
        {[] { (void)V::Null().ToBoolean(); }, QStringLiteral("(Null) into type (Boolean)")},
        {[] { (void)V("x").ToInteger(); }, QStringLiteral("(String) into type (Integer)")},
        {[] { (void)V("x").ToInt64(); }, QStringLiteral("(String) into type (Int64)")},
        {[] { (void)V("1.5").ToDouble(); }, QStringLiteral("(String) into type (Double)")},
        {[] { (void)V("x").ToCurrency(); }, QStringLiteral("(String) into type (Currency)")},
        {[] { (void)V("32/01/2020").ToDateTime(); }, QStringLiteral("(String) into type (Date)")},
        {[] { (void)Variants::VarArrayOf({1}).ToDouble(); }, QStringLiteral("(Array Variant) into type (Double)")},
    };
    for (const auto& [run, tail] : cases) {
        try {
            run();
            ADD_FAILURE() << "no error for " << tail.toStdString();
        } catch (const EVariantTypeCastError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Could not convert variant of type ") + tail);
        }
    }
    // 1e10 and 2 to the power 40 both exceed the Integer maximum of 2147483647, so ToInteger must
    // raise rather than wrap or cut off bits.
    EXPECT_THROW((void)V(1e10).ToInteger(), EVariantOverflowError);
    EXPECT_THROW((void)V(qint64(1) << 40).ToInteger(), EVariantOverflowError);
    EXPECT_THROW((void)V(1e300).ToInt64(), EVariantOverflowError);
    EXPECT_THROW((void)V(1e300).ToCurrency(), EVariantOverflowError);
}

TEST(Scriptvalue, VarTypeCodes)
{
    using namespace Variants;
    // An array's code is two flags combined: varArray and the kind of its items. The cast is
    // needed because combining them gives a wider integer than the quint16 of the pair.
    const std::pair<V, quint16> cases[] = {
        {V(), varEmpty},        {V::Null(), varNull},      {true, varBoolean},
        {1, varInteger},        {V(qint64(1)), varInt64},  {1.0, varDouble},
        {Curr(1), varCurrency}, {Dt(2020, 1, 1), varDate}, {"x", varString},
        {VarArrayOf({}), quint16(varArray | varVariant)},
    };
    for (const auto& [v, code] : cases)
        EXPECT_EQ(VarType(v), code) << Show(v);
    EXPECT_EQ(Scriptvalue::VarTypeName(varUString), QStringLiteral("UnicodeString"));
    EXPECT_TRUE(VarIsOrdinal(true));
    // Looks at the kind and not at the content: "1" could be read as a number but is a String.
    EXPECT_FALSE(VarIsNumeric("1"));
    // An invalid QDate stands for no date and becomes Null, not Unassigned or day zero.
    EXPECT_TRUE(V::FromQDate(QDate()).IsNull());
    EXPECT_TRUE(V::FromQDate(QDate(2020, 2, 1)).Identical(Dt(2020, 2, 1)));
}

// Arrays are values: a copy does not see later writes to the original.
TEST(Scriptvalue, ArraysHaveValueSemantics)
{
    V a = Variants::VarArrayOf({1, "x", V::Null()});
    V b = a;
    // Writing through b must leave a as it was, even if both shared their items after the copy.
    b.SetArrayItem(0, 99);
    EXPECT_TRUE(a.ArrayItem(0).Identical(1));
    EXPECT_TRUE(b.ArrayItem(0).Identical(99));
    EXPECT_FALSE(a.Identical(b));
    EXPECT_EQ(a.ArrayLength(), 3);
    // Valid indexes run from 0 to 2 here. Writing at index 3 raises as well, so assigning an item
    // does not lengthen the array.
    EXPECT_THROW((void)a.ArrayItem(3), EVariantBadIndexError);
    EXPECT_THROW((void)a.ArrayItem(-1), EVariantBadIndexError);
    EXPECT_THROW(b.SetArrayItem(3, 0), EVariantBadIndexError);
    EXPECT_THROW((void)V(1).ArrayLength(), EVariantInvalidOpError);
    EXPECT_EQ(Variants::VarArrayCreate(4).ArrayLength(), 4);
    // New items start as Unassigned, not Null, so in arithmetic they count as 0 instead of making
    // the result Null.
    EXPECT_TRUE(Variants::VarArrayCreate(4).ArrayItem(3).IsUnassigned());
}

TEST(Scriptvalue, CopiesAndMovesKeepTheValue)
{
    // Checked while compiling, so a larger member breaks the build rather than a test run.
    static_assert(sizeof(TScriptValue) <= 32, "a script value should stay small");
    V s = QStringLiteral("tekst");
    V n = 5;
    // The following assignments change the kind held by an existing value, in both directions, so
    // the old content has to be released and the new one set up in the same object.
    n = s; // number slot takes a string
    EXPECT_TRUE(n.Identical(QStringLiteral("tekst")));
    s = 2.5; // string slot takes a number
    EXPECT_TRUE(s.Identical(2.5));
    V moved = std::move(n);
    EXPECT_TRUE(moved.Identical(QStringLiteral("tekst")));
    EXPECT_TRUE(n.IsUnassigned()); // NOLINT(bugprone-use-after-move): the moved-from state is defined
    V arr = Variants::VarArrayOf({1});
    // alias is arr itself, so the assignment below has one object on both sides. An assignment
    // that released the old items before copying the new ones would leave nothing to copy.
    const V& alias = arr;
    arr = alias; // self-assignment keeps the items
    EXPECT_EQ(arr.ArrayLength(), 1);
    // Replacing an array by Null must drop its items along with the kind.
    arr = V::Null();
    EXPECT_TRUE(arr.IsNull());
}

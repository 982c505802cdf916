/*
 * Runs the script built-ins straight from their table entries, with no script compiled, and
 * compares results, changed arguments and raised errors with fixed values. Call looks a name up
 * and gives the entry's Handler a span over an argument vector; Show turns a value into text for
 * failure messages. Results and errors are tested through Call, which works on its own copy of the
 * arguments. Var parameters come back in the argument slots, so the tests for those run Handler on
 * a vector they keep and read afterwards.
 */
#include "script/Scriptbuiltins.h"

#include "rtl/Datetime.h"
#include "script/Scriptlibs.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using V = TScriptValue;

// Neither MinArgs nor default values are applied here, so a row such as Copy with "abcdef" and 3
// reaches the handler with two slots. The arguments come in by value: what a handler writes to
// them is lost on return. An unknown name throws with that name instead of calling through a null
// pointer.
V Call(const char* name, std::vector<V> args)
{
    const TScriptBuiltin* b = Scriptbuiltins::Find(QString::fromLatin1(name));
    if (!b)
        throw std::runtime_error(std::string("no built-in ") + name);
    return b->Handler(std::span<V>(args));
}

V Dt(int y, int m, int d)
{
    return V::FromDateTime(Sysutils::EncodeDate(y, m, d));
}

// Null and arrays are answered first, so ToString is not called for them. The kind goes in front
// of the text because an Integer 2 and an Int64 2 read the same otherwise, and a failure message
// would show no difference.
std::string Show(const V& v)
{
    if (v.IsNull())
        return "Null";
    if (v.IsArray())
        return "[array]";
    return (v.KindName() + QLatin1Char(' ') + v.ToString()).toStdString();
}

} // namespace

// Neighbours must compare strictly less without regard to case, which rules out wrong order as
// well as two names that differ only in case.
TEST(Scriptbuiltins, TableIsSortedAndFoundWithoutRegardToCase)
{
    const auto all = Scriptbuiltins::All();
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(QString::fromLatin1(all[i - 1].Name).compare(QString::fromLatin1(all[i].Name), Qt::CaseInsensitive), 0)
            << all[i - 1].Name << " before " << all[i].Name;
    for (const char* name : {"Abs", "abs", "VARTYPE", "YearOf", "strtointdef"})
        EXPECT_NE(Scriptbuiltins::Find(QString::fromLatin1(name)), nullptr) << name;
    // Ab is a prefix of Abs and Absx an extension of it, so a search that settles for a partial
    // match would wrongly find them.
    for (const char* name : {"", "Ab", "Absx", "Zzz", "Punt"})
        EXPECT_EQ(Scriptbuiltins::Find(QString::fromLatin1(name)), nullptr) << name;
    // Abs has to stay the first entry: a new built-in that sorts before it moves this index.
    EXPECT_EQ(Scriptbuiltins::IndexOf(u"Abs"), 0);
    EXPECT_EQ(Scriptbuiltins::IndexOf(u"Unknown"), -1);
}

// Every declaration text must parse and agree with its entry, or the
// compiler could not declare the built-in.
TEST(Scriptbuiltins, DeclarationsParseAndMatchTheirEntries)
{
    for (const TScriptBuiltin& b : Scriptbuiltins::All()) {
        TScriptProcDecl decl;
        QString error;
        // An assert, because decl cannot be relied on after a failed parse.
        ASSERT_TRUE(Scriptlibs::ParseDeclaration(QString::fromLatin1(b.Declaration), decl, error))
            << b.Declaration << ": " << error.toStdString();
        // Unlike the lookup, this comparison is case-sensitive: declaration and entry must spell
        // the name alike.
        EXPECT_EQ(decl.Name, QString::fromLatin1(b.Name));
        // MinArgs may be lower than the parameter count, since Inc and IncMonth can be called
        // without their last argument. If it were higher, a call that fills every parameter would
        // still count as too short.
        EXPECT_LE(b.MinArgs, decl.Params.size()) << b.Name;
        EXPECT_NE(b.Handler, nullptr) << b.Name;
    }
}

TEST(Scriptbuiltins, ConstantsHoldTheVarTypeCodes)
{
    // Asked for in capitals to show that constants, too, are found without regard to case.
    ASSERT_NE(Scriptbuiltins::FindConstant(u"VARINTEGER"), nullptr);
    EXPECT_TRUE(Scriptbuiltins::FindConstant(u"varInteger")->Value.Identical(3));
    EXPECT_TRUE(Scriptbuiltins::FindConstant(u"varString")->Value.Identical(256));
    EXPECT_TRUE(Scriptbuiltins::FindConstant(u"varArray")->Value.Identical(0x2000));
    EXPECT_TRUE(Scriptbuiltins::FindConstant(u"MaxInt")->Value.Identical(2147483647));
    EXPECT_EQ(Scriptbuiltins::FindConstant(u"Null"), nullptr);
}

TEST(Scriptbuiltins, FunctionsGiveTheRuntimeResults)
{
    // The C++ type of a literal picks the kind of the value: 2 is an Integer, 2.0 a Double and
    // V(qint64(2)) an Int64. Expected therefore states the kind of the result as well as its
    // number.
    struct Case
    {
        const char* Name;
        std::vector<V> Args;
        V Expected;
    };
    // Currency::FromRaw counts ten-thousandths, so 25000 is 2.5 and rounds to the even 2, while
    // 35000 is 3.5 and rounds to 4. Texts use a decimal comma and a point for thousands: 1234.56
    // under "#,##0.0" gives "1.234,6". String positions start at 1; Copy takes start 0 as 1 and
    // cuts a count that runs past the end. IncMonth keeps to the last day of a shorter month, so
    // 31 January 2020 plus one month is 29 February.
    const Case cases[] = {
        // Rounding: Round halves to even, Trunc towards zero, exact on Currency.
        {"Round", {2.5}, V(qint64(2))},
        {"Round", {3.5}, V(qint64(4))},
        {"Round", {-2.5}, V(qint64(-2))},
        {"Round", {-2.6}, V(qint64(-3))},
        {"Round", {Currency::FromRaw(25000)}, V(qint64(2))},
        {"Round", {Currency::FromRaw(35000)}, V(qint64(4))},
        {"Round", {"2,5"}, V(qint64(2))},
        {"Trunc", {2.9}, V(qint64(2))},
        {"Trunc", {-2.9}, V(qint64(-2))},
        {"Trunc", {(4995 + 5) / 10.0}, V(qint64(500))},
        {"Trunc", {Currency::FromRaw(-29999)}, V(qint64(-2))},
        {"Int", {-2.75}, -2.0},
        {"Frac", {-2.75}, -0.75},
        {"Frac", {Currency::FromRaw(27500)}, Currency::FromRaw(7500)},
        // Kinds are kept where the runtime overloads.
        {"Abs", {-3}, 3},
        {"Abs", {-2.5}, 2.5},
        // The lowest Integer has no Integer opposite: its absolute value is
        // the Int64 2147483648, never the negative number itself.
        {"Abs", {std::numeric_limits<int>::min()}, V(qint64(2147483648LL))},
        {"Abs", {Currency::FromRaw(-15000)}, Currency::FromRaw(15000)},
        {"Abs", {"-1,5"}, 1.5},
        {"Min", {3, 2}, 2},
        {"Max", {3, 2.5}, 3.0},
        {"Max", {Currency::FromRaw(10000), 2}, Currency(2)},
        {"Min", {V(qint64(5)), 7}, V(qint64(5))},
        {"Sqr", {7}, 49},
        {"Sqr", {1.5}, 2.25},
        {"Sqrt", {16}, 4.0},
        {"Power", {2, 10}, 1024.0},
        {"Odd", {3}, true},
        {"Odd", {-4}, false},
        // Variants.
        {"VarType", {V::Null()}, 1},
        {"VarType", {"x"}, 256},
        {"VarIsNull", {V::Null()}, true},
        {"VarIsNull", {V()}, false},
        {"VarIsEmpty", {V()}, true},
        {"VarIsClear", {V::Null()}, true},
        {"VarToStr", {V::Null()}, QString()},
        {"VarToStrDef", {V::Null(), "-"}, "-"},
        {"GetArrayLength", {Variants::VarArrayOf({1, 2, 3})}, 3},
        {"Length", {Variants::VarArrayOf({1, 2})}, 2},
        {"Length", {"abc"}, 3},
        {"Length", {123}, 3},
        {"Length", {V()}, 0},
        // Numbers and texts.
        {"IntToStr", {V(qint64(-12))}, "-12"},
        {"IntToHex", {255, 4}, "00FF"},
        {"StrToInt", {" 42"}, 42},
        {"StrToIntDef", {"x", 7}, 7},
        {"StrToIntDef", {"8", 7}, 8},
        {"StrToInt64", {"9999999999"}, V(qint64(9999999999))},
        {"FloatToStr", {1.5}, "1,5"},
        {"FloatToStr", {20000.0 / 3}, "6666,66666666667"},
        {"StrToFloat", {"1,5"}, 1.5},
        {"StrToFloatDef", {"x", 2.5}, 2.5},
        {"FormatFloat", {"0.00", 2.375}, "2,38"},
        {"FormatFloat", {"#,##0.0", 1234.56}, "1.234,6"},
        {"CurrToStr", {Currency::FromRaw(12345)}, "1,2345"},
        {"Format", {"%d-%s-%.2f", Variants::VarArrayOf({3, "x", 1.5})}, "3-x-1,50"},
        {"Format", {"%5.1f%%", Variants::VarArrayOf({V(qint64(7)) / V(2)})}, "  3,5%"},
        {"Format", {"%s|%d", Variants::VarArrayOf({V(), V(qint64(1) << 40)})}, "|1099511627776"},
        {"Copy", {"abcdef", 2, 3}, "bcd"},
        {"Copy", {"abcdef", 0, 2}, "ab"},
        {"Copy", {"abcdef", 5, 100}, "ef"},
        {"Copy", {"abcdef", 7, 1}, ""},
        {"Copy", {"abcdef", 2, -1}, ""},
        {"Copy", {"abcdef", 3}, "cdef"},
        {"Pos", {"cd", "abcdef"}, 3},
        {"Pos", {"x", "abcdef"}, 0},
        {"Pos", {"", "abcdef"}, 0},
        {"UpperCase", {"abcé"}, "ABCé"},
        {"AnsiUpperCase", {"abcé"}, "ABCÉ"},
        {"LowerCase", {"ABC"}, "abc"},
        {"Trim", {"  a b \t"}, "a b"},
        {"TrimLeft", {"  a "}, "a "},
        {"TrimRight", {"  a "}, "  a"},
        {"QuotedStr", {"it's"}, "'it''s'"},
        {"CompareText", {"abc", "ABC"}, 0},
        {"SameText", {"abc", "ABD"}, false},
        {"StringOfChar", {"*", 3}, "***"},
        {"StringOfChar", {"*", -1}, ""},
        {"Chr", {65}, "A"},
        {"Ord", {"A"}, 65},
        {"Ord", {true}, 1},
        {"Ord", {7}, 7},
        // Dates.
        {"DateToStr", {Dt(2020, 2, 1)}, "01/02/2020"},
        {"StrToDate", {"1/2/2020"}, Dt(2020, 2, 1)},
        {"IncMonth", {Dt(2020, 1, 31), 1}, Dt(2020, 2, 29)},
        {"IncMonth", {Dt(2020, 1, 31)}, Dt(2020, 2, 29)},
        {"IncMonth", {Dt(2020, 3, 31), -1}, Dt(2020, 2, 29)},
        {"IncDay", {Dt(2020, 2, 28), 2}, Dt(2020, 3, 1)},
        {"EncodeDate", {2021, 9, 1}, Dt(2021, 9, 1)},
        {"FormatDateTime", {"yyyy-mm-dd", Dt(2021, 9, 1)}, "2021-09-01"},
        {"DayOfWeek", {Dt(2021, 9, 5)}, 1},
        {"YearOf", {Dt(2021, 9, 5)}, 2021},
        {"MonthOf", {Dt(2021, 9, 5)}, 9},
        {"DayOf", {Dt(2021, 9, 5)}, 5},
    };
    for (const Case& c : cases) {
        V r;
        // A raised Exception is reported under the name of its row and the loop goes on, so one
        // failing built-in does not hide the rows after it.
        try {
            r = Call(c.Name, c.Args);
        } catch (const Exception& e) {
            ADD_FAILURE() << c.Name << " raised " << e.Message().toStdString();
            continue;
        }
        EXPECT_TRUE(r.Identical(c.Expected)) << c.Name << " gave " << Show(r) << ", expected " << Show(c.Expected);
    }
}

TEST(Scriptbuiltins, ClockFunctionsReadTheClock)
{
    // Date is read before Now, so that Now cannot be the smaller one while the clock runs forward.
    // If midnight falls between the two calls, the difference is slightly over 1, which the margin
    // of 1e-6 day (about 0.09 second) allows for.
    const V date = Call("Date", {});
    const V now = Call("Now", {});
    ASSERT_TRUE(date.IsDateTime());
    ASSERT_TRUE(now.IsDateTime());
    EXPECT_EQ(date.RawDouble(), std::floor(date.RawDouble()));
    EXPECT_GE(now.RawDouble(), date.RawDouble());
    EXPECT_LT(now.RawDouble() - date.RawDouble(), 1.0 + 1e-6);
}

TEST(Scriptbuiltins, VarParametersAreWrittenBack)
{
    std::vector<V> inc{5};
    Scriptbuiltins::Find(u"Inc")->Handler(inc);
    EXPECT_TRUE(inc[0].Identical(6));
    std::vector<V> inc2{5, 10};
    Scriptbuiltins::Find(u"Inc")->Handler(inc2);
    EXPECT_TRUE(inc2[0].Identical(15));
    std::vector<V> dec{2.5};
    Scriptbuiltins::Find(u"Dec")->Handler(dec);
    EXPECT_TRUE(dec[0].Identical(1.5));
    // Inc leaves Null as it is and raises nothing, whereas Trunc refuses Null.
    std::vector<V> incNull{V::Null()};
    Scriptbuiltins::Find(u"Inc")->Handler(incNull);
    EXPECT_TRUE(incNull[0].IsNull());

    struct TextCase
    {
        const char* Name;
        std::vector<V> Args;
        // Index of the argument that is written back: 0 for Delete, 1 for Insert, whose first
        // argument is the text to put in.
        int Slot;
        const char* Expected;
    };
    // Delete with start 0 removes nothing, unlike Copy, which reads 0 as 1. Insert moves a
    // position outside the text to the nearest end: 0 gives "XYabc" and 10 gives "abcXY".
    const TextCase texts[] = {
        {"Delete", {"abcdef", 2, 3}, 0, "aef"},
        {"Delete", {"abcdef", 5, 100}, 0, "abcd"},
        {"Delete", {"abcdef", 0, 2}, 0, "abcdef"},
        {"Delete", {"abcdef", 7, 1}, 0, "abcdef"},
        {"Delete", {"abcdef", 2, 0}, 0, "abcdef"},
        {"Insert", {"XY", "abc", 2}, 1, "aXYbc"},
        {"Insert", {"XY", "abc", 0}, 1, "XYabc"},
        {"Insert", {"XY", "abc", 10}, 1, "abcXY"},
    };
    for (const TextCase& c : texts) {
        // The handler writes into its arguments and the table is const, so each row works on a
        // copy.
        std::vector<V> args = c.Args;
        Scriptbuiltins::Find(QString::fromLatin1(c.Name))->Handler(args);
        EXPECT_EQ(args[size_t(c.Slot)].ToString(), QString::fromUtf8(c.Expected)) << c.Name << ' ' << Show(c.Args[1]);
    }

    // The three zeros are room for year, month and day. A span cannot grow, so the caller has to
    // supply these slots.
    std::vector<V> decode{Dt(2021, 9, 5), 0, 0, 0};
    Scriptbuiltins::Find(u"DecodeDate")->Handler(decode);
    EXPECT_TRUE(decode[1].Identical(2021));
    EXPECT_TRUE(decode[2].Identical(9));
    EXPECT_TRUE(decode[3].Identical(5));
}

TEST(Scriptbuiltins, BadArgumentsRaiseTheRuntimeErrors)
{
    EXPECT_THROW(Call("StrToInt", {"x"}), EConvertError);
    // The point is not the decimal separator here; "1,5" is the text that converts.
    EXPECT_THROW(Call("StrToFloat", {"1.5"}), EConvertError);
    EXPECT_THROW(Call("StrToDate", {"31/02/2020"}), EConvertError);
    EXPECT_THROW(Call("Sqrt", {-1}), EMathError);
    EXPECT_THROW(Call("Ln", {0}), EMathError);
    // 1e30 is far beyond the Int64 range, which ends near 9.2e18.
    EXPECT_THROW(Call("Round", {1e30}), EMathError);
    EXPECT_THROW(Call("Trunc", {V::Null()}), EVariantTypeCastError);
    // Null raises, while an unassigned value has length 0 in the table above.
    EXPECT_THROW(Call("Length", {V::Null()}), EVariantTypeCastError);
    EXPECT_THROW(Call("GetArrayLength", {"abc"}), EVariantInvalidOpError);
    EXPECT_THROW(Call("Ord", {"ab"}), EVariantTypeCastError);
    // The lowest Int64 has no positive opposite and no wider integer kind to move to, as the
    // lowest Integer has, so this one overflows.
    EXPECT_THROW(Call("Abs", {V(std::numeric_limits<qint64>::min())}), EVariantOverflowError);
    // Format refuses what the runtime's Format refuses.
    EXPECT_THROW(Call("Format", {"%d", Variants::VarArrayOf({true})}), EConvertError);
    EXPECT_THROW(Call("Format", {"%d", Variants::VarArrayOf({"x"})}), EConvertError);
    EXPECT_THROW(Call("Format", {"%d %d", Variants::VarArrayOf({1})}), EConvertError);
    // An unassigned value formats as empty text, but Null is refused.
    EXPECT_THROW(Call("Format", {"%s", Variants::VarArrayOf({V::Null()})}), EVariantTypeCastError);
}

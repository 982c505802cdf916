/*
 * Carries out the routines that scripts call without declaring them, and looks them up by name. A
 * handler gets the call's arguments as a span, converts them through TScriptValue, mostly leaves
 * the work to Sysutils, Dateutils or Variants, and answers a var parameter by overwriting its
 * slot. Table ties each name to its declaration, its least argument count and its handler, so a
 * handler may index the required slots directly but must test a.size() before reading an optional
 * one. IndexOf does a binary search in Table and Find builds on it, so a new routine needs both a
 * handler and an entry at its sorted place.
 */
#include "Scriptbuiltins.h"

#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"

#include <QStringLiteral>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Args = std::span<TScriptValue>;

// --- Numbers -------------------------------------------------------------------

qint64 DoubleToInt64(double value)
{
    // The condition is written as a negated range so that NaN, which fails both comparisons, is
    // rejected too. The upper bound is exclusive because 2^63 is one more than the largest Int64,
    // and casting a value outside the range would be undefined behaviour.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
        throw EMathError(QStringLiteral("Invalid floating point operation"));
    return static_cast<qint64>(value);
}

TScriptValue BTrunc(Args a)
{
    const TScriptValue& x = a[0];
    // Integers and Currency are answered without going through Double, which holds whole numbers
    // exactly only up to 2^53. An Int64 of 9007199254740993 would otherwise come back as
    // 9007199254740992.
    if (x.IsOrdinal())
        return x.ToInt64();
    if (x.Kind() == TScriptKind::Currency)
        return CurrencyRounding::Trunc(x.RawCurrency());
    return DoubleToInt64(std::trunc(x.ToDouble()));
}

TScriptValue BRound(Args a)
{
    const TScriptValue& x = a[0];
    // The same split as in BTrunc: only the remaining kinds are rounded as a Double, and
    // DoubleToInt64 then rejects a result that does not fit.
    if (x.IsOrdinal())
        return x.ToInt64();
    if (x.Kind() == TScriptKind::Currency)
        return CurrencyRounding::Round(x.RawCurrency());
    // nearbyint rounds halves to even in the default rounding mode.
    return DoubleToInt64(std::nearbyint(x.ToDouble()));
}

TScriptValue BInt(Args a)
{
    if (a[0].Kind() == TScriptKind::Currency)
        return CurrencyRounding::Int(a[0].RawCurrency());
    // Unlike BTrunc, the result stays a Double, so there is no Int64 range to check; Int(-2.7) is
    // -2.0.
    return std::trunc(a[0].ToDouble());
}

TScriptValue BFrac(Args a)
{
    if (a[0].Kind() == TScriptKind::Currency)
        return CurrencyRounding::Frac(a[0].RawCurrency());
    const double x = a[0].ToDouble();
    // The fraction keeps the sign of X, since trunc goes towards zero: Frac(-2.75) is -2.75 - (-2)
    // = -0.75.
    return x - std::trunc(x);
}

TScriptValue BAbs(Args a)
{
    const TScriptValue& x = a[0];
    switch (x.Kind()) {
    case TScriptKind::Integer:
        // Widened to 64 bits before abs, because the lowest Integer, -2147483648, has no positive
        // counterpart in 32 bits. FromInteger is then given 2147483648.
        return TScriptValue::FromInteger(std::abs(qint64(x.RawInteger())));
    case TScriptKind::Int64:
        // The lowest Int64 has no wider type to go to, and std::abs of it would be undefined, so
        // it is raised as an overflow.
        if (x.RawInt64() == std::numeric_limits<qint64>::min())
            throw EVariantOverflowError(QStringLiteral("Variant overflow"));
        return std::abs(x.RawInt64());
    case TScriptKind::Currency:
        return x.RawCurrency() < Currency() ? -x.RawCurrency() : x.RawCurrency();
    default: return std::fabs(x.ToDouble());
    }
}

TScriptValue BSqr(Args a)
{
    // A text squares as the number it reads as, not as a concatenation.
    const TScriptValue x = a[0].IsString() ? TScriptValue(a[0].ToDouble()) : a[0];
    // Multiplying through BinaryOp leaves the kind of the result to the script's own operator, as
    // BIncDec does for Inc and Dec.
    return Scriptvalue::BinaryOp(Scriptvalue::TScriptOp::Multiply, x, x);
}

// The kind Min and Max answer in: integers stay integers, Currency stays
// Currency unless a Double is involved.
TScriptValue MinMax(Args a, bool wantMax)
{
    const TScriptValue& x = a[0];
    const TScriptValue& y = a[1];
    if (x.IsOrdinal() && y.IsOrdinal()) {
        const qint64 p = x.ToInt64();
        const qint64 q = y.ToInt64();
        const qint64 r = wantMax ? std::max(p, q) : std::min(p, q);
        // The kind depends on both operands and not on the winner: the larger of an Int64 3 and an
        // Integer 5 is an Int64 5.
        return (x.Kind() == TScriptKind::Int64 || y.Kind() == TScriptKind::Int64) ? TScriptValue(r)
                                                                                 : TScriptValue::FromInteger(r);
    }
    // Currency is chosen only when at least one side is Currency and the other is Currency or an
    // ordinal. Currency against a text, a Double or a DateTime therefore fails this test and is
    // compared as Double below.
    const bool curr = (x.Kind() == TScriptKind::Currency || y.Kind() == TScriptKind::Currency)
                      && (x.Kind() == TScriptKind::Currency || x.IsOrdinal())
                      && (y.Kind() == TScriptKind::Currency || y.IsOrdinal());
    if (curr) {
        const Currency p = x.ToCurrency();
        const Currency q = y.ToCurrency();
        return wantMax ? std::max(p, q) : std::min(p, q);
    }
    const double p = x.ToDouble();
    const double q = y.ToDouble();
    // The winner is returned as a Double even if it came in as another kind: the larger of a
    // Currency 3 and a Double 2.5 is a Double 3.
    return wantMax ? std::max(p, q) : std::min(p, q);
}

TScriptValue BMin(Args a) { return MinMax(a, false); }
TScriptValue BMax(Args a) { return MinMax(a, true); }

TScriptValue BSqrt(Args a)
{
    const double x = a[0].ToDouble();
    if (x < 0)
        throw EMathError(QStringLiteral("Invalid floating point operation"));
    return std::sqrt(x);
}

TScriptValue BPower(Args a)
{
    const double r = std::pow(a[0].ToDouble(), a[1].ToDouble());
    // pow answers NaN where no real result exists, such as a negative base with a fractional
    // exponent (Power(-8, 0.5)). Testing the result covers such cases without examining each
    // combination of arguments.
    if (std::isnan(r))
        throw EMathError(QStringLiteral("Invalid floating point operation"));
    return r;
}

TScriptValue BExp(Args a) { return std::exp(a[0].ToDouble()); }

TScriptValue BLn(Args a)
{
    const double x = a[0].ToDouble();
    // Zero is refused along with the negative numbers, because std::log(0) would give minus
    // infinity instead of an error.
    if (x <= 0)
        throw EMathError(QStringLiteral("Invalid floating point operation"));
    return std::log(x);
}

TScriptValue BPi(Args) { return 3.14159265358979323846; }

// Testing the lowest bit also works for negative numbers in two's complement: -3 & 1 is 1, whereas
// -3 % 2 would be -1.
TScriptValue BOdd(Args a) { return (a[0].ToInt64() & 1) != 0; }

TScriptValue BIncDec(Args a, Scriptvalue::TScriptOp op)
{
    // The span holds only the arguments that were passed, so its size tells whether N was given;
    // Inc(X) steps by 1.
    const TScriptValue step = a.size() > 1 ? a[1] : TScriptValue(1);
    // Slot 0 is the var parameter X and takes the result. If BinaryOp throws, the assignment does
    // not happen and the slot keeps its old value.
    a[0] = Scriptvalue::BinaryOp(op, a[0], step);
    return {};
}

TScriptValue BInc(Args a) { return BIncDec(a, Scriptvalue::TScriptOp::Add); }
TScriptValue BDec(Args a) { return BIncDec(a, Scriptvalue::TScriptOp::Subtract); }

// --- Variants ------------------------------------------------------------------

TScriptValue BVarType(Args a) { return int(a[0].VarType()); }
TScriptValue BVarIsNull(Args a) { return a[0].IsNull(); }
TScriptValue BVarIsEmpty(Args a) { return a[0].IsUnassigned(); }
TScriptValue BVarIsClear(Args a) { return Variants::VarIsClear(a[0]); }
TScriptValue BVarIsArray(Args a) { return a[0].IsArray(); }
TScriptValue BVarIsNumeric(Args a) { return a[0].IsNumeric(); }
TScriptValue BVarToStr(Args a) { return Variants::VarToStr(a[0]); }
TScriptValue BVarToStrDef(Args a) { return Variants::VarToStrDef(a[0], a[1].ToString()); }
// The open array parameter arrives as one array value already, so handing it back is all the work
// there is.
TScriptValue BVarArrayOf(Args a) { return a[0]; }

TScriptValue BGetArrayLength(Args a)
{
    return a[0].ArrayLength();
}

TScriptValue BLength(Args a)
{
    const TScriptValue& x = a[0];
    if (x.IsArray())
        return x.ArrayLength();
    if (x.IsString())
        return int(x.RawString().size());
    // Any other kind is measured by its text, in which a sign counts as well: Length(-12) is 3.
    return int(x.ToString().size());
}

// --- Texts -----------------------------------------------------------------------

TScriptValue BIntToStr(Args a) { return Sysutils::IntToStr(a[0].ToInt64()); }
TScriptValue BIntToHex(Args a)
{
    // The digit count is a minimum width that decides how long the text gets, so it is checked
    // before the text is built.
    Scriptvalue::CheckLength(a[1].ToInteger());
    // The Int64 overload is used whatever the kind of the argument, so a negative Integer is
    // written in 64 bits: IntToHex(-1, 2) gives sixteen F digits.
    return Sysutils::IntToHex(a[0].ToInt64(), a[1].ToInteger());
}
TScriptValue BStrToInt(Args a) { return Sysutils::StrToInt(a[0].ToString()); }
TScriptValue BStrToIntDef(Args a) { return Sysutils::StrToIntDef(a[0].ToString(), a[1].ToInteger()); }
TScriptValue BStrToInt64(Args a) { return Sysutils::StrToInt64(a[0].ToString()); }
TScriptValue BFloatToStr(Args a) { return Sysutils::FloatToStr(a[0].ToDouble()); }
TScriptValue BStrToFloat(Args a) { return Sysutils::StrToFloat(a[0].ToString()); }
TScriptValue BStrToFloatDef(Args a) { return Sysutils::StrToFloatDef(a[0].ToString(), a[1].ToDouble()); }
TScriptValue BFormatFloat(Args a) { return Sysutils::FormatFloat(a[0].ToString(), a[1].ToDouble()); }
TScriptValue BCurrToStr(Args a) { return Sysutils::CurrToStr(a[0].ToCurrency()); }
TScriptValue BFormatCurr(Args a) { return Sysutils::FormatCurr(a[0].ToString(), a[1].ToCurrency()); }
TScriptValue BStrToCurr(Args a) { return Sysutils::StrToCurr(a[0].ToString()); }

// At least as long as Format's result can get: the format, every width and
// precision it names (a '*' as the largest number of the arguments), the
// texts and 32 characters per other argument. Checked against the value
// size limit before the text is made ("%2000000000d" would be gigabytes).
void CheckFormatLength(const QString& format, const TScriptValue& list)
{
    qint64 largestArg = 0;
    qint64 total = format.size();
    // A value that is not an array counts as a single argument, and an unassigned one as none.
    // BFormat reads its list by the same rule, and the two must stay in step for the estimate to
    // cover what is formatted.
    const int n = list.IsArray() ? list.ArrayLength() : (list.IsUnassigned() ? 0 : 1);
    for (int i = 0; i < n; ++i) {
        const TScriptValue& v = list.IsArray() ? list.ArrayItem(i) : list;
        if (v.IsString())
            total += v.RawString().size();
        else
            total += 32;
        if (v.Kind() == TScriptKind::Integer || v.Kind() == TScriptKind::Int64) {
            const qint64 x = v.Kind() == TScriptKind::Integer ? v.RawInteger() : v.RawInt64();
            // Negating the lowest Int64 would overflow, so a negative number is first raised by
            // one: -5 counts as 4, and the lowest Int64 as 9223372036854775807.
            largestArg = std::max(largestArg, x < 0 ? -(x + 1) : x);
        }
    }
    // Each number read from the format is held at 2^40. Without the cap a long run of digits would
    // overflow in number * 10; with it the product stays near 1.1 * 10^13.
    constexpr qint64 Cap = qint64(1) << 40;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) != QLatin1Char('%'))
            continue;
        // Reads one specifier from the character after '%' up to its type letter. "%-10.3f" adds
        // 10 and 3 and stops at 'f'. In "%%" the second '%' ends the loop at once, and the outer
        // loop then steps over it, so it does not start a specifier of its own.
        for (++i; i < format.size(); ++i) {
            const QChar c = format.at(i);
            if (c.isDigit()) {
                qint64 number = 0;
                while (i < format.size() && format.at(i).isDigit()) {
                    number = std::min(Cap, number * 10 + format.at(i).digitValue());
                    ++i;
                }
                // The digit loop stops on the character after the number, and the for loop is
                // about to advance again. Without this step back, "%5d%9d" would skip the 'd', end
                // on the second '%' and never count the 9.
                --i;
                total += number;
            } else if (c == QLatin1Char('*')) {
                total += largestArg;
            } else if (c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char(':')) {
                break;
            }
        }
    }
    Scriptvalue::CheckLength(total);
}

TScriptValue BFormat(Args a)
{
    const QString format = a[0].ToString();
    std::vector<Sysutils::FormatArg> args;
    // An unassigned list means no arguments at all, so a format without specifiers can be used
    // with it.
    if (a.size() > 1 && !a[1].IsUnassigned()) {
        const TScriptValue& list = a[1];
        const int n = list.IsArray() ? list.ArrayLength() : 1;
        args.reserve(n);
        for (int i = 0; i < n; ++i) {
            const TScriptValue& v = list.IsArray() ? list.ArrayItem(i) : list;
            // Each element is passed on in its own kind, without conversion, so that Format can
            // match it against the specifier. A DateTime goes in as its underlying Double.
            switch (v.Kind()) {
            case TScriptKind::Integer: args.emplace_back(v.RawInteger()); break;
            case TScriptKind::Int64: args.emplace_back(static_cast<long long>(v.RawInt64())); break;
            case TScriptKind::Double:
            case TScriptKind::DateTime: args.emplace_back(v.RawDouble()); break;
            case TScriptKind::Currency: args.emplace_back(v.RawCurrency()); break;
            case TScriptKind::String: args.emplace_back(v.RawString()); break;
            // An unassigned element, unlike an unassigned list, still takes up a position. It is
            // passed as an empty text so that later arguments keep their places.
            case TScriptKind::Unassigned: args.emplace_back(QString()); break;
            // There is no break here: should control come back from RaiseCastError, it would run
            // into the throw below.
            case TScriptKind::Null: Scriptvalue::RaiseCastError(v, Variants::varString);
            case TScriptKind::Boolean:
            case TScriptKind::Array:
                // Format takes no Booleans or arrays.
                throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
            }
        }
    }
    // Runs after the loop, so an argument of an unusable kind is reported before an excessive
    // length, and before Format, which would already have built the text.
    CheckFormatLength(format, a.size() > 1 ? a[1] : TScriptValue());
    return Sysutils::Format(format, std::span<const Sysutils::FormatArg>(args.data(), args.size()));
}

// Pascal's index rules: Index below 1 counts as 1, a negative count as 0.
TScriptValue BCopy(Args a)
{
    const QString s = a[0].ToString();
    const qint64 index = std::max<qint64>(a[1].ToInt64(), 1);
    // With Count left out, the largest Integer stands for the rest of the text; the minimum below
    // brings it down to what is there.
    const qint64 count = a.size() > 2 ? a[2].ToInt64() : std::numeric_limits<qint32>::max();
    if (index > s.size() || count <= 0)
        return QString();
    // The index becomes zero-based, and the count is limited to the characters left:
    // Copy('abcdef', 5, 10) takes min(10, 6 - 5 + 1) = 2 characters, 'ef'. Comparing with the
    // remainder avoids adding Index and Count, which could overflow for large values.
    return s.mid(index - 1, qsizetype(std::min<qint64>(count, s.size() - index + 1)));
}

TScriptValue BPos(Args a)
{
    const QString sub = a[0].ToString();
    // indexOf finds an empty text at position 0, which would be reported as 1, so this case is
    // answered with 0 beforehand.
    if (sub.isEmpty())
        return 0;
    // Adding 1 turns the zero-based position into Pascal's and the -1 for no match into 0.
    return int(a[1].ToString().indexOf(sub) + 1);
}

TScriptValue BDelete(Args a)
{
    QString s = a[0].ToString();
    const qint64 index = a[1].ToInt64();
    const qint64 count = a[2].ToInt64();
    // An index below 1 deletes nothing here, whereas BCopy and BInsert raise it to 1. When nothing
    // is to be removed, the slot is left alone and keeps its original value and kind.
    if (index >= 1 && index <= s.size() && count > 0) {
        // Delete with index 4 and count 100 on 'abcdef' removes min(100, 6 - 4 + 1) = 3 characters
        // and leaves 'abc'.
        s.remove(index - 1, qsizetype(std::min<qint64>(count, s.size() - index + 1)));
        a[0] = std::move(s);
    }
    return {};
}

TScriptValue BInsert(Args a)
{
    QString s = a[1].ToString();
    // The index is held between 1, which puts the source in front, and one past the last
    // character, which appends it: 99 on 'abc' becomes 4. The target is slot 1 here, as the source
    // comes first in the declaration.
    const qint64 index = std::clamp<qint64>(a[2].ToInt64(), 1, s.size() + 1);
    const QString source = a[0].ToString();
    // The combined length is checked before the insertion, so a refused call leaves the target in
    // slot 1 unchanged.
    Scriptvalue::CheckLength(qint64(s.size()) + source.size());
    s.insert(index - 1, source);
    a[1] = std::move(s);
    return {};
}

TScriptValue BUpperCase(Args a) { return Sysutils::UpperCase(a[0].ToString()); }
TScriptValue BLowerCase(Args a) { return Sysutils::LowerCase(a[0].ToString()); }
TScriptValue BAnsiUpperCase(Args a) { return Sysutils::AnsiUpperCase(a[0].ToString()); }
TScriptValue BAnsiLowerCase(Args a) { return Sysutils::AnsiLowerCase(a[0].ToString()); }
TScriptValue BTrim(Args a) { return Sysutils::Trim(a[0].ToString()); }
TScriptValue BTrimLeft(Args a) { return Sysutils::TrimLeft(a[0].ToString()); }
TScriptValue BTrimRight(Args a) { return Sysutils::TrimRight(a[0].ToString()); }
TScriptValue BQuotedStr(Args a) { return Sysutils::QuotedStr(a[0].ToString()); }
// CompareText, CompareStr and SameText take views. Texts made by ToString within the call
// expression live until it ends, so the views remain valid throughout the comparison.
TScriptValue BCompareText(Args a) { return Sysutils::CompareText(a[0].ToString(), a[1].ToString()); }
TScriptValue BCompareStr(Args a) { return Sysutils::CompareStr(a[0].ToString(), a[1].ToString()); }
TScriptValue BSameText(Args a) { return Sysutils::SameText(a[0].ToString(), a[1].ToString()); }

TScriptValue BStringOfChar(Args a)
{
    const QString c = a[0].ToString();
    // A negative count is treated as 0 and gives an empty text. The length check then sees the
    // count that will be used.
    const int count = std::max(a[1].ToInteger(), 0);
    Scriptvalue::CheckLength(count);
    // Only the first code unit of C is repeated, so 'ab' with a count of 3 gives 'aaa'; an empty C
    // repeats the null character.
    return Sysutils::StringOfChar(c.isEmpty() ? QChar() : c.at(0), count);
}

TScriptValue BChr(Args a)
{
    const qint64 code = a[0].ToInt64();
    // Only the low 16 bits are kept, so the result is one UTF-16 code unit: 65601 is 0x10041 and
    // gives 'A' (0x41).
    return QString(QChar(char16_t(code & 0xFFFF)));
}

TScriptValue BOrd(Args a)
{
    const TScriptValue& x = a[0];
    if (x.IsString()) {
        // The text must be exactly one UTF-16 code unit long. An empty text is refused, and so is
        // a single character outside the basic plane, since it takes two units.
        if (x.RawString().size() != 1)
            Scriptvalue::RaiseCastError(x, Variants::varInteger);
        return int(x.RawString().at(0).unicode());
    }
    if (x.IsBoolean())
        return x.RawBoolean() ? 1 : 0;
    // An ordinal argument comes back as its own value.
    return TScriptValue::FromInteger(x.ToInt64());
}

// --- Dates -------------------------------------------------------------------------

TScriptValue Dt(TDateTime v) { return TScriptValue::FromDateTime(v); }

// Handlers that return a date or time wrap it with Dt, so that the script value carries the
// DateTime kind and not that of a plain number.
TScriptValue BDate(Args) { return Dt(Sysutils::Date()); }
TScriptValue BNow(Args) { return Dt(Sysutils::Now()); }
TScriptValue BTime(Args) { return Dt(Sysutils::Time()); }
TScriptValue BDateToStr(Args a) { return Sysutils::DateToStr(a[0].ToDateTime()); }
TScriptValue BTimeToStr(Args a) { return Sysutils::TimeToStr(a[0].ToDateTime()); }
TScriptValue BDateTimeToStr(Args a) { return Sysutils::DateTimeToStr(a[0].ToDateTime()); }
TScriptValue BStrToDate(Args a) { return Dt(Sysutils::StrToDate(a[0].ToString())); }
TScriptValue BStrToDateTime(Args a) { return Dt(Sysutils::StrToDateTime(a[0].ToString())); }
TScriptValue BFormatDateTime(Args a) { return Sysutils::FormatDateTime(a[0].ToString(), a[1].ToDateTime()); }
TScriptValue BIncMonth(Args a)
{
    // The step is 1 when N is left out, as it is in BIncDay and BIncYear.
    return Dt(Sysutils::IncMonth(a[0].ToDateTime(), a.size() > 1 ? a[1].ToInteger() : 1));
}
TScriptValue BIncDay(Args a)
{
    return Dt(Dateutils::IncDay(a[0].ToDateTime(), a.size() > 1 ? a[1].ToInteger() : 1));
}
TScriptValue BIncYear(Args a)
{
    return Dt(Dateutils::IncYear(a[0].ToDateTime(), a.size() > 1 ? a[1].ToInteger() : 1));
}
TScriptValue BEncodeDate(Args a)
{
    return Dt(Sysutils::EncodeDate(a[0].ToInteger(), a[1].ToInteger(), a[2].ToInteger()));
}
TScriptValue BEncodeTime(Args a)
{
    return Dt(Sysutils::EncodeTime(a[0].ToInteger(), a[1].ToInteger(), a[2].ToInteger(), a[3].ToInteger()));
}
TScriptValue BDecodeDate(Args a)
{
    int y = 0;
    int m = 0;
    int d = 0;
    // Decoding goes into locals first, so the three var slots change only once it has succeeded.
    // Table requires all four arguments, so slots 1 to 3 are present.
    Sysutils::DecodeDate(a[0].ToDateTime(), y, m, d);
    a[1] = y;
    a[2] = m;
    a[3] = d;
    return {};
}
TScriptValue BDayOfWeek(Args a) { return Sysutils::DayOfWeek(a[0].ToDateTime()); }
TScriptValue BYearOf(Args a) { return Dateutils::YearOf(a[0].ToDateTime()); }
TScriptValue BMonthOf(Args a) { return Dateutils::MonthOf(a[0].ToDateTime()); }
TScriptValue BDayOf(Args a) { return Dateutils::DayOf(a[0].ToDateTime()); }

// Sorted by name (case-insensitively) for the binary search in Find; the
// test of this table checks the order.
constexpr TScriptBuiltin Table[] = {
    {"Abs", "Function Abs(X : Variant) : Variant", 1, BAbs},
    {"AnsiLowerCase", "Function AnsiLowerCase(S : String) : String", 1, BAnsiLowerCase},
    {"AnsiUpperCase", "Function AnsiUpperCase(S : String) : String", 1, BAnsiUpperCase},
    {"Chr", "Function Chr(X : Integer) : Char", 1, BChr},
    {"CompareStr", "Function CompareStr(S1, S2 : String) : Integer", 2, BCompareStr},
    {"CompareText", "Function CompareText(S1, S2 : String) : Integer", 2, BCompareText},
    {"Copy", "Function Copy(S : String; Index, Count : Integer) : String", 2, BCopy},
    {"CurrToStr", "Function CurrToStr(Value : Currency) : String", 1, BCurrToStr},
    {"Date", "Function Date : TDateTime", 0, BDate},
    {"DateTimeToStr", "Function DateTimeToStr(D : TDateTime) : String", 1, BDateTimeToStr},
    {"DateToStr", "Function DateToStr(D : TDateTime) : String", 1, BDateToStr},
    {"DayOf", "Function DayOf(D : TDateTime) : Integer", 1, BDayOf},
    {"DayOfWeek", "Function DayOfWeek(D : TDateTime) : Integer", 1, BDayOfWeek},
    {"Dec", "Procedure Dec(var X : Variant; N : Variant)", 1, BDec},
    {"DecodeDate", "Procedure DecodeDate(D : TDateTime; var Year, Month, Day : Integer)", 4, BDecodeDate},
    {"Delete", "Procedure Delete(var S : String; Index, Count : Integer)", 3, BDelete},
    {"EncodeDate", "Function EncodeDate(Year, Month, Day : Integer) : TDateTime", 3, BEncodeDate},
    {"EncodeTime", "Function EncodeTime(Hour, Min, Sec, MSec : Integer) : TDateTime", 4, BEncodeTime},
    {"Exp", "Function Exp(X : Double) : Double", 1, BExp},
    {"FloatToStr", "Function FloatToStr(X : Double) : String", 1, BFloatToStr},
    {"Format", "Function Format(Fmt : String; Args : array of Variant) : String", 2, BFormat},
    {"FormatCurr", "Function FormatCurr(Fmt : String; Value : Currency) : String", 2, BFormatCurr},
    {"FormatDateTime", "Function FormatDateTime(Fmt : String; D : TDateTime) : String", 2, BFormatDateTime},
    {"FormatFloat", "Function FormatFloat(Fmt : String; X : Double) : String", 2, BFormatFloat},
    {"Frac", "Function Frac(X : Variant) : Variant", 1, BFrac},
    {"GetArrayLength", "Function GetArrayLength(A : Variant) : Integer", 1, BGetArrayLength},
    {"Inc", "Procedure Inc(var X : Variant; N : Variant)", 1, BInc},
    {"IncDay", "Function IncDay(D : TDateTime; N : Integer) : TDateTime", 1, BIncDay},
    {"IncMonth", "Function IncMonth(D : TDateTime; N : Integer) : TDateTime", 1, BIncMonth},
    {"IncYear", "Function IncYear(D : TDateTime; N : Integer) : TDateTime", 1, BIncYear},
    {"Insert", "Procedure Insert(Source : String; var S : String; Index : Integer)", 3, BInsert},
    {"Int", "Function Int(X : Variant) : Variant", 1, BInt},
    {"IntToHex", "Function IntToHex(Value : Int64; Digits : Integer) : String", 2, BIntToHex},
    {"IntToStr", "Function IntToStr(Value : Int64) : String", 1, BIntToStr},
    {"Length", "Function Length(S : Variant) : Integer", 1, BLength},
    {"Ln", "Function Ln(X : Double) : Double", 1, BLn},
    {"LowerCase", "Function LowerCase(S : String) : String", 1, BLowerCase},
    {"Max", "Function Max(A, B : Variant) : Variant", 2, BMax},
    {"Min", "Function Min(A, B : Variant) : Variant", 2, BMin},
    {"MonthOf", "Function MonthOf(D : TDateTime) : Integer", 1, BMonthOf},
    {"Now", "Function Now : TDateTime", 0, BNow},
    {"Odd", "Function Odd(X : Int64) : Boolean", 1, BOdd},
    {"Ord", "Function Ord(X : Variant) : Variant", 1, BOrd},
    {"Pi", "Function Pi : Double", 0, BPi},
    {"Pos", "Function Pos(SubStr, S : String) : Integer", 2, BPos},
    {"Power", "Function Power(Base, Exponent : Double) : Double", 2, BPower},
    {"QuotedStr", "Function QuotedStr(S : String) : String", 1, BQuotedStr},
    {"Round", "Function Round(X : Variant) : Int64", 1, BRound},
    {"SameText", "Function SameText(S1, S2 : String) : Boolean", 2, BSameText},
    {"Sqr", "Function Sqr(X : Variant) : Variant", 1, BSqr},
    {"Sqrt", "Function Sqrt(X : Double) : Double", 1, BSqrt},
    {"StringOfChar", "Function StringOfChar(C : Char; Count : Integer) : String", 2, BStringOfChar},
    {"StrToCurr", "Function StrToCurr(S : String) : Currency", 1, BStrToCurr},
    {"StrToDate", "Function StrToDate(S : String) : TDateTime", 1, BStrToDate},
    {"StrToDateTime", "Function StrToDateTime(S : String) : TDateTime", 1, BStrToDateTime},
    {"StrToFloat", "Function StrToFloat(S : String) : Double", 1, BStrToFloat},
    {"StrToFloatDef", "Function StrToFloatDef(S : String; Def : Double) : Double", 2, BStrToFloatDef},
    {"StrToInt", "Function StrToInt(S : String) : Integer", 1, BStrToInt},
    {"StrToInt64", "Function StrToInt64(S : String) : Int64", 1, BStrToInt64},
    {"StrToIntDef", "Function StrToIntDef(S : String; Def : Integer) : Integer", 2, BStrToIntDef},
    {"Time", "Function Time : TDateTime", 0, BTime},
    {"TimeToStr", "Function TimeToStr(D : TDateTime) : String", 1, BTimeToStr},
    {"Trim", "Function Trim(S : String) : String", 1, BTrim},
    {"TrimLeft", "Function TrimLeft(S : String) : String", 1, BTrimLeft},
    {"TrimRight", "Function TrimRight(S : String) : String", 1, BTrimRight},
    {"Trunc", "Function Trunc(X : Variant) : Int64", 1, BTrunc},
    {"UpperCase", "Function UpperCase(S : String) : String", 1, BUpperCase},
    {"VarArrayOf", "Function VarArrayOf(Values : array of Variant) : Variant", 1, BVarArrayOf},
    {"VarIsArray", "Function VarIsArray(V : Variant) : Boolean", 1, BVarIsArray},
    {"VarIsClear", "Function VarIsClear(V : Variant) : Boolean", 1, BVarIsClear},
    {"VarIsEmpty", "Function VarIsEmpty(V : Variant) : Boolean", 1, BVarIsEmpty},
    {"VarIsNull", "Function VarIsNull(V : Variant) : Boolean", 1, BVarIsNull},
    {"VarIsNumeric", "Function VarIsNumeric(V : Variant) : Boolean", 1, BVarIsNumeric},
    {"VarToStr", "Function VarToStr(V : Variant) : String", 1, BVarToStr},
    {"VarToStrDef", "Function VarToStrDef(V : Variant; Def : String) : String", 2, BVarToStrDef},
    {"VarType", "Function VarType(V : Variant) : Integer", 1, BVarType},
    {"YearOf", "Function YearOf(D : TDateTime) : Integer", 1, BYearOf},
};

// Negative, zero or positive as the name sorts before, equal to or after the entry. IndexOf
// searches with this comparison, so Table must be sorted by it; a different folding rule here
// could make entries unreachable.
int CompareName(QStringView a, const char* b)
{
    return a.compare(QLatin1StringView(b), Qt::CaseInsensitive);
}

} // namespace

namespace Scriptbuiltins {

std::span<const TScriptBuiltin> All()
{
    return Table;
}

int IndexOf(QStringView name)
{
    const auto* end = std::end(Table);
    // Finds the first entry that does not sort before the name. The comparison has the name on the
    // left, so "entry before name" is expressed as a result above 0.
    const auto* it = std::lower_bound(std::begin(Table), end, name, [](const TScriptBuiltin& e, QStringView n) {
        return CompareName(n, e.Name) > 0;
    });
    // The search gives a place even for an unknown name: "Foo" lands on "Format", so equality
    // still has to be tested. The end test comes first because a name after "YearOf" yields end,
    // which must not be dereferenced.
    if (it == end || CompareName(name, it->Name) != 0)
        return -1;
    // The index is the position in Table, so inserting a routine raises the index of each one
    // after it.
    return int(it - std::begin(Table));
}

const TScriptBuiltin* Find(QStringView name)
{
    const int i = IndexOf(name);
    // The pointer refers to the static table, so it stays valid for the whole run and the caller
    // does not own it.
    return i < 0 ? nullptr : &Table[i];
}

std::span<const TScriptBuiltinConstant> Constants()
{
    using namespace Variants;
    // Built on the first call and kept from then on, so the returned span and the pointers from
    // FindConstant stay valid. The size must match the number of entries: one too many does not
    // compile, and one too few leaves an element without a name. The int casts give the codes the
    // same type that BVarType returns, so scripts compare like with like.
    static const std::array<TScriptBuiltinConstant, 22> constants = {{
        {"MaxInt", TScriptValue(std::numeric_limits<qint32>::max())},
        {"varArray", TScriptValue(int(varArray))},
        {"varBoolean", TScriptValue(int(varBoolean))},
        {"varByte", TScriptValue(int(varByte))},
        {"varCurrency", TScriptValue(int(varCurrency))},
        {"varDate", TScriptValue(int(varDate))},
        {"varDouble", TScriptValue(int(varDouble))},
        {"varEmpty", TScriptValue(int(varEmpty))},
        {"varInt64", TScriptValue(int(varInt64))},
        {"varInteger", TScriptValue(int(varInteger))},
        {"varLongWord", TScriptValue(int(varLongWord))},
        {"varNull", TScriptValue(int(varNull))},
        {"varOleStr", TScriptValue(int(varOleStr))},
        {"varShortInt", TScriptValue(int(varShortInt))},
        {"varSingle", TScriptValue(int(varSingle))},
        {"varSmallint", TScriptValue(int(varSmallint))},
        {"varString", TScriptValue(int(varString))},
        {"varTypeMask", TScriptValue(int(varTypeMask))},
        {"varUInt64", TScriptValue(int(varUInt64))},
        {"varUString", TScriptValue(int(varUString))},
        {"varVariant", TScriptValue(int(varVariant))},
        {"varWord", TScriptValue(int(varWord))},
    }};
    return constants;
}

const TScriptBuiltinConstant* FindConstant(QStringView name)
{
    // A linear search, so unlike Table the constants need no particular order.
    for (const TScriptBuiltinConstant& c : Constants())
        if (CompareName(name, c.Name) == 0)
            return &c;
    return nullptr;
}

} // namespace Scriptbuiltins

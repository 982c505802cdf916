/*
 * Converts, compares and computes with a tagged value that is unassigned, Null, a Boolean, a
 * number, a date, a text or an array. FKind tells which payload is live; the To... conversions
 * switch on it and raise a cast error for Null, arrays and texts they can't read. BinaryOp sends
 * comparisons to Compare, settles arrays and Null itself, and passes what is left to Arithmetic or
 * Logical, which bring numeric operands into a TOperand first. Array payloads can be shared
 * between values and are copied before a write. Thread-local counters hold the bytes in use:
 * CountBytes moves the count, and CheckMemory tests it against the thread's budget.
 */
#include "Scriptvalue.h"

#include "rtl/Format.h"
#include "rtl/Textutils.h"

#include <QStringLiteral>
#include <cmath>
#include <limits>
#include <vector>

EVariantError::~EVariantError() = default;
EVariantTypeCastError::~EVariantTypeCastError() = default;
EVariantInvalidOpError::~EVariantInvalidOpError() = default;
EVariantOverflowError::~EVariantOverflowError() = default;
EVariantBadIndexError::~EVariantBadIndexError() = default;
EScriptSizeError::~EScriptSizeError() = default;
EScriptMemoryError::~EScriptMemoryError() = default;

namespace {

// Marked noreturn because Numeric and Decide end in this call without a return value after it.
[[noreturn]] void RaiseInvalidOp()
{
    throw EVariantInvalidOpError(QStringLiteral("Invalid variant operation"));
}

[[noreturn]] void RaiseOverflow()
{
    throw EVariantOverflowError(QStringLiteral("Variant overflow"));
}

[[noreturn]] void RaiseBadIndex()
{
    throw EVariantBadIndexError(QStringLiteral("Variant or safe array index out of bounds"));
}

// Round halves to even, as the runtime converts a floating value to an integer.
qint64 RoundToInt64(double value)
{
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4. NaN fails both comparisons below, so the negated test sends it to the overflow
    // error as well.
    const double r = std::nearbyint(value);
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        RaiseOverflow();
    return static_cast<qint64>(r);
}

// Raises an overflow instead of wrapping: 2147483647 passes, 2147483648 does not.
int CheckedInt32(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        RaiseOverflow();
    return int(value);
}

// A value as a 64-bit integer; `target` names the type in a cast error.
qint64 IntegerOf(const TScriptValue& v, const TFormatSettings& settings, quint16 target)
{
    // True counts as -1, all bits set, so bitwise operators on it act like logical ones. Null,
    // arrays and unreadable texts leave the switch and end in the cast error; a number that is too
    // large raises an overflow instead.
    switch (v.Kind()) {
    case TScriptKind::Unassigned: return 0;
    case TScriptKind::Boolean: return v.RawBoolean() ? -1 : 0;
    case TScriptKind::Integer: return v.RawInteger();
    case TScriptKind::Int64: return v.RawInt64();
    case TScriptKind::Currency: return CurrencyRounding::Round(v.RawCurrency());
    case TScriptKind::Double:
    case TScriptKind::DateTime: return RoundToInt64(v.RawDouble());
    case TScriptKind::String: {
        // An integer text first, then any number the settings read ("2,5"
        // gives 2, halves to even), as the runtime's cast does.
        qint64 i = 0;
        // Going straight to a double would lose digits above 2^53: "9007199254740993" would come
        // out as 9007199254740992.
        if (Sysutils::TryStrToInt64(v.RawString(), i))
            return i;
        double d = 0;
        if (Sysutils::TryStrToFloat(v.RawString(), d, settings))
            return RoundToInt64(d);
        break;
    }
    case TScriptKind::Null:
    case TScriptKind::Array: break;
    }
    Scriptvalue::RaiseCastError(v, target);
}

} // namespace

namespace {

// What an array counts for besides its items (Scriptvalue::CountBytes).
qint64 ArrayBytes(const TScriptArray& items) noexcept
{
    // Covers the item slots, not what the items hold: a text or a nested array is counted by its
    // own value. The result depends on the item count alone, so replacing an item leaves the
    // amount added at creation equal to the amount taken off at release.
    return 64 + qint64(items.size()) * qint64(sizeof(TScriptValue));
}

} // namespace

TScriptValue::TScriptValue(const char* v) : FKind(TScriptKind::String)
{
    // Placement new is needed because no live QString exists in the payload yet; a plain
    // assignment would work on an object that was never constructed.
    new (&FString) QString(QString::fromUtf8(v));
    Scriptvalue::CountBytes(Scriptvalue::TextBytes(FString));
}

TScriptValue::TScriptValue(TScriptArray items) : FKind(TScriptKind::Array)
{
    // The items move into a shared list, so values can hold the same array without copying it. The
    // count is added once per list, not once per value that refers to it.
    new (&FArray) std::shared_ptr<TScriptArray>(std::make_shared<TScriptArray>(std::move(items)));
    Scriptvalue::CountBytes(ArrayBytes(*FArray));
}

// Ends the life of FArray but leaves FKind at Array. The caller must therefore store a new payload
// and kind, or be destroying the value.
void TScriptValue::ReleaseArray() noexcept
{
    std::shared_ptr<TScriptArray> array = std::move(FArray);
    // A moved-from shared_ptr is still an object, and as a payload member it has to be destroyed
    // by hand.
    FArray.~shared_ptr();
    // The items of an array this value owned alone are taken apart here, so
    // that freeing an array of arrays of ... never recurses.
    std::vector<std::shared_ptr<TScriptArray>> pending;
    for (;;) {
        // The bytes go back when the last owner lets go. While another value still refers to the
        // list, its count stays.
        if (array.use_count() == 1)
            Scriptvalue::CountBytes(-ArrayBytes(*array));
        // The list's buffer may still be shared with a copy, such as one handed out by ArrayItems.
        // Looping over it with a non-const reference would then make a deep copy first, and the
        // items are not this value's alone to take apart, so such a list is just released.
        if (array.use_count() == 1 && array->isDetached()) {
            for (TScriptValue& item : *array) {
                if (item.FKind == TScriptKind::Array) {
                    // Nested arrays wait in this vector instead of on the call stack. For [[1, 2],
                    // 3] the first pass moves [1, 2] here and frees the outer list; the second
                    // pass frees [1, 2].
                    pending.push_back(std::move(item.FArray));
                    item.FArray.~shared_ptr();
                    // The item's shared_ptr is already destroyed. Without the new kind, the reset
                    // below would run the item's destructor on it a second time.
                    item.FKind = TScriptKind::Unassigned;
                    item.FInt64 = 0;
                }
            }
        }
        array.reset();
        if (pending.empty())
            return;
        array = std::move(pending.back());
        pending.pop_back();
    }
}

TScriptValue TScriptValue::FromQDate(const QDate& date)
{
    // An invalid date has no day number, so it becomes Null rather than an arbitrary date.
    if (!date.isValid())
        return Null();
    return FromDateTime(Sysutils::QDateToDateTime(date));
}

quint16 TScriptValue::VarType() const noexcept
{
    using namespace Variants;
    // Gives the type code that goes with the kind. An array adds the varArray flag to its element
    // type, which VarTypeName turns into "Array Variant".
    switch (FKind) {
    case TScriptKind::Unassigned: return varEmpty;
    case TScriptKind::Null: return varNull;
    case TScriptKind::Boolean: return varBoolean;
    case TScriptKind::Integer: return varInteger;
    case TScriptKind::Int64: return varInt64;
    case TScriptKind::Double: return varDouble;
    case TScriptKind::Currency: return varCurrency;
    case TScriptKind::DateTime: return varDate;
    case TScriptKind::String: return varString;
    case TScriptKind::Array: return varArray | varVariant;
    }
    return varEmpty;
}

QString TScriptValue::KindName() const
{
    return Scriptvalue::VarTypeName(VarType());
}

// --- Conversions -------------------------------------------------------------

bool TScriptValue::ToBoolean() const
{
    return ToBoolean(DefaultFormatSettings());
}

bool TScriptValue::ToBoolean(const TFormatSettings& settings) const
{
    // Numbers are true when they are not zero. Currency can be tested on its raw units, since zero
    // is raw 0 as well. Unassigned is false, whereas Null raises a cast error, so callers that may
    // meet Null must test for it first.
    switch (FKind) {
    case TScriptKind::Unassigned: return false;
    case TScriptKind::Boolean: return FBool;
    case TScriptKind::Integer: return FInt != 0;
    case TScriptKind::Int64:
    case TScriptKind::Currency: return FInt64 != 0;
    case TScriptKind::Double:
    case TScriptKind::DateTime: return FDouble != 0;
    case TScriptKind::String: {
        bool b = false;
        if (Sysutils::TryStrToBool(FString, b, settings))
            return b;
        break;
    }
    case TScriptKind::Null:
    case TScriptKind::Array: break;
    }
    Scriptvalue::RaiseCastError(*this, Variants::varBoolean);
}

int TScriptValue::ToInteger() const
{
    return ToInteger(DefaultFormatSettings());
}

int TScriptValue::ToInteger(const TFormatSettings& settings) const
{
    if (FKind == TScriptKind::Integer)
        return FInt;
    // The value is first read as 64 bits and then narrowed, so the text "3000000000" works in
    // ToInt64 but raises an overflow here, not a cast error.
    return CheckedInt32(IntegerOf(*this, settings, Variants::varInteger));
}

qint64 TScriptValue::ToInt64() const
{
    return ToInt64(DefaultFormatSettings());
}

qint64 TScriptValue::ToInt64(const TFormatSettings& settings) const
{
    return IntegerOf(*this, settings, Variants::varInt64);
}

double TScriptValue::ToDouble() const
{
    return ToDouble(DefaultFormatSettings());
}

double TScriptValue::ToDouble(const TFormatSettings& settings) const
{
    switch (FKind) {
    case TScriptKind::Unassigned: return 0;
    case TScriptKind::Boolean: return FBool ? -1 : 0;
    case TScriptKind::Integer: return FInt;
    // A double holds whole numbers exactly up to 2^53; larger values are rounded to the nearest
    // one it can hold.
    case TScriptKind::Int64: return double(FInt64);
    case TScriptKind::Currency: return Currency::FromRaw(FInt64).ToDouble();
    case TScriptKind::Double:
    case TScriptKind::DateTime: return FDouble;
    case TScriptKind::String: {
        double d = 0;
        if (Sysutils::TryStrToFloat(FString, d, settings))
            return d;
        break;
    }
    case TScriptKind::Null:
    case TScriptKind::Array: break;
    }
    Scriptvalue::RaiseCastError(*this, Variants::varDouble);
}

Currency TScriptValue::ToCurrency() const
{
    return ToCurrency(DefaultFormatSettings());
}

Currency TScriptValue::ToCurrency(const TFormatSettings& settings) const
{
    switch (FKind) {
    case TScriptKind::Unassigned: return Currency();
    case TScriptKind::Boolean: return Currency(FBool ? -1 : 0);
    case TScriptKind::Integer: return Currency(FInt);
    case TScriptKind::Int64:
        // Compares whole units with the limits divided by Scale. Multiplying FInt64 by Scale and
        // testing afterwards could overflow in the test itself.
        if (FInt64 > Currency::MaxValue().Raw() / Currency::Scale
            || FInt64 < Currency::MinValue().Raw() / Currency::Scale)
            RaiseOverflow();
        return Currency(FInt64);
    case TScriptKind::Currency: return Currency::FromRaw(FInt64);
    case TScriptKind::Double:
    case TScriptKind::DateTime:
        // NaN would pass the size test, as comparing it gives false, so isfinite has to be asked
        // separately. The bound is 2^63 raw units with four decimals.
        if (!std::isfinite(FDouble) || std::fabs(FDouble) >= 922337203685477.5807)
            RaiseOverflow();
        return Currency::FromDouble(FDouble);
    case TScriptKind::String: {
        Currency c;
        if (Sysutils::TryStrToCurr(FString, c, settings))
            return c;
        break;
    }
    case TScriptKind::Null:
    case TScriptKind::Array: break;
    }
    Scriptvalue::RaiseCastError(*this, Variants::varCurrency);
}

TDateTime TScriptValue::ToDateTime() const
{
    return ToDateTime(DefaultFormatSettings());
}

TDateTime TScriptValue::ToDateTime(const TFormatSettings& settings) const
{
    if (FKind == TScriptKind::String) {
        TDateTime d = 0;
        if (Sysutils::TryStrToDateTime(FString, d, settings))
            return d;
        Scriptvalue::RaiseCastError(*this, Variants::varDate);
    }
    if (FKind == TScriptKind::Null || FKind == TScriptKind::Array)
        Scriptvalue::RaiseCastError(*this, Variants::varDate);
    return ToDouble(settings);
}

QString TScriptValue::ToString() const
{
    return ToString(DefaultFormatSettings());
}

QString TScriptValue::ToString(const TFormatSettings& settings) const
{
    // Unassigned gives an empty text, while Null raises a cast error; VarToStr is the variant that
    // accepts both. The Boolean words are fixed and do not follow the settings, unlike the
    // currency, floating and date texts.
    switch (FKind) {
    case TScriptKind::Unassigned: return QString();
    case TScriptKind::Boolean: return FBool ? QStringLiteral("True") : QStringLiteral("False");
    case TScriptKind::Integer: return Sysutils::IntToStr(FInt);
    case TScriptKind::Int64: return Sysutils::IntToStr(FInt64);
    case TScriptKind::Currency: return Sysutils::CurrToStr(Currency::FromRaw(FInt64), settings);
    case TScriptKind::Double: return Sysutils::FloatToStr(FDouble, settings);
    case TScriptKind::DateTime: return Sysutils::DateTimeToStr(FDouble, settings);
    case TScriptKind::String: return FString;
    case TScriptKind::Null:
    case TScriptKind::Array: break;
    }
    Scriptvalue::RaiseCastError(*this, Variants::varString);
}

// --- Arrays --------------------------------------------------------------------

int TScriptValue::ArrayLength() const
{
    if (FKind != TScriptKind::Array)
        RaiseInvalidOp();
    return int(FArray->size());
}

// Returns a reference into the list itself. It stays usable only as long as that list lives and
// its items are not changed, so copy the value before writing to the array or releasing it.
const TScriptValue& TScriptValue::ArrayItem(int index) const
{
    if (FKind != TScriptKind::Array)
        RaiseInvalidOp();
    if (index < 0 || index >= FArray->size())
        RaiseBadIndex();
    return FArray->at(index);
}

void TScriptValue::SetArrayItem(int index, TScriptValue value)
{
    if (FKind != TScriptKind::Array)
        RaiseInvalidOp();
    if (index < 0 || index >= FArray->size())
        RaiseBadIndex();
    // Another value still sees the old items: give this one its own copy.
    if (FArray.use_count() > 1) {
        // The copy has to be made before the write, or the change would show in the other values
        // that hold this list. It is a list of its own, so its bytes are counted in addition.
        auto own = std::make_shared<TScriptArray>(*FArray);
        Scriptvalue::CountBytes(ArrayBytes(*own));
        // The old list stays with its other owners: no count goes back.
        FArray = std::move(own);
    }
    (*FArray)[index] = std::move(value);
}

TScriptArray TScriptValue::ArrayItems() const
{
    if (FKind != TScriptKind::Array)
        RaiseInvalidOp();
    // Returns the list by value, so changes the caller makes to it do not reach this array.
    return *FArray;
}

// Stricter than Compare: nothing is converted, so Integer 1 and Double 1.0 are not identical. It
// also accepts arrays, which Compare refuses.
bool TScriptValue::Identical(const TScriptValue& other) const
{
    if (FKind != other.FKind)
        return false;
    switch (FKind) {
    case TScriptKind::Unassigned:
    case TScriptKind::Null: return true;
    case TScriptKind::Boolean: return FBool == other.FBool;
    case TScriptKind::Integer: return FInt == other.FInt;
    case TScriptKind::Int64:
    case TScriptKind::Currency: return FInt64 == other.FInt64;
    case TScriptKind::Double:
    case TScriptKind::DateTime:
        // NaN never equals itself with ==, so two NaN values need their own test to count as the
        // same.
        return FDouble == other.FDouble || (std::isnan(FDouble) && std::isnan(other.FDouble));
    case TScriptKind::String: return FString == other.FString;
    case TScriptKind::Array: {
        // Two values that share one list need no walk over the items. The answer is the same, as
        // NaN is identical to NaN here.
        if (FArray == other.FArray)
            return true;
        if (FArray->size() != other.FArray->size())
            return false;
        for (qsizetype i = 0; i < FArray->size(); ++i)
            if (!FArray->at(i).Identical(other.FArray->at(i)))
                return false;
        return true;
    }
    }
    return false;
}

// --- Operators -------------------------------------------------------------------

namespace Scriptvalue {

QString VarTypeName(quint16 varType)
{
    using namespace Variants;
    // The mask strips the array flag, so the inner call sees just the element type and the
    // recursion ends there.
    if (varType & varArray)
        return QStringLiteral("Array ") + VarTypeName(varType & varTypeMask);
    switch (varType) {
    case varEmpty: return QStringLiteral("Empty");
    case varNull: return QStringLiteral("Null");
    case varSmallint: return QStringLiteral("Smallint");
    case varInteger: return QStringLiteral("Integer");
    case varSingle: return QStringLiteral("Single");
    case varDouble: return QStringLiteral("Double");
    case varCurrency: return QStringLiteral("Currency");
    case varDate: return QStringLiteral("Date");
    case varOleStr: return QStringLiteral("OleStr");
    case varBoolean: return QStringLiteral("Boolean");
    case varVariant: return QStringLiteral("Variant");
    case varShortInt: return QStringLiteral("ShortInt");
    case varByte: return QStringLiteral("Byte");
    case varWord: return QStringLiteral("Word");
    case varLongWord: return QStringLiteral("LongWord");
    case varInt64: return QStringLiteral("Int64");
    case varUInt64: return QStringLiteral("UInt64");
    case varString: return QStringLiteral("String");
    case varUString: return QStringLiteral("UnicodeString");
    default: return QStringLiteral("Unknown");
    }
}

void RaiseCastError(const TScriptValue& from, quint16 toVarType)
{
    throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                    .arg(from.KindName(), VarTypeName(toVarType)));
}

namespace {

// The numeric class an operand takes part in arithmetic with.
enum class TNum : quint8 { Int32, Int64, Double, Curr, Date };

struct TOperand
{
    TNum Num;
    qint64 I = 0; // Int32, Int64; Currency raw units
    double D = 0; // Double, Date
};

TOperand Numeric(const TScriptValue& v, const TFormatSettings& settings)
{
    switch (v.Kind()) {
    case TScriptKind::Unassigned: return {TNum::Int32, 0, 0};
    case TScriptKind::Boolean: return {TNum::Int32, v.RawBoolean() ? -1 : 0, 0};
    case TScriptKind::Integer: return {TNum::Int32, v.RawInteger(), 0};
    case TScriptKind::Int64: return {TNum::Int64, v.RawInt64(), 0};
    case TScriptKind::Double: return {TNum::Double, 0, v.RawDouble()};
    case TScriptKind::Currency: return {TNum::Curr, v.RawCurrency().Raw(), 0};
    case TScriptKind::DateTime: return {TNum::Date, 0, v.RawDouble()};
    case TScriptKind::String: return {TNum::Double, 0, v.ToDouble(settings)};
    case TScriptKind::Null:
    case TScriptKind::Array: break;
    }
    RaiseInvalidOp();
}

double AsDouble(const TOperand& o)
{
    switch (o.Num) {
    case TNum::Int32:
    case TNum::Int64: return double(o.I);
    case TNum::Curr: return Currency::FromRaw(o.I).ToDouble();
    case TNum::Double:
    case TNum::Date: return o.D;
    }
    return 0;
}

// Goes through TScriptValue so that the range checks of ToCurrency also apply to operands.
Currency AsCurrency(const TOperand& o)
{
    switch (o.Num) {
    case TNum::Int32:
    case TNum::Int64: return TScriptValue(o.I).ToCurrency();
    case TNum::Curr: return Currency::FromRaw(o.I);
    case TNum::Double:
    case TNum::Date: return TScriptValue(o.D).ToCurrency();
    }
    return {};
}

qint64 AsInt64(const TOperand& o)
{
    switch (o.Num) {
    case TNum::Int32:
    case TNum::Int64: return o.I;
    case TNum::Curr: return CurrencyRounding::Round(Currency::FromRaw(o.I));
    case TNum::Double:
    case TNum::Date: return RoundToInt64(o.D);
    }
    return 0;
}

// wide says that an operand was an Int64, and the result then stays Int64 even when it is small.
// Otherwise FromInteger picks the result from the 64-bit value.
TScriptValue IntegerResult(qint64 value, bool wide)
{
    return wide ? TScriptValue(value) : TScriptValue::FromInteger(value);
}


// The strongest class among the operands decides how the sum is done: date, then Currency, then
// Double, then integers. The order of the tests below is that ranking, so moving one changes
// result types.
TScriptValue Arithmetic(TScriptOp op, const TScriptValue& left, const TScriptValue& right,
                        const TFormatSettings& settings)
{
    const TOperand a = Numeric(left, settings);
    const TOperand b = Numeric(right, settings);

    if (op == TScriptOp::IntDivide || op == TScriptOp::Modulus) {
        // Both sides are rounded before dividing: 7.5 div 2 becomes 8 div 2, which is 4. The
        // quotient is cut toward zero and the remainder takes the sign of the left side, so -7 mod
        // 2 is -1.
        const qint64 x = AsInt64(a);
        const qint64 y = AsInt64(b);
        if (y == 0)
            throw EMathError(QStringLiteral("Division by zero"));
        const bool wide = a.Num == TNum::Int64 || b.Num == TNum::Int64;
        // The remainder by -1 is always 0 and is answered without dividing, because the same
        // hardware trap applies to it. RaiseOverflow does not return; the TScriptValue after the
        // comma just gives the expression its type.
        if (y == -1) // INT64_MIN div -1 overflows in hardware
            return op == TScriptOp::Modulus ? IntegerResult(0, wide)
                   : x == std::numeric_limits<qint64>::min() ? (RaiseOverflow(), TScriptValue())
                                                              : IntegerResult(-x, wide);
        return IntegerResult(op == TScriptOp::IntDivide ? x / y : x % y, wide);
    }

    const bool anyDate = a.Num == TNum::Date || b.Num == TNum::Date;
    const bool anyCurr = a.Num == TNum::Curr || b.Num == TNum::Curr;
    const bool anyDouble = a.Num == TNum::Double || b.Num == TNum::Double;

    if (op == TScriptOp::Divide) {
        // Currency stays Currency when divided, unless a date takes part. Two integers fall
        // through to the real division below, so 7 / 2 is 3.5.
        if (anyCurr && !anyDate)
            return AsCurrency(a) / AsCurrency(b);
        return RealOp(TScriptOp::Divide, AsDouble(a), AsDouble(b));
    }

    // With a date, the other side counts as days, also when it is Currency: a date plus 1.5 is a
    // date 36 hours later.
    if (anyDate) {
        const double r = RealOp(op, AsDouble(a), AsDouble(b));
        // The distance between two dates is a number of days, not a date.
        if (op == TScriptOp::Multiply || (op == TScriptOp::Subtract && a.Num == TNum::Date && b.Num == TNum::Date))
            return r;
        return TScriptValue::FromDateTime(r);
    }
    if (anyCurr) {
        // A Double or integer next to a Currency is converted first, so it is held to the Currency
        // range before the operation. The default case below can only be Multiply, since the
        // division operators have returned already.
        const Currency x = AsCurrency(a);
        const Currency y = AsCurrency(b);
        switch (op) {
        case TScriptOp::Add: return x + y;
        case TScriptOp::Subtract: return x - y;
        default: return x * y;
        }
    }
    if (anyDouble)
        return RealOp(op, AsDouble(a), AsDouble(b));
    const bool wide = a.Num == TNum::Int64 || b.Num == TNum::Int64;
    qint64 r = 0;
    bool overflow = false;
    switch (op) {
    // The builtins report overflow instead of running into undefined signed arithmetic. Two Int32
    // operands cannot overflow here, as their largest product is 2^62; the check matters once an
    // Int64 takes part.
    case TScriptOp::Add: overflow = __builtin_add_overflow(a.I, b.I, &r); break;
    case TScriptOp::Subtract: overflow = __builtin_sub_overflow(a.I, b.I, &r); break;
    default: overflow = __builtin_mul_overflow(a.I, b.I, &r); break;
    }
    if (overflow)
        RaiseOverflow();
    return IntegerResult(r, wide);
}

TScriptValue Logical(TScriptOp op, const TScriptValue& left, const TScriptValue& right,
                     const TFormatSettings& settings)
{
    // Two Booleans, or a Boolean with a text: a Boolean result.
    const bool lb = left.IsBoolean() || (left.IsString() && right.IsBoolean());
    const bool rb = right.IsBoolean() || (right.IsString() && left.IsBoolean());
    // Shifts skip this branch even for two Booleans and work on -1 and 0. A Boolean next to a
    // number does so too: True and 3 is -1 & 3, which is 3.
    if (lb && rb && (op == TScriptOp::And || op == TScriptOp::Or || op == TScriptOp::Xor)) {
        const bool x = left.ToBoolean(settings);
        const bool y = right.ToBoolean(settings);
        switch (op) {
        case TScriptOp::And: return x && y;
        case TScriptOp::Or: return x || y;
        default: return x != y;
        }
    }
    const TOperand a = Numeric(left, settings);
    const TOperand b = Numeric(right, settings);
    const bool wide = a.Num == TNum::Int64 || b.Num == TNum::Int64;
    // Fractions are rounded half to even before the bits are combined, so 6.5 takes part as 6.
    const qint64 x = AsInt64(a);
    const qint64 y = AsInt64(b);
    switch (op) {
    case TScriptOp::And: return IntegerResult(x & y, wide);
    case TScriptOp::Or: return IntegerResult(x | y, wide);
    case TScriptOp::Xor: return IntegerResult(x ^ y, wide);
    case TScriptOp::Shl:
        // The count is masked to the width, since shifting by the full width or more is undefined
        // in C++. For an Int32, 1 shl 33 is therefore 1 shl 1, or 2.
        if (wide)
            return qint64(quint64(x) << (y & 63));
        return int(quint32(CheckedInt32(x)) << (y & 31));
    default:
        if (wide)
            return qint64(quint64(x) >> (y & 63));
        // Shifting an unsigned value fills with zeros from the left, so -1 shr 1 is 2147483647 and
        // not -1.
        return int(quint32(CheckedInt32(x)) >> (y & 31));
    }
}

// -1, 0 or 1; neither side is Null, Unassigned or an Array here.
int CompareValues(const TScriptValue& left, const TScriptValue& right, const TFormatSettings& settings)
{
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (left.IsString() && right.IsString())
        return sign(Sysutils::CompareStr(left.RawString(), right.RawString()), 0);
    // Among Booleans, and Booleans with a text, False is 0 and True is 1, so False sorts below
    // True. Next to a number the code below applies instead, where True is -1: True equals -1 and
    // not 1.
    if (left.IsBoolean() && (right.IsBoolean() || right.IsString()))
        return sign(int(left.RawBoolean()), int(right.ToBoolean(settings)));
    if (right.IsBoolean() && left.IsString())
        return sign(int(left.ToBoolean(settings)), int(right.RawBoolean()));
    // A text next to a date is read as a date.
    if (left.IsDateTime() && right.IsString())
        return sign(left.RawDouble(), right.ToDateTime(settings));
    if (right.IsDateTime() && left.IsString())
        return sign(left.ToDateTime(settings), right.RawDouble());

    // A text next to a number is compared as a number, so '10' is above 9, although it would sort
    // below '9' as a text.
    const TOperand a = Numeric(left, settings);
    const TOperand b = Numeric(right, settings);
    const bool ordA = a.Num == TNum::Int32 || a.Num == TNum::Int64;
    const bool ordB = b.Num == TNum::Int32 || b.Num == TNum::Int64;
    // Integers, and two Currency values by their raw units, are compared exactly. Other mixtures
    // go through double, which can round very large values.
    if (ordA && ordB)
        return sign(a.I, b.I);
    if (a.Num == TNum::Curr && b.Num == TNum::Curr)
        return sign(a.I, b.I);
    return sign(AsDouble(a), AsDouble(b));
}

// Turns the three-way result into the answer for one operator. An operator that is not a
// comparison raises an invalid operation.
bool Decide(TScriptOp op, int cmp)
{
    switch (op) {
    case TScriptOp::Equal: return cmp == 0;
    case TScriptOp::NotEqual: return cmp != 0;
    case TScriptOp::Less: return cmp < 0;
    case TScriptOp::LessEqual: return cmp <= 0;
    case TScriptOp::Greater: return cmp > 0;
    case TScriptOp::GreaterEqual: return cmp >= 0;
    default: RaiseInvalidOp();
    }
}

} // namespace

// Checks a result that has already been computed and turns special floating values into errors. It
// returns the result unchanged when there is nothing to report.
double CheckReal(TScriptOp op, double x, double y, double result)
{
    // Has to come first, because x / 0 gives infinity or NaN and would otherwise be reported as an
    // overflow or let through. 0 / 0 is an invalid operation, 5 / 0 a division by zero.
    if (op == TScriptOp::Divide && y == 0) {
        if (x == 0 || std::isnan(x))
            throw EMathError(QStringLiteral("Invalid floating point operation"));
        throw EMathError(QStringLiteral("Floating point division by zero"));
    }
    if (std::isnan(result)) {
        // A NaN that came in through an operand is passed on quietly; a new one, as from infinity
        // minus infinity, is an error.
        if (std::isnan(x) || std::isnan(y))
            return result;
        throw EMathError(QStringLiteral("Invalid floating point operation"));
    }
    // Infinity counts as overflow only when both operands were finite, as in 1e308 * 10. An
    // operand that was infinite already may give infinity.
    if (std::isinf(result) && std::isfinite(x) && std::isfinite(y))
        throw EMathError(QStringLiteral("Floating point overflow"));
    return result;
}

bool Compare(TScriptOp op, const TScriptValue& left, const TScriptValue& right)
{
    return Compare(op, left, right, DefaultFormatSettings());
}

bool Compare(TScriptOp op, const TScriptValue& left, const TScriptValue& right, const TFormatSettings& settings)
{
    // Arrays are refused before the Null test, so comparing an array with Null raises too. For
    // Null, the difference below gives 0 - 1 = -1 against 5, 1 - 0 = 1 the other way round, and 0
    // for two Nulls.
    if (left.IsArray() || right.IsArray())
        RaiseInvalidOp();
    // Null is equal to Null only and below every other value.
    if (left.IsNull() || right.IsNull())
        return Decide(op, int(!left.IsNull()) - int(!right.IsNull()));
    if (left.IsUnassigned() || right.IsUnassigned()) {
        if (left.IsUnassigned() && right.IsUnassigned())
            return Decide(op, 0);
        // Unassigned takes the other side's zero: '' for a text, 0 otherwise.
        const TScriptValue& other = left.IsUnassigned() ? right : left;
        const TScriptValue zero = other.IsString() ? TScriptValue(QString())
                                  : other.IsBoolean() ? TScriptValue(false)
                                                      : TScriptValue(0);
        return left.IsUnassigned() ? Decide(op, CompareValues(zero, right, settings))
                                   : Decide(op, CompareValues(left, zero, settings));
    }
    return Decide(op, CompareValues(left, right, settings));
}

namespace {
thread_local qint64 GValueSizeLimit = 0;
// Counts for the current thread, so the books balance only if a value is released on the thread
// that counted it.
thread_local qint64 GHeldBytes = 0;
thread_local TMemoryBudget GMemoryBudget;
}

qint64 HeldBytes() noexcept
{
    return GHeldBytes;
}

// Adds without testing, as it also runs while values are being released and must not throw there.
// Code about to allocate has to ask CheckMemory itself.
void CountBytes(qint64 bytes) noexcept
{
    GHeldBytes += bytes;
}

TMemoryBudget ThreadMemoryBudget() noexcept
{
    return GMemoryBudget;
}

// Returns the previous budget so that a caller can put it back when its own work ends. A negative
// limit becomes 0, which switches the check off.
TMemoryBudget SetThreadMemoryBudget(TMemoryBudget budget) noexcept
{
    const TMemoryBudget previous = GMemoryBudget;
    GMemoryBudget = TMemoryBudget{std::max<qint64>(0, budget.Limit), budget.Base};
    return previous;
}

void CheckMemory(qint64 moreBytes)
{
    const TMemoryBudget& b = GMemoryBudget;
    // Base is left out of the sum, so memory held before can be kept outside the budget. With a
    // base of 10 MB and a limit of 50 MB, 55 MB held plus 4 more passes at 49, and plus 6 more
    // raises at 51.
    if (b.Limit <= 0 || GHeldBytes + moreBytes - b.Base <= b.Limit) [[likely]]
        return;
    constexpr double mb = 1024.0 * 1024.0;
    // The limit is shown without decimals, in MB from 1 MB up and in kB below that, where MB would
    // round to 0 or 1.
    const QString grens = b.Limit >= qint64(mb) ? Sysutils::Format(QStringLiteral("%.0n MB"), {double(b.Limit) / mb})
                                                : Sysutils::Format(QStringLiteral("%.0n kB"), {double(b.Limit) / 1024.0});
    throw EScriptMemoryError(Sysutils::Format(
        QStringLiteral("Het script zou meer dan %s geheugen gebruiken, de grens voor één berekening."), {grens}));
}

qint64 ValueSizeLimit() noexcept
{
    return GValueSizeLimit;
}

// Returns the previous limit for the caller to restore; a negative limit is stored as 0.
qint64 SetThreadValueSizeLimit(qint64 limit) noexcept
{
    const qint64 previous = GValueSizeLimit;
    GValueSizeLimit = std::max<qint64>(0, limit);
    return previous;
}

void RaiseSizeError(qint64 length, qint64 limit)
{
    throw EScriptSizeError(Sysutils::Format(
        QStringLiteral("Een tekst van het script zou %.0n tekens lang worden, meer dan de grens van %.0n tekens "
                       "voor één waarde."),
        {double(length), double(limit)}));
}

TScriptValue BinaryOp(TScriptOp op, const TScriptValue& left, const TScriptValue& right)
{
    return BinaryOp(op, left, right, DefaultFormatSettings());
}

TScriptValue BinaryOp(TScriptOp op, const TScriptValue& left, const TScriptValue& right,
                      const TFormatSettings& settings)
{
    // Relies on the enum listing the comparisons last, from Equal on. They must leave before the
    // Null test below, because comparing with Null gives a Boolean and not Null.
    if (op >= TScriptOp::Equal)
        return Compare(op, left, right, settings);
    if (left.IsArray() || right.IsArray())
        RaiseInvalidOp();
    // Null in either operand makes the result Null, also for And and Or: False and Null is Null.
    if (left.IsNull() || right.IsNull())
        return TScriptValue::Null();
    // Fast path: the common grade-sheet case of two Integers.
    if (left.Kind() == TScriptKind::Integer && right.Kind() == TScriptKind::Integer) {
        // Widened to 64 bits before the operation, so 2147483647 + 1 reaches FromInteger as
        // 2147483648 instead of overflowing. Other operators leave the switch and take the general
        // path.
        const qint64 a = left.RawInteger();
        const qint64 b = right.RawInteger();
        switch (op) {
        case TScriptOp::Add: return TScriptValue::FromInteger(a + b);
        case TScriptOp::Subtract: return TScriptValue::FromInteger(a - b);
        case TScriptOp::Multiply: return TScriptValue::FromInteger(a * b);
        default: break;
        }
    }
    if (op == TScriptOp::Add) {
        const bool ls = left.IsString() || left.IsUnassigned();
        const bool rs = right.IsString() || right.IsUnassigned();
        // Joins two texts, or a text and an unassigned value that counts as ''. A text plus a
        // number goes on to Arithmetic, so '3' + 4 is 7, and two unassigned values add up to 0.
        if (ls && rs && (left.IsString() || right.IsString())) {
            // Tested before the texts are joined, so a result that is too long is refused before
            // memory is taken for it.
            CheckLength(qint64(left.IsString() ? left.RawString().size() : 0)
                        + (right.IsString() ? right.RawString().size() : 0));
            return left.ToString(settings) + right.ToString(settings);
        }
    }
    switch (op) {
    case TScriptOp::Add:
    case TScriptOp::Subtract:
    case TScriptOp::Multiply:
    case TScriptOp::Divide:
    case TScriptOp::IntDivide:
    case TScriptOp::Modulus: return Arithmetic(op, left, right, settings);
    default: return Logical(op, left, right, settings);
    }
}

// Takes no settings: a text operand is read with the default ones. Null stays Null and an array
// raises an invalid operation.
TScriptValue UnaryOp(TScriptUnaryOp op, const TScriptValue& value)
{
    switch (value.Kind()) {
    case TScriptKind::Null: return value;
    case TScriptKind::Array: RaiseInvalidOp();
    default: break;
    }
    if (op == TScriptUnaryOp::Not) {
        if (value.IsBoolean())
            return !value.RawBoolean();
        if (value.Kind() == TScriptKind::Int64)
            return ~value.RawInt64();
        // The other kinds are rounded to an Int32 before the bits are flipped: Not 2.5 becomes ~2,
        // which is -3.
        return TScriptValue(~CheckedInt32(value.ToInt64()));
    }
    switch (value.Kind()) {
    case TScriptKind::Unassigned: return 0;
    // True counts as -1 in arithmetic, so its negation is 1.
    case TScriptKind::Boolean: return value.RawBoolean() ? 1 : 0;
    // Widened first, because -(-2147483648) does not fit in an int.
    case TScriptKind::Integer: return TScriptValue::FromInteger(-qint64(value.RawInteger()));
    case TScriptKind::Int64:
        // The smallest Int64 has no positive counterpart, so negating it would overflow.
        if (value.RawInt64() == std::numeric_limits<qint64>::min())
            RaiseOverflow();
        return -value.RawInt64();
    case TScriptKind::Currency: return -value.RawCurrency();
    case TScriptKind::DateTime: return TScriptValue::FromDateTime(-value.RawDouble());
    default: return -value.ToDouble();
    }
}

} // namespace Scriptvalue

// The operators use the default format settings for texts. Code that works with other settings has
// to call BinaryOp and pass them.
TScriptValue operator+(const TScriptValue& a, const TScriptValue& b)
{
    return Scriptvalue::BinaryOp(Scriptvalue::TScriptOp::Add, a, b);
}

TScriptValue operator-(const TScriptValue& a, const TScriptValue& b)
{
    return Scriptvalue::BinaryOp(Scriptvalue::TScriptOp::Subtract, a, b);
}

TScriptValue operator*(const TScriptValue& a, const TScriptValue& b)
{
    return Scriptvalue::BinaryOp(Scriptvalue::TScriptOp::Multiply, a, b);
}

TScriptValue operator/(const TScriptValue& a, const TScriptValue& b)
{
    return Scriptvalue::BinaryOp(Scriptvalue::TScriptOp::Divide, a, b);
}

namespace Variants {

QString VarToStr(const TScriptValue& v)
{
    return VarToStrDef(v, QString());
}

QString VarToStrDef(const TScriptValue& v, const QString& defaultValue)
{
    // ToString would raise on Null, so it is caught here together with Unassigned. An array still
    // raises a cast error.
    if (v.IsNull() || v.IsUnassigned())
        return defaultValue;
    return v.ToString();
}

TScriptValue VarArrayOf(std::initializer_list<TScriptValue> items)
{
    return TScriptValue(TScriptArray(items));
}

TScriptValue VarArrayCreate(int count)
{
    // A negative count gives an empty array. The round brackets matter: with braces the count
    // could be taken as the single item of the list.
    return TScriptValue(TScriptArray(qMax(0, count)));
}

} // namespace Variants

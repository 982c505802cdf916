#pragma once
// TScriptValue: the variant every script value is held in, with the Variant
// semantics scripts were written for.
//
// A small tagged value (32 bytes): Unassigned, Null, Boolean, Integer
// (32 bits), Int64, Double, Currency, String, DateTime and Array. Numbers,
// Booleans and dates live inline, so copying them never allocates; a String
// holds a QString (implicitly shared) and an Array a shared list that is
// copied on the first write after a copy, so arrays keep value semantics as
// variant arrays do.
//
// Rules of the operators (Scriptvalue::BinaryOp, UnaryOp, Compare):
// - Integer op Integer computes in 64 bits and gives Integer when the result
//   fits, Int64 otherwise; Int64 beyond its range raises EVariantOverflowError.
//   Integer op Double gives Double, any number op Currency gives Currency,
//   DateTime + or - a number gives DateTime, DateTime - DateTime a Double.
// - '/' always gives Double (Currency when either side is Currency); 'div'
//   and 'mod' work on 64-bit integers (a Double or Currency is rounded first,
//   halves to even, as the runtime converts it). Division by zero raises
//   EMathError.
// - Real arithmetic raises where the runtime's floating point unit does
//   (CheckReal): 1e308 + 1e308 is "Floating point overflow", 0 / 0
//   "Invalid floating point operation"; it never gives an infinity or NaN
//   from finite operands.
// - String + String concatenates. A String meeting a number in arithmetic or
//   in a comparison is converted with StrToFloat in the current format
//   settings (so "1,5" is one and a half); a text that is no number raises
//   EVariantTypeCastError "Could not convert variant of type (String) into
//   type (Double)".
// - Boolean counts as -1 (True) or 0 in arithmetic; and/or/xor on two
//   Booleans give a Boolean, on integers the bitwise result.
// - Null propagates: Null op x and x op Null are Null for every arithmetic
//   and logical operator, as is -Null and not Null.
// - Unassigned counts as 0 in arithmetic and as '' next to a String
//   (Unassigned + 'a' = 'a'); Unassigned op Unassigned is Integer 0.
// - Comparisons with Null follow the runtime's default (loose) rules:
//   Null = Null is True, Null = anything else is False (and <> the reverse);
//   in magnitude comparisons Null is one value below every other value, so
//   Null < 1 is True, Null >= 0 is False and Null <= Null is True.
//   Unassigned compares as 0 with numbers, as '' with texts and equal to
//   Unassigned.
// - Two Strings compare case-sensitively by character code (not by locale).
//
// Conversions (To...) follow the runtime's casts: Null raises
// EVariantTypeCastError (strict conversion), Unassigned gives 0, '' or False,
// a String converts with the runtime layer's StrToInt/StrToFloat/StrToBool/
// StrToDateTime in the given or current format settings, and an Array never
// converts. Variants::VarToStr is the lenient one: Null gives ''.
//
// VarType codes are the runtime's (varInteger 3, varDouble 5, ...). A String
// reports varString (256) and is named "String" in messages, as the scripts
// of this program test VarType(x) = varString. There is no 16-bit kind: a
// host that hands out a small integer (a grade) gives an Integer, which every
// "integer kinds" test of the scripts accepts.

#include "qumobase_export.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/FormatSettings.h"
#include "rtl/Rtlerrors.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>

class TScriptValue;
using TScriptArray = QList<TScriptValue>;

// --- Errors ----------------------------------------------------------------

class QUMOBASE_EXPORT EVariantError : public Exception
{
public:
    using Exception::Exception;
    ~EVariantError() override;
};

// "Could not convert variant of type (String) into type (Double)"
class QUMOBASE_EXPORT EVariantTypeCastError : public EVariantError
{
public:
    using EVariantError::EVariantError;
    ~EVariantTypeCastError() override;
};

// "Invalid variant operation": an operator that makes no sense for the kinds
// (an Array in arithmetic, a magnitude comparison of two arrays, ...).
class QUMOBASE_EXPORT EVariantInvalidOpError : public EVariantError
{
public:
    using EVariantError::EVariantError;
    ~EVariantInvalidOpError() override;
};

// "Variant overflow": a 64-bit integer result out of range, or a conversion
// to Integer of a value beyond 32 bits.
class QUMOBASE_EXPORT EVariantOverflowError : public EVariantError
{
public:
    using EVariantError::EVariantError;
    ~EVariantOverflowError() override;
};

// "Variant or safe array index out of bounds"
class QUMOBASE_EXPORT EVariantBadIndexError : public EVariantError
{
public:
    using EVariantError::EVariantError;
    ~EVariantBadIndexError() override;
};

// --- VarType codes ---------------------------------------------------------

namespace Variants {

constexpr quint16 varEmpty = 0x0000;
constexpr quint16 varNull = 0x0001;
constexpr quint16 varSmallint = 0x0002;
constexpr quint16 varInteger = 0x0003;
constexpr quint16 varSingle = 0x0004;
constexpr quint16 varDouble = 0x0005;
constexpr quint16 varCurrency = 0x0006;
constexpr quint16 varDate = 0x0007;
constexpr quint16 varOleStr = 0x0008;
constexpr quint16 varBoolean = 0x000B;
constexpr quint16 varVariant = 0x000C;
constexpr quint16 varShortInt = 0x0010;
constexpr quint16 varByte = 0x0011;
constexpr quint16 varWord = 0x0012;
constexpr quint16 varLongWord = 0x0013;
constexpr quint16 varInt64 = 0x0014;
constexpr quint16 varUInt64 = 0x0015;
constexpr quint16 varString = 0x0100;
constexpr quint16 varUString = 0x0102;
constexpr quint16 varTypeMask = 0x0FFF;
constexpr quint16 varArray = 0x2000;

} // namespace Variants

// --- What the values of a run hold
//
// Every text and array a value holds is counted for the thread, as it is made
// and as it goes: a text by its allocated characters, an array by its items.
// A text shared by several values counts for each of them, so the count can
// only be more than the memory really used, never less. A run of the
// executor bounds how much the count may grow while it runs
// (TScriptExec::SetMemoryBudget); the operations that build values check it
// (CheckMemory) and stop the run with a Dutch message when it is passed.

namespace Scriptvalue {

// The bytes the values of this thread hold.
QUMOBASE_EXPORT qint64 HeldBytes() noexcept;
// Counts bytes a value takes (positive) or gives back (negative).
QUMOBASE_EXPORT void CountBytes(qint64 bytes) noexcept;

// What one text or array counts for.
inline qint64 TextBytes(const QString& text) noexcept
{
    return 32 + 2 * qint64(text.capacity());
}

} // namespace Scriptvalue

// --- The value --------------------------------------------------------------

enum class TScriptKind : quint8 {
    Unassigned,
    Null,
    Boolean,
    Integer,
    Int64,
    Double,
    Currency,
    DateTime,
    // Kinds from here on own heap data.
    String,
    Array,
};

class QUMOBASE_EXPORT TScriptValue
{
public:
    // Unassigned.
    constexpr TScriptValue() noexcept : FKind(TScriptKind::Unassigned), FInt64(0) {}
    // Implicit from the C++ types that have one obvious kind, so host
    // functions can `return 5;` or `return QString(...)`.
    TScriptValue(bool v) noexcept : FKind(TScriptKind::Boolean), FBool(v) {} // NOLINT(google-explicit-constructor)
    TScriptValue(int v) noexcept : FKind(TScriptKind::Integer), FInt(v) {} // NOLINT(google-explicit-constructor)
    TScriptValue(qint64 v) noexcept : FKind(TScriptKind::Int64), FInt64(v) {} // NOLINT(google-explicit-constructor)
    TScriptValue(double v) noexcept : FKind(TScriptKind::Double), FDouble(v) {} // NOLINT(google-explicit-constructor)
    TScriptValue(Currency v) noexcept : FKind(TScriptKind::Currency), FInt64(v.Raw()) {} // NOLINT(google-explicit-constructor)
    TScriptValue(const QString& v) : FKind(TScriptKind::String) // NOLINT(google-explicit-constructor)
    {
        new (&FString) QString(v);
        Scriptvalue::CountBytes(Scriptvalue::TextBytes(FString));
    }
    TScriptValue(QString&& v) noexcept : FKind(TScriptKind::String) // NOLINT(google-explicit-constructor)
    {
        new (&FString) QString(std::move(v));
        Scriptvalue::CountBytes(Scriptvalue::TextBytes(FString));
    }
    // UTF-8.
    TScriptValue(const char* v); // NOLINT(google-explicit-constructor)
    TScriptValue(TScriptArray items); // NOLINT(google-explicit-constructor)
    // Refused: would silently pick Boolean.
    TScriptValue(const void*) = delete;

    static TScriptValue Null() noexcept
    {
        TScriptValue v;
        v.FKind = TScriptKind::Null;
        return v;
    }
    static TScriptValue Unassigned() noexcept { return {}; }
    static TScriptValue FromDateTime(TDateTime v) noexcept
    {
        TScriptValue r;
        r.FKind = TScriptKind::DateTime;
        r.FDouble = v;
        return r;
    }
    // Integer when it fits in 32 bits, Int64 otherwise.
    static TScriptValue FromInteger(qint64 v) noexcept
    {
        return (v >= INT32_MIN && v <= INT32_MAX) ? TScriptValue(int(v)) : TScriptValue(v);
    }
    // A Null for an invalid date, else a DateTime.
    static TScriptValue FromQDate(const QDate& date);

    TScriptValue(const TScriptValue& other) { CopyFrom(other); }
    TScriptValue(TScriptValue&& other) noexcept { MoveFrom(other); }
    TScriptValue& operator=(const TScriptValue& other)
    {
        if (this == &other)
            return *this;
        if (other.FKind < TScriptKind::String && FKind < TScriptKind::String) {
            FKind = other.FKind;
            FInt64 = other.FInt64;
        } else {
            // `other` may live inside this value's array: keep the old
            // payload alive until the copy is made.
            TScriptValue old(std::move(*this));
            CopyFrom(other);
        }
        return *this;
    }
    TScriptValue& operator=(TScriptValue&& other) noexcept
    {
        if (FKind < TScriptKind::String && other.FKind < TScriptKind::String) {
            FKind = other.FKind;
            FInt64 = other.FInt64;
        } else if (this != &other) {
            TScriptValue old(std::move(*this));
            MoveFrom(other);
        }
        return *this;
    }
    ~TScriptValue() { Release(); }

    TScriptKind Kind() const noexcept { return FKind; }
    // The runtime's VarType code (varArray | varVariant for an Array).
    quint16 VarType() const noexcept;

    bool IsUnassigned() const noexcept { return FKind == TScriptKind::Unassigned; }
    bool IsNull() const noexcept { return FKind == TScriptKind::Null; }
    bool IsBoolean() const noexcept { return FKind == TScriptKind::Boolean; }
    bool IsString() const noexcept { return FKind == TScriptKind::String; }
    bool IsArray() const noexcept { return FKind == TScriptKind::Array; }
    bool IsDateTime() const noexcept { return FKind == TScriptKind::DateTime; }
    // Integer or Int64.
    bool IsOrdinal() const noexcept { return FKind == TScriptKind::Integer || FKind == TScriptKind::Int64; }
    // Integer, Int64, Double or Currency.
    bool IsNumeric() const noexcept
    {
        return FKind >= TScriptKind::Integer && FKind <= TScriptKind::Currency;
    }

    // Unchecked access to the stored member; only for the matching kind.
    bool RawBoolean() const noexcept { return FBool; }
    int RawInteger() const noexcept { return FInt; }
    qint64 RawInt64() const noexcept { return FInt64; }
    double RawDouble() const noexcept { return FDouble; }
    Currency RawCurrency() const noexcept { return Currency::FromRaw(FInt64); }
    const QString& RawString() const noexcept { return FString; }

    // The same as assignment; a plain value (no text or array on either
    // side) is copied as its bytes without a call.
    Q_ALWAYS_INLINE void AssignFrom(const TScriptValue& other)
    {
        if (FKind < TScriptKind::String && other.FKind < TScriptKind::String) {
            FKind = other.FKind;
            FInt64 = other.FInt64;
        } else {
            *this = other;
        }
    }
    Q_ALWAYS_INLINE void MoveAssignFrom(TScriptValue& other) noexcept
    {
        if (FKind < TScriptKind::String && other.FKind < TScriptKind::String) {
            FKind = other.FKind;
            FInt64 = other.FInt64;
        } else {
            *this = std::move(other);
        }
    }

    // Replace the value in place (the executor's arithmetic).
    Q_ALWAYS_INLINE void SetBoolean(bool v) noexcept
    {
        if (FKind >= TScriptKind::String)
            Release();
        FKind = TScriptKind::Boolean;
        FInt64 = 0;
        FBool = v;
    }
    Q_ALWAYS_INLINE void SetInteger(int v) noexcept
    {
        if (FKind >= TScriptKind::String)
            Release();
        FKind = TScriptKind::Integer;
        FInt64 = 0;
        FInt = v;
    }
    Q_ALWAYS_INLINE void SetInt64(qint64 v) noexcept
    {
        if (FKind >= TScriptKind::String)
            Release();
        FKind = TScriptKind::Int64;
        FInt64 = v;
    }
    // Integer when it fits in 32 bits, Int64 otherwise (as FromInteger).
    Q_ALWAYS_INLINE void SetIntegerResult(qint64 v) noexcept
    {
        if (v >= INT32_MIN && v <= INT32_MAX)
            SetInteger(int(v));
        else
            SetInt64(v);
    }
    Q_ALWAYS_INLINE void SetDouble(double v) noexcept
    {
        if (FKind >= TScriptKind::String)
            Release();
        FKind = TScriptKind::Double;
        FDouble = v;
    }
    // Appends to a String value; the text grows in place when no other
    // value shares it. Only for IsString().
    void AppendString(const QString& text)
    {
        const qint64 before = Scriptvalue::TextBytes(FString);
        FString.append(text);
        Scriptvalue::CountBytes(Scriptvalue::TextBytes(FString) - before);
    }

    // Casts with the runtime's rules (see the header comment); without a
    // settings argument they use DefaultFormatSettings().
    bool ToBoolean() const;
    bool ToBoolean(const TFormatSettings& settings) const;
    // Doubles and Currency round halves to even; beyond 32 bits raises
    // EVariantOverflowError.
    int ToInteger() const;
    int ToInteger(const TFormatSettings& settings) const;
    qint64 ToInt64() const;
    qint64 ToInt64(const TFormatSettings& settings) const;
    double ToDouble() const;
    double ToDouble(const TFormatSettings& settings) const;
    Currency ToCurrency() const;
    Currency ToCurrency(const TFormatSettings& settings) const;
    TDateTime ToDateTime() const;
    TDateTime ToDateTime(const TFormatSettings& settings) const;
    // Numbers as FloatToStr/IntToStr/CurrToStr write them, Booleans as
    // "True"/"False", dates as DateTimeToStr (DateToStr when there is no time).
    QString ToString() const;
    QString ToString(const TFormatSettings& settings) const;

    // Array access. ArrayItem and SetArrayItem raise EVariantBadIndexError
    // outside 0..ArrayLength()-1 and EVariantInvalidOpError on a non-array.
    int ArrayLength() const;
    const TScriptValue& ArrayItem(int index) const;
    void SetArrayItem(int index, TScriptValue value);
    // The items (a copy shares the data until written).
    TScriptArray ArrayItems() const;

    // Same kind and same stored value (Null equals Null, strings by code,
    // arrays item by item); no conversions. For tests and caches, not for the
    // script's '=' (Scriptvalue::Compare).
    bool Identical(const TScriptValue& other) const;

    // The kind's name as messages write it: "Integer", "String", "Null", ...
    QString KindName() const;

private:
    void Release() noexcept
    {
        if (FKind == TScriptKind::String) {
            Scriptvalue::CountBytes(-Scriptvalue::TextBytes(FString));
            FString.~QString();
        } else if (FKind == TScriptKind::Array) {
            ReleaseArray();
        }
    }
    // Frees arrays nested in arrays without recursion (a script can nest
    // them a million deep).
    void ReleaseArray() noexcept;
    void CopyFrom(const TScriptValue& other)
    {
        FKind = other.FKind;
        if (FKind == TScriptKind::String) {
            new (&FString) QString(other.FString);
            Scriptvalue::CountBytes(Scriptvalue::TextBytes(FString));
        } else if (FKind == TScriptKind::Array)
            new (&FArray) std::shared_ptr<TScriptArray>(other.FArray);
        else
            FInt64 = other.FInt64;
    }
    void MoveFrom(TScriptValue& other) noexcept
    {
        FKind = other.FKind;
        if (FKind == TScriptKind::String) {
            new (&FString) QString(std::move(other.FString));
            other.FString.~QString();
            other.FKind = TScriptKind::Unassigned;
            other.FInt64 = 0;
        } else if (FKind == TScriptKind::Array) {
            new (&FArray) std::shared_ptr<TScriptArray>(std::move(other.FArray));
            other.FArray.~shared_ptr();
            other.FKind = TScriptKind::Unassigned;
            other.FInt64 = 0;
        } else {
            FInt64 = other.FInt64;
        }
    }

    TScriptKind FKind;
    union {
        bool FBool;
        qint32 FInt;
        qint64 FInt64; // Int64, and Currency's raw units
        double FDouble; // Double and DateTime
        QString FString;
        std::shared_ptr<TScriptArray> FArray;
    };
};

// A text of a script would pass the value size limit (Scriptvalue::
// CheckLength); the message is Dutch, for the user.
class QUMOBASE_EXPORT EScriptSizeError : public Exception
{
public:
    using Exception::Exception;
    ~EScriptSizeError() override;
};

// The values of a run would hold more than its memory budget (Scriptvalue::
// CheckMemory); the message is Dutch, for the user.
class QUMOBASE_EXPORT EScriptMemoryError : public Exception
{
public:
    using Exception::Exception;
    ~EScriptMemoryError() override;
};

// --- Operators ---------------------------------------------------------------

namespace Scriptvalue {

enum class TScriptOp : quint8 {
    Add,
    Subtract,
    Multiply,
    Divide, // '/'
    IntDivide, // div
    Modulus, // mod
    And,
    Or,
    Xor,
    Shl,
    Shr,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
};

enum class TScriptUnaryOp : quint8 { Negate, Not };

// Arithmetic, logical and comparison operators (comparisons give a Boolean).
QUMOBASE_EXPORT TScriptValue BinaryOp(TScriptOp op, const TScriptValue& left, const TScriptValue& right);
QUMOBASE_EXPORT TScriptValue BinaryOp(TScriptOp op, const TScriptValue& left, const TScriptValue& right,
                                           const TFormatSettings& settings);
QUMOBASE_EXPORT TScriptValue UnaryOp(TScriptUnaryOp op, const TScriptValue& value);

// A real result that is not finite, checked as the runtime's floating
// point unit does: from finite operands an infinite result raises
// EMathError "Floating point overflow" (division by zero "Floating point
// division by zero"), a NaN "Invalid floating point operation"; a result of
// operands that were already infinite or NaN passes. Returns `result`.
QUMOBASE_EXPORT double CheckReal(TScriptOp op, double x, double y, double result);
// x op y for Add, Subtract, Multiply and Divide, checked as above.
inline double RealOp(TScriptOp op, double x, double y)
{
    double r;
    switch (op) {
    case TScriptOp::Add: r = x + y; break;
    case TScriptOp::Subtract: r = x - y; break;
    case TScriptOp::Multiply: r = x * y; break;
    default: r = x / y; break;
    }
    if (!std::isfinite(r)) [[unlikely]]
        return CheckReal(op, x, y, r);
    return r;
}

// The six comparisons, with the Null rules of the header comment.
QUMOBASE_EXPORT bool Compare(TScriptOp op, const TScriptValue& left, const TScriptValue& right);
QUMOBASE_EXPORT bool Compare(TScriptOp op, const TScriptValue& left, const TScriptValue& right,
                                  const TFormatSettings& settings);

// --- The size of one value
//
// A run of the executor bounds how long one text (characters) may grow, as
// it bounds its steps: the operations that make a text longer (joining,
// StringOfChar, Format widths, IntToHex digits, Insert) call CheckLength
// before they build it. The limit is the running executor's
// (TScriptExec::SetValueSizeLimit); outside a run, none.

// The limit for the code running on this thread; 0 for none.
QUMOBASE_EXPORT qint64 ValueSizeLimit() noexcept;
// Sets it for this thread and answers the one before (the executor sets it
// for a run and puts the old one back).
QUMOBASE_EXPORT qint64 SetThreadValueSizeLimit(qint64 limit) noexcept;
[[noreturn]] QUMOBASE_EXPORT void RaiseSizeError(qint64 length, qint64 limit);
// The memory budget of the run on this thread: the bytes its values may hold
// more than they held when it started (Limit 0 for none).
struct TMemoryBudget
{
    qint64 Limit = 0;
    qint64 Base = 0;
};
QUMOBASE_EXPORT TMemoryBudget ThreadMemoryBudget() noexcept;
// Sets it for this thread and answers the one before (the executor sets it
// for a run, counting from what is held now, and puts the old one back).
QUMOBASE_EXPORT TMemoryBudget SetThreadMemoryBudget(TMemoryBudget budget) noexcept;
// Raises EScriptMemoryError when the values of the run hold more than its
// budget, or would with `moreBytes` more.
QUMOBASE_EXPORT void CheckMemory(qint64 moreBytes = 0);

// Raises EScriptSizeError when a text of `length` characters would pass the
// limit, and EScriptMemoryError when making it would pass the run's memory
// budget.
inline void CheckLength(qint64 length)
{
    const qint64 limit = ValueSizeLimit();
    if (limit > 0 && length > limit) [[unlikely]]
        RaiseSizeError(length, limit);
    CheckMemory(2 * length);
}

// The name of a VarType code as messages write it ("Integer", "Array Variant").
QUMOBASE_EXPORT QString VarTypeName(quint16 varType);

// Raises EVariantTypeCastError for a value of kind `from` cast to `toVarType`.
[[noreturn]] QUMOBASE_EXPORT void RaiseCastError(const TScriptValue& from, quint16 toVarType);

} // namespace Scriptvalue

QUMOBASE_EXPORT TScriptValue operator+(const TScriptValue& a, const TScriptValue& b);
QUMOBASE_EXPORT TScriptValue operator-(const TScriptValue& a, const TScriptValue& b);
QUMOBASE_EXPORT TScriptValue operator*(const TScriptValue& a, const TScriptValue& b);
QUMOBASE_EXPORT TScriptValue operator/(const TScriptValue& a, const TScriptValue& b);

// --- Pascal's Variants routines ----------------------------------------------

namespace Variants {

inline quint16 VarType(const TScriptValue& v) noexcept { return v.VarType(); }
inline bool VarIsNull(const TScriptValue& v) noexcept { return v.IsNull(); }
inline bool VarIsEmpty(const TScriptValue& v) noexcept { return v.IsUnassigned(); }
// Null or Unassigned.
inline bool VarIsClear(const TScriptValue& v) noexcept { return v.IsNull() || v.IsUnassigned(); }
inline bool VarIsArray(const TScriptValue& v) noexcept { return v.IsArray(); }
inline bool VarIsStr(const TScriptValue& v) noexcept { return v.IsString(); }
// The runtime counts Booleans among the ordinals.
inline bool VarIsOrdinal(const TScriptValue& v) noexcept { return v.IsOrdinal() || v.IsBoolean(); }
inline bool VarIsNumeric(const TScriptValue& v) noexcept { return v.IsNumeric(); }
// '' for Null and Unassigned, ToString otherwise.
QUMOBASE_EXPORT QString VarToStr(const TScriptValue& v);
QUMOBASE_EXPORT QString VarToStrDef(const TScriptValue& v, const QString& defaultValue);
QUMOBASE_EXPORT TScriptValue VarArrayOf(std::initializer_list<TScriptValue> items);
// An array of `count` Unassigned items.
QUMOBASE_EXPORT TScriptValue VarArrayCreate(int count);

} // namespace Variants

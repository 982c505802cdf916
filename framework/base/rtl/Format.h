#pragma once
// Number formatting and parsing with the Pascal runtime library's rules:
// Format with its %-specifiers, FloatToStr/FloatToStrF, FormatFloat and
// FormatCurr with "#,##0.00"-style patterns, and the StrToFloat/StrToCurr
// family. Every routine uses DefaultFormatSettings() unless it is given a
// settings record.
//
// Rounding follows the runtime library: a value is rounded on its decimal
// digits, halves away from zero (FormatFloat("0.00", 0.125) is "0,13";
// 1.005 is stored as 1.00499999... and gives "1,00").

#include "qumobase_export.h"
#include "rtl/Currency.h"
#include "rtl/FormatSettings.h"

#include <QChar>
#include <QString>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>

namespace Sysutils {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// One argument of Format, as an element of the runtime library's
// "array of const". Implicit from the integer types, floating point,
// Currency, texts, characters and pointers. Booleans are refused, as Format
// refuses them.
class QUMOBASE_EXPORT FormatArg
{
public:
    enum class Kind { Int, Int64, UInt64, Float, Curr, String, Char, Pointer };

    FormatArg(int v) noexcept : FKind(Kind::Int), FInt(v) {} // NOLINT(google-explicit-constructor)
    FormatArg(short v) noexcept : FKind(Kind::Int), FInt(v) {} // NOLINT(google-explicit-constructor)
    FormatArg(unsigned short v) noexcept : FKind(Kind::Int), FInt(v) {} // NOLINT(google-explicit-constructor)
    // Unsigned values keep their value (4294967295 prints as such with %d).
    FormatArg(unsigned v) noexcept : FKind(Kind::Int64), FInt(qint64(v)) {} // NOLINT(google-explicit-constructor)
    FormatArg(long v) noexcept : FKind(Kind::Int64), FInt(qint64(v)) {} // NOLINT(google-explicit-constructor)
    FormatArg(long long v) noexcept : FKind(Kind::Int64), FInt(qint64(v)) {} // NOLINT(google-explicit-constructor)
    FormatArg(unsigned long v) noexcept : FKind(Kind::UInt64), FInt(qint64(v)) {} // NOLINT(google-explicit-constructor)
    FormatArg(unsigned long long v) noexcept : FKind(Kind::UInt64), FInt(qint64(v)) {} // NOLINT(google-explicit-constructor)
    FormatArg(double v) noexcept : FKind(Kind::Float), FFloat(v) {} // NOLINT(google-explicit-constructor)
    FormatArg(float v) noexcept : FKind(Kind::Float), FFloat(v) {} // NOLINT(google-explicit-constructor)
    FormatArg(long double v) noexcept : FKind(Kind::Float), FFloat(double(v)) {} // NOLINT(google-explicit-constructor)
    FormatArg(Currency v) noexcept : FKind(Kind::Curr), FInt(v.Raw()) {} // NOLINT(google-explicit-constructor)
    FormatArg(const QString& v) : FKind(Kind::String), FText(v) {} // NOLINT(google-explicit-constructor)
    FormatArg(QString&& v) noexcept : FKind(Kind::String), FText(std::move(v)) {} // NOLINT(google-explicit-constructor)
    // UTF-8; a null pointer is an empty text.
    FormatArg(const char* v) : FKind(Kind::String), FText(QString::fromUtf8(v)) {} // NOLINT(google-explicit-constructor)
    FormatArg(QChar v) noexcept : FKind(Kind::Char), FInt(v.unicode()) {} // NOLINT(google-explicit-constructor)
    FormatArg(char v) noexcept : FKind(Kind::Char), FInt(static_cast<unsigned char>(v)) {} // NOLINT(google-explicit-constructor)
    FormatArg(char16_t v) noexcept : FKind(Kind::Char), FInt(v) {} // NOLINT(google-explicit-constructor)
    FormatArg(const void* v) noexcept : FKind(Kind::Pointer), FPointer(v) {} // NOLINT(google-explicit-constructor)
    FormatArg(std::nullptr_t) noexcept : FKind(Kind::Pointer), FPointer(nullptr) {} // NOLINT(google-explicit-constructor)
    FormatArg(bool) = delete;

    Kind ArgKind() const noexcept { return FKind; }
    // The integer kinds, Char (its code) and Curr (its raw 1/10000 units).
    qint64 IntValue() const noexcept { return FInt; }
    double FloatValue() const noexcept { return FFloat; }
    const QString& TextValue() const noexcept { return FText; }
    const void* PointerValue() const noexcept { return FPointer; }

private:
    Kind FKind;
    qint64 FInt = 0;
    double FFloat = 0;
    const void* FPointer = nullptr;
    QString FText;
};

// Format("%s heeft %d punten (%5.2f%%)", {naam, punten, procent}).
// Specifiers: %[index:][-][width][.precision]type with type d u x e f g n m p s
// (upper case too), '*' for a width or precision taken from the arguments,
// "%%" for a percent sign. A missing argument, an argument of the wrong kind
// or an unknown specifier raises EConvertError.
QUMOBASE_EXPORT QString Format(const QString& format, std::initializer_list<FormatArg> args);
QUMOBASE_EXPORT QString Format(const QString& format, std::initializer_list<FormatArg> args,
                                    const TFormatSettings& settings);
// For argument lists built at run time (script functions, report fields).
QUMOBASE_EXPORT QString Format(const QString& format, std::span<const FormatArg> args);
QUMOBASE_EXPORT QString Format(const QString& format, std::span<const FormatArg> args,
                                    const TFormatSettings& settings);

// 15 significant digits, fixed notation unless the value needs more than 15
// integer digits or is below 0.00001: "0,1", "1234,5", "1E20", "+Inf".
QUMOBASE_EXPORT QString FloatToStr(double value);
QUMOBASE_EXPORT QString FloatToStr(double value, const TFormatSettings& settings);
// precision: significant digits (2..17) for ffGeneral and ffExponent;
// digits: decimals for ffFixed, ffNumber, ffCurrency (0..18), the minimum
// number of exponent digits for ffExponent (0..4).
QUMOBASE_EXPORT QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QUMOBASE_EXPORT QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                                         const TFormatSettings& settings);

// All four decimals where needed, no exponent: "12,345", "-0,0001".
QUMOBASE_EXPORT QString CurrToStr(Currency value);
QUMOBASE_EXPORT QString CurrToStr(Currency value, const TFormatSettings& settings);
QUMOBASE_EXPORT QString CurrToStrF(Currency value, TFloatFormat format, int digits);
QUMOBASE_EXPORT QString CurrToStrF(Currency value, TFloatFormat format, int digits,
                                        const TFormatSettings& settings);

// Pattern with up to three sections "positive;negative;zero": '0' a digit,
// '#' a digit when significant, '.' the decimal separator, ',' anywhere turns
// thousands separators on, "E+00"/"E-00" scientific notation, '...' and "..."
// literal text; any other character is copied.
QUMOBASE_EXPORT QString FormatFloat(const QString& pattern, double value);
QUMOBASE_EXPORT QString FormatFloat(const QString& pattern, double value, const TFormatSettings& settings);
QUMOBASE_EXPORT QString FormatCurr(const QString& pattern, Currency value);
QUMOBASE_EXPORT QString FormatCurr(const QString& pattern, Currency value, const TFormatSettings& settings);

// Leading and trailing blanks are ignored; the settings' DecimalSeparator is
// the only separator accepted (no thousands separators); an exponent
// "E+3"/"e-3" may follow. "Inf", "-Inf" and "NaN" read as such for doubles.
// StrToFloat and StrToCurr raise EConvertError for a text that is not a number.
QUMOBASE_EXPORT double StrToFloat(const QString& text);
QUMOBASE_EXPORT double StrToFloat(const QString& text, const TFormatSettings& settings);
QUMOBASE_EXPORT double StrToFloatDef(const QString& text, double defaultValue);
QUMOBASE_EXPORT double StrToFloatDef(const QString& text, double defaultValue, const TFormatSettings& settings);
QUMOBASE_EXPORT bool TryStrToFloat(const QString& text, double& value);
QUMOBASE_EXPORT bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings);

// The decimal text is rounded to four decimals, halves to even; values
// outside the Currency range are not numbers.
QUMOBASE_EXPORT Currency StrToCurr(const QString& text);
QUMOBASE_EXPORT Currency StrToCurr(const QString& text, const TFormatSettings& settings);
QUMOBASE_EXPORT Currency StrToCurrDef(const QString& text, Currency defaultValue);
QUMOBASE_EXPORT Currency StrToCurrDef(const QString& text, Currency defaultValue,
                                           const TFormatSettings& settings);
QUMOBASE_EXPORT bool TryStrToCurr(const QString& text, Currency& value);
QUMOBASE_EXPORT bool TryStrToCurr(const QString& text, Currency& value, const TFormatSettings& settings);

} // namespace Sysutils

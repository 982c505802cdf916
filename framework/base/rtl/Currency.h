#pragma once
// Fixed-point amount: a 64-bit integer counting 1/10000 units, as the Pascal
// Currency type stores it. Amounts, hours, weights and percentages use it so
// that sums of decimal values stay exact.
//
// Every arithmetic step rounds its exact result to four decimals, halves to
// even, so that a computation gives the same result on every platform (the
// x87 rounding mode the original program ran under). A result outside the
// 64-bit range, and division by zero, raise EMathError.

#include "qumobase_export.h"

#include <QtGlobal>
#include <compare>
#include <limits>

class QUMOBASE_EXPORT Currency
{
public:
    // Raw units per whole unit.
    static constexpr qint64 Scale = 10000;

    constexpr Currency() noexcept = default;
    // Whole units; implicit, as Pascal converts integers to Currency silently.
    // Out of range raises EMathError.
    Currency(int units); // NOLINT(google-explicit-constructor)
    Currency(qint64 units); // NOLINT(google-explicit-constructor)

    static constexpr Currency FromRaw(qint64 raw) noexcept
    {
        Currency c;
        c.FRaw = raw;
        return c;
    }
    // Rounded to four decimals, halves to even; NaN, infinities and values
    // outside the range raise EMathError.
    static Currency FromDouble(double value);

    static constexpr Currency MinValue() noexcept { return FromRaw(std::numeric_limits<qint64>::min()); }
    static constexpr Currency MaxValue() noexcept { return FromRaw(std::numeric_limits<qint64>::max()); }

    constexpr qint64 Raw() const noexcept { return FRaw; }
    double ToDouble() const noexcept;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator/=(Currency other);
    // Exact for integers (no intermediate rounding), as multiplying by the
    // integer converted to Currency would be.
    Currency& operator*=(qint64 factor);
    Currency& operator/=(qint64 divisor);
    Currency& operator*=(int factor) { return *this *= qint64(factor); }
    Currency& operator/=(int divisor) { return *this /= qint64(divisor); }

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }
    friend Currency operator*(Currency a, int b) { return a *= b; }
    friend Currency operator*(int a, Currency b) { return b *= a; }
    friend Currency operator/(Currency a, int b) { return a /= b; }
    friend Currency operator*(Currency a, qint64 b) { return a *= b; }
    friend Currency operator*(qint64 a, Currency b) { return b *= a; }
    friend Currency operator/(Currency a, qint64 b) { return a /= b; }

    friend constexpr bool operator==(Currency a, Currency b) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) noexcept = default;

private:
    qint64 FRaw = 0;
};

// Explicit rounding of amounts, and Pascal's integer conversions of a Currency.
namespace CurrencyRounding {

// To `decimals` decimals (0..4; more leaves the value as it is).
QUMOBASE_EXPORT Currency RoundHalfEven(Currency value, int decimals);
QUMOBASE_EXPORT Currency RoundHalfAwayFromZero(Currency value, int decimals);
QUMOBASE_EXPORT Currency Truncate(Currency value, int decimals);

// Pascal's Trunc (towards zero) and Round (halves to even) on a Currency.
QUMOBASE_EXPORT qint64 Trunc(Currency value) noexcept;
QUMOBASE_EXPORT qint64 Round(Currency value) noexcept;
// The whole part (towards zero) and the fraction with the sign of the value.
QUMOBASE_EXPORT Currency Int(Currency value) noexcept;
QUMOBASE_EXPORT Currency Frac(Currency value) noexcept;

} // namespace CurrencyRounding

#include "Currency.h"

#include "Rtlerrors.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {

using Wide = __int128;

constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

[[noreturn]] void RaiseOverflow()
{
    throw EMathError(QStringLiteral("Floating point overflow"));
}

[[noreturn]] void RaiseDivByZero()
{
    throw EMathError(QStringLiteral("Division by zero"));
}

qint64 Narrow(Wide v)
{
    if (v < kMin || v > kMax)
        RaiseOverflow();
    return static_cast<qint64>(v);
}

// n / d rounded to the nearest integer, halves to the even neighbour. d != 0.
template <typename Int>
Int DivHalfEvenIn(Int n, Int d)
{
    Int q = n / d; // truncated towards zero
    const Int r = n % d; // sign of n
    // |r| * 2 against |d| without overflow: compare |r| with |d| - |r|.
    const Int absR = r < 0 ? -r : r;
    const Int absD = d < 0 ? -d : d;
    if (absR > absD - absR || (absR == absD - absR && (q & 1) != 0))
        q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

Wide DivHalfEven(Wide n, Wide d)
{
    // 128-bit division is a library call; most amounts stay well inside 64 bits.
    // (-2^63 / -1 is left to the wide path.)
    if (n > kMin && n <= kMax && d > kMin && d <= kMax)
        return DivHalfEvenIn<qint64>(qint64(n), qint64(d));
    return DivHalfEvenIn<Wide>(n, d);
}

Wide DivHalfAway(Wide n, Wide d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Wide q = n / d;
    Wide r = n % d;
    if ((r < 0 ? -r : r) * 2 >= d)
        q += (n < 0 ? -1 : 1);
    return q;
}

// 10^(4 - decimals): the raw step a rounding to `decimals` decimals keeps;
// 0 when nothing needs rounding. Steps beyond 10^20 act as 10^20: every
// 64-bit value is less than half of that, so all of them round to zero.
Wide StepFor(int decimals)
{
    if (decimals >= 4)
        return 0;
    Wide step = 1;
    for (int i = std::max(decimals, -16); i < 4; ++i)
        step *= 10;
    return step;
}

} // namespace

Currency::Currency(int units)
    : FRaw(qint64(units) * Scale)
{
}

Currency::Currency(qint64 units)
    : FRaw(Narrow(Wide(units) * Scale))
{
}

Currency Currency::FromDouble(double value)
{
    if (std::isnan(value))
        throw EMathError(QStringLiteral("Invalid floating point operation"));
    // The x87 unit multiplies in extended precision and then rounds to an
    // integer, halves to even. Rounding the product to double first would
    // move some values that lie just off a half (0.00025 is stored a little
    // above it) to the wrong side, so the product is formed in long double,
    // which is that extended format on x86 and wider elsewhere.
    const long double scaled = std::rint(static_cast<long double>(value) * static_cast<long double>(Scale));
    // 2^63 is exact in every floating format, so the range test is exact.
    if (!(scaled >= -9223372036854775808.0L && scaled < 9223372036854775808.0L))
        RaiseOverflow();
    return FromRaw(static_cast<qint64>(scaled));
}

double Currency::ToDouble() const noexcept
{
    return double(FRaw) / double(Scale);
}

Currency Currency::operator-() const
{
    if (FRaw == kMin)
        RaiseOverflow();
    return FromRaw(-FRaw);
}

Currency& Currency::operator+=(Currency other)
{
    FRaw = Narrow(Wide(FRaw) + other.FRaw);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    FRaw = Narrow(Wide(FRaw) - other.FRaw);
    return *this;
}

Currency& Currency::operator*=(Currency other)
{
    FRaw = Narrow(DivHalfEven(Wide(FRaw) * other.FRaw, Scale));
    return *this;
}

Currency& Currency::operator/=(Currency other)
{
    if (other.FRaw == 0)
        RaiseDivByZero();
    FRaw = Narrow(DivHalfEven(Wide(FRaw) * Scale, other.FRaw));
    return *this;
}

Currency& Currency::operator*=(qint64 factor)
{
    FRaw = Narrow(Wide(FRaw) * factor);
    return *this;
}

Currency& Currency::operator/=(qint64 divisor)
{
    if (divisor == 0)
        RaiseDivByZero();
    FRaw = Narrow(DivHalfEven(FRaw, divisor));
    return *this;
}

namespace CurrencyRounding {

Currency RoundHalfEven(Currency value, int decimals)
{
    const Wide step = StepFor(decimals);
    if (step == 0)
        return value;
    return Currency::FromRaw(Narrow(DivHalfEven(value.Raw(), step) * step));
}

Currency RoundHalfAwayFromZero(Currency value, int decimals)
{
    const Wide step = StepFor(decimals);
    if (step == 0)
        return value;
    return Currency::FromRaw(Narrow(DivHalfAway(value.Raw(), step) * step));
}

Currency Truncate(Currency value, int decimals)
{
    const Wide step = StepFor(decimals);
    if (step == 0)
        return value;
    return Currency::FromRaw(Narrow(Wide(value.Raw()) / step * step));
}

qint64 Trunc(Currency value) noexcept
{
    return value.Raw() / Currency::Scale;
}

qint64 Round(Currency value) noexcept
{
    return static_cast<qint64>(DivHalfEven(value.Raw(), Currency::Scale));
}

Currency Int(Currency value) noexcept
{
    return Currency::FromRaw(value.Raw() / Currency::Scale * Currency::Scale);
}

Currency Frac(Currency value) noexcept
{
    return Currency::FromRaw(value.Raw() % Currency::Scale);
}

} // namespace CurrencyRounding

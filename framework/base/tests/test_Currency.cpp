#include "rtl/Currency.h"
#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Rounding of arithmetic near zero and at halves, and the range limits, are
// what Free Pascal cannot show (it does not check overflow and rounds some
// ties differently); the broad grid of values is in the oracle comparison.

namespace {

Currency R(qint64 raw)
{
    return Currency::FromRaw(raw);
}

} // namespace

TEST(Currency, WholeUnitsAndRaw)
{
    EXPECT_EQ(Currency(5).Raw(), 50000);
    EXPECT_EQ(Currency(-2147483647 - 1).Raw(), -21474836480000LL);
    EXPECT_EQ(Currency(qint64(922337203685477)).Raw(), 9223372036854770000LL);
    EXPECT_THROW(Currency(qint64(922337203685478)), EMathError);
    EXPECT_DOUBLE_EQ(R(-12345).ToDouble(), -1.2345);
    // Integers convert silently, as in Pascal.
    EXPECT_EQ(R(20000), 2);
    EXPECT_LT(R(19999), 2);
    EXPECT_EQ(Currency(3) * 2, 6);
    EXPECT_EQ(2 * Currency(3), 6);
}

TEST(Currency, EveryStepRoundsHalfToEven)
{
    struct Case
    {
        char Op;
        qint64 A, B, Expected; // raw units
    };
    const Case cases[] = {
        {'*', 1, 5000, 0}, // 0.00005 -> 0.0000
        {'*', 3, 5000, 2}, // 0.00015 -> 0.0002
        {'*', 5, 5000, 2}, // 0.00025 -> 0.0002
        {'*', -3, 5000, -2},
        {'*', -5, 5000, -2},
        {'*', 7, 5001, 4}, // just above the half
        {'/', 10001, 20000, 5000}, // 1.0001 / 2 = 0.50005 exactly
        {'/', 10003, 20000, 5002},
        {'/', -10001, 20000, -5000},
        {'/', 10000, 30000, 3333},
        {'/', 20000, 30000, 6667},
        {'/', -20000, 30000, -6667},
        {'/', 1, -20000, 0},
        {'/', 3, -20000, -2},
    };
    for (const Case& c : cases) {
        const Currency a = R(c.A), b = R(c.B);
        const Currency got = c.Op == '*' ? a * b : a / b;
        EXPECT_EQ(got.Raw(), c.Expected) << c.A << ' ' << c.Op << ' ' << c.B;
    }
    // 1.2345 * 1.2345: 15239.9025 raw rounds to 15240.
    EXPECT_EQ((R(12345) * R(12345)).Raw(), 15240);

    // Division by an integer rounds the same way, with no detour through a
    // converted divisor.
    EXPECT_EQ((R(10001) / 2).Raw(), 5000);
    EXPECT_EQ((R(10003) / 2).Raw(), 5002);
    EXPECT_EQ((R(-7) / 2).Raw(), -4);
    EXPECT_EQ((R(std::numeric_limits<qint64>::min()) / 3).Raw(), -3074457345618258603LL);

    Currency c = 10;
    c /= 3;
    EXPECT_EQ(c.Raw(), 33333);
    c *= Currency(3);
    EXPECT_EQ(c.Raw(), 99999);
    c += R(1);
    EXPECT_EQ(c, 10);
    c -= 11;
    EXPECT_EQ(c, -1);
}

TEST(Currency, OutOfRangeAndDivisionByZeroRaise)
{
    const Currency max = Currency::MaxValue();
    const Currency min = Currency::MinValue();
    EXPECT_THROW(max + R(1), EMathError);
    EXPECT_THROW(min - R(1), EMathError);
    EXPECT_THROW(-min, EMathError);
    EXPECT_EQ((-max).Raw(), -std::numeric_limits<qint64>::max());
    EXPECT_THROW(max * 2, EMathError);
    EXPECT_THROW(min * -1, EMathError);
    EXPECT_THROW(min / -1, EMathError);
    EXPECT_THROW(R(1000000000000LL) * R(1000000000000LL), EMathError);
    EXPECT_THROW(max / R(5000), EMathError);
    EXPECT_THROW(Currency(1) / Currency(0), EMathError);
    EXPECT_THROW(Currency(1) / 0, EMathError);
    EXPECT_THROW(Currency(0) / Currency(0), EMathError);
    // The largest products that still fit come out exactly.
    EXPECT_EQ((max * R(10000)).Raw(), std::numeric_limits<qint64>::max());
    EXPECT_EQ((min / R(10000)).Raw(), std::numeric_limits<qint64>::min());
    // 128-bit intermediates: a product far beyond 64 bits, scaled back into range.
    EXPECT_EQ((R(4611686018427387904LL) * R(12345)).Raw(), 5693126389748610367LL);
}

TEST(Currency, FromDoubleRoundsTheExtendedProduct)
{
    struct Case
    {
        double Value;
        qint64 Expected;
    };
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {1.005, 10050},
        {2.675, 26750},
        {-1.23456, -12346},
        {0.00025, 3}, // stored a little above the half unit
        {0.00035, 3}, // stored a little below it
        {0.00005, 1},
        {922337203685477.0, 9223372036854770000LL},
        {-922337203685477.5, -9223372036854775000LL},
        {1e-300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::FromDouble(c.Value).Raw(), c.Expected) << c.Value;

    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e30, 922337203685477.6, -922337203685477.7})
        EXPECT_THROW(Currency::FromDouble(bad), EMathError) << bad;
}

TEST(Currency, ExplicitRounding)
{
    using namespace CurrencyRounding;
    struct Case
    {
        qint64 Value;
        int Decimals;
        qint64 HalfEven, HalfAway, Truncated;
    };
    const Case cases[] = {
        {23450, 2, 23400, 23500, 23400}, // 2.345
        {23550, 2, 23600, 23600, 23500}, // 2.355
        {-23450, 2, -23400, -23500, -23400},
        {-23499, 2, -23500, -23500, -23400},
        {25000, 0, 20000, 30000, 20000},
        {35000, 0, 40000, 40000, 30000},
        {-25000, 0, -20000, -30000, -20000},
        {150000, -1, 200000, 200000, 100000}, // 15 to tens
        {250000, -1, 200000, 300000, 200000},
        {12345, 4, 12345, 12345, 12345},
        {12345, 6, 12345, 12345, 12345},
        {5, 3, 0, 10, 0},
        {15, 3, 20, 20, 10},
    };
    for (const Case& c : cases) {
        const Currency v = Currency::FromRaw(c.Value);
        EXPECT_EQ(RoundHalfEven(v, c.Decimals).Raw(), c.HalfEven) << c.Value << " @" << c.Decimals;
        EXPECT_EQ(RoundHalfAwayFromZero(v, c.Decimals).Raw(), c.HalfAway) << c.Value << " @" << c.Decimals;
        EXPECT_EQ(Truncate(v, c.Decimals).Raw(), c.Truncated) << c.Value << " @" << c.Decimals;
    }
    // Rounding up past the largest value does not wrap.
    EXPECT_THROW(RoundHalfAwayFromZero(Currency::MaxValue(), 0), EMathError);
    EXPECT_EQ(Truncate(Currency::MinValue(), 0).Raw(), -9223372036854770000LL);
    // A step beyond the range: everything rounds to zero, nothing overflows.
    EXPECT_EQ(RoundHalfEven(Currency::MaxValue(), -20).Raw(), 0);
    EXPECT_EQ(RoundHalfAwayFromZero(Currency::MinValue(), -16).Raw(), 0);
    // A step of 10^19 raw units: the largest value rounds to one step, which
    // does not fit.
    EXPECT_THROW(RoundHalfEven(Currency::MaxValue(), -15), EMathError);
}

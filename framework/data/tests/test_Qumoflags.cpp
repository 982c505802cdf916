/*
 * Table-driven tests pin down the helpers that test, set and clear a single bit or a whole mask in
 * int and qint64 fields. Each row holds a field, a bit or mask, the expected answer and the field
 * after setting and after clearing, so one input goes through three helpers.
 */
#include "comn/Qumoflags.h"

#include <limits>

#include <gtest/gtest.h>

using namespace Qumoflags;

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();
// The cast comes before the shift, because shifting a 32-bit int by 40 is undefined.
constexpr qint64 Bit40 = qint64(1) << 40;

} // namespace

TEST(Qumoflags, BitsOfIntFields)
{
    struct Case
    {
        int Flags;
        int Bit;
        bool Set;
        int WithBit;
        int WithoutBit;
    };
    // Bit 31 is the sign: setting it in 0 gives IntMin, clearing it in -1 gives IntMax.
    const Case cases[] = {
        {0b1010, 1, true, 0b1010, 0b1000},
        {0b1010, 0, false, 0b1011, 0b1010},
        {0, 31, false, IntMin, 0},
        {-1, 31, true, -1, IntMax},
        {IntMin, 30, false, IntMin | (1 << 30), IntMin},
        // Bits outside the type are never set and never change anything.
        {-1, 32, false, -1, -1},
        {5, -1, false, 5, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitSet(c.Flags, c.Bit), c.Set) << c.Flags << " bit " << c.Bit;
        EXPECT_EQ(SetBit(c.Flags, c.Bit), c.WithBit) << c.Flags << " bit " << c.Bit;
        EXPECT_EQ(ClearBit(c.Flags, c.Bit), c.WithoutBit) << c.Flags << " bit " << c.Bit;
    }
}

TEST(Qumoflags, BitsOfInt64Fields)
{
    struct Case
    {
        qint64 Flags;
        int Bit;
        bool Set;
        qint64 WithBit;
        qint64 WithoutBit;
    };
    // The same edges one width up: bit 63 is the sign and bit 64 the first one outside.
    const Case cases[] = {
        {Bit40, 40, true, Bit40, 0},
        {Bit40, 39, false, Bit40 | (Bit40 >> 1), Bit40},
        {-1, 63, true, -1, std::numeric_limits<qint64>::max()},
        {0, 63, false, std::numeric_limits<qint64>::min(), 0},
        {-1, 64, false, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitSet(c.Flags, c.Bit), c.Set) << c.Flags << " bit " << c.Bit;
        EXPECT_EQ(SetBit(c.Flags, c.Bit), c.WithBit) << c.Flags << " bit " << c.Bit;
        EXPECT_EQ(ClearBit(c.Flags, c.Bit), c.WithoutBit) << c.Flags << " bit " << c.Bit;
    }
}

TEST(Qumoflags, MasksNeedAllTheirBits)
{
    struct Case
    {
        int Flags;
        int Mask;
        bool Set;
        int WithMask;
        int WithoutMask;
    };
    // 0b1010 holds one of the two bits of 0b0110, so the mask is not set, yet clearing it still
    // removes that bit and leaves 0b1000. An empty mask counts as set and changes nothing.
    const Case cases[] = {
        {0b1110, 0b0110, true, 0b1110, 0b1000},
        {0b1010, 0b0110, false, 0b1110, 0b1000},
        {0b1010, 0, true, 0b1010, 0b1010},
        {-1, IntMin, true, -1, IntMax},
        {0, -1, false, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlagSet(c.Flags, c.Mask), c.Set) << c.Flags << " mask " << c.Mask;
        EXPECT_EQ(SetFlag(c.Flags, c.Mask), c.WithMask) << c.Flags << " mask " << c.Mask;
        EXPECT_EQ(ClearFlag(c.Flags, c.Mask), c.WithoutMask) << c.Flags << " mask " << c.Mask;
    }

    // A 64-bit field keeps its high bits when an int mask is set or cleared.
    const qint64 flags = Bit40 | 0b0101;
    EXPECT_TRUE(FlagSet(flags, 0b0101));
    EXPECT_FALSE(FlagSet(flags, 0b0110));
    EXPECT_TRUE(FlagSet(flags, Bit40));
    // Bit40 stays in the expected value, so a result narrowed to int would fail.
    EXPECT_EQ(SetFlag(flags, 0b0010), Bit40 | 0b0111);
    EXPECT_EQ(ClearFlag(flags, 0b0001), Bit40 | 0b0100);
    EXPECT_EQ(ClearFlag(flags, Bit40), 0b0101);
}

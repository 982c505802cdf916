#pragma once
// Bits and masks in the integer flag fields of the database (options,
// synchronisation switches, rights).
//
// Bits are numbered from 0 (the lowest). A bit number outside the type
// (negative, or 32 and above for int, 64 and above for qint64) is never set:
// BitSet gives false and SetBit/ClearBit return the value unchanged. A flag is
// a mask: FlagSet is true when every bit of the mask is set (so an empty mask
// is always set).

#include <QtGlobal>

namespace Qumoflags {

namespace Detail {

template<typename Int, typename UInt>
constexpr UInt BitMask(int bit) noexcept
{
    return bit >= 0 && bit < int(sizeof(Int) * 8) ? UInt(1) << bit : UInt(0);
}

} // namespace Detail

constexpr bool BitSet(int flags, int bit) noexcept
{
    return (quint32(flags) & Detail::BitMask<int, quint32>(bit)) != 0;
}
constexpr bool BitSet(qint64 flags, int bit) noexcept
{
    return (quint64(flags) & Detail::BitMask<qint64, quint64>(bit)) != 0;
}

constexpr bool FlagSet(int flags, int flag) noexcept
{
    return (flags & flag) == flag;
}
constexpr bool FlagSet(qint64 flags, qint64 flag) noexcept
{
    return (flags & flag) == flag;
}
// A 64-bit field tested with an int mask (a literal, say) is not ambiguous.
constexpr bool FlagSet(qint64 flags, int flag) noexcept
{
    return FlagSet(flags, qint64(flag));
}

constexpr int SetBit(int flags, int bit) noexcept
{
    return int(quint32(flags) | Detail::BitMask<int, quint32>(bit));
}
constexpr qint64 SetBit(qint64 flags, int bit) noexcept
{
    return qint64(quint64(flags) | Detail::BitMask<qint64, quint64>(bit));
}

constexpr int SetFlag(int flags, int flag) noexcept
{
    return flags | flag;
}
constexpr qint64 SetFlag(qint64 flags, qint64 flag) noexcept
{
    return flags | flag;
}
constexpr qint64 SetFlag(qint64 flags, int flag) noexcept
{
    return flags | qint64(flag);
}

constexpr int ClearBit(int flags, int bit) noexcept
{
    return int(quint32(flags) & ~Detail::BitMask<int, quint32>(bit));
}
constexpr qint64 ClearBit(qint64 flags, int bit) noexcept
{
    return qint64(quint64(flags) & ~Detail::BitMask<qint64, quint64>(bit));
}

constexpr int ClearFlag(int flags, int flag) noexcept
{
    return flags & ~flag;
}
constexpr qint64 ClearFlag(qint64 flags, qint64 flag) noexcept
{
    return flags & ~flag;
}
constexpr qint64 ClearFlag(qint64 flags, int flag) noexcept
{
    return flags & ~qint64(flag);
}

} // namespace Qumoflags

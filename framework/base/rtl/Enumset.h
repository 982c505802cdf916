#pragma once
// Sets of enumeration members, the counterpart of Pascal's "set of".

#include <QtGlobal>

#include <bit>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>

// A set of members of the enumeration E, as Pascal's "set of": members
// numbered 0 to N-1 (at most 64); others are never held. Literal type: named
// sets are compile-time constants.
//   constexpr TEnumSet<TDag> Weekend{zaterdag, zondag};
//   Werkdagen = TEnumSet<TDag>::Range(maandag, vrijdag);
//   if (set.contains(x)) ...; a + b (union), a - b (difference), a * b
//   (intersection), a <= b (subset); for (E e : set) visits members in order.
template<typename E, int N = 64>
class TEnumSet
{
    static_assert(std::is_enum_v<E>, "TEnumSet holds members of an enumeration");
    static_assert(N > 0 && N <= 64, "TEnumSet holds at most 64 members");

public:
    constexpr TEnumSet() noexcept = default;
    constexpr TEnumSet(std::initializer_list<E> members) noexcept
    {
        for (E member : members)
            FMask |= Bit(member);
    }

    // Every member from first to last, both included; empty when last comes
    // before first.
    static constexpr TEnumSet Range(E first, E last) noexcept
    {
        TEnumSet result;
        for (long long i = static_cast<long long>(first); i <= static_cast<long long>(last); ++i)
            result.FMask |= Bit(static_cast<E>(i));
        return result;
    }
    // Bit n of the mask stands for the member numbered n; bits from N on are
    // dropped.
    static constexpr TEnumSet FromMask(quint64 mask) noexcept
    {
        TEnumSet result;
        result.FMask = mask & AllBits();
        return result;
    }
    constexpr quint64 Mask() const noexcept { return FMask; }

    constexpr bool contains(E member) const noexcept { return (FMask & Bit(member)) != 0; }
    constexpr bool isEmpty() const noexcept { return FMask == 0; }
    constexpr int count() const noexcept { return std::popcount(FMask); }

    constexpr TEnumSet& insert(E member) noexcept
    {
        FMask |= Bit(member);
        return *this;
    }
    constexpr TEnumSet& remove(E member) noexcept
    {
        FMask &= ~Bit(member);
        return *this;
    }
    constexpr TEnumSet& set(E member, bool present) noexcept { return present ? insert(member) : remove(member); }
    constexpr void clear() noexcept { FMask = 0; }

    constexpr TEnumSet& operator+=(TEnumSet other) noexcept
    {
        FMask |= other.FMask;
        return *this;
    }
    constexpr TEnumSet& operator-=(TEnumSet other) noexcept
    {
        FMask &= ~other.FMask;
        return *this;
    }
    constexpr TEnumSet& operator*=(TEnumSet other) noexcept
    {
        FMask &= other.FMask;
        return *this;
    }
    friend constexpr TEnumSet operator+(TEnumSet a, TEnumSet b) noexcept { return a += b; }
    friend constexpr TEnumSet operator-(TEnumSet a, TEnumSet b) noexcept { return a -= b; }
    friend constexpr TEnumSet operator*(TEnumSet a, TEnumSet b) noexcept { return a *= b; }
    friend constexpr bool operator==(TEnumSet a, TEnumSet b) noexcept { return a.FMask == b.FMask; }
    // Subset and superset, as Pascal's <= and >= on sets.
    friend constexpr bool operator<=(TEnumSet a, TEnumSet b) noexcept { return (a.FMask & ~b.FMask) == 0; }
    friend constexpr bool operator>=(TEnumSet a, TEnumSet b) noexcept { return b <= a; }

    // Visits the members present in the order of their numbers.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = const E*;
        using reference = E;

        constexpr const_iterator() noexcept = default;
        constexpr explicit const_iterator(quint64 rest) noexcept : FRest(rest) {}
        constexpr E operator*() const noexcept { return static_cast<E>(std::countr_zero(FRest)); }
        constexpr const_iterator& operator++() noexcept
        {
            FRest &= FRest - 1;
            return *this;
        }
        constexpr const_iterator operator++(int) noexcept
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend constexpr bool operator==(const_iterator a, const_iterator b) noexcept { return a.FRest == b.FRest; }

    private:
        quint64 FRest = 0;
    };
    constexpr const_iterator begin() const noexcept { return const_iterator(FMask); }
    constexpr const_iterator end() const noexcept { return const_iterator(0); }

private:
    static constexpr quint64 AllBits() noexcept { return N == 64 ? ~quint64(0) : (quint64(1) << N) - 1; }
    static constexpr quint64 Bit(E member) noexcept
    {
        const auto n = static_cast<long long>(member);
        return n >= 0 && n < N ? quint64(1) << n : quint64(0);
    }

    quint64 FMask = 0;
};

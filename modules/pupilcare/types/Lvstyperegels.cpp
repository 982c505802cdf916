/*
 * Pure functions on integer bit masks: they keep no state and hand the new masks back, leaving the
 * caller to store them.
 */
#include "Lvstyperegels.h"

namespace Lvstyperegels {

std::optional<int> Kies(int combinaties, int eerste, int waarde)
{
    const int bit = 1 << waarde;
    if ((combinaties & bit) != 0)
        return std::nullopt;
    // Kies(146, 4, 6): 112 masks bits 4 to 6, leaving 130, and bit 6 makes it 194.
    const int groep = 7 << eerste;
    return (combinaties & ~groep) | bit;
}

int Getoond(int combinaties, int eerste, int huidig)
{
    for (int item = 0; item < 3; ++item)
        if ((combinaties & (1 << (eerste + item))) != 0)
            return item;
    return huidig;
}

std::pair<int, int> SluitUit(int vorigeSchrijven, int vorigeLezen, int schrijven, int lezen)
{
    // A role newly set in both masks at once ends up in neither.
    const int nieuwSchrijven = schrijven & ~vorigeSchrijven;
    const int nieuwLezen = lezen & ~vorigeLezen;
    return {schrijven & ~nieuwLezen, lezen & ~nieuwSchrijven};
}

int DubbeleRol(int schrijven, int lezen)
{
    const int beide = schrijven & lezen;
    for (int rol = 1; rol <= 16; ++rol)
        if ((beide & (1 << rol)) != 0)
            return rol;
    return 0;
}

} // namespace Lvstyperegels

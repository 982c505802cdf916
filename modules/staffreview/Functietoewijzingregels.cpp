/*
 * Function flags are matched against a mask of ticked levels. That mask starts from a main
 * structure code or changes one box at a time, and FunctieToont then tests it against each
 * function's flags.
 */
#include "Functietoewijzingregels.h"

#include "types/Admtypes.h"

namespace Functietoewijzingregels {

const QList<TNiveauBox>& NiveauBoxen()
{
    static const QList<TNiveauBox> boxen = {{1, "Kleuter/Basis"}, {2, "BuLO"}, {3, "Secundair"}, {4, "BuSO"},
                                            {5, "DKO"},           {6, "CVO"},  {7, "CLB"}};
    return boxen;
}

int MaskNaKeuze(int mask, int niveau, bool aan)
{
    const int bit = 1 << niveau;
    return aan ? (mask | bit) : (mask & ~bit);
}

bool FunctieToont(const QString& titel, int flags, const QString& tekst, int mask)
{
    if (tekst.length() > 2 && !titel.contains(tekst, Qt::CaseInsensitive))
        return false;
    return mask == 0 || (flags & mask) != 0;
}

int NiveausVanHoofdstructuur(const QString& code)
{
    using namespace Admtypes;
    const bool kleuterOfLager = HSIsKleuter(code) || HSIsLager(code);
    const bool buitengewoon = HSIsBuitengewoon(code);
    const bool middelbaar = HSIsMiddelbaar(code);
    const bool kunst = HSIsKunst(code);
    const bool volwassenen = HSIsSocialePromotie(code);
    // The index is the level number, so entry 0 is a filler and the order must stay that of
    // NiveauBoxen. Entries do not exclude each other: a code that is both nursery and special
    // education sets levels 1 and 2, mask 2 | 4 = 6.
    const bool niveaus[] = {
        false,
        HSIsKleuter(code) || (HSIsLager(code) && !buitengewoon),
        kleuterOfLager && buitengewoon,
        middelbaar && !buitengewoon && !kunst && !volwassenen,
        middelbaar && buitengewoon,
        kunst,
        volwassenen,
        HSIsCLB(code),
    };
    int mask = 0;
    for (int niveau = 1; niveau <= 7; ++niveau)
        if (niveaus[niveau])
            mask |= 1 << niveau;
    return mask;
}

} // namespace Functietoewijzingregels

/*
 * Integer bit masks and one fixed level table drive everything here; no state is kept apart from
 * that table, which the first call of Niveaus builds and its callers then share by reference.
 */
#include "Functiedefinitieregels.h"

namespace Functiedefinitieregels {

const QList<TNiveau>& Niveaus()
{
    static const QList<TNiveau> niveaus = {
        {1, "Basis/&Kleuter", "Basis/Kleuter", "Basis/kleuter"},
        {2, "B&uLO", "BuLO", "Buitengewoon basis"},
        {3, "Sec&undair", "Secundair", "Secundair"},
        {4, "BUS&O", "BuSO", "BUSO"},
        {5, "&DKO", "DKO", "DKO"},
        {6, "&CVO", "CVO", "CVO"},
        {7, "C&LB", "CLB", "CLB"},
        {8, "", "POV", "POV"},
        {9, "", "OND NG", "ONDNG"},
    };
    return niveaus;
}

bool FilterToont(int flags, int mask)
{
    return mask == 0 || (flags & mask) != 0;
}

int FilterNaKeuze(int mask, int bit, bool checked)
{
    // With mask 6, unchecking bit 2 gives 6 & ~4 = 2; unchecking bit 1 after it gives 0, which
    // FilterToont treats as no filter at all.
    return checked ? mask | (1 << bit) : mask & ~(1 << bit);
}

int NieuweVolgorde(int lijnen)
{
    return 10 * lijnen + 10;
}

int OptieMask(bool rubriekPerSectie, bool vrijeNavigatie, bool allesVerplicht, bool uitlegBijLaatste,
              bool alleenSecties)
{
    return (rubriekPerSectie ? 1 : 0) | (vrijeNavigatie ? 2 : 0) | (allesVerplicht ? 4 : 0) | (uitlegBijLaatste ? 8 : 0)
           | (alleenSecties ? 16 : 0);
}

QString StandaardVraagstelling()
{
    return QStringLiteral("Geef de evaluatie voor onderdeel:");
}

} // namespace Functiedefinitieregels

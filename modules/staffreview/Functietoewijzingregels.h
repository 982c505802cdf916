#pragma once
// The rules of assigning functions to staff, without widgets: the level
// boxes of the function pickers (levels 1 to 7, bit n of FB_FLAGS for level
// n), the picker's filter and the levels an institution's main structure
// ticks.

#include <QList>
#include <QString>

namespace Functietoewijzingregels {

// One level box: its level (the bit of FB_FLAGS) and caption.
struct TNiveauBox
{
    int Niveau;
    const char* Caption;
};

// "Kleuter/Basis", "BuLO", "Secundair", "BuSO", "DKO", "CVO", "CLB".
const QList<TNiveauBox>& NiveauBoxen();

// The mask after a level box is ticked or unticked.
int MaskNaKeuze(int mask, int niveau, bool aan);

// Whether a function passes the picker's filter: its title contains the
// text (case ignored) when the text has more than two characters, and its
// flags share a bit with the mask when the mask is not 0.
bool FunctieToont(const QString& titel, int flags, const QString& tekst, int mask);

// The levels of a main structure code ("111", "121", ...), as the mask of
// the boxes ticked.
int NiveausVanHoofdstructuur(const QString& code);

} // namespace Functietoewijzingregels

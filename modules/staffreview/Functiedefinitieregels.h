#pragma once
// The rules of the function definition screens, without widgets: the
// education levels of FB_FLAGS with their captions, the level filter, the
// order of a new detail line and the options of a questionnaire made of a
// definition (job 265).

#include <QList>
#include <QString>

namespace Functiedefinitieregels {

// One education level: its bit of FB_FLAGS, the caption of its check box
// on the definition page (none for the last two), of its filter menu entry
// and of its column.
struct TNiveau
{
    int Bit;
    const char* Box;
    const char* Menu;
    const char* Kolom;
};

// The nine levels, bits 1 to 9 (bit 0 carries no level).
const QList<TNiveau>& Niveaus();

// Whether a definition with these flags passes the filter mask: every one
// with mask 0, else one that shares at least one bit with it.
bool FilterToont(int flags, int mask);
// The mask after a level's filter entry is checked or unchecked.
int FilterNaKeuze(int mask, int bit, bool checked);

// FBD_SECTIENIVEAU of a new line after `lijnen` lines: 10, 20, 30, ...
int NieuweVolgorde(int lijnen);

// The option mask of the questionnaire's dialog, one bit per box in the
// order of the dialog (Functiedefinitiejobs' option bits).
int OptieMask(bool rubriekPerSectie, bool vrijeNavigatie, bool allesVerplicht, bool uitlegBijLaatste,
              bool alleenSecties);

// The default question of the questionnaire.
QString StandaardVraagstelling();

// The settings key of the level filter.
inline constexpr const char* FilterKey = "Flags";
// Where an earlier version kept it (a section other screens wrote too).
inline constexpr const char* OudeFilterSectie = "LocalFilter";

} // namespace Functiedefinitieregels

#pragma once
// The rules of the pupil-tracking type tables, without widgets: what a
// type allows (LVT_COMBINATIES: bit 0 active; a guidance type allows all,
// no or the listed intervention types with bits 1 to 3, an intervention
// type its motives with bits 4 to 6 and its statuses with bits 7 to 9),
// which item of a choice shows it, and the write and read roles of an
// intervention type, which exclude each other.

#include <optional>
#include <utility>

namespace Lvstyperegels {

// A new guidance or intervention type: everything allowed, not active.
inline constexpr int NieuweCombinaties = 146;

// The first value of a choice: 1 the intervention types of a guidance
// type, 4 the motives and 7 the statuses of an intervention type; its items
// are "Alles toelaten", "Niets toelaten" and "Selectie toelaten".
inline constexpr int InterventieTypes = 1;
inline constexpr int Motieven = 4;
inline constexpr int Statussen = 7;

// The combinations after choosing `waarde` (first .. first + 2) of the
// choice that starts at `eerste`: the three bits of the choice cleared and
// bit `waarde` set. Nothing when that bit is set already (nothing
// changes, the record is not edited).
std::optional<int> Kies(int combinaties, int eerste, int waarde);

// The item (0, 1, 2) the choice shows: the first of its bits that is set;
// `huidig` when none is.
int Getoond(int combinaties, int eerste, int huidig);

// The write and read masks after a change of one of them: a role newly set
// in one (compared with `vorigeSchrijven` / `vorigeLezen`) is cleared in
// the other.
std::pair<int, int> SluitUit(int vorigeSchrijven, int vorigeLezen, int schrijven, int lezen);

// The first role (1 to 16) both masks hold, 0 for none.
int DubbeleRol(int schrijven, int lezen);

} // namespace Lvstyperegels

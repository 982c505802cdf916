#pragma once
// The steps the "my list" screens share (a staff member's groups and
// pupils, an adult-education staff member's groups and participants): the
// rows taken off the list go through the screen's own removal (which keeps
// them hidden until the save); the screen filters its list afterwards.

#include "basescreens_export.h"

#include <QString>

#include <functional>

class TDataSet;
class TIDList;
class TQumoClientDataSet;

namespace Mijnlijst {

// The ticked rows (found on `sleutel`; `laatsteEerst`: the last ticked one
// first) or, with none ticked, the current row go through `verwijder`; the
// ticks are cleared.
BASESCREENS_EXPORT void VerwijderGekozen(TDataSet& lijst, TIDList& ticks, const QString& sleutel,
                                         bool laatsteEerst, const std::function<void()>& verwijder);

// After `vraag` (asked when the preferences confirm deletions; empty: no
// question), every row goes through `verwijder` with the list's controls
// off; the ticks are cleared. False when the user said no.
BASESCREENS_EXPORT bool VerwijderAlle(TDataSet& lijst, TIDList& ticks, const QString& vraag,
                                      const std::function<void()>& verwijder);

// The ticked rows of `bron` (found on `sleutel`; the ticks are cleared)
// or, with none ticked, its current row go through `voegToe`; `bron` comes
// back to the row it was on.
BASESCREENS_EXPORT void VoegGekozenToe(TDataSet& bron, TIDList& ticks, const QString& sleutel,
                                       const std::function<void()>& voegToe);

// Hides the removed rows (`veld` IN the removed ids) until the save; none
// removed: no filter.
BASESCREENS_EXPORT void ZetFilter(TQumoClientDataSet& lijst, const TIDList& verwijderd, const QString& veld);

// The save: a pending edit is posted, the removed rows are deleted from the
// last removed one back (the first row of each `veld` value), then every
// change goes to the server at once. Nothing for a closed list.
BASESCREENS_EXPORT void Bewaar(TQumoClientDataSet* lijst, TIDList& verwijderd, const QString& veld);

} // namespace Mijnlijst

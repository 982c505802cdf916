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

} // namespace Mijnlijst

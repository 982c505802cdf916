#pragma once
// The steps the "my list" screens share (a staff member's groups and
// pupils, an adult-education staff member's groups and participants): the
// rows taken off the list go through the screen's own removal (which keeps
// them hidden until the save); the screen filters its list afterwards.

#include "basescreens_export.h"

#include <QString>

#include <functional>

class QVariant;
class TDataSet;
class TIDList;
class TQumoClientDataSet;
class TQumoDBForm;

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

// Every row of `bron` goes through `voegToe` (`stil`: with its controls
// off, also when one fails); afterwards `bron` comes back to the row it was
// on, or with `naarEerste` to its first row.
BASESCREENS_EXPORT void VoegAlleToe(TDataSet& bron, bool stil, bool naarEerste,
                                    const std::function<void()>& voegToe);

// Whether the list has a row for `id` of kind `soort` (on `bronVeld` and
// `soortVeld`); the list is left on that row or past its end.
BASESCREENS_EXPORT bool Bevat(TDataSet& lijst, const QString& bronVeld, int id, const QString& soortVeld,
                              int soort);

// A row for one more entry: the last removed row (on `veld`) comes back in
// edit, after `filter` has shown it again, so the server sees a change
// instead of a delete and an insert; none removed: a new row. True for a
// new row.
BASESCREENS_EXPORT bool NieuweRij(TQumoClientDataSet& lijst, TIDList& verwijderd, const QString& veld,
                                  const std::function<void()>& filter);

// `vul` fills the row in edit, which is then posted; a failure cancels the
// row and goes on.
BASESCREENS_EXPORT void Vul(TDataSet& lijst, const std::function<void()>& vul);

// The chosen staff member of the screen's master (the row with PS_ID);
// none chosen: `fout` is raised.
BASESCREENS_EXPORT TDataSet& Personeelslid(const TQumoDBForm& scherm, const QString& fout);

// The value of `veld` in the current row, or `standaard` where the
// dataset has no such field.
BASESCREENS_EXPORT QVariant VeldOf(const TDataSet& dataSet, const QString& veld, const QVariant& standaard);

// Hides the removed rows (`veld` IN the removed ids) until the save; none
// removed: no filter.
BASESCREENS_EXPORT void ZetFilter(TQumoClientDataSet& lijst, const TIDList& verwijderd, const QString& veld);

// The save: a pending edit is posted, the removed rows are deleted from the
// last removed one back (the first row of each `veld` value), then every
// change goes to the server at once. Nothing for a closed list.
BASESCREENS_EXPORT void Bewaar(TQumoClientDataSet* lijst, TIDList& verwijderd, const QString& veld);

} // namespace Mijnlijst

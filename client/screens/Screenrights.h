#pragma once
// What the record actions of a screen may do, beyond the user's rights:
// a screen that only shows its rows (lists, overviews, job screens) turns
// "Wijzigen", "Nieuw" and "Verwijderen" off for good, one that only edits
// them "Nieuw" and "Verwijderen".

#include "widgets/Qumodbform.h"

namespace Screenrights {

// The screen edits its rows but never adds or removes one (one row per
// staff member, rows a job made).
inline void NoInsertOrDelete(TQumoDBForm& form)
{
    form.OnCanInsert = [](TQumoDBForm&) { return false; };
    form.OnCanDelete = [](TQumoDBForm&) { return false; };
}

// The screen neither edits, inserts nor deletes a row.
inline void NoRecordChanges(TQumoDBForm& form)
{
    form.OnCanEdit = [](TQumoDBForm&) { return false; };
    NoInsertOrDelete(form);
}

} // namespace Screenrights

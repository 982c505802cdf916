#pragma once
// The account periods a billing screen offers, narrowed to the school year
// typed beside them.

class QString;
class TDataSet;
class TQumoLookupEdit;

namespace Rekeningperiodes {

// Four digits show the account periods of that school year (AC_Year), an
// empty text (or four characters that are no number) shows them all; a text
// of another length is still being typed and changes nothing. When the list
// changes, the period chosen in `keuze` is cleared. Returns false only for a
// text still being typed.
bool VolgSchooljaar(TDataSet& rekeningen, TQumoLookupEdit* keuze, const QString& jaar);

} // namespace Rekeningperiodes

#pragma once
// The account periods a billing screen offers, narrowed to the school year
// typed beside them, and the refusal of a locked one.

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

// A locked period (AC_LOCKED "+") chosen in `keuze` is refused: `melding` is
// shown, the choice emptied and the focus put back on it. True when refused.
bool WeigerVergrendeld(TDataSet& rekeningen, TQumoLookupEdit* keuze, const QString& melding);

} // namespace Rekeningperiodes

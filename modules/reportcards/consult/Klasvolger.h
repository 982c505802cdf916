#pragma once
// The class look-up of a grade screen opened from a class list: it shows
// the rows of that list while the list lives, and falls back to the
// screen's own class list when the list goes.

class TDataSet;
class TDataSource;
class TDataSourceWatch;
class TQumoCustomLookupEdit;

namespace Klasvolger {

// Lets `watch` follow `klassen` (nullptr lets go of the list it followed)
// and gives `klas` the list's rows. When the list goes, `klas` gets the
// rows of `eigen`, or keeps what it has when `eigen` is nullptr.
void VolgKlassen(TDataSourceWatch& watch, TDataSource* klassen, TQumoCustomLookupEdit& klas,
                 TDataSet* eigen = nullptr);

} // namespace Klasvolger

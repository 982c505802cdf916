#pragma once
// The institution choice the absence screens open with: the institutions'
// list, the look-up "LEInstelling" on it with the institution's name
// "LInstellingNaam" beside it, and the institution's absence codes.

#include <QString>

class QLabel;
class QWidget;
class TDataSet;
class TQumoDBForm;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Afwinstelling {

// The institutions (DSPSelectIS) as "CDSInstellingen", read-only, owned by
// the screen.
TQumoClientDataSet* Instellingen(TQumoDBForm& form);
// The absence codes as "CDSCodes", read-only, sorted by code, owned by the
// screen.
TQumoClientDataSet* Codes(TQumoDBForm& form);
// "LEInstelling": an institution of `instellingen` by its code.
TQumoLookupEdit* Lookup(QWidget* parent, TDataSet* instellingen);
// "LInstellingNaam", empty until an institution is chosen.
QLabel* NaamLabel(QWidget* parent);
// The user's name of the institution the look-up shows: empty without one,
// or while its list is closed or has no names.
QString Naam(const TQumoLookupEdit& lookup);

} // namespace Afwinstelling

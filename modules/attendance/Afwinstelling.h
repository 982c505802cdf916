#pragma once
// The lists the absence screens open with: the institutions (chosen through
// Instellingkeuze, "LEInstelling") and the institution's absence codes.

class TQumoDBForm;
class TQumoClientDataSet;

namespace Afwinstelling {

// The institutions (DSPSelectIS) as "CDSInstellingen", read-only, owned by
// the screen.
TQumoClientDataSet* Instellingen(TQumoDBForm& form);
// The absence codes as "CDSCodes", read-only, sorted by code, owned by the
// screen.
TQumoClientDataSet* Codes(TQumoDBForm& form);

} // namespace Afwinstelling

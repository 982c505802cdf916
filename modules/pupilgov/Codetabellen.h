#pragma once
// The code tables the exchange screens read beside their rows (main
// structures, reasons, types of special education): a read-only dataset of
// ParmDropDown on the screen's connection.

class TQumoClientDataSet;
class TQumoForm;

namespace Codetabellen {

// The codes of type `type` (P_TYPE), as the dataset "CDS" + type of the
// screen; not yet opened.
TQumoClientDataSet* Codes(TQumoForm& form, const char* type);

} // namespace Codetabellen

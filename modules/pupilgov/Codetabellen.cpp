/*
 * Builds a read-only code table dataset for a form and fills in its type parameter; opening it is
 * left to the caller.
 */
#include "Codetabellen.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Qumoform.h"

namespace Codetabellen {

TQumoClientDataSet* Codes(TQumoForm& form, const char* type)
{
    auto* ds = form.CreateClientDataSet(S("ParmDropDown"), S("CDS") + S(type));
    ds->SetReadOnly(true);
    ds->ParamByName(S("P_TYPE"))->SetValue(S(type));
    return ds;
}

} // namespace Codetabellen

/*
 * Creates the two lists on the form that asks for them, without calling Open: the codes still need
 * the parameters that OpenCodes sets, and the institutions wait for their screen.
 */
#include "Afwinstelling.h"

#include "Afwingaverijen.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodbform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

namespace Afwinstelling {

TQumoClientDataSet* Instellingen(TQumoDBForm& form)
{
    auto* instellingen = form.CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen"));
    instellingen->SetReadOnly(true);
    return instellingen;
}

TQumoClientDataSet* Codes(TQumoDBForm& form)
{
    auto* codes = form.CreateClientDataSet(S(Afwingaverijen::cCodesProvider), S("CDSCodes"));
    codes->SetReadOnly(true);
    codes->Sort(S("AC_CODE"));
    return codes;
}

} // namespace Afwinstelling

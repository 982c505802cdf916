/*
 * Opens the institution look-up under its column titles and finds the data source that carries the
 * institution of a browser.
 */
#include "discimus/Discimusinstelling.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Qumodbform.h"

namespace Discimusinstelling {

void OpenInstellingen(TQumoClientDataSet& instellingen)
{
    instellingen.Open();
    instellingen.SetDisplayLabels(
        {{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}, {"IS_NAAMGEBRUIKER", "Naam"}});
}

TDataSource* VanBrowser(const TQumoDBForm& form, TDataSource* master)
{
    TDataSource* instelling = form.FindDataSourceWithField(master, S("IS_ID"));
    // The raise leaves the method, so a caller does not have to test the result for null.
    if (!instelling)
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    return instelling;
}

} // namespace Discimusinstelling

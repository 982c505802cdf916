/*
 * Hands the followed list's rows to the look-up if it has a dataset, and otherwise leaves the
 * look-up unchanged.
 */
#include "consult/Klasvolger.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

namespace Klasvolger {

void VolgKlassen(TDataSourceWatch& watch, TDataSource* klassen, TQumoCustomLookupEdit& klas, TDataSet* eigen)
{
    watch.SetSource(klassen);
    // Holds references, so klas and eigen must outlive this callback.
    watch.OnSourceGone = [&klas, eigen] {
        if (eigen)
            klas.SetLookupDataSet(eigen, S("KL_ID"), S("KL_CODE"));
    };
    if (watch.DataSet())
        klas.SetLookupDataSet(watch.DataSet(), S("KL_ID"), S("KL_CODE"));
}

} // namespace Klasvolger

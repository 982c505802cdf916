#pragma once
// The key and the change stamp of a table's rows, named after the table's
// field prefix: PREFIX_ID, PREFIX_VERANDERDDOOR and PREFIX_VERANDERDOP.
//
//     Recordkeys::SetKeyAndStamp(FCumul, "PC_");   // PC_ID, PC_VERANDERDDOOR, PC_VERANDERDOP

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace Recordkeys {

// New rows get their id in PREFIX_ID; every post stamps the user and the
// time in the other two.
inline void SetKeyAndStamp(TQumoClientDataSet* dataSet, const char* prefix)
{
    const QString fieldPrefix = S(prefix);
    dataSet->SetIDField(fieldPrefix + S("ID"));
    dataSet->SetChangedByField(fieldPrefix + S("VERANDERDDOOR"));
    dataSet->SetChangedOnField(fieldPrefix + S("VERANDERDOP"));
}

} // namespace Recordkeys

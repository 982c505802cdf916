#pragma once
// The institution and school of the row chosen in an institution look-up of
// the payment overviews; -1 for both without a choice.

#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <tuple>
#include <utility>

namespace Dkogekozeninstelling {

inline std::pair<int, int> Van(const TQumoCustomLookupEdit& instelling)
{
    TDataSet* lijst = instelling.LookupDataSet();
    const qint64 id = instelling.GetLookupID();
    if (!lijst || !lijst->Active() || id <= 0 || !lijst->Locate(S("IS_ID"), id))
        return {-1, -1};
    const TField* school = lijst->FindField(S("SC_ID"));
    return {lijst->FieldByName(S("IS_ID"))->AsInteger(), school ? school->AsInteger() : -1};
}

} // namespace Dkogekozeninstelling

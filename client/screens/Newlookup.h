#pragma once
// A look-up edit with its object name on a list, keyed on one field and
// showing another: how the screens make the look-ups of their choices.
//
//     FLEKlas = Basescreens::NewLookup(this, "LEKlas", FKlassen, "KL_ID", "KL_CODE");

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

class QWidget;
class TDataSet;

namespace Basescreens {

inline TQumoLookupEdit* NewLookup(QWidget* owner, const char* name, TDataSet* list, const char* key,
                                  const char* display)
{
    auto* lookup = Named<TQumoLookupEdit>(S(name), owner);
    lookup->SetLookupDataSet(list, S(key), S(display));
    return lookup;
}

} // namespace Basescreens

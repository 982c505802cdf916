/*
 * Swaps a name column for its sort column in the caller's own string; a name already swapped
 * matches neither test.
 */
#include "Dkonaamsortering.h"

#include "rtl/Literal.h"

#include <QString>

namespace Dkonaamsortering {

void NaamSortering(QString& fieldName)
{
    if (fieldName.compare(QLatin1String("LL_NAAM"), Qt::CaseInsensitive) == 0)
        fieldName = S("LL_NAAMSORT");
    else if (fieldName.compare(QLatin1String("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
        fieldName = S("LL_VOORNAAMSORT");
}

} // namespace Dkonaamsortering

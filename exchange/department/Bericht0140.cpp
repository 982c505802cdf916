#include "Tellinglijnen.h"

namespace Tellinglijnen {

TZendingLijnClass Record0140()
{
    return nullptr;
}

TZendingLijnClass Record0141()
{
    return nullptr;
}

TZendingLijnClass Record0142()
{
    return nullptr;
}

TZendingLijnClass Record0143()
{
    return nullptr;
}

} // namespace Tellinglijnen

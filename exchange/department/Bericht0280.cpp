#include "Tellinglijnen.h"

namespace Tellinglijnen {

TZendingLijnClass Record0280()
{
    return nullptr;
}

TZendingLijnClass Record0350()
{
    return nullptr;
}

TZendingLijnClass Record0400()
{
    return nullptr;
}

TZendingLijnClass Record0410()
{
    return nullptr;
}

TZendingLijnClass Record0500()
{
    return nullptr;
}

} // namespace Tellinglijnen

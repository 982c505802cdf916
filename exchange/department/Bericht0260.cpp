#include "Tellinglijnen.h"

namespace Tellinglijnen {

TZendingLijnClass Record0260()
{
    return nullptr;
}

} // namespace Tellinglijnen

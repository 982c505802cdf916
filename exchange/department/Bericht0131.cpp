#include "Tellinglijnen.h"

namespace Tellinglijnen {

TZendingLijnClass Record0131()
{
    return nullptr;
}

} // namespace Tellinglijnen

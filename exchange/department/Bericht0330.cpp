#include "Tellinglijnen.h"

namespace Tellinglijnen {

TZendingLijnClass Record0330()
{
    return nullptr;
}

} // namespace Tellinglijnen

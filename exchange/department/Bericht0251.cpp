#include "Tellinglijnen.h"

namespace Tellinglijnen {

TZendingLijnClass Record0251(const QString&)
{
    return nullptr;
}

} // namespace Tellinglijnen

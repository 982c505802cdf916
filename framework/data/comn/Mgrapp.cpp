/*
 * Constructs the shared application record on the first call, not at load.
 */
#include "Mgrapp.h"

namespace Mgrapp {

TApplicationManager& ApplicationManager()
{
    static TApplicationManager manager;
    return manager;
}

} // namespace Mgrapp

#include "report/Appqumoglue.h"

#include "report/Printmanager.h"

namespace Printmanager::Internal {
TPrintManager& EnsurePrintManager();
}

namespace Appqumoglue {

void MaybeInitAppPrint()
{
    Printmanager::Internal::EnsurePrintManager();
}

} // namespace Appqumoglue

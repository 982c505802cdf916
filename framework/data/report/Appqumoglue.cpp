/*
 * Creates the print manager through EnsurePrintManager and keeps one program-wide flag, which
 * turns true only after that call has returned.
 */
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

namespace {
bool& HooksSet()
{
    static bool set = false;
    return set;
}
} // namespace

void SetAppReportHooks()
{
    MaybeInitAppPrint();
    HooksSet() = true;
}

bool AppReportHooksSet()
{
    return HooksSet();
}

} // namespace Appqumoglue

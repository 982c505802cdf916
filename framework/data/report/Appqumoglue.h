#pragma once
// Joins the report engine to the program: the first print of a session sets
// up the print manager.

#include "qumodata_export.h"

namespace Appqumoglue {

// Makes sure the print manager exists (Printmanager::PrintManager()); does
// nothing the second time. Call it before touching the print options.
QUMODATA_EXPORT void MaybeInitAppPrint();

// What the main window sets up at its start: the print manager, so that
// the first print does not pay for it. True once it ran.
QUMODATA_EXPORT void SetAppReportHooks();
QUMODATA_EXPORT bool AppReportHooksSet();

} // namespace Appqumoglue

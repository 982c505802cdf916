#pragma once
// The identity of QUMO Administratie in the framework's application record:
// the settings key, the titles, and which server, service and interface the
// connection reaches.

#include "qumoadminapp_export.h"

namespace Qumoadminapp {

// Fills the application record; the program's first call, before the splash
// screen and the main window.
QUMOADMINAPP_EXPORT void InitQumoAdmin();

} // namespace Qumoadminapp

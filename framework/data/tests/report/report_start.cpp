// The print and preview cases go through the widget layer's devices, which
// are installed once the shared test main has made the QApplication.
#include "Testmain.h"
#include "reportview/Reportprinting.h"

static const Testmain::AtStart installPrinting(&Reportprinting::Install);

#pragma once
// The printers and the preview window for the report output: the widget
// layer's part of Reportoutput. Install makes them available to every
// print, preview and printer list of the program; the library installs
// them as it loads, so a program that links it needs no call.
//
//     Reportprinting::Install();
//     Reportoutput::Output(report, request);   // now also prints and previews

#include "qumogui_export.h"

namespace Reportprinting {

// Installs the devices (again, after a test removed them); a second call
// changes nothing.
QUMOGUI_EXPORT void Install();

} // namespace Reportprinting

#pragma once
// Registers the preference pages of the administration in the preferences
// dialog: "Administratie settings", "Afwezigheden" and "Foto's uit kast
// halen", in this order. Runs when the library loads.

#include "serverlink_export.h"

namespace Regadminframes {
SERVERLINK_EXPORT void RegisterAdminFrames();
} // namespace Regadminframes

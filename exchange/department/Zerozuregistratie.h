#pragma once
// The one list of the message kinds that reading a shipment can find by event
// code. It runs when this library is loaded; the registry keeps the first
// class of each code, so the order of the list decides which class a shared
// code gives. A new message unit adds its registration function to the list
// in RegisterBerichten, at the place its kinds belong.

#include "deptexchange_export.h"

namespace Zerozuregistratie {

// Registers every message kind of this library, in order. Running it again
// changes nothing.
DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Zerozuregistratie

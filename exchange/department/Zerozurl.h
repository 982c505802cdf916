#pragma once
// The staff RL shipment: one staff document per message.

#include "deptexchange_export.h"

namespace Zerozurl {

// Registers the RL message kind; called once from the central list.
DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Zerozurl

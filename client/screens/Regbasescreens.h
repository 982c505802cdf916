#pragma once
// Registers the shared dialogs with the form manager, so that screens open
// them by class name. The program calls it once at start.

class TFormManager;

#include "basescreens_export.h"

namespace Regbasescreens {

inline constexpr const char* ModuleName = "basescreens";

BASESCREENS_EXPORT void Register(TFormManager& manager);

} // namespace Regbasescreens

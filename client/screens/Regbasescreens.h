#pragma once
// Registers the shared dialogs of the screens with the form manager (by
// class name, for the screens that open them) and the signing dialogs with
// the signing registry.

#include "basescreens_export.h"

class TFormManager;

namespace Regbasescreens {
inline constexpr const char* ModuleName = "basescreens";
BASESCREENS_EXPORT void RegisterBaseScreens(TFormManager& manager);
} // namespace Regbasescreens

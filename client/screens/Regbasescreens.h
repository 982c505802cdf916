#pragma once
// Registers the base screens with the form manager by class name, without a
// menu place: feature screens, default browsers and links open them by
// name. The abstract bases (TSelectieLijstForm, TInstellingGroepenForm)
// are only derived from.

#include "basescreens_export.h"

class TFormManager;

namespace Regbasescreens {

inline constexpr const char* ModuleName = "basescreens";

BASESCREENS_EXPORT void Register(TFormManager& manager);

} // namespace Regbasescreens

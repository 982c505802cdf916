#pragma once
// The registration unit of the school-structure module: the loader calls
// its entry point (qumo_register_module), which announces the module's
// screens to the form manager in menu order under "Schoolstructuur".

class TFormManager;

namespace Regschoolorg {

inline constexpr const char* ModuleName = "schoolorg";
// What the module navigator calls the module.
inline constexpr const char* ModuleCaption = "Schoolstructuur";
inline constexpr const char* TopMenu = "Schoolstructuur";

void Register(TFormManager& manager);

} // namespace Regschoolorg

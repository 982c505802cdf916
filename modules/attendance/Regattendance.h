#pragma once
// The registration unit of the absences module: the loader calls its entry
// point (qumo_register_module), which registers the module's screens and
// login events with the form manager.

class TFormManager;

namespace Regattendance {

inline constexpr const char* ModuleName = "attendance";

void Register(TFormManager& manager);

} // namespace Regattendance

#pragma once
// The registration unit of the pupil administration module: the loader
// calls its entry point (qumo_register_module), which registers the
// module's screens with the form manager.

class TFormManager;

namespace Regpupiladmin {

inline constexpr const char* ModuleName = "pupiladmin";

void Register(TFormManager& manager);

} // namespace Regpupiladmin

#pragma once
// The registration unit of the timetabling module: the loader calls its entry
// point (qumo_register_module), which registers the module's screens and
// dialogs with the form manager.

class TFormManager;

namespace Regtimetabling {

inline constexpr const char* ModuleName = "timetabling";

void Register(TFormManager& manager);

} // namespace Regtimetabling

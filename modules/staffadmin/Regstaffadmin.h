#pragma once
// The registration unit of the staff module: the loader calls its entry
// point (qumo_register_module), which registers the module's screens,
// dialogs and login event with the form manager, in the order of the
// staff menu.

#include <QString>

class TFormManager;
struct TQumoFormClass;
struct TQumoFormDef;

namespace Regstaffadmin {

inline constexpr const char* ModuleName = "staffadmin";
// What the module navigator calls the module.
inline constexpr const char* ModuleCaption = "Personeel";
inline constexpr const char* TopMenu = "Personeel";

void Register(TFormManager& manager);

// A module screen under the top menu "Personeel" at the path; without a
// path it is only known by name (form links, NewQumoForm).
TQumoFormDef& RegisterModuleScreen(TFormManager& manager, const TQumoFormClass& formClass,
                                   const QString& menuPath = QString());
// A dialog of the module.
TQumoFormDef& RegisterModuleDialog(TFormManager& manager, const TQumoFormClass& formClass);

} // namespace Regstaffadmin

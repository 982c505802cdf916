#pragma once
// The registration unit of the pupil administration module: the loader
// calls its entry point (qumo_register_module), which registers the
// module's login events and then its screens with the form manager.
//
// The module's screens are one ordered table (Registraties): class, kind
// and menu path below the top menu "Leerlingen" (or, for the main-menu
// screens, from the main menu bar). Register walks it in order and
// registers each class the module holds, so the menus keep that order
// whatever screens come later. The pupil search screen is the module's
// only when no other loaded module holds it; it is then also offered to
// the search manager in the pupil contexts.

#include <QList>

class TFormManager;

namespace Regpupiladmin {

inline constexpr const char* ModuleName = "pupiladmin";
// What the module navigator calls the module.
inline constexpr const char* ModuleCaption = "Leerlingen";
inline constexpr const char* TopMenu = "Leerlingen";

enum class TRegKind
{
    rkModuleForm, // below "Leerlingen", or without menu entry
    rkForm,       // a path from the main menu bar
    rkDialog,
    rkSearchForm  // the conditional pupil search screen
};

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    TRegKind Kind;
    const char* Path; // UTF-8; empty: no menu entry
};

// The module's screens in their order.
const QList<TRegistratie>& Registraties();

void Register(TFormManager& manager);

} // namespace Regpupiladmin

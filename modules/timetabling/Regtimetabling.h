#pragma once
// The registration unit of the timetabling module: the loader calls its entry
// point (qumo_register_module), which registers the module's screens and
// dialogs with the form manager.
//
// The module's screens and dialogs stand in one ordered table
// (Registraties), so the menus keep their order whichever screens are built:
// a row registers when the module has its class.

#include <QString>

#include <span>

class TFormManager;
struct TQumoFormClass;

namespace Regtimetabling {

inline constexpr const char* ModuleName = "timetabling";
// What the module navigator calls the module.
inline constexpr const char* ModuleCaption = "Lesverdelingen";

struct TRegistratie
{
    const char* ClassName;
    // Sub-menus separated by "|"; "" for none.
    const char* MenuPath;
    // "" for none.
    const char* TopMenu;
    // A dialog the screens open: no menu place.
    bool Dialog;
    // A dialog's server job number; 0 for none.
    int Nummer = 0;
};

// In the order of registration: the screens, then the dialogs.
std::span<const TRegistratie> Registraties();
// The class of a row when the module has it; an invalid class otherwise.
TQumoFormClass ModuleClass(const QString& className);
// How often the registration ran since the module was loaded (it
// registers on the first run only).
int InitCount();

void Register(TFormManager& manager);

} // namespace Regtimetabling

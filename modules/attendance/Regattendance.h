#pragma once
// The registration unit of the absences module: the loader calls its entry
// point (qumo_register_module), which registers the module's screens,
// dialogs and login events with the form manager.
//
// The module's screens and its two scheduled-job dialogs stand in one
// ordered table (Registraties), so the menus keep their order whichever
// screens are built: a row registers when the module has its class.

#include <QString>

#include <span>

class TFormManager;
struct TQumoFormClass;

namespace Regattendance {

inline constexpr const char* ModuleName = "attendance";
// What the module navigator calls the module.
inline constexpr const char* ModuleCaption = "Afwezigheden";

struct TRegistratie
{
    const char* ClassName;
    // The caption the screen's form declares (trailing blanks belong to it).
    const char* Caption;
    // Sub-menus separated by "|"; "" for none.
    const char* MenuPath;
    const char* TopMenu;
    // The server job a scheduled-job dialog configures; 0 for a screen.
    int Dialog;
};

// In the order of registration: the screens, then the dialogs.
std::span<const TRegistratie> Registraties();
// The class of a row when the module has it; an invalid class otherwise.
TQumoFormClass ModuleClass(const QString& className);
// The menu path a row registers with: empty for a screen whose menu opens
// on a list the module does not have yet.
QString MenuPath(const TRegistratie& row);
// How often the registration ran since the module was loaded (it
// registers on the first run only).
int InitCount();

void Register(TFormManager& manager);
// The login event that opens the screen, with the list it follows, when
// the preference "Openen na login" (Adminprefs::ShowAfterLogin) has the
// value.
void RegisterOpenAfterLogin(TFormManager& manager, const QString& eventName, int showAfterLogin,
                            const QString& className);

} // namespace Regattendance

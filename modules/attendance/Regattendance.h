#pragma once
// The registration unit of the absences module: the loader calls its entry
// point (qumo_register_module), which registers the module's screens and
// login events with the form manager.

#include <QString>

class TFormManager;

namespace Regattendance {

inline constexpr const char* ModuleName = "attendance";

void Register(TFormManager& manager);
// The login event that opens the screen, with the list it follows, when
// the preference "Openen na login" (Adminprefs::ShowAfterLogin) has the
// value.
void RegisterOpenAfterLogin(TFormManager& manager, const QString& eventName, int showAfterLogin,
                            const QString& className);

} // namespace Regattendance

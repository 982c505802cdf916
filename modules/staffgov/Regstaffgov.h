#pragma once
// The registration unit of the staff exchange module ("staffgov"): the
// loader calls its entry point, which registers the module's screens and its
// scheduled-job dialog with the form manager in the order of the table
// below, the order of the menu entries under "Personeel".


#include <QList>
#include <QString>

class TFormManager;

namespace Regstaffgov {

inline constexpr const char* ModuleName = "staffgov";
// The module's page in the module navigator: the staff side of the
// department exchanges, beside the staff module's "Personeel".
inline constexpr const char* ModuleCaption = "Personeel departement";
inline constexpr const char* TopMenu = "Personeel";
// The number of the scheduled-job dialog "Raadpleeg WebZerozu zendingen".
inline constexpr int DialogWebZerozuScheduler = 456;

// One registration of the module: the screen class, its caption, its menu
// path under "Personeel" (empty: no menu entry) and whether it is the
// module's dialog.
struct TRegistration
{
    const char* ClassName;
    const char* Caption;
    const char* MenuPath;
    bool Dialog = false;
};

// Every registration of the module, in order; the screens built so far are
// registered at their place, the others wait for their screen.
const QList<TRegistration>& Registrations();
// The classes of the table that are built and registered.
QStringList RegisteredClasses();

void Register(TFormManager& manager);

} // namespace Regstaffgov

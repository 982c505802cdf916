#pragma once
// The registration unit of the staff evaluation module: the loader calls
// its entry point, which initialises this unit; the first initialisation in
// a process registers the module's screens with the form manager.
//
// The registrations are one ordered table (Registraties), the order of the
// menu entries: screens under "Personeel" at their "Evaluatie gesubsidieerd
// personeel|" paths, screens reached only from other screens (no top menu,
// no path), and plain forms (RegisterForm) at their "E&xtra|Systeemgegevens|"
// paths or without one. RegisterForms walks the table in order and
// registers each class the module holds now; the overview of conversations
// per period in its Fendri form is never registered.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regstaffreview {

inline constexpr const char* ModuleName = "staffreview";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "Evaluatie personeel";

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    const char* Caption;
    // RegisterForm (a plain form, no top menu) instead of RegisterModuleForm.
    bool Form;
    const char* TopMenu;  // empty: none
    const char* MenuPath; // empty: no menu entry
};

const QList<TRegistratie>& Registraties();

// The classes of the table that this module holds now, by class name.
QHash<QString, TQumoFormClass> Klassen();

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes);
void RegisterForms(TFormManager& manager);

// The unit's initialisation and finalisation: counted, a second
// initialisation in the same process registers nothing.
void Initialize(TFormManager& manager);
void Finalize();
int InitializationCount();

} // namespace Regstaffreview

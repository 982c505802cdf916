#pragma once
// The registration unit of the Diddit module: the loader calls its entry
// point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager.
//
// The registrations are one ordered table (Registraties): first the
// settings dialog of the scheduled job 430 (a dialog with its job number),
// then the two institution lists (reached from other screens, no menu
// entry) and the four screens under "Leerlingen" at their "Diddit|" paths.
// RegisterForms walks the table in order and registers each class the
// module holds now.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regdiddit {

inline constexpr const char* ModuleName = "learnsync";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "Diddit";

struct TRegistratie
{
    const char* ClassName;
    const char* TopMenu;  // empty: none
    const char* MenuPath; // empty: no menu entry
    // A scheduled-job dialog (RegisterDialog) with its job number; 0: a screen.
    int Dialog = 0;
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

} // namespace Regdiddit

#pragma once
// The registration unit of the web-report module: the loader calls its
// entry point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager.
//
// The registrations are one ordered table (Registraties): three screens
// opened only from other screens, then the screens under the top menu "Web
// Rapporten" at their paths. RegisterForms walks the table in order and
// registers each class the module holds now; the rows of screens still to
// be built stay in the table at their place.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regonlinereports {

inline constexpr const char* ModuleName = "onlinereports";
inline constexpr const char* TopMenu = "Web Rapporten";

struct TRegistratie
{
    const char* ClassName;
    const char* MenuPath; // empty: no menu entry (and no top menu)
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

} // namespace Regonlinereports

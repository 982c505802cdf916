#pragma once
// The registration unit of the arts-school evaluation module: the loader
// calls its entry point, which initialises this unit; the first
// initialisation in a process registers the module's screens with the form
// manager.
//
// The screens are one ordered table (Registraties) of 27 rows: class,
// caption and menu path under the top menu "DKO"; a row without a path has
// neither top menu nor path (it opens from another screen by class name).
// RegisterScreens walks the table in order and registers each class the
// module holds now, so the menu keeps the table's order whatever screens
// come later: a screen built later only adds its class to Klassen.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regartsassess {

inline constexpr const char* ModuleName = "artsassess";
inline constexpr const char* TopMenu = "DKO";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "DKO Evaluatie";

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    const char* Caption;
    const char* MenuPath; // empty: no menu entry
};

// The module's screens in their order (27 rows).
const QList<TRegistratie>& Registraties();

// The classes of the table that this module holds now, by class name.
QHash<QString, TQumoFormClass> Klassen();

// Registers, in this order, every row of the table whose class is in
// `classes`.
void RegisterScreens(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes);
void RegisterScreens(TFormManager& manager);

// The unit's initialisation and finalisation: counted, a second
// initialisation in the same process registers nothing.
void Initialize(TFormManager& manager);
void Finalize();
int InitializationCount();

} // namespace Regartsassess

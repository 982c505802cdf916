#pragma once
// The registration unit of the PERS-forms module: the loader calls its
// entry point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager
// (RegisterForms).
//
// The screens are one ordered table (Registraties) of 25 rows: number,
// class and menu path. Screens with a path go under "Personeel"; a row
// without a path has no top menu either: it is opened from other screens
// only (the form screens by the class name of their type, the overviews
// from their lists). RegisterForms walks the table in order and registers
// each class the module holds now, so the menus keep that order whatever
// screens come later.
//
// The initialisations are counted: a second one in the same process
// registers nothing. Each is finalised when the form manager drops the
// module; finalising steps the count back and removes nothing (the form
// manager drops the registrations itself).

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regpspers {

inline constexpr const char* ModuleName = "staffforms";
inline constexpr const char* TopMenu = "Personeel";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "PERS formulieren";

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    const char* MenuPath; // empty: no menu entry (and no top menu)
};

// The module's screens in their order (25 rows).
const QList<TRegistratie>& Registraties();

// The classes of the table that this module holds now, by class name.
QHash<QString, TQumoFormClass> Klassen();

// Registers, in this order, every row of the table whose class is in
// `classes`.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes);
// The same with the module's own classes.
void RegisterForms(TFormManager& manager);

// The unit's initialisation and finalisation (see the header).
void Initialize(TFormManager& manager);
void Finalize();
int InitializationCount();

} // namespace Regpspers

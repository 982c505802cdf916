#pragma once
// The registration unit of the adult-education module: the loader calls its
// entry point, which initialises this unit; the first initialisation in a
// process registers the module's screens, its two search screens and its
// three scheduled-job dialogs with the form manager (RegisterForms).
//
// The screens are one ordered table (Registraties): number, class, menu
// path and top menu. Every screen with a menu path goes under "VWO", the
// staff document 3B under "Personeel"; a screen without a path is reached
// from other screens only. RegisterForms walks the table in order and
// registers each class the module holds now, so the menus keep that order
// whatever screens come later. The dialogs come with the job type of the
// scheduled server job whose settings they edit.
//
// The initialisations are counted: a second one in the same process
// registers nothing. Each is finalised when the form manager drops the
// module (unloading it); finalising steps the count back and removes
// nothing (the form manager drops the registrations itself).

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regadultcourses {

inline constexpr const char* ModuleName = "adultcourses";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "Volwassenenonderwijs";

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    const char* MenuPath; // empty: no menu entry
    const char* TopMenu;  // empty without a menu path
};

struct TZoekscherm
{
    const char* Contexts; // separated by ";", passed as they stand
    const char* Caption;
    const char* ClassName;
};

struct TJobDialoog
{
    const char* ClassName;
    int JobType;
};

// The module's screens in their order (129 rows).
const QList<TRegistratie>& Registraties();
const QList<TZoekscherm>& Zoekschermen();
const QList<TJobDialoog>& JobDialogen();

// The classes of the tables that this module holds now, by class name.
QHash<QString, TQumoFormClass> Klassen();

// Registers, in this order, every row of the screen table whose class is in
// `classes`, the search screens and the dialogs in `classes`.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes);
// The same with the module's own classes.
void RegisterForms(TFormManager& manager);

// The unit's initialisation and finalisation (see the header).
void Initialize(TFormManager& manager);
void Finalize();
int InitializationCount();

} // namespace Regadultcourses

#pragma once
// The registration unit of the ID-card module: the loader calls its entry
// point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager.
//
// The screens are one ordered table (Registraties) of 19 rows: class,
// caption, top menu, group, tab caption, default browse screen and menu
// path with its "&" marks. Module forms go under their top menu (a row
// without a path is opened from other modules' screens or as a dialog);
// row 17, the management of the registrations, is a plain form under
// "E&xtra". RegisterForms walks the table in order and registers each class
// the module holds now, so the menus keep that order whatever screens come
// later: a screen built later only adds its class to Klassen.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

class TQumoDBForm;

namespace Regbadges {

inline constexpr const char* ModuleName = "badges";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "ID kaarten";

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    const char* Caption;
    const char* TopMenu;        // empty: none
    const char* Group;          // empty: none
    const char* TabCaption;     // empty: none
    const char* DefaultBrowser; // empty: none
    const char* MenuPath;       // empty: no menu entry
    // A plain form (RegisterForm): its path starts with the menu it hangs in.
    bool PlainForm = false;
};

// The module's screens in their order (19 rows).
const QList<TRegistratie>& Registraties();

// Gives the screen the caption, group, tab caption and default browse
// screen of its row of the table.
void Toepassen(TQumoDBForm& form, const QString& className);

// The classes of the table that this module holds now, by class name.
QHash<QString, TQumoFormClass> Klassen();

// Registers, in this order, every row of the table whose class is in
// `classes`.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes);
void RegisterForms(TFormManager& manager);

// The unit's initialisation and finalisation: counted, a second
// initialisation in the same process registers nothing.
void Initialize(TFormManager& manager);
void Finalize();
int InitializationCount();

} // namespace Regbadges

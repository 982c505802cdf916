#pragma once
// The registration unit of the tests module: the loader calls its entry
// point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager.
//
// The screens are one ordered table (Registraties) of 20 rows: class,
// caption, top menu and menu path. Module forms go under their top menu
// ("Rapporten", "Schoolstructuur"; a row without a path is reached through
// a link of another screen or is the default browse screen of others); row
// 3, the official learning areas, is a plain form under "E&xtra".
// RegisterForms walks the table in order and registers each class the
// module holds now, so the menus keep that order whatever screens come
// later: a screen built later only adds its class to Klassen.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regtestscores {

inline constexpr const char* ModuleName = "testscores";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "Toetsen";

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    const char* Caption;
    const char* TopMenu;  // empty: none
    const char* MenuPath; // empty: no menu entry
    // A plain form (RegisterForm): its path starts with the menu it hangs in.
    bool PlainForm = false;
};

// The module's screens in their order (20 rows).
const QList<TRegistratie>& Registraties();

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

} // namespace Regtestscores

#pragma once
// The registration unit of the attitude module: the loader calls its entry
// point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager.
//
// The screens are one ordered table (Registraties) of 14 rows. The module
// forms go under the top menu "Rapporten" (a row without a path is reached
// through a link of another screen or is the default browse screen of
// others); row 4, the official attitudes, is a plain form listed in the
// shell's "E&xtra" menu. RegisterForms walks the table in order and
// registers each class the module holds now, so the menus keep that order
// whatever screens come later.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regconduct {

inline constexpr const char* ModuleName = "conduct";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "Attitudes";
inline constexpr const char* TopMenu = "Rapporten";

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    const char* MenuPath; // empty: no menu entry
    // A plain form (RegisterForm): its path starts with the top menu.
    bool PlainForm = false;
};

// The module's screens in their order (14 rows).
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

} // namespace Regconduct

#pragma once
// The registration unit of the official-tables module: the loader calls its
// entry point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager.
//
// The registrations are one ordered table (Registraties) of 65 rows: 48
// screens with a menu path under "E&xtra" (the path's first element is the
// top menu, "|" separates the sub-menus), 16 screens without a path that
// other screens open through their links, interleaved with them, and last
// the dialog of server job 495 (TOffTabelImportDlg). RegisterForms walks the
// table in order and registers each class the module holds now, so the
// menus keep their order whatever screens come later: a later screen of the
// module is switched on by adding its class to Klassen().
//
// The initialisations are counted: a second one in the same process
// registers nothing. Finalising steps the count back and removes nothing
// (the form manager drops the registrations itself).

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regofficialtables {

inline constexpr const char* ModuleName = "officialtables";
inline constexpr const char* ModuleCaption = "Officiële Tabellen";

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    const char* MenuPath; // empty: no menu entry
    int DialogNummer = 0; // a dialog of that server job (no menu path)
};

// The module's registrations in their order (65 rows).
const QList<TRegistratie>& Registraties();

// The classes of the table that this module holds now, by class name.
QHash<QString, TQumoFormClass> Klassen();

// Registers, in this order, every row of the table whose class is in
// `classes`.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes);
void RegisterForms(TFormManager& manager);

void Initialize(TFormManager& manager);
void Finalize();
int InitializationCount();

} // namespace Regofficialtables

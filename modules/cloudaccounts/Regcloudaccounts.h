#pragma once
// The registration unit of the Office 365 module: the loader calls its
// entry point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager.
//
// The registrations are one ordered table (Registraties): first the three
// settings dialogs of the scheduled Office 365 jobs (each with its job
// number, module "cloudaccounts"), then the 29 screens (module
// "Cloudaccounts") with their menu paths; a screen without a path is opened
// from other screens only. RegisterForms walks the table in order and
// registers each class the module holds now.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regcloudaccounts {

inline constexpr const char* ModuleName = "cloudaccounts";
// The module literal the screens are registered under.
inline constexpr const char* ScreenModule = "Cloudaccounts";
inline constexpr const char* ModuleCaption = "Office 365";

struct TRegistratie
{
    const char* ClassName;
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

} // namespace Regcloudaccounts

#pragma once
// The registration unit of the pupil follow-up module: the loader calls its
// entry point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager.
//
// The screens are one ordered table (Registraties): the seven lists of the
// "Leerlingen" menu ("Opvolgsysteem|..."), the fifteen screens without a
// menu entry (tabs of a pupil, reached through form links), the six
// screens of "E&xtra|Leerling Volgsysteem|" and the dialog that configures
// the nightly count of unread interventions (job 471). RegisterForms walks
// the table in order and registers each class the module holds now, so the
// menus keep that order whatever screens come later.
//
// The initialisations are counted: a second one in the same process
// registers nothing. Finalising steps the count back and removes nothing
// (the form manager drops the registrations itself).

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regpupilcare {

inline constexpr const char* ModuleName = "pupilcare";
// The module as the navigator names it, after its menu of "Extra".
inline constexpr const char* ModuleCaption = "Leerling Volgsysteem";

enum class TRegistratieSoort { rsMenu, rsZonderMenu, rsExtra, rsDialoog };

struct TRegistratie
{
    TRegistratieSoort Soort;
    const char* ClassName;
    const char* MenuPath; // the item below the top menu, or below "E&xtra|Leerling Volgsysteem|"
    int Nummer;           // the job a dialog configures; 0 for screens
};

// The module's screens and dialog in their order.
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

} // namespace Regpupilcare

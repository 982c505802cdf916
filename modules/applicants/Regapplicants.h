#pragma once
// The registration unit of the applicants module: the loader calls its
// entry point, which initialises this unit; the first initialisation in a
// process registers the module's screens with the form manager, in the
// order of the table (Registraties): the governing-body list, the two
// entries under "Personeel|Sollicitanten", and the applicant file with its
// three detail screens, reached through links only.

#include "widgets/Formmanager.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Regapplicants {

inline constexpr const char* ModuleName = "applicants";
inline constexpr const char* ModuleCaption = "Sollicitanten";
inline constexpr const char* TopMenu = "Personeel";

struct TRegistratie
{
    const char* ClassName;
    const char* MenuPath; // empty: no menu entry
};

const QList<TRegistratie>& Registraties();

// The classes of the table that this module holds, by class name.
QHash<QString, TQumoFormClass> Klassen();

void RegisterScreens(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes);
void RegisterScreens(TFormManager& manager);

// The unit's initialisation and finalisation: counted, a second
// initialisation in the same process registers nothing.
void Initialize(TFormManager& manager);
void Finalize();
int InitializationCount();

} // namespace Regapplicants

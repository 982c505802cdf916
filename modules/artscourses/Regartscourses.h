#pragma once
// The registration unit of the arts-school module: the loader calls its
// entry point, which initialises this unit; the first initialisation in a
// process registers the module's screens, dialogs and pupil search with the
// form manager (RegisterScreens).
//
// The registrations are one ordered table (Registraties) of 103 rows and
// two of our own after them:
// number, class, kind and menu place. Module screens go under the top menus
// "Schoolstructuur", "DKO" and "Personeel" (a row without a path has no
// menu entry: other screens open it by class name, and it passes neither
// top menu nor path); four plain forms sit in the main window's
// "E&xtra|DKO Gegevens"; two rows are dialogs, the first tied to the
// arts-school website (website kind 4). Right after row 93, the pupil
// search screen, the search manager gets that screen for the arts-school
// contexts. RegisterScreens walks the table in order and registers each
// class the module holds now, so the menus keep that order whatever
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

namespace Regartscourses {

inline constexpr const char* ModuleName = "artscourses";
// The module's page in the module navigator.
inline constexpr const char* ModuleCaption = "Deeltijds kunstonderwijs";

// How a row is registered.
enum class TSoort
{
    skModuleForm, // TFormManager::RegisterModuleForm below the row's top menu
    skForm,       // TFormManager::RegisterForm on a path of the main menu bar
    skDialog      // TFormManager::RegisterDialog
};

struct TRegistratie
{
    int Nummer;
    const char* ClassName;
    TSoort Soort;
    const char* TopMenu;  // module forms with a path: "Schoolstructuur", "DKO" or "Personeel"
    const char* MenuPath; // empty: no menu entry
    quint8 WebsiteKind = 0;
};

// The pupil search screen and what the search manager offers it for.
inline constexpr const char* ZoekKlasse = "TDKOZoekLeerlingForm";
inline constexpr const char* ZoekContexten = "DKO;DKO Structuur;DKO Leerlingen;DKO Zerozu";
inline constexpr const char* ZoekCaption = "DKO Leerlingen";

// The module's registrations in their order.
const QList<TRegistratie>& Registraties();

// The classes of the table that this module holds now, by class name.
QHash<QString, TQumoFormClass> Klassen();

// Registers, in this order, every row of the table whose class is in
// `classes` (names compared without regard to case), and the search screen
// right after its own row.
void RegisterScreens(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes);
// The same with the module's own classes.
void RegisterScreens(TFormManager& manager);

// The unit's initialisation and finalisation (see the header).
void Initialize(TFormManager& manager);
void Finalize();
int InitializationCount();

} // namespace Regartscourses

#pragma once
// The registration unit of the pupil exchange module: the loader calls its
// entry point, which makes the module's screens, dialogs and Discimus job
// types known to the form manager, once.
//
// The registrations are one ordered table (Registraties), fifty steps:
// class, caption, menu path below the top menu "Leerlingen" (empty: no menu
// entry) and, for a dialog, the number of the server job it configures.
// Step 29 registers the eleven Discimus job types, step 36 the test screen
// of the shipment tree (only when the settings key "TestZerozu" of section
// "CSQumoAdmin" is true). Register walks the table in order and registers
// each class the module holds, so menus and job types keep that order
// whatever screens come later. After the table come the submission screens
// that have no menu entry and open by class name.

#include <QList>

class TFormManager;

namespace Regpupilgov {

inline constexpr const char* ModuleName = "pupilgov";
// The module's page in the module navigator: the pupil side of the
// department exchanges, beside the pupil module's "Leerlingen".
inline constexpr const char* ModuleCaption = "Leerlingen departement";
inline constexpr const char* TopMenu = "Leerlingen";

enum class TRegKind
{
    rkModuleForm,   // below "Leerlingen", or without menu entry
    rkJobTypes,     // the Discimus job types 1 to 11
    rkTestForm,     // the conditional test screen, from the main menu bar
    rkDialog
};

struct TRegistratie
{
    int Stap;
    const char* ClassName;
    const char* Caption; // UTF-8
    const char* Path;    // UTF-8; empty: no menu entry
    TRegKind Kind;
    int DialogNummer;    // dialogs only
};

struct TJobType
{
    int Type;
    const char* DetailsForm;
    const char* ParamsFrame;
};

// The fifty steps in their order.
const QList<TRegistratie>& Registraties();
// The screens registered after the table, without a menu entry.
const QList<TRegistratie>& ZonderMenu();
// The Discimus job types of step 29, in their order.
const QList<TJobType>& JobTypes();

// How often the routine ran; it does its work once per form manager.
int RegisterCount();

void Register(TFormManager& manager);

} // namespace Regpupilgov

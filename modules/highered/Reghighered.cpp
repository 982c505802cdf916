/*
 * Registers the screens of the module with the form manager. A table gives each screen its class
 * name as text and its place in the menus, and Klassen supplies the form classes themselves;
 * RegisterForms brings the two together and passes every match on to the manager. Initialize,
 * Finalize and InitializationCount all work on one module-wide object, which holds the
 * registration as a callback.
 */
#include "Reghighered.h"

#include "Frmbrowsehbolln.h"
#include "Frmhboinschrijfwizard.h"
#include "Frmhboinschrijving.h"
#include "Frmhbostrucingolod.h"
#include "Frmhbostrucklassen.h"
#include "Frmhbostructrajecten.h"
#include "Frmhbotrajectcoordinatie.h"
#include "Frmhbostrucinrichtenolod.h"
#include "Frmhbostrucinstellingen.h"
#include "Frmhbostrucopleidingsonderdeel.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Reghighered {

namespace {

// The top menu of the structure screens. Their paths begin with the text BVPK, while the pupil
// overviews use BVPK as their top menu, so the same word stands at two levels.
constexpr auto cStructuur = "Schoolstructuur";
constexpr auto cBVPK = "BVPK";

// The order of the menus: each screen of the module at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "THBOStrucOpleidingsOnderdeelForm", "BVPK|Opleidingsonderdelen", cStructuur},
    {2, "THBOStrucInrichtenOpleidingsOnderdeelForm", "BVPK|Inrichten Opleidingsonderdelen", cStructuur},
    {3, "THBOStrucIngOpleidingsOnderdeelForm", "BVPK|Ingerichte Opleidingsonderdelen", cStructuur},
    {4, "THBOStrucTrajectenForm", "BVPK|TrajectDelen", cStructuur},
    {5, "THBOStrucKlassenForm", "BVPK|Klassen", cStructuur},
    {6, "THBOStrucISOverzichtForm", "", ""},
    {7, "TBrowseHBOLLinInstellingForm", "Steekkaarten|Overzicht per instelling", cBVPK},
    {8, "THBOInschrijfWizardForm", Frmhboinschrijfwizard::MenuPath, Frmhboinschrijfwizard::TopMenu},
    {9, "TBrowseTrajectLeerlingenForm", "Hulpschermen|Traject Coördinatie", cBVPK},
    {10, "TBrowseHBOInstellingenForm", "", ""},
    {11, "THBOTrajectCoordinatieForm", "", ""},
    {12, "THBOInschrijvingForm", "", ""},
};

// Must stay below cRegistraties: objects in one file are initialised in order of definition, and
// the callback reads that table through RegisterForms.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

// Hands out the table itself by reference, not a copy; it lives as long as the program.
const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    // The table names the classes as text and this list names them as types, so a new screen needs
    // an entry in both. The order here plays no part in the menus, which follow the table.
    return FormClasses<
        // The course units with their sequencing, organised per semester.
        THBOStrucOpleidingsOnderdeelForm, THBOStrucInrichtenOpleidingsOnderdeelForm,
        THBOStrucIngOpleidingsOnderdeelForm,
        // The trajectory parts and the classes.
        THBOStrucTrajectenForm, THBOStrucKlassenForm,
        // The institution lists the other screens open on.
        THBOStrucISOverzichtForm, TBrowseHBOInstellingenForm,
        // The pupil module's enrolment wizard, in this module's menu.
        THBOInschrijfWizardForm,
        // The pupil overviews, the trajectory coordination and the enrolments.
        TBrowseHBOLLinInstellingForm, TBrowseTrajectLeerlingenForm, THBOTrajectCoordinatieForm,
        THBOInschrijvingForm>();
}

// Takes the classes as an argument, so a caller can register the same table against a set of its
// own; the overload below passes the module's full set.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      // Rows with an empty path and top menu are registered too, with empty texts.
                      // Such screens are reached from others: the enrolments and the coordination,
                      // for instance, open through links of the pupil overviews.
                      manager.RegisterModuleForm(found, module, S(entry.MenuPath), S(entry.TopMenu));
                  });
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Reghighered

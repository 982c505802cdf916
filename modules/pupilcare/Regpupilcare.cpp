#include "Regpupilcare.h"

#include "Dlgllopersoon.h"
#include "Frmllobegeleiding.h"
#include "Frmllobeheer.h"
#include "Frmllobeheerperll.h"
#include "Frmllointerventieingroep.h"
#include "Frmllointervbegelingroep.h"
#include "Frmllocontact.h"
#include "Frmllolijsten.h"
#include "Frmllozorgfiche.h"
#include "Frmsynchroniseermijnleerlingen.h"
#include "Frmlloafwezig.h"
#include "Frmllocontract.h"
#include "Frmllomedisch.h"
#include "Frmllointerventie.h"
#include "Frmllogok.h"
#include "Frmlloleerlingmodules.h"
#include "Frmlloloopbaan.h"
#include "Frmllopedteam.h"
#include "Frmllotoetsen.h"
#include "Frmlvsrollen.h"
#include "Frmlvstypes.h"
#include "Frmnieuweinterventie.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regpupilcare {

namespace {

using enum TRegistratieSoort;

constexpr auto cTopMenu = "Leerlingen";
constexpr auto cExtra = "E&xtra|Leerling Volgsysteem|";

const QList<TRegistratie> cRegistraties = {
    {rsMenu, "TLLOEigenInterventiesForm", "Opvolgsysteem|Eigen interventies en begeleidingen", 0},
    {rsMenu, "TLLOKlasBegeleiderLeerlingen", "Opvolgsysteem|Mijn leerlingen", 0},
    {rsMenu, "TLLOKlasBegeleiderLeerlingenPerIS", "Opvolgsysteem|Mijn leerlingen per instelling", 0},
    {rsMenu, "TLLOLeerlingMetZorgficheForm", "Opvolgsysteem|Mijn leerlingen met zorgfiche", 0},
    {rsMenu, "TLLOInterventieInGroep", "Opvolgsysteem|Interventies ingeven per klas", 0},
    {rsMenu, "TSynchroniseerMijnLeerlingenForm", "Opvolgsysteem|Mijn leerlingen synchroniseren", 0},
    {rsMenu, "TLLOIntervBegelInGroep", "Opvolgsysteem|Groepsgewijs standaard interventies/begeleidingen aanmaken", 0},
    {rsZonderMenu, "TLLOAfwezigForm", "", 0},
    {rsZonderMenu, "TLLOBegeleidingForm", "", 0},
    {rsZonderMenu, "TLLOContactForm", "", 0},
    {rsZonderMenu, "TLLOContractForm", "", 0},
    {rsZonderMenu, "TLLOInterventieForm", "", 0},
    {rsZonderMenu, "TLLOInterventiePerBGForm", "", 0},
    {rsZonderMenu, "TLLOMedischForm", "", 0},
    {rsZonderMenu, "TLLOLoopbaanForm", "", 0},
    {rsZonderMenu, "TLLOBrowseInstellingenForm", "", 0},
    {rsZonderMenu, "TLLOBegFicheSelectPersoonForm", "", 0},
    {rsZonderMenu, "TLLOPedagogischTeamForm", "", 0},
    {rsZonderMenu, "TNieuweInterventieForm", "", 0},
    {rsZonderMenu, "TLLOGOKForm", "", 0},
    {rsZonderMenu, "TLLOToetsenForm", "", 0},
    {rsZonderMenu, "TLLOLeerlingModulesForm", "", 0},
    {rsExtra, "TLVSRollenForm", "&Rollen", 0},
    {rsExtra, "TLVSBegeleidingsTypesForm", "&Begeleidingstypes", 0},
    {rsExtra, "TLVSBegeleidingSubTypesForm", "Begeleiding s&ubtypes", 0},
    {rsExtra, "TLVSInterventieTypesForm", "&Interventietypes", 0},
    {rsExtra, "TLLOBeheerIntBegForm", "Beheer interventies/begeleidingen", 0},
    {rsExtra, "TLLOBeheerIntBegPerLL", "Beheer interventies/begeleidingen per leerling", 0},
    {rsDialoog, "TLLOMijnUnreadLeerlingConfigDialog", "", 471},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The guidance cases of a pupil and the choice of an involved person.
        TLLOBegeleidingForm, TLLOBegFicheSelectPersoonForm,
        // The interventions of a pupil, and of one of his guidance cases.
        TLLOInterventieForm, TLLOInterventiePerBGForm,
        // The contact view of a pupil.
        TLLOContactForm,
        // The follow-up pupil lists.
        TLLOEigenInterventiesForm, TLLOKlasBegeleiderLeerlingen, TLLOKlasBegeleiderLeerlingenPerIS,
        TLLOLeerlingMetZorgficheForm, TSynchroniseerMijnLeerlingenForm, TLLOMijnUnreadLeerlingConfigDialog,
        // The absences view of a pupil.
        TLLOAfwezigForm,
        // The contract and care views of a pupil.
        TLLOContractForm, TLLOMedischForm,
        // The career view of a pupil and the institution list.
        TLLOLoopbaanForm, TLLOBrowseInstellingenForm,
        // The pedagogical team, the characteristics and the modules of a pupil.
        TLLOPedagogischTeamForm, TLLOGOKForm, TLLOLeerlingModulesForm,
        // The test results of a pupil.
        TLLOToetsenForm,
        // The quick entry of new interventions.
        TNieuweInterventieForm,
        // The roles and the type tables of pupil tracking.
        TLVSRollenForm, TLVSBegeleidingsTypesForm, TLVSBegeleidingSubTypesForm, TLVSInterventieTypesForm,
        // The bulk management of interventions and guidance records.
        TLLOBeheerIntBegForm, TLLOBeheerIntBegPerLL,
        // Interventions and guidance records for a class or groups at once.
        TLLOInterventieInGroep, TLLOIntervBegelInGroep>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      switch (entry.Soort) {
                      case rsMenu:
                          manager.RegisterModuleForm(found, module, S(entry.MenuPath), S(cTopMenu));
                          break;
                      case rsZonderMenu:
                          manager.RegisterModuleForm(found, module, QString(), QString());
                          break;
                      case rsExtra:
                          manager.RegisterForm(found, module, S(cExtra) + S(entry.MenuPath));
                          break;
                      case rsDialoog:
                          manager.RegisterDialog(found, module).Number = entry.Nummer;
                          break;
                      }
                  });
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regpupilcare

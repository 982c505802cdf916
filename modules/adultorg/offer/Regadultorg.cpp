#include "Regadultorg.h"

#include "Frmbrowsevwostructinstelling.h"
#include "Frmvwoklas.h"
#include "Frmvwoingmodulevariant.h"
#include "Frmvwoklaslesmomentenuitrecept.h"
#include "Frmvwoklaslesmomenten.h"
#include "Frmvwoingmodulevarlessen.h"
#include "Frmvwoattesten.h"
#include "Frmvwoattestpaden.h"
#include "Frmvwoingmodules.h"
#include "Frmvwoingopleidingsvariant.h"
#include "Frmvwoschoolmodulegroep.h"
#include "Frmvwovoorvereisten.h"
#include "Frmvwostrucdavinci.h"
#include "Frmvwoklasacties.h"
#include "Frmvwoklasoverdracht.h"
#include "Frmvwoingmoduledetails.h"
#include "Frmvwoklascp.h"
#include "Frmvwoopenklas.h"
#include "Frmvwostamgegevens.h"
#include "Frmvwooverdrachtinstellingen.h"
#include "Frmvwolesverdeling.h"
#include "Frmvwoverwerklesmomenten.h"
#include "Frmvwolesmomententomemoingroep.h"
#include "Frmvwocheckaantallesmomenten.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regadultorg {

namespace {

// The order of the menus: each screen of the module at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "TVWOIngOpleidingsVariantForm", "VWO|Ingerichte opleidingsvarianten per geografie"},
    {2, "TVWOIngOpleidingsVariantVestForm", "VWO|Ingerichte opleidingsvarianten in vestiging"},
    {3, "TVWOIngmodulesForm", "VWO|Ingerichte modules"},
    {4, "TVWOSchoolModuleGroepForm", "VWO|Groepen modules"},
    {5, "TVWOModuleVoorvereistenForm", "VWO|Voorvereisten modules"},
    {6, "TVWOKlasForm", "VWO|Klassen"},
    {7, "TVWOOpenKlasForm", "VWO|Open klassen"},
    {8, "TVWOAttestenForm", "VWO|Studiebewijzen"},
    {9, "TVWOLesplaatsenForm", "VWO|Lesplaatsen"},
    {10, "TVWOMaterialenForm", "VWO|Lesmaterialen"},
    {11, "TVWOAfwezigheidsCodesForm", "VWO|Afwezigheidscodes"},
    {12, "TVWOKBIContactpersonenForm", "VWO|KBI contactpersonen"},
    {13, "TVWOKlasOverdrachtForm", "VWO Hulpschermen|Overdracht klassen"},
    {14, "TVWOKlasLesMomentenUitReceptForm", "VWO Hulpschermen|Klas lesmomenten uit regel"},
    {15, "TVWOLesmomentenToMemoInGroepForm", "VWO Hulpschermen|Lesmomenten omzetten naar klasmemo gegevens"},
    {16, "TVWOVerwerkLesmomentenForm", "VWO Hulpschermen|Verwerken Lesmomenten"},
    {17, "TVWOCheckAantalLesmomentenForm", "VWO Hulpschermen|Aantal geplande lesmomenten nakijken"},
    {18, "TVWOLesverdelingForm", "VWO Hulpschermen|Lesverdeling bewerken"},
    {19, "TVWOOverdrachtInstellingenForm", "VWO Hulpschermen|Overdracht instellingen"},
    {20, "TVWOKlassenActiesForm", "VWO Hulpschermen|Acties voor klassen"},
    {21, "TVWOStrucDavinciSynchronisatieForm", "Davinci|Synchronisatie"},
    {22, "TVWODavinciSyncStrucVerwijderForm", "Davinci|Synchronisatie verwijderingen"},
    {23, "TVWOStrucDavinciCallsForm", "Davinci|Overzicht calls"},
    {24, "TVWORegistreerOverdrachtenForm", "Davinci|Registreer Overdrachten"},
    {25, "TVWOSchoolModulegroepDetailsForm", ""},
    {26, "TVWOIngModuleMaterialenForm", ""},
    {27, "TVWOIngModuleCompetentiesForm", ""},
    {28, "TVWOIngModuleVarEindtermenForm", ""},
    {29, "TVWOSchoolModuleGroepVoorVereistenForm", ""},
    {30, "TVWOAttestPadForm", ""},
    {31, "TVWOAttestModulesForm", ""},
    {32, "TVWOKlasCPForm", ""},
    {33, "TBrowseVWOStructInstellingForm", ""},
    {34, "TBrowseVWOInstellingStructHulpschermenForm", ""},
    {35, "TBrowseVWOStructInstellingDavinciForm", ""},
    {36, "TVWOIngModuleVariantForm", ""},
    {37, "TVWOIngModuleVarLessenForm", ""},
    {38, "TVWOKlasLesmomentenForm", ""},
    {39, "TVWOSchoolModuleForm", ""},
    {40, "TVWOFicheKlasForm", ""},
    {41, "TVWOKlasMemoForm", ""},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The class screen and its one-class variant.
        TVWOKlasForm,
        // The institution lists the structure screens open on.
        TBrowseVWOStructInstellingForm, TBrowseVWOInstellingStructHulpschermenForm,
        TBrowseVWOStructInstellingDavinciForm, TVWOFicheKlasForm,
        // One recipe of lessons for many classes.
        TVWOKlasLesMomentenUitReceptForm,
        // The organised module variants of a class.
        TVWOIngModuleVariantForm,
        // The lessons of a class and of an organised module variant.
        TVWOKlasLesmomentenForm, TVWOIngModuleVarLessenForm,
        // The kinds of study certificate, their paths and required modules.
        TVWOAttestenForm, TVWOAttestPadForm, TVWOAttestModulesForm,
        // What a centre organises: modules, module groups, prerequisites and
        // training variants.
        TVWOIngOpleidingsVariantForm, TVWOIngOpleidingsVariantVestForm, TVWOIngmodulesForm,
        TVWOSchoolModuleGroepForm, TVWOModuleVoorvereistenForm, TVWOSchoolModulegroepDetailsForm,
        TVWOSchoolModuleGroepVoorVereistenForm, TVWOSchoolModuleForm,
        // The structure's Davinci screens.
        TVWOStrucDavinciSynchronisatieForm, TVWODavinciSyncStrucVerwijderForm, TVWOStrucDavinciCallsForm,
        TVWORegistreerOverdrachtenForm,
        // Class transfers, transfers between institutions and class actions.
        TVWOKlasOverdrachtForm, TVWOOverdrachtInstellingenForm, TVWOKlassenActiesForm,
        // The lesson allocation and the auxiliary screens over the lesson
        // moments of many classes.
        TVWOLesverdelingForm, TVWOVerwerkLesmomentenForm, TVWOLesmomentenToMemoInGroepForm,
        TVWOCheckAantalLesmomentenForm,
        // The materials, competences and end terms of an organised module
        // variant.
        TVWOIngModuleMaterialenForm, TVWOIngModuleCompetentiesForm, TVWOIngModuleVarEindtermenForm,
        // Open classes, class contact persons and class memos.
        TVWOOpenKlasForm, TVWOKlasCPForm, TVWOKlasMemoForm,
        // A centre's master data.
        TVWOLesplaatsenForm, TVWOMaterialenForm, TVWOAfwezigheidsCodesForm, TVWOKBIContactpersonenForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      const QString path = S(entry.MenuPath);
                      manager.RegisterModuleForm(found, module, path,
                                                 path.isEmpty() ? QString() : S(TopMenu));
                  });
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regadultorg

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
    QHash<QString, TQumoFormClass> classes;
    const auto add = [&classes](const TQumoFormClass& formClass) { classes.insert(formClass.ClassName, formClass); };
    // The class screen and its one-class variant.
    add(FormClass<TVWOKlasForm>());
    // The institution lists the structure screens open on.
    add(FormClass<TBrowseVWOStructInstellingForm>());
    add(FormClass<TBrowseVWOInstellingStructHulpschermenForm>());
    add(FormClass<TBrowseVWOStructInstellingDavinciForm>());
    add(FormClass<TVWOFicheKlasForm>());
    // One recipe of lessons for many classes.
    add(FormClass<TVWOKlasLesMomentenUitReceptForm>());
    // The organised module variants of a class.
    add(FormClass<TVWOIngModuleVariantForm>());
    // The lessons of a class and of an organised module variant.
    add(FormClass<TVWOKlasLesmomentenForm>());
    add(FormClass<TVWOIngModuleVarLessenForm>());
    // The kinds of study certificate, their paths and required modules.
    add(FormClass<TVWOAttestenForm>());
    add(FormClass<TVWOAttestPadForm>());
    add(FormClass<TVWOAttestModulesForm>());
    // What a centre organises: modules, module groups, prerequisites and
    // training variants.
    add(FormClass<TVWOIngOpleidingsVariantForm>());
    add(FormClass<TVWOIngOpleidingsVariantVestForm>());
    add(FormClass<TVWOIngmodulesForm>());
    add(FormClass<TVWOSchoolModuleGroepForm>());
    add(FormClass<TVWOModuleVoorvereistenForm>());
    add(FormClass<TVWOSchoolModulegroepDetailsForm>());
    add(FormClass<TVWOSchoolModuleGroepVoorVereistenForm>());
    add(FormClass<TVWOSchoolModuleForm>());
    // The structure's Davinci screens.
    add(FormClass<TVWOStrucDavinciSynchronisatieForm>());
    add(FormClass<TVWODavinciSyncStrucVerwijderForm>());
    add(FormClass<TVWOStrucDavinciCallsForm>());
    add(FormClass<TVWORegistreerOverdrachtenForm>());
    // Class transfers, transfers between institutions and class actions.
    add(FormClass<TVWOKlasOverdrachtForm>());
    add(FormClass<TVWOOverdrachtInstellingenForm>());
    add(FormClass<TVWOKlassenActiesForm>());
    // The lesson allocation and the auxiliary screens over the lesson
    // moments of many classes.
    add(FormClass<TVWOLesverdelingForm>());
    add(FormClass<TVWOVerwerkLesmomentenForm>());
    add(FormClass<TVWOLesmomentenToMemoInGroepForm>());
    add(FormClass<TVWOCheckAantalLesmomentenForm>());
    // The materials, competences and end terms of an organised module
    // variant.
    add(FormClass<TVWOIngModuleMaterialenForm>());
    add(FormClass<TVWOIngModuleCompetentiesForm>());
    add(FormClass<TVWOIngModuleVarEindtermenForm>());
    // Open classes, class contact persons and class memos.
    add(FormClass<TVWOOpenKlasForm>());
    add(FormClass<TVWOKlasCPForm>());
    add(FormClass<TVWOKlasMemoForm>());
    // A centre's master data.
    add(FormClass<TVWOLesplaatsenForm>());
    add(FormClass<TVWOMaterialenForm>());
    add(FormClass<TVWOAfwezigheidsCodesForm>());
    add(FormClass<TVWOKBIContactpersonenForm>());
    return classes;
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    const QString module = S(ModuleName);
    manager.SetModuleCaption(module, S(ModuleCaption));
    for (const TRegistratie& entry : cRegistraties) {
        const auto found = classes.constFind(S(entry.ClassName));
        if (found == classes.constEnd())
            continue;
        const QString path = S(entry.MenuPath);
        manager.RegisterModuleForm(*found, module, path, path.isEmpty() ? QString() : S(TopMenu));
    }
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regadultorg

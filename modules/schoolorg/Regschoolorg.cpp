/*
 * Makes the module's screens known to the form manager, so that they can be opened from a menu or
 * by class name. Register sets the module caption and then passes each class through a local
 * TRegistrar, which adds the module name and top menu that the calls have in common. A screen goes
 * under the module's own menu, under a menu of the main window, or in as a dialog with a job
 * number. The sequence of the calls shapes the menu, so a line should not be moved merely for
 * tidiness.
 */
#include "Regschoolorg.h"

#include "Dlgnieuwattest.h"
#include "Frmattesten.h"
#include "Frmbrowsedocumenten.h"
#include "Frmcampus.h"
#include "Frmcontact.h"
#include "Frmdatabankparameters.h"
#include "Frminlichtingenzending.h"
#include "Frminrichtendemacht.h"
#include "Frminstellingfiche.h"
#include "Frminstellingsgroepen.h"
#include "Frmisingegevenmiddelen.h"
#include "Frmismiddelen.h"
#include "Frmispersonaconfiguratie.h"
#include "Frmisoverzicht.h"
#include "Frmismemo.h"
#include "Frmisparams.h"
#include "Frmkgfiche.h"
#include "Frmklcontact.h"
#include "Frmklfiche.h"
#include "Frmlokaal.h"
#include "Frmomkadering.h"
#include "Frmoverdrachtschooljaar.h"
#include "Frmstudieaanbod.h"
#include "Frmvakkenpakket.h"
#include "Frmomkadering.h"
#include "Frmoverdrachtschooljaar.h"
#include "Frmstudieaanbod.h"
#include "Frmvakkenpakket.h"
#include "Frmonderhoudtelling.h"
#include "Frmscholengemeenschap.h"
#include "Frmstandaardclausuleringen.h"
#include "Frmstandaardteksten.h"
#include "Frmvpfiche.h"
#include "Frmarbeidsongeval.h"
#include "Frmmeldenarbeidsongeval.h"
#include "Frmongevalpreventie.h"
#include "Frmapiexport.h"
#include "Frmgetleerlingaantal.h"
#include "Dlgreservatiessendmail.h"
#include "Dlgbingelsyncjob.h"
#include "Dlgleerkrachtwebconfig.h"
#include "Frmwebsites.h"
#include "Frmleerlinggroepen.h"
#include "Frmbedrijven.h"
#include "Frmbusritfiche.h"
#include "Frmpersoontest.h"
#include "Frmstructuurschemas.h"
#include "Frmstructuurschemaelementen.h"
#include "widgets/Formmanager.h"

namespace Regschoolorg {

namespace {

// Keeps the repeated arguments in one place, so a registration states only the class and its menu
// path or job number. The class comes in as a template argument, which makes a misspelled or
// removed form a compile error.
class TRegistrar
{
public:
    explicit TRegistrar(TFormManager& manager)
        : FManager(manager), FModule(QString::fromLatin1(ModuleName)), FTopMenu(QString::fromLatin1(TopMenu))
    {
    }

    // With the default empty path the form is registered without a menu entry and is meant to be
    // opened from another screen.
    template <class T>
    void ModuleForm(const char* menuPath = "")
    {
        FManager.RegisterModuleForm(FormClass<T>(), FModule, QString::fromUtf8(menuPath), FTopMenu);
    }

    // A screen under a menu of the main window ("E&xtra|...").
    template <class T>
    void Form(const char* menuPath)
    {
        // The top menu is not passed here, so the path itself has to start with a menu of the main
        // window.
        FManager.RegisterForm(FormClass<T>(), FModule, QString::fromUtf8(menuPath));
    }

    // A dialog of a scheduled server job.
    template <class T>
    void Dialog(int jobNumber)
    {
        // RegisterDialog hands back the definition it made, and the number is filled in on that.
        // Other properties of the definition, such as WebsiteKind, are left as they are.
        FManager.RegisterDialog(FormClass<T>(), FModule).Number = jobNumber;
    }

private:
    // A reference, so the manager has to outlive the registrar; Register keeps the registrar as a
    // local variable for that call only.
    TFormManager& FManager;
    QString FModule;
    QString FTopMenu;
};

} // namespace

void Register(TFormManager& manager)
{
    // Uses the same ModuleName as the registrar, so the caption belongs to the module under which
    // the forms below are registered.
    manager.SetModuleCaption(QString::fromLatin1(ModuleName), QString::fromUtf8(ModuleCaption));
    // In menu order: the menu is built in the order of registration.
    TRegistrar reg(manager);
    reg.ModuleForm<TSGOverzichtForm>("Scholengemeenschappen");
    // Fiche and contact screens without a path follow the overview they belong to; this placement
    // has no effect on the menu.
    reg.ModuleForm<TSGFicheForm>();
    reg.ModuleForm<TSGContactForm>();
    reg.ModuleForm<TISOverzichtSGForm>();
    reg.ModuleForm<TIMOverzichtForm>("Inrichtende Macht");
    reg.ModuleForm<TIMFicheForm>();
    reg.ModuleForm<TIMContactForm>();
    // The bar separates menu levels: this becomes the entry "Overzicht" in the submenu
    // "Instellingen". TVPFicheForm names this class as its default browser form.
    reg.ModuleForm<TISOverzichtForm>("Instellingen|Overzicht");
    reg.ModuleForm<TISFicheForm>("Instellingen|Fiche");
    reg.ModuleForm<TISContactForm>("Instellingen|Contactpersonen");
    reg.ModuleForm<TISMemoForm>("Instellingen|Memo");
    // The same class is registered again further down without a path.
    reg.ModuleForm<TVPFicheForm>("Instellingen|Vestigingsplaatsen");
    reg.ModuleForm<TLokaalForm>("Instellingen|Lokalen");
    reg.ModuleForm<TBrowseCampusPerISForm>("Instellingen|Campussen");
    reg.ModuleForm<TBrowseGebouwPerISForm>("Instellingen|Gebouwen");
    reg.ModuleForm<TISPersonaConfiguratieForm>("Instellingen|Persona configuratie");
    // Target of the "Gebouwen" link in TVPFicheForm, which refers to it by class name.
    reg.ModuleForm<TBrowseGebouwPerVPForm>();
    reg.ModuleForm<TBrowseInstellingsgroepEntiteitForm>();
    reg.ModuleForm<TInstellingsgroepenForm>("Entiteiten|Fiches");
    reg.ModuleForm<TISOrganisatieForm>();
    reg.ModuleForm<TKLFicheForm>("Organisatie en studieaanbod|Klassen");
    reg.ModuleForm<TKGFicheForm>("Organisatie en studieaanbod|Klasgroepen");
    reg.ModuleForm<TVakkenpakketForm>("Organisatie en studieaanbod|Vakkenpakketten");
    reg.ModuleForm<TVakkenPakketVakkenForm>();
    reg.ModuleForm<TVKModulesForm>();
    reg.ModuleForm<TIngVakForm>("Organisatie en studieaanbod|Ingerichte vakken");
    reg.ModuleForm<TVGOverzichtForm>("Organisatie en studieaanbod|Vakkengroepen");
    reg.ModuleForm<TleerplanForm>("Organisatie en studieaanbod|Leerplannen");
    reg.ModuleForm<TVrijeInstellingsGroepenForm>("Organisatie en studieaanbod| Vrije instellingsgroepen");
    reg.ModuleForm<TLeerlingGroepenForm>("Organisatie en studieaanbod|Leerlinggroepen");
    reg.ModuleForm<TISKeuzelijstenForm>();
    reg.ModuleForm<TISParamsForm>("Keuzelijsten|Parameters");
    reg.ModuleForm<TInstellingUrenPakketForm>("Keuzelijsten|Urenpakketten (lesverdeling)");
    reg.ModuleForm<TUrenpakketBasisForm>("Keuzelijsten|Urenpakketten basis");
    reg.ModuleForm<TLijstBedrijvenForm>("Keuzelijsten|Bedrijven (leerlingcontract)");
    reg.ModuleForm<TFicheBedrijfForm>();
    reg.ModuleForm<TProjectenForm>("Keuzelijsten|Projecten (leerlingcontract)");
    reg.ModuleForm<TPersoonTestForm>("Keuzelijsten|Persoon testen/vragenlijsten");
    reg.ModuleForm<TOmkaderingBasisOnderwijsForm>("Keuzelijsten|Omkadering Basisonderwijs");
    // Three levels: the submenu "Studiebewijzen" holds an entry with the same name, followed by
    // the standard texts registered next.
    reg.ModuleForm<TAttestenForm>("Keuzelijsten|Studiebewijzen|Studiebewijzen");
    reg.ModuleForm<TClausuleringDiscimusForm>("Keuzelijsten|Studiebewijzen|Standaard clausuleringen");
    reg.ModuleForm<TSpecificatieDiscimusForm>("Keuzelijsten|Studiebewijzen|Standaard specificaties");
    reg.ModuleForm<TKlassenraadTekstenForm>("Keuzelijsten|Studiebewijzen|Standaard teksten klassenraad");
    reg.ModuleForm<TCompetentiesModulairForm>("Keuzelijsten|Studiebewijzen|Competenties (modulair)");
    // Only reached from the structured clauses, to convert the old ones.
    reg.ModuleForm<TClausuleringForm>();
    reg.ModuleForm<TISOverzichtIMForm>();
    // Second registration of this class; the first one, with a path, gives it its place under
    // "Instellingen".
    reg.ModuleForm<TISFicheForm>();
    reg.ModuleForm<TKGFichePerKlasForm>();
    reg.ModuleForm<TIngVakkenPerVGForm>();
    reg.ModuleForm<TLeerplanPerIVForm>();
    reg.ModuleForm<TIVPerLeerplanForm>();
    reg.ModuleForm<TSelectVakkenGroepForm>();
    // Also reached from other screens, without a menu entry of its own.
    reg.ModuleForm<TVPFicheForm>();
    reg.ModuleForm<TKLContactForm>();
    reg.ModuleForm<TISHulpschermenForm>();
    // The texts before the bar have to be spelled alike in related lines, because they name the
    // submenu the entries share.
    reg.ModuleForm<TKlasOverdrachtForm>("Hulpschermen|Overdracht klassen/klasgroepen");
    reg.ModuleForm<TVakkenPakketOverdrachtForm>("Hulpschermen|Overdracht vakkenpakketten");
    reg.ModuleForm<TBrowseDocumentenForm>("Hulpschermen|Overzicht documenten");
    reg.ModuleForm<TOnderhoudTellingenForm>("Hulpschermen|Onderhoud tellingen");
    reg.ModuleForm<TCampusForm>("Patrimonium|Campussen");
    reg.ModuleForm<TGebouwPerCampusForm>();
    reg.ModuleForm<TVestigingsplaatsPerCampus>();
    // Target of the "Campussen" link in TVPFicheForm, also by class name.
    reg.ModuleForm<TCampusPerVPForm>();
    reg.ModuleForm<TKamersForm>();
    reg.ModuleForm<TISMiddelenForm>("Zerozu|Ingave Middelen");
    reg.ModuleForm<TISIngegevenMiddelenForm>();
    reg.ModuleForm<TInlichtingenZendingForm>("Zerozu|Zending Jaarlijkse Inlichtingen");
    reg.ModuleForm<TKlasMemoForm>();
    // Goes through Form, so it lands in the main window's "E&xtra" menu instead of the module's
    // own. The ampersand marks the shortcut letter and is part of the text, so related paths must
    // carry it too.
    reg.Form<TDatabankParametersForm>("E&xtra|Systeemgegevens|Databank parameters");
    reg.Form<TBusritFicheForm>("E&xtra|Systeemgegevens|Beheer busritten");
    // Back to ModuleForm: a screen without a path needs no main window menu, even when it belongs
    // with one that has it.
    reg.ModuleForm<TBusritFicheSelectPSForm>();
    reg.Form<TStructuurSchemasForm>("E&xtra|Systeemgegevens|Structuurschemas|Secundair");
    reg.Form<TVWOStructuurSchemasForm>("E&xtra|Systeemgegevens|Structuurschemas|VWO");
    reg.ModuleForm<TStructuurSchemaForm>();
    reg.ModuleForm<TVWOStructuurSchemaElementenForm>();
    // The job number is written out here, whereas the two scheduler dialogs further down take
    // theirs from a JobNumber constant in their own class.
    reg.Dialog<TQueueLogToActionsDialog>(429);
    // Zero is passed for the dialogs that are registered here without a job number of their own.
    reg.Dialog<TNieuwAttestDialog>(0);
    reg.ModuleForm<TMeldenArbeidsOngevalForm>("School- en arbeidsongevallen|Nieuw school- of arbeidsongeval");
    reg.ModuleForm<TBrowseAOPForm>("School- en arbeidsongevallen|Overzicht van school- en arbeidsongevallen");
    reg.ModuleForm<TBrowseAOPPerISForm>(
        "School- en arbeidsongevallen|Overzicht van school- en arbeidsongevallen per instelling");
    reg.ModuleForm<TISAOPForm>();
    reg.ModuleForm<TArbeidsOngevalPreventieForm>();
    reg.ModuleForm<TOngevalPreventieForm>();
    reg.Dialog<TOngevalFactuurDialog>(0);
    // Shares the "Hulpschermen" submenu with the entries registered earlier; coming later, it is
    // placed after them.
    reg.ModuleForm<TAPIExportForm>("Hulpschermen|Export gegevens uit API");
    // The constant keeps the registered number equal to the one the dialog class itself declares.
    reg.Dialog<TReservatiesSendMailDialog>(TReservatiesSendMailDialog::JobNumber);
    reg.Dialog<TBingelSyncSchedulerDialog>(TBingelSyncSchedulerDialog::JobNumber);
    reg.Form<TWebsitesForm>("E&xtra|Systeemgegevens|Websites");
    // TWebsitesForm creates this dialog directly for its built-in kind of website, so that route
    // does not depend on a website kind in this registration.
    reg.Dialog<TLeerkrachtWebConfigDialog>(0);
    reg.Form<TGetLeerlingAantalForm>("E&xtra|&Onderhoud server|Leerlingenaantallen doorgeven aan QUMO");
}

} // namespace Regschoolorg

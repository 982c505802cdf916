/*
 * Registers the staff document screens with the form manager, driven by one table that gives a
 * class name, a kind of form and a menu path per screen. Klassen() supplies the real classes under
 * their names, RegisterTable brings a table row and its class together, and the callback in
 * RegisterForms picks the registration call that suits the kind of form. Initialize and Finalize
 * work through one file-wide object that holds the module name and the function that does the
 * registering. A new screen therefore needs a row in the table as well as its class in Klassen().
 */
#include "Regpsdocument.h"

#include "Frmaangifteongeval.h"
#include "Frmdocdetails.h"
#include "Dlgcodaimextragegevens.h"
#include "Frmal3.h"
#include "Frmbuso.h"
#include "Frmdocoverzicht.h"
#include "Frmdocsign.h"
#include "Frmexterndocument.h"
#include "Frmonkostenvergoeding.h"
#include "Frmpsalgdocument.h"
#include "Frmdocumentwizard.h"
#include "Frmovereenkomst.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regpsdocument {

namespace {

using enum TRegistratieSoort;

// The order of the menus: each screen of the module at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "TDocumentWizardForm", ModuleForm, "Documenten|Nieuw document aanmaken"},
    {2, "TDocBrowseInstellingenForm", ModuleForm, ""},
    {3, "TDocPerPersoneelForm", ModuleForm, ""},
    {4, "TDocumentenPerInstellingForm", ModuleForm, "Documenten|Overzicht documenten per Instelling"},
    {5, "TDocDetailsForm", ModuleForm, ""},
    {6, "TRVAC131AForm", ModuleForm, ""},
    {7, "TRVAC131BForm", ModuleForm, ""},
    {8, "TDocDetailsC4Form", ModuleForm, ""},
    {9, "TRVAC61Form", ModuleForm, ""},
    {10, "TRVAC61SVForm", ModuleForm, ""},
    {11, "TOvereenkomstForm", ModuleForm, ""},
    {12, "TDOOvereenkomstForm", ModuleForm, ""},
    {13, "TDienstattestForm", ModuleForm, ""},
    {14, "TAL3Form", ModuleForm, ""},
    {15, "TAL3BisForm", ModuleForm, ""},
    {16, "TPSExternDocumentForm", ModuleForm, ""},
    {17, "TPensioenBriefSchoolForm", ModuleForm, ""},
    {18, "TUitgesteldeBezoldigingForm", ModuleForm, ""},
    {19, "TUitgesteldeBezoldigingHForm", ModuleForm, ""},
    {20, "TArbeidsOngevalAangifteForm", ModuleForm, ""},
    {21, "TAanvraagZorgkredietForm", ModuleForm, ""},
    {22, "TBuSOForm", ModuleForm, "Documenten|BuSO"},
    {23, "TOnkostenVergoedingPerSchoolForm", ModuleForm, "Documenten|Onkostenvergoeding per school"},
    {24, "TOnkostenvergoedingPerIMForm", ModuleForm, "Documenten|Onkostenvergoeding per inrichtende macht"},
    {25, "TDocSignZelfAangemaaktForm", VelmoraLinkForm, "Documenten|Digitaal ondertekenen|Zelf aangemaakt"},
    {26, "TDocSignOpvolgingForm", VelmoraLinkForm, "Documenten|Digitaal ondertekenen|Opvolging"},
    {27, "TOnkostenvergoedingForm", ModuleForm, ""},
    {28, "TDocBrowseIMForm", ModuleForm, ""},
    {29, "TPersoneelInvulFormulierForm", ModuleForm, ""},
    {30, "TCodaIMExtraGegevensForm", Dialog, ""},
    {31, "TDocumentWizardperSGForm", ModuleForm, "Documenten|Nieuw document per scholengemeenschap aanmaken"},
};

// Defined after cRegistraties in the same source file, so the table is constructed before this
// object. The lambda picks the one-argument RegisterForms, which brings in the classes of
// Klassen().
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

// The classes are matched to the table by name, so their order here has no meaning; the menu order
// comes from cRegistraties. A class named in the table has to be in this list too, or there is
// nothing to pair its row with.
QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The document wizards, per institution and per school community.
        TDocumentWizardForm, TDocumentWizardperSGForm,
        // The detail screens of the typed documents.
        TDocDetailsForm, TRVAC131AForm, TRVAC131BForm, TDocDetailsC4Form, TRVAC61Form, TRVAC61SVForm,
        TDienstattestForm, TArbeidsOngevalAangifteForm,
        // The extra data of an allowance payment file per governing body.
        TCodaIMExtraGegevensForm, TOvereenkomstForm, TDOOvereenkomstForm,
        // The lists of documents per institution, per staff member and the
        // governing bodies.
        TDocBrowseInstellingenForm, TDocumentenPerInstellingForm, TDocPerPersoneelForm, TDocBrowseIMForm,
        // The BuSO forms, the external documents and the signing follow-up.
        TBuSOForm, TPSExternDocumentForm, TDocSignZelfAangemaaktForm, TDocSignOpvolgingForm,
        // The hour-package statements.
        TAL3Form, TAL3BisForm,
        // The general documents.
        TPensioenBriefSchoolForm, TUitgesteldeBezoldigingForm, TUitgesteldeBezoldigingHForm,
        TAanvraagZorgkredietForm, TPersoneelInvulFormulierForm,
        // The expense allowances per school, per governing body and per staff member.
        TOnkostenVergoedingPerSchoolForm, TOnkostenvergoedingPerIMForm, TOnkostenvergoedingForm>();
}

// Takes the classes as an argument, so a caller can register the same table against a different
// set than Klassen() gives.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      const QString path = S(entry.MenuPath);
                      // An empty path also means an empty top menu: TAL3Form is registered with
                      // two empty strings, while TBuSOForm gets "Documenten|BuSO" under TopMenu.
                      const QString top = path.isEmpty() ? QString() : S(TopMenu);
                      // There is no default branch, so a new kind of form needs its own case here,
                      // otherwise its rows pass through without being registered.
                      switch (entry.Soort) {
                      case ModuleForm:
                          manager.RegisterModuleForm(found, module, path, top);
                          break;
                      case VelmoraLinkForm:
                          manager.RegisterVelmoraLinkForm(found, module, path, top);
                          break;
                      // A dialog takes no menu arguments, so a path filled in on such a row would
                      // have no effect.
                      case Dialog:
                          manager.RegisterDialog(found, module);
                          break;
                      }
                  });
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

// Initialize, Finalize and InitializationCount all go to the same object, so the count belongs to
// this module alone.
void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regpsdocument

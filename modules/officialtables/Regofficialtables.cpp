/*
 * Holds the ordered table of the module's registrations and turns it into registrations with the
 * form manager. Control comes in through Initialize, which hands the manager to the counted
 * initialiser; its callback calls the short RegisterForms, which builds the class hash and walks
 * the table against it. Two sources must therefore agree on the class name: a row gives the place,
 * the menu path or the dialog number, and the hash gives the class to create. The table alone
 * decides the order, since a hash has none.
 */
#include "Regofficialtables.h"

#include "Frmadmgroepen.h"
#include "Frmambten.h"
#include "Frmcvoeenheden.h"
#include "Frmcvotabellen.h"
#include "Frmbetaalterminals.h"
#include "Frmduaal.h"
#include "Frmeenheidconcordantie.h"
#include "Frmgemeenten.h"
#include "Frmimportofftabellen.h"
#include "Frmlanden.h"
#include "Frmmodulair.h"
#include "Frmonderhoudadres.h"
#include "Frmremapcode.h"
#include "Frmoffvakken.h"
#include "Frmofftabelimportdlg.h"
#include "Frmofftabellen.h"
#include "Frmremapleerling.h"
#include "Frmschoolvakanties.h"
#include "Frmscholen.h"
#include "Frmvwoimporttaxonomie.h"
#include "Frmstudiebewijscombinaties.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regofficialtables {

namespace {


// The order of the menus: each registration at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "TAdmGroepenForm", "E&xtra|&Officiële Tabellen|A&dm. Groepen"},
    {2, "TStudieBewijsCombinatiesForm", "E&xtra|&Officiële Tabellen|Studiebewijs combinaties"},
    {3, "TAmbtenForm", "E&xtra|&Officiële Tabellen|&Ambten"},
    {4, "TOffVakkenForm", "E&xtra|&Officiële Tabellen|&Off. Vakken"},
    {5, "TOffVakConcordantiesForm", "E&xtra|&Officiële Tabellen|Off. Vakken &concordanties"},
    {6, "TLandenForm", "E&xtra|&Officiële Tabellen|&Landen"},
    {7, "TNationaliteitForm", "E&xtra|&Officiële Tabellen|&Nationaliteiten"},
    {8, "TGemeentenForm", "E&xtra|&Officiële Tabellen|&Gemeenten"},
    {9, "TScholenForm", "E&xtra|&Officiële Tabellen|&Scholen"},
    {10, "TBaremaForm", "E&xtra|&Officiële Tabellen|&Baremas"},
    {11, "TBekwaamheidsBewijzenForm", "E&xtra|&Officiële Tabellen|Bek&waamheidsbewijzen"},
    {12, "TOfficieleMiddelenForm", "E&xtra|&Officiële Tabellen|&Toegelaten Middelen"},
    {13, "TSchoolVakantiesForm", "E&xtra|&Officiële Tabellen|Schoo&lvakanties"},
    {14, "TOpleidingModulesForm", ""},
    {15, "TCVOOffEenhedenForm", "E&xtra|CVO Gegevens|Off. &Eenheden"},
    {16, "TEenheidGroepForm", "E&xtra|CVO Gegevens|G&roepen Eenheden"},
    {17, "TOSPRefertePeriodesForm", "E&xtra|CVO Gegevens|Re&ferteperiodes"},
    {18, "TVWOStudiegebiedenForm", "E&xtra|CVO Gegevens|St&udiegebieden"},
    {19, "TVWOModulesForm", "E&xtra|CVO Gegevens|&Modules (personeel)"},
    {20, "TOSPOffOpleidingForm", "E&xtra|CVO Gegevens|O&pleidingen"},
    {21, "TOSPVrijstellingIGForm", "E&xtra|CVO Gegevens|&Vrijstelling Inschrijvingsgelden"},
    {22, "TVWOPleidingStudiegebiedCombinatiesForm", "E&xtra|CVO Gegevens|Studiegebied/Opleiding combinaties"},
    {23, "TVWOModuleOpleidingCombinatiesForm", "E&xtra|CVO Gegevens|Module/Opleiding combinaties"},
    {24, "TVWOZwevendeModulesForm", "E&xtra|CVO Gegevens|&Zwevende modules"},
    {25, "TModulesForm", "E&xtra|&Officiële Tabellen|&Modulair|&Modules"},
    {26, "TOpleidingenModulairForm", "E&xtra|&Officiële Tabellen|&Modulair|&Opleidingen"},
    {27, "TOffClustersForm", "E&xtra|&Officiële Tabellen|&Modulair|&Clusters"},
    {28, "TOffCompetentiesForm", "E&xtra|&Officiële Tabellen|&Modulair|Com&petenties"},
    {29, "TOffDuaalTrajectenForm", "E&xtra|&Officiële Tabellen|Duaal|Standaardtrajecten"},
    {30, "TOffDuaalKwalificatiesForm", "E&xtra|&Officiële Tabellen|Duaal|Kwalificaties"},
    {31, "TOffClusterCompetentiesForm", ""},
    {32, "TOffModuleClustersForm", ""},
    {33, "TVWOModuleOpleidingenForm", ""},
    {34, "TVWOModuleStudiegebiedenForm", ""},
    {35, "TVWOOpleidingModulesForm", ""},
    {36, "TVWOOpleidingStudiegebiedenForm", ""},
    {37, "TVWOStudiegebiedOpleidingenForm", ""},
    {38, "TVWOStudiegebiedModulesForm", ""},
    {39, "TEenheidVoorVereistenForm", ""},
    {40, "TEenheidGroepVoorVereistenForm", ""},
    {41, "TVWOImportTaxonomieForm", "E&xtra|&Officiële Tabellen|VWO Import Taxonomie"},
    {42, "TEenheidVWOModuleConcordantieForm", "E&xtra|&Officiële Tabellen|VWO Import Eenheid VWOModule concordantie"},
    {43, "TImportOffTabellenForm", "E&xtra|&Officiële Tabellen|Import officiële tabellen ministerie"},
    {44, "TEenheidgroepDetailsForm", ""},
    {45, "TOffVakAmbtForm", ""},
    {46, "TAmbtControleForm", ""},
    {47, "TOffEenheidConcordantieForm", ""},
    {48, "TVWOModuleConcordantieForm", ""},
    {49, "TExterneAdressenForm", "E&xtra|Systeemgegevens|&Externe Adressen"},
    {50, "TfPaymentTerminalForm", "E&xtra|Systeemgegevens|Beheer betaalterminals"},
    {51, "TVWOOffOpleidingsVariantForm", "E&xtra|CVO Gegevens|Officiële Opleidingsvarianten"},
    {52, "TVWOModuleVariantenForm", "E&xtra|CVO Gegevens|Officiële modulevarianten"},
    {53, "TVWOParamsForm", "E&xtra|CVO Gegevens|VWO Parameters"},
    {54, "TVWOOpleidingenForm", "E&xtra|CVO Gegevens|VWO opleidingen"},
    {55, "TVWOOpleidingsBevoegdhedenForm", "E&xtra|CVO Gegevens|VWO Opleidingsbevoegdheden"},
    {56, "TVWOOffOpleidingsgebiedForm", "E&xtra|CVO Gegevens|Officiële opleidingsgebieden"},
    {57, "TRemapGemeenteForm", "E&xtra|&Onderhoud server|Onderhoud gemeentes"},
    {58, "TRemapAdmGroepForm", "E&xtra|&Onderhoud server|Onderhoud administratieve groepen"},
    {59, "TRemapOffEenheidForm", "E&xtra|&Onderhoud server|Onderhoud officiële eenheden (CVO)"},
    {60, "TRemapAmbtForm", "E&xtra|&Onderhoud server|Onderhoud ambten"},
    {61, "TRemapOffVakForm", "E&xtra|&Onderhoud server|Onderhoud officiële vakken"},
    {62, "TRemapLeerlingForm", "E&xtra|&Onderhoud server|Onderhoud dubbele leerlingen"},
    {63, "TOnderhoudAdresForm", "E&xtra|&Onderhoud server|Onderhoud adressen"},
    {64, "TRemapOffModuleForm", "E&xtra|&Onderhoud server|Onderhoud officiële modules en opleidingen"},
    {65, "TOffTabelImportDlg", "", 495},
};

// Binds the module name to the work of the first initialisation. The callback names RegisterForms
// before its definition below, which works because the header declares it. The object stands after
// cRegistraties in the same source file, so the table is constructed before it and destroyed after
// it. Klassen is not called when the program loads but when the callback runs, so the class hash
// is built at registration time.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

// Hands out the table itself, not a copy; the reference stays good for as long as the module's
// static objects live, and callers can only read through it.
const QList<TRegistratie>& Registraties() { return cRegistraties; }

// Builds a new hash on every call. The grouping and order of the classes below carry no meaning
// for the menus; a screen moves in the menu by moving its row in cRegistraties. For a new screen
// three things go together: the include of its header, its row in the table and its class in this
// list.
QHash<QString, TQumoFormClass> Klassen()
{
    // The key is the class name, and a row finds its class by that text. A class that is renamed
    // must be renamed in its row too, because the compiler does not compare the string in the
    // table with the type named here.
    return FormClasses<
        // The official tables.
        TAdmGroepenForm, TStudieBewijsCombinatiesForm, TAmbtenForm, TAmbtControleForm, TOffVakkenForm,
        TOffVakAmbtForm, TOffVakConcordantiesForm, TLandenForm, TNationaliteitForm, TGemeentenForm,
        TScholenForm, TBaremaForm, TBekwaamheidsBewijzenForm, TOfficieleMiddelenForm, TSchoolVakantiesForm,
        // Modular education and its link screens.
        TModulesForm, TOpleidingenModulairForm, TOffClustersForm, TOffCompetentiesForm, TOpleidingModulesForm,
        TOffClusterCompetentiesForm, TOffModuleClustersForm,
        // Dual learning.
        TOffDuaalTrajectenForm, TOffDuaalKwalificatiesForm,
        // The system data.
        TExterneAdressenForm, TfPaymentTerminalForm,
        // The department's imports and the nightly job's configuration.
        TImportOffTabellenForm, TOffTabelImportDlg, TVWOImportTaxonomieForm,
        TEenheidVWOModuleConcordantieForm,
        // The server maintenance: the merge of two records of one pupil.
        TRemapLeerlingForm,
        // The adult-education official tables and their link screens.
        TCVOOffEenhedenForm, TEenheidGroepForm, TEenheidgroepDetailsForm, TEenheidVoorVereistenForm,
        TEenheidGroepVoorVereistenForm, TOffEenheidConcordantieForm, TVWOModuleConcordantieForm,
        TOSPOffOpleidingForm, TOSPVrijstellingIGForm, TOSPRefertePeriodesForm, TVWOOffOpleidingsVariantForm,
        TVWOModuleVariantenForm, TVWOOpleidingsBevoegdhedenForm, TVWOPleidingStudiegebiedCombinatiesForm,
        TVWOModuleOpleidingCombinatiesForm, TVWOZwevendeModulesForm, TVWOStudiegebiedenForm, TVWOModulesForm,
        TVWOModuleOpleidingenForm, TVWOModuleStudiegebiedenForm, TVWOOpleidingModulesForm,
        TVWOOpleidingStudiegebiedenForm, TVWOStudiegebiedOpleidingenForm, TVWOStudiegebiedModulesForm,
        TVWOParamsForm, TVWOOpleidingenForm, TVWOOffOpleidingsgebiedForm,
        // The code remaps and the bulk address maintenance.
        TRemapGemeenteForm, TRemapAdmGroepForm, TRemapOffEenheidForm, TRemapAmbtForm, TRemapOffVakForm,
        TOnderhoudAdresForm, TRemapOffModuleForm>();
}

// Takes the hash as a parameter, so a caller can register a chosen part of the module. With a hash
// that holds just TLandenForm, row 6 is registered and the other 64 rows are passed over.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    // The manager is captured by reference, so the callback may be used during this call but must
    // not be kept after it.
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      // The dialog number decides the kind of registration. Row 65 carries 495, so
                      // its class goes in as a dialog and gets 495 as its Number; its empty path
                      // is not used. The other rows leave DialogNummer at its default 0 and go in
                      // as forms with their path. Row 14, for example, passes an empty path and so
                      // gets no menu entry, yet it is registered all the same, because other
                      // screens open it by its class.
                      if (entry.DialogNummer != 0)
                          manager.RegisterDialog(found, module).Number = entry.DialogNummer;
                      else
                          manager.RegisterForm(found, module, S(entry.MenuPath));
                  });
}

// The variant for normal use: it registers with everything Klassen holds. The callback of
// gInitialisatie ends up here.
void RegisterForms(TFormManager& manager)
{
    // The hash is a temporary that lives until the call returns, which is long enough because the
    // table is walked within it.
    RegisterForms(manager, Klassen());
}

// Passes through to the counter, so calling it again is allowed. Code that wants the screens
// registered goes through here rather than through RegisterForms, which keeps no count and would
// walk the table again.
void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

// Belongs to one earlier Initialize; the two are called in pairs to keep the count right.
void Finalize() { gInitialisatie.Finalize(); }

// Lets a caller see how many initialisations are still open.
int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regofficialtables

/*
 * Registers the screens of the pupil module with the form manager. A constant table gives the
 * order, kind and menu path of the screens by class name, and Klassen builds a hash that ties such
 * names to form classes. Register walks the table, looks up each name and chooses the registration
 * call by kind, so a screen in the table also needs its add line. The login events are registered
 * before that walk, and three classes without a table row after it. Registraties hands the table
 * to other code.
 */
#include "Regpupiladmin.h"

#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "Dlgupdatebroerzus.h"
#include "Dlgleerlinglb.h"
#include "Frmdiscimusverwijderwizard.h"
#include "Frminuit.h"
#include "Frmlldiscimustuchtmelding.h"
#include "Frmstamboekcontrole.h"
#include "Frmstamboektoekennen.h"
#include "Frmcheckstatuspersonalia.h"
#include "Frmdimonaleerlingstages.h"
#include "Frmgroepenvanleerling.h"
#include "Frmimportleerlingen.h"
#include "Frmimportleerlingenuitgebreid.h"
#include "Frmjarigeleerlingen.h"
#include "Frmklasnummerstoekennen.h"
#include "Frmklassikaalwijzigen.h"
#include "Frmleerlingbrowse.h"
#include "Frmleerlingcontact.h"
#include "Frmleerlingdossiertabs.h"
#include "Frmleerlingkenmerken.h"
#include "Frawebusers.h"
#include "Frmleerlingcontract.h"
#include "Frmleerlingfiche.h"
#include "Frmleerlingfoto.h"
#include "Frmleerlingfotoinkast.h"
#include "Frmbusrit.h"
#include "Frmllstages.h"
#include "Frmleerlingstructuurschema.h"
#include "Frmleerlinggezin.h"
#include "Frmleerlingadres.h"
#include "Frmleerlingvervoer.h"
#include "Frmdubbeleleerling.h"
#include "Frmleerlinginklas.h"
#include "Frmleerlingnaarvk.h"
#include "Frmleerlinginschrijfwizard.h"
#include "Frmleerlingklaslijst.h"
#include "Frmleerlingoverzicht.h"
#include "Frmleerlingsearch.h"
#include "Frmllbrowseinstellingen.h"
#include "Frmllbrowseleerlingen.h"
#include "Frmllbrowsestructuur.h"
#include "Frmllexternedocumenten.h"
#include "Frmllinitpersonalia.h"
#include "Frmlloffice365.h"
#include "Frmovernamebroerzus.h"
#include "Frmactieveleerlingen.h"
#include "Frminschrijveningroep.h"
#include "Frmplaatsleerlinginleerlinggroep.h"
#include "Frmuitschrijveningroep.h"
#include "Frmattesteningroep.h"
#include "Frmdocsignstudiebewijzenaanbieden.h"
#include "Frmdocsignstudiebewijzenbeheer.h"
#include "Frmoverzichtstudiebewijzen.h"
#include "Frmleerlingjaaroverdracht.h"
#include "Frmleerlinginstjaaroverdracht.h"
#include "Frmleerlingoverdrachtbinnenschooljaar.h"
#include "Frmsearchleerlingfiche.h"
#include "Frmloopbaan.h"
#include "Frmloopbaannieuw.h"
#include "Frmloopbaanvrijveld.h"
#include "Frmloopbaanmemo.h"
#include "Frmleerlinggetuigschrift.h"
#include "Frmleerlingstudiebewijzen.h"
#include "Frmmodulairgetuigschrift.h"
#include "Frmselectparam.h"
#include "Frmnazichtanderstaligenieuwkomers.h"
#include "Frmkleuteraanwezigheden.h"
#include "Frmafdruksteekkaart.h"
#include "Frmafdrukregistratie.h"
#include "Frmverdelingvirtueleinstelling.h"
#include "Frmdeliberatie.h"
#include "Frmafdrukpv.h"
#include "Frmdeliberatiemodulair.h"
#include "Frmleerlingmodules.h"
#include "Frmlbmodules.h"
#include "Frmbingelcontrole.h"
#include "widgets/Formmanager.h"
#include "widgets/Searchmanager.h"

#include <QHash>

namespace Regpupiladmin {

namespace {

using enum TRegKind;

// The order of the menus: each screen of the module at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "TLLBrowseInstellingenForm", TRegKind::rkModuleForm, ""},
    {2, "TLLBrowseVakkenPakketForm", TRegKind::rkModuleForm, ""},
    {3, "TLLBrowseVestigingsPlaatsForm", TRegKind::rkModuleForm, ""},
    {4, "TLLBrowseKlassenForm", TRegKind::rkModuleForm, ""},
    {5, "TBrowseLeerlingGroepenForm", TRegKind::rkModuleForm, ""},
    {6, "TLLBrowseKlassenPerVPForm", TRegKind::rkModuleForm, ""},
    {7, "TLLBrowseKlasgroepenPerKlasForm", TRegKind::rkModuleForm, ""},
    {8, "TBrowseLeerlingPerKlasgroepForm", TRegKind::rkModuleForm, ""},
    {9, "TLLHulpBrowseISForm", TRegKind::rkModuleForm, ""},
    {10, "TLLHulpBrowseISBasisForm", TRegKind::rkModuleForm, ""},
    {11, "TLLStamBrowseISForm", TRegKind::rkModuleForm, ""},
    {12, "TLLBrowseInstellingsGroepForm", TRegKind::rkModuleForm, ""},
    {13, "TLLBrowseCampusForm", TRegKind::rkModuleForm, ""},
    {14, "TLeerlingOverzichtForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht alle leerlingen"},
    {15, "TBrowseLeerlingForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht per instelling"},
    {16, "TBrowseLeerlingPerVestigingForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht per vestigingsplaats"},
    {17, "TLeerlingKlasLijstForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht per klas"},
    {18, "TBrowseLeerlingPerVakkenpakketForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht per vakkenpakket"},
    {19, "TBrowseleerlingenInGroepForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht per leerlinggroep"},
    {20, "TBrowseAlleKlassenForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht per klas/vestiging"},
    {21, "TActieveLeerlingenForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht alle actieve leerlingen"},
    {22, "TBrowseLeerlingPerCampusForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht per campus"},
    {23, "TBrowseLeerlingPerInstellingsGroepForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht per instellingsgroep"},
    {24, "TOudLeerlingenForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht oud-leerlingen (niet meer ingeschreven)"},
    {25, "TJarigeLeerlingenPerISForm", TRegKind::rkModuleForm, "Steekkaarten|Overzicht jarige leerlingen in instelling"},
    {26, "TUsersWebForm", TRegKind::rkForm, "E&xtra|Beveiliging|&Gebruikers|Gebruikers website ouders"},
    {27, "TLeerlingStudiebewijzenForm", TRegKind::rkModuleForm, ""},
    {28, "TLeerlingGetuigschriftForm", TRegKind::rkModuleForm, ""},
    {29, "TLoopbaanMemoForm", TRegKind::rkModuleForm, ""},
    {30, "TGroepenVanLeerlingForm", TRegKind::rkModuleForm, ""},
    {31, "TLoopbaanInfoForm", TRegKind::rkModuleForm, ""},
    {32, "TLoopbaanVrijVeldForm", TRegKind::rkModuleForm, ""},
    {33, "TInUitVrijVeldForm", TRegKind::rkModuleForm, ""},
    {34, "TLeerlingFicheForm", TRegKind::rkModuleForm, ""},
    {35, "TLeerlingGezinForm", TRegKind::rkModuleForm, ""},
    {36, "TLeerlingAdresForm", TRegKind::rkModuleForm, ""},
    {37, "TLeerlingVrijveldForm", TRegKind::rkModuleForm, ""},
    {38, "TLeerlingVervoerForm", TRegKind::rkModuleForm, ""},
    {39, "TInUitschrijvingForm", TRegKind::rkModuleForm, ""},
    {40, "TLLOffice365Form", TRegKind::rkModuleForm, ""},
    {41, "TLLOffice365BeheerForm", TRegKind::rkModuleForm, ""},
    {42, "TLoopbaanForm", TRegKind::rkModuleForm, ""},
    {43, "TLeerlingMemoForm", TRegKind::rkModuleForm, ""},
    {44, "TLeerlingIQTestForm", TRegKind::rkModuleForm, ""},
    {45, "TLeerlingContractForm", TRegKind::rkModuleForm, ""},
    {46, "TLeerlingMijnContractForm", TRegKind::rkModuleForm, ""},
    {47, "TOvernameAdresForm", TRegKind::rkModuleForm, ""},
    {48, "TOvernameBroerZusForm", TRegKind::rkModuleForm, ""},
    {49, "TLBModulesForm", TRegKind::rkModuleForm, ""},
    {50, "TLeerlingOnderwijsAanHuisForm", TRegKind::rkModuleForm, ""},
    {51, "TLeerlingModulesForm", TRegKind::rkModuleForm, ""},
    {52, "TLeerlingStructuurschemaForm", TRegKind::rkModuleForm, ""},
    {53, "TLeerlingkenmerkenForm", TRegKind::rkModuleForm, ""},
    {54, "TCheckStatusPersonaliaForm", TRegKind::rkModuleForm, ""},
    {55, "TLeerlingVerslagForm", TRegKind::rkModuleForm, ""},
    {56, "TLeerlingGebruikersForm", TRegKind::rkModuleForm, ""},
    {57, "TLLDiscimusTuchtmeldingForm", TRegKind::rkModuleForm, ""},
    {58, "TStamboekToekennenForm", TRegKind::rkModuleForm, "Stamboekregister|Toekennen Stamboeknummers"},
    {59, "TStamboekControleForm", TRegKind::rkModuleForm, "Stamboekregister|Controle Stamboeknummers"},
    {60, "TInschrijvingsWizardForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Inschrijfwizard"},
    {61, "TUitschrijvenInGroepForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Leerlingen uitschrijven in groep"},
    {62, "TInschrijvenInGroepForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Leerlingen inschrijven in groep"},
    {63, "TLeerlingJaarOverdrachtForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Leerling jaaroverdracht"},
    {64, "TLeerlingInstJaarOverdrachtForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Leerling jaaroverdracht tussen instellingen"},
    {65, "TLeerlingOverdrachtBinnenSchooljaarForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Leerlingoverdracht tussen instellingen binnen één schooljaar"},
    {66, "TVerdelingVirtueleInstellingForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Verdeling uit virtuele instelling"},
    {67, "TPlaatsLeerlingInKlasForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Leerlingen in klas plaatsen"},
    {68, "TToewijzingLeerlingVakkenpakketForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Leerlingen toewijzen aan vakkenpakket"},
    {69, "TLeerlingInleerlingGroepPlaatsenForm", TRegKind::rkModuleForm, "Hulpschermen|Inschrijvingen en loopbanen|Leerling in leerlinggroep plaatsen"},
    {70, "TAttestInGroepForm", TRegKind::rkModuleForm, "Hulpschermen|Evaluatie|Studiebewijzen| Toekennen studiebewijzen"},
    {71, "TOverzichtStudiebewijzenForm", TRegKind::rkModuleForm, "Hulpschermen|Evaluatie|Studiebewijzen|Overzicht toegekende studiebewijzen"},
    {72, "TDocsignStudiebewijzenAanbiedenForm", TRegKind::rkModuleForm, "Hulpschermen|Evaluatie|Studiebewijzen|Aanbieden voor digitaal ondertekenen"},
    {73, "TDocsignStudiebewijzenBeheerForm", TRegKind::rkModuleForm, "Hulpschermen|Evaluatie|Studiebewijzen|Beheer digitaal ondertekende"},
    {74, "TDeliberatieForm", TRegKind::rkModuleForm, "Hulpschermen|Evaluatie|Deliberatie klassenraad"},
    {75, "TDeliberatieModulairForm", TRegKind::rkModuleForm, "Hulpschermen|Evaluatie|Deliberatie modulair"},
    {76, "TAfdrukPVForm", TRegKind::rkModuleForm, "Hulpschermen|Evaluatie|Afdruk proces verbaal"},
    {77, "TDubbeleLeerlingForm", TRegKind::rkModuleForm, "Hulpschermen|Controle|Dubbele Leerlingen"},
    {78, "TNazichtAnderstaligeNieuwkomersForm", TRegKind::rkModuleForm, "Hulpschermen|Controle|Anderstalige nieuwkomers (Basis)"},
    {79, "TAfdrukSteekkaartForm", TRegKind::rkModuleForm, "Hulpschermen|Controle|Steekkaarten secundair afdrukken"},
    {80, "TAfdrukRegistratieForm", TRegKind::rkModuleForm, "Hulpschermen|Controle|Registraties afdrukken"},
    {81, "TWijzigKlassikaalForm", TRegKind::rkModuleForm, "Hulpschermen|Gegevens toekennen/wijzigen|Klassikaal gegevens wijzigen"},
    {82, "TKlasnummersToekennenForm", TRegKind::rkModuleForm, "Hulpschermen|Gegevens toekennen/wijzigen|Klasnummers toekennen"},
    {83, "TGezinsOudsteForm", TRegKind::rkModuleForm, "Hulpschermen|Gegevens toekennen/wijzigen|Gezinsoudste aanduiden"},
    {84, "TFotoLeerlingForm", TRegKind::rkModuleForm, "Hulpschermen|Gegevens toekennen/wijzigen|Foto's toekennen"},
    {85, "TLeerlingFotoForm", TRegKind::rkModuleForm, "Hulpschermen|Gegevens toekennen/wijzigen|Foto's toekennen in groep"},
    {86, "TLeerlingFotoInKastForm", TRegKind::rkModuleForm, "Hulpschermen|Gegevens toekennen/wijzigen|Fotos van/naar kast overbrengen"},
    {87, "TBusritForm", TRegKind::rkModuleForm, "Hulpschermen|Gegevens toekennen/wijzigen|Busvervoer"},
    {88, "TKleuterAanwezighedenForm", TRegKind::rkModuleForm, "Hulpschermen|Tellinggegevens|Kleuters aantal halve dagen aanwezig ingeven"},
    {89, "TImportLeerlingenForm", TRegKind::rkModuleForm, "Hulpschermen|Import leerlingen uit CSV"},
    {90, "TImportLeerlingenUitgebreidForm", TRegKind::rkModuleForm, "Hulpschermen|Import leerlingen uit CSV (uitgebreid)"},
    {91, "TJarigeLeerlingenForm", TRegKind::rkModuleForm, ""},
    {92, "TLLExterneDocumentenForm", TRegKind::rkModuleForm, ""},
    {93, "TSearchLeerlingForm", TRegKind::rkSearchForm, ""},
    {94, "TLeerlingContactForm", TRegKind::rkModuleForm, ""},
    {95, "TLeerlingFicheContactForm", TRegKind::rkModuleForm, ""},
    {96, "TDelibBrowseISForm", TRegKind::rkModuleForm, ""},
    {97, "TDelibBrowseKlassenForm", TRegKind::rkModuleForm, ""},
    {98, "TDelibLLperKlasForm", TRegKind::rkModuleForm, ""},
    {99, "TSearchLeerlingContactForm", TRegKind::rkModuleForm, ""},
    {100, "TSearchLeerlingGezinForm", TRegKind::rkModuleForm, ""},
    {101, "TSearchLeerlingAdresForm", TRegKind::rkModuleForm, ""},
    {102, "TSearchLoopbaanForm", TRegKind::rkModuleForm, ""},
    {103, "TSearchInUitschrijvingForm", TRegKind::rkModuleForm, ""},
    {104, "TSearchLeerlingFicheForm", TRegKind::rkModuleForm, ""},
    {105, "TSearchInUitVrijVeldForm", TRegKind::rkModuleForm, ""},
    {106, "TSearchLoopbaanInfoForm", TRegKind::rkModuleForm, ""},
    {107, "TSearchLoopbaanVrijeVeldenForm", TRegKind::rkModuleForm, ""},
    {108, "TSearchLBModulesForm", TRegKind::rkModuleForm, ""},
    {109, "TSearchLeerlingGetuigschriftForm", TRegKind::rkModuleForm, ""},
    {110, "TSearchLoopbaanMemoForm", TRegKind::rkModuleForm, ""},
    {111, "TSearchLeerlingGebruikersForm", TRegKind::rkModuleForm, ""},
    {112, "TSearchLeerlingVrijveldForm", TRegKind::rkModuleForm, ""},
    {113, "TLeerlingUitDiscimusWizardForm", TRegKind::rkModuleForm, ""},
    {114, "TInuitUitDiscimusWizardForm", TRegKind::rkModuleForm, ""},
    {115, "TLoopbaanNieuwForm", TRegKind::rkDialog, ""},
    {116, "TSelectParameterForm", TRegKind::rkDialog, ""},
    {117, "TModulairGetuigschriftForm", TRegKind::rkDialog, ""},
    {118, "TLeerlingLBForm", TRegKind::rkDialog, ""},
    {119, "TUpdateBroerZusForm", TRegKind::rkDialog, ""},
    {120, "TBrowseInstBegeleiderForm", TRegKind::rkModuleForm, ""},
    {121, "TLLMijnStagesForm", TRegKind::rkModuleForm, "Stages|Mijn stages"},
    {122, "TLLNieuweStagesForm", TRegKind::rkModuleForm, "Stages|Nieuwe stages"},
    {123, "TLLStagesBrowseInstellingForm", TRegKind::rkModuleForm, ""},
    {124, "TDimonaLeerlingStagesForm", TRegKind::rkModuleForm, "Stages|Dimona"},
    {125, "TBingelControleForm", TRegKind::rkModuleForm, "Bingel|Controle synchronisatie"},
    {126, "TLLInitPersonaliaForm", TRegKind::rkForm, "E&xtra|&Onderhoud server|Status personalia website ouders initialiseren"},
    {127, "TLeerlingVTStatuutForm", TRegKind::rkModuleForm, ""},
};

// The classes of the table that this module holds now.
QHash<QString, TQumoFormClass> Klassen()
{
    // The order of the adds has no effect on the menus, because a hash keeps no order and Register
    // follows the table. TLeerlingFicheForm, for example, is the sixth class added here but stands
    // in row 34. The grouping below is for the reader only.
    QHash<QString, TQumoFormClass> classes;
    // The key is the class name that the form class itself carries, and it must equal the name in
    // the table letter for letter, capitals included. Inserting the same name again replaces the
    // earlier value, so a double add line leaves one entry and gives no error.
    const auto add = [&classes](const TQumoFormClass& formClass) { classes.insert(formClass.ClassName, formClass); };
    add(FormClass<TLLBrowseInstellingenForm>());
    // This list and the next two (rows 9 to 11) have an empty path: they are registered under
    // their names but get no menu entry, so other code has to open them.
    add(FormClass<TLLHulpBrowseISForm>());
    add(FormClass<TLLHulpBrowseISBasisForm>());
    add(FormClass<TLLStamBrowseISForm>());
    // Row 14, the first of the table with a menu path. The bar in a path parts the levels, so this
    // screen comes as "Overzicht alle leerlingen" under "Steekkaarten".
    add(FormClass<TLeerlingOverzichtForm>());
    add(FormClass<TLeerlingFicheForm>());
    add(FormClass<TLLOffice365Form>());
    // SetOffice365Formlink in Leerlingutils.cpp also holds this class name as text and puts it in
    // the "Office 365" link for users who may open the screen. A new name for the class therefore
    // has to be changed there and in the table as well.
    add(FormClass<TLLOffice365BeheerForm>());
    add(FormClass<TOvernameBroerZusForm>());
    // This screen has no menu path. Frmcheckstatuspersonalia also registers a login event, which
    // Register does before it reaches the table.
    add(FormClass<TCheckStatusPersonaliaForm>());
    // The only row of kind rkSearchForm. Its contexts and caption come from the constants
    // LeerlingSearchContexts and LeerlingSearchCaption, and a path in its row would not be used.
    // The other TSearch classes below are of kind rkModuleForm and take the ordinary way.
    add(FormClass<TSearchLeerlingForm>());
    // One of the five rows of kind rkDialog (115 to 119), which are registered without path or top
    // menu.
    add(FormClass<TSelectParameterForm>());
    add(FormClass<TUpdateBroerZusForm>());
    // Added before the other internship screens, yet last of them in the menu: "Stages" gets "Mijn
    // stages" from row 121, "Nieuwe stages" from row 122 and "Dimona" from row 124.
    add(FormClass<TDimonaLeerlingStagesForm>());
    // The internship lists of supervisors and coordinators.
    add(FormClass<TBrowseInstBegeleiderForm>());
    add(FormClass<TLLMijnStagesForm>());
    add(FormClass<TLLNieuweStagesForm>());
    // Row 123 stands between the entries of "Stages" but has an empty path, so it adds nothing to
    // that menu.
    add(FormClass<TLLStagesBrowseInstellingForm>());
    // The structure schema of a modular pupil.
    add(FormClass<TLeerlingStructuurschemaForm>());
    add(FormClass<TImportLeerlingenForm>());
    add(FormClass<TImportLeerlingenUitgebreidForm>());
    // Of kind rkForm, as TUsersWebForm is. Such a screen is registered without the pupils' top
    // menu, which is why its path in the table begins at "E&xtra".
    add(FormClass<TLLInitPersonaliaForm>());
    // The check of the Bingel synchronisation.
    add(FormClass<TBingelControleForm>());
    add(FormClass<TLeerlingVTStatuutForm>());
    // The pupil lists, their structure lists and the small screens around
    // them.
    add(FormClass<TLLBrowseVestigingsPlaatsForm>());
    // The TLLBrowse classes of this group have empty paths. The lists of pupils mostly have an
    // entry under "Steekkaarten", such as TBrowseLeerlingForm in row 15.
    add(FormClass<TLLBrowseKlassenForm>());
    add(FormClass<TLLBrowseKlassenPerVPForm>());
    add(FormClass<TLLBrowseKlasgroepenPerKlasForm>());
    add(FormClass<TLLBrowseVakkenPakketForm>());
    add(FormClass<TBrowseLeerlingGroepenForm>());
    add(FormClass<TLLBrowseInstellingsGroepForm>());
    add(FormClass<TLLBrowseCampusForm>());
    add(FormClass<TBrowseAlleKlassenForm>());
    add(FormClass<TBrowseLeerlingForm>());
    add(FormClass<TBrowseLeerlingPerVestigingForm>());
    // Unlike the pupil lists around it, this one has an empty path (row 8) and so no menu entry.
    add(FormClass<TBrowseLeerlingPerKlasgroepForm>());
    add(FormClass<TBrowseLeerlingPerVakkenpakketForm>());
    // The name has a small l in "leerlingen", here as in row 19. Written with a capital in one of
    // the two places, it would not be found and the screen would not be registered.
    add(FormClass<TBrowseleerlingenInGroepForm>());
    add(FormClass<TBrowseLeerlingPerInstellingsGroepForm>());
    add(FormClass<TBrowseLeerlingPerCampusForm>());
    add(FormClass<TLeerlingKlasLijstForm>());
    add(FormClass<TGroepenVanLeerlingForm>());
    add(FormClass<TJarigeLeerlingenForm>());
    // Easily confused with the class before it: this one, with PerIS in its name, has the menu
    // entry in row 25, while TJarigeLeerlingenForm in row 91 has none.
    add(FormClass<TJarigeLeerlingenPerISForm>());
    add(FormClass<TLLExterneDocumentenForm>());
    add(FormClass<TLeerlingContactForm>());
    add(FormClass<TLeerlingFicheContactForm>());
    // In spite of its name this is a module form to the manager (row 99), not a shared search
    // screen; the same holds for TSearchLeerlingFicheForm in row 104.
    add(FormClass<TSearchLeerlingContactForm>());
    add(FormClass<TSearchLeerlingFicheForm>());
    // Register numbers, removals from the department's pupil register and
    // the disciplinary reports.
    add(FormClass<TStamboekToekennenForm>());
    add(FormClass<TStamboekControleForm>());
    // The two wizards (rows 113 and 114) and the disciplinary reports (row 57) have no menu entry,
    // while the two register-number screens before them stand under "Stamboekregister".
    add(FormClass<TLeerlingUitDiscimusWizardForm>());
    add(FormClass<TInuitUitDiscimusWizardForm>());
    add(FormClass<TLLDiscimusTuchtmeldingForm>());
    // The enrolments tab and the careers a later enrolment date removes.
    add(FormClass<TInUitschrijvingForm>());
    add(FormClass<TSearchInUitschrijvingForm>());
    // A dialog by its row (118), although it stands among tabs here. The kind in the table decides
    // how a class is registered, not its place in this list.
    add(FormClass<TLeerlingLBForm>());
    // The career tab, its new-line dialog and the free fields of enrolments
    // and careers.
    add(FormClass<TLoopbaanForm>());
    add(FormClass<TSearchLoopbaanForm>());
    // Also a dialog (row 115), between module forms.
    add(FormClass<TLoopbaanNieuwForm>());
    add(FormClass<TInUitVrijVeldForm>());
    add(FormClass<TSearchInUitVrijVeldForm>());
    add(FormClass<TLoopbaanVrijVeldForm>());
    // The name cannot be derived from that of the tab: the tab has VrijVeld, its search screen
    // VrijeVelden. For enrolments both classes have VrijVeld.
    add(FormClass<TSearchLoopbaanVrijeVeldenForm>());
    add(FormClass<TLoopbaanInfoForm>());
    add(FormClass<TSearchLoopbaanInfoForm>());
    add(FormClass<TLoopbaanMemoForm>());
    add(FormClass<TSearchLoopbaanMemoForm>());
    add(FormClass<TLeerlingMemoForm>());
    // The certificates tab of a career line.
    add(FormClass<TLeerlingGetuigschriftForm>());
    add(FormClass<TSearchLeerlingGetuigschriftForm>());
    add(FormClass<TLeerlingStudiebewijzenForm>());
    // The only dialog of this group (row 117); the three classes before it are module forms
    // without a menu entry.
    add(FormClass<TModulairGetuigschriftForm>());

    // The enrolment wizard.
    add(FormClass<TInschrijvingsWizardForm>());
    // Placing pupils in classes and packages, class-wide changes and class
    // numbers.
    add(FormClass<TPlaatsLeerlingInKlasForm>());
    add(FormClass<TToewijzingLeerlingVakkenpakketForm>());
    // From here the menu differs from the grouping in this list: the two placing screens (rows 67
    // and 68) are under "Inschrijvingen en loopbanen", this one and the class numbers (rows 81 and
    // 82) under "Gegevens toekennen/wijzigen".
    add(FormClass<TWijzigKlassikaalForm>());
    add(FormClass<TKlasnummersToekennenForm>());
    // Pupil photos: by hand, by rule and to and from the cabinet.
    add(FormClass<TFotoLeerlingForm>());
    // The names of the photo screens are nearly each other's mirror image. TLeerlingFotoForm is
    // "Foto's toekennen in groep" (row 85), and TFotoLeerlingForm before it is "Foto's toekennen"
    // (row 84). Exchanging them in the table would put each screen under the other's caption.
    add(FormClass<TLeerlingFotoForm>());
    add(FormClass<TLeerlingFotoInKastForm>());
    // The pupils on a bus ride.
    add(FormClass<TBusritForm>());
    // The family, addresses and transport tabs and the duplicate pupils.
    add(FormClass<TLeerlingGezinForm>());
    add(FormClass<TSearchLeerlingGezinForm>());
    add(FormClass<TLeerlingAdresForm>());
    add(FormClass<TSearchLeerlingAdresForm>());
    add(FormClass<TOvernameAdresForm>());
    add(FormClass<TLeerlingVervoerForm>());
    // The only class of this group with a menu entry, under "Hulpschermen|Controle" (row 77); the
    // tabs before it have empty paths.
    add(FormClass<TDubbeleLeerlingForm>());
    // Withdrawing and enrolling in group, pupil groups, active and former
    // pupils and the eldest of the family.
    add(FormClass<TUitschrijvenInGroepForm>());
    add(FormClass<TInschrijvenInGroepForm>());
    // The three transfers follow each other in rows 63 to 65: between years, between years and
    // institutions, and between institutions within one school year.
    add(FormClass<TLeerlingJaarOverdrachtForm>());
    add(FormClass<TLeerlingInstJaarOverdrachtForm>());
    add(FormClass<TLeerlingOverdrachtBinnenSchooljaarForm>());
    // Another name with a small l in the middle, "Inleerling", which row 69 repeats exactly.
    add(FormClass<TLeerlingInleerlingGroepPlaatsenForm>());
    add(FormClass<TActieveLeerlingenForm>());
    add(FormClass<TOudLeerlingenForm>());
    // In the menu this screen is not with the enrolments but under "Gegevens toekennen/wijzigen"
    // (row 83).
    add(FormClass<TGezinsOudsteForm>());
    // Awarding certificates in group and offering them for digital signing.
    add(FormClass<TAttestInGroepForm>());
    add(FormClass<TDocsignStudiebewijzenAanbiedenForm>());
    // Added after the offering for signing but placed before it in the menu: the overview is row
    // 71, the offering row 72.
    add(FormClass<TOverzichtStudiebewijzenForm>());
    // Managing the signed study certificates.
    add(FormClass<TDocsignStudiebewijzenBeheerForm>());
    // Free fields, IQ tests, education at home and special-needs reports.
    add(FormClass<TLeerlingVrijveldForm>());
    // The name has "Vrijveld" with a small v, as has the tab it belongs to, while the classes for
    // enrolments and careers write "VrijVeld". The lookup sees these as different, so copy the
    // name exactly.
    add(FormClass<TSearchLeerlingVrijveldForm>());
    add(FormClass<TLeerlingIQTestForm>());
    add(FormClass<TLeerlingOnderwijsAanHuisForm>());
    add(FormClass<TLeerlingVerslagForm>());
    // Like the other classes of this group, this one has an empty path (row 53).
    add(FormClass<TLeerlingkenmerkenForm>());
    // The parent-website accounts.
    add(FormClass<TLeerlingGebruikersForm>());
    add(FormClass<TSearchLeerlingGebruikersForm>());
    // Of kind rkForm (row 26), so its path is the whole way from "E&xtra" down, and it does not
    // come under the pupils' top menu.
    add(FormClass<TUsersWebForm>());
    // Contracts and internship agreements.
    add(FormClass<TLeerlingContractForm>());
    add(FormClass<TLeerlingMijnContractForm>());
    // The check of the newcomer marks of a basic school.
    add(FormClass<TNazichtAnderstaligeNieuwkomersForm>());
    // The yearly count of the half days toddlers were present.
    add(FormClass<TKleuterAanwezighedenForm>());
    // Printing the pupil cards of chosen classes.
    add(FormClass<TAfdrukSteekkaartForm>());
    // Printing the registration sheets of chosen classes.
    add(FormClass<TAfdrukRegistratieForm>());
    // The distribution of the pupils of a virtual institution.
    add(FormClass<TVerdelingVirtueleInstellingForm>());
    // The class council's deliberation and the print of its report.
    add(FormClass<TDelibBrowseISForm>());
    add(FormClass<TDelibBrowseKlassenForm>());
    add(FormClass<TDelibLLperKlasForm>());
    // The three lists before this screen (rows 96 to 98) have no menu entry; this one and the
    // report (rows 74 and 76) are under "Hulpschermen|Evaluatie".
    add(FormClass<TDeliberatieForm>());
    add(FormClass<TAfdrukPVForm>());
    // Modular education: the deliberation of a module and the modules of a
    // pupil and of a career line.
    add(FormClass<TDeliberatieModulairForm>());
    add(FormClass<TLeerlingModulesForm>());
    add(FormClass<TLBModulesForm>());
    // The modules of a pupil, those of a career line and this search screen have empty paths; of
    // the modular screens only the deliberation (row 75) is in the menu.
    add(FormClass<TSearchLBModulesForm>());
    return classes;
}

} // namespace

const QList<TRegistratie>& Registraties()
{
    // Gives the table itself, not a copy. It has the rows as written, whether or not Klassen knows
    // their class, and leaves out the three classes that Register adds by hand.
    return cRegistraties;
}

void Register(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    manager.SetModuleCaption(module, QString::fromUtf8(ModuleCaption));
    const QString leerlingen = QString::fromLatin1(TopMenu);
    // The login events come before the screens.
    Frmcheckstatuspersonalia::RegisterLoginEvent(manager, module);
    Frmjarigeleerlingen::RegisterLoginEvent(manager, module);
    // The hash must live until the loop ends, since found points into it. It is const, so the walk
    // cannot change it and make an iterator invalid.
    const QHash<QString, TQumoFormClass> classes = Klassen();
    // The walk goes over the table and not over the hash, because the order of registration is to
    // be that of the menus.
    for (const TRegistratie& entry : cRegistraties) {
        const auto found = classes.constFind(QString::fromLatin1(entry.ClassName));
        // A row whose name is not in the hash is passed over without a message. When a new screen
        // does not appear, first compare its name in the table with its add line.
        if (found == classes.constEnd())
            continue;
        // Paths are read as UTF-8, because some hold letters outside ASCII: the é of "één" in row
        // 65 takes two bytes, which Latin-1 would turn into two wrong characters. The class names
        // are plain ASCII, so Latin-1 is enough for the lookup.
        const QString path = QString::fromUtf8(entry.Path);
        // The kind decides which parts of the row count. There is no default, so a kind added to
        // the enumeration without a case here would leave its screens unregistered.
        switch (entry.Kind) {
        case rkModuleForm:
            // The path is passed together with the top menu of the pupils, so paths of this kind
            // do not name that menu themselves.
            manager.RegisterModuleForm(*found, module, path, leerlingen);
            break;
        case rkForm:
            manager.RegisterForm(*found, module, path);
            break;
        case rkDialog:
            // The path is not passed on, so a text in the row of a dialog would have no effect.
            manager.RegisterDialog(*found, module);
            break;
        case rkSearchForm:
            Searchmanager::RegisterSharedSearchForm(manager, *found, module, leerlingen,
                                                    QString::fromLatin1(LeerlingSearchContexts),
                                                    QString::fromLatin1(LeerlingSearchCaption));
            break;
        }
    }
    // The pupil file opens the live consultations of the pupil register.
    manager.RegisterDialog(FormClass<TRaadPleegDiscimusDialog>(), module);
    // These two dialogs have no table row, so they are absent from what Registraties returns, and
    // their classes are given directly instead of through the hash.
    manager.RegisterDialog(FormClass<TRaadPleegDiscimusInternaatDialog>(), module);
    // The former list of pupils, without menu entry: the rights key of the
    // pupils' records and the screens that still open it by name.
    manager.RegisterModuleForm(FormClass<TLeerlingBrowseForm>(), module, QString(), leerlingen);
    // The HBO5 enrolment wizard is in the menu of the higher-vocational
    // module, which registers it (Frmhboinschrijfwizard::Register).
}

} // namespace Regpupiladmin

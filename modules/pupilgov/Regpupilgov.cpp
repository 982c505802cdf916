/*
 * Registers the module's screens, dialogs, test screen and Discimus job types, driven by two
 * tables. Register() walks the rows in order; RegisterEntry() looks up the class named by a row in
 * the map from Klassen() and picks the manager call by the row's kind. A row and its class are
 * joined by name only, so a new screen needs both a table row and an add() line. One row stands
 * for no screen but starts RegisterJobTypes(). The tables are constant; the only state here that
 * changes is the call counter.
 */
#include "Regpupilgov.h"

#include "Frminstellingendepartement.h"
#include "Frmwebzerozuversturenleerling.h"
#include "register/Frmircapaciteiten.h"
#include "register/Frmirleerlingfiche.h"
#include "register/Frmirinschrijvingsregister.h"
#include "register/Frmirregisters.h"
#include "register/Frmiradmgroepcombinaties.h"
#include "zerozu/Frmllzerozuzendingen.h"
#include "zerozu/Frmterugzendingtonen.h"
#include "zerozu/Frmschrappenzending.h"
#include "zerozu/Frmstamboek.h"
#include "discimus/Frmbrowsediscimusraadplegingen.h"
#include "discimus/Frmdiscimusjobwizard.h"
#include "discimus/Fradumpschool.h"
#include "discimus/Frmdumpschoolresultaat.h"
#include "discimus/Frmraadpleegtoelatingsvoorwaarden.h"
#include "discimus/Frmgetdiscimusrr.h"
#include "discimus/Fradubbeleinschrijving.h"
#include "discimus/Frmdubbeleinschrijvingen.h"
#include "discimus/Frmdiscimusdashboard.h"
#include "discimus/Dlgdiscimusraadplegingenconfig.h"
#include "discimus/Frmdiscimusaanwezigheden.h"
#include "discimus/Frmdiscimusweigeringen.h"
#include "zerozu/Frmgokschool.h"
#include "discimus/Frmdiscimuscallsperschool.h"
#include "discimus/Fradiscimusaanwezigheden.h"
#include "discimus/Fradiscimusantwoorden.h"
#include "discimus/Frmdiscimusantwoorden.h"
#include "discimus/Frmdiscimussync.h"
#include "discimus/Frmdiscimussyncverwijder.h"
#include "discimus/Frmdiscimusstudiebewijzen.h"

#include "Mgrdiscimusjobs.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"

#include <QHash>

namespace Regpupilgov {

namespace {

using enum TRegKind;

// The module's registrations in their order.
const QList<TRegistratie> cRegistraties = {
    {1, "TInstellingenDepartementForm", "LL Zerozu overzicht instellingen", "", rkModuleForm, 0},
    {2, "TStamboekForm", "LL Stamboekregisters", "Stamboekregister|Stamboekregisters", rkModuleForm, 0},
    {3, "TStamboekInternaatForm", "LL Stamboekregisters internaat", "Stamboekregister|Stamboekregisters internaat",
     rkModuleForm, 0},
    {4, "TOnderwijsAanHuisZendingForm", "LL Zerozu zending onderwijs aan huis", "Zerozu|Onderwijs aan huis",
     rkModuleForm, 0},
    {5, "TKleuterAanwezighedenZendingForm", "LL Zerozu zending halve dagen aanwezigheid kleuters",
     "Zerozu|Basisonderwijs|Telling Aanwezigheden niet-leerplichtige kleuters", rkModuleForm, 0},
    {6, "TTellingStagesZendingForm", "LL Zerozu Secundair Telling Stages", "Zerozu|Secundair onderwijs|Telling Stages",
     rkModuleForm, 0},
    {7, "TSchrappenZendingForm", "LL Zerozu schrappen van een melding", "Zerozu|Schrappen van een zending",
     rkModuleForm, 0},
    {8, "TTerugzendingTonenForm", "LL Bekijken terugzending", "Zerozu|Leesbare terugzending bekijken.", rkModuleForm,
     0},
    {9, "TWebZerozuVersturenLeerlingForm", "WebZerozu leerlingzendingen", "Zerozu|WebZerozu Zendingen", rkModuleForm,
     0},
    {10, "TLLBrowseWebZerozuInstellingenForm", "LL WebZerozu overzicht instellingen", "", rkModuleForm, 0},
    {11, "TGOKSchoolForm", "LL Hulpschermen Telling Overzicht GOK indicatoren per school",
     "Hulpschermen|Tellinggegevens|GOK indicatoren (per school)", rkModuleForm, 0},
    {12, "TTellingZiekenhuisZendingForm", "LL telling ziekenhuis", "Zerozu|Basisonderwijs|Telling voor het ziekenhuis",
     rkModuleForm, 0},
    {13, "TDiscimusSyncForm", "LL Discimus Synchronisatie", "Discimus|Synchronisatie", rkModuleForm, 0},
    {14, "TDiscimusSyncInternaatForm", "LL Discimus Synchronisatie internaat", "Discimus|Synchronisatie internaat",
     rkModuleForm, 0},
    {15, "TDiscimusSyncVerwijderForm", "LL Discimus Synchronisatie annulaties",
     "Discimus|Synchronisatie verwijderingen", rkModuleForm, 0},
    {16, "TDiscimusCallsPerSchoolForm", "LL Discimus Overzicht calls voor school", "Discimus|Overzicht alle calls",
     rkModuleForm, 0},
    {17, "TBrowseDiscimusRaadplegingenForm", "LL Overzicht discimus raadplegingen", "Discimus|Overzicht raadplegingen",
     rkModuleForm, 0},
    {18, "TRaadpleegToelatingsVoorwaardenForm", "LL Discimus Raadpleeg toelatingsvoorwaarden",
     "Discimus|Raadpleeg toelatingsvoorwaarden|Basisonderwijs", rkModuleForm, 0},
    {19, "TRaadpleegToelatingsVoorwaardenSOForm", "LL Discimus Raadpleeg toelatingsvoorwaarden Secundair onderwijs",
     "Discimus|Raadpleeg toelatingsvoorwaarden|Secundair onderwijs", rkModuleForm, 0},
    {20, "TDiscimusJobWizardForm", "LL Nieuwe Discimus raadpleging", "Discimus|Nieuwe raadpleging", rkModuleForm, 0},
    {21, "TRaadpleegDubbeleInschrijvingenForm", "LL Discimus Raadpleeg dubbele inschrijvingen", "", rkModuleForm, 0},
    // The caption ends in a blank.
    {22, "TDumpSchoolResultaatForm", "LL Discimus Raadpleeg alle inschrijvingen ", "", rkModuleForm, 0},
    {23, "TRaadpleegLLOndersteuningForm", "LL Discimus Raadpleeg leerlingenondersteuning", "", rkModuleForm, 0},
    {24, "TRaadpleegVorigeStudiebewijzenForm", "LL Discimus Raadpleeg vorige studiebewijzen", "", rkModuleForm, 0},
    {25, "TRaadpleegCLBForm", "LL Discimus Raadpleeg CLB", "", rkModuleForm, 0},
    {26, "TRaadpleegEigenStudiebewijzenForm", "LL Discimus Raadpleeg eigen studiebewijzen", "", rkModuleForm, 0},
    {27, "TRaadpleegAanwezighedenKleutersForm", "LL Discimus Raadpleeg aanwezigheden kleuters", "", rkModuleForm, 0},
    {28, "TRaadpleegSchoolloopbanenForm", "LL Discimus Raadpleeg schoolloopbanen", "", rkModuleForm, 0},
    {29, "", "", "", rkJobTypes, 0},
    {30, "TGetDiscimusRRForm", "LL Discimus Rijksregisternummer opvragen", "Discimus|Rijksregisternummers ophalen",
     rkModuleForm, 0},
    {31, "TDiscimusStudiebewijzenForm", "LL Discimus Studiebewijzen versturen", "Discimus|Studiebewijzen versturen",
     rkModuleForm, 0},
    {32, "TRaadpleegAanwezigheidsInfoForm", "LL Discimus Raadpleeg aanwezigheden", "", rkModuleForm, 0},
    {33, "TRaadpleegTotalenAanwezigheidsInfoForm", "LL Discimus Raadpleeg totalen aanwezigheden", "", rkModuleForm, 0},
    {34, "TRaadpleegWeigeringenForm", "LL Discimus Raadpleeg weigeringen", "", rkModuleForm, 0},
    {35, "TDiscimusGeweigerdeInschrijvingenForm", "LL Discimus geweigerde inschrijvingen",
     "Discimus|Geweigerde inschrijvingen", rkModuleForm, 0},
    {36, "TTestZerozuTreeViewMediator", "Debug: Test Zerozu zending Treeview mediator",
     "&Debug|Test zerozu zending treeview mediator", rkTestForm, 0},
    {37, "TIRInstellingenForm", "LL Inschrijvingsregister overzicht instellingen", "", rkModuleForm, 0},
    {38, "TIRBrowseRegistersForm", "LL Inschrijvingsregister Overzicht registers", "", rkModuleForm, 0},
    {39, "TIRRegisterFicheForm", "LL Inschrijvingsregister Fiche register",
     "Inschrijvingsregister|Voorbereidend werk|Registerfiche", rkModuleForm, 0},
    {40, "TIRAdmGroepCombinatiesForm", "LL Inschrijvingsregister Adm Groep Combinaties",
     "Inschrijvingsregister|Voorbereidend werk|Combinaties van administratieve groepen", rkModuleForm, 0},
    {41, "TIRCapaciteitenForm", "LL Inschrijvingsregister Capaciteiten",
     "Inschrijvingsregister|Voorbereidend werk|Capaciteiten", rkModuleForm, 0},
    {42, "TIRVoorrangsperiodesForm", "LL Inschrijvingsregister Voorrangsperiodes",
     "Inschrijvingsregister|Voorbereidend werk|Voorrangsperiodes", rkModuleForm, 0},
    {43, "TIRLeerlingFicheForm", "LL Inschrijvingsregister Fiche leerling", "", rkModuleForm, 0},
    {44, "TIREindeVoorrangsperiode", "LL Inschrijvingsregister Einde voorrangsperiode",
     "Inschrijvingsregister|Verwerken einde voorrangsperiode", rkModuleForm, 0},
    {45, "TIRInschrijvingsregisterForm", "LL Inschrijvingsregister Register per capaciteit",
     "Inschrijvingsregister|Registers", rkModuleForm, 0},
    {46, "TIRLeerlingenInRegistersForm", "LL Inschrijvingsregister Leerlingen in registers",
     "Inschrijvingsregister|Leerlingen in registers", rkModuleForm, 0},
    {47, "TIRBijwerkenRegistersForm", "LL Inschrijvingsregister bijwerken", "Inschrijvingsregister|Bijwerken registers",
     rkModuleForm, 0},
    {48, "TGetLeerlingenDiscRRForm", "Leerlingen Discimus ontbrekende rijksregisternummers ophalen", "", rkDialog, 340},
    {49, "TDiscimusRaadplegingenConfigDialog", "Discimus raadplegingen aanmaken", "", rkDialog, 474},
    {50, "TDiscimusDashboardForm", "LL Status Discimus raadplegingen", "", rkModuleForm, 0},
};

// Opened by class name only.
const QList<TRegistratie> cZonderMenu = {
    {51, "TProbAfwZendingForm", "LL Zerozu Zending tuchtmaatregelen", "", rkModuleForm, 0},
    {52, "TTellingGONZendingForm", "LL Zerozu Telling GON-leerlingen", "", rkModuleForm, 0},
    {53, "TStudiebewijzenZendingForm", "LL Zerozu zending studiebewijzen", "", rkModuleForm, 0},
};

// The job type numbers with their details screen and the name of their parameter frame.
// RegisterJobTypes() reads the number and the screen from here but binds the frames by its own
// calls, so a new type with a frame needs a row here and a call there. The screens are class names
// that also occur in cRegistraties: type 2 belongs to row 22, type 9 to row 34.
const QList<TJobType> cJobTypes = {
    {1, "TRaadpleegDubbeleInschrijvingenForm", "TDubbeleInschrijvingParamsFrame"},
    {2, "TDumpSchoolResultaatForm", "TDumpSchoolParamsFrame"},
    {3, "TRaadpleegAanwezigheidsInfoForm", "TDiscimusRaadpleegAanwezighedenFrame"},
    {4, "TRaadpleegTotalenAanwezigheidsInfoForm", "TDiscimusRaadpleegTotalenAanwezighedenFrame"},
    {5, "TRaadpleegLLOndersteuningForm", "TLLOndersteuningParamsFrame"},
    {6, "TRaadpleegEigenStudiebewijzenForm", "TRaadpleegEigenStudiebewijzenParamsFrame"},
    {7, "TRaadpleegVorigeStudiebewijzenForm", "TRaadpleegVorigeStudiebewijzenParamsFrame"},
    {8, "TRaadpleegCLBForm", "TRaadpleegCLBParamsFrame"},
    {9, "TRaadpleegWeigeringenForm", "TRaadpleegWeigeringenParamsFrame"},
    {10, "TRaadpleegAanwezighedenKleutersForm", "TRaadpleegAanwezighedenKleutersParamsFrame"},
    {11, "TRaadpleegSchoolloopbanenForm", "TRaadpleegSchoolloopbanenParamsFrame"},
};

// The classes the module holds so far; the other steps keep their place
// until their screens come.
QHash<QString, TQumoFormClass> Klassen()
{
    // Keyed by class name, so the order of the add() lines has no effect; the order of
    // registration comes from the tables. Adding a class twice only replaces its earlier entry.
    QHash<QString, TQumoFormClass> classes;
    const auto add = [&classes](const TQumoFormClass& formClass) { classes.insert(formClass.ClassName, formClass); };
    add(FormClass<TInstellingenDepartementForm>());
    add(FormClass<TOnderwijsAanHuisZendingForm>());
    add(FormClass<TKleuterAanwezighedenZendingForm>());
    add(FormClass<TTellingStagesZendingForm>());
    add(FormClass<TWebZerozuVersturenLeerlingForm>());
    add(FormClass<TLLBrowseWebZerozuInstellingenForm>());
    add(FormClass<TTellingZiekenhuisZendingForm>());
    add(FormClass<TProbAfwZendingForm>());
    add(FormClass<TTellingGONZendingForm>());
    add(FormClass<TStudiebewijzenZendingForm>());
    add(FormClass<TBrowseDiscimusRaadplegingenForm>());
    add(FormClass<TDiscimusJobWizardForm>());
    add(FormClass<TIRInstellingenForm>());
    add(FormClass<TIRCapaciteitenForm>());
    add(FormClass<TIRLeerlingFicheForm>());
    add(FormClass<TDumpSchoolResultaatForm>());
    add(FormClass<TRaadpleegToelatingsVoorwaardenForm>());
    add(FormClass<TRaadpleegToelatingsVoorwaardenSOForm>());
    add(FormClass<TGetDiscimusRRForm>());
    add(FormClass<TGetLeerlingenDiscRRForm>());
    add(FormClass<TRaadpleegDubbeleInschrijvingenForm>());
    add(FormClass<TDiscimusDashboardForm>());
    add(FormClass<TDiscimusRaadplegingenConfigDialog>());
    add(FormClass<TRaadpleegAanwezigheidsInfoForm>());
    add(FormClass<TRaadpleegTotalenAanwezigheidsInfoForm>());
    add(FormClass<TDiscimusGeweigerdeInschrijvingenForm>());
    add(FormClass<TGOKSchoolForm>());
    add(FormClass<TDiscimusCallsPerSchoolForm>());
    add(FormClass<TRaadpleegAanwezighedenKleutersForm>());
    add(FormClass<TRaadpleegLLOndersteuningForm>());
    add(FormClass<TRaadpleegVorigeStudiebewijzenForm>());
    add(FormClass<TRaadpleegCLBForm>());
    add(FormClass<TRaadpleegEigenStudiebewijzenForm>());
    add(FormClass<TRaadpleegSchoolloopbanenForm>());
    add(FormClass<TRaadpleegWeigeringenForm>());
    add(FormClass<TDiscimusSyncForm>());
    add(FormClass<TDiscimusSyncInternaatForm>());
    add(FormClass<TDiscimusSyncVerwijderForm>());
    add(FormClass<TDiscimusStudiebewijzenForm>());
    add(FormClass<TIRInschrijvingsregisterForm>());
    add(FormClass<TIRBrowseRegistersForm>());
    add(FormClass<TIRRegisterFicheForm>());
    add(FormClass<TIRVoorrangsperiodesForm>());
    add(FormClass<TIREindeVoorrangsperiode>());
    add(FormClass<TIRLeerlingenInRegistersForm>());
    add(FormClass<TIRBijwerkenRegistersForm>());
    add(FormClass<TIRAdmGroepCombinatiesForm>());
    // TWebZerozuVersturenLeerlingForm looks this screen up by name in the form manager and hides
    // its link when it is not found, so leaving out this line or row 8 takes that link out of
    // sight too.
    add(FormClass<TTerugzendingTonenForm>());
    add(FormClass<TTestZerozuTreeViewMediator>());
    add(FormClass<TSchrappenZendingForm>());
    add(FormClass<TStamboekForm>());
    add(FormClass<TStamboekInternaatForm>());
    return classes;
}

// The Discimus job types whose screens the module holds so far.
void RegisterJobTypes()
{
    // Every type with its details screen, in the table's order, so the
    // overview names every query; a type gets its parameter frame with its
    // screens (until then the wizard offers it without one).
    for (const TJobType& type : cJobTypes)
        Mgrdiscimusjobs::RegisterDiscimusJobType(type.Type, QString::fromLatin1(type.DetailsForm), nullptr);
    // From here on the types come by a second time, now with a function that creates their
    // parameter frame. Only the function's address is passed, so no frame is built by these lines.
    // Number and screen name are written out again and have to agree with the type's row in
    // cJobTypes.
    Mgrdiscimusjobs::RegisterDiscimusJobType(2, S("TDumpSchoolResultaatForm"),
                                             &CreateDiscimusJobParamsFrame<TDumpSchoolParamsFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(1, S("TRaadpleegDubbeleInschrijvingenForm"),
                                             &CreateDiscimusJobParamsFrame<TDubbeleInschrijvingParamsFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(3, S("TRaadpleegAanwezigheidsInfoForm"),
                                             &CreateDiscimusJobParamsFrame<TDiscimusRaadpleegAanwezighedenFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(
        4, S("TRaadpleegTotalenAanwezigheidsInfoForm"),
        &CreateDiscimusJobParamsFrame<TDiscimusRaadpleegTotalenAanwezighedenFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(
        10, S("TRaadpleegAanwezighedenKleutersForm"),
        &CreateDiscimusJobParamsFrame<TRaadpleegAanwezighedenKleutersParamsFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(5, S("TRaadpleegLLOndersteuningForm"),
                                             &CreateDiscimusJobParamsFrame<TLLOndersteuningParamsFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(
        6, S("TRaadpleegEigenStudiebewijzenForm"),
        &CreateDiscimusJobParamsFrame<TRaadpleegEigenStudiebewijzenParamsFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(
        7, S("TRaadpleegVorigeStudiebewijzenForm"),
        &CreateDiscimusJobParamsFrame<TRaadpleegVorigeStudiebewijzenParamsFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(8, S("TRaadpleegCLBForm"),
                                             &CreateDiscimusJobParamsFrame<TRaadpleegCLBParamsFrame>);
    Mgrdiscimusjobs::RegisterDiscimusJobType(9, S("TRaadpleegWeigeringenForm"),
                                             &CreateDiscimusJobParamsFrame<TRaadpleegWeigeringenParamsFrame>);
    // With type 11 each of the eleven rows of cJobTypes has had its second call; a type without
    // one would be left with the null passed in the loop.
    Mgrdiscimusjobs::RegisterDiscimusJobType(11, S("TRaadpleegSchoolloopbanenForm"),
                                             &CreateDiscimusJobParamsFrame<TRaadpleegSchoolloopbanenParamsFrame>);
}

// Reads the switch afresh from the settings file on each call. Without an ini object the && stops
// before ReadBool(), and an absent key gives the default false, so the test screen is registered
// only when the setting is explicitly on.
bool TestZerozu()
{
    const auto ini = Cliconf::CreateIniFile(Cliconf::GetSettingsIniFileName(), false);
    return ini && ini->ReadBool(S("CSQumoAdmin"), S("TestZerozu"), false);
}

// Counts the calls of Register(), including those that return early: two calls with the same
// manager give 2, although the rows were registered once. It is shared by all managers and is not
// reset.
int gRegisterCount = 0;

// Turns a screen or dialog row into one manager call, or into none when its class is not in the
// map or the test setting is off. Of the row it reads kind, class name, path and dialog number;
// the caption in the row is not handed to the manager, so changing it there does not change the
// registration.
void RegisterEntry(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes, const TRegistratie& entry)
{
    const QString module = QString::fromLatin1(ModuleName);
    const QString leerlingen = QString::fromLatin1(TopMenu);
    // Row 29 has an empty class name. It has to be handled before the lookup, which would find no
    // class for it and return without registering the job types.
    if (entry.Kind == rkJobTypes) {
        RegisterJobTypes();
        return;
    }
    const auto found = classes.constFind(QString::fromLatin1(entry.ClassName));
    // A row without a class is skipped silently, so a misspelled name shows up only as a screen
    // that is not there. The return also guards the uses of found below, which may not be
    // dereferenced at constEnd().
    if (found == classes.constEnd())
        return;
    // A bar separates the levels of the path, as in Zerozu|Secundair onderwijs|Telling Stages;
    // rows without a menu entry carry an empty text.
    const QString path = QString::fromUtf8(entry.Path);
    switch (entry.Kind) {
    case rkModuleForm:
        manager.RegisterModuleForm(*found, module, path, leerlingen);
        break;
    case rkTestForm:
        // The setting is read only when this row comes by, so changing it later has no effect on a
        // manager that is already filled. This call passes no top menu; the path of row 36 begins
        // with &Debug instead.
        if (TestZerozu())
            manager.RegisterForm(*found, module, path);
        break;
    case rkDialog:
        // The number is set on the definition that RegisterDialog() returns: row 48 gives 340 and
        // row 49 gives 474. The other rows carry 0, which is not read for their kinds.
        manager.RegisterDialog(*found, module).Number = entry.DialogNummer;
        break;
    case rkJobTypes:
        break;
    }
}

} // namespace

// Hands out the table itself, not a copy. It is filled during static initialisation, so
// initialisers of globals in other source files must not count on it.
const QList<TRegistratie>& Registraties()
{
    return cRegistraties;
}

// The rows number on from the first table, 51 to 53, so a number is unique over both lists.
const QList<TRegistratie>& ZonderMenu()
{
    return cZonderMenu;
}

const QList<TJobType>& JobTypes()
{
    return cJobTypes;
}

int RegisterCount()
{
    return gRegisterCount;
}

// Fills a manager in a fixed order: module caption, the rows of the main table, the rows opened by
// name, the login event. A second manager gets the full registration as well, because the early
// return depends on the manager and not on the counter.
void Register(TFormManager& manager)
{
    // The routine does its work once for a manager that holds it already.
    ++gRegisterCount;
    // The first row serves as the mark of a filled manager. It must stay registered under this
    // name: without it in the table or in Klassen() the lookup would not find it, and a repeated
    // call would register everything again.
    if (manager.FindFormDef(S("TInstellingenDepartementForm")))
        return;
    manager.SetModuleCaption(QString::fromLatin1(ModuleName), QString::fromUtf8(ModuleCaption));
    // Built only after the early return, so a repeated call does not collect the 52 classes again;
    // both loops share it.
    const QHash<QString, TQumoFormClass> classes = Klassen();
    // The order of the rows is the order of registration. The job types come at row 29, before
    // rows 32 to 34 with the screens of types 3, 4 and 9, which is why RegisterJobTypes() can
    // refer to screens by name only.
    for (const TRegistratie& entry : cRegistraties)
        RegisterEntry(manager, classes, entry);
    for (const TRegistratie& entry : cZonderMenu)
        RegisterEntry(manager, classes, entry);
    // Comes after both tables and is skipped by the early return, so a manager that is filled
    // already does not get the login event a second time.
    Frmdiscimusdashboard::RegisterLoginEvent(manager);
}

} // namespace Regpupilgov

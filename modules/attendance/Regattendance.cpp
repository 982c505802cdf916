/*
 * Registers the module's screens, dialogs and login events from one ordered table. Register walks
 * cRegistraties, asks ModuleClass for the form class behind each name and passes it to the form
 * manager, with the path MenuPath allows for a screen or the job number for a dialog. The parents'
 * forms and their login events follow separately. Table and class list are joined by class name
 * alone, so a name must be spelled alike in both. InitCounter is the only state that changes;
 * whether the registrations already exist is asked of the manager.
 */
#include "Regattendance.h"

#include "Adminprefs.h"

#include "Frmafwbrowseinstellingen.h"
#include "Frmafwbrowseleerlingen.h"
#include "Frmbcodeleerling.h"
#include "Frmconsultleerlingafwezig.h"
#include "Frmafwbrowseinstellingsgroep.h"
#include "Frmafwbrowseklassen.h"
#include "Frmafwezigheidscodes.h"
#include "Frmafwimport.h"
#include "Frmcodeomzetten.h"
#include "Frmafwezigingroep.h"
#include "Frmafwperklasvoorleerkracht.h"
#include "Frmconsultafwperklas.h"
#include "Frmconsultcontringafw.h"
#include "Frmafwingavedoorouderig.h"
#include "Frmafwingavedoorouderis.h"
#include "Frmkalender.h"
#include "Frmkalenderdetails.h"
#include "Frmklasafwezigheidsingave.h"
#include "Frmleerlingafwezig.h"
#include "Frmmeldingprobafw.h"
#include "Frmopvolgingcodes.h"
#include "Frmverzamelenafw.h"
#include "Frmklaskalenders.h"
#include "Frmconsultafwdag.h"
#include "Frmafwnotaouders.h"
#include "Frmopvolgingaanwezigheden.h"
#include "Frmafwezigheidsregister.h"
#include "Frmaanwezig2afwezig.h"
#include "Frmnlpkleuterdag.h"
#include "Frmnlpkleuterweek.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

#include <array>

namespace Regattendance {

namespace {

// The top menus the table's screens hang under; the two dialog rows have an empty one.
constexpr auto cLeerlingen = "Leerlingen";
constexpr auto cSchoolstructuur = "Schoolstructuur";

// The row order is the order of registration. The size is written out: a row too many does not
// compile, while a row too few leaves a zero-filled one at the end, so change the number together
// with the rows. A path such as "&Afwezigheden|&Ingave afwezigheden|Per &leerling" gives two menu
// levels and then the entry. An empty path is used for screens without a menu entry of their own.
// The first row has a second role: Register looks it up to see whether the module is already
// registered.
constexpr std::array<TRegistratie, 38> cRegistraties{{
    {"TAfwBrowseInstellingenForm", "LL Afwezigheden verzamelen/registers overzicht instellingen", "", cLeerlingen, 0},
    {"TAfwBrowseLeerlingenForm", "LL Afwezigheden ingave overzicht ingeschreven leerlingen", "", cLeerlingen, 0},
    {"TAfwKalBrowseInstForm", "LL Afwezigheden kalenders overzicht instellingen", "", cLeerlingen, 0},
    {"TAfwIngaveBrowseInstForm", "LL Afwezigheden ingave overzicht instellingen", "", cLeerlingen, 0},
    {"TAfwProbleemBrowseInstForm", "LL Afwezigheden problematische afw overzicht instellingen", "", cLeerlingen, 0},
    {"TAfwConsultBrowseInstellingenForm", "LL Afwezigheden consultatie overzicht instellingen", "", cLeerlingen, 0},
    {"TAfwConsultBrowseKlassenForm", "LL Afwezigheden consultatie overzicht klassen", "", cLeerlingen, 0},
    {"TAfwConsultBrowseLeerlingenForm", "LL Afwezigheden consultatie overzicht ingeschreven lln", "", cLeerlingen, 0},
    {"TAfwRegistratiesBrowseInstForm", "LL Afwezigheden registraties overzicht instellingen", "", cLeerlingen, 0},
    {"TKalenderForm", "LL Afwezigheden overzicht kalenders ", "&Afwezigheden|&Kalenders|", cLeerlingen, 0},
    {"TKalenderDetailsForm", "LL Afwezigheden kalenders details", "", cLeerlingen, 0},
    {"TKlasKalendersForm", "LL Afwezigheden kalender toewijzen aan klassen", "", cLeerlingen, 0},
    {"TAfwBrowseKlassenForm", "LL Afwezigheden ingave overzicht klassen",
     "&Afwezigheden|&Ingave afwezigheden|Per &klas (administratie)", cLeerlingen, 0},
    {"TKlasAfwezigheidsIngaveForm", "LL Afwezigheden ingave afwezigheden per klas", "", cLeerlingen, 0},
    {"TAfwPerKlasVoorLeerkrachtForm", "LL Afwezigheden ingave afwezigheden per klas voor leerkracht.",
     "&Afwezigheden|&Ingave afwezigheden|Per &klas (leerkracht)", cLeerlingen, 0},
    {"TLeerlingAfwezigForm", "LL Afwezigheden ingave afwezigheden per leerling.",
     "&Afwezigheden|&Ingave afwezigheden|Per &leerling", cLeerlingen, 0},
    {"TAfwezigInGroepForm", "LL Afwezigheden ingave in groep", "&Afwezigheden|&Ingave afwezigheden|In &groep",
     cLeerlingen, 0},
    {"TCodeOmzettenForm", "LL Afwezigheden codes omzetten", "&Afwezigheden|&Ingave afwezigheden|In &groep omzetten",
     cLeerlingen, 0},
    {"TAfwNotaOudersForm", "LL Afwezigheden ingave afw nota aan de ouders",
     "&Afwezigheden|&Ingave afwezigheden|Afwezigheidsnota aan de ouders", cLeerlingen, 0},
    {"TAfwImportForm", "LL Afwezigheden import",
     "&Afwezigheden|&Ingave afwezigheden|Importeren vanuit een DBF of CSV bestand", cLeerlingen, 0},
    {"TAanwezig2AfwezigForm", "LL Afwezigheden Opvullen uit ingave per lesuur",
     "&Afwezigheden|&Ingave afwezigheden|Opvullen uit ingave per lesuur", cLeerlingen, 0},
    {"TAfwIngaveAanwezighedenInstellingForm", "LL Niet leerplichtige kleuters melden",
     "&Afwezigheden|Niet leerplichtige kleuters melden per dag", cLeerlingen, 0},
    {"TIngaveAanwezighedenNLPKleutersWeekForm", "LL Niet leerplichtige kleuters melden per week",
     "&Afwezigheden|Niet leerplichtige kleuters melden per week", cLeerlingen, 0},
    {"TVerzamelenAfwForm", "LL Afwezigheden verzamelen", "&Afwezigheden|&Verzamelen", cLeerlingen, 0},
    {"TAfwezigheidsRegisterForm", "LL Afwezigheden aanmaken registers", "&Afwezigheden|&Registers", cLeerlingen, 0},
    {"TTBrowseBCodeLeerlingForm", "LL Afwezigheden overzicht lln met B-codes",
     "&Afwezigheden|Problematische afwezigheden", cLeerlingen, 0},
    {"TLeerlingAfwezigActiesForm", "LL Afwezigheden B-codes acties per ll", "", cLeerlingen, 0},
    {"TLLMeldingProbAfwForm", "LL Afwezigheden B-codes meldingen prob afw", "", cLeerlingen, 0},
    {"TConsultLeerlingAfwezigForm", "LL Afwezigheden consultatie per leerling",
     "&Afwezigheden|&Consultatie|Afwezigheden per leerling", cLeerlingen, 0},
    {"TConsultAfwPerKlasForm", "LL Afwezigheden consultatie afwezigheden per klas",
     "&Afwezigheden|&Consultatie|Afwezigheden per klas", cLeerlingen, 0},
    {"TOverzichtMeldingProbAfwForm", "LL Afwezigheden consultatie overzicht lln met meld probl afw",
     "&Afwezigheden|&Consultatie|&Overzicht leerlingen met meldingen tucht/problematische afwezigheid", cLeerlingen,
     0},
    {"TOpvolgingCodesForm", "LL Afwezigheden overzicht consultatie opvolging codes",
     "&Afwezigheden|&Consultatie|Opvolging afwezigheidscodes", cLeerlingen, 0},
    {"TConsultAfwDagForm", "LL Afwezigheden Consultatie afwezigheden op datum",
     "&Afwezigheden|&Consultatie|Afwezigheden op datum", cLeerlingen, 0},
    {"TConsultContrIngAfwForm", "LL Afwezigheden Controle ingegeven dagen afwezigheden",
     "&Afwezigheden|&Consultatie|Controle ingegeven dagen afwezigheid via velmora", cLeerlingen, 0},
    {"TOpvolgingAanwezighedenPerLeerlingForm", "LL: Opvolging Discimus Aanwezigheden", "", cLeerlingen, 0},
    {"TAfwezigheidscodesForm", "Struc Keuzelijsten Afwezigheidscodes per instelling",
     "Keuzelijsten|Afwezigheidscodes", cSchoolstructuur, 0},
    {"TNLPaanwezigScheduleConfigDialog", "Melden aanwezigheid NLP kleuters", "", "", 353},
    {"TAfwezigUitIngavePerLesuurConfigDialog", "Opvullen afwezigheden uit ingave per lesuur configuratie", "", "",
     310},
}};

// Screens whose menu entry opens on a list of this module: without that
// list the screen is reachable only through its links.
constexpr std::array<std::pair<const char*, const char*>, 3> cMenuBrowses{{
    {"TLeerlingAfwezigForm", "TAfwBrowseLeerlingenForm"},
    {"TTBrowseBCodeLeerlingForm", "TAfwProbleemBrowseInstForm"},
    {"TConsultLeerlingAfwezigForm", "TAfwConsultBrowseLeerlingenForm"},
}};

// Starts at 0 when the library is loaded. Register raises it on every run, including the runs that
// find the registrations in place.
int InitCounter = 0;

// The counter counts back when the module's library goes.
struct TFinalization
{
    ~TFinalization() { --InitCounter; }
} Finalization;

} // namespace

// Only the menu path depends on the list: Register still registers the screen itself when the path
// comes back empty, so links by class name keep working.
QString MenuPath(const TRegistratie& row)
{
    // For TLeerlingAfwezigForm the pair names TAfwBrowseLeerlingenForm; if ModuleClass does not
    // know that list, the path is empty. A screen without a pair, such as TVerzamelenAfwForm,
    // falls through and keeps "&Afwezigheden|&Verzamelen". The screen's name is compared exactly,
    // case included.
    for (const auto& [screen, browse] : cMenuBrowses)
        if (qstrcmp(screen, row.ClassName) == 0 && !ModuleClass(QString::fromLatin1(browse)).IsValid())
            return QString();
    return QString::fromUtf8(row.MenuPath);
}

std::span<const TRegistratie> Registraties()
{
    // The span points into the constant table and copies nothing, so it is valid only while the
    // module stays loaded.
    return cRegistraties;
}

// Turns a class name from the table into the form class that can be registered. A new screen needs
// an entry in both places: a row without a class here is skipped silently by Register, and a class
// without a row is found here but not registered by the table loop. The order of this list has no
// effect on the menus.
TQumoFormClass ModuleClass(const QString& className)
{
    // Built at the first call and kept, since Register and MenuPath look up names repeatedly.
    static const TQumoFormClass classes[] = {
        FormClass<TAfwBrowseInstellingenForm>(),     FormClass<TAfwKalBrowseInstForm>(),
        FormClass<TAfwIngaveBrowseInstForm>(),       FormClass<TAfwProbleemBrowseInstForm>(),
        FormClass<TAfwConsultBrowseInstellingenForm>(), FormClass<TAfwRegistratiesBrowseInstForm>(),
        FormClass<TAfwBrowseKlassenForm>(),          FormClass<TAfwezigheidscodesForm>(),
        FormClass<TAfwezigInGroepForm>(),           FormClass<TVerzamelenAfwForm>(),
        FormClass<TCodeOmzettenForm>(),             FormClass<TAfwImportForm>(),
        FormClass<TKalenderForm>(),                  FormClass<TKalenderDetailsForm>(),
        FormClass<TKlasKalendersForm>(),             FormClass<TKlasAfwezigheidsIngaveForm>(),
        FormClass<TLeerlingAfwezigForm>(),          FormClass<TAfwBrowseLeerlingenForm>(),
        FormClass<TAfwConsultBrowseLeerlingenForm>(), FormClass<TTBrowseBCodeLeerlingForm>(),
        FormClass<TLeerlingAfwezigActiesForm>(),    FormClass<TConsultLeerlingAfwezigForm>(),
        FormClass<TLLMeldingProbAfwForm>(),         FormClass<TOverzichtMeldingProbAfwForm>(),
        FormClass<TOpvolgingCodesForm>(),
        FormClass<TAfwPerKlasVoorLeerkrachtForm>(), FormClass<TConsultAfwPerKlasForm>(),
        FormClass<TAfwConsultBrowseKlassenForm>(),  FormClass<TConsultContrIngAfwForm>(),
        FormClass<TConsultAfwDagForm>(),            FormClass<TAfwNotaOudersForm>(),
        FormClass<TOpvolgingAanwezighedenPerLeerlingForm>(), FormClass<TAfwezigheidsRegisterForm>(),
        FormClass<TAanwezig2AfwezigForm>(), FormClass<TAfwezigUitIngavePerLesuurConfigDialog>(),
        FormClass<TAfwIngaveAanwezighedenInstellingForm>(), FormClass<TNLPaanwezigScheduleConfigDialog>(),
        FormClass<TIngaveAanwezighedenNLPKleutersWeekForm>(),
    };
    // A linear search that ignores case; with a few dozen classes and use at registration, no
    // index is needed.
    for (const TQumoFormClass& formClass : classes)
        if (formClass.ClassName.compare(className, Qt::CaseInsensitive) == 0)
            return formClass;
    // A default-made class answers false to IsValid, which is how both Register and MenuPath
    // recognise an unknown name.
    return TQumoFormClass{};
}

int InitCount()
{
    return InitCounter;
}

void Register(TFormManager& manager)
{
    // Once per load of the module: a manager that holds the module's
    // registrations keeps them.
    const QString module = QString::fromLatin1(ModuleName);
    // Set before the check for existing registrations, so the caption is given on every run.
    manager.SetModuleCaption(module, QString::fromUtf8(ModuleCaption));
    ++InitCounter;
    // The first table row stands for the whole module, so its class must be one ModuleClass knows;
    // otherwise the sign would never be found and each run would register everything again. The
    // module name is compared too, because a form of the same name held for another module does
    // not count.
    if (const TQumoFormDef* def = manager.FindFormDef(QString::fromLatin1(cRegistraties.front().ClassName));
        def && def->Module.compare(module, Qt::CaseInsensitive) == 0)
        return;
    for (const TRegistratie& row : cRegistraties) {
        const TQumoFormClass formClass = ModuleClass(QString::fromLatin1(row.ClassName));
        // A row without a class is passed over and the later rows keep their relative order.
        if (!formClass.IsValid())
            continue;
        // A job number marks a dialog: the row with 353 is registered without a menu and gets
        // Number 353. Rows with 0 are screens and take their menu path and top menu along.
        if (row.Dialog != 0)
            manager.RegisterDialog(formClass, module).Number = row.Dialog;
        else
            manager.RegisterModuleForm(formClass, module, MenuPath(row), QString::fromUtf8(row.TopMenu));
    }
    // The parents' reports and the list of institution groups they follow:
    // in no menu; they open after login or by class name.
    manager.RegisterForm(FormClass<TAfwBrowseInstellingsGroepForm>(), module, QString());
    // These forms stand outside the table, so Registraties does not list them and ModuleClass
    // gives an invalid class for their names.
    manager.RegisterForm(FormClass<TAfwIngaveDoorOuderISForm>(), module, QString());
    manager.RegisterForm(FormClass<TAfwIngaveDoorOuderIGForm>(), module, QString());
    // The early return above skips these calls as well, so a repeated run does not add the login
    // events a second time.
    Frmafwingavedoorouderis::RegisterLoginEvent(manager);
    Frmafwingavedoorouderig::RegisterLoginEvent(manager);
}

// Only stores a handler for the event; no screen is made until that event fires.
void RegisterOpenAfterLogin(TFormManager& manager, const QString& eventName, int showAfterLogin,
                            const QString& className)
{
    // The value and the class name are captured by copy, because the handler runs long after this
    // function's parameters are gone.
    manager.RegisterLoginEvent(eventName, QString::fromLatin1(ModuleName), [showAfterLogin, className] {
        // The preference is read when the event fires, not at registration, so the value in force
        // at that login decides. With a handler registered for 2 and a preference of 3, nothing
        // opens.
        if (int(Adminprefs::ShowAfterLogin()) != showAfterLogin)
            return;
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, className);
        Mgrdock::ShowQumoForm(*form);
    });
}

} // namespace Regattendance

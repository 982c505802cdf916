/*
 * Turns a constant table of screen names and menu texts into registrations with the form manager.
 * Register walks the table from top to bottom, asks ModuleClass for the class behind each name,
 * builds the path with MenuPath and hands the result to the manager. The table and the class list
 * are joined only by class name, so the table alone sets the order and a row without a class is
 * passed over. A run that finds the first row's screen already held for this module stops before
 * the table is walked. The start-up counter is the only state that changes between runs.
 */
#include "Regpricelist.h"

#include "Frmdoelgroep.h"
#include "Frmdoelgroeptoewijzing.h"
#include "Frmartikel.h"
#include "Frmartikelverkoop.h"
#include "Frmbetaalvoorwaarde.h"
#include "Frmdossier.h"
#include "Frmhoofdgroep.h"
#include "Frmmandaat.h"
#include "Frmpersgroep.h"
#include "Frmpom.h"
#include "Frmrekening.h"
#include "Frmschuldeiser.h"
#include "Frmtekst.h"
#include "Pricelistconst.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

#include <array>

namespace Regpricelist {

namespace {

using namespace Pricelistconst;

// A short name for the top menu text, so that the rows below stay on one line each. It fills the
// fourth field of the rows that show in that menu.
constexpr auto F = Regpricelist::TopMenu;

// The size must follow the number of rows. One row more than 62 does not compile, but one row
// fewer leaves a last element with null pointers, which Register would pass on as a class name.
// The first row has a second task: Register looks it up to see whether the module is registered
// already, so it must be a row whose class ModuleClass knows.
constexpr std::array<TRegistratie, 62> cRegistraties{{
    {"TfDossierSCForm", MenuVoorkeuren, "", F},
    {"ToHoofdGroepSCForm", MenuHoofdgroepen, "", F},
    {"ToPersGroepForm", MenuPersoneelsgroepen, "", F},
    {"ToDoelgroep1SCForm", MenuDoelgroepen, DoelgroepenLeerlingen, F},
    {"ToDoelgroep3SCForm", MenuDoelgroepen, DoelgroepenPersoneel, F},
    {"ToDoelgroep4SCForm", MenuDoelgroepen, DoelgroepenArtikelen, F},
    {"ToDoelgroep5SCForm", MenuDoelgroepen, DoelgroepenCVO, F},
    {"ToDoelgroep6SCForm", MenuDoelgroepen, DoelgroepenVWO, F},
    {"ToDoelgroep7SCForm", MenuDoelgroepen, DoelgroepenDKO, F},
    {"ToRubriekSCForm", MenuRubrieken, "", F},
    {"ToArtikelSCForm", MenuArtikelen, "", F},
    {"ToRekeningForm", MenuRekeningperiodes, "", F},
    {"ToTextInvoiceForm", MenuTeksten, "", F},
    {"TfSchuldeiserForm", MenuMandaten, "", F},
    {"ToMandatenForm", "", "", ""},
    {"TfMandaatForm", "", "", ""},
    {"ToTermPaymentSCForm", MenuBetalingsvoorwaarden, "", F},
    // The one path-less screen with the top menu.
    {"TfTermPaymentSCForm", "", "", F},
    {"ToHoofdGroepSelForm", "", "", ""},
    {"TfRubriekSCForm", "", "", ""},
    {"TfArtikelForm", "", "", ""},
    {"TfARDoelgroepForm", "", "", ""},
    {"TfTextInvoiceForm", "", "", ""},
    {"TfTextInvoiceDetailForm", "", "", ""},
    {"TfRekeningForm", "", "", ""},
    {"TfHoofdGroepFormSC", "", "", ""},
    {"TfDoelgroep1SCForm", "", "", ""},
    {"TfDoelgroep3SCForm", "", "", ""},
    {"TfDoelgroep4SCForm", "", "", ""},
    {"TfDoelgroep5SCForm", "", "", ""},
    {"TfDoelgroep6SCForm", "", "", ""},
    {"TfDoelgroep7SCForm", "", "", ""},
    {"TfDoelgroepARSCForm", "", "", ""},
    {"TfDoelgroepIGSCForm", "", "", ""},
    {"TArtToTGSCForm", "", "", ""},
    {"TGrpToTGSCForm", "", "", ""},
    {"TGrpToTGSCKForm", "", "", ""},
    {"TGrpToTGSCVForm", "", "", ""},
    {"TGrpToTGSCDForm", "", "", ""},
    {"ToSumYearSCv3Form", "", "", ""},
    {"ToSumYearSCv5Form", "", "", ""},
    {"ToSumYearSCv6Form", "", "", ""},
    {"ToSumMonthSCv3Form", "", "", ""},
    {"ToSumMonthSCv5Form", "", "", ""},
    {"ToSumMonthSCv6Form", "", "", ""},
    {"ToLineYearSCv3Form", "", "", ""},
    {"ToLineYearSCv5Form", "", "", ""},
    {"ToLineYearSCv6Form", "", "", ""},
    {"ToLineMonthSCv3Form", "", "", ""},
    {"ToLineMonthSCv5Form", "", "", ""},
    {"ToLineMonthSCv6Form", "", "", ""},
    {"TfPersGroepForm", "", "", ""},
    {"TfPersGroepLidForm", "", "", ""},
    {"TPrsToGrpForm", "", "", ""},
    {"TfDoelgroepIGPSForm", "", "", ""},
    {"TfAPartAccForm", "", "", ""},
    {"ToDoelgroepOspForm", "", "", ""},
    {"ToDoelgroepVwoForm", "", "", ""},
    {"ToDoelgroepDkoForm", "", "", ""},
    {"ToPomSenderForm", MenuPomAccounts, "", F},
    {"TfPomSenderForm", "", "", ""},
    {"TfPomDeliveryReportForm", "", "", ""},
}};

// Counts every call of Register, including those that register nothing.
int InitCounter = 0;

// The start-up count goes back when the library goes.
struct TInitCountGuard
{
    // Runs with the destruction of the static objects of this unit. The counter is a plain int
    // without a destructor, so it can still be written at that point.
    ~TInitCountGuard() { InitCounter = 0; }
} gInitCountGuard;

} // namespace

std::span<const TRegistratie> Registraties()
{
    // The span points into the constant table and copies nothing, so it stays valid for as long as
    // the module is loaded.
    return cRegistraties;
}

// No separator is put between the two parts: a path that has a sub part must end in "|" itself, as
// MenuDoelgroepen does. With an empty sub part the path comes out unchanged, and two empty parts
// give an empty path. The texts are read as UTF-8 because one of them holds an "ë".
QString MenuPath(const TRegistratie& row)
{
    return QString::fromUtf8(row.MenuPath) + QString::fromUtf8(row.MenuSub);
}

TQumoFormClass ModuleClass(const QString& className)
{
    // Built on the first call and kept for the later ones. The order in this list has no effect on
    // the menus; a new screen needs an entry here as well as a row in the table, or its row is
    // skipped.
    static const TQumoFormClass classes[] = {
        FormClass<TfDossierSCForm>(),     FormClass<TfAPartAccForm>(),      FormClass<ToHoofdGroepSCForm>(),
        FormClass<TfHoofdGroepFormSC>(),  FormClass<ToHoofdGroepSelForm>(), FormClass<ToPersGroepForm>(),
        FormClass<TfPersGroepForm>(),     FormClass<TfPersGroepLidForm>(),  FormClass<TPrsToGrpForm>(),
        FormClass<ToDoelgroep1SCForm>(),  FormClass<ToDoelgroep3SCForm>(),  FormClass<ToDoelgroep4SCForm>(),
        FormClass<ToDoelgroep5SCForm>(),  FormClass<ToDoelgroep6SCForm>(),  FormClass<ToDoelgroep7SCForm>(),
        FormClass<TfDoelgroep1SCForm>(),  FormClass<TfDoelgroep3SCForm>(),  FormClass<TfDoelgroep4SCForm>(),
        FormClass<TfDoelgroep5SCForm>(),  FormClass<TfDoelgroep6SCForm>(),  FormClass<TfDoelgroep7SCForm>(),
        FormClass<TfDoelgroepIGSCForm>(), FormClass<TfDoelgroepIGPSForm>(), FormClass<TfDoelgroepARSCForm>(),
        FormClass<TfARDoelgroepForm>(),   FormClass<ToDoelgroepOspForm>(),  FormClass<ToDoelgroepVwoForm>(),
        FormClass<ToDoelgroepDkoForm>(),  FormClass<TArtToTGSCForm>(),      FormClass<TGrpToTGSCForm>(),
        FormClass<TGrpToTGSCKForm>(),     FormClass<TGrpToTGSCVForm>(),     FormClass<TGrpToTGSCDForm>(),
        FormClass<ToRekeningForm>(),      FormClass<TfRekeningForm>(),
        FormClass<ToTextInvoiceForm>(),   FormClass<TfTextInvoiceForm>(),   FormClass<TfTextInvoiceDetailForm>(),
        FormClass<ToTermPaymentSCForm>(), FormClass<TfTermPaymentSCForm>(),
        FormClass<ToRubriekSCForm>(),     FormClass<TfRubriekSCForm>(),
        FormClass<ToArtikelSCForm>(),     FormClass<TfArtikelForm>(),
        FormClass<ToSumYearSCv3Form>(),   FormClass<ToSumYearSCv5Form>(),   FormClass<ToSumYearSCv6Form>(),
        FormClass<ToSumMonthSCv3Form>(),  FormClass<ToSumMonthSCv5Form>(),  FormClass<ToSumMonthSCv6Form>(),
        FormClass<ToLineYearSCv3Form>(),  FormClass<ToLineYearSCv5Form>(),  FormClass<ToLineYearSCv6Form>(),
        FormClass<ToLineMonthSCv3Form>(), FormClass<ToLineMonthSCv5Form>(), FormClass<ToLineMonthSCv6Form>(),
        FormClass<ToPomSenderForm>(),     FormClass<TfPomSenderForm>(),     FormClass<TfPomDeliveryReportForm>(),
        FormClass<TfSchuldeiserForm>(),   FormClass<ToMandatenForm>(),      FormClass<TfMandaatForm>(),
    };
    // A linear search that ignores case, as the module comparison in Register does. The first
    // match wins.
    for (const TQumoFormClass& formClass : classes)
        if (formClass.ClassName.compare(className, Qt::CaseInsensitive) == 0)
            return formClass;
    // An unknown name is no error here; the caller has to test IsValid before using the result.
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
    // The caption and the counter come before the check below, so they are also brought up to date
    // on a run that registers nothing.
    manager.SetModuleCaption(module, QString::fromUtf8(ModuleCaption));
    ++InitCounter;
    // One screen stands for the whole module: when the manager knows the first row's class under
    // this module's name, the other rows are taken as present too. A definition of the same name
    // that belongs to another module does not stop the registration.
    if (const TQumoFormDef* def = manager.FindFormDef(QString::fromLatin1(cRegistraties.front().ClassName));
        def && def->Module.compare(module, Qt::CaseInsensitive) == 0)
        return;
    // Rows without a menu path are registered as well, with an empty path.
    for (const TRegistratie& row : cRegistraties) {
        const TQumoFormClass formClass = ModuleClass(QString::fromLatin1(row.ClassName));
        if (formClass.IsValid())
            manager.RegisterModuleForm(formClass, module, MenuPath(row), QString::fromUtf8(row.TopMenu));
    }
}

} // namespace Regpricelist

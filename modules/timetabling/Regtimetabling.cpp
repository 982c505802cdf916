/*
 * Registers the timetabling screens and dialogs with the form manager. Register goes down a table
 * of class names, asks ModuleClass for the form class behind each name and hands it over as a
 * dialog or as a screen with its menu place. The table knows names only and ModuleClass knows the
 * types, so a screen has to stand in both to be registered from the table. One screen outside the
 * table is registered separately at the end. A counter keeps the number of runs.
 */
#include "Regtimetabling.h"

#include "agenda/Dlgagendajobs.h"
#include "agenda/Frmbeheeragenda.h"
#include "compare/Frmdifflesverdeling.h"
#include "exchange/Frmexportedt.h"
#include "exchange/Frmimportedt.h"
#include "simulation/Dlgmatchlesverdelinggroepen.h"
#include "simulation/Frmbrowselesverdelinginstellingen.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmlesverdelinggroepen.h"
#include "simulation/Frmlesverdelingdetails.h"
#include "simulation/Frmlesverdelingscholen.h"
#include "simulation/Frmselectlesverdeling.h"
#include "simulation/Frmuurverdelingdetails.h"
#include "import/Frmimportlesverdelingtijden.h"
#include "partitions/Frmklaspartities.h"
#include "partitions/Frmleerlinginleseenheid.h"
#include "structure/Frmlesactiviteitperklas.h"
#include "structure/Frmlesactiviteitperpers.h"
#include "structure/Frmleseenheid.h"
#include "structure/Frmleseenheidingroep.h"
#include "structure/Frmlesgroep.h"
#include "structure/Frmlesuur.h"
#include "substitution/Dlgvervangingwizard.h"
#include "substitution/Frmlesverdelingoverzicht.h"
#include "substitution/Frmlesverdelingvervanging.h"
#include "weektimetable/Frmuurrooster.h"

#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"

#include <array>

namespace Regtimetabling {

namespace {

// The top menus that several rows share; a row with another top menu writes it out.
constexpr auto cSchoolstructuur = "Schoolstructuur";
constexpr auto cPersoneel = "Personeel";

// The size has to keep step with the rows: one row too many doesn't compile, one too few leaves an
// empty row at the end, without a class name. The row of TLesVerdelingForm has a second use, as
// Register looks for that form to see whether the module is registered already.
constexpr std::array<TRegistratie, 29> cRegistraties{{
    {"TLesuurForm", "Keuzelijsten|Lesuren", cSchoolstructuur, false},
    {"TLesEenheidForm", "Organisatie en studieaanbod|Leseenheden", cSchoolstructuur, false},
    {"TLesEenheidInGroepForm", "Hulpschermen|Leseenheden in groep aanmaken", cSchoolstructuur, false},
    {"TExportEDTForm", "Hulpschermen|Export gegevens naar EDT", cSchoolstructuur, false},
    {"TImportEDTForm", "Hulpschermen|Import gegevens vanuit EDT", cSchoolstructuur, false},
    {"TLesVerdelingForm", "Lesverdelingen|Lesverdelingen", cPersoneel, false},
    {"TDiffLesverdelingForm", "Lesverdelingen|Verschil tussen lesverdelingen", cPersoneel, false},
    {"TLesGroepForm", "Lesverdelingen|Lesgroepen", cPersoneel, false},
    {"TLeerlingInLeseenheidForm", "Hulpschermen|Inschrijvingen en loopbanen|Leerlingen over leseenheden verdelen",
     "Leerlingen", false},
    {"TKlasPartitiesForm", "Organisatie en studieaanbod|Klaspartities", cSchoolstructuur, false},
    {"TBeheerAgendaForm", "Beheer agenda", "E&xtra", false},
    {"TLesEenheidPerKlasForm", "", "", false},
    {"TLesActiviteitPerKlasForm", "", "", false},
    {"TBrowseLesVerdelingInstellingenForm", "", "", false},
    {"TLesVerdelingScholenForm", "", "", false},
    {"TLesverdelingSimulatieForm", "", "", false},
    {"TUurverdelingSimulatieForm", "", "", false},
    {"TLesverdelingOverzichtForm", "", "", false},
    {"Tlesverdelingvervangingform", "", "", false},
    {"TSelectLesVerdelingForm", "", "", false},
    {"TUurroosterForm", "", "", false},
    {"TImportLesverdelingTijdenForm", "", "", false},
    {"TKlasPartitieDetailsForm", "", "", false},
    {"TLesVerdelingGroepForm", "", "", true},
    {"TOverzettenGroepenDialoog", "", "", true},
    {"TAgendaTriggersSchedulerDialog", "", "", true, 440},
    {"TAgendaActionsSchedulerDialog", "", "", true, 441},
    {"TAgendaNazichtJobDialog", "", "", true, 486},
    {"TVervangingWizardDialog", "", "", true},
}};

// Raised by Register and lowered by Finalization. As a plain int it has no destructor of its own,
// so it can still be used while the library's static objects are being destroyed.
int InitCounter = 0;

// The counter counts back when the module's library goes.
struct TFinalization
{
    ~TFinalization() { --InitCounter; }
} Finalization;

} // namespace

// A view on the static table, not a copy: it holds as long as the module's library stays loaded.
std::span<const TRegistratie> Registraties()
{
    return cRegistraties;
}

// Walks the list and compares names without regard to case, so "tlesuurform" finds TLesuurForm. A
// name that isn't in the list yields an empty class, which Register skips.
TQumoFormClass ModuleClass(const QString& className)
{
    // Built at the first call and kept. The order has no meaning here, as the menus follow the
    // table. TLesActiviteitPerPersForm is in this list without a row in the table.
    static const TQumoFormClass classes[] = {
        FormClass<TLesVerdelingForm>(),
        FormClass<TBrowseLesVerdelingInstellingenForm>(),
        FormClass<TLesVerdelingScholenForm>(),
        FormClass<TSelectLesVerdelingForm>(),
        FormClass<TLesVerdelingGroepForm>(),
        FormClass<TOverzettenGroepenDialoog>(),
        FormClass<TLesverdelingSimulatieForm>(),
        FormClass<TLesuurForm>(),
        FormClass<TLesActiviteitPerKlasForm>(),
        FormClass<TLesActiviteitPerPersForm>(),
        FormClass<TLesEenheidForm>(),
        FormClass<TLesEenheidPerKlasForm>(),
        FormClass<TLesEenheidInGroepForm>(),
        FormClass<TLesGroepForm>(),
        FormClass<TUurverdelingSimulatieForm>(),
        FormClass<TImportLesverdelingTijdenForm>(),
        FormClass<TBeheerAgendaForm>(),
        FormClass<TExportEDTForm>(),
        FormClass<TImportEDTForm>(),
        FormClass<TAgendaTriggersSchedulerDialog>(),
        FormClass<TAgendaActionsSchedulerDialog>(),
        FormClass<TAgendaNazichtJobDialog>(),
        FormClass<TLesverdelingOverzichtForm>(),
        FormClass<TVervangingWizardDialog>(),
        FormClass<Tlesverdelingvervangingform>(),
        FormClass<TUurroosterForm>(),
        FormClass<TDiffLesverdelingForm>(),
        FormClass<TKlasPartitiesForm>(),
        FormClass<TKlasPartitieDetailsForm>(),
        FormClass<TLeerlingInLeseenheidForm>(),
    };
    for (const TQumoFormClass& formClass : classes)
        if (formClass.ClassName.compare(className, Qt::CaseInsensitive) == 0)
            return formClass;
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
    // Stands before the early return, so the caption is set on a repeated run too.
    manager.SetModuleCaption(module, QString::fromUtf8(ModuleCaption));
    // Counts runs, including those that find the forms present and register nothing.
    ++InitCounter;
    // One form stands for all of them. The module is compared as well, so a form of the same name
    // registered by another module doesn't stop the registration.
    if (const TQumoFormDef* def = manager.FindFormDef(S("TLesVerdelingForm"));
        def && def->Module.compare(module, Qt::CaseInsensitive) == 0)
        return;
    for (const TRegistratie& row : cRegistraties) {
        const TQumoFormClass formClass = ModuleClass(QString::fromLatin1(row.ClassName));
        // A row whose class the module lacks is passed over, and the rows after it keep their
        // order.
        if (!formClass.IsValid())
            continue;
        // The job number is set on the definition that RegisterDialog returns:
        // TAgendaNazichtJobDialog gets 486, and a dialog without a job, such as
        // TVervangingWizardDialog, gets 0.
        if (row.Dialog)
            manager.RegisterDialog(formClass, module).Number = row.Nummer;
        else
            manager.RegisterModuleForm(formClass, module, QString::fromUtf8(row.MenuPath),
                                       QString::fromUtf8(row.TopMenu));
    }
    // Opened only as the link "Lesactiviteiten" of the staff list per main
    // institution: no menu place.
    manager.RegisterModuleForm(FormClass<TLesActiviteitPerPersForm>(), module, QString(), QString());
}

} // namespace Regtimetabling

/*
 * Holds the table of the module's dialog and screens and hands it to the form manager. Initialize
 * starts the counted initialisation, whose callback calls RegisterForms; that pairs each table
 * entry with its class from Klassen and registers it as a dialog or as a menu form.
 */
#include "Regdiddit.h"

#include "Frmdidditbeheer.h"
#include "Frmdidditlogs.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regdiddit {

namespace {

constexpr auto cLeerlingen = "Leerlingen";

// Entries and classes are matched by name, so a new screen needs a line here and its class in
// Klassen. Entries without a fourth value get Dialog 0.
const QList<TRegistratie> cRegistraties = {
    {"TDidditSchedulerDialog", "", "", TDidditSchedulerDialog::JobActiesVerwerken},
    {"TDidditInstellingenForm", "", ""},
    {"TDidditActieveInstellingenForm", "", ""},
    {"TDidditBeheerForm", cLeerlingen, "Diddit|Beheer"},
    {"TDidditQueueForm", cLeerlingen, "Diddit|Logboek|Bekijk wachtrij"},
    {"TDidditLogsForm", cLeerlingen, "Diddit|Logboek|Communicatie logboek"},
    {"TDidditSchedulerLogboekForm", cLeerlingen, "Diddit|Logboek|Scheduler logboek"},
};

// Defined below the table, so that cRegistraties is constructed first.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<TDidditSchedulerDialog, TDidditInstellingenForm, TDidditActieveInstellingenForm,
                       TDidditBeheerForm, TDidditQueueForm, TDidditLogsForm, TDidditSchedulerLogboekForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      // Only the scheduled-job dialog, with number 430, takes this branch; the
                      // other six entries have 0 and are registered with their menu texts.
                      if (entry.Dialog != 0)
                          manager.RegisterDialog(found, module).Number = entry.Dialog;
                      else
                          manager.RegisterModuleForm(found, module, S(entry.MenuPath), S(entry.TopMenu));
                  });
}

void RegisterForms(TFormManager& manager) { RegisterForms(manager, Klassen()); }

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regdiddit

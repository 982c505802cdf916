#include "Regdiddit.h"

#include "Frmdidditbeheer.h"
#include "Frmdidditlogs.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regdiddit {

namespace {

constexpr auto cLeerlingen = "Leerlingen";

const QList<TRegistratie> cRegistraties = {
    {"TDidditSchedulerDialog", "", "", TDidditSchedulerDialog::JobActiesVerwerken},
    {"TDidditInstellingenForm", "", ""},
    {"TDidditActieveInstellingenForm", "", ""},
    {"TDidditBeheerForm", cLeerlingen, "Diddit|Beheer"},
    {"TDidditQueueForm", cLeerlingen, "Diddit|Logboek|Bekijk wachtrij"},
    {"TDidditLogsForm", cLeerlingen, "Diddit|Logboek|Communicatie logboek"},
    {"TDidditSchedulerLogboekForm", cLeerlingen, "Diddit|Logboek|Scheduler logboek"},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    QHash<QString, TQumoFormClass> classes;
    const auto add = [&classes](const TQumoFormClass& formClass) { classes.insert(formClass.ClassName, formClass); };
    add(FormClass<TDidditSchedulerDialog>());
    add(FormClass<TDidditInstellingenForm>());
    add(FormClass<TDidditActieveInstellingenForm>());
    add(FormClass<TDidditBeheerForm>());
    add(FormClass<TDidditQueueForm>());
    add(FormClass<TDidditLogsForm>());
    add(FormClass<TDidditSchedulerLogboekForm>());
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
        if (entry.Dialog != 0)
            manager.RegisterDialog(*found, module).Number = entry.Dialog;
        else
            manager.RegisterModuleForm(*found, module, S(entry.MenuPath), S(entry.TopMenu));
    }
}

void RegisterForms(TFormManager& manager) { RegisterForms(manager, Klassen()); }

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regdiddit

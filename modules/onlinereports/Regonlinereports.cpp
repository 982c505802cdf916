#include "Regonlinereports.h"

#include "Frmwebrapafdruk.h"
#include "Frmwebrapafdrukmodel.h"
#include "Frmentiteitvakken.h"
#include "Frmwebrapbrowse.h"
#include "Frmwebrapinstellingsgroepen.h"
#include "Frmwebraprapportformulieren.h"
#include "Frmwebrapstylesheet.h"
#include "Frmwebrapvakkenmodel.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regonlinereports {

namespace {

const QList<TRegistratie> cRegistraties = {
    {"TWebRapAfdrukModelForm", ""},
    {"TWebRapBrowseInstellingForm", ""},
    {"TBrowseWebRapInstellingsgroepForm", ""},
    {"TWebRapInstellingsGroepenForm", "Entiteiten rapporten|Fiches"},
    {"TEntiteitVakkenForm", "Entiteiten rapporten|Ingerichte vakken"},
    {"TWebRapSchooljaarIndelingen", "Configuratie afdrukken|Schooljaarindelingen"},
    {"TWebRapVakkenModelForm", "Configuratie afdrukken|Vakkenmodel"},
    {"TWebRapStyleSheetForm", "Configuratie afdrukken|StyleSheets"},
    {"TWebRapRapportFormulierenForm", "Configuratie afdrukken|Rapportformulieren"},
    {"TWebRapRapportSjablonenForm", "Configuratie afdrukken|Afdruksjablonen"},
    {"TWebRapAfdrukPerKlasgroepForm", "Afdruk rapporten|Entiteit|Per klasgroep"},
    {"TWebRapAfdrukLeerlingEntiteitForm", "Afdruk rapporten|Entiteit|Per leerling"},
    {"TWebRapAfdrukKlasgroepPerInstellingForm", "Afdruk rapporten|Instelling|Per klasgroep"},
    {"TWebRapAfdrukLeerlingInstellingForm", "Afdruk rapporten|Instelling|Per leerling"},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    QHash<QString, TQumoFormClass> classes;
    const auto add = [&classes](const TQumoFormClass& formClass) { classes.insert(formClass.ClassName, formClass); };
    add(FormClass<TWebRapAfdrukModelForm>());
    add(FormClass<TWebRapBrowseInstellingForm>());
    add(FormClass<TBrowseWebRapInstellingsgroepForm>());
    add(FormClass<TWebRapInstellingsGroepenForm>());
    add(FormClass<TEntiteitVakkenForm>());
    add(FormClass<TWebRapSchooljaarIndelingen>());
    add(FormClass<TWebRapVakkenModelForm>());
    add(FormClass<TWebRapStyleSheetForm>());
    add(FormClass<TWebRapRapportFormulierenForm>());
    add(FormClass<TWebRapRapportSjablonenForm>());
    add(FormClass<TWebRapAfdrukPerKlasgroepForm>());
    add(FormClass<TWebRapAfdrukLeerlingEntiteitForm>());
    add(FormClass<TWebRapAfdrukKlasgroepPerInstellingForm>());
    add(FormClass<TWebRapAfdrukLeerlingInstellingForm>());
    return classes;
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    const QString module = S(ModuleName);
    manager.SetModuleCaption(module, S(TopMenu));
    for (const TRegistratie& entry : cRegistraties) {
        const auto found = classes.constFind(S(entry.ClassName));
        if (found == classes.constEnd())
            continue;
        const QString path = S(entry.MenuPath);
        manager.RegisterModuleForm(*found, module, path, path.isEmpty() ? QString() : S(TopMenu));
    }
}

void RegisterForms(TFormManager& manager) { RegisterForms(manager, Klassen()); }

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regonlinereports

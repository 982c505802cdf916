/*
 * Puts the module's screens in the form manager by joining two sources on class name: an ordered
 * table of names with menu paths, and a hash of the classes compiled in. Initialize goes through
 * one shared initialisation object, whose callback runs the one-argument RegisterForms; that
 * builds the hash and walks the table. Table and hash must be extended together, because a name
 * found in just one of them leads to no registration and no error.
 */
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

// Each ClassName must equal the key that FormClasses gives the class, letter for letter, as the
// two meet only through this text.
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

// Stands below cRegistraties in the same source, so the table is constructed before this object
// and destroyed after it.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<TWebRapAfdrukModelForm, TWebRapBrowseInstellingForm, TBrowseWebRapInstellingsgroepForm,
                       TWebRapInstellingsGroepenForm, TEntiteitVakkenForm, TWebRapSchooljaarIndelingen,
                       TWebRapVakkenModelForm, TWebRapStyleSheetForm, TWebRapRapportFormulierenForm,
                       TWebRapRapportSjablonenForm, TWebRapAfdrukPerKlasgroepForm,
                       TWebRapAfdrukLeerlingEntiteitForm, TWebRapAfdrukKlasgroepPerInstellingForm,
                       TWebRapAfdrukLeerlingInstellingForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    const QString module = S(ModuleName);
    manager.SetModuleCaption(module, S(TopMenu));
    for (const TRegistratie& entry : cRegistraties) {
        // The hash has no dependable order, so the table drives the loop and the hash is only
        // consulted.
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

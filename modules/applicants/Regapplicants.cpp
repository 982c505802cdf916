/*
 * Ties the module's screens to the form manager: a table gives class names and menu paths, a hash
 * gives the classes, and RegisterScreens joins the two by name. Initialize and Finalize go through
 * one shared object, whose callback does the registering.
 */
#include "Regapplicants.h"

#include "Frmsollicitantdetails.h"
#include "Frmsollicitanten.h"
#include "Frmzoeksollicitanten.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regapplicants {

namespace {

const QList<TRegistratie> cRegistraties = {
    {"TSollicitantenBrowseIMForm", ""},
    {"TNieuweSollicitantForm", "Sollicitanten|Nieuwe sollicitant ingeven/Fiche sollicitant zoeken"},
    {"TZoekSollicitantenForm", "Sollicitanten|Zoek kandidaat in sollicitantenlijst"},
    {"TSollicitantenFicheForm", ""},
    {"TSollicitantDiplomasForm", ""},
    {"TSollicitantWerkErvaringForm", ""},
    {"TSollicitantOpvolgingForm", ""},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterScreens(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

// A new screen needs its class here and a row in the table, since registration uses the names
// found in both.
QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<TSollicitantenBrowseIMForm, TNieuweSollicitantForm, TZoekSollicitantenForm,
                       TSollicitantenFicheForm, TSollicitantDiplomasForm, TSollicitantWerkErvaringForm,
                       TSollicitantOpvolgingForm>();
}

void RegisterScreens(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    const QString module = S(ModuleName);
    manager.SetModuleCaption(module, S(ModuleCaption));
    for (const TRegistratie& entry : cRegistraties) {
        // A row whose class is not in the given hash is skipped silently, so a caller can pass a
        // smaller set of classes.
        const auto found = classes.constFind(S(entry.ClassName));
        if (found != classes.constEnd())
            manager.RegisterModuleForm(*found, module, S(entry.MenuPath), S(TopMenu));
    }
}

void RegisterScreens(TFormManager& manager) { RegisterScreens(manager, Klassen()); }

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regapplicants

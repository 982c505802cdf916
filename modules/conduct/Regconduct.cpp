/*
 * Registers the conduct screens with the form manager by joining a table of class names and menu
 * paths to the form classes themselves. Initialize hands the manager to a module object, whose
 * callback runs RegisterForms with the classes from Klassen. A screen therefore needs an entry in
 * both the table and Klassen, under the same class name.
 */
#include "Regconduct.h"

#include "Frmafdrukattitudes.h"
#include "Frmattitudebrowse.h"
#include "Frmingaveattitudes.h"
#include "Frmattitudemodel.h"
#include "Frmoffattitudes.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regconduct {

namespace {

// An empty path means the screen gets no menu entry of its own. The true in row 4 takes it down
// the plain branch of RegisterForms, with its path starting at a different top-level menu.
const QList<TRegistratie> cRegistraties = {
    {1, "TBrowseAttitudePersoneelForm", ""},
    {2, "TBrowseAttitudeInstellingenForm", ""},
    {3, "TOffAttitudeMotiveringForm", ""},
    {4, "TOffAttitudesForm", "E&xtra|&Officiële Tabellen|&Attitudes", true},
    {5, "TAttitudeModelForm", "Modellen|Attitudemodel"},
    {6, "TBrowseIngerichteAttitudesForm", ""},
    {7, "TIngerichteMotivatiesForm", ""},
    {8, "TIngaveAttitudesForm", "Ingave|Attitudes per attitude"},
    {9, "TIngaveAttitudesLeerlingenForm", "Ingave|Attitudes per leerling"},
    {10, "TBrowseAttitudePersoneelKlassenForm", ""},
    {11, "TAfdrukAttitudeIndividueelForm", "Afdrukken|Attituderapport per klas"},
    {12, "TAfdrukAttitudeInGroepForm", "Afdrukken|Attituderapport samenvatting per klas"},
    {13, "TSelectIngerichteAttitudesForm", ""},
    {14, "TBrowseAttitudeInstellingenKlassenForm", ""},
};

// Defined after the table, so that within this source file the table is constructed first and
// destroyed last. The lambda selects the overload that takes only the manager.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

// The keys have to match the names in cRegistraties letter for letter, as those are plain strings
// the compiler cannot check.
QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The browse chains the entry and print screens hang under.
        TBrowseAttitudePersoneelForm, TBrowseAttitudeInstellingenForm, TBrowseAttitudePersoneelKlassenForm,
        TBrowseAttitudeInstellingenKlassenForm,
        // The official attitudes and their motivations.
        TOffAttitudeMotiveringForm, TOffAttitudesForm,
        // An institution's attitude models.
        TAttitudeModelForm, TBrowseIngerichteAttitudesForm, TIngerichteMotivatiesForm,
        TSelectIngerichteAttitudesForm,
        // Entering the scores per class, per attitude and per pupil.
        TIngaveAttitudesForm, TIngaveAttitudesLeerlingenForm,
        // The attitude reports per class.
        TAfdrukAttitudeIndividueelForm, TAfdrukAttitudeInGroepForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      const QString path = S(entry.MenuPath);
                      // Row 5, "Modellen|Attitudemodel", is not plain and is registered under
                      // TopMenu; row 1 has no path and so passes an empty top menu too.
                      if (entry.PlainForm)
                          manager.RegisterForm(found, module, path);
                      else
                          manager.RegisterModuleForm(found, module, path,
                                                     path.isEmpty() ? QString() : S(TopMenu));
                  });
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regconduct

/*
 * Joins an ordered table of screen names and menu paths to the classes that implement them, and
 * registers the matches with the form manager. gInitialisatie holds the callback that does this
 * and keeps the count, while Initialize and Finalize only pass the call on to it. The table gives
 * the order and the menu; Klassen gives the classes, and the two meet on the class name.
 */
#include "Regpspers.h"

#include "Frmpersformulieren.h"
#include "Frmpersingroep.h"
#include "Frmperslijsten.h"
#include "Frmperswizard.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regpspers {

namespace {

// The order of the menus: each screen of the module at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "TPersPerPersoneelForm", ""},
    {2, "TPersBrowseInstellingenForm", ""},
    {3, "TPersPerInstellingForm", "PERS|Overzicht PERS berichten per instelling."},
    {4, "TPersWizardForm", "PERS|Nieuwe PERS aanmaken"},
    {5, "TPers01Form", ""},
    {6, "TPers02Form", ""},
    {7, "TPers03Form", ""},
    {8, "TPers04Form", ""},
    {9, "TPers04InGroepForm", "PERS|Pers 4 in groep aanmaken."},
    {10, "TPers05Form", ""},
    {11, "TPers05InGroepForm", "PERS|Pers 5 in groep aanmaken."},
    {12, "TPers06Form", ""},
    {13, "TPers07Form", ""},
    {14, "TPers08Form", ""},
    {15, "TPers09Form", ""},
    {16, "TPers10Form", ""},
    {17, "TPers11form", ""},
    {18, "TPers12Form", ""},
    {19, "TPers13Form", ""},
    {20, "TPers14Form", ""},
    {21, "TPers15Form", ""},
    {22, "TPers16Form", ""},
    {23, "TPers16bisForm", ""},
    {24, "TPers18Form", ""},
    {25, "TPers19BisForm", ""},
};

// The callback takes the one-argument RegisterForms, so a start by way of Initialize registers
// with the module's own classes.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

// A new screen needs both a row in the table and a type here. The row must spell the class name
// exactly as the type does, including the small f of TPers11form, because the name is the key
// between them.
QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The overviews per institution and per staff member.
        TPersPerPersoneelForm, TPersBrowseInstellingenForm, TPersPerInstellingForm,
        // The wizard that lets the server make the forms.
        TPersWizardForm,
        // The screen of each type.
        TPers01Form, TPers02Form, TPers03Form, TPers04Form, TPers05Form, TPers06Form, TPers07Form,
        TPers08Form, TPers09Form, TPers10Form, TPers11form, TPers12Form, TPers13Form, TPers14Form,
        TPers15Form, TPers16Form, TPers16bisForm, TPers18Form, TPers19BisForm,
        // PERS 4 and PERS 5 for many staff members at once.
        TPers04InGroepForm, TPers05InGroepForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      // Runs for a row with the class found for it. A row without a path passes an
                      // empty top menu as well, so that "Personeel" is not given for a screen that
                      // has no entry under it.
                      const QString path = S(entry.MenuPath);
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

} // namespace Regpspers

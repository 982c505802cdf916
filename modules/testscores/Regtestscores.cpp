#include "Regtestscores.h"

#include "Frmingleergebied.h"
#include "Frmleergebieden.h"
#include "Frmleerkrachttoetsen.h"
#include "Frmleerlinggroepen.h"
#include "Frmtoetsbrowse.h"
#include "Frmtoetsoverzicht.h"
#include "Frmtoetsrapportafdruk.h"
#include "Frmtoetsrapportcheck.h"
#include "Frmtoetsrapportperiodes.h"
#include "Frmtoetsresultaat.h"
#include "Frmtoetsvakresultaat.h"
#include "Frmtoetssymbolen.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regtestscores {

namespace {

constexpr auto cRapporten = "Rapporten";

const QList<TRegistratie> cRegistraties = {
    {1, "TToetsBrowseInstellingenForm", "Toets Overzicht instellingen", "", ""},
    {2, "TToetsBrowseKlassenForm", "Toets Overzicht alle klassen", "", ""},
    {3, "TOffLeerGebiedenForm", "Officiële leergebieden", "", "E&xtra|&Officiële Tabellen|Leergebieden", true},
    {4, "TOffLeerDomeinenForm", "Officiële leerdomeinen", "", ""},
    {5, "TOffLeerDoelenForm", "Officiële leerdoelen", "", ""},
    {6, "TIngLeerGebiedForm", "Struc Ingerichte leergebieden", cRapporten, "Toetsen|Ingerichte leergebieden"},
    {7, "TIngLeerDomeinForm", "Struc Ingerichte leerdomeinen", cRapporten, "Toetsen|Ingerichte leerdomeinen"},
    {8, "TToetsenRapportPeriodesForm", "Toets Toetsen rapportperiodes", cRapporten, "Toetsen|Beheren rapportperiodes"},
    {9, "TMijnleerlingGroepenForm", "Toets Mijn leerlinggroepen", cRapporten, "Toetsen|Mijn leerlinggroepen"},
    {10, "TCopyLeerlingGroepenForm", "Toets Beheer leerlinggroepen leerkrachten", cRapporten,
     "Toetsen|Overzetten leerlinggroepen van leerkrachten"},
    {11, "TLeerkrachtToetsenForm", "Toets Mijn toetsen", cRapporten, "Toetsen|Mijn toetsen"},
    {12, "TToetsResultaatForm", "Toets ingave resultaat toets", "", ""},
    {13, "TToetsVakResultaatForm", "Toets Ingave leergebied resultaat", cRapporten,
     "Toetsen|Leergebied resultaten ingeven"},
    {14, "TToetsenCheckForm", "Toets Gegevens toetsenrapport nagaan", cRapporten,
     "Toetsen|Toetsen en punten voor rapport nakijken"},
    {15, "TToetsRapportCommentaarForm", "Toets Ingave rapportcommentaar", cRapporten,
     "Toetsen|Ingave rapportcommentaar"},
    {16, "TPrintToetsenRapportForm", "Toets Afdrukken toetsen rapport", cRapporten, "Toetsen|Rapport afdrukken"},
    {17, "TToetsenRapportInKastForm", "Toets 'toetsen rapport' in kast plaatsen", cRapporten,
     "Toetsen|Afgedrukte rapporten in kast plaatsen"},
    {18, "TToetsResultaatOverzichtForm", "Toets Overzicht toetsresultaten per leerling", cRapporten,
     "Toetsen|Overzicht resultaten per periodes"},
    {19, "TToetsResultatenPerLeergebiedForm", "Toets overzicht resultaten per leergebied", cRapporten,
     "Toetsen|Overzicht resultaten per leergebied"},
    {20, "TToetsSymbolenForm", "Struc Toetssymbolen van een school", "Schoolstructuur", "Keuzelijsten|Toets symbolen"},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The institution and class lists the screens hang under.
        TToetsBrowseInstellingenForm, TToetsBrowseKlassenForm,
        // The official learning areas, domains and goals.
        TOffLeerGebiedenForm, TOffLeerDomeinenForm, TOffLeerDoelenForm,
        // The areas and domains an institution sets up per grade.
        TIngLeerGebiedForm, TIngLeerDomeinForm,
        // The report periods of the test period model and the school's symbols.
        TToetsenRapportPeriodesForm, TToetsSymbolenForm,
        // A teacher's pupil groups, and the groups of two teachers side by side.
        TMijnleerlingGroepenForm, TCopyLeerlingGroepenForm,
        // A teacher's tests, and the results of one test.
        TLeerkrachtToetsenForm, TToetsResultaatForm,
        // The learning-area results of a group in a period.
        TToetsVakResultaatForm,
        // The checks before the report and the report comments per pupil.
        TToetsenCheckForm, TToetsRapportCommentaarForm,
        // The test report printed per class and filed per pupil.
        TPrintToetsenRapportForm, TToetsenRapportInKastForm,
        // The overviews of a class's results over the periods and per learning area.
        TToetsResultaatOverzichtForm, TToetsResultatenPerLeergebiedForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      const QString path = S(entry.MenuPath);
                      if (entry.PlainForm)
                          manager.RegisterForm(found, module, path);
                      else
                          manager.RegisterModuleForm(found, module, path, S(entry.TopMenu));
                  });
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regtestscores

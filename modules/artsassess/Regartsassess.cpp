/*
 * Enters the screens of the evaluation module in the form manager from one ordered table.
 * Initialize passes the manager to a counted initialiser, whose function builds a map from class
 * name to form class, walks the table and registers the rows whose class is in the map. The menu
 * order therefore comes from the table, while the map, a hash without order, only supplies the
 * classes. The class name is the one link between the two, so its spelling must be the same on
 * both sides.
 */
#include "Regartsassess.h"

#include "Frmdkoevaluatiecriteria.h"
#include "Frmdkoevaluatiemodel.h"
#include "Frmdkoevaluatieoverdracht.h"
#include "assign/Frmdkotoekennenfiches.h"
#include "assign/Frmdkoverzamelenpunten.h"
#include "exams/Frmdkoexamenlijstdeliberatie.h"
#include "exams/Frmdkoexamenlijsten.h"
#include "exams/Frmdkoexamenlijstleerlingen.h"
#include "reports/Frmdkoevaluatieafdrukrapport.h"
#include "reports/Frmdkopunten.h"
#include "sheets/Frmdkoevaluatiefiches.h"
#include "sheets/Frmdkoinvullenevaluatiefiche.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regartsassess {

namespace {

// Other screens also use these class names, for instance row 2 as the default browser of the
// period dates, so renaming one here is not enough. The bars split a menu path into levels: rows
// 17, 18 and 19 share the first two levels and differ only in the last.
const QList<TRegistratie> cRegistraties = {
    {1, "TDKOEvaluatieModelForm", "DKO Evaluatiemodellen", "Evaluatie|Modellen"},
    {2, "TDKOEvaluatieInstellingenForm", "DKO Evaluatie overzicht instellingen", ""},
    {3, "TDKOEvaluatieModelOnderdelenForm", "DKO Evaluatie vakonderdelen", ""},
    {4, "TDKOEvaluatieCriteriaForm", "DKO Evaluatie criteria", ""},
    {5, "TDKOLeerlingEvaluatieFichesForm", "DKO leerling evaluatiefiches", ""},
    {6, "TDKOToekennenEvaluatieFichesForm", "DKO toekennen leerling evaluatiefiches", "Evaluatie|Toekennen evaluatiefiches"},
    {7, "TDKOMijnEvaluatieFichesForm", "DKO Mijn evaluatiefiches", "Evaluatie|Mijn evaluatiefiches"},
    {8, "TDKOPersoneelEvaluatieFichesForm", "DKO Personeel evaluatiefiches", "Evaluatie|Personeel met evaluatiefiches"},
    {9, "TDKOPersoneelMetEvaluatieFichesForm", "DKO Personeel met evaluatiefiches", ""},
    {10, "TDKOInvullenEvaluatieFicheForm", "DKO Invullen evaluatiefiche", ""},
    {11, "TDKOAfdrukEvaluatieFichesForm", "DKO Afdruk evaluatiefiches",
     "Evaluatie|Afdrukken evaluatiefiche per personeelslid"},
    {12, "TDKOIngVakModelForm", "DKO Model koppelen ingericht vak", "Evaluatie|Model koppelen aan ingericht vak"},
    {13, "TDKOEvaluatieFicheToekennenPerIVForm", "DKO Evaluatiefiche ingericht vak",
     "Evaluatie|Toekennen evaluatiefiche volgens ingericht vak"},
    {14, "TDKOVerzamelenPuntenEvaluatieForm", "DKO Punten verzamelen evaluatiefiches",
     "Evaluatie|Punten evaluatiefiches overbrengen naar cursus"},
    {15, "TDKONietAfgewerkteEvaluatieFichesForm", "DKO Niet afgewerkte evaluatiefiches", "Evaluatie|Niet-afgewerkte fiches"},
    {16, "TDKOEvaluatieModelCriteriaForm", "DKO Evaluatie model criteria  ", ""},
    {17, "TDKOEvaluatieAfdrukRapportKlasForm", "DKO Evaluatie afdruk rapporten per klas",
     "Evaluatie|Afdrukken rapporten|Per klas"},
    {18, "TDKOEvaluatieAfdrukRapportLKForm", "DKO Evaluatie afdruk rapporten per leerkracht",
     "Evaluatie|Afdrukken rapporten|Per leerkracht"},
    {19, "TDKOEvaluatieAfdrukRapportAGForm", "DKO Evaluatie afdruk rapporten per administratieve groep",
     "Evaluatie|Afdrukken rapporten|Per administratieve groep"},
    {20, "TDKOExamenLijstenForm", "DKO Examenlijsten", "Evaluatie|Examenlijsten"},
    {21, "TDKOInstellingExamenlijstenForm", "DKO Overzicht examenlijsten", ""},
    {22, "TDKOExamenlijstLeerlingenForm", "DKO Deelnemers examenlijst", "Evaluatie|Examenlijsten deliberatie"},
    {23, "TDKOExamenlijstDeliberatieForm", "DKO Deliberatie examenlijst", ""},
    {24, "TDKOEvaluatiemodelOverdrachtForm", "DKO Overdracht evaluatiemodellen", "Evaluatie|Evaluatiemodellen overzetten"},
    {25, "TDKOEvaluatiePeriodeDataForm", "DKO Periodes data", "Evaluatie|Data periodes"},
    {26, "TDKOPuntenKlasForm", "Numerieke punten klas", "Evaluatie|Numerieke punten klas raadplegen"},
    {27, "TDKOPuntenIndVakkenLeerkrachtForm", "DKO evaluatie numerieke punten individuele vakken",
     "Evaluatie|Numerieke punten individuele vakken leerkracht raadplegen"},
};

// The function needs a manager, so the screens are registered when Initialize supplies one and not
// when this object is created. It stands below the table, and objects in one source file are
// constructed from top to bottom, so the table exists first.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterScreens(manager); });

} // namespace

// Hands out the table itself and not a copy; the reference stays valid until the program ends.
const QList<TRegistratie>& Registraties() { return cRegistraties; }

// A class has to be named here as well as in the table: without it the row stays listed but is
// passed over when the screens are registered. The order of the names has no effect, because the
// result is a hash.
QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The models, their parts and the institutions they hang under.
        TDKOEvaluatieModelForm, TDKOEvaluatieInstellingenForm, TDKOEvaluatieModelOnderdelenForm,
        // The criteria of a part and of a model.
        TDKOEvaluatieCriteriaForm, TDKOEvaluatieModelCriteriaForm,
        // The transfer to another school year and the period dates.
        TDKOEvaluatiemodelOverdrachtForm, TDKOEvaluatiePeriodeDataForm,
        // The sheets: filled in, listed per pupil and per teacher, unfinished
        // and printed per teacher.
        TDKOLeerlingEvaluatieFichesForm, TDKOMijnEvaluatieFichesForm, TDKOPersoneelEvaluatieFichesForm,
        TDKOPersoneelMetEvaluatieFichesForm, TDKOInvullenEvaluatieFicheForm, TDKOAfdrukEvaluatieFichesForm,
        TDKONietAfgewerkteEvaluatieFichesForm,
        // Assigning sheets: for a selection, by organised subject after the
        // model linked to it; and moving their points into the courses.
        TDKOToekennenEvaluatieFichesForm, TDKOIngVakModelForm, TDKOEvaluatieFicheToekennenPerIVForm,
        TDKOVerzamelenPuntenEvaluatieForm,
        // The numeric points per class and per teacher's individual subjects.
        TDKOPuntenKlasForm, TDKOPuntenIndVakkenLeerkrachtForm,
        // The evaluation reports per class, per teacher and per administrative group.
        TDKOEvaluatieAfdrukRapportKlasForm, TDKOEvaluatieAfdrukRapportLKForm,
        TDKOEvaluatieAfdrukRapportAGForm,
        // The exam lists with their jury and participants.
        TDKOExamenLijstenForm, TDKOInstellingExamenlijstenForm, TDKOExamenlijstLeerlingenForm,
        // The deliberation of a list's participants.
        TDKOExamenlijstDeliberatieForm>();
}

// The map is an argument, so a caller can register a smaller set of classes against the same
// table.
void RegisterScreens(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      const QString path = S(entry.MenuPath);
                      // The top menu is given only together with a path. Row 1 is registered under
                      // DKO with the path Evaluatie|Modellen; row 2 has an empty path and is
                      // registered with two empty strings.
                      manager.RegisterModuleForm(found, module, path,
                                                 path.isEmpty() ? QString() : S(TopMenu));
                  });
}

// The usual route, with all classes Klassen names.
void RegisterScreens(TFormManager& manager)
{
    RegisterScreens(manager, Klassen());
}

// Initialize, Finalize and InitializationCount work on the same counter, held by gInitialisatie.
void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regartsassess

/*
 * Ties the screens of the module to the form manager. A static table holds a row of texts for each
 * screen, Klassen holds the C++ classes by name, and RegisterForms gives both to RegisterTable,
 * whose callback chooses the registration call for a row. The static gInitialisatie keeps the
 * function that starts this for a manager, and the entry points at the end only pass their call on
 * to it. Table and class list are kept by hand, so a new screen needs its header, its row and its
 * place in the list.
 */
#include "Regstaffreview.h"

#include "Frmcompetenties.h"
#include "Frmdienstverbandfuncties.h"
#include "Frmfunctiebeschrijvingevaluatie.h"
#include "Frmevaluatorlijsten.h"
#include "Frmfunctiedefinities.h"
#include "Frmopvolgingperperiode.h"
#include "Frmpersoneelopvolging.h"
#include "Frmpersoneelfunctiepersonalisatie.h"
#include "Frmpersoneeltest.h"
#include "Frmpersoneelvragenlijst.h"
#include "Frmpsevaluatoringroep.h"
#include "Frmpsevaluatieoverzicht.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regstaffreview {

namespace {

// The top menu of the rows that have one. Rows with Form true leave TopMenu empty, since
// RegisterForm takes no top menu.
constexpr auto cPersoneel = "Personeel";

// The order of the rows is the order of registration, so moving a row moves its menu entry.
// ClassName must be spelled exactly as the C++ class, because the class is found by that text; row
// 26 has no "Form" at its end because its class has none either. A bar in MenuPath separates the
// levels of the menu.
const QList<TRegistratie> cRegistraties = {
    {1, "TPSEvaluatieOverzichtISForm", "PS Permanente evaluatie Overzicht instellingen", false, "", ""},
    {2, "TPSEvaluatieOverzichtIMForm", "PS Permanente evaluatie Overzicht inrichtende macht", false, "", ""},
    {3, "TPSEvaluatieOverzichtPSIMForm", "PS Permanente evaluatie Overzicht personeelsleden inrichtende macht", false,
     "", ""},
    {4, "TPSEvaluatieOverzichtPSISForm", "PS Permanente evaluatie Overzicht personeelsleden instelling", false, "", ""},
    {5, "TBrowseTeEvaluerenPersonenForm", "Eval Overzicht te evalueren personen", false, "", ""},
    {6, "TPersoneelTestForm", "PS Evaluatieformulieren", false, cPersoneel,
     "Evaluatie gesubsidieerd personeel|Vragenlijsten"},
    {7, "TPersoneelTestVragenForm", "PS Test/Vragenlijst vragen", false, "", ""},
    {8, "TPSEvaluatorInGroepISForm", "Eval Evaluator instellen per instelling", false, cPersoneel,
     "Evaluatie gesubsidieerd personeel|Instellen evaluatoren per instelling"},
    {9, "TPSEvaluatorInGroepIMForm", "Eval Evaluator instellen per inrichtende macht", false, cPersoneel,
     "Evaluatie gesubsidieerd personeel|Instellen evaluatoren per inrichtende macht"},
    {10, "TBrowseEvaluatorenForm", "eval Overzicht evaluatoren per instelling", false, cPersoneel,
     "Evaluatie gesubsidieerd personeel|Overzicht evaluatoren per instelling"},
    {11, "TTeEvaluerenPersonenForm", "Eval Te evalueren personen", false, cPersoneel,
     "Evaluatie gesubsidieerd personeel|Mijn te evalueren personen"},
    {12, "TPersoneelOpvolgingForm", "Eval Personeel opvolging", false, "", ""},
    {13, "TPersoneelOpvolgingFendriForm", "Eval Personeel opvolging (Fendri)", false, "", ""},
    {14, "TMijnEvaluatieGesprekkenForm", "Eval Mijn evaluatiegesprekken", false, cPersoneel,
     "Evaluatie gesubsidieerd personeel|Mijn evaluatiegesprekken"},
    {15, "TPersoneelVragenlijstForm", "Eval Vragenlijst invullen", false, "", ""},
    {16, "TOpvolgingPerPeriodeForm", "PS Opvolging: overzicht gesprekken per periode", false, cPersoneel,
     "Evaluatie gesubsidieerd personeel|Overzicht geplande gesprekken in inrichtende macht"},
    {17, "TEvaluatorOpvolgingPerPeriodeForm", "PS Opvolging: Evaluator overzicht gesprekken per periode", false,
     cPersoneel, "Evaluatie gesubsidieerd personeel|Evaluator: Overzicht geplande evaluatiegesprekken"},
    {18, "TCompetentiesFicheForm", "Extra: Competenties", true, "", "E&xtra|Systeemgegevens|Competenties"},
    {19, "TFunctieDefinitiesForm", "Extra: Functiedefinities", true, "", "E&xtra|Systeemgegevens|Functiedefinities"},
    {20, "TFunctieDefinitieDetailsForm", "Extra: Functiedefinities - details", true, "", ""},
    {21, "TFunctieCompetentiesForm", "Extra: Functiedefinitie - competenties", true, "", ""},
    {22, "TPersoneelCompetentiesForm", "PS Functies personeelslid - competenties", true, "", ""},
    {23, "TDienstverbandFunctiesForm", "PS Dienstverband functies", true, "", ""},
    {24, "TPersoneelFunctiePersonalisatieForm", "Eval Personeel functie personalisatie", true, "", ""},
    {25, "TFunctieBeschrijvingEvaluatieForm", "Eval Evaluatie functiebeschrijving", false, "", ""},
    {26, "TPersoneelFunctieInGroep", "PS eval Toekennen functie aan personeelsleden", false, cPersoneel,
     "Evaluatie gesubsidieerd personeel|Toewijzen functie per instelling"},
};

// Static objects of one source file are constructed from top to bottom, so cRegistraties above is
// ready before this object exists. The lambda captures nothing and gets its manager as an argument
// when it is called.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

// Returns a reference to the static table, not a copy, so it stays valid as long as the module is
// loaded.
const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    // The order of the classes has no effect on the menus: the result is a hash, and the table
    // alone sets the order. A misspelled class is a compile error here, whereas in the table it is
    // only text.
    return FormClasses<TPSEvaluatieOverzichtISForm, TPSEvaluatieOverzichtIMForm,
                       TPSEvaluatieOverzichtPSIMForm, TPSEvaluatieOverzichtPSISForm, TPersoneelTestForm,
                       TPersoneelTestVragenForm, TPSEvaluatorInGroepISForm, TPSEvaluatorInGroepIMForm,
                       TPersoneelVragenlijstForm, TFunctieDefinitiesForm, TFunctieDefinitieDetailsForm,
                       TDienstverbandFunctiesForm, TPersoneelFunctieInGroep,
                       TPersoneelFunctiePersonalisatieForm, TCompetentiesFicheForm, TFunctieCompetentiesForm,
                       TPersoneelCompetentiesForm, TFunctieBeschrijvingEvaluatieForm, TPersoneelOpvolgingForm,
                       TPersoneelOpvolgingFendriForm, TBrowseEvaluatorenForm, TBrowseTeEvaluerenPersonenForm,
                       TTeEvaluerenPersonenForm, TMijnEvaluatieGesprekkenForm, TOpvolgingPerPeriodeForm,
                       TEvaluatorOpvolgingPerPeriodeForm>();
}

// The classes are a parameter, so a caller can register the table against another set than that of
// Klassen.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      // Row 18 goes to RegisterForm with its path alone, row 6 to
                      // RegisterModuleForm with its path and "Personeel". Note the argument order:
                      // the path comes before the top menu, the reverse of the fields in
                      // TRegistratie.
                      if (entry.Form)
                          manager.RegisterForm(found, module, S(entry.MenuPath));
                      else
                          manager.RegisterModuleForm(found, module, S(entry.MenuPath), S(entry.TopMenu));
                  });
}

void RegisterForms(TFormManager& manager) { RegisterForms(manager, Klassen()); }

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regstaffreview

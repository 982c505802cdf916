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

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterScreens(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    QHash<QString, TQumoFormClass> classes;
    const auto add = [&classes](const TQumoFormClass& formClass) { classes.insert(formClass.ClassName, formClass); };
    // The models, their parts and the institutions they hang under.
    add(FormClass<TDKOEvaluatieModelForm>());
    add(FormClass<TDKOEvaluatieInstellingenForm>());
    add(FormClass<TDKOEvaluatieModelOnderdelenForm>());
    // The criteria of a part and of a model.
    add(FormClass<TDKOEvaluatieCriteriaForm>());
    add(FormClass<TDKOEvaluatieModelCriteriaForm>());
    // The transfer to another school year and the period dates.
    add(FormClass<TDKOEvaluatiemodelOverdrachtForm>());
    add(FormClass<TDKOEvaluatiePeriodeDataForm>());
    // The sheets: filled in, listed per pupil and per teacher, unfinished
    // and printed per teacher.
    add(FormClass<TDKOLeerlingEvaluatieFichesForm>());
    add(FormClass<TDKOMijnEvaluatieFichesForm>());
    add(FormClass<TDKOPersoneelEvaluatieFichesForm>());
    add(FormClass<TDKOPersoneelMetEvaluatieFichesForm>());
    add(FormClass<TDKOInvullenEvaluatieFicheForm>());
    add(FormClass<TDKOAfdrukEvaluatieFichesForm>());
    add(FormClass<TDKONietAfgewerkteEvaluatieFichesForm>());
    // Assigning sheets: for a selection, by organised subject after the
    // model linked to it; and moving their points into the courses.
    add(FormClass<TDKOToekennenEvaluatieFichesForm>());
    add(FormClass<TDKOIngVakModelForm>());
    add(FormClass<TDKOEvaluatieFicheToekennenPerIVForm>());
    add(FormClass<TDKOVerzamelenPuntenEvaluatieForm>());
    // The numeric points per class and per teacher's individual subjects.
    add(FormClass<TDKOPuntenKlasForm>());
    add(FormClass<TDKOPuntenIndVakkenLeerkrachtForm>());
    // The evaluation reports per class, per teacher and per administrative group.
    add(FormClass<TDKOEvaluatieAfdrukRapportKlasForm>());
    add(FormClass<TDKOEvaluatieAfdrukRapportLKForm>());
    add(FormClass<TDKOEvaluatieAfdrukRapportAGForm>());
    // The exam lists with their jury and participants.
    add(FormClass<TDKOExamenLijstenForm>());
    add(FormClass<TDKOInstellingExamenlijstenForm>());
    add(FormClass<TDKOExamenlijstLeerlingenForm>());
    // The deliberation of a list's participants.
    add(FormClass<TDKOExamenlijstDeliberatieForm>());
    return classes;
}

void RegisterScreens(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    const QString module = S(ModuleName);
    manager.SetModuleCaption(module, S(ModuleCaption));
    for (const TRegistratie& entry : cRegistraties) {
        const auto found = classes.constFind(S(entry.ClassName));
        if (found == classes.constEnd())
            continue;
        const QString path = S(entry.MenuPath);
        manager.RegisterModuleForm(*found, module, path, path.isEmpty() ? QString() : S(TopMenu));
    }
}

void RegisterScreens(TFormManager& manager)
{
    RegisterScreens(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regartsassess

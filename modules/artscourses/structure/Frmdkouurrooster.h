/*
 * Declares three forms built to one pattern: lookups to choose a school and a teacher, client
 * datasets for the rows, actions to fetch and to clear, and a job id that starts at -1. Public
 * getters hand out the widgets, datasets and actions, while the steps that work on them stay
 * private. JobWaarden() gives the values for the server job, and DoSetMasterBrowser() is
 * overridden in each form to take up the browser's data source. The forms share no state, as each
 * has its own job id and datasets.
 */
#pragma once
// Three job screens of an arts school's lessons: "DKO Uurrooster" prints the
// timetable of the classes and individual lessons on a date (job 272) per
// teacher, class or establishment and writes it to the website; "DKO LL
// Lesmoment per leerkracht" edits, per teacher, the day, hours and
// establishment of each pupil's course (job 273); "DKO: Niet-klassikale
// lessen van leerkracht veranderen" moves a teacher's non-class lessons to
// another teacher from a date (job 410). Each keeps one job id for its life
// and cleans it before each new fetch.

#include "widgets/Qumodbform.h"

#include <QDate>

#include <memory>

// Forward declarations are enough because the classes below only hold and return pointers. Code
// that calls through a getter has to include the real header itself.
class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// Of the three forms this is the one that overrides DoBeforePrint() as well as the print
// parameters. It also keeps two client datasets for results, FRooster and FWebsite, so a change to
// fetching or clearing has to consider both.
class TDKOUurRoosterForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOUurRoosterForm)
public:
    static constexpr int JobDKOUurrooster = 272;

    explicit TDKOUurRoosterForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LEVestiging() const { return FLEVestiging; }
    TQumoLookupEdit* LELeerkracht() const { return FLELeerkracht; }
    QRadioButton* RBAlleVestigingen() const { return FRBAlle; }
    QRadioButton* RBAlleenVestiging() const { return FRBVestiging; }
    QDateEdit* EDatum() const { return FEDatum; }
    QTabWidget* Tabs() const { return FTabs; }
    TQumoClientDataSet* CDSUurrooster() const { return FRooster; }
    TQumoClientDataSet* CDSWebsite() const { return FWebsite; }
    // The form stays the owner. The pointer is null while FLeerkrachten is empty and dangles once
    // the form replaces the dataset or is destroyed, so callers should ask for it again instead of
    // storing it.
    TDataSet* Leerkrachten() const { return FLeerkrachten.get(); }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* ALeegmaken() const { return FALeegmaken; }
    QAction* AWegschrijven() const { return FAWegschrijven; }
    int JobID() const { return FJobID; }
    int SchoolID() const { return FSCID; }
    // Not a plain getter like SchoolID(). No field holds the present choice, since
    // FGevraagdeVestiging belongs to the result already fetched, and the two can differ once the
    // user picks something else.
    int VestigingID() const;
    // Job 272's values as the screen sends them now.
    QVariantList JobWaarden() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    void InstellingGekozen();
    void Ophalen();
    void Leegmaken();
    void Wegschrijven();
    void BouwLeerkrachten();
    void FilterLeerkracht();
    void TabGekozen(int index);
    void UpdateActies();
    void Vergrendel(bool vergrendeld);

    // The initialisers give every pointer and id a known value before the constructor body runs,
    // so a handler that fires during construction can test for null or -1.
    TQumoClientDataSet* FRooster = nullptr;
    TQumoClientDataSet* FWebsite = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    // The one dataset this class owns by itself. TDataSet is only forward declared here, and the
    // default deleter needs the complete type wherever the constructor or destructor of this class
    // is generated.
    std::unique_ptr<TDataSet> FLeerkrachten;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEVestiging = nullptr;
    TQumoLookupEdit* FLELeerkracht = nullptr;
    QRadioButton* FRBAlle = nullptr;
    QRadioButton* FRBVestiging = nullptr;
    QDateEdit* FEDatum = nullptr;
    QTabWidget* FTabs = nullptr;
    QToolButton* FBOphalen = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAWegschrijven = nullptr;
    int FJobID = -1;
    int FSCID = -1;
    int FGevraagdeVestiging = -1; // the establishment of the fetched result
};

// Overrides the print parameters but not DoBeforePrint(), so that step keeps the behaviour of the
// base form. FGewijzigd starts false and can be read from outside through Gewijzigd().
class TDKOLesmomentPerLeerkrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLesmomentPerLeerkrachtForm)
public:
    static constexpr int JobDKOLesmomenten = 273;

    explicit TDKOLesmomentPerLeerkrachtForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LELeerkracht() const { return FLELeerkracht; }
    QDateEdit* EDatum() const { return FEDatum; }
    TQumoClientDataSet* CDSLesmomenten() const { return FLesmomenten; }
    TQumoClientDataSet* CDSLeerkrachten() const { return FLeerkrachten; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* AUitvoeren() const { return FAUitvoeren; }
    QAction* ALeegmaken() const { return FALeegmaken; }
    int JobID() const { return FJobID; }
    int SchoolID() const { return FSCID; }
    bool Gewijzigd() const { return FGewijzigd; }
    QVariantList JobWaarden() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void InstellingGekozen();
    void HeropenLeerkrachten();
    void Ophalen();
    void Uitvoeren();
    void Leegmaken();
    void Geopend(TDataSet& dataSet);
    void UpdateActies();
    void Vergrendel(bool vergrendeld);

    TQumoClientDataSet* FLesmomenten = nullptr;
    TQumoClientDataSet* FLeerkrachten = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLELeerkracht = nullptr;
    QDateEdit* FEDatum = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FBOphalen = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAUitvoeren = nullptr;
    QAction* FALeegmaken = nullptr;
    int FJobID = -1;
    int FSCID = -1;
    // Held in 64 bits, unlike FJobID and FSCID. Passing it through an int would narrow the value.
    qint64 FVoorkeurLeerkracht = -1; // the browser's teacher
    bool FGewijzigd = false;
    bool FBezig = false; // "Van" is setting "Tot"
};

// Has two teacher lookups, FLELeerkracht and FLENaar, where the other forms have one, and
// JobWaarden() takes a flag for the same distinction. Neither print hook is overridden here.
class TTDKOWijzigNietKlassikaleLessenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTDKOWijzigNietKlassikaleLessenForm)
public:
    static constexpr int JobDKONietKlassikaleLessen = 410;

    explicit TTDKOWijzigNietKlassikaleLessenForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LELeerkracht() const { return FLELeerkracht; }
    TQumoLookupEdit* LENaarLeerkracht() const { return FLENaar; }
    QDateEdit* EVanaf() const { return FEVanaf; }
    QCheckBox* CBFichesVerhangen() const { return FCBFiches; }
    QLabel* LBNaarLeerkracht() const { return FLBNaar; }
    TQumoClientDataSet* CDSLessen() const { return FLessen; }
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* AUitvoeren() const { return FAUitvoeren; }
    QAction* ALeegmaken() const { return FALeegmaken; }
    QAction* AAllesSelecteren() const { return FAAlles; }
    QAction* ANietsSelecteren() const { return FANiets; }
    int JobID() const { return FJobID; }
    QVariantList JobWaarden(bool naar) const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingGekozen();
    void Ophalen();
    void Uitvoeren();
    void Leegmaken();
    void UpdateActies();
    // There is no FSCID member in this form, so the school id is obtained by this call each time
    // and cannot lag behind a stored copy.
    int SchoolID() const;

    TQumoClientDataSet* FLessen = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLELeerkracht = nullptr;
    TQumoLookupEdit* FLENaar = nullptr;
    QDateEdit* FEVanaf = nullptr;
    QCheckBox* FCBFiches = nullptr;
    QLabel* FLBNaar = nullptr;
    QToolButton* FBOphalen = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAUitvoeren = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    int FJobID = -1;
};

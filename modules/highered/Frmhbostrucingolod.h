#pragma once
// The course units an institution organised, one by one, with their lecturers
//
// THBOStrucIngOpleidingsOnderdeelForm ("Struc BVPK Ingerichte
// Opleidingsonderdelen") works per institution of the structure's
// institution list.
//
// The list shows the organised units within a period: the work year at
// first, the semester chosen at the top, or all of them with "Toon alles"
// (ticked when the screen opens on an institution list). "Fiche" edits the
// current unit: its semester sets its dates, its course unit its code and
// description, and its dates must lie within the semester (without one,
// within the work year). "Lectoren" adds and removes its lecturers among
// the institution's staff in service at the work date; the tab is refused
// while the unit is being edited.

#include "Frmhbolijstfiche.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBEdit;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TRecSelectionManager;
class THBOKeuzePaneel;

class THBOStrucIngOpleidingsOnderdeelForm : public THBOLijstFicheForm
{
    QUMO_FORM_CLASS(THBOStrucIngOpleidingsOnderdeelForm)
public:
    explicit THBOStrucIngOpleidingsOnderdeelForm(QWidget* parent = nullptr);
    ~THBOStrucIngOpleidingsOnderdeelForm() override;

    static constexpr int TabLectoren = TabTweede;

    TQumoClientDataSet* CDSIngericht() const { return FIngericht; }
    TQumoClientDataSet* CDSOnderdelen() const { return FOnderdelen; }
    TQumoClientDataSet* CDSLectoren() const { return FLectoren; }
    TQumoClientDataSet* CDSKandidaten() const { return FKandidaten; }
    TQumoParamClientDataset* CDSFilterSemesters() const { return FFilterSemesters; }
    QCheckBox* CBToonAlles() const { return FToonAlles; }
    TQumoCustomLookupEdit* LUFilterSemester() const { return FFilterSemester; }
    // The filter the list goes back to when "Toon alles" is cleared.
    const QString& HuidigeFilter() const { return FFilter; }

    // The lecturers' buttons.
    void LectorToevoegen();
    void LectorVerwijderen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void TweedeTabGetoond() override;

private:
    QWidget* BuildFiche();
    QWidget* BuildLectoren();
    void IngerichtAfterOpen();
    void IngerichtAfterInsert();
    void IngerichtBeforePost(TDataSet& dataSet);
    void SemesterVanRijGewijzigd();
    void OnderdeelVanRijGewijzigd();
    void FilterSemesterGekozen();
    void ToonAllesGewijzigd();
    void Filter(const QString& filter);
    void OpenLectoren();
    void ToonOmschrijvingen();
    void UpdateKnoppen();

    TQumoParamClientDataset* FFilterSemesters = nullptr;
    TQumoParamClientDataset* FSemesters = nullptr;
    TQumoClientDataSet* FOnderdelen = nullptr;
    TQumoClientDataSet* FIngericht = nullptr;
    TDataSource* FDSIngericht = nullptr;
    TQumoClientDataSet* FLectoren = nullptr;
    TDataSource* FDSLectoren = nullptr;
    TQumoClientDataSet* FKandidaten = nullptr;
    TDataSource* FDSKandidaten = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;

    TQumoCustomLookupEdit* FFilterSemester = nullptr;
    QCheckBox* FToonAlles = nullptr;
    QWidget* FFiche = nullptr;
    TQumoDBEdit* FCode = nullptr;
    TQumoLookupEdit* FSemesterLookup = nullptr;
    QLabel* FSemesterOmschrijving = nullptr;
    TQumoLookupEdit* FOnderdeelLookup = nullptr;
    QLabel* FOnderdeelOmschrijving = nullptr;
    THBOKeuzePaneel* FKeuze = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;

    QString FFilter;
};

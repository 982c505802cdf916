#pragma once
// Organising course units for a semester
//
// THBOStrucInrichtenOpleidingsOnderdeelForm ("Struc BVPK Inrichten
// Opleidingsonderdelen") works per institution of the structure's
// institution list.
//
// The semester at the top (the one of the work date at first) gives the
// period; the right list shows the units the institution organised in it,
// the left list every course unit. Adding a unit organises it for the
// semester: code and description are the semester's code, a blank and the
// unit's code or description, the period is the semester's. Each unit is
// organised once per period; removing asks nothing.

#include "widgets/Qumodbform.h"

#include <memory>

class QPushButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoParamClientDataset;
class TRecSelectionManager;
class THBOKeuzePaneel;

class THBOStrucInrichtenOpleidingsOnderdeelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(THBOStrucInrichtenOpleidingsOnderdeelForm)
public:
    explicit THBOStrucInrichtenOpleidingsOnderdeelForm(QWidget* parent = nullptr);
    ~THBOStrucInrichtenOpleidingsOnderdeelForm() override;

    TQumoParamClientDataset* CDSSemesters() const { return FSemesters; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FBeschikbaar; }
    TQumoClientDataSet* CDSIngericht() const { return FIngericht; }
    TQumoCustomLookupEdit* LUSemester() const { return FSemester; }
    THBOKeuzePaneel* Keuze() const { return FKeuze; }

    // The buttons' actions.
    void Toevoegen();
    void AllesToevoegen();
    void Verwijderen();
    void AllesVerwijderen();

protected:
    void InitDataModule() override;

private:
    void SemesterGekozen();
    void IngerichtBeforePost(TDataSet& dataSet);
    void UpdateKnoppen();

    TQumoParamClientDataset* FSemesters = nullptr;
    TQumoClientDataSet* FBeschikbaar = nullptr;
    TDataSource* FDSBeschikbaar = nullptr;
    TQumoClientDataSet* FIngericht = nullptr;
    TDataSource* FDSIngericht = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;

    TQumoCustomLookupEdit* FSemester = nullptr;
    THBOKeuzePaneel* FKeuze = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FAllesToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
    QPushButton* FAllesVerwijderen = nullptr;
};

#pragma once
// The study certificates of an institution's pupils for the department's
// pupil register (job 413): who can be registered now, later or not at
// all, who has no certificate, the calls already known, and queueing the
// chosen pupils' certificates with the errors of those that could not go.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDiscimusStudiebewijzenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiscimusStudiebewijzenForm)
public:
    explicit TDiscimusStudiebewijzenForm(QWidget* parent = nullptr);

    // The six row sets in tab order.
    enum TTab { tNu, tLater, tNiet, tZonder, tCommunicatie, tFouten };

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QComboBox* CBSchooljaar() const { return FCBSchooljaar; }
    QRadioButton* RBNieuw() const { return FRBNieuw; }
    QRadioButton* RBAlle() const { return FRBAlle; }
    TQumoLookupEdit* LEVestigingsplaats() const { return FLEVestiging; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BAlles() const { return FBAlles; }
    QPushButton* BNiets() const { return FBNiets; }
    QPushButton* BVersturen() const { return FBVersturen; }
    QCheckBox* CBEnkelFouten() const { return FCBEnkelFouten; }
    QTabWidget* PCTabs() const { return FTabs; }
    TQumoClientDataSet* RijSet(TTab tab) const { return FSets.at(tab); }
    TQumoDBgrid* Grid(TTab tab) const { return FGrids.at(tab); }
    bool FoutenZichtbaar() const;
    int JobID() const { return FJobID; }
    QVariantList JobWaarden() const;

    void Ophalen();
    void Versturen();
    void LeegMaken();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void ZetKeuzeAan(bool aan);
    void ToonFouten(bool zichtbaar);
    void UpdateKnoppen();
    void OpenSet(TTab tab);

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSVestigingen = nullptr;
    QList<TQumoClientDataSet*> FSets;
    QList<TQumoDBgrid*> FGrids;
    QList<QWidget*> FPaginas;
    TDataSource* FDSActief = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QComboBox* FCBSchooljaar = nullptr;
    QRadioButton* FRBNieuw = nullptr;
    QRadioButton* FRBAlle = nullptr;
    TQumoLookupEdit* FLEVestiging = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QPushButton* FBVersturen = nullptr;
    QCheckBox* FCBEnkelFouten = nullptr;
    QTabWidget* FTabs = nullptr;
    int FJobID = -1;
    bool FGetoond = false;
};

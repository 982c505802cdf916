#pragma once
// The in-service trainings of a staff member (tab "Fiche") with, per
// service contract, whether it took place during the teaching assignment,
// its relevance, what the school paid and whether he was replaced (tab
// "Details"). The record actions work on the list of the tab in front; a
// tab cannot be left while its row is being edited.
//
// Bits of VTO_FLAGS: 0 the staff member pays, 1 pays partly, 2 sessions of
// a full day; of VTD_FLAGS: 0 the school pays, 1 pays partly, 2 replaced,
// 3 partly replaced. A cleared "pays" clears "partly" and the amount; a
// detail outside the teaching assignment is never replaced.

#include "widgets/Qumodbform.h"

class QComboBox;
class QLabel;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;

class TPersoneelVormingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelVormingenForm)
public:
    explicit TPersoneelVormingenForm(QWidget* parent = nullptr);
    ~TPersoneelVormingenForm() override;

    TQumoClientDataSet* CDSPersoneelVormingen() const { return FVormingen; }
    TQumoClientDataSet* CDSPersoneelVormDetail() const { return FDetails; }
    TQumoClientDataSet* CDSDienstverbanden() const { return FDienstverbanden; }

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void BuildFiche(QWidget* page);
    void BuildDetails(QWidget* page);
    void VormingenBeforePost(TDataSet& dataSet);
    void DetailBeforePost(TDataSet& dataSet);
    // Enabling and clearing that follow the flags.
    void VormingFlagsChanged();
    void DetailFlagsChanged();
    void DuurChanged(int index);
    void TabChanging(int index);
    bool TabMayChange() const;

    TQumoClientDataSet* FVormingen = nullptr;
    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FDienstverbanden = nullptr;
    TDataSource* FDSVormingen = nullptr;
    TDataSource* FDSDetails = nullptr;
    QLabel* FLNaam = nullptr;
    QTabWidget* FPCVorming = nullptr;
    int FTab = 0;
    TQumoDBgrid* FGRVormingen = nullptr;
    TQumoDBgrid* FGRDetails = nullptr;
    TQumoDBDateEdit* FEDVan = nullptr;
    TQumoDBDateEdit* FEDTot = nullptr;
    TQumoDBEdit* FEDAantal = nullptr;
    TQumoDBCheckFlags* FCBPersBetaalt = nullptr;
    TQumoDBCheckFlags* FCBPersGedeeltelijk = nullptr;
    TQumoDBEdit* FEDBedragPersoneel = nullptr;
    QComboBox* FCBDuur = nullptr;
    TQumoDBCheckFlags* FCBSchoolBetaalt = nullptr;
    TQumoDBCheckFlags* FCBSchoolGedeeltelijk = nullptr;
    TQumoDBEdit* FEDBedragSchool = nullptr;
    TQumoDBCheckFlags* FCBVervanging = nullptr;
    TQumoDBCheckFlags* FCBVervangingGedeeltelijk = nullptr;
    bool FInDuur = false;
    bool FInVormingFlags = false;
    bool FInDetailFlags = false;
};

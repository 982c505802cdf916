#pragma once
// The SEMU counts screen ("DKO Tellingen SEMU"): server job 279 counts, for
// a governing body and a school year (optionally one institution of the
// body), the options per course kind and tariff; the screen shows the body's, the institutions'
// and the locations' counts on three pages and prints the contractual
// declaration. The job id is taken at the first run and kept.

#include "widgets/Qumodbform.h"

class QAction;
class QTabWidget;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOTellingenSEMUForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOTellingenSEMUForm)
public:
    static constexpr int JobTellingSEMU = 279;

    explicit TDKOTellingenSEMUForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTellingSEMU() const { return FTelling; }
    TQumoClientDataSet* CDSSelectIS() const { return FInstellingen; }
    TQumoClientDataSet* CDSSelectSJ() const { return FSchooljaren; }
    TQumoLookupEdit* LEInrichtendeMacht() const { return FLEMacht; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QTabWidget* PCTellingSEMU() const { return FPagina; }
    QAction* AExecute() const { return FAExecute; }
    QAction* AClear() const { return FAClear; }
    QToolButton* BExecute() const { return FBExecute; }
    int JobID() const { return FJobID; }
    const QVariantList& JobData() const { return FJobData; }
    // Whether the page "Inrichtende macht" is offered.
    bool MachtPagina() const;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    void PrepareJobData();
    void CleanThisJob();
    void ZetFilter();
    void ZetTabs();
    void ZetKolommen();
    void ZetSchooljaar();
    void MachtChange();
    void Uitvoeren();
    void Leegmaken();
    void SetControlsEnabled();

    TQumoClientDataSet* FTelling = nullptr;
    TDataSource* FDSTelling = nullptr;
    TQumoClientDataSet* FMachten = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoLookupEdit* FLEMacht = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QTabWidget* FPagina = nullptr;
    QWidget* FTSInrichtendeMacht = nullptr;
    TQumoDBgrid* FGrids[3] = {nullptr, nullptr, nullptr};
    QAction* FAExecute = nullptr;
    QAction* FAClear = nullptr;
    QToolButton* FBExecute = nullptr;
    bool FVult = false;

    int FJobID = -1;
    QVariantList FJobData;
};

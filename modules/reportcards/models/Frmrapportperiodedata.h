#pragma once
// The dates of the report periods of a period model per school year,
// entered through server job 254: "&Ophalen" prepares the rows of the
// chosen school year, "&Verwerken" stores the edited dates, "&Leegmaken"
// drops them. The screen follows the period model of its master.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QPointer>

class QAction;
class QMdiSubWindow;
class QPushButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TRapportPeriodeDataForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TRapportPeriodeDataForm)
public:
    explicit TRapportPeriodeDataForm(QWidget* parent = nullptr);
    ~TRapportPeriodeDataForm() override;

    TQumoClientDataSet* CDSData() const { return FData; }
    TQumoClientDataSet* CDSSchooljaar() const { return FSchooljaren; }
    TQumoCustomLookupEdit* LEschooljaar() const { return FLESchooljaar; }
    int JobID() const { return FJobID; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;
    void DiscardChanges() override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Follows the master's period models: the fetch is possible on a model.
    void WatchModelSource(TDataSource* source);
    int MasterModelID() const;
    bool DatesOpen() const;
    bool HasUnappliedChanges() const;
    void UpdateActions();
    void AFetchExecute();
    void AProcessExecute();
    void AClearExecute();
    void BExecuteClick();
    void ValidateDatum(TField& field) const;
    void Activated();
    void Deactivated();
    void CloseDates();

    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FData = nullptr;
    TDataSource* FDSData = nullptr;
    TDataSource* FModelSource = nullptr;
    int FModelObserver = 0;
    int FModelFree = 0;
    TQumoCustomLookupEdit* FLESchooljaar = nullptr;
    TQumoDBgrid* FGRData = nullptr;
    TQumoDBDateEdit* FEDatum = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FAProcess = nullptr;
    QAction* FAClear = nullptr;
    QPushButton* FBExecute = nullptr;
    QPushButton* FBClear = nullptr;
    int FJobID = -1;
    int FSchooljaarID = -1;
    int FPeriodeModelID = -1;
    QDate FLaagste;
    QDate FHoogste;
    bool FVragen = false;
    // The window of the main window's area the screen lives in, whose
    // activation is the screen's.
    QPointer<QMdiSubWindow> FSubWindow;
};

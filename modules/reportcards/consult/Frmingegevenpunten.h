#pragma once
// How many grades were entered per class and subject part in one period of
// a period model, against how many are expected, so that missing grades can
// be chased before report cards are printed. One button walks through
// "&Klassen ophalen" (job 14), "Punten ophalen" (job 104 over the ticked
// classes) and "Leegmaken"; one job id serves the screen's whole life.

#include "widgets/Qumodbform.h"

class QAction;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TIngegevenPuntenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIngegevenPuntenForm)
public:
    explicit TIngegevenPuntenForm(QWidget* parent = nullptr);
    ~TIngegevenPuntenForm() override;

    TQumoClientDataSet* CDSKLassen = nullptr;
    TQumoClientDataSet* CDSResult = nullptr;
    TQumoClientDataSet* CDSSelectPeriodeModel = nullptr;
    TQumoClientDataSet* CDSSelectPeriode = nullptr;
    int JobID() const { return FJobID; }
    int ISID() const { return FISID; }
    int MPID() const { return FMPID; }
    int PEID() const { return FPEID; }
    // Whether the result page is the one shown.
    bool ToontResultaat() const;

    void GetGlobalParams(QStringList& params) override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void UpdateActions();
    void InstellingGekozen();
    void HerlaadPeriodeModellen();
    void PeriodeModelGekozen();
    void APrepareExecute();
    void AExecuteExecute();
    void AClearExecute();
    void Selecteer(bool selected);

    TQumoClientDataSet* FInstellingen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSResult = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoCustomLookupEdit* FLEPeriodeModel = nullptr;
    TQumoCustomLookupEdit* FLEPeriode = nullptr;
    QSpinBox* FSETresHold = nullptr;
    QStackedWidget* FPaginas = nullptr;
    QWidget* FPKlassen = nullptr;
    QWidget* FPResult = nullptr;
    TQumoDBgrid* FGKlassen = nullptr;
    TQumoDBgrid* FGResult = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FAClear = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    QToolButton* FBExecute = nullptr;
    int FISID = -1;
    int FMPID = -1;
    int FPEID = -1;
    int FJobID = -1;
    int FModellenVoorIS = -1;
    bool FGebonden = false;
};

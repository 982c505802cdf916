#pragma once
// Older-format report sheets for many points models of one institution in
// one run: "Voor&bereiden" lists the institution's old-model points models,
// the user ticks some, "Aan&maken" asks the generation options once and
// writes a generated sheet into MU_SPREADSHEET of every ticked model (the
// report-sheet stream as it is, not compressed). The run stops at the first
// model that fails; the models before it keep their new sheets.

#include "widgets/Qumodbform.h"

#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QToolButton;
class QWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TRapportGenOptionsForm;

class TSpreadSheetInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSpreadSheetInGroepForm)
public:
    explicit TSpreadSheetInGroepForm(QWidget* parent = nullptr);
    ~TSpreadSheetInGroepForm() override;

    TQumoClientDataSet* CDSPuntenModellen() const { return FModellen; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    // The texts the progress label showed during the last run, in order.
    const QStringList& Voortgang() const { return FVoortgang; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;

private:
    void UpdateActions();
    void AVoorbereidenExecute();
    void AAanmakenExecute();
    void AAnnulerenExecute();
    void Selecteer(bool alles);
    void GenereerModel(int muID);

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FSpreadSheet = nullptr;
    TDataSource* FDSModellen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FInstellingNaam = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAAanmaken = nullptr;
    QAction* FAAnnuleren = nullptr;
    QAction* FAAlle = nullptr;
    QAction* FAGeen = nullptr;
    QToolButton* FBUitvoeren = nullptr;
    QWidget* FProgress = nullptr;
    QLabel* FProgressLabel = nullptr;
    QProgressBar* FProgressBar = nullptr;
    std::unique_ptr<TRapportGenOptionsForm> FOptions;
    QStringList FVoortgang;
    int FISID = -1;
};

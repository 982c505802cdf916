#pragma once
// "DKO Terug te betalen bedragen": the pupils of the school the master
// list is on whose payments exceed what they owe on the work date, as
// server job 247 prepares them ("DSPDKOVerschuldigdeBedragen"), with their
// bank account, the enrolment fees, what they paid and what is due. Each
// opening of the list prepares the job on a new id and cleans the one
// before, so the screen holds one prepared job; "Afdrukken" marks the rows
// the report prints.

#include "Voorbereidejob.h"
#include "widgets/Qumodbform.h"

class QPushButton;
class TQumoClientDataSet;
class TQumoDBgrid;

class TDKOTerugTeBetalenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOTerugTeBetalenForm)
public:
    explicit TDKOTerugTeBetalenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDKOVerschuldigdeBedragen() const { return FBedragen; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }
    int JobID() const { return FJob.JobID(); }
    int SCID() const { return FSCID; }

    // Prepares job 247 for the master's school anew and reopens the list.
    void Openen();
    void Selecteer(bool afdrukken);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;

private:
    void UpdateKnoppen();

    TQumoClientDataSet* FBedragen = nullptr;
    TDataSource* FDSBedragen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    int FSCID = -1;
    TVoorbereideJob FJob;
};

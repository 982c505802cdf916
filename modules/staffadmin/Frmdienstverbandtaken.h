#pragma once
// Extra tasks of a service contract (type: code table "DVMT"): each runs
// from a date to a date within the contract.

#include "Frmdienstverbandmemo.h"

class TDienstverbandTakenForm : public TDienstverbandMemoForm
{
    QUMO_FORM_CLASS(TDienstverbandTakenForm)
public:
    explicit TDienstverbandTakenForm(QWidget* parent = nullptr);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void NewRecord(TDataSet& dataSet) override;

private:
    void BeforePost(TDataSet& dataSet);

    TDataSource* FDienstVerband = nullptr;
};

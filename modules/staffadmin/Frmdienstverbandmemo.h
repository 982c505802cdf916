#pragma once
// Memos of a service contract (type: code table "DVMM"), the latest first.
// Where the database is kept for the city's education (mtVendal) a memo
// is a medical examination: only its type and date count, and a new one
// is stored with a single blank as description.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoParamClientDataset;

class TDienstverbandMemoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDienstverbandMemoForm)
public:
    explicit TDienstverbandMemoForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDienstverbandMemo() const { return FMemo; }

protected:
    // The record kind of the rows (0 memos, 1 extra tasks) and their code
    // table.
    TDienstverbandMemoForm(QWidget* parent, int typeRecord, const char* typeList);
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    virtual void NewRecord(TDataSet& dataSet);

    TQumoClientDataSet* FMemo = nullptr;
    TDataSource* FSource = nullptr;
    TQumoParamClientDataset* FTypes = nullptr;
    int FTypeRecord = 0;
    bool FVendal = false;
};

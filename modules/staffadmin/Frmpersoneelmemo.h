#pragma once
// Dated, typed memos of a staff member (type: code table "PSMM"), the
// latest first; a memo is deleted without a question.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoParamClientDataset;

class TPersoneelMemoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelMemoForm)
public:
    explicit TPersoneelMemoForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;
    bool ConfirmDelete(TDataSet& dataSet) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FMemo = nullptr;
    TDataSource* FSource = nullptr;
    TQumoParamClientDataset* FTypes = nullptr;
};

#pragma once
// The diplomas and certificates of a staff member, in his own order, with
// two free fields whose text may be a web address (opened only when it is
// an http or https address). Captions of the flags and free fields: code
// tables "PDFVC" and "PDVVC".

#include "widgets/Qumodbform.h"

class QAction;
class QLineEdit;
class TQumoClientDataSet;
class TQumoParamClientDataset;

class TPersoneelDiplomaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelDiplomaForm)
public:
    explicit TPersoneelDiplomaForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersoneelDiploma() const { return FDiploma; }
    // "Benamingen vrije velden ophalen".
    void RefreshCaptions();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void AfterInsert(TDataSet& dataSet);
    void AttachFields(TDataSet& dataSet);

    TQumoClientDataSet* FDiploma = nullptr;
    TDataSource* FSource = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FBewijzen = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    TQumoParamClientDataset* FVeldCaptions = nullptr;
    QWidget* FDetail = nullptr;
    bool FShown = false;
    int FAantal = 0;
};

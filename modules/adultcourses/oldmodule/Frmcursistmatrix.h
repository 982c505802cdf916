#pragma once
// "Curs Cursist M@trix gegevens" (tab "Intake gegevens"): the intake data
// of a participant of the older module that belong to the outside intake
// system M@trix, on the tabs "Personalia" and "Scholing", every editor in
// the M@trix colour of the preferences.
//
// A participant has at most one intake row: "Nieuw" is offered only while
// he has none (the server refuses a second one too), and rows are never
// deleted here. A new row belongs to the participant of the master and
// starts with informal knowledge of Dutch ("+") and no other education
// ("-").

#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoClientDataSet;

class TCursistMatrixForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCursistMatrixForm)
public:
    explicit TCursistMatrixForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSMatrix() const { return FMatrix; }

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void BuildControls();
    void AfterInsert(TDataSet& dataSet);

    TQumoClientDataSet* FMatrix = nullptr;
    TDataSource* FDSMatrix = nullptr;
    TQumoClientDataSet* FLanden = nullptr;
    TQumoClientDataSet* FCodesIS = nullptr;
    TQumoClientDataSet* FCodesRN = nullptr;
};

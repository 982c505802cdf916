#pragma once
// The calls made to the social-security declaration service (Dimona) about
// one internship declaration: each call with its status and the service's
// response (indented when it is JSON), and the details of the response.
//
//     TDimonaCallsDialog dialog(this);
//     dialog.Initialize(DMQumo(), dimID);
//     dialog.ShowModal();

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

class QPlainTextEdit;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TDimonaCallsDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDimonaCallsDialog)
public:
    explicit TDimonaCallsDialog(QWidget* parent = nullptr);
    ~TDimonaCallsDialog() override;

    // Loads the calls of the declaration on the session's connection and
    // shows the first.
    void Initialize(TDMQumo* aDataModule, int aDimID);

    // The response as the dialog shows it: indented JSON, or the text as
    // it is when it is no JSON.
    static QString ResponseText(const QString& response);

    TQumoClientDataSet* CDSWSCallOverview() const { return FCDSWSCallOverview; }
    TQumoClientDataSet* CDSWSCallDetail() const { return FCDSWSCallDetail; }
    TQumoDBgrid* GRCalls() const { return FGRCalls; }
    TQumoDBgrid* GRDetails() const { return FGRDetails; }
    QPlainTextEdit* MResponse() const { return FMResponse; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowCall();

    TQumoClientDataSet* FCDSWSCallOverview = nullptr;
    TQumoClientDataSet* FCDSWSCallDetail = nullptr;
    TQumoDBgrid* FGRCalls = nullptr;
    TQumoDBgrid* FGRDetails = nullptr;
    QPlainTextEdit* FMResponse = nullptr;
    bool FLoading = false;
};

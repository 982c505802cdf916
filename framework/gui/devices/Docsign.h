#pragma once
// Digital signing of documents through an outside signing service.
//
// The signing service the original program drove is not reachable from
// this platform. The dialogs keep their shape (the operations derived
// dialogs override, in the same order) so that screens and their derived
// dialogs build and run; Execute tells the user that digital signing is not
// available and returns false, and the screen carries on as after a cancel.
// GetJobData of a derived dialog can still be called and tested on its own.

#include "qumogui_export.h"

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;
class TDataSet;

// What a screen that offers signing of one document tells the dialog.
class QUMOGUI_EXPORT IDocSignParent
{
public:
    virtual ~IDocSignParent();
    virtual QString GetDialogClass() = 0;
    virtual QString PackageName(const QString& reportDefinition) = 0;
    virtual QString DocumentName(const QString& reportDefinition) = 0;
    virtual int GetPersoonID() = 0;
    virtual int GetDocumentSourceType() = 0;
    virtual int GetDocumentSourceId() = 0;
    virtual bool GetNeedNewPreviewOnTemplateSwitch() = 0;
    virtual void SetCurrentDSDID(int id) = 0;
    virtual void SetDocSignTemplateId(int id) = 0;
};

// What a screen that signs a batch tells the batch dialog.
class QUMOGUI_EXPORT IDocSignBatchSigner
{
public:
    virtual ~IDocSignBatchSigner();
};

namespace Docsign {
QUMOGUI_EXPORT extern const char* const NotAvailableText;
} // namespace Docsign

class QUMOGUI_EXPORT TDigitaalTekenenDlg
{
public:
    // owner: the screen (normally an IDocSignParent); loopDataset: the rows
    // of a series, or null for one document.
    TDigitaalTekenenDlg(QWidget* owner, TDataSet* loopDataset, const QString& reportDefinition);
    virtual ~TDigitaalTekenenDlg();
    TDigitaalTekenenDlg(const TDigitaalTekenenDlg&) = delete;
    TDigitaalTekenenDlg& operator=(const TDigitaalTekenenDlg&) = delete;

    virtual void DoInit() {}
    virtual void OpenDatasets() {}
    virtual QVariant GetJobData() { return QVariant(); }
    virtual void ShowPDF() {}
    virtual void GetAppParams() {}
    virtual void DoTemplateDetailsAfterOpen() {}
    virtual int GetPersonType() { return 0; }
    virtual void SetSignerParams(TDataSet& dataset);

    // Tells the user that signing is not available here; false.
    bool Execute();

    QWidget* Owner() const { return FOwner; }
    TDataSet* LoopDataset() const { return FLoopDataset; }
    const QString& ReportDefinition() const { return FReportDefinition; }
    const QString& GetCaption() const { return FCaption; }
    void SetCaption(const QString& value) { FCaption = value; }

private:
    QWidget* FOwner;
    TDataSet* FLoopDataset;
    QString FReportDefinition;
    QString FCaption;
};

class QUMOGUI_EXPORT TDocSignBatchSignerDlg
{
public:
    explicit TDocSignBatchSignerDlg(QWidget* owner);
    virtual ~TDocSignBatchSignerDlg();
    TDocSignBatchSignerDlg(const TDocSignBatchSignerDlg&) = delete;
    TDocSignBatchSignerDlg& operator=(const TDocSignBatchSignerDlg&) = delete;

    virtual void Init() {}
    virtual void OpenApp() {}
    virtual void SetSignerParams(TDataSet& dataset);

    // Tells the user that signing is not available here; false.
    bool Execute();

    QWidget* Owner() const { return FOwner; }
    const QString& GetCaption() const { return FCaption; }
    void SetCaption(const QString& value) { FCaption = value; }

private:
    QWidget* FOwner;
    QString FCaption;
};

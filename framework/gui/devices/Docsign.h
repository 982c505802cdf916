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

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;
class TDataSet;
class TQumoClientDataSet;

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
    // The batch dialog class to use (Docsign::RegisterBatchDialogClass);
    // empty: the screen signs no batches.
    virtual QString GetDocSignDialogClass() { return QString(); }
    virtual int GetDocSignBatchType() { return 0; }
    // The document type of the batch in the code table (its id and code).
    virtual void GetDocumentSourceType(TDataSet& codeTable, int& id, QString& code)
    {
        (void)codeTable;
        id = -1;
        code.clear();
    }
};

namespace Docsign {
QUMOGUI_EXPORT extern const char* const NotAvailableText;
} // namespace Docsign

// The request that starts one signing package (server job 502), as the
// signing service reads it: a JSON object whose members always come in the
// order of the declarations below.
struct QUMOGUI_EXPORT TDocSignSigner
{
    int PersoonID = 0;
    int SignerType = 0;
    QString Email;
    QVariant EmailTag;
};

struct QUMOGUI_EXPORT TDocSignDocument
{
    int DocumentSourceType = 0;
    int DocumentSourceID = 0;
    int PersonType = 0;
    int PersoonID = 0;
    QString DocumentName;
};

struct QUMOGUI_EXPORT TDocSignInitPackageRequest
{
    int UserID = 0;
    int DocSignAppID = 0;
    QString PackageName;
    int TemplateID = 0;
    QList<TDocSignSigner> Signers;
    QList<TDocSignDocument> Documents;
    bool MailOnCompletion = false;
    bool SendReminders = false;
    QDate StartDate;
    QDate ExpiryDate;

    // Compact JSON; dates "yyyy-mm-dd", a missing date null.
    QString ToJsonString() const;
};

// One batch for the signing service: the documents of one kind, each in a
// package of its own, all signed by the same signers. The JSON members
// come in the order of the declarations.
struct QUMOGUI_EXPORT TDocSignBatchPackage
{
    QString PackageName;
    int DocumentSourceID = 0;
    int PersoonID = 0;
    // The report parameters of the package's document, as name=value.
    QStringList ReportParams;

    void AddReportParam(const QString& name, const QString& value);
};

class QUMOGUI_EXPORT TDocSignBatchDataRequest
{
public:
    TDocSignBatchDataRequest(int personType, const QString& documentType, const QString& reportDefinition,
                             const QString& documentName);

    int PersonType = 0;
    QString DocumentType;
    QString ReportDefinition;
    QString DocumentName;
    // The packages are published to the stakeholders once signed.
    bool PublishOnCompletion = true;
    QList<TDocSignSigner> Signers;
    QList<TDocSignBatchPackage> Packages;

    void AddSigner(int persoonID, int signerType);
    // The package added, to give it its report parameters.
    TDocSignBatchPackage& AddPackage(const QString& packageName, int documentSourceID, int persoonID);

    // Compact JSON.
    QString ToJsonString() const;
};

// What the application server needs to mail the signers or stakeholders
// of signing packages again, or to set or clear their dates (server job
// 502): the package ids comma-separated, the kind of person (0 none, 1
// signers, 2 stakeholders) and a moment. The JSON members come in this
// order: "PackageIDs", "PersonType", "Date" (ISO 8601 without zone, null
// when not set).
struct QUMOGUI_EXPORT TDocSignMailJobdataRequest
{
    QString PackageIDs;
    quint8 PersonType = 0;
    QDateTime Date;

    // Compact JSON.
    QString ToJsonString() const;
};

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
    // Opens the list of signing applications (after GetAppParams).
    virtual void OpenDatasets();
    virtual QVariant GetJobData() { return QVariant(); }
    virtual void ShowPDF() {}
    // Sets the parameters of the signing-application list; the base gives
    // "UserID" the signed-in user when the list has it.
    virtual void GetAppParams();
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

    // The signing applications the user may choose (provider set by the
    // derived dialog).
    TQumoClientDataSet& AppDataSet() { return *FApp; }
    // The details of the chosen template as the signing service gives them
    // (field DTD_SEARCHTEXT: the texts the template places signatures on).
    TDataSet& TemplateDetails() { return *FTemplateDetails; }
    // Puts new detail rows in place and runs DoTemplateDetailsAfterOpen.
    void SetTemplateDetails(const QStringList& searchTexts);

    // The dialog's own choices.
    int TemplateID() const { return FTemplateID; }
    void SetTemplateID(int id) { FTemplateID = id; }
    int DocSignAppID() const { return FDocSignAppID; }
    void SetDocSignAppID(int id) { FDocSignAppID = id; }
    // The person (GetPersoonID of the owner) signs too.
    bool NeedPersonSigner() const { return FNeedPersonSigner; }
    void SetNeedPersonSigner(bool value) { FNeedPersonSigner = value; }
    const QString& SignerEmail() const { return FSignerEmail; }
    const QVariant& SignerEmailTag() const { return FSignerEmailTag; }
    void SetSignerEmail(const QString& email, const QVariant& tag = QVariant());
    bool MailOnCompletion() const { return FMailOnCompletion; }
    void SetMailOnCompletion(bool value) { FMailOnCompletion = value; }
    bool SendReminders() const { return FSendReminders; }
    void SetSendReminders(bool value) { FSendReminders = value; }
    const QDate& StartDate() const { return FStartDate; }
    void SetStartDate(const QDate& value) { FStartDate = value; }
    const QDate& ExpiryDate() const { return FExpiryDate; }
    void SetExpiryDate(const QDate& value) { FExpiryDate = value; }

protected:
    // Opens an e-mail list for the person ("PERSOONID") and takes the first
    // address (field EMAIL) and its row number as tag; empty when none.
    void OpenAndSetEmail(TQumoClientDataSet& emails, int persoonID, QString& email, QVariant& tag);

private:
    QWidget* FOwner;
    TDataSet* FLoopDataset;
    QString FReportDefinition;
    QString FCaption;
    std::unique_ptr<TQumoClientDataSet> FApp;
    std::unique_ptr<TDataSet> FTemplateDetails;
    int FTemplateID = 0;
    int FDocSignAppID = 0;
    bool FNeedPersonSigner = true;
    QString FSignerEmail;
    QVariant FSignerEmailTag;
    bool FMailOnCompletion = true;
    bool FSendReminders = true;
    QDate FStartDate;
    QDate FExpiryDate;
};

class QUMOGUI_EXPORT TDocSignBatchSignerDlg
{
public:
    explicit TDocSignBatchSignerDlg(QWidget* owner);
    virtual ~TDocSignBatchSignerDlg();
    TDocSignBatchSignerDlg(const TDocSignBatchSignerDlg&) = delete;
    TDocSignBatchSignerDlg& operator=(const TDocSignBatchSignerDlg&) = delete;

    virtual void Init() {}
    // Opens the list of signing applications; BeforeOpenApp runs first.
    virtual void OpenApp();
    virtual void SetSignerParams(TDataSet& dataset);

    // Tells the user that signing is not available here; false.
    bool Execute();

    QWidget* Owner() const { return FOwner; }
    const QString& GetCaption() const { return FCaption; }
    void SetCaption(const QString& value) { FCaption = value; }
    TQumoClientDataSet& AppDataSet() { return *FApp; }

protected:
    // The parameters of the signing-application list; the base gives
    // "UserID" the signed-in user when the list has it.
    virtual void BeforeOpenApp();

private:
    QWidget* FOwner;
    QString FCaption;
    std::unique_ptr<TQumoClientDataSet> FApp;
};

using TDocSignDialogFactory =
    std::function<std::unique_ptr<TDigitaalTekenenDlg>(QWidget* owner, TDataSet* loopDataset,
                                                       const QString& reportDefinition)>;

using TDocSignBatchDialogFactory =
    std::function<std::unique_ptr<TDocSignBatchSignerDlg>(QWidget* owner, const QStringList& batchRequests)>;

namespace Docsign {
// The batch dialogs by class name (IDocSignBatchSigner::GetDocSignDialogClass).
QUMOGUI_EXPORT void RegisterBatchDialogClass(const QString& className, TDocSignBatchDialogFactory factory);
QUMOGUI_EXPORT void UnregisterBatchDialogClass(const QString& className);
// Hands signing batches (one per document kind) to the batch dialog the
// owner names as IDocSignBatchSigner; an owner without that interface gets
// a client error. Answers what the dialog's Execute answered (the signing
// service is not reachable here: false).
QUMOGUI_EXPORT bool MakeDocSignBatch(QWidget* owner, const QList<TDocSignBatchDataRequest>& requests);
// Raises EClientError for a class that is not registered.
QUMOGUI_EXPORT std::unique_ptr<TDocSignBatchSignerDlg> CreateBatchDialog(const QString& className, QWidget* owner,
                                                                          const QStringList& batchRequests);
// The signing dialogs by class name (a screen's IDocSignParent names its
// dialog class with GetDialogClass).
QUMOGUI_EXPORT void RegisterDialogClass(const QString& className, TDocSignDialogFactory factory);
QUMOGUI_EXPORT void UnregisterDialogClass(const QString& className);
QUMOGUI_EXPORT bool IsDialogClassRegistered(const QString& className);
// Raises EClientError for a class that is not registered.
QUMOGUI_EXPORT std::unique_ptr<TDigitaalTekenenDlg> CreateDialog(const QString& className, QWidget* owner,
                                                                 TDataSet* loopDataset,
                                                                 const QString& reportDefinition);
// Offers the screen's report for signing through the dialog class its
// IDocSignParent names; a screen without that interface gets a client
// error. Answers what the dialog's Execute answered.
QUMOGUI_EXPORT bool SignReport(QWidget* owner, const QString& reportDefinition, TDataSet* loopDataset = nullptr);
} // namespace Docsign

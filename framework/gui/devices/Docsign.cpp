/*
 * Builds the JSON requests for the signing service and finds and runs the dialog that a screen
 * names for signing. SignReport and MakeDocSignBatch cast the owner widget to its signing
 * interface, ask it for a class name, let the factory registered under that name create the
 * dialog, and return what Execute answers. Two tables, one for single and one for batch dialogs,
 * live as long as the program and are keyed by upper-cased name, so a dialog class must be
 * registered before a screen asks for it. The base dialogs run on their owner's connection and
 * leave hooks for derived dialogs; their Execute shows a message and returns false.
 */
#include "devices/Docsign.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenconnection.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QWidget>

// Defined out of line so that the vtables and type information of the interfaces have one home in
// this library; the dynamic_casts in SignReport and MakeDocSignBatch depend on that type
// information.
IDocSignParent::~IDocSignParent() = default;
IDocSignBatchSigner::~IDocSignBatchSigner() = default;

namespace Docsign {
const char* const NotAvailableText = "Digitaal tekenen is niet beschikbaar op dit platform: "
                                     "de ondertekendienst kan vanuit dit programma niet bereikt worden.";
} // namespace Docsign

namespace {

// Members are written in the order given: QJsonObject would sort them.
class TOrderedJson
{
public:
    TOrderedJson& Add(const char* name, const QJsonValue& value)
    {
        return AddRaw(name, Encode(value));
    }
    // Takes text that is already JSON and inserts it unchanged. Nested arrays must come in this
    // way: through Add, "[1]" would be encoded again and arrive as a quoted string. A name added
    // twice is written twice.
    TOrderedJson& AddRaw(const char* name, const QString& json)
    {
        FText += (FText.isEmpty() ? QString() : QStringLiteral(",")) + Encode(QString::fromLatin1(name))
            + QLatin1Char(':') + json;
        return *this;
    }
    QString Text() const { return QLatin1Char('{') + FText + QLatin1Char('}'); }

    // QJsonDocument writes only arrays and objects, so a single value is wrapped in an array and
    // the outer brackets are cut off again: the text a"b gives ["a\"b"] and then "a\"b". Compact
    // format matters here, because indented output would leave line breaks around the value.
    static QString Encode(const QJsonValue& value)
    {
        const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        return array.mid(1, array.size() - 2);
    }

private:
    // The members so far, separated by commas and without the outer braces; Text adds those, so an
    // object without members gives "{}".
    QString FText;
};

// A default QJsonValue is null, so an invalid date stays in the object as null instead of being
// left out.
QJsonValue DateValue(const QDate& date)
{
    return date.isValid() ? QJsonValue(date.toString(QStringLiteral("yyyy-MM-dd"))) : QJsonValue();
}

// A static inside a function is created on first use, so a dialog class can register itself during
// static initialisation in another source file, whatever the order.
QHash<QString, TDocSignBatchDialogFactory>& BatchDialogClasses()
{
    static QHash<QString, TDocSignBatchDialogFactory> classes;
    return classes;
}

QHash<QString, TDocSignDialogFactory>& DialogClasses()
{
    static QHash<QString, TDocSignDialogFactory> classes;
    return classes;
}

// For lists whose query may lack the parameter: a missing one is skipped without an error.
void SetParamWhenPresent(TQumoClientDataSet& dataSet, const QString& name, const QVariant& value)
{
    if (TParam* param = dataSet.FindParam(name))
        param->SetValue(value);
}

// The dialogs read on their screen's connection.
void TakeOwnerConnection(TQumoClientDataSet& dataSet, QWidget* owner)
{
    // Without a connection for the owner, the dataset keeps the one it already had.
    if (auto connection = Screenconnection::Of(owner))
        dataSet.SetConnection(connection);
}

// Answers -1 when asking for the connection or its user throws a standard exception, so the list
// can still be opened, with -1 as its UserID.
int SignedInUser(TQumoClientDataSet& dataSet)
{
    try {
        return dataSet.GetConnection()->UserID();
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace

// Signers and documents are first built as separate JSON texts, because QJsonObject would lose the
// member order. An empty list becomes "[]", and a signer without an EmailTag gets null there,
// since an invalid QVariant converts to JSON null.
QString TDocSignInitPackageRequest::ToJsonString() const
{
    QStringList signers;
    for (const TDocSignSigner& s : Signers)
        signers << TOrderedJson()
                       .Add("PersoonID", s.PersoonID)
                       .Add("SignerType", s.SignerType)
                       .Add("Email", s.Email)
                       .Add("EmailTag", QJsonValue::fromVariant(s.EmailTag))
                       .Text();
    QStringList documents;
    for (const TDocSignDocument& d : Documents)
        documents << TOrderedJson()
                         .Add("DocumentSourceType", d.DocumentSourceType)
                         .Add("DocumentSourceID", d.DocumentSourceID)
                         .Add("PersonType", d.PersonType)
                         .Add("PersoonID", d.PersoonID)
                         .Add("DocumentName", d.DocumentName)
                         .Text();
    return TOrderedJson()
        .Add("UserID", UserID)
        .Add("DocSignAppID", DocSignAppID)
        .Add("PackageName", PackageName)
        .Add("TemplateID", TemplateID)
        .AddRaw("Signers", QLatin1Char('[') + signers.join(QLatin1Char(',')) + QLatin1Char(']'))
        .AddRaw("Documents", QLatin1Char('[') + documents.join(QLatin1Char(',')) + QLatin1Char(']'))
        .Add("MailOnCompletion", MailOnCompletion)
        .Add("SendReminders", SendReminders)
        .Add("StartDate", DateValue(StartDate))
        .Add("ExpiryDate", DateValue(ExpiryDate))
        .Text();
}

// Name and value are joined as they are: "JAAR" and "2024" give "JAAR=2024". Quotes and
// backslashes need no care here, as ToJsonString encodes the whole text. Adding the same name
// again keeps both entries.
void TDocSignBatchPackage::AddReportParam(const QString& name, const QString& value)
{
    ReportParams << name + QLatin1Char('=') + value;
}

TDocSignBatchDataRequest::TDocSignBatchDataRequest(int personType, const QString& documentType,
                                                   const QString& reportDefinition, const QString& documentName)
    : PersonType(personType)
    , DocumentType(documentType)
    , ReportDefinition(reportDefinition)
    , DocumentName(documentName)
{
}

// Email and EmailTag stay empty: the batch JSON carries only the person and the signer type.
void TDocSignBatchDataRequest::AddSigner(int persoonID, int signerType)
{
    TDocSignSigner signer;
    signer.PersoonID = persoonID;
    signer.SignerType = signerType;
    Signers << signer;
}

TDocSignBatchPackage& TDocSignBatchDataRequest::AddPackage(const QString& packageName, int documentSourceID,
                                                           int persoonID)
{
    TDocSignBatchPackage package;
    package.PackageName = packageName;
    package.DocumentSourceID = documentSourceID;
    package.PersoonID = persoonID;
    Packages << package;
    // The reference points into the Packages list, and a later AddPackage may move its elements.
    // Give a package its report parameters before adding the next one.
    return Packages.last();
}

// Unlike the dates of a package request, this moment keeps its time down to the millisecond, such
// as "2024-03-05T14:30:00.000". It is the clock time the QDateTime holds, with no conversion to
// another zone.
QString TDocSignMailJobdataRequest::ToJsonString() const
{
    return TOrderedJson()
        .Add("PackageIDs", PackageIDs)
        .Add("PersonType", int(PersonType))
        .Add("Date", Date.isValid() ? QJsonValue(Date.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")))
                                    : QJsonValue())
        .Text();
}

QString TDocSignBatchDataRequest::ToJsonString() const
{
    QStringList signers;
    for (const TDocSignSigner& s : Signers)
        signers << TOrderedJson().Add("PersoonID", s.PersoonID).Add("SignerType", s.SignerType).Text();
    QStringList packages;
    for (const TDocSignBatchPackage& p : Packages) {
        QStringList params;
        // Each parameter is encoded on its own, so a quote or comma in a value cannot break the
        // array: JAAR=2024 and TAAL=nl give ["JAAR=2024","TAAL=nl"].
        for (const QString& param : p.ReportParams)
            params << TOrderedJson::Encode(param);
        packages << TOrderedJson()
                        .Add("PackageName", p.PackageName)
                        .Add("DocumentSourceID", p.DocumentSourceID)
                        .Add("PersoonID", p.PersoonID)
                        .AddRaw("ReportParams", QLatin1Char('[') + params.join(QLatin1Char(',')) + QLatin1Char(']'))
                        .Text();
    }
    return TOrderedJson()
        .Add("PersonType", PersonType)
        .Add("DocumentType", DocumentType)
        .Add("ReportDefinition", ReportDefinition)
        .Add("DocumentName", DocumentName)
        .Add("PublishOnCompletion", PublishOnCompletion)
        .AddRaw("Signers", QLatin1Char('[') + signers.join(QLatin1Char(',')) + QLatin1Char(']'))
        .AddRaw("Packages", QLatin1Char('[') + packages.join(QLatin1Char(',')) + QLatin1Char(']'))
        .Text();
}

// Owner and loop dataset are kept as bare pointers and not deleted here, so they must outlive the
// dialog. The template details form a dataset in memory that is created at once, so
// SetTemplateDetails can fill it without opening anything first.
TDigitaalTekenenDlg::TDigitaalTekenenDlg(QWidget* owner, TDataSet* loopDataset, const QString& reportDefinition)
    : FOwner(owner)
    , FLoopDataset(loopDataset)
    , FReportDefinition(reportDefinition)
    , FApp(std::make_unique<TQumoClientDataSet>())
    , FTemplateDetails(std::make_unique<TDataSet>())
{
    // Must be done before OpenDatasets, because both the list and the user id in GetAppParams come
    // from this connection.
    TakeOwnerConnection(*FApp, owner);
    FTemplateDetails->FieldDefs().Add(QStringLiteral("DTD_SEARCHTEXT"), TFieldType::ftString, 100);
    FTemplateDetails->CreateDataSet();
}

// Defined here, where the dataset classes are complete types; the header only declares them, and
// unique_ptr needs the full type to delete its object.
TDigitaalTekenenDlg::~TDigitaalTekenenDlg() = default;

void TDigitaalTekenenDlg::SetSignerParams(TDataSet&)
{
}

void TDigitaalTekenenDlg::GetAppParams()
{
    SetParamWhenPresent(*FApp, QStringLiteral("UserID"), SignedInUser(*FApp));
}

void TDigitaalTekenenDlg::OpenDatasets()
{
    // Closed first so that a repeated call reads the list again with the parameters GetAppParams
    // sets, including those of a derived dialog's override.
    FApp->Close();
    GetAppParams();
    FApp->Open();
}

void TDigitaalTekenenDlg::SetTemplateDetails(const QStringList& searchTexts)
{
    FTemplateDetails->EmptyDataSet();
    for (const QString& text : searchTexts) {
        FTemplateDetails->Append();
        FTemplateDetails->FieldByName(QStringLiteral("DTD_SEARCHTEXT"))->SetAsString(text);
        FTemplateDetails->Post();
    }
    // Back to the first row, since adding rows leaves the dataset on the last one. The hook then
    // starts at the top; it also runs when searchTexts is empty and there are no rows.
    FTemplateDetails->First();
    DoTemplateDetailsAfterOpen();
}

void TDigitaalTekenenDlg::SetSignerEmail(const QString& email, const QVariant& tag)
{
    FSignerEmail = email;
    FSignerEmailTag = tag;
}

// The list must have a PERSOONID parameter and an EMAIL field. Which address counts as the first
// depends on the row order of the list itself. Without rows, email becomes empty and tag an
// invalid QVariant, so values from an earlier person do not linger.
void TDigitaalTekenenDlg::OpenAndSetEmail(TQumoClientDataSet& emails, int persoonID, QString& email, QVariant& tag)
{
    emails.Close();
    emails.ParamByName(QStringLiteral("PERSOONID"))->SetValue(persoonID);
    emails.Open();
    emails.First();
    email = emails.IsEmpty() ? QString() : emails.FieldByName(QStringLiteral("EMAIL"))->AsString();
    tag = emails.IsEmpty() ? QVariant() : QVariant(emails.RecNo());
}

// Not virtual: a call through the base class, as in SignReport, ends here whatever class the
// factory made. Derived dialogs can change only the hooks.
bool TDigitaalTekenenDlg::Execute()
{
    Qumodlg::ShowMessage(QString::fromUtf8(Docsign::NotAvailableText));
    return false;
}

TDocSignBatchSignerDlg::TDocSignBatchSignerDlg(QWidget* owner)
    : FOwner(owner)
    , FApp(std::make_unique<TQumoClientDataSet>())
{
    TakeOwnerConnection(*FApp, owner);
}

void TDocSignBatchSignerDlg::BeforeOpenApp()
{
    SetParamWhenPresent(*FApp, QStringLiteral("UserID"), SignedInUser(*FApp));
}

// Same order as TDigitaalTekenenDlg::OpenDatasets: BeforeOpenApp has to set the parameters while
// the list is closed, before Open reads them.
void TDocSignBatchSignerDlg::OpenApp()
{
    FApp->Close();
    BeforeOpenApp();
    FApp->Open();
}

TDocSignBatchSignerDlg::~TDocSignBatchSignerDlg() = default;

void TDocSignBatchSignerDlg::SetSignerParams(TDataSet&)
{
}

bool TDocSignBatchSignerDlg::Execute()
{
    Qumodlg::ShowMessage(QString::fromUtf8(Docsign::NotAvailableText));
    return false;
}

namespace Docsign {

// Names are stored in upper case and looked up the same way, so "TMyDlg" and "TMYDLG" are one
// class. Registering a name again replaces the earlier factory.
void RegisterBatchDialogClass(const QString& className, TDocSignBatchDialogFactory factory)
{
    BatchDialogClasses().insert(className.toUpper(), std::move(factory));
}

void UnregisterBatchDialogClass(const QString& className)
{
    BatchDialogClasses().remove(className.toUpper());
}

bool MakeDocSignBatch(QWidget* owner, const QList<TDocSignBatchDataRequest>& requests)
{
    // The interface is not related to QWidget, so the cast looks at the screen's actual class. A
    // null owner also gives null and ends in the client error, which must not return because
    // signer is used below.
    auto* signer = dynamic_cast<IDocSignBatchSigner*>(owner);
    if (!signer)
        Qumoutils::RaiseClientError(QStringLiteral("Dit scherm kan geen batch digitaal laten ondertekenen"));
    // The requests become JSON texts here, one per request and in the same order; the dialog sees
    // only these texts, not the request objects.
    QStringList batches;
    for (const TDocSignBatchDataRequest& request : requests)
        batches << request.ToJsonString();
    std::unique_ptr<TDocSignBatchSignerDlg> dialog = CreateBatchDialog(signer->GetDocSignDialogClass(), owner, batches);
    // Init runs after the factory has returned, when the dialog is fully constructed, so a derived
    // override is reached.
    dialog->Init();
    return dialog->Execute();
}

std::unique_ptr<TDocSignBatchSignerDlg> CreateBatchDialog(const QString& className, QWidget* owner,
                                                          const QStringList& batchRequests)
{
    const auto found = BatchDialogClasses().constFind(className.toUpper());
    if (found == BatchDialogClasses().constEnd())
        Qumoutils::RaiseClientError(QStringLiteral("Ondertekendialoog %1 is niet geregistreerd").arg(className));
    // The factory is called while it is still in the table, so it must not register or unregister
    // batch classes itself.
    return (*found)(owner, batchRequests);
}

void RegisterDialogClass(const QString& className, TDocSignDialogFactory factory)
{
    DialogClasses().insert(className.toUpper(), std::move(factory));
}

// Removing a name that is not registered does nothing.
void UnregisterDialogClass(const QString& className)
{
    DialogClasses().remove(className.toUpper());
}

bool IsDialogClassRegistered(const QString& className)
{
    return DialogClasses().contains(className.toUpper());
}

// Works like CreateBatchDialog but on the table of single dialogs, so the same class name may
// stand in both. The error message shows the name as the caller spelled it.
std::unique_ptr<TDigitaalTekenenDlg> CreateDialog(const QString& className, QWidget* owner, TDataSet* loopDataset,
                                                  const QString& reportDefinition)
{
    const auto it = DialogClasses().constFind(className.toUpper());
    if (it == DialogClasses().constEnd())
        Qumoutils::RaiseClientError(QStringLiteral("Ondertekendialoog %1 is niet geregistreerd").arg(className));
    return (*it)(owner, loopDataset, reportDefinition);
}

bool SignReport(QWidget* owner, const QString& reportDefinition, TDataSet* loopDataset)
{
    auto* parent = dynamic_cast<IDocSignParent*>(owner);
    if (!parent)
        Qumoutils::RaiseClientError(
            QStringLiteral("Interne fout: dit scherm kan geen documenten digitaal laten ondertekenen"));
    // The dialog belongs to this call and is destroyed on return, also when Execute throws. The
    // loop dataset is passed on as it is, with null for a single document.
    std::unique_ptr<TDigitaalTekenenDlg> dialog =
        CreateDialog(parent->GetDialogClass(), owner, loopDataset, reportDefinition);
    return dialog->Execute();
}

} // namespace Docsign

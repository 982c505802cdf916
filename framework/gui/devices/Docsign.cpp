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
    TOrderedJson& AddRaw(const char* name, const QString& json)
    {
        FText += (FText.isEmpty() ? QString() : QStringLiteral(",")) + Encode(QString::fromLatin1(name))
            + QLatin1Char(':') + json;
        return *this;
    }
    QString Text() const { return QLatin1Char('{') + FText + QLatin1Char('}'); }

    static QString Encode(const QJsonValue& value)
    {
        const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        return array.mid(1, array.size() - 2);
    }

private:
    QString FText;
};

QJsonValue DateValue(const QDate& date)
{
    return date.isValid() ? QJsonValue(date.toString(QStringLiteral("yyyy-MM-dd"))) : QJsonValue();
}

QHash<QString, TDocSignDialogFactory>& DialogClasses()
{
    static QHash<QString, TDocSignDialogFactory> classes;
    return classes;
}

void SetParamWhenPresent(TQumoClientDataSet& dataSet, const QString& name, const QVariant& value)
{
    if (TParam* param = dataSet.FindParam(name))
        param->SetValue(value);
}

// The dialogs read on their screen's connection.
void TakeOwnerConnection(TQumoClientDataSet& dataSet, QWidget* owner)
{
    if (auto connection = Screenconnection::Of(owner))
        dataSet.SetConnection(connection);
}

int SignedInUser(TQumoClientDataSet& dataSet)
{
    try {
        return dataSet.GetConnection()->UserID();
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace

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

TDigitaalTekenenDlg::TDigitaalTekenenDlg(QWidget* owner, TDataSet* loopDataset, const QString& reportDefinition)
    : FOwner(owner)
    , FLoopDataset(loopDataset)
    , FReportDefinition(reportDefinition)
    , FApp(std::make_unique<TQumoClientDataSet>())
    , FTemplateDetails(std::make_unique<TDataSet>())
{
    TakeOwnerConnection(*FApp, owner);
    FTemplateDetails->FieldDefs().Add(QStringLiteral("DTD_SEARCHTEXT"), TFieldType::ftString, 100);
    FTemplateDetails->CreateDataSet();
}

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
    FTemplateDetails->First();
    DoTemplateDetailsAfterOpen();
}

void TDigitaalTekenenDlg::SetSignerEmail(const QString& email, const QVariant& tag)
{
    FSignerEmail = email;
    FSignerEmailTag = tag;
}

void TDigitaalTekenenDlg::OpenAndSetEmail(TQumoClientDataSet& emails, int persoonID, QString& email, QVariant& tag)
{
    emails.Close();
    emails.ParamByName(QStringLiteral("PERSOONID"))->SetValue(persoonID);
    emails.Open();
    emails.First();
    email = emails.IsEmpty() ? QString() : emails.FieldByName(QStringLiteral("EMAIL"))->AsString();
    tag = emails.IsEmpty() ? QVariant() : QVariant(emails.RecNo());
}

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

void RegisterDialogClass(const QString& className, TDocSignDialogFactory factory)
{
    DialogClasses().insert(className.toUpper(), std::move(factory));
}

void UnregisterDialogClass(const QString& className)
{
    DialogClasses().remove(className.toUpper());
}

bool IsDialogClassRegistered(const QString& className)
{
    return DialogClasses().contains(className.toUpper());
}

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
    std::unique_ptr<TDigitaalTekenenDlg> dialog =
        CreateDialog(parent->GetDialogClass(), owner, loopDataset, reportDefinition);
    return dialog->Execute();
}

} // namespace Docsign

#include "widgets/Qumodbform.h"

#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Inifiles.h"

#include <QSet>

#include <utility>

namespace {

std::function<int(const TQumoDBForm& form)>& RightsResolver()
{
    static std::function<int(const TQumoDBForm& form)> resolver;
    return resolver;
}

bool IsEditing(const TDataSet* dataSet)
{
    return dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
}

} // namespace

TQumoDBForm::TQumoDBForm(QWidget* parent)
    : TQumoForm(parent)
{
}

TQumoDBForm::~TQumoDBForm() = default;

TDataSet* TQumoDBForm::MainDataSet() const
{
    return FMainDataSource ? FMainDataSource->DataSet() : nullptr;
}

// --- master browser

void TQumoDBForm::SetMasterBrowser(TDataSource* master)
{
    FMasterSource = master;
    DoSetMasterBrowser(master);
}

void TQumoDBForm::DoSetMasterBrowser(TDataSource* master)
{
    if (OnSetMasterBrowser)
        OnSetMasterBrowser(*this, master);
}

TDataSource* TQumoDBForm::FindDataSourceInChain(TDataSource* source, const QString& fieldName)
{
    // A chain that loops back (a master set on its own detail by mistake)
    // must not hang the search.
    QSet<const TDataSource*> seen;
    for (TDataSource* s = source; s && !seen.contains(s);) {
        seen.insert(s);
        TDataSet* dataSet = s->DataSet();
        if (!dataSet)
            return nullptr;
        if (dataSet->FindField(fieldName))
            return s;
        s = dataSet->MasterSource();
    }
    return nullptr;
}

TDataSource* TQumoDBForm::FindDataSourceWithField(TDataSource* source, const QString& fieldName,
                                                  bool throughMasterBrowsers) const
{
    if (TDataSource* found = FindDataSourceInChain(source, fieldName))
        return found;
    if (!throughMasterBrowsers)
        return nullptr;
    // Each screen's master browser source, from this screen back along the
    // screens each was opened from.
    QSet<const TQumoForm*> seen;
    for (const TQumoForm* form = this; form && !seen.contains(form); form = form->GetMasterBrowserForm()) {
        seen.insert(form);
        if (const auto* dbForm = dynamic_cast<const TQumoDBForm*>(form))
            if (TDataSource* found = FindDataSourceInChain(dbForm->FMasterSource, fieldName))
                return found;
    }
    return nullptr;
}

// --- links

void TQumoDBForm::AddFormLink(const QString& name, const QString& caption, const QString& formClassName,
                              bool isDefault)
{
    FFormLinks.append(TQumoFormLink{name, caption, formClassName, isDefault});
}

const TQumoFormLink* TQumoDBForm::FormLinkByName(const QString& name) const
{
    for (const TQumoFormLink& link : FFormLinks)
        if (link.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &link;
    return nullptr;
}

const TQumoFormLink* TQumoDBForm::DefaultFormLink() const
{
    for (const TQumoFormLink& link : FFormLinks)
        if (link.IsDefault)
            return &link;
    return FFormLinks.isEmpty() ? nullptr : &FFormLinks.first();
}

TQumoForm* TQumoDBForm::OpenFormLink(const QString& name)
{
    const TQumoFormLink* link = FormLinkByName(name);
    if (!link)
        Qumoutils::RaiseClientError(QStringLiteral("Koppeling %s bestaat niet"), {name});
    TQumoForm* form = Mgrdock::NewQumoForm(this, link->FormClassName, FMainDataSource);
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form))
        dbForm->CopySecurity(*this);
    Mgrdock::ShowQumoForm(*form);
    return form;
}

TQumoForm* TQumoDBForm::OpenDefaultFormLink()
{
    const TQumoFormLink* link = DefaultFormLink();
    return link ? OpenFormLink(link->Name) : nullptr;
}

// --- reports

void TQumoDBForm::AddReportDef(const QString& name, const QString& fileName, bool isDefault)
{
    FReportDefs.append(TQumoReportDef{name, fileName, isDefault});
}

const TQumoReportDef* TQumoDBForm::DefaultReportDef() const
{
    for (const TQumoReportDef& def : FReportDefs)
        if (def.IsDefault)
            return &def;
    return FReportDefs.isEmpty() ? nullptr : &FReportDefs.first();
}

QString TQumoDBForm::GetReportFileName(const QString& reportName)
{
    QString name = reportName;
    if (name.isEmpty())
        if (const TQumoReportDef* def = DefaultReportDef())
            name = def->Name;
    for (const TQumoReportDef& def : FReportDefs) {
        if (def.Name.compare(name, Qt::CaseInsensitive) == 0) {
            QString fileName = def.FileName;
            if (OnGetReportFileName)
                OnGetReportFileName(*this, fileName);
            return fileName;
        }
    }
    return TQumoForm::GetReportFileName(name);
}

bool TQumoDBForm::DoBeforePrint(const QString& reportName)
{
    if (FSaveOnPrint && IsEditing(MainDataSet()))
        SaveChanges();
    return TQumoForm::DoBeforePrint(reportName);
}

// --- rights

int TQumoDBForm::RightsMask() const
{
    if (FRightsMask >= 0)
        return FRightsMask;
    if (RightsResolver())
        return RightsResolver()(*this);
    const auto connection = FindConnection();
    return connection && connection->IsAdministrator() ? RightsAll : RightRead;
}

void TQumoDBForm::SetRightsResolver(std::function<int(const TQumoDBForm& form)> resolver)
{
    RightsResolver() = std::move(resolver);
}

bool TQumoDBForm::CanEdit() const
{
    return !FReadOnly && (RightsMask() & RightEdit) && (!OnCanEdit || OnCanEdit(const_cast<TQumoDBForm&>(*this)));
}

bool TQumoDBForm::CanInsert() const
{
    return !FReadOnly && (RightsMask() & RightInsert)
        && (!OnCanInsert || OnCanInsert(const_cast<TQumoDBForm&>(*this)));
}

bool TQumoDBForm::CanDelete() const
{
    return !FReadOnly && (RightsMask() & RightDelete)
        && (!OnCanDelete || OnCanDelete(const_cast<TQumoDBForm&>(*this)));
}

void TQumoDBForm::SetReadOnly(bool value)
{
    FReadOnly = value;
    if (TDataSet* dataSet = MainDataSet())
        dataSet->SetReadOnly(value);
}

void TQumoDBForm::CopySecurity(const TQumoDBForm& source)
{
    FRightsMask = source.RightsMask();
    if (source.ReadOnly())
        SetReadOnly(true);
}

TDataSet* TQumoDBForm::GetDatasetForParam(const QString& paramName)
{
    TDataSource* source = FindDataSourceWithField(FMainDataSource, paramName, true);
    return source ? source->DataSet() : nullptr;
}

// --- settings

void TQumoDBForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoForm::DoRestoreQumoFormSettings(ini, section);
    RestoreGridSettings(ini, section);
}

void TQumoDBForm::RestoreGridSettings(TCustomIniFile& ini, const QString& section)
{
    if (OnRestoreGridSettings)
        OnRestoreGridSettings(*this, ini, section);
}

// --- closing

bool TQumoDBForm::HasPendingChanges() const
{
    const TDataSet* dataSet = MainDataSet();
    if (!dataSet || !dataSet->Active())
        return false;
    if (IsEditing(dataSet) && dataSet->Modified())
        return true;
    return dataSet->ChangeCount() > 0;
}

TCloseQueryResult TQumoDBForm::CloseQuery()
{
    if (!HasPendingChanges())
        return TCloseQueryResult::cqDiscard;
    switch (Qumodlg::MessageDlg(QStringLiteral("De gegevens werden gewijzigd. Wijzigingen bewaren?"), mtConfirmation,
                                mbYesNoCancel)) {
    case mrYes:
        return TCloseQueryResult::cqSave;
    case mrNo:
        return TCloseQueryResult::cqDiscard;
    default:
        return TCloseQueryResult::cqCancel;
    }
}

void TQumoDBForm::SaveChanges()
{
    TDataSet* dataSet = MainDataSet();
    if (!dataSet || !dataSet->Active())
        return;
    auto* clientDataSet = dynamic_cast<TQumoClientDataSet*>(dataSet);
    if (IsEditing(dataSet)) {
        if (clientDataSet)
            clientDataSet->Post();
        else
            dataSet->Post();
    }
    if (clientDataSet && clientDataSet->ChangeCount() > 0 && clientDataSet->ApplyUpdates(0) > 0) {
        const auto& errors = clientDataSet->LastApplyErrors();
        Qumoutils::RaiseClientError(errors.isEmpty() ? QStringLiteral("De wijzigingen konden niet bewaard worden")
                                                     : errors.first().Message);
    }
}

void TQumoDBForm::DiscardChanges()
{
    TDataSet* dataSet = MainDataSet();
    if (!dataSet || !dataSet->Active())
        return;
    if (IsEditing(dataSet))
        dataSet->Cancel();
    if (dataSet->ChangeCount() > 0)
        dataSet->CancelUpdates();
}

#include "widgets/Scheduledjobform.h"

#include "comn/Qumoutils.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QPointer>

TQumoScheduledJobForm::TQumoScheduledJobForm(QWidget* parent)
    : TQumoForm(parent)
{
}

TQumoScheduledJobForm::~TQumoScheduledJobForm() = default;

QVariant TQumoScheduledJobForm::GetPrepareConfigData()
{
    return OnGetPrepareConfig ? OnGetPrepareConfig(*this) : FPrepareConfig;
}

void TQumoScheduledJobForm::SetPrepareConfigData(const QVariant& data)
{
    FPrepareConfig = data;
    if (OnSetPrepareConfig)
        OnSetPrepareConfig(*this, data);
}

QVariant TQumoScheduledJobForm::GetExecuteConfigData()
{
    return OnGetExecuteConfig ? OnGetExecuteConfig(*this) : FExecuteConfig;
}

void TQumoScheduledJobForm::SetExecuteConfigData(const QVariant& data)
{
    FExecuteConfig = data;
    if (OnSetExecuteConfig)
        OnSetExecuteConfig(*this, data);
}

QVariant TQumoScheduledJobForm::GetCleanConfigData()
{
    return OnGetCleanConfig ? OnGetCleanConfig(*this) : FCleanConfig;
}

void TQumoScheduledJobForm::SetCleanConfigData(const QVariant& data)
{
    FCleanConfig = data;
    if (OnSetCleanConfig)
        OnSetCleanConfig(*this, data);
}

bool TQumoScheduledJobForm::CanUseDefault()
{
    return OnCanUseDefault && OnCanUseDefault(*this);
}

const TQumoFormDef* TScheduledJobList::FindJobDialogDef(int jobNumber)
{
    if (jobNumber <= 0)
        return nullptr;
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->Kind == TQumoFormKind::fkDialog && def->Number == jobNumber)
            return def;
    return nullptr;
}

bool TScheduledJobList::HasDialog(int jobNumber)
{
    return FindJobDialogDef(jobNumber) != nullptr;
}

TQumoScheduledJobForm* TScheduledJobList::CreateDialog(QWidget* owner, int jobNumber) const
{
    const TQumoFormDef* def = FindJobDialogDef(jobNumber);
    if (!def)
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen configuratiescherm voor serverjob %d"), {jobNumber});
    TQumoForm* form = FormManager().CreateForm(owner, def->ClassName());
    auto* dialog = dynamic_cast<TQumoScheduledJobForm*>(form);
    if (!dialog) {
        delete form;
        Qumoutils::RaiseClientError(QStringLiteral("Interne fout: %s is geen configuratiescherm"),
                                    {def->ClassName()});
    }
    dialog->SetJobNumber(jobNumber);
    dialog->SetExecuteConfigData(Config(jobNumber));
    return dialog;
}

bool TScheduledJobList::Edit(QWidget* owner, int jobNumber)
{
    QPointer<TQumoScheduledJobForm> dialog = CreateDialog(owner, jobNumber);
    // The configuration is taken while the dialog closes: a dialog that
    // deletes itself on close is gone when ShowModal returns.
    bool kept = false;
    auto former = dialog->OnClose;
    dialog->OnClose = [this, &kept, former](TQumoForm& form) {
        if (former)
            former(form);
        auto& closing = static_cast<TQumoScheduledJobForm&>(form);
        if (closing.ModalResult() == mrOk) {
            Keep(closing);
            kept = true;
        }
    };
    dialog->ShowModal();
    if (dialog)
        delete dialog.data();
    return kept;
}

void TScheduledJobList::Keep(TQumoScheduledJobForm& dialog)
{
    FConfigs.insert(dialog.JobNumber(), dialog.GetExecuteConfigData());
}

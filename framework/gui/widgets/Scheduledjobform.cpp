#include "widgets/Scheduledjobform.h"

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

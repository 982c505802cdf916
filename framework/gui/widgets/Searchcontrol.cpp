#include "Searchcontrol.h"

#include "Qumodlg.h"
#include "db/Db.h"

#include <memory>

TCustomLookupForm::TCustomLookupForm(QWidget* parent) : TQumoForm(parent) {}

TCustomLookupForm::~TCustomLookupForm() = default;

QString TCustomLookupForm::GetEditFilter()
{
    return FEditFilter;
}

void TCustomLookupForm::SetEditFilter(const QString& filter)
{
    FEditFilter = filter;
}

void TCustomLookupForm::RestoreGridColumns(const QStringList&) {}

void TCustomLookupForm::SaveGridColumns(QStringList&) {}

void TCustomLookupForm::Init(TDataSource* source, const QString& displayField, const QString& keyField,
                             const QString&)
{
    FSource = source;
    FDisplayField = displayField;
    FKeyField = keyField;
}

void TCustomLookupForm::PositionKeyValue(const QVariant& value)
{
    TDataSet* dataSet = FSource ? FSource->DataSet() : nullptr;
    if (dataSet && dataSet->Active() && !FKeyField.isEmpty())
        dataSet->Locate(FKeyField, value);
}

void TCustomLookupForm::PositionKeyPress(QChar) {}

void TCustomLookupForm::ShowEmptyValue() {}

QString TCustomLookupForm::SearchField()
{
    return FDisplayField;
}

// --- TDBSearchControl --------------------------------------------------------------------

TDBSearchControl::TDBSearchControl(QWidget* parent) : TCustomSearchControl(parent)
{
    OnSearch = [this](qint64& id) { return RunLookup(id); };
}

TDBSearchControl::~TDBSearchControl() = default;

void TDBSearchControl::SetDataSource(TDataSource* source, const QString& keyField, const QString& displayField)
{
    FSource = source;
    SetLookupDataSet(source ? source->DataSet() : nullptr, keyField, displayField);
}

TQumoFormClass TDBSearchControl::LookupFormClass()
{
    TQumoFormClass formClass;
    if (OnAlternateLookup)
        OnAlternateLookup(this, formClass);
    if (!formClass.IsValid() && !FLookupFicheName.isEmpty())
        if (TQumoFormDef* def = FormManager().FindFormDef(FLookupFicheName))
            formClass = def->FormClass;
    return formClass;
}

bool TDBSearchControl::RunLookup(qint64& id)
{
    const TQumoFormClass formClass = LookupFormClass();
    std::unique_ptr<TQumoForm> form(formClass.IsValid() ? formClass.Create(window()) : nullptr);
    auto* lookup = dynamic_cast<TCustomLookupForm*>(form.get());
    TDataSet* dataSet = LookupDataSet();
    if (!lookup || !FSource || !dataSet)
        return RunSearchDialog(id);
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    if (form->ClassName().isEmpty())
        form->SetClassName(formClass.ClassName);
    form->InitializeForm();
    if (!DialogTitle().isEmpty() && form->Caption().isEmpty())
        form->SetCaption(DialogTitle());
    lookup->Init(FSource, DisplayField(), IDField(), QString());
    if (id >= 0)
        lookup->PositionKeyValue(QVariant(id));
    else
        lookup->ShowEmptyValue();
    if (form->ShowModal() != mrOk || !dataSet->Active() || dataSet->IsEmpty())
        return false;
    id = dataSet->FieldByName(IDField())->AsLargeInt();
    return true;
}

#include "widgets/Lookupform.h"

#include "db/Db.h"
#include "widgets/Dbgrid.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLookupForm::TLookupForm(QWidget* parent, TDataSource* source, const QString& displayField, const QString& keyField)
    : QDialog(parent), FSource(source), FDisplayField(displayField), FKeyField(keyField)
{
    setObjectName(QStringLiteral("LookupForm"));
    setWindowTitle(QStringLiteral("Zoeken"));
    auto* layout = new QVBoxLayout(this);
    FFilter = new QLineEdit(this);
    FFilter->setObjectName(QStringLiteral("EFilter"));
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(QStringLiteral("GLijst"));
    FGrid->SetReadOnly(true);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->SetDataSource(source);
    FGrid->OnDblClick = [this] { accept(); };
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FOK = buttons->button(QDialogButtonBox::Ok);
    FOK->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuleren"));
    layout->addWidget(FFilter);
    layout->addWidget(FGrid, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FFilter, &QLineEdit::textChanged, this, [this](const QString& text) { ApplyFilter(text); });
    resize(480, 360);
}

TLookupForm::~TLookupForm()
{
    FGrid->SetDataSource(nullptr);
}

void TLookupForm::ApplyFilter(const QString& text)
{
    TDataSet* ds = FSource ? FSource->DataSet() : nullptr;
    if (!ds)
        return;
    // A literal "contains" on the display field: the typed text is never
    // read as an expression.
    const QString needle = text.trimmed();
    const QString field = FDisplayField;
    if (needle.isEmpty()) {
        ds->OnFilterRecord = FOldFilter;
        ds->SetFiltered(FOldFiltered);
    } else {
        const TFilterRecordEvent own = FOldFiltered ? FOldFilter : TFilterRecordEvent();
        ds->OnFilterRecord = [needle, field, own](TDataSet& dataSet, bool& accept) {
            if (own) {
                own(dataSet, accept);
                if (!accept)
                    return;
            }
            TField* f = dataSet.FindField(field);
            accept = f && f->AsString().contains(needle, Qt::CaseInsensitive);
        };
        ds->SetFiltered(true);
    }
    ds->RefreshFilter();
    FGrid->Model().Invalidate();
}

bool TLookupForm::Execute()
{
    TDataSet* ds = FSource ? FSource->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return false;
    FOldFiltered = ds->Filtered();
    FOldFilter = ds->OnFilterRecord;
    const TFilterRecordEvent oldFilter = FOldFilter;
    const bool ok = exec() == QDialog::Accepted && !ds->IsEmpty();
    if (ok)
        FKey = ds->FieldByName(FKeyField)->Value();
    if (!FFilter->text().trimmed().isEmpty()) {
        const QVariant key = FKey;
        ds->OnFilterRecord = oldFilter;
        ds->SetFiltered(FOldFiltered);
        ds->RefreshFilter();
        if (ok)
            ds->Locate(FKeyField, key);
    }
    return ok;
}

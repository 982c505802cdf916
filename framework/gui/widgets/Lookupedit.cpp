#include "Lookupedit.h"

#include "Dbcontrols.h"
#include "Dbgrid.h"
#include "Qumodlg.h"
#include "db/Db.h"
#include "rtl/Rtlerrors.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

TQumoCustomLookupEdit::TQumoCustomLookupEdit(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)), FButton(new QToolButton(this))
{
    FEdit->setObjectName(QStringLiteral("Edit"));
    FButton->setObjectName(QStringLiteral("Button"));
    FButton->setText(QStringLiteral("..."));
    FButton->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(FEdit, 1);
    layout->addWidget(FButton);
    setFocusProxy(FEdit);
    connect(FEdit, &QLineEdit::editingFinished, this, [this] {
        if (!FLoading && FEdit->isModified()) {
            FEdit->setModified(false);
            LookupText(FEdit->text());
        }
    });
    connect(FButton, &QToolButton::clicked, this, [this] { Search(); });
}

TQumoCustomLookupEdit::~TQumoCustomLookupEdit() = default;

void TQumoCustomLookupEdit::SetLookupDataSet(TDataSet* dataSet, const QString& idField, const QString& displayField)
{
    FLookup = dataSet;
    FIDField = idField;
    FDisplayField = displayField;
    ShowID();
}

QString TQumoCustomLookupEdit::Text() const
{
    return FEdit->text();
}

void TQumoCustomLookupEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    FEdit->setReadOnly(value);
    FButton->setEnabled(!value);
}

void TQumoCustomLookupEdit::ShowID()
{
    QString text;
    if (FID >= 0 && FLookup && FLookup->Active() && !FDisplayField.isEmpty())
        text = FLookup->Lookup(FIDField, QVariant(FID), FDisplayField).toString();
    const bool wasLoading = FLoading;
    FLoading = true;
    FEdit->setText(text);
    FEdit->setModified(false);
    // The chosen value is shown whole: the box never stays narrower than it
    // (a school year squeezed to "2024-20" reads as another year).
    const int wanted = FEdit->fontMetrics().horizontalAdvance(text) + 16;
    if (wanted > FEdit->minimumWidth())
        FEdit->setMinimumWidth(wanted);
    FLoading = wasLoading;
}

void TQumoCustomLookupEdit::SetID(qint64 id, bool notify)
{
    const bool changed = id != FID;
    FID = id;
    ShowID();
    if (changed && notify)
        IDChanged();
}

void TQumoCustomLookupEdit::SetLookupID(qint64 id)
{
    if (id >= 0 && FLookup && FLookup->Active()
        && FLookup->Lookup(FIDField, QVariant(id), FIDField).isNull())
        id = -1;
    SetID(id < 0 ? -1 : id, true);
}

void TQumoCustomLookupEdit::IDChanged()
{
    if (OnChange)
        OnChange();
}

bool TQumoCustomLookupEdit::LookupText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !FLookup || !FLookup->Active()) {
        SetID(-1, true);
        return false;
    }
    try {
        if (FLookup->Locate(FDisplayField, trimmed, loCaseInsensitive | loPartialKey)) {
            SetID(FLookup->FieldByName(FIDField)->AsLargeInt(), true);
            return true;
        }
    } catch (const Exception& e) {
        qWarning().noquote() << "Opzoeken mislukt:" << e.Message();
    }
    SetID(-1, true);
    return false;
}

bool TQumoCustomLookupEdit::Search()
{
    if (FReadOnly)
        return false;
    qint64 id = FID;
    if (OnDropDown)
        OnDropDown(id);
    const bool chosen = OnSearch ? OnSearch(id) : RunSearchDialog(id);
    if (chosen)
        SetLookupID(id);
    return chosen;
}

bool TQumoCustomLookupEdit::RunSearchDialog(qint64& id)
{
    if (!FLookup || !FLookup->Active())
        return false;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgZoeken"));
    dialog.setWindowTitle(FSearchTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* filter = new QLineEdit(&dialog);
    filter->setObjectName(QStringLiteral("EDZoek"));
    filter->setText(FEdit->text());
    auto* grid = new TQumoDBgrid(&dialog);
    grid->setObjectName(QStringLiteral("DBGZoek"));
    TDataSource source(FLookup);
    grid->SetDataSource(&source);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    layout->addWidget(filter);
    layout->addWidget(grid, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    grid->OnDblClick = [&dialog] { dialog.accept(); };
    // The filter is a literal "contains" on the display field: the typed
    // text is never read as an expression. Rows the look-up's own filter
    // leaves out (a code no longer valid) stay out while searching.
    const QString displayField = FDisplayField;
    const TFilterRecordEvent oldFilter = FLookup->OnFilterRecord;
    const bool oldFiltered = FLookup->Filtered();
    auto applyFilter = [this, displayField, oldFilter, oldFiltered](const QString& text) {
        const QString needle = text.trimmed();
        const TFilterRecordEvent own = oldFiltered ? oldFilter : TFilterRecordEvent();
        if (needle.isEmpty()) {
            FLookup->OnFilterRecord = own;
        } else {
            FLookup->OnFilterRecord = [displayField, needle, own](TDataSet& ds, bool& accept) {
                if (own)
                    own(ds, accept);
                if (accept)
                    accept = ds.FieldByName(displayField)->AsString().contains(needle, Qt::CaseInsensitive);
            };
        }
        FLookup->SetFiltered(oldFiltered || !needle.isEmpty());
        FLookup->RefreshFilter();
    };
    connect(filter, &QLineEdit::textChanged, &dialog, applyFilter);
    applyFilter(filter->text());
    if (id >= 0)
        FLookup->Locate(FIDField, QVariant(id));
    const bool accepted = dialog.exec() == QDialog::Accepted && !FLookup->IsEmpty();
    if (accepted)
        id = FLookup->FieldByName(FIDField)->AsLargeInt();
    FLookup->OnFilterRecord = oldFilter;
    FLookup->SetFiltered(oldFiltered);
    FLookup->RefreshFilter();
    return accepted;
}

// --- TQumoLookupEdit -------------------------------------------------------------------

TQumoLookupEdit::TQumoLookupEdit(QWidget* parent)
    : TQumoCustomLookupEdit(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] {
        FLoadingField = true;
        TField* field = FLink->Field();
        SetLookupID(field && !field->IsNull() ? field->AsLargeInt() : -1);
        FLoadingField = false;
    };
    FLink->OnReadOnlyChange = [this](bool readOnly) { SetReadOnly(readOnly); };
}

TQumoLookupEdit::~TQumoLookupEdit() = default;

void TQumoLookupEdit::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}

void TQumoLookupEdit::IDChanged()
{
    if (!FLoadingField && FLink->Field()) {
        try {
            const qint64 id = GetLookupID();
            if (!FLink->WriteValue(id >= 0 ? QVariant(id) : QVariant()))
                FLink->OnDataChange();
        } catch (const std::exception& e) {
            FLink->OnDataChange();
            Qumodlg::ShowException(e);
            return;
        }
    }
    TQumoCustomLookupEdit::IDChanged();
}

// --- TCustomSearchControl ----------------------------------------------------------------

TCustomSearchControl::TCustomSearchControl(QWidget* parent) : TQumoCustomLookupEdit(parent)
{
    connect(Editor(), &QLineEdit::returnPressed, this, [this] {
        Editor()->setModified(false);
        LookupText(Editor()->text());
    });
}

TCustomSearchControl::~TCustomSearchControl() = default;

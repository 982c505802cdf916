/*
 * Lets the user pick a row of a look-up dataset in a window of its own and hands the key of that
 * row to the search control. RunLookup chooses the window class, creates and initialises the
 * window, gives it the data source, positions it and shows it modally. Window and control work on
 * the same dataset: the row that is current when the window closes with OK is the choice.
 * TCustomLookupForm supplies the steps that RunLookup calls, with defaults a window can override.
 */
#include "Searchcontrol.h"

#include "Dbgrid.h"
#include "Qumodlg.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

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

void TCustomLookupForm::PositionKeyPress(QChar key)
{
    if (isVisible())
        ReplayKeyPress(key);
    else
        RememberKeyPress(key);
}

void TCustomLookupForm::ReplayKeyPress(QChar key)
{
    // Without a focused control in the window, the window itself gets the key.
    QWidget* target = focusWidget() ? focusWidget() : this;
    // The key code is 0: only the text carries the character, so a receiver that looks at key()
    // does not recognise it.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QApplication::sendEvent(target, &press);
}

void TCustomLookupForm::showEvent(QShowEvent* event)
{
    TQumoForm::showEvent(event);
    if (FPendingKey.isNull())
        return;
    // Emptied before the replay, so showing the window again does not type the key twice.
    const QChar key = std::exchange(FPendingKey, QChar());
    // Waits for the event loop, so that showing is finished and the focus can settle. With this as
    // context, the call is dropped when the window is deleted first.
    QTimer::singleShot(0, this, [this, key] { ReplayKeyPress(key); });
}

void TCustomLookupForm::RefreshSource()
{
    TDataSet* dataSet = FSource ? FSource->DataSet() : nullptr;
    if (!dataSet)
        return;
    if (FRefreshGrid)
        FRefreshGrid->SetDataSource(nullptr);
    const auto reattach = [this] {
        if (FRefreshGrid)
            FRefreshGrid->SetDataSource(FSource);
    };
    try {
        if (auto* cached = dynamic_cast<TQumoCachedClientDataSet*>(dataSet)) {
            cached->RefreshCache();
        } else {
            dataSet->Close();
            dataSet->Open();
        }
    } catch (...) {
        // A failed refresh must not leave the grid without its source; the error still goes on to
        // the caller.
        reattach();
        throw;
    }
    reattach();
}

void TCustomLookupForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6) {
        RunUserAction([this] { RefreshSource(); });
        event->accept();
        return;
    }
    TQumoForm::keyPressEvent(event);
}

void TCustomLookupForm::SaveGridColumnsOf(const TQumoDBgrid& grid, QStringList& columns)
{
    const QHeaderView* header = grid.horizontalHeader();
    // The const is cast away only to reach the model; nothing is changed through it.
    auto& model = const_cast<TQumoDBgrid&>(grid).Model();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        // A field NAAM shown first at 120 pixels becomes "NAAM,0,120". Lines follow the order on
        // screen, and restoring relies on that: each column moves to its place from left to right,
        // without disturbing those already placed.
        if (const TField* field = model.ColumnField(logical))
            columns << QStringLiteral("%1,%2,%3").arg(field->FieldName()).arg(visual).arg(header->sectionSize(logical));
    }
}

void TCustomLookupForm::RestoreGridColumnsOf(TQumoDBgrid& grid, const QStringList& columns)
{
    QHeaderView* header = grid.horizontalHeader();
    for (const QString& line : columns) {
        const QStringList parts = line.split(QLatin1Char(','));
        bool visualOk = false;
        bool widthOk = false;
        // A line without exactly three parts leaves both flags false and is skipped below.
        const int visual = parts.size() == 3 ? parts.at(1).toInt(&visualOk) : -1;
        const int width = parts.size() == 3 ? parts.at(2).toInt(&widthOk) : -1;
        const int logical = parts.isEmpty() ? -1 : grid.ColumnByName(parts.at(0).trimmed());
        if (!visualOk || !widthOk || logical < 0)
            continue;
        // Qt gives a hidden column width 0; applying that would shrink the column to nothing.
        if (width > 0)
            header->resizeSection(logical, width);
        // A position the grid does not have is ignored, while the width still counts: position 7
        // in a grid of five columns leaves the column where it is.
        if (visual >= 0 && visual < header->count())
            header->moveSection(header->visualIndex(logical), visual);
    }
}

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
    // The dataset is read from the source now; when the source gets another one, call this again.
    SetLookupDataSet(source ? source->DataSet() : nullptr, keyField, displayField);
}

TQumoFormClass TDBSearchControl::LookupFormClass()
{
    TQumoFormClass formClass;
    if (OnAlternateLookup)
        OnAlternateLookup(this, formClass);
    // An unknown name leaves the class invalid, and RunLookup then uses the search dialog.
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
    // A created window that is no TCustomLookupForm ends here too; the unique_ptr deletes it.
    if (!lookup || !FSource || !dataSet)
        return RunSearchDialog(id);
    // The unique_ptr owns the window; deleting itself on close would destroy it twice, and before
    // the result is read.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    if (form->ClassName().isEmpty())
        form->SetClassName(formClass.ClassName);
    form->InitializeForm();
    if (!DialogTitle().isEmpty() && form->Caption().isEmpty())
        form->SetCaption(DialogTitle());
    lookup->Init(FSource, DisplayField(), IDField(), QString());
    // A negative id means no value; 0 is looked up as a key.
    if (id >= 0)
        lookup->PositionKeyValue(QVariant(id));
    else
        lookup->ShowEmptyValue();
    // The window can close or empty the shared dataset, so OK alone is not enough. On false, id is
    // unchanged.
    if (form->ShowModal() != mrOk || !dataSet->Active() || dataSet->IsEmpty())
        return false;
    id = dataSet->FieldByName(IDField())->AsLargeInt();
    return true;
}

/*
 * Keeps one chosen id and shows the display text of its row, opens a search dialog and, when
 * bound, carries the id to and from a dataset field. Typed text, the search, a bound field and
 * direct calls all end in SetID, the one place that assigns FID. SetID shows the new text first
 * and then calls the virtual IDChanged; an exception from there puts the former id back. The bound
 * edit overrides IDChanged to write the field before OnChange runs. FLoading, FLoadingField and
 * FUndoing keep the control's own updates from being taken for user choices.
 */
#include "Lookupedit.h"

#include "Dbcontrols.h"
#include "Dbgrid.h"
#include "Formmanager.h"
#include "Qumodbform.h"
#include "Qumodlg.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Named.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

TQumoCustomLookupEdit::TQumoCustomLookupEdit(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)), FButton(new QToolButton(this))
{
    FEdit->setObjectName(QStringLiteral("Edit"));
    FButton->setObjectName(QStringLiteral("Button"));
    FButton->setText(QStringLiteral("..."));
    // A click leaves the focus in the edit, so the click itself does not end the typing and a
    // half-typed text reaches the search dialog as its first filter.
    FButton->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(FEdit, 1);
    layout->addWidget(FButton);
    setFocusProxy(FEdit);
    connect(FEdit, &QLineEdit::editingFinished, this, [this] {
        // Only text the user changed is looked up. Leaving an untouched edit must keep the id:
        // with two rows of the same display text a new look-up could pick the other one. The mark
        // is cleared first, so a second editingFinished for the same text does nothing.
        if (!FLoading && FEdit->isModified()) {
            FEdit->setModified(false);
            LookupText(FEdit->text());
        }
    });
    connect(FButton, &QToolButton::clicked, this, [this] { Qumodlg::RunAction([this] { Search(); }); });
}

TQumoCustomLookupEdit::~TQumoCustomLookupEdit() = default;

TDataSet* TQumoCustomLookupEdit::LookupDataSet() const
{
    return FLookupSource ? FLookupSource->DataSet() : nullptr;
}

void TQumoCustomLookupEdit::SetLookupDataSet(TDataSet* dataSet, const QString& idField, const QString& displayField)
{
    // The source is only replaced for another dataset. The chosen id is neither reset nor checked
    // here; ShowID shows an empty text when the new rows do not hold it.
    if (dataSet != LookupDataSet())
        FLookupSource = dataSet ? std::make_unique<TDataSource>(dataSet) : nullptr;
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
    // Stops the user's ways of choosing only: SetLookupID still works, which a bound field needs
    // to show its value in a read-only control.
    FReadOnly = value;
    FEdit->setReadOnly(value);
    FButton->setEnabled(!value);
}

void TQumoCustomLookupEdit::ShowID()
{
    TDataSet* lookup = LookupDataSet();
    QString text;
    // Without an open look-up the text stays empty while FID keeps its value, so an id set before
    // the dataset opens is not lost. It takes another ShowID to make its text appear.
    if (FID >= 0 && lookup && lookup->Active() && !FDisplayField.isEmpty())
        text = lookup->Lookup(FIDField, QVariant(FID), FDisplayField).toString();
    // The former flag is put back rather than false, so a nested call does not end the outer one's
    // loading early.
    const bool wasLoading = FLoading;
    FLoading = true;
    FEdit->setText(text);
    FEdit->setModified(false);
    // The chosen value is shown whole: the box never stays narrower than it
    // (a school year squeezed to "2024-20" reads as another year).
    const int wanted = FEdit->fontMetrics().horizontalAdvance(text) + 16;
    // The minimum only grows: after a long text a shorter one leaves the box as wide as it was.
    if (wanted > FEdit->minimumWidth())
        FEdit->setMinimumWidth(wanted);
    FLoading = wasLoading;
}

void TQumoCustomLookupEdit::SetID(qint64 id, bool notify)
{
    const qint64 previous = FID;
    const bool changed = id != FID;
    // Set before IDChanged, so the handlers already read the new id from GetLookupID.
    FID = id;
    // Also needed when the id is unchanged: a partly typed text that finds the row already chosen
    // is replaced by that row's full text.
    ShowID();
    // A control whose screen goes (its signals are stopped) tells nobody.
    if (!changed || !notify || FUndoing || signalsBlocked())
        return;
    // The control's handlers are a user action: an error is shown, never
    // passed to the event loop, and the choice is undone.
    if (!Qumodlg::RunAction([this, previous] { IDChanged(previous); })) {
        // With 5 chosen and a handler that fails on 9, FID goes back to 5 here. This step itself
        // notifies nobody.
        FID = previous;
        ShowID();
    }
}

void TQumoCustomLookupEdit::SetLookupID(qint64 id)
{
    // The id can only be checked against an open dataset; with a closed one it is taken as given.
    // Every negative id becomes -1, so -7 and -1 count as the same empty choice.
    TDataSet* lookup = LookupDataSet();
    if (id >= 0 && lookup && lookup->Active()
        && lookup->Lookup(FIDField, QVariant(id), FIDField).isNull())
        id = -1;
    SetID(id < 0 ? -1 : id, true);
}

void TQumoCustomLookupEdit::IDChanged(qint64 previous)
{
    Q_UNUSED(previous);
    if (OnChange)
        OnChange();
}

bool TQumoCustomLookupEdit::LookupText(const QString& text)
{
    TDataSet* lookup = LookupDataSet();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !lookup || !lookup->Active()) {
        SetID(-1, true);
        return false;
    }
    try {
        // Locate puts the cursor on the first match, and the id is then read from that row. SetID
        // replaces the typed part by the full display text.
        if (lookup->Locate(FDisplayField, trimmed, loCaseInsensitive | loPartialKey)) {
            SetID(lookup->FieldByName(FIDField)->AsLargeInt(), true);
            return true;
        }
    } catch (const Exception& e) {
        // A failed search is logged and then treated as no match: the choice is cleared below.
        qWarning().noquote() << "Opzoeken mislukt:" << e.Message();
    }
    SetID(-1, true);
    return false;
}

bool TQumoCustomLookupEdit::Search()
{
    // Checked here too, because Search can be called without the button. Neither OnDropDown nor
    // OnCloseUp runs in this case.
    if (FReadOnly)
        return false;
    qint64 id = FID;
    // The destructor runs OnCloseUp on every way out from here, exceptions included. On a normal
    // return that is after SetLookupID, so the handler finds the new choice in place.
    struct TCloseUp
    {
        const std::function<void()>& Event;
        ~TCloseUp()
        {
            if (Event)
                Event();
        }
    } closeUp{OnCloseUp};
    if (OnDropDown)
        OnDropDown(id);
    const bool chosen = OnSearch ? OnSearch(id) : RunSearchDialog(id);
    // An id from OnSearch passes the same check as any other, so an unknown one clears the choice.
    // After a cancel, a change OnDropDown made to the local id is dropped.
    if (chosen)
        SetLookupID(id);
    return chosen;
}

bool TQumoCustomLookupEdit::RunSearchDialog(qint64& id)
{
    TDataSet* lookup = LookupDataSet();
    if (!lookup || !lookup->Active())
        return false;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgZoeken"));
    dialog.setWindowTitle(FSearchTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* filter = Named<QLineEdit>(QStringLiteral("EDZoek"), &dialog);
    filter->setText(FEdit->text());
    auto* grid = Named<TQumoDBgrid>(QStringLiteral("DBGZoek"), &dialog);
    TDataSource source(lookup);
    grid->SetDataSource(&source);
    grid->HideKeyColumns(FDisplayField);
    const QStringList columns = grid->VisibleColumns();
    // Widths go by position among the visible columns, and 0 skips one: {80, 0, 120} sets the
    // first and third and leaves the second as it was.
    for (int i = 0; i < FDropDownColumnWidths.size() && i < columns.size(); ++i)
        if (FDropDownColumnWidths.at(i) > 0)
            grid->SetColumnWidth(columns.at(i), FDropDownColumnWidths.at(i));
    if (FDropDownWidth > 0)
        dialog.resize(FDropDownWidth, dialog.sizeHint().height());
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
    // Kept to be put back after the dialog, since the search borrows the look-up dataset itself
    // and not a copy.
    const TFilterRecordEvent oldFilter = lookup->OnFilterRecord;
    const bool oldFiltered = lookup->Filtered();
    auto applyFilter = [lookup, displayField, oldFilter, oldFiltered](const QString& text) {
        const QString needle = text.trimmed();
        // A handler that was present but switched off stays out of the search, although Filtered
        // is turned on for the typed text. Starting from the saved handler each time keeps earlier
        // search texts from piling up.
        const TFilterRecordEvent own = oldFiltered ? oldFilter : TFilterRecordEvent();
        if (needle.isEmpty()) {
            lookup->OnFilterRecord = own;
        } else {
            lookup->OnFilterRecord = [displayField, needle, own](TDataSet& ds, bool& accept) {
                if (own)
                    own(ds, accept);
                if (accept)
                    accept = ds.FieldByName(displayField)->AsString().contains(needle, Qt::CaseInsensitive);
            };
        }
        lookup->SetFiltered(oldFiltered || !needle.isEmpty());
        lookup->RefreshFilter();
    };
    connect(filter, &QLineEdit::textChanged, &dialog, applyFilter);
    applyFilter(filter->text());
    // Comes after the first filtering, so the cursor is placed among the rows the dialog really
    // lists.
    if (id >= 0)
        lookup->Locate(FIDField, QVariant(id));
    // OK on an empty list counts as no choice, as there is no row to read an id from. The id is
    // read before the old filter returns, while the cursor is still on the chosen row.
    const bool accepted = dialog.exec() == QDialog::Accepted && !lookup->IsEmpty();
    if (accepted)
        id = lookup->FieldByName(FIDField)->AsLargeInt();
    lookup->OnFilterRecord = oldFilter;
    lookup->SetFiltered(oldFiltered);
    lookup->RefreshFilter();
    return accepted;
}

// --- TQumoLookupEdit -------------------------------------------------------------------

TQumoLookupEdit::TQumoLookupEdit(QWidget* parent)
    : TQumoCustomLookupEdit(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] {
        // Tells IDChanged that the id comes from the field, so it is not written back. A field id
        // missing from the look-up thus shows as -1 without clearing the field; OnChange still
        // runs when the id differs.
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

// --- the record screen

namespace {

// The screen that holds the control: the nearest screen among its parents.
TQumoForm* HostForm(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return form;
    return nullptr;
}

} // namespace

void TQumoLookupEdit::SetRecordForm(const QString& className, const QStringList& params)
{
    FRecordFormName = className;
    FRecordFormParams = params;
    // The button and the event filter are made once, at the first class name. Later calls only
    // change the name and parameters, and an empty name hides the button again.
    if (!FRecordButton && !className.isEmpty()) {
        FRecordButton = Named<QToolButton>(QStringLiteral("RecordButton"), this);
        FRecordButton->setText(QStringLiteral("Fiche"));
        FRecordButton->setToolTip(QStringLiteral("Fiche openen (Ctrl+Enter)"));
        FRecordButton->setFocusPolicy(Qt::NoFocus);
        layout()->addWidget(FRecordButton);
        connect(FRecordButton, &QToolButton::clicked, this, [this] { RunOpenRecordForm(); });
        Editor()->installEventFilter(this);
    }
    UpdateRecordButton();
}

bool TQumoLookupEdit::HasRecordForm() const
{
    return !FRecordFormName.isEmpty() && FormManager().FindFormDef(FRecordFormName) != nullptr;
}

void TQumoLookupEdit::UpdateRecordButton()
{
    // Modules load after screens are made: asked again whenever it shows.
    if (FRecordButton)
        FRecordButton->setHidden(!HasRecordForm());
}

void TQumoLookupEdit::showEvent(QShowEvent* event)
{
    UpdateRecordButton();
    TQumoCustomLookupEdit::showEvent(event);
}

bool TQumoLookupEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Without a known record screen the events pass on, and the edit keeps its normal double click
    // and Ctrl+Enter. Returning true keeps a handled event from the edit.
    if (watched == Editor() && HasRecordForm()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            RunOpenRecordForm();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                key->modifiers().testFlag(Qt::ControlModifier)) {
                RunOpenRecordForm();
                return true;
            }
        }
    }
    return TQumoCustomLookupEdit::eventFilter(watched, event);
}

void TQumoLookupEdit::RunOpenRecordForm()
{
    try {
        OpenRecordForm();
    } catch (const std::exception& e) {
        Qumodlg::ShowException(e);
    }
}

QVariant TQumoLookupEdit::RecordParamValue(const QString& name) const
{
    const auto valueOf = [&name](TDataSource* source) -> QVariant {
        TDataSet* dataSet = source ? source->DataSet() : nullptr;
        if (!dataSet || !dataSet->Active())
            return QVariant();
        const TField* field = dataSet->FindField(name);
        return field ? field->Value() : QVariant();
    };
    // Relies on the cursor being on the chosen row, which OpenRecordForm arranges first. The first
    // place that has the field decides, even when its value is null.
    if (TDataSet* lookup = LookupDataSet(); lookup && lookup->Active() && !lookup->IsEmpty())
        if (const TField* field = lookup->FindField(name))
            return field->Value();
    if (TDataSource* bound = TQumoDBForm::FindDataSourceInChain(FLink->DataSource(), name))
        return valueOf(bound);
    if (auto* screen = dynamic_cast<TQumoDBForm*>(HostForm(const_cast<TQumoLookupEdit*>(this))))
        if (TDataSource* source = screen->FindDataSourceWithField(screen->MainDataSource(), name))
            return valueOf(source);
    return QVariant();
}

bool TQumoLookupEdit::OpenRecordForm()
{
    if (!HasRecordForm())
        return false;
    TDataSet* lookup = LookupDataSet();
    const qint64 id = GetLookupID();
    if (lookup && lookup->Active() && id >= 0)
        lookup->Locate(IDField(), QVariant(id));
    // The values first: making the screen may move rows.
    QList<std::pair<QString, QVariant>> params;
    for (const QString& name : std::as_const(FRecordFormParams))
        params.append({name, RecordParamValue(name)});
    if (!FRecordSource)
        FRecordSource = std::make_unique<TDataSource>();
    FRecordSource->SetDataSet(lookup);
    // A guarded pointer: if the screen is deleted while it is open, it turns null and the delete
    // below does nothing.
    QPointer<TQumoForm> form(FormManager().CreateForm(
        HostForm(this), FRecordFormName, lookup && lookup->Active() ? FRecordSource.get() : nullptr));
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form.data())) {
        for (TQumoClientDataSet* dataSet : dbForm->ClientDataSets()) {
            bool changed = false;
            for (const auto& [name, value] : params)
                if (TParam* param = dataSet->FindParam(name)) {
                    param->SetValue(value);
                    changed = true;
                }
            // A dataset that follows no master row opens on the values.
            if (changed && dataSet->Active())
                dataSet->Reopen();
            else if (changed && !dataSet->MasterSource())
                dataSet->Open();
        }
        // A screen that lists the rows is put on the chosen one.
        TDataSet* main = dbForm->MainDataSet();
        // The look-up itself is skipped, since it was already put on the row above.
        if (id >= 0 && main && main != lookup && main->Active() && main->FindField(IDField()))
            main->Locate(IDField(), QVariant(id));
    }
    if (form && OnCreateRecordForm)
        OnCreateRecordForm(*form);
    if (form)
        form->ShowModal();
    // Gone before the rows it followed are read again.
    delete form.data();
    if (lookup && lookup->Active()) {
        if (auto* cached = dynamic_cast<TQumoCachedClientDataSet*>(lookup))
            cached->RefreshCache();
        else if (auto* client = dynamic_cast<TQumoClientDataSet*>(lookup))
            client->Reopen();
        else
            lookup->Refresh();
    }
    // The id is the same, but its text may have been changed in the record screen.
    ShowID();
    return true;
}

void TQumoLookupEdit::IDChanged(qint64 previous)
{
    TField* field = FLoadingField ? nullptr : FLink->Field();
    if (!field) {
        TQumoCustomLookupEdit::IDChanged(previous);
        return;
    }
    TDataSet* dataSet = field->DataSet();
    // Noted before the write, which may itself put the row in edit state; afterwards it could not
    // be told who began the edit.
    const bool wasBrowsing = dataSet->State() == dsBrowse;
    const QVariant oldValue = field->Value();
    try {
        const qint64 id = GetLookupID();
        if (!FLink->WriteValue(id >= 0 ? QVariant(id) : QVariant())) {
            // The control is loaded from the field again. Returning without an exception matters:
            // SetID then leaves the id just loaded alone instead of putting `previous` back.
            FLink->OnDataChange();
            return;
        }
    } catch (const std::exception& e) {
        // The field refused the id: it keeps its value, the control shows it.
        FLink->OnDataChange();
        Qumodlg::ShowException(e);
        return;
    }
    try {
        TQumoCustomLookupEdit::IDChanged(previous);
    } catch (...) {
        // The screen's handler failed: the row is as it was before the
        // choice (the edit this choice began is cancelled).
        FUndoing = true;
        try {
            // Cancel only fits an edit this choice began. If the user was already editing the row,
            // it would throw away the other changes too, so then only this field gets its old
            // value.
            if (wasBrowsing && dataSet->State() == dsEdit)
                dataSet->Cancel();
            else if (TField* same = FLink->Field(); same && same->Value() != oldValue)
                same->SetValue(oldValue);
        } catch (const std::exception& e) {
            qWarning("Keuze niet ongedaan gemaakt: %s", e.what());
        }
        FUndoing = false;
        // Passed on to SetID, which shows the error and puts the former id back.
        throw;
    }
}

// --- TCustomSearchControl ----------------------------------------------------------------

TCustomSearchControl::TCustomSearchControl(QWidget* parent) : TQumoCustomLookupEdit(parent)
{
    // Enter searches even for unchanged text. The mark is cleared first because QLineEdit emits
    // editingFinished right after returnPressed, which would otherwise look the same text up
    // again.
    connect(Editor(), &QLineEdit::returnPressed, this, [this] {
        Editor()->setModified(false);
        LookupText(Editor()->text());
    });
}

TCustomSearchControl::~TCustomSearchControl() = default;

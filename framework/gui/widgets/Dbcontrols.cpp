/*
 * Binds Qt widgets to a field of a dataset, so that a control shows the current row and writes
 * back what the user changes. The controls own a TDBControlLink, which watches the data source,
 * looks up the field and calls back: OnDataChange to show it, OnUpdateData to write pending input,
 * OnReadOnlyChange to lock the widget. User input goes the other way, through Edit to bring the
 * dataset into edit state, then WriteValue or WriteText. Two flags stop echoes: FLoading in a
 * control while code fills it, FWriting in the link while it changes the dataset. FModified marks
 * typed input that is not yet in the field.
 */
#include "Dbcontrols.h"

#include <memory>

#include "Deferredmessages.h"
#include "Qumodlg.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Rtlerrors.h"

#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextCursor>
#include <QWidget>
#include <QtDebug>

namespace {

// Flags a guard for the time of a scope; nested scopes keep it set.
class TFlagScope
{
public:
    // Remembers the value found and puts that back, not false. SetItems of the combo box relies on
    // this: it holds FLoading while it calls Load, whose own scope finds true and leaves true
    // behind, so the outer guard still stands after Load returns. The destructor also restores the
    // flag when an exception passes through.
    explicit TFlagScope(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
    ~TFlagScope() { FFlag = FOld; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

const char* const kInvalidStyle = "border: 1px solid red;";

// The user-action boundary of a control: a refused value is shown to the
// user and the control shows the field again, so no exception reaches the
// event loop.
template <typename F>
void Guarded(TDBControlLink& link, F&& action)
{
    // The modified mark is cleared first, so that a later focus change or Enter does not try to
    // write the refused input once more. OnDataChange is called directly rather than through
    // Refresh, since the field lookup and the read-only state did not change.
    const auto showFieldAgain = [&link] {
        link.SetModified(false);
        if (link.OnDataChange)
            link.OnDataChange();
    };
    try {
        action();
    } catch (const std::exception& e) {
        // The control is put right before the message appears, so the user reads it with the
        // field's real value already on screen.
        showFieldAgain();
        Qumodlg::ShowException(e);
    } catch (...) {
        showFieldAgain();
        Qumodlg::QumoError(QStringLiteral("Interne fout: onbekende uitzondering"));
    }
}

// Writing what the user typed into the field: a refused value (a check of
// the field, a wrong IBAN) is shown and stays in the control for correction,
// still to be written; what the user typed is never lost.
template <typename F>
void GuardedWrite(TDBControlLink& link, F&& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        // UpdateRecord clears the mark only after a successful write, but the handler may have
        // changed it on the way. Setting it here guarantees that the next loss of focus or Enter
        // tries again, and that Refresh does not load the field over the text.
        link.SetModified(true);
        Qumodlg::ShowException(e);
    } catch (...) {
        link.SetModified(true);
        Qumodlg::QumoError(QStringLiteral("Interne fout: onbekende uitzondering"));
    }
}

// Typing into a line edit puts the dataset in edit state; entering that state
// may show the field again, so the typed text and cursor are put back. Enter
// writes the record.
void ConnectLineEditTyping(QLineEdit* edit, TDBControlLink& link, bool& loading)
{
    // QLineEdit emits textEdited for changes by the user and not for setText, so filling the
    // control does not start an edit. The link and the loading flag are captured by reference and
    // must live as long as this connection.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, &link, &loading] {
        if (loading)
            return;
        // Inside the editor's own signal: a message waits until it went through.
        Qumodlg::TDeferMessages defer;
        Guarded(link, [edit, &link, &loading] {
            // Text and cursor are taken before Edit is called, because that call may replace both.
            const QString typed = edit->text();
            const int cursor = edit->cursorPosition();
            if (link.Edit()) {
                link.SetModified(true);
                if (edit->text() != typed) {
                    TFlagScope scope(loading);
                    edit->setText(typed);
                    edit->setCursorPosition(cursor);
                }
            }
        });
    });
    // The lambda goes through UpdateRecord, so Enter on an unmodified control writes nothing.
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [&link] { GuardedWrite(link, [&link] { link.UpdateRecord(); }); });
}

} // namespace

// --- TDBControlLink ------------------------------------------------------------------

TDBControlLink::TDBControlLink(QWidget* control) : FControl(control)
{
    // The watcher reports events of the dataset behind the source; the link turns them into
    // callbacks for its control.
    FWatch.OnEvent = [this](TDataEvent event, TField* field) { Event(event, field); };
    FWatch.OnSourceGone = [this] {
        // The cached field pointer is dropped before Refresh, so nothing follows it once the
        // source has gone. Refresh then finds no dataset, and the control goes empty and
        // read-only.
        FField = nullptr;
        Refresh();
    };
}

TDBControlLink::~TDBControlLink()
{
    // The callbacks capture this link. Emptying them first keeps an event that arrives during
    // destruction from reaching a half-destroyed object.
    FWatch.OnEvent = nullptr;
    FWatch.OnSourceGone = nullptr;
}

void TDBControlLink::Bind(TDataSource* source, const QString& fieldName)
{
    // The name is set and the old cached field dropped before the source is attached, so that a
    // lookup started by the new source uses the new name. Refresh at the end brings the control up
    // to date even if attaching raised no event.
    FFieldName = fieldName;
    // The main window's field actions (default values) ask the focused
    // control for its field.
    if (FControl)
        FControl->setProperty("QumoDataField", fieldName);
    // A missing field is logged once per binding; a new binding may log again.
    FLoggedInvalid = false;
    FField = nullptr;
    FWatch.SetSource(source);
    Refresh();
}

TDataSet* TDBControlLink::DataSet() const
{
    return FWatch.DataSet();
}

TField* TDBControlLink::Field() const
{
    // A closed dataset counts as having no field, so callers get null and show nothing. The
    // pointer is to be fetched through this method each time instead of being kept, because a
    // reopen can make it stale.
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || FFieldName.isEmpty())
        return nullptr;
    // Field objects outlive Close/Open, but a reopen may bring other fields:
    // look up again whenever the cached one is not this dataset's any more.
    if (!FField || ds->FindField(FFieldName) != FField)
        FField = ds->FindField(FFieldName);
    return FField;
}

QVariant TDBControlLink::Value() const
{
    TField* field = Field();
    return field ? field->Value() : QVariant();
}

QVariant TDBControlLink::OriginalValue() const
{
    TField* field = Field();
    return field ? field->OldValue() : QVariant();
}

bool TDBControlLink::IsNull() const
{
    TField* field = Field();
    return !field || field->IsNull();
}

void TDBControlLink::SetReadOnly(bool value)
{
    // This is the control's own lock. It is combined with the locks of source, dataset and field
    // in CanModify, so setting it to false does not by itself make the control writable.
    FReadOnly = value;
    Refresh();
}

bool TDBControlLink::CanModify() const
{
    // Every condition has to hold: a field in an open dataset, no lock on the control, an enabled
    // source, and neither field nor dataset read-only. The last test admits plain data fields
    // only, so calculated or lookup fields are shown but not edited.
    TField* field = Field();
    if (!field || FReadOnly || !FWatch.Source() || !FWatch.Source()->Enabled())
        return false;
    TDataSet* ds = field->DataSet();
    return !field->ReadOnly() && !ds->ReadOnly() && field->FieldKind() == TFieldKind::fkData;
}

bool TDBControlLink::Edit()
{
    // Returns true when the dataset accepts field values afterwards. A row being inserted or
    // edited already passes straight through; in browse state the dataset is switched first; any
    // other state gives false.
    if (!CanModify())
        return false;
    TDataSet* ds = DataSet();
    if (ds->State() == dsBrowse) {
        // Entering edit state raises events. With FWriting set they do not reload the control,
        // which would wipe the character just typed.
        TFlagScope writing(FWriting);
        ds->Edit();
    }
    return ds->State() == dsEdit || ds->State() == dsInsert;
}

bool TDBControlLink::WriteValue(const QVariant& value)
{
    // False means that nothing was written, and the caller then has to show the field again if the
    // widget has already changed. If SetValue throws, the line that clears FModified is skipped
    // and the scope still resets FWriting.
    if (!Edit())
        return false;
    TFlagScope writing(FWriting);
    Field()->SetValue(value);
    FModified = false;
    return true;
}

bool TDBControlLink::WriteText(const QString& text)
{
    if (!Edit())
        return false;
    TFlagScope writing(FWriting);
    // SetText takes the text as typed and leaves conversion to the field, which is where a refusal
    // may be thrown.
    Field()->SetText(text);
    FModified = false;
    return true;
}

void TDBControlLink::UpdateRecord()
{
    // Without pending input the field is left alone, so passing through a control does not touch
    // the row. An exception from OnUpdateData leaves this method before the mark is cleared, which
    // is what GuardedWrite builds on.
    if (FModified && OnUpdateData)
        OnUpdateData();
    FModified = false;
}

void TDBControlLink::ShowInvalid()
{
    // The tooltip doubles as the memory that the red border was set here. When the field is found,
    // style and tooltip are reset only if the tooltip starts with that text, so a control's own
    // style sheet survives. Changing the wording means changing both places.
    if (FInvalid) {
        FControl->setStyleSheet(QString::fromLatin1(kInvalidStyle));
        FControl->setToolTip(QStringLiteral("Onbekend veld: %1").arg(FFieldName));
        if (!FLoggedInvalid) {
            FLoggedInvalid = true;
            TDataSet* ds = DataSet();
            qWarning().noquote() << "Besturingselement" << FControl->objectName() << ": veld" << FFieldName
                                 << "niet gevonden in" << (ds ? ds->Name() : QString());
        }
    } else if (FControl->toolTip().startsWith(QStringLiteral("Onbekend veld"))) {
        FControl->setStyleSheet(QString());
        FControl->setToolTip(QString());
    }
}

void TDBControlLink::Refresh()
{
    // Brings the control in line with the dataset from scratch: field lookup, error mark,
    // read-only state, then value. Unlike the deUpdateState event it reports the read-only state
    // even if unchanged, since a newly bound widget has not been told yet.
    TDataSet* ds = DataSet();
    FField = nullptr;
    // Only an open dataset that lacks the named field counts as an error. A closed dataset or an
    // empty field name is a normal state and gets no red border.
    FInvalid = ds && ds->Active() && !FFieldName.isEmpty() && !Field();
    ShowInvalid();
    const bool readOnly = !CanModify();
    FLastReadOnly = readOnly;
    if (OnReadOnlyChange)
        OnReadOnlyChange(readOnly);
    // Pending input is left standing; a refresh must not replace what the user is still typing.
    if (!FWriting && !FModified && OnDataChange)
        OnDataChange();
}

void TDBControlLink::Event(int event, TField* field)
{
    switch (static_cast<TDataEvent>(event)) {
    case deFieldChange:
        // Other fields of the row change too, so the event is compared with this control's field.
        // A change made by the link itself is skipped, because the control already shows it. A
        // change from elsewhere wins over pending input, hence the cleared mark.
        if (!FWriting && field && field == Field()) {
            FModified = false;
            if (OnDataChange)
                OnDataChange();
        }
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
        // The row may be a different one now. Pending text belonged to the former row, so the mark
        // is dropped before the new value is shown; keeping it would write the old text into the
        // new row.
        if (!FWriting) {
            FModified = false;
            if (OnDataChange)
                OnDataChange();
        }
        break;
    // The set of fields may have changed, so the cached pointer is thrown away and everything is
    // worked out again.
    case deLayoutChange:
        Refresh();
        break;
    case deUpdateState: {
        const bool wasInvalid = FInvalid;
        TDataSet* ds = DataSet();
        FInvalid = ds && ds->Active() && !FFieldName.isEmpty() && !Field();
        // State changes come often, so style and read-only state are touched only when they differ
        // from what was last set.
        if (wasInvalid != FInvalid)
            ShowInvalid();
        const bool readOnly = !CanModify();
        if (readOnly != FLastReadOnly) {
            FLastReadOnly = readOnly;
            if (OnReadOnlyChange)
                OnReadOnlyChange(readOnly);
        }
        // Opening and closing change what is shown; entering edit does not.
        if (!FWriting && !FModified && OnDataChange)
            OnDataChange();
        break;
    }
    // The dataset asks for pending input before it goes on. No guard is used here: an exception
    // from a refused value leaves this method, instead of being shown and swallowed as on loss of
    // focus.
    case deUpdateRecord:
        UpdateRecord();
        break;
    case deCheckBrowseMode:
        break;
    }
}

// --- TQumoDBEdit -----------------------------------------------------------------------

TQumoDBEdit::TQumoDBEdit(QWidget* parent) : QLineEdit(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] {
        // The flag covers the whole fill, since the handler for rejected input below also tests
        // it.
        TFlagScope loading(FLoading);
        TField* field = FLink->Field();
        // The field's display format while the user is elsewhere, its edit
        // text while the user types in it.
        const QString text = !field ? QString() : hasFocus() ? field->Text() : field->DisplayText();
        // setText moves the cursor and clears the undo history, so it is skipped when the text is
        // already right.
        if (text != this->text())
            setText(text);
        // A field without a size gets 32767, the default of QLineEdit. The limit must be set on
        // each load, because another binding or a reopen can bring a field of another size.
        setMaxLength(field && field->Size() > 0 ? field->Size() : 32767);
        const QString title = field ? field->DisplayLabel() : QString();
        // A field nobody labelled shows no column name to the user; a
        // label's mnemonic ("B&oodschap") is no part of the hint.
        QString hint = title;
        // The character after the ampersand is kept: "B&oodschap" becomes "Boodschap", and "&&"
        // becomes a single "&".
        hint.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        setPlaceholderText(field && title != field->FieldName() ? hint : QString());
        setAccessibleName(title);
    };
    FLink->OnUpdateData = [this] { FLink->WriteText(text()); };
    FLink->OnReadOnlyChange = [this](bool readOnly) { setReadOnly(readOnly); };
    ConnectLineEditTyping(this, *FLink, FLoading);
    // What goes beyond the field's length is not taken, typed or pasted; the
    // user is told so, once until the field is left.
    auto told = std::make_shared<bool>(false);
    // Qt emits this signal for other refusals as well. Text shorter than the field means the
    // length was not the cause: with size 10 and 7 characters present nothing is said, with 10
    // present the message appears. The shared flag is held by both lambdas, and editingFinished
    // resets it, on Enter as well as on leaving.
    connect(this, &QLineEdit::inputRejected, this, [this, told] {
        const TField* field = FLink->Field();
        if (FLoading || *told || isReadOnly() || !field || field->DataType() != TFieldType::ftString
            || field->Size() <= 0 || text().size() < field->Size())
            return;
        *told = true;
        Qumodlg::TDeferMessages defer;
        Qumodlg::MessageDlg(QStringLiteral("Het veld '%1' kan hoogstens %2 tekens bevatten; de overige tekens "
                                           "werden niet overgenomen.")
                                .arg(field->DisplayLabel())
                                .arg(field->Size()),
                            mtWarning, mbOK);
    });
    connect(this, &QLineEdit::editingFinished, this, [told] { *told = false; });
}

void TQumoDBEdit::focusInEvent(QFocusEvent* event)
{
    // Swaps the display format for the edit text once the control has focus. Input still waiting
    // after a refused write is left as typed, so the user can correct it.
    QLineEdit::focusInEvent(event);
    if (!FLink->Modified() && FLink->OnDataChange)
        FLink->OnDataChange();
}

TQumoDBEdit::~TQumoDBEdit() = default;

void TQumoDBEdit::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}

void TQumoDBEdit::focusOutEvent(QFocusEvent* event)
{
    // A control whose screen is going (its signals blocked) writes nothing.
    const bool going = signalsBlocked();
    // The write comes before the base class call, because that call emits editingFinished and its
    // listeners should find the field already updated.
    if (!going)
        GuardedWrite(*FLink, [this] { FLink->UpdateRecord(); });
    QLineEdit::focusOutEvent(event);
    // Focus is gone now, so OnDataChange picks the display format. After a refused write the
    // control is still modified and keeps the typed text.
    if (!going && !FLink->Modified() && FLink->OnDataChange)
        FLink->OnDataChange();
}

// --- TQumoFieldLabel ----------------------------------------------------------------

TQumoFieldLabel::TQumoFieldLabel(QWidget* parent) : QLabel(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    // The label follows the field rather than its value, so it empties when the dataset closes and
    // returns when it opens.
    FLink->OnDataChange = [this] {
        TField* field = FLink->Field();
        setText(field ? field->DisplayLabel() + QLatin1Char(':') : QString());
    };
}

TQumoFieldLabel::~TQumoFieldLabel() = default;

void TQumoFieldLabel::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}

// --- TQumoDBMemo -----------------------------------------------------------------------

TQumoDBMemo::TQumoDBMemo(QWidget* parent) : QPlainTextEdit(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] {
        TFlagScope loading(FLoading);
        TField* field = FLink->Field();
        const QString text = field ? field->Text() : QString();
        // Replacing the text resets cursor and undo history, so equal text is left alone.
        if (text != toPlainText())
            setPlainText(text);
    };
    FLink->OnUpdateData = [this] { FLink->WriteText(toPlainText()); };
    FLink->OnReadOnlyChange = [this](bool readOnly) { setReadOnly(readOnly); };
    // Unlike textEdited of a line edit, textChanged also fires when code sets the text. Without
    // the FLoading test, showing a row would put the dataset in edit state.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (FLoading)
            return;
        Qumodlg::TDeferMessages defer;
        Guarded(*FLink, [this] {
            QString typed = toPlainText();
            // No more than the field holds: the rest is refused with a
            // word, never cut off unseen when the row is written.
            if (const TField* field = FLink->Field();
                field && field->DataType() == TFieldType::ftString && field->Size() > 0 && typed.size() > field->Size()) {
                // With a field of 200 and a paste that brings the text to 205 characters, the last
                // 5 are dropped. The shortened text is set under FLoading, so that this handler
                // does not start again from its own change.
                typed.truncate(field->Size());
                {
                    TFlagScope loading(FLoading);
                    setPlainText(typed);
                    moveCursor(QTextCursor::End);
                }
                Qumodlg::MessageDlg(QStringLiteral("Het veld '%1' kan hoogstens %2 tekens bevatten; de overige tekens "
                                                   "werden niet overgenomen.")
                                        .arg(field->DisplayLabel())
                                        .arg(field->Size()),
                                    mtWarning, mbOK);
            }
            if (FLink->Edit()) {
                FLink->SetModified(true);
                // Entering edit state may have shown the field again; the typed text is put back,
                // with the signal muted as above.
                if (toPlainText() != typed) {
                    TFlagScope loading(FLoading);
                    setPlainText(typed);
                }
            }
        });
    });
}

TQumoDBMemo::~TQumoDBMemo() = default;

void TQumoDBMemo::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}

void TQumoDBMemo::focusOutEvent(QFocusEvent* event)
{
    // A control whose screen is going (its signals blocked) writes nothing.
    if (!signalsBlocked())
        GuardedWrite(*FLink, [this] { FLink->UpdateRecord(); });
    // The memo has one format for showing and editing, so nothing needs reloading here. Enter adds
    // a line in a memo, which leaves loss of focus and deUpdateRecord as the moments of writing.
    QPlainTextEdit::focusOutEvent(event);
}

// --- TQumoDBCheckBox -------------------------------------------------------------------

TQumoDBCheckBox::TQumoDBCheckBox(QWidget* parent) : QCheckBox(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] {
        TFlagScope loading(FLoading);
        TField* field = FLink->Field();
        // A null field shows as unchecked, and so does any text other than the checked value; the
        // comparison ignores case, so "true" matches "True".
        const bool checked = field && !field->IsNull()
            && field->AsString().compare(ValueChecked(), Qt::CaseInsensitive) == 0;
        setChecked(checked);
    };
    // A check box has no read-only mode, so it is disabled instead.
    FLink->OnReadOnlyChange = [this](bool readOnly) { setEnabled(!readOnly); };
    // A click is complete input, so it is written at once. The link therefore needs no
    // OnUpdateData here and the control is not marked modified. setChecked emits toggled too,
    // which is why FLoading is tested.
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        if (FLoading)
            return;
        Guarded(*FLink, [this, checked] {
            TField* field = FLink->Field();
            if (!field)
                return;
            if (field->DataType() == TFieldType::ftBoolean
                && FValueChecked.isEmpty() && FValueUnchecked.isEmpty()) {
                // The box has already flipped when this runs. If the write is refused,
                // OnDataChange sets it back to what the field holds.
                if (!FLink->WriteValue(checked))
                    FLink->OnDataChange();
            } else if (!FLink->WriteText(checked ? ValueChecked() : ValueUnchecked())) {
                FLink->OnDataChange();
            }
        });
    });
}

TQumoDBCheckBox::~TQumoDBCheckBox() = default;

void TQumoDBCheckBox::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}

QString TQumoDBCheckBox::ValueChecked() const
{
    // A value set on the control goes first, then the one-character form for string fields of size
    // 1, then "True". Showing and writing both use this method, so a box reads back what it wrote.
    if (!FValueChecked.isEmpty())
        return FValueChecked;
    TField* field = FLink->Field();
    if (field && field->DataType() == TFieldType::ftString && field->Size() == 1)
        return Qumoutils::Boolchars(true);
    return QStringLiteral("True");
}

QString TQumoDBCheckBox::ValueUnchecked() const
{
    // Follows the same order as ValueChecked; the two must choose alike, or a field would receive
    // a mixed pair.
    if (!FValueUnchecked.isEmpty())
        return FValueUnchecked;
    TField* field = FLink->Field();
    if (field && field->DataType() == TFieldType::ftString && field->Size() == 1)
        return Qumoutils::Boolchars(false);
    return QStringLiteral("False");
}

// --- TQumoDBCheckFlags -----------------------------------------------------------------

TQumoDBCheckFlags::TQumoDBCheckFlags(QWidget* parent)
    : QCheckBox(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] {
        TFlagScope loading(FLoading);
        TField* field = FLink->Field();
        // Shows one bit of an integer field. With FBit 3 and a value of 10 (binary 1010), shifting
        // right by 3 leaves 1, so the box is checked; FBit 2 leaves 2, whose lowest bit is 0.
        setChecked(field && !field->IsNull() && ((field->AsLargeInt() >> FBit) & 1) != 0);
    };
    FLink->OnReadOnlyChange = [this](bool readOnly) { setEnabled(!readOnly); };
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        if (FLoading)
            return;
        Guarded(*FLink, [this, checked] {
            TField* field = FLink->Field();
            if (!field)
                return;
            // The other bits are kept, as several boxes can share one field. With FBit 2 the mask
            // is 4: checking turns 9 into 13, unchecking turns 13 back into 9. The field is read
            // at the moment of the click, so changes by the other boxes are included.
            const qint64 mask = qint64(1) << FBit;
            const qint64 flags = field->AsLargeInt();
            const qint64 value = checked ? (flags | mask) : (flags & ~mask);
            if (!FLink->WriteValue(value))
                FLink->OnDataChange();
        });
    });
}

TQumoDBCheckFlags::~TQumoDBCheckFlags() = default;

void TQumoDBCheckFlags::Bind(TDataSource* source, const QString& field, int bit)
{
    // The bit is set before binding, because binding shows the field at once.
    FBit = bit;
    FLink->Bind(source, field);
}

void TQumoDBCheckFlags::SetBit(int bit)
{
    // Keeps the shift within the positive range of a qint64, below the sign bit: 70 becomes 62 and
    // -1 becomes 0. Refresh then shows the newly chosen bit.
    FBit = qBound(0, bit, 62);
    FLink->Refresh();
}

// --- TQumoDBComboBox -------------------------------------------------------------------

TQumoDBComboBox::TQumoDBComboBox(QWidget* parent) : QComboBox(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] { Load(); };
    FLink->OnReadOnlyChange = [this](bool readOnly) { setEnabled(!readOnly); };
    FLink->OnUpdateData = [this] { FLink->WriteText(currentText()); };
    // The activated signal comes from a choice by the user, not from setCurrentIndex. The choice
    // is written directly, in one of three forms. With items "Open" and "Dicht" and values "O" and
    // "D", choosing the second stores 1 if the index is stored, otherwise "D", or "Dicht" when
    // there are no values.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (FLoading)
            return;
        Guarded(*FLink, [this, index] {
            bool written;
            if (FStoreIndex)
                written = FLink->WriteValue(index >= 0 ? QVariant(index) : QVariant());
            else if (!FValues.isEmpty())
                written = FLink->WriteText(index >= 0 && index < FValues.size() ? FValues.at(index) : QString());
            else
                written = FLink->WriteText(index >= 0 ? itemText(index) : QString());
            if (!written)
                Load();
        });
    });
    // Typed text in an editable box is only marked as pending. It is written when the link gets
    // deUpdateRecord, since this class has no focus handler of its own.
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!FLoading && isEditable())
            Guarded(*FLink, [this] {
                if (FLink->Edit())
                    FLink->SetModified(true);
            });
    });
}

TQumoDBComboBox::~TQumoDBComboBox() = default;

void TQumoDBComboBox::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}

void TQumoDBComboBox::SetItems(const QStringList& items)
{
    SetItems(items, QStringList());
}

void TQumoDBComboBox::SetItems(const QStringList& items, const QStringList& values)
{
    // Clearing and filling move the current index and change the edit text. The guard keeps that
    // from being taken for input and marking the row as changed.
    TFlagScope loading(FLoading);
    // Values count only if there is one for each item. Three items with two values are treated as
    // having no values, and the item text itself is stored.
    FValues = values.size() == items.size() ? values : QStringList();
    clear();
    addItems(items);
    // The selection was lost in the refill, so it is taken from the field again.
    Load();
}

void TQumoDBComboBox::SetStoreIndex(bool value)
{
    FStoreIndex = value;
    Load();
}

void TQumoDBComboBox::Load()
{
    TFlagScope loading(FLoading);
    TField* field = FLink->Field();
    if (!field || field->IsNull()) {
        // Index -1 leaves nothing selected; an editable box keeps its own text, which has to be
        // emptied separately.
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(QString());
        return;
    }
    if (FStoreIndex) {
        const int index = field->AsInteger();
        // A stored number outside the list shows as no selection; the field itself keeps its
        // value.
        setCurrentIndex(index >= 0 && index < count() ? index : -1);
        return;
    }
    const QString text = field->Text();
    if (!FValues.isEmpty()) {
        // indexOf gives -1 for a value that is not in the list, which again selects nothing.
        setCurrentIndex(int(FValues.indexOf(text)));
        return;
    }
    // This match ignores case. In an editable box the field's own text is put in afterwards, so a
    // value that is not listed, or is written differently, is still shown as stored.
    const int index = findText(text, Qt::MatchFixedString);
    setCurrentIndex(index);
    if (isEditable())
        setEditText(text);
}

// --- TQumoParamLookupCombo ---------------------------------------------------------------

TQumoParamLookupCombo::TQumoParamLookupCombo(QWidget* parent)
    : QComboBox(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] { Load(); };
    FLink->OnReadOnlyChange = [this](bool readOnly) { setEnabled(!readOnly); };
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (FLoading)
            return;
        Guarded(*FLink, [this, index] {
            // The id travels as item data. The empty first entry carries -1, so choosing it writes
            // null to the field.
            const qint64 id = index >= 0 ? itemData(index).toLongLong() : -1;
            if (!FLink->WriteValue(id >= 0 ? QVariant(id) : QVariant()))
                Load();
        });
    });
}

TQumoParamLookupCombo::~TQumoParamLookupCombo() = default;

void TQumoParamLookupCombo::Bind(TDataSource* source, const QString& field)
{
    // Binding comes first, because TableConnection looks at the bound dataset to decide where the
    // code table is read from.
    FLink->Bind(source, field);
    // The code table comes from where the bound rows come from.
    if (FTable && !FParamType.isEmpty())
        ReloadItems();
}

std::shared_ptr<TCustomQumoConnection> TQumoParamLookupCombo::TableConnection() const
{
    // A dataset with a connection of its own passes it on to the code table; otherwise, and while
    // nothing is bound, the default connection is used. The result may be null, which callers
    // test.
    if (const auto* rows = dynamic_cast<const TQumoClientDataSet*>(FLink->DataSet()); rows && rows->OwnConnection())
        return rows->OwnConnection();
    return Connection::Default();
}

void TQumoParamLookupCombo::SetParamType(const QString& type)
{
    FParamType = type;
    // The table is made when the first type is set; until then ReloadItems leaves only the empty
    // entry.
    if (!FTable)
        FTable = std::make_unique<TQumoParamClientDataset>(type);
    else
        FTable->SetParamType(type);
    ReloadItems();
}

void TQumoParamLookupCombo::SetShowCode(bool value)
{
    FShowCode = value;
    ReloadItems();
}

void TQumoParamLookupCombo::SetExcludedCodes(const QStringList& codes)
{
    FExcludedCodes = codes;
    ReloadItems();
}

void TQumoParamLookupCombo::SetRecordType(const QString& recordType)
{
    FRecordType = recordType;
    ReloadItems();
}

void TQumoParamLookupCombo::ReloadItems()
{
    {
        // The guard ends before Load is called below, because Load tests FLoading to decide
        // whether it may reload the list.
        TFlagScope loading(FLoading);
        clear();
        // The empty entry stands at index 0 and means null. Load and SetLookupID count on that
        // position.
        addItem(QString(), QVariant(qint64(-1)));
        // Without a connection yet (a screen still being made on a
        // connection of its own) the list fills when the control is bound.
        const auto connection = FTable && !FParamType.isEmpty() ? TableConnection() : nullptr;
        if (connection) {
            // The connection is set only when it differs from the one the table already has.
            if (connection != FTable->OwnConnection())
                FTable->SetConnection(connection);
            // Opened again: the rows come from the cache unless it was
            // cleared (the main window's "Cache hernieuwen").
            FTable->Close();
            FTable->Open();
            TField* id = FTable->FieldByName(QStringLiteral("P_ID"));
            TField* text = FTable->FieldByName(FShowCode ? QStringLiteral("P_CODE") : QStringLiteral("P_OMSCHRIJVING"));
            // The rows are read as a list; the table is this control's own,
            // so moving its cursor disturbs nobody.
            const bool showID = Qumoclientdataset::ShowParamFieldsID();
            TField* code = FTable->FieldByName(QStringLiteral("P_CODE"));
            TField* recordType = FRecordType.isEmpty() ? nullptr : FTable->FindField(QStringLiteral("P_RECORDTYPE"));
            for (FTable->First(); !FTable->Eof(); FTable->Next()) {
                if (FExcludedCodes.contains(code->AsString()))
                    continue;
                // With a record type asked for, a table that lacks the column yields no rows at
                // all, rather than all of them unfiltered.
                if (!FRecordType.isEmpty() && (!recordType || recordType->AsString() != FRecordType))
                    continue;
                // When ids are shown, a row with text "Open" and id 12 reads "Open [12]". The item
                // data is the id in both cases.
                addItem(showID ? QStringLiteral("%1 [%2]").arg(text->AsString()).arg(id->AsLargeInt()) : text->AsString(),
                        QVariant(id->AsLargeInt()));
            }
        }
    }
    if (Qumoclientdataset::DisableParamFields())
        setEnabled(false);
    // Refilling lost the selection, so it is read from the field again.
    Load();
}

qint64 TQumoParamLookupCombo::GetLookupID() const
{
    // Gives -1 both for the empty entry and for no selection, so callers need a single test.
    const int index = currentIndex();
    return index >= 0 ? itemData(index).toLongLong() : -1;
}

void TQumoParamLookupCombo::SetLookupID(qint64 id)
{
    // Index 0 is the empty entry and -1 means the id is not listed; in both cases null is written.
    // Looking for -1 finds the empty entry, so passing it clears the field.
    const int index = findData(QVariant(id));
    {
        TFlagScope loading(FLoading);
        setCurrentIndex(index);
    }
    // An unbound control just keeps the selection, to be read through GetLookupID.
    if (FLink->Field())
        Guarded(*FLink, [this, id, index] { FLink->WriteValue(index > 0 ? QVariant(id) : QVariant()); });
}

void TQumoParamLookupCombo::Load()
{
    // The list could not be read before the control had rows to follow.
    if (FTable && !FParamType.isEmpty() && !FTable->Active() && !FLoading && TableConnection()) {
        // ReloadItems ends by calling Load again, hence the return. That second call does not come
        // back here, because the table is open by then.
        ReloadItems();
        return;
    }
    TFlagScope loading(FLoading);
    TField* field = FLink->Field();
    if (!field || field->IsNull()) {
        // An empty field selects the empty entry, or nothing while the list has not been filled at
        // all.
        setCurrentIndex(count() > 0 ? 0 : -1);
        return;
    }
    const int index = findData(QVariant(field->AsLargeInt()));
    // An id that is not in the list, for instance an excluded code, shows as the empty entry. The
    // field keeps its value, since setting the index here writes nothing.
    setCurrentIndex(index >= 0 ? index : 0);
}

// --- TQumoDBDateEdit ---------------------------------------------------------------------

namespace {

// Empty text is accepted and gives a null date with ok true; unreadable text gives a null date
// with ok false. Callers therefore have to look at ok to tell an erased date from a wrong one.
QDate ParseDate(const QString& text, bool& ok)
{
    const QString trimmed = text.trimmed();
    ok = true;
    if (trimmed.isEmpty())
        return QDate();
    TDateTime value = 0;
    ok = Sysutils::TryStrToDate(trimmed, value);
    return ok ? Sysutils::DateTimeToQDate(value) : QDate();
}

} // namespace

TQumoDBDateEdit::TQumoDBDateEdit(QWidget* parent) : QLineEdit(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    setPlaceholderText(QStringLiteral("dd/mm/jjjj"));
    FLink->OnDataChange = [this] {
        TFlagScope loading(FLoading);
        TField* field = FLink->Field();
        const QString text = field && !field->IsNull() ? field->AsDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        if (text != this->text())
            setText(text);
    };
    FLink->OnReadOnlyChange = [this](bool readOnly) { setReadOnly(readOnly); };
    // Throwing on unreadable text leaves UpdateRecord before the modified mark is cleared, so the
    // text stays in the control for correction. Empty text passes and writes null.
    FLink->OnUpdateData = [this] {
        bool ok = false;
        const QDate date = ParseDate(text(), ok);
        if (!ok)
            throw EConvertError(QStringLiteral("\"%1\" is geen geldige datum").arg(text()));
        FLink->WriteValue(date.isValid() ? QVariant(date) : QVariant());
    };
    ConnectLineEditTyping(this, *FLink, FLoading);
}

TQumoDBDateEdit::~TQumoDBDateEdit() = default;

void TQumoDBDateEdit::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}

QDate TQumoDBDateEdit::Date() const
{
    // The outcome of the parse is dropped: empty and unreadable text both give an invalid QDate.
    bool ok = false;
    return ParseDate(text(), ok);
}

void TQumoDBDateEdit::SetDate(const QDate& date)
{
    // The text is set first, so the method also serves an unbound control, where WriteValue just
    // returns false. While bound, FWriting suppresses the reload, so the control has to show the
    // date by itself.
    setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    Guarded(*FLink, [this, date] { FLink->WriteValue(date.isValid() ? QVariant(date) : QVariant()); });
}

void TQumoDBDateEdit::focusOutEvent(QFocusEvent* event)
{
    // A control whose screen is going (its signals blocked) writes and
    // says nothing.
    if (signalsBlocked()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // A bound control writes through the link; an unbound one has no field to check the text, so
    // it is parsed here.
    if (FLink->DataSource() != nullptr) {
        GuardedWrite(*FLink, [this] { FLink->UpdateRecord(); });
    } else if (!isReadOnly()) {
        // Unbound (a wizard's own date): a typed date reads as one, a text
        // that is none is refused and stays for the user to mend.
        bool ok = false;
        const QDate date = ParseDate(text(), ok);
        if (!ok)
            Qumodlg::MessageDlg(QStringLiteral("\"%1\" is geen geldige datum").arg(text()), mtError, mbOK);
        else if (date.isValid() && text() != date.toString(QStringLiteral("dd/MM/yyyy"))) {
            // Rewrites a valid date in the fixed form, so that 5 March 2024 reads 05/03/2024
            // however it was typed. Empty text is valid input and stays empty.
            TFlagScope loading(FLoading);
            setText(date.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    QLineEdit::focusOutEvent(event);
}

// --- TQumoDBImage --------------------------------------------------------------------------

TQumoDBImage::TQumoDBImage(QWidget* parent) : QLabel(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(32, 32);
    FLink->OnDataChange = [this] { Load(); };
}

TQumoDBImage::~TQumoDBImage() = default;

void TQumoDBImage::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}

void TQumoDBImage::Load()
{
    TField* field = FLink->Field();
    QImage image;
    // Bytes that cannot be read as an image leave the QImage null, so they are handled like an
    // empty field: the label is cleared and FHasPicture is false.
    if (field && !field->IsNull())
        image.loadFromData(field->AsBytes());
    FHasPicture = !image.isNull();
    if (FHasPicture)
        setPixmap(QPixmap::fromImage(image).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        clear();
}

void TQumoDBImage::SetPicture(const QByteArray& bytes)
{
    Guarded(*FLink, [this, &bytes] {
        // Empty bytes store null. The link ignores its own change while writing, so Load has to be
        // called here to show the new picture; after a refused write the old one stays.
        if (!FLink->WriteValue(bytes.isEmpty() ? QVariant() : QVariant(bytes)))
            return;
        Load();
    });
}

// --- TQumoPanel ------------------------------------------------------------------------------

TQumoPanel::TQumoPanel(QWidget* parent) : QFrame(parent) {}

TQumoPanel::~TQumoPanel() = default;

void TQumoPanel::SetCaption(const QString& caption)
{
    FCaption = caption;
    update();
}

void TQumoPanel::paintEvent(QPaintEvent* event)
{
    // The base class draws first, so the caption lies on top of the frame.
    QFrame::paintEvent(event);
    if (FCaption.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, FCaption);
}

// --- TQumoSpeedButton ------------------------------------------------------------------------

TQumoSpeedButton::TQumoSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // OnClick is looked up at the click, so it can be assigned or replaced after construction.
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            Qumodlg::RunAction(OnClick);
    });
}

TQumoSpeedButton::~TQumoSpeedButton() = default;

void TQumoSpeedButton::SetDown(bool value)
{
    // Qt ignores setChecked on a button that is not checkable, so this comes first. Changing the
    // checked state emits toggled and not clicked, so OnClick does not run.
    setCheckable(true);
    setChecked(value);
}

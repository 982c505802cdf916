/*
 * Shows the rows of a dataset in a table view, where the user can sort, search, tick, edit, drag
 * and freeze columns. The model caches row values and display texts, which it reads by walking the
 * dataset's own cursor and putting it back; view row r stands for RecNo r + 1. Control runs both
 * ways: a new current cell moves the dataset through currentChanged, and a scroll of the dataset
 * comes back through Event and OnCursorMoved to FollowCursor, with FFollowing stopping the echo.
 * Cell texts, look-ups and field ticks are written into the dataset's current record, so a write
 * first moves the cursor to the row and then enters the edit state. A separate manager at the end
 * copies records from a list dataset to a selection dataset.
 */
#include "Dbgrid.h"

#include "Qumodlg.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Named.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QLineEdit>
#include <QScrollBar>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtDebug>

#include <memory>
#include <utility>

namespace {

// The title of a column whose field nobody captioned: its name in words,
// without the table's prefix ("KG_OMSCHRIJVING" reads "Omschrijving"); a user
// does not read column names.
QString ReadableFieldName(const QString& name)
{
    QString rest = name;
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    // A prefix is one to four characters before the first underscore, with something after it.
    // "LL_NAAM" loses "LL_", while "LANGE_NAAM" has its underscore at index 5 and stays whole.
    if (underscore > 0 && underscore <= 4 && underscore + 1 < name.size())
        rest = name.mid(underscore + 1);
    rest.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (rest.isEmpty() || rest != rest.toUpper())
        return name; // a name in mixed case was written for people
    // Only the first letter gets its capital back: "LL_EERSTE_NAAM" becomes "Eerste naam".
    rest = rest.toLower();
    rest[0] = rest.at(0).toUpper();
    return rest;
}

// A key no one reads: an id, a link or flags, shown by its field name.
bool IsUncaptionedKey(const TField& field, const QString& keep)
{
    // Names are compared in capitals, so neither the case of the field nor that of keep matters.
    const QString name = field.FieldName().toUpper();
    if (!keep.isEmpty() && name == keep.toUpper())
        return false;
    // A title set in either place means somebody wants the column read, so it is no bare key
    // whatever its name ends in.
    if (field.DisplayLabel() != field.FieldName() || field.GridCaption() != field.FieldName())
        return false;
    // The id and link endings need their underscore, so a word that merely ends in "ID" is left
    // alone; the flags endings match with or without one.
    return name.endsWith(QLatin1String("_ID")) || name == QLatin1String("ID") || name.endsWith(QLatin1String("_FK"))
           || name.endsWith(QLatin1String("_FKP")) || name.endsWith(QLatin1String("FLAGS"))
           || name.endsWith(QLatin1String("FLAGS2"));
}

// Datasets whose rows a model is reading right now: the events that reading
// causes (EnableControls announces a change) are not real changes, and no
// model on that dataset should drop its cache for them; otherwise two grids
// on one dataset would keep emptying each other's cache.
QSet<const TDataSet*>& ReadingSets()
{
    // One set shared by every model, made at the first call. FillBlock adds its dataset before
    // reading and takes it out after EnableControls; Event drops whatever arrives in between.
    static QSet<const TDataSet*> sets;
    return sets;
}

// Small datasets are read whole, once per change; larger ones per block of
// the rows the view asks for.
constexpr int kReadWhole = 5000;
constexpr int kBlock = 1000;

// The tick of a text field as RowChecked compares it: any other text, null included, is not
// ticked.
const QString kPlus = QStringLiteral("+");

} // namespace

// --- TGridRow ------------------------------------------------------------------------

QVariant TGridRow::Value(const QString& fieldName) const
{
    // Gives the raw value, not the display text: a cached row holds the values of all fields
    // first, at each field's Index, and the texts behind them. Fields without a column can be
    // asked for too. An unknown name gives a null QVariant.
    if (!FDataSet || !FValues)
        return QVariant();
    TField* field = FDataSet->FindField(fieldName);
    if (!field || field->Index() >= FValues->size())
        return QVariant();
    return FValues->at(field->Index());
}

// --- TQumoDBGridModel -------------------------------------------------------------------

TQumoDBGridModel::TQumoDBGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // The watch reports every event of the source and its dataset here, and Event decides whether
    // rows, one row or only the cursor changed.
    FWatch.OnEvent = [this](TDataEvent event, TField* field) { Event(event, field); };
}

TQumoDBGridModel::~TQumoDBGridModel()
{
    // The watch is a member and goes after this body has run; without its handler it can no longer
    // call into a model that is half gone.
    FWatch.OnEvent = nullptr;
}

// Ends in a model reset, after which a view has no current cell. The grid's own SetDataSource
// therefore puts the cell back with FollowCursor.
void TQumoDBGridModel::SetDataSource(TDataSource* source)
{
    FWatch.SetSource(source);
    Rebuild();
}

TDataSet* TQumoDBGridModel::DataSet() const
{
    return FWatch.DataSet();
}

// Maps a model column to its field. With a check column, column 1 is FColumns[0] and column 0
// gives index -1, so nullptr; callers read nullptr as "not a data column".
TField* TQumoDBGridModel::ColumnField(int column) const
{
    const int index = column - (HasCheckColumn() ? 1 : 0);
    return index >= 0 && index < FColumns.size() ? FColumns.at(index) : nullptr;
}

// The reverse of ColumnField. Only fields that were visible at the last Rebuild have a column; for
// others the answer is -1.
int TQumoDBGridModel::ColumnOfField(const QString& fieldName) const
{
    for (int i = 0; i < FColumns.size(); ++i) {
        if (FColumns.at(i)->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return i + (HasCheckColumn() ? 1 : 0);
    }
    return -1;
}

// Kept by name and not by field pointer, so the choice holds when the dataset closes and opens
// again or the columns are rebuilt.
void TQumoDBGridModel::SetCheckBoxField(const QString& fieldName)
{
    if (!FCheckBoxFields.contains(fieldName.toUpper()))
        FCheckBoxFields << fieldName.toUpper();
    Invalidate();
}

// Accepts nullptr, so callers can pass the result of ColumnField unchecked. This runs for each
// painted cell, and the empty test spares the capitals when no box column was set.
bool TQumoDBGridModel::IsCheckBoxField(const TField* field) const
{
    return field && !FCheckBoxFields.isEmpty() && FCheckBoxFields.contains(field->FieldName().toUpper());
}

// A check field and a check list exclude each other: setting one drops the other. Both also return
// to two states and an immediate post, and forget a row whose tick was waiting.
void TQumoDBGridModel::SetCheckField(const QString& fieldName)
{
    FCheckField = fieldName;
    FCheckList = nullptr;
    FCheckTriState = false;
    FCheckPostOnLeave = false;
    FPendingCheckRow = -1;
    Rebuild();
}

void TQumoDBGridModel::SetTriStateCheckField(const QString& fieldName, bool postOnLeave)
{
    // Must come first, because it resets the two flags that are set below.
    SetCheckField(fieldName);
    FCheckTriState = true;
    FCheckPostOnLeave = postOnLeave;
}

// Posts the tick that SetRowChecked left in the edit state. An exception from Post goes to the
// caller; the grid's own PostPendingCheck is the one that shows it.
void TQumoDBGridModel::PostPendingCheck()
{
    // The waiting row is forgotten before the post. Post sends events and may throw, and neither
    // path may find the same tick waiting a second time.
    const int row = std::exchange(FPendingCheckRow, -1);
    TDataSet* ds = DataSet();
    // A dataset back in browse has already been posted or cancelled by someone else, so there is
    // nothing left to do.
    if (row < 0 || !ds || !ds->Active() || ds->State() == dsBrowse)
        return;
    ds->Post();
    // The events of the post may have rebuilt the model with fewer rows, hence the test before the
    // row is announced.
    if (row < FRowCount) {
        FCache.remove(row);
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

// The ticks live in the list and not in the dataset, so ticking changes no record. The list is
// only borrowed: it has to outlive its use here, or be replaced by a call to SetCheckField.
void TQumoDBGridModel::SetCheckList(TIDList* ids, const QString& idField)
{
    FCheckList = ids;
    FCheckIdField = idField;
    FCheckField.clear();
    FCheckTriState = false;
    FCheckPostOnLeave = false;
    FPendingCheckRow = -1;
    Rebuild();
}

// For changed contents with the same rows and columns, as after a sort: the view keeps its current
// cell and scroll place and asks for the values again. Without rows there is no valid index to
// announce.
void TQumoDBGridModel::Invalidate()
{
    FCache.clear();
    if (FRowCount > 0)
        emit dataChanged(index(0, 0), index(FRowCount - 1, columnCount() - 1));
}

void TQumoDBGridModel::Rebuild()
{
    // The reset is announced while the old columns are still there: the grid's handler for
    // modelAboutToBeReset reads their fields, order and widths from this model.
    beginResetModel();
    FCache.clear();
    // A waiting tick outlives a rebuild as long as the dataset is still editing, since it is still
    // not posted then.
    if (!DataSet() || !DataSet()->Active() || DataSet()->State() == dsBrowse)
        FPendingCheckRow = -1;
    FColumns.clear();
    FRowCount = 0;
    TDataSet* ds = DataSet();
    if (ds && ds->Active()) {
        for (int i = 0; i < ds->FieldCount(); ++i) {
            TField* field = ds->Fields(i);
            // The field's own Visible decides whether there is a column at all. A column hidden in
            // the view still exists here and can be shown without a rebuild.
            if (field->Visible())
                FColumns.append(field);
        }
        FRowCount = ds->RecordCount();
    }
    endResetModel();
}

// RecNo counts from 1 and rows from 0: RecNo 3 is row 2. A RecNo of 0 or -1 (empty, or a record
// being inserted) gives -1, which FollowCursor takes as "no current cell".
int TQumoDBGridModel::CurrentRow() const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return -1;
    const int recNo = ds->RecNo();
    return recNo > 0 ? recNo - 1 : -1;
}

void TQumoDBGridModel::Event(int event, TField* field)
{
    Q_UNUSED(field);
    TDataSet* ds = DataSet();
    // Two guards: FFilling for events of this model's own reading, ReadingSets for those caused by
    // another model on the same dataset.
    if (FFilling || (ds && ReadingSets().contains(ds)))
        return;
    switch (static_cast<TDataEvent>(event)) {
    case deDataSetChange:
    case deLayoutChange:
        // A row being inserted has no place among the rows yet (RecNo is
        // -1): the rows stay as they are until the post or cancel.
        if (ds && ds->State() == dsInsert && static_cast<TDataEvent>(event) == deDataSetChange)
            break;
        // Fields, order and number of rows may all have changed, so everything is read again. The
        // cursor is reported after the reset, because the reset took the view's current cell.
        Rebuild();
        if (OnCursorMoved)
            OnCursorMoved(CurrentRow());
        break;
    case deUpdateState: {
        // A post or cancel of someone else ends a tick that waited.
        if (!ds || !ds->Active() || ds->State() == dsBrowse)
            FPendingCheckRow = -1;
        // Entering edit or insert keeps the rows on show (the post or cancel
        // that ends it announces the change); only opening and closing count.
        if (ds && ds->Active() && ds->State() != dsBrowse)
            break;
        // Closed counts as 0 rows. Comparing the count and the presence of columns finds an
        // opening or closing, also of an empty dataset, where the count stays 0 but columns
        // appear. A post that changed neither causes no reset, which would cost the view its
        // current cell.
        const int rows = ds && ds->Active() ? ds->RecordCount() : 0;
        const bool columnsGone = !(ds && ds->Active()) && !FColumns.isEmpty();
        const bool columnsNew = ds && ds->Active() && FColumns.isEmpty();
        if (rows != FRowCount || columnsGone || columnsNew) {
            Rebuild();
            if (OnCursorMoved)
                OnCursorMoved(CurrentRow());
        }
        break;
    }
    case deFieldChange:
    case deRecordChange: {
        const int row = CurrentRow();
        if (row >= 0) {
            // Only the current record can be edited, so one row is dropped from the cache and
            // repainted; the other rows keep their cached values.
            FCache.remove(row);
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        }
        break;
    }
    // A scroll changes no value, so the cache stays and only the current cell moves along.
    case deDataSetScroll:
        if (OnCursorMoved)
            OnCursorMoved(CurrentRow());
        break;
    // These ask for text still being typed. The model holds none: the delegate writes an editor's
    // text itself when the editor is committed.
    case deUpdateRecord:
    case deCheckBrowseMode:
        break;
    }
}

// Reads the block around a row into the cache by moving the dataset's cursor. It does so only in
// browse, since moving would leave the record being edited; during an edit RowValues can give just
// the current row and rows already cached.
void TQumoDBGridModel::FillBlock(int row) const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->State() != dsBrowse || FRowCount == 0)
        return;
    // With 7500 rows, row 7342 gives start 7 * 1000 = 7000 and end min(7500, 8000) = 7500. With
    // 2500 rows everything from 0 to 2500 is read at once.
    const int start = FRowCount <= kReadWhole ? 0 : (row / kBlock) * kBlock;
    const int end = FRowCount <= kReadWhole ? FRowCount : qMin(FRowCount, start + kBlock);

    // The cursor visits the rows and comes back; nobody is told, since for
    // the screen nothing moved.
    FFilling = true;
    // Marked before DisableControls and the first move, so that no model on this dataset takes the
    // events of this reading for real changes.
    ReadingSets().insert(ds);
    // The screen's scroll handlers are taken off for the walk: they may load details or move the
    // cursor themselves, which would be slow and would upset the loop.
    TDataSetNotifyEvent beforeScroll = std::exchange(ds->BeforeScroll, nullptr);
    TDataSetNotifyEvent afterScroll = std::exchange(ds->AfterScroll, nullptr);
    const TBookmark bookmark = ds->GetBookmark();
    ds->DisableControls();
    try {
        // The row the cursor is on counts, also where a loop left the
        // dataset at its end on it (SetRecNo does not move then).
        ds->SetRecNo(start + 1);
        // The RecNo test ends the loop when Next no longer moves or the dataset has fewer rows
        // than FRowCount says. Without it the last record would be stored again under later row
        // numbers.
        for (int r = start; r < end && ds->RecNo() == r + 1; ++r) {
            FCache.insert(r, ReadCurrent(ds));
            ds->Next();
        }
        if (bookmark != 0 && ds->BookmarkValid(bookmark))
            ds->GotoBookmark(bookmark);
    } catch (const Exception& e) {
        // Logged and not shown, because this mostly runs while painting. The clean-up below still
        // follows; rows not reached are simply missing from the cache.
        qWarning().noquote() << "Rijen lezen mislukt:" << e.Message();
    }
    // Comes before the marks are taken away: enabling announces a change, and Event has to ignore
    // it, or the cache just filled would be emptied at once.
    ds->EnableControls();
    ds->BeforeScroll = std::move(beforeScroll);
    ds->AfterScroll = std::move(afterScroll);
    ReadingSets().remove(ds);
    FFilling = false;
}

// One flat list per row, twice as long as the number of fields. With 3 fields, the field with
// Index 1 has its value at 1 and its text at 3 + 1 = 4. The texts are taken now because a field
// can format only the record the cursor is on.
QVariantList TQumoDBGridModel::ReadCurrent(const TDataSet* ds)
{
    // The values of every field, then their display texts.
    const int fields = ds->FieldCount();
    QVariantList values;
    values.reserve(2 * fields);
    for (int i = 0; i < fields; ++i)
        values.append(ds->Fields(i)->Value());
    for (int i = 0; i < fields; ++i)
        values.append(ds->Fields(i)->DisplayText());
    return values;
}

// Gives a row's values from the cache, reading its block when needed, or nullptr when the row
// cannot be read. The pointer leads into the cache: use it before another row is read or an entry
// is dropped.
const QVariantList* TQumoDBGridModel::RowValues(int row) const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || row < 0 || row >= FRowCount)
        return nullptr;
    // The current record is read live: it may hold edits not yet posted.
    if (ds->State() != dsBrowse && row == CurrentRow()) {
        // Read anew at each call during an edit, so a value just typed shows without waiting for
        // an event.
        FCache.insert(row, ReadCurrent(ds));
        return &FCache[row];
    }
    auto it = FCache.constFind(row);
    if (it == FCache.constEnd()) {
        // FillBlock may add nothing (an edit of another row, a failed read), so the row is looked
        // up once more instead of being assumed present.
        FillBlock(row);
        it = FCache.constFind(row);
        if (it == FCache.constEnd())
            return nullptr;
    }
    return &it.value();
}

bool TQumoDBGridModel::RowChecked(int row) const
{
    const QVariantList* values = RowValues(row);
    TDataSet* ds = DataSet();
    if (!values || !ds)
        return false;
    // A check list goes before a check field. Contains works on int ids, so a null id is asked for
    // as 0.
    TGridRow gridRow(ds, row, values);
    if (FCheckList)
        return FCheckList->Contains(gridRow.Value(FCheckIdField).toInt());
    const TField* field = ds->FindField(FCheckField);
    // A Boolean field answers with its value; any other type counts as ticked only when its text
    // is "+".
    if (field && field->DataType() == TFieldType::ftBoolean)
        return gridRow.Value(FCheckField).toBool();
    return gridRow.AsString(FCheckField) == kPlus;
}

// Two states unless tri-state was asked for. With it, a text field reads "+" as ticked, the
// character for false as not ticked, and null or any other text as partially checked.
Qt::CheckState TQumoDBGridModel::RowCheckState(int row) const
{
    if (RowChecked(row))
        return Qt::Checked;
    if (!FCheckTriState)
        return Qt::Unchecked;
    const QVariantList* values = RowValues(row);
    TDataSet* ds = DataSet();
    if (!values || !ds)
        return Qt::Unchecked;
    const QVariant value = TGridRow(ds, row, values).Value(FCheckField);
    if (value.isNull())
        return Qt::PartiallyChecked;
    const TField* field = ds->FindField(FCheckField);
    // RowChecked has already caught true and the test above has caught null, so what is left of a
    // Boolean is false.
    if (field && field->DataType() == TFieldType::ftBoolean)
        return Qt::Unchecked;
    return value.toString() == Qumoutils::Boolchars(false) ? Qt::Unchecked : Qt::PartiallyChecked;
}

// Ticks or unticks a row in the check list, or in the check field by way of the dataset. Errors of
// the dataset go to the caller; setData shows them.
void TQumoDBGridModel::SetRowChecked(int row, bool checked)
{
    TDataSet* ds = DataSet();
    const QVariantList* values = RowValues(row);
    // The screen's veto is asked here as well as in flags, because the space bar reaches this code
    // without passing through flags.
    if (!ds || !values || (OnCanCheckRow && !OnCanCheckRow(row)))
        return;
    if (FCheckList) {
        const int id = TGridRow(ds, row, values).Value(FCheckIdField).toInt();
        // An id goes in only when absent. Unticking repeats Remove until it finds nothing, so an
        // id that was in the list twice does not leave the row ticked.
        if (checked && !FCheckList->Contains(id))
            FCheckList->Add(id);
        else if (!checked)
            while (FCheckList->Remove(id) >= 0) {
            }
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    TField* field = ds->FieldByName(FCheckField);
    // A tick of another row that waits goes first.
    if (FPendingCheckRow >= 0 && FPendingCheckRow != row)
        PostPendingCheck();
    // Moves only when needed: a second click on a row whose tick still waits must find its record
    // still in the edit state, not leave and thereby post it.
    if (ds->RecNo() != row + 1)
        ds->SetRecNo(row + 1);
    if (ds->State() == dsBrowse)
        ds->Edit();
    if (field->DataType() == TFieldType::ftBoolean)
        field->SetAsBoolean(checked);
    else
        field->SetAsString(Qumoutils::Boolchars(checked));
    // With post on leave the record stays in the edit state and only its row is remembered. It is
    // posted when the check cell or the grid is left, or when another row is ticked.
    if (FCheckPostOnLeave)
        FPendingCheckRow = row;
    else
        ds->Post();
    // The cached copy is from before the write, so it goes before the repaint is asked for.
    FCache.remove(row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int TQumoDBGridModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell; Qt expects 0 for a valid parent.
    return parent.isValid() ? 0 : FRowCount;
}

int TQumoDBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size()) + (HasCheckColumn() ? 1 : 0);
}

QVariant TQumoDBGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The screen's look handlers (colours, fonts, decorations) run while the
    // grid paints: a failing one leaves the cell plain and is logged, never
    // shown (a message over a paint would come back with every repaint).
    try {
        return CellValue(index.row(), index.column(), role);
    } catch (const std::exception& e) {
        qWarning("Interne fout: cel %d,%d van het rooster: %s", index.row(), index.column(), e.what());
    } catch (...) {
        qWarning("Interne fout: cel %d,%d van het rooster", index.row(), index.column());
    }
    return QVariant();
}

// Answers one role of one cell from the cached row. An optional handler that is not set is tested
// before RowValues, so it costs no reading.
QVariant TQumoDBGridModel::CellValue(int row, int column, int role) const
{
    const bool checkColumn = HasCheckColumn() && column == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // The check column has no text; its state comes under CheckStateRole.
        if (checkColumn)
            return QVariant();
        TField* field = ColumnField(column);
        const QVariantList* values = RowValues(row);
        if (!field || !values || field->Index() >= values->size())
            return QVariant();
        // Editing gets the raw value, showing gets the text from the second half of the row's
        // list.
        if (role == Qt::EditRole)
            return values->at(field->Index());
        // A box column shows the box alone, without "+" or "True" beside it.
        if (IsCheckBoxField(field))
            return QVariant();
        // The text the field gave while the cursor was on the row
        // (DisplayFormat and OnGetText included).
        const int textIndex = DataSet()->FieldCount() + field->Index();
        return textIndex < values->size() ? values->at(textIndex) : QVariant();
    }
    case Qt::CheckStateRole: {
        if (checkColumn)
            return RowCheckState(row);
        // ColumnField may return nullptr here; IsCheckBoxField then answers false, which also ends
        // the case for unknown columns.
        TField* field = ColumnField(column);
        if (!IsCheckBoxField(field))
            return QVariant();
        const QVariantList* values = RowValues(row);
        if (!values || field->Index() >= values->size())
            return QVariant();
        const QVariant value = values->at(field->Index());
        // A one-character flag field holds "+" for true.
        const bool ticked = value.typeId() == QMetaType::QString ? value.toString() == Qumoutils::Boolchars(true)
                                                                 : value.toBool();
        return ticked ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::DecorationRole: {
        TField* field = checkColumn ? nullptr : ColumnField(column);
        const QVariantList* values = field && OnGetCellDecoration ? RowValues(row) : nullptr;
        if (!values)
            return QVariant();
        return OnGetCellDecoration(TGridRow(DataSet(), row, values), *field);
    }
    case Qt::FontRole: {
        const QVariantList* values = OnGetRowFont ? RowValues(row) : nullptr;
        return values ? OnGetRowFont(TGridRow(DataSet(), row, values)) : QVariant();
    }
    // A valid colour for the row wins over the colour of the column. An invalid one from the
    // handler means "no opinion", and the column colour gets its turn.
    case Qt::BackgroundRole:
        if (OnGetRowColor) {
            const QVariantList* values = RowValues(row);
            if (values) {
                const QColor color = OnGetRowColor(TGridRow(DataSet(), row, values));
                if (color.isValid())
                    return color;
            }
        }
        if (!FColumnColors.isEmpty() && !checkColumn)
            if (const TField* field = ColumnField(column))
                if (const auto it = FColumnColors.constFind(field->FieldName().toUpper()); it != FColumnColors.constEnd())
                    return *it;
        return QVariant();
    case Qt::TextAlignmentRole: {
        TField* field = checkColumn ? nullptr : ColumnField(column);
        if (!field)
            return QVariant();
        // Numbers stand to the right so that their digits line up; other types keep the view's
        // default.
        switch (field->DataType()) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }
    default:
        return QVariant();
    }
}

QVariant TQumoDBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DecorationRole && !FHeaderPictures.isEmpty()) {
        const TField* field = ColumnField(section);
        return field ? FHeaderPictures.value(field->FieldName().toUpper()) : QVariant();
    }
    // Row headers and the other roles are left to Qt.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (HasCheckColumn() && section == 0) {
        // A tick field the screen gave a title heads its check column.
        TDataSet* ds = DataSet();
        TField* check = FCheckField.isEmpty() || !ds ? nullptr : ds->FindField(FCheckField);
        // A caption equal to the field name means none was set; the check column then gets an
        // empty title instead of a raw field name.
        return check && check->GridCaption() != check->FieldName() ? check->GridCaption() : QString();
    }
    TField* field = ColumnField(section);
    if (!field)
        return QString();
    const QString caption = field->GridCaption();
    // The same test for data columns, but here the field name is turned into words.
    return caption == field->FieldName() ? ReadableFieldName(caption) : caption;
}

void TQumoDBGridModel::SetHeaderPicture(const QString& fieldName, const QPixmap& picture)
{
    // A null picture takes the earlier one away. Pictures are kept by field name in capitals, so
    // they stay with their field when columns are moved or rebuilt.
    if (picture.isNull())
        FHeaderPictures.remove(fieldName.toUpper());
    else
        FHeaderPictures.insert(fieldName.toUpper(), picture);
    if (!FColumns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant TQumoDBGridModel::HeaderPicture(const QString& fieldName) const
{
    return FHeaderPictures.value(fieldName.toUpper());
}

void TQumoDBGridModel::SetColumnColor(const QString& fieldName, const QColor& color)
{
    if (color.isValid())
        FColumnColors.insert(fieldName.toUpper(), color);
    else
        FColumnColors.remove(fieldName.toUpper());
    // Only the background changes, so the role is named and the cached values stay.
    if (FRowCount > 0 && !FColumns.isEmpty())
        emit dataChanged(index(0, 0), index(FRowCount - 1, columnCount() - 1), {Qt::BackgroundRole});
}

// Decides what a click or key may do with a cell. The check column depends on the row, through
// OnCanCheckRow; the other columns depend on OnCanEditColumn, which the grid ties to its
// CanEditColumn.
Qt::ItemFlags TQumoDBGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (HasCheckColumn() && index.column() == 0) {
        if (!OnCanCheckRow || OnCanCheckRow(index.row()))
            result |= Qt::ItemIsUserCheckable;
    }
    else if (OnCanEditColumn && OnCanEditColumn(index.column())) {
        // An editable check-box column is ticked, not typed in.
        result |= IsCheckBoxField(ColumnField(index.column())) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return result;
}

// Ticks a box in a data column along the same path as SetRowChecked, but posts at once, even when
// the check column waits until its cell is left.
void TQumoDBGridModel::SetCellChecked(int row, int column, bool checked)
{
    TDataSet* ds = DataSet();
    TField* field = ColumnField(column);
    if (!ds || !field || !RowValues(row))
        return;
    if (ds->RecNo() != row + 1)
        ds->SetRecNo(row + 1);
    if (ds->State() == dsBrowse)
        ds->Edit();
    if (field->DataType() == TFieldType::ftBoolean)
        field->SetAsBoolean(checked);
    else
        field->SetAsString(Qumoutils::Boolchars(checked));
    ds->Post();
    FCache.remove(row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool TQumoDBGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only ticks come in this way. Typed texts and look-up choices are written by the delegate's
    // WriteRow, so EditRole is refused.
    if (role != Qt::CheckStateRole)
        return false;
    const bool checkColumn = HasCheckColumn() && index.column() == 0;
    const bool editableBox = !checkColumn && IsCheckBoxField(ColumnField(index.column())) && OnCanEditColumn
                             && OnCanEditColumn(index.column());
    if (!checkColumn && !editableBox)
        return false;
    try {
        // Anything but Qt::Checked counts as unticking, a partial state included. A click or the
        // space bar on a partially checked row sends Qt::Checked, so it becomes ticked.
        if (editableBox)
            SetCellChecked(index.row(), index.column(), value.toInt() == Qt::Checked);
        else
            SetRowChecked(index.row(), value.toInt() == Qt::Checked);
    } catch (const std::exception& e) {
        // The write may have failed halfway, so nothing cached is relied on. The error is shown
        // here, since an exception should not pass up through Qt's event handling.
        Invalidate();
        Qumodlg::ShowException(e);
        return false;
    }
    return true;
}

// --- TQumoDBgrid ----------------------------------------------------------------------

// --- columns with a job of their own ------------------------------------------------

struct TQumoDBgrid::TColumnJobs
{
    // How a look-up column fills its drop-down and what a choice writes. One choice can fill
    // several fields of the grid's record.
    struct TLookup
    {
        // Borrowed: the screen keeps the list dataset alive as long as the column uses it.
        TDataSet* List = nullptr;
        QStringList ListFields;
        // Pairs of (field in the grid's dataset, field in the list). The first pair also finds the
        // current row of the list, and its first field takes a text typed freely.
        QList<std::pair<QString, QString>> Assign;
        // The user may type a text that is not in the list.
        bool Typing = false;
    };
    struct TButton
    {
        QString Caption;
        std::function<void()> OnClick;
    };
    // By field name in capitals.
    QHash<QString, TLookup> Lookups;
    QHash<QString, TButton> Buttons;
    QSet<QString> Edits;
    // The editor opens on a typed character: it starts empty.
    bool TypedStart = false;
};

// Draws the button columns and makes the drop-down of the look-up columns.
class TQumoDBGridDelegate final : public QStyledItemDelegate
{
public:
    // The grid is both parent and owner, so the delegate cannot outlive the grid it points to.
    explicit TQumoDBGridDelegate(TQumoDBgrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TQumoDBgrid::TColumnJobs::TButton* button = Button(index.column());
        if (!button) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The button is only painted, so a grid of thousands of rows needs no widget per row;
        // editorEvent does the pressing.
        QStyleOptionButton look;
        look.rect = option.rect.adjusted(1, 1, -1, -1);
        look.text = button->Caption;
        look.state = QStyle::State_Enabled | QStyle::State_Raised;
        // Drawn sunken in the cell where the mouse went down, until the release.
        if (index == FPressed)
            look.state |= QStyle::State_Sunken;
        QStyle* style = FGrid->style();
        style->drawControl(QStyle::CE_PushButton, &look, painter, FGrid);
    }

    // Turns press and release on a button cell into a click. Other cells keep Qt's handling, which
    // also ticks the boxes.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (!Button(index.column()))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        if (event->type() == QEvent::MouseButtonPress) {
            FPressed = index;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // As with a real button, it counts only when press and release fall in the same cell;
            // sliding off before the release calls it off.
            const bool clicked = FPressed == index && option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
            // Cleared before the click runs, because the screen's handler may open dialogs or
            // rebuild the rows.
            FPressed = QPersistentModelIndex();
            if (clicked)
                FGrid->ClickButton(index.row(), FGrid->Model().ColumnField(index.column())->FieldName());
            return true;
        }
        // The second press of a double click is taken without marking a cell, so the release after
        // it is no click: a double click presses the button once.
        return event->type() == QEvent::MouseButtonDblClick;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (IsEdit(index.column())) {
            auto* edit = Named<QLineEdit>(QStringLiteral("TextEditor"), parent);
            const TField* field = FGrid->Model().ColumnField(index.column());
            // A Size of 0 sets no limit; otherwise the editor stops typing at the field's length
            // instead of letting the write deal with a text that is too long.
            if (field && field->Size() > 0)
                edit->setMaxLength(field->Size());
            return edit;
        }
        const TQumoDBgrid::TColumnJobs::TLookup* lookup = Lookup(index.column());
        if (!lookup || !lookup->List)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = Named<QComboBox>(QStringLiteral("LookupEditor"), parent);
        if (lookup->Typing) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            // Qt's standard completer would finish a typed text to a matching row, and a new text
            // could then not be entered as typed.
            combo->setCompleter(nullptr);
        }
        // The combo owns the item model, so it goes when the editor closes.
        auto* rows = new QStandardItemModel(combo);
        QStringList titles;
        for (const QString& name : lookup->ListFields) {
            const TField* field = lookup->List->FindField(name);
            titles.append(field ? field->GridCaption() : name);
        }
        rows->setHorizontalHeaderLabels(titles);
        // Read each time an editor opens, so the drop-down follows the present contents of the
        // list dataset.
        ReadList(*lookup, *rows);
        auto* view = new QTableView(combo);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setStretchLastSection(true);
        view->setShowGrid(false);
        combo->setModel(rows);
        combo->setView(view);
        combo->setModelColumn(0);
        // Only now: the view receives the combo's model in setView and has no columns to measure
        // before that.
        view->resizeColumnsToContents();
        view->setMinimumWidth(view->horizontalHeader()->length() + 24);
        // Picking a row is the choice.
        connect(combo, &QComboBox::activated, combo, [this, combo] {
            // createEditor is const by Qt's design, while emitting the delegate's signals is not.
            auto* self = const_cast<TQumoDBGridDelegate*>(this);
            // The order matters: commitData leads to setModelData, which reads the combo, and
            // closeEditor ends the combo.
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && IsEdit(index.column())) {
            const TField* field = FGrid->Model().ColumnField(index.column());
            // Taken from the field and not from the index, so it is the edit text of the dataset's
            // current record; currentChanged has brought the dataset to this row. After a typed
            // start the editor is empty and the character itself follows.
            edit->setText(FGrid->FColumnJobs->TypedStart || !field ? QString() : field->Text());
            return;
        }
        const TQumoDBgrid::TColumnJobs::TLookup* lookup = Lookup(index.column());
        auto* combo = qobject_cast<QComboBox*>(editor);
        // Without assignments nothing tells which row is the current one, so Qt's default handling
        // takes over.
        if (!lookup || !combo || lookup->Assign.isEmpty()) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        // The row whose first assigned value is the current one.
        const TDataSet* ds = FGrid->DataSet();
        const TField* field = ds ? ds->FindField(lookup->Assign.first().first) : nullptr;
        const QVariant current = field ? field->Value() : QVariant();
        // Nothing is chosen to begin with: a value that is not in the list must not look like its
        // first row. A null value matches no row either.
        combo->setCurrentIndex(-1);
        for (int row = 0; row < combo->count(); ++row) {
            const QVariantList values = combo->itemData(row).toList();
            if (!current.isNull() && !values.isEmpty() && values.first() == current) {
                combo->setCurrentIndex(row);
                break;
            }
        }
        // With free typing the stored text shows even when no row of the list has it.
        if (combo->isEditable())
            combo->setEditText(FGrid->FColumnJobs->TypedStart ? QString() : field ? field->AsString() : QString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && IsEdit(index.column())) {
            const TField* column = FGrid->Model().ColumnField(index.column());
            if (!column)
                return;
            const QString name = column->FieldName();
            const QString text = edit->text();
            // The field's own text hooks (OnGetText, OnSetText) read and
            // write what the user types; an emptied cell clears a value
            // that showed as empty.
            WriteRow(index.row(), [&](TDataSet& ds) {
                TField* field = ds.FieldByName(name);
                // An unchanged text is not written. The second half covers a value whose text hook
                // shows it as empty: Text() and the editor are then both "", yet the field is not
                // null, so the empty text is still passed on.
                if (field->Text() != text || (text.isEmpty() && !field->IsNull()))
                    field->SetText(text);
            });
            return;
        }
        const TQumoDBgrid::TColumnJobs::TLookup* lookup = Lookup(index.column());
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!lookup || !combo) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // A typed text that is not a row's goes into the first field as typed.
        if (combo->isEditable() && !lookup->Assign.isEmpty()
            && (combo->currentIndex() < 0 || combo->itemText(combo->currentIndex()) != combo->currentText())) {
            // The typed text changes the first field only; the other assigned fields keep their
            // values, since no row of the list supplies them.
            const QString text = combo->currentText();
            const QString name = lookup->Assign.first().first;
            WriteRow(index.row(), [&](TDataSet& ds) {
                TField* field = ds.FieldByName(name);
                if (field->AsString() != text)
                    field->SetAsString(text);
            });
            return;
        }
        // Nothing was chosen, so the record is not even put in the edit state.
        if (combo->currentIndex() < 0)
            return;
        const QVariantList values = combo->itemData(combo->currentIndex()).toList();
        WriteRow(index.row(), [&](TDataSet& ds) {
            // Value i belongs to pair i, the order in which ReadList stored them. With two pairs,
            // one choice writes two fields of the same record.
            for (int i = 0; i < lookup->Assign.size() && i < values.size(); ++i)
                ds.FieldByName(lookup->Assign.at(i).first)->SetValue(values.at(i));
        });
    }

    // Puts the dataset on the row in the edit state and writes into it (an
    // error is shown).
    void WriteRow(int row, const std::function<void(TDataSet& ds)>& write) const
    {
        // RunAction shows an error of the move, of Edit or of the write. When the row edited
        // before cannot be left, SetRecNo throws and nothing is written to the wrong record.
        Qumodlg::RunAction([&] {
            TDataSet* ds = FGrid->DataSet();
            if (!ds || !ds->Active())
                return;
            if (ds->RecNo() != row + 1)
                ds->SetRecNo(row + 1);
            if (ds->State() == dsBrowse)
                ds->Edit();
            // No post follows: the record stays in the edit state, so several cells of a row are
            // posted together.
            write(*ds);
        });
    }

private:
    bool IsEdit(int column) const
    {
        const TField* field = FGrid->Model().ColumnField(column);
        return field && FGrid->FColumnJobs->Edits.contains(field->FieldName().toUpper());
    }

    const TQumoDBgrid::TColumnJobs::TButton* Button(int column) const
    {
        return OfColumn(FGrid->FColumnJobs->Buttons, column);
    }

    const TQumoDBgrid::TColumnJobs::TLookup* Lookup(int column) const
    {
        return OfColumn(FGrid->FColumnJobs->Lookups, column);
    }

    // The column's entry in a table by field name; nullptr when none.
    template <class T>
    const T* OfColumn(const QHash<QString, T>& table, int column) const
    {
        // The pointer leads into the table itself and holds until an entry is added to it or taken
        // out.
        const TField* field = FGrid->Model().ColumnField(column);
        if (!field)
            return nullptr;
        const auto it = table.constFind(field->FieldName().toUpper());
        return it == table.constEnd() ? nullptr : &it.value();
    }

    // One item per row of the list: its texts in the columns, the values to
    // assign as the first column's data. The list's cursor comes back.
    static void ReadList(const TQumoDBgrid::TColumnJobs::TLookup& lookup, QStandardItemModel& rows)
    {
        TDataSet& list = *lookup.List;
        if (!list.Active())
            return;
        // The list may be on show elsewhere, so its place is kept and its controls stay quiet
        // during the walk.
        const TBookmark bookmark = list.GetBookmark();
        list.DisableControls();
        try {
            for (list.First(); !list.Eof(); list.Next()) {
                QList<QStandardItem*> items;
                for (const QString& name : lookup.ListFields) {
                    const TField* field = list.FindField(name);
                    items.append(new QStandardItem(field ? field->DisplayText() : QString()));
                }
                // An unknown field adds a null value instead of being skipped; otherwise later
                // values would slide to the wrong pair.
                QVariantList values;
                for (const auto& pair : lookup.Assign) {
                    const TField* field = list.FindField(pair.second);
                    values.append(field ? field->Value() : QVariant());
                }
                // The first item carries the values because the combo's model column is 0 and
                // itemData reads UserRole there.
                if (!items.isEmpty())
                    items.first()->setData(values, Qt::UserRole);
                rows.appendRow(items);
            }
            if (bookmark != 0 && list.BookmarkValid(bookmark))
                list.GotoBookmark(bookmark);
        } catch (const Exception& e) {
            qWarning().noquote() << "Keuzelijst lezen mislukt:" << e.Message();
        }
        // Stands after the catch, so the controls are also enabled again when the reading failed.
        list.EnableControls();
    }

    TQumoDBgrid* FGrid;
    // The button cell held down, invalid when there is none. Being persistent, it turns invalid
    // when the model resets, so a press from before a rebuild cannot count as a click after it.
    QPersistentModelIndex FPressed;
};

// Builds the grid around its own model and ties the two together: the model asks the grid which
// columns are editable, and tells it where the dataset's cursor went. The order of the connections
// below matters, since Qt calls the slots of a signal in the order of connecting.
TQumoDBgrid::TQumoDBgrid(QWidget* parent)
    : QTableView(parent), FModel(std::make_unique<TQumoDBGridModel>()), FColumnJobs(std::make_unique<TColumnJobs>())
{
    setModel(FModel.get());
    setItemDelegate(new TQumoDBGridDelegate(this));
    FModel->OnCanEditColumn = [this](int column) { return CanEditColumn(column); };
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only look-up columns are editable (OnCanEditColumn).
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    // No arrow until the user sorts; the dataset's present order may not come from any column.
    horizontalHeader()->setSortIndicatorShown(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        // Tells mouseDoubleClickEvent that the view did send the signal, so the action does not
        // run twice.
        FDblClicked = true;
        if (OnDblClick)
            Qumodlg::RunAction(OnDblClick);
    });
    FModel->OnCursorMoved = [this](int row) { FollowCursor(row); };
    // A field shown or hidden while the rows are open adds or removes a
    // column in the middle, where the header would shift the later columns'
    // place, width and hiding by one: they are kept by field instead, and a
    // field shown again comes back where it stood.
    struct TKolom
    {
        QString Naam;
        int Breedte = 0;
        bool Verborgen = false;
    };
    struct TSchikking
    {
        QList<TKolom> Kolommen; // as arranged, also the fields now hidden
        int Aantal = 0;         // the fields' columns before the reset
    };
    // Shared by the two handlers below and freed with the last of them, so the grid needs no
    // member for it.
    auto schikking = std::make_shared<TSchikking>();
    const auto plaatsVan = [](const QList<TKolom>& kolommen, const QString& naam) {
        for (int i = 0; i < kolommen.size(); ++i)
            if (kolommen.at(i).Naam == naam)
                return i;
        return -1;
    };
    connect(FModel.get(), &QAbstractItemModel::modelAboutToBeReset, this, [this, schikking, plaatsVan] {
        // Runs before the reset, while header and model still agree; columns are taken from left
        // to right as the user arranged them.
        const QHeaderView* header = horizontalHeader();
        QList<TKolom> nu;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (const TField* field = FModel->ColumnField(logical))
                nu.append({field->FieldName(), columnWidth(logical), isColumnHidden(logical)});
        }
        // Counted before the remembered hidden fields are added, so that it can be compared with
        // the number of columns after the reset.
        schikking->Aantal = int(nu.size());
        // No field columns means the dataset was closed: the memory is emptied and the next
        // opening starts afresh.
        if (nu.isEmpty()) {
            schikking->Kolommen.clear();
            return;
        }
        const QList<TKolom> oud = std::exchange(schikking->Kolommen, {});
        // A field gone since then goes back in behind its old left neighbour. Old A B C and now A
        // C: B is missing, A stands at 0, so B goes in at 1. The neighbour is found each time,
        // because earlier fields were present or have just been put back.
        for (int i = 0; i < oud.size(); ++i)
            if (plaatsVan(nu, oud.at(i).Naam) < 0)
                nu.insert(i == 0 ? 0 : plaatsVan(nu, oud.at(i - 1).Naam) + 1, oud.at(i));
        schikking->Kolommen = nu;
    });
    connect(FModel.get(), &QAbstractItemModel::modelReset, this, [this, schikking] {
        const int velden = FModel->columnCount() - (FModel->HasCheckColumn() ? 1 : 0);
        if (velden <= 0) {
            schikking->Kolommen.clear();
            return;
        }
        // With the same number of columns the header still fits and keeps what it has; with no
        // earlier columns there is nothing to restore.
        if (schikking->Aantal == 0 || velden == schikking->Aantal)
            return;
        QStringList volgorde;
        for (const TKolom& kolom : std::as_const(schikking->Kolommen)) {
            // Fields still hidden have no column now. They are skipped here but stay in the memory
            // for a later reset.
            const int column = ColumnByName(kolom.Naam);
            if (column < 0)
                continue;
            setColumnWidth(column, kolom.Breedte);
            setColumnHidden(column, kolom.Verborgen);
            volgorde << kolom.Naam;
        }
        // Last, because widths and hiding go by logical column, which moving does not change.
        SetColumnOrder(volgorde);
    });
    // A column starts at the width its field asks for, and never narrower
    // than its title, unless the field fixes its width in pixels.
    connect(FModel.get(), &QAbstractItemModel::modelReset, this, [this] {
        // Connected after the handler that restores the arrangement, so it starts from the widths
        // that one put back.
        const int charWidth = fontMetrics().averageCharWidth();
        const QFontMetrics titles(horizontalHeader()->font());
        const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 8;
        for (int column = 0; column < FModel->columnCount(); ++column) {
            TField* field = FModel->ColumnField(column);
            if (!field)
                continue;
            // A width in pixels is taken as it is, even when the title does not fit.
            if (field->DisplayPixels() > 0) {
                setColumnWidth(column, field->DisplayPixels());
            } else {
                const int title =
                    titles.horizontalAdvance(FModel->headerData(column, Qt::Horizontal).toString()) + margins;
                const int width =
                    field->DisplayWidth() > 0 ? field->DisplayWidth() * charWidth + 8 : columnWidth(column);
                // With characters of 7 pixels, a DisplayWidth of 10 asks 10 * 7 + 8 = 78 pixels; a
                // title that needs 90 with its margins makes the column 90.
                setColumnWidth(column, std::max(width, title));
            }
            // Done again at each reset, since a newly opened dataset brings its columns back
            // visible.
            if (FHideKeys && IsUncaptionedKey(*field, FKeepKey))
                setColumnHidden(column, true);
        }
    });
}

// Works before and after the dataset opens: the wish is kept for later resets and applied to the
// columns now there. It only hides, so a column hidden earlier stays hidden even when it is the
// one to keep.
void TQumoDBgrid::HideKeyColumns(const QString& keep)
{
    FHideKeys = true;
    FKeepKey = keep;
    for (int column = 0; column < FModel->columnCount(); ++column)
        if (TField* field = FModel->ColumnField(column); field && IsUncaptionedKey(*field, keep))
            setColumnHidden(column, true);
}

TQumoDBgrid::~TQumoDBgrid()
{
    // FModel is a member and goes before the base class does, so the view lets go of it first.
    setModel(nullptr);
}

TDataSource* TQumoDBgrid::DataSource() const
{
    return FModel->DataSource();
}

void TQumoDBgrid::SetDataSource(TDataSource* source)
{
    FModel->SetDataSource(source);
    // The model's reset cleared the current cell; this sets it on the dataset's record. A closed
    // or missing dataset gives -1 and leaves no current cell.
    FollowCursor(FModel->DataSet() && FModel->DataSet()->Active() ? FModel->DataSet()->RecNo() - 1 : -1);
}

TDataSet* TQumoDBgrid::DataSet() const
{
    return FModel->DataSet();
}

// Gives the logical column, which stays the same when the user drags columns about; the place on
// screen is the header's visualIndex.
int TQumoDBgrid::ColumnByName(const QString& fieldName) const
{
    return FModel->ColumnOfField(fieldName);
}

// Hides the column in the view alone: the model keeps it, and row handlers can still read its
// field.
void TQumoDBgrid::SetColumnVisible(const QString& fieldName, bool visible)
{
    const int column = ColumnByName(fieldName);
    if (column >= 0)
        setColumnHidden(column, !visible);
}

bool TQumoDBgrid::ColumnVisible(const QString& fieldName) const
{
    const int column = ColumnByName(fieldName);
    return column >= 0 && !isColumnHidden(column);
}

void TQumoDBgrid::SetColumnWidth(const QString& fieldName, int width)
{
    const int column = ColumnByName(fieldName);
    if (column >= 0)
        setColumnWidth(column, width);
}

int TQumoDBgrid::ColumnWidth(const QString& fieldName) const
{
    const int column = ColumnByName(fieldName);
    return column >= 0 ? columnWidth(column) : 0;
}

// From left to right as on screen. The check column has no field and is left out.
QStringList TQumoDBgrid::VisibleColumns() const
{
    QStringList result;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        TField* field = FModel->ColumnField(logical);
        if (field && !isColumnHidden(logical))
            result.append(field->FieldName());
    }
    return result;
}

// Moves the named columns to the front in the given order; the others follow in the order they
// had. A B C D with {C, A} becomes C A B D. Names without a column take up no place.
void TQumoDBgrid::SetColumnOrder(const QStringList& fieldNames)
{
    QHeaderView* header = horizontalHeader();
    // Place 0 is left to the check column.
    int target = FModel->HasCheckColumn() ? 1 : 0;
    for (const QString& name : fieldNames) {
        const int logical = ColumnByName(name);
        if (logical < 0)
            continue;
        const int from = header->visualIndex(logical);
        if (from != target)
            header->moveSection(from, target);
        ++target;
    }
}

void TQumoDBgrid::SetLookupColumn(const QString& fieldName, TDataSet* list, const QStringList& listFields,
                                  const QList<std::pair<QString, QString>>& assign, bool typing)
{
    // A second call for the same field replaces the first. The column also becomes editable, since
    // CanEditColumn looks in this table.
    FColumnJobs->Lookups.insert(fieldName.toUpper(), TColumnJobs::TLookup{list, listFields, assign, typing});
}

void TQumoDBgrid::SetEditColumn(const QString& fieldName)
{
    // Makes CanEditColumn say yes for the field. For a normal column that means a text editor, for
    // a check-box column that it can be ticked.
    FColumnJobs->Edits.insert(fieldName.toUpper());
}

void TQumoDBgrid::SetCheckBoxColumn(const QString& fieldName)
{
    // Gives the look of a box only. To let the user tick it, the field must be an edit column as
    // well.
    FModel->SetCheckBoxField(fieldName);
}

void TQumoDBgrid::SetButtonColumn(const QString& fieldName, const QString& caption, std::function<void()> onClick)
{
    FColumnJobs->Buttons.insert(fieldName.toUpper(), TColumnJobs::TButton{caption, std::move(onClick)});
    viewport()->update();
}

void TQumoDBgrid::ClickButton(int row, const QString& fieldName)
{
    const auto it = FColumnJobs->Buttons.constFind(fieldName.toUpper());
    const int column = ColumnByName(fieldName);
    if (it == FColumnJobs->Buttons.constEnd() || column < 0 || row < 0 || row >= FModel->rowCount())
        return;
    // A copy, because the handler may set the button again or reload the screen while it runs.
    const std::function<void()> onClick = it->OnClick;
    // Goes through currentChanged, which moves the dataset to the row, so the handler finds the
    // button's record as the current one.
    setCurrentIndex(FModel->index(row, column));
    // The row could not be left (a post refused): the button is not for it.
    TDataSet* ds = DataSet();
    if (!ds || ds->RecNo() != row + 1 || !onClick)
        return;
    Qumodlg::RunAction(onClick);
}

// The one place that decides about editing, asked by the model's flags, by typing and by Delete. A
// column needs an edit or look-up job of its own; an empty dataset has no record to write to.
bool TQumoDBgrid::CanEditColumn(int column) const
{
    const TField* field = FModel->ColumnField(column);
    const TDataSet* ds = DataSet();
    if (FReadOnly || !field || !ds || !ds->Active() || ds->ReadOnly() || ds->IsEmpty() || field->ReadOnly())
        return false;
    const QString name = field->FieldName().toUpper();
    return FColumnJobs->Lookups.contains(name) || FColumnJobs->Edits.contains(name);
}

// Empties the cell of the current row. True means the column may be cleared and the key is dealt
// with, also when the dataset refused and RunAction has shown why.
bool TQumoDBgrid::ClearColumn(int column)
{
    const TField* field = FModel->ColumnField(column);
    if (!field || !CanEditColumn(column) || !currentIndex().isValid())
        return false;
    QStringList names{field->FieldName()};
    if (const auto it = FColumnJobs->Lookups.constFind(field->FieldName().toUpper());
        it != FColumnJobs->Lookups.constEnd() && !it->Assign.isEmpty()) {
        // A look-up column clears all the fields a choice would fill; clearing only the one on
        // show would leave a key pointing at a row the user removed.
        names.clear();
        for (const auto& pair : it->Assign)
            names.append(pair.first);
    }
    const int row = currentIndex().row();
    Qumodlg::RunAction([&] {
        TDataSet* ds = DataSet();
        if (ds->RecNo() != row + 1)
            ds->SetRecNo(row + 1);
        if (ds->State() == dsBrowse)
            ds->Edit();
        // Fields that are null already are left alone. The record stays in the edit state, as
        // after typing in a cell.
        for (const QString& name : std::as_const(names))
            if (TField* target = ds->FindField(name); target && !target->IsNull())
                target->Clear();
    });
    return true;
}

void TQumoDBgrid::SaveLayout(TCustomIniFile& ini, const QString& section) const
{
    // One key for the order, one per column "width,hidden": readable and
    // tolerant of fields that come and go between versions.
    QStringList order;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        // Hidden columns are saved too, so that their place is kept. A column 120 pixels wide and
        // on show is written as "120,0".
        const int logical = header->logicalIndex(visual);
        TField* field = FModel->ColumnField(logical);
        if (!field)
            continue;
        order.append(field->FieldName());
        ini.WriteString(section, QStringLiteral("Col_") + field->FieldName(),
                        QStringLiteral("%1,%2").arg(columnWidth(logical)).arg(isColumnHidden(logical) ? 1 : 0));
    }
    ini.WriteString(section, QStringLiteral("Columns"), order.join(QLatin1Char(',')));
}

// Call it with the dataset open: names are looked up among the present columns, and those not
// found are passed over.
void TQumoDBgrid::RestoreLayout(TCustomIniFile& ini, const QString& section)
{
    const QString orderText = ini.ReadString(section, QStringLiteral("Columns"), QString());
    if (orderText.isEmpty())
        return;
    const QStringList order = orderText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    SetColumnOrder(order);
    for (const QString& name : order) {
        const int logical = ColumnByName(name);
        if (logical < 0)
            continue;
        const QStringList parts = ini.ReadString(section, QStringLiteral("Col_") + name, QString()).split(QLatin1Char(','));
        bool ok = false;
        const int width = parts.value(0).toInt(&ok);
        // Qt reports width 0 for a hidden column, so that is what was saved; setting it would
        // leave the column without a width when it is shown again.
        if (ok && width > 0)
            setColumnWidth(logical, width);
        // A column whose own key is missing gives an empty text here and is shown.
        setColumnHidden(logical, parts.value(1) == QStringLiteral("1"));
    }
}

void TQumoDBgrid::SetOnGetRowColor(std::function<QColor(const TGridRow& row)> callback)
{
    FModel->OnGetRowColor = std::move(callback);
    // Colours are asked for at each paint and not cached, so a repaint is enough.
    viewport()->update();
}

void TQumoDBgrid::MoveColumn(const QString& fieldName, int position)
{
    const int column = ColumnByName(fieldName);
    if (column < 0)
        return;
    // The position counts places on screen, hidden columns included, after the check column:
    // position 0 with a check column is place 1. A place outside the header is ignored.
    const int target = position + (FModel->HasCheckColumn() ? 1 : 0);
    QHeaderView* header = horizontalHeader();
    const int from = header->visualIndex(column);
    if (from >= 0 && target >= 0 && target < header->count() && from != target)
        header->moveSection(from, target);
}

// A click on a title sorts ascending, the next one descending, the one after that ascending again.
// Only fields stored in the data can serve as an index; calculated ones are passed over.
void TQumoDBgrid::SortByColumn(int column)
{
    TDataSet* ds = DataSet();
    TField* field = FModel->ColumnField(column);
    if (!ds || !ds->Active() || !field || field->FieldKind() != TFieldKind::fkData)
        return;
    // A copy the screen may replace, for example to sort a formatted text by the field behind it.
    QString name = field->FieldName();
    if (OnGetSortField)
        OnGetSortField(name);
    // Descending only when the dataset is sorted on exactly this name. After that the index reads
    // "NAAM DESC", which no longer equals "NAAM", so the third click is ascending.
    const bool descending = ds->IndexFieldNames().compare(name, Qt::CaseInsensitive) == 0;
    try {
        // A pending edit is settled before the order changes; when that is refused the sort is
        // given up and the arrow stays where it was.
        ds->CheckBrowseMode();
        ds->SetIndexFieldNames(descending ? name + QStringLiteral(" DESC") : name);
    } catch (const Exception& e) {
        qWarning().noquote() << "Sorteren mislukt:" << e.Message();
        return;
    }
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The same rows in another order: the cached rows stand under wrong numbers, but no reset is
    // needed.
    FModel->Invalidate();
    // The current record has a new row number after the sort, and the view goes along with it.
    FollowCursor(ds->RecNo() - 1);
}

// Chooses where typed letters search: the field set by the screen if the dataset has it, else the
// first sort key, else the current column, else the first data column.
QString TQumoDBgrid::SearchField() const
{
    TDataSet* ds = DataSet();
    if (!ds)
        return QString();
    if (!FSearchField.isEmpty() && ds->FindField(FSearchField))
        return FSearchField;
    // Only the first key counts: "NAAM DESC;ID" gives "NAAM DESC", and taking off the five
    // characters of " DESC" leaves "NAAM".
    QString sorted = ds->IndexFieldNames().section(QLatin1Char(';'), 0, 0).trimmed();
    if (sorted.endsWith(QStringLiteral(" DESC"), Qt::CaseInsensitive))
        sorted.chop(5);
    sorted = sorted.trimmed();
    if (!sorted.isEmpty())
        return sorted;
    TField* field = FModel->ColumnField(currentIndex().isValid() ? currentIndex().column() : -1);
    // The current cell is in the check column, or there is none; neither has a field.
    if (!field)
        field = FModel->ColumnField(FModel->HasCheckColumn() ? 1 : 0);
    return field ? field->FieldName() : QString();
}

// Moves the dataset to the first match, and the view follows through the scroll event. False
// leaves it to the caller to undo the last character.
bool TQumoDBgrid::IncrementalSearch(const QString& text)
{
    TDataSet* ds = DataSet();
    const QString fieldName = SearchField();
    if (!ds || !ds->Active() || fieldName.isEmpty() || text.isEmpty())
        return false;
    try {
        // Texts match by prefix; other types need the whole value.
        TField* field = ds->FieldByName(fieldName);
        if (field->DataType() == TFieldType::ftString || field->DataType() == TFieldType::ftMemo)
            return ds->Locate(fieldName, text, loCaseInsensitive | loPartialKey);
        return ds->Locate(fieldName, text);
    } catch (const Exception&) {
        // A text the field cannot compare counts as not found; a message after each key would get
        // in the way.
        return false;
    }
}

void TQumoDBgrid::SetEmptyText(const QString& text)
{
    FEmptyText = text;
    viewport()->update();
}

void TQumoDBgrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The text is drawn over the finished, empty table, so it appears only while there are no
    // rows.
    if (FEmptyText.isEmpty() || FModel->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, FEmptyText);
}

// A key is tried in a fixed order: typing into an editable column, Delete on such a column,
// incremental search, the space bar on the check column, and then Qt's own handling.
void TQumoDBgrid::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Characters with Ctrl or Alt are shortcuts and neither open an editor nor search.
    const bool printable = !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const QModelIndex current = currentIndex();
    if (current.isValid() && state() != EditingState && CanEditColumn(current.column())) {
        const TField* field = FModel->ColumnField(current.column());
        const QString name = field ? field->FieldName().toUpper() : QString();
        const auto lookup = FColumnJobs->Lookups.constFind(name);
        // Look-ups that do not allow typing leave their letters to the search.
        const bool typed = FColumnJobs->Edits.contains(name)
            || (lookup != FColumnJobs->Lookups.constEnd() && lookup->Typing);
        if (printable && typed) {
            // The editor starts with the typed character.
            const EditTriggers triggers = editTriggers();
            // This trigger is on for the length of one call only: edit refuses a trigger that is
            // not set, and leaving it on would keep letters away from the search.
            setEditTriggers(triggers | AnyKeyPressed);
            // Read by setEditorData, which runs inside edit; it starts the editor empty so that
            // the typed character replaces the old text.
            FColumnJobs->TypedStart = true;
            const bool editing = edit(current, AnyKeyPressed, event);
            FColumnJobs->TypedStart = false;
            setEditTriggers(triggers);
            if (editing) {
                event->accept();
                return;
            }
        }
        bool cleared = false;
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier)
            Qumodlg::RunAction([&] { cleared = ClearColumn(current.column()); });
        if (cleared) {
            event->accept();
            return;
        }
    }
    // A space does not begin a search, so that it can reach the check column below; within a
    // search it is a character like any other.
    if (printable && !(text == QStringLiteral(" ") && FSearch.isEmpty())) {
        // After a pause of more than 1.5 seconds a letter starts a new word.
        if (!FSearchTimer.isValid() || FSearchTimer.elapsed() > 1500)
            FSearch.clear();
        FSearchTimer.restart();
        FSearch += text;
        bool found = false;
        Qumodlg::RunAction([&] { found = IncrementalSearch(FSearch); });
        // A character that leads nowhere is taken off again: after "jan", an "x" without a match
        // leaves "jan", and the next letter goes on from there.
        if (!found)
            FSearch.chop(text.size());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && FModel->HasCheckColumn() && currentIndex().isValid()) {
        const int row = currentIndex().row();
        // Through setData, so a tick by key obeys the same veto, posting and error messages as a
        // click.
        FModel->setData(FModel->index(row, 0), FModel->RowChecked(row) ? Qt::Unchecked : Qt::Checked,
                        Qt::CheckStateRole);
        event->accept();
        return;
    }
    // Any other key, an arrow for instance, ends the search.
    FSearch.clear();
    QTableView::keyPressEvent(event);
}

void TQumoDBgrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The view forgets the cell pressed first when the rows are read again
    // in between (a screen that reloads on a scroll does so when that first
    // click moved the dataset), and then takes the double click for a mere
    // press. A double click on a row counts all the same.
    FDblClicked = false;
    // Looked up beforehand: the base class may cause a reload, and the same point might then hold
    // another row or none.
    const bool onRow = indexAt(event->position().toPoint()).isValid();
    QTableView::mouseDoubleClickEvent(event);
    if (!FDblClicked && onRow && event->button() == Qt::LeftButton && OnDblClick)
        Qumodlg::RunAction(OnDblClick);
    FDblClicked = false;
}

// --- dragging rows between grids

namespace {

// The only format these grids accept. Its content is the source grid's address in hexadecimal,
// which means something within this process alone.
constexpr auto cDragMime = "application/x-qumo-dbgrid";

} // namespace

void TQumoDBgrid::AcceptDragsFrom(TQumoDBgrid* source)
{
    // A source is entered once; a second entry would also raise its count of targets twice.
    if (!source || AcceptsDragsFrom(source))
        return;
    FDragSources << source;
    ++source->FDragTargets;
    // In a scroll area the drag events arrive through the viewport, so both have to accept them.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

bool TQumoDBgrid::AcceptsDragsFrom(const TQumoDBgrid* source) const
{
    // The pointers turn null when a grid is destroyed; such entries are passed over.
    for (const QPointer<TQumoDBgrid>& grid : FDragSources)
        if (grid && grid == source)
            return true;
    return false;
}

// The caller becomes the owner of the result, or hands it to a QDrag, which takes it over.
QMimeData* TQumoDBgrid::CreateDragData() const
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(cDragMime), QByteArray::number(quintptr(this), 16));
    return data;
}

bool TQumoDBgrid::IsDragDataOf(const QMimeData* data) const
{
    return data && data->hasFormat(QString::fromLatin1(cDragMime))
           && data->data(QString::fromLatin1(cDragMime)) == QByteArray::number(quintptr(this), 16);
}

TQumoDBgrid* TQumoDBgrid::AcceptedSource(const QMimeData* data) const
{
    if (!data || !data->hasFormat(QString::fromLatin1(cDragMime)))
        return nullptr;
    // Content that is no hexadecimal number leaves ok false, and no grid is found.
    bool ok = false;
    const quintptr address = data->data(QString::fromLatin1(cDragMime)).toULongLong(&ok, 16);
    // Only the address of a grid still accepted is ever used.
    for (const QPointer<TQumoDBgrid>& grid : FDragSources)
        if (ok && grid && quintptr(grid.data()) == address)
            return grid.data();
    return nullptr;
}

// True as soon as the source is an accepted one, also without a handler or when the handler failed
// and its error was shown. A drop below the last row gives row -1.
bool TQumoDBgrid::DropAt(const QMimeData* data, const QPoint& viewportPos)
{
    TQumoDBgrid* source = AcceptedSource(data);
    if (!source)
        return false;
    const QModelIndex index = indexAt(viewportPos);
    if (OnDragDrop)
        Qumodlg::RunAction([&] { OnDragDrop(*source, index.isValid() ? index.row() : -1); });
    return true;
}

void TQumoDBgrid::GotoRow(int row)
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || row < 0 || row >= FModel->rowCount())
        return;
    ds->SetRecNo(row + 1);
    // The view goes to the record where the dataset really ended, not to the row that was asked
    // for.
    FollowCursor(ds->RecNo() - 1);
}

void TQumoDBgrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // Over a data cell: not the check column.
    const bool knop = event->button() == Qt::LeftButton || (FDragOutButtons & event->button());
    // Only remembers that a drag may begin. The press still goes to the base class, so the row is
    // selected and becomes current before it can be dragged.
    FDragPossible = DragEnabled() && knop && index.isValid() && !(FModel->HasCheckColumn() && index.column() == 0);
    if (FDragPossible)
        FDragButton = event->button();
    FDragStart = pos;
    QTableView::mousePressEvent(event);
}

void TQumoDBgrid::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is horizontal plus vertical: 3 to the right and 4 down is 7. A shake of the
    // hand below the threshold stays a plain click.
    if (FDragPossible && (event->buttons() & FDragButton)
        && (event->position().toPoint() - FDragStart).manhattanLength() >= FDragThreshold) {
        // Cleared first, so that one press starts one drag; both the handler and exec may run for
        // a long time and let further mouse events through.
        FDragPossible = false;
        if (OnStartDrag) {
            Qumodlg::RunAction([this] { OnStartDrag(*this); });
        } else {
            auto* drag = new QDrag(this);
            drag->setMimeData(CreateDragData());
            drag->exec(Qt::CopyAction);
        }
        // The base class is not told of the move, or it would go on selecting rows under the
        // mouse.
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void TQumoDBgrid::dragEnterEvent(QDragEnterEvent* event)
{
    // The base class is passed by on purpose: it would judge by the model's own mime types and
    // drop flags, which know nothing of these grids.
    if (AcceptedSource(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Qt asks again while the mouse moves, so the same answer is given here as on entering.
void TQumoDBgrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (AcceptedSource(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TQumoDBgrid::dropEvent(QDropEvent* event)
{
    if (DropAt(event->mimeData(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// True when nothing waited or the post went through. On an error the message is shown, the cached
// rows are dropped and the answer is false, so a screen can hold back what it was about to do.
bool TQumoDBgrid::PostPendingCheck()
{
    if (FModel->PendingCheckRow() < 0)
        return true;
    try {
        FModel->PostPendingCheck();
    } catch (const std::exception& e) {
        FModel->Invalidate();
        Qumodlg::ShowException(e);
        return false;
    }
    return true;
}

void TQumoDBgrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // Leaving the grid leaves the check cell.
    PostPendingCheck();
}

void TQumoDBgrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Leaving the check cell posts the tick that waited for it.
    if (FModel->PendingCheckRow() >= 0 && previous.isValid() && previous.column() == 0
        && (current.column() != 0 || current.row() != previous.row()))
        PostPendingCheck();
    QTableView::currentChanged(current, previous);
    // FFollowing means the dataset moved first and the view is only catching up. A change of
    // column within the row leaves the dataset alone.
    if (FFollowing || !current.isValid() || current.row() == previous.row())
        return;
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->RecNo() == current.row() + 1)
        return;
    // SetRecNo sends a scroll event that leads back to FollowCursor; the flag makes that call
    // return at once.
    FFollowing = true;
    try {
        ds->SetRecNo(current.row() + 1);
    } catch (const std::exception& e) {
        // The row could not be left (a post refused): stay on it.
        FFollowing = false;
        // The flag had to be lowered first, or this call would do nothing and the view would stand
        // on a row the dataset is not on.
        FollowCursor(ds->RecNo() - 1);
        Qumodlg::ShowException(e);
        return;
    }
    FFollowing = false;
    // Moving may have rebuilt the rows (a screen that reads details on a
    // scroll, a post of the row left); the view then lost its current cell
    // while it was not following, and a later focus would move the dataset
    // back to the first. The cell the user chose stays chosen.
    if (currentIndex().row() != ds->RecNo() - 1 || currentIndex().column() != current.column()) {
        const int row = ds->RecNo() - 1;
        // Brings back the row. After a reset FollowCursor knows no column and takes the first, so
        // the chosen column is set separately below.
        FollowCursor(row);
        if (row >= 0 && row < FModel->rowCount() && currentIndex().column() != current.column()) {
            FFollowing = true;
            setCurrentIndex(FModel->index(row, current.column()));
            FFollowing = false;
        }
    }
}

// --- frozen columns

void TQumoDBgrid::SetFrozenColumns(int count)
{
    // A negative count is taken as 0, which gives the frozen view no width and so hides it.
    FFrozenCount = qMax(0, count);
    if (FFrozenCount > 0 && !FFrozen) {
        FFrozen = Named<QTableView>(QStringLiteral("FrozenColumns"), this);
        FFrozen->setModel(FModel.get());
        // A delegate of its own: editors opened in one view are closed by that view.
        FFrozen->setItemDelegate(new TQumoDBGridDelegate(this));
        // Comes after setModel, which gives a view a selection model of its own. Sharing the
        // grid's makes a click in the frozen part set the same current cell, and so move the
        // dataset.
        FFrozen->setSelectionModel(selectionModel());
        FFrozen->setSelectionBehavior(selectionBehavior());
        FFrozen->setSelectionMode(selectionMode());
        FFrozen->setEditTriggers(editTriggers());
        // The keyboard stays with the grid, so search, editing keys and the space bar work in one
        // place.
        FFrozen->setFocusPolicy(Qt::NoFocus);
        FFrozen->verticalHeader()->hide();
        // Both views need the same row height, or their rows would not line up.
        FFrozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        FFrozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The widths here are copies of the grid's, so the user cannot change them in this header.
        FFrozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        FFrozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFrozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFrozen->setVerticalScrollMode(verticalScrollMode());
        FFrozen->setFrameShape(QFrame::NoFrame);
        QPalette band = FFrozen->palette();
        band.setColor(QPalette::Base, palette().color(QPalette::Window));
        FFrozen->setPalette(band);
        // The frozen view lies over the left side of the viewport and hides the same columns
        // scrolling beneath it.
        viewport()->stackUnder(FFrozen);
        // scrollTo reckons in pixels with the scroll bar's value, which holds only in this mode.
        setHorizontalScrollMode(ScrollPerPixel);
        // The two bars drive each other. It ends by itself: setting a value that is already there
        // sends no signal.
        connect(FFrozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, FFrozen->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(FFrozen->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int column) { SortByColumn(column); });
        connect(FFrozen, &QAbstractItemView::doubleClicked, this, [this] {
            if (OnDblClick)
                Qumodlg::RunAction(OnDblClick);
        });
        const auto sync = [this] { SyncFrozen(); };
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, sync);
        connect(horizontalHeader(), &QHeaderView::sectionMoved, this, sync);
        connect(FModel.get(), &QAbstractItemModel::modelReset, this, sync);
        connect(FModel.get(), &QAbstractItemModel::rowsInserted, this, sync);
        connect(FModel.get(), &QAbstractItemModel::rowsRemoved, this, sync);
    }
    // Also for a view made earlier, since the count may have changed.
    SyncFrozen();
}

// Adds up the first visible columns from the left, the check column among them. Widths 24, hidden,
// 100 and 80 with a count of 2 give 24 + 100 = 124.
int TQumoDBgrid::FrozenWidth() const
{
    if (!FFrozen || FFrozenCount == 0)
        return 0;
    int width = 0;
    int shown = 0;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count() && shown < FFrozenCount; ++visual) {
        const int logical = header->logicalIndex(visual);
        if (isColumnHidden(logical))
            continue;
        width += columnWidth(logical);
        ++shown;
    }
    return width;
}

void TQumoDBgrid::SyncFrozen()
{
    if (!FFrozen || FSyncingFrozen)
        return;
    // Setting sizes and sections below can bring Qt back to updateGeometries, which calls this
    // method again; the flag ends that circle.
    FSyncingFrozen = true;
    // The frozen view shows the grid's columns in the grid's order, only
    // the first visible ones.
    const QHeaderView* header = horizontalHeader();
    QHeaderView* frozenHeader = FFrozen->horizontalHeader();
    int shown = 0;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        // Goes from left to right, so the places already set stay as they are when a later column
        // is moved in.
        if (frozenHeader->visualIndex(logical) != visual)
            frozenHeader->moveSection(frozenHeader->visualIndex(logical), visual);
        const bool frozen = !isColumnHidden(logical) && shown < FFrozenCount;
        if (frozen)
            ++shown;
        // All columns exist in both views, as they share the model; the frozen one merely hides
        // the rest. A column is shown first and then given its width.
        FFrozen->setColumnHidden(logical, !frozen);
        if (frozen)
            FFrozen->setColumnWidth(logical, columnWidth(logical));
    }
    FFrozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    FFrozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    const int width = FrozenWidth();
    // Without rows the grid's own text shows in the middle; the frozen
    // columns' titles are the grid's own below it then.
    FFrozen->setVisible(width > 0 && FModel->rowCount() > 0);
    // Starts to the right of the row header and covers title and rows, so that its own titles lie
    // exactly over the grid's.
    FFrozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                         viewport()->height() + horizontalHeader()->height());
    FFrozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
    FSyncingFrozen = false;
}

// Qt calls this when headers, scroll bars or margins change, and the frozen view must then be laid
// out anew.
void TQumoDBgrid::updateGeometries()
{
    QTableView::updateGeometries();
    SyncFrozen();
}

void TQumoDBgrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    SyncFrozen();
}

void TQumoDBgrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    // A cell behind the frozen band is brought out from under it.
    if (!FFrozen || !index.isValid() || !FFrozen->isVisible() || !FFrozen->isColumnHidden(index.column()))
        return;
    // A column at 40 behind a band of 124 lies 84 pixels under it; lowering the scroll bar by 84
    // puts it right beside the band.
    const int left = columnViewportPosition(index.column());
    const int band = FrozenWidth();
    if (left < band)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (band - left));
}

// Puts the view's current cell on the dataset's row and leaves the dataset where it is. A row
// outside the model, such as -1, leaves no current cell.
void TQumoDBgrid::FollowCursor(int row)
{
    if (FFollowing)
        return;
    FFollowing = true;
    if (row >= 0 && row < FModel->rowCount()) {
        // Without a current cell: the first column as the user sees them.
        int column = currentIndex().isValid()
                         ? currentIndex().column()
                         : horizontalHeader()->logicalIndex(FModel->HasCheckColumn() ? 1 : 0);
        // Holds the column within the model: the old one may no longer exist after a change of
        // fields, and logicalIndex gives -1 for a place that is not there.
        column = qBound(0, column, qMax(0, FModel->columnCount() - 1));
        const QModelIndex index = FModel->index(row, column);
        // With several rows selectable, the rows the user selected stay
        // selected when the dataset's cursor moves.
        if (selectionMode() == QAbstractItemView::ExtendedSelection
            || selectionMode() == QAbstractItemView::MultiSelection)
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else
            setCurrentIndex(index);
        scrollTo(index);
    } else {
        setCurrentIndex(QModelIndex());
    }
    FFollowing = false;
}

// --- TRecSelectionManager ----------------------------------------------------------------

TRecSelectionManager::TRecSelectionManager() = default;
TRecSelectionManager::~TRecSelectionManager() = default;

// The pairs serve twice: AddCurrent copies by them, and InSelection uses them to find what the
// unique key is called in the selection.
void TRecSelectionManager::AddCopyField(const QString& listField, const QString& selectionField)
{
    FCopyFields.append({listField, selectionField});
}

// A closed dataset counts as none, so the other methods need to test only for nullptr.
TDataSet* TRecSelectionManager::ListSet() const
{
    TDataSet* ds = FList ? FList->DataSet() : nullptr;
    return ds && ds->Active() ? ds : nullptr;
}

TDataSet* TRecSelectionManager::SelectionSet() const
{
    TDataSet* ds = FSelection ? FSelection->DataSet() : nullptr;
    return ds && ds->Active() ? ds : nullptr;
}

// Looks for the key of the list's current record among the selected ones. Both datasets must be
// open; the callers have tested that. Without a unique key nothing counts as selected, and a
// record can be added more than once.
bool TRecSelectionManager::InSelection() const
{
    if (FUniqueKey.isEmpty())
        return false;
    TDataSet* list = ListSet();
    TDataSet* selection = SelectionSet();
    QString target;
    for (const auto& pair : FCopyFields) {
        if (pair.first.compare(FUniqueKey, Qt::CaseInsensitive) == 0)
            target = pair.second;
    }
    // A key that is not among the copied fields is looked up under its own name.
    if (target.isEmpty())
        target = FUniqueKey;
    const QVariant key = list->FieldByName(FUniqueKey)->Value();
    if (!selection->FindField(target))
        return false;
    return !selection->Lookup(target, key, target).isNull();
}

bool TRecSelectionManager::GetAllowSelectCurrent() const
{
    TDataSet* list = ListSet();
    TDataSet* selection = SelectionSet();
    // Tests the datasets first, because InSelection below uses both without looking.
    if (!list || !selection || list->IsEmpty() || selection->ReadOnly() || !FSelection->Enabled())
        return false;
    return !InSelection();
}

bool TRecSelectionManager::GetAllowUnSelectCurrent() const
{
    TDataSet* selection = SelectionSet();
    return selection && !selection->IsEmpty() && !selection->ReadOnly() && FSelection->Enabled();
}

// Does not look whether any record is still missing from the selection; SelectAll then simply
// returns 0.
bool TRecSelectionManager::GetAllowSelectAll() const
{
    TDataSet* list = ListSet();
    TDataSet* selection = SelectionSet();
    return list && selection && !list->IsEmpty() && !selection->ReadOnly() && FSelection->Enabled();
}

bool TRecSelectionManager::GetAllowUnSelectAll() const
{
    return GetAllowUnSelectCurrent();
}

void TRecSelectionManager::AddCurrent()
{
    TDataSet* list = ListSet();
    TDataSet* selection = SelectionSet();
    // Called before Append, so a screen that refuses by throwing leaves no half-made record
    // behind.
    if (BeforeSelect)
        BeforeSelect(*list, *selection);
    selection->Append();
    try {
        for (const auto& pair : FCopyFields)
            selection->FieldByName(pair.second)->SetValue(list->FieldByName(pair.first)->Value());
        selection->Post();
    } catch (...) {
        // A copy or post that failed leaves the new record open; it is cancelled so that the
        // selection is back in browse before the error goes on to the caller.
        if (selection->State() == dsInsert || selection->State() == dsEdit)
            selection->Cancel();
        throw;
    }
    if (AfterSelect)
        AfterSelect(*list, *selection);
}

// EAbort is the silent refusal, from a handler for example, and gives false. Other errors go on to
// the caller.
bool TRecSelectionManager::SelectCurrent()
{
    if (!GetAllowSelectCurrent())
        return false;
    try {
        AddCurrent();
    } catch (const EAbort&) {
        return false;
    }
    return true;
}

bool TRecSelectionManager::UnSelectCurrent()
{
    if (!GetAllowUnSelectCurrent())
        return false;
    // Removes the current record of the selection, whichever record the list stands on.
    SelectionSet()->Delete();
    return true;
}

// Walks the whole list and adds what is not selected yet. A record refused with EAbort is passed
// over; another error ends the walk, and what was added until then stays. Returns the number
// added.
int TRecSelectionManager::SelectAll()
{
    if (!GetAllowSelectAll())
        return 0;
    TDataSet* list = ListSet();
    const TBookmark bookmark = list->GetBookmark();
    int added = 0;
    list->DisableControls();
    try {
        for (list->First(); !list->Eof(); list->Next()) {
            // Asked for each record, so records added earlier in this same walk count too and a
            // key occurring twice in the list goes in once.
            if (InSelection())
                continue;
            try {
                AddCurrent();
                ++added;
            } catch (const EAbort&) {
            }
        }
    } catch (...) {
        list->EnableControls();
        throw;
    }
    // Back to the old record before the controls are enabled, so that bound controls show no other
    // record in between.
    if (bookmark != 0 && list->BookmarkValid(bookmark))
        list->GotoBookmark(bookmark);
    list->EnableControls();
    return added;
}

int TRecSelectionManager::UnSelectAll()
{
    TDataSet* selection = SelectionSet();
    if (!selection || !GetAllowUnSelectAll())
        return 0;
    int removed = 0;
    selection->First();
    // Deletes from the front until nothing is left, so no row numbers need to be kept up; an
    // exception from Delete ends the loop and goes to the caller.
    while (!selection->IsEmpty()) {
        selection->Delete();
        ++removed;
    }
    return removed;
}

namespace Qumodbgrid {

// The rank counts from 0: 0 and below give blue, 1 gives green, 2 and above give red, so no rank
// falls outside the table.
QColor SortColors(int rank)
{
    // Dark blue, dark green, then dark red for the keys after the second.
    static const QColor colors[] = {QColor(0, 0, 160), QColor(0, 120, 0), QColor(160, 0, 0)};
    return colors[rank <= 0 ? 0 : rank == 1 ? 1 : 2];
}

} // namespace Qumodbgrid

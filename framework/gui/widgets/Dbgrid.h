#pragma once
// The screens' grid: a table view over a dataset, and the manager that moves
// rows from one grid's dataset into another's.
//
//     auto* grid = new TQumoDBgrid(parent);
//     grid->setObjectName(QStringLiteral("DBGLeerlingen"));
//     grid->SetDataSource(DSLeerlingen);
//     grid->RestoreLayout(ini, Name());          // the user's column order, widths, hidden
//
// Which fields are columns, their titles, formats and first widths are the
// fields' (TField::SetVisible, SetDisplayLabel, SetDisplayFormat,
// SetDisplayWidth, SetDisplayPixels): the grid reads them and never writes
// them. A column's title is the field's grid caption
// (TField::SetGridCaption), which is its display label unless the screen
// gave the column another. What the grid keeps itself is the user's own
// arrangement: order, widths and the columns the user hid, saved per user
// with SaveLayout.
//
// The model is a thin adapter: sort order, filter and cursor belong to the
// dataset, so the grid and the bound editors never disagree. A click on a
// column header sets the dataset's IndexFieldNames (a second click sorts
// descending); moving the grid's current row moves the dataset's cursor and
// the other way round; typing in the grid locates on the sorted column
// (else the current column) by the typed prefix.
//
// Reading rows: the dataset offers values only for its current record, so
// the model reads the rows the view asks for in blocks, moving the cursor
// with the dataset's controls disabled and its scroll events held back, and
// returns to the row it was on; the block stays cached until the data
// changes. While the dataset edits, rows not yet cached show empty.
//
// Checked rows: a check column in front, bound either to a "+"/"-" or a
// Boolean field of the dataset (SetCheckField; ticking edits and posts that
// row) or to a list
// of ids (SetCheckList with the id field; ticking adds to or removes from
// the list, the dataset is not touched).
//
// A tri-state check column (SetTriStateCheckField) is bound to a field that
// may also hold an undetermined value: a null, or any text but "+" and "-"
// (a Boolean field: a null). Such a row shows a greyed tick; ticking it
// ticks it, and the user cannot make a row undetermined again. With
// postOnLeave a tick is written into the row, which stays in the edit
// state, and posted only when the user leaves the check cell: another
// cell of the row, another row, or the grid.
//
//     grid->SetTriStateCheckField("SELECTED", true);
//
// Columns with a job of their own: a look-up column (SetLookupColumn) is the
// only kind of cell the user edits in the grid: he picks a row of another
// dataset in a drop-down, and its values go into the current row, which
// stays in the edit state until it is posted (Bewaren, or moving to another
// row). A button column (SetButtonColumn) shows a button in every row; a
// click makes the row current and runs the column's action.
//
//     grid->SetReadOnly(false);
//     grid->SetLookupColumn("AF_CODE", CDSCodes, {"AC_CODE", "AC_OMSCHRIJVING"},
//                           {{"AF_CODE_FKP", "AC_ID"}, {"AF_CODE", "AC_CODE"}});
//     grid->SetButtonColumn("BRIEFJE", "...", [this] { ToonBriefje(); });
//
// A text column (SetEditColumn) is typed in: the editor starts with the
// field's Text() and the typed text goes into the field of the current row
// through SetText (so the field's OnGetText and OnSetText apply). A look-up column made with `typing` on also
// takes typed text: a text that is not the text of a list row goes into the
// first assigned field as typed (the screen's OnChange of that field makes
// of it what it must). Typing a character on an editable cell starts its
// editor with that character; Delete on it clears the column's field (for a
// look-up column every assigned field).
//
// Frozen columns (SetFrozenColumns): the first n visible columns stay in
// place when the grid scrolls sideways, drawn on the window colour as a
// fixed band; they scroll up and down with the rows. SetColumnColor gives
// the cells of one column a background of their own.
//
//     grid->SetFrozenColumns(3);                    // "Nr", surname, first name
//     grid->SetEditColumn("J_EXTRALONGTEXT2");
//     grid->SetColumnColor("VERLOFVM", Qt::lightGray);
//
// Dragging rows to another grid: a grid that accepts drops from another
// (AcceptDragsFrom) lets the user drag from that grid's data cells with the
// left button held; the drag starts after DragThreshold pixels (3) of
// movement. A drop calls OnDragDrop with the grid it came from and the row
// under the mouse (-1: none); drags from other grids are refused.
//
//     GKlassen->AcceptDragsFrom(GKalenders);
//     GKalenders->AcceptDragsFrom(GKlassen);
//     GKlassen->OnDragDrop = [this](TQumoDBgrid& from, int row) { ... };

#include "qumogui_export.h"
#include "db/Db.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

namespace Qumodbgrid {

// The font colour of a header that is a sort key, by the key's rank from 0:
// the first key the first colour, the second key the second, every later
// key the third. Grids that draw their own headers use the same colours.
QUMOGUI_EXPORT QColor SortColors(int rank);

} // namespace Qumodbgrid

#include <functional>
#include <memory>
#include <utility>

class QMimeData;
class TCustomIniFile;
class TDataSet;
class TDataSource;
class TField;
class TIDList;
class TQumoDBgrid;

// The values of one row as the grid read them, for callbacks.
class QUMOGUI_EXPORT TGridRow
{
public:
    TGridRow(const TDataSet* dataSet, int row, const QVariantList* values)
        : FDataSet(dataSet), FRow(row), FValues(values)
    {
    }
    // 0-based position in the dataset's visible order.
    int Row() const { return FRow; }
    // The field's value (null for an unknown field).
    QVariant Value(const QString& fieldName) const;
    QString AsString(const QString& fieldName) const { return Value(fieldName).toString(); }

private:
    const TDataSet* FDataSet;
    int FRow;
    const QVariantList* FValues;
};

// The dataset as a table: one column per visible field (the check column,
// when there is one, first).
class QUMOGUI_EXPORT TQumoDBGridModel : public QAbstractTableModel
{
public:
    explicit TQumoDBGridModel(QObject* parent = nullptr);
    ~TQumoDBGridModel() override;

    TDataSource* DataSource() const { return FWatch.Source(); }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;

    // The field of a column; nullptr for the check column.
    TField* ColumnField(int column) const;
    // The column of a field (case-insensitive), -1 when not shown.
    int ColumnOfField(const QString& fieldName) const;
    bool HasCheckColumn() const { return !FCheckField.isEmpty() || FCheckList; }

    void SetCheckField(const QString& fieldName);
    void SetCheckList(TIDList* ids, const QString& idField);
    bool RowChecked(int row) const;
    // The tri-state check column (see the header).
    void SetTriStateCheckField(const QString& fieldName, bool postOnLeave);
    bool CheckTriState() const { return FCheckTriState; }
    bool CheckPostOnLeave() const { return FCheckPostOnLeave; }
    // Checked, unchecked, or (tri-state only) partially checked for an
    // undetermined value.
    Qt::CheckState RowCheckState(int row) const;
    // The row of a tick that waits to be posted; -1 when none waits.
    int PendingCheckRow() const { return FPendingCheckRow; }
    // Posts the tick that waits, if any (a refused post raises).
    void PostPendingCheck();
    // The field's column shows its truth value as a check box, without text
    // (read only).
    void SetCheckBoxField(const QString& fieldName);
    bool IsCheckBoxField(const TField* field) const;
    // Ticks or clears the row (see the header).
    void SetRowChecked(int row, bool checked);
    // Ticks or clears the check box of an editable check-box column in the
    // row: the row is edited and posted at once.
    void SetCellChecked(int row, int column, bool checked);

    std::function<QColor(const TGridRow& row)> OnGetRowColor;
    // The background of every cell of the field's column (below a row
    // colour); an invalid colour removes it.
    void SetColumnColor(const QString& fieldName, const QColor& color);
    // A picture in the header of the field's column, beside its title (a
    // null picture removes it).
    void SetHeaderPicture(const QString& fieldName, const QPixmap& picture);
    QVariant HeaderPicture(const QString& fieldName) const;
    // Whether the tick of a row may change (every row unless set); a row
    // that may not keeps its tick.
    std::function<bool(int row)> OnCanCheckRow;
    // Whether the user may edit the cells of a column (none unless set).
    std::function<bool(int column)> OnCanEditColumn;

    // A picture in front of a cell's text (a QIcon, QPixmap or QColor as a
    // QVariant; null for none), per row and column field.
    std::function<QVariant(const TGridRow& row, const TField& field)> OnGetCellDecoration;
    // The font of every cell of a row (a QFont as a QVariant; null: the
    // grid's own), for rows that stand out (totals).
    std::function<QVariant(const TGridRow& row)> OnGetRowFont;

    // Drops the cached rows (the values changed behind the dataset's back).
    void Invalidate();
    // The row's values (one per field, in Fields order, then the fields'
    // display texts), read when not cached; nullptr when they cannot be
    // read now.
    const QVariantList* RowValues(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Called by the grid when the cursor moved (row -1: none).
    std::function<void(int row)> OnCursorMoved;

private:
    void Event(int event, TField* field);
    void Rebuild();
    void FillBlock(int row) const;
    static QVariantList ReadCurrent(const TDataSet* ds);
    int CurrentRow() const;
    QVariant CellValue(int row, int column, int role) const;

    TDataSourceWatch FWatch;
    QList<TField*> FColumns;
    QString FCheckField;
    TIDList* FCheckList = nullptr;
    QString FCheckIdField;
    bool FCheckTriState = false;
    bool FCheckPostOnLeave = false;
    int FPendingCheckRow = -1;
    QStringList FCheckBoxFields; // in capitals
    QHash<QString, QColor> FColumnColors; // by field name in capitals
    QHash<QString, QVariant> FHeaderPictures; // by field name in capitals
    int FRowCount = 0;
    mutable QHash<int, QVariantList> FCache;
    mutable bool FFilling = false;
};

class QUMOGUI_EXPORT TQumoDBgrid : public QTableView
{
public:
    explicit TQumoDBgrid(QWidget* parent = nullptr);
    ~TQumoDBgrid() override;

    TQumoDBGridModel& Model() { return *FModel; }
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;

    // The view screens act on (the grid itself).
    QTableView* GetActiveDBView() { return this; }

    // The model column of a field, -1 when the grid does not show it.
    int ColumnByName(const QString& fieldName) const;
    // The user's arrangement (see the header).
    void SetColumnVisible(const QString& fieldName, bool visible);
    bool ColumnVisible(const QString& fieldName) const;
    void SetColumnWidth(const QString& fieldName, int width);
    int ColumnWidth(const QString& fieldName) const;
    // The fields of the visible columns in their visual order.
    QStringList VisibleColumns() const;
    // Shows the columns of these fields first, in this order; the other
    // columns follow in the order they had. Unknown fields are skipped.
    void SetColumnOrder(const QStringList& fieldNames);
    // A picker's grid: the columns of keys that carry no caption of their
    // own (fields named ..._ID, ..._FK, ..._FKP, ...FLAGS) are hidden, now
    // and whenever the rows are read again, except the field named `keep`.
    void HideKeyColumns(const QString& keep = QString());

    // The value of the field's column is picked from the rows of `list`: the
    // drop-down shows its `listFields` (titled as those fields are), and
    // the pick copies, per pair of `assign`, the list's field (second) into
    // this dataset's field (first). The first pair says which list row is
    // the current value. The list's rows are read when the drop-down opens.
    // Editable only while the grid is not read-only and the dataset and the
    // field allow changes.
    void SetLookupColumn(const QString& fieldName, TDataSet* list, const QStringList& listFields,
                         const QList<std::pair<QString, QString>>& assign, bool typing = false);
    // The field's column is typed in (see the header), under the same
    // conditions as a look-up column.
    void SetEditColumn(const QString& fieldName);
    // The first `count` visible columns stay in place (see the header); 0:
    // none.
    int FrozenColumns() const { return FFrozenCount; }
    void SetFrozenColumns(int count);
    // The view that shows the frozen columns over the grid (nullptr before
    // SetFrozenColumns).
    QTableView* FrozenView() const { return FFrozen; }
    void SetColumnColor(const QString& fieldName, const QColor& color) { FModel->SetColumnColor(fieldName, color); }
    void SetHeaderPicture(const QString& fieldName, const QPixmap& picture) { FModel->SetHeaderPicture(fieldName, picture); }
    // Whether the user may edit the column's cells now.
    bool CanEditColumn(int column) const;
    // Also brings a cell out from under the frozen columns.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // The field's column shows a button with the caption in every row; a
    // click makes its row current and runs `onClick` (an error is shown).
    void SetButtonColumn(const QString& fieldName, const QString& caption, std::function<void()> onClick);
    // The field's column shows a check box instead of text: read only, or,
    // when it is also an edit column (SetEditColumn), ticked by the user,
    // which edits and posts the row at once.
    void SetCheckBoxColumn(const QString& fieldName);
    // Clicks the button of the column in the row, as the user would.
    void ClickButton(int row, const QString& fieldName);

    // Column order, widths and hidden columns under the section.
    void SaveLayout(TCustomIniFile& ini, const QString& section) const;
    void RestoreLayout(TCustomIniFile& ini, const QString& section);

    void SetCheckField(const QString& fieldName) { FModel->SetCheckField(fieldName); }
    void SetCheckList(TIDList* ids, const QString& idField) { FModel->SetCheckList(ids, idField); }
    // A tri-state check column (see the header).
    void SetTriStateCheckField(const QString& fieldName, bool postOnLeave)
    {
        FModel->SetTriStateCheckField(fieldName, postOnLeave);
    }
    void SetOnGetRowColor(std::function<QColor(const TGridRow& row)> callback);
    // Shows the field's column at the visual position (0 is the first
    // column after the check column); an unknown field is ignored.
    void MoveColumn(const QString& fieldName, int position);

    // Header click: sort on the column's field (again: descending).
    void SortByColumn(int column);
    // The field a header click sorts on, given the column's field name (a
    // name column sorting on its sort name); unset: the column's field.
    std::function<void(QString& fieldName)> OnGetSortField;
    // Locates the first row whose search field (else its sort field, else
    // the current column) starts with the text; false when none.
    bool IncrementalSearch(const QString& text);
    // The field typing searches in; empty: the sort field or current column.
    const QString& SearchFieldName() const { return FSearchField; }
    void SetSearchField(const QString& fieldName) { FSearchField = fieldName; }
    const QString& SearchText() const { return FSearch; }

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }

    // The text the grid shows in its middle while it has no rows (its
    // dataset closed or empty); empty: none.
    const QString& EmptyText() const { return FEmptyText; }
    void SetEmptyText(const QString& text);

    // A double click on a row (also when the click before it moved the
    // dataset to that row and the screen read the rows again meanwhile).
    std::function<void()> OnDblClick;

    // --- dragging rows between grids (see the header)
    // Drops from the source grid are accepted (and drags from it start).
    void AcceptDragsFrom(TQumoDBgrid* source);
    bool AcceptsDragsFrom(const TQumoDBgrid* source) const;
    // Pixels the mouse moves with the left button held before a drag starts.
    int DragThreshold() const { return FDragThreshold; }
    void SetDragThreshold(int pixels) { FDragThreshold = pixels; }
    // Whether some grid accepts drags from this one (or SetDragOut is on).
    bool DragEnabled() const { return FDragTargets > 0 || FDragOutButtons != Qt::NoButton; }
    // Drags also start with no grid that accepts them, for another widget
    // that takes the drops itself, with any of these mouse buttons held.
    void SetDragOut(Qt::MouseButtons buttons) { FDragOutButtons = buttons; }
    // The button held when the last drag from this grid started.
    Qt::MouseButton DragButton() const { return FDragButton; }
    // The data was made by this grid (CreateDragData).
    bool IsDragDataOf(const QMimeData* data) const;
    // What a drag from this grid carries.
    QMimeData* CreateDragData() const;
    // The grid that made the data, when this grid accepts drops from it.
    TQumoDBgrid* AcceptedSource(const QMimeData* data) const;
    // The drop as the mouse makes it, at a point of the viewport: the grid
    // that made the data must be accepted; false when it is not.
    bool DropAt(const QMimeData* data, const QPoint& viewportPos);
    // Makes the dataset's current row the view's row (as a click would).
    void GotoRow(int row);
    std::function<void(TQumoDBgrid& source, int row)> OnDragDrop;
    // Starts the drag (the default runs a QDrag); tests replace it.
    std::function<void(TQumoDBgrid& grid)> OnStartDrag;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusOutEvent(QFocusEvent* event) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TColumnJobs;
    friend class TQumoDBGridDelegate;
    void FollowCursor(int row);
    // Posts a tick that waits for the check cell to be left; false when the
    // post was refused (shown).
    bool PostPendingCheck();
    QString SearchField() const;
    bool ClearColumn(int column);
    void SyncFrozen();
    int FrozenWidth() const;

    std::unique_ptr<TQumoDBGridModel> FModel;
    std::unique_ptr<TColumnJobs> FColumnJobs;
    QString FSearch;
    QString FSearchField;

    QString FEmptyText;
    // HideKeyColumns: on, and the key that stays.
    bool FHideKeys = false;
    QString FKeepKey;
    QElapsedTimer FSearchTimer;
    bool FFollowing = false;
    bool FDblClicked = false;
    bool FReadOnly = true;
    QList<QPointer<TQumoDBgrid>> FDragSources;
    int FDragTargets = 0;
    int FDragThreshold = 3;
    QTableView* FFrozen = nullptr;
    int FFrozenCount = 0;
    bool FSyncingFrozen = false;
    QPoint FDragStart;
    bool FDragPossible = false;
    Qt::MouseButtons FDragOutButtons = Qt::NoButton;
    Qt::MouseButton FDragButton = Qt::LeftButton;
};

// Moves rows from a list dataset into a selection dataset: adding appends a
// row to the selection with CopyFields copied from the list's current row;
// removing deletes the selection's current row. With a unique field (of the
// list) a list row whose value is already in the selection (in the field it
// is copied to) cannot be added again.
class QUMOGUI_EXPORT TRecSelectionManager
{
public:
    TRecSelectionManager();
    ~TRecSelectionManager();

    TDataSource* ListDatasource() const { return FList; }
    void SetListDatasource(TDataSource* source) { FList = source; }
    TDataSource* SelectionDatasource() const { return FSelection; }
    void SetSelectionDatasource(TDataSource* source) { FSelection = source; }
    // Source field of the list, destination field of the selection.
    void AddCopyField(const QString& listField, const QString& selectionField);
    void ClearCopyFields() { FCopyFields.clear(); }
    const QList<std::pair<QString, QString>>& CopyFields() const { return FCopyFields; }
    // A list field that must be copied (see AddCopyField); empty: none.
    void SetUniqueListKey(const QString& listField) { FUniqueKey = listField; }

    bool GetAllowSelectCurrent() const;
    bool GetAllowUnSelectCurrent() const;
    bool GetAllowSelectAll() const;
    bool GetAllowUnSelectAll() const;
    // Each answers whether it did anything; a refusal of the dataset or the
    // server propagates (the selection's row is cancelled first).
    bool SelectCurrent();
    bool UnSelectCurrent();
    // Every list row that may be added; the list's cursor returns. The
    // number of rows added.
    int SelectAll();
    int UnSelectAll();

    // Before a row is added (may throw EAbort to skip it) and after.
    std::function<void(TDataSet& list, TDataSet& selection)> BeforeSelect;
    std::function<void(TDataSet& list, TDataSet& selection)> AfterSelect;

private:
    TDataSet* ListSet() const;
    TDataSet* SelectionSet() const;
    bool InSelection() const;
    void AddCurrent();

    TDataSource* FList = nullptr;
    TDataSource* FSelection = nullptr;
    QList<std::pair<QString, QString>> FCopyFields;
    QString FUniqueKey;
};

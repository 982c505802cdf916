#pragma once
// An owner-drawn grid of cells that a screen paints and edits itself, without
// a dataset behind it:
//
//     auto* grid = new TQumoDrawGrid(this);
//     grid->SetColCount(5); grid->SetRowCount(10);
//     grid->SetFixedCols(1); grid->SetFixedRows(1);
//     grid->OnDrawCell = [](QPainter& p, int col, int row, const QRect& r, bool) {
//         TQumoDrawGrid::DrawCellText(p, r, Tekst(col, row), Qt::AlignLeft);
//     };
//     grid->SetEditing(true);
//     grid->OnGetEditText = ...; grid->OnSetEditText = ...;
//
// Cells are addressed (col, row) from 0, fixed ones included. Fixed columns
// (at the left) and fixed rows (at the top) are painted as headers, stay in
// place while the other cells scroll, and can never be the current cell; the
// user widens a column by dragging its right border in the fixed rows, and
// with SetRowSizing(true) makes a row higher by dragging its lower border in
// the fixed columns.
//
// In-place editing (SetEditing(true)): typing on a cell, F2, a double click
// or a click on the current cell opens the editor when OnCanEditShow allows
// it; a typed key replaces the cell's text. The editor is a plain line, a
// line with an ellipsis button (OnEditButtonClick) or a line with a pick
// list, as OnGetEditStyle says; OnGetEditLimit limits its length (0: none).
// The editor starts with OnGetEditText and hands every change of its text to
// OnSetEditText at once, so the screen keeps its data current while the user
// types (messages of those handlers show once the change has gone through,
// never from inside the editor's signal). Escape hands back the text the
// editor started with and closes it. Enter closes the editor and then reaches
// OnKeyDown like every other key. OnCommitEdit may refuse the text as the
// editor is left: Enter then keeps the editor open on the typed text for
// correction; any other way out (the focus leaving, another cell) hands back
// the text the editor started with, as Escape does.

#include "qumogui_export.h"

#include <QStringList>
#include <QTableView>

#include <functional>

class QImage;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QResizeEvent;
class QPainter;
class TQumoDrawGridModel;
class TQumoDrawGridDelegate;

enum class TGridEditStyle
{
    esSimple,
    esEllipsis,
    esPickList
};

class QUMOGUI_EXPORT TQumoDrawGrid : public QTableView
{
public:
    explicit TQumoDrawGrid(QWidget* parent = nullptr);
    ~TQumoDrawGrid() override;

    // --- shape
    int ColCount() const { return FColCount; }
    void SetColCount(int value);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int value);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int value);
    int DefaultColWidth() const;
    void SetDefaultColWidth(int value);
    int ColWidths(int col) const { return columnWidth(col); }
    void SetColWidths(int col, int width) { setColumnWidth(col, width); }
    int RowHeights(int row) const { return rowHeight(row); }
    void SetRowHeights(int row, int height) { setRowHeight(row, height); }
    bool IsFixedCell(int col, int row) const { return col < FFixedCols || row < FFixedRows; }
    // Whether the user may drag row heights (off at start).
    bool RowSizing() const { return FRowSizing; }
    void SetRowSizing(bool value) { FRowSizing = value; }

    // --- the current cell (-1 while there is none)
    int Col() const;
    int Row() const;
    // Moves the current cell (a fixed cell is refused: nothing changes);
    // an open editor is closed first.
    void MoveTo(int col, int row);
    void SetCol(int col) { MoveTo(col, Row()); }
    void SetRow(int row) { MoveTo(Col(), row); }

    // --- editing
    bool Editing() const { return FEditing; }
    // Without editing no editor opens (an open one is closed).
    void SetEditing(bool value);
    // Whether the in-place editor is open; false closes it.
    bool EditorMode() const;
    void SetEditorMode(bool value);
    // The line of the open editor, null when it is closed.
    QLineEdit* InplaceEdit() const;
    // Replaces the open editor's text as if the user typed it.
    void SetEditorText(const QString& text);
    // Asks OnCommitEdit about the open editor's text (true when no editor is
    // open or the text was not changed). A refusal hands the start text back
    // to OnSetEditText and leaves the editor open on what was typed.
    bool CommitEditor();

    // --- repainting
    void InvalidateCell(int col, int row);
    void InvalidateCol(int col);
    void InvalidateRow(int row);
    void InvalidateGrid();

    // The cell's rectangle in the viewport.
    QRect CellRect(int col, int row) const;
    // The width of the text in the grid's font.
    int TextWidth(const QString& text) const;
    // One line in the rectangle (2 pixels in), clipped.
    static void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment);
    // Several lines (CR LF or LF) from the top of the rectangle, clipped.
    static void DrawCellMultiLine(QPainter& painter, const QRect& rect, const QString& text,
                                  Qt::Alignment alignment);
    // One line in the rectangle, left, right or centred as `alignment`
    // says (vertically centred), clipped to the rectangle.
    static void DrawStr(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment);
    // The picture stretched into the rectangle.
    static void DrawPicture(QPainter& painter, const QRect& rect, const QImage& picture);

    // Sounds the bell (refused input) and tells OnBeep.
    void Beep();

    // The cell under a point of the viewport (fixed rows and columns
    // included, as they are shown); -1, -1 when there is none.
    void MouseToCell(const QPoint& pos, int& col, int& row) const;

    // --- events
    // Paints the cell's contents; the background (header, current cell) and
    // the grid lines are already drawn. `selected`: the current cell.
    std::function<void(QPainter& painter, int col, int row, const QRect& rect, bool selected)> OnDrawCell;
    // May the user make this (non-fixed) cell current? Default yes.
    std::function<bool(int col, int row)> OnSelectCell;
    // May the editor open on the cell? Default yes.
    std::function<bool(int col, int row)> OnCanEditShow;
    std::function<TGridEditStyle(int col, int row)> OnGetEditStyle;
    std::function<QStringList(int col, int row)> OnGetPickList;
    // Most characters the editor takes; 0 or less: no limit.
    std::function<int(int col, int row)> OnGetEditLimit;
    std::function<QString(int col, int row)> OnGetEditText;
    std::function<void(int col, int row, const QString& text)> OnSetEditText;
    std::function<void(int col, int row)> OnEditButtonClick;
    // May the editor be left with this text? Default yes; a handler that
    // refuses says why itself (a message shows after the key was handled).
    std::function<bool(int col, int row, const QString& text)> OnCommitEdit;
    // A key pressed on the grid (also Enter in the editor, after it closed);
    // true when handled.
    std::function<bool(QKeyEvent& event)> OnKeyDown;
    std::function<void()> OnBeep;
    // The mouse on any cell, fixed ones included (after a border drag that
    // sizes a column or row had its turn): the button pressed or released
    // (NoButton on a move), the buttons held and the point in viewport
    // coordinates (MouseToCell finds its cell).
    std::function<void(Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& pos)> OnMouseDown;
    std::function<void(Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& pos)> OnMouseMove;
    std::function<void(Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& pos)> OnMouseUp;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class TQumoDrawGridDelegate;
    void ShapeChanged();
    void UpdateTriggers();
    // The column whose right border lies under the point in the fixed rows
    // of the view (this grid or a frozen part of it), -1 when none.
    int SizingColAt(const QTableView* view, const QPoint& pos) const;
    // The row whose lower border lies under the point in the fixed columns,
    // -1 when none or without row sizing.
    int SizingRowAt(const QTableView* view, const QPoint& pos) const;
    // Column sizing by the mouse in a view; true when the event was used.
    bool SizingMouse(const QTableView* view, QEvent* event);
    // The frozen parts follow the sizes, scrolling and shape of the grid.
    void SyncFrozen();
    void PlaceFrozen();
    int FrozenWidth() const;
    int FrozenHeight() const;
    bool KeyDown(QKeyEvent& event);
    // Hands a mouse event of a view's viewport to OnMouseDown/Move/Up.
    void TellMouse(const QTableView* view, QEvent* event);

    TQumoDrawGridModel* FModel;
    TQumoDrawGridDelegate* FDelegate;
    // The fixed rows, the fixed columns and the corner where they meet,
    // drawn over the scrolling cells.
    QTableView* FFixedTop;
    QTableView* FFixedLeft;
    QTableView* FFixedCorner;
    int FColCount = 5;
    int FRowCount = 5;
    int FFixedCols = 1;
    int FFixedRows = 1;
    bool FEditing = false;
    bool FRowSizing = false;
    int FSizingCol = -1;
    int FSizingRow = -1;
    int FSizingStart = 0;
    int FSizingWidth = 0;
};

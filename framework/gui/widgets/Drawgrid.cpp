/*
 * Shows and edits a grid whose cells hold no data: the model gives only counts and flags, and the
 * screen's handlers supply painting, texts and answers. Three frozen views lie over the grid for
 * the fixed rows, the fixed columns and their corner; they share its model and delegate and follow
 * its sizes and scrolling. An edit starts in createEditor, passes each typed text on through Hand,
 * and ends in CommitEditor or closeEditor, which put the text to OnCommitEdit. Changes of shape
 * end in ShapeChanged, which brings the frozen views and the current cell in line.
 */
#include "Drawgrid.h"

#include "Deferredmessages.h"
#include "Qumodlg.h"
#include "rtl/Named.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>

// The shape of the grid for the view; the cells hold no data.
class TQumoDrawGridModel : public QAbstractTableModel
{
public:
    explicit TQumoDrawGridModel(TQumoDrawGrid* grid) : QAbstractTableModel(grid), FGrid(grid) {}

    // A table has no children, so a valid parent gives 0. The counts live in the grid alone, which
    // is why Resize has to announce each change.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FGrid->RowCount(); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FGrid->ColCount(); }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Without flags a fixed cell cannot be selected or edited through the view.
        if (!index.isValid() || FGrid->IsFixedCell(index.column(), index.row()))
            return Qt::NoItemFlags;
        Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (FGrid->Editing())
            result |= Qt::ItemIsEditable;
        return result;
    }

    // Counts change through these, so that the sizes of the other columns
    // and rows stay.
    void Resize(int oldCount, int newCount, bool cols, const std::function<void()>& apply)
    {
        // Going from 3 to 5 announces 3 to 4 as inserted, and from 5 to 3 the same range as
        // removed. The count itself must change between begin and end, because the view reads the
        // old one before and the new one after. Equal counts need no call of apply.
        if (newCount > oldCount) {
            cols ? beginInsertColumns({}, oldCount, newCount - 1) : beginInsertRows({}, oldCount, newCount - 1);
            apply();
            cols ? endInsertColumns() : endInsertRows();
        } else if (newCount < oldCount) {
            cols ? beginRemoveColumns({}, newCount, oldCount - 1) : beginRemoveRows({}, newCount, oldCount - 1);
            apply();
            cols ? endRemoveColumns() : endRemoveRows();
        }
    }

private:
    TQumoDrawGrid* FGrid;
};

namespace {

// The screen's answer to a question of the grid, asked as a user action: a
// failing handler is shown and the grid takes the fallback.
template <class R, class F>
R Ask(R fallback, F&& question)
{
    // R is taken from the fallback, so the caller passes a value of exactly the type it wants
    // back, such as QStringList().
    R answer = fallback;
    if (!Qumodlg::RunAction([&] { answer = question(); }))
        return fallback;
    return answer;
}

} // namespace

// Paints through OnDrawCell and makes the in-place editors.
class TQumoDrawGridDelegate : public QStyledItemDelegate
{
public:
    explicit TQumoDrawGridDelegate(TQumoDrawGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int col = index.column();
        const int row = index.row();
        const bool fixed = FGrid->IsFixedCell(col, row);
        // Compared with the grid's own current cell and not with the option's state, as the frozen
        // views that paint through here have selection models of their own.
        const bool selected = !fixed && index == FGrid->currentIndex();
        // The handler may change pen, font or clipping; the restore at the end is also reached
        // after it throws, since both catch blocks swallow the exception.
        painter->save();
        // Fixed cells are disabled items for the view (never current), but
        // are painted in the active colours.
        const QPalette& palette = FGrid->palette();
        painter->fillRect(option.rect, fixed ? palette.button() : selected ? palette.highlight() : palette.base());
        painter->setPen(fixed ? palette.buttonText().color()
                              : selected ? palette.highlightedText().color() : palette.text().color());
        painter->setFont(option.font);
        // A failing painter leaves the cell plain and is logged: a message
        // over a paint would come back with every repaint.
        if (FGrid->OnDrawCell) {
            try {
                FGrid->OnDrawCell(*painter, col, row, option.rect, selected);
            } catch (const std::exception& e) {
                qWarning("Interne fout: cel %d,%d tekenen: %s", col, row, e.what());
            } catch (...) {
                qWarning("Interne fout: cel %d,%d tekenen", col, row);
            }
        }
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int col = index.column();
        const int row = index.row();
        // Returning nullptr makes the view open no editor, so SetEditorMode(true) can leave
        // EditorMode() false.
        if (!FGrid->Editing() || FGrid->IsFixedCell(col, row))
            return nullptr;
        // Without a handler each normal cell can be edited; a handler that fails counts as a no.
        if (FGrid->OnCanEditShow && !Ask(false, [&] { return FGrid->OnCanEditShow(col, row); }))
            return nullptr;
        TGridEditStyle style = TGridEditStyle::esSimple;
        if (FGrid->OnGetEditStyle)
            style = Ask(TGridEditStyle::esSimple, [&] { return FGrid->OnGetEditStyle(col, row); });
        QWidget* editor = nullptr;
        QLineEdit* line = nullptr;
        TQumoDrawGrid* grid = FGrid;
        switch (style) {
        case TGridEditStyle::esSimple:
            line = new QLineEdit(parent);
            editor = line;
            break;
        case TGridEditStyle::esEllipsis: {
            editor = new QWidget(parent);
            // Without its own background the container would let the painted cell show through
            // around its parts.
            editor->setAutoFillBackground(true);
            auto* layout = new QHBoxLayout(editor);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            line = new QLineEdit(editor);
            auto* button = Named<QToolButton>(QStringLiteral("EllipsisButton"), editor);
            button->setText(QStringLiteral("..."));
            // The line keeps the keyboard focus while the button is clicked.
            button->setFocusPolicy(Qt::NoFocus);
            layout->addWidget(line, 1);
            layout->addWidget(button);
            // The view gives the focus to the editor it knows, the container; the proxy passes it
            // to the line, so that typing works at once.
            editor->setFocusProxy(line);
            QObject::connect(button, &QToolButton::clicked, editor, [grid, col, row] {
                if (grid->OnEditButtonClick)
                    Qumodlg::RunAction([&] { grid->OnEditButtonClick(col, row); });
            });
            break;
        }
        case TGridEditStyle::esPickList: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            // Otherwise the combo box would add typed text to its list on Enter and, with its
            // completer, fill in the rest of a half-typed item.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            if (FGrid->OnGetPickList)
                combo->addItems(Ask(QStringList(), [&] { return FGrid->OnGetPickList(col, row); }));
            // The combo box has a line edit only after setEditable(true).
            line = combo->lineEdit();
            editor = combo;
            // A choice from the list does not raise the line's textEdited, so it is handed to the
            // screen from here.
            QObject::connect(combo, &QComboBox::textActivated, combo, [this, col, row](const QString& text) {
                Hand(col, row, text);
            });
            break;
        }
        }
        line->setObjectName(QStringLiteral("InplaceEdit"));
        line->setFrame(false);
        // No handler, a failing one, or a limit of 0 or less leaves the line's default maximum
        // length.
        const int limit = FGrid->OnGetEditLimit ? Ask(0, [&] { return FGrid->OnGetEditLimit(col, row); }) : 0;
        if (limit > 0)
            line->setMaxLength(limit);
        // textEdited reports only the user's typing. Texts set by setEditorData, Escape or
        // SetEditorText therefore do not come back through Hand a second time.
        QObject::connect(line, &QLineEdit::textEdited, line, [this, col, row](const QString& text) {
            Hand(col, row, text);
        });
        // The view filters the events of the editor it was given; the line inside a composed
        // editor needs the filter too, for Enter and Escape.
        if (line != editor)
            line->installEventFilter(const_cast<TQumoDrawGridDelegate*>(this));
        // From here the delegate knows the open editor and its cell. Hand and AskCommit work with
        // this cell, even when the grid's current cell is about to change.
        FLine = line;
        FEditor = editor;
        FCol = col;
        FRow = row;
        // Cleared to null and not just to empty: null means that no answer was given yet, while an
        // empty text can be one that was accepted or refused.
        FAcceptedText.clear();
        FRefusedText.clear();
        return editor;
    }

    void setEditorData(QWidget*, const QModelIndex& index) const override
    {
        if (!FLine)
            return;
        // Kept for the whole edit, as the text that goes back to the screen on Escape or after a
        // refusal. Without OnGetEditText the editor starts empty.
        FStartText = FGrid->OnGetEditText
                         ? Ask(QString(), [&] { return FGrid->OnGetEditText(index.column(), index.row()); })
                         : QString();
        FLine->setText(FStartText);
        FLine->selectAll();
    }

    // Nothing to write: every change reached OnSetEditText as it was typed.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

    // Hands a text of the editor to the screen. It runs inside the editor's
    // own signal: a message waits until the signal went through.
    void Hand(int col, int row, const QString& text) const
    {
        if (!FGrid->OnSetEditText)
            return;
        Qumodlg::TDeferMessages defer;
        Qumodlg::RunAction([&] { FGrid->OnSetEditText(col, row, text); });
    }

    // Whether the editor's text needs no more asking: unchanged, or accepted
    // before; closing, also a text refused before (its start text went back).
    bool TextSettled(bool closing) const
    {
        // Without OnCommitEdit there is nobody to ask, and each text counts as settled.
        if (!FLine || !FGrid->OnCommitEdit || FLine->text() == FStartText)
            return true;
        const QString text = FLine->text();
        // Say the cell started as "5" and "12" was refused. Enter comes with closing false, so
        // "12" is asked again; a close comes with closing true and finds "12" settled, so the user
        // does not get the same refusal twice. The isNull tests are needed because a null QString
        // equals an empty one.
        return (!FAcceptedText.isNull() && text == FAcceptedText)
               || (closing && !FRefusedText.isNull() && text == FRefusedText);
    }

    // OnCommitEdit on the editor's text; a refusal hands the start text back.
    bool AskCommit() const
    {
        const QString text = FLine->text();
        bool accepted = true;
        {
            Qumodlg::TDeferMessages defer;
            // A handler that fails counts as acceptance, so that an error in it cannot hold the
            // user in the editor.
            accepted = Ask(true, [&] { return FGrid->OnCommitEdit(FCol, FRow, text); });
        }
        if (accepted) {
            FAcceptedText = text;
        } else {
            FRefusedText = text;
            // Only the screen gets the start text back. The line still shows the refused text, so
            // after Enter the user can go on correcting it.
            Hand(FCol, FRow, FStartText);
        }
        return accepted;
    }

    QLineEdit* Line() const { return FLine; }
    QWidget* Editor() const { return FEditor; }
    int EditCol() const { return FCol; }
    int EditRow() const { return FRow; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // A refused text keeps the editor open, and the key goes no further.
                if (!FGrid->CommitEditor())
                    return true;
                // The screen's OnKeyDown gets Enter after the editor has closed, as if pressed on
                // the cell itself. CommitEditor has settled the text by then, so closing does not
                // ask again. The view does not get the key, whatever KeyDown answers.
                QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
                FGrid->SetEditorMode(false);
                FGrid->KeyDown(copy);
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                // The screen received each change as it was typed, so undoing means handing it the
                // start text. With the line reset as well, closeEditor finds the text unchanged
                // and does not ask OnCommitEdit.
                if (FLine && FLine->text() != FStartText) {
                    Hand(FCol, FRow, FStartText);
                    const QSignalBlocker quiet(FLine);
                    FLine->setText(FStartText);
                }
                FGrid->SetEditorMode(false);
                return true;
            }
        }
        // The line inside a composed editor is not the view's editor: the
        // base would close an editor the view does not know.
        if (object != FEditor.data())
            return false;
        // Here the base deals with Tab and loss of focus for the view's own editor; the close it
        // asks for arrives in the grid's closeEditor.
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TQumoDrawGrid* FGrid;
    // Mutable because Qt declares createEditor and setEditorData const. The pointers turn null by
    // themselves when the view deletes the editor.
    mutable QPointer<QLineEdit> FLine;
    mutable QPointer<QWidget> FEditor;
    mutable QString FStartText;
    // The last text OnCommitEdit accepted and, below it, the last it refused; both belong to the
    // open editor and start as null.
    mutable QString FAcceptedText;
    mutable QString FRefusedText;
    mutable int FCol = -1;
    mutable int FRow = -1;
};

namespace {


// A view of the grid's cells without headers, scroll bars or focus.
void PlainView(QTableView* view)
{
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // The same 4 pixels are the lower limit in SizingMouse; with a higher minimum here a drag
    // would stop earlier than computed there.
    view->horizontalHeader()->setMinimumSectionSize(4);
    view->verticalHeader()->setMinimumSectionSize(4);
    // The scroll bars then count in pixels, which scrollTo relies on when it subtracts a width or
    // height from their values.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

QTableView* FrozenView(TQumoDrawGrid* grid, QAbstractItemModel* model, QAbstractItemDelegate* delegate,
                       const char* name)
{
    auto* view = Named<QTableView>(QString::fromLatin1(name), grid);
    view->setModel(model);
    view->setItemDelegate(delegate);
    // Only the grid itself edits: the editors' signals are not for the
    // frozen views.
    QObject::disconnect(delegate, nullptr, view, nullptr);
    PlainView(view);
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Moves without a button must arrive too, for the sizing cursor and OnMouseMove.
    view->viewport()->setMouseTracking(true);
    // Mouse events on the frozen part reach the grid's eventFilter, which sizes columns and rows
    // and tells the screen.
    view->viewport()->installEventFilter(grid);
    view->hide();
    return view;
}

} // namespace

TQumoDrawGrid::TQumoDrawGrid(QWidget* parent)
    : QTableView(parent), FModel(new TQumoDrawGridModel(this)), FDelegate(new TQumoDrawGridDelegate(this))
{
    setModel(FModel);
    setItemDelegate(FDelegate);
    PlainView(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setMouseTracking(true);
    // Made before the connections below, whose handlers use all three views.
    FFixedTop = FrozenView(this, FModel, FDelegate, "FixedRows");
    FFixedLeft = FrozenView(this, FModel, FDelegate, "FixedCols");
    FFixedCorner = FrozenView(this, FModel, FDelegate, "FixedCorner");
    // The grid's own headers lead. A width set on the grid, by code or by a drag, reaches the
    // frozen views here, and their strips are placed anew because the frozen width may have
    // changed.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        for (QTableView* view : {FFixedTop, FFixedLeft, FFixedCorner})
            view->setColumnWidth(col, width);
        PlaceFrozen();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
        for (QTableView* view : {FFixedTop, FFixedLeft, FFixedCorner})
            view->setRowHeight(row, height);
        PlaceFrozen();
    });
    // The top strip follows sideways scrolling only and the left strip only up and down; the
    // corner does not scroll.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, FFixedTop->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, FFixedLeft->verticalScrollBar(), &QScrollBar::setValue);
    UpdateTriggers();
    SyncFrozen();
}

TQumoDrawGrid::~TQumoDrawGrid() = default;

void TQumoDrawGrid::SetColCount(int value)
{
    value = std::max(0, value);
    FModel->Resize(FColCount, value, true, [&] { FColCount = value; });
    // Comes after the model has its new count, since ShapeChanged may pick a new current cell by
    // it.
    ShapeChanged();
}

void TQumoDrawGrid::SetRowCount(int value)
{
    value = std::max(0, value);
    FModel->Resize(FRowCount, value, false, [&] { FRowCount = value; });
    ShapeChanged();
}

void TQumoDrawGrid::SetFixedCols(int value)
{
    // May be more than there are columns: FrozenWidth stops at the last one, and ShapeChanged then
    // leaves no cell current.
    FFixedCols = std::max(0, value);
    ShapeChanged();
}

void TQumoDrawGrid::SetFixedRows(int value)
{
    FFixedRows = std::max(0, value);
    ShapeChanged();
}

int TQumoDrawGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void TQumoDrawGrid::SetDefaultRowHeight(int value)
{
    verticalHeader()->setDefaultSectionSize(value);
    // Hands the new default on to the frozen views, which have headers of their own.
    SyncFrozen();
}

int TQumoDrawGrid::DefaultColWidth() const
{
    return horizontalHeader()->defaultSectionSize();
}

void TQumoDrawGrid::SetDefaultColWidth(int value)
{
    horizontalHeader()->setDefaultSectionSize(value);
    SyncFrozen();
}

void TQumoDrawGrid::SyncFrozen()
{
    // Copies the size of each column and row, so the cost grows with the grid. A single resize
    // takes the cheaper way through the sectionResized connections.
    for (QTableView* view : {FFixedTop, FFixedLeft, FFixedCorner}) {
        view->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
        view->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        view->setShowGrid(showGrid());
        for (int col = 0; col < FColCount; ++col)
            view->setColumnWidth(col, columnWidth(col));
        for (int row = 0; row < FRowCount; ++row)
            view->setRowHeight(row, rowHeight(row));
    }
    PlaceFrozen();
}

int TQumoDrawGrid::FrozenWidth() const
{
    int width = 0;
    // Two fixed columns of 20 and 64 pixels give 84. The smaller of the two counts keeps the loop
    // within the existing columns.
    for (int col = 0; col < std::min(FFixedCols, FColCount); ++col)
        width += columnWidth(col);
    return width;
}

int TQumoDrawGrid::FrozenHeight() const
{
    int height = 0;
    for (int row = 0; row < std::min(FFixedRows, FRowCount); ++row)
        height += rowHeight(row);
    return height;
}

void TQumoDrawGrid::PlaceFrozen()
{
    // The frozen views are children of the grid and not of its viewport, so they are placed in the
    // grid's coordinates. With a viewport of 300 by 200 and frozen sizes of 84 and 20, the top
    // strip is 300 by 20, the left one 84 by 200 and the corner 84 by 20.
    const QRect area = viewport()->geometry();
    const int width = std::min(FrozenWidth(), area.width());
    const int height = std::min(FrozenHeight(), area.height());
    FFixedTop->setGeometry(area.x(), area.y(), area.width(), height);
    FFixedLeft->setGeometry(area.x(), area.y(), width, area.height());
    FFixedCorner->setGeometry(area.x(), area.y(), width, height);
    FFixedTop->setVisible(height > 0);
    FFixedLeft->setVisible(width > 0);
    FFixedCorner->setVisible(width > 0 && height > 0);
    // A strip's scroll range depends on its size, so the positions are set again after the
    // geometry.
    FFixedTop->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    FFixedLeft->verticalScrollBar()->setValue(verticalScrollBar()->value());
    // The corner must cover the places where the two strips overlap, as each of them scrolls in
    // its own direction there.
    FFixedCorner->raise();
}

void TQumoDrawGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    PlaceFrozen();
}

void TQumoDrawGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || IsFixedCell(index.column(), index.row()))
        return;
    // Not under the frozen rows or columns.
    const QRect rect = visualRect(index);
    // The base counts a cell under the frozen strip as visible. With a frozen width of 84 and the
    // cell's left edge at 60, the grid scrolls back 24 pixels and the cell starts at 84.
    if (const int under = FrozenWidth() - rect.left(); under > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - under);
    if (const int under = FrozenHeight() - rect.top(); under > 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - under);
}

void TQumoDrawGrid::ShapeChanged()
{
    SyncFrozen();
    // The current cell leaves the fixed area (or the grid) for the first
    // normal cell.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || IsFixedCell(current.column(), current.row())) {
        // With 1 fixed row and 2 fixed columns this is row 1, column 2; the model takes the row
        // first. When fixed cells fill the grid, no cell is current.
        if (FFixedCols < FColCount && FFixedRows < FRowCount)
            setCurrentIndex(FModel->index(FFixedRows, FFixedCols));
        else
            setCurrentIndex({});
    }
    InvalidateGrid();
}

int TQumoDrawGrid::Col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : -1;
}

int TQumoDrawGrid::Row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TQumoDrawGrid::MoveTo(int col, int row)
{
    // A target outside the grid or in the fixed area is ignored without a message.
    if (col < 0 || row < 0 || col >= FColCount || row >= FRowCount || IsFixedCell(col, row))
        return;
    if (OnSelectCell && !Ask(false, [&] { return OnSelectCell(col, row); }))
        return;
    // The editor closes before the current cell moves, so its text is settled first. A refusal
    // does not hold up the move; the screen has its start text back by then.
    SetEditorMode(false);
    const QModelIndex index = FModel->index(row, col);
    setCurrentIndex(index);
    scrollTo(index);
}

void TQumoDrawGrid::UpdateTriggers()
{
    // Triggers and the model's ItemIsEditable flag both follow FEditing; the view needs both to
    // open an editor on a key or click.
    setEditTriggers(FEditing ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                             : QAbstractItemView::NoEditTriggers);
}

void TQumoDrawGrid::SetEditing(bool value)
{
    // An open editor is closed the usual way, so its text still goes to OnCommitEdit.
    if (!value)
        SetEditorMode(false);
    FEditing = value;
    UpdateTriggers();
}

bool TQumoDrawGrid::EditorMode() const
{
    // The state is tested as well, because the delegate's pointer stays set after a close until
    // the view has really deleted the editor.
    return state() == QAbstractItemView::EditingState && FDelegate->Editor() != nullptr;
}

void TQumoDrawGrid::SetEditorMode(bool value)
{
    if (value == EditorMode())
        return;
    if (value) {
        edit(currentIndex());
        return;
    }
    // NoHint keeps the current cell where it is, and the focus then returns to the grid so that
    // its keys work again.
    if (QWidget* editor = FDelegate->Editor())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    setFocus();
}

bool TQumoDrawGrid::CommitEditor()
{
    // True also when no editor is open, so a caller can ask before any action that needs the text
    // settled. On false the editor stays open.
    if (!EditorMode() || FDelegate->TextSettled(false))
        return true;
    return FDelegate->AskCommit();
}

void TQumoDrawGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Left another way than by Enter or Escape: a refused text is not kept.
    if (editor != nullptr && editor == FDelegate->Editor() && !FDelegate->TextSettled(true))
        FDelegate->AskCommit();
    // The answer does not stop the close: after a refusal the screen already holds the start text.
    QTableView::closeEditor(editor, hint);
}

QLineEdit* TQumoDrawGrid::InplaceEdit() const
{
    return EditorMode() ? FDelegate->Line() : nullptr;
}

void TQumoDrawGrid::SetEditorText(const QString& text)
{
    QLineEdit* line = InplaceEdit();
    if (line == nullptr)
        return;
    // setText does not raise textEdited, so the screen is told directly below. The start text
    // stays as it was: Escape undoes this text too, and closing puts it to OnCommitEdit.
    line->setText(text);
    if (OnSetEditText) {
        Qumodlg::TDeferMessages defer;
        OnSetEditText(FDelegate->EditCol(), FDelegate->EditRow(), text);
    }
}

void TQumoDrawGrid::InvalidateCell(int col, int row)
{
    // A cell can be visible in the grid or in a frozen view, each with its own scroll position, so
    // each view works out its own rectangle.
    for (QTableView* view : {static_cast<QTableView*>(this), FFixedTop, FFixedLeft, FFixedCorner})
        view->viewport()->update(view->visualRect(FModel->index(row, col)));
}

void TQumoDrawGrid::InvalidateCol(int col)
{
    for (QTableView* view : {static_cast<QTableView*>(this), FFixedTop, FFixedLeft, FFixedCorner})
        view->viewport()->update(
            QRect(view->columnViewportPosition(col), 0, view->columnWidth(col), view->viewport()->height()));
}

void TQumoDrawGrid::InvalidateRow(int row)
{
    for (QTableView* view : {static_cast<QTableView*>(this), FFixedTop, FFixedLeft, FFixedCorner})
        view->viewport()->update(
            QRect(0, view->rowViewportPosition(row), view->viewport()->width(), view->rowHeight(row)));
}

void TQumoDrawGrid::InvalidateGrid()
{
    for (QTableView* view : {static_cast<QTableView*>(this), FFixedTop, FFixedLeft, FFixedCorner})
        view->viewport()->update();
}

QRect TQumoDrawGrid::CellRect(int col, int row) const
{
    return visualRect(FModel->index(row, col));
}

int TQumoDrawGrid::TextWidth(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text);
}

void TQumoDrawGrid::DrawCellText(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    // Leaves 2 pixels free on the left and right: a cell 50 wide gives the text 46.
    painter.drawText(rect.adjusted(2, 0, -2, 0), int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), text);
}

void TQumoDrawGrid::DrawCellMultiLine(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    QString lines = text;
    // Line ends of the form CR LF become a plain LF, the break that drawText works with.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.drawText(rect.adjusted(2, 2, -2, -2), int(alignment | Qt::AlignTop), lines);
}

void TQumoDrawGrid::DrawStr(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    painter.save();
    // Cuts the text off at the rectangle while keeping any clipping already set. There is no
    // margin here, and only the horizontal part of the alignment is used.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine), text);
    painter.restore();
}

void TQumoDrawGrid::DrawPicture(QPainter& painter, const QRect& rect, const QImage& picture)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to fill the rectangle; its proportions are not kept.
    painter.drawImage(rect, picture);
    painter.restore();
}

void TQumoDrawGrid::Beep()
{
    QApplication::beep();
    if (OnBeep)
        OnBeep();
}

bool TQumoDrawGrid::KeyDown(QKeyEvent& event)
{
    // A key whose handler failed was handled: its error is shown.
    return OnKeyDown && Ask(true, [&] { return OnKeyDown(event); });
}

void TQumoDrawGrid::keyPressEvent(QKeyEvent* event)
{
    // The screen has the first say; a key it does not handle goes to the view, which moves the
    // cursor or starts an edit.
    if (KeyDown(*event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex TQumoDrawGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    // A step to a fixed cell, or one the screen refuses, stays where it is and does not look for
    // another cell. A failing OnSelectCell refuses too.
    if (next.isValid() && (IsFixedCell(next.column(), next.row())
                           || (OnSelectCell && !Ask(false, [&] { return OnSelectCell(next.column(), next.row()); }))))
        return currentIndex();
    return next;
}

int TQumoDrawGrid::SizingColAt(const QTableView* view, const QPoint& pos) const
{
    // Columns are sized only from the band of fixed rows, which ends at the lower edge of the last
    // one; without fixed rows there is no sizing.
    if (FFixedRows == 0 || pos.y() >= view->rowViewportPosition(FFixedRows - 1) + view->rowHeight(FFixedRows - 1))
        return -1;
    for (int col = 0; col < FColCount; ++col) {
        const int border = view->columnViewportPosition(col) + view->columnWidth(col);
        // A border belongs to the column on its left. With a border at 84, positions 81 to 87 grip
        // it; where narrow columns bring two borders within reach, the left one wins.
        if (std::abs(pos.x() - border) <= 3)
            return col;
    }
    return -1;
}

int TQumoDrawGrid::SizingRowAt(const QTableView* view, const QPoint& pos) const
{
    // Works as SizingColAt does, turned to the band of fixed columns, but only while FRowSizing is
    // on.
    if (!FRowSizing || FFixedCols == 0
        || pos.x() >= view->columnViewportPosition(FFixedCols - 1) + view->columnWidth(FFixedCols - 1))
        return -1;
    for (int row = 0; row < FRowCount; ++row) {
        const int border = view->rowViewportPosition(row) + view->rowHeight(row);
        if (std::abs(pos.y() - border) <= 3)
            return row;
    }
    return -1;
}

bool TQumoDrawGrid::SizingMouse(const QTableView* view, QEvent* event)
{
    // True means that the event was used for sizing: the callers then neither pass it to the view
    // nor tell the screen.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    switch (type) {
    case QEvent::MouseButtonPress: {
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Columns are tried first, so where both borders are within reach the column is sized.
        if (const int col = SizingColAt(view, pos); col >= 0) {
            FSizingCol = col;
            FSizingStart = pos.x();
            FSizingWidth = columnWidth(col);
            return true;
        }
        if (const int row = SizingRowAt(view, pos); row >= 0) {
            FSizingRow = row;
            FSizingStart = pos.y();
            // The start and size fields serve both directions; for a row they hold y and the
            // height.
            FSizingWidth = rowHeight(row);
            return true;
        }
        return false;
    }
    case QEvent::MouseMove:
        if (FSizingCol >= 0) {
            // Measured from the press and not from the previous move. A column 64 wide gripped at
            // x 100 becomes 94 at x 130; at x 30 the sum is -6 and the width stops at 4.
            setColumnWidth(FSizingCol, std::max(4, FSizingWidth + pos.x() - FSizingStart));
            return true;
        }
        if (FSizingRow >= 0) {
            setRowHeight(FSizingRow, std::max(4, FSizingWidth + pos.y() - FSizingStart));
            return true;
        }
        // The cursor shows only what a press would do here. The event is not used up, so
        // OnMouseMove still gets it.
        if (mouse->buttons() == Qt::NoButton)
            view->viewport()->setCursor(SizingColAt(view, pos) >= 0   ? Qt::SplitHCursor
                                        : SizingRowAt(view, pos) >= 0 ? Qt::SplitVCursor
                                                                      : Qt::ArrowCursor);
        return false;
    case QEvent::MouseButtonRelease:
        if (FSizingCol < 0 && FSizingRow < 0)
            return false;
        FSizingCol = -1;
        FSizingRow = -1;
        return true;
    default:
        return false;
    }
}

bool TQumoDrawGrid::eventFilter(QObject* object, QEvent* event)
{
    // Serves the frozen viewports only; the grid's own viewport comes through mousePressEvent and
    // the handlers next to it.
    for (const QTableView* view : {FFixedTop, FFixedLeft, FFixedCorner})
        if (object == view->viewport()) {
            if (SizingMouse(view, event))
                return true;
            // For a frozen part the screen is told before the view handles the event, whereas the
            // grid's own handlers let the base go first.
            TellMouse(view, event);
            return QTableView::eventFilter(object, event);
        }
    return QTableView::eventFilter(object, event);
}

void TQumoDrawGrid::MouseToCell(const QPoint& pos, int& col, int& row) const
{
    // The frozen parts lie over the viewport at its origin: their points are
    // the viewport's.
    col = pos.x() < std::min(FrozenWidth(), viewport()->width()) ? FFixedLeft->columnAt(pos.x()) : columnAt(pos.x());
    // With 84 pixels frozen and the grid scrolled by 100, x 30 must be looked up in the unscrolled
    // left strip; the grid itself would name the column hidden beneath it. Rows work the same way
    // with the top strip.
    row = pos.y() < std::min(FrozenHeight(), viewport()->height()) ? FFixedTop->rowAt(pos.y()) : rowAt(pos.y());
    // Beside the last column or row both become -1, so testing one of them is enough.
    if (col < 0 || row < 0) {
        col = -1;
        row = -1;
    }
}

void TQumoDrawGrid::TellMouse(const QTableView* view, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Through the grid, the one widget both viewports lie in.
    const QPoint pos =
        view == this ? mouse->position().toPoint()
                     : viewport()->mapFrom(this, view->viewport()->mapTo(this, mouse->position().toPoint()));
    const auto& handler = type == QEvent::MouseButtonPress ? OnMouseDown
                          : type == QEvent::MouseMove     ? OnMouseMove
                                                          : OnMouseUp;
    // For a move, button() is Qt::NoButton; the buttons held down are in the second argument.
    if (handler)
        handler(mouse->button(), mouse->buttons(), pos);
}

void TQumoDrawGrid::mousePressEvent(QMouseEvent* event)
{
    if (SizingMouse(this, event))
        return;
    // The base goes first, so OnMouseDown already finds the pressed cell as the current one.
    QTableView::mousePressEvent(event);
    TellMouse(this, event);
}

void TQumoDrawGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (SizingMouse(this, event))
        return;
    QTableView::mouseMoveEvent(event);
    TellMouse(this, event);
}

void TQumoDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The press that began a drag was not told to the screen, and neither is the release that ends
    // it, so OnMouseUp does not come without its OnMouseDown.
    if (SizingMouse(this, event))
        return;
    QTableView::mouseReleaseEvent(event);
    TellMouse(this, event);
}

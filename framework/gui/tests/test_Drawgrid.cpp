// The owner-drawn grid: its shape and current cell, typing into its in-place
// editors (plain, ellipsis, pick list), the keys around them, repainting of
// single cells, rows and columns, and widening a column by its border.
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Widgetsearch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

using TCell = std::pair<int, int>;

// One shown grid per test, with texts, changes and painted cells kept in the members below. The
// grid holds no text of its own here: it asks for it and hands it back through the hooks, so a
// test looks at the maps to see what a key or click did. Tests replace a hook where they need a
// veto, a limit or a message.
class DrawGrid : public ::testing::Test
{
protected:
    // With one fixed column and one fixed row, the cells a user can reach run from (1, 1) to (3,
    // 4). The hooks are in place before show(), so the first paint already passes through them.
    void SetUp() override
    {
        FGrid.resize(500, 300);
        FGrid.SetColCount(4);
        FGrid.SetRowCount(5);
        FGrid.SetFixedCols(1);
        FGrid.SetFixedRows(1);
        FGrid.SetEditing(true);
        // operator[] adds an empty entry for a cell that had none, so merely asking for a text
        // leaves a trace in FTexts. A cell without an entry was thus neither read nor written by
        // the grid.
        FGrid.OnGetEditText = [this](int col, int row) { return FTexts[{col, row}]; };
        // The map keeps the latest text of a cell, the list keeps every text in the order it came.
        // A test that replaces this hook no longer fills FChanges.
        FGrid.OnSetEditText = [this](int col, int row, const QString& text) {
            FTexts[{col, row}] = text;
            FChanges << text;
        };
        // Paints nothing, it just notes which cells the grid asked for. FSelected changes when a
        // cell is painted as selected and is not reset between paints.
        FGrid.OnDrawCell = [this](QPainter&, int col, int row, const QRect&, bool selected) {
            FPainted.insert({col, row});
            if (selected)
                FSelected = {col, row};
        };
        FGrid.show();
        QApplication::processEvents();
    }

    // Keys as the user types them: to the editor while it is open.
    void Key(int key, const QString& text = QString())
    {
        // Looked up again for every key, because a key can open or close the editor. With "12" the
        // "1" goes to the grid and opens the editor, and the "2" then goes to that editor.
        QWidget* target = FGrid.InplaceEdit() != nullptr ? static_cast<QWidget*>(FGrid.InplaceEdit()) : &FGrid;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent delivers straight to the target, whatever widget has the focus, and returns
        // when the key is handled. Tests can check the outcome on the next line.
        QApplication::sendEvent(target, &press);
    }
    void Type(const QString& text)
    {
        // The characters go with key code 0, so the grid and its editors have to go by the text of
        // the event.
        for (const QChar ch : text)
            Key(0, QString(ch));
    }
    // Gives the cells painted because of the action alone. What was still waiting to be painted is
    // handled first and then forgotten; without that, the repaint of an earlier MoveTo would be
    // counted too.
    std::set<TCell> PaintedAfter(const std::function<void()>& invalidate)
    {
        QApplication::processEvents();
        FPainted.clear();
        invalidate();
        // Qt paints scheduled updates from the event loop, so the set is complete only after this
        // call.
        QApplication::processEvents();
        return FPainted;
    }

    TQumoDrawGrid FGrid;
    std::map<TCell, QString> FTexts;
    QStringList FChanges;
    std::set<TCell> FPainted;
    // No cell has these numbers, so this value means that no selected cell has been painted yet.
    TCell FSelected{-1, -1};
};

TEST_F(DrawGrid, CurrentCellStaysOutOfTheFixedCells)
{
    // The starting cell is the first one outside the fixed column and row.
    EXPECT_EQ(FGrid.Col(), 1);
    EXPECT_EQ(FGrid.Row(), 1);
    FGrid.MoveTo(0, 3); // a fixed column
    FGrid.MoveTo(2, 0); // a fixed row
    FGrid.MoveTo(9, 2); // outside
    // A refused move is refused whole. MoveTo(2, 0) has a good column and a fixed row, and the
    // column does not become 2 either.
    EXPECT_EQ(TCell(FGrid.Col(), FGrid.Row()), TCell(1, 1));
    // From (1, 1) both keys point into the fixed cells, so they leave the current cell where it
    // is.
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    EXPECT_EQ(TCell(FGrid.Col(), FGrid.Row()), TCell(1, 1));
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(TCell(FGrid.Col(), FGrid.Row()), TCell(2, 2));

    // The veto has to hold for a move from code as well as for an arrow key: from (2, 2) both
    // attempts below aim at (3, 2).
    FGrid.OnSelectCell = [](int col, int) { return col != 3; };
    FGrid.MoveTo(3, 2);
    Key(Qt::Key_Right);
    EXPECT_EQ(TCell(FGrid.Col(), FGrid.Row()), TCell(2, 2));

    // More fixed rows push the current cell out of them; widths stay when
    // rows are added.
    FGrid.SetColWidths(2, 123);
    // Rows 0 to 2 are fixed from here on. The current row was 2, so it moves to 3, the first row
    // that is still free.
    FGrid.SetFixedRows(3);
    EXPECT_EQ(FGrid.Row(), 3);
    FGrid.SetRowCount(8);
    EXPECT_EQ(FGrid.ColWidths(2), 123);
    // Either a fixed column or a fixed row makes a cell fixed: (0, 7) is so by its column, while
    // (1, 7) has neither.
    EXPECT_TRUE(FGrid.IsFixedCell(0, 7));
    EXPECT_FALSE(FGrid.IsFixedCell(1, 7));
}

TEST_F(DrawGrid, TypingReplacesTheCellTextAndHandsOnEveryChange)
{
    // The old text must be gone after the first key: had the editor opened on it, the result would
    // be "oud12" or "12oud".
    FTexts[{1, 1}] = QStringLiteral("oud");
    Type(QStringLiteral("12"));
    ASSERT_TRUE(FGrid.EditorMode());
    EXPECT_EQ(FGrid.InplaceEdit()->text(), QStringLiteral("12"));
    // The hook gets the whole text after each key, not the character typed, and the key that
    // opened the editor counts as a change too.
    EXPECT_EQ(FChanges, QStringList({QStringLiteral("1"), QStringLiteral("12")}));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(FTexts[TCell(1, 1)], QStringLiteral("1"));

    // Escape hands back the text the editor started with.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(FGrid.EditorMode());
    EXPECT_EQ(FTexts[TCell(1, 1)], QStringLiteral("oud"));

    // F2 opens on the current text; closing keeps what was typed.
    Key(Qt::Key_F2);
    ASSERT_TRUE(FGrid.EditorMode());
    EXPECT_EQ(FGrid.InplaceEdit()->text(), QStringLiteral("oud"));
    FGrid.SetEditorMode(false);
    EXPECT_FALSE(FGrid.EditorMode());
}

TEST_F(DrawGrid, EnterClosesTheEditorAndReachesTheKeyHandler)
{
    int enters = 0;
    // Returning true tells the grid that the key is dealt with. For the "7" the answer is false,
    // so the grid goes on and opens its editor.
    FGrid.OnKeyDown = [&](QKeyEvent& event) {
        if (event.key() != Qt::Key_Return)
            return false;
        ++enters;
        // The step down is made by this handler, counted from the cell that is current at that
        // moment. The editor's text must be in its cell by then, or it would end up with the wrong
        // row.
        FGrid.MoveTo(FGrid.Col(), FGrid.Row() + 1);
        return true;
    };
    Type(QStringLiteral("7"));
    ASSERT_TRUE(FGrid.EditorMode());
    Key(Qt::Key_Return);
    EXPECT_FALSE(FGrid.EditorMode());
    // The press passes the editor first and the grid after it, yet the handler may hear of it once
    // only; twice would skip a row.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(TCell(FGrid.Col(), FGrid.Row()), TCell(1, 2));
    EXPECT_EQ(FTexts[TCell(1, 1)], QStringLiteral("7"));
    Key(Qt::Key_Return); // also without an editor
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(FGrid.Row(), 3);
}

// A modal message from inside the editor's change signal would run the event
// loop there, where the message taking the focus closes and deletes the
// editor under its own signal: messages wait until the signal went through.
TEST_F(DrawGrid, RefusedTextStaysForCorrectionAndMessagesWaitForTheEventLoop)
{
    // Takes the place of the message boxes and keeps their texts, so Count() tells whether a
    // message has already been shown or is still waiting.
    TScriptedDialogs dialogs;
    FTexts[{1, 1}] = QStringLiteral("5");
    FTexts[{1, 2}] = QStringLiteral("8");
    // Raises a message from within the change hook as soon as the text has three characters.
    FGrid.OnSetEditText = [this](int col, int row, const QString& text) {
        FTexts[{col, row}] = text;
        if (text.size() > 2)
            Qumodlg::ShowMessage(QStringLiteral("te lang"));
    };
    // Decides on closing whether the text may stay. toInt() gives 0 for a text that is no number,
    // so such a text passes as well.
    FGrid.OnCommitEdit = [](int, int, const QString& text) {
        if (text.toInt() <= 10)
            return true;
        Qumodlg::ShowMessage(text + QStringLiteral(" is te veel"));
        return false;
    };
    int enters = 0;
    FGrid.OnKeyDown = [&](QKeyEvent& event) {
        if (event.key() != Qt::Key_Return)
            return false;
        ++enters;
        FGrid.MoveTo(FGrid.Col(), FGrid.Row() + 1);
        return true;
    };

    // "1" and "15" are short enough; the third key queues "te lang". The count stays 0 until the
    // event loop gets its turn.
    Type(QStringLiteral("150"));
    EXPECT_EQ(dialogs.Count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("te lang")});

    // Enter on a refused text: the editor stays on what was typed, the cell
    // has its old text back, and the reason shows after the key.
    Key(Qt::Key_Return);
    ASSERT_TRUE(FGrid.EditorMode());
    EXPECT_EQ(FGrid.InplaceEdit()->text(), QStringLiteral("150"));
    EXPECT_EQ(FTexts[TCell(1, 1)], QStringLiteral("5"));
    // The refusal stops the key before it reaches OnKeyDown. Otherwise the handler would move down
    // and leave the text that has to be corrected.
    EXPECT_EQ(enters, 0);
    // Still the message from typing; the one about the refused value is waiting.
    EXPECT_EQ(dialogs.Count(), 1);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("150 is te veel"));

    // Corrected, Enter goes on.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    EXPECT_FALSE(FGrid.EditorMode());
    EXPECT_EQ(FTexts[TCell(1, 1)], QStringLiteral("1"));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(TCell(FGrid.Col(), FGrid.Row()), TCell(1, 2));

    // Left another way with a refused text: the cell keeps its old text.
    Type(QStringLiteral("99"));
    EXPECT_EQ(FTexts[TCell(1, 2)], QStringLiteral("99"));
    FGrid.MoveTo(2, 2);
    EXPECT_FALSE(FGrid.EditorMode());
    EXPECT_EQ(FTexts[TCell(1, 2)], QStringLiteral("8"));
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("99 is te veel"));

    // Escape asks nothing.
    Type(QStringLiteral("77"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(FGrid.EditorMode());
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Count(), 3);
    EXPECT_EQ(dialogs.Verify(), std::string());
}

TEST_F(DrawGrid, EditorOpensOnlyWhereAllowedAndTakesItsLimit)
{
    // Column 2 may be selected but not edited: the move there succeeds, and typing opens nothing
    // and hands on no change.
    FGrid.OnCanEditShow = [](int col, int) { return col != 2; };
    FGrid.OnGetEditLimit = [](int col, int) { return col == 1 ? 3 : 0; };
    FGrid.MoveTo(2, 1);
    Type(QStringLiteral("5"));
    EXPECT_FALSE(FGrid.EditorMode());
    EXPECT_TRUE(FChanges.isEmpty());

    FGrid.MoveTo(1, 1);
    // The limit of 3 holds for the text as a whole, including the key that opened the editor: "4"
    // and "5" are dropped.
    Type(QStringLiteral("12345"));
    ASSERT_TRUE(FGrid.EditorMode());
    EXPECT_EQ(FGrid.InplaceEdit()->text(), QStringLiteral("123"));

    // Switching editing off while an editor is open has to close that editor too, not just prevent
    // the next one.
    FGrid.SetEditing(false);
    EXPECT_FALSE(FGrid.EditorMode());
    FGrid.MoveTo(3, 1);
    Type(QStringLiteral("9"));
    EXPECT_FALSE(FGrid.EditorMode());
    // Uses count() because operator[] would itself add the entry it is looking for.
    EXPECT_EQ(FTexts.count({3, 1}), 0u);
}

TEST_F(DrawGrid, EllipsisButtonAndPickListEditors)
{
    // The style is asked per cell: column 1 gets a button, column 2 a list, the others a plain
    // editor.
    FGrid.OnGetEditStyle = [](int col, int) {
        return col == 1 ? TGridEditStyle::esEllipsis : col == 2 ? TGridEditStyle::esPickList : TGridEditStyle::esSimple;
    };
    FGrid.OnGetPickList = [](int, int) { return QStringList{QStringLiteral("A"), QStringLiteral("B")}; };
    int clicks = 0;
    FGrid.OnEditButtonClick = [&](int col, int row) {
        ++clicks;
        EXPECT_EQ(TCell(col, row), TCell(1, 1));
        // Text set from the button has to travel the same way as typed text: into the open editor
        // and through OnSetEditText into the cell.
        FGrid.SetEditorText(QStringLiteral("gekozen"));
    };
    Type(QStringLiteral("x"));
    ASSERT_TRUE(FGrid.EditorMode());
    // The button lies beside the editor in the viewport and is found by its object name.
    auto* button = FGrid.viewport()->findChild<QToolButton*>(QStringLiteral("EllipsisButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(FGrid.EditorMode());
    EXPECT_EQ(FGrid.InplaceEdit()->text(), QStringLiteral("gekozen"));
    EXPECT_EQ(FTexts[TCell(1, 1)], QStringLiteral("gekozen"));
    FGrid.SetEditorMode(false);

    FGrid.MoveTo(2, 1);
    FGrid.SetEditorMode(true);
    ASSERT_TRUE(FGrid.EditorMode());
    // For a pick list the in-place editor is the line edit inside the combo box, so its parent is
    // the combo itself.
    auto* combo = qobject_cast<QComboBox*>(FGrid.InplaceEdit()->parentWidget());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    combo->setCurrentIndex(1);
    // Qt sends textActivated when a user picks an entry, not when code sets the index, so the pick
    // is completed by hand.
    emit combo->textActivated(combo->currentText());
    EXPECT_EQ(FTexts[TCell(2, 1)], QStringLiteral("B"));
    // The list does not limit what may be typed: "C" is added after the chosen "B", and "BC" is in
    // neither entry.
    Type(QStringLiteral("C"));
    EXPECT_EQ(FTexts[TCell(2, 1)], QStringLiteral("BC"));
}

TEST_F(DrawGrid, RepaintsOnlyWhatIsInvalidated)
{
    FGrid.MoveTo(2, 2);
    const std::set<TCell> cell = PaintedAfter([&] { FGrid.InvalidateCell(3, 4); });
    EXPECT_TRUE(cell.count({3, 4}));
    // Looser than the checks below: a painted cell may share just its column or its row with (3,
    // 4). The current cell (2, 2) shares neither and would fail.
    for (const TCell& c : cell)
        EXPECT_TRUE(c.first == 3 || c.second == 4) << c.first << "," << c.second;

    const std::set<TCell> row = PaintedAfter([&] { FGrid.InvalidateRow(2); });
    // Column 0 is drawn apart from the scrolling cells, so its presence shows that the fixed part
    // of the row is refreshed too. For the column below, (1, 0) does the same.
    EXPECT_TRUE(row.count({0, 2}) && row.count({3, 2}));
    for (const TCell& c : row)
        EXPECT_EQ(c.second, 2);

    const std::set<TCell> col = PaintedAfter([&] { FGrid.InvalidateCol(1); });
    EXPECT_TRUE(col.count({1, 0}) && col.count({1, 4}));
    for (const TCell& c : col)
        EXPECT_EQ(c.first, 1);

    // The set is not needed here; the full repaint makes sure that the current cell is drawn again
    // and reported as selected.
    PaintedAfter([&] { FGrid.InvalidateGrid(); });
    EXPECT_EQ(FSelected, TCell(2, 2));
}

TEST_F(DrawGrid, DrawsOneOrSeveralLines)
{
    // Draws on a white image and tells whether a dark pixel lies on row y or lower.
    const auto inkBelow = [](const std::function<void(QPainter&, const QRect&)>& draw, int y) {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in a block of its own so that it has finished with the image
            // before the pixels are read.
            QPainter painter(&image);
            painter.setPen(Qt::black);
            draw(painter, image.rect());
        }
        for (int row = y; row < image.height(); ++row)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, row)) < 128)
                    return true;
        return false;
    };
    // The height of one text line. The 2 pixels added below leave some room, so that the first
    // line is not taken for a second.
    const int line = QFontMetrics(QApplication::font()).lineSpacing();
    const QString twee = QStringLiteral("Som\r\nGem");
    EXPECT_TRUE(inkBelow([&](QPainter& p, const QRect& r) { TQumoDrawGrid::DrawCellMultiLine(p, r, twee, Qt::AlignLeft); },
                         line + 2));
    // Here the rectangle itself ends where the search starts. Ink from there on would mean that
    // the second line was drawn, and outside the cell.
    EXPECT_FALSE(inkBelow([&](QPainter& p, const QRect& r) {
        TQumoDrawGrid::DrawCellText(p, QRect(0, 0, r.width(), line + 2), twee, Qt::AlignLeft);
    }, line + 2));
}

TEST_F(DrawGrid, DrawStrAlignsInItsRectangleAndDrawPictureFillsIt)
{
    // Where the ink of a text lies: its leftmost and rightmost column.
    const auto ink = [](const QImage& image) {
        // Starting values for an image without ink: left beyond the last column and right before
        // the first, so that any dark pixel replaces both.
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        return std::make_pair(left, right);
    };
    const auto draw = [](Qt::Alignment alignment, const QRect& rect) {
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        TQumoDrawGrid::DrawStr(painter, rect, QStringLiteral("WWW"), alignment);
        return image;
    };
    // Covers the columns 20 to 179, with its middle near 100. The margin of 3 pixels below allows
    // for the blank space a font leaves around its letters.
    const QRect rect(20, 0, 160, 40);
    const auto links = ink(draw(Qt::AlignLeft, rect));
    const auto rechts = ink(draw(Qt::AlignRight, rect));
    const auto midden = ink(draw(Qt::AlignHCenter, rect));
    EXPECT_LE(qAbs(links.first - 20), 3);
    EXPECT_LE(qAbs(rechts.second - 179), 3);
    EXPECT_LE(qAbs((midden.first + midden.second) / 2 - 100), 3);
    // Clipped to its rectangle: nothing left of a narrow one's right edge.
    const auto smal = ink(draw(Qt::AlignLeft, QRect(20, 0, 8, 40)));
    EXPECT_LE(smal.second, 27);

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(0x33, 0x66, 0xCC));
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The square picture has to be stretched over columns 10 to 89 and rows 10 to 49. The
        // points (11, 11) and (88, 48) lie just inside opposite corners, so a picture drawn at its
        // own size or shape would miss one.
        TQumoDrawGrid::DrawPicture(painter, QRect(10, 10, 80, 40), picture);
        TQumoDrawGrid::DrawPicture(painter, QRect(0, 0, 5, 5), QImage());
    }
    EXPECT_EQ(image.pixelColor(11, 11), QColor(0x33, 0x66, 0xCC));
    EXPECT_EQ(image.pixelColor(88, 48), QColor(0x33, 0x66, 0xCC));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(95, 55), QColor(Qt::white));
}

TEST_F(DrawGrid, FixedRowsAndColumnsStayWhileTheCellsScroll)
{
    // Far more cells than fit in 500 by 300 pixels, so both scroll bars have a range to move in.
    FGrid.SetRowCount(60);
    FGrid.SetColCount(30);
    FGrid.SetFixedRows(2);
    // The fixed cells are shown by separate table views, children of the grid. They have to follow
    // its sizes and scroll positions, which is what the checks below compare.
    auto* top = FGrid.findChild<QTableView*>(QStringLiteral("FixedRows"));
    auto* left = FGrid.findChild<QTableView*>(QStringLiteral("FixedCols"));
    ASSERT_TRUE(top && left);
    EXPECT_TRUE(top->isVisible() && left->isVisible());
    EXPECT_EQ(top->height(), FGrid.RowHeights(0) + FGrid.RowHeights(1));
    EXPECT_EQ(left->width(), FGrid.ColWidths(0));

    // Counting from 0, this is the last cell of 30 columns and 60 rows.
    FGrid.MoveTo(29, 59);
    QApplication::processEvents();
    EXPECT_GT(FGrid.verticalScrollBar()->value(), 0);
    EXPECT_GT(FGrid.horizontalScrollBar()->value(), 0);
    // The fixed rows scroll sideways with the cells, never down; the fixed
    // column the other way round.
    EXPECT_EQ(top->verticalScrollBar()->value(), 0);
    EXPECT_EQ(top->horizontalScrollBar()->value(), FGrid.horizontalScrollBar()->value());
    EXPECT_EQ(left->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(left->verticalScrollBar()->value(), FGrid.verticalScrollBar()->value());

    // Moving back to the first cells brings them out from under the fixed ones.
    FGrid.MoveTo(1, 2);
    QApplication::processEvents();
    EXPECT_GE(FGrid.CellRect(1, 2).top(), top->height());
    EXPECT_GE(FGrid.CellRect(1, 2).left(), left->width());
    // A new height has to reach both the row in the fixed view and the height of that view as a
    // whole.
    FGrid.SetRowHeights(0, 50);
    EXPECT_EQ(top->rowHeight(0), 50);
    EXPECT_EQ(top->height(), 50 + FGrid.RowHeights(1));
}

TEST_F(DrawGrid, ColumnWidensByDraggingItsBorderInTheFixedRows)
{
    FGrid.SetColWidths(1, 60);
    // The fixed rows lie over the grid: the user drags there.
    QTableView* top = FGrid.findChild<QTableView*>(QStringLiteral("FixedRows"));
    ASSERT_NE(top, nullptr);
    // The right edge of column 1 as the fixed view sees it: where the column starts plus its width
    // of 60.
    const int border = top->columnViewportPosition(1) + FGrid.ColWidths(1);
    const int y = top->rowHeight(0) / 2;
    // A move carries the held button in its button set and names none as its cause; a release
    // names the button and has none held. The drag depends on both.
    const auto mouse = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, y), top->viewport()->mapToGlobal(QPointF(x, y)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(top->viewport(), &event);
    };
    mouse(QEvent::MouseButtonPress, border, Qt::LeftButton);
    mouse(QEvent::MouseMove, border + 40, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, border + 40, Qt::NoButton);
    // 60 plus the 40 pixels dragged. The press on the border must not count as a click that moves
    // the current cell.
    EXPECT_EQ(FGrid.ColWidths(1), 100);
    EXPECT_EQ(TCell(FGrid.Col(), FGrid.Row()), TCell(1, 1));
}

TEST_F(DrawGrid, RowGrowsByDraggingItsBorderInTheFixedColumnsOnlyWithRowSizing)
{
    FGrid.SetRowHeights(1, 30);
    QTableView* left = FGrid.findChild<QTableView*>(QStringLiteral("FixedCols"));
    ASSERT_NE(left, nullptr);
    const int border = left->rowViewportPosition(1) + FGrid.RowHeights(1);
    const int x = left->columnWidth(0) / 2;
    // Run twice from the same border. That position still fits the second time because the first
    // drag, without row sizing, has to leave the height at 30.
    const auto drag = [&] {
        const auto mouse = [&](QEvent::Type type, int y, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(x, y), left->viewport()->mapToGlobal(QPointF(x, y)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(left->viewport(), &event);
        };
        mouse(QEvent::MouseButtonPress, border, Qt::LeftButton);
        mouse(QEvent::MouseMove, border + 25, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, border + 25, Qt::NoButton);
    };
    drag();
    EXPECT_EQ(FGrid.RowHeights(1), 30);
    FGrid.SetRowSizing(true);
    drag();
    // 30 plus the 25 pixels dragged; the fixed view must show the same height as the grid, or the
    // rows would no longer line up.
    EXPECT_EQ(FGrid.RowHeights(1), 55);
    EXPECT_EQ(left->rowHeight(1), 55);
    EXPECT_EQ(TCell(FGrid.Col(), FGrid.Row()), TCell(1, 1));
}

TEST_F(DrawGrid, MouseEventsOnHeadersAndCellsNameTheirCell)
{
    // Scrolled down one row: the fixed row still answers for row 0.
    FGrid.SetRowCount(40);
    FGrid.verticalScrollBar()->setValue(3);
    QApplication::processEvents();
    QList<std::tuple<QString, Qt::MouseButton, TCell>> heard;
    // Makes a listener that notes what happened, with which button and on which cell. The label is
    // captured by value, because the listener is called long after hear() has returned.
    const auto hear = [&](const char* what) {
        return [&, what](Qt::MouseButton button, Qt::MouseButtons, const QPoint& pos) {
            int col = -1;
            int row = -1;
            // The cell is worked out by the grid from the position it passes on, so events from
            // the fixed view must come with a position the grid can place.
            FGrid.MouseToCell(pos, col, row);
            heard.append({QString::fromLatin1(what), button, TCell(col, row)});
        };
    };
    FGrid.OnMouseDown = hear("down");
    FGrid.OnMouseUp = hear("up");
    const auto send = [](QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& pos) {
        QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button,
                          type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(), Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    QTableView* top = FGrid.findChild<QTableView*>(QStringLiteral("FixedRows"));
    ASSERT_NE(top, nullptr);
    const QPoint header = FGrid.CellRect(2, 0).center();
    send(top->viewport(), QEvent::MouseButtonPress, Qt::RightButton, header);
    send(top->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, header);
    // Asks the grid which row lies halfway down, so the test depends on neither row heights nor
    // the scroll position.
    const int row = FGrid.rowAt(FGrid.viewport()->height() / 2);
    const QPoint cell = FGrid.CellRect(3, row).center();
    send(FGrid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, cell);
    send(FGrid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, cell);
    ASSERT_EQ(heard.size(), 4);
    EXPECT_EQ(heard.at(0), std::make_tuple(QStringLiteral("down"), Qt::RightButton, TCell(2, 0)));
    EXPECT_EQ(heard.at(1), std::make_tuple(QStringLiteral("up"), Qt::RightButton, TCell(2, 0)));
    EXPECT_EQ(heard.at(2), std::make_tuple(QStringLiteral("down"), Qt::LeftButton, TCell(3, row)));
    EXPECT_EQ(heard.at(3), std::make_tuple(QStringLiteral("up"), Qt::LeftButton, TCell(3, row)));
    EXPECT_GT(row, 3);
    // Outside every cell: none.
    int col = 0;
    int r = 0;
    // 50 pixels below the viewport. Both numbers start at 0 here, so the -1 shows that MouseToCell
    // sets them also when it finds nothing.
    FGrid.MouseToCell(QPoint(FGrid.viewport()->width() - 1, FGrid.viewport()->height() + 50), col, r);
    EXPECT_EQ(TCell(col, r), TCell(-1, -1));
}

TEST_F(DrawGrid, BeepTellsItsListener)
{
    int beeps = 0;
    FGrid.OnBeep = [&] { ++beeps; };
    FGrid.Beep();
    EXPECT_EQ(beeps, 1);
}

} // namespace

// A screen's draw grid, plain check box or combo is never taken for one of
// the framework's data-aware widgets of the same Qt base class.
TEST(Widgetsearch, FindsTheRealClassOnly)
{
    // Parent of all widgets made below, so it deletes them when the test ends.
    TQumoForm form;
    new TQumoDrawGrid(&form);
    new QCheckBox(&form);
    new QComboBox(&form);
    // Qt's own child search goes by meta-object, and a class without Q_OBJECT shares that of its
    // base. Such a search could return any check box as a TQumoDBCheckFlags; this one must not.
    EXPECT_TRUE(Widgetsearch::Children<TQumoDBgrid>(&form).isEmpty());
    EXPECT_TRUE(Widgetsearch::Children<TQumoDBCheckFlags>(&form).isEmpty());
    EXPECT_FALSE(Widgetsearch::HasChild<TQumoParamLookupCombo>(&form));
    // Asked by the main window for its "add columns" action.
    EXPECT_FALSE(form.AllowsAddCols());
    auto* grid = new TQumoDBgrid(&form);
    auto* flags = new TQumoDBCheckFlags(&form);
    EXPECT_EQ(Widgetsearch::Children<TQumoDBgrid>(&form), QList<TQumoDBgrid*>{grid});
    EXPECT_EQ(Widgetsearch::Children<TQumoDBCheckFlags>(&form), QList<TQumoDBCheckFlags*>{flags});
    // No parent gives an empty list, so callers need not check first.
    EXPECT_TRUE(Widgetsearch::Children<TQumoDBgrid>(nullptr).isEmpty());
}

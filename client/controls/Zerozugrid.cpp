/*
 * Shows texts that are computed while painting: the model, the delegate and the header store no
 * data of their own but refer back to the grid and ask its CellText, or hand the painting to its
 * OnDrawCell. The grid's row count includes the header row, so model row 0 is grid row 1 and the
 * header sections are grid row 0. Changing a count resets the model, while another submission
 * causes just a repaint. CellText joins the answers of the callbacks with the submission, which
 * must stay alive as long as the grid points to it.
 */
#include "Zerozugrid.h"

#include "files/Zending.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

#include <algorithm>

// The grid's rows from 1 are the model's rows; row 0 is the header.
class TZerozuGrid::TModel : public QAbstractTableModel
{
public:
    explicit TModel(TZerozuGrid& grid) : FGrid(grid) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // A table has no child rows, so a valid parent gets 0. A row count of 2 gives one model
        // row; a count of 0 would give -1, which the lower bound lifts to 0.
        return parent.isValid() ? 0 : std::max(FGrid.FRowCount - 1, 0);
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FGrid.FColCount; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return FGrid.CellText(index.column(), index.row() + 1);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // The brush comes from the palette at each request, so the fixed column follows a
            // change of the widget's colours.
            if (index.column() == 0)
                return FGrid.palette().brush(QPalette::Button);
            return {};
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return FGrid.CellText(section, 0);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    void Reset()
    {
        // The counts live in the grid, so there is nothing to change between the two calls. The
        // pair makes the view ask for the counts again, and it drops the selection too.
        beginResetModel();
        endResetModel();
    }

private:
    TZerozuGrid& FGrid;
};

class TZerozuGrid::TDelegate : public QStyledItemDelegate
{
public:
    explicit TDelegate(TZerozuGrid& grid) : QStyledItemDelegate(&grid), FGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The handler replaces the default painting completely, selection included, hence the flag
        // it receives. Save and restore keep its pen, brush or clipping from leaking into the next
        // cell, which is drawn with the same painter.
        if (FGrid.OnDrawCell) {
            painter->save();
            FGrid.OnDrawCell(FGrid, index.column(), index.row() + 1, *painter, option.rect,
                             option.state.testFlag(QStyle::State_Selected));
            painter->restore();
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TZerozuGrid& FGrid;
};

class TZerozuGrid::THeader : public QHeaderView
{
public:
    explicit THeader(TZerozuGrid& grid) : QHeaderView(Qt::Horizontal, &grid), FGrid(grid)
    {
        // Clicks on a section do nothing, while the interactive mode still lets the user drag the
        // borders.
        setSectionsClickable(false);
        setSectionResizeMode(QHeaderView::Interactive);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // The same handler draws cells and headers and tells them apart by row 0; a header is
        // reported as not selected.
        if (FGrid.OnDrawCell) {
            painter->save();
            FGrid.OnDrawCell(FGrid, logicalIndex, 0, *painter, rect, false);
            painter->restore();
            return;
        }
        QHeaderView::paintSection(painter, rect, logicalIndex);
    }

private:
    TZerozuGrid& FGrid;
};

// The model receives a grid that is still under construction, so its constructor may store the
// reference but not read the counts. They are first needed by setModel in the body, when the
// member initialisers have run.
TZerozuGrid::TZerozuGrid(QWidget* owner) : QTableView(owner), FModel(std::make_unique<TModel>(*this))
{
    setHorizontalHeader(new THeader(*this));
    verticalHeader()->hide();
    // The view does not take ownership of a delegate; the grid deletes it as its parent.
    setItemDelegate(new TDelegate(*this));
    setModel(FModel.get());
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Owns: the model it shows, a member the view lets go of first.
TZerozuGrid::~TZerozuGrid()
{
    setModel(nullptr);
}

void TZerozuGrid::SetZending(TZending* zending)
{
    // The shape of the grid does not follow from the submission: the caller sets the counts
    // itself.
    FZending = zending;
    Invalidate();
}

void TZerozuGrid::SetColCount(int value)
{
    // A negative count becomes 0. The reset also runs when the value is unchanged.
    FColCount = std::max(value, 0);
    Reset();
}

void TZerozuGrid::SetRowCount(int value)
{
    FRowCount = std::max(value, 0);
    Reset();
}

void TZerozuGrid::Reset()
{
    FModel->Reset();
}

void TZerozuGrid::Invalidate()
{
    // Cells and header paint on separate viewports, so updating one leaves the other with old
    // texts.
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

// Row 0 is tested before column 0, so the corner cell shows a header and not a count of errors. A
// callback that is not set leaves the text empty.
QString TZerozuGrid::CellText(int col, int row)
{
    QString s;
    if (row == 0) {
        if (OnGetHeader)
            OnGetHeader(*this, col, s);
        return s;
    }
    if (col == 0) {
        int errors = 0;
        int warnings = 0;
        if (OnGetErrorCount)
            OnGetErrorCount(*this, row, errors, warnings);
        // Three errors without warnings give "! 3", four warnings alone give "? 4", and the comma
        // appears when both are present.
        if (errors > 0)
            s = QStringLiteral("! %1").arg(errors);
        if (warnings > 0) {
            if (!s.isEmpty())
                s += QStringLiteral(", ");
            s += QStringLiteral("? %1").arg(warnings);
        }
        return s;
    }
    // A mapping handler leaves a cell blank by leaving one of these at -1; without a handler they
    // keep that value.
    int bericht = -1;
    int lijn = -1;
    int veld = -1;
    if (OnMapCell)
        OnMapCell(*this, col, row, bericht, lijn, veld);
    if (!FZending || bericht == -1 || lijn == -1 || veld == -1)
        return s;
    // A mapping outside the submission shows nothing rather than stopping
    // the painting.
    if (bericht < 0 || bericht >= FZending->GetBerichtCount())
        return s;
    TBericht* message = FZending->GetBericht(bericht);
    if (lijn < 0 || lijn >= message->GetLineCount())
        return s;
    return message->GetLine(lijn)->GetFieldValues(veld);
}

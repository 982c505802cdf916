/*
 * Draws and stores a table whose day cells hold two codes in one string. A delegate set in the
 * constructor splits each day cell's text, looks up both colours through the grid and hands the
 * result to Daypanel::DrawDay, while header and fixed cells keep the standard painting.
 * Orientation and first day column are read from the grid at each paint, so their setters only
 * store a value and repaint the viewport.
 */
#include "Calendargrid.h"

#include "Daypanel.h"
#include "Qumocalcolors.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class TDayCellDelegate final : public QStyledItemDelegate
{
public:
    explicit TDayCellDelegate(TCalendarGrid* grid)
        : QStyledItemDelegate(grid), FGrid(grid)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() < FGrid->GetFirstDayCol() || index.row() == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        TDayData data;
        data.Canvas = painter;
        data.Rect = option.rect;
        data.ShowCaption = false;
        data.ShowCode = true;
        TCalendarGrid::SplitCodes(index.data().toString(), data.BeforeNoonCode, data.AfterNoonCode);
        data.BeforeNoonColor = FGrid->GetDayColorCode(data.BeforeNoonCode);
        data.AfterNoonColor = FGrid->GetDayColorCode(data.AfterNoonCode);
        data.HeaderColor = Adminprefs::clWindow;
        data.DayOrientation = FGrid->DayOrientation();
        painter->setFont(option.font);
        Daypanel::DrawDay(data);
    }

private:
    TCalendarGrid* FGrid;
};

} // namespace

TCalendarGrid::TCalendarGrid(QWidget* parent)
    : QTableWidget(parent)
    , FDayOrientation(Adminprefs::AfwOrientatie())
{
    // The view does not take ownership of a delegate; the grid passed as parent is what deletes
    // it.
    setItemDelegate(new TDayCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Column widths still come from the header while it is hidden.
    horizontalHeader()->setDefaultSectionSize(Qumocalcolors::DayPanelWidth());
    Qumocalcolors::SetKalenderFont(*this);
}

TCalendarGrid::~TCalendarGrid() = default;

void TCalendarGrid::SetDayOrientation(TDayOrientation value)
{
    FDayOrientation = value;
    viewport()->update();
}

void TCalendarGrid::SetFirstDayCol(int value)
{
    // Storing -1 for the fixed count keeps the first day column following later changes of
    // FFixedCols.
    FFirstDayCol = value == FFixedCols ? -1 : value;
    viewport()->update();
}

TColor TCalendarGrid::GetDayColorCode(const QString& code) const
{
    return Qumocalcolors::ColorOfCode(FColorCodes, code);
}

QString TCalendarGrid::Cell(int col, int row) const
{
    // QTableWidget takes the row first, the reverse of this method. A cell never filled has no
    // item and reads as empty.
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TCalendarGrid::SetCell(int col, int row, const QString& text)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(text);
}

void TCalendarGrid::SplitCodes(const QString& text, QString& beforeNoon, QString& afterNoon)
{
    const int at = text.indexOf(QLatin1Char('@'));
    if (at < 0) {
        beforeNoon = text;
        afterNoon.clear();
        return;
    }
    beforeNoon = text.left(at);
    // Splits at the first "@" only: "Z@A" gives "Z" and "A", "@A" gives an empty morning, and
    // "Z@A@B" gives "Z" and "A@B".
    afterNoon = text.mid(at + 1);
}

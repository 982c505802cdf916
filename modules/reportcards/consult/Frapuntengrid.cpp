/*
 * Draws a report sheet by calculating its cells at paint time: the draw handler maps a grid
 * position to a sheet cell, takes that cell's font and asks CellText for the value. BuildGrid only
 * sets counts and sizes; another pupil merely invalidates the grid, and the next paint calculates
 * for that pupil.
 */
#include "consult/Frapuntengrid.h"

#include "Rapporten.h"
#include "pointsmodel/Guireportspreadsheet.h"

#include "rtl/Rtlerrors.h"
#include "widgets/Drawgrid.h"

#include <QPainter>

#include <algorithm>
#include <QVBoxLayout>

TPuntenFrame::TPuntenFrame(QWidget* parent) : QWidget(parent)
{
    GPunten = new TQumoDrawGrid(this);
    GPunten->setObjectName(QStringLiteral("GPunten"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GPunten);
    GPunten->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        // Headings are drawn without a sheet too. They name the sheet column, so with scaled
        // points grid column 3 is headed as sheet column 5.
        if (row == 0 && col >= 1) {
            TQumoDrawGrid::DrawCellText(painter, rect, Repsheet::ColIndexName(SheetCol(col)), Qt::AlignHCenter);
            return;
        }
        if (col == 0 && row >= 1) {
            TQumoDrawGrid::DrawCellText(painter, rect, QString::number(row), Qt::AlignHCenter);
            return;
        }
        if (col < 1 || row < 1 || !FRapport)
            return;
        if (const Repsheet::TCell* cell = FRapport->FindCell(SheetCol(col), row))
            if (const auto* font = FRapport->ScreenFont(cell->FontIndex())) {
                painter.setFont(font->Font);
                painter.setPen(font->Color);
            }
        TQumoDrawGrid::DrawCellText(painter, rect, CellText(col, row), Qt::AlignRight);
    };
    BuildGrid();
}

void TPuntenFrame::SetRapport(TGUIReportSpreadSheet* value)
{
    // The same sheet again keeps the present layout; null passes, so the grid is emptied.
    if (value == FRapport && value)
        return;
    FRapport = value;
    BuildGrid();
}

void TPuntenFrame::BuildGrid()
{
    if (!FRapport) {
        GPunten->SetRowCount(2);
        GPunten->SetColCount(2);
        GPunten->InvalidateGrid();
        return;
    }
    const int cols = std::max(0, int(FRapport->ColCount()));
    GPunten->SetRowCount(std::max(0, int(FRapport->RowCount())) + 1);
    // Both counts include the heading column. Seven sheet columns give 8 raw, or (7 - 1) / 2 + 2 =
    // 5 scaled, where grid columns 1 to 4 show sheet columns 1, 3, 5 and 7.
    GPunten->SetColCount(FShowRaw ? cols + 1 : (cols - 1) / 2 + 2);
    for (int c = 1; c < GPunten->ColCount(); ++c) {
        const int w = FRapport->GetColWidth(SheetCol(c));
        GPunten->SetColWidths(c, w > 0 ? w : 64);
    }
    for (int r = 1; r < GPunten->RowCount(); ++r) {
        const int h = FRapport->GetRowHeight(r);
        GPunten->SetRowHeights(r, h > 0 ? h : 24);
    }
    GPunten->InvalidateGrid();
}

int TPuntenFrame::CurrentleerlingID() const
{
    return FRapport ? FRapport->Punten().CurrentLeerlingID() : -1;
}

void TPuntenFrame::SetCurrentleerlingID(int value)
{
    if (!FRapport)
        return;
    FRapport->Punten().SetCurrentLeerlingID(value);
    Repaint();
}

void TPuntenFrame::Repaint()
{
    GPunten->InvalidateGrid();
}

QString TPuntenFrame::CellText(int gridCol, int gridRow) const
{
    if (!FRapport || !FRapport->FindCell(SheetCol(gridCol), gridRow))
        return QString();
    // Painting calls this, so an Exception is caught here instead of passing through Qt's event
    // handling.
    try {
        return FRapport->CellResultToString(FRapport->CalcCell(SheetCol(gridCol), gridRow));
    } catch (const Exception& e) {
        return e.Message();
    }
}

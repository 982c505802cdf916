#pragma once
// A grid of the fields of a submission file's lines: the screen maps each
// cell to a message, a line and a field, and the grid shows that field's
// value; column 0 shows the errors and warnings of the row, row 0 the
// column headers.
//
//     auto* grid = new TZerozuGrid(this);
//     grid->SetColCount(4);
//     grid->SetRowCount(lines + 1);
//     grid->OnGetHeader = [](TZerozuGrid&, int col, QString& s) { s = headers[col]; };
//     grid->OnMapCell = [](TZerozuGrid&, int col, int row, int& bericht, int& lijn, int& veld) { ... };
//     grid->OnGetErrorCount = [](TZerozuGrid&, int row, int& errors, int& warnings) { ... };
//     grid->SetZending(&zending);    // not owned
//
// Row 0 is the header row (shown as the grid's column header, which the
// user sizes); column 0 is the fixed column of remarks: "! 2, ? 1" for two
// errors and a warning. OnDrawCell, when set, draws every cell, the header
// row included, instead of the grid. The texts are asked when cells are
// painted; Invalidate repaints after the answers changed.

#include "uicontrols_export.h"

#include <QString>
#include <QTableView>

#include <functional>
#include <memory>

class QPainter;
class QRect;
class TZending;

class UICONTROLS_EXPORT TZerozuGrid : public QTableView
{
public:
    using TDrawCellEvent =
        std::function<void(TZerozuGrid& sender, int col, int row, QPainter& painter, const QRect& rect, bool selected)>;
    using TMapCellEvent = std::function<void(TZerozuGrid& sender, int col, int row, int& bericht, int& lijn, int& veld)>;
    using TMapHeaderEvent = std::function<void(TZerozuGrid& sender, int col, QString& s)>;
    using TMapErrorCountEvent = std::function<void(TZerozuGrid& sender, int row, int& theErrors, int& theWarnings)>;

    // Five columns and two rows (the header row and one line).
    explicit TZerozuGrid(QWidget* owner = nullptr);
    ~TZerozuGrid() override;

    TZending* Zending() const { return FZending; }
    void SetZending(TZending* zending);
    int ColCount() const { return FColCount; }
    void SetColCount(int value);
    // The header row included.
    int RowCount() const { return FRowCount; }
    void SetRowCount(int value);

    // The text of a cell as the grid shows it (row 0: the header row).
    QString CellText(int col, int row);
    void Invalidate();

    TDrawCellEvent OnDrawCell;
    TMapCellEvent OnMapCell;
    TMapHeaderEvent OnGetHeader;
    TMapErrorCountEvent OnGetErrorCount;

private:
    class TModel;
    class TDelegate;
    class THeader;
    friend class TModel;
    friend class TDelegate;
    friend class THeader;

    void Reset();

    std::unique_ptr<TModel> FModel;
    TZending* FZending = nullptr;
    int FColCount = 5;
    int FRowCount = 2;
};

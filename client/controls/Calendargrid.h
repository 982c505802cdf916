#pragma once
// A string grid whose day cells hold a morning and an afternoon code joined
// by "@" ("Z@A"; "Z" alone is the morning only), drawn as absence-calendar
// days in the codes' colours: the register of a class, pupils in rows and
// days in columns.
//
//     auto* grid = new TCalendarGrid(this);
//     grid->setRowCount(21);
//     grid->setColumnCount(1 + 31);
//     grid->ColorCodes() << QStringLiteral("Z=255");
//     grid->SetCell(3, 2, QStringLiteral("Z@Z"));
//
// Row 0 and the columns before GetFirstDayCol (the fixed columns unless
// FirstDayCol says otherwise) are ordinary cells. New grids take the
// workstation's day-column width and calendar font (Qumocalcolors.h).

#include "uicontrols_export.h"
#include "Adminprefs.h"

#include <QStringList>
#include <QTableWidget>

class UICONTROLS_EXPORT TCalendarGrid : public QTableWidget
{
public:
    explicit TCalendarGrid(QWidget* parent = nullptr);
    ~TCalendarGrid() override;

    TDayOrientation DayOrientation() const { return FDayOrientation; }
    void SetDayOrientation(TDayOrientation value);
    // The columns at the left that do not scroll with the days (1).
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int value) { FFixedCols = value; }
    // -1 (stored also when set to FixedCols): the first column after the
    // fixed ones.
    int FirstDayCol() const { return FFirstDayCol; }
    void SetFirstDayCol(int value);
    int GetFirstDayCol() const { return FFirstDayCol == -1 ? FFixedCols : FFirstDayCol; }
    QStringList& ColorCodes() { return FColorCodes; }
    TColor GetDayColorCode(const QString& code) const;

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // The morning and afternoon code of a cell's text.
    static void SplitCodes(const QString& text, QString& beforeNoon, QString& afterNoon);

private:
    TDayOrientation FDayOrientation;
    int FFixedCols = 1;
    int FFirstDayCol = -1;
    QStringList FColorCodes;
};

#pragma once
// The older report sheet of a class drawn for one pupil: grid column g shows
// sheet column g with the raw points, else sheet column 2g - 1 (the row
// texts and the scaled points); grid row r shows sheet row r.

#include <QWidget>

class TGUIReportSpreadSheet;
class TQumoDrawGrid;

class TPuntenFrame : public QWidget
{
public:
    explicit TPuntenFrame(QWidget* parent = nullptr);

    TGUIReportSpreadSheet* Rapport() const { return FRapport; }
    // The sheet is not owned; none empties the grid.
    void SetRapport(TGUIReportSpreadSheet* value);
    bool ShowRaw() const { return FShowRaw; }
    // Takes effect when a sheet is set.
    void SetShowRaw(bool value) { FShowRaw = value; }
    // -1 without sheet.
    int CurrentleerlingID() const;
    void SetCurrentleerlingID(int value);

    // The sheet column a grid column shows.
    int SheetCol(int gridCol) const { return FShowRaw ? gridCol : 2 * gridCol - 1; }
    // The text a data cell shows: the calculated value, the error's message
    // when the calculation fails, empty without cell.
    QString CellText(int gridCol, int gridRow) const;
    void Repaint();

    TQumoDrawGrid* GPunten = nullptr;

private:
    void BuildGrid();
    TGUIReportSpreadSheet* FRapport = nullptr;
    bool FShowRaw = false;
};

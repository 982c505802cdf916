#pragma once
// The grade spreadsheet of a class drawn for one pupil, with a panel of
// display options. The grid shows the sheet's rows and columns through two
// maps (-1: the fixed header row or column), leaving out what the options
// hide; each cell is calculated, with its style, when it is drawn.
//
// The owner calls InitFrame after creating the frame and DoneFrame before
// it goes.

#include <QList>
#include <QWidget>

class QCheckBox;
class TColInfoItem;
class TGUIRekenblad;
class TQumoDrawGrid;

class TRekenbladFrame : public QWidget
{
public:
    explicit TRekenbladFrame(QWidget* parent = nullptr);

    void InitFrame();
    void DoneFrame();

    TGUIRekenblad* Rapport() const { return FRapport; }
    void SetRapport(TGUIRekenblad* value);
    int CurrentleerlingID() const;
    void SetCurrentleerlingID(int value);

    bool ShowRaw() const { return FShowRaw; }
    void SetShowRaw(bool value) { SetFlag(FShowRaw, value); }
    bool ShowFormatting() const { return FShowFormatting; }
    void SetShowFormatting(bool value) { SetFlag(FShowFormatting, value); }
    bool ShowTekorten() const { return FShowTekorten; }
    void SetShowTekorten(bool value) { SetFlag(FShowTekorten, value); }
    bool ShowOpmerkingen() const { return FShowOpmerkingen; }
    void SetShowOpmerkingen(bool value) { SetFlag(FShowOpmerkingen, value); }
    bool ShowVakTotalen() const { return FShowVakTotalen; }
    void SetShowVakTotalen(bool value) { SetFlag(FShowVakTotalen, value); }
    bool ShowFixedCol() const { return FShowFixedCol; }
    void SetShowFixedCol(bool value) { SetFlag(FShowFixedCol, value); }
    bool ShowVakOnderdelen() const { return FShowVakOnderdelen; }
    void SetShowVakOnderdelen(bool value) { SetFlag(FShowVakOnderdelen, value); }
    bool KeepColSizes() const { return FKeepColSizes; }
    void SetKeepColSizes(bool value) { FKeepColSizes = value; }
    // Only these columns (besides the row headers and codes); empty: all.
    void SetColFilter(const QList<const TColInfoItem*>& value) { FColFilter = value; }
    void ShowOptions(bool value);

    const QList<int>& ColMap() const { return FColMap; }
    const QList<int>& RowMap() const { return FRowMap; }
    // The text a cell shows: the calculated value (empty without a current
    // pupil), the error's message when the calculation fails, the row
    // number or column letters in the header cells.
    QString CellText(int gridCol, int gridRow) const;
    void Repaint();

    TQumoDrawGrid* Grid = nullptr;
    QWidget* POptions = nullptr;
    QCheckBox* CBShowRaw = nullptr;
    QCheckBox* CBShowFormatting = nullptr;
    QCheckBox* CBShowTekorten = nullptr;
    QCheckBox* CBShowOpmerkingen = nullptr;
    QCheckBox* CBShowFixedCol = nullptr;
    QCheckBox* CBShowVakTotalen = nullptr;
    QCheckBox* CBShowVakOnderdelen = nullptr;
    QCheckBox* CBFixedExtra = nullptr;

private:
    void SetFlag(bool& flag, bool value);
    void BuildGrid();
    void EmptyGrid();
    void FlagsToBoxes();
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);

    TGUIRekenblad* FRapport = nullptr;
    QList<int> FColMap;
    QList<int> FRowMap;
    QList<const TColInfoItem*> FColFilter;
    bool FShowFormatting = true;
    bool FShowVakTotalen = true;
    bool FShowVakOnderdelen = true;
    bool FShowFixedCol = true;
    bool FShowRaw = false;
    bool FShowTekorten = false;
    bool FShowOpmerkingen = false;
    bool FKeepColSizes = false;
    bool FBoxesBusy = false;
};

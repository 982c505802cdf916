/*
 * Shows a calculation sheet through two maps, FColMap and FRowMap, that give for each grid column
 * and row the index of the sheet item it shows, or -1 for a heading. BuildGrid fills the maps from
 * the sheet's column and row info, the filter and the option flags; CellText and DrawCell look
 * positions up in them and have the sheet calculate the cell. A click on an option box changes a
 * flag, which rebuilds the maps when a sheet is set.
 */
#include "consult/Frarekenblad.h"

#include "Guirekenblad.h"
#include "Iscolor.h"
#include "Rapporten.h"

#include "rtl/Rtlerrors.h"
#include "widgets/Drawgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

TRekenbladFrame::TRekenbladFrame(QWidget* parent) : QWidget(parent)
{
    Grid = new TQumoDrawGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool selected) {
        DrawCell(painter, col, row, rect, selected);
    };
    POptions = new QWidget(this);
    POptions->setObjectName(QStringLiteral("POptions"));
    auto* opties = new QGridLayout(POptions);
    // Makes one option box and stores it in the member that target refers to. The click handler
    // takes this and setter by value, since it outlives the parameters of this lambda. A null
    // setter connects nothing, as for CBFixedExtra, which gets its own handler below.
    const auto box = [this, opties](QCheckBox*& target, const char* name, const char* caption, int r, int c,
                                    void (TRekenbladFrame::*setter)(bool)) {
        target = Named<QCheckBox>(QString::fromLatin1(name), QString::fromUtf8(caption), POptions);
        opties->addWidget(target, r, c);
        if (setter)
            connect(target, &QCheckBox::clicked, this, [this, setter](bool aan) { TQumoDlg::RunUserAction([&] {
                if (!FBoxesBusy)
                    (this->*setter)(aan);
            }); });
    };
    box(CBShowRaw, "CBShowRaw", "Ongeschaalde punten tonen", 0, 0, &TRekenbladFrame::SetShowRaw);
    box(CBShowFormatting, "CBShowFormatting", "Opmaak gebruiken", 0, 1, &TRekenbladFrame::SetShowFormatting);
    box(CBShowTekorten, "CBShowTekorten", "Tekorten met tekst", 0, 2, &TRekenbladFrame::SetShowTekorten);
    box(CBShowOpmerkingen, "CBShowOpmerkingen", "Opmerkingen tonen", 0, 3, &TRekenbladFrame::SetShowOpmerkingen);
    box(CBShowFixedCol, "CBShowFixedCol", "Rij nummer/Kolom naam tonen", 1, 0, &TRekenbladFrame::SetShowFixedCol);
    box(CBShowVakTotalen, "CBShowVakTotalen", "Totaal in rijen tonen", 1, 1, &TRekenbladFrame::SetShowVakTotalen);
    box(CBShowVakOnderdelen, "CBShowVakOnderdelen", "Vakonderdelen tonen", 1, 2,
        &TRekenbladFrame::SetShowVakOnderdelen);
    box(CBFixedExtra, "CBFixedExtra", "Extra fixed rij en kolom", 1, 3, nullptr);
    CBShowRaw->setVisible(false);
    // Adds or takes away one fixed row and column from what the grid has now, held between 0 and
    // the count less one so that a row and a column stay free to scroll. With 10 columns of which
    // 1 is fixed, ticking gives 2 and unticking gives 1 again.
    connect(CBFixedExtra, &QCheckBox::clicked, this, [this](bool aan) { TQumoDlg::RunUserAction([&] {
        const int d = aan ? 1 : -1;
        Grid->SetFixedRows(std::max(0, std::min(Grid->FixedRows() + d, Grid->RowCount() - 1)));
        Grid->SetFixedCols(std::max(0, std::min(Grid->FixedCols() + d, Grid->ColCount() - 1)));
    }); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(POptions);
    layout->addWidget(Grid, 1);
}

void TRekenbladFrame::InitFrame()
{
    FColMap.clear();
    FRowMap.clear();
    FColFilter.clear();
    FShowFormatting = FShowVakTotalen = FShowVakOnderdelen = FShowFixedCol = true;
    FShowRaw = FShowTekorten = FShowOpmerkingen = FKeepColSizes = false;
    // isVisibleTo also answers true while the frame itself is still hidden, as long as the panel
    // would appear with it; isVisible would then be false and the boxes would keep their old
    // state.
    if (POptions->isVisibleTo(this))
        FlagsToBoxes();
    EmptyGrid();
}

// Lets go of the sheet and of the column items in the filter. The grid keeps its size, but with
// empty maps CellText and DrawCell return at once for every position.
void TRekenbladFrame::DoneFrame()
{
    FRapport = nullptr;
    FColMap.clear();
    FRowMap.clear();
    FColFilter.clear();
}

void TRekenbladFrame::EmptyGrid()
{
    FColMap.clear();
    FRowMap.clear();
    // The fixed counts go to zero first, so they never exceed the single column and row that
    // remain.
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    Grid->SetColCount(1);
    Grid->SetRowCount(1);
    Grid->InvalidateGrid();
}

void TRekenbladFrame::FlagsToBoxes()
{
    // While this is set the click handlers skip their setter, so bringing the boxes in line with
    // the flags cannot rebuild the grid.
    FBoxesBusy = true;
    CBShowRaw->setChecked(FShowRaw);
    CBShowFormatting->setChecked(FShowFormatting);
    CBShowTekorten->setChecked(FShowTekorten);
    CBShowOpmerkingen->setChecked(FShowOpmerkingen);
    CBShowFixedCol->setChecked(FShowFixedCol);
    CBShowVakTotalen->setChecked(FShowVakTotalen);
    CBShowVakOnderdelen->setChecked(FShowVakOnderdelen);
    FBoxesBusy = false;
}

void TRekenbladFrame::ShowOptions(bool value)
{
    POptions->setVisible(value);
    if (value)
        FlagsToBoxes();
}

// The flag is a reference to a member. Without a sheet the value is only stored and counts from
// the next BuildGrid on.
void TRekenbladFrame::SetFlag(bool& flag, bool value)
{
    flag = value;
    if (FRapport) {
        BuildGrid();
        Repaint();
    }
}

// The frame keeps the bare pointer and uses it at every paint, so the sheet must live until
// another one, or null, is set or DoneFrame is called. Setting the same sheet again rebuilds the
// grid.
void TRekenbladFrame::SetRapport(TGUIRekenblad* value)
{
    FRapport = value;
    if (FRapport)
        BuildGrid();
    else
        EmptyGrid();
}

int TRekenbladFrame::CurrentleerlingID() const
{
    // No sheet and a sheet without points both give -1, the value on which CellText and DrawCell
    // leave the data cells blank.
    return FRapport && FRapport->Punten() ? FRapport->Punten()->CurrentLeerlingID() : -1;
}

void TRekenbladFrame::SetCurrentleerlingID(int value)
{
    if (!FRapport || !FRapport->Punten())
        return;
    FRapport->Punten()->SetCurrentLeerlingID(value);
    BuildGrid();
    Repaint();
}

void TRekenbladFrame::Repaint()
{
    Grid->InvalidateGrid();
}

void TRekenbladFrame::BuildGrid()
{
    if (!FRapport) {
        EmptyGrid();
        return;
    }
    FColMap.clear();
    FRowMap.clear();
    if (FShowFixedCol)
        FColMap << -1;
    const TColInfo& cols = FRapport->ColInfo();
    for (int i = 0; i < cols.Count(); ++i) {
        const TColInfoItem* info = cols.Items(i);
        const TColType type = info->ColType();
        // Row headers and row codes pass any filter, since the other columns could not be read
        // without them. An empty filter lets every column through.
        const bool inFilter = type == ctRowHeader || type == ctRowCode || FColFilter.isEmpty() ||
                              FColFilter.contains(info);
        bool toon = true;
        if (type == ctPeriode || type == ctTotaal)
            toon = FShowRaw;
        else if (type == ctOpmerking)
            toon = FShowOpmerkingen;
        // Items ctRowHeader, ctPeriode and ctOpmerking under the flags of InitFrame give the map
        // -1, 0: the heading and the row header, with the other two left out.
        if (inFilter && toon)
            FColMap << i;
    }
    if (FShowFixedCol)
        FRowMap << -1;
    const TRowInfo& rows = FRapport->RowInfo();
    for (int i = 0; i < rows.Count(); ++i) {
        const TRowType type = rows.Items(i)->RowType();
        if (!FShowVakTotalen && (type == rtRapportTotaal || type == rtBlokTotaal || type == rtVakTotaal))
            continue;
        if (!FShowVakOnderdelen && type == rtVakOnderdeel)
            continue;
        FRowMap << i;
    }
    Grid->SetColCount(int(FColMap.size()));
    Grid->SetRowCount(int(FRowMap.size()));
    // A fixed column needs a free one beside it, so a map that holds only the heading gets none;
    // the same goes for the rows.
    Grid->SetFixedCols(FShowFixedCol && FColMap.size() > 1 ? 1 : 0);
    Grid->SetFixedRows(FShowFixedCol && FRowMap.size() > 1 ? 1 : 0);
    if (!FKeepColSizes)
        for (int c = 1; c < FColMap.size(); ++c) {
            // Grid column 1 gets a width of 200 whatever size its item gives; later columns take
            // their item's size, or 64 when that is not above zero.
            if (c == 1) {
                Grid->SetColWidths(c, 200);
                continue;
            }
            const int w = FColMap[c] >= 0 ? cols.Items(FColMap[c])->Size() : 0;
            Grid->SetColWidths(c, w > 0 ? w : 64);
        }
    for (int r = 1; r < FRowMap.size(); ++r) {
        const int h = FRowMap[r] >= 0 ? rows.Items(FRowMap[r])->Size() : 0;
        Grid->SetRowHeights(r, h > 0 ? h : 24);
    }
}

QString TRekenbladFrame::CellText(int gridCol, int gridRow) const
{
    if (gridCol < 0 || gridRow < 0 || gridCol >= FColMap.size() || gridRow >= FRowMap.size())
        return QString();
    const int col = FColMap[gridCol];
    const int row = FRowMap[gridRow];
    if (col >= 0 && row >= 0 && FRapport) {
        // Only data cells depend on a pupil; the headings below keep their text without one.
        if (CurrentleerlingID() == -1)
            return QString();
        try {
            TFontDef fontDef;
            qint32 color = 0;
            return FRapport->CalcCellData(col, row, fontDef, color, FShowFormatting, FShowTekorten);
        } catch (const Exception& e) {
            return e.Message();
        }
    }
    // The heading counts from one by sheet index, not by grid row. If the second of three rows is
    // left out, the row map is -1, 0, 2 and the headings read 1 and 3.
    if (col < 0 && row >= 0)
        return QString::number(row + 1);
    if (row < 0 && col >= 0)
        return Rekenblad::ColIndexName(col + 1);
    return QString();
}

void TRekenbladFrame::DrawCell(QPainter& painter, int gridCol, int gridRow, const QRect& rect, bool selected)
{
    if (gridCol >= FColMap.size() || gridRow >= FRowMap.size())
        return;
    const int col = FColMap[gridCol];
    const int row = FRowMap[gridRow];
    const Qt::Alignment links = gridCol <= 1 ? Qt::AlignLeft : Qt::AlignRight;
    // A heading cell has no sheet item on one side, so it must be handled before CalcCellData gets
    // the indexes.
    if (col < 0 || row < 0) {
        TQumoDrawGrid::DrawCellText(painter, rect, CellText(gridCol, gridRow), Qt::AlignHCenter);
        return;
    }
    if (!FRapport || CurrentleerlingID() == -1)
        return;
    QString tekst;
    TFontDef fontDef;
    qint32 color = 0;
    bool stijl = false;
    try {
        // Calculates here instead of through CellText, because the font and colour filled in by
        // this call are needed as well.
        tekst = FRapport->CalcCellData(col, row, fontDef, color, FShowFormatting, FShowTekorten);
        // Without a font name or a size the cell counts as unstyled and its colour is not used
        // either. After an exception stijl is still false, so the message appears in the grid's
        // own style.
        stijl = FShowFormatting && (!fontDef.Name().isEmpty() || fontDef.Size() > 0);
    } catch (const Exception& e) {
        tekst = e.Message();
    }
    if (stijl) {
        Guirekenblad::TScreenFont font;
        // The grid's font is the starting point to which the cell's definition is applied.
        font.Font = Grid->font();
        Guirekenblad::FontDefToFont(fontDef, font);
        painter.setFont(font.Font);
        // A selected cell is not filled, as its own background would cover the selection; its text
        // takes the palette's base colour instead of the cell's.
        if (selected) {
            painter.setPen(Grid->palette().color(QPalette::Base));
        } else {
            painter.fillRect(rect, Iscolor::ColorToQColor(TColor(color)));
            painter.setPen(font.Color);
        }
    }
    TQumoDrawGrid::DrawCellText(painter, rect, tekst, links);
}

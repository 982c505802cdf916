/*
 * Works out, fills and reads back the photo grid, and holds the settings page for its cell sizes.
 * ZetLayout gives the grid its shape and FotoIndex turns a cell back into an index, so both need
 * the same count and mode. The settings page reaches its screen only through LeesMaten and
 * ZetMaten, which a derived class supplies.
 */
#include "Fotogrid.h"

#include "Adminprefs.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Drawgrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QSpinBox>

#include <cmath>

namespace Fotogrid {

TGridMaat GridMaat(int aantal)
{
    TGridMaat maat;
    aantal = qMax(0, aantal);
    // For 10 pictures the root 3.16 rounds to 3 columns, and (10 + 2) / 3 gives 4 rows. For 0
    // pictures both come out as 0 and are raised to 1.
    maat.Cols = qMax(1, int(std::lround(std::sqrt(double(aantal)))));
    maat.Rows = qMax(1, (aantal + maat.Cols - 1) / maat.Cols);
    return maat;
}

bool InFotoMap(const QString& folder, const QString& fotoMap)
{
    // The separator on both sides makes the comparison stop at a whole folder name: "Fotos2" does
    // not pass for "Fotos", while the photo folder itself does.
    const QString map = Adminprefs::WithTrailingSeparator(fotoMap);
    return Adminprefs::WithTrailingSeparator(folder).left(map.size()).compare(map, Qt::CaseInsensitive) == 0;
}

QStringList FotoBestanden(const QString& folder, const QString& fotoMap)
{
    QStringList result;
    // QDir takes an empty path as the current directory, whose pictures would otherwise be listed.
    if (!folder.isEmpty()) {
        const QDir dir(folder);
        const QDir fotos(fotoMap);
        for (const char* extensie : {"bmp", "jpg", "jpeg"})
            for (const QString& file : dir.entryList({S("*.") + S(extensie)}, QDir::Files, QDir::Name))
                result << fotos.relativeFilePath(dir.absoluteFilePath(file)) + S("=");
    }
    // The files were gathered per extension, so the list as a whole still has to be sorted.
    result.sort(Qt::CaseInsensitive);
    return result;
}

void ZetLayout(TQumoDrawGrid& grid, int aantal, bool fotos, int rijHoogte, int kolomBreedte)
{
    grid.SetFixedCols(0);
    if (fotos) {
        const TGridMaat maat = GridMaat(aantal);
        grid.SetFixedRows(0);
        grid.SetColCount(maat.Cols);
        grid.SetRowCount(maat.Rows);
        grid.SetDefaultRowHeight(rijHoogte);
        grid.SetDefaultColWidth(kolomBreedte);
        for (int col = 0; col < maat.Cols; ++col)
            grid.SetColWidths(col, kolomBreedte);
        for (int row = 0; row < maat.Rows; ++row)
            grid.SetRowHeights(row, rijHoogte);
        grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    } else {
        grid.SetColCount(2);
        grid.SetRowCount(aantal + 1);
        // Without pictures only row 0 is left, and it is then not fixed. FotoIndex still gives -1
        // for it.
        grid.SetFixedRows(aantal > 0 ? 1 : 0);
        const int hoogte = grid.fontMetrics().height() + 4;
        grid.SetDefaultRowHeight(hoogte);
        for (int row = 0; row <= aantal; ++row)
            grid.SetRowHeights(row, hoogte);
        // Half the visible width for each column, but at least 40: a viewport of 300 gives 150,
        // one of 60 gives 40.
        const int breedte = qMax(40, grid.viewport()->width() / 2);
        grid.SetColWidths(0, breedte);
        grid.SetColWidths(1, breedte);
        grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    }
    grid.InvalidateGrid();
}

int FotoIndex(const TQumoDrawGrid& grid, int aantal, bool fotos, int col, int row)
{
    int index = -1;
    // With 3 columns, column 1 of row 2 is index 7; if there are only 7 pictures that cell is
    // empty and gives -1.
    if (fotos)
        index = col + row * grid.ColCount();
    else if (row >= 1)
        index = row - 1;
    return index >= 0 && index < aantal ? index : -1;
}

} // namespace Fotogrid

TFotoGridSettingsFrame::TFotoGridSettingsFrame(QWidget* parent, int minimum, int maximum) : TFormSettingsFrame(parent)
{
    auto* form = new QFormLayout(this);
    FKolombreedte = Named<QSpinBox>(S("SEKolombreedte"), this);
    // The range has to be set before Load fills in a value, because a spin box clamps what it is
    // given.
    FKolombreedte->setRange(minimum, maximum);
    FRijHoogte = Named<QSpinBox>(S("SERijHoogte"), this);
    FRijHoogte->setRange(minimum, maximum);
    FMaximaal = Named<QCheckBox>(S("CBMaximaleGrootte"), S("&Maximale grootte"), this);
    form->addRow(S("&Kolombreedte"), FKolombreedte);
    form->addRow(S("&RijHoogte"), FRijHoogte);
    form->addRow(QString(), FMaximaal);
}

QString TFotoGridSettingsFrame::GetTabCaption()
{
    return S("Fotos toekennen");
}

void TFotoGridSettingsFrame::Load()
{
    TMaten maten;
    if (LeesMaten(maten)) {
        FKolombreedte->setValue(maten.Kolombreedte);
        FRijHoogte->setValue(maten.RijHoogte);
        FMaximaal->setChecked(maten.Maximaal);
    }
}

bool TFotoGridSettingsFrame::Modified()
{
    TMaten maten;
    return LeesMaten(maten)
        && (FKolombreedte->value() != maten.Kolombreedte || FRijHoogte->value() != maten.RijHoogte
            || FMaximaal->isChecked() != maten.Maximaal);
}

void TFotoGridSettingsFrame::Save()
{
    TMaten maten;
    // LeesMaten serves here only to find out whether there is a screen to write to; the sizes it
    // reads are not used.
    if (LeesMaten(maten))
        ZetMaten({FKolombreedte->value(), FRijHoogte->value(), FMaximaal->isChecked()});
}

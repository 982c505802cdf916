/*
 * Keeps a Qt font and colour for each font definition of a sheet, so that the font index of a cell
 * leads straight to something that can be drawn.
 */
#include "pointsmodel/Guireportspreadsheet.h"

#include "Iscolor.h"

#include <QScopeGuard>

TGUIReportSpreadSheet::TGUIReportSpreadSheet(TComponent* owner) : Repsheet::TReportSpreadSheet(owner) {}

TGUIReportSpreadSheet::~TGUIReportSpreadSheet() = default;

void TGUIReportSpreadSheet::LoadFromStream(QIODevice& stream)
{
    // Also after a load that stopped half-way, the fonts match what was read.
    const auto fonts = qScopeGuard([this] { RebuildFonts(); });
    Repsheet::TReportSpreadSheet::LoadFromStream(stream);
}

// An empty name or a size of 0 leaves Qt's default in place, but the entry is still added, because
// the indexes must match those of the definitions. Pointers that ScreenFont gave out earlier are
// no longer valid after this.
void TGUIReportSpreadSheet::RebuildFonts()
{
    FFonts.clear();
    for (int i = 0; i < FontDefCount(); ++i) {
        const Repsheet::TFontDef& def = GetFont(i);
        TScreenFont font;
        if (!def.Name().isEmpty())
            font.Font.setFamily(def.Name());
        if (def.Size() > 0)
            font.Font.setPointSize(def.Size());
        font.Font.setBold(def.Style().testFlag(Repsheet::fdsBold));
        font.Font.setItalic(def.Style().testFlag(Repsheet::fdsItalic));
        font.Font.setUnderline(def.Style().testFlag(Repsheet::fdsUnderline));
        font.Font.setStrikeOut(def.Style().testFlag(Repsheet::fdsStrikeOut));
        font.Color = Iscolor::ColorToQColor(TColor(def.Color()));
        FFonts.push_back(font);
    }
}

const TGUIReportSpreadSheet::TScreenFont* TGUIReportSpreadSheet::ScreenFont(int index) const
{
    if (index < 0 || index >= int(FFonts.size()))
        return nullptr;
    return &FFonts[size_t(index)];
}

/*
 * Keeps a list of screen fonts parallel to the font definitions of a spreadsheet and measures
 * column widths with it. Loading a sheet rebuilds the list through FontDefsToFonts, and ColWidth
 * then uses a cell's calculated style number as an index into it. The free functions convert
 * names, sizes, colours and styles in both directions, with one table pairing the style flags.
 */
#include "Guirekenblad.h"

#include "Iscolor.h"
#include "Rapporten.h"

#include "pupils/WebRapTypes.h"

#include <QFontMetrics>

#include <algorithm>

namespace Guirekenblad {

namespace {

// The narrowest column ColWidth answers.
constexpr int MinColWidth = 64;

// The members of both sets, pair by pair.
constexpr struct
{
    // Both conversions walk these pairs, so a style added here is carried in either direction.
    TFontDefStyle Def;
    TFontStyle Screen;
} StylePairs[] = {{fdsBold, fsBold}, {fdsItalic, fsItalic}, {fdsUnderline, fsUnderline}, {fdsStrikeOut, fsStrikeOut}};

} // namespace

TFontStyles FontStyles(const QFont& font)
{
    TFontStyles styles;
    // Heavier weights count as bold too: ExtraBold gives fsBold, and SetFontStyles turns that back
    // into plain Bold.
    styles.setFlag(fsBold, font.weight() >= QFont::Bold);
    styles.setFlag(fsItalic, font.italic());
    styles.setFlag(fsUnderline, font.underline());
    styles.setFlag(fsStrikeOut, font.strikeOut());
    return styles;
}

void SetFontStyles(QFont& font, TFontStyles styles)
{
    font.setWeight(styles.testFlag(fsBold) ? QFont::Bold : QFont::Normal);
    font.setItalic(styles.testFlag(fsItalic));
    font.setUnderline(styles.testFlag(fsUnderline));
    font.setStrikeOut(styles.testFlag(fsStrikeOut));
}

TFontStyles FontDefStylesToFontStyles(TFontDefStyles styles)
{
    TFontStyles result;
    for (const auto& pair : StylePairs)
        result.setFlag(pair.Screen, styles.testFlag(pair.Def));
    return result;
}

TFontDefStyles FontToFontDefStyles(TFontStyles styles)
{
    TFontDefStyles result;
    for (const auto& pair : StylePairs)
        result.setFlag(pair.Def, styles.testFlag(pair.Screen));
    return result;
}

void FontToFontDef(const TScreenFont& font, TFontDef& fontDef)
{
    fontDef.SetName(font.Font.family());
    const int points = font.Font.pointSize();
    // The definition holds the size in a qint8, where 200 would wrap to -56; the clamp makes it
    // 127. The -1 of a font sized in pixels becomes 0, which FontDefToFont skips.
    fontDef.SetSize(qint8(std::clamp(points, 0, 127)));
    fontDef.SetColor(WebRapTypes::QColorToColor(font.Color));
    fontDef.SetStyle(FontToFontDefStyles(FontStyles(font.Font)));
}

void FontDefToFont(const TFontDef& fontDef, TScreenFont& font)
{
    // Without a name the family already in the font stays, and likewise the size below.
    if (!fontDef.Name().isEmpty())
        font.Font.setFamily(fontDef.Name());
    if (fontDef.Size() > 0)
        font.Font.setPointSize(fontDef.Size());
    font.Color = Iscolor::ColorToQColor(fontDef.Color());
    SetFontStyles(font.Font, FontDefStylesToFontStyles(fontDef.Style()));
}

} // namespace Guirekenblad

TGUIRekenblad::TGUIRekenblad(TComponent* owner) : TRekenBlad(owner) {}

TGUIRekenblad::~TGUIRekenblad() = default;

const Guirekenblad::TScreenFont& TGUIRekenblad::GetFont(int index) const
{
    // The limit is the number of screen fonts, not of definitions, so after ClearFonts any index
    // raises.
    if (index < 0 || index >= GetFontCount())
        Rapporten::RaiseIndexError(index, GetFontCount());
    return FFonts[size_t(index)];
}

void TGUIRekenblad::ClearFonts()
{
    FFonts.clear();
}

void TGUIRekenblad::FontDefsToFonts()
{
    ClearFonts();
    FFonts.reserve(size_t(FontDefCount()));
    for (int i = 0; i < FontDefCount(); ++i) {
        // A fresh font for each definition: one without name or size gets the default, not what
        // the previous definition set.
        Guirekenblad::TScreenFont font;
        // The qualifier is needed, since the GetFont of this class hides the base's and answers
        // screen fonts.
        Guirekenblad::FontDefToFont(TRekenBlad::GetFont(i), font);
        FFonts.push_back(font);
    }
}

void TGUIRekenblad::LoadFromStream(QIODevice& stream)
{
    try {
        TRekenBlad::LoadFromStream(stream);
    } catch (...) {
        FontDefsToFonts();
        throw;
    }
    FontDefsToFonts();
}

int TGUIRekenblad::ColWidth(QFont& canvasFont, int col)
{
    int result = Guirekenblad::MinColWidth;
    try {
        // The calculations below need the compiled sheet, so these two calls come before the first
        // cell.
        Compile();
        LoadMachineCode();
        for (int row = 1; row <= RowCount(); ++row) {
            if (!FindCell(col, row))
                continue;
            try {
                // FindCell counts columns and rows from 1, CalcCell and CalcStyle from 0: column
                // 3, row 5 is calculated as (2, 4).
                const QString text = CellResultToString(CalcCell(col - 1, row - 1), 2, false, false);
                if (text.isEmpty())
                    continue;
                const int style = CalcStyle(col - 1, row - 1);
                // A style number without a screen font leaves canvasFont as it was, so the text is
                // measured in the font of an earlier cell or the caller's.
                if (style >= 0 && style < GetFontCount())
                    canvasFont = FFonts[size_t(style)].Font;
                // Texts of 40, 90 and 70 pixels give 90; a single text of 40 leaves the minimum of
                // 64.
                result = std::max(result, QFontMetrics(canvasFont).horizontalAdvance(text));
            } catch (const Exception&) {
                // A cell that does not calculate takes no room.
            }
        }
    } catch (const Exception&) {
        // A sheet that does not compile keeps the widths met so far.
    }
    return result;
}

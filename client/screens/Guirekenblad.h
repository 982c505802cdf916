#pragma once
// The grade spreadsheet on screen, with a screen font for each font
// definition of the sheet (TGUIRekenblad), and the conversions between font
// definitions and screen fonts.
//
// A screen font is a QFont with the colour its text is drawn in. The
// spreadsheet frame of the report-card screens draws each calculated cell
// with FontDefToFont of the cell's font; the style editors use
// FontToFontDef. Colours of font definitions are TColor values (00BBGGRR,
// or a system colour by number); they become the colour to paint through
// Iscolor::ColorToQColor.

#include "basescreens_export.h"

#include "Rekenblad.h"

#include <QColor>
#include <QFlags>
#include <QFont>

#include <vector>

namespace Guirekenblad {

// A screen font's style set; the members have the names of a font
// definition's (fdsBold ... fdsStrikeOut).
enum TFontStyle : quint8
{
    fsBold = 0x01,
    fsItalic = 0x02,
    fsUnderline = 0x04,
    fsStrikeOut = 0x08
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)

// A font as a canvas draws text with it: the font and its colour.
struct TScreenFont
{
    QFont Font;
    QColor Color;
};

// The style set of a QFont (bold: weight of QFont::Bold or more), and the
// reverse (bold sets QFont::Bold, no bold QFont::Normal).
BASESCREENS_EXPORT TFontStyles FontStyles(const QFont& font);
BASESCREENS_EXPORT void SetFontStyles(QFont& font, TFontStyles styles);

// Each member to the member of the same name.
BASESCREENS_EXPORT TFontStyles FontDefStylesToFontStyles(TFontDefStyles styles);
BASESCREENS_EXPORT TFontDefStyles FontToFontDefStyles(TFontStyles styles);

// Name, size in points, colour and style set into the definition. A font
// sized in pixels has no point size: the definition gets size 0 (not
// given); a size above 127 points becomes 127.
BASESCREENS_EXPORT void FontToFontDef(const TScreenFont& font, TFontDef& fontDef);
// The reverse: the family (when the definition names one), the size in
// points (when given), the colour of the TColor value and the style set.
BASESCREENS_EXPORT void FontDefToFont(const TFontDef& fontDef, TScreenFont& font);

} // namespace Guirekenblad

Q_DECLARE_OPERATORS_FOR_FLAGS(Guirekenblad::TFontStyles)

// A grade spreadsheet with one screen font per font definition, in the order
// of the definitions. Loading rebuilds the fonts; after changing the styles
// otherwise, FontDefsToFonts does. GetFont and ClearFonts are those of the
// screen fonts; the definitions stay reachable as TRekenBlad::GetFont and
// TRekenBlad::ClearFonts.
class BASESCREENS_EXPORT TGUIRekenblad : public TRekenBlad
{
public:
    explicit TGUIRekenblad(TComponent* owner = nullptr);
    ~TGUIRekenblad() override;

    // Raises ERapporten "Interne fout: ..." outside the list.
    const Guirekenblad::TScreenFont& GetFont(int index) const;
    int GetFontCount() const { return int(FFonts.size()); }
    // Frees every screen font; the font definitions stay.
    void ClearFonts();
    // A screen font for each font definition, in order.
    void FontDefsToFonts();

    // Loads as TRekenBlad does, then rebuilds the screen fonts (also when the
    // load stops half-way, so they match the definitions read so far).
    void LoadFromStream(QIODevice& stream) override;

    // The pixels the texts of column `col` (counted from 1) need, at least
    // 64: the sheet is compiled and every existing cell of the column (rows 1
    // to RowCount) calculated, its text with 2 decimals and no point
    // formatting measured in the screen font of the cell's calculated style.
    // `canvasFont` is the font measured with; it is set to each cell's screen
    // font (when the style has one) and keeps the last one set. A cell whose
    // calculation fails is skipped; when the run itself fails (the sheet does
    // not compile), the widest text met so far counts.
    int ColWidth(QFont& canvasFont, int col);

private:
    std::vector<Guirekenblad::TScreenFont> FFonts;
};

// The screen spreadsheet: style sets and fonts both ways, a screen font per
// font definition after loading, and the width a column's texts need.
#include "Guirekenblad.h"
#include "rtl/Literal.h"

#include "Rapporten.h"
#include "Rekenblad.h"

#include <QBuffer>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Guirekenblad;

namespace {

TFontDef Def(const char* name, int size, qint32 color, TFontDefStyles styles)
{
    TFontDef def;
    def.SetName(S(name));
    def.SetSize(qint8(size));
    def.SetColor(color);
    def.SetStyle(styles);
    return def;
}

QByteArray Stroom(const TRekenBlad& blad)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    blad.SaveToStream(buffer);
    return bytes;
}

void Laad(TRekenBlad& blad, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    blad.LoadFromStream(buffer);
}

// A sheet of 3 columns and 4 rows; style 0 small and plain, style 1 large
// and bold, style 3 (the default style of a cell) small.
void MaakBlad(TRekenBlad& blad)
{
    for (int r = 0; r < 4; ++r)
        blad.RowInfo().Add()->SetRowType(rtVakOnderdeel);
    for (int c = 0; c < 3; ++c)
        blad.ColInfo().Add()->SetColType(ctPeriode);
    blad.AllocateCells();
    blad.AddFont(Def("DejaVu Sans", 7, 0, {}));
    blad.AddFont(Def("DejaVu Sans", 28, 0x0000FF, fdsBold));
    blad.AddFont(Def("DejaVu Sans", 7, 0, {}));
    blad.AddFont(Def("DejaVu Sans", 6, 0, {}));
}

int Breedte(const TGUIRekenblad& blad, int style, const QString& text)
{
    return QFontMetrics(blad.GetFont(style).Font).horizontalAdvance(text);
}

} // namespace

TEST(Guirekenblad, StyleSetsMapMemberByMember)
{
    const struct
    {
        TFontDefStyles Def;
        TFontStyles Screen;
    } gevallen[] = {
        {{}, {}},
        {fdsBold, fsBold},
        {fdsItalic, fsItalic},
        {fdsUnderline, fsUnderline},
        {fdsStrikeOut, fsStrikeOut},
        {fdsBold | fdsItalic | fdsUnderline | fdsStrikeOut, fsBold | fsItalic | fsUnderline | fsStrikeOut},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(int(geval.Def));
        EXPECT_EQ(FontDefStylesToFontStyles(geval.Def), geval.Screen);
        EXPECT_EQ(FontToFontDefStyles(geval.Screen), geval.Def);
        // And through a QFont.
        QFont font;
        SetFontStyles(font, geval.Screen);
        EXPECT_EQ(FontStyles(font), geval.Screen);
    }
}

TEST(Guirekenblad, FontsAndDefinitionsRoundTrip)
{
    const TFontDef def = Def("DejaVu Serif", 14, 0x00336699, fdsItalic | fdsStrikeOut);
    TScreenFont font;
    FontDefToFont(def, font);
    EXPECT_EQ(font.Font.family(), S("DejaVu Serif"));
    EXPECT_EQ(font.Font.pointSize(), 14);
    // 00BBGGRR
    EXPECT_EQ(font.Color, QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(font.Font.weight(), QFont::Normal);
    EXPECT_TRUE(font.Font.italic());
    EXPECT_FALSE(font.Font.underline());
    EXPECT_TRUE(font.Font.strikeOut());

    TFontDef terug;
    FontToFontDef(font, terug);
    EXPECT_EQ(terug, def);

    // A definition without size keeps the font's size; a font sized in
    // pixels has no point size to give.
    TScreenFont groot;
    groot.Font.setPointSize(20);
    FontDefToFont(Def("DejaVu Sans", 0, 0, fdsBold), groot);
    EXPECT_EQ(groot.Font.pointSize(), 20);
    EXPECT_EQ(groot.Font.weight(), QFont::Bold);
    groot.Font.setPixelSize(30);
    FontToFontDef(groot, terug);
    EXPECT_EQ(terug.Size(), 0);
    EXPECT_EQ(terug.Style(), TFontDefStyles(fdsBold));
}

TEST(Guirekenblad, LoadingMakesAScreenFontPerDefinition)
{
    TRekenBlad bron;
    bron.AddFont(Def("DejaVu Sans", 8, 0, {}));
    bron.AddFont(Def("DejaVu Serif", 16, 0x000080FF, fdsBold | fdsUnderline));
    bron.AddFont(Def("DejaVu Sans Mono", 10, 0x00FF0000, fdsItalic));

    TGUIRekenblad blad;
    EXPECT_EQ(blad.GetFontCount(), 0);
    Laad(blad, Stroom(bron));
    ASSERT_EQ(blad.GetFontCount(), 3);
    const TScreenFont& font = blad.GetFont(1);
    EXPECT_EQ(font.Font.family(), S("DejaVu Serif"));
    EXPECT_EQ(font.Font.pointSize(), 16);
    EXPECT_EQ(font.Color, QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(FontStyles(font.Font), fsBold | fsUnderline);
    EXPECT_EQ(blad.GetFont(2).Font.family(), S("DejaVu Sans Mono"));
    EXPECT_THROW(blad.GetFont(3), ERapporten);

    // The screen fonts go; the definitions stay until the fonts are rebuilt.
    blad.ClearFonts();
    EXPECT_EQ(blad.GetFontCount(), 0);
    EXPECT_EQ(blad.FontDefCount(), 3);
    blad.FontDefsToFonts();
    EXPECT_EQ(blad.GetFontCount(), 3);

    // Loading another sheet replaces them, also when it stops half-way.
    TRekenBlad een;
    een.AddFont(Def("DejaVu Sans", 9, 0, {}));
    Laad(blad, Stroom(een));
    EXPECT_EQ(blad.GetFontCount(), 1);
    QByteArray half = Stroom(bron);
    half.chop(20);
    EXPECT_ANY_THROW(Laad(blad, half));
    EXPECT_EQ(blad.GetFontCount(), blad.FontDefCount());
}

TEST(Guirekenblad, ColWidthMeasuresTheColumnInItsCellStyles)
{
    TGUIRekenblad blad;
    MaakBlad(blad);
    const QString lang = S("Een erg lange tekst in de grote stijl");
    // A: short texts in the default style.
    blad.CellByName(S("A1"))->SetCode(S("'7'"));
    blad.CellByName(S("A2"))->SetCode(S("1"));
    // B: a failing cell, then a long text in the large bold style, then a
    // number whose own format would leave its decimals out.
    blad.CellByName(S("B1"))->SetCode(S("A2 / (A2 - 1)"));
    blad.CellByName(S("B1"))->SetStyleCode(S("1"));
    blad.CellByName(S("B2"))->SetCode(S("'") + lang + S("'"));
    blad.CellByName(S("B2"))->SetStyleCode(S("1"));
    blad.CellByName(S("B3"))->SetCode(S("1234567.891"));
    blad.CellByName(S("B3"))->SetStyleCode(S("1"));
    blad.CellByName(S("B3"))->Formatting().SetDecimals(0);
    // C: a number in style 1 and an empty text in style 1 (measured not).
    blad.CellByName(S("C1"))->SetCode(S("1234567.891"));
    blad.CellByName(S("C1"))->SetStyleCode(S("1"));
    blad.FontDefsToFonts();

    QFont canvas;
    EXPECT_EQ(blad.ColWidth(canvas, 1), 64);
    EXPECT_EQ(canvas.pointSize(), 6);

    const int lange = Breedte(blad, 1, lang);
    ASSERT_GT(lange, 64);
    EXPECT_EQ(blad.ColWidth(canvas, 2), std::max(lange, Breedte(blad, 1, TRekenBlad::CellResultToString(
                                                                                TScriptValue(1234567.891), 2,
                                                                                false, false))));
    EXPECT_EQ(canvas.pointSize(), 28);
    EXPECT_EQ(canvas.weight(), QFont::Bold);
    // B1 does fail: it was skipped, not measured.
    EXPECT_ANY_THROW(blad.CalcCell(1, 0));
    const QString getal = TRekenBlad::CellResultToString(TScriptValue(1234567.891), 2, false, false);
    EXPECT_EQ(blad.ColWidth(canvas, 3), std::max(64, Breedte(blad, 1, getal)));
    EXPECT_TRUE(getal.endsWith(S("89")));

    // A sheet that does not compile gives the least width.
    blad.CellByName(S("A1"))->SetCode(S("(("));
    blad.ClearProgram();
    EXPECT_EQ(blad.ColWidth(canvas, 2), 64);
}

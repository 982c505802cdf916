// Report-generation helpers: fonts as name=value lines, the pupil orders,
// centimetres and pixels, temporary files.
#include "Optgenrpt.h"
#include "Testhulp.h"
#include "rtl/Literal.h"

#include "rtl/Stringlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace Optgenrpt;

TEST(Optgenrpt, FontWithIndexWritesPrefixedLinesAndReadsBack)
{
    // Bold is 1 and italic 2, so the style line reads 3. The colour is written in decimal:
    // 0x00FF0000 is 255 * 65536 = 16711680.
    Optgenrpt::TReportFont font;
    font.Name = S("Arial");
    font.Size = 10;
    font.Color = 0x00FF0000;
    font.Pitch = fpFixed;
    font.Style = rfsBold | rfsItalic;

    TStringList lines;
    lines.Add(S("Andere=blijft"));
    WriteFontToStrings(2, font, lines);
    EXPECT_EQ(lines.Values(S("Font2Name")), S("Arial"));
    EXPECT_EQ(lines.Values(S("Font2Size")), S("10"));
    EXPECT_EQ(lines.Values(S("Font2Style")), S("3"));
    EXPECT_EQ(lines.Values(S("Font2Color")), S("16711680"));
    EXPECT_EQ(lines.Values(S("Font2Pitch")), S("2"));
    EXPECT_EQ(lines.Values(S("Andere")), S("blijft"));
    // The line that was already there plus five for the font: writing adds to the list and does
    // not clear it.
    EXPECT_EQ(lines.Count(), 6);

    Optgenrpt::TReportFont terug;
    ReadFontFromStrings(2, terug, lines);
    EXPECT_EQ(terug, font);
    // Another index finds nothing and reads the defaults.
    ReadFontFromStrings(3, terug, lines);
    // `terug` still holds the font read at index 2, so equality with a fresh font shows that a
    // failed lookup resets the fields instead of leaving them.
    EXPECT_EQ(terug, Optgenrpt::TReportFont());
}

TEST(Optgenrpt, StyleBitsAndTheUnprefixedForm)
{
    // Each style has its own bit and the text is their sum: bold, underline and strike-out give 1
    // + 4 + 8 = 13.
    struct
    {
        TReportFontStyles Style;
        const char* Tekst;
    } gevallen[] = {{rfsBold, "1"}, {rfsItalic, "2"}, {rfsUnderline, "4"}, {rfsStrikeOut, "8"},
                    {rfsBold | rfsUnderline | rfsStrikeOut, "13"}, {{}, "0"}};
    for (const auto& g : gevallen) {
        Optgenrpt::TReportFont font;
        font.Name = S("Courier New");
        font.Style = g.Style;
        TStringList lines;
        // Index -1 selects the names without the "Font" prefix and number.
        WriteFontToStrings(-1, font, lines);
        EXPECT_EQ(lines.Values(S("Style")), S(g.Tekst));
        EXPECT_EQ(lines.Values(S("Name")), S("Courier New"));
        Optgenrpt::TReportFont terug;
        ReadFontFromStrings(-1, terug, lines);
        EXPECT_EQ(terug, font) << g.Tekst;
    }
}

TEST(Optgenrpt, AbsentOrUnreadableValuesGiveTheDefaults)
{
    // The fields start at values other than the defaults, so a field that the read skipped would
    // show.
    Optgenrpt::TReportFont font;
    font.Name = S("oud");
    font.Size = 30;
    font.Color = 5;
    font.Pitch = fpVariable;
    font.Style = rfsItalic;
    TStringList leeg;
    ReadFontFromStrings(-1, font, leeg);
    EXPECT_EQ(font.Name, QString());
    EXPECT_EQ(font.Color, 0);
    EXPECT_EQ(font.Size, 12);
    EXPECT_EQ(font.Pitch, fpDefault);
    EXPECT_EQ(font.Style, TReportFontStyles());

    TStringList slecht;
    // Pitch 7 is a valid number and must still give the default, so the range counts as well as
    // the conversion.
    slecht.SetText(S("Font0Color=rood\nFont0Size=groot\nFont0Pitch=7\nFont0Style=x\n"));
    ReadFontFromStrings(0, font, slecht);
    EXPECT_EQ(font, Optgenrpt::TReportFont());
}

TEST(Optgenrpt, SortOrders)
{
    TStringList lijst;
    // This entry must be gone afterwards: the call replaces the contents of the list.
    lijst.Add(S("weg"));
    GetReportSortFields(lijst, true);
    EXPECT_EQ(lijst.ToQStringList(), (QStringList{S("Leerling naam"), S("klasnummer")}));
    // Captions and field lists share their index: 0 is by name, 1 by class number. Changing one
    // order without the other would sort by something else than the caption says.
    GetReportSortFields(lijst, false);
    EXPECT_EQ(lijst.ToQStringList(),
              (QStringList{S("LL_NAAMSORT,LL_VOORNAAMSORT"), S("LB_KLASNUMMER,LL_NAAMSORT,LL_VOORNAAMSORT")}));

    // The separator takes the place of the comma, and an index without an order of its own, such
    // as 5 or -1, falls back to the order by name.
    struct
    {
        int Index;
        char Scheiding;
        const char* Velden;
    } gevallen[] = {
        {1, ';', "LB_KLASNUMMER;LL_NAAMSORT;LL_VOORNAAMSORT"},
        {1, ',', "LB_KLASNUMMER,LL_NAAMSORT,LL_VOORNAAMSORT"},
        {0, ' ', "LL_NAAMSORT LL_VOORNAAMSORT"},
        {5, ',', "LL_NAAMSORT,LL_VOORNAAMSORT"},
        {-1, ';', "LL_NAAMSORT;LL_VOORNAAMSORT"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(GetReportSortField(g.Index, QLatin1Char(g.Scheiding)), S(g.Velden)) << g.Index;
}

TEST(Optgenrpt, CentimetresAndPixels)
{
    // Pixels are cm / 2.54 * ppi, rounded to the nearest whole: 1 cm at 96 ppi is 37.8 and gives
    // 38, and 29.7 cm at 300 ppi is 3507.9 and gives 3508.
    struct
    {
        int Ppi;
        double Cm;
        int Pixels;
    } gevallen[] = {
        {96, 2.54, 96}, {96, 1.0, 38}, {96, 0.0, 0}, {96, 21.0, 794},
        {300, 2.54, 300}, {300, 1.0, 118}, {300, 29.7, 3508}, {300, -1.0, -118},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(cm2pix(g.Ppi, g.Cm), g.Pixels) << g.Ppi << " " << g.Cm;

    EXPECT_DOUBLE_EQ(Pix2cm(96, 96), 2.54);
    EXPECT_DOUBLE_EQ(Pix2cm(300, 300), 2.54);
    // Rounding to whole pixels is not undone: 1 cm became 38 pixels, and 38 * 2.54 / 96 is 1.0054.
    EXPECT_NEAR(Pix2cm(96, 38), 1.0054, 1e-4);
    EXPECT_NEAR(Pix2cm(300, 3508), 29.701, 1e-3);
    EXPECT_DOUBLE_EQ(Pix2cm(300, 0), 0.0);
}

TEST(Optgenrpt, TempFilenameMakesDistinctEmptyFiles)
{
    // Both names are asked for before either file is removed, so the second call meets a file that
    // already exists.
    const QString eerste = TempFilename();
    const QString tweede = TempFilename();
    EXPECT_NE(eerste, tweede);
    for (const QString& naam : {eerste, tweede}) {
        const QFileInfo info(naam);
        EXPECT_TRUE(info.exists()) << naam.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_TRUE(info.fileName().startsWith(S("TXL"))) << naam.toStdString();
        EXPECT_EQ(info.absoluteDir(), QDir(QDir::tempPath()));
        // Only the user may read what will be written there.
        EXPECT_FALSE(info.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther));
        // The files outlive the call that made them, so the caller removes them. The checks above
        // are EXPECT, not ASSERT, so this line is reached when one fails.
        QFile::remove(naam);
    }
}

} // namespace

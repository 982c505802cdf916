// Spreadsheet fonts, styles and cell formats: inheritance from a source
// format, both stream layouts, and the style list as a stream collection.
#include "Rekenblad.h"
#include "Rapporten.h"
#include "Testhulp.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Works for every type here that has SaveToStream: cell formats, fonts and style lists. Equal
// bytes then stand for equal stored state.
template <class T>
QByteArray Bytes(const T& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveToStream(buffer);
    return bytes;
}

// Answers how many bytes the format left unread.
qint64 LaadFormat(TCellFormat& format, QByteArray bytes, int version, bool fromSpreadsheet)
{
    // Version and origin together choose the stream layout. The number of unread bytes tells
    // whether that layout matched: reading with the wrong one can succeed and still leave a
    // remainder.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    format.LoadFromStream(buffer, version, fromSpreadsheet);
    return buffer.bytesAvailable();
}

// The handler keeps a bare pointer, so the source has to outlive each read through the format.
// Setting it replaces an earlier handler.
void ZetBron(TCellFormat& format, TCellFormat* bron)
{
    format.OnSource = [bron](TCellFormat*, TCellFormat*& source) { source = bron; };
}

// --- reading through the source

TEST(CellFormat, UnsetFieldsComeFromTheSourceThenTheDefaults)
{
    // Nothing is set and there is no source, so these are the built-in defaults.
    TCellFormat cel;
    EXPECT_EQ(cel.GetDecimals(), 2);
    EXPECT_EQ(cel.Scale(), 100);
    EXPECT_EQ(cel.GetShortageLevel(), 100);
    EXPECT_FALSE(cel.SkipZero());
    EXPECT_EQ(cel.ScaleSep(), QString());

    TCellFormat model;
    model.SetDecimals(1);
    model.SetScaleSep(S("/"));
    TCellFormat kolom;
    kolom.SetSkipZero(true);
    kolom.SetShortageLevel(50);
    ZetBron(kolom, &model);
    // Makes a chain of cel, kolom, model. A read climbs it until some format has the field set.
    ZetBron(cel, &kolom);

    // Neither cel nor kolom has decimals, so the 1 comes from two steps up. The scale is set
    // nowhere in the chain and ends at the default of 100.
    EXPECT_EQ(cel.GetDecimals(), 1);
    EXPECT_EQ(cel.ScaleSep(), S("/"));
    EXPECT_TRUE(cel.SkipZero());
    EXPECT_EQ(cel.GetShortageLevel(), 50);
    EXPECT_EQ(cel.Scale(), 100);
    // Reading through a source stores nothing in the cell itself.
    EXPECT_FALSE(cel.Modified());

    // Own values win, also a flag set to false and an empty text.
    cel.SetSkipZero(false);
    cel.SetScaleSep(QString());
    cel.SetDecimals(0);
    cel.SetScale(20);
    EXPECT_FALSE(cel.SkipZero());
    EXPECT_EQ(cel.ScaleSep(), QString());
    // Zero is a real value that beats the model's 1; "not set" is kept as -1.
    EXPECT_EQ(cel.GetDecimals(), 0);
    EXPECT_EQ(cel.Scale(), 20);
    EXPECT_TRUE(cel.Modified());

    // A source event that supplies nothing leaves the defaults.
    TCellFormat zonder;
    ZetBron(zonder, nullptr);
    EXPECT_EQ(zonder.GetDecimals(), 2);
}

TEST(CellFormat, ModifiedCountsFieldsDecimalsAndShortageLevelNotScale)
{
    struct
    {
        const char* Naam;
        std::function<void(TCellFormat&)> Zet;
        bool Modified;
    } gevallen[] = {
        {"niets", [](TCellFormat&) {}, false},
        {"schaal", [](TCellFormat& f) { f.SetScale(20); }, false},
        {"decimalen", [](TCellFormat& f) { f.SetDecimals(0); }, true},
        {"tekortniveau", [](TCellFormat& f) { f.SetShortageLevel(60); }, true},
        {"vlag", [](TCellFormat& f) { f.SetAppendScale(false); }, true},
        {"tekst", [](TCellFormat& f) { f.SetDelibIndicator(QString()); }, true},
    };
    // A flag set to false and an empty text still give true: what counts is that the field was
    // set, not its value.
    for (const auto& g : gevallen) {
        TCellFormat f;
        g.Zet(f);
        EXPECT_EQ(f.Modified(), g.Modified) << g.Naam;
    }
    TCellFormat f;
    f.SetScale(20);
    // Modified leaves the scale out, so SaveScale is what reports an own scale.
    EXPECT_TRUE(f.SaveScale());
    f.Reset();
    EXPECT_FALSE(f.SaveScale());
    EXPECT_EQ(f.OwnScale(), -1);
}

TEST(CellFormat, CalcTekortAsksForAnyShortageMark)
{
    struct
    {
        const char* Naam;
        std::function<void(TCellFormat&)> Zet;
        bool Tekort;
    } gevallen[] = {
        {"niets", [](TCellFormat&) {}, false},
        {"tonen", [](TCellFormat& f) { f.SetShowShortage(true); }, true},
        {"opmaken", [](TCellFormat& f) { f.SetFormatShortage(true); }, true},
        {"deliberatie", [](TCellFormat& f) { f.SetDelibIndicator(S("***")); }, true},
        {"tekens alleen", [](TCellFormat& f) { f.SetShortageCharBefore(S("(")); }, false},
    };
    // Bracket characters alone only say how a shortage would look, so they do not ask for
    // computing one.
    for (const auto& g : gevallen) {
        TCellFormat f;
        g.Zet(f);
        EXPECT_EQ(f.CalcTekort(), g.Tekort) << g.Naam;
    }
    TCellFormat bron;
    bron.SetDelibIndicator(S("***"));
    TCellFormat cel;
    // The cell sets nothing itself; the indicator of its source is enough.
    ZetBron(cel, &bron);
    EXPECT_TRUE(cel.CalcTekort());
}

TEST(CellFormat, IndexesOutsideTheFieldsAreInternalErrors)
{
    TCellFormat f;
    // Flags have the indexes 1 to 6 and texts 7 to 10. The four calls try an index below the
    // range, a text read as a flag, a flag written as a text, and an index past the end.
    EXPECT_THROW(f.Flag(0), ERapporten);
    EXPECT_THROW(f.Flag(cffShortageCharAfter), ERapporten);
    EXPECT_THROW(f.SetText(cffShortageAfterRound, S("x")), ERapporten);
    EXPECT_THROW(f.Text(11), ERapporten);
    // The refused SetText left no field bit behind.
    EXPECT_EQ(f.FieldSet(), 0);
}

TEST(CellFormat, FieldBitsCanBeSetAndClearedAlone)
{
    TCellFormat f;
    f.SetSkipDigits(true);
    // Field n has bit 2^n in the set, so index 2 gives 4. Bit 0 belongs to no field.
    EXPECT_EQ(f.FieldSet(), 4);
    f.SetFieldIsSet(cffSkipDigits, false);
    EXPECT_FALSE(f.FieldIsSet(cffSkipDigits));
    // With the bit cleared and no source, the default false is read although true is still stored.
    EXPECT_FALSE(f.SkipDigits());
    // The value stayed: setting the bit again brings it back.
    f.SetFieldIsSet(cffSkipDigits, true);
    EXPECT_TRUE(f.SkipDigits());
}

// --- assign and apply

TEST(CellFormat, AssignCopiesOwnValuesNotTheSource)
{
    TCellFormat bron;
    bron.SetDecimals(1);
    TCellFormat a;
    ZetBron(a, &bron);
    a.SetShowShortage(true);
    a.SetShortageCharBefore(S("["));
    a.SetScale(20);
    a.SetShortageLevel(60);

    TCellFormat b;
    // A value that b has and a lacks, to show that Assign replaces the fields and does not merge
    // them.
    b.SetSkipZero(true);
    b.Assign(a);
    EXPECT_FALSE(b.OnSource);
    EXPECT_EQ(b.FieldSet(), a.FieldSet());
    EXPECT_FALSE(b.SkipZero());
    EXPECT_TRUE(b.ShowShortage());
    EXPECT_EQ(b.ShortageCharBefore(), S("["));
    EXPECT_EQ(b.OwnScale(), 20);
    EXPECT_EQ(b.OwnShortageLevel(), 60);
    // Format a reads 1 through its source, but its own decimals are not set. The copy has no
    // source and falls back to 2.
    EXPECT_EQ(b.GetDecimals(), 2);
    EXPECT_EQ(Bytes(b), Bytes(a));
}

TEST(CellFormat, ApplyTakesWhatTheOtherReadsButNotShortageAfterRound)
{
    TCellFormat model;
    model.SetDecimals(1);
    model.SetAppendScale(true);
    model.SetScaleSep(S("/"));
    TCellFormat ander;
    ZetBron(ander, &model);
    ander.SetShortageAfterRound(true);
    ander.SetShortageLevel(50);

    TCellFormat doel;
    doel.SetShortageAfterRound(false);
    doel.Apply(ander);

    // Apply stores what the other format reads, not just what it owns: the 1 comes from model, and
    // the scale of 100 below is merely the default, yet both become own values of doel.
    EXPECT_EQ(doel.OwnDecimals(), 1);
    EXPECT_EQ(doel.OwnShortageLevel(), 50);
    EXPECT_EQ(doel.OwnScale(), 100);
    EXPECT_TRUE(doel.AppendScale());
    EXPECT_EQ(doel.ScaleSep(), S("/"));
    // Flags 1 to 5 and texts 7 to 10 are set now; flag 6 kept its own state.
    EXPECT_EQ(doel.FieldSet(), 0x7BE | 0x40);
    // The other format has true here, so a copied flag would show.
    EXPECT_FALSE(doel.ShortageAfterRound());

    // With an empty target, flag 6 stays unset altogether: bits 1 to 5 give 0x3E and bits 7 to 10
    // give 0x780, together 0x7BE.
    TCellFormat leeg;
    leeg.Apply(ander);
    EXPECT_FALSE(leeg.FieldIsSet(cffShortageAfterRound));
    EXPECT_EQ(leeg.FieldSet(), 0x7BE);
}

// --- stream layouts

TEST(CellFormat, StreamWritesOnlyTheSetFieldsInIndexOrder)
{
    TCellFormat f;
    // The text is set before the flag, while the stream has them in index order whatever the order
    // of the calls.
    f.SetScaleSep(S("/"));
    f.SetSkipZero(true);
    // decimals, shortage level, scale: not set; field set 2 + 1024; one
    // flag byte; one text.
    EXPECT_EQ(Bytes(f).toHex(' '), QByteArray("ff ff ff ff ff ff 02 04 00 00 01 01 00 00 00 2f"));

    TCellFormat alles;
    alles.SetDecimals(1);
    alles.SetShortageLevel(50);
    alles.SetScale(20);
    alles.SetShortageAfterRound(true);
    alles.SetSkipDigits(false);
    alles.SetDelibIndicator(S("é"));
    alles.SetShortageCharAfter(S("*"));
    // Decimals 1, level 0x32 = 50, scale 0x14 = 20, then the set 0x2C4 = 4 + 64 + 128 + 512. The
    // flags 2 and 6 follow as 00 and 01, then the texts 7 and 9, each with a four-byte length; é
    // takes the single byte e9.
    EXPECT_EQ(Bytes(alles).toHex(' '),
              QByteArray("01 32 14 00 00 00 c4 02 00 00 00 01 01 00 00 00 2a 01 00 00 00 e9"));

    TCellFormat terug;
    LaadFormat(terug, Bytes(alles), 8, true);
    EXPECT_EQ(Bytes(terug), Bytes(alles));
    EXPECT_EQ(terug.DelibIndicator(), S("é"));
    EXPECT_TRUE(terug.ShortageAfterRound());
    EXPECT_EQ(terug.Scale(), 20);
}

// One way of reading a stream, with the layout expected for it: Ouder is true where the texts
// still start at index 6 and there is no sixth flag.
struct TLayout
{
    bool FromSpreadsheet;
    int Version;
    bool Ouder;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TLayout.
// Without it a failing case shows raw bytes.
void PrintTo(const TLayout& l, std::ostream* os)
{
    *os << (l.FromSpreadsheet ? "rekenblad " : "puntenmodel ") << l.Version;
}

// Carries no state; it only ties the parameter type to the list of layouts instantiated below.
class CellFormatLayout : public ::testing::TestWithParam<TLayout>
{
};

TEST_P(CellFormatLayout, OlderStreamsHoldTheirTextsOneIndexLower)
{
    // The same bytes go through both layouts, and only the meaning of bit 6 differs: a text in the
    // older one, a flag in the current one.
    const TLayout& l = GetParam();
    // Field set 64 + 2, a flag byte (true), then one text "*".
    const QByteArray bytes = HexUitTekst("02 ff ffffffff 42000000 01 01000000 2a");
    TCellFormat f;
    // Not in the stream, so loading has to clear it.
    f.SetDelibIndicator(S("weg"));
    const qint64 over = LaadFormat(f, bytes, l.Version, l.FromSpreadsheet);
    EXPECT_EQ(f.OwnDecimals(), 2);
    EXPECT_EQ(f.OwnShortageLevel(), -1);
    EXPECT_TRUE(f.SkipZero());
    EXPECT_EQ(f.DelibIndicator(), QString());
    if (l.Ouder) {
        // The text at old index 6 moves to 7, so 64 becomes 128 while flag 1 keeps its bit.
        EXPECT_EQ(f.FieldSet(), 128 + 2);
        EXPECT_EQ(f.ShortageCharAfter(), S("*"));
        EXPECT_FALSE(f.ShortageAfterRound());
        EXPECT_EQ(over, 0);
    } else {
        // The current layout takes bit 6 for a flag: one byte, no text.
        EXPECT_EQ(f.FieldSet(), 64 + 2);
        EXPECT_TRUE(f.ShortageAfterRound());
        EXPECT_EQ(f.ShortageCharAfter(), QString());
        // After the field set come 01, 01 00 00 00 and 2a. Two flags use up the first two bytes,
        // which leaves 00 00 00 2a.
        EXPECT_EQ(over, 4);
    }
}

// A separate fixture, because this test holds for the older layouts only.
class CellFormatOudereLayout : public ::testing::TestWithParam<TLayout>
{
};

TEST_P(CellFormatOudereLayout, MovesEveryText)
{
    const TLayout& l = GetParam();
    // Flags 1 and 5, texts at the old indexes 6 to 9.
    const QByteArray bytes =
        HexUitTekst("ff ff ffffffff e2030000 00 01 01000000 61 01000000 62 01000000 63 01000000 64");
    TCellFormat f;
    EXPECT_EQ(LaadFormat(f, bytes, l.Version, l.FromSpreadsheet), 0);
    // The stored set 0x3E2 is 2 + 32 + 64 + 128 + 256 + 512. The flags 2 and 32 stay, and each of
    // the four text bits doubles.
    EXPECT_EQ(f.FieldSet(), 2 + 32 + 128 + 256 + 512 + 1024);
    EXPECT_FALSE(f.SkipZero());
    EXPECT_TRUE(f.AppendScale());
    EXPECT_EQ(f.ShortageCharAfter(), S("a"));
    EXPECT_EQ(f.ShortageCharBefore(), S("b"));
    EXPECT_EQ(f.DelibIndicator(), S("c"));
    EXPECT_EQ(f.ScaleSep(), S("d"));
    // Written back in the current layout.
    TCellFormat terug;
    // Saving uses the current layout, so it must be read as version 3 or later of the points
    // model; version 2 would shift the texts a second time.
    LaadFormat(terug, Bytes(f), 3, false);
    EXPECT_EQ(Bytes(terug), Bytes(f));
}

// The change of layout lies between versions 7 and 8 for a spreadsheet and between 2 and 3 for a
// points model. Both sides of each border are listed, so a shifted comparison fails.
INSTANTIATE_TEST_SUITE_P(CellFormat, CellFormatLayout,
                         ::testing::Values(TLayout{true, 7, true}, TLayout{true, 1, true}, TLayout{true, 8, false},
                                           TLayout{false, 2, true}, TLayout{false, 3, false},
                                           TLayout{false, 4, false}));
INSTANTIATE_TEST_SUITE_P(CellFormat, CellFormatOudereLayout,
                         ::testing::Values(TLayout{true, 7, true}, TLayout{false, 2, true}));

TEST(CellFormat, ShortStreamRaises)
{
    TCellFormat f;
    // The text claims a length of five while one byte follows.
    QByteArray bytes = HexUitTekst("ff ff ffffffff 02040000 01 05000000 2f");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(f.LoadFromStream(buffer, 8, true), EQumoError);
}

// A format whose scale lives in its owner, as the points model keeps it.
class TEigenaarSchaalFormat : public TCellFormat
{
public:
    int EigenaarSchaal = 100;
    // Set by SetScale and answered by SaveScale; it decides whether the stream gets the scale or
    // -1.
    bool EigenSchaal = false;

    int GetScale() const override { return EigenaarSchaal; }
    void SetScale(int value) override
    {
        EigenaarSchaal = value;
        EigenSchaal = true;
    }
    bool SaveScale() const override { return EigenSchaal; }
};

TEST(CellFormat, ScaleGoesThroughTheVirtualAccessors)
{
    TEigenaarSchaalFormat f;
    // Assigned directly, past SetScale, so the format has a scale of 20 that it does not yet want
    // saved.
    f.EigenaarSchaal = 20;
    // The scale takes the four bytes after decimals and shortage level, hence offset 2.
    EXPECT_EQ(Bytes(f).mid(2, 4).toHex(), QByteArray("ffffffff"));
    f.EigenSchaal = true;
    EXPECT_EQ(Bytes(f).mid(2, 4).toHex(), QByteArray("14000000"));

    TEigenaarSchaalFormat terug;
    LaadFormat(terug, Bytes(f), 8, true);
    EXPECT_TRUE(terug.EigenSchaal);
    EXPECT_EQ(terug.EigenaarSchaal, 20);
    // The load went through the overridden SetScale, so the scale field of the base class was
    // never filled.
    EXPECT_EQ(terug.OwnScale(), -1);

    // Apply hands the other's scale to the owner too.
    TEigenaarSchaalFormat doel;
    doel.Apply(f);
    EXPECT_EQ(doel.EigenaarSchaal, 20);
}

// --- fonts and styles

TEST(FontDef, StreamCountsItsStyleBitsFromTheOtherEnd)
{
    // Bold has the highest of the four bits, 8, and strikeout the lowest, 1; combined they give
    // 09.
    struct
    {
        TFontDefStyles Style;
        const char* Byte;
    } gevallen[] = {{fdsBold, "08"}, {fdsItalic, "04"}, {fdsUnderline, "02"}, {fdsStrikeOut, "01"},
                    {fdsBold | fdsStrikeOut, "09"}, {{}, "00"}};
    for (const auto& g : gevallen) {
        TFontDef font;
        font.SetName(S("Arial"));
        // The size is one signed byte, so -3 is stored as fd. The colour 0x00FF8040 follows in
        // little-endian order as 40 80 ff 00.
        font.SetSize(-3);
        font.SetColor(0x00FF8040);
        font.SetStyle(g.Style);
        const QByteArray bytes = Bytes(font);
        EXPECT_EQ(bytes.toHex(' '), QByteArray("05 00 00 00 41 72 69 61 6c fd 40 80 ff 00 ") + g.Byte);

        TFontDef terug;
        QByteArray kopie = bytes;
        QBuffer buffer(&kopie);
        buffer.open(QIODevice::ReadOnly);
        terug.LoadFromStream(buffer);
        // Reading has to turn the style bits back the same way; a mapping wrong in one direction
        // only would fail here.
        EXPECT_EQ(terug, font);
    }
}

TEST(FontDef, AsCssStyle)
{
    TFontDef font;
    font.SetColor(255);
    font.SetSize(10);
    font.SetStyle(fdsBold);
    // The colour is written in hexadecimal without leading zeros: 255 gives #FF, and 0 below gives
    // #0.
    EXPECT_EQ(font.AsCssStyle(), S("color:#FF; size:10px; font-weight:bold; "));

    font.SetColor(0);
    // A size of 0 leaves out the size part.
    font.SetSize(0);
    font.SetStyle(fdsBold | fdsItalic | fdsUnderline | fdsStrikeOut);
    EXPECT_EQ(font.AsCssStyle(), S("color:#0; font-weight:bold; font-style:italic; text-decoration:underline; "
                                   "text-decoration:line-through; "));

    // The value has its high byte set and is printed in full, not converted to a screen colour.
    font.SetColor(Rekenblad::clWindow);
    font.SetStyle({});
    EXPECT_EQ(font.AsCssStyle(), S("color:#FF000005; "));
}

TEST(StyleDefs, NamesFallBackToTheDefaults)
{
    TStyleDefs defs;
    for (int i = 0; i < 10; ++i)
        defs.AddDef();
    // The default name goes by the position in the list, so the order of this array matters.
    const char* namen[] = {"Bloktotaal", "Vaktotaal", "Vakonderdeel", "Punt", "Periode",
                           "Totaal", "Tekort", "Opmerking", "Gebruikerstijl1", "Gebruikerstijl2"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(defs.Items(i)->Name(), S(namen[i])) << i;
    defs.Items(6)->SetName(S("Onvoldoende"));
    EXPECT_EQ(defs.Items(6)->Name(), S("Onvoldoende"));
    // A style outside a list has no position and therefore no default name.
    TStyleDef los;
    EXPECT_EQ(los.Name(), QString());
    EXPECT_EQ(los.Color(), Rekenblad::clWindow);
}

TEST(StyleDefs, MissingIndexFallsBackToThePuntStyle)
{
    TStyleDefs defs;
    // An empty list does not even have the Punt style to fall back on, so callers must expect a
    // null pointer.
    EXPECT_EQ(defs.DefOrPunt(3), nullptr);
    for (int i = 0; i < 5; ++i)
        defs.AddDef();
    EXPECT_EQ(defs.DefOrPunt(4), defs.Items(4));
    // Five styles have the indexes 0 to 4, so 5 is the first one past the end; a negative index is
    // treated alike.
    EXPECT_EQ(defs.DefOrPunt(5), defs.Items(Rekenblad::fiPunt));
    EXPECT_EQ(defs.DefOrPunt(-1), defs.Items(Rekenblad::fiPunt));
}

TEST(StyleDefs, AssignCopiesFontAndColourNotTheName)
{
    TStyleDef a;
    a.SetName(S("Eigen"));
    TFontDef font;
    font.SetName(S("Courier"));
    font.SetSize(9);
    a.SetFontDef(font);
    a.SetColor(0x00C0C0C0);
    TStyleDef b;
    b.SetName(S("Andere"));
    b.Assign(a);
    // The target keeps its own name while font and colour change.
    EXPECT_EQ(b.Name(), S("Andere"));
    EXPECT_EQ(b.FontDef(), font);
    EXPECT_EQ(b.Color(), 0x00C0C0C0);
}

TEST(StyleDefs, RoundTripThroughTheStreamCollection)
{
    TStyleDefs defs;
    TFontDef font;
    font.SetName(S("Arial"));
    font.SetSize(14);
    font.SetStyle(fdsBold | fdsItalic);
    // AddDef returns the new style inside the list, so changes through the pointer end up in what
    // is saved.
    TStyleDef* blok = defs.AddDef(font);
    blok->SetName(S("Blok"));
    defs.AddDef()->SetColor(0x000000FF);
    EXPECT_EQ(defs.CurrentStreamVersion(), 7);

    const QByteArray bytes = Bytes(defs);
    // Each style is its name, its font (name, size, colour, style byte) and its background colour.
    // HexUitTekst skips the spacing and the notes after the hash signs. The style byte 0c is bold
    // 08 plus italic 04.
    const QByteArray verwacht = HexUitTekst(R"(
        07000000 02000000               # version 7, two styles
        04000000 426c6f6b               # "Blok"
        05000000 417269616c 0e 00000000 0c   # Arial, 14, black, bold + italic
        050000ff                        # clWindow
        00000000                        # no name
        00000000 00 00000000 00         # empty font
        ff000000                        # red
    )");
    EXPECT_EQ(bytes.toHex(' '), verwacht.toHex(' '));

    TStyleDefs terug;
    // This style has to disappear: loading replaces the list, so two styles are expected and not
    // three.
    terug.AddDef();
    QByteArray kopie = bytes;
    QBuffer buffer(&kopie);
    buffer.open(QIODevice::ReadOnly);
    terug.LoadFromStream(buffer);
    ASSERT_EQ(terug.Count(), 2);
    EXPECT_EQ(terug.Items(0)->StoredName(), S("Blok"));
    EXPECT_EQ(terug.Items(0)->FontDef(), font);
    EXPECT_EQ(terug.Items(0)->Color(), Rekenblad::clWindow);
    // The stream holds an empty name, so the default for position 1 is read. The byte comparison
    // at the end of this round trip shows that saving does not write that default.
    EXPECT_EQ(terug.Items(1)->Name(), S("Vaktotaal"));
    EXPECT_EQ(terug.Items(1)->Color(), 0xFF);
    EXPECT_EQ(Bytes(terug), bytes);

    TStyleDefs kopieLijst;
    // Copying a whole list keeps the names, since "Blok" is among the compared bytes, whereas
    // Assign on a single style leaves them out.
    kopieLijst.Assign(defs);
    EXPECT_EQ(Bytes(kopieLijst), bytes);
}

TEST(StyleDefs, NewerOrShortStreamsAreRefused)
{
    TStyleDefs defs;
    defs.AddDef();
    // Version 8 is one above the current 7, so it is refused even though it announces no styles.
    QByteArray nieuwer = HexUitTekst("08000000 00000000");
    QBuffer b1(&nieuwer);
    b1.open(QIODevice::ReadOnly);
    EXPECT_THROW(defs.LoadFromStream(b1), EQumoError);
    // The style from before is still there, so the version is checked before the list is emptied.
    EXPECT_EQ(defs.Count(), 1);

    // Announces 0x0FFFFFFF = 268435455 styles with four bytes left. The count must be refused
    // before the existing style is dropped.
    QByteArray teVeel = HexUitTekst("07000000 ffffff0f 00000000");
    QBuffer b2(&teVeel);
    b2.open(QIODevice::ReadOnly);
    EXPECT_THROW(defs.LoadFromStream(b2), EQumoError);
    EXPECT_EQ(defs.Count(), 1);
}

} // namespace

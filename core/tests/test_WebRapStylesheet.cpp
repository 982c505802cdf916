/*
 * Checks the web-report style sheet by itself: the CSS a font definition gives, the defaults,
 * saving and loading, change events and the conversions between types. Sheets are changed through
 * their setters, written to bytes or to the blob field of a one-row dataset, and loaded back,
 * often into a sheet that was changed first so that leftovers would show. Loading resets the parts
 * before it reads, and many expectations rest on that. The event tests attach callbacks to the
 * sheet of a recipe and watch the recipe's dirty flag, which has to be cleared before a further
 * change can be seen in it.
 */
#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapStylesheet.h"
#include "pupils/WebRapTypes.h"

#include "classes/Componentstream.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QColor>
#include <QFont>

#include <gtest/gtest.h>

#include <functional>

using enum TWebRapVaktype;
using enum TWebRapStyleDefTypes;

namespace {

// Masks with one bit per style. They are combined with | and then cast back to the set type.
constexpr TWebRapFontDefStyles Bold = WebRapStyleBit(TWebRapFontDefStyle::fdsBold);
constexpr TWebRapFontDefStyles Italic = WebRapStyleBit(TWebRapFontDefStyle::fdsItalic);
constexpr TWebRapFontDefStyles Underline = WebRapStyleBit(TWebRapFontDefStyle::fdsUnderline);
constexpr TWebRapFontDefStyles StrikeOut = WebRapStyleBit(TWebRapFontDefStyle::fdsStrikeOut);

// Each instance has its own dataset, and its blob is null until a test writes to it. The null-blob
// test depends on that.
struct TBlobRow
{
    TBlobRow()
    {
        DataSet.FieldDefs().Add(QStringLiteral("BLOB"), TFieldType::ftBlob);
        DataSet.CreateDataSet();
        DataSet.Append();
    }
    TField* Field() const { return DataSet.FieldByName(QStringLiteral("BLOB")); }
    TQumoClientDataSet DataSet;
};

// Removes a Boolean property from a stream, as a writer that did not know
// it yet would have left it out.
QByteArray WithoutBooleanProperty(QByteArray stream, const QByteArray& path)
{
    // In the stream a property starts with one length byte and its name.
    // "KolomStyleSheet.CodeKolom" has 25 characters, so its entry is the byte 25 followed by those
    // 25. The length byte also keeps a longer name that ends in the same text from matching.
    QByteArray entry = char(path.size()) + path;
    // A Boolean has no data after its type byte: vaTrue or vaFalse is the value itself. Removing
    // the entry plus one byte, 27 bytes for CodeKolom, therefore leaves the rest of the stream
    // readable.
    for (const char value : {char(vaTrue), char(vaFalse)}) {
        const qsizetype at = stream.indexOf(entry + value);
        if (at >= 0)
            return stream.remove(at, entry.size() + 1);
    }
    // The unchanged stream is returned after the failure is recorded, so the calling test still
    // runs to its end.
    ADD_FAILURE() << "property " << path.constData() << " not in the stream";
    return stream;
}

// ---------------------------------------------------------------------------
// CSS

struct CssCase
{
    const char* what;
    // Red is in the lowest byte, the reverse of the order in a CSS colour, unless the value is one
    // of the system colour constants.
    int color;
    qint8 size;
    TWebRapFontDefStyles style;
    // The exact text expected, including the blank after the last semicolon.
    const char* css;
};

TEST(WebRapFontDef, AsCssStyleWritesRgbColourSizeAndStylesInOrder)
{
    // The order is colour, size, weight, italic, underline, strike-through. The bytes of a colour
    // are turned round: 0x1080FF has red FF, green 80 and blue 10 and becomes #FF8010. System
    // colours come out as fixed RGB values, and a size of zero or less gives no font-size at all.
    const CssCase cases[] = {
        {"red, size 12, bold underlined", 0x0000FF, 12, TWebRapFontDefStyles(Bold | Underline),
         "color:#FF0000; font-size:12px; font-weight:bold; text-decoration:underline; "},
        {"blue stays blue", 0xFF0000, 11, 0, "color:#0000FF; font-size:11px; "},
        {"mixed colour, red first", 0x1080FF, 9, 0, "color:#FF8010; font-size:9px; "},
        {"black, size 0 omitted", 0, 0, 0, "color:#000000; "},
        {"negative size omitted", 0x00FF00, -8, Italic, "color:#00FF00; font-style:italic; "},
        {"window system colour", WebRapTypes::clWindow, 10, 0, "color:#FFFFFF; font-size:10px; "},
        {"window-text system colour", WebRapTypes::clWindowText, 10, 0, "color:#000000; font-size:10px; "},
        {"button-face system colour", WebRapTypes::clBtnFace, 10, 0, "color:#F0F0F0; font-size:10px; "},
        {"struck out", 0, 14, StrikeOut, "color:#000000; font-size:14px; text-decoration:line-through; "},
        {"all four styles", 0xFFFFFF, 16, TWebRapFontDefStyles(Bold | Italic | Underline | StrikeOut),
         "color:#FFFFFF; font-size:16px; font-weight:bold; font-style:italic; text-decoration:underline; "
         "text-decoration:line-through; "},
    };
    for (const CssCase& c : cases) {
        TWebRapFontDef fd;
        // The name is set although no expected text contains it: AsCssStyle leaves the font family
        // out.
        fd.SetName(QStringLiteral("Arial"));
        fd.SetColor(c.color);
        fd.SetSize(c.size);
        fd.SetStyle(c.style);
        EXPECT_EQ(fd.AsCssStyle(), QString::fromLatin1(c.css)) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Defaults, loading and saving

TEST(WebRapStyleSheet, NullBlobGivesTheEightDefaultsAndAnAllFalseColumnPart)
{
    struct Expected
    {
        // The value of the enum is also the position in the collection, which the Index check
        // below relies on. Putting a new kind in the middle would shift the definitions after it.
        TWebRapStyleDefTypes kind;
        const char* name;
        qint8 size;
        TWebRapFontDefStyles style;
    };
    const Expected table[] = {
        {Bloktotaal, "Bloktotaal", 14, TWebRapFontDefStyles(Bold | Italic)},
        {Vaktotaal, "Vaktotaal", 12, Bold},
        {Vakonderdeel, "Vakonderdeel", 11, Bold},
        {Punt, "Punt", 11, 0},
        {Periode, "Periode", 12, 0},
        {Totaal, "Totaal", 16, Bold},
        {Tekort, "Tekort", 11, Bold},
        {Opmerking, "Opmerking", 11, Italic},
    };

    TWebRapStyleSheet sheet;
    // Changes first, so that the test sees the load reset them.
    sheet.GetKolomStyleSheet()->SetShowBlok(true);
    sheet.GetKolomStyleSheet()->SetAfdrukOp(QStringLiteral("10"));
    sheet.GetFontTypeStyleSheet()->GetStyle(Punt)->FontDef()->SetSize(30);
    // A ninth definition, so that the count of eight after loading proves the collection was
    // rebuilt.
    sheet.GetFontTypeStyleSheet()->GetStyleDefs()->AddDef();
    sheet.GetopmaakStyleSheet()->GetCellOpmaak()->SetTekortTekstNa(QStringLiteral("!"));

    TBlobRow blob;
    // Guards the premise: if the field held bytes, the load would take the reading path and not
    // the one for an empty blob.
    ASSERT_TRUE(blob.Field()->IsNull());
    sheet.LoadFromBlobField(blob.Field());

    TWebRapStyleDefs* defs = sheet.GetFontTypeStyleSheet()->GetStyleDefs();
    ASSERT_EQ(defs->Count(), 8);
    for (const Expected& e : table) {
        const TWebRapStyleDef* def = sheet.GetFontTypeStyleSheet()->GetStyle(e.kind);
        EXPECT_EQ(def->Index(), int(e.kind));
        EXPECT_EQ(def->Name(), QString::fromLatin1(e.name));
        EXPECT_EQ(def->FontDef()->Name(), QStringLiteral("Arial")) << e.name;
        EXPECT_EQ(def->FontDef()->Size(), e.size) << e.name;
        // Text is black (0) and the background is the window system colour; the two are separate
        // properties, one on the font definition and one on the style definition.
        EXPECT_EQ(def->FontDef()->Color(), 0) << e.name;
        EXPECT_EQ(def->FontDef()->Style(), e.style) << e.name;
        EXPECT_EQ(def->Color(), WebRapTypes::clWindow) << e.name;
    }
    // Every column setting is false or empty: the stream of the part says so.
    const TClassInfo& info = TWebRapSSKolomStyleSheet::StaticClassInfo();
    // Walks the published properties through the class information, so a Boolean or string added
    // later is checked without a change here. Properties of another kind pass unchecked.
    for (const TPropInfo* p : info.Properties()) {
        const QVariant v = p->Getter(*sheet.GetKolomStyleSheet());
        if (p->Kind == TPropKind::Boolean) {
            EXPECT_FALSE(v.toBool()) << p->Name.toStdString();
        } else if (p->Kind == TPropKind::String) {
            EXPECT_TRUE(v.toString().isEmpty()) << p->Name.toStdString();
        }
    }
    EXPECT_TRUE(sheet.GetopmaakStyleSheet()->GetCellOpmaak()->TekortTekstNa().isEmpty());

    // No field at all leaves the defaults too.
    sheet.GetKolomStyleSheet()->SetShowVak(true);
    // A null pointer is accepted and treated like a null blob: the ShowVak set just before is gone
    // afterwards.
    sheet.LoadFromBlobField(nullptr);
    EXPECT_FALSE(sheet.GetKolomStyleSheet()->ShowVak());
}

// Moves the sheet away from its defaults, so that a property lost on the way shows up. It expects
// the eight style definitions to be present.
void SetEverything(TWebRapStyleSheet& sheet)
{
    TWebRapSSKolomStyleSheet* k = sheet.GetKolomStyleSheet();
    // The Booleans are set through the class information, so one that is published later takes
    // part in the round trip by itself.
    for (const TPropInfo* p : TWebRapSSKolomStyleSheet::StaticClassInfo().Properties()) {
        if (p->Kind == TPropKind::Boolean)
            p->Setter(*k, true);
    }
    k->SetAfdrukOp(QStringLiteral("100"));
    TWebRapCellOpmaak* c = sheet.GetopmaakStyleSheet()->GetCellOpmaak();
    // The numbers try the edges: a negative count here, and below it 127, the largest value a
    // signed byte can hold.
    c->SetAantalDecimalen(-3);
    c->SetNulNietTonen(true);
    c->SetGeenDecimalenBijGeheelgetal(true);
    c->SetTekortOnder(127);
    c->SetTekortBerekenenNaAfronding(true);
    c->SetTekortTonenMetOpmaak(true);
    c->SetTekortTonenMetTekst(true);
    c->SetTekortTekstVoor(QStringLiteral("«"));
    c->SetTekortTekstNa(QStringLiteral("»"));
    c->SetMaximumTonen(true);
    // The blanks on both sides belong to the value and must survive the stream.
    c->SetScheidingsteken(QStringLiteral(" op "));
    // Each definition gets values derived from its index, so mixed-up items are noticed. Sizes run
    // from -60 to 80 in steps of 20, which stays within a qint8. The style i * 2 + 1 runs through
    // the odd numbers 1 to 15: the lowest bit is always set and the other three take all eight
    // combinations.
    for (int i = 0; i < 8; ++i) {
        TWebRapStyleDef* def = sheet.GetFontTypeStyleSheet()->GetStyleDefs()->GetDef(i);
        def->SetColor(0x010203 * (i + 1));
        def->FontDef()->SetName(QStringLiteral("Font %1 é").arg(i));
        def->FontDef()->SetSize(qint8(-60 + 20 * i));
        // Odd positions get a system colour and even ones a plain RGB value, so both forms pass
        // through the stream.
        def->FontDef()->SetColor(i % 2 ? WebRapTypes::clBtnFace : 0x00FF00 + i);
        def->FontDef()->SetStyle(TWebRapFontDefStyles(i * 2 + 1));
    }
}

TEST(WebRapStyleSheet, SavingAndLoadingRoundTripsEveryProperty)
{
    TWebRapStyleSheet sheet;
    SetEverything(sheet);
    TBlobRow blob;
    sheet.SaveToBlobField(blob.Field());
    const QByteArray saved = blob.Field()->AsBytes();
    // TPF0 is the signature that opens a binary component stream.
    ASSERT_TRUE(saved.startsWith("TPF0"));
    // Without this check a writer that lost every change would still pass, since defaults also
    // survive a round trip.
    EXPECT_NE(saved, Componentstream::ObjectToBytes(TWebRapStyleSheet()));

    TWebRapStyleSheet read;
    read.LoadFromBlobField(blob.Field());
    EXPECT_EQ(Componentstream::ObjectToBytes(read).toHex(), saved.toHex());
    EXPECT_TRUE(read.GetKolomStyleSheet()->OPmerkingInVakOnderdeel());
    EXPECT_EQ(read.GetKolomStyleSheet()->AfdrukOp(), QStringLiteral("100"));
    EXPECT_EQ(read.GetopmaakStyleSheet()->GetCellOpmaak()->AantalDecimalen(), -3);
    EXPECT_EQ(read.GetopmaakStyleSheet()->GetCellOpmaak()->TekortTekstVoor(), QStringLiteral("«"));
    EXPECT_EQ(read.GetFontTypeStyleSheet()->GetStyle(Opmerking)->FontDef()->Name(), QStringLiteral("Font 7 é"));
    // Opmerking is at index 7, so its size is -60 + 20 * 7 = 80 and its font is "Font 7 é".
    EXPECT_EQ(read.GetFontTypeStyleSheet()->GetStyle(Opmerking)->FontDef()->Size(), 80);
    EXPECT_EQ(read.GetFontTypeStyleSheet()->GetStyle(Vaktotaal)->FontDef()->Color(), WebRapTypes::clBtnFace);
    // Tekort is at index 6, and the factor is the index plus one. Vaktotaal above is at the odd
    // index 1 and so has the button-face colour.
    EXPECT_EQ(read.GetFontTypeStyleSheet()->GetStyle(Tekort)->Color(), 0x010203 * 7);
}

TEST(WebRapStyleSheet, EmptyAfdrukOpIsNotWrittenAndReadsBackEmpty)
{
    TWebRapStyleSheet sheet;
    sheet.GetKolomStyleSheet()->SetShowBlok(true);
    const QByteArray bytes = Componentstream::ObjectToBytes(sheet);
    // A search for the bare name is enough, because property names stand in the stream as plain
    // text.
    EXPECT_FALSE(bytes.contains("AfdrukOp"));
    // Booleans are written even when false.
    EXPECT_TRUE(bytes.contains("KolomStyleSheet.TotaalOnderaan"));
    EXPECT_TRUE(bytes.contains("CellOpmaakStyleSheet.CellOpmaak.AantalDecimalen"));
    EXPECT_FALSE(bytes.contains("TekortTekstVoor"));

    TWebRapStyleSheet read;
    // The stream says nothing about AfdrukOp, so the "20" can vanish only through the reset that
    // precedes reading.
    read.GetKolomStyleSheet()->SetAfdrukOp(QStringLiteral("20"));
    TBlobRow blob;
    blob.Field()->SetAsBytes(bytes);
    read.LoadFromBlobField(blob.Field());
    EXPECT_TRUE(read.GetKolomStyleSheet()->AfdrukOp().isEmpty());
    EXPECT_TRUE(read.GetKolomStyleSheet()->ShowBlok());
}

TEST(WebRapStyleSheet, StreamWithoutNewerPropertiesKeepsTheirDefaults)
{
    TWebRapStyleSheet sheet;
    SetEverything(sheet);
    // Three Booleans are cut out of a full stream, two from the column part and one from the
    // nested cell format, so that both levels are tried.
    QByteArray old = Componentstream::ObjectToBytes(sheet);
    old = WithoutBooleanProperty(old, "KolomStyleSheet.CodeKolom");
    old = WithoutBooleanProperty(old, "KolomStyleSheet.PeriodeOmschrijving");
    old = WithoutBooleanProperty(old, "CellOpmaakStyleSheet.CellOpmaak.MaximumTonen");

    TWebRapStyleSheet read;
    // The target starts with everything set as well. A false after loading therefore comes from
    // the reset and not from a fresh object.
    SetEverything(read);
    TBlobRow blob;
    blob.Field()->SetAsBytes(old);
    read.LoadFromBlobField(blob.Field());
    EXPECT_FALSE(read.GetKolomStyleSheet()->CodeKolom());
    EXPECT_FALSE(read.GetKolomStyleSheet()->PeriodeOmschrijving());
    EXPECT_FALSE(read.GetopmaakStyleSheet()->GetCellOpmaak()->MaximumTonen());
    // Properties that were not cut still arrive, which shows that reading continues correctly past
    // the gaps.
    EXPECT_TRUE(read.GetKolomStyleSheet()->OPmerkingInVakOnderdeel());
    EXPECT_EQ(read.GetopmaakStyleSheet()->GetCellOpmaak()->Scheidingsteken(), QStringLiteral(" op "));
}

TEST(WebRapStyleSheet, DamagedBlobRaisesReadError)
{
    TWebRapStyleSheet sheet;
    TBlobRow blob;
    // The first 60 bytes still have a valid signature, so reading begins and then runs out of
    // data. The second blob has no signature and is refused at the start. Both must give the same
    // exception class.
    blob.Field()->SetAsBytes(Componentstream::ObjectToBytes(sheet).left(60));
    EXPECT_THROW(sheet.LoadFromBlobField(blob.Field()), EReadError);
    blob.Field()->SetAsBytes(QByteArray("niet een stroom"));
    EXPECT_THROW(sheet.LoadFromBlobField(blob.Field()), EReadError);
}

// ---------------------------------------------------------------------------
// Events and dirtiness

struct EventCase
{
    const char* what;
    // Called twice with the same value on one object, so it must set a fixed value and not toggle.
    std::function<void(TWebRapSSKolomStyleSheet&)> change;
    // The complete list expected after both calls; an empty list means the setter changes the
    // sheet without calling any of the handlers.
    QStringList events;
};

TEST(WebRapStyleSheet, ColumnPartChangesFireTheirEventOnceAndMakeTheRecipeDirty)
{
    const QString afdrukOp = QStringLiteral("ChangeAfdrukOp");
    // The two NoTotals settings report false when set to true, because the event says whether
    // totals are shown. AfdrukOp and TotaalFixedSchaal share one event. The last three cases fire
    // nothing, yet they must still make the recipe dirty.
    const EventCase cases[] = {
        {"TotaalOverBlokken", [](auto& k) { k.SetTotaalOverBlokken(true); }, {"HoofdingSelected vtBlokTotaal true"}},
        {"ShowBlok", [](auto& k) { k.SetShowBlok(true); }, {"HoofdingSelected vtBlok true"}},
        {"ShowVak", [](auto& k) { k.SetShowVak(true); }, {"HoofdingSelected vtVak true"}},
        {"BlokNoTotals", [](auto& k) { k.SetBlokNoTotals(true); }, {"ShowOrHideBloktotalen vtBlok false"}},
        {"VakNoTotals", [](auto& k) { k.SetVakNoTotals(true); }, {"ShowOrHideBloktotalen vtVak false"}},
        {"BlokOnderaan", [](auto& k) { k.SetBlokOnderaan(true); }, {"SwapHoofding vtBlok true"}},
        {"VakOnderaan", [](auto& k) { k.SetVakOnderaan(true); }, {"SwapHoofding vtVak true"}},
        {"AfdrukOp", [](auto& k) { k.SetAfdrukOp(QStringLiteral("20")); }, {afdrukOp}},
        {"TotaalFixedSchaal", [](auto& k) { k.SetTotaalFixedSchaal(true); }, {afdrukOp}},
        {"TotaalOnderaan", [](auto& k) { k.SetTotaalOnderaan(true); }, {"TotaalOnderaanChanged"}},
        {"PeriodeOmschrijving", [](auto& k) { k.SetPeriodeOmschrijving(true); }, {"ShowPeriodeOmschrijvingChanged"}},
        {"CodeKolom", [](auto& k) { k.SetCodeKolom(true); }, {}},
        {"BlokPuntAsBlok", [](auto& k) { k.SetBlokPuntAsBlok(true); }, {}},
        {"OpmerkingInVak", [](auto& k) { k.SetOpmerkingInVak(true); }, {}},
    };
    const QStringList& vt = WebRapTypes::VaktypeNames();
    const auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    for (const EventCase& c : cases) {
        // A new recipe for each case, so no setting, handler or dirty flag carries over from the
        // one before.
        TWebRapAfdrukRecept recept;
        TWebRapSSKolomStyleSheet& k = *recept.StyleSheet()->GetKolomStyleSheet();
        QStringList events;
        // The handlers write their arguments as text, which lets one list comparison check the
        // kind, the order and the number of calls. The recipe must become dirty with these
        // handlers assigned, so its dirty tracking cannot depend on holding those callbacks
        // itself.
        k.OnHoofdingSelected = [&](TWebRapVaktype t, bool s) {
            events << QStringLiteral("HoofdingSelected %1 %2").arg(vt.at(int(t)), b(s));
        };
        k.OnShowOrHideBloktotalen = [&](TWebRapVaktype t, bool s) {
            events << QStringLiteral("ShowOrHideBloktotalen %1 %2").arg(vt.at(int(t)), b(s));
        };
        k.OnSwapHoofding = [&](TWebRapVaktype t, bool s) {
            events << QStringLiteral("SwapHoofding %1 %2").arg(vt.at(int(t)), b(s));
        };
        k.OnChangeAfdrukOp = [&] { events << QStringLiteral("ChangeAfdrukOp"); };
        k.OnTotaalOnderaanChanged = [&] { events << QStringLiteral("TotaalOnderaanChanged"); };
        k.OnShowPeriodeOmschrijvingChanged = [&] { events << QStringLiteral("ShowPeriodeOmschrijvingChanged"); };

        ASSERT_FALSE(recept.Dirty()) << c.what;
        c.change(k);
        EXPECT_TRUE(recept.Dirty()) << c.what;
        // The same value again is no change: no event, no dirtiness.
        recept.SetDirty(false);
        c.change(k);
        EXPECT_FALSE(recept.Dirty()) << c.what;
        // Compared after both calls: an event fired for the repeated value would make the list too
        // long.
        EXPECT_EQ(events, c.events) << c.what;
    }
}

TEST(WebRapStyleSheet, CellFormatMakesTheRecipeDirtyButFontsAndColoursDoNot)
{
    TWebRapAfdrukRecept recept;
    TWebRapStyleSheet* sheet = recept.StyleSheet();

    TWebRapStyleDef* tekort = sheet->GetFontTypeStyleSheet()->GetStyle(Tekort);
    QStringList events;
    tekort->OnColorChange = [&](TWebRapStyleDefTypes kind, int color) {
        events << QStringLiteral("colour %1 %2").arg(int(kind)).arg(color);
    };
    tekort->OnFontDefChange = [&](TWebRapStyleDefTypes kind, const TWebRapFontDef* fd) {
        events << QStringLiteral("font %1 %2").arg(int(kind)).arg(fd->Size());
    };
    tekort->SetColor(0x0000FF);
    // Setting the same colour again must not fire, so a single colour event is expected.
    tekort->SetColor(0x0000FF);
    TWebRapFontDef big;
    big.SetName(QStringLiteral("Verdana"));
    big.SetSize(20);
    tekort->SetFontDef(&big);
    // Assigning the definition's own font back to it changes nothing, and so gives no second font
    // event.
    tekort->SetFontDef(tekort->FontDef());
    // Tekort has the value 6 and 0x0000FF is 255, which gives "colour 6 255". The font handler
    // already sees the new size of 20, so it is called after the font has been taken over.
    EXPECT_EQ(events, (QStringList{QStringLiteral("colour 6 255"), QStringLiteral("font 6 20")}));
    EXPECT_EQ(tekort->FontDef()->Name(), QStringLiteral("Verdana"));
    EXPECT_FALSE(recept.Dirty());

    // Zero is already the value of a new sheet, so the setter sees no change and the recipe stays
    // clean until the 1 below.
    sheet->GetopmaakStyleSheet()->GetCellOpmaak()->SetAantalDecimalen(0);
    EXPECT_FALSE(recept.Dirty());
    sheet->GetopmaakStyleSheet()->GetCellOpmaak()->SetAantalDecimalen(1);
    EXPECT_TRUE(recept.Dirty());

    TBlobRow blob;
    recept.SaveToBlob(blob.Field());
    // Saving clears the dirty flag but leaves the link to the cell format intact: the next change
    // sets the flag again.
    EXPECT_FALSE(recept.Dirty());
    sheet->GetopmaakStyleSheet()->GetCellOpmaak()->SetScheidingsteken(QStringLiteral("/"));
    EXPECT_TRUE(recept.Dirty());
}

TEST(WebRapStyleSheet, LoadingKeepsTheHandlersOfTheColumnPart)
{
    TWebRapStyleSheet sheet;
    int calls = 0;
    sheet.GetKolomStyleSheet()->OnTotaalOnderaanChanged = [&] { ++calls; };
    // The column part is reset by this load, but a handler attached earlier must stay. Otherwise a
    // screen would stop hearing about changes after each load.
    sheet.LoadFromBlobField(nullptr);
    sheet.GetKolomStyleSheet()->SetTotaalOnderaan(true);
    EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------------------
// Types and mappings

TEST(WebRapTypes, RowTypesMapOntoStyleDefinitions)
{
    // The mapping is not one to one: the block total and the block share Bloktotaal, and an
    // unknown row type falls back to Vakonderdeel.
    EXPECT_EQ(TWebRapTypes::VakTypeToStyleDefType(vtBlokTotaal), Bloktotaal);
    EXPECT_EQ(TWebRapTypes::VakTypeToStyleDefType(vtBlok), Bloktotaal);
    EXPECT_EQ(TWebRapTypes::VakTypeToStyleDefType(vtVak), Vaktotaal);
    EXPECT_EQ(TWebRapTypes::VakTypeToStyleDefType(vtOnderdeel), Vakonderdeel);
    EXPECT_EQ(TWebRapTypes::VakTypeToStyleDefType(vtUnKnown), Vakonderdeel);
    // The value 9 lies outside the enum and must raise an error instead of falling back like
    // vtUnKnown. A try block is used because the message is checked too.
    try {
        TWebRapTypes::VakTypeToStyleDefType(TWebRapVaktype(9));
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unsupported TVakType"));
    }

    EXPECT_EQ(TWebRapTypes::KolomSjabloonTypeNaam(TWebRapKOLOMSJABLOONType::rksPunt), QStringLiteral("Punt"));
    EXPECT_EQ(TWebRapTypes::KolomSjabloonTypeNaam(TWebRapKOLOMSJABLOONType::rksOpmerking), QStringLiteral("Opmerking"));
    EXPECT_EQ(TWebRapTypes::KolomSjabloonTypeNaam(TWebRapKOLOMSJABLOONType::rksAttitude), QStringLiteral("Attitude"));

    TWebRapStyleSheet sheet;
    TWebRapSSFontTypeStyleSheet* f = sheet.GetFontTypeStyleSheet();
    // Four different colours, so each result below shows which definition it was taken from.
    f->GetStyle(Totaal)->SetColor(0x111111);
    f->GetStyle(Bloktotaal)->SetColor(0x222222);
    f->GetStyle(Vaktotaal)->SetColor(0x333333);
    f->GetStyle(Vakonderdeel)->SetColor(0x444444);
    TWebRapStyleDefs* defs = f->GetStyleDefs();
    // The block total's background is that of Totaal, its style Bloktotaal.
    EXPECT_EQ(defs->GetColorForVaktype(vtBlokTotaal), 0x111111);
    // The pointers are compared, so it must be the same object and not an equal copy.
    EXPECT_EQ(f->GetStyle(vtBlokTotaal), f->GetStyle(Bloktotaal));
    EXPECT_EQ(defs->GetColorForVaktype(vtBlok), 0x222222);
    EXPECT_EQ(defs->GetColorForVaktype(vtVak), 0x333333);
    EXPECT_EQ(defs->GetColorForVaktype(vtOnderdeel), 0x444444);
    // An unknown row type gets the window colour as background, but a null pointer for its font
    // and its style, so callers have to check those two.
    EXPECT_EQ(defs->GetColorForVaktype(vtUnKnown), WebRapTypes::clWindow);
    // For the block total the font, like the background, comes from Totaal, while GetStyle with
    // the same row type gives Bloktotaal. Using one call in place of the other would change the
    // print.
    EXPECT_EQ(defs->GetFontDefForVakType(vtBlokTotaal), f->GetStyle(Totaal)->FontDef());
    EXPECT_EQ(defs->GetFontDefForVakType(vtUnKnown), nullptr);
    EXPECT_EQ(f->GetStyle(vtUnKnown), nullptr);

    const TWebRapSSKolomStyleSheet* k = sheet.GetKolomStyleSheet();
    // On an untouched sheet a block row is not selected, whereas a vtOnderdeel row is, without any
    // setting having been made.
    EXPECT_FALSE(k->VakOmschrijvingSelected(vtBlok));
    EXPECT_TRUE(k->VakOmschrijvingSelected(vtOnderdeel));
    EXPECT_FALSE(k->VakOmschrijvingSelected(vtUnKnown));
}

TEST(WebRapTypes, FontDefinitionsConvertToQtFontsAndBack)
{
    TWebRapFontDef fd;
    fd.SetName(QStringLiteral("Courier New"));
    fd.SetSize(13);
    fd.SetColor(0x00AA00);
    fd.SetStyle(TWebRapFontDefStyles(Italic | StrikeOut));
    QFont font;
    int color = 0;
    // QFont has no colour, so the colour travels in a variable of its own in both directions.
    TWebRapTypes::FontDefToFont(fd, font, color);
    EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
    // The size goes over as points without scaling, though AsCssStyle writes the same number as
    // pixels.
    EXPECT_EQ(font.pointSize(), 13);
    EXPECT_EQ(color, 0x00AA00);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_FALSE(font.bold());

    TWebRapFontDef copy;
    // The result tells whether the target changed: true for the first copy, false when the same
    // font and colour are given again, and true once more when only the colour differs.
    EXPECT_TRUE(TWebRapTypes::FontToFontDef(font, color, copy));
    // The CSS text covers colour, size and styles in one comparison. It does not contain the name,
    // which is therefore compared separately.
    EXPECT_EQ(copy.AsCssStyle(), fd.AsCssStyle());
    EXPECT_EQ(copy.Name(), fd.Name());
    EXPECT_FALSE(TWebRapTypes::FontToFontDef(font, color, copy));
    EXPECT_TRUE(TWebRapTypes::FontToFontDef(font, 0x123456, copy));
    EXPECT_EQ(copy.Color(), 0x123456);

    // The conversion swaps the outer bytes: 0x0000FF is pure red for Qt, and pure blue comes back
    // as 0xFF0000.
    EXPECT_EQ(WebRapTypes::ColorToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(WebRapTypes::QColorToColor(QColor(0, 0, 255)), 0xFF0000);
}

TEST(WebRapTypes, FontDefinitionAssignCopiesFontsOnly)
{
    TWebRapFontDef a;
    a.SetName(QStringLiteral("Arial"));
    a.SetSize(9);
    a.SetColor(5);
    a.SetStyle(Bold);
    TWebRapFontDef b;
    b.Assign(a);
    EXPECT_EQ(b.AsCssStyle(), a.AsCssStyle());
    EXPECT_EQ(b.Name(), a.Name());
    TWebRapStyleDef def;
    // A style definition contains a font definition but is not one, so Assign refuses it with an
    // exception instead of copying a part.
    EXPECT_THROW(b.Assign(def), EConvertError);
}

} // namespace

// The points model: option packing and option files, the grid build over a
// small period and subject fixture, the resolving rules, the model stream
// and its blob.

#include "Puntenmodel.h"
#include "Testhulp.h"
#include "test_PuntenmodelHulp.h"
#include "rtl/Literal.h"

#include "compress/Compression.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace {

// The message of the exception `f` raises, or "<geen fout>".
template <class E = Exception>
QString Melding(const std::function<void()>& f)
{
    // An exception that is not an E passes through and fails the test, so naming E checks the type
    // as well as the text. The default accepts whatever derives from Exception.
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    // A normal return gives a marker text, so a table of cases can hold "no error" as an ordinary
    // expected message.
    return S("<geen fout>");
}

// An options block as an older program wrote it.
QByteArray OptieBlok(qint32 vakOptions, qint32 periodeOptions, const QByteArray& format)
{
    // The order of the writes is the format: styles, subject options, period options, common code,
    // total scale, then the cell format. There is no version number in the block; LeesOpties
    // passes it separately.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty style list, so that a loaded block shows whether it replaced the eight default
    // styles.
    TStyleDefs leeg;
    leeg.SaveToStream(buffer);
    Rekenblad::WriteInteger(buffer, vakOptions);
    Rekenblad::WriteInteger(buffer, periodeOptions);
    Rekenblad::WriteString(buffer, S("code"));
    Rekenblad::WriteInteger(buffer, 7);
    buffer.write(format);
    return bytes;
}

// A format block without fields of its own.
QByteArray LegeOpmaak()
{
    return HexUitTekst("ff ff ffffffff 00000000");
}

void LeesOpties(TPuntenModelOptions& options, const QByteArray& block, int version)
{
    // QBuffer wants a pointer to a byte array it could change, hence the copy of the const
    // argument.
    QByteArray bytes = block;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    options.LoadFromStream(buffer, version);
    // The reader must use up the block exactly. A layout that is read one field short would
    // otherwise go unnoticed.
    EXPECT_TRUE(buffer.atEnd());
}

QByteArray OptieStroom(const TPuntenModelOptions& options)
{
    // The bytes serve as a fingerprint: tests compare two of these to find differences in fields
    // they do not check one by one. The version number is not in it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    options.SaveToStream(buffer);
    return bytes;
}

} // namespace

// ====================================================================== options

TEST(PuntenModelOpties, DefaultsAreTheDocumentedOnes)
{
    TPuntenModelOptions options;
    EXPECT_EQ(options.VakOptions(), TVakOptions{voOmschrijvingCol});
    EXPECT_EQ(options.PeriodeOptions(), TPeriodeOptions{poCodeRow});
    EXPECT_EQ(options.TotaalSchaal(), 0);
    EXPECT_TRUE(options.CommonCode().isEmpty());

    const TCellFormat& f = options.Formatting();
    EXPECT_EQ(f.OwnShortageLevel(), 50);
    EXPECT_EQ(f.OwnScale(), 100);
    EXPECT_EQ(f.OwnDecimals(), 2);
    EXPECT_EQ(f.DelibIndicator(), S("***"));
    EXPECT_EQ(f.ScaleSep(), S("/"));
    // The field set has one bit per format field that the options set. The shortage level, scale
    // and decimals have a value too but do not appear in it, so the mask cannot be used to ask
    // whether those are set.
    EXPECT_EQ(f.FieldSet(), (1 << cffDelibIndicator) | (1 << cffScaleSep));

    struct TStijl
    {
        const char* Naam;
        int Size;
        TFontDefStyles Style;
    };
    // The position in this table is the style index, shared by the style definitions, GetFont and
    // GetColor. StdStyleIndexNames follows the same order, so moving a row changes which style a
    // name leads to.
    const TStijl verwacht[] = {
        {"Bloktotaal", 14, TFontDefStyles(fdsBold) | fdsItalic},
        {"Vaktotaal", 12, TFontDefStyles(fdsBold)},
        {"Vakonderdeel", 11, TFontDefStyles(fdsBold)},
        {"Punt", 11, TFontDefStyles()},
        {"Periode", 12, TFontDefStyles()},
        {"Totaal", 16, TFontDefStyles(fdsBold)},
        {"Tekort", 11, TFontDefStyles(fdsBold)},
        {"Opmerking", 11, TFontDefStyles(fdsItalic)},
    };
    ASSERT_EQ(options.FontCount(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(options.StyleDefs().Items(i)->Name(), S(verwacht[i].Naam));
        EXPECT_EQ(options.GetFont(i).Name(), S("Arial"));
        EXPECT_EQ(options.GetFont(i).Size(), verwacht[i].Size);
        EXPECT_EQ(options.GetFont(i).Style(), verwacht[i].Style);
        EXPECT_EQ(options.GetFont(i).Color(), 0);
        EXPECT_EQ(options.GetColor(i), Rekenblad::clWindow);
    }
}

TEST(PuntenModelOpties, PackingTable)
{
    struct TGeval
    {
        TVakOptions Opties;
        qint32 Waarde;
    };
    // Each option is one bit: voVertikaalMetVakEnModelWeging is bit 0, voOmschrijvingCol bit 5
    // (32), voVak bit 11, voBlok bit 16 and voTotaal bit 21 (2097152). These numbers end up in
    // stored streams, so an option that moves makes existing ones read differently.
    const TGeval gevallen[] = {
        {{voOmschrijvingCol}, 32},
        {{voTotaal}, 2097152},
        {{voVertikaalMetVakEnModelWeging}, 1},
        {{voTotaal, voBlok, voVak}, (1 << 21) | (1 << 16) | (1 << 11)},
        {{}, 0},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Waarde);
        EXPECT_EQ(Puntenmodel::VakOptionsToInt(g.Opties), g.Waarde);
        // With 0 as the second argument the bits are read back where VakOptionsToInt put them, bit
        // 21 included.
        EXPECT_EQ(Puntenmodel::IntToVakOptions(g.Waarde, 0), g.Opties);
    }
    EXPECT_EQ(Puntenmodel::PeriodeOptionsToInt({poCodeRow}), 2);
    EXPECT_EQ(Puntenmodel::PeriodeOptionsToInt({poOmschrijvingRow}), 1);
    EXPECT_EQ(Puntenmodel::IntToPeriodeOptions(3), (TPeriodeOptions{poCodeRow, poOmschrijvingRow}));
    // Bit 3 stands for no period option and is dropped without an error, leaving 2, the code row.
    EXPECT_EQ(Puntenmodel::IntToPeriodeOptions(2 | 8), TPeriodeOptions{poCodeRow});
}

TEST(PuntenModelOpties, BlockVersionsReadTheirNumberOfOptions)
{
    struct TGeval
    {
        int Versie;
        qint32 Waarde;
        TVakOptions Verwacht;
    };
    // The same option has a different bit per version: voOmschrijvingCol is bit 2 (4) in version
    // 1, bit 3 (8) in versions 2 and 3, and bit 5 (32) in the current layout. Bit 19 lies past the
    // 19 options of version 1 and is dropped there, while in version 3 it is voTotaal. From
    // version 4 on, 8 means a remark option instead.
    const TGeval gevallen[] = {
        // 19 options, and the horizontal totals of the time.
        {1, 4, {voOmschrijvingCol, voTotaalHorizontaal}},
        {1, (1 << 19) | 4, {voOmschrijvingCol, voTotaalHorizontaal}},
        {1, 1 << 18, {voTotaal, voTotaalHorizontaal}},
        {2, 8, {voOmschrijvingCol}},
        {3, 8, {voOmschrijvingCol}},
        {3, 1 << 19, {voTotaal}},
        {4, 8, {voOpmerkinginVakOnderdeel}},
        {5, 8, {voOpmerkinginVakOnderdeel}},
        // Unknown old versions read as 20 options, below 2 with horizontal totals.
        {0, 8, {voOmschrijvingCol, voTotaalHorizontaal}},
        {-3, 8, {voOmschrijvingCol, voTotaalHorizontaal}},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "versie " << g.Versie << " waarde " << g.Waarde);
        TPuntenModelOptions options;
        // The period options are 1 in each case and give the same result, so the version shifts
        // the subject options alone.
        LeesOpties(options, OptieBlok(g.Waarde, 1, LegeOpmaak()), g.Versie);
        EXPECT_EQ(options.VakOptions(), g.Verwacht);
        EXPECT_EQ(options.PeriodeOptions(), TPeriodeOptions{poOmschrijvingRow});
        // These two follow the option numbers in the block. Reading them correctly shows that the
        // version changes the meaning of the numbers but not their size.
        EXPECT_EQ(options.CommonCode(), S("code"));
        EXPECT_EQ(options.TotaalSchaal(), 7);
        // The block has no styles, and loading it removes the eight that a new options object
        // starts with.
        EXPECT_EQ(options.FontCount(), 0);
    }
}

TEST(PuntenModelOpties, FormatLayoutFollowsTheBlockVersion)
{
    // Version 2: five flags, texts one index lower (old text 6 is
    // ShortageCharAfter). Version 3: the current layout.
    const QByteArray oud = HexUitTekst("01 ff ffffffff 42000000  01  01000000 29");
    const QByteArray nieuw = HexUitTekst("01 ff ffffffff 82000000  01  01000000 29");
    // Both byte rows describe the same format and must load to the same result, each under its own
    // version.
    for (const auto& [versie, opmaak] : {std::pair{2, oud}, std::pair{3, nieuw}}) {
        SCOPED_TRACE(versie);
        TPuntenModelOptions options;
        LeesOpties(options, OptieBlok(32, 2, opmaak), versie);
        const TCellFormat& f = options.Formatting();
        EXPECT_TRUE(f.SkipZero());
        EXPECT_EQ(f.ShortageCharAfter(), S(")"));
        EXPECT_FALSE(f.ShortageAfterRound());
        // Bit 1 is SkipZero and bit 7 the text. The old mask 0x42 is 64 + 2, the new one 0x82 is
        // 128 + 2: on loading an old block the bit of the text moves from 6 to 7, while the bit of
        // the flag stays.
        EXPECT_EQ(f.FieldSet(), 128 + 2);
        EXPECT_EQ(f.OwnDecimals(), 1);
        // An own scale of -1 means that none is set.
        EXPECT_EQ(f.OwnScale(), -1);
    }
    // The same old bytes read as current: bit 6 is then ShortageAfterRound.
    TPuntenModelOptions options;
    // A flag takes one byte and a text four length bytes plus its characters. Read as current, bit
    // 6 asks for a flag, so the five bytes of the text ")" make way for a single one; otherwise
    // bytes would be left over and LeesOpties would report it.
    QByteArray bytes = OptieBlok(32, 2, oud);
    bytes.chop(5);
    bytes += HexUitTekst("01");
    LeesOpties(options, bytes, 3);
    EXPECT_TRUE(options.Formatting().ShortageAfterRound());

    // Writing always uses the current layout.
    TPuntenModelOptions oudGelezen;
    LeesOpties(oudGelezen, OptieBlok(4, 2, oud), 1);
    TPuntenModelOptions terug;
    // The version 1 value 4 must have been rewritten to the current bit positions. Had it been
    // written back unchanged, reading it as version 4 would not give voOmschrijvingCol, which is
    // bit 5 there.
    LeesOpties(terug, OptieStroom(oudGelezen), 4);
    EXPECT_EQ(terug.VakOptions(), (TVakOptions{voOmschrijvingCol, voTotaalHorizontaal}));
    EXPECT_EQ(terug.Formatting().ShortageCharAfter(), S(")"));
    EXPECT_EQ(terug.Formatting().FieldSet(), 128 + 2);
}

TEST(PuntenModelOpties, FileRoundTripAndErrors)
{
    TPuntenModelOptions options;
    options.SetVakOptions({voTotaal, voBlok, voVertikaalMetVakEnModelWeging});
    options.SetPeriodeOptions({poCodeRow, poOmschrijvingRow});
    // The accented letter and the line break are here for the file: both must survive the round
    // trip, and the letter shows which encoding is used.
    options.SetCommonCode(S("Const Naam = 'Ré';\r\nConst X = 2;"));
    options.SetTotaalSchaal(20);
    options.Formatting().SetShortageAfterRound(true);
    options.Formatting().SetShortageCharBefore(S("("));
    options.SetColor(0, 0xFFFF);
    // The new font lands behind the eight standard ones, at index 8. The reference is used further
    // down to compare with the font that was loaded.
    TFontDef& font = options.AddFont();
    font.SetName(S("Courier New"));
    font.SetSize(9);
    font.SetColor(255);
    font.SetStyle(fdsUnderline);
    options.StyleDefs().Items(8)->SetName(S("Mijn stijl"));

    QTemporaryDir dir;
    const QString naam = dir.filePath(S("opties.pmo"));
    options.SaveToFile(naam);

    QFile file(naam);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray inhoud = file.readAll();
    file.close();
    // A file is the version number, 4 in four bytes with the lowest first, followed by exactly the
    // block that SaveToStream writes.
    EXPECT_EQ(inhoud.left(4), HexUitTekst("04 00 00 00"));
    EXPECT_EQ(inhoud.mid(4), OptieStroom(options));
    // The é is one byte, E9, where UTF-8 would take two. Texts in these files therefore use a
    // single-byte encoding, and writing UTF-8 would change the length and content of what is
    // stored.
    EXPECT_TRUE(inhoud.contains("'R\xe9'"));

    TPuntenModelOptions gelezen;
    gelezen.LoadFromFile(naam);
    EXPECT_EQ(gelezen.VakOptions(), options.VakOptions());
    EXPECT_EQ(gelezen.PeriodeOptions(), options.PeriodeOptions());
    EXPECT_EQ(gelezen.CommonCode(), options.CommonCode());
    EXPECT_EQ(gelezen.TotaalSchaal(), 20);
    EXPECT_TRUE(gelezen.Formatting().ShortageAfterRound());
    EXPECT_EQ(gelezen.Formatting().ShortageCharBefore(), S("("));
    EXPECT_EQ(gelezen.Formatting().DelibIndicator(), S("***"));
    // Eight standard fonts plus one. The object already had eight of its own before loading, so
    // appending would have given 17.
    ASSERT_EQ(gelezen.FontCount(), 9);
    EXPECT_EQ(gelezen.GetColor(0), 0xFFFF);
    EXPECT_EQ(gelezen.GetFont(8), font);
    EXPECT_EQ(gelezen.StyleDefs().Items(8)->Name(), S("Mijn stijl"));
    EXPECT_EQ(OptieStroom(gelezen), OptieStroom(options));

    // Assign copies everything, by value.
    TPuntenModelOptions kopie;
    kopie.Assign(options);
    // The source changes after the copy was made; a copy that shared its fonts would now report
    // 20.
    options.GetFont(8).SetSize(20);
    EXPECT_EQ(kopie.GetFont(8).Size(), 9);
    // The comparison is with the loaded options, because the original has just been changed.
    EXPECT_EQ(OptieStroom(kopie), OptieStroom(gelezen));

    // A short file raises the read error and changes nothing.
    QFile kort(dir.filePath(S("kort.pmo")));
    ASSERT_TRUE(kort.open(QIODevice::WriteOnly));
    // The cut is at the very end, so nearly the whole block has been read when the error comes.
    // That the options are still the same afterwards shows that nothing is taken over before the
    // read has succeeded.
    kort.write(inhoud.left(inhoud.size() - 3));
    kort.close();
    TPuntenModelOptions ongewijzigd;
    const QByteArray voor = OptieStroom(ongewijzigd);
    EXPECT_TRUE(Melding<EQumoError>([&] { ongewijzigd.LoadFromFile(kort.fileName()); })
                    .startsWith(S("Ongeldige gegevensstroom")));
    EXPECT_EQ(OptieStroom(ongewijzigd), voor);

    // A file that is not there is a different error from a short one. The check covers the start
    // of the text, up to and including the file name.
    EXPECT_TRUE(Melding([&] { ongewijzigd.LoadFromFile(dir.filePath(S("weg.pmo"))); })
                    .startsWith(S("Cannot open file \"") + dir.filePath(S("weg.pmo"))));
}

TEST(PuntenModelOpties, StdStyleIndexNames)
{
    const char* namen[] = {"fiBlok", "fiVak", "fiVakOnderdeel", "fiPunt", "fiPeriode", "fiTotaal", "fiTekort",
                           "fiOpmerking"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Puntenmodel::StdStyleIndexNames(i), S(namen[i]));
    // An index outside 0..7, on either side, gives the name of the normal point style instead of
    // an error.
    EXPECT_EQ(Puntenmodel::StdStyleIndexNames(8), S("fiPunt"));
    EXPECT_EQ(Puntenmodel::StdStyleIndexNames(-1), S("fiPunt"));
}

// ====================================================================== grid build

TEST(PuntenModelBouw, ColumnsByOptions)
{
    // A name in brackets is the scaled column that directly follows its period or total. W1, a
    // weight total, and O1, a remark total, have none, so these eight columns come from five
    // periods.
    const QStringList perioden = {S("per P1"), S("[per P1]"), S("per L1"), S("[per L1]"), S("tot T1"),
                                  S("[tot T1]"), S("tot W1"), S("opm O1")};
    struct TGeval
    {
        TVakOptions Opties;
        QStringList Voor;
    };
    // The code column comes before the name column, and without either of them P1 is column 0.
    // Fixed column numbers elsewhere in these tests therefore depend on the options given to
    // Koppel.
    const TGeval gevallen[] = {
        {{voOmschrijvingCol}, {S("naam")}},
        {{voCodeCol, voOmschrijvingCol}, {S("code"), S("naam")}},
        {{voCodeCol}, {S("code")}},
        {{}, {}},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Voor.join(S(",")).toStdString());
        TPuntenFixture fx;
        TPuntenModel model;
        fx.Koppel(model, g.Opties, {poCodeRow});
        fx.Bouw(model);
        EXPECT_EQ(KolomBeschrijving(model), g.Voor + perioden);
        for (int i = 0; i < model.Cols().Count(); ++i) {
            const TColDef* col = model.Cols().Items(i);
            // A scaled column has the ID of its period, so an ID does not identify a column by
            // itself; the column type is needed too. -1 marks a column without a period.
            EXPECT_EQ(col->ID(), col->PeriodeDef() != nullptr ? col->PeriodeDef()->ID() : -1);
        }
    }
}

TEST(PuntenModelBouw, RowsByOptions)
{
    struct TGeval
    {
        const char* Naam;
        TVakOptions Opties;
        TPeriodeOptions Perioden;
        QStringList Rijen;
    };
    // Each row is written as a letter, its code and, after "<", its parent. K and H are the header
    // rows with codes and descriptions, T the report total, B a block, V a subject and O a subject
    // part. K comes before H, and both come before the rest.
    const TGeval gevallen[] = {
        {"standaard", {voOmschrijvingCol}, {poCodeRow}, {S("K"), S("O:O11"), S("O:O12"), S("O:O21")}},
        {"totaal dwingt blok en vak af",
         {voTotaal},
         {poCodeRow},
         {S("K"), S("T:TOTRPT"), S("B:B1<TOTRPT"), S("V:V1<B1"), S("O:O11<V1"), S("O:O12<V1"), S("B:B2<TOTRPT"),
          S("V:V2<B2"), S("O:O21<V2")}},
        {"totaal uit vakonderdelen dwingt niets af",
         {voTotaal, voTotaalFromVakonderdelen},
         {poCodeRow},
         {S("K"), S("T:TOTRPT"), S("O:O11<TOTRPT"), S("O:O12<TOTRPT"), S("O:O21<TOTRPT")}},
        {"blok dwingt vak af",
         {voBlok},
         {},
         {S("B:B1"), S("V:V1<B1"), S("O:O11<V1"), S("O:O12<V1"), S("B:B2"), S("V:V2<B2"), S("O:O21<V2")}},
        {"blok uit vakonderdelen",
         {voBlok, voBlokFromVakonderdelen},
         {poCodeRow, poOmschrijvingRow},
         {S("K"), S("H"), S("B:B1"), S("O:O11<B1"), S("O:O12<B1"), S("B:B2"), S("O:O21<B2")}},
        {"alleen vak",
         {voVak},
         {poOmschrijvingRow},
         {S("H"), S("V:V1"), S("O:O11<V1"), S("O:O12<V1"), S("V:V2"), S("O:O21<V2")}},
        {"totaal en blok uit vakonderdelen",
         {voTotaal, voTotaalFromVakonderdelen, voBlok, voBlokFromVakonderdelen},
         {},
         {S("T:TOTRPT"), S("B:B1<TOTRPT"), S("O:O11<B1"), S("O:O12<B1"), S("B:B2<TOTRPT"), S("O:O21<B2")}},
        {"alles onderaan",
         {voTotaal, voTotaalOnderaan, voBlok, voBlokOnderaan, voVak, voVakOnderaan},
         {poCodeRow},
         {S("K"), S("O:O11<V1"), S("O:O12<V1"), S("V:V1<B1"), S("B:B1<TOTRPT"), S("O:O21<V2"), S("V:V2<B2"),
          S("B:B2<TOTRPT"), S("T:TOTRPT")}},
    };
    // The rule behind the forced rows: a total adds up the level below it, so voTotaal brings in
    // blocks and voBlok brings in subjects. The FromVakonderdelen options take the parts directly
    // and lift that need. If blocks are shown as well, the parts still hang under their block and
    // not under the total.
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TPuntenFixture fx;
        TPuntenModel model;
        fx.Koppel(model, g.Opties, g.Perioden);
        fx.Bouw(model);
        EXPECT_EQ(RijBeschrijving(model), g.Rijen);
        // Header rows and description columns get cells as well, so an index is simply a matter of
        // columns times rows.
        EXPECT_EQ(model.CellCount(), model.Cols().Count() * model.Rows().Count());
    }
}

TEST(PuntenModelBouw, ReportTotalRowAndChildOrder)
{
    TPuntenFixture fx;
    TPuntenModel model;
    // Set before the build, since the total row has no subject item to take a scale from and shows
    // this value as its own.
    model.Options().SetTotaalSchaal(50);
    fx.Koppel(model, {voTotaal, voTotaalOnderaan, voTotaalFromVakonderdelen, voBlok, voBlokOnderaan, voVak},
              {});
    fx.Bouw(model);
    // The total is looked up as the last row because voTotaalOnderaan puts it below the others.
    const TRowDef* totaal = model.Rows().Items(model.Rows().Count() - 1);
    ASSERT_EQ(totaal->RowType(), rdtRapportTotaal);
    EXPECT_EQ(totaal->OwnCode(), S("TOTRPT"));
    EXPECT_EQ(totaal->OwnOmschrijving(), S("Totaal rapport"));
    EXPECT_EQ(totaal->OwnSchaal(), 50);
    EXPECT_EQ(totaal->ID(), -1);
    EXPECT_TRUE(totaal->FromVakOnderdelen());
    // Moved to the end, the rows keep the children they were built with.
    EXPECT_EQ(Kinderen(*totaal), (QStringList{S("B1"), S("B2")}));
    const TRowDef* blok1 = model.Rows().FindRowByBlokDef(fx.Blok1);
    ASSERT_NE(blok1, nullptr);
    // A block row has the ID of its block. The total above has -1, as there is no item behind it.
    EXPECT_EQ(blok1->ID(), 100);
    EXPECT_EQ(blok1->VakDef(), fx.Blok1);
    EXPECT_FALSE(blok1->FromVakOnderdelen());
    EXPECT_EQ(Kinderen(*blok1), QStringList{S("V1")});
    EXPECT_EQ(Kinderen(*model.Rows().FindRowByVakDef(fx.V1)), (QStringList{S("O11"), S("O12")}));
    // The rows are V1, O11, O12, B1, V2, O21, B2, TOTRPT, so O21 has index 5. RowNr counts from 1
    // and gives 6.
    EXPECT_EQ(model.Rows().IndexOfVakOnderdeelDef(fx.O21), 5);
    EXPECT_EQ(model.Rows().FindRowByVakOnderdeelDef(fx.O21)->RowNr(), 6);
}

TEST(PuntenModelBouw, NoScaledColumnBehindAWeightTotal)
{
    TPuntenFixture fx;
    TPuntenModel model;
    fx.Koppel(model);
    fx.Bouw(model);
    // With the default options the columns are naam, P1, [P1], L1, [L1], T1, [T1], W1, O1: the one
    // after W1 must be O1 and not a scaled W1.
    const int w1 = model.Cols().IndexOfPeriode(fx.W1);
    ASSERT_GE(w1, 0);
    EXPECT_EQ(model.Cols().Items(w1)->ColType(), cdtTotaal);
    EXPECT_EQ(model.Cols().Items(w1 + 1)->PeriodeDef(), fx.O1);
    EXPECT_EQ(model.Cols().IndexOfPeriode(fx.W1, {cdtScaledTotaal}), -1);
    // The highest index wins; a type filter narrows it.
    EXPECT_EQ(model.Cols().IndexOfPeriode(fx.P1), 2);
    EXPECT_EQ(model.Cols().IndexOfPeriode(fx.P1, {cdtPeriode}), 1);
    // T1 has columns, but not of this type. FindColByPeriode answers that with null, where
    // ColByPeriode raises an exception.
    EXPECT_EQ(model.Cols().FindColByPeriode(fx.T1, {cdtPeriode}), nullptr);
}

TEST(PuntenModelBouw, ColByPeriodeRaisesThePlainException)
{
    TPuntenFixture fx;
    TPuntenModel model;
    fx.Koppel(model);
    fx.Bouw(model);
    try {
        // A null period is legal to ask for: it matches no column, and the message then says <NIL>
        // in place of a code.
        model.Cols().ColByPeriode(nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Geen kolom voor periode <NIL> gevonden."));
        // The catch would also accept a derived class. typeid on the reference gives the actual
        // type, so this line fails if ColByPeriode starts raising EPuntenModel.
        EXPECT_EQ(typeid(e), typeid(Exception));
    }
    EXPECT_EQ(Melding([&] { model.Cols().ColByPeriode(fx.T1, {cdtPeriode}); }),
              S("Geen kolom voor periode T1 gevonden."));
    EXPECT_EQ(model.Cols().ColByPeriode(fx.T1, {cdtTotaal})->ColType(), cdtTotaal);
}

TEST(PuntenModelBouw, ParentsAndWeighedRows)
{
    TPuntenFixture fx;
    // The two weights differ, 3 for the part and 2 for its subject, so that a product can be told
    // from either factor.
    fx.O11->SetWeging(3);
    fx.V1->SetWeging(2);
    TPuntenModel model;
    fx.Koppel(model, {voTotaal, voBlok, voVak}, {});
    fx.Bouw(model);
    TRowDef* totaal = model.Rows().Items(0);

    const auto lijst = [](const TWeighedRows& rows) {
        QStringList result;
        for (int i = 0; i < rows.Count(); ++i)
            result << rows.Items(i)->RowDef()->Code() + S(":") + QString::number(rows.Items(i)->Weight());
        return result;
    };
    TWeighedRows rows;
    totaal->GetSubRows(rows);
    // These are the direct children with their own weights. The weights further down, at V1 and
    // O11, play no part.
    EXPECT_EQ(lijst(rows), (QStringList{S("B1:1"), S("B2:1")}));
    rows.Clear();
    totaal->GetVakOnderdeelRows(rows, -1);
    // With -1 each part counts with its own weight alone.
    EXPECT_EQ(lijst(rows), (QStringList{S("O11:3"), S("O12:1"), S("O21:1")}));
    rows.Clear();
    totaal->GetVakOnderdeelRows(rows, 1);
    // With 1 the weights of the rows above are multiplied in: O11 is 3 * 2 = 6 and O12 is 1 * 2 =
    // 2, while O21 stays 1 because V2 has weight 1.
    EXPECT_EQ(lijst(rows), (QStringList{S("O11:6"), S("O12:2"), S("O21:1")}));

    TRowDef* o12 = model.Rows().FindRowByVakOnderdeelDef(fx.O12);
    // SetParent moves the row: it leaves the child list of the old parent and goes to the end of
    // the new one, after O21. A null parent takes it out of the list without putting it anywhere
    // else.
    o12->SetParent(model.Rows().FindRowByVakDef(fx.V2));
    EXPECT_EQ(Kinderen(*model.Rows().FindRowByVakDef(fx.V1)), QStringList{S("O11")});
    EXPECT_EQ(Kinderen(*model.Rows().FindRowByVakDef(fx.V2)), (QStringList{S("O21"), S("O12")}));
    o12->SetParent(nullptr);
    EXPECT_EQ(Kinderen(*model.Rows().FindRowByVakDef(fx.V2)), QStringList{S("O21")});
}

// ====================================================================== checks

TEST(PuntenModelControle, CheckOptionsWithABuisPointTotal)
{
    struct TGeval
    {
        TVakOptions Opties;
        bool EenBlok;
        const char* Melding;
    };
    // Both voBlok and voVak must be set themselves. With voVak and voTotaal a build would add the
    // blocks on its own, but the check looks at the options as given and still refuses. The report
    // total is required as soon as there is more than one block.
    const TGeval gevallen[] = {
        {{}, false, "Bij gebruik van buispunten moeten vak en vakkenblok getoond worden"},
        {{voBlok}, false, "Bij gebruik van buispunten moeten vak en vakkenblok getoond worden"},
        {{voVak, voTotaal}, false, "Bij gebruik van buispunten moeten vak en vakkenblok getoond worden"},
        {{voBlok, voVak}, false,
         "Bij gebruik van buispunten moet rapporttotaal getoond worden indien meer dan 1 vakkenblok"},
        {{voBlok, voVak, voTotaal}, false, "<geen fout>"},
        {{voBlok, voVak}, true, "<geen fout>"},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Melding);
        TPuntenFixture fx(true);
        // Removing the second block leaves one, and then the report total is no longer required.
        if (g.EenBlok)
            fx.Vakken.VakkenBlokken().Delete(1);
        TPuntenModel model;
        fx.Koppel(model, g.Opties, {poCodeRow});
        EXPECT_EQ(Melding<EPuntenModel>([&] { model.CheckOptions(); }), S(g.Melding));
        // The check reports and does not repair: the options are the same afterwards, also when it
        // raised an error.
        EXPECT_EQ(model.Options().VakOptions(), g.Opties);
    }
    // Without a buis-point total every combination passes.
    TPuntenFixture fx;
    TPuntenModel model;
    fx.Koppel(model, {}, {});
    EXPECT_NO_THROW(model.CheckOptions());
}

TEST(PuntenModelControle, IndexesOutsideTheGrid)
{
    TPuntenFixture fx;
    TPuntenModel model;
    fx.Koppel(model);
    fx.Bouw(model);
    // The numbers in the messages below follow from these two counts. The highest valid index is
    // one less, so 9 columns give [0..8] and 4 rows give [0..3].
    ASSERT_EQ(model.Cols().Count(), 9);
    ASSERT_EQ(model.Rows().Count(), 4);
    EXPECT_EQ(Melding<EPuntenModel>([&] { model.GetCell(9, 0); }),
              S("Kolom 9 ligt niet in het bereik van geldige waarden [0..8]."));
    EXPECT_EQ(Melding<EPuntenModel>([&] { model.GetCell(-1, 0); }),
              S("Kolom -1 ligt niet in het bereik van geldige waarden [0..8]."));
    EXPECT_EQ(Melding<EPuntenModel>([&] { model.GetCell(0, 4); }),
              S("Rij 4 ligt niet in het bereik van geldige waarden [0..3]."));
    // The column comes first, then the row: (3, 2) is L1 and O12. In the cell name the column is a
    // letter from A and the row counts from 1, hence D3.
    TCellDef* cell = model.GetCell(3, 2);
    EXPECT_EQ(cell->Col(), 3);
    EXPECT_EQ(model.GetCell(3, 2), cell);
    EXPECT_EQ(cell->Row(), 2);
    EXPECT_EQ(cell->CellStr(), S("D3"));
    EXPECT_EQ(cell->Periode(), fx.L1);
    EXPECT_EQ(cell->Vak(), fx.O12);

    // Columns built again without new cells: no cell is handed out and no
    // stream is written that could not be read back.
    model.BuildCols();
    // BuildCols replaced the nine columns and this makes ten, while the cells are still those of
    // the old grid. After a change to columns or rows, BuildCells must run before a cell is used
    // or the model is saved.
    model.Cols().AddCol();
    EXPECT_TRUE(Melding<EPuntenModel>([&] { model.GetCell(0, 0); }).startsWith(S("Interne fout: ")));
    EXPECT_TRUE(Melding<EPuntenModel>([&] { ModelStroom(model); }).startsWith(S("Interne fout: ")));
    model.BuildCells();
    // Four rows of ten: the cells are made anew for the present size of the grid.
    EXPECT_EQ(model.CellCount(), 10 * 4);
}

TEST(PuntenModelControle, ResultCell)
{
    TPuntenFixture fx;
    TPuntenModel model;
    // Before anything is set the result cell is the top left one, although SetResultaatCel refuses
    // header rows and description columns.
    EXPECT_EQ(model.ResultaatCel(), QPoint(0, 0));
    fx.Koppel(model, {voTotaal, voBlok, voVak, voOmschrijvingCol}, {poCodeRow});
    fx.Bouw(model);
    // Columns: naam, P1, [P1], L1, [L1], T1, [T1], W1, O1.
    // Rows: K, TOTRPT, B1, V1, O11, O12, B2, V2, O21.
    const QPoint geldig[] = {{1, 4}, {2, 1}, {5, 2}, {6, 3}};
    // x is the column and y the row. Accepted are a numeric period, a sum total and the scaled
    // column of either, in a total, block, subject or part row.
    for (const QPoint& p : geldig) {
        model.SetResultaatCel(p);
        EXPECT_EQ(model.ResultaatCel(), p);
    }
    struct TGeval
    {
        QPoint Cel;
        const char* Naam;
    };
    const TGeval ongeldig[] = {
        {{1, 0}, "B1"},  // header row
        {{0, 4}, "A5"},  // description column
        {{3, 4}, "D5"},  // list period
        {{7, 4}, "H5"},  // weight total: no shortages
        {{8, 4}, "I5"},  // remark total
        {{9, 4}, "J5"},  // outside the grid
    };
    for (const TGeval& g : ongeldig) {
        SCOPED_TRACE(g.Naam);
        EXPECT_EQ(Melding<EPuntenModel>([&] { model.SetResultaatCel(g.Cel); }),
                  S("Cell ") + S(g.Naam) + S(" is geen geldige cel voor het totaal"));
        // A refused cell leaves the last accepted one, (6, 3), in place.
        EXPECT_EQ(model.ResultaatCel(), QPoint(6, 3));
    }
    // The pair (-1, -1) is accepted although it lies outside the grid, unlike (9, 4) above.
    model.SetResultaatCel({-1, -1});
    EXPECT_EQ(model.ResultaatCel(), QPoint(-1, -1));
}

// ====================================================================== resolving

namespace {

// Columns: naam, P1 (20), [P1], L1 (relative, 2), [L1], T1, [T1], W1, O1.
// Rows: K, TOTRPT (own scale 50), B1, V1, O11 (scale 10), O12, B2, V2, O21.
struct TSchaalModel
{
    // The model keeps pointers to periods and subjects of the fixture. Members are destroyed in
    // reverse order, so the fixture has to stand before the model to outlive it.
    TPuntenFixture Fx;
    TPuntenModel Model;
    TSchaalModel()
    {
        Fx.L1->SetRelatief(true);
        Fx.L1->SetSchaal(2);
        Fx.O11->SetSchaal(10);
        Model.Options().SetTotaalSchaal(50);
        Fx.Koppel(Model, {voTotaal, voBlok, voVak, voOmschrijvingCol}, {poCodeRow});
        Fx.Bouw(Model);
    }
};

} // namespace

TEST(PuntenModelWaarden, ScalesTable)
{
    struct TGeval
    {
        const char* Naam;
        std::function<void(TSchaalModel&)> Aanpassing;
        int Col, Row, Verwacht;
    };
    // An ordinary column decides the scale alone. A relative one multiplies by the row: 2 * 10 =
    // 20 for O11, 2 * 100 = 200 for O12, which has no scale of its own, and 2 * 50 = 100 for the
    // total. A column without a period counts as 100, or as factor 1 when relative, giving 1 * 10
    // = 10.
    const TGeval gevallen[] = {
        {"kolom van de periode", nullptr, 1, 4, 20},
        {"relatieve kolom maal de rij", nullptr, 3, 4, 20},
        {"relatieve kolom, rij zonder eigen schaal", nullptr, 3, 5, 200},
        {"rapporttotaal neemt de kolom", nullptr, 1, 1, 20},
        {"rapporttotaal in een relatieve kolom", nullptr, 3, 1, 100},
        {"rapporttotaal negeert de periode",
         [](TSchaalModel& m) {
             // The option is switched on after the build and nothing is built again, so the scale
             // must be worked out at each request. The total then uses its own 50 and skips the
             // column, relative or not.
             auto o = m.Model.Options().VakOptions();
             m.Model.Options().SetVakOptions(o.insert(voTotaalIgnorePeriodeSchaal));
         },
         1, 1, 50},
        {"negeren geldt ook in een relatieve kolom",
         [](TSchaalModel& m) {
             auto o = m.Model.Options().VakOptions();
             m.Model.Options().SetVakOptions(o.insert(voTotaalIgnorePeriodeSchaal));
         },
         3, 1, 50},
        {"negeren geldt niet voor andere rijen",
         [](TSchaalModel& m) {
             auto o = m.Model.Options().VakOptions();
             m.Model.Options().SetVakOptions(o.insert(voTotaalIgnorePeriodeSchaal));
         },
         1, 4, 20},
        {"eigen kolomschaal", [](TSchaalModel& m) { m.Model.Cols().Items(1)->SetSchaal(7); }, 1, 4, 7},
        {"eigen relatief uit", [](TSchaalModel& m) { m.Model.Cols().Items(3)->SetRelatief(false); }, 3, 4, 2},
        {"eigen rijschaal", [](TSchaalModel& m) { m.Model.Rows().Items(5)->SetSchaal(30); }, 3, 5, 60},
        {"kolom zonder periode", nullptr, 0, 4, 100},
        {"relatieve kolom zonder periode: 1 maal de rij",
         [](TSchaalModel& m) { m.Model.Cols().Items(0)->SetRelatief(true); }, 0, 4, 10},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TSchaalModel m;
        // Cases without a change have an empty function, and calling that would throw
        // std::bad_function_call.
        if (g.Aanpassing)
            g.Aanpassing(m);
        // The model, the cell and the cell's format are three ways to the same number and must
        // agree, since each is used on its own.
        EXPECT_EQ(m.Model.GetSchaal(g.Col, g.Row), g.Verwacht);
        EXPECT_EQ(m.Model.GetCell(g.Col, g.Row)->Scale(), g.Verwacht);
        EXPECT_EQ(m.Model.GetCell(g.Col, g.Row)->Formatting().Scale(), g.Verwacht);
    }
}

TEST(PuntenModelWaarden, ScaleStoredOnlyWhenItDiffersOrIs100)
{
    TSchaalModel m;
    TCellDef* cell = m.Model.GetCell(1, 4); // resolves to 20
    // A value equal to what the position already gives is not stored: the cell keeps -1 and goes
    // on following its column. The next value, 30, differs and is stored.
    cell->Formatting().SetScale(20);
    EXPECT_EQ(cell->OwnScale(), -1);
    EXPECT_FALSE(cell->Formatting().SaveScale());
    cell->Formatting().SetScale(30);
    EXPECT_EQ(cell->OwnScale(), 30);
    EXPECT_TRUE(cell->Formatting().SaveScale());
    EXPECT_EQ(cell->Formatting().Scale(), 30);

    TCellDef* honderd = m.Model.GetCell(5, 4); // T1 resolves to 100
    ASSERT_EQ(honderd->Scale(), 100);
    honderd->Formatting().SetScale(100);
    // 100 is the exception: it is stored although T1 already gives 100, which fixes the cell at
    // that scale.
    EXPECT_EQ(honderd->OwnScale(), 100);

    TColDef* col = m.Model.Cols().Items(1);
    // Columns follow the same two rules through their own format object, measured against the 20
    // of the period.
    col->Formatting().SetScale(20);
    EXPECT_EQ(col->OwnSchaal(), -1);
    col->Formatting().SetScale(100);
    EXPECT_EQ(col->OwnSchaal(), 100);
    // Unlike for a cell, SaveScale of a column is false even though an own scale of 100 is set.
    EXPECT_FALSE(col->Formatting().SaveScale());

    // A cell without an own scale follows its column; one with keeps it.
    col->SetSchaal(40);
    EXPECT_EQ(m.Model.GetCell(1, 5)->Scale(), 40);
    EXPECT_EQ(cell->Scale(), 30);
    // Dropping the own properties removes the 30, and the cell shows the 40 that the column
    // received in the meantime.
    cell->ResetProperties();
    EXPECT_EQ(cell->Scale(), 40);
}

TEST(PuntenModelWaarden, WidthsCodesAndWeights)
{
    TSchaalModel m;
    // The width is the column's own if set, otherwise that of the period, otherwise 64. The period
    // is asked each time, so its 70 shows without a new build; column 0 has no period and stays at
    // 64.
    TColDef* p1 = m.Model.Cols().Items(1);
    EXPECT_EQ(p1->Width(), 64);
    m.Fx.P1->SetBreedte(70);
    EXPECT_EQ(p1->Width(), 70);
    p1->SetWidth(80);
    EXPECT_EQ(p1->Width(), 80);
    EXPECT_EQ(m.Model.Cols().Items(0)->Width(), 64);

    EXPECT_EQ(p1->Code(), S("P1"));
    EXPECT_EQ(p1->Omschrijving(), S("Periode 1"));
    p1->SetCode(S("EX"));
    EXPECT_EQ(p1->Code(), S("EX"));
    EXPECT_TRUE(p1->Modified());
    EXPECT_EQ(p1->ColStr(), S("B"));
    // Resetting drops the column's own values and does not copy anything: code and width come from
    // the period again, the width as 70 and not the initial 64.
    p1->ResetCol();
    EXPECT_EQ(p1->Code(), S("P1"));
    EXPECT_EQ(p1->Width(), 70);
    EXPECT_FALSE(p1->Modified());

    TRowDef* o11 = m.Model.Rows().Items(4);
    EXPECT_EQ(o11->Omschrijving(), S("Omschrijving O11"));
    o11->SetOmschrijving(S("Eigen"));
    o11->SetSchaal(5);
    EXPECT_EQ(o11->Omschrijving(), S("Eigen"));
    o11->ResetRow();
    EXPECT_EQ(o11->Omschrijving(), S("Omschrijving O11"));
    EXPECT_EQ(o11->Schaal(), 10);
    TRowDef* totaal = m.Model.Rows().Items(1);
    // The total has no subject item to fall back on, so a reset must restore its fixed code and
    // the scale from the options. Simply clearing its fields would leave it blank.
    totaal->ResetRow();
    EXPECT_EQ(totaal->Code(), S("TOTRPT"));
    EXPECT_EQ(totaal->Schaal(), 50);

    // A cell's weight is its own if set, otherwise that of the subject item in its row. The total
    // row has no item and counts as 1.
    m.Fx.O11->SetWeging(3);
    EXPECT_EQ(m.Model.GetCell(1, 4)->Weging(), 3);
    EXPECT_EQ(m.Model.GetCell(1, 1)->Weging(), 1);
    m.Model.GetCell(1, 4)->SetWeging(5);
    EXPECT_EQ(m.Model.GetCell(1, 4)->Weging(), 5);

    // A deliberation total marks its total and scaled columns.
    EXPECT_FALSE(m.Model.Cols().Items(5)->DeliberatiePunt());
    // The change is made on the period after the build and both columns show it at once: index 5
    // is T1 and 6 its scaled column.
    m.Fx.T1->TotaalDef().SetTotaalType(ttdeliberatiePunt);
    EXPECT_TRUE(m.Model.Cols().Items(5)->DeliberatiePunt());
    EXPECT_TRUE(m.Model.Cols().Items(6)->DeliberatiePunt());
}

TEST(PuntenModelWaarden, FormatChainCellColumnModel)
{
    TSchaalModel m;
    TCellDef* cell = m.Model.GetCell(1, 4);
    TCellDef* buur = m.Model.GetCell(3, 4);
    EXPECT_EQ(cell->Formatting().Decimals(), 2);
    EXPECT_EQ(cell->Formatting().ShortageLevel(), 50);
    EXPECT_EQ(cell->Formatting().DelibIndicator(), S("***"));

    // A format value is looked up in the cell, then in its column, then in the model options. One
    // decimal on column 1 reaches the cell there but not its neighbour in column 3, which keeps
    // the model's 2.
    m.Model.Cols().Items(1)->Formatting().SetDecimals(1);
    m.Model.Cols().Items(1)->Formatting().SetShowShortage(true);
    EXPECT_EQ(cell->Formatting().Decimals(), 1);
    EXPECT_TRUE(cell->Formatting().ShowShortage());
    EXPECT_EQ(buur->Formatting().Decimals(), 2);
    EXPECT_FALSE(buur->Formatting().ShowShortage());

    // Zero decimals is a real value and must not be taken for "not set", which would give the
    // column's 1.
    cell->Formatting().SetDecimals(0);
    EXPECT_EQ(cell->Formatting().Decimals(), 0);
    // Neither cell nor column sets this text, so a later change to the options still comes
    // through.
    m.Model.Options().Formatting().SetScaleSep(S("|"));
    EXPECT_EQ(cell->Formatting().ScaleSep(), S("|"));
    // This looks at the cell's own values. The neighbour also displays a changed separator, but it
    // comes from the options and does not count.
    EXPECT_TRUE(cell->PropsModified());
    EXPECT_FALSE(buur->PropsModified());
}

TEST(PuntenModelWaarden, HavePuntWithLimitedEvaluation)
{
    TSchaalModel m;
    // A point disappears when both the period and the part are limited. One of the two is not
    // enough, as L1 and O11 in the table show.
    m.Fx.P1->SetBeperkteEvaluatie(true);
    m.Fx.O12->SetBeperkteEvaluatie(true);
    struct TGeval
    {
        int Col, Row;
        bool Punt, Numeriek;
    };
    const TGeval gevallen[] = {
        {1, 4, true, true},   // O11 in P1
        {1, 5, false, false}, // O12 is limited in a limited period
        {2, 5, false, false}, // its scaled column too
        {3, 5, true, false},  // L1 is not limited, but a list
        {1, 3, true, true},   // subject row
        {1, 1, true, true},   // report total (no item)
        {1, 0, false, false}, // header row
        {0, 4, false, false}, // column without period
        {5, 4, true, true},   // sum total
        {7, 4, true, true},   // weight total
        {8, 4, true, false},  // remark total
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Col << "," << g.Row);
        // HavePunt tells whether there is a point at all, NumerischPunt whether it is a number. A
        // list period or a remark total has a point that is not numeric.
        EXPECT_EQ(m.Model.HavePunt(g.Col, g.Row), g.Punt);
        EXPECT_EQ(m.Model.GetCell(g.Col, g.Row)->NumerischPunt(), g.Numeriek);
    }
    EXPECT_FALSE(TPuntenModel::HavePunt(m.Fx.P1, m.Fx.O12));
    EXPECT_TRUE(TPuntenModel::HavePunt(m.Fx.P1, m.Fx.V1));
    // A missing period or item cannot be limited, so either null counts as having a point.
    EXPECT_TRUE(TPuntenModel::HavePunt(nullptr, m.Fx.O12));
    EXPECT_TRUE(TPuntenModel::HavePunt(m.Fx.P1, nullptr));

    // A cell: an own formula always has a point; otherwise its period and item
    // decide, and a missing one counts as a point.
    TCellDef* beperkt = m.Model.GetCell(1, 5);
    EXPECT_FALSE(beperkt->HavePunt());
    // The formula gives this cell a point of its own, even though its period and part are both
    // limited.
    beperkt->SetFormula(S("10"));
    EXPECT_TRUE(beperkt->HavePunt());
    // The cell in the header row says true because it has no item, while the model's HavePunt for
    // the same position, (1, 0), says false. The two cannot be swapped.
    EXPECT_TRUE(m.Model.GetCell(1, 0)->HavePunt());
}

TEST(PuntenModelWaarden, ModifiedQueries)
{
    TSchaalModel m;
    EXPECT_FALSE(m.Model.CellsModified());
    // A shortage formula counts as a formula and not as a property, and the queries per column see
    // no further than their own column.
    m.Model.GetCell(2, 4)->SetTekortFormula(S("True"));
    EXPECT_TRUE(m.Model.ColFormulasModified(2));
    EXPECT_FALSE(m.Model.ColFormulasModified(1));
    EXPECT_TRUE(m.Model.CellFormulasModified());
    EXPECT_FALSE(m.Model.CellPropsModified());
    EXPECT_TRUE(m.Model.ColModified(2));

    // A weight is the opposite case: a property and not a formula.
    m.Model.GetCell(3, 3)->SetWeging(2);
    EXPECT_TRUE(m.Model.ColPropsModified(3));
    EXPECT_FALSE(m.Model.ColFormulasModified(3));
    EXPECT_TRUE(m.Model.CellPropsModified());

    // ResetCell clears both kinds, after which the whole model counts as unmodified again.
    m.Model.GetCell(2, 4)->ResetCell();
    m.Model.GetCell(3, 3)->ResetCell();
    EXPECT_FALSE(m.Model.CellsModified());
    // An own format value counts as a property too, also when the cell has no weight or scale of
    // its own.
    m.Model.GetCell(4, 4)->Formatting().SetShortageLevel(40);
    EXPECT_TRUE(m.Model.ColPropsModified(4));
}

// ====================================================================== stream

namespace {

// A model with something of its own in every place the stream keeps.
void VulEigenWaarden(TPuntenFixture& fx, TPuntenModel& model)
{
    fx.Koppel(model, {voTotaal, voBlok, voVak, voOmschrijvingCol, voVertikaalMetWegingModel},
              {poCodeRow, poOmschrijvingRow});
    model.Options().SetCommonCode(S("Const A = 1;"));
    // The steps are done one by one because a custom row and column are still to be added.
    // BuildCells makes cells for the rows and columns that exist at that moment, so it comes last.
    model.BuildCols();
    model.BuildRows();

    TRowDef* o11 = model.Rows().FindRowByVakOnderdeelDef(fx.O11);
    o11->SetCode(S("X11"));
    o11->SetOmschrijving(S("Eigen Ré"));
    o11->SetSchaal(25);
    // The height is the one value set here that the stream leaves out; it loads as 0.
    o11->SetHeight(30);
    o11->SetUseAllWeights(true);
    // A formula is kept for a custom row or column and lost for the others. This one and the one
    // on P1 must load as empty, those on EXTRA and C must come back.
    model.Rows().FindRowByVakOnderdeelDef(fx.O12)->SetFormula(S("niet bewaard"));
    TRowDef* extra = model.Rows().AddRow();
    extra->SetRowType(rdtCustom);
    extra->SetCode(S("EXTRA"));
    extra->SetFormula(S("1+1"));

    TColDef* p1 = model.Cols().Items(1);
    p1->SetWidth(80);
    p1->SetRelatief(true);
    p1->SetSchaal(5);
    p1->SetFormula(S("niet bewaard"));
    p1->Formatting().SetDecimals(1);
    p1->Formatting().SetSkipZero(true);
    // An explicit "false" is something else than nothing set, so the stream has to keep three
    // states: true, false and unassigned.
    model.Cols().Items(3)->SetRelatief(false);
    TColDef* c = model.Cols().AddCol();
    c->SetColType(cdtCustom);
    c->SetCode(S("C"));
    c->SetFormula(S("Result:=2"));

    model.BuildCells();
    TCellDef* cell = model.GetCell(1, o11->Index());
    cell->SetFormula(S("PUNT('O11','P1')"));
    cell->SetStyleFormula(S("fiTekort"));
    cell->SetTekortFormula(S("True"));
    cell->SetWeging(3);
    cell->SetScale(40);
    cell->Formatting().SetShortageCharBefore(S("("));
    cell->Formatting().SetShortageAfterRound(true);
    // Position (5, 1) already gives 100 without this, so a stream that skipped values equal to the
    // resolved one would lose it.
    model.GetCell(5, 1)->SetScale(100);
    // Two header rows come first here, so row 2 is the report total and column 5 is T1. The
    // position is checked against the grid, hence after the build.
    model.SetResultaatCel({5, 2});
}

} // namespace

TEST(PuntenModelStroom, SaveAndLoadKeepEverythingButRowHeights)
{
    TPuntenFixture fx;
    TPuntenModel bron;
    VulEigenWaarden(fx, bron);
    const QByteArray stroom = ModelStroom(bron);
    EXPECT_EQ(stroom.left(4), HexUitTekst("04000000"));

    TPuntenModel kopie;
    // The definitions are attached before loading, because the load looks up periods and subjects
    // by ID. Without them the columns and rows stay unbound.
    kopie.Cols().SetPeriodeDefs(&fx.Periodes);
    kopie.Rows().SetVakkenModel(&fx.Vakken);
    LaadModel(kopie, stroom);
    // Saving the copy again must give the same bytes, which covers fields that are not checked
    // separately below.
    EXPECT_EQ(ModelStroom(kopie), stroom);

    EXPECT_EQ(KolomBeschrijving(kopie), KolomBeschrijving(bron));
    EXPECT_EQ(RijBeschrijving(kopie), RijBeschrijving(bron));
    EXPECT_EQ(kopie.Options().VakOptions(), bron.Options().VakOptions());
    EXPECT_EQ(kopie.Options().CommonCode(), S("Const A = 1;"));

    TRowDef* o11 = kopie.Rows().FindRowByVakOnderdeelDef(fx.O11);
    ASSERT_NE(o11, nullptr);
    EXPECT_EQ(o11->VakDef(), fx.O11);
    EXPECT_EQ(o11->Code(), S("X11"));
    EXPECT_EQ(o11->Omschrijving(), S("Eigen Ré"));
    EXPECT_EQ(o11->OwnSchaal(), 25);
    EXPECT_TRUE(o11->UseAllWeights());
    EXPECT_EQ(o11->Height(), 0);
    EXPECT_TRUE(kopie.Rows().FindRowByVakOnderdeelDef(fx.O12)->Formula().isEmpty());
    TRowDef* extra = kopie.Rows().Items(kopie.Rows().Count() - 1);
    EXPECT_EQ(extra->RowType(), rdtCustom);
    EXPECT_EQ(extra->Formula(), S("1+1"));
    EXPECT_EQ(extra->Parent(), nullptr);
    EXPECT_EQ(kopie.Rows().Items(2)->Code(), S("TOTRPT"));
    // The total gets its scale from the options, where it was left at 0.
    EXPECT_EQ(kopie.Rows().Items(2)->OwnSchaal(), 0);

    TColDef* p1 = kopie.Cols().Items(1);
    EXPECT_EQ(p1->PeriodeDef(), fx.P1);
    EXPECT_EQ(p1->OwnWidth(), 80);
    // P1 was set to relative, column 3 to not relative, and column 5 was never touched.
    EXPECT_EQ(p1->OwnRelatief(), ubTrue);
    EXPECT_EQ(kopie.Cols().Items(3)->OwnRelatief(), ubFalse);
    EXPECT_EQ(kopie.Cols().Items(5)->OwnRelatief(), ubUnassigned);
    EXPECT_EQ(p1->OwnSchaal(), 5);
    EXPECT_TRUE(p1->Formula().isEmpty());
    EXPECT_EQ(p1->Formatting().OwnDecimals(), 1);
    EXPECT_TRUE(p1->Formatting().SkipZero());
    TColDef* c = kopie.Cols().Items(kopie.Cols().Count() - 1);
    EXPECT_EQ(c->ColType(), cdtCustom);
    EXPECT_EQ(c->Formula(), S("Result:=2"));
    EXPECT_EQ(c->PeriodeDef(), nullptr);

    TCellDef* cell = kopie.GetCell(1, o11->Index());
    EXPECT_EQ(cell->OwnFormula(), S("PUNT('O11','P1')"));
    EXPECT_EQ(cell->OwnStyleFormula(), S("fiTekort"));
    EXPECT_EQ(cell->OwnTekortFormula(), S("True"));
    EXPECT_EQ(cell->OwnWeging(), 3);
    EXPECT_EQ(cell->OwnScale(), 40);
    EXPECT_EQ(cell->Formatting().ShortageCharBefore(), S("("));
    EXPECT_TRUE(cell->Formatting().ShortageAfterRound());
    // The cell has no decimals of its own: this 1 comes from column P1, so the lookup through the
    // column also works after loading.
    EXPECT_EQ(cell->Formatting().Decimals(), 1);
    // An own scale equal to what the position resolves to comes back too.
    EXPECT_EQ(kopie.GetCell(5, 1)->OwnScale(), 100);
    EXPECT_EQ(kopie.GetCell(2, 4)->OwnScale(), -1);
    EXPECT_EQ(kopie.ResultaatCel(), QPoint(5, 2));
}

TEST(PuntenModelStroom, LoadRebuildsParentsByTheScans)
{
    struct TGeval
    {
        const char* Naam;
        TVakOptions Opties;
        QStringList Totaal, Blok1, Vak1;
        bool ZelfdeOuders = true;
    };
    const TGeval gevallen[] = {
        // Parents above their children: scanned upwards, children top to bottom.
        {"boven", {voTotaal, voBlok, voVak}, {S("B1"), S("B2")}, {S("V1")}, {S("O11"), S("O12")}},
        // Parents below: scanned downwards, children bottom to top.
        {"onderaan",
         {voTotaal, voTotaalOnderaan, voBlok, voBlokOnderaan, voVak, voVakOnderaan},
         {S("B2"), S("B1")},
         {S("V1")},
         {S("O12"), S("O11")}},
        {"alleen totaal onderaan",
         {voTotaal, voTotaalOnderaan, voBlok, voVak},
         {S("B2"), S("B1")},
         {S("V1")},
         {S("O11"), S("O12")}},
        // The total collects the parts themselves; the subject rows claim
        // them as well, and the total keeps them.
        {"totaal uit onderdelen zonder blok",
         {voTotaal, voTotaalFromVakonderdelen, voVak},
         {S("O11"), S("O12"), S("O21")},
         {},
         {S("O11"), S("O12")},
         false},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TPuntenFixture fx;
        TPuntenModel bron;
        // Building links parents while making the rows, loading finds them afterwards by scanning
        // the row types. The two can differ in child order: built rows under a total at the bottom
        // are listed top to bottom, loaded ones bottom to top.
        fx.Koppel(bron, g.Opties, {poCodeRow});
        fx.Bouw(bron);
        TPuntenModel kopie;
        kopie.Cols().SetPeriodeDefs(&fx.Periodes);
        kopie.Rows().SetVakkenModel(&fx.Vakken);
        LaadModel(kopie, ModelStroom(bron));
        // This comparison covers each row's parent, not the order of the children. In the last
        // case the parents themselves differ from those of the build, so it is skipped.
        if (g.ZelfdeOuders) {
            EXPECT_EQ(RijBeschrijving(kopie), RijBeschrijving(bron));
        }

        const TRowDefs& rows = kopie.Rows();
        const TRowDef* totaal = nullptr;
        // The total is found by its type, since it stands at the top or at the bottom depending on
        // the options.
        for (int i = 0; i < rows.Count(); ++i)
            if (rows.Items(i)->RowType() == rdtRapportTotaal)
                totaal = rows.Items(i);
        ASSERT_NE(totaal, nullptr);
        EXPECT_EQ(Kinderen(*totaal), g.Totaal);
        // The last case has no block rows, so its empty list is not compared.
        if (const TRowDef* blok = rows.FindRowByBlokDef(fx.Blok1)) {
            EXPECT_EQ(Kinderen(*blok), g.Blok1);
        }
        EXPECT_EQ(Kinderen(*rows.FindRowByVakDef(fx.V1)), g.Vak1);
    }
}

TEST(PuntenModelStroom, ScansCollectUntilTheStopRow)
{
    TPuntenFixture fx;
    TPuntenModel model;
    fx.Koppel(model, {voBlok, voVak}, {poCodeRow});
    fx.Bouw(model);
    // K, B1, V1, O11, O12, B2, V2, O21
    QList<TRowDef*> list;
    // The scan starts at the row after the given index, so -1 begins at row 0. It returns the
    // index of the first row of the stop type and collects the rows of the other type passed on
    // the way.
    EXPECT_EQ(model.Rows().GetNextDefIndex(-1, rdtBlokTotaal, rdtVakOnderdeel, list), 1);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(model.Rows().GetNextDefIndex(1, rdtBlokTotaal, rdtVakOnderdeel, list), 5);
    EXPECT_EQ(list.size(), 2);
    list.clear();
    // No block follows B2, so the result is the row count, 8, and the parts up to the end are
    // collected. Callers can pass that 8 to the backward scan as its starting point.
    EXPECT_EQ(model.Rows().GetNextDefIndex(5, rdtBlokTotaal, rdtVakOnderdeel, list), 8);
    EXPECT_EQ(list.size(), 1);
    list.clear();
    EXPECT_EQ(model.Rows().GetPreviousVakIndex(8, list), 6);
    EXPECT_EQ(list.size(), 1);
    list.clear();
    // Backwards the result without a stop row is -1. The one collected row is K, at index 0.
    EXPECT_EQ(model.Rows().GetPreviousDefIndex(1, rdtVakTotaal, rdtColCode, list), -1);
    EXPECT_EQ(list.size(), 1);

    TRowDef* b2 = model.Rows().Items(5);
    QList<TRowDef*> kinderen = {model.Rows().Items(3), model.Rows().Items(4)};
    // The list is emptied and its rows are added in reverse: O11, O12 go in and O12, O11 follow
    // V2. That is why an upward scan, which meets the lowest row first, ends with children from
    // top to bottom, and a downward scan the other way round.
    b2->SetChildItems(kinderen);
    EXPECT_TRUE(kinderen.isEmpty());
    EXPECT_EQ(Kinderen(*b2), (QStringList{S("V2"), S("O12"), S("O11")}));
    EXPECT_EQ(model.Rows().Items(3)->Parent(), b2);
    // Only added: the subject row still lists them.
    EXPECT_EQ(Kinderen(*model.Rows().Items(2)), (QStringList{S("O11"), S("O12")}));
}

TEST(PuntenModelStroom, BindingByIdAndItsMessages)
{
    TPuntenFixture fx;
    TPuntenModel bron;
    fx.Koppel(bron, {voBlok, voVak, voOmschrijvingCol}, {poCodeRow});
    fx.Bouw(bron);

    // Loaded without period or subject model: nothing is bound.
    TPuntenModel kopie;
    // Loading succeeds without definitions; the IDs are kept, so that binding can still be done
    // later, as below.
    LaadModel(kopie, ModelStroom(bron));
    EXPECT_EQ(kopie.Cols().Items(1)->PeriodeDef(), nullptr);
    EXPECT_EQ(kopie.Rows().Items(1)->VakDef(), nullptr);

    TPeriodeDefs leeg;
    kopie.Cols().SetPeriodeDefs(&leeg);
    kopie.Cols().Items(1)->SetCode(S("X"));
    // With true an ID that is not found raises an error. The message carries the column's ID and
    // code, and the code is the X set above because there is no period to supply one.
    EXPECT_EQ(Melding<EPuntenModel>([&] { kopie.Cols().BindPeriodes(true); }),
              S("Internet fout: Geen periodedef voor kolom ID 11: X "));
    kopie.Cols().SetPeriodeDefs(&fx.Periodes);
    kopie.Cols().BindPeriodes(true);
    EXPECT_EQ(kopie.Cols().Items(1)->PeriodeDef(), fx.P1);
    // The name column has ID -1 and no period, and is passed over without an error.
    EXPECT_EQ(kopie.Cols().Items(0)->PeriodeDef(), nullptr);

    TVakkenModel anders;
    kopie.Rows().SetVakkenModel(&anders);
    // Row 0 is a header without an item, so the first row that cannot be found is block B1 with ID
    // 100. No code follows, as the unbound row has none.
    EXPECT_EQ(Melding<EPuntenModel>([&] { kopie.Rows().BindVakken(true); }),
              S("Interne fout: kon vakdef niet vinden voor rij met ID 100:  "));
    // With false the same missing items are accepted and the rows stay unbound.
    kopie.Rows().BindVakken(false);
    EXPECT_EQ(kopie.Rows().Items(2)->VakDef(), nullptr);
    kopie.Rows().SetVakkenModel(&fx.Vakken);
    kopie.Rows().BindVakken(true);
    EXPECT_EQ(kopie.Rows().Items(1)->VakDef(), fx.Blok1);
    EXPECT_EQ(kopie.Rows().Items(2)->VakDef(), fx.V1);
    EXPECT_EQ(kopie.Rows().Items(3)->VakDef(), fx.O11);
    // The code is not set on the row itself: it comes from the subject part, so it is available
    // again once the row is bound.
    EXPECT_EQ(kopie.Rows().Items(3)->Code(), S("O11"));
}

TEST(PuntenModelStroom, ABadStreamChangesNothing)
{
    // One column and one row: the stream ends with the cell count, one cell
    // of 26 bytes and the result cell.
    TPuntenModel klein;
    // Without options nothing is built; the one column and row are added by hand, which gives a
    // grid of a single cell and a stream whose tail has a known size.
    klein.Options().SetVakOptions({});
    klein.Options().SetPeriodeOptions({});
    klein.Cols().AddCol()->SetColType(cdtRowHeader);
    klein.Rows().AddRow()->SetRowType(rdtColHeader);
    klein.BuildCells();
    QByteArray stroom = ModelStroom(klein);
    // Counted from the end: 4 bytes for the cell count, 26 for the cell and 8 for the two numbers
    // of the result cell make 38.
    const qsizetype teller = stroom.size() - 38;
    // Guards the offset. If the size of a stored cell changes, the test stops here instead of
    // overwriting some other field.
    ASSERT_EQ(stroom.mid(teller, 4), HexUitTekst("01000000"));
    stroom.replace(teller, 4, HexUitTekst("02000000"));

    TPuntenFixture fx;
    TPuntenModel model;
    VulEigenWaarden(fx, model);
    // The model that must survive has values of its own in many places, so a partial load would
    // show in the comparison.
    const QByteArray voor = ModelStroom(model);
    // The cell count comes after the options, columns and rows in the stream. The error thus
    // arrives late, and an unchanged model shows that those parts were not yet taken over.
    EXPECT_EQ(Melding<EPuntenModel>([&] { LaadModel(model, stroom); }),
              S("Stream bevat 2 cellen, verwacht aantal cellen is 1"));
    EXPECT_EQ(ModelStroom(model), voor);

    // A stream that ends early raises the stream's read error.
    EXPECT_TRUE(Melding<EQumoError>([&] { LaadModel(model, voor.left(voor.size() - 5)); })
                    .startsWith(S("Ongeldige gegevensstroom")));
    EXPECT_EQ(ModelStroom(model), voor);
    // The height is not part of the stream, so the comparison above cannot see it. A model rebuilt
    // from its own stream would show 0 here.
    EXPECT_EQ(model.Rows().FindRowByVakOnderdeelDef(fx.O11)->Height(), 30);
}

TEST(PuntenModelStroom, BlobIsZlibAtTheDefaultLevel)
{
    TPuntenFixture fx;
    TPuntenModel bron;
    VulEigenWaarden(fx, bron);
    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("MU_MODEL"), TFieldType::ftBlob);
    ds.CreateDataSet();
    // A field can be written while its record is being inserted or edited, so the save stands
    // between Append and Post.
    ds.Append();
    bron.SaveToBlobField(*ds.FieldByName(S("MU_MODEL")));
    ds.Post();

    const QByteArray blob = ds.FieldByName(S("MU_MODEL"))->AsBytes();
    // 78 9C is the start of a zlib stream made at the default compression level. Another level or
    // a raw deflate stream would begin differently.
    EXPECT_EQ(blob.left(2), HexUitTekst("789c"));
    // Unpacked, the blob is exactly the plain model stream with its version number in front; the
    // field adds nothing of its own.
    EXPECT_EQ(Compression::Inflate(blob, 1 << 20), ModelStroom(bron));

    TPuntenModel kopie;
    kopie.Cols().SetPeriodeDefs(&fx.Periodes);
    kopie.Rows().SetVakkenModel(&fx.Vakken);
    kopie.LoadFromBlobField(*ds.FieldByName(S("MU_MODEL")));
    EXPECT_EQ(ModelStroom(kopie), ModelStroom(bron));
    // The blob load binds periods as the stream load does, provided the definitions were attached
    // first.
    EXPECT_EQ(kopie.Cols().Items(1)->PeriodeDef(), fx.P1);
}

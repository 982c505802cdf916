/*
 * Checks how TReportFile writes and reads a report definition: a version, a block count, then
 * blocks made of a type, a size and a payload, all integers little-endian. FillFull builds one
 * container with a value in each part, and its saved bytes are compared with the stored
 * volledig.arf, which then serves as input for loading, for the single-block readers and for
 * damaged input. TArf assembles definitions that SaveToStream would not produce, such as repeated
 * blocks or false sizes. Blocks and Types take saved bytes apart without using the reader under
 * test, so an error shared by writer and reader still shows.
 */
#include "Reportengine.Appreport.h"

#include "Reporttesthelpers.h"

#include "classes/Componenttext.h"
#include "comn/Qumoutils.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Reporttest::Bytes;
using Reporttest::ReadData;

namespace {

// Definition bytes put together by hand, field by field.
struct TArf
{
    QByteArray Data;
    // Appends four bytes in little-endian order whatever the host's own order is. Returns the
    // object itself so that fields can be chained in the order in which they stand in the file.
    TArf& I32(qint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        Data.append(b, 4);
        return *this;
    }
    // A text is its byte count followed by the bytes, with no terminator: Str("abc") gives 3, 0,
    // 0, 0, 'a', 'b', 'c'.
    TArf& Str(const QByteArray& s) { return I32(qint32(s.size())).Raw(s); }
    TArf& Raw(const QByteArray& s)
    {
        Data.append(s);
        return *this;
    }
    // The size is taken from the payload, so a block made here always agrees with itself. Cases
    // that need a false size write the type and the size with I32 instead.
    TArf& Block(qint32 type, const QByteArray& payload) { return I32(type).I32(qint32(payload.size())).Raw(payload); }
};

// Eight bytes, version 2 and the block count. The count is not checked against what is appended
// later, so the caller has to keep the two in step.
QByteArray Header(qint32 count)
{
    return TArf().I32(2).I32(count).Data;
}

// The caller owns the device, which is open and at position 0. The data must be set before open,
// because QBuffer ignores setData while it is open.
std::unique_ptr<QIODevice> Memory(const QByteArray& bytes)
{
    auto b = std::make_unique<QBuffer>();
    b->setData(bytes);
    b->open(QIODevice::ReadWrite);
    return b;
}

QByteArray Save(TReportFile& f)
{
    return Bytes([&](QIODevice& d) { f.SaveToStream(d); });
}

// Exceptions of LoadFromStream pass through to the caller; the tests on damaged input depend on
// that.
void Load(TReportFile& f, const QByteArray& bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    f.LoadFromStream(b);
}

// (type, size) of every block of a definition.
std::vector<std::pair<qint32, qint32>> Blocks(const QByteArray& bytes)
{
    // Expects a complete definition: the offsets are read without a length check, so only saved
    // bytes or the stored file belong here. The count stands at offset 4 and the first block head
    // at 8.
    std::vector<std::pair<qint32, qint32>> result;
    const qint32 count = qFromLittleEndian<qint32>(bytes.constData() + 4);
    qsizetype pos = 8;
    for (qint32 i = 0; i < count; ++i) {
        const qint32 type = qFromLittleEndian<qint32>(bytes.constData() + pos);
        const qint32 size = qFromLittleEndian<qint32>(bytes.constData() + pos + 4);
        result.emplace_back(type, size);
        // A block takes 8 bytes of head plus its payload, so one of size 8 that starts at 8 is
        // followed by the next at 24.
        pos += 8 + size;
    }
    // The last block has to end exactly where the bytes end, so leftover bytes or a count that is
    // too low fail here.
    EXPECT_EQ(pos, bytes.size());
    return result;
}

std::vector<qint32> Types(const QByteArray& bytes)
{
    std::vector<qint32> types;
    for (const auto& [type, size] : Blocks(bytes))
        types.push_back(type);
    return types;
}

// The device must be a non-null QBuffer, as the cast does not check it. data() returns the whole
// content and leaves the read position alone, so pos() can still be tested afterwards.
QByteArray Content(QIODevice* d)
{
    return static_cast<QBuffer*>(d)->data();
}

// The container that volledig.arf describes.
void FillFull(TReportFile& f, TStringList& rtf)
{
    TReportParam* p = f.Params().AddParam();
    p->SetParamType(ptSearch);
    p->SetName(QStringLiteral("LL_ID"));
    p->SetDescription(QStringLiteral("Leerling"));
    p->SetValue(QStringLiteral("42"));
    p->SetLookupName(QStringLiteral("LEERLING"));
    p = f.Params().AddParam();
    p->SetParamType(ptCombo);
    p->SetName(QStringLiteral("Sortering"));
    p->SetDescription(QStringLiteral("Sorteer op"));
    p->SetValue(QStringLiteral("naam"));
    p->SetElements(QStringList{QStringLiteral("naam"), QStringLiteral("klas")});
    p = f.Params().AddParam();
    p->SetParamType(ptDate);
    p->SetName(QStringLiteral("Datum"));
    p->SetDescription(QStringLiteral("Werkdatum"));
    p->SetValue(QStringLiteral("01/09/2024"));
    p = f.Params().AddParam(); // a template parameter is not written
    p->SetName(QStringLiteral("Sjabloon"));
    p->SetFromTemplate(true);

    f.SetPictureData(Memory(QByteArray::fromHex("89504e470d0a1a0a00ff")));
    // The line break splits this text into two strings, which is why the tests expect a Count of
    // 2. The last character is outside ASCII, so the text encoding is covered as well.
    rtf.SetText(QStringLiteral("{\\rtf1\\ansi Beste ouders,\r\nmet vriendelijke groeten é"));
    // The container refers to the caller's list, so rtf must still exist when f is saved.
    f.SetRTF(&rtf);
    f.SetReportStream(Memory("<?xml version=\"1.0\"?><Report/>"));
    f.ReportStream()->seek(5); // the whole stream is written, whatever its position

    f.Options().SetDataTypes({rdtSQL, rdtFile});
    f.Options().SetName(QStringLiteral("Klaslijst"));
    f.Options().SetAuthor(QStringLiteral("Secretariaat"));
    f.Options().SetVersion(QStringLiteral("1.2"));
    f.Options().SetDescription(QStringLiteral("Lijst per klas"));
    f.Options().SetCode(QStringLiteral("niet bewaard"));

    TReportData* d = f.ReportData().AddData();
    d->SetDataType(rdtSQL);
    d->SetName(QStringLiteral("Leerlingen"));
    d->SetDescription(QStringLiteral("Alle leerlingen"));
    d->SetSource(QStringLiteral("SELECT * FROM LEERLING"));
    // The first data set leaves Master, Enabled and the sort and filter fields at their defaults.
    // This one sets them all and names the first as its master, so both forms end up in the file.
    d = f.ReportData().AddData();
    d->SetDataType(rdtFile);
    d->SetName(QStringLiteral("Extra"));
    d->SetDescription(QStringLiteral("Uit bestand"));
    d->SetSource(QStringLiteral("extra.cds"));
    d->SetMaster(QStringLiteral("Leerlingen"));
    d->SetEnabled(false);
    d->SetSortFields(QStringLiteral("NAAM;VOORNAAM"));
    d->SetSortDescFields(QStringLiteral("NAAM"));
    d->SetFilterFields(QStringLiteral("KLAS"));

    TReportCustomization& c = f.Customization();
    TCustomReportField* cf = c.CustomFields().AddCustomField();
    cf->SetDisplayName(QStringLiteral("Naam leerling"));
    cf->SetFieldNames(QStringLiteral("LL.LL_NAAM, LL.LL_VOORNAAM AS VOORNAAM"));
    cf->SetCategory(QStringLiteral("Leerling"));
    cf->SetTableNames(QStringLiteral("LEFT JOIN LEERLING LL ON LL.LL_ID = I.LL_ID"));
    cf->SetWidth(Currency::FromRaw(255000));
    cf->SetWhereClause(QStringLiteral("AND LL.LL_ID > 0"));
    cf = c.CustomFields().AddCustomField();
    cf->SetDisplayName(QStringLiteral("Klas"));
    cf->SetFieldNames(QStringLiteral("KL.KL_CODE"));
    cf->SetHeader(QStringLiteral("Klascode"));
    TCustomSortField* s = c.SortFields().AddSortField();
    s->SetDisplayName(QStringLiteral("Op naam"));
    s->SetFieldNames(QStringLiteral("LL_NAAM, LL_VOORNAAM"));
    c.SetAddOrderBy(true);
}

// Hands back the buffer it was given, so that it can be opened inside a call's argument list. The
// buffer must still be closed, since setData and open do not work on an open one; each extraction
// therefore has its own.
QBuffer* OpenBuffer(QBuffer& b, const QByteArray& bytes)
{
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return &b;
}

} // namespace

TEST(ReportFile, WritesTheHandWrittenFixtureByteForByte)
{
    TReportFile f;
    TStringList rtf;
    FillFull(f, rtf);
    const QByteArray fixture = ReadData("volledig.arf");
    EXPECT_EQ(Save(f), fixture);
    // FillFull left the layout stream at 5. Saving reads it from the start and must put the
    // position back.
    EXPECT_EQ(f.ReportStream()->pos(), 5);
}

TEST(ReportFile, ReadsTheFixtureBackWithEveryBlock)
{
    const QByteArray fixture = ReadData("volledig.arf");
    TReportFile f;
    Load(f, fixture);
    EXPECT_EQ(f.FileVersion(), 2);
    EXPECT_TRUE(f.FileName().isEmpty());
    // Four parameters were added by FillFull, but the template one is not in the file.
    ASSERT_EQ(f.Params().Count(), 3);
    EXPECT_EQ(f.Params().Params(0)->LookupName(), QStringLiteral("LEERLING"));
    EXPECT_EQ(f.Params().Params(1)->Elements().ToQStringList(), (QStringList{"naam", "klas"}));
    EXPECT_EQ(f.Params().Params(2)->Value(), QStringLiteral("01/09/2024"));
    EXPECT_EQ(Content(f.PictureData()), QByteArray::fromHex("89504e470d0a1a0a00ff"));
    ASSERT_NE(f.RTF(), nullptr);
    EXPECT_EQ(f.RTF()->Strings(1), QStringLiteral("met vriendelijke groeten é"));
    EXPECT_EQ(Content(f.ReportStream()), QByteArray("<?xml version=\"1.0\"?><Report/>"));
    // After loading, the layout stands at its start, so a reader needs no seek first.
    EXPECT_EQ(f.ReportStream()->pos(), 0);
    EXPECT_EQ(f.Options().DataTypes(), (TReportDataTypes{rdtSQL, rdtFile}));
    EXPECT_EQ(f.Options().Author(), QStringLiteral("Secretariaat"));
    ASSERT_EQ(f.ReportData().Count(), 2);
    EXPECT_FALSE(f.ReportData().Data(1)->Enabled());
    EXPECT_EQ(f.ReportData().Data(1)->SortDescFields(), QStringLiteral("NAAM"));
    EXPECT_EQ(f.ReportData().Data(1)->Master(), QStringLiteral("Leerlingen"));
    EXPECT_EQ(f.Customization().CustomFields().Count(), 2);
    EXPECT_TRUE(f.Customization().CustomFields().CheckDuplicates());
    // Saving what was just loaded must give the same bytes again, which also covers the properties
    // not compared one by one above.
    EXPECT_EQ(Save(f), fixture);
}

TEST(ReportFile, OptionalBlocksAndCounts)
{
    {
        TReportFile f;
        // Without a picture and a rich text, blocks 2 and 3 are left out. Block 4 is written even
        // though no layout was set.
        EXPECT_EQ(Types(Save(f)), (std::vector<qint32>{1, 4, 5, 6, 7}));
        TStringList empty;
        f.SetRTF(&empty);
        // An assigned list without lines counts as no rich text, so there is still no block 3.
        EXPECT_EQ(Types(Save(f)), (std::vector<qint32>{1, 4, 5, 6, 7}));
        f.SetPictureData(Memory(QByteArray()));
        const auto blocks = Blocks(Save(f));
        ASSERT_EQ(blocks.size(), 6u);
        // For the picture it is the presence of a stream that counts, not its size: an empty one
        // still gives a block 2, with size 0.
        EXPECT_EQ(blocks[1], std::make_pair(2, 0));
        EXPECT_EQ(blocks[0], std::make_pair(1, 8)); // header of an empty collection
    }
    {
        // No layout reads back as an empty layout, not as none.
        TReportFile f;
        TReportFile back;
        Load(back, Save(f));
        ASSERT_NE(back.ReportStream(), nullptr);
        EXPECT_EQ(back.ReportStream()->size(), 0);
        EXPECT_EQ(back.PictureData(), nullptr);
        EXPECT_EQ(back.RTF(), nullptr);
    }
}

TEST(ReportFile, ExtraBlocks)
{
    TReportFile f;
    // The handler sets how many extra blocks follow the fixed ones. OnExtraBlock is then called
    // for each number from 0, and what it writes to data becomes the payload.
    f.OnExtraBlockCount = [](TReportFile&, qint32& count) { count = 2; };
    f.OnExtraBlock = [](TReportFile&, qint32 no, qint32& type, QIODevice& data) {
        if (no == 0) {
            type = 99;
            data.write("abc");
        }
    };
    const QByteArray bytes = Save(f);
    const auto blocks = Blocks(bytes);
    ASSERT_EQ(blocks.size(), 7u);
    EXPECT_EQ(blocks[5], std::make_pair(99, 3));
    // For number 1 the handler touches neither type nor data, and the block is still written, with
    // type -1 and size 0. The block count in the header thus stays right.
    EXPECT_EQ(blocks[6], std::make_pair(-1, 0));

    TReportFile back;
    std::vector<std::pair<qint32, QByteArray>> unknown;
    // The device given to the handler ends with its block: readAll returns just "abc" and nothing
    // of the block behind it.
    back.OnUnknownBlock = [&](TReportFile&, qint32 type, QIODevice& data) { unknown.emplace_back(type, data.readAll()); };
    Load(back, bytes);
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[0], std::make_pair(99, QByteArray("abc")));
    EXPECT_EQ(unknown[1], std::make_pair(-1, QByteArray()));
    // Without a handler unknown blocks are skipped.
    TReportFile quiet;
    Load(quiet, bytes);

    // A negative count is taken as no extra blocks and must not lower the count in the header.
    f.OnExtraBlockCount = [](TReportFile&, qint32& count) { count = -3; };
    EXPECT_EQ(Types(Save(f)), (std::vector<qint32>{1, 4, 5, 6, 7}));
}

TEST(ReportFile, SingleBlocksWithoutAContainer)
{
    using namespace Reportengine::Appreport;
    const QByteArray fixture = ReadData("volledig.arf");
    const auto blocks = Blocks(fixture);
    for (const qint32 type : {5, 6, 7}) {
        QBuffer b;
        OpenBuffer(b, fixture);
        // SkipToBlock returns the payload size and leaves the device on the first payload byte,
        // ready for reading.
        const qint32 size = SkipToBlock(b, type);
        // Computes the payload position independently: 8 for the header, 8 for each block head up
        // to and including the wanted one, and the sizes of the blocks before it. Behind a single
        // block of size 8 that is 8 + 8 + 8 + 8 = 32.
        qsizetype expectedPos = 8;
        for (const auto& [t, s] : blocks) {
            expectedPos += 8;
            if (t == type) {
                EXPECT_EQ(size, s);
                break;
            }
            expectedPos += s;
        }
        EXPECT_EQ(b.pos(), expectedPos) << type;
    }
    {
        QBuffer b;
        // A missing block gives -1, which keeps it apart from a block that is present with size 0.
        EXPECT_EQ(SkipToBlock(*OpenBuffer(b, Save(*std::make_unique<TReportFile>())), 3), -1);
    }

    QBuffer b;
    // The pointer starts empty and the extractor creates the object. The parameters, data sets and
    // picture below work the same way.
    std::unique_ptr<TReportOptions> options;
    ExtractReportOptions(*OpenBuffer(b, fixture), options);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Name(), QStringLiteral("Klaslijst"));

    TStringList lines;
    QBuffer b2;
    ExtractRTF(*OpenBuffer(b2, fixture), &lines);
    EXPECT_EQ(lines.Count(), 2);

    std::unique_ptr<QIODevice> picture;
    QBuffer b3;
    ExtractPictureData(*OpenBuffer(b3, fixture), picture);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pos(), 0);
    EXPECT_EQ(picture->readAll(), QByteArray::fromHex("89504e470d0a1a0a00ff"));

    // A stream that already exists is not replaced: the layout is written into it from its current
    // position. The seek to 7 places it behind the seven characters of the prefix; from position 0
    // it would overwrite them.
    std::unique_ptr<QIODevice> layout = Memory("vooraf:");
    layout->seek(7);
    QBuffer b4;
    ExtractReportStream(*OpenBuffer(b4, fixture), layout);
    EXPECT_EQ(Content(layout.get()), QByteArray("vooraf:<?xml version=\"1.0\"?><Report/>"));

    std::unique_ptr<TReportParams> params;
    std::unique_ptr<TReportDatas> datas;
    QBuffer b5, b6;
    ExtractReportParams(*OpenBuffer(b5, fixture), params);
    ExtractReportData(*OpenBuffer(b6, fixture), datas);
    EXPECT_EQ(params->Count(), 3);
    EXPECT_EQ(datas->Count(), 2);

    // Absent blocks leave what was given.
    const QByteArray bare = Save(*std::make_unique<TReportFile>());
    std::unique_ptr<QIODevice> none;
    QBuffer b7;
    ExtractPictureData(*OpenBuffer(b7, bare), none);
    EXPECT_EQ(none, nullptr);
}

TEST(ReportFile, RepeatedBlocksLaterOneWins)
{
    TArf one;
    // Payload of block 1: a version, the number of parameters, then for each a type and three
    // texts, of which the first is the name.
    one.I32(1).I32(1).I32(ptString).Str("Eerste").Str("").Str("");
    TArf two;
    two.I32(1).I32(2).I32(ptString).Str("Tweede").Str("").Str("").I32(ptString).Str("Derde").Str("").Str("");
    TArf arf;
    arf.Raw(Header(6))
        .Block(2, "oud")
        .Block(4, "oude lay-out")
        .Block(1, one.Data)
        .Block(4, "nieuwe lay-out")
        .Block(2, "nieuw")
        .Block(1, two.Data);
    TReportFile f;
    Load(f, arf.Data);
    EXPECT_EQ(Content(f.PictureData()), QByteArray("nieuw"));
    EXPECT_EQ(Content(f.ReportStream()), QByteArray("nieuwe lay-out"));
    // The later block replaces the parameters of the earlier one. Were they added together, the
    // count would be 3.
    ASSERT_EQ(f.Params().Count(), 2);
    EXPECT_EQ(f.Params().Params(0)->Name(), QStringLiteral("Tweede"));
}

TEST(ReportFile, MissingBlocksKeepWhatThePartHeldAndNewerVersionsLoad)
{
    TReportFile f;
    f.Options().SetName(QStringLiteral("blijft"));
    f.SetReportStream(Memory("weg"));
    TArf arf;
    // Header() writes version 2, so the higher version is put in by hand. The only block has an
    // unknown type, which leaves each known part without a block of its own.
    arf.I32(7).I32(1).Block(42, "onbekend");
    Load(f, arf.Data);
    EXPECT_EQ(f.FileVersion(), 7);
    EXPECT_EQ(f.Options().Name(), QStringLiteral("blijft"));
    EXPECT_EQ(f.ReportStream(), nullptr); // released at the start of every load
}

TEST(ReportFile, DuplicateFieldsInAStoredCustomisationLoad)
{
    const QByteArray text = "object TReportCustomization\n"
                            "  CustomFields = <\n"
                            "    item\n      FieldNames = 'LL.LL_NAAM'\n    end\n"
                            "    item\n      FieldNames = 'X.LL_NAAM'\n    end>\n"
                            "  AddOrderBy = False\n  AddComma = False\nend\n";
    TArf arf;
    arf.Raw(Header(1)).Block(7, text);
    TReportFile f;
    Load(f, arf.Data);
    // Both fields end in LL_NAAM and differ only in their table prefix, yet loading keeps them
    // both. CheckDuplicates is a setting, not a verdict on the content, and must be on again after
    // the load.
    EXPECT_EQ(f.Customization().CustomFields().Count(), 2);
    EXPECT_TRUE(f.Customization().CustomFields().CheckDuplicates());

    TArf broken;
    // The text breaks off where a value should follow, so reading throws halfway. CheckDuplicates
    // has to be back on after that too.
    broken.Raw(Header(1)).Block(7, "object TReportCustomization\n  AddOrderBy = ");
    EXPECT_THROW(Load(f, broken.Data), Exception);
    EXPECT_TRUE(f.Customization().CustomFields().CheckDuplicates());
}

TEST(ReportFile, TruncatedAndCorruptDefinitions)
{
    const QByteArray good = ReadData("volledig.arf");
    TArf hugeCount;
    // Announces 0x7FFFFFF0 parameters with no bytes behind it. The count must be refused for what
    // it says, before room is made for that many entries.
    hugeCount.I32(1).I32(0x7FFFFFF0);
    TArf longName;
    // The name claims 1000000 bytes while 40 follow.
    longName.I32(1).I32(1).I32(ptString).I32(1000000).Raw(QByteArray(40, 'x'));
    TArf newerDatas;
    newerDatas.I32(9).I32(0);
    TArf badBool;
    // The byte after the four texts is read as a Boolean, and 7 is not an accepted value for one.
    badBool.I32(1).I32(1).I32(rdtSQL).Str("a").Str("b").Str("c").Str("d").Raw("\x07");
    // A field that is cut off reports "onverwacht einde"; a block whose size reaches past the data
    // reports "voorbij het einde". A block that claims 100 bytes and has 3 is of the second kind,
    // as is the stored file without its last 20 bytes. Sizes near the 32-bit limit show that the
    // comparison does not overflow.
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* message; // part of the error text
    } cases[] = {
        {"leeg", QByteArray(), "onverwacht einde"},
        {"enkel versie", TArf().I32(2).Data, "onverwacht einde"},
        {"negatief aantal", TArf().I32(2).I32(-1).Data, "ongeldig aantal blokken"},
        {"kop half", Header(1) + QByteArray("\x01\0\0\0\x08", 5), "onverwacht einde"},
        {"blok te kort", Header(1) + TArf().I32(4).I32(100).Raw("abc").Data, "voorbij het einde"},
        {"reuzegroot blok", Header(1) + TArf().I32(2).I32(0x7FFFFFFF).Data, "voorbij het einde"},
        {"negatieve lengte", Header(1) + TArf().I32(4).I32(-8).Data, "ongeldige bloklengte"},
        {"afgekapt bestand", good.left(good.size() - 20), "voorbij het einde"},
        {"te veel parameters", Header(1) + TArf().Block(1, hugeCount.Data).Data, "ongeldig aantal"},
        {"te lange naam", Header(1) + TArf().Block(1, longName.Data).Data, "ongeldige lengte"},
        {"opties afgekapt", Header(1) + TArf().Block(5, TArf().I32(1).I32(0).I32(5).Raw("ab").Data).Data,
         "ongeldige lengte"},
        {"nieuwere gegevensversie", Header(1) + TArf().Block(6, newerDatas.Data).Data, "geen geldig versienummer"},
        {"foute Booleaanse waarde", Header(1) + TArf().Block(6, badBool.Data).Data, "Booleaanse"},
        {"geen tekstvorm", Header(1) + TArf().Block(7, "\x01\x02\x03").Data, ""},
        {"binaire klantvorm", Header(1) + TArf().Block(7, "TPF0\x14TReportCustomization").Data, ""},
    };
    for (const auto& c : cases) {
        TReportFile f;
        f.SetPictureData(Memory("oud"));
        try {
            Load(f, c.bytes);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.message))) << c.name << ": " << e.what();
        }
        // The old picture was released before reading (a picture block of
        // the file read before the fault may have taken its place).
        EXPECT_TRUE(!f.PictureData() || Content(f.PictureData()) != "oud") << c.name;

        // The same bytes through the single-block readers.
        QBuffer b;
        OpenBuffer(b, c.bytes);
        try {
            // No case holds a block 99, so the search runs through the heads until the data ends
            // or an error is raised. Either outcome will do, but an exception of another type
            // escapes and fails the test.
            Reportengine::Appreport::SkipToBlock(b, 99);
        } catch (const Exception&) {
        }
    }

    // Blocks before the fault stay loaded.
    TArf partly;
    partly.Raw(Header(3)).Block(2, "beeld").Block(5, TArf().I32(1).I32(1).Str("Naam").Str("").Str("").Str("").Data);
    // The header promises three blocks, and of the third there is only the type. Reading its size
    // runs into the end of the data.
    partly.I32(4);
    TReportFile f;
    EXPECT_THROW(Load(f, partly.Data), EReadError);
    EXPECT_EQ(Content(f.PictureData()), QByteArray("beeld"));
    EXPECT_EQ(f.Options().Name(), QStringLiteral("Naam"));
}

TEST(ReportFile, RTFListOwnership)
{
    const QByteArray fixture = ReadData("volledig.arf");
    {
        // A list loading had to create belongs to the container: it is reused
        // by the next load and freed with the container.
        TReportFile f;
        Load(f, fixture);
        TStringList* created = f.RTF();
        ASSERT_NE(created, nullptr);
        // Takes the list out of use without freeing it. The container remembers the list it
        // created, so the next load fills that same object again.
        f.SetRTF(nullptr);
        Load(f, fixture);
        EXPECT_EQ(f.RTF(), created);
        EXPECT_EQ(created->Count(), 2);
    }
    {
        // A list the caller assigned stays the caller's.
        TStringList mine;
        mine.Add(QStringLiteral("weg"));
        {
            TReportFile f;
            f.SetRTF(&mine);
            Load(f, fixture);
            EXPECT_EQ(f.RTF(), &mine);
        }
        EXPECT_EQ(mine.Count(), 2);
        EXPECT_EQ(mine.Strings(0), QStringLiteral("{\\rtf1\\ansi Beste ouders,"));
    }
}

TEST(ReportFile, Files)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("lijst.arf"));
    TReportFile f;
    TStringList rtf;
    FillFull(f, rtf);
    f.SaveToFile(name);
    EXPECT_EQ(f.FileName(), name);
    TReportFile back;
    back.LoadFromFile(name);
    EXPECT_EQ(back.FileName(), name);
    EXPECT_EQ(back.Params().Count(), 3);

    EXPECT_THROW(back.LoadFromFile(dir.filePath(QStringLiteral("ontbreekt.arf"))), EFOpenError);
    // A load that cannot open its file leaves the name of the last successful one in place.
    EXPECT_EQ(back.FileName(), name);
    // Missing folders are not created when saving.
    EXPECT_THROW(f.SaveToFile(dir.filePath(QStringLiteral("geen/map/lijst.arf"))), EFCreateError);
}

TEST(ReportFile, EveryCutAndByteFlipOfTheFixtureFailsCleanly)
{
    const QByteArray good = ReadData("volledig.arf");
    // Every cut inside the definition is an error, never a crash or a hang.
    for (qsizetype n = 0; n < good.size(); ++n) {
        TReportFile f;
        EXPECT_THROW(Load(f, good.left(n)), Exception) << "cut at " << n;
    }
    // A changed byte either still loads or raises one of our errors.
    for (qsizetype pos = 0; pos < good.size(); ++pos) {
        // Inverts the lowest bit, the highest bit and all bits in turn: 0x02 becomes 0x03, 0x82
        // and 0xFD. In a size or count this gives values slightly off, negative and very large.
        for (const char flip : {'\x01', '\x80', '\xFF'}) {
            QByteArray bytes = good;
            bytes[pos] = char(bytes[pos] ^ flip);
            TReportFile f;
            // Only the library's own exceptions are accepted. A std::bad_alloc caused by a changed
            // size, for instance, would escape and fail the test.
            try {
                Load(f, bytes);
            } catch (const Exception&) {
            }
            QBuffer b;
            OpenBuffer(b, bytes);
            try {
                // Block 7 comes last in the stored file, so the search has to pass the heads of
                // all the others.
                Reportengine::Appreport::SkipToBlock(b, 7);
            } catch (const Exception&) {
            }
        }
    }
}

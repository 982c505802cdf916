/*
 * Checks how ini settings are kept in memory, written to disk and converted between text and typed
 * values. TMemIniFile holds its changes until UpdateFile is called, while TIniFile puts them on
 * disk at once; a small map-backed subclass shows that the typed calls work on top of the text
 * operations alone. The file tests work in a temporary directory of their own and look at the raw
 * bytes or at what a second object reads from the same path, so a value cannot come from the
 * memory of the object that wrote it.
 */
#include "rtl/Inifiles.h"

#include "rtl/Datetime.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives a marker text, so the comparison in the test fails visibly
// instead of taking it for an empty file. The file is opened without text translation, so CR and
// LF arrive as they are on disk.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The fatal assertion needs a function returning void, and it leaves this helper, not the calling
// test. The QFile destructor closes the file, so the bytes are on disk before the caller opens the
// path.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// In this file S is a section name shared by the tests, not a function that makes a string.
const QString S = QStringLiteral("Venster");

} // namespace

TEST(TMemIniFile, MissingFileReadsEmptyAndIsWrittenOnlyByUpdateFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("instellingen.ini"));
    // The path does not exist yet. Construction must accept that and behave like an empty file: no
    // sections, and reads that return the caller's default.
    TMemIniFile ini(path);
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections.Count(), 0);
    EXPECT_EQ(ini.ReadString(S, QStringLiteral("Breedte"), QStringLiteral("800")), QStringLiteral("800"));

    ini.WriteInteger(S, QStringLiteral("Breedte"), 1024);
    ini.WriteBool(S, QStringLiteral("Max"), true);
    ini.WriteString(QStringLiteral("Recent"), QStringLiteral("Bestand1"), QStringLiteral("C:\\data\\één.txt"));
    // The three writes above changed memory only.
    EXPECT_FALSE(QFile::exists(path));
    ini.UpdateFile();
    // The bytes fix the layout: CRLF line ends, one blank line between sections and none after the
    // last, true written as 1, and é as the two UTF-8 bytes C3 A9 without a byte order mark in
    // front.
    EXPECT_EQ(ReadBytes(path), QByteArray("[Venster]\r\nBreedte=1024\r\nMax=1\r\n\r\n"
                                          "[Recent]\r\nBestand1=C:\\data\\\xC3\xA9\xC3\xA9n.txt\r\n"));

    TMemIniFile again(path);
    // Section and key are found whatever their case, although the file holds "Venster" and
    // "Breedte".
    EXPECT_EQ(again.ReadInteger(QStringLiteral("venster"), QStringLiteral("BREEDTE"), 0), 1024);
    EXPECT_TRUE(again.ReadBool(S, QStringLiteral("Max"), false));
    EXPECT_EQ(again.ReadString(QStringLiteral("Recent"), QStringLiteral("Bestand1"), QString()),
              QStringLiteral("C:\\data\\één.txt"));
}

TEST(TMemIniFile, ByteOrderMarkAndWindows1252Files)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bom = dir.filePath(QStringLiteral("bom.ini"));
    WriteBytes(bom, "\xEF\xBB\xBF[a]\nk=\xC3\xA9\n");
    {
        TMemIniFile ini(bom);
        EXPECT_EQ(ini.ReadString(QStringLiteral("a"), QStringLiteral("k"), QString()), QStringLiteral("é"));
        ini.UpdateFile();
    }
    // The byte order mark the file came with is kept, while its bare LF line ends have become
    // CRLF.
    EXPECT_EQ(ReadBytes(bom), QByteArray("\xEF\xBB\xBF[a]\r\nk=\xC3\xA9\r\n"));

    const QString ansi = dir.filePath(QStringLiteral("ansi.ini"));
    // E9 opens a three-byte UTF-8 sequence, but only one continuation byte follows, so this is not
    // valid UTF-8 and has to be read as Windows-1252. Byte 80 is the euro sign there and a control
    // character in Latin-1, so it tells the two apart.
    WriteBytes(ansi, "[a]\r\nk=\xE9\x80\r\n");
    TMemIniFile ini(ansi);
    EXPECT_EQ(ini.ReadString(QStringLiteral("a"), QStringLiteral("k"), QString()), QStringLiteral("é€"));
}

TEST(TMemIniFile, RenameWithAndWithoutReload)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("een.ini"));
    const QString second = dir.filePath(QStringLiteral("twee.ini"));
    // The second file holds 2 for the same key that gets 1 in memory below, so the value read
    // shows where it came from.
    WriteBytes(second, "[a]\nk=2\n");
    TMemIniFile ini(first);
    ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("1"));
    // Without reload only the name changes: the values in memory stay, and the file at the new
    // path is not read.
    ini.Rename(second, false);
    EXPECT_EQ(ini.FileName(), second);
    EXPECT_EQ(ini.ReadString(QStringLiteral("a"), QStringLiteral("k"), QString()), QStringLiteral("1"));
    // With reload the contents of the file replace what was in memory, so 1 gives way to 2.
    ini.Rename(second, true);
    EXPECT_EQ(ini.ReadString(QStringLiteral("a"), QStringLiteral("k"), QString()), QStringLiteral("2"));
    ini.Clear();
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("a"), QStringLiteral("k")));
}

TEST(TMemIniFile, UnwritableFileRaises)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The parent directories do not exist. Neither the constructor nor WriteString touches the
    // disk for writing, so the failure comes out at UpdateFile.
    TMemIniFile ini(dir.filePath(QStringLiteral("geen/map/x.ini")));
    ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_THROW(ini.UpdateFile(), Exception);
}

TEST(TIniFile, WritesThroughOnEveryChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("direct.ini"));
    TIniFile ini(path);
    // Builds a new object for each question, so the answer comes from the disk and not from the
    // memory of ini. The default "<geen>" stands for an absent key.
    const auto onDisk = [&](const QString& section, const QString& key) {
        return TMemIniFile(path).ReadString(section, key, QStringLiteral("<geen>"));
    };
    ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(onDisk(QStringLiteral("a"), QStringLiteral("k")), QStringLiteral("1"));
    ini.WriteInteger(QStringLiteral("b"), QStringLiteral("n"), 7);
    EXPECT_EQ(onDisk(QStringLiteral("b"), QStringLiteral("n")), QStringLiteral("7"));
    ini.DeleteKey(QStringLiteral("a"), QStringLiteral("k"));
    EXPECT_EQ(onDisk(QStringLiteral("a"), QStringLiteral("k")), QStringLiteral("<geen>"));
    ini.EraseSection(QStringLiteral("B"));
    EXPECT_EQ(onDisk(QStringLiteral("b"), QStringLiteral("n")), QStringLiteral("<geen>"));
    // DeleteKey leaves the header of a section that has become empty, whereas EraseSection takes
    // the header away too. The section was erased as "B" but written as "b".
    EXPECT_EQ(ReadBytes(path), QByteArray("[a]\r\n"));
}

TEST(TCustomIniFile, BooleansAreIntegers)
{
    // An empty file name gives an ini that lives in memory. The braces matter: with round brackets
    // the line would declare a function instead of an object.
    TMemIniFile ini{QString()};
    ini.WriteBool(S, QStringLiteral("aan"), true);
    ini.WriteBool(S, QStringLiteral("uit"), false);
    EXPECT_EQ(ini.ReadString(S, QStringLiteral("aan"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(S, QStringLiteral("uit"), QString()), QStringLiteral("0"));
    struct Case
    {
        const char* text;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    };
    // A text that reads as an integer decides by being zero or not, with $ and 0x as hexadecimal
    // prefixes: $10 is 16, so true. Words such as "True" and the fraction 1.5 are no integers and
    // give the default.
    const Case cases[] = {
        {"0", false, false}, {"1", true, true},    {"-1", true, true},  {"2", true, true},
        {"$10", true, true}, {"0x0", false, false}, {"True", false, true}, {"ja", false, true},
        {"1.5", false, true}, {"", false, true},
    };
    for (const Case& c : cases) {
        ini.WriteString(S, QStringLiteral("b"), QString::fromUtf8(c.text));
        // Reading with both defaults separates the two outcomes: equal answers come from the text,
        // different ones from the default.
        EXPECT_EQ(ini.ReadBool(S, QStringLiteral("b"), false), c.whenDefaultFalse) << c.text;
        EXPECT_EQ(ini.ReadBool(S, QStringLiteral("b"), true), c.whenDefaultTrue) << c.text;
    }
}

TEST(TCustomIniFile, BinaryStreamsAsHexadecimal)
{
    TMemIniFile ini{QString()};
    QBuffer in;
    // The length is given because the first byte is zero and would end a C string. The literal is
    // split before the A because that letter is a hexadecimal digit and would be taken into the
    // \x10 escape.
    in.setData(QByteArray("\x00\xFF\x10" "A", 4));
    in.open(QIODevice::ReadOnly);
    // Writing starts at the stream's current position, so the zero byte is left out and three
    // bytes remain: FF, 10 and 41.
    in.seek(1);
    ini.WriteBinaryStream(S, QStringLiteral("blob"), in);
    EXPECT_EQ(ini.ReadString(S, QStringLiteral("blob"), QString()), QStringLiteral("FF1041"));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(ini.ReadBinaryStream(S, QStringLiteral("blob"), out), 3);
    EXPECT_EQ(out.data(), QByteArray("\xFF\x10" "A"));
    // A missing key gives zero bytes and no error, unlike the text below that is not hexadecimal.
    EXPECT_EQ(ini.ReadBinaryStream(S, QStringLiteral("geen"), out), 0);

    ini.WriteString(S, QStringLiteral("slecht"), QStringLiteral("0G"));
    EXPECT_THROW(ini.ReadBinaryStream(S, QStringLiteral("slecht"), out), EConvertError);
}

TEST(TCustomIniFile, FloatsAndDatesFollowTheGivenSettings)
{
    TMemIniFile ini{QString()};
    const TFormatSettings invariant = TFormatSettings::Invariant();
    ini.WriteFloat(S, QStringLiteral("f"), 2.5, invariant);
    EXPECT_EQ(ini.ReadString(S, QStringLiteral("f"), QString()), QStringLiteral("2.5"));
    EXPECT_EQ(ini.ReadFloat(S, QStringLiteral("f"), -1, invariant), 2.5);
    // The Flemish default reads "2.5" as no number at all.
    EXPECT_EQ(ini.ReadFloat(S, QStringLiteral("f"), -1), -1);

    // Day and month are both below 13, so swapping them would still give a valid date, but a
    // different one: 3 May instead of 5 March.
    const TDateTime day = Sysutils::EncodeDate(2024, 3, 5);
    ini.WriteDate(S, QStringLiteral("d"), day);
    EXPECT_EQ(ini.ReadString(S, QStringLiteral("d"), QString()), QStringLiteral("05/03/2024"));
    EXPECT_EQ(ini.ReadDate(S, QStringLiteral("d"), 0), day);
    EXPECT_EQ(ini.ReadDate(S, QStringLiteral("geen"), 12.0), 12.0);
}

namespace {

// Entries kept elsewhere than in a file, as a dataset-backed ini does: only
// the text operations are overridden.
class MapIniFile : public TCustomIniFile
{
public:
    // The name is a mere label here; the entries live in FValues.
    MapIniFile()
        : TCustomIniFile(QStringLiteral("kaart"))
    {
    }
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) override
    {
        // Section and key are lowered and joined with a slash, so "S" with "I" is stored under
        // "s/i" and found in any case.
        return FValues.value(section.toLower() + QLatin1Char('/') + ident.toLower(), defaultValue);
    }
    void WriteString(const QString& section, const QString& ident, const QString& value) override
    {
        FValues.insert(section.toLower() + QLatin1Char('/') + ident.toLower(), value);
    }
    void ReadSection(const QString& section, TStringList& strings) override
    {
        strings.Clear();
        // The slash belongs to the prefix; without it, section "s" would also pick up the keys of
        // a section "st". The names come back in lower case and in the map's sorted order, not in
        // the order of writing.
        const QString prefix = section.toLower() + QLatin1Char('/');
        for (auto it = FValues.cbegin(); it != FValues.cend(); ++it) {
            if (it.key().startsWith(prefix))
                strings.Add(it.key().mid(prefix.size()));
        }
    }
    // These overrides do nothing. SectionExists must therefore find its answer through the reads
    // implemented above, as a route through ReadSections or ReadSectionValues would see nothing.
    void ReadSections(TStringList&) override {}
    void ReadSectionValues(const QString&, TStringList&) override {}
    void EraseSection(const QString&) override {}
    void DeleteKey(const QString&, const QString&) override {}
    void UpdateFile() override {}

    // Public, so that a test can look at the stored text without going through the reads.
    QMap<QString, QString> FValues;
};

} // namespace

TEST(TCustomIniFile, TypedValuesGoThroughTheTextOperations)
{
    MapIniFile ini;
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("I"), -12);
    // The number does not fit in 32 bits, so a detour through int would damage it.
    ini.WriteInt64(QStringLiteral("S"), QStringLiteral("J"), Q_INT64_C(1234567890123));
    EXPECT_EQ(ini.FValues.value(QStringLiteral("s/i")), QStringLiteral("-12"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("s"), QStringLiteral("i"), 0), -12);
    EXPECT_EQ(ini.ReadInt64(QStringLiteral("s"), QStringLiteral("j"), 0), Q_INT64_C(1234567890123));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("S")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("S"), QStringLiteral("I")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("S"), QStringLiteral("X")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("T")));
}

TEST(TCustomIniFile, MultilineTextsSurviveTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("teksten.ini"));
    const QString key = QStringLiteral("Tekst");
    // value written, and the line the file holds for it
    const struct
    {
        // A text without line breaks, outer blanks or a leading marker is stored as it is, even
        // with backslashes in it. Others get the marker \: followed by escapes, so a, line feed,
        // b, backslash, n is stored as \:a\nb\\n. Trailing blanks become \s, while leading ones
        // can stay since the marker stands before them.
        QString Value;
        QString Stored;
    } cases[] = {
        {QStringLiteral("Gewone tekst"), QStringLiteral("Gewone tekst")},
        {QStringLiteral("C:\\map\\bestand"), QStringLiteral("C:\\map\\bestand")},
        {QStringLiteral("Beste,\r\n\r\nGelieve %s %s te vinden.\r\n    "),
         QStringLiteral("\\:Beste,\\r\\n\\r\\nGelieve %s %s te vinden.\\r\\n\\s\\s\\s\\s")},
        {QStringLiteral("a\nb\\n"), QStringLiteral("\\:a\\nb\\\\n")},
        {QStringLiteral("  ingesprongen"), QStringLiteral("\\:  ingesprongen")},
        {QStringLiteral("eind\t "), QStringLiteral("\\:eind\\t\\s")},
        {QStringLiteral("\\:begint met de merker"), QStringLiteral("\\:\\\\:begint met de merker")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        {
            // The path is the same for all cases, so from the second on, this object starts with
            // the previous value and overwrites it.
            TMemIniFile ini(path);
            ini.WriteMultilineString(S, key, c.Value);
            EXPECT_EQ(ini.ReadString(S, key, QStringLiteral("?")), c.Stored) << c.Value.toStdString();
            ini.UpdateFile();
        }
        TMemIniFile again(path);
        EXPECT_EQ(again.ReadMultilineString(S, key, QStringLiteral("?")), c.Value) << c.Value.toStdString();
    }
}

TEST(TCustomIniFile, MultilineReadKeepsValuesStoredRaw)
{
    TMemIniFile ini{QString()};
    // Only the marker switches unescaping on: the \n at the end of Pad stays a backslash and an n.
    // After the marker, the unknown escape \q keeps both its characters.
    ini.SetText(QStringLiteral("[Venster]\r\nOud=Beste,\r\nPad=\\\\server\\deel\\n\r\nOnbekend=\\:a\\qb\r\n"));
    EXPECT_EQ(ini.ReadMultilineString(S, QStringLiteral("Oud"), QString()), QStringLiteral("Beste,"));
    EXPECT_EQ(ini.ReadMultilineString(S, QStringLiteral("Pad"), QString()), QStringLiteral("\\\\server\\deel\\n"));
    EXPECT_EQ(ini.ReadMultilineString(S, QStringLiteral("Onbekend"), QString()), QStringLiteral("a\\qb"));
    // The default is returned unchanged, line break included.
    EXPECT_EQ(ini.ReadMultilineString(S, QStringLiteral("Geen"), QStringLiteral("standaard\r\n")),
              QStringLiteral("standaard\r\n"));
}

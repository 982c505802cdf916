/*
 * Checks how a delimited text file becomes a read-only dataset, from the raw text up to typed
 * field access. Settings such as table name, delimiter and field size are given first, and Open
 * then reads the file and builds one text field per header cell. Field objects stay the same while
 * the cursor moves and convert the current row's text on request. The last test feeds text
 * straight to the parser, without a file, to pin down the rules for quotes, line ends and blank
 * lines.
 */
#include "db/Csvdataset.h"

#include "rtl/Rtlerrors.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString DataFile(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + QString::fromLatin1(name);
}

} // namespace

TEST(CsvDataset, HeaderCellsNameTheFieldsAsTheyStand)
{
    TCSVDataset csv;
    csv.SetTableName(DataFile("leerlingen.csv"));
    csv.Open();
    ASSERT_EQ(csv.FieldCount(), 5);
    // Quotes of a header cell are part of the field's name.
    EXPECT_EQ(csv.Fields(0)->FieldName(), QStringLiteral("\"Naam\""));
    EXPECT_EQ(csv.Fields(1)->FieldName(), QStringLiteral("Voornaam"));
    EXPECT_EQ(csv.Fields(4)->FieldName(), QStringLiteral("\"Opmerking\""));
    // The quotes belong to the name, so the bare text matches no field, and FindField answers that
    // with nullptr.
    EXPECT_EQ(csv.FindField(QStringLiteral("Naam")), nullptr);
    for (int i = 0; i < csv.FieldCount(); ++i)
        EXPECT_EQ(csv.Fields(i)->DataType(), TFieldType::ftString);
    EXPECT_EQ(csv.RecordCount(), 4); // the empty last line is no record
}

TEST(CsvDataset, ValuesAreTextsThatConvert)
{
    TCSVDataset csv;
    csv.SetTableName(DataFile("leerlingen.csv"));
    csv.Open();
    // The fields are looked up once and read again after each Next, since a field gives the value
    // of the current row.
    TField* naam = csv.FieldByName(QStringLiteral("\"Naam\""));
    TField* gebdat = csv.FieldByName(QStringLiteral("Gebdat"));
    TField* nummer = csv.FieldByName(QStringLiteral("Nummer"));
    TField* opmerking = csv.FieldByName(QStringLiteral("\"Opmerking\""));

    EXPECT_EQ(csv.RecNo(), 1);
    EXPECT_EQ(naam->AsString(), QStringLiteral("Peeters"));
    EXPECT_EQ(gebdat->AsDate(), QDate(2014, 3, 12));
    EXPECT_EQ(nummer->AsInteger(), 7);

    csv.Next();
    EXPECT_EQ(csv.RecNo(), 2);
    // A quoted cell keeps the delimiter and the line break inside it.
    EXPECT_EQ(naam->AsString(), QStringLiteral("De Smet; Jr."));
    // The CR LF inside the quotes is kept as two characters and neither ends the record nor gets
    // normalised.
    EXPECT_EQ(opmerking->AsString(), QStringLiteral("twee\r\nregels"));
    EXPECT_EQ(gebdat->AsDate(), QDate(2013, 10, 5));

    csv.Next();
    EXPECT_EQ(csv.FieldByName(QStringLiteral("Voornaam"))->AsString(), QStringLiteral("Noör"));
    EXPECT_EQ(opmerking->AsString(), QStringLiteral("zegt \"hallo\""));
    EXPECT_TRUE(nummer->IsNull()); // an empty cell
    // A null reads as 0 here, so IsNull is what tells an empty cell from a real zero.
    EXPECT_EQ(nummer->AsInteger(), 0);

    csv.Next();
    EXPECT_EQ(csv.RecNo(), 4);
    EXPECT_TRUE(gebdat->IsNull()); // the short line
    // Text that is no date raises on conversion, whereas an empty cell would be null.
    EXPECT_THROW(naam->AsDate(), EConvertError);
    // The counts are those of the file, before missing cells are filled with nulls: the fourth
    // record has 2 cells, not 5.
    EXPECT_EQ(csv.CellCounts(), (QList<int>{5, 5, 5, 2}));

    // Read-only: the file is an input.
    EXPECT_THROW(csv.Edit(), EDatabaseError);
}

TEST(CsvDataset, OpenDatasetOutlivesItsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kopie.csv"));
    // A copy is used because the test deletes the file.
    ASSERT_TRUE(QFile::copy(DataFile("leerlingen.csv"), path));
    TCSVDataset csv;
    csv.SetTableName(path);
    csv.Open();
    // From here on the rows can come only from memory, including the last one, which has not been
    // visited yet.
    ASSERT_TRUE(QFile::remove(path));
    csv.Last();
    EXPECT_EQ(csv.FieldByName(QStringLiteral("Voornaam"))->AsString(), QStringLiteral("Enkel"));
    csv.Close();
    // Opening reads the file anew, so it fails now that the file is gone.
    EXPECT_THROW(csv.Open(), EDatabaseError);
}

TEST(CsvDataset, EncodingAndDelimiter)
{
    struct
    {
        const char* File;
        const char* Delimiter;
        const char* FirstField;
        const char* Value;
    } cases[] = {
        {"westers.csv", ";", "Naam", "Béatrice"},      // not UTF-8: Windows-1252
        {"bom.csv", ";", "Code", "A"},                  // the byte-order mark is no part of the name
        {"uurrooster.csv", ",", "DAG", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        TCSVDataset csv;
        csv.SetTableName(DataFile(c.File));
        csv.SetDelimiter(QString::fromLatin1(c.Delimiter));
        csv.Open();
        EXPECT_EQ(csv.Fields(0)->FieldName(), QString::fromLatin1(c.FirstField));
        // The expected value is decoded as UTF-8, the encoding of the literals above, whatever
        // encoding the data file has.
        EXPECT_EQ(csv.Fields(0)->AsString(), QString::fromUtf8(c.Value));
    }
    // No delimiter is set here or for the next dataset, so both rely on the semicolon being the
    // default.
    TCSVDataset westers;
    westers.SetTableName(DataFile("westers.csv"));
    westers.Open();
    EXPECT_EQ(westers.FieldByName(QStringLiteral("Gemeente"))->AsString(), QStringLiteral("Liège"));
    westers.Next();
    EXPECT_EQ(westers.FieldByName(QStringLiteral("Naam"))->AsString(), QStringLiteral("Zoë"));

    TCSVDataset bom;
    bom.SetTableName(DataFile("bom.csv"));
    bom.Open();
    EXPECT_EQ(bom.FieldByName(QStringLiteral("Omschrijving"))->AsString(), QStringLiteral("Één"));

    // The delimiter is a single character; a longer text is refused with an error and not cut to
    // its first character.
    EXPECT_THROW(bom.SetDelimiter(QStringLiteral(";;")), EDatabaseError);
}

TEST(CsvDataset, FieldSizeCutsLongValues)
{
    TCSVDataset csv;
    csv.SetTableName(DataFile("leerlingen.csv"));
    // Set before Open, since the fields get their size when the dataset opens.
    csv.SetFieldSize(4);
    csv.Open();
    EXPECT_EQ(csv.Fields(0)->Size(), 4);
    // "Peeters" cut to 4 characters.
    EXPECT_EQ(csv.Fields(0)->AsString(), QStringLiteral("Peet"));
    csv.Close();
    // Zero lifts the limit: the column becomes as wide as its longest value, here 12 characters,
    // and nothing is cut.
    csv.SetFieldSize(0);
    csv.Open();
    EXPECT_EQ(csv.Fields(0)->Size(), 12); // "De Smet; Jr."
}

TEST(CsvDataset, ParsesCells)
{
    struct
    {
        const char* Text;
        QList<QStringList> Lines;
    } cases[] = {
        {"a;b\n1;2", {{"a", "b"}, {"1", "2"}}},
        {"a;b\r\n1;2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a;b\r1;2\r", {{"a", "b"}, {"1", "2"}}},
        {"a\n\n\nb\n", {{"a"}, {"b"}}},
        {"a;b\n;\n", {{"a", "b"}, {"", ""}}},
        {"h\n\"x;y\"", {{"h"}, {"x;y"}}},
        {"h\n\"x\"\"y\"", {{"h"}, {"x\"y"}}},
        {"h\n\"\"", {{"h"}, {""}}},
        {"h\nab\"c", {{"h"}, {"ab\"c"}}},         // a quote inside a cell is a character
        {"h\n\"open;no end", {{"h"}, {"open;no end"}}},
        {"\"h;1\";h2\nv", {{"\"h;1\"", "h2"}, {"v"}}}, // header cells stay as they stand
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Blank lines vanish, so "a\n\n\nb\n" gives two lines, but a line holding just a delimiter
        // gives two empty cells and a quoted empty cell still makes a record. A quote that is
        // never closed runs to the end of the text.
        EXPECT_EQ(TCSVDataset::ParseText(QString::fromUtf8(c.Text), QLatin1Char(';'), true), c.Lines);
    }
}

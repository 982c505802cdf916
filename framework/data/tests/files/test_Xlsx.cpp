/*
 * Checks the reading, editing and writing of .xlsx workbooks against real files on disk. Most
 * tests make a workbook in a temporary folder, either from hand-written sheet XML packed into a
 * zip or through the classes under test, and then read it back by opening it again. Where the
 * exact XML matters, they take single parts out of the archive and compare the bytes. Saving
 * happens in an inner block, so the workbook object is gone before the file is opened again. Rows,
 * columns and sheets are counted from zero in the calls, but from one in cell names and XML.
 */
#include "files/Xlsx.h"
#include "files/Zip.h"
#include "Testpaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The name is appended to the data folder's path as Latin-1, so it must be a plain file name.
QString Data(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + QLatin1String(name);
}

// Runs a check script with Debian's python3 and openpyxl; its output is
// the test's evidence that Excel's other readers accept our files.
QString Openpyxl(const QString& script, const QString& file, bool* available)
{
    // Leaves `available` false when python3 cannot be started, crashes or runs longer than 60
    // seconds. A script that ends with an error still counts as a normal exit and is judged by its
    // output.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        *available = false;
        return {};
    }
    // Only a failed import marks the library as absent. Any other Python error is appended to the
    // returned text, so the caller's comparison fails and shows the traceback.
    const QString err = QString::fromUtf8(p.readAllStandardError());
    *available = !err.contains(QLatin1String("No module named"));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + err.trimmed();
}

// A workbook of one sheet per entry of `sheets` (the sheet's XML inside
// <worksheet>), the shared strings given, and a calculation chain when
// `calcChain` is not empty.
void MakeWorkbook(const QString& file, const QStringList& sheets, const QStringList& shared = {},
                  const QByteArray& calcChain = {})
{
    // The r prefix is declared beside the main namespace because the sheet entries of the workbook
    // part point to their files with r:id.
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook " + ns + "><sheets>";
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // The sheets go into the archive one by one, while the content types, the workbook and its
    // relationships grow along with them. Those three can be added only after the loop, when each
    // holds an entry for every sheet.
    TZipWriter zip(file);
    for (int i = 0; i < sheets.size(); ++i) {
        // One number ties a sheet's name, id, relationship and file together: the entry at index 0
        // becomes Blad1, rId1 and sheet1.xml.
        const QByteArray n = QByteArray::number(i + 1);
        workbook += "<sheet name=\"Blad" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        types += "<Override PartName=\"/xl/worksheets/sheet" + n + ".xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        zip.AddData(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet " + ns + ">" + sheets.at(i).toUtf8()
                        + "</worksheet>");
    }
    workbook += "</sheets></workbook>";
    // A cell refers to a shared text by its position in this list, so the order of `shared` is the
    // numbering. The texts go in unescaped and must therefore hold no markup characters.
    QByteArray strings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst " + ns + ">";
    for (const QString& text : shared)
        strings += "<si><t>" + text.toUtf8() + "</t></si>";
    strings += "</sst>";
    rels += "<Relationship Id=\"rIdS\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
    zip.AddData(QStringLiteral("xl/sharedStrings.xml"), strings);
    // The chain needs a relationship and a content type besides the part itself. The calculation
    // chain test checks that all three stay or go together.
    if (!calcChain.isEmpty()) {
        rels += "<Relationship Id=\"rIdC\" Type=\"" + rel + "calcChain\" Target=\"calcChain.xml\"/>";
        types += "<Override PartName=\"/xl/calcChain.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>";
        zip.AddData(QStringLiteral("xl/calcChain.xml"), calcChain);
    }
    rels += "</Relationships>";
    types += "</Types>";
    zip.AddData(QStringLiteral("[Content_Types].xml"), types);
    zip.AddData(QStringLiteral("_rels/.rels"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\""
                    + rel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    zip.AddData(QStringLiteral("xl/workbook.xml"), workbook);
    zip.AddData(QStringLiteral("xl/_rels/workbook.xml.rels"), rels);
    // Callers open the file as soon as this function returns, so the archive has to be complete
    // here.
    zip.Close();
}

// Gives an empty array for a part that is not in the archive. The tests use that to see that a
// part was dropped, so an absent part and an empty one look the same here.
QByteArray Part(const QString& file, const char* name)
{
    TZipReader zip(file);
    return zip.Contains(QLatin1String(name)) ? zip.Read(QLatin1String(name)) : QByteArray();
}

// A rewritten sheet as text, with the writer's namespace prefix taken out.
QByteArray Sheet(const QString& file, const char* name)
{
    // Taking the prefix out lets the tests compare with XML written without one. Sheets that were
    // copied unchanged are read with Part instead.
    return Part(file, name).replace("n1:", "");
}

} // namespace

// Column letters count in base 26 without a zero. There are 26 names of one letter and 26 * 26 =
// 676 of two, so ZZ is column 701 and AAA is column 702.
TEST(Xlsx, CellNames)
{
    struct { int Row, Col; const char* Name; } cases[] = {{0, 0, "A1"}, {9, 25, "Z10"}, {0, 26, "AA1"}, {4, 701, "ZZ5"}, {0, 702, "AAA1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Xlsx::CellName(c.Row, c.Col), QLatin1String(c.Name));
        // Starting at -1 makes a parse that returns true without filling in both values fail the
        // comparisons below.
        int r = -1, col = -1;
        ASSERT_TRUE(Xlsx::ParseCellName(QLatin1String(c.Name), r, col));
        EXPECT_EQ(r, c.Row);
        EXPECT_EQ(col, c.Col);
    }
    int r, c;
    // A0 fails because rows are numbered from 1. XFE is one column past XFD, the last of the 16384
    // a sheet can have.
    for (const char* bad : {"", "A", "12", "A0", "1A", "XFE1"})
        EXPECT_FALSE(Xlsx::ParseCellName(QLatin1String(bad), r, c)) << bad;
}

// Excel's 1900 calendar counts a 29 February 1900 that did not exist, as day 60. Day 1 is
// therefore 1 January and day 61 is 1 March, and a conversion that ignores the extra day is one
// off on one side of it.
TEST(Xlsx, SerialDates)
{
    EXPECT_EQ(Xlsx::SerialToDateTime(1).date(), QDate(1900, 1, 1));
    EXPECT_EQ(Xlsx::SerialToDateTime(61).date(), QDate(1900, 3, 1));
    EXPECT_EQ(Xlsx::SerialToDateTime(45356).date(), QDate(2024, 3, 5));
    EXPECT_EQ(Xlsx::SerialToDateTime(45356.5).time(), QTime(12, 0));
    // With the second argument true, counting starts at 1 January 1904 as day 0.
    EXPECT_EQ(Xlsx::SerialToDateTime(0, true).date(), QDate(1904, 1, 1));
    // The fraction is the part of the day that has passed: 18 of 24 hours gives .75.
    EXPECT_DOUBLE_EQ(Xlsx::DateTimeToSerial(QDateTime(QDate(2024, 3, 5), QTime(18, 0))), 45356.75);
    // Excel's last day, and numbers that are no day at all.
    EXPECT_EQ(Xlsx::SerialToDateTime(2958465.5).date(), QDate(9999, 12, 31));
    // 2958466 is the first day after 31 December 9999. NaN compares false with every bound, so a
    // range check has to be written in a way that refuses it too.
    for (double noDay : {-1.0, 2958466.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(Xlsx::SerialToDateTime(noDay).isValid()) << noDay;
    // The 1904 calendar runs 1462 days behind the other, so 2957004 here equals 2958466 there:
    // again the first day past the end.
    EXPECT_FALSE(Xlsx::SerialToDateTime(2957004, true).isValid());
}

// Opening the workbook succeeds although three of its four sheets hold a bad reference. The error
// is expected when the cell is asked for.
TEST(Xlsx, CellsOutOfRangeAreNumbersOrRefused)
{
    QTemporaryDir tmp;
    // The shared list holds two texts, so index 1 is the last good one and index 2 the first past
    // the end. Each bad index has a sheet of its own, so that one error cannot hide another.
    const QString file = tmp.filePath(QStringLiteral("x.xlsx"));
    // A shared-text index past the list, below zero or no number at all is
    // a broken sheet, named as such.
    MakeWorkbook(file, {QStringLiteral("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c>"
                                       "<c r=\"B1\"><v>1E+300</v></c></row></sheetData>"),
                        QStringLiteral("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row></sheetData>"),
                        QStringLiteral("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row></sheetData>"),
                        QStringLiteral("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>een</v></c></row></sheetData>")},
                 {QStringLiteral("nul"), QStringLiteral("één")});
    TXlsxWorkbook book(file);
    EXPECT_EQ(book.CellText(0, 0, 0), QStringLiteral("één"));
    // B1 has no type attribute, so its value is a number, and one this large must come through
    // without being cut down to an integer.
    EXPECT_EQ(book.CellValue(0, 0, 1).toDouble(), 1e300);
    // Sheet index 1 is named Blad2, hence the + 1 in the expected message.
    for (int sheet : {1, 2, 3}) {
        try {
            book.CellValue(sheet, 0, 0);
            // ADD_FAILURE lets the loop go on to the remaining sheets, where FAIL would leave the
            // test.
            ADD_FAILURE() << "sheet " << sheet << " read";
        } catch (const EXlsxError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cel A1 van werkblad Blad%1 verwijst naar gedeelde tekst")
                                                   .arg(sheet + 1)))
                << e.what();
        }
    }
}

// A cell is a date only through its number format, so a date-formatted cell can hold any number.
// When that number is no valid day, the reader must give back the number itself and not an empty
// date.
TEST(Xlsx, DatesOutOfRangeStayNumbers)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("datums.xlsx"));
    {
        // The workbook class writes the date first, so that the cell carries a real date format.
        // Only its number is changed afterwards.
        TXlsxWorkbook book;
        book.SetCellDate(0, 0, 0, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        book.SaveToFile(file);
    }
    const QByteArray sheet = Part(file, "xl/worksheets/sheet1.xml");
    // The angle brackets tie the match to the whole value of an element, so the same digits inside
    // a longer number or an attribute are left alone.
    const QByteArray serial = ">" + QByteArray::number(45356) + "<";
    // If the number were not there, the replacement below would change nothing and each case would
    // read the original date.
    ASSERT_TRUE(sheet.contains(serial)) << sheet.toStdString();
    // The same date-formatted cell with numbers no date can have.
    for (const char* value : {"-5", "3000000", "1e308"}) {
        QByteArray changed = sheet;
        changed.replace(serial, QByteArray(">") + value + "<");
        // All other parts are copied as they are, above all the styles that make the cell a date.
        // The result goes to a second file, so the original stays the source for every value.
        TZipReader original(file);
        const QString other = tmp.filePath(QStringLiteral("ander.xlsx"));
        TZipWriter zip(other);
        for (const TZipEntryInfo& entry : original.Entries())
            zip.AddData(entry.Name, entry.Name == QLatin1String("xl/worksheets/sheet1.xml") ? changed
                                                                                            : original.Read(entry.Name));
        zip.Close();
        const QVariant cell = TXlsxWorkbook(other).CellValue(0, 0, 0);
        // The type is checked as well as the number, because a date value converted to a double
        // would not show which of the two the reader had chosen.
        EXPECT_EQ(cell.typeId(), QMetaType::Double) << value;
        EXPECT_EQ(cell.toDouble(), QByteArray(value).toDouble()) << value;
    }
}

// A column range must be kept as a range and split only where a column gets its own width.
// Changing a column inside a range leaves up to three pieces: the part before, the column itself
// and the part after.
TEST(Xlsx, ColumnRangesStayRanges)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("breed.xlsx"));
    // Every sheet lays out all 16384 columns, as some programs write it.
    QStringList sheets;
    // 200 sheets of 16384 columns make 3276800 columns in all. Holding an entry for each of them
    // would cost far more memory and time than the two ranges per sheet that stand in the file.
    for (int i = 0; i < 200; ++i)
        sheets << QStringLiteral("<cols><col min=\"1\" max=\"3\" width=\"20\" customWidth=\"1\"/>"
                                 "<col min=\"4\" max=\"16384\" width=\"9\" style=\"1\"/></cols>"
                                 "<sheetData><row r=\"1\"><c r=\"A1\"><v>%1</v></c></row></sheetData>")
                      .arg(i);
    MakeWorkbook(file, sheets);
    {
        TXlsxWorkbook book(file);
        for (int i = 0; i < book.SheetCount(); ++i)
            EXPECT_EQ(book.CellValue(i, 0, 0).toInt(), i);
        // Index 9 is column number 10, so the range 4 to 16384 becomes 4 to 9, 10 alone and 11 to
        // 16384.
        book.SetColumnWidth(0, 9, 15);   // inside the wide range: J
        // This splits the piece that the previous call left. Nothing follows column 16384, so only
        // 11 to 16383 remains before it.
        book.SetColumnWidth(0, 16383, 4); // its last column
        // Column 1 opens the range 1 to 3, so there is no piece before it and 2 to 3 remains.
        book.SetColumnWidth(1, 0, 30);    // a range of its own
        book.SaveToFile(file);
    }
    // The split columns keep style 1 of the range they came from, so a new width does not lose the
    // format. The text is compared literally, including the order of the attributes.
    EXPECT_TRUE(Sheet(file, "xl/worksheets/sheet1.xml")
                    .contains("<cols><col min=\"1\" max=\"3\" width=\"20\" customWidth=\"1\"/>"
                              "<col min=\"4\" max=\"9\" width=\"9\" style=\"1\"/>"
                              "<col min=\"10\" max=\"10\" style=\"1\" width=\"15\" customWidth=\"1\"/>"
                              "<col min=\"11\" max=\"16383\" width=\"9\" style=\"1\"/>"
                              "<col min=\"16384\" max=\"16384\" style=\"1\" width=\"4\" customWidth=\"1\"/></cols>"))
        << Sheet(file, "xl/worksheets/sheet1.xml").toStdString();
    EXPECT_TRUE(Sheet(file, "xl/worksheets/sheet2.xml")
                    .contains("<cols><col min=\"1\" max=\"1\" width=\"30\" customWidth=\"1\"/>"
                              "<col min=\"2\" max=\"3\" width=\"20\" customWidth=\"1\"/>"
                              "<col min=\"4\" max=\"16384\" width=\"9\" style=\"1\"/></cols>"))
        << Sheet(file, "xl/worksheets/sheet2.xml").toStdString();
    // Sheets not written are copied as they were.
    EXPECT_TRUE(Part(file, "xl/worksheets/sheet3.xml").contains("<col min=\"4\" max=\"16384\" width=\"9\" style=\"1\"/>"));
}

// The calculation chain lists the cells that hold formulas. Once a listed cell loses its formula
// the list no longer fits the sheet, so the writer drops the whole chain instead of mending it.
TEST(Xlsx, OverwrittenFormulasDropTheCalculationChain)
{
    QTemporaryDir tmp;
    // A1 is a plain 2, B1 doubles it to 4 and C1 adds 1 to make 5. The chain lists B1 and C1, the
    // two cells with a formula.
    const QString sheet = QStringLiteral("<sheetData><row r=\"1\"><c r=\"A1\"><v>2</v></c><c r=\"B1\"><f>A1*2</f><v>4</v></c>"
                                         "<c r=\"C1\"><f>B1+1</f><v>5</v></c></row></sheetData>");
    const QByteArray chain = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><calcChain "
                             "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                             "<c r=\"B1\" i=\"1\"/><c r=\"C1\"/></calcChain>";
    // One edit of the workbook and whether the chain has to be gone after saving.
    struct Case
    {
        const char* What;
        std::function<void(TXlsxWorkbook&)> Change;
        bool Dropped;
    };
    // The last case writes A1 and E5. Neither held a formula, so the chain still fits and must
    // stay.
    const Case cases[] = {
        {"a value written over a formula", [](TXlsxWorkbook& b) { b.SetCellNumber(0, 0, 1, 7); }, true},
        {"a formula cell cleared", [](TXlsxWorkbook& b) { b.ClearCell(0, 0, 2); }, true},
        {"only plain cells written", [](TXlsxWorkbook& b) { b.SetCellNumber(0, 0, 0, 3); b.SetCellText(0, 4, 4, "x"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The same name serves every case, because MakeWorkbook writes the file afresh and no edit
        // carries over.
        const QString file = tmp.filePath(QStringLiteral("formules.xlsx"));
        MakeWorkbook(file, {sheet}, {}, chain);
        {
            TXlsxWorkbook book(file);
            c.Change(book);
            book.SaveToFile(file);
        }
        const QByteArray rels = Part(file, "xl/_rels/workbook.xml.rels");
        const QByteArray types = Part(file, "[Content_Types].xml");
        // The part, its relationship and its content type must agree. A relationship left behind
        // would point to a part that is not in the archive.
        EXPECT_EQ(Part(file, "xl/calcChain.xml").isEmpty(), c.Dropped);
        EXPECT_EQ(rels.contains("calcChain"), !c.Dropped) << rels.toStdString();
        EXPECT_EQ(types.contains("calcChain"), !c.Dropped) << types.toStdString();
        EXPECT_TRUE(rels.contains("sharedStrings")) << "the other relationships stay";
        EXPECT_TRUE(types.contains("/xl/worksheets/sheet1.xml"));
        TXlsxWorkbook again(file);
        EXPECT_EQ(again.SheetCount(), 1);
    }
}

TEST(Xlsx, ReadsTheFixtureWorkbook)
{
    TXlsxWorkbook book(Data("punten.xlsx"));
    EXPECT_EQ(book.SheetNames(), (QStringList{QStringLiteral("Punten"), QStringLiteral("Info")}));
    // Sheet names are found without regard to case, and -1 stands for a name that is not there.
    EXPECT_EQ(book.IndexOfSheet(QStringLiteral("info")), 1);
    EXPECT_EQ(book.IndexOfSheet(QStringLiteral("Geen")), -1);
    // The last row and column are indexes, so 3 and 3 mean that the used area ends at row 4 and
    // column D.
    EXPECT_EQ(book.LastRow(0), 3);
    EXPECT_EQ(book.LastCol(0), 3);
    EXPECT_EQ(book.CellValue(0, 0, 1).toString(), QStringLiteral("Wiskunde"));
    EXPECT_EQ(book.CellValue(0, 1, 1).toDouble(), 14.5);
    // CellValue gives the typed value, while CellText gives it as a Belgian user reads it, with a
    // decimal comma and the day first.
    EXPECT_EQ(book.CellText(0, 1, 1), QStringLiteral("14,5"));
    EXPECT_EQ(book.CellValue(0, 1, 2).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(book.CellText(0, 1, 2), QStringLiteral("05/03/2024"));
    EXPECT_EQ(book.CellValue(0, 1, 3).toBool(), true);
    EXPECT_EQ(book.CellFormula(0, 3, 1), QStringLiteral("SUM(B2:B3)"));
    // A cell far outside the used area gives a null value and raises nothing.
    EXPECT_TRUE(book.CellValue(0, 50, 50).isNull());
    EXPECT_EQ(book.CellValue(1, 1, 1).toDouble(), 42.0);
}

TEST(Xlsx, WrittenWorkbookReadsBack)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("export.xlsx"));
    {
        // The writer hands out indexes for sheets and formats, and later calls refer to them by
        // those numbers. Cells written without a format number take the default.
        TXlsxWriter writer(file);
        const int sheet = writer.AddSheet(QStringLiteral("Leerlingen"));
        const int bold = writer.AddFormat({.Bold = true, .HAlign = TXlsxHAlign::Center, .NumberFormat = QString()});
        writer.WriteText(sheet, 0, 0, QStringLiteral("Naam"), bold);
        writer.WriteText(sheet, 1, 0, QStringLiteral("Zoë"));
        writer.WriteNumber(sheet, 1, 1, 12.25);
        writer.WriteBoolean(sheet, 1, 2, true);
        writer.WriteDate(sheet, 1, 3, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        writer.SetColumnWidth(sheet, 0, 30);
        // A slash is not allowed in a sheet name. The refusal must leave the writer usable, since
        // the file is closed and read back after it.
        EXPECT_THROW(writer.AddSheet(QStringLiteral("a/b")), EXlsxError);
        EXPECT_FALSE(QFile::exists(file)) << "nothing before Close";
        writer.Close();
    }
    TXlsxWorkbook book(file);
    EXPECT_EQ(book.SheetName(0), QStringLiteral("Leerlingen"));
    EXPECT_EQ(book.CellValue(0, 0, 0).toString(), QStringLiteral("Naam"));
    EXPECT_EQ(book.CellValue(0, 1, 0).toString(), QStringLiteral("Zoë"));
    EXPECT_EQ(book.CellValue(0, 1, 1).toDouble(), 12.25);
    EXPECT_EQ(book.CellValue(0, 1, 2).toBool(), true);
    EXPECT_EQ(book.CellValue(0, 1, 3).toDate(), QDate(2024, 3, 5));
}

TEST(Xlsx, FillingKeepsOtherSheetsCellsAndStyles)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("punten.xlsx"));
    // The test works on a copy, because saving under the same name would otherwise change the
    // fixture for the other tests.
    ASSERT_TRUE(QFile::copy(Data("punten.xlsx"), file));
    {
        TXlsxWorkbook book(file);
        // The returned number is the style to pass when writing a cell. Leaving it out, as for A2,
        // keeps the style the cell already had.
        const int bold = book.AddCellStyle({.Bold = true, .HAlign = TXlsxHAlign::Center, .NumberFormat = QString()});
        book.SetCellText(0, 1, 0, QStringLiteral("Jan <&> \"Peeters\""));  // keeps A2's style
        book.SetCellNumber(0, 2, 1, 18.75);
        // E1 lies one column past the used area and A6 two rows below it, so both the row and the
        // sheet have to grow.
        book.SetCellText(0, 0, 4, QStringLiteral("Frans"), bold);
        book.SetCellDate(0, 5, 0, QDateTime(QDate(2025, 6, 30), QTime(0, 0)));
        book.SetColumnWidth(0, 4, 15);
        const int nieuw = book.AddSheet(QStringLiteral("Statistiek"));
        book.SetCellNumber(nieuw, 0, 0, 3);
        book.RenameSheet(1, QStringLiteral("Gegevens"));
        // Names that differ only in case count as the same, so this clashes with Punten. The three
        // names checked after reopening show that nothing was added.
        EXPECT_THROW(book.AddSheet(QStringLiteral("punten")), EXlsxError);
        book.SaveToFile(file);
    }
    TXlsxWorkbook book(file);
    EXPECT_EQ(book.SheetNames(), (QStringList{QStringLiteral("Punten"), QStringLiteral("Gegevens"), QStringLiteral("Statistiek")}));
    EXPECT_EQ(book.CellText(0, 1, 0), QStringLiteral("Jan <&> \"Peeters\""));
    EXPECT_EQ(book.CellValue(0, 2, 1).toDouble(), 18.75);
    EXPECT_EQ(book.CellValue(0, 1, 1).toDouble(), 14.5) << "cells not written stay";
    EXPECT_EQ(book.CellFormula(0, 3, 1), QStringLiteral("SUM(B2:B3)"));
    EXPECT_EQ(book.CellValue(0, 5, 0).toDate(), QDate(2025, 6, 30));
    EXPECT_EQ(book.CellValue(1, 0, 1).toString(), QStringLiteral("2024-2025"));
    EXPECT_EQ(book.CellValue(2, 0, 0).toDouble(), 3.0);

    // A second, independent reader opens the saved file, since a mistake shared by our own writer
    // and reader would not show in the checks above.
    bool available = true;
    const QString result = Openpyxl(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
p, g, s = wb['Punten'], wb['Gegevens'], wb['Statistiek']
print(wb.sheetnames)
print(p['A2'].value, p['B3'].value, p['B4'].value, p['E1'].value, p['E1'].font.b, p['E1'].alignment.horizontal)
print(p['B1'].font.b, p['A1'].value, p['C2'].value.date(), p['A6'].value.date(), p['A6'].number_format)
print(p.column_dimensions['A'].width, p.column_dimensions['E'].width)
print(g['A1'].value, g['B1'].value, g['B2'].value, g['B3'].value, s['A1'].value)
)"), file, &available);
    if (!available)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // The width of 20 for column A is the fixture's own, and 15 for E was set here. B4 shows its
    // formula because openpyxl gives formulas, not their results, unless asked otherwise.
    EXPECT_EQ(result, QStringLiteral(
        "['Punten', 'Gegevens', 'Statistiek']\n"
        "Jan <&> \"Peeters\" 18.75 =SUM(B2:B3) Frans True center\n"
        "True Naam 2024-03-05 2025-06-30 dd/mm/yyyy\n"
        "20.0 15.0\n"
        "Schooljaar 2024-2025 42 Jan 3"));
}

// Each refusal raises EXlsxError, whether the file has the old format, is no archive, does not
// exist or is a zip without a usable workbook. The message for the old format also names the
// format to use instead.
TEST(Xlsx, OldAndBrokenFilesAreRefusedClearly)
{
    try {
        TXlsxWorkbook book(Data("oud.xls"));
        FAIL();
    } catch (const EXlsxError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String(".xlsx"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QLatin1String("oud Excel-bestand"))) << e.what();
    }
    EXPECT_THROW(TXlsxWorkbook(Data("eid_kaart.json")), EXlsxError);
    EXPECT_THROW(TXlsxWorkbook(Data("bestaat-niet.xlsx")), EXlsxError);
    EXPECT_THROW(TXlsxWorkbook(Data("traversal.zip")), EXlsxError);
}

TEST(Xlsx, NewWorkbookSavesAndOpens)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("nieuw.xlsx"));
    // A workbook made without a file starts with one sheet, so cells can be written at once.
    TXlsxWorkbook book;
    EXPECT_EQ(book.SheetNames(), QStringList{QStringLiteral("Blad1")});
    book.SetCellText(0, 0, 0, QStringLiteral("x"));
    book.SaveToFile(file);
    EXPECT_EQ(TXlsxWorkbook(file).CellText(0, 0, 0), QStringLiteral("x"));
}

// Half a surrogate pair in a cell cannot be written as XML: the save stops
// with the part it was in, no file is made and an earlier file stays whole.
TEST(Xlsx, ATextTheWriterCannotEncodeStopsTheSave)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("half.xlsx"));
    TXlsxWorkbook book;
    // 0xD83D is the first half of a surrogate pair. Without its second half it stands for no
    // character and has no UTF-8 form.
    const QString half = QStringLiteral("Jan ") + QChar(0xD83D);
    book.SetCellText(0, 0, 0, half);
    try {
        book.SaveToFile(file);
        ADD_FAILURE() << "saved";
    } catch (const EXlsxError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Onderdeel xl/worksheets/sheet1.xml van de Excel-werkmap kan "
                                                          "niet geschreven worden")))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(file));

    // The same object is used again after the failed save, which must not have spoiled it. This
    // good save then gives the next failure an existing file to leave alone.
    book.SetCellText(0, 0, 0, QStringLiteral("heel"));
    book.SaveToFile(file);
    book.SetCellText(0, 0, 0, half);
    EXPECT_THROW(book.SaveToFile(file), EXlsxError);
    EXPECT_EQ(TXlsxWorkbook(file).CellText(0, 0, 0), QStringLiteral("heel"));
}

#include "files/Xlsx.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Data(const char* name)
{
    return QStringLiteral(QUMO_TEST_DATA_DIR "/") + QLatin1String(name);
}

// Runs a check script with Debian's python3 and openpyxl; its output is
// the test's evidence that Excel's other readers accept our files.
QString Openpyxl(const QString& script, const QString& file, bool* available)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        *available = false;
        return {};
    }
    const QString err = QString::fromUtf8(p.readAllStandardError());
    *available = !err.contains(QLatin1String("No module named"));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + err.trimmed();
}

} // namespace

TEST(Xlsx, CellNames)
{
    struct { int Row, Col; const char* Name; } cases[] = {{0, 0, "A1"}, {9, 25, "Z10"}, {0, 26, "AA1"}, {4, 701, "ZZ5"}, {0, 702, "AAA1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Xlsx::CellName(c.Row, c.Col), QLatin1String(c.Name));
        int r = -1, col = -1;
        ASSERT_TRUE(Xlsx::ParseCellName(QLatin1String(c.Name), r, col));
        EXPECT_EQ(r, c.Row);
        EXPECT_EQ(col, c.Col);
    }
    int r, c;
    for (const char* bad : {"", "A", "12", "A0", "1A", "XFE1"})
        EXPECT_FALSE(Xlsx::ParseCellName(QLatin1String(bad), r, c)) << bad;
}

TEST(Xlsx, SerialDates)
{
    EXPECT_EQ(Xlsx::SerialToDateTime(1).date(), QDate(1900, 1, 1));
    EXPECT_EQ(Xlsx::SerialToDateTime(61).date(), QDate(1900, 3, 1));
    EXPECT_EQ(Xlsx::SerialToDateTime(45356).date(), QDate(2024, 3, 5));
    EXPECT_EQ(Xlsx::SerialToDateTime(45356.5).time(), QTime(12, 0));
    EXPECT_EQ(Xlsx::SerialToDateTime(0, true).date(), QDate(1904, 1, 1));
    EXPECT_DOUBLE_EQ(Xlsx::DateTimeToSerial(QDateTime(QDate(2024, 3, 5), QTime(18, 0))), 45356.75);
}

TEST(Xlsx, ReadsTheFixtureWorkbook)
{
    TXlsxWorkbook book(Data("punten.xlsx"));
    EXPECT_EQ(book.SheetNames(), (QStringList{QStringLiteral("Punten"), QStringLiteral("Info")}));
    EXPECT_EQ(book.IndexOfSheet(QStringLiteral("info")), 1);
    EXPECT_EQ(book.IndexOfSheet(QStringLiteral("Geen")), -1);
    EXPECT_EQ(book.LastRow(0), 3);
    EXPECT_EQ(book.LastCol(0), 3);
    EXPECT_EQ(book.CellValue(0, 0, 1).toString(), QStringLiteral("Wiskunde"));
    EXPECT_EQ(book.CellValue(0, 1, 1).toDouble(), 14.5);
    EXPECT_EQ(book.CellText(0, 1, 1), QStringLiteral("14,5"));
    EXPECT_EQ(book.CellValue(0, 1, 2).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(book.CellText(0, 1, 2), QStringLiteral("05/03/2024"));
    EXPECT_EQ(book.CellValue(0, 1, 3).toBool(), true);
    EXPECT_EQ(book.CellFormula(0, 3, 1), QStringLiteral("SUM(B2:B3)"));
    EXPECT_TRUE(book.CellValue(0, 50, 50).isNull());
    EXPECT_EQ(book.CellValue(1, 1, 1).toDouble(), 42.0);
}

TEST(Xlsx, WrittenWorkbookReadsBack)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("export.xlsx"));
    {
        TXlsxWriter writer(file);
        const int sheet = writer.AddSheet(QStringLiteral("Leerlingen"));
        const int bold = writer.AddFormat({.Bold = true, .HAlign = TXlsxHAlign::Center, .NumberFormat = QString()});
        writer.WriteText(sheet, 0, 0, QStringLiteral("Naam"), bold);
        writer.WriteText(sheet, 1, 0, QStringLiteral("Zoë"));
        writer.WriteNumber(sheet, 1, 1, 12.25);
        writer.WriteBoolean(sheet, 1, 2, true);
        writer.WriteDate(sheet, 1, 3, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        writer.SetColumnWidth(sheet, 0, 30);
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
    ASSERT_TRUE(QFile::copy(Data("punten.xlsx"), file));
    {
        TXlsxWorkbook book(file);
        const int bold = book.AddCellStyle({.Bold = true, .HAlign = TXlsxHAlign::Center, .NumberFormat = QString()});
        book.SetCellText(0, 1, 0, QStringLiteral("Jan <&> \"Peeters\""));  // keeps A2's style
        book.SetCellNumber(0, 2, 1, 18.75);
        book.SetCellText(0, 0, 4, QStringLiteral("Frans"), bold);
        book.SetCellDate(0, 5, 0, QDateTime(QDate(2025, 6, 30), QTime(0, 0)));
        book.SetColumnWidth(0, 4, 15);
        const int nieuw = book.AddSheet(QStringLiteral("Statistiek"));
        book.SetCellNumber(nieuw, 0, 0, 3);
        book.RenameSheet(1, QStringLiteral("Gegevens"));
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
    EXPECT_EQ(result, QStringLiteral(
        "['Punten', 'Gegevens', 'Statistiek']\n"
        "Jan <&> \"Peeters\" 18.75 =SUM(B2:B3) Frans True center\n"
        "True Naam 2024-03-05 2025-06-30 dd/mm/yyyy\n"
        "20.0 15.0\n"
        "Schooljaar 2024-2025 42 Jan 3"));
}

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
    TXlsxWorkbook book;
    EXPECT_EQ(book.SheetNames(), QStringList{QStringLiteral("Blad1")});
    book.SetCellText(0, 0, 0, QStringLiteral("x"));
    book.SaveToFile(file);
    EXPECT_EQ(TXlsxWorkbook(file).CellText(0, 0, 0), QStringLiteral("x"));
}

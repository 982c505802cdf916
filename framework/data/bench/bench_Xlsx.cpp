/*
 * Times opening a very wide workbook, reading one cell of each sheet, changing one column width
 * and saving the result under another name. The input is written by hand as zip entries of raw
 * XML, once, on first use, and stays in a temporary folder for the rest of the run. Building it
 * happens before the timed loop, so it does not count in the result.
 */
#include "files/Xlsx.h"
#include "files/Zip.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

// Workbooks that programs save with a layout for every one of the 16384
// columns of each sheet: a file of about 100 KB. Reading every sheet and
// saving with one column changed is what a screen does with such a file.

namespace {

// Owns the temporary folder and the workbook in it; the file exists as long as this object does.
struct TWideWorkbook
{
    // The sheet entries are written inside the loop, while the sheet list and the relationships
    // grow as text. Those two can only be written after the loop, when their closing tags are
    // added.
    TWideWorkbook()
    {
        const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
        const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
        QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
        QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook " + ns + "><sheets>";
        QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        // File() needs Folder, which is ready here because members are constructed before the
        // constructor body runs.
        TZipWriter zip(File());
        for (int i = 1; i <= 250; ++i) {
            const QByteArray n = QByteArray::number(i);
            // Sheet 7 is found through the chain r:id "rId7", the relationship "rId7" and its
            // target "worksheets/sheet7.xml", which is relative to "xl/". The three strings and
            // the entry name have to stay in step.
            workbook += "<sheet name=\"Blad" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
            // Two col ranges, 1 to 2 and 3 to 16384, cover the full width, and the only cell holds
            // the sheet's number.
            zip.AddData(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i),
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet " + ns
                            + "><cols><col min=\"1\" max=\"2\" width=\"30\" customWidth=\"1\"/>"
                              "<col min=\"3\" max=\"16384\" width=\"9.140625\" style=\"1\"/></cols><sheetData>"
                              "<row r=\"1\"><c r=\"A1\"><v>" + n + "</v></c></row></sheetData></worksheet>");
        }
        zip.AddData(QStringLiteral("[Content_Types].xml"), types + "</Types>");
        zip.AddData(QStringLiteral("_rels/.rels"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                    "Type=\"" + rel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
        zip.AddData(QStringLiteral("xl/workbook.xml"), workbook + "</sheets></workbook>");
        zip.AddData(QStringLiteral("xl/_rels/workbook.xml.rels"), rels + "</Relationships>");
        // A zip file ends with its directory, so it is complete only after the last entry has been
        // added.
        zip.Close();
    }

    QString File() const { return Folder.filePath(QStringLiteral("breed.xlsx")); }

    QTemporaryDir Folder;
};

// The static is built on the first call and shared by later ones.
const TWideWorkbook& Wide()
{
    static const TWideWorkbook workbook;
    return workbook;
}

void WideColumnsReadAndSaved(benchmark::State& state)
{
    const TWideWorkbook& wide = Wide();
    // Saving to a second file leaves the input unchanged, so each iteration reads the same
    // workbook.
    const QString copy = wide.Folder.filePath(QStringLiteral("kopie.xlsx"));
    for (auto _ : state) {
        // Opened anew in each iteration, so the cost of opening is part of the measured time.
        TXlsxWorkbook book(wide.File());
        for (int sheet = 0; sheet < book.SheetCount(); ++sheet)
            benchmark::DoNotOptimize(book.CellValue(sheet, 0, 0));
        // This column lies inside the long range 3 to 16384, so one column has to differ from a
        // layout it shares with thousands of others.
        book.SetColumnWidth(0, 100, 12);
        book.SaveToFile(copy);
    }
    state.counters["FileKB"] = double(QFileInfo(wide.File()).size()) / 1024.0;
}
BENCHMARK(WideColumnsReadAndSaved)->Unit(benchmark::kMillisecond);

} // namespace

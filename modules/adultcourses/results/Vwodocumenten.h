#pragma once
// The rules of the department's Document 2 and Document 3B workbooks.
//
// The month of Document 2 from its box and the school year, the code and
// name of a Document 3B line, and the writing of the rows into a workbook
// (TXlsxWorkbook): Document 2 into the sheet "doc2" of a workbook that also
// holds a sheet "Reden", Document 3B into the first sheet. Before writing,
// the block an earlier fill left (the rows from the first data row down
// while their name column B is filled) is cleared in the columns that are
// written, so no values of that fill stay behind; other columns, rows and
// sheets are kept.
//
//     TXlsxWorkbook book;                    // or TXlsxWorkbook(fileName)
//     Vwodocumenten::NieuwDocument2(book);
//     Vwodocumenten::SchrijfDocument2(book, rows);
//     book.SaveToFile(fileName);

#include <QDate>
#include <QList>
#include <QString>

class TDataSet;
class TXlsxWorkbook;

namespace Vwodocumenten {

// --- Document 2

// The month of the month box's index (0 September ... 11 August); -1 for -1.
int MaandVanIndex(int index);
// The month's first and last day in the school year that begins in
// `beginjaar`: January to August lie in the next year. Invalid while the
// year or the month is -1.
QDate EersteDag(int beginjaar, int maand);
QDate LaatsteDag(int beginjaar, int maand);
// The label of the month: both days in the short date format, joined by
// " ... "; empty while the year or the month is -1.
QString MaandLabel(int beginjaar, int maand);

// The sheets of a new Document 2 workbook.
void NieuwDocument2(TXlsxWorkbook& book);
// Writes the rows (fields of "DSPVWODocument2Data") into "doc2" from row
// index 4 down, in dataset order; raises a client error, writing nothing,
// when the workbook lacks the sheet "Reden" or "doc2" (names compared
// exactly). The rows end on their first row.
void SchrijfDocument2(TXlsxWorkbook& book, TDataSet& rijen);
inline constexpr int Document2EersteRij = 4;
// The columns of "doc2" that are written, in order.
QList<int> Document2Kolommen();

// --- Document 3B

// The code and name of a line: the module's, unless its code is
// "00000000" or empty, then the administrative group's.
struct TEenheid
{
    QString Code;
    QString Naam;
};
TEenheid Eenheid(const QString& moduleCode, const QString& moduleNaam, const QString& groepCode,
                 const QString& groepNaam);

// The sheet of a new Document 3B workbook.
void NieuwDocument3B(TXlsxWorkbook& book);
// Writes the rows (fields of the Document 3B providers and the calculated
// CODEEENHEID and EENHEID) into the first sheet from row index 18 down, in
// dataset order, every value as text and only when the field is not empty.
// The rows end on their first row.
void SchrijfDocument3B(TXlsxWorkbook& book, TDataSet& rijen);
inline constexpr int Document3BEersteRij = 18;
QList<int> Document3BKolommen();

// The name of a file without its folder; empty when the path names a
// folder only.
QString Bestandsnaam(const QString& path);

} // namespace Vwodocumenten

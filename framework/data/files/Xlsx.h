#pragma once
// Excel workbooks (.xlsx).
//
// TXlsxWorkbook reads a workbook (sheets, cells, shared strings, numbers,
// dates, Booleans) and fills cells of an existing one: only the sheets whose
// cells changed are rewritten, and those keep their other cells, their row
// and column layout and the style of every cell written over; all other
// parts of the package (other sheets, styles, pictures, defined names) are
// copied byte for byte, except the calculation chain, which is left out
// once a formula cell was written over or cleared (spreadsheet programs
// build it anew instead of offering to repair the file). A cell that points
// at a shared text the workbook does not have makes its sheet unreadable;
// a date-formatted number that is no date Excel knows stays a number.
//
//     TXlsxWorkbook book(QStringLiteral("punten.xlsx"));     // or TXlsxWorkbook() for a new one
//     int sheet = book.IndexOfSheet(QStringLiteral("Punten"));
//     if (sheet < 0) sheet = book.AddSheet(QStringLiteral("Punten"));
//     const int bold = book.AddCellStyle({.Bold = true, .HAlign = TXlsxHAlign::Center});
//     book.SetCellText(sheet, 0, 1, QStringLiteral("Wiskunde"), bold);
//     book.SetCellNumber(sheet, 1, 1, 14.5);
//     book.SaveToFile(QStringLiteral("punten.xlsx"));
//
// TXlsxWriter writes a new workbook from scratch with its own formats, for
// exports that need no existing file.
//
// Rows and columns count from 0 (cell A1 is row 0, column 0). Old binary
// workbooks (.xls) are refused with a message that asks for .xlsx.

#include "qumodata_export.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QUMODATA_EXPORT EXlsxError : public Exception
{
public:
    using Exception::Exception;
    ~EXlsxError() override;
};

enum class TXlsxHAlign : quint8 { General, Left, Center, Right };

struct TXlsxCellStyle
{
    bool Bold = false;
    bool Italic = false;
    TXlsxHAlign HAlign = TXlsxHAlign::General;
    // An Excel number format ("0.00", "dd/mm/yyyy"); empty: general.
    QString NumberFormat;
};

namespace Xlsx {

// "A1" style reference of a cell.
QUMODATA_EXPORT QString CellName(int row, int col);
// Parses "B12" into row 11, column 1; false when it is no cell reference.
QUMODATA_EXPORT bool ParseCellName(const QString& name, int& row, int& col);
// Column letters of a column ("A", "Z", "AA").
QUMODATA_EXPORT QString ColumnName(int col);

// Raises EXlsxError when the file is an old binary workbook (by its
// contents, or by the extension .xls when it cannot be read).
QUMODATA_EXPORT void CheckNotOldXls(const QString& fileName);

// The date of an Excel serial day number (1900 date system unless
// date1904) and back. A number outside Excel's days (before the base day,
// after 31 December 9999, not finite) gives an invalid QDateTime.
QUMODATA_EXPORT QDateTime SerialToDateTime(double serial, bool date1904 = false);
QUMODATA_EXPORT double DateTimeToSerial(const QDateTime& value, bool date1904 = false);

} // namespace Xlsx

class QUMODATA_EXPORT TXlsxWorkbook
{
public:
    // A new workbook with one empty sheet "Blad1".
    TXlsxWorkbook();
    // Reads the workbook; raises EXlsxError when it cannot be read.
    explicit TXlsxWorkbook(const QString& fileName);
    ~TXlsxWorkbook();
    TXlsxWorkbook(const TXlsxWorkbook&) = delete;
    TXlsxWorkbook& operator=(const TXlsxWorkbook&) = delete;

    // --- sheets, in workbook order
    int SheetCount() const;
    QString SheetName(int sheet) const;
    QStringList SheetNames() const;
    // Names compared without regard to case; -1 when absent.
    int IndexOfSheet(const QString& name) const;
    // Adds an empty sheet at the end; returns its index. Raises when the name
    // is empty, too long, has a character Excel refuses or is taken.
    int AddSheet(const QString& name);
    void RenameSheet(int sheet, const QString& name);

    // --- reading; a cell outside the used area is empty
    // Last row and column holding a cell; -1 for an empty sheet.
    int LastRow(int sheet) const;
    int LastCol(int sheet) const;
    int RowCount(int sheet) const { return LastRow(sheet) + 1; }
    // The value: QString, double, bool, QDateTime (a number in a date
    // format; the date alone as QDate when it has no time), or null.
    QVariant CellValue(int sheet, int row, int col) const;
    // The value as text: numbers in the shortest form with the decimal
    // separator of the program's settings, dates "dd/mm/yyyy" (with
    // " hh:nn:ss" when they have a time), Booleans "WAAR"/"ONWAAR".
    QString CellText(int sheet, int row, int col) const;
    // The formula of a cell, without "="; empty when none.
    QString CellFormula(int sheet, int row, int col) const;

    // --- filling; style -1 keeps the style the cell had
    // A style for cells, added to the workbook's styles; returns its index.
    int AddCellStyle(const TXlsxCellStyle& style);
    void SetCellText(int sheet, int row, int col, const QString& text, int style = -1);
    void SetCellNumber(int sheet, int row, int col, double value, int style = -1);
    void SetCellBoolean(int sheet, int row, int col, bool value, int style = -1);
    // A date cell: the serial number, in the given style or else in a
    // date style added once ("dd/mm/yyyy", or with the time).
    void SetCellDate(int sheet, int row, int col, const QDateTime& value, int style = -1);
    void ClearCell(int sheet, int row, int col);
    // Column width in characters.
    void SetColumnWidth(int sheet, int col, double width);

    // Writes the package to fileName (through a temporary file, so a failed
    // write leaves the old file as it was).
    void SaveToFile(const QString& fileName);

private:
    struct TData;
    std::unique_ptr<TData> D;
};

class QUMODATA_EXPORT TXlsxWriter
{
public:
    // Creates the workbook; nothing is on disk before Close.
    explicit TXlsxWriter(const QString& fileName);
    ~TXlsxWriter(); // closes when not closed yet, swallowing errors
    TXlsxWriter(const TXlsxWriter&) = delete;
    TXlsxWriter& operator=(const TXlsxWriter&) = delete;

    int AddSheet(const QString& name);
    int AddFormat(const TXlsxCellStyle& style);
    void WriteText(int sheet, int row, int col, const QString& text, int format = -1);
    void WriteNumber(int sheet, int row, int col, double value, int format = -1);
    void WriteBoolean(int sheet, int row, int col, bool value, int format = -1);
    // Without a format the cell gets "dd/mm/yyyy" (with the time when it has one).
    void WriteDate(int sheet, int row, int col, const QDateTime& value, int format = -1);
    void SetColumnWidth(int sheet, int col, double width);
    // Writes the file; raises EXlsxError when that fails.
    void Close();

private:
    struct TData;
    std::unique_ptr<TData> D;
};

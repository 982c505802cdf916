#pragma once
// A read-only dataset over a delimited text file (";" unless set).
//
// Opening reads the whole file, so the file may go away while the dataset
// stays open. The first line names the fields: every header cell becomes a
// text field named exactly as the cell stands in the file, double quotes
// included when the cell has them. The other lines are the records, in file
// order (RecNo 1 is the line after the header); a line with fewer cells
// leaves the last fields null, cells beyond the header's are dropped, empty
// cells are null and empty lines are skipped. Values are texts; AsInteger and AsDate convert
// them (EConvertError when they do not).
//
// Cells may be quoted ("..."): a quoted cell holds delimiters and line
// breaks, and "" stands for one quote; the value is the text inside the
// quotes. The file is read as UTF-8 (a byte-order mark is skipped); a file
// that is not valid UTF-8 is read as Windows-1252, as older exchange files
// are written.

#include "qumodata_export.h"
#include "db/Db.h"

#include <QList>
#include <QString>
#include <QStringList>

class QUMODATA_EXPORT TCSVDataset : public TDataSet
{
public:
    TCSVDataset();
    ~TCSVDataset() override;

    const QString& TableName() const { return FTableName; }
    // The file read when the dataset opens; closes the dataset.
    void SetTableName(const QString& path);
    const QString& Delimiter() const { return FDelimiter; }
    // One character; closes the dataset.
    void SetDelimiter(const QString& delimiter);
    // The size of the text fields; 0 (the default): the longest value of the
    // column (at least 1). A longer value is cut to the size.
    int FieldSize() const { return FFieldSize; }
    void SetFieldSize(int size) { FFieldSize = size; }

    // The header cells as read.
    const QStringList& HeaderCells() const { return FHeader; }
    // The number of cells each record's line had, in file order (for the
    // callers that check every line against the header).
    const QList<int>& CellCounts() const { return FCellCounts; }

    // Splits a text into lines of cells (quotes as described above; the
    // first line's cells kept as they stand when rawFirstLine is set).
    static QList<QStringList> ParseText(const QString& text, QChar delimiter, bool rawFirstLine);

protected:
    void InternalOpen() override;

private:
    QString FTableName;
    QString FDelimiter = QStringLiteral(";");
    int FFieldSize = 0;
    QStringList FHeader;
    QList<int> FCellCounts;
};

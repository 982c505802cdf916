/*
 * Turns a delimited text file into an in-memory packet of text fields when the dataset opens.
 * InternalOpen reads the bytes, DecodeFile makes them text, ParseText splits that into lines of
 * cells, and the lines are then fitted to the width of the header. The path and delimiter are used
 * only while opening, which is why changing either closes the dataset.
 */
#include "Csvdataset.h"

#include "rtl/Win1252.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString DecodeFile(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // Stateless makes a sequence cut off at the end of the data count as an error instead of being
    // kept for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    // The choice holds for the whole file: a single byte E9 followed by ";" is invalid UTF-8, and
    // then every byte is read as Windows-1252.
    if (!utf8.hasError())
        return text;
    return Win1252::Decode(data);
}

} // namespace

TCSVDataset::TCSVDataset()
{
    SetReadOnly(true);
}

TCSVDataset::~TCSVDataset() = default;

void TCSVDataset::SetTableName(const QString& path)
{
    if (path == FTableName)
        return;
    Close();
    FTableName = path;
}

void TCSVDataset::SetDelimiter(const QString& delimiter)
{
    // InternalOpen takes the first character of the delimiter without checking, so it relies on
    // the length being exactly one.
    if (delimiter.size() != 1)
        throw EDatabaseError(QStringLiteral("Het scheidingsteken moet één teken zijn: '%1'").arg(delimiter));
    if (delimiter == FDelimiter)
        return;
    Close();
    FDelimiter = delimiter;
}

// Walks the text once, character by character, with the quote state deciding what a delimiter or
// line break means. The line a;"b;""c" gives the cells a and b;"c; as a raw first line its second
// cell stays "b;""c" with all its quotes.
QList<QStringList> TCSVDataset::ParseText(const QString& text, QChar delimiter, bool rawFirstLine)
{
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    // The cell as it stands in the text, for header cells kept raw.
    QString raw;
    bool quoted = false;    // inside quotes
    bool wasQuoted = false; // the cell began with a quote
    bool lineHasContent = false;
    const qsizetype n = text.size();

    auto endCell = [&]() {
        // Empty lines are not added to the list, so the first line with content counts as the
        // first line, even when blank lines precede it.
        const bool keepRaw = rawFirstLine && lines.isEmpty();
        cells << (keepRaw ? raw : cell);
        cell.clear();
        raw.clear();
        wasQuoted = false;
    };
    auto endLine = [&]() {
        // The last cell has no delimiter behind it and is added here, so "a;" gives two cells, the
        // second one empty.
        endCell();
        // A line of nothing (no delimiter, no quotes) is no record.
        if (lineHasContent)
            lines << cells;
        cells.clear();
        lineHasContent = false;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            raw += c;
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted cell are one quote in the value but both stay in the
                // raw text; the extra step skips the second, which would otherwise end the cell.
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    raw += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (c == delimiter) {
            lineHasContent = true;
            endCell();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CR LF is one line break; a CR or LF alone also ends the line.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endLine();
        } else if (c == QLatin1Char('"') && cell.isEmpty() && !wasQuoted && raw.trimmed().isEmpty()) {
            // Only a cell that begins with a quote is a quoted cell.
            quoted = true;
            wasQuoted = true;
            lineHasContent = true;
            raw += c;
        } else {
            cell += c;
            raw += c;
            lineHasContent = true;
        }
    }
    // The last line may lack a line break. When a quote is still open, all text after it belongs
    // to this last cell.
    if (lineHasContent || !cell.isEmpty() || !cells.isEmpty())
        endLine();
    return lines;
}

void TCSVDataset::InternalOpen()
{
    if (FTableName.isEmpty())
        throw EDatabaseError(QStringLiteral("Geen bestand opgegeven voor de CSV-dataset"));
    QFile file(FTableName);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Het bestand %1 kan niet geopend worden: %2")
                                 .arg(FTableName, file.errorString()));
    const QString text = DecodeFile(file.readAll());
    file.close();

    const QList<QStringList> lines = ParseText(text, FDelimiter.at(0), true);
    if (lines.isEmpty())
        throw EDatabaseError(QStringLiteral("Het bestand %1 heeft geen kopregel").arg(FTableName));
    FHeader = lines.constFirst();
    const int width = static_cast<int>(FHeader.size());

    TDataPacket packet;
    // Starting at 1 gives a column without any values a field size of 1.
    QList<int> longest(width, 1);
    FCellCounts.clear();
    packet.Rows.reserve(lines.size() - 1);
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList& cells = lines.at(l);
        // Counted before the row is fitted to the header: with three header cells, a line of five
        // is noted as 5 though two are dropped. Entry 0 belongs to record 1.
        FCellCounts << static_cast<int>(cells.size());
        QVariantList row;
        row.reserve(width);
        for (int i = 0; i < width; ++i) {
            if (i < cells.size()) {
                QString value = cells.at(i);
                // With a field size of 3, "abcd" is kept as "abc". With size 0 nothing is cut, and
                // the longest value sets the size below.
                if (FFieldSize > 0 && value.size() > FFieldSize)
                    value.truncate(FFieldSize);
                longest[i] = std::max(longest[i], static_cast<int>(value.size()));
                // An empty cell is an empty field, as an empty text field is null.
                row << (value.isEmpty() ? QVariant() : QVariant(value));
            } else {
                row << QVariant();
            }
        }
        packet.Rows << row;
    }
    for (int i = 0; i < width; ++i) {
        TPacketField field;
        field.Name = FHeader.at(i);
        field.DataType = TFieldType::ftString;
        field.Size = FFieldSize > 0 ? FFieldSize : longest.at(i);
        packet.Fields << field;
    }
    AssignPacket(packet);
}

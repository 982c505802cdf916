/*
 * Turns the visible fields of a dataset into one string in the chosen text format and writes that
 * string to a file in one go. ExportData finds the format number by name and builds the text in
 * the matching case of its switch; CSV goes to ExportToCSV, which writes its own file. The table
 * of formats is indexed by the same numbers as the enum, so both must stay in step. The rows are
 * walked once per export, and the same field objects are read again after each Next. FUseAnsi
 * decides the encoding in WriteFile and the one that the HTML and XML heads declare.
 */
#include "report/Exportdata.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>

#include <array>
#include <optional>

namespace {

struct TFormatInfo
{
    const char* Name;
    const char* Description;
    const char* Extension;
};

// The index in this table is the format number, so a row's place must match its enum value. A row
// too many doesn't compile, but a row too few does and leaves null names at the end. Text and
// Fixed share ".txt": an extension alone doesn't identify a format.
constexpr std::array<TFormatInfo, TExportDataModule::FormatCount> cFormats{{
    {"Excel", "Microsoft Excel 97-2003 werkmap", ".xls"},
    {"Word", "Microsoft Word document", ".doc"},
    {"CSV", "Tekst met scheidingsteken", ".csv"},
    {"HTML", "HTML document", ".htm"},
    {"Text", "Tekst met tabs", ".txt"},
    {"Fixed", "Tekst met vaste breedte", ".txt"},
    {"SYLK", "Symbolic Link (SYLK)", ".slk"},
    {"DIF", "Data Interchange Format", ".dif"},
    {"XML", "XML document", ".xml"},
    {"LaTeX", "LaTeX document", ".tex"},
    {"DBF", "dBase tabel", ".dbf"},
    {"PDF", "PDF document", ".pdf"},
    {"Lotus", "Lotus 1-2-3 rekenblad", ".wk1"},
    {"Access", "Microsoft Access tabel", ".mdb"},
    {"SQL", "SQL opdrachten", ".sql"},
    {"ODS", "OpenDocument rekenblad", ".ods"},
    {"ODT", "OpenDocument tekst", ".odt"},
    {"Xlsx", "Microsoft Excel werkmap", ".xlsx"},
    {"Docx", "Microsoft Word document (docx)", ".docx"},
    {"JSON", "JSON document", ".json"},
    {"RTF", "Rich Text Format", ".rtf"},
    {"QuattroPro", "Quattro Pro rekenblad", ".wb1"},
    {"Paradox", "Paradox tabel", ".db"},
}};

// Collects the fields once, before the rows are walked. The order of the list is the column order
// of titles and values alike, which keeps them aligned.
QList<TField*> VisibleFields(TDataSet& dataSet)
{
    QList<TField*> fields;
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        if (dataSet.Fields(i)->Visible())
            fields << dataSet.Fields(i);
    return fields;
}

// Quotes only where the text would otherwise be split: a"b becomes "a""b", while plain text comes
// back unchanged. The inner quotes are doubled before the outer ones are added; the other way
// round the outer ones would be doubled too.
QString CsvField(const QString& text, const QString& separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString HtmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Encodes the whole text first and then replaces the contents of an existing file. A file that
// can't be opened or takes fewer bytes than offered raises a client error with its name.
void WriteFile(const QString& fileName, const QString& text, bool ansi)
{
    QByteArray bytes;
    if (ansi) {
        // Windows-1252 where the platform has it; Latin-1 is its subset otherwise.
        QStringEncoder encoder("windows-1252");
        if (encoder.isValid())
            bytes = encoder.encode(text);
        else
            bytes = QStringEncoder(QStringConverter::Latin1).encode(text);
    } else {
        bytes = text.toUtf8();
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Qumoutils::RaiseClientError(QStringLiteral("Kon het bestand %s niet schrijven"), {fileName});
}

} // namespace

QString TExportDataModule::GetExportDescription(int format)
{
    return format >= 0 && format < FormatCount ? QString::fromUtf8(cFormats[format].Description) : QString();
}

QString TExportDataModule::GetExportExtension(int format)
{
    return format >= 0 && format < FormatCount ? QString::fromUtf8(cFormats[format].Extension) : QString();
}

QString TExportDataModule::GetExportName(int format)
{
    return format >= 0 && format < FormatCount ? QString::fromUtf8(cFormats[format].Name) : QString();
}

// Returns the first match in the table, so "csv" gives 2. An empty name matches no row and gives
// -1.
int TExportDataModule::FormatOfName(const QString& name)
{
    for (int i = 0; i < FormatCount; ++i)
        if (name.compare(QString::fromUtf8(cFormats[i].Name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TExportDataModule::ExportToCSV(TDataSet& dataSet, const QString& fileName, const QString& separator, bool header)
{
    const QList<TField*> fields = VisibleFields(dataSet);
    QString text;
    // Builds one line from whatever the callback returns per field, so titles and values get the
    // same quoting. It appends to `text` outside the lambda.
    auto line = [&](const std::function<QString(TField*)>& value) {
        QStringList parts;
        for (TField* field : fields)
            parts << CsvField(value(field), separator);
        text += parts.join(separator) + QLatin1String("\r\n");
    };
    if (header)
        line([](TField* f) { return f->DisplayLabel(); });
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        line([](TField* f) { return f->AsString(); });
    WriteFile(fileName, text, FUseAnsi);
}

void TExportDataModule::ExportData(TDataSet& dataSet, const QString& fileName, const QString& formatName, bool header)
{
    const int format = FormatOfName(formatName);
    const QList<TField*> fields = VisibleFields(dataSet);
    QString text;
    switch (format) {
    // Returns instead of breaking: ExportToCSV has written the file by now, and the WriteFile at
    // the end would replace it with the still empty `text`.
    case efCSV:
        ExportToCSV(dataSet, fileName, QStringLiteral(","), header);
        return;
    case efText: {
        // A tab or line break inside a value would start a new column or row, so each such
        // character becomes one space; CR LF thus gives two. The parameter is a copy, so the
        // caller's string stays as it was.
        auto clean = [](QString s) { return s.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); };
        QStringList parts;
        if (header) {
            for (TField* f : fields)
                parts << clean(f->DisplayLabel());
            text += parts.join(QLatin1Char('\t')) + QLatin1String("\r\n");
        }
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            parts.clear();
            for (TField* f : fields)
                parts << clean(f->AsString());
            text += parts.join(QLatin1Char('\t')) + QLatin1String("\r\n");
        }
        break;
    }
    case efFixed: {
        QList<int> widths;
        // The starting width is the field size or, with a header, the longer title. With size 10
        // and title "Omschrijving" (12 characters) the column starts at 12.
        for (TField* f : fields)
            widths << std::max<int>(header ? int(f->DisplayLabel().size()) : 0, f->Size() > 0 ? f->Size() : 0);
        // The rows are kept in memory because the widths are final only after the last one; a long
        // value in a late row widens the column for the rows before it too.
        QList<QStringList> rows;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            QStringList row;
            for (int i = 0; i < fields.size(); ++i) {
                row << fields[i]->AsString().simplified();
                widths[i] = std::max<int>(widths[i], int(row.last().size()));
            }
            rows << row;
        }
        // Pads each cell to its column width plus one space as a gap, except the last cell, which
        // gets no gap. Nothing is cut off, since the widths cover each value and written title.
        auto write = [&](const QStringList& row) {
            QString lineText;
            for (int i = 0; i < row.size(); ++i)
                lineText += row[i].leftJustified(widths[i] + (i + 1 < row.size() ? 1 : 0));
            text += lineText + QLatin1String("\r\n");
        };
        if (header) {
            QStringList titles;
            for (TField* f : fields)
                titles << f->DisplayLabel();
            write(titles);
        }
        for (const QStringList& row : std::as_const(rows))
            write(row);
        break;
    }
    case efHTML: {
        text = QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"%1\"></head><body>\r\n<table>\r\n")
                   .arg(FUseAnsi ? QStringLiteral("windows-1252") : QStringLiteral("utf-8"));
        text += QLatin1String("<tr>");
        for (TField* f : fields)
            text += QLatin1String("<th>") + HtmlEscaped(f->DisplayLabel()) + QLatin1String("</th>");
        text += QLatin1String("</tr>\r\n");
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            text += QLatin1String("<tr>");
            for (TField* f : fields)
                text += QLatin1String("<td>") + HtmlEscaped(f->AsString()) + QLatin1String("</td>");
            text += QLatin1String("</tr>\r\n");
        }
        text += QLatin1String("</table>\r\n</body></html>\r\n");
        break;
    }
    case efXML: {
        text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n<rows>\r\n")
                   .arg(FUseAnsi ? QStringLiteral("windows-1252") : QStringLiteral("UTF-8"));
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            text += QLatin1String("  <row>");
            // Both texts go into one arg call, which fills the places in a single pass. With two
            // chained calls a "%2" in the field name would be taken for a place to fill.
            for (TField* f : fields)
                text += QStringLiteral("<field name=\"%1\">%2</field>")
                            .arg(HtmlEscaped(f->FieldName()), HtmlEscaped(f->AsString()));
            text += QLatin1String("</row>\r\n");
        }
        text += QLatin1String("</rows>\r\n");
        break;
    }
    case efJSON: {
        QJsonArray rows;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            QJsonObject row;
            // A null field becomes a JSON null; other values are written as strings, numbers
            // included. The keys of a QJsonObject are unique and sorted, so the order of the
            // fields isn't kept here.
            for (TField* f : fields)
                row.insert(f->FieldName(), f->IsNull() ? QJsonValue() : QJsonValue(f->AsString()));
            rows.append(row);
        }
        text = QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));
        break;
    }
    // FTableName is used only in this message, with "-" when it is empty.
    case efAccess:
        Qumoutils::RaiseClientError(QStringLiteral("Export naar een Access tabel (%s) wordt niet aangeboden"),
                                    {FTableName.isEmpty() ? QStringLiteral("-") : FTableName});
    default:
        // A known format is named by its description; for an unknown name (-1) the message repeats
        // what the caller passed.
        Qumoutils::RaiseClientError(QStringLiteral("Export naar het formaat %s wordt niet aangeboden"),
                                    {format >= 0 ? GetExportDescription(format) : formatName});
    }
    WriteFile(fileName, text, FUseAnsi);
}

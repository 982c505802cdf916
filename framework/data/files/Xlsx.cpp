/*
 * Reads, edits and writes Excel workbooks (.xlsx) in two separate ways. TXlsxWorkbook keeps the
 * parts of the zip package in memory, parses a worksheet into a sparse map of cells when it is
 * first asked for, and on saving streams the changed parts again while copying the elements it
 * does not manage. TXlsxWriter builds a new file through the libxlsxwriter functions and puts it
 * in place in Close. Both count rows and columns from 0 and turn dates into serial numbers with
 * the same Xlsx routines. Load has to run before other use of the workbook data, because cells
 * refer to the shared texts and styles that it reads.
 */
#include "files/Xlsx.h"

#include "files/Zip.h"
#include "rtl/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "files/Xlsxwriterapi.h"

#include <cmath>

EXlsxError::~EXlsxError() = default;

namespace {

const QString NsMain = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
// A sheet's id attribute is looked up under this namespace and not by its prefix, since a file is
// free to bind another prefix than r.
const QString NsRel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString NsPkgRel = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString NsTypes = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString RelWorksheet = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet");
const QString WorksheetType = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
// With indexes from 0 the last row is 1048575 and the last column 16383, which Excel shows as XFD.
constexpr int MaxRows = 1048576;
constexpr int MaxCols = 16384;

// The checks in this code end here, so callers have one exception type to catch. Being noreturn,
// it lets a function that returns a value end in a failed check without a dummy return.
[[noreturn]] void Fail(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EXlsxError(Sysutils::Format(format, args));
}

// What a writer could not encode (half a surrogate pair in a cell's text)
// stops the save: the part would otherwise end where the error occurred.
QByteArray Written(const QXmlStreamWriter& w, const QByteArray& out, const QString& part)
{
    // The writer only raises a flag when it meets a bad character, so this has to be asked after
    // the last token of the part.
    if (w.hasError())
        Fail(QStringLiteral("Onderdeel %s van de Excel-werkmap kan niet geschreven worden: een tekst bevat een "
                            "ongeldig teken"),
             {part});
    return out;
}

// Takes indexes from 0. The setters call it before they touch a sheet, so a refused position
// leaves no empty row or cell behind in the maps.
void CheckCell(int row, int col)
{
    if (row < 0 || row >= MaxRows || col < 0 || col >= MaxCols)
        Fail(QStringLiteral("Cel (rij %d, kolom %d) ligt buiten een Excel-werkblad"), {row, col});
}

// Decides whether a number format shows a date or time by looking for one of the letters d, m, y,
// h or s. Text that is no format letter has to go first: "[Red]0.00" would otherwise count as a
// date because of the d in Red, while "dd/mm/yyyy" keeps its letters.
bool IsDateFormatCode(const QString& code)
{
    QString c = code;
    // Quoted text goes first, then the bracketed sections, then single characters escaped with a
    // backslash. What remains holds format letters and digit placeholders.
    c.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    c.remove(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]")));
    c.remove(QRegularExpression(QStringLiteral("\\\\.")));
    c = c.toLower();
    // "General" has no date letters today, but it is the name of a format and not a pattern, so it
    // is answered before the scan.
    if (c == QLatin1String("general"))
        return false;
    for (const QChar ch : c)
        if (ch == QLatin1Char('d') || ch == QLatin1Char('m') || ch == QLatin1Char('y') || ch == QLatin1Char('h')
            || ch == QLatin1Char('s'))
            return true;
    return false;
}

// Built-in formats are known by number alone and need no format code in the styles part.
// IsDateStyle asks here after it found no code for the number in the file.
bool IsBuiltinDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

// Turns a relationship target into a part name as the zip keeps it, without leading slash. With
// base "xl/", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", "../docs/a.xml" gives
// "docs/a.xml", and "/xl/styles.xml" ignores the base and gives "xl/styles.xml".
QString ResolveTarget(const QString& base, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QString path = base + target;
    return QDir::cleanPath(path);
}

// Relationships of a part: id -> (type, target).
struct TRel
{
    QString Type;
    QString Target;
};

// Collects the relationships by id; when an id occurs twice the last one stays. The map is a
// snapshot, so callers may rewrite the part while they walk through it.
QMap<QString, TRel> ReadRels(const QByteArray& xml)
{
    QMap<QString, TRel> rels;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("Relationship")) {
            const auto a = r.attributes();
            // The attribute values are views on the reader's data, so they are copied to strings
            // before the next token is read.
            rels.insert(a.value(QLatin1String("Id")).toString(),
                        {a.value(QLatin1String("Type")).toString(), a.value(QLatin1String("Target")).toString()});
        }
    }
    return rels;
}

// All text of <t> elements inside the current element (rich text runs
// joined; phonetic runs left out).
QString ReadRichText(QXmlStreamReader& r)
{
    QString text;
    const QString end = r.name().toString();
    // The reader stands on the start element of the caller, hence depth 1. The loop ends on the
    // matching end element and leaves the reader there, so the caller's own loop goes on with the
    // next sibling.
    int depth = 1;
    bool inPhonetic = false;
    while (!r.atEnd() && depth > 0) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Phonetic runs have t elements of their own; without this flag the reading aid would
            // be glued to the text of the cell.
            if (r.name() == QLatin1String("rPh"))
                inPhonetic = true;
            else if (r.name() == QLatin1String("t") && !inPhonetic)
                text += r.readElementText(), --depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (r.name() == QLatin1String("rPh"))
                inPhonetic = false;
        }
    }
    return text;
}

// Copies the reader's token. A start element declares its namespaces before
// it is written, so the writer uses them instead of inventing a prefix of
// its own: a part rewritten again and again keeps one declaration each.
void CopyToken(QXmlStreamWriter& w, const QXmlStreamReader& r)
{
    // Tokens other than start elements carry no namespace declarations and can be passed on as
    // they are.
    if (r.tokenType() != QXmlStreamReader::StartElement) {
        w.writeCurrentToken(r);
        return;
    }
    for (const QXmlStreamNamespaceDeclaration& ns : r.namespaceDeclarations()) {
        if (ns.prefix().isEmpty())
            w.writeDefaultNamespace(ns.namespaceUri().toString());
        else
            w.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
    }
    // The declarations above have to be made before this call: the writer holds them for the next
    // start element and picks its prefix from them.
    w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
    w.writeAttributes(r.attributes());
}

// The XML without the elements of that name whose attribute has that value.
QByteArray WithoutElements(const QByteArray& xml, const QString& element, const QString& attribute,
                           const QString& value)
{
    QXmlStreamReader r(xml);
    QByteArray out;
    QXmlStreamWriter w(&out);
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement && r.name() == element
            && r.attributes().value(attribute) == value) {
            // Skips to the end tag of the dropped element, children included. Nothing of it was
            // written yet, so the output stays balanced.
            r.skipCurrentElement();
            continue;
        }
        CopyToken(w, r);
    }
    return Written(w, out, element);
}

QString XmlNumber(double value)
{
    // Seventeen significant digits bring back exactly the same double, and the number is written
    // with a point whatever the user's locale. The price is that 0.1 is stored as
    // 0.10000000000000001.
    return QString::number(value, 'g', 17);
}

} // namespace

// --- routines

namespace Xlsx {

// Column letters are a count in base 26 without a zero digit, which is why 1 is subtracted before
// each division. Column 26 has n = 27: remainder 0 gives A, then n = 1 gives another A, so "AA".
// Column 701 gives "ZZ".
QString ColumnName(int col)
{
    QString name;
    int n = col + 1;
    while (n > 0) {
        const int rem = (n - 1) % 26;
        name.prepend(QChar(QLatin1Char('A').unicode() + rem));
        n = (n - 1) / 26;
    }
    return name;
}

QString CellName(int row, int col)
{
    return ColumnName(col) + QString::number(row + 1);
}

// Reads a name such as "$AB$12" into indexes from 0: the letters give 1 * 26 + 2 = 28, so col 27,
// and the digits give row 11. The row and col of the caller are written only on success; LoadSheet
// relies on them as defaults for a cell without a name.
bool ParseCellName(const QString& name, int& row, int& col)
{
    int i = 0;
    int c = 0;
    const QString n = name.trimmed().toUpper().remove(QLatin1Char('$'));
    while (i < n.size() && n.at(i) >= QLatin1Char('A') && n.at(i) <= QLatin1Char('Z')) {
        c = c * 26 + (n.at(i).unicode() - 'A' + 1);
        // Checked within the loop, so that a long run of letters is refused before the number can
        // overflow.
        if (c > MaxCols)
            return false;
        ++i;
    }
    // Letters alone ("AB") or digits alone ("12") do not name a cell.
    if (i == 0 || i == n.size())
        return false;
    bool ok = false;
    const int r = n.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > MaxRows)
        return false;
    row = r - 1;
    col = c - 1;
    return true;
}

void CheckNotOldXls(const QString& fileName)
{
    static const QByteArray oleMagic = QByteArray::fromHex("D0CF11E0A1B11AE1");
    QFile file(fileName);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly))
        head = file.read(8);
    const bool old = head.startsWith(oleMagic)
                     || (head.isEmpty() && QFileInfo(fileName).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0);
    if (old)
        Fail(QStringLiteral("Het bestand \"%s\" is een oud Excel-bestand (.xls). Deze bestanden worden niet meer "
                            "ondersteund: bewaar het in Excel als Excel-werkmap (.xlsx) en probeer opnieuw."),
             {fileName});
}

// Gives the date and time of a serial number: the whole part counts days, the fraction is the part
// of the day. A number outside the range gives an invalid QDateTime, which CellValue uses to fall
// back to the plain number. For example 45366.5 is 15 March 2024 at 12:00.
QDateTime SerialToDateTime(double serial, bool date1904)
{
    // Excel's dates run from the base day (serial 0) to 31 December 9999.
    const double last = date1904 ? 2957003.0 : 2958465.0;
    // The finite test comes along because NaN would slip through the comparisons. The last day
    // counts in full, so the limit lies at last + 1.
    if (!std::isfinite(serial) || serial < 0 || serial >= last + 1)
        return {};
    QDate base;
    if (date1904)
        base = QDate(1904, 1, 1);
    else
        base = serial < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const double days = std::floor(serial);
    // Rounding to milliseconds may give a full 86400000 for a fraction just below 1; addMSecs then
    // moves on to midnight of the next day.
    const qint64 ms = qint64(std::llround((serial - days) * 86400000.0));
    return QDateTime(base.addDays(qint64(days)), QTime(0, 0)).addMSecs(ms);
}

// The inverse of SerialToDateTime, and it has to use the same base days. A date before the base
// gives a negative number; nothing is refused here.
double DateTimeToSerial(const QDateTime& value, bool date1904)
{
    const QDate d = value.date();
    double days;
    if (date1904)
        days = double(QDate(1904, 1, 1).daysTo(d));
    else {
        // First counts from the base for dates from 1 March 1900, which gives 61 for that day. A
        // smaller result lies before the day that never existed and is counted again from the
        // later base: 28 February 1900 goes from 60 to 59.
        days = double(QDate(1899, 12, 30).daysTo(d));
        if (days < 61)
            days = double(QDate(1899, 12, 31).daysTo(d));
    }
    // The time is taken as milliseconds since midnight, so 18:00 adds 0.75.
    return days + double(value.time().msecsSinceStartOfDay()) / 86400000.0;
}

} // namespace Xlsx

// --- workbook

struct TXlsxWorkbook::TData
{
    struct TCell
    {
        // Empty means a number, s an index in the shared texts; inlineStr, str, e, b and d are the
        // other cases CellValue tells apart.
        QString Type;   // t attribute
        // A null text differs from an empty one: WriteSheet leaves out the v element for null, as
        // for a cell that has a format but no value.
        QString Value;  // <v>
        QString Inline; // <is> text
        bool HasInline = false;
        QString Formula;
        // Kept as read and written back with the formula, since shared and array formulas are
        // described by these attributes.
        QXmlStreamAttributes FormulaAttrs;
        bool HasFormula = false;
        QString Style;  // s attribute
        // Attributes of the cell that are not interpreted here; they go back to the file
        // unchanged, even after the value is replaced.
        QXmlStreamAttributes Extra;
    };
    struct TSheet
    {
        QString Name;
        QString SheetID;
        QString RelID;
        QString Path;
        // New: the sheet has no XML of its own in Parts yet and is written from a skeleton.
        // Loaded: the maps below are filled. Modified: saving has to write the sheet again;
        // without it the original bytes are kept.
        bool New = false;
        bool Loaded = false;
        bool Modified = false;
        // Row index to column index to cell, holding just the cells that exist. The sorted maps
        // give the ascending order the sheet XML needs. A row may stay behind with an empty map
        // after ClearCell, so code that asks for the last row must test for that.
        QMap<int, QMap<int, TCell>> Rows;
        // Attributes of the row elements except the number and the spans, by row index.
        QMap<int, QXmlStreamAttributes> RowAttrs;
        // Column layouts as the file keeps them: ranges of columns (from 0,
        // both ends included) that share their attributes, in order and
        // without overlap. A range may span every column of the sheet, so
        // it is never taken apart column by column.
        struct TColRange
        {
            int First = 0;
            int Last = 0;
            QXmlStreamAttributes Attrs;
        };
        QList<TColRange> Cols;
    };

    // The package by part name. Saving works on a copy of this map, so what was loaded remains the
    // starting point for a later save.
    QMap<QString, QByteArray> Parts;
    // The sequence in which the parts go into the zip, and also the list of what is written: a
    // part missing here is not saved even when Parts has it.
    QStringList PartOrder;
    QString WorkbookPath = QStringLiteral("xl/workbook.xml");
    QString RelsPath = QStringLiteral("xl/_rels/workbook.xml.rels");
    // Empty when the workbook has no styles part; AddCellStyle then refuses.
    QString StylesPath;
    QList<TSheet> Sheets;
    // The shared texts in file order, since cells refer to them by index. The setters store text
    // inline and never add to or change this table.
    QStringList Shared;
    // The number format of each cell format in the file; the position in the list is the style
    // number that cells carry in Style.
    QList<int> XfNumFmt;
    // Format codes the file defines itself, by number.
    QMap<int, QString> NumFmts;
    bool Date1904 = false;
    bool WorkbookChanged = false;
    // A formula cell was written over or cleared: the calculation chain,
    // which lists the formula cells, no longer matches the sheets.
    bool FormulaRemoved = false;
    // Name and size of the first font in the file. A new bold or italic font copies them, so it
    // differs from normal cells in weight or slant alone; these values serve when the file gives
    // none.
    QString FontName = QStringLiteral("Calibri");
    QString FontSize = QStringLiteral("11");
    int FontCount = 0;
    // Styles added since opening. They are numbered on from XfNumFmt, so the order of this list is
    // part of the style numbers already handed out and must not change.
    QList<TXlsxCellStyle> NewStyles;
    // Style numbers of the default date formats, -1 until SetCellDate needs them; they keep a
    // column of dates from adding a style per cell.
    int DateStyle = -1;
    int DateTimeStyle = -1;

    // For parts the workbook cannot do without: an absent one is an error that names it, not an
    // empty document.
    QByteArray Part(const QString& name) const
    {
        if (!Parts.contains(name))
            Fail(QStringLiteral("De Excel-werkmap is onvolledig: %s ontbreekt"), {name});
        return Parts.value(name);
    }
    void SetPart(const QString& name, const QByteArray& data)
    {
        // The name is added to the order once, so replacing a part keeps its place in the zip and
        // does not write it twice.
        if (!Parts.contains(name))
            PartOrder.append(name);
        Parts.insert(name, data);
    }
    // The way to reach a sheet's cells: it checks the index and parses the sheet at first use, so
    // a workbook with many sheets costs little until they are read. The reference is no longer
    // valid once AddSheet makes the list grow.
    TSheet& Sheet(int index)
    {
        if (index < 0 || index >= Sheets.size())
            Fail(QStringLiteral("Werkblad %d bestaat niet"), {index});
        TSheet& s = Sheets[index];
        if (!s.Loaded)
            LoadSheet(s);
        return s;
    }

    void Load();
    void LoadStyles();
    void LoadShared(const QString& path);
    void LoadSheet(TSheet& sheet);
    bool IsDateStyle(const QString& style) const;
    QByteArray WriteSheet(const TSheet& sheet) const;
    void WriteCols(QXmlStreamWriter& w, const TSheet& sheet) const;
    QByteArray RewriteWorkbook() const;
    QByteArray RewriteRels() const;
    QByteArray RewriteContentTypes() const;
    QByteArray RewriteStyles() const;
    void CheckSheetName(const QString& name, int except) const;
    TCell& Touch(int sheet, int row, int col, int style);
};

// Finds the workbook part and reads what the sheets depend on: shared texts, styles, the date
// system and the list of sheets. The cells themselves wait for LoadSheet, which checks its text
// indexes against Shared and so needs this to have run.
void TXlsxWorkbook::TData::Load()
{
    if (Parts.contains(QStringLiteral("_rels/.rels"))) {
        // The package relationships name the workbook part; the default path holds only when they
        // do not. Types are compared by their last segment.
        for (const TRel& rel : ReadRels(Parts.value(QStringLiteral("_rels/.rels"))))
            if (rel.Type.endsWith(QLatin1String("/officeDocument")))
                WorkbookPath = ResolveTarget(QString(), rel.Target);
    }
    // Targets in the workbook's relationships are relative to its folder. For "xl/workbook.xml"
    // dir is "xl/" and the relationships are in "xl/_rels/workbook.xml.rels".
    const QString dir = WorkbookPath.left(WorkbookPath.lastIndexOf(QLatin1Char('/')) + 1);
    RelsPath = dir + QStringLiteral("_rels/") + WorkbookPath.mid(dir.size()) + QStringLiteral(".rels");
    const QMap<QString, TRel> rels = ReadRels(Part(RelsPath));
    for (const TRel& rel : rels) {
        if (rel.Type.endsWith(QLatin1String("/sharedStrings")))
            LoadShared(ResolveTarget(dir, rel.Target));
        else if (rel.Type.endsWith(QLatin1String("/styles")))
            StylesPath = ResolveTarget(dir, rel.Target);
    }
    QXmlStreamReader r(Part(WorkbookPath));
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("workbookPr")) {
            // The setting is an XML boolean and may be written as 1 or as true. It moves each date
            // in the workbook by 1462 days, so reading and writing both have to respect it.
            const QString v = r.attributes().value(QLatin1String("date1904")).toString();
            Date1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (r.name() == QLatin1String("sheet")) {
            const auto a = r.attributes();
            TSheet sheet;
            sheet.Name = a.value(QLatin1String("name")).toString();
            sheet.SheetID = a.value(QLatin1String("sheetId")).toString();
            sheet.RelID = a.value(NsRel, QLatin1String("id")).toString();
            // An id without relationship gives an empty type and is passed over here as well.
            // Because of this the sheet indexes count worksheets, not the tabs of the workbook.
            const TRel rel = rels.value(sheet.RelID);
            if (!rel.Type.endsWith(QLatin1String("/worksheet")))
                continue; // chart sheets and the like are kept but not offered
            sheet.Path = ResolveTarget(dir, rel.Target);
            Sheets.append(sheet);
        }
    }
    if (r.hasError())
        Fail(QStringLiteral("De Excel-werkmap kan niet gelezen worden: %s"), {r.errorString()});
    if (!StylesPath.isEmpty())
        LoadStyles();
}

void TXlsxWorkbook::TData::LoadShared(const QString& path)
{
    QXmlStreamReader r(Part(path));
    // Each si is one entry, also when it has no text. Leaving one out would shift the index of the
    // texts after it.
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("si"))
            Shared.append(ReadRichText(r));
}

// Reads from the styles part just what is needed to recognise dates and to add styles later; the
// rest stays in the XML and is copied on saving.
void TXlsxWorkbook::TData::LoadStyles()
{
    QXmlStreamReader r(Part(StylesPath));
    // The flags tell apart elements that share a name: xf also occurs under cellStyleXfs, and font
    // under the differential formats. Counting those would shift the style and font numbers.
    bool inXfs = false;
    bool inFonts = false;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (r.name() == QLatin1String("cellXfs"))
                inXfs = false;
            else if (r.name() == QLatin1String("fonts"))
                inFonts = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto a = r.attributes();
        if (r.name() == QLatin1String("numFmt"))
            NumFmts.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        else if (r.name() == QLatin1String("cellXfs"))
            inXfs = true;
        else if (r.name() == QLatin1String("fonts"))
            inFonts = true;
        else if (inXfs && r.name() == QLatin1String("xf"))
            XfNumFmt.append(a.value(QLatin1String("numFmtId")).toInt());
        else if (inFonts && r.name() == QLatin1String("font"))
            ++FontCount;
        else if (inFonts && FontCount == 1 && r.name() == QLatin1String("sz"))
            FontSize = a.value(QLatin1String("val")).toString();
        else if (inFonts && FontCount == 1 && r.name() == QLatin1String("name"))
            FontName = a.value(QLatin1String("val")).toString();
    }
}

// Parses the columns, rows and cells of a sheet into its maps. Other elements are not kept here:
// WriteSheet takes them from the original part again. Positions missing in the XML follow from the
// previous row or cell.
void TXlsxWorkbook::TData::LoadSheet(TSheet& sheet)
{
    sheet.Loaded = true;
    if (sheet.New)
        return;
    QXmlStreamReader r(Part(sheet.Path));
    int row = -1;
    int nextCol = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("col")) {
            const auto a = r.attributes();
            // Columns count from 1 in the file. The bounds also catch missing or senseless values:
            // without min the range starts at column 1, and max never falls before min.
            const int min = qBound(1, a.value(QLatin1String("min")).toInt(), MaxCols);
            const int max = qBound(min, a.value(QLatin1String("max")).toInt(), MaxCols);
            QXmlStreamAttributes rest;
            for (const auto& attr : a)
                if (attr.name() != QLatin1String("min") && attr.name() != QLatin1String("max"))
                    rest.append(attr);
            // A range overlapping the one before it keeps only its new columns.
            const int first = sheet.Cols.isEmpty() ? min - 1 : qMax(min - 1, sheet.Cols.constLast().Last + 1);
            // A range that lies wholly within the one before it has no columns left and is
            // dropped.
            if (first <= max - 1)
                sheet.Cols.append({first, max - 1, rest});
        } else if (r.name() == QLatin1String("row")) {
            const auto a = r.attributes();
            const QString rr = a.value(QLatin1String("r")).toString();
            // A row without number follows the previous one. A number that cannot be read becomes
            // 0 and thus row -1, which is refused below.
            row = rr.isEmpty() ? row + 1 : rr.toInt() - 1;
            if (row < 0 || row >= MaxRows)
                Fail(QStringLiteral("Ongeldige rij in werkblad %s"), {sheet.Name});
            QXmlStreamAttributes rest;
            for (const auto& attr : a)
                if (attr.name() != QLatin1String("r") && attr.name() != QLatin1String("spans"))
                    rest.append(attr);
            sheet.RowAttrs.insert(row, rest);
            nextCol = 0;
        } else if (r.name() == QLatin1String("c")) {
            TCell cell;
            // Starting values for a cell without a name: the current row and the column after the
            // previous cell. ParseCellName replaces both when there is a name.
            int cr = row;
            int cc = nextCol;
            for (const auto& attr : r.attributes()) {
                if (attr.name() == QLatin1String("r")) {
                    if (!Xlsx::ParseCellName(attr.value().toString(), cr, cc))
                        Fail(QStringLiteral("Ongeldige cel \"%s\" in werkblad %s"), {attr.value().toString(), sheet.Name});
                } else if (attr.name() == QLatin1String("t"))
                    cell.Type = attr.value().toString();
                else if (attr.name() == QLatin1String("s"))
                    cell.Style = attr.value().toString();
                else
                    cell.Extra.append(attr);
            }
            // Reads up to the end of this cell. A reading error also ends the loop, because atEnd
            // then becomes true; the error is reported after the outer loop.
            while (!r.atEnd()) {
                const auto token = r.readNext();
                if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("c"))
                    break;
                if (token != QXmlStreamReader::StartElement)
                    continue;
                if (r.name() == QLatin1String("v"))
                    cell.Value = r.readElementText();
                else if (r.name() == QLatin1String("f")) {
                    cell.HasFormula = true;
                    cell.FormulaAttrs = r.attributes();
                    cell.Formula = r.readElementText();
                } else if (r.name() == QLatin1String("is")) {
                    cell.HasInline = true;
                    cell.Inline = ReadRichText(r);
                }
            }
            // Checking the index once here lets CellValue look up the text without a test of its
            // own, and reports a damaged file with the name of the cell.
            if (cell.Type == QLatin1String("s")) {
                bool ok = false;
                const int index = cell.Value.trimmed().toInt(&ok);
                if (!ok || index < 0 || index >= Shared.size())
                    Fail(QStringLiteral("Cel %s van werkblad %s verwijst naar gedeelde tekst \"%s\", die niet bestaat"),
                         {Xlsx::CellName(qMax(cr, 0), cc), sheet.Name, cell.Value});
            }
            // A cell without a name outside any row has no position (row is still -1) and is
            // passed over.
            if (cr >= 0)
                sheet.Rows[cr].insert(cc, cell);
            nextCol = cc + 1;
        }
    }
    if (r.hasError())
        Fail(QStringLiteral("Werkblad %s kan niet gelezen worden: %s"), {sheet.Name, r.errorString()});
}

// Tells whether a style number shows dates. The number may lie in the file's own list or beyond
// it: with 5 formats in the file, style 6 is the second entry of NewStyles.
bool TXlsxWorkbook::TData::IsDateStyle(const QString& style) const
{
    if (style.isEmpty())
        return false;
    const int xf = style.toInt();
    int fmt = -1;
    if (xf >= 0 && xf < XfNumFmt.size())
        fmt = XfNumFmt.at(xf);
    else if (xf >= XfNumFmt.size() && xf - XfNumFmt.size() < NewStyles.size())
        return IsDateFormatCode(NewStyles.at(xf - XfNumFmt.size()).NumberFormat);
    if (fmt < 0)
        return false;
    // A code given in the file goes before the built-in meaning of the same number.
    if (NumFmts.contains(fmt))
        return IsDateFormatCode(NumFmts.value(fmt));
    return IsBuiltinDateFormat(fmt);
}

// Writes the column ranges back, counted from 1. Neighbours with the same attributes are joined,
// which undoes splits by SetColumnWidth that ended up equal. Nothing is written without ranges.
void TXlsxWorkbook::TData::WriteCols(QXmlStreamWriter& w, const TSheet& sheet) const
{
    if (sheet.Cols.isEmpty())
        return;
    w.writeStartElement(NsMain, QStringLiteral("cols"));
    auto it = sheet.Cols.cbegin();
    while (it != sheet.Cols.cend()) {
        const int first = it->First;
        int last = it->Last;
        const QXmlStreamAttributes attrs = it->Attrs;
        ++it;
        while (it != sheet.Cols.cend() && it->First == last + 1 && it->Attrs == attrs) {
            last = it->Last;
            ++it;
        }
        w.writeStartElement(NsMain, QStringLiteral("col"));
        w.writeAttribute(QStringLiteral("min"), QString::number(first + 1));
        w.writeAttribute(QStringLiteral("max"), QString::number(last + 1));
        w.writeAttributes(attrs);
        w.writeEndElement();
    }
    w.writeEndElement();
}

// Writes the sheet by streaming its original XML and replacing three elements: dimension, cols and
// sheetData. Merged cells, page setup and other elements pass through CopyToken and so survive an
// edit.
QByteArray TXlsxWorkbook::TData::WriteSheet(const TSheet& sheet) const
{
    // The skeleton for an added sheet. It has the elements that the loop below replaces, so new
    // and existing sheets follow the same path.
    static const QByteArray emptySheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<dimension ref=\"A1\"/><sheetData/></worksheet>";
    QXmlStreamReader r(sheet.New ? emptySheet : Part(sheet.Path));
    QByteArray out;
    QXmlStreamWriter w(&out);
    bool colsDone = false;
    int lastRow = -1;
    int lastCol = -1;
    // Looks for the outer cell first, since dimension comes before the cells in the XML. Rows
    // emptied by ClearCell do not count.
    for (auto row = sheet.Rows.cbegin(); row != sheet.Rows.cend(); ++row) {
        if (row.value().isEmpty())
            continue;
        lastRow = row.key();
        lastCol = qMax(lastCol, row.value().lastKey());
    }
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement && r.name() == QLatin1String("cols")) {
            WriteCols(w, sheet);
            colsDone = true;
            r.skipCurrentElement();
            continue;
        }
        if (token == QXmlStreamReader::StartElement && r.name() == QLatin1String("dimension")) {
            w.writeStartElement(NsMain, QStringLiteral("dimension"));
            // The range starts at A1 even if the first cells are empty. With last row 9 and last
            // column 2 it becomes "A1:C10".
            w.writeAttribute(QStringLiteral("ref"), lastRow < 0 ? QStringLiteral("A1")
                                                                : QStringLiteral("A1:") + Xlsx::CellName(lastRow, lastCol));
            w.writeEndElement();
            r.skipCurrentElement();
            continue;
        }
        if (token == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheetData")) {
            // A sheet without a cols element gets its columns here, since the format wants them
            // before sheetData. colsDone prevents a second set.
            if (!colsDone)
                WriteCols(w, sheet);
            colsDone = true;
            w.writeStartElement(NsMain, QStringLiteral("sheetData"));
            for (auto row = sheet.Rows.cbegin(); row != sheet.Rows.cend(); ++row) {
                const QXmlStreamAttributes rowAttrs = sheet.RowAttrs.value(row.key());
                // A row whose cells were all cleared is still written when it has attributes, for
                // instance a height.
                if (row.value().isEmpty() && rowAttrs.isEmpty())
                    continue;
                w.writeStartElement(NsMain, QStringLiteral("row"));
                w.writeAttribute(QStringLiteral("r"), QString::number(row.key() + 1));
                w.writeAttributes(rowAttrs);
                for (auto c = row.value().cbegin(); c != row.value().cend(); ++c) {
                    const TCell& cell = c.value();
                    w.writeStartElement(NsMain, QStringLiteral("c"));
                    w.writeAttribute(QStringLiteral("r"), Xlsx::CellName(row.key(), c.key()));
                    if (!cell.Style.isEmpty())
                        w.writeAttribute(QStringLiteral("s"), cell.Style);
                    if (!cell.Type.isEmpty())
                        w.writeAttribute(QStringLiteral("t"), cell.Type);
                    w.writeAttributes(cell.Extra);
                    if (cell.HasFormula) {
                        w.writeStartElement(NsMain, QStringLiteral("f"));
                        w.writeAttributes(cell.FormulaAttrs);
                        w.writeCharacters(cell.Formula);
                        w.writeEndElement();
                    }
                    if (cell.HasInline) {
                        w.writeStartElement(NsMain, QStringLiteral("is"));
                        w.writeStartElement(NsMain, QStringLiteral("t"));
                        // Without this, spaces at the start or end of the text may be lost when
                        // the file is opened.
                        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                        w.writeCharacters(cell.Inline);
                        w.writeEndElement();
                        w.writeEndElement();
                    } else if (!cell.Value.isNull()) {
                        w.writeTextElement(NsMain, QStringLiteral("v"), cell.Value);
                    }
                    w.writeEndElement();
                }
                w.writeEndElement();
            }
            w.writeEndElement();
            // The old cells are skipped together with their end tag, as the new sheetData element
            // is already closed.
            r.skipCurrentElement();
            continue;
        }
        CopyToken(w, r);
    }
    if (r.hasError())
        Fail(QStringLiteral("Werkblad %s kan niet gelezen worden: %s"), {sheet.Name, r.errorString()});
    return Written(w, out, sheet.Path);
}

// Copies the workbook part with the new names of the sheets and adds the new sheets at the end of
// the list, in the order of Sheets. Their elements have to be written before the closing tag of
// sheets is copied.
QByteArray TXlsxWorkbook::TData::RewriteWorkbook() const
{
    QXmlStreamReader r(Part(WorkbookPath));
    QByteArray out;
    QXmlStreamWriter w(&out);
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheet")) {
            // The relationship id ties an element to its entry in Sheets. A tab that is not in
            // that list, such as a chart sheet, finds no name and keeps its own.
            const QString rid = r.attributes().value(NsRel, QLatin1String("id")).toString();
            QString name;
            for (const TSheet& s : Sheets)
                if (s.RelID == rid)
                    name = s.Name;
            w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
            for (const auto& attr : r.attributes()) {
                if (attr.name() == QLatin1String("name") && attr.namespaceUri().isEmpty() && !name.isEmpty())
                    w.writeAttribute(QStringLiteral("name"), name);
                else
                    w.writeAttribute(attr);
            }
            continue;
        }
        if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("sheets")) {
            for (const TSheet& s : Sheets) {
                if (!s.New)
                    continue;
                w.writeStartElement(NsMain, QStringLiteral("sheet"));
                w.writeAttribute(QStringLiteral("name"), s.Name);
                w.writeAttribute(QStringLiteral("sheetId"), s.SheetID);
                w.writeAttribute(NsRel, QStringLiteral("id"), s.RelID);
                w.writeEndElement();
            }
        }
        CopyToken(w, r);
    }
    return Written(w, out, WorkbookPath);
}

QByteArray TXlsxWorkbook::TData::RewriteRels() const
{
    QXmlStreamReader r(Part(RelsPath));
    QByteArray out;
    QXmlStreamWriter w(&out);
    const QString dir = WorkbookPath.left(WorkbookPath.lastIndexOf(QLatin1Char('/')) + 1);
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("Relationships")) {
            for (const TSheet& s : Sheets) {
                if (!s.New)
                    continue;
                w.writeStartElement(NsPkgRel, QStringLiteral("Relationship"));
                w.writeAttribute(QStringLiteral("Id"), s.RelID);
                w.writeAttribute(QStringLiteral("Type"), RelWorksheet);
                // An absolute target, because Path is counted from the root of the package while a
                // relative one would be taken from the workbook's folder.
                w.writeAttribute(QStringLiteral("Target"), QLatin1Char('/') + s.Path);
                w.writeEndElement();
            }
        }
        CopyToken(w, r);
    }
    Q_UNUSED(dir);
    return Written(w, out, RelsPath);
}

// Declares the content type of each added sheet; without the override the default for the
// extension xml would apply and the part would not be known as a worksheet.
QByteArray TXlsxWorkbook::TData::RewriteContentTypes() const
{
    QXmlStreamReader r(Part(QStringLiteral("[Content_Types].xml")));
    QByteArray out;
    QXmlStreamWriter w(&out);
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("Types")) {
            for (const TSheet& s : Sheets) {
                if (!s.New)
                    continue;
                w.writeStartElement(NsTypes, QStringLiteral("Override"));
                w.writeAttribute(QStringLiteral("PartName"), QLatin1Char('/') + s.Path);
                w.writeAttribute(QStringLiteral("ContentType"), WorksheetType);
                w.writeEndElement();
            }
        }
        CopyToken(w, r);
    }
    return Written(w, out, QStringLiteral("[Content_Types].xml"));
}

// Adds NewStyles to the styles part. The first pass settles the number of the format and of the
// font for each style; the second streams the XML, raises the counts and writes the new entries
// just before the closing tags. The object is not changed, so a second save starts from the same
// numbers.
QByteArray TXlsxWorkbook::TData::RewriteStyles() const
{
    // Number formats, fonts and cell formats of the added styles.
    int nextFmt = 164;
    // Numbers below 164 are kept for built-in formats. If the file already uses 164 to 170, the
    // next one becomes 171.
    for (auto it = NumFmts.cbegin(); it != NumFmts.cend(); ++it)
        nextFmt = qMax(nextFmt, it.key() + 1);
    QList<QPair<int, QString>> newFmts;
    QList<int> fmtIds;
    QList<int> fontIds;
    int fonts = FontCount;
    QList<TXlsxCellStyle> newFonts;
    for (const TXlsxCellStyle& s : NewStyles) {
        int fmt = 0;
        if (!s.NumberFormat.isEmpty()) {
            fmt = -1;
            // A format code known in the file or added for an earlier style is used again, so two
            // styles with "dd/mm/yyyy" share one number.
            for (auto it = NumFmts.cbegin(); it != NumFmts.cend(); ++it)
                if (it.value() == s.NumberFormat)
                    fmt = it.key();
            for (const auto& f : newFmts)
                if (f.second == s.NumberFormat)
                    fmt = f.first;
            if (fmt < 0) {
                fmt = nextFmt++;
                newFmts.append({fmt, s.NumberFormat});
            }
        }
        fmtIds.append(fmt);
        if (s.Bold || s.Italic) {
            // New fonts are numbered after those in the file: with 3 fonts the first bold style
            // gets font 3, the next one 4. Styles without bold or italic use font 0.
            fontIds.append(fonts++);
            newFonts.append(s);
        } else {
            fontIds.append(0);
        }
    }
    QXmlStreamReader r(Part(StylesPath));
    QByteArray out;
    QXmlStreamWriter w(&out);
    bool numFmtsSeen = false;
    // Writes the start tag at the reader with its count raised. The callers then continue with the
    // next token, since CopyToken would write the tag a second time.
    const auto writeCount = [&](int extra) {
        w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
        for (const auto& attr : r.attributes()) {
            if (attr.name() == QLatin1String("count") && attr.namespaceUri().isEmpty())
                w.writeAttribute(QStringLiteral("count"), QString::number(attr.value().toInt() + extra));
            else
                w.writeAttribute(attr);
        }
    };
    const auto writeNewFmts = [&] {
        for (const auto& f : newFmts) {
            w.writeStartElement(NsMain, QStringLiteral("numFmt"));
            w.writeAttribute(QStringLiteral("numFmtId"), QString::number(f.first));
            w.writeAttribute(QStringLiteral("formatCode"), f.second);
            w.writeEndElement();
        }
    };
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (r.name() == QLatin1String("numFmts")) {
                numFmtsSeen = true;
                writeCount(int(newFmts.size()));
                continue;
            }
            if (r.name() == QLatin1String("fonts")) {
                // A file without formats of its own has no numFmts element. It must stand before
                // fonts, so this is the place to add it.
                if (!numFmtsSeen && !newFmts.isEmpty()) {
                    w.writeStartElement(NsMain, QStringLiteral("numFmts"));
                    w.writeAttribute(QStringLiteral("count"), QString::number(newFmts.size()));
                    writeNewFmts();
                    w.writeEndElement();
                }
                writeCount(int(newFonts.size()));
                continue;
            }
            if (r.name() == QLatin1String("cellXfs")) {
                writeCount(int(NewStyles.size()));
                continue;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (r.name() == QLatin1String("numFmts"))
                writeNewFmts();
            else if (r.name() == QLatin1String("fonts")) {
                for (const TXlsxCellStyle& s : newFonts) {
                    w.writeStartElement(NsMain, QStringLiteral("font"));
                    if (s.Bold)
                        w.writeEmptyElement(NsMain, QStringLiteral("b"));
                    if (s.Italic)
                        w.writeEmptyElement(NsMain, QStringLiteral("i"));
                    w.writeEmptyElement(NsMain, QStringLiteral("sz"));
                    w.writeAttribute(QStringLiteral("val"), FontSize);
                    w.writeEmptyElement(NsMain, QStringLiteral("name"));
                    w.writeAttribute(QStringLiteral("val"), FontName);
                    w.writeEndElement();
                }
            } else if (r.name() == QLatin1String("cellXfs")) {
                // Written in list order, because the position in cellXfs is the style number that
                // AddCellStyle returned.
                for (int i = 0; i < NewStyles.size(); ++i) {
                    const TXlsxCellStyle& s = NewStyles.at(i);
                    w.writeStartElement(NsMain, QStringLiteral("xf"));
                    w.writeAttribute(QStringLiteral("numFmtId"), QString::number(fmtIds.at(i)));
                    w.writeAttribute(QStringLiteral("fontId"), QString::number(fontIds.at(i)));
                    w.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
                    w.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
                    w.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
                    if (fmtIds.at(i) != 0)
                        w.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
                    if (fontIds.at(i) != 0)
                        w.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
                    if (s.HAlign != TXlsxHAlign::General) {
                        // Attributes of xf have to be complete before the alignment element is
                        // started; after that, attributes belong to the child.
                        w.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
                        w.writeEmptyElement(NsMain, QStringLiteral("alignment"));
                        w.writeAttribute(QStringLiteral("horizontal"),
                                         s.HAlign == TXlsxHAlign::Left     ? QStringLiteral("left")
                                         : s.HAlign == TXlsxHAlign::Center ? QStringLiteral("center")
                                                                           : QStringLiteral("right"));
                    }
                    w.writeEndElement();
                }
            }
        }
        CopyToken(w, r);
    }
    return Written(w, out, StylesPath);
}

// Refuses names Excel does not accept and names already in use, without regard to case. The
// parameter except is the index of the sheet being renamed, so that "blad1" may become "Blad1"; a
// new sheet passes -1.
void TXlsxWorkbook::TData::CheckSheetName(const QString& name, int except) const
{
    static const QRegularExpression bad(QStringLiteral("[\\[\\]:*?/\\\\]"));
    if (name.trimmed().isEmpty() || name.size() > 31 || name.contains(bad) || name.startsWith(QLatin1Char('\''))
        || name.endsWith(QLatin1Char('\'')))
        Fail(QStringLiteral("\"%s\" is geen geldige naam voor een werkblad (hoogstens 31 tekens, zonder [ ] : * ? / \\)"),
             {name});
    for (int i = 0; i < Sheets.size(); ++i)
        if (i != except && Sheets.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            Fail(QStringLiteral("Er is al een werkblad met de naam \"%s\""), {name});
}

namespace {

// A blank package: one sheet, the styles Excel needs.
void FillBlank(QMap<QString, QByteArray>& parts, QStringList& order)
{
    // Keeps the map and the order in step; a part put in the map alone would not be saved.
    const auto add = [&](const QString& name, const QByteArray& data) {
        parts.insert(name, data);
        order.append(name);
    };
    add(QStringLiteral("[Content_Types].xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "</Types>");
    add(QStringLiteral("_rels/.rels"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>");
    add(QStringLiteral("xl/workbook.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"Blad1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    add(QStringLiteral("xl/_rels/workbook.xml.rels"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "</Relationships>");
    add(QStringLiteral("xl/styles.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "</styleSheet>");
    add(QStringLiteral("xl/worksheets/sheet1.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<dimension ref=\"A1\"/><sheetData/></worksheet>");
}

// The biggest part a workbook may have when read: worksheets of hundreds of
// megabytes are no workbook this program makes or reads.
TZipLimits WorkbookLimits()
{
    TZipLimits limits;
    // The shifts give 512 MiB for one part and 1 GiB for the whole package.
    limits.MaxEntrySize = qint64(512) << 20;
    limits.MaxTotalSize = qint64(1) << 30;
    limits.MaxEntries = 10000;
    return limits;
}

} // namespace

// An empty workbook goes through the same Load as a file, so the rest of the code knows no special
// case for it. It starts with one sheet, Blad1.
TXlsxWorkbook::TXlsxWorkbook()
    : D(std::make_unique<TData>())
{
    FillBlank(D->Parts, D->PartOrder);
    D->Load();
}

TXlsxWorkbook::TXlsxWorkbook(const QString& fileName)
    : D(std::make_unique<TData>())
{
    // Comes before the check for old files: a missing "x.xls" gives no bytes and has the old
    // extension, so it would be reported as an old workbook.
    if (!QFileInfo::exists(fileName))
        Fail(QStringLiteral("Het bestand \"%s\" bestaat niet"), {fileName});
    Xlsx::CheckNotOldXls(fileName);
    try {
        TZipReader zip(fileName, WorkbookLimits());
        for (const TZipEntryInfo& entry : zip.Entries()) {
            if (entry.IsDir)
                continue;
            // The parts are read into memory in full; later work, including lazy parsing of
            // sheets, uses these copies and not the file.
            D->Parts.insert(entry.Name, zip.Read(entry.Name));
            D->PartOrder.append(entry.Name);
        }
    } catch (const EZipError& e) {
        Fail(QStringLiteral("\"%s\" is geen leesbare Excel-werkmap (.xlsx): %s"), {fileName, e.Message()});
    }
    // A zip file of another kind can be read as well, but lacks this part, which a workbook
    // package must have.
    if (!D->Parts.contains(QStringLiteral("[Content_Types].xml")))
        Fail(QStringLiteral("\"%s\" is geen Excel-werkmap (.xlsx)"), {fileName});
    D->Load();
}

TXlsxWorkbook::~TXlsxWorkbook() = default;

int TXlsxWorkbook::SheetCount() const
{
    return int(D->Sheets.size());
}

QString TXlsxWorkbook::SheetName(int sheet) const
{
    if (sheet < 0 || sheet >= SheetCount())
        Fail(QStringLiteral("Werkblad %d bestaat niet"), {sheet});
    return D->Sheets.at(sheet).Name;
}

QStringList TXlsxWorkbook::SheetNames() const
{
    QStringList names;
    for (const auto& s : D->Sheets)
        names << s.Name;
    return names;
}

int TXlsxWorkbook::IndexOfSheet(const QString& name) const
{
    for (int i = 0; i < SheetCount(); ++i)
        if (D->Sheets.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Adds an empty sheet at the end and returns its index. Nothing is written to the XML yet: the
// entries in the workbook, relationships and content types follow in SaveToFile, for sheets marked
// New.
int TXlsxWorkbook::AddSheet(const QString& name)
{
    D->CheckSheetName(name, -1);
    int sheetId = 0;
    for (const auto& s : D->Sheets)
        sheetId = qMax(sheetId, s.SheetID.toInt());
    const QMap<QString, TRel> rels = ReadRels(D->Part(D->RelsPath));
    int rel = int(rels.size()) + 1;
    while (rels.contains(QStringLiteral("rIdQ%1").arg(rel)))
        ++rel;
    int file = int(D->Sheets.size()) + 1;
    // Starts at the number after the present count and passes over names that are taken, for the
    // files in a package need not be numbered without gaps.
    while (D->Parts.contains(QStringLiteral("xl/worksheets/sheet%1.xml").arg(file)))
        ++file;
    TData::TSheet sheet;
    sheet.Name = name;
    sheet.SheetID = QString::number(sheetId + 1);
    sheet.RelID = QStringLiteral("rIdQ%1").arg(rel);
    sheet.Path = QStringLiteral("xl/worksheets/sheet%1.xml").arg(file);
    sheet.New = true;
    sheet.Loaded = true;
    sheet.Modified = true;
    D->Sheets.append(sheet);
    // Claim the part name now so a second new sheet picks another.
    D->SetPart(sheet.Path, QByteArray());
    D->WorkbookChanged = true;
    return SheetCount() - 1;
}

void TXlsxWorkbook::RenameSheet(int sheet, const QString& name)
{
    // Called for its check of the index alone; it throws for a sheet that does not exist.
    SheetName(sheet);
    if (D->Sheets.at(sheet).Name == name)
        return;
    D->CheckSheetName(name, sheet);
    D->Sheets[sheet].Name = name;
    D->WorkbookChanged = true;
}

// Index of the last row that has a cell, -1 for an empty sheet. The map is sorted, so the last hit
// is the highest. A cell with nothing but a format counts too.
int TXlsxWorkbook::LastRow(int sheet) const
{
    int last = -1;
    const auto& s = D->Sheet(sheet);
    for (auto it = s.Rows.cbegin(); it != s.Rows.cend(); ++it)
        if (!it.value().isEmpty())
            last = it.key();
    return last;
}

int TXlsxWorkbook::LastCol(int sheet) const
{
    int last = -1;
    for (const auto& row : D->Sheet(sheet).Rows)
        if (!row.isEmpty())
            last = qMax(last, row.lastKey());
    return last;
}

// Gives a cell as text, boolean, date, date with time or number, and a null QVariant for a cell
// that is absent or empty. The type attribute is examined first: for shared text the value is an
// index, which would otherwise come back as a number. The lookups use constFind, so asking for a
// cell does not create it.
QVariant TXlsxWorkbook::CellValue(int sheet, int row, int col) const
{
    const auto& s = D->Sheet(sheet);
    const auto rowIt = s.Rows.constFind(row);
    if (rowIt == s.Rows.cend())
        return {};
    const auto cellIt = rowIt->constFind(col);
    if (cellIt == rowIt->cend())
        return {};
    const TData::TCell& c = *cellIt;
    if (c.Type == QLatin1String("s"))
        return D->Shared.value(c.Value.trimmed().toInt()); // checked when the sheet was read
    if (c.Type == QLatin1String("inlineStr") || c.HasInline)
        return c.Inline;
    if (c.Type == QLatin1String("str") || c.Type == QLatin1String("e"))
        return c.Value;
    if (c.Type == QLatin1String("b"))
        return c.Value.trimmed() == QLatin1String("1");
    if (c.Type == QLatin1String("d")) {
        // Dates may also be stored as ISO text; text that is no valid date is returned as it
        // stands.
        const QDateTime dt = QDateTime::fromString(c.Value, Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : QVariant(c.Value);
    }
    if (c.Value.isEmpty())
        return {};
    bool ok = false;
    const double value = c.Value.toDouble(&ok);
    if (!ok)
        return c.Value;
    if (D->IsDateStyle(c.Style)) {
        // A number no date can have (Excel shows it as ####) stays a number.
        const QDateTime dt = Xlsx::SerialToDateTime(value, D->Date1904);
        if (!dt.isValid())
            return value;
        // A serial without fraction is a date without time, so callers can tell 45366 (a QDate)
        // from 45366.5 (a QDateTime).
        if (dt.time() == QTime(0, 0))
            return dt.date();
        return dt;
    }
    return value;
}

// The value as text for display, with booleans in Dutch as Excel shows them. The number format of
// the cell is used only to recognise dates, not to lay out numbers. An empty cell gives empty
// text.
QString TXlsxWorkbook::CellText(int sheet, int row, int col) const
{
    const QVariant v = CellValue(sheet, row, col);
    switch (v.typeId()) {
    case QMetaType::Double:
        return Sysutils::FloatToStr(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("WAAR") : QStringLiteral("ONWAAR");
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    default:
        return v.toString();
    }
}

QString TXlsxWorkbook::CellFormula(int sheet, int row, int col) const
{
    const auto& s = D->Sheet(sheet);
    // A missing row or cell gives a default one, so the result is empty text both there and for a
    // cell without formula.
    return s.Rows.value(row).value(col).Formula;
}

// Returns the number to pass as style to the setters. With 5 formats in the file the first call
// gives 5 and the second 6. Equal styles are not joined: keep the number instead of calling this
// for each cell.
int TXlsxWorkbook::AddCellStyle(const TXlsxCellStyle& style)
{
    if (D->StylesPath.isEmpty())
        Fail(QStringLiteral("De Excel-werkmap heeft geen opmaakprofielen"), {});
    D->NewStyles.append(style);
    return int(D->XfNumFmt.size() + D->NewStyles.size() - 1);
}

// Prepares a cell for a new value: checks the position, creates the cell if needed, marks the
// sheet for saving and wipes the old content. A negative style keeps the format the cell has. The
// setters fill in the type and value on the returned reference.
TXlsxWorkbook::TData::TCell& TXlsxWorkbook::TData::Touch(int sheet, int row, int col, int style)
{
    CheckCell(row, col);
    auto& s = Sheet(sheet);
    s.Modified = true;
    auto& cell = s.Rows[row][col];
    // A formula or a value written over is gone; the cell keeps its format.
    FormulaRemoved = FormulaRemoved || cell.HasFormula;
    cell.HasFormula = false;
    cell.Formula.clear();
    cell.FormulaAttrs.clear();
    cell.HasInline = false;
    cell.Inline.clear();
    cell.Value = QString();
    cell.Type.clear();
    if (style >= 0)
        cell.Style = QString::number(style);
    return cell;
}

void TXlsxWorkbook::SetCellText(int sheet, int row, int col, const QString& text, int style)
{
    auto& cell = D->Touch(sheet, row, col, style);
    // Text is stored in the cell itself, so the shared text table needs no change. Old entries
    // there may lose their last user, which does no harm.
    cell.Type = QStringLiteral("inlineStr");
    cell.HasInline = true;
    cell.Inline = text;
}

void TXlsxWorkbook::SetCellNumber(int sheet, int row, int col, double value, int style)
{
    // Tested before Touch, so a refused number leaves the old content of the cell in place.
    if (!std::isfinite(value))
        Fail(QStringLiteral("Een Excel-cel kan geen oneindig of ongeldig getal bevatten"), {});
    D->Touch(sheet, row, col, style).Value = XmlNumber(value);
}

void TXlsxWorkbook::SetCellBoolean(int sheet, int row, int col, bool value, int style)
{
    auto& cell = D->Touch(sheet, row, col, style);
    cell.Type = QStringLiteral("b");
    cell.Value = value ? QStringLiteral("1") : QStringLiteral("0");
}

// Stores the date as a serial number. A number looks like a date only through its format, so
// without a given style a default date format is set here; the other setters would keep the cell's
// own format.
void TXlsxWorkbook::SetCellDate(int sheet, int row, int col, const QDateTime& value, int style)
{
    if (style < 0) {
        const bool withTime = value.time() != QTime(0, 0);
        // A reference, so that the style made below is remembered in the workbook for the next
        // date of the same kind.
        int& cached = withTime ? D->DateTimeStyle : D->DateStyle;
        if (cached < 0)
            cached = AddCellStyle({.NumberFormat = withTime ? QStringLiteral("dd/mm/yyyy hh:mm:ss")
                                                            : QStringLiteral("dd/mm/yyyy")});
        style = cached;
    }
    D->Touch(sheet, row, col, style).Value = XmlNumber(Xlsx::DateTimeToSerial(value, D->Date1904));
}

// Removes the cell with its format, where Touch would keep the format. The test comes first
// because the index operators would create the row and cell they look for, and an absent cell must
// not mark the sheet as modified.
void TXlsxWorkbook::ClearCell(int sheet, int row, int col)
{
    CheckCell(row, col);
    auto& s = D->Sheet(sheet);
    if (!s.Rows.contains(row) || !s.Rows[row].contains(col))
        return;
    D->FormulaRemoved = D->FormulaRemoved || s.Rows[row][col].HasFormula;
    s.Rows[row].remove(col);
    s.Modified = true;
}

// Splits the range around the column and gives that column a range of its own. Setting column 3
// within a range 0 to 16383 leaves 0 to 2, 3, and 4 to 16383, in that order.
void TXlsxWorkbook::SetColumnWidth(int sheet, int col, double width)
{
    CheckCell(0, col);
    auto& s = D->Sheet(sheet);
    // The range holding the column gives up that one column.
    qsizetype at = 0;
    // Finds the first range that ends at or after the column. If that one starts later, the column
    // lies in a gap and this is where its range is inserted.
    while (at < s.Cols.size() && s.Cols.at(at).Last < col)
        ++at;
    QXmlStreamAttributes attrs;
    if (at < s.Cols.size() && s.Cols.at(at).First <= col) {
        // A copy, because the list is changed while its parts are put back. Its other attributes,
        // such as a column format, pass to the new range; only the width is replaced.
        const TData::TSheet::TColRange range = s.Cols.takeAt(at);
        for (const auto& attr : range.Attrs)
            if (attr.name() != QLatin1String("width") && attr.name() != QLatin1String("customWidth"))
                attrs.append(attr);
        // The right part goes in first, then the left part before it. The increment moves at past
        // the left part, so the column itself lands between the two.
        if (range.Last > col)
            s.Cols.insert(at, {col + 1, range.Last, range.Attrs});
        if (range.First < col)
            s.Cols.insert(at++, {range.First, col - 1, range.Attrs});
    }
    // The width is held within 0 to 255; customWidth marks it as set on purpose.
    attrs.append(QStringLiteral("width"), XmlNumber(qBound(0.0, width, 255.0)));
    attrs.append(QStringLiteral("customWidth"), QStringLiteral("1"));
    s.Cols.insert(at, {col, col, attrs});
    s.Modified = true;
}

// Builds the changed parts in a copy of the package and writes them as a zip. Sheets that were not
// modified keep their original bytes. The workbook itself is left unchanged, so it can be edited
// further and saved again.
void TXlsxWorkbook::SaveToFile(const QString& fileName)
{
    QMap<QString, QByteArray> parts = D->Parts;
    for (const auto& s : D->Sheets)
        if (s.Modified)
            parts.insert(s.Path, D->WriteSheet(s));
    if (D->WorkbookChanged) {
        parts.insert(D->WorkbookPath, D->RewriteWorkbook());
        bool anyNew = false;
        for (const auto& s : D->Sheets)
            anyNew = anyNew || s.New;
        // A rename affects the workbook part alone; relationships and content types change only
        // when there is a new sheet.
        if (anyNew) {
            parts.insert(D->RelsPath, D->RewriteRels());
            parts.insert(QStringLiteral("[Content_Types].xml"), D->RewriteContentTypes());
        }
    }
    if (!D->NewStyles.isEmpty())
        parts.insert(D->StylesPath, D->RewriteStyles());
    QStringList order = D->PartOrder;
    // Has to follow the steps above: it edits the parts as they are now in the copy, and a later
    // rewrite from the loaded parts would bring the dropped entries back.
    if (D->FormulaRemoved) {
        // A calculation chain naming a cell that has no formula any more
        // makes spreadsheet programs offer to repair the file; without one
        // they build it anew.
        const QString dir = D->WorkbookPath.left(D->WorkbookPath.lastIndexOf(QLatin1Char('/')) + 1);
        for (const TRel& rel : ReadRels(parts.value(D->RelsPath))) {
            if (!rel.Type.endsWith(QLatin1String("/calcChain")))
                continue;
            const QString chain = ResolveTarget(dir, rel.Target);
            // Leaving the part out of the order keeps it out of the zip. Its relationship and
            // content type have to go too, or they would point to a part that is absent.
            order.removeAll(chain);
            parts.insert(D->RelsPath, WithoutElements(parts.value(D->RelsPath), QStringLiteral("Relationship"),
                                                      QStringLiteral("Type"), rel.Type));
            const QString types = QStringLiteral("[Content_Types].xml");
            parts.insert(types, WithoutElements(parts.value(types), QStringLiteral("Override"),
                                                QStringLiteral("PartName"), QLatin1Char('/') + chain));
        }
    }
    try {
        TZipWriter zip(fileName);
        for (const QString& name : std::as_const(order))
            zip.AddData(name, parts.value(name));
        // Within the try, so that a zip error on closing also reaches the caller as a message
        // about the workbook.
        zip.Close();
    } catch (const EZipError& e) {
        Fail(QStringLiteral("De Excel-werkmap \"%s\" kan niet geschreven worden: %s"), {fileName, e.Message()});
    }
}

// --- writer

struct TXlsxWriter::TData
{
    QString FileName;
    QString TempName;
    // Null once the writer is closed. The sheets and formats below belong to the library's
    // workbook and are released with it, so their pointers may not be used after that.
    lxw_workbook* Book = nullptr;
    QList<lxw_worksheet*> Sheets;
    QList<lxw_format*> Formats;
    lxw_format* DateFormat = nullptr;
    lxw_format* DateTimeFormat = nullptr;

    // Tests Book before it hands out a pointer, since after Close the list still holds addresses
    // of released sheets.
    lxw_worksheet* Sheet(int index) const
    {
        if (Book == nullptr)
            Fail(QStringLiteral("De Excel-werkmap is al gesloten"), {});
        if (index < 0 || index >= Sheets.size())
            Fail(QStringLiteral("Werkblad %d bestaat niet"), {index});
        return Sheets.at(index);
    }
    lxw_format* Format(int index) const
    {
        // An index outside the list, such as -1, means no format; the library takes a null pointer
        // for that.
        return index >= 0 && index < Formats.size() ? Formats.at(index) : nullptr;
    }
};

// Turns an error code of the library into an exception that names the cell, for instance when a
// text is longer than a cell can hold.
static void CheckLxw(lxw_error error, int row, int col)
{
    if (error != LXW_NO_ERROR)
        Fail(QStringLiteral("Fout bij het schrijven van cel %s: %s"),
             {Xlsx::CellName(row, col), QString::fromUtf8(XlsxWriter().lxw_strerror(error))});
}

TXlsxWriter::TXlsxWriter(const QString& fileName)
    : D(std::make_unique<TData>())
{
    D->FileName = fileName;
    // The library writes to this name beside the target, so an existing workbook is not touched
    // until Close has a complete new one.
    D->TempName = fileName + QStringLiteral(".tmp");
    lxw_workbook_options options = {};
    // Keeps the cells in memory until Close, which lets callers write them in any order; the
    // constant memory mode demands row by row.
    options.constant_memory = LXW_FALSE;
    D->Book = XlsxWriter().workbook_new_opt(QFile::encodeName(D->TempName).constData(), &options);
    if (D->Book == nullptr)
        Fail(QStringLiteral("De Excel-werkmap \"%s\" kan niet aangemaakt worden"), {fileName});
}

// A writer that was not closed is finished here, so what was written so far still becomes a file.
// Errors are swallowed because a destructor must not throw; call Close to learn about them.
TXlsxWriter::~TXlsxWriter()
{
    if (D->Book != nullptr) {
        try {
            Close();
        } catch (...) {
            // A writer that goes away without Close leaves no half file.
        }
    }
}

// Returns the index for the Write methods. The name is judged by the library itself, before the
// sheet is created.
int TXlsxWriter::AddSheet(const QString& name)
{
    if (D->Book == nullptr)
        Fail(QStringLiteral("De Excel-werkmap is al gesloten"), {});
    if (XlsxWriter().workbook_validate_sheet_name(D->Book, name.toUtf8().constData()) != LXW_NO_ERROR)
        Fail(QStringLiteral("\"%s\" is geen geldige naam voor een werkblad (hoogstens 31 tekens, zonder [ ] : * ? / \\)"),
             {name});
    lxw_worksheet* sheet = XlsxWriter().workbook_add_worksheet(D->Book, name.toUtf8().constData());
    if (sheet == nullptr)
        Fail(QStringLiteral("Het werkblad \"%s\" kan niet toegevoegd worden"), {name});
    D->Sheets.append(sheet);
    return int(D->Sheets.size()) - 1;
}

// Returns an index in Formats for the Write methods. These numbers belong to this writer and have
// nothing to do with the style numbers of TXlsxWorkbook.
int TXlsxWriter::AddFormat(const TXlsxCellStyle& style)
{
    if (D->Book == nullptr)
        Fail(QStringLiteral("De Excel-werkmap is al gesloten"), {});
    lxw_format* format = XlsxWriter().workbook_add_format(D->Book);
    if (style.Bold)
        XlsxWriter().format_set_bold(format);
    if (style.Italic)
        XlsxWriter().format_set_italic(format);
    switch (style.HAlign) {
    case TXlsxHAlign::Left:
        XlsxWriter().format_set_align(format, LXW_ALIGN_LEFT);
        break;
    case TXlsxHAlign::Center:
        XlsxWriter().format_set_align(format, LXW_ALIGN_CENTER);
        break;
    case TXlsxHAlign::Right:
        XlsxWriter().format_set_align(format, LXW_ALIGN_RIGHT);
        break;
    case TXlsxHAlign::General:
        // General is the library's default, so nothing is set.
        break;
    }
    if (!style.NumberFormat.isEmpty())
        XlsxWriter().format_set_num_format(format, style.NumberFormat.toUtf8().constData());
    D->Formats.append(format);
    return int(D->Formats.size()) - 1;
}

void TXlsxWriter::WriteText(int sheet, int row, int col, const QString& text, int format)
{
    CheckCell(row, col);
    // The library expects UTF-8. The temporary byte array lives until the whole call has ended, so
    // its pointer stays valid during the write.
    CheckLxw(XlsxWriter().worksheet_write_string(D->Sheet(sheet), lxw_row_t(row), lxw_col_t(col), text.toUtf8().constData(),
                                    D->Format(format)),
             row, col);
}

void TXlsxWriter::WriteNumber(int sheet, int row, int col, double value, int format)
{
    CheckCell(row, col);
    CheckLxw(XlsxWriter().worksheet_write_number(D->Sheet(sheet), lxw_row_t(row), lxw_col_t(col), value, D->Format(format)), row, col);
}

void TXlsxWriter::WriteBoolean(int sheet, int row, int col, bool value, int format)
{
    CheckCell(row, col);
    CheckLxw(XlsxWriter().worksheet_write_boolean(D->Sheet(sheet), lxw_row_t(row), lxw_col_t(col), value ? 1 : 0, D->Format(format)),
             row, col);
}

// Writes the serial number with a date format. Without a usable format index, one of two default
// formats is made at first need and kept for later dates, one with and one without time.
void TXlsxWriter::WriteDate(int sheet, int row, int col, const QDateTime& value, int format)
{
    CheckCell(row, col);
    lxw_format* f = D->Format(format);
    if (f == nullptr) {
        const bool withTime = value.time() != QTime(0, 0);
        lxw_format*& cached = withTime ? D->DateTimeFormat : D->DateFormat;
        if (cached == nullptr) {
            cached = XlsxWriter().workbook_add_format(D->Book);
            XlsxWriter().format_set_num_format(cached, withTime ? "dd/mm/yyyy hh:mm:ss" : "dd/mm/yyyy");
        }
        f = cached;
    }
    CheckLxw(XlsxWriter().worksheet_write_number(D->Sheet(sheet), lxw_row_t(row), lxw_col_t(col), Xlsx::DateTimeToSerial(value), f),
             row, col);
}

void TXlsxWriter::SetColumnWidth(int sheet, int col, double width)
{
    CheckCell(0, col);
    // The same column is given as first and last; the null pointer leaves the column without a
    // default format.
    XlsxWriter().worksheet_set_column(D->Sheet(sheet), lxw_col_t(col), lxw_col_t(col), width, nullptr);
}

// Finishes the file under its temporary name and then moves it to the target. Calling it again
// does nothing, which the destructor relies on after an explicit Close.
void TXlsxWriter::Close()
{
    if (D->Book == nullptr)
        return;
    // A workbook needs at least one sheet. This has to be done while Book is still set, because
    // AddSheet refuses a closed writer.
    if (D->Sheets.isEmpty())
        AddSheet(QStringLiteral("Blad1"));
    lxw_workbook* book = D->Book;
    // Cleared before the call, because workbook_close releases the workbook even when it fails.
    // Otherwise the destructor would try to close it a second time.
    D->Book = nullptr;
    const lxw_error error = XlsxWriter().workbook_close(book);
    if (error != LXW_NO_ERROR) {
        // On a write error the half-made temporary file goes and an earlier workbook under the
        // target name stays as it was.
        QFile::remove(D->TempName);
        Fail(QStringLiteral("De Excel-werkmap \"%s\" kan niet geschreven worden: %s"),
             {D->FileName, QString::fromUtf8(XlsxWriter().lxw_strerror(error))});
    }
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    QFile::remove(D->FileName);
    if (!QFile::rename(D->TempName, D->FileName)) {
        QFile::remove(D->TempName);
        Fail(QStringLiteral("De Excel-werkmap \"%s\" kan niet geschreven worden"), {D->FileName});
    }
}

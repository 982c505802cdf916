/*
 * Turns stored report bytes into a TReportLayout that the engine can print, logging what it had to
 * skip or repair. Loading unwraps nested containers by following block offsets, converts the XML
 * found there to UTF-8, and then streams it once through a forward-only reader that builds pages,
 * bands and objects. When the tree stands, references by name are checked: duplicate names and
 * circular references are refused, while dangling ones give a warning. Fatal problems met while
 * loading go through one helper that writes the text to the log and throws it as
 * EReportLayoutError. The parsers share one convention: they answer false for a value they do not
 * accept, and the caller turns that into a warning.
 */
#include "report/Reportlayout.h"

#include "report/Reportbarcode.h"

#include "rtl/Format.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <cctype>
#include <cmath>

EReportLayoutError::~EReportLayoutError() = default;

int TReportLoadLog::WarningCount() const
{
    // Warnings are recognised by their "W - " prefix in the log text instead of by a separate
    // counter, so the number follows FLines itself. Changing that prefix where lines are written
    // means changing it here as well.
    int count = 0;
    for (const QString& line : FLines)
        if (line.startsWith(QLatin1String("W - ")))
            ++count;
    return count;
}

double TReportPage::PrintableWidth() const
{
    // Paper size and margins are in millimetres and the result is in the layout's own units. With
    // 210 mm of paper and margins of 10 and 10, 190 mm is converted. ReadPage puts all margins at
    // 0 when they would leave nothing, so for a page it has read the difference is positive.
    return TReportLayout::MMToUnits(PaperWidth - LeftMargin - RightMargin);
}

double TReportPage::PrintableHeight() const
{
    return TReportLayout::MMToUnits(PaperHeight - TopMargin - BottomMargin);
}

const TReportBand* TReportPage::FindBand(const QString& name) const
{
    // The first band of that name wins, whatever the case. CheckChildBands builds its name table
    // by the same rule, so a check and a later lookup agree. The pointer refers into Bands and
    // does not survive a change to that list.
    for (const TReportBand& band : Bands)
        if (band.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &band;
    return nullptr;
}

const TReportPage* TReportLayout::FindPage(const QString& name) const
{
    // Same rule as for bands: first match, case ignored, nullptr when there is none.
    // CheckSubReports depends on this rule when it resolves the page of a sub-report.
    for (const TReportPage& page : Pages)
        if (page.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &page;
    return nullptr;
}

namespace {

[[noreturn]] void Fail(TReportLoadLog& log, const QString& text)
{
    // The log is written before the throw, so a caller that only shows the log still sees the
    // reason. Functions that throw EReportLayoutError directly do not log; LoadFromData catches
    // theirs and sends the text through here, which records it once.
    log.Fatal(text);
    throw EReportLayoutError(text);
}

struct TBandName
{
    const char* Element;
    TReportBandType Type;
};

// Element names are compared exactly, case included. An element missing from this table and from
// ObjectNames is skipped with a warning while a page is read, along with whatever it holds. A new
// band type needs a row here before the reader can produce it.
constexpr TBandName BandNames[] = {
    {"TfrxReportTitle", TReportBandType::btReportTitle},
    {"TfrxPageHeader", TReportBandType::btPageHeader},
    {"TfrxColumnHeader", TReportBandType::btColumnHeader},
    {"TfrxHeader", TReportBandType::btHeader},
    {"TfrxMasterData", TReportBandType::btMasterData},
    {"TfrxDetailData", TReportBandType::btDetailData},
    {"TfrxSubdetailData", TReportBandType::btSubDetailData},
    {"TfrxGroupHeader", TReportBandType::btGroupHeader},
    {"TfrxGroupFooter", TReportBandType::btGroupFooter},
    {"TfrxFooter", TReportBandType::btFooter},
    {"TfrxPageFooter", TReportBandType::btPageFooter},
    {"TfrxReportSummary", TReportBandType::btReportSummary},
    {"TfrxChild", TReportBandType::btChild},
    {"TfrxColumnFooter", TReportBandType::btColumnFooter},
    {"TfrxOverlay", TReportBandType::btOverlay},
};

struct TObjectName
{
    const char* Element;
    TReportObjectType Type;
};

// Several elements may share one type: both memo elements become otMemo and both barcode elements
// become otBarcode. From there on the reader treats them alike and the original element name is
// not kept.
constexpr TObjectName ObjectNames[] = {
    {"TfrxMemoView", TReportObjectType::otMemo},
    {"TfrxSysMemoView", TReportObjectType::otMemo},
    {"TfrxLineView", TReportObjectType::otLine},
    {"TfrxShapeView", TReportObjectType::otShape},
    {"TfrxPictureView", TReportObjectType::otPicture},
    {"TfrxSubreport", TReportObjectType::otSubReport},
    {"TfrxBarCodeView", TReportObjectType::otBarcode},
    {"TfrxBarcode2DView", TReportObjectType::otBarcode},
    {"TfrxRichView", TReportObjectType::otRichText},
    {"TfrxCheckBoxView", TReportObjectType::otCheckBox},
};

const TObjectName* FindObjectName(QStringView element)
{
    // Answers a pointer into the constant table, so it stays valid for the whole run. nullptr
    // means the element is no object the reader knows, and the callers then skip it with a
    // warning.
    for (const TObjectName& o : ObjectNames)
        if (element == QLatin1String(o.Element))
            return &o;
    return nullptr;
}

// Deeper than this, a report definition inside a report definition is no
// layout a designer saved but a damaged or hostile file.
constexpr int MaxContainerNesting = 8;
// Upper limit for the column counts of pages and bands. It also bounds the loop in ReadPage that
// fills in missing column positions, so a huge number in a layout cannot make that list grow
// without end.
constexpr int MaxColumns = 32;

int ClampInt(double value, int low, int high)
{
    // The limiting is done on the double, before the conversion: converting a double that does not
    // fit an int is undefined behaviour in C++. With limits 1 and 32, 1e12 gives 32 and 0 gives 1;
    // a fraction is cut off, so 2.9 gives 2.
    return int(std::clamp(value, double(low), double(high)));
}

// Properties the designer stores that change nothing in our output (or
// that we take from elsewhere); they are skipped without a warning.
const QSet<QString>& QuietProperties()
{
    // Built once, on first use, and shared by every load after that; names listed twice simply
    // merge. The readers look here only after their own branches, so a name in this list is still
    // read where a branch handles it: "Condition" is stored for a band but passed over for a memo.
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n :
             {"Font.Charset", "ParentFont", "ShowHint", "Restrictions", "Frame.Style", "Frame.ShadowWidth",
              "Frame.ShadowColor", "Frame.DropShadow", "FillType", "Fill.ForeColor", "Fill.Style", "Fill.Gradient",
              "HightQuality", "TagStr", "Tag", "Cursor", "Description", "OutlineText", "Hint", "DataSet", "PaperSize",
              "Duplex", "HGuides", "VGuides", "mirrorMode", "MirrorMode", "LargeDesignHeight", "Align", "Anchors", "UseDefaultCharset", "CharSpacing", "LineSpacing",
              "ParagraphGap", "FlowTo", "Version", "DotMatrixReport", "IniFile", "PreviewOptions.Buttons",
              "PreviewOptions.Zoom", "PrintOptions.Printer", "PrintOptions.PrintOnSheet", "ReportOptions.CreateDate",
              "ReportOptions.LastChange", "ReportOptions.Author", "ReportOptions.Description.Text",
              "ScriptLanguage", "StoreInDFM", "EngineOptions.DoublePass", "EngineOptions.MaxMemSize",
              "EngineOptions.ConvertNulls", "EngineOptions.PrintIfEmpty", "PrintIfEmpty", "Frame.Typ.Left",
              "KeepChild", "KeepHeader", "KeepFooter", "KeepWithData", "AllowSplit", "OutlineExpression",
              "ResetPageNumbers", "DisplayFormat.DecimalSeparator", "DisplayFormat.ThousandSeparator",
              "Highlight.Font.Charset", "Highlight.FillType", "Highlight.Frame.Typ", "Highlight.Frame.Color",
              "Highlight.Frame.Width", "ApplyFrame", "WideBarRatio", "Zoom", "TestLine", "AutoSize",
              "PrintOnParent", "Wysiwyg", "ColumnPositions", "ShowTextOverBar", "ShowQuietZone",
              "Encoding", "QuietZone", "PixelSize", "ColorBar", "ParentFont", "ExpressionDelimiters", "SuppressRepeated",
              "Clipped", "RTLReading", "Underlines", "AutoWidth", "Printable", "BrushStyle", "BottomMargin",
              "HAlign", "Shape", "Diagonal", "ArrowEnd", "ArrowStart", "ArrowLength", "ArrowWidth", "ArrowSolid",
              "Curve", "ShiftMode", "GroupIndex", "Editable", "Duplicates", "Condition", "Child", "Stretched",
              "Transparent", "TransparentColor", "HightQuality", "PrintChildIfInvisible", "DataSetName",
              "Orientation", "BackPictureVisible", "BackPicturePrintable", "EndlessWidth",
              "EndlessHeight", "Font.Name", "Font.Height", "Font.Style", "Font.Color", "Font.Size"}) {
            s.insert(QString::fromLatin1(n));
        }
        return s;
    }();
    return names;
}

bool ParseBool(const QString& text, bool& value)
{
    // Accepts "True" and "False" in any case, and "1" and "0". For any other text, the empty one
    // included, the answer is false and `value` stays as it was, so the property keeps its
    // default.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) {
        value = false;
        return true;
    }
    return false;
}

bool ParseNumber(const QString& text, double& value)
{
    return Reportlayout::ParseNumber(text, value);
}

// Texts of memos were written either as the text itself or as the UTF-8
// bytes of it, one character per byte; the second kind is turned back.
QString DecodeUtf8Attribute(const QString& text)
{
    // Two facts decide whether the text can be bytes in disguise. A character above 0xFF cannot
    // have come from a single byte, and a text with nothing above 0x7F reads the same either way;
    // both are returned untouched.
    bool wide = false;
    bool high = false;
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            wide = true;
        else if (c.unicode() > 0x7F)
            high = true;
    }
    if (wide || !high)
        return text;
    // Each character is now at most 0xFF, so Latin-1 gives back exactly one byte per character.
    // The characters 0xC3 0xA9 become one "é", whereas a lone 0xE9 is not valid UTF-8, sets the
    // error flag and leaves the text as it was.
    const QByteArray bytes = text.toLatin1();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    if (decoder.hasError())
        return text;
    return decoded;
}

QString NormaliseNewlines(QString text)
{
    // The pair must go first: replacing single carriage returns first would turn each CR LF into
    // two line breaks. "A\r\nB\r\n" ends up as "A\nB", and a text of nothing but line breaks
    // becomes empty.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The designer ends a memo's last line with a line break too.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// Pictures stored in a layout: hex text of a class name (length byte and
// name) followed by the image file's bytes (a bitmap after its own size).
QByteArray DecodePictureData(const QString& hex)
{
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    if (bytes.isEmpty())
        return bytes;
    // The length byte also tells a bare image apart from a named one. A PNG file starts with 0x89
    // (137), a JPEG with 0xFF (255) and a BMP with 'B' (66), all of them 64 or more, so such data
    // fails the next test and is returned whole.
    const int nameLength = static_cast<unsigned char>(bytes.at(0));
    if (nameLength > 0 && nameLength < 64 && bytes.size() > nameLength + 1) {
        const QByteArray name = bytes.mid(1, nameLength);
        // A plausible length is not enough: the name must start with 'T' and consist of letters,
        // digits and underscores. Otherwise the first bytes are taken to be image data and nothing
        // is cut off.
        bool isName = name.startsWith('T');
        for (char c : name)
            isName = isName && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
        if (isName) {
            // Drops the length byte and the name. For "TBitmap" that is 1 + 7 = 8 bytes; if "BM"
            // does not follow at once, the four bytes of the size field are dropped too, so that
            // the result starts at the image file itself.
            bytes = bytes.mid(nameLength + 1);
            if (name == "TBitmap" && bytes.size() > 4 && !bytes.startsWith("BM"))
                bytes = bytes.mid(4);
        }
    }
    return bytes;
}

// Reads one layout from an XML stream that can only move forward. Every reading method starts with
// the stream on a start element, takes its attributes first, and returns only after that element's
// end has been consumed. The callers' child loops rely on this: a method that stopped early or
// read too far would make them see the wrong siblings.
class TLayoutReader
{
public:
    // Both references are only borrowed. The XML reader must still stand before the root element,
    // and both objects have to outlive this one.
    TLayoutReader(QXmlStreamReader& xml, TReportLoadLog& log)
        : FXml(xml)
        , FLog(log)
    {
    }

    std::unique_ptr<TReportLayout> Read()
    {
        // Runs once per stream, since it uses the stream up. It answers a layout with at least one
        // page or throws; there is no half-filled result.
        auto layout = std::make_unique<TReportLayout>();
        if (!NextStart())
            Fail(FLog, QStringLiteral("De rapportlay-out is leeg."));
        // Any root whose name ends in "Report", in any case, is accepted. XML of another kind is
        // refused here with its root name in the message, instead of failing later for having no
        // pages.
        const QString root = FXml.name().toString();
        if (!root.endsWith(QLatin1String("Report"), Qt::CaseInsensitive))
            Fail(FLog, Sysutils::Format(QStringLiteral("Het bestand is geen rapportlay-out (hoofdelement '%s')."),
                                        {root}));
        // Root attributes that are not used here are passed over without a warning, unlike those
        // of pages, bands and objects. Title has two possible sources, and the one that comes last
        // in the file wins.
        for (const QXmlStreamAttribute& a : FXml.attributes()) {
            const QString name = a.qualifiedName().toString();
            if (name == QLatin1String("ScriptText.Text"))
                layout->ScriptText = NormaliseNewlines(a.value().toString());
            else if (name == QLatin1String("ReportOptions.Name"))
                layout->Name = a.value().toString();
            else if (name == QLatin1String("ReportOptions.Description.Text") || name == QLatin1String("Title"))
                layout->Title = a.value().toString();
        }
        while (NextChildStart()) {
            const QString element = FXml.name().toString();
            if (element == QLatin1String("TfrxReportPage")) {
                // Pages keep the order of the file, unlike bands, which ReadPage sorts.
                layout->Pages.push_back(ReadPage());
            } else if (element == QLatin1String("Variables")) {
                ReadVariables(*layout);
            } else if (element == QLatin1String("Datasets") || element == QLatin1String("TfrxDataPage")
                       || element == QLatin1String("Styles")) {
                // The datasets are bound by name at run time; the data page
                // holds the designer's own connections.
                FXml.skipCurrentElement();
            } else {
                // Unknown content costs a warning, not the load.
                Skip(QStringLiteral("onderdeel"), element, QString());
            }
        }
        if (FXml.hasError())
            XmlFail(XmlProblem());
        // Tested after the XML error, so that a file that is cut off reports the damage and not a
        // lack of pages.
        if (layout->Pages.empty())
            Fail(FLog, QStringLiteral("De rapportlay-out bevat geen pagina's."));
        return layout;
    }

private:
    [[noreturn]] void XmlFail(const QString& reason)
    {
        // The position is where the XML reader stands when the error surfaces, counted in the
        // UTF-8 text that was handed to it.
        Fail(FLog, Sysutils::Format(QStringLiteral("De rapportlay-out is geen geldige XML (regel %d, kolom %d): %s."),
                                    {int(FXml.lineNumber()), int(FXml.columnNumber()), reason}));
    }

    // What the XML reader found wrong, for the user: its own texts are
    // English and name its internals.
    QString XmlProblem() const
    {
        // The premature end has its own error code, so it is tested by code. The other problems
        // share codes, which is why they are told apart by pieces of the message text.
        if (FXml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return QStringLiteral("het bestand houdt op midden in een onderdeel");
        const QString e = FXml.errorString();
        struct TProblem
        {
            const char* Marker;
            const char* Text;
        };
        // Searched from top to bottom, first hit wins. Several markers lack their first letter
        // ("ncod", "ntity", "amespace") so that they match the word with a capital as well as
        // without one. A message that matches none gets the general text below the loop.
        static const TProblem problems[] = {
            {"tag mismatch", "een onderdeel wordt afgesloten met de naam van een ander onderdeel"},
            {"redefined", "een eigenschap staat twee keer in hetzelfde onderdeel"},
            {"Extra content", "na het einde van de lay-out staat nog tekst"},
            {"ncod", "de tekst past niet bij de tekencodering van het bestand"},
            {"Invalid XML character", "het bestand bevat een teken dat in XML niet mag voorkomen"},
            {"character reference", "het bestand verwijst naar een teken dat in XML niet mag voorkomen"},
            {"ntity", "het bestand gebruikt een onbekende afkorting (&...;)"},
            {"Start tag expected", "er ontbreekt een onderdeel"},
            {"version", "de XML-versie wordt niet ondersteund"},
            {"amespace", "een voorvoegsel van een naam is niet gedeclareerd"},
        };
        for (const TProblem& p : problems)
            if (e.contains(QLatin1String(p.Marker)))
                return QString::fromUtf8(p.Text);
        return QStringLiteral("de opbouw van het bestand klopt niet (onverwachte tekens)");
    }

    bool NextStart()
    {
        // Passes over the declaration, comments and white space until the root element. It answers
        // false only when the document ends without an element and without an error, since an XML
        // error throws.
        while (!FXml.atEnd()) {
            FXml.readNext();
            if (FXml.isStartElement())
                return true;
        }
        if (FXml.hasError())
            XmlFail(XmlProblem());
        return false;
    }

    bool NextChildStart()
    {
        // Moves to the next child of the current element, or consumes the element's end and
        // answers false. The reader also answers false on broken XML, so the error has to be
        // tested here; without that a damaged band would look like one that simply has no more
        // objects.
        const bool found = FXml.readNextStartElement();
        if (!found && FXml.hasError())
            XmlFail(XmlProblem());
        return found;
    }

    void Skip(const QString& what, const QString& element, const QString& name)
    {
        // The warning must be made before the element is skipped, because the line number is taken
        // from the reader's current position. Skipping consumes the element with everything inside
        // it, as the callers' loops expect.
        FLog.Warning(Sysutils::Format(QStringLiteral("Onbekend %s '%s'%s overgeslagen (regel %d)."),
                                      {what, element,
                                       name.isEmpty() ? QString() : QStringLiteral(" (") + name + QLatin1Char(')'),
                                       int(FXml.lineNumber())}));
        FXml.skipCurrentElement();
    }

    void Ignored(const QString& owner, const QString& property, const QString& reason = QString())
    {
        // For a property that is unknown or whose value was refused. The load goes on with the
        // value the property had before.
        FLog.Warning(Sysutils::Format(QStringLiteral("Eigenschap '%s' van %s wordt genegeerd%s (regel %d)."),
                                      {property, owner, reason, int(FXml.lineNumber())}));
    }

    void ReadVariables(TReportLayout& layout)
    {
        // Each pass has to consume its item completely: Skip does so for a foreign element, and
        // the last call of the loop does so for an item. The order of the file is kept, and an
        // item without a name is dropped.
        while (NextChildStart()) {
            if (FXml.name() != QLatin1String("item")) {
                Skip(QStringLiteral("onderdeel"), FXml.name().toString(), QString());
                continue;
            }
            const QXmlStreamAttributes a = FXml.attributes();
            const QString name = a.value(QLatin1String("Name")).toString();
            // Names with a leading blank are the designer's categories.
            if (!name.isEmpty() && !name.startsWith(QLatin1Char(' ')))
                layout.Variables.append({name, a.value(QLatin1String("Value")).toString()});
            FXml.skipCurrentElement();
        }
    }

    TReportPage ReadPage()
    {
        // Attributes may come in any order, so those whose meaning depends on others (orientation,
        // column width, column positions) are parked in locals and applied after the loop.
        TReportPage page;
        QString orientation;
        double columnWidth = 0;
        QString columnPositions;
        for (const QXmlStreamAttribute& a : FXml.attributes()) {
            const QString name = a.qualifiedName().toString();
            const QString value = a.value().toString();
            double number = 0;
            bool flag = false;
            // The branches below share one idiom: parse, test the range, then assign inside a
            // comma expression that ends in true. The field changes only when the earlier tests
            // pass, and the trailing true keeps an assigned 0 or false from counting as a refusal.
            // "LeftMargin=0" is therefore accepted, while "PaperWidth=0" fails on `number > 0` and
            // is logged.
            bool used = true;
            if (name == QLatin1String("Name"))
                page.Name = value;
            else if (name == QLatin1String("Orientation"))
                orientation = value;
            else if (name == QLatin1String("PaperWidth"))
                used = ParseNumber(value, number) && number > 0 && (page.PaperWidth = number, true);
            else if (name == QLatin1String("PaperHeight"))
                used = ParseNumber(value, number) && number > 0 && (page.PaperHeight = number, true);
            else if (name == QLatin1String("LeftMargin"))
                used = ParseNumber(value, number) && (page.LeftMargin = std::max(0.0, number), true);
            else if (name == QLatin1String("RightMargin"))
                used = ParseNumber(value, number) && (page.RightMargin = std::max(0.0, number), true);
            else if (name == QLatin1String("TopMargin"))
                used = ParseNumber(value, number) && (page.TopMargin = std::max(0.0, number), true);
            else if (name == QLatin1String("BottomMargin"))
                used = ParseNumber(value, number) && (page.BottomMargin = std::max(0.0, number), true);
            else if (name == QLatin1String("Visible"))
                used = ParseBool(value, flag) && (page.Visible = flag, true);
            else if (name == QLatin1String("Columns"))
                used = ParseNumber(value, number) && number >= 0 && (page.Columns = ClampInt(number, 1, MaxColumns), true);
            else if (name == QLatin1String("ColumnWidth"))
                used = ParseNumber(value, columnWidth) && columnWidth >= 0;
            else if (name == QLatin1String("ColumnPositions.Text"))
                columnPositions = value;
            else if (name == QLatin1String("TitleBeforeHeader"))
                used = ParseBool(value, flag) && (page.TitleBeforeHeader = flag, true);
            else if (QuietProperties().contains(name) || name.startsWith(QLatin1String("Frame."))
                     || name.startsWith(QLatin1String("Font.")) || name == QLatin1String("Left")
                     || name == QLatin1String("Top") || name == QLatin1String("Width")
                     || name == QLatin1String("Height"))
                ;
            else
                used = false;
            // The name in this message is whatever has been read so far; it is empty when the Name
            // attribute comes after the refused one.
            if (!used)
                Ignored(QStringLiteral("pagina ") + page.Name, name);
        }
        // Swapped only when the stored size is still upright: 210 x 297 with poLandscape becomes
        // 297 x 210, while a page stored as 297 x 210 stays as it is. This must precede the margin
        // and column arithmetic, which uses the final paper size.
        page.Landscape = orientation == QLatin1String("poLandscape");
        if (page.Landscape && page.PaperWidth < page.PaperHeight)
            std::swap(page.PaperWidth, page.PaperHeight);
        // Equal counts as too large as well, since it would leave a printable size of 0. One bad
        // direction resets all four margins, and after this both printable measures are positive.
        if (page.LeftMargin + page.RightMargin >= page.PaperWidth
            || page.TopMargin + page.BottomMargin >= page.PaperHeight) {
            FLog.Warning(Sysutils::Format(
                QStringLiteral("De marges van pagina %s zijn groter dan het papier; ze worden op 0 gezet."),
                {page.Name}));
            page.LeftMargin = page.RightMargin = page.TopMargin = page.BottomMargin = 0;
        }
        if (page.Columns > 1) {
            // In millimetres, like the margins. With 190 mm printable and two columns without a
            // stored width, each column is 95 mm wide; a stored width is used as it is but cut to
            // the printable width.
            const double printable = page.PaperWidth - page.LeftMargin - page.RightMargin;
            page.ColumnWidth = columnWidth > 0 ? std::min(columnWidth, printable) : printable / page.Columns;
            // One position per line. Lines that hold no number, a negative one, or one at or
            // beyond the printable width are left out without a warning.
            for (const QString& line : NormaliseNewlines(columnPositions).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                double position = 0;
                if (ParseNumber(line, position) && position >= 0 && position < printable)
                    page.ColumnPositions.append(position);
            }
            // With fewer usable positions than columns the whole list is replaced, because mixing
            // stored and computed positions could make columns overlap. Two columns of 95 mm get
            // positions 0 and 95. A longer list is kept, so the list has at least Columns entries.
            if (page.ColumnPositions.size() < page.Columns) {
                page.ColumnPositions.clear();
                for (int c = 0; c < page.Columns; ++c)
                    page.ColumnPositions.append(c * page.ColumnWidth);
            }
        }
        // Objects on the page outside the bands: those the layout lists
        // before its first band lie behind the bands, the others in front.
        TReportBand behind;
        // The loose objects travel in two made-up overlay bands as high as the printable area.
        // They have no name, so neither a reference nor the duplicate check can hit them. The
        // height is taken only now because the margins had to be settled first.
        behind.Type = TReportBandType::btOverlay;
        behind.Height = page.PrintableHeight();
        // Copied while `behind` still has no objects, so both bands start out empty and differ
        // only in PrintOnTop.
        TReportBand inFront = behind;
        inFront.PrintOnTop = true;
        bool bandSeen = false;
        while (NextChildStart()) {
            const QString element = FXml.name().toString();
            const TBandName* known = nullptr;
            for (const TBandName& b : BandNames)
                if (element == QLatin1String(b.Element))
                    known = &b;
            if (known) {
                // Marks the switch from objects behind the bands to objects in front of them. It
                // depends on the order of the file, not on the Top values, so it is settled while
                // reading and before the bands are sorted.
                bandSeen = true;
                page.Bands.push_back(ReadBand(known->Type));
                continue;
            }
            if (const TObjectName* object = FindObjectName(element)) {
                // The object is read even when it turns out to be a sub-report that will not be
                // kept: reading it is also what moves the stream past its element.
                TReportObject o = ReadObject(object->Type);
                if (o.Type == TReportObjectType::otSubReport)
                    FLog.Warning(Sysutils::Format(QStringLiteral("Subrapport %s ligt buiten een band en wordt niet "
                                                                 "afgedrukt; leg het in een band."),
                                                  {o.Name}));
                else
                    (bandSeen ? inFront : behind).Objects.push_back(std::move(o));
                continue;
            }
            Skip(QStringLiteral("onderdeel"), element, FXml.attributes().value(QLatin1String("Name")).toString());
        }
        // Bands are put in order by Top, whatever their order in the file. The sort is stable, so
        // bands with the same Top keep their file order.
        std::stable_sort(page.Bands.begin(), page.Bands.end(),
                         [](const TReportBand& a, const TReportBand& b) { return a.Top < b.Top; });
        // Both made-up bands are added after the sort, which would otherwise place them by their
        // Top. The one behind goes first and the one in front goes last; a page without loose
        // objects gets neither.
        if (!behind.Objects.empty())
            page.Bands.insert(page.Bands.begin(), std::move(behind));
        if (!inFront.Objects.empty())
            page.Bands.push_back(std::move(inFront));
        return page;
    }

    TReportBand ReadBand(TReportBandType type)
    {
        // Follows the same order as ReadPage: attributes first, then the children. The
        // accept-or-log idiom is also the same, so a refused value leaves the band's default in
        // place.
        TReportBand band;
        band.Type = type;
        for (const QXmlStreamAttribute& a : FXml.attributes()) {
            const QString name = a.qualifiedName().toString();
            const QString value = a.value().toString();
            double number = 0;
            bool flag = false;
            bool used = true;
            if (name == QLatin1String("Name"))
                band.Name = value;
            else if (name == QLatin1String("Top"))
                used = ParseNumber(value, band.Top);
            else if (name == QLatin1String("Height"))
                used = ParseNumber(value, number) && number >= 0 && (band.Height = number, true);
            else if (name == QLatin1String("Visible"))
                used = ParseBool(value, flag) && (band.Visible = flag, true);
            else if (name == QLatin1String("Stretched"))
                used = ParseBool(value, flag) && (band.Stretched = flag, true);
            else if (name == QLatin1String("StartNewPage"))
                used = ParseBool(value, flag) && (band.StartNewPage = flag, true);
            else if (name == QLatin1String("KeepTogether"))
                used = ParseBool(value, flag) && (band.KeepTogether = flag, true);
            else if (name == QLatin1String("ReprintOnNewPage"))
                used = ParseBool(value, flag) && (band.ReprintOnNewPage = flag, true);
            else if (name == QLatin1String("PrintOnFirstPage"))
                used = ParseBool(value, flag) && (band.PrintOnFirstPage = flag, true);
            else if (name == QLatin1String("PrintOnLastPage"))
                used = ParseBool(value, flag) && (band.PrintOnLastPage = flag, true);
            else if (name == QLatin1String("PrintIfDetailEmpty"))
                used = ParseBool(value, flag) && (band.PrintIfDetailEmpty = flag, true);
            else if (name == QLatin1String("PrintOnTop"))
                used = ParseBool(value, flag) && (band.PrintOnTop = flag, true);
            else if (name == QLatin1String("PrintAtBottom"))
                used = ParseBool(value, flag) && (band.PrintAtBottom = flag, true);
            else if (name == QLatin1String("DataSetName"))
                band.DataSetName = value;
            else if (name == QLatin1String("RowCount"))
                used = ParseNumber(value, number) && number >= 0 && (band.RowCount = ClampInt(number, 0, 1000000000), true);
            else if (name == QLatin1String("Condition"))
                band.Condition = value;
            else if (name == QLatin1String("Child"))
                band.ChildName = value;
            else if (name == QLatin1String("Columns"))
                used = ParseNumber(value, number) && number >= 0 && (band.Columns = ClampInt(number, 0, MaxColumns), true);
            else if (name == QLatin1String("ColumnWidth"))
                used = ParseNumber(value, number) && number >= 0 && (band.ColumnWidth = number, true);
            else if (name == QLatin1String("ColumnGap"))
                used = ParseNumber(value, number) && number >= 0 && (band.ColumnGap = number, true);
            else if (name == QLatin1String("Left") || name == QLatin1String("Width")
                     || name.startsWith(QLatin1String("Font.")) || name.startsWith(QLatin1String("Frame."))
                     || name.startsWith(QLatin1String("Fill.")) || name == QLatin1String("Color")
                     || QuietProperties().contains(name))
                ;
            else
                used = false;
            if (!used)
                Ignored(band.Name.isEmpty() ? QStringLiteral("een band") : band.Name, name);
        }
        // Here a child is either a known object or it is skipped. Objects keep their file order.
        while (NextChildStart()) {
            const QString element = FXml.name().toString();
            const TObjectName* known = FindObjectName(element);
            if (!known) {
                Skip(QStringLiteral("object"), element, FXml.attributes().value(QLatin1String("Name")).toString());
                continue;
            }
            band.Objects.push_back(ReadObject(known->Type));
        }
        return band;
    }

    int ParseFrameSides(const QString& value, bool& used)
    {
        // Two spellings are accepted. A number is taken as a bit set, with bits outside fsAll
        // dropped. Otherwise the value is a list of names such as "[ftLeft,ftTop]", which gives
        // fsLeft | fsTop; an empty value or "[]" gives no sides.
        bool ok = false;
        const int bits = value.toInt(&ok);
        if (ok)
            return bits & fsAll;
        int sides = 0;
        QString names = value;
        names.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        for (const QString& part : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // An unknown name only clears `used`, which makes the caller log the property; the
            // sides that were recognised are still returned and applied. `used` is never set to
            // true here, so the caller has to start it as true.
            const QString p = part.trimmed();
            if (p == QLatin1String("ftLeft"))
                sides |= fsLeft;
            else if (p == QLatin1String("ftRight"))
                sides |= fsRight;
            else if (p == QLatin1String("ftTop"))
                sides |= fsTop;
            else if (p == QLatin1String("ftBottom"))
                sides |= fsBottom;
            else
                used = false;
        }
        return sides;
    }

    // A font property ("Name", "Height", ... after "Font."); false when the
    // value does not suit it.
    bool ReadFontProperty(const QString& key, const QString& value, TReportFont& font)
    {
        // Height and Size both end up in PointSize, and the later attribute wins. Height is turned
        // from pixels at 96 dpi into points: -16 gives 16 * 72 / 96 = 12 points, and the sign
        // plays no part. A colour meaning "none" is refused for text, so the font keeps its colour
        // and the property is logged.
        double number = 0;
        QColor color;
        bool used = true;
        if (key == QLatin1String("Name"))
            font.Name = value;
        else if (key == QLatin1String("Height"))
            // Negative: the character height in pixels at 96 dpi.
            used = ParseNumber(value, number) && number != 0 && (font.PointSize = std::abs(number) * 72.0 / 96.0, true);
        else if (key == QLatin1String("Size"))
            used = ParseNumber(value, number) && number > 0 && (font.PointSize = number, true);
        else if (key == QLatin1String("Style"))
            used = Reportlayout::ParseFontStyle(value, font);
        else if (key == QLatin1String("Color"))
            used = Reportlayout::ParseColor(value, color) && color.isValid() && (font.Color = color, true);
        else if (key == QLatin1String("Charset"))
            ;
        else
            used = false;
        return used;
    }

    // One highlight's properties; the rest is logged against the owner.
    bool ReadHighlightProperty(const QString& name, const QString& value, TReportHighlight& h)
    {
        // Serves both spellings of a highlight: attributes prefixed with "Highlight." on the
        // object, whose prefix ReadObject cuts off, and separate highlight elements. A fill colour
        // may be "none", which is stored as an invalid QColor; a font colour may not.
        bool flag = false;
        QColor color;
        if (name == QLatin1String("Condition"))
            h.Condition = value;
        else if (name.startsWith(QLatin1String("Font.")))
            return ReadFontProperty(name.mid(5), value, h.Font);
        else if (name == QLatin1String("Color") || name == QLatin1String("Fill.BackColor"))
            return Reportlayout::ParseColor(value, color) && (h.FillColor = color, true);
        else if (name == QLatin1String("ApplyFont"))
            return ParseBool(value, flag) && (h.ApplyFont = flag, true);
        else if (name == QLatin1String("ApplyFill"))
            return ParseBool(value, flag) && (h.ApplyFill = flag, true);
        else if (name == QLatin1String("Visible"))
            return ParseBool(value, flag) && (h.Visible = flag, true);
        else if (!QuietProperties().contains(name) && name != QLatin1String("Name")
                 && !name.startsWith(QLatin1String("Frame.")) && !name.startsWith(QLatin1String("Fill.")))
            return false;
        return true;
    }

    void ReadHighlightElement(TReportObject& o)
    {
        // Starts from the object's font, so a highlight that names only a colour keeps the
        // object's typeface and size. That works because child elements are read after the
        // object's attributes have been handled.
        TReportHighlight h;
        h.Font = o.Font;
        for (const QXmlStreamAttribute& a : FXml.attributes())
            if (!ReadHighlightProperty(a.qualifiedName().toString(), a.value().toString(), h))
                Ignored(o.Name, QStringLiteral("Highlight.") + a.qualifiedName().toString());
        // Without a condition there is nothing to decide when the look applies, so such a
        // highlight is dropped without a warning. The others are appended in file order.
        if (!h.Condition.trimmed().isEmpty())
            o.Highlights.append(h);
        FXml.skipCurrentElement();
    }

    TReportObject ReadObject(TReportObjectType type)
    {
        // Works in three steps: collect the attributes, settle what depends on more than one of
        // them, then read the child elements. The second step cannot be moved into the attribute
        // loop, since XML gives attributes no fixed order.
        TReportObject o;
        o.Type = type;
        double left = 0, top = 0, width = 0, height = 0;
        QString text, utf8Text, dataField, dataSetName;
        bool fromUtf8 = false;
        TReportHighlight legacy;
        bool hasLegacy = false;
        QList<std::pair<QString, QString>> legacyProperties;
        const QXmlStreamAttributes attributes = FXml.attributes();
        // Fetched before the loop so that a warning about any attribute can name the object, even
        // when Name comes last. That is why the Name branch in the loop does nothing.
        o.Name = attributes.value(QLatin1String("Name")).toString();
        for (const QXmlStreamAttribute& a : attributes) {
            const QString name = a.qualifiedName().toString();
            const QString value = a.value().toString();
            double number = 0;
            bool flag = false;
            bool used = true;
            QColor color;
            if (name == QLatin1String("Name"))
                ;
            else if (name == QLatin1String("Style"))
                o.Style = value;
            else if (name == QLatin1String("Left"))
                used = ParseNumber(value, left);
            else if (name == QLatin1String("Top"))
                used = ParseNumber(value, top);
            else if (name == QLatin1String("Width"))
                used = ParseNumber(value, width);
            else if (name == QLatin1String("Height"))
                used = ParseNumber(value, height);
            else if (name == QLatin1String("Visible"))
                used = ParseBool(value, flag) && (o.Visible = flag, true);
            else if (name == QLatin1String("Text") || name == QLatin1String("Memo.Text")
                     || name == QLatin1String("Memo.UTF8W"))
                text = value;
            else if (name == QLatin1String("Memo.UTF8")) {
                // Kept apart from `text` because the plain text wins when both are present,
                // whichever of the two comes first.
                utf8Text = value;
                fromUtf8 = true;
            } else if (name == QLatin1String("AllowExpressions"))
                used = ParseBool(value, flag) && (o.AllowExpressions = flag, true);
            else if (name.startsWith(QLatin1String("Font.")))
                used = ReadFontProperty(name.mid(5), value, o.Font);
            else if (name.startsWith(QLatin1String("Highlight."))) {
                // Kept until the object's own font is known: a highlight
                // starts from it.
                legacyProperties.append({name.mid(10), value});
                hasLegacy = true;
            } else if (name == QLatin1String("HAlign")) {
                // The names are matched exactly; an unknown one keeps the default alignment and is
                // logged.
                if (value == QLatin1String("haLeft"))
                    o.HAlign = Qt::AlignLeft;
                else if (value == QLatin1String("haRight"))
                    o.HAlign = Qt::AlignRight;
                else if (value == QLatin1String("haCenter"))
                    o.HAlign = Qt::AlignHCenter;
                else if (value == QLatin1String("haBlock"))
                    o.HAlign = Qt::AlignJustify;
                else
                    used = false;
            } else if (name == QLatin1String("VAlign")) {
                if (value == QLatin1String("vaTop"))
                    o.VAlign = Qt::AlignTop;
                else if (value == QLatin1String("vaBottom"))
                    o.VAlign = Qt::AlignBottom;
                else if (value == QLatin1String("vaCenter"))
                    o.VAlign = Qt::AlignVCenter;
                else
                    used = false;
            } else if (name == QLatin1String("WordWrap"))
                used = ParseBool(value, flag) && (o.WordWrap = flag, true);
            else if (name == QLatin1String("HideZeros"))
                used = ParseBool(value, flag) && (o.HideZeros = flag, true);
            else if (name == QLatin1String("StretchMode")) {
                if (value == QLatin1String("smDontStretch"))
                    o.StretchMode = TStretchMode::smDontStretch;
                else if (value == QLatin1String("smActualHeight"))
                    o.StretchMode = TStretchMode::smActualHeight;
                else if (value == QLatin1String("smMaxHeight"))
                    o.StretchMode = TStretchMode::smMaxHeight;
                else
                    used = false;
            } else if (name == QLatin1String("DisplayFormat.FormatStr"))
                o.FormatStr = value;
            else if (name == QLatin1String("DisplayFormat.Kind"))
                used = ReadFormatKind(value, o.FormatKind);
            else if (name == QLatin1String("GapX"))
                used = ParseNumber(value, o.GapX);
            else if (name == QLatin1String("GapY"))
                used = ParseNumber(value, o.GapY);
            else if (name == QLatin1String("Rotation"))
                used = ReadRotation(value, o.Rotation);
            else if (name == QLatin1String("Frame.Typ"))
                o.FrameSides = ParseFrameSides(value, used);
            else if (name == QLatin1String("Frame.Width"))
                used = ParseNumber(value, number) && number >= 0 && (o.FrameWidth = number, true);
            else if (name == QLatin1String("Frame.Color"))
                used = Reportlayout::ParseColor(value, color) && (o.FrameColor = color, true);
            else if (name == QLatin1String("Color") || name == QLatin1String("Fill.BackColor"))
                used = Reportlayout::ParseColor(value, color) && (o.FillColor = color, true);
            else if (name == QLatin1String("Diagonal"))
                used = ParseBool(value, flag) && (o.Diagonal = flag, true);
            else if (name == QLatin1String("Shape"))
                used = ReadShape(value, o.Shape);
            else if (name == QLatin1String("FileLink"))
                o.FileLink = value;
            else if (name == QLatin1String("DataField"))
                dataField = value;
            else if (name == QLatin1String("DataSetName"))
                dataSetName = value;
            else if (name == QLatin1String("Picture.PropData"))
                o.PictureData = DecodePictureData(value);
            else if (name == QLatin1String("PropData")) {
                if (type == TReportObjectType::otRichText)
                    used = ReadRtf(QByteArray::fromHex(value.toLatin1()), o.Rtf);
            } else if (name == QLatin1String("Stretched"))
                used = ParseBool(value, flag) && (o.Stretched = flag, true);
            else if (name == QLatin1String("KeepAspectRatio"))
                used = ParseBool(value, flag) && (o.KeepAspectRatio = flag, true);
            else if (name == QLatin1String("Center"))
                used = ParseBool(value, flag) && (o.Center = flag, true);
            else if (name == QLatin1String("Page"))
                o.SubReportPage = value;
            else if (name == QLatin1String("BarType"))
                o.BarcodeKind = value.trimmed();
            else if (name == QLatin1String("Expression"))
                o.Expression = value;
            else if (name == QLatin1String("ShowText"))
                used = ParseBool(value, flag) && (o.ShowText = flag, true);
            else if (name == QLatin1String("CalcCheckSum"))
                used = ParseBool(value, flag) && (o.CalcCheckSum = flag, true);
            else if (name.endsWith(QLatin1String("ErrorLevels")))
                used = ReadErrorLevel(value, o.ErrorLevel);
            else if (name.startsWith(QLatin1String("BarProperties.")))
                ;
            else if (name == QLatin1String("Checked"))
                used = ParseBool(value, flag) && (o.Checked = flag, true);
            else if (name == QLatin1String("CheckStyle"))
                used = ReadCheckStyle(value, o.CheckStyle);
            else if (name == QLatin1String("UncheckStyle"))
                used = ReadUncheckStyle(value, o.UncheckStyle);
            else if (name == QLatin1String("CheckColor"))
                used = Reportlayout::ParseColor(value, color) && color.isValid() && (o.CheckColor = color, true);
            else if (QuietProperties().contains(name))
                ;
            else
                used = false;
            if (!used)
                Ignored(o.Name.isEmpty() ? QStringLiteral("een object") : o.Name, name);
        }
        // A negative or missing width or height becomes 0, so the rectangle is never turned inside
        // out. Left and top may be negative.
        o.Bounds = QRectF(left, top, std::max(0.0, width), std::max(0.0, height));
        if (fromUtf8 && text.isEmpty())
            text = DecodeUtf8Attribute(utf8Text);
        // Done after the choice between the two text forms, so both end up with "\n" as line break
        // and without closing line breaks.
        o.Text = NormaliseNewlines(text);
        if (hasLegacy) {
            // Now o.Font is complete and can serve as the starting point; the parked properties
            // are then applied to it in file order. As with highlight elements, one without a
            // condition is left out.
            legacy.Font = o.Font;
            for (const auto& [key, value] : legacyProperties)
                if (!ReadHighlightProperty(key, value, legacy))
                    Ignored(o.Name, QStringLiteral("Highlight.") + key);
            if (!legacy.Condition.trimmed().isEmpty())
                o.Highlights.append(legacy);
        }
        // The field as an expression: dataset Leerlingen and field NAAM give <Leerlingen."NAAM">.
        // Both names are filled in by a single arg call, so a "%1" inside a name is not taken for
        // a placeholder.
        const QString fieldExpression =
            dataField.isEmpty() ? QString() : QStringLiteral("<%1.\"%2\">").arg(dataSetName, dataField);
        switch (type) {
        case TReportObjectType::otPicture:
            // A picture keeps the two names apart and needs no expression.
            o.DataSetName = dataSetName;
            o.DataField = dataField;
            break;
        case TReportObjectType::otMemo:
            // A memo bound to a field prints that field.
            if (!dataField.isEmpty() && o.Text.isEmpty())
                o.Text = QStringLiteral("[%1.\"%2\"]").arg(dataSetName, dataField);
            break;
        case TReportObjectType::otBarcode:
        case TReportObjectType::otCheckBox:
            // An expression of its own goes before the bound field. Without either, the expression
            // stays empty.
            if (o.Expression.trimmed().isEmpty())
                o.Expression = fieldExpression;
            break;
        case TReportObjectType::otRichText:
            // Stored RTF data goes before RTF that sits in the text. The text is used only when it
            // begins with the RTF opening, so a plain text does not end up in Rtf.
            if (o.Rtf.isEmpty() && o.Text.startsWith(QLatin1String("{\\rtf")))
                o.Rtf = o.Text.toLatin1();
            break;
        default:
            break;
        }
        // Only a warning: the object stays in the layout with its unknown kind. This runs after
        // the attribute loop, so a barcode without a BarType attribute is tested with its default
        // kind.
        if (type == TReportObjectType::otBarcode && !Reportbarcode::IsKnownKind(o.BarcodeKind))
            FLog.Warning(Sysutils::Format(QStringLiteral("Onbekende soort streepjescode '%s' van %s; er wordt een leeg "
                                                         "kader afgedrukt (regel %d)."),
                                          {o.BarcodeKind, o.Name, int(FXml.lineNumber())}));
        // The empty page name is left as it is; CheckSubReports passes over such an object, so it
        // is not reported a second time as pointing to a missing page.
        if (type == TReportObjectType::otSubReport && o.SubReportPage.isEmpty())
            FLog.Warning(Sysutils::Format(QStringLiteral("Subrapport %s noemt geen pagina en wordt overgeslagen."),
                                          {o.Name}));
        // Child elements: the display formats and highlights of newer
        // designers; the rest is skipped.
        while (NextChildStart()) {
            if (FXml.name() == QLatin1String("Formats")) {
                while (NextChildStart()) {
                    const QXmlStreamAttributes f = FXml.attributes();
                    // The first format with a FormatStr is used and later ones are passed over. A
                    // format already read from the object's own DisplayFormat.FormatStr attribute
                    // goes before both, unless that was empty.
                    if (o.FormatStr.isEmpty() && f.hasAttribute(QLatin1String("FormatStr"))) {
                        o.FormatStr = f.value(QLatin1String("FormatStr")).toString();
                        // The answer is not looked at: an unknown kind leaves FormatKind as it was
                        // and is not logged.
                        ReadFormatKind(f.value(QLatin1String("Kind")).toString(), o.FormatKind);
                    }
                    // Has to run for unused formats as well, otherwise the inner loop would go
                    // down into the element instead of on to its next sibling.
                    FXml.skipCurrentElement();
                }
            } else if (FXml.name() == QLatin1String("Highlights")) {
                while (NextChildStart())
                    ReadHighlightElement(o);
            } else if (FXml.name() == QLatin1String("TfrxHighlight")) {
                ReadHighlightElement(o);
            } else {
                Skip(QStringLiteral("onderdeel"), FXml.name().toString(), o.Name);
            }
        }
        return o;
    }

    static bool ReadRotation(const QString& value, int& rotation)
    {
        double number = 0;
        // The limit comes before the rounding because a value beyond the range of int could not be
        // converted. Up to one million degrees fits easily.
        if (!ParseNumber(value, number) || std::abs(number) > 1e6)
            return false;
        // Brings any angle into 0 to 359. The remainder of a negative number is negative in C++,
        // hence the added 360: -90 gives -90, then 270. 450 gives 90.
        const int degrees = ((int(std::lround(number)) % 360) + 360) % 360;
        // Only quarter turns are accepted. 45 is refused and logged, and the object keeps its
        // default rotation, while 89.6 has already been rounded to 90 and passes.
        if (degrees % 90 != 0)
            return false;
        rotation = degrees;
        return true;
    }

    static bool ReadErrorLevel(const QString& value, int& level)
    {
        // The position in this list is the result: ecL gives 0 and ecH gives 3. Reordering or
        // inserting names would change the level of existing barcodes.
        static const QStringList names = {QStringLiteral("ecL"), QStringLiteral("ecM"), QStringLiteral("ecQ"),
                                          QStringLiteral("ecH")};
        const qsizetype index = names.indexOf(value.trimmed());
        if (index < 0)
            return false;
        level = int(index);
        return true;
    }

    static bool ReadCheckStyle(const QString& value, TCheckStyle& style)
    {
        static const QHash<QString, TCheckStyle> styles = {
            {QStringLiteral("csCross"), TCheckStyle::csCross},
            {QStringLiteral("csCheck"), TCheckStyle::csCheck},
            {QStringLiteral("csLineCross"), TCheckStyle::csLineCross},
            {QStringLiteral("csPlus"), TCheckStyle::csPlus},
        };
        // Blanks around the name are allowed, but its case must match. On a miss `style` is left
        // alone, so the object keeps its default mark.
        const auto it = styles.find(value.trimmed());
        if (it == styles.end())
            return false;
        style = *it;
        return true;
    }

    static bool ReadUncheckStyle(const QString& value, TUncheckStyle& style)
    {
        static const QHash<QString, TUncheckStyle> styles = {
            {QStringLiteral("usEmpty"), TUncheckStyle::usEmpty},
            {QStringLiteral("usCross"), TUncheckStyle::usCross},
            {QStringLiteral("usLineCross"), TUncheckStyle::usLineCross},
            {QStringLiteral("usMinus"), TUncheckStyle::usMinus},
        };
        // Works like ReadCheckStyle, but with a table of its own: of the check style names, only
        // those listed here with the "us" prefix have a counterpart.
        const auto it = styles.find(value.trimmed());
        if (it == styles.end())
            return false;
        style = *it;
        return true;
    }

    // The RTF of a rich-text object's stored data: the text from "{\rtf" to
    // its closing brace (the designer may store a header before it).
    static bool ReadRtf(const QByteArray& data, QByteArray& rtf)
    {
        // Without this opening the data is no RTF; the answer false leaves `rtf` alone and makes
        // the caller log the property.
        const qsizetype start = data.indexOf("{\\rtf");
        if (start < 0)
            return false;
        int depth = 0;
        for (qsizetype i = start; i < data.size(); ++i) {
            const char c = data.at(i);
            // A backslash protects the character after it, so "\{", "\}" and "\\" must not count
            // as braces. In "{\rtf1 a\}b}" the first closing brace is jumped over and the last one
            // brings the depth from 1 to 0.
            if (c == '\\') {
                ++i;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                // Both ends are included, and whatever the designer stored after the closing brace
                // is left out.
                rtf = data.mid(start, i - start + 1);
                return true;
            }
        }
        // The braces do not balance before the data ends. The rest is kept as it stands, so a rich
        // text that was cut short still yields what there is.
        rtf = data.mid(start);
        return true;
    }
    static bool ReadFormatKind(const QString& value, TDisplayFormatKind& kind)
    {
        // The kind is set only for one of these four names. The object reader logs a refusal for
        // the attribute, while for the format elements a refusal passes unnoticed.
        if (value == QLatin1String("fkText"))
            kind = TDisplayFormatKind::fkText;
        else if (value == QLatin1String("fkNumeric"))
            kind = TDisplayFormatKind::fkNumeric;
        else if (value == QLatin1String("fkDateTime"))
            kind = TDisplayFormatKind::fkDateTime;
        else if (value == QLatin1String("fkBoolean"))
            kind = TDisplayFormatKind::fkBoolean;
        else
            return false;
        return true;
    }

    static bool ReadShape(const QString& value, TShapeKind& shape)
    {
        static const QHash<QString, TShapeKind> shapes = {
            {QStringLiteral("skRectangle"), TShapeKind::skRectangle},
            {QStringLiteral("skRoundRectangle"), TShapeKind::skRoundRectangle},
            {QStringLiteral("skEllipse"), TShapeKind::skEllipse},
            {QStringLiteral("skTriangle"), TShapeKind::skTriangle},
            {QStringLiteral("skDiamond"), TShapeKind::skDiamond},
            {QStringLiteral("skDiagonal1"), TShapeKind::skDiagonal1},
            {QStringLiteral("skDiagonal2"), TShapeKind::skDiagonal2},
        };
        // Compared exactly, without trimming. A refused name leaves the default shape and is
        // logged by the caller.
        const auto it = shapes.find(value);
        if (it == shapes.end())
            return false;
        shape = *it;
        return true;
    }

    QXmlStreamReader& FXml;
    TReportLoadLog& FLog;
};

qint32 ReadInt32(QByteArrayView data, qsizetype offset)
{
    // There is no range check here: the caller must make sure that four bytes follow `offset`. The
    // bytes are read as little-endian on every platform, and the offset need not be aligned.
    return qFromLittleEndian<qint32>(data.data() + offset);
}

// Where the layout block of a container lies: false when the bytes are no
// container; raises for one cut short or one whose layout block is empty.
bool FindLayoutBlock(QByteArrayView container, qsizetype& offset, qsizetype& size, bool allowEmpty = false)
{
    // Four bytes, a block count and then the blocks make up the container; the first four bytes
    // are not examined here. Anything shorter than that head is no container.
    if (container.size() < 8)
        return false;
    // The limit keeps ordinary text from passing as a container. Four letters such as "abcd" read
    // as a count of well over a billion, which ends here with false.
    const qint32 count = ReadInt32(container, 4);
    if (count < 0 || count > 10000)
        return false;
    qsizetype pos = 8;
    bool found = false;
    // Each block is a type and a size of four bytes each, followed by its data. With a first block
    // of 3 bytes, its data starts at 16 and the next head at 19; if that one is the layout, its
    // offset is 27.
    for (qint32 i = 0; i < count; ++i) {
        if (pos + 8 > container.size())
            throw EReportLayoutError(QStringLiteral("De rapportdefinitie is onvolledig."));
        const qint32 type = ReadInt32(container, pos);
        const qint32 blockSize = ReadInt32(container, pos + 4);
        pos += 8;
        // Compared with the bytes that remain. The test above makes sure that `pos` is within the
        // data, so the difference is not negative, and a size that passes keeps the next `pos`
        // within it too.
        if (blockSize < 0 || blockSize > container.size() - pos)
            throw EReportLayoutError(QStringLiteral("De rapportdefinitie is onvolledig."));
        if (type == 4) {
            // A later layout block wins, as when the container loads.
            offset = pos;
            size = blockSize;
            found = true;
        }
        pos += blockSize;
    }
    // Looks at the last layout block only, since that is the one whose position is kept. A
    // container without any layout block is no error here but answers false.
    if (found && size == 0 && !allowEmpty)
        throw EReportLayoutError(QStringLiteral("De rapportdefinitie bevat geen lay-out."));
    return found;
}

int LineOfOffset(QByteArrayView bytes, qsizetype offset)
{
    // Lines count from 1, and an offset beyond the end counts as the end. A line is one more than
    // the line feeds before the offset, so a file with bare carriage returns is a single line.
    return int(std::count(bytes.begin(), bytes.begin() + std::min(offset, bytes.size()), '\n')) + 1;
}

// The encoding the XML declaration names ("" when none), lower case.
QString DeclaredEncoding(QByteArrayView bytes)
{
    // Only the head is searched, since a declaration can stand only at the start. Latin-1 maps
    // every byte to a character, so this works before the encoding is known, as long as the
    // encoding writes the declaration in ASCII bytes.
    const QString head = QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 300)));
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*?\\bencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch m = declaration.match(head);
    return m.hasMatch() ? m.captured(1).trimmed().toLower() : QString();
}

bool IsUtf8Name(const QString& name)
{
    // An empty name means that there is no encoding declaration, and XML then defaults to UTF-8.
    // The names are expected in lower case, as DeclaredEncoding delivers them.
    return name.isEmpty() || name == QLatin1String("utf-8") || name == QLatin1String("utf8");
}

// Converts bytes of another encoding to UTF-8 with iconv. Windows-1252
// leaves five bytes undefined; its writers pass them on as the control
// characters of the same number, and so do we.
QByteArray ConvertToUtf8(QByteArrayView bytes, const QString& encoding)
{
    // The name comes straight from the file, so iconv may not know it. That ends in a message with
    // the name as the file declares it.
    const QByteArray name = encoding.toUpper().toLatin1();
    iconv_t cd = iconv_open("UTF-8", name.constData());
    if (cd == iconv_t(-1))
        throw EReportLayoutError(Sysutils::Format(
            QStringLiteral("De rapportlay-out is opgeslagen in de tekencodering '%s', die hier niet gelezen kan worden."),
            {encoding}));
    const bool windows1252 = name == "WINDOWS-1252" || name == "CP1252";
    QByteArray out;
    // Room for three bytes per input byte: a single-byte code page has characters below U+10000,
    // and UTF-8 needs at most three bytes for those. The surplus is cut off at the end.
    out.resize(bytes.size() * 3 + 16);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        // iconv itself moves both pointers and lowers both counts, also when it fails. After a
        // failure `in` therefore points at the byte it could not convert, and the loop can step
        // over that byte and go on from there.
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1))
            break;
        const unsigned char bad = static_cast<unsigned char>(*in);
        if (errno == EILSEQ && windows1252 && (bad == 0x81 || bad == 0x8D || bad == 0x8F || bad == 0x90 || bad == 0x9D)
            && outLeft >= 2) {
            *outPtr++ = char(0xC2);
            *outPtr++ = char(bad);
            outLeft -= 2;
            ++in;
            --inLeft;
            continue;
        }
        // Any other failure ends the conversion, and the offset is turned into a line number for
        // the message. The converter has to be closed before the throw, because nothing else
        // releases it.
        const qsizetype offset = in - bytes.data();
        iconv_close(cd);
        throw EReportLayoutError(Sysutils::Format(
            QStringLiteral("De rapportlay-out bevat op regel %d tekens die niet bestaan in de tekencodering '%s'."),
            {LineOfOffset(bytes, offset), encoding}));
    }
    iconv_close(cd);
    out.truncate(outPtr - out.data());
    return out;
}

// Text that is UTF-8 but for a few stray bytes (a printer name saved in the
// code page of another machine): the valid sequences as they are, each byte
// of an invalid one read as Windows-1252. Answers false, leaving `out`
// alone, when the bytes hold no valid multi-byte sequence at all: then the
// whole text is in the code page. `lines` gets the lines of the stray bytes.
bool RepairMixedUtf8(QByteArrayView bytes, QByteArray& out, QList<int>& lines)
{
    // The length of the valid UTF-8 sequence at i, 0 when there is none.
    const auto sequence = [&](qsizetype i) -> int {
        const uchar c = uchar(bytes[i]);
        int n = 0;
        // The range for the second byte is narrowed after some lead bytes, as the UTF-8 standard
        // requires: 0xE0 and 0xF0 would otherwise admit overlong forms, 0xED would admit
        // surrogates and 0xF4 would admit values above U+10FFFF.
        uchar min = 0x80, max = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            n = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            if (c == 0xE0)
                min = 0xA0;
            else if (c == 0xED)
                max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (c == 0xF0)
                min = 0x90;
            else if (c == 0xF4)
                max = 0x8F;
        } else {
            return 0;
        }
        // A sequence that runs past the end of the data is not valid, so its bytes are then
        // treated as stray ones.
        if (i + n > bytes.size())
            return 0;
        for (int k = 1; k < n; ++k) {
            const uchar t = uchar(bytes[i + k]);
            if (t < (k == 1 ? min : 0x80) || t > (k == 1 ? max : 0xBF))
                return 0;
        }
        return n;
    };
    bool anyValid = false;
    QByteArray result;
    result.reserve(bytes.size() + 64);
    int line = 1;
    for (qsizetype i = 0; i < bytes.size();) {
        const char c = bytes[i];
        // The line number has to be raised before the branches below, since ASCII bytes, line
        // feeds among them, leave the loop body early.
        if (c == '\n')
            ++line;
        if (uchar(c) < 0x80) {
            result.append(c);
            ++i;
            continue;
        }
        // Example: in "caf\xE9 " the byte 0xE9 announces three bytes, but the blank after it is no
        // continuation byte, so the answer is 0 and 0xE9 is repaired on its own to 0xC3 0xA9. In
        // "\xC3\xA9" the two bytes are copied as they are.
        if (const int n = sequence(i); n > 0) {
            anyValid = true;
            result.append(bytes.data() + i, n);
            i += n;
            continue;
        }
        // Line numbers only go up, so comparing with the last entry is enough to list each line
        // once. The list is filled along the way, also when the function answers false in the end;
        // it has a meaning only together with true.
        if (lines.isEmpty() || lines.last() != line)
            lines.append(line);
        // One byte at a time, so that a bad byte does not drag the valid ones after it along. The
        // five bytes that Windows-1252 leaves undefined come through as control characters.
        result += ConvertToUtf8(bytes.sliced(i, 1), QStringLiteral("windows-1252"));
        ++i;
    }
    if (!anyValid)
        return false;
    out = std::move(result);
    return true;
}

// The layout as UTF-8 bytes for the XML reader, its declaration naming
// UTF-8 whatever it named before. `warnings` (when given) gets what the
// reader had to repair.
QByteArray LayoutAsUtf8(QByteArrayView bytes, QStringList* warnings = nullptr)
{
    // A byte order mark goes before any declaration. It is cut off before decoding, and the
    // declaration is rewritten afterwards: it may still name UTF-16 while the result is UTF-8, and
    // the XML reader goes by the name it finds there.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decoder(bytes.sliced(2));
        if (decoder.hasError())
            throw EReportLayoutError(QStringLiteral("De rapportlay-out is geen geldige UTF-16-tekst."));
        static const QRegularExpression declaration(QStringLiteral("^(\\s*<\\?xml[^>]*?\\bencoding\\s*=\\s*[\"'])[^\"']*"));
        return QString(text).replace(declaration, QStringLiteral("\\1UTF-8")).toUtf8();
    }
    // Removed first because the patterns that look for the declaration are tied to the start of
    // the bytes.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QString declared = DeclaredEncoding(bytes);
    QByteArray utf8;
    if (IsUtf8Name(declared)) {
        QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Run only for its error flag. Valid UTF-8 is returned byte for byte, and its declaration
        // needs no change, since it names UTF-8 already or no encoding at all.
        const QString decoded = check.decode(bytes);
        if (!check.hasError())
            return bytes.toByteArray();
        // UTF-8 with stray bytes of a code page, or saved by a writer that
        // declared UTF-8 or nothing but wrote the Windows code page of its
        // machine.
        QList<int> lines;
        if (RepairMixedUtf8(bytes, utf8, lines)) {
            // The repair itself does not depend on whether the caller asked for warnings; without
            // a list it passes silently.
            if (warnings) {
                QStringList numbers;
                for (int line : lines)
                    numbers << QString::number(line);
                *warnings << Sysutils::Format(QStringLiteral("De rapportlay-out is UTF-8, maar regel %s bevat tekens "
                                                             "die geen UTF-8 zijn; die zijn als Windows-1252 gelezen."),
                                              {numbers.join(QStringLiteral(", "))});
            }
        } else {
            // No valid multi-byte sequence was found, so the whole text is read in the Windows
            // code page. This case gives no warning.
            utf8 = ConvertToUtf8(bytes, QStringLiteral("windows-1252"));
        }
    } else if (declared == QLatin1String("us-ascii") || declared == QLatin1String("ascii")) {
        // Windows-1252 contains ASCII, so a true ASCII file comes out the same, and one that
        // declares ASCII but holds accented letters can still be read.
        utf8 = ConvertToUtf8(bytes, QStringLiteral("windows-1252"));
    } else {
        utf8 = ConvertToUtf8(bytes, declared);
    }
    static const QRegularExpression declaration(QStringLiteral("^(\\s*<\\?xml[^>]*?\\bencoding\\s*=\\s*[\"'])[^\"']*"));
    // Group 1 runs up to and including the opening quote, so the replacement covers just the name.
    // For encoding="windows-1252" these are the 12 characters between the quotes. Positions in the
    // Latin-1 string equal byte positions, which lets them be used on the byte array.
    const QRegularExpressionMatch m = declaration.match(QString::fromLatin1(utf8.first(std::min<qsizetype>(utf8.size(), 300))));
    if (m.hasMatch())
        utf8.replace(m.capturedLength(1), m.capturedLength(0) - m.capturedLength(1), "UTF-8");
    return utf8;
}

// The chain of names, "A → B → A".
QString Chain(const QStringList& names)
{
    return names.join(QStringLiteral(" → "));
}

void CheckChildBands(const TReportPage& page, TReportLoadLog& log)
{
    const qsizetype n = qsizetype(page.Bands.size());
    // The first band of a name, as TReportPage::FindBand (and so the
    // engine) answers it.
    QHash<QString, qsizetype> byName;
    // Names are compared in lower case, like the case-blind lookup of FindBand. Bands without a
    // name cannot be referred to and stay out of the table.
    for (qsizetype i = 0; i < n; ++i)
        if (!page.Bands[i].Name.isEmpty())
            if (!byName.contains(page.Bands[i].Name.toLower()))
                byName.insert(page.Bands[i].Name.toLower(), i);
    // Each band names at most one child: follow every chain once, marking
    // the bands on the way (1: on the chain being followed, 2: done).
    std::vector<qint8> state(size_t(n), 0);
    // Holds only the links that the engine can follow; -1 ends a chain. A reference to a missing
    // band or to a band of another type gives a warning and stays -1, so it cannot be part of a
    // ring.
    std::vector<qsizetype> childOf(size_t(n), -1);
    for (qsizetype i = 0; i < n; ++i) {
        const TReportBand& band = page.Bands[i];
        if (band.ChildName.isEmpty())
            continue;
        const qsizetype child = byName.value(band.ChildName.toLower(), -1);
        if (child < 0)
            log.Warning(Sysutils::Format(QStringLiteral("Band %s noemt vervolgband %s, die niet bestaat op pagina %s."),
                                         {band.Name, band.ChildName, page.Name}));
        else if (page.Bands[child].Type != TReportBandType::btChild)
            log.Warning(Sysutils::Format(QStringLiteral("Band %s noemt %s als vervolgband, maar dat is geen "
                                                        "vervolgband; die volgt er niet op."),
                                         {band.Name, band.ChildName}));
        else
            childOf[i] = child;
    }
    for (qsizetype i = 0; i < n; ++i) {
        QList<qsizetype> path;
        qsizetype b = i;
        // Follows the links until the chain ends or meets a band that was seen before. Each band
        // leaves state 0 once, so the work over all chains grows with the number of bands and not
        // with its square.
        while (b >= 0 && state[b] == 0) {
            state[b] = 1;
            path.append(b);
            b = childOf[b];
        }
        // State 1 means that the band lies on the chain now being followed, so the links form a
        // ring. For A to B to C to B the path is A, B, C and the message starts at the first B: "B
        // → C → B". Meeting a band in state 2 is no ring, just a chain that was checked earlier.
        if (b >= 0 && state[b] == 1) {
            QStringList names;
            for (qsizetype k = path.indexOf(b); k < path.size(); ++k)
                names << page.Bands[path[k]].Name;
            names << page.Bands[b].Name;
            throw EReportLayoutError(Sysutils::Format(
                QStringLiteral("De vervolgbanden van pagina %s verwijzen in een kring naar elkaar: %s."),
                {page.Name, Chain(names)}));
        }
        // Only now are the bands of this path known to lead to no ring, so a later chain that
        // reaches them may stop there.
        for (qsizetype k : path)
            state[k] = 2;
    }
}

void CheckSubReports(const TReportLayout& layout, TReportLoadLog& log)
{
    struct TEdge
    {
        qsizetype Page;
        QString Via; // "Band.Subrapport"
    };
    const qsizetype n = qsizetype(layout.Pages.size());
    // The first page of a name, as TReportLayout::FindPage (and so the
    // engine) answers it.
    QHash<QString, qsizetype> byName;
    // Works like the band table: the first page of a name, in lower case.
    for (qsizetype i = 0; i < n; ++i)
        if (!byName.contains(layout.Pages[i].Name.toLower()))
            byName.insert(layout.Pages[i].Name.toLower(), i);
    // For each page the sub-reports it holds, each with its target page and the label used in the
    // message. Sub-reports without a page name and those with an unknown target get no edge.
    std::vector<QList<TEdge>> edges;
    edges.resize(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        for (const TReportBand& band : layout.Pages[i].Bands) {
            for (const TReportObject& o : band.Objects) {
                if (o.Type != TReportObjectType::otSubReport || o.SubReportPage.isEmpty())
                    continue;
                const qsizetype target = byName.value(o.SubReportPage.toLower(), -1);
                if (target < 0)
                    log.Warning(Sysutils::Format(QStringLiteral("Subrapport %s verwijst naar pagina %s, die niet "
                                                                "bestaat; het blijft leeg."),
                                                 {o.Name, o.SubReportPage}));
                else
                    edges[i].append({target, band.Name + QLatin1Char('.') + o.Name});
            }
        }
    }
    // Depth-first without recursion: a layout may hold many pages.
    std::vector<qint8> state(size_t(n), 0);
    // Every page is tried as a starting point, since not all of them need be reachable from the
    // first. The states mean the same as in CheckChildBands: 0 not visited, 1 on the current path,
    // 2 finished.
    for (qsizetype root = 0; root < n; ++root) {
        if (state[root] != 0)
            continue;
        // A page on the current path together with the index of its next edge to follow; this
        // takes the place of a call frame.
        struct TFrame
        {
            qsizetype Page;
            qsizetype Next;
        };
        QList<TFrame> stack{{root, 0}};
        state[root] = 1;
        while (!stack.isEmpty()) {
            TFrame& top = stack.last();
            // All edges of this page have been followed without meeting a ring, so it is finished
            // and the page below it on the stack goes on.
            if (top.Next >= edges[top.Page].size()) {
                state[top.Page] = 2;
                stack.removeLast();
                continue;
            }
            // The index is raised before going deeper, so the edge now being followed is Next - 1.
            // The message below relies on that. `edge` refers into `edges` and not into the stack,
            // so it stays valid when the stack grows.
            const TEdge& edge = edges[top.Page][top.Next++];
            if (state[edge.Page] == 1) {
                QStringList names;
                // The page is in state 1, so it is on the stack and this search ends. Pages below
                // it led to the ring but are not part of it, so they are left out of the message.
                qsizetype from = 0;
                while (stack[from].Page != edge.Page)
                    ++from;
                for (qsizetype k = from; k < stack.size(); ++k) {
                    // For every page of the ring this is the edge by which it was left. Two pages
                    // that hold each other's sub-report give "pagina P1 (B1.S1) → pagina P2
                    // (B2.S2) → pagina P1".
                    const TEdge& step = edges[stack[k].Page][stack[k].Next - 1];
                    names << Sysutils::Format(QStringLiteral("pagina %s (%s)"),
                                              {layout.Pages[stack[k].Page].Name, step.Via});
                }
                names << QStringLiteral("pagina ") + layout.Pages[edge.Page].Name;
                throw EReportLayoutError(Sysutils::Format(
                    QStringLiteral("De subrapporten van de lay-out verwijzen in een kring naar elkaar: %s."),
                    {Chain(names)}));
            }
            if (state[edge.Page] == 0) {
                state[edge.Page] = 1;
                // The append may move the frames in memory, so `top` must not be used after this
                // line. A page that is finished already is not pushed again, which keeps a page
                // used by many sub-reports from being walked many times.
                stack.append({edge.Page, 0});
            }
        }
    }
}

// Names that more than one element of the list carries (any case), each
// once, in the spelling of its first use.
template<typename TList>
QStringList DuplicateNames(const TList& names)
{
    QHash<QString, QString> first;
    QSet<QString> reported;
    QStringList duplicates;
    for (const QString& name : names) {
        // Empty names are no names: the overlay bands that ReadPage makes up have none and must
        // not count as duplicates of each other.
        if (name.isEmpty())
            continue;
        // "Band1", "band1" and "BAND1" share one key. The second one reports "Band1", the spelling
        // that came first, and the third adds nothing more.
        const QString key = name.toLower();
        const auto it = first.constFind(key);
        if (it == first.constEnd())
            first.insert(key, name);
        else if (!reported.contains(key)) {
            reported.insert(key);
            duplicates << it.value();
        }
    }
    return duplicates;
}

// Bands and pages are found by name (child bands, sub-reports, totals over
// a data band): two of one name would make the layout mean two things.
void CheckUniqueNames(const TReportLayout& layout)
{
    // Band names are gathered over all pages, so two bands on different pages may not share a name
    // either. Page names form a list of their own; a page and a band may be called the same.
    QStringList pageNames;
    QStringList bandNames;
    for (const TReportPage& page : layout.Pages) {
        pageNames << page.Name;
        for (const TReportBand& band : page.Bands)
            bandNames << band.Name;
    }
    const QStringList bands = DuplicateNames(bandNames);
    if (!bands.isEmpty())
        throw EReportLayoutError(Sysutils::Format(
            QStringLiteral("De lay-out heeft meer dan één band met dezelfde naam: %s. Geef elke band een eigen naam."),
            {bands.join(QStringLiteral(", "))}));
    const QStringList pages = DuplicateNames(pageNames);
    if (!pages.isEmpty())
        throw EReportLayoutError(Sysutils::Format(
            QStringLiteral("De lay-out heeft meer dan één pagina met dezelfde naam: %s. Geef elke pagina een eigen naam."),
            {pages.join(QStringLiteral(", "))}));
}

} // namespace

namespace Reportlayout {

bool ParseNumber(const QString& text, double& value)
{
    // "1,5" gives 1.5. A text with both separators, such as "1.234,5", or with two commas is left
    // as it is, and the conversion then refuses it.
    QString t = text.trimmed();
    // The writer used the decimal separator of its machine; it writes no
    // thousands separators.
    if (t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The conversion does not depend on the locale of the machine. It also understands "inf" and
    // "nan", which is why the result must be finite before it is accepted; otherwise `value` is
    // left alone.
    const double v = t.toDouble(&ok);
    if (ok && std::isfinite(v)) {
        value = v;
        return true;
    }
    return false;
}

QString DecodeLayoutText(const QByteArray& bytes)
{
    // For callers that need the XML text itself and not the model. The repairs are made without
    // telling anyone; the overload below reports them. Both raise EReportLayoutError for an
    // encoding that cannot be read.
    return QString::fromUtf8(LayoutAsUtf8(bytes));
}

QString DecodeLayoutText(const QByteArray& bytes, QStringList& warnings)
{
    // Adds to `warnings` and does not clear what it already holds.
    return QString::fromUtf8(LayoutAsUtf8(bytes, &warnings));
}

void CheckReferences(const TReportLayout& layout, TReportLoadLog& log)
{
    // Comes first because the two checks after it look bands and pages up by name, which has one
    // meaning only when the names are unique. It throws EReportLayoutError without logging;
    // dangling references only add warnings to the log.
    CheckUniqueNames(layout);
    for (const TReportPage& page : layout.Pages)
        CheckChildBands(page, log);
    CheckSubReports(layout, log);
}

bool ParseFontStyle(const QString& value, TReportFont& font)
{
    bool ok = false;
    const int bits = value.toInt(&ok);
    // The number form sets all four flags, so it can also switch one off: 3 gives bold and italic
    // without underline and strike-out, and 0 gives a plain font.
    if (ok) {
        font.Bold = bits & 1;
        font.Italic = bits & 2;
        font.Underline = bits & 4;
        font.StrikeOut = bits & 8;
        return true;
    }
    // A set written by name: "[fsBold,fsItalic]".
    bool known = true;
    QString names = value;
    names.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    for (const QString& part : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // An unknown name does not stop the loop. The names that are known still take effect, and
        // the answer false makes the caller log the property.
        const QString p = part.trimmed();
        if (p == QLatin1String("fsBold"))
            font.Bold = true;
        else if (p == QLatin1String("fsItalic"))
            font.Italic = true;
        else if (p == QLatin1String("fsUnderline"))
            font.Underline = true;
        else if (p == QLatin1String("fsStrikeOut"))
            font.StrikeOut = true;
        else
            known = false;
    }
    return known;
}

bool ParseColor(const QString& text, QColor& color)
{
    const QString t = text.trimmed();
    // Names are matched with their exact case. clNone gives an invalid QColor, which stands for
    // "no colour"; callers that need a real colour test isValid themselves.
    static const QHash<QString, QColor> named = {
        {QStringLiteral("clBlack"), QColor(Qt::black)},   {QStringLiteral("clWhite"), QColor(Qt::white)},
        {QStringLiteral("clRed"), QColor(0xFF, 0, 0)},    {QStringLiteral("clGreen"), QColor(0, 0x80, 0)},
        {QStringLiteral("clBlue"), QColor(0, 0, 0xFF)},   {QStringLiteral("clGray"), QColor(0x80, 0x80, 0x80)},
        {QStringLiteral("clSilver"), QColor(0xC0, 0xC0, 0xC0)}, {QStringLiteral("clNavy"), QColor(0, 0, 0x80)},
        {QStringLiteral("clMaroon"), QColor(0x80, 0, 0)}, {QStringLiteral("clYellow"), QColor(0xFF, 0xFF, 0)},
        {QStringLiteral("clNone"), QColor()},             {QStringLiteral("clWindowText"), QColor(Qt::black)},
        {QStringLiteral("clWindow"), QColor(Qt::white)},  {QStringLiteral("clBtnFace"), QColor(0xF0, 0xF0, 0xF0)},
    };
    const auto it = named.find(t);
    if (it != named.end()) {
        color = *it;
        return true;
    }
    bool ok = false;
    // A number is decimal or, after a "$", hexadecimal. It is read as 64 bits, so negative values
    // and values too large for a colour are both recognised below instead of overflowing.
    qint64 value = t.startsWith(QLatin1Char('$')) ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok);
    if (!ok)
        return false;
    // These two values lie above 0xFFFFFF and would be refused by the range test further down, so
    // they must be handled before it.
    if (value == 0x1FFFFFFF || value == 0x20000000) { // "none", "default"
        color = QColor();
        return true;
    }
    if (value < 0) {
        // System colours: texts black, backgrounds white.
        const int index = int(value & 0xFF);
        // The low byte is the index of the system colour: -16777211 has low byte 5 and becomes
        // white, -16777208 has low byte 8 and becomes black. No colour of the running desktop is
        // asked for, so a layout looks the same on every machine.
        color = (index == 5 || index == 15 || index == 24) ? QColor(Qt::white) : QColor(Qt::black);
        return true;
    }
    if (value > 0xFFFFFF)
        return false;
    // The lowest byte is red and the highest is blue, the reverse of the usual RGB notation: 255
    // is pure red and $FF0000 is pure blue.
    color = QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    return true;
}

bool LayoutBlockPosition(QByteArrayView container, qsizetype& offset, qsizetype& size)
{
    // Set before the search so that a container without a layout block leaves -1 and 0 behind. An
    // empty layout block is no error here, unlike in ExtractLayoutBlock; a container that is cut
    // short still raises.
    offset = -1;
    size = 0;
    return FindLayoutBlock(container, offset, size, true);
}

QByteArray ExtractLayoutBlock(const QByteArray& container)
{
    qsizetype offset = 0, size = 0;
    // Empty bytes mean that there is no layout block or that the data is no container. An empty or
    // cut-off block raises instead, so these cases can be told apart. The offset counts from the
    // start of `container`.
    if (!FindLayoutBlock(container, offset, size))
        return {};
    return container.mid(offset, size);
}

std::unique_ptr<TReportLayout> LoadFromData(const QByteArray& data, TReportLoadLog& log)
{
    return LoadFromData(data, log, true);
}

std::unique_ptr<TReportLayout> LoadFromData(const QByteArray& data, TReportLoadLog& log, bool checkReferences)
{
    // A container's layout block may itself be a container: unwrapped in a
    // loop over views of the one buffer, so depth costs neither stack nor
    // copies, and bounded, since no designer nests them.
    QByteArrayView bytes(data);
    for (int level = 0;; ++level) {
        // `content` is used for recognising the format and for the block offsets. `bytes` keeps
        // its mark, because LayoutAsUtf8 deals with it itself.
        QByteArrayView content = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
        const QByteArray head = content.first(std::min<qsizetype>(content.size(), 64)).toByteArray().trimmed();
        // The head is trimmed, so data that starts with 64 bytes of white space counts as empty
        // too.
        if (head.isEmpty())
            Fail(log, QStringLiteral("De rapportlay-out is leeg."));
        // Text that starts with "<" or with a UTF-16 mark is the layout itself, which ends the
        // unwrapping. This stands before the nesting limit, so a layout inside exactly eight
        // containers still loads.
        if (head.startsWith('<') || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
            break;
        // Tested before the container search so that these two formats get their own advice to the
        // user instead of the general message that the file is no layout.
        if (head.startsWith("TPF0") || head.startsWith("object "))
            Fail(log, QStringLiteral("Deze rapportlay-out is in een binair formaat opgeslagen dat niet gelezen kan "
                                     "worden; bewaar ze opnieuw als XML."));
        qsizetype offset = 0, size = 0;
        bool found = false;
        try {
            // Throws for a cut-off container or an empty layout block, but does not log. It is
            // caught here so that the text also reaches the log through Fail.
            found = FindLayoutBlock(content, offset, size);
        } catch (const EReportLayoutError& e) {
            Fail(log, e.Message());
        }
        if (!found)
            Fail(log, QStringLiteral("Het bestand is geen rapportlay-out."));
        // Levels 0 to 7 may each unwrap one container; a ninth fails here.
        if (level >= MaxContainerNesting)
            Fail(log, Sysutils::Format(QStringLiteral("De rapportdefinitie zit meer dan %d keer in een andere "
                                                      "rapportdefinitie verpakt; zo wordt ze niet bewaard."),
                                       {MaxContainerNesting}));
        // The offset counts from `content`, not from `bytes`, which may be three bytes longer
        // because of its mark. The new view still points into `data`, so `data` has to stay alive
        // and unchanged during the loop.
        bytes = content.sliced(offset, size);
    }
    QByteArray utf8;
    QStringList repaired;
    try {
        utf8 = LayoutAsUtf8(bytes, &repaired);
    } catch (const EReportLayoutError& e) {
        Fail(log, e.Message());
    }
    // Logged before the XML is read, so the repairs are in the log even when reading fails
    // afterwards.
    for (const QString& warning : repaired)
        log.Warning(warning);
    QXmlStreamReader xml(utf8);
    TLayoutReader reader(xml, log);
    std::unique_ptr<TReportLayout> layout = reader.Read();
    // Lets a caller load a layout whose names or references are not in order. What comes back may
    // then hold duplicate names and circular references, which CheckReferences can still test
    // later.
    if (!checkReferences)
        return layout;
    try {
        CheckReferences(*layout, log);
    } catch (const EReportLayoutError& e) {
        // The reference checks throw without logging, so their text takes the same road through
        // Fail as the other errors.
        Fail(log, e.Message());
    }
    return layout;
}

std::unique_ptr<TReportLayout> LoadFromStream(QIODevice& device, TReportLoadLog& log)
{
    // Reads from the device's current position to its end. The device must be open for reading,
    // and it is neither opened nor closed here.
    return LoadFromData(device.readAll(), log);
}

std::unique_ptr<TReportLayout> LoadFromFile(const QString& fileName, TReportLoadLog& log)
{
    // A file that cannot be opened gives the same exception type as a bad layout, with the
    // system's reason in the text, so callers need only one handler. The file is closed when the
    // function is left, also by an exception.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(log, Sysutils::Format(QStringLiteral("De rapportlay-out '%s' kan niet gelezen worden: %s"),
                                   {fileName, file.errorString()}));
    return LoadFromData(file.readAll(), log);
}

} // namespace Reportlayout

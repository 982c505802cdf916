#include "report/Reportlayout.h"

#include "rtl/Format.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <cmath>

EReportLayoutError::~EReportLayoutError() = default;

int TReportLoadLog::WarningCount() const
{
    int count = 0;
    for (const QString& line : FLines)
        if (line.startsWith(QLatin1String("W - ")))
            ++count;
    return count;
}

double TReportPage::PrintableWidth() const
{
    return TReportLayout::MMToUnits(PaperWidth - LeftMargin - RightMargin);
}

double TReportPage::PrintableHeight() const
{
    return TReportLayout::MMToUnits(PaperHeight - TopMargin - BottomMargin);
}

const TReportBand* TReportPage::FindBand(const QString& name) const
{
    for (const TReportBand& band : Bands)
        if (band.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &band;
    return nullptr;
}

const TReportPage* TReportLayout::FindPage(const QString& name) const
{
    for (const TReportPage& page : Pages)
        if (page.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &page;
    return nullptr;
}

namespace {

[[noreturn]] void Fail(TReportLoadLog& log, const QString& text)
{
    log.Fatal(text);
    throw EReportLayoutError(text);
}

struct TBandName
{
    const char* Element;
    TReportBandType Type;
};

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
};

struct TObjectName
{
    const char* Element;
    TReportObjectType Type;
};

constexpr TObjectName ObjectNames[] = {
    {"TfrxMemoView", TReportObjectType::otMemo},
    {"TfrxSysMemoView", TReportObjectType::otMemo},
    {"TfrxLineView", TReportObjectType::otLine},
    {"TfrxShapeView", TReportObjectType::otShape},
    {"TfrxPictureView", TReportObjectType::otPicture},
    {"TfrxSubreport", TReportObjectType::otSubReport},
};

// Properties the designer stores that change nothing in our output (or
// that we take from elsewhere); they are skipped without a warning.
const QSet<QString>& QuietProperties()
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n :
             {"Font.Charset", "ParentFont", "ShowHint", "Restrictions", "Frame.Style", "Frame.ShadowWidth",
              "Frame.ShadowColor", "Frame.DropShadow", "FillType", "Fill.ForeColor", "Fill.Style", "Fill.Gradient",
              "HightQuality", "TagStr", "Tag", "Cursor", "Description", "OutlineText", "Hint", "DataSet", "PaperSize",
              "Duplex", "HGuides", "VGuides", "mirrorMode", "MirrorMode", "Columns", "ColumnWidth", "ColumnPositions",
              "LargeDesignHeight", "Align", "Anchors", "UseDefaultCharset", "CharSpacing", "LineSpacing",
              "ParagraphGap", "Rotation", "FlowTo", "Version", "DotMatrixReport", "IniFile", "PreviewOptions.Buttons",
              "PreviewOptions.Zoom", "PrintOptions.Printer", "PrintOptions.PrintOnSheet", "ReportOptions.CreateDate",
              "ReportOptions.LastChange", "ReportOptions.Author", "ReportOptions.Description.Text",
              "ScriptLanguage", "StoreInDFM", "EngineOptions.DoublePass", "EngineOptions.MaxMemSize",
              "EngineOptions.ConvertNulls", "EngineOptions.PrintIfEmpty", "PrintIfEmpty", "Frame.Typ.Left",
              "KeepChild", "KeepHeader", "KeepFooter", "KeepWithData", "AllowSplit", "OutlineExpression",
              "ResetPageNumbers", "DisplayFormat.DecimalSeparator", "DisplayFormat.ThousandSeparator",
              "Highlight.Font.Charset", "Highlight.Font.Color", "Highlight.Font.Height", "Highlight.Font.Name",
              "Highlight.Font.Style", "Highlight.Color", "Highlight.Condition", "Highlight.FillType",
              "Highlight.Fill.BackColor", "Highlight.Frame.Typ", "ExpressionDelimiters", "SuppressRepeated",
              "Clipped", "RTLReading", "Underlines", "AutoWidth", "Printable", "BrushStyle", "BottomMargin",
              "HAlign", "Shape", "Diagonal", "ArrowEnd", "ArrowStart", "ArrowLength", "ArrowWidth", "ArrowSolid",
              "Curve", "ShiftMode", "GroupIndex", "Editable", "Duplicates", "Condition", "Child", "Stretched",
              "Transparent", "TransparentColor", "HightQuality", "PrintChildIfInvisible", "DataSetName",
              "Orientation", "BackPictureVisible", "BackPicturePrintable", "TitleBeforeHeader", "EndlessWidth",
              "EndlessHeight", "Font.Name", "Font.Height", "Font.Style", "Font.Color", "Font.Size"}) {
            s.insert(QString::fromLatin1(n));
        }
        return s;
    }();
    return names;
}

bool ParseBool(const QString& text, bool& value)
{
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
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v)) {
        value = v;
        return true;
    }
    return false;
}

// Texts of memos were written either as the text itself or as the UTF-8
// bytes of it, one character per byte; the second kind is turned back.
QString DecodeUtf8Attribute(const QString& text)
{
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
    const QByteArray bytes = text.toLatin1();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    if (decoder.hasError())
        return text;
    return decoded;
}

QString NormaliseNewlines(QString text)
{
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
    const int nameLength = static_cast<unsigned char>(bytes.at(0));
    if (nameLength > 0 && nameLength < 64 && bytes.size() > nameLength + 1) {
        const QByteArray name = bytes.mid(1, nameLength);
        bool isName = name.startsWith('T');
        for (char c : name)
            isName = isName && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
        if (isName) {
            bytes = bytes.mid(nameLength + 1);
            if (name == "TBitmap" && bytes.size() > 4 && !bytes.startsWith("BM"))
                bytes = bytes.mid(4);
        }
    }
    return bytes;
}

class TLayoutReader
{
public:
    TLayoutReader(QXmlStreamReader& xml, TReportLoadLog& log)
        : FXml(xml)
        , FLog(log)
    {
    }

    std::unique_ptr<TReportLayout> Read()
    {
        auto layout = std::make_unique<TReportLayout>();
        if (!NextStart())
            XmlFail(QStringLiteral("De rapportlay-out is leeg."));
        const QString root = FXml.name().toString();
        if (!root.endsWith(QLatin1String("Report"), Qt::CaseInsensitive))
            Fail(FLog, Sysutils::Format(QStringLiteral("Het bestand is geen rapportlay-out (hoofdelement '%s')."),
                                        {root}));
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
                layout->Pages.push_back(ReadPage());
            } else if (element == QLatin1String("Variables")) {
                ReadVariables(*layout);
            } else if (element == QLatin1String("Datasets") || element == QLatin1String("TfrxDataPage")
                       || element == QLatin1String("Styles")) {
                // The datasets are bound by name at run time; the data page
                // holds the designer's own connections.
                FXml.skipCurrentElement();
            } else {
                Skip(QStringLiteral("onderdeel"), element, QString());
            }
        }
        if (FXml.hasError())
            XmlFail(FXml.errorString());
        if (layout->Pages.empty())
            Fail(FLog, QStringLiteral("De rapportlay-out bevat geen pagina's."));
        return layout;
    }

private:
    [[noreturn]] void XmlFail(const QString& reason)
    {
        Fail(FLog, Sysutils::Format(QStringLiteral("De rapportlay-out is geen geldige XML (regel %d): %s"),
                                    {int(FXml.lineNumber()), reason}));
    }

    bool NextStart()
    {
        while (!FXml.atEnd()) {
            FXml.readNext();
            if (FXml.isStartElement())
                return true;
        }
        if (FXml.hasError())
            XmlFail(FXml.errorString());
        return false;
    }

    bool NextChildStart()
    {
        const bool found = FXml.readNextStartElement();
        if (!found && FXml.hasError())
            XmlFail(FXml.errorString());
        return found;
    }

    void Skip(const QString& what, const QString& element, const QString& name)
    {
        FLog.Warning(Sysutils::Format(QStringLiteral("Onbekend %s '%s'%s overgeslagen (regel %d)."),
                                      {what, element,
                                       name.isEmpty() ? QString() : QStringLiteral(" (") + name + QLatin1Char(')'),
                                       int(FXml.lineNumber())}));
        FXml.skipCurrentElement();
    }

    void Ignored(const QString& owner, const QString& property, const QString& reason = QString())
    {
        FLog.Warning(Sysutils::Format(QStringLiteral("Eigenschap '%s' van %s wordt genegeerd%s (regel %d)."),
                                      {property, owner, reason, int(FXml.lineNumber())}));
    }

    void ReadVariables(TReportLayout& layout)
    {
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
        TReportPage page;
        QString orientation;
        for (const QXmlStreamAttribute& a : FXml.attributes()) {
            const QString name = a.qualifiedName().toString();
            const QString value = a.value().toString();
            double number = 0;
            bool flag = false;
            if (name == QLatin1String("Name"))
                page.Name = value;
            else if (name == QLatin1String("Orientation"))
                orientation = value;
            else if (name == QLatin1String("PaperWidth") && ParseNumber(value, number) && number > 0)
                page.PaperWidth = number;
            else if (name == QLatin1String("PaperHeight") && ParseNumber(value, number) && number > 0)
                page.PaperHeight = number;
            else if (name == QLatin1String("LeftMargin") && ParseNumber(value, number))
                page.LeftMargin = std::max(0.0, number);
            else if (name == QLatin1String("RightMargin") && ParseNumber(value, number))
                page.RightMargin = std::max(0.0, number);
            else if (name == QLatin1String("TopMargin") && ParseNumber(value, number))
                page.TopMargin = std::max(0.0, number);
            else if (name == QLatin1String("BottomMargin") && ParseNumber(value, number))
                page.BottomMargin = std::max(0.0, number);
            else if (name == QLatin1String("Visible") && ParseBool(value, flag))
                page.Visible = flag;
            else if (name == QLatin1String("Columns") && value.trimmed() != QLatin1String("0")
                     && value.trimmed() != QLatin1String("1"))
                Ignored(QStringLiteral("pagina ") + page.Name, name, QStringLiteral(": één kolom per pagina"));
            else if (!QuietProperties().contains(name) && !name.startsWith(QLatin1String("Frame."))
                     && !name.startsWith(QLatin1String("Font.")) && name != QLatin1String("Left")
                     && name != QLatin1String("Top") && name != QLatin1String("Width")
                     && name != QLatin1String("Height"))
                Ignored(QStringLiteral("pagina ") + page.Name, name);
        }
        page.Landscape = orientation == QLatin1String("poLandscape");
        if (page.Landscape && page.PaperWidth < page.PaperHeight)
            std::swap(page.PaperWidth, page.PaperHeight);
        if (page.LeftMargin + page.RightMargin >= page.PaperWidth
            || page.TopMargin + page.BottomMargin >= page.PaperHeight) {
            FLog.Warning(Sysutils::Format(
                QStringLiteral("De marges van pagina %s zijn groter dan het papier; ze worden op 0 gezet."),
                {page.Name}));
            page.LeftMargin = page.RightMargin = page.TopMargin = page.BottomMargin = 0;
        }
        while (NextChildStart()) {
            const QString element = FXml.name().toString();
            const TBandName* known = nullptr;
            for (const TBandName& b : BandNames)
                if (element == QLatin1String(b.Element))
                    known = &b;
            if (!known) {
                Skip(QStringLiteral("onderdeel"), element, FXml.attributes().value(QLatin1String("Name")).toString());
                continue;
            }
            page.Bands.push_back(ReadBand(known->Type));
        }
        std::stable_sort(page.Bands.begin(), page.Bands.end(),
                         [](const TReportBand& a, const TReportBand& b) { return a.Top < b.Top; });
        return page;
    }

    TReportBand ReadBand(TReportBandType type)
    {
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
            else if (name == QLatin1String("DataSetName"))
                band.DataSetName = value;
            else if (name == QLatin1String("RowCount"))
                used = ParseNumber(value, number) && number >= 0 && (band.RowCount = int(number), true);
            else if (name == QLatin1String("Condition"))
                band.Condition = value;
            else if (name == QLatin1String("Child"))
                band.ChildName = value;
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
        while (NextChildStart()) {
            const QString element = FXml.name().toString();
            const TObjectName* known = nullptr;
            for (const TObjectName& o : ObjectNames)
                if (element == QLatin1String(o.Element))
                    known = &o;
            if (!known) {
                Skip(QStringLiteral("object"), element, FXml.attributes().value(QLatin1String("Name")).toString());
                continue;
            }
            band.Objects.push_back(ReadObject(known->Type));
        }
        return band;
    }

    void ReadFontStyle(const QString& value, TReportFont& font, bool& used)
    {
        bool ok = false;
        const int bits = value.toInt(&ok);
        if (ok) {
            font.Bold = bits & 1;
            font.Italic = bits & 2;
            font.Underline = bits & 4;
            font.StrikeOut = bits & 8;
            return;
        }
        // A set written by name: "[fsBold,fsItalic]".
        QString names = value;
        names.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        for (const QString& part : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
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
                used = false;
        }
    }

    int ParseFrameSides(const QString& value, bool& used)
    {
        bool ok = false;
        const int bits = value.toInt(&ok);
        if (ok)
            return bits & fsAll;
        int sides = 0;
        QString names = value;
        names.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        for (const QString& part : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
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

    TReportObject ReadObject(TReportObjectType type)
    {
        TReportObject o;
        o.Type = type;
        double left = 0, top = 0, width = 0, height = 0;
        QString text, utf8Text, dataField, dataSetName;
        bool fromUtf8 = false;
        const QXmlStreamAttributes attributes = FXml.attributes();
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
                utf8Text = value;
                fromUtf8 = true;
            } else if (name == QLatin1String("AllowExpressions"))
                used = ParseBool(value, flag) && (o.AllowExpressions = flag, true);
            else if (name == QLatin1String("Font.Name"))
                o.Font.Name = value;
            else if (name == QLatin1String("Font.Height"))
                // Negative: the character height in pixels at 96 dpi.
                used = ParseNumber(value, number) && number != 0
                       && (o.Font.PointSize = std::abs(number) * 72.0 / 96.0, true);
            else if (name == QLatin1String("Font.Size"))
                used = ParseNumber(value, number) && number > 0 && (o.Font.PointSize = number, true);
            else if (name == QLatin1String("Font.Style"))
                ReadFontStyle(value, o.Font, used);
            else if (name == QLatin1String("Font.Color"))
                used = Reportlayout::ParseColor(value, color) && color.isValid() && (o.Font.Color = color, true);
            else if (name == QLatin1String("HAlign")) {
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
            else if (name == QLatin1String("Stretched"))
                used = ParseBool(value, flag) && (o.Stretched = flag, true);
            else if (name == QLatin1String("KeepAspectRatio"))
                used = ParseBool(value, flag) && (o.KeepAspectRatio = flag, true);
            else if (name == QLatin1String("Center"))
                used = ParseBool(value, flag) && (o.Center = flag, true);
            else if (name == QLatin1String("Page"))
                o.SubReportPage = value;
            else if (QuietProperties().contains(name))
                ;
            else
                used = false;
            if (!used)
                Ignored(o.Name.isEmpty() ? QStringLiteral("een object") : o.Name, name);
        }
        o.Bounds = QRectF(left, top, std::max(0.0, width), std::max(0.0, height));
        if (fromUtf8 && text.isEmpty())
            text = DecodeUtf8Attribute(utf8Text);
        o.Text = NormaliseNewlines(text);
        if (type == TReportObjectType::otPicture) {
            o.DataSetName = dataSetName;
            o.DataField = dataField;
        } else if (type == TReportObjectType::otMemo && !dataField.isEmpty() && o.Text.isEmpty()) {
            // A memo bound to a field prints that field.
            o.Text = QStringLiteral("[%1.\"%2\"]").arg(dataSetName, dataField);
        }
        if (type == TReportObjectType::otSubReport && o.SubReportPage.isEmpty())
            FLog.Warning(Sysutils::Format(QStringLiteral("Subrapport %s noemt geen pagina en wordt overgeslagen."),
                                          {o.Name}));
        // Child elements: the display formats of newer designers; the rest
        // is skipped.
        while (NextChildStart()) {
            if (FXml.name() == QLatin1String("Formats")) {
                while (NextChildStart()) {
                    const QXmlStreamAttributes f = FXml.attributes();
                    if (o.FormatStr.isEmpty() && f.hasAttribute(QLatin1String("FormatStr"))) {
                        o.FormatStr = f.value(QLatin1String("FormatStr")).toString();
                        ReadFormatKind(f.value(QLatin1String("Kind")).toString(), o.FormatKind);
                    }
                    FXml.skipCurrentElement();
                }
            } else {
                Skip(QStringLiteral("onderdeel"), FXml.name().toString(), o.Name);
            }
        }
        return o;
    }

    static bool ReadFormatKind(const QString& value, TDisplayFormatKind& kind)
    {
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
        const auto it = shapes.find(value);
        if (it == shapes.end())
            return false;
        shape = *it;
        return true;
    }

    QXmlStreamReader& FXml;
    TReportLoadLog& FLog;
};

qint32 ReadInt32(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<qint32>(data.constData() + offset);
}

} // namespace

namespace Reportlayout {

bool ParseColor(const QString& text, QColor& color)
{
    const QString t = text.trimmed();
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
    qint64 value = t.startsWith(QLatin1Char('$')) ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok);
    if (!ok)
        return false;
    if (value == 0x1FFFFFFF || value == 0x20000000) { // "none", "default"
        color = QColor();
        return true;
    }
    if (value < 0) {
        // System colours: texts black, backgrounds white.
        const int index = int(value & 0xFF);
        color = (index == 5 || index == 15 || index == 24) ? QColor(Qt::white) : QColor(Qt::black);
        return true;
    }
    if (value > 0xFFFFFF)
        return false;
    color = QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    return true;
}

QByteArray ExtractLayoutBlock(const QByteArray& container)
{
    if (container.size() < 8)
        return {};
    const qint32 count = ReadInt32(container, 4);
    if (count < 0 || count > 10000)
        return {};
    qsizetype pos = 8;
    QByteArray layout;
    bool found = false;
    for (qint32 i = 0; i < count; ++i) {
        if (pos + 8 > container.size())
            throw EReportLayoutError(QStringLiteral("De rapportdefinitie is onvolledig."));
        const qint32 type = ReadInt32(container, pos);
        const qint32 size = ReadInt32(container, pos + 4);
        pos += 8;
        if (size < 0 || pos + size > container.size())
            throw EReportLayoutError(QStringLiteral("De rapportdefinitie is onvolledig."));
        if (type == 4) {
            // A later layout block wins, as when the container loads.
            layout = container.mid(pos, size);
            found = true;
        }
        pos += size;
    }
    if (found && layout.isEmpty())
        throw EReportLayoutError(QStringLiteral("De rapportdefinitie bevat geen lay-out."));
    return layout;
}

std::unique_ptr<TReportLayout> LoadFromData(const QByteArray& data, TReportLoadLog& log)
{
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QByteArray head = bytes.left(64).trimmed();
    if (head.isEmpty())
        Fail(log, QStringLiteral("De rapportlay-out is leeg."));
    if (!head.startsWith('<')) {
        if (head.startsWith("TPF0") || head.startsWith("object "))
            Fail(log, QStringLiteral("Deze rapportlay-out is in een binair formaat opgeslagen dat niet gelezen kan "
                                     "worden; bewaar ze opnieuw als XML."));
        QByteArray layout;
        try {
            layout = ExtractLayoutBlock(bytes);
        } catch (const EReportLayoutError& e) {
            Fail(log, e.Message());
        }
        if (layout.isEmpty() || layout.trimmed().startsWith("\x02\0\0\0"))
            Fail(log, QStringLiteral("Het bestand is geen rapportlay-out."));
        return LoadFromData(layout, log);
    }
    QXmlStreamReader xml(bytes);
    TLayoutReader reader(xml, log);
    return reader.Read();
}

std::unique_ptr<TReportLayout> LoadFromStream(QIODevice& device, TReportLoadLog& log)
{
    return LoadFromData(device.readAll(), log);
}

std::unique_ptr<TReportLayout> LoadFromFile(const QString& fileName, TReportLoadLog& log)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(log, Sysutils::Format(QStringLiteral("De rapportlay-out '%s' kan niet gelezen worden: %s"),
                                   {fileName, file.errorString()}));
    return LoadFromData(file.readAll(), log);
}

} // namespace Reportlayout

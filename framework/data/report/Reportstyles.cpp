/*
 * Turns a list of named styles into XML and back, and lays those styles over the objects of a
 * report layout. Loading replaces the whole list and ends with the sheet's styles or, on failure,
 * with none. ApplyStylesBeside joins the steps: it derives the style file from the template's
 * name, loads it into a temporary list and lets Apply match each object's style name against that
 * list.
 */
#include "report/Reportstyles.h"

#include "comn/Qumoutils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// 0x00BBGGRR of an RGB colour.
qint64 ColorNumber(const QColor& c)
{
    // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023; alpha is dropped.
    return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16);
}

int StyleBits(const TReportFont& f)
{
    // Bold with underline gives 1 + 4 = 5. LoadFromData tests the same bits, so both change
    // together.
    return (f.Bold ? 1 : 0) | (f.Italic ? 2 : 0) | (f.Underline ? 4 : 0) | (f.StrikeOut ? 8 : 0);
}

} // namespace

// Appends without looking for the name. Use the reference before the next Add or Clear, which may
// move or destroy the items.
TReportStyle& TReportStyles::Add(const QString& name)
{
    FItems.append(TReportStyle());
    FItems.last().Name = name;
    return FItems.last();
}

const TReportStyle* TReportStyles::Find(const QString& name) const
{
    for (const TReportStyle& s : FItems)
        if (s.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QByteArray TReportStyles::SaveToData() const
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ReportStyles"));
    for (const TReportStyle& s : FItems) {
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("Name"), s.Name);
        if (s.FillColor.isValid())
            xml.writeAttribute(QStringLiteral("Color"), QString::number(ColorNumber(s.FillColor)));
        xml.writeAttribute(QStringLiteral("Font.Name"), s.Font.Name);
        // 10 points give 13.33 pixels, written as -13. A loaded FontHeight wins over PointSize, so
        // set it to 0 when resizing a loaded style.
        const int height = s.FontHeight != 0 ? s.FontHeight : -int(std::lround(s.Font.PointSize * 96.0 / 72.0));
        xml.writeAttribute(QStringLiteral("Font.Height"), QString::number(height));
        xml.writeAttribute(QStringLiteral("Font.Style"), QString::number(StyleBits(s.Font)));
        xml.writeAttribute(QStringLiteral("Font.Color"), QString::number(ColorNumber(s.Font.Color)));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        Qumoutils::RaiseClientError(QStringLiteral("Het stijlbestand kon niet volledig geschreven worden."));
    return data;
}

void TReportStyles::SaveToFile(const QString& fileName) const
{
    QSaveFile file(fileName);
    // QSaveFile replaces the target only in commit, so a failure at any step leaves an existing
    // style sheet as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(SaveToData()) < 0 || !file.commit())
        Qumoutils::RaiseClientError(QStringLiteral("Het stijlbestand %1 kon niet geschreven worden: %2")
                             .arg(fileName, file.errorString()));
}

bool TReportStyles::LoadFromData(const QByteArray& data)
{
    FItems.clear();
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ReportStyles"))
        return false;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("item")) {
            xml.skipCurrentElement();
            continue;
        }
        TReportStyle& s = Add(xml.attributes().value(QLatin1String("Name")).toString());
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            const QString value = a.value().toString();
            const QStringView name = a.qualifiedName();
            double number = 0;
            QColor color;
            if (name == QLatin1String("Color")) {
                if (Reportlayout::ParseColor(value, color))
                    s.FillColor = color;
            } else if (name == QLatin1String("Font.Name")) {
                s.Font.Name = value;
            } else if (name == QLatin1String("Font.Height")) {
                // Either sign gives the same size: -13 becomes 13 * 72 / 96 = 9.75 points. Zero or
                // unreadable text keeps the default font size.
                if (Reportlayout::ParseNumber(value, number) && number != 0) {
                    s.FontHeight = int(number);
                    s.Font.PointSize = std::abs(number) * 72.0 / 96.0;
                }
            } else if (name == QLatin1String("Font.Style")) {
                const int bits = value.toInt();
                s.Font.Bold = bits & 1;
                s.Font.Italic = bits & 2;
                s.Font.Underline = bits & 4;
                s.Font.StrikeOut = bits & 8;
            } else if (name == QLatin1String("Font.Color")) {
                // An invalid fill means no fill, but a font needs a real colour, so otherwise its
                // default stays.
                if (Reportlayout::ParseColor(value, color) && color.isValid())
                    s.Font.Color = color;
            }
        }
        // Moves past the item's end tag; without this the next readNextStartElement would stop
        // there and only the first item would load.
        xml.skipCurrentElement();
    }
    // The loop ends both at the root's end tag and at broken XML; only hasError tells them apart.
    if (xml.hasError()) {
        FItems.clear();
        return false;
    }
    return true;
}

bool TReportStyles::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        FItems.clear();
        return false;
    }
    return LoadFromData(file.readAll());
}

int TReportStyles::Apply(TReportLayout& layout) const
{
    int changed = 0;
    for (TReportPage& page : layout.Pages)
        for (TReportBand& band : page.Bands)
            for (TReportObject& o : band.Objects) {
                if (o.Style.isEmpty())
                    continue;
                const TReportStyle* s = Find(o.Style);
                if (!s)
                    continue;
                // The font is replaced whole, colour included, while a style without fill leaves
                // the object's own fill.
                o.Font = s->Font;
                if (s->FillColor.isValid())
                    o.FillColor = s->FillColor;
                ++changed;
            }
    return changed;
}

namespace Reportstyles {

QString StyleFileName(const QString& templateFile)
{
    const QFileInfo info(templateFile);
    // Only the last extension goes: "map/punten.v2.xml" gives "map/punten.v2.fs3".
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".fs3");
}

bool ApplyStylesBeside(const QString& templateFile, TReportLayout& layout)
{
    const QString styleFile = StyleFileName(templateFile);
    if (!QFileInfo(styleFile).isFile())
        return false;
    TReportStyles styles;
    if (!styles.LoadFromFile(styleFile))
        return false;
    styles.Apply(layout);
    return true;
}

} // namespace Reportstyles

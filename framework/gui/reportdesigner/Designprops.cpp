/*
 * Turns the attributes stored on a layout element into the values a person edits, and back again.
 * A caller takes an element's definitions from PropertiesOf and hands one of them, with the
 * element, to PropertyValue or SetPropertyValue. Definitions that start with an at sign have no
 * attribute of that name: both directions map them with the same helpers for text, font, frame and
 * orientation, so a change in one direction needs its counterpart in the other. No state is kept
 * beyond constant tables.
 */
#include "reportdesigner/Designprops.h"

#include "report/Reportbarcode.h"
#include "report/Reportdocument.h"
#include "rtl/Literal.h"

#include <QRegularExpression>

#include <cmath>

namespace Designprops {

namespace {

// The first of the attributes a memo's text may be stored in.
QString TextAttribute(const TReportXmlNode& node)
{
    // The order is the priority: an element with both Text and Memo.UTF8 is read from Text.
    // MemoText and SetPropertyValue both ask here, so an edit goes back to the attribute the text
    // was read from, apart from Memo.UTF8. An element with none of the four gets Text.
    for (const char* name : {"Text", "Memo.UTF8W", "Memo.Text", "Memo.UTF8"})
        if (node.HasAttribute(S(name)))
            return S(name);
    return S("Text");
}

// Packs the font style into the number that SetPropertyValue stores in Font.Style: bold 1, italic
// 2, underline 4, strikeout 8. Bold with underline gives 5. Strikeout has no property of its own
// here, but is packed too, so that switching bold on or off does not lose it.
int StyleBits(const TReportXmlNode& node)
{
    const TReportFont font = FontOf(node);
    return (font.Bold ? 1 : 0) | (font.Italic ? 2 : 0) | (font.Underline ? 4 : 0) | (font.StrikeOut ? 8 : 0);
}

struct TChoiceList
{
    QStringList Values;
};

// The captions stand in the same order as the bit tables in FrameBitsOfChoice and FrameChoiceOf;
// the position is the only link between them. A new caption needs an entry at the same index in
// both tables, and a higher loop limit in FrameChoiceOf.
const QStringList& FrameChoices()
{
    static const QStringList choices = {S("Geen"), S("Rondom"), S("Onder"), S("Boven"), S("Boven en onder"),
                                        S("Links en rechts")};
    return choices;
}

// Gives -1 for a text that is not in the list, which SetPropertyValue takes as a refusal. Zero
// cannot serve for that, because it is the valid value of 'Geen'.
int FrameBitsOfChoice(const QString& choice)
{
    static const int bits[] = {0, fsAll, fsBottom, fsTop, fsTop | fsBottom, fsLeft | fsRight};
    const int index = FrameChoices().indexOf(choice);
    return index < 0 ? -1 : bits[index];
}

// A combination of sides without a caption, such as left with top, is shown as its bare number.
// FrameBitsOfChoice does not take such a number back.
QString FrameChoiceOf(int sides)
{
    static const int bits[] = {0, fsAll, fsBottom, fsTop, fsTop | fsBottom, fsLeft | fsRight};
    for (int i = 0; i < 6; ++i)
        if (bits[i] == sides)
            return FrameChoices().at(i);
    return QString::number(sides);
}

QList<TPropDef> Geometry()
{
    return {{S("Name"), S("Naam"), TPropKind::pkText, {}},
            {S("Left"), S("Links (mm)"), TPropKind::pkMM, {}},
            {S("Top"), S("Boven (mm)"), TPropKind::pkMM, {}},
            {S("Width"), S("Breedte (mm)"), TPropKind::pkMM, {}},
            {S("Height"), S("Hoogte (mm)"), TPropKind::pkMM, {}},
            {S("Visible"), S("Zichtbaar"), TPropKind::pkFlag, {}}};
}

QList<TPropDef> FontProps()
{
    return {{S("Font.Name"), S("Lettertype"), TPropKind::pkChoice,
             {S("Arial"), S("Times New Roman"), S("Courier New"), S("Verdana"), S("Tahoma"), S("Calibri")}},
            {S("@FontSize"), S("Tekengrootte (pt)"), TPropKind::pkNumber, {}},
            {S("@Bold"), S("Vet"), TPropKind::pkFlag, {}},
            {S("@Italic"), S("Cursief"), TPropKind::pkFlag, {}},
            {S("@Underline"), S("Onderstreept"), TPropKind::pkFlag, {}},
            {S("Font.Color"), S("Tekstkleur"), TPropKind::pkColor, {}}};
}

QList<TPropDef> FrameProps()
{
    return {{S("@Frame"), S("Kader"), TPropKind::pkChoice, FrameChoices()},
            {S("Frame.Width"), S("Kaderdikte"), TPropKind::pkNumber, {}},
            {S("Frame.Color"), S("Kaderkleur"), TPropKind::pkColor, {}},
            {S("Color"), S("Achtergrondkleur"), TPropKind::pkColor, {}}};
}

} // namespace

// Works in millimetres and converts at the end, since a page stores millimetres while bands and
// objects store layout units. Missing paper sizes count as 210 by 297, missing margins as 0. With
// side margins of 10 the printable width is 210 - 10 - 10 = 190 mm.
TPageGeometry PageGeometry(const TReportXmlNode& page)
{
    TPageGeometry g;
    double width = page.Number(S("PaperWidth"), 210);
    double height = page.Number(S("PaperHeight"), 297);
    // A landscape page may be stored as 210 x 297 or already turned as 297 x 210; swapping only
    // when the width is the smaller one gives 297 x 210 for both.
    if (page.Attribute(S("Orientation")) == QLatin1String("poLandscape") && width < height)
        std::swap(width, height);
    const double left = page.Number(S("LeftMargin"), 0);
    const double right = page.Number(S("RightMargin"), 0);
    g.PaperWidth = TReportLayout::MMToUnits(width);
    g.PaperHeight = TReportLayout::MMToUnits(height);
    g.LeftMargin = TReportLayout::MMToUnits(left);
    g.TopMargin = TReportLayout::MMToUnits(page.Number(S("TopMargin"), 0));
    g.BottomMargin = TReportLayout::MMToUnits(page.Number(S("BottomMargin"), 0));
    // Margins that take up the whole paper would give a zero or negative width, so at least 10
    // units remain.
    g.PrintableWidth = std::max(10.0, TReportLayout::MMToUnits(width - left - right));
    return g;
}

// The fallback serves both for an absent attribute and for a text that cannot be parsed. Passing
// an invalid QColor as the fallback, as PropertyValue does, lets the caller see that there is no
// usable colour.
QColor ColorOf(const TReportXmlNode& node, const QString& attribute, const QColor& fallback)
{
    if (!node.HasAttribute(attribute))
        return fallback;
    QColor color;
    return Reportlayout::ParseColor(node.Attribute(attribute), color) ? color : fallback;
}

QString ColorText(const QColor& color)
{
    if (!color.isValid())
        return S("536870911");
    // Red sits in the low byte: #ff8000 becomes 255 + 128 * 256 + 0 = 33023. The alpha of the
    // colour is not stored.
    return QString::number(color.red() | (color.green() << 8) | (color.blue() << 16));
}

// Reads two stored forms: a number holding the bits, or a set written with names such as ftLeft
// and ftTop. The number is masked with fsAll, so other bits are dropped. A text with none of the
// names gives 0, no frame.
int FrameSidesOf(const TReportXmlNode& node)
{
    const QString value = node.Attribute(S("Frame.Typ"));
    bool ok = false;
    const int bits = value.toInt(&ok);
    if (ok)
        return bits & fsAll;
    int sides = 0;
    if (value.contains(QLatin1String("ftLeft")))
        sides |= fsLeft;
    if (value.contains(QLatin1String("ftRight")))
        sides |= fsRight;
    if (value.contains(QLatin1String("ftTop")))
        sides |= fsTop;
    if (value.contains(QLatin1String("ftBottom")))
        sides |= fsBottom;
    return sides;
}

// Font.Height goes before Font.Size. Its sign is ignored and it counts in 96ths of an inch, so -13
// gives 13 * 72 / 96 = 9.75 points. A height that is zero or unreadable falls through to
// Font.Size; when that is no positive number either, the default size of TReportFont stays.
TReportFont FontOf(const TReportXmlNode& node)
{
    TReportFont font;
    font.Name = node.Attribute(S("Font.Name"), font.Name);
    double number = 0;
    if (Reportlayout::ParseNumber(node.Attribute(S("Font.Height")), number) && number != 0)
        font.PointSize = std::abs(number) * 72.0 / 96.0;
    else if (Reportlayout::ParseNumber(node.Attribute(S("Font.Size")), number) && number > 0)
        font.PointSize = number;
    Reportlayout::ParseFontStyle(node.Attribute(S("Font.Style")), font);
    font.Color = ColorOf(node, S("Font.Color"), Qt::black);
    // ColorOf falls back only for a missing or unreadable value. One that parses to an invalid
    // colour passes through it, and text still needs a colour to be drawn in.
    if (!font.Color.isValid())
        font.Color = Qt::black;
    return font;
}

QString MemoText(const TReportXmlNode& node)
{
    const QString attribute = TextAttribute(node);
    QString text = node.Attribute(attribute);
    // This attribute holds UTF-8 bytes, each as one character. Going through Latin-1 gives the
    // bytes back, so the two characters for C3 A9 become a single é.
    if (attribute == QLatin1String("Memo.UTF8"))
        text = QString::fromUtf8(text.toLatin1());
    // Line ends are made single before the loop, which would otherwise stop at a carriage return
    // and leave it at the end of the text.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// A missing or unknown value means left or top. The two halves are worked out apart, so the result
// has one horizontal and one vertical flag.
Qt::Alignment AlignmentOf(const TReportXmlNode& node)
{
    Qt::Alignment a;
    const QString h = node.Attribute(S("HAlign"));
    a |= h == QLatin1String("haRight") ? Qt::AlignRight
       : h == QLatin1String("haCenter") ? Qt::AlignHCenter
       : h == QLatin1String("haBlock")  ? Qt::AlignJustify
                                        : Qt::AlignLeft;
    const QString v = node.Attribute(S("VAlign"));
    a |= v == QLatin1String("vaBottom") ? Qt::AlignBottom : v == QLatin1String("vaCenter") ? Qt::AlignVCenter : Qt::AlignTop;
    return a;
}

QString RtfPlainText(const QString& rtf)
{
    QString text = rtf;
    // Drops groups without readable text, such as the font and colour tables, with one level of
    // nested braces in them. It must run while the control words are still there, as these
    // identify the groups; later on, the font names would remain as text.
    static const QRegularExpression groups(S("\\{\\\\(fonttbl|colortbl|stylesheet|\\*)[^{}]*(\\{[^{}]*\\}[^{}]*)*\\}"));
    text.remove(groups);
    text.replace(QLatin1String("\\par"), QLatin1String("\n"));
    // A control word is a backslash, lower-case letters, an optional number and one optional
    // space; that space belongs to the word and goes with it.
    static const QRegularExpression controls(S("\\\\[a-z]+-?\\d* ?"));
    text.remove(controls);
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return text.trimmed();
}

// Tests for a page first, then a band, then an object. The order of the list is the order of the
// inspector's rows, and the attribute names are the keys by which the inspector matches the
// properties of several selected elements.
QList<TPropDef> PropertiesOf(const TReportXmlNode& node)
{
    // Paper sizes and margins are pkNumber and not pkMM, because the page itself stores
    // millimetres, as PageGeometry expects. With pkMM a margin of 10 would be written as about
    // 37.8 layout units.
    if (TReportDocument::IsPage(&node))
        return {{S("Name"), S("Naam"), TPropKind::pkText, {}},
                {S("PaperWidth"), S("Papierbreedte (mm)"), TPropKind::pkNumber, {}},
                {S("PaperHeight"), S("Papierhoogte (mm)"), TPropKind::pkNumber, {}},
                {S("@Orientation"), S("Richting"), TPropKind::pkChoice, {S("Staand"), S("Liggend")}},
                {S("LeftMargin"), S("Linkermarge (mm)"), TPropKind::pkNumber, {}},
                {S("RightMargin"), S("Rechtermarge (mm)"), TPropKind::pkNumber, {}},
                {S("TopMargin"), S("Bovenmarge (mm)"), TPropKind::pkNumber, {}},
                {S("BottomMargin"), S("Ondermarge (mm)"), TPropKind::pkNumber, {}},
                {S("Columns"), S("Kolommen"), TPropKind::pkNumber, {}}};
    TReportBandType bandType;
    if (TReportDocument::BandTypeOf(&node, bandType)) {
        QList<TPropDef> props = {{S("Name"), S("Naam"), TPropKind::pkText, {}},
                                 {S("Height"), S("Hoogte (mm)"), TPropKind::pkMM, {}},
                                 {S("Visible"), S("Zichtbaar"), TPropKind::pkFlag, {}},
                                 {S("Stretched"), S("Rekt mee"), TPropKind::pkFlag, {}},
                                 {S("StartNewPage"), S("Op nieuwe pagina"), TPropKind::pkFlag, {}}};
        const bool data = bandType == TReportBandType::btMasterData || bandType == TReportBandType::btDetailData
                          || bandType == TReportBandType::btSubDetailData;
        if (data) {
            props.append({S("DataSetName"), S("Gegevensset"), TPropKind::pkDataSet, {}});
            props.append({S("RowCount"), S("Aantal rijen zonder gegevensset"), TPropKind::pkNumber, {}});
            props.append({S("PrintIfDetailEmpty"), S("Afdrukken zonder detailrijen"), TPropKind::pkFlag, {}});
            props.append({S("Columns"), S("Kolommen"), TPropKind::pkNumber, {}});
            props.append({S("ColumnWidth"), S("Kolombreedte (mm)"), TPropKind::pkMM, {}});
            props.append({S("ColumnGap"), S("Kolomafstand (mm)"), TPropKind::pkMM, {}});
        }
        if (bandType == TReportBandType::btGroupHeader)
            props.append({S("Condition"), S("Groepsvoorwaarde"), TPropKind::pkText, {}});
        if (data || bandType == TReportBandType::btGroupHeader || bandType == TReportBandType::btGroupFooter
            || bandType == TReportBandType::btHeader || bandType == TReportBandType::btFooter)
            props.append({S("KeepTogether"), S("Bijeenhouden"), TPropKind::pkFlag, {}});
        if (bandType == TReportBandType::btHeader || bandType == TReportBandType::btGroupHeader)
            props.append({S("ReprintOnNewPage"), S("Herhalen op elke pagina"), TPropKind::pkFlag, {}});
        if (bandType == TReportBandType::btPageHeader || bandType == TReportBandType::btPageFooter) {
            props.append({S("PrintOnFirstPage"), S("Op eerste pagina"), TPropKind::pkFlag, {}});
            props.append({S("PrintOnLastPage"), S("Op laatste pagina"), TPropKind::pkFlag, {}});
        }
        if (bandType == TReportBandType::btOverlay)
            props.append({S("PrintOnTop"), S("Vooraan"), TPropKind::pkFlag, {}});
        if (bandType == TReportBandType::btReportSummary)
            props.append({S("PrintAtBottom"), S("Onderaan de pagina"), TPropKind::pkFlag, {}});
        props.append({S("Child"), S("Vervolgband"), TPropKind::pkText, {}});
        return props;
    }
    TReportObjectType type;
    if (!TReportDocument::ObjectTypeOf(&node, type))
        return {};
    // Each object starts with the same geometry rows, and the switch adds what its kind needs. A
    // kind without a case would still get these.
    QList<TPropDef> props = Geometry();
    switch (type) {
    case TReportObjectType::otMemo:
        props.append({S("@Text"), S("Tekst"), TPropKind::pkMemo, {}});
        props += FontProps();
        props.append({S("HAlign"), S("Horizontaal uitlijnen"), TPropKind::pkChoice,
                      {S("haLeft"), S("haCenter"), S("haRight"), S("haBlock")}});
        props.append({S("VAlign"), S("Verticaal uitlijnen"), TPropKind::pkChoice,
                      {S("vaTop"), S("vaCenter"), S("vaBottom")}});
        props.append({S("WordWrap"), S("Regels afbreken"), TPropKind::pkFlag, {}});
        props += FrameProps();
        props.append({S("StretchMode"), S("Uitrekken"), TPropKind::pkChoice,
                      {S("smDontStretch"), S("smActualHeight"), S("smMaxHeight")}});
        props.append({S("DisplayFormat.Kind"), S("Soort opmaak"), TPropKind::pkChoice,
                      {S("fkText"), S("fkNumeric"), S("fkDateTime"), S("fkBoolean")}});
        props.append({S("DisplayFormat.FormatStr"), S("Opmaak"), TPropKind::pkText, {}});
        props.append({S("HideZeros"), S("Nullen verbergen"), TPropKind::pkFlag, {}});
        props.append({S("AllowExpressions"), S("Expressies"), TPropKind::pkFlag, {}});
        props.append({S("Rotation"), S("Draaiing"), TPropKind::pkChoice, {S("0"), S("90"), S("180"), S("270")}});
        break;
    case TReportObjectType::otLine:
        props.append({S("Frame.Width"), S("Lijndikte"), TPropKind::pkNumber, {}});
        props.append({S("Frame.Color"), S("Lijnkleur"), TPropKind::pkColor, {}});
        props.append({S("Diagonal"), S("Schuin"), TPropKind::pkFlag, {}});
        break;
    case TReportObjectType::otShape:
        props.append({S("Shape"), S("Vorm"), TPropKind::pkChoice,
                      {S("skRectangle"), S("skRoundRectangle"), S("skEllipse"), S("skTriangle"), S("skDiamond"),
                       S("skDiagonal1"), S("skDiagonal2")}});
        props.append({S("Frame.Width"), S("Lijndikte"), TPropKind::pkNumber, {}});
        props.append({S("Frame.Color"), S("Lijnkleur"), TPropKind::pkColor, {}});
        props.append({S("Color"), S("Vulkleur"), TPropKind::pkColor, {}});
        break;
    case TReportObjectType::otPicture:
        props.append({S("FileLink"), S("Bestand"), TPropKind::pkText, {}});
        props.append({S("DataSetName"), S("Gegevensset"), TPropKind::pkDataSet, {}});
        props.append({S("DataField"), S("Veld"), TPropKind::pkText, {}});
        props.append({S("Stretched"), S("Uitrekken"), TPropKind::pkFlag, {}});
        props.append({S("KeepAspectRatio"), S("Verhouding bewaren"), TPropKind::pkFlag, {}});
        props.append({S("Center"), S("Centreren"), TPropKind::pkFlag, {}});
        break;
    case TReportObjectType::otSubReport:
        props.append({S("Page"), S("Pagina"), TPropKind::pkPage, {}});
        break;
    case TReportObjectType::otBarcode:
        props.append({S("BarType"), S("Soort"), TPropKind::pkChoice, Reportbarcode::KindNames()});
        props.append({S("Expression"), S("Expressie"), TPropKind::pkText, {}});
        // The plain attribute and not '@Text': a barcode's text does not go through the memo
        // attributes and the line-end handling of MemoText.
        props.append({S("Text"), S("Tekst"), TPropKind::pkText, {}});
        props.append({S("ShowText"), S("Tekst tonen"), TPropKind::pkFlag, {}});
        props.append({S("CalcCheckSum"), S("Controlecijfer"), TPropKind::pkFlag, {}});
        break;
    case TReportObjectType::otRichText:
        props.append({S("@Text"), S("RTF-tekst"), TPropKind::pkMemo, {}});
        props += FrameProps();
        break;
    case TReportObjectType::otCheckBox:
        props.append({S("Expression"), S("Expressie"), TPropKind::pkText, {}});
        props.append({S("Checked"), S("Aangevinkt"), TPropKind::pkFlag, {}});
        props.append({S("CheckStyle"), S("Vinkje"), TPropKind::pkChoice,
                      {S("csCross"), S("csCheck"), S("csLineCross"), S("csPlus")}});
        props.append({S("UncheckStyle"), S("Zonder vinkje"), TPropKind::pkChoice,
                      {S("usEmpty"), S("usCross"), S("usLineCross"), S("usMinus")}});
        props.append({S("CheckColor"), S("Kleur vinkje"), TPropKind::pkColor, {}});
        break;
    }
    return props;
}

// The virtual attributes are answered first, because nothing is stored under their names. The
// others are formatted by kind, and what is left is returned as stored.
QString PropertyValue(const TReportXmlNode& node, const TPropDef& prop)
{
    const QString& a = prop.Attribute;
    if (a == QLatin1String("@Text"))
        return MemoText(node);
    // Rounds to half points. Heights are stored as whole units, so 10 points are kept as -13 and
    // read as 9.75; 9.75 * 2 = 19.5 rounds to 20, and half of that is the 10 that was typed.
    if (a == QLatin1String("@FontSize"))
        return QString::number(std::round(FontOf(node).PointSize * 2) / 2);
    if (a == QLatin1String("@Bold"))
        return FontOf(node).Bold ? S("True") : S("False");
    if (a == QLatin1String("@Italic"))
        return FontOf(node).Italic ? S("True") : S("False");
    if (a == QLatin1String("@Underline"))
        return FontOf(node).Underline ? S("True") : S("False");
    if (a == QLatin1String("@Frame"))
        return FrameChoiceOf(FrameSidesOf(node));
    if (a == QLatin1String("@Orientation"))
        return node.Attribute(S("Orientation")) == QLatin1String("poLandscape") ? S("Liggend") : S("Staand");
    if (prop.Kind == TPropKind::pkMM) {
        // Two decimals are shown: 100 units are 26.4583 mm and appear as 26.46.
        const double mm = TReportLayout::UnitsToMM(node.Number(a));
        return QString::number(std::round(mm * 100) / 100);
    }
    if (prop.Kind == TPropKind::pkFlag) {
        // What the engine takes when the attribute is absent.
        static const QStringList onByDefault = {S("Visible"), S("WordWrap"), S("AllowExpressions"),
                                                S("PrintOnFirstPage"), S("PrintOnLastPage"), S("Stretched"),
                                                S("KeepAspectRatio"), S("ShowText")};
        // Stretched is used by pictures and by bands with opposite defaults: absent on a picture
        // it counts as on, absent on a band as off.
        const bool fallback = onByDefault.contains(a) && !(TReportDocument::IsBand(&node) && a == QLatin1String("Stretched"));
        return node.Flag(a, fallback) ? S("True") : S("False");
    }
    if (prop.Kind == TPropKind::pkColor) {
        const QColor color = ColorOf(node, a, QColor());
        return color.isValid() ? color.name() : QString();
    }
    // A choice not stored has the engine's default: the first.
    if (prop.Kind == TPropKind::pkChoice && !node.HasAttribute(a) && !prop.Choices.isEmpty())
        return prop.Choices.front();
    return node.Attribute(a);
}

// Tries the virtual attributes first, like PropertyValue, and then goes by kind. Each branch
// checks the value before it touches the element, which is what lets a refusal leave it unchanged.
// It handles one element; undo and rollback over several are the work of
// TReportDesignerForm::SetProperty.
bool SetPropertyValue(TReportXmlNode& node, const TPropDef& prop, const QString& value)
{
    const QString& a = prop.Attribute;
    double number = 0;
    const bool isNumber = Reportlayout::ParseNumber(value, number);
    if (a == QLatin1String("@Text")) {
        QString text = value;
        // Pairs are first reduced to single line feeds, so that a text which already has carriage
        // returns does not get them twice.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        const QString attribute = TextAttribute(node);
        // MemoText decodes this attribute from bytes, so ordinary text written to it would come
        // back garbled. The text moves to the attribute Text instead.
        if (attribute == QLatin1String("Memo.UTF8")) {
            node.RemoveAttribute(attribute);
            node.SetAttribute(S("Text"), text);
        } else {
            node.SetAttribute(attribute, text);
        }
        return true;
    }
    if (a == QLatin1String("@FontSize")) {
        if (!isNumber || number <= 0 || number > 500)
            return false;
        // One stored size remains: FontOf prefers Font.Height, so a Font.Size left behind would be
        // ignored yet contradict it. 12 points are stored as -16, from 12 * 96 / 72.
        node.RemoveAttribute(S("Font.Size"));
        node.SetAttribute(S("Font.Height"), QString::number(-int(std::round(number * 96.0 / 72.0))));
        return true;
    }
    if (a == QLatin1String("@Bold") || a == QLatin1String("@Italic") || a == QLatin1String("@Underline")) {
        const int bit = a == QLatin1String("@Bold") ? 1 : a == QLatin1String("@Italic") ? 2 : 4;
        // Starts from the style as FontOf reads it and changes one bit. Switching italic off for
        // bold italic goes from 3 to 1.
        int bits = StyleBits(node);
        bits = value == QLatin1String("True") ? (bits | bit) : (bits & ~bit);
        node.SetAttribute(S("Font.Style"), QString::number(bits));
        return true;
    }
    if (a == QLatin1String("@Frame")) {
        const int bits = FrameBitsOfChoice(value);
        if (bits < 0)
            return false;
        node.SetAttribute(S("Frame.Typ"), QString::number(bits));
        return true;
    }
    if (a == QLatin1String("@Orientation")) {
        const bool landscape = value == QLatin1String("Liggend");
        // Turning 210 x 297 to landscape finds that the width is not the larger side and stores
        // 297 x 210. Choosing landscape again finds the paper turned already and leaves it alone.
        double width = node.Number(S("PaperWidth"), 210), height = node.Number(S("PaperHeight"), 297);
        // The stored paper follows the orientation, as the engine expects.
        if (landscape != (width > height)) {
            node.SetNumber(S("PaperWidth"), height);
            node.SetNumber(S("PaperHeight"), width);
        }
        node.SetAttribute(S("Orientation"), landscape ? S("poLandscape") : S("poPortrait"));
        return true;
    }
    switch (prop.Kind) {
    case TPropKind::pkMM:
        // Zero is accepted, a negative length is not. A typed 25.4 is stored as 96 units.
        if (!isNumber || number < 0)
            return false;
        node.SetNumber(a, TReportLayout::MMToUnits(number));
        return true;
    case TPropKind::pkNumber:
        if (!isNumber || number < 0)
            return false;
        node.SetNumber(a, number);
        return true;
    case TPropKind::pkFlag:
        node.SetFlag(a, value == QLatin1String("True"));
        return true;
    case TPropKind::pkColor: {
        // An empty text is a choice of its own, no colour, and is stored as such rather than
        // refused.
        if (value.trimmed().isEmpty()) {
            node.SetAttribute(a, ColorText(QColor()));
            return true;
        }
        const QColor color = QColor::fromString(value.trimmed());
        if (!color.isValid())
            return false;
        node.SetAttribute(a, ColorText(color));
        return true;
    }
    case TPropKind::pkChoice:
        // The font names on offer are only suggestions, so another name is accepted too; for the
        // other choices the value must be in the list.
        if (!prop.Choices.isEmpty() && !prop.Choices.contains(value) && a != QLatin1String("Font.Name"))
            return false;
        node.SetAttribute(a, value);
        return true;
    default:
        // Elements are found by name, for one when a selection is restored after an undo, so a
        // name may not become blank.
        if (a == QLatin1String("Name") && value.trimmed().isEmpty())
            return false;
        node.SetAttribute(a, value);
        return true;
    }
}

} // namespace Designprops

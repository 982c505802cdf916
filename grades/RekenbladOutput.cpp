// Cell texts, fonts and the HTML and key-list forms of a computed sheet.
#include "Rekenblad.h"

#include "rtl/Format.h"

#include <QIODevice>

#include <cmath>

namespace {

// Works in one pass over the source characters, so the ampersand of an entity it has just written
// is not escaped again. The single quote passes unchanged, so a result placed in an attribute
// needs double quotes around it, as in CalcCellAsHtml.
QString HtmlEscaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            result += QLatin1String("&amp;");
            break;
        case u'<':
            result += QLatin1String("&lt;");
            break;
        case u'>':
            result += QLatin1String("&gt;");
            break;
        case u'"':
            result += QLatin1String("&quot;");
            break;
        default:
            result += c;
        }
    }
    return result;
}

// One item of a comma text, always quoted, inner quotes doubled.
QString Quoted(const QString& item)
{
    QString doubled = item;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

} // namespace

namespace Rekenblad {

// Values below 0.01, negative ones and NaN included, count as zero and give "0", or an empty text
// with skipZero. Other values are written either whole or with a fixed number of decimals.
QString NumberText(double value, int digits, bool skipDigits, bool skipZero)
{
    if (std::isnan(value) || value < 0.01)
        return skipZero ? QString() : QStringLiteral("0");
    // Out-of-range settings are clamped rather than refused: -1 acts as 0 and 25 as 18.
    digits = qBound(0, digits, 18);
    const double fraction = value - std::trunc(value);
    // The whole-number form also serves results that are whole but for a tiny remainder: with
    // skipDigits, 6.005 loses its decimals, while 6.5 keeps them.
    if (digits == 0 || (skipDigits && fraction < 0.01)) {
        // The zero test rounds halves to even, the text halves away from zero.
        if (std::nearbyint(value) == 0 && skipZero)
            return QString();
        return Sysutils::FormatFloat(QStringLiteral("0"), value);
    }
    return Sysutils::FloatToStrF(value, Sysutils::ffFixed, 5, digits);
}

bool IsNumericResult(const TScriptValue& value)
{
    return value.IsNumeric();
}

} // namespace Rekenblad

// A conversion that throws an Exception gives the same empty text as a null or unassigned value,
// so callers cannot tell the two apart.
QString TRekenBlad::CellResultToString(const TScriptValue& value, int digits, bool skipDigits, bool skipZero)
{
    try {
        if (value.IsNull() || value.IsUnassigned())
            return QString();
        if (Rekenblad::IsNumericResult(value))
            return Rekenblad::NumberText(value.ToDouble(), digits, skipDigits, skipZero);
        return value.ToString();
    } catch (const Exception&) {
        return QString();
    }
}

// CalcCell runs unguarded here, so a failing cell formula reaches the caller as an exception;
// CellTextOrError is where it becomes text.
QString TRekenBlad::CalcCellAsString(int col, int row, bool applyFormatting, bool useShortages)
{
    const TScriptValue value = CalcCell(col, row);
    const TCellFormat& format = GetCell(col, row)->Formatting();
    QString s = CellResultToString(value, format.Decimals(), format.SkipDigits(), format.SkipZero());
    if (!applyFormatting || !Rekenblad::IsNumericResult(value))
        return s;
    // An empty text stays empty instead of turning into a bare scale. With separator "/" and scale
    // 20, "15" becomes "15/20".
    if (format.AppendScale() && !s.isEmpty())
        s += format.ScaleSep() + QString::number(format.Scale());
    // The shortage characters need both the caller's flag and the cell format. The delib indicator
    // depends on the format alone, so it can apply even when useShortages is false.
    const bool marked = useShortages && format.CalcTekort();
    const QString delib = format.DelibIndicator();
    // The shortage formula is evaluated only when its answer can still change the text.
    if (!marked && delib.isEmpty())
        return s;
    bool tekort = false;
    try {
        tekort = CalcCellTekort(col, row);
    } catch (const Exception&) {
        // A failing shortage formula only means the cell is not short.
        tekort = false;
    }
    if (!tekort)
        return s;
    // The indicator replaces the whole text, scale included, and takes precedence over the
    // shortage characters. It also stands in for an empty text.
    if (!delib.isEmpty())
        return delib;
    if (marked && !s.isEmpty())
        return format.ShortageCharBefore() + s + format.ShortageCharAfter();
    return s;
}

// The text is calculated first, so when that throws, fontDef and color keep the values the caller
// passed in.
QString TRekenBlad::CalcCellData(int col, int row, TFontDef& fontDef, qint32& color, bool applyFormatting,
                                 bool useShortages)
{
    const QString text = CalcCellAsString(col, row, applyFormatting, useShortages);
    // The lookup can yield null; a default font and the window colour then stand in.
    const TStyleDef* style = FStyleDefs.DefOrPunt(CalcStyle(col, row));
    fontDef = style ? style->FontDef() : TFontDef();
    color = style ? style->Color() : Rekenblad::clWindow;
    return text;
}

TFontDef TRekenBlad::CalcFontDef(int col, int row)
{
    const TStyleDef* style = FStyleDefs.DefOrPunt(CalcStyle(col, row));
    return style ? style->FontDef() : TFontDef();
}

// A name that does not resolve to a cell takes the default style instead of failing.
TFontDef TRekenBlad::CalcFontDefByName(const QString& name)
{
    int col = 0;
    int row = 0;
    const int index = CellNameToColRowIndex(name, col, row) ? CalcStyle(col, row) : Rekenblad::DefaultStyleIndex;
    const TStyleDef* style = FStyleDefs.DefOrPunt(index);
    return style ? style->FontDef() : TFontDef();
}

qint32 TRekenBlad::CalcColorByName(const QString& name)
{
    int col = 0;
    int row = 0;
    const int index = CellNameToColRowIndex(name, col, row) ? CalcStyle(col, row) : Rekenblad::DefaultStyleIndex;
    const TStyleDef* style = FStyleDefs.DefOrPunt(index);
    return style ? style->Color() : Rekenblad::clWindow;
}

// The style text is escaped as well, because it sits inside a double-quoted attribute that a quote
// in a font name would otherwise end.
QString TRekenBlad::CalcCellAsHtml(int col, int row)
{
    const QString css = CalcFontDef(col, row).AsCssStyle();
    // The text may be a remark typed by a teacher: escaped, so that it can
    // neither break nor add markup.
    return Sysutils::Format(QStringLiteral("<div style=\"%s\">"), {HtmlEscaped(css)}) +
           HtmlEscaped(CalcCellAsString(col, row, true, true)) + QStringLiteral("</div>");
}

QString TRekenBlad::CalcCellAsPreJSON(int col, int row)
{
    const QString text = CalcCellAsString(col, row, true, true);
    const QString css = CalcFontDef(col, row).AsCssStyle();
    const int rowType = RowInfo().Items(row)->RowType();
    const int colType = ColInfo().Items(col)->ColType();
    // The type number indexes the name table, so a number outside the known range is mapped to the
    // unknown name before the lookup.
    const QString rowName = rowType >= rtUnknown && rowType <= rtColCode
                                ? QString::fromLatin1(Rekenblad::RowTypeNames[rowType])
                                : QString::fromLatin1(Rekenblad::RowTypeNames[rtUnknown]);
    const QString colName = colType >= ctUnknown && colType <= ctRowCode
                                ? QString::fromLatin1(Rekenblad::ColTypeNames[colType])
                                : QString::fromLatin1(Rekenblad::ColTypeNames[ctUnknown]);
    // Each item quoted as a comma text quotes it, so a value holding a quote
    // reads back whole.
    return Quoted(QStringLiteral("INHOUD=") + text) + QLatin1Char(',') + Quoted(QStringLiteral("CELLSTYLING=") + css) +
           QLatin1Char(',') + Quoted(QStringLiteral("ROWTYPE=") + rowName) + QLatin1Char(',') +
           Quoted(QStringLiteral("COLTYPE=") + colName);
}

// An Exception in one cell becomes that cell's text, so the remaining cells are still written.
QString TRekenBlad::CellTextOrError(int col, int row, bool html)
{
    try {
        return html ? CalcCellAsHtml(col, row) : CalcCellAsPreJSON(col, row);
    } catch (const Exception& e) {
        return QStringLiteral("Fout in berekening: ") + e.Message();
    }
}

// The strings follow column by column with no coordinates or counts, so a reader must know the row
// count. With 3 rows, column 2 row 1 is string 2 * 3 + 1 = 7, counting from zero.
void TRekenBlad::SaveHTMLtoStream(QIODevice& stream)
{
    for (int c = 0; c < ColCount(); ++c) {
        for (int r = 0; r < RowCount(); ++r)
            Rekenblad::WriteString(stream, CellTextOrError(c, r, true));
    }
}

// Uses the same column-first order as SaveHTMLtoStream, so positions in the two streams
// correspond.
void TRekenBlad::SavePreJSONtoStream(QIODevice& stream)
{
    for (int c = 0; c < ColCount(); ++c) {
        for (int r = 0; r < RowCount(); ++r)
            Rekenblad::WriteString(stream, CellTextOrError(c, r, false));
    }
}

/*
 * Holds one shared set of calendar look values and converts them to and from Qt types and the
 * settings file. The accessors return references into a single static record, so a caller that
 * assigns through one changes what later readers get, but nothing here repaints widgets that were
 * already styled. ReadCalColors and WriteCalColors move the whole record through an ini file under
 * matching keys. SetKalenderFont and FontColorOf work as a pair through a dynamic property on the
 * widget.
 */
#include "Qumocalcolors.h"

#include "Iscolor.h"

#include "rtl/Inifiles.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace {

const QString AbsenceSection = QStringLiteral("Afwezigheden");
const QString FontSection = QStringLiteral("AfwKalenderFont");

TFontRecord FactoryFont()
{
    return {QStringLiteral("MS Sans Serif"), Qumocalcolors::clWindowText, 8, 0};
}

// The initialisers repeat what the Default... functions return, so a changed factory value has to
// be changed in both places. Only the font has a single source, FactoryFont.
struct TCalColors
{
    TColor DayColor = Adminprefs::clWindow;
    TPenStyle Style = psDot;
    TColor Separator = Qumocalcolors::clSilver;
    int Width = 30;
    TFontRecord Font = FactoryFont();
};

TCalColors& Values()
{
    // Built on the first call and kept until the program ends, so the references handed out by the
    // accessors stay valid.
    static TCalColors values;
    return values;
}

} // namespace

namespace Qumocalcolors {

TColor& DefaultDayColor() { return Values().DayColor; }
TColor DefaultDefaultDayColor() { return Adminprefs::clWindow; }
TPenStyle& SeparatorStyle() { return Values().Style; }
TPenStyle DefaultSeparatorStyle() { return psDot; }
TColor& SeparatorColor() { return Values().Separator; }
TColor DefaultSeparatorColor() { return clSilver; }
int& DayPanelWidth() { return Values().Width; }
int DefaultDayPanelWidth() { return 30; }
TFontRecord& KalenderFont() { return Values().Font; }
TFontRecord DefaultKalenderFont() { return FactoryFont(); }

Qt::PenStyle ToQtPenStyle(TPenStyle style)
{
    switch (style) {
    case psSolid:
        return Qt::SolidLine;
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    // psClear and a value outside the enumeration both end at NoPen.
    case psClear:
        break;
    }
    return Qt::NoPen;
}

QFont ToQFont(const TFontRecord& record)
{
    QFont font(record.FName);
    // QFont does not accept a point size of zero or less, so such a record keeps the default size.
    // FromQFont can produce one: pointSize() is -1 for a font sized in pixels.
    if (record.FSize > 0)
        font.setPointSize(record.FSize);
    font.setBold((record.FStyle & fsBold) != 0);
    font.setItalic((record.FStyle & fsItalic) != 0);
    font.setUnderline((record.FStyle & fsUnderline) != 0);
    font.setStrikeOut((record.FStyle & fsStrikeOut) != 0);
    return font;
}

TFontRecord FromQFont(const QFont& font, TColor color)
{
    TFontRecord record;
    record.FName = font.family();
    record.FColor = color;
    record.FSize = font.pointSize();
    // Each style sets its own bit, so bold and underline together give 0x1 | 0x4 = 5, which
    // ToQFont takes apart again. The colour comes in as a parameter because a QFont has none.
    record.FStyle = quint8((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0)
                           | (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
    return record;
}

void SetKalenderFont(QWidget& widget)
{
    widget.setFont(ToQFont(KalenderFont()));
    QPalette palette = widget.palette();
    const QColor color = Iscolor::ColorToQColor(KalenderFont().FColor);
    // Widgets draw their text from different palette roles, so all three get the colour.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
    // Keeps the TColor number itself, so that FontColorOf can return it exactly instead of
    // converting back from the palette's QColor.
    widget.setProperty("KalenderFontColor", int(KalenderFont().FColor));
}

TColor FontColorOf(const QWidget& widget)
{
    const QVariant stored = widget.property("KalenderFontColor");
    if (stored.isValid())
        return TColor(stored.toInt());
    // Reached only for a widget that never went through SetKalenderFont.
    return Iscolor::QColorToColor(widget.palette().color(QPalette::ButtonText));
}

TColor ColorOfCode(const QStringList& colorCodes, const QString& code)
{
    for (const QString& line : colorCodes) {
        const int eq = line.indexOf(QLatin1Char('='));
        // The part before the first '=' must equal the code exactly, including case and spaces:
        // "Z=255" matches "Z" but not "z".
        if (eq < 0 || line.left(eq) != code)
            continue;
        bool ok = false;
        const int value = line.mid(eq + 1).trimmed().toInt(&ok);
        // The first matching line decides, even when its colour is no number: with "Z=x" before
        // "Z=255" the result for "Z" is clWindow.
        return ok ? TColor(value) : Adminprefs::clWindow;
    }
    return Adminprefs::clWindow;
}

void ReadCalColors(TCustomIniFile& ini)
{
    TCalColors& v = Values();
    v.DayColor = ini.ReadInteger(AbsenceSection, QStringLiteral("AfwDefaultKleur"), DefaultDefaultDayColor());
    v.Separator = ini.ReadInteger(AbsenceSection, QStringLiteral("AfwScheidingKleur"), DefaultSeparatorColor());
    const int style = ini.ReadInteger(AbsenceSection, QStringLiteral("AfwScheidingType"), int(DefaultSeparatorStyle()));
    // The number is checked before the cast, so the record only gets a listed style: 1 becomes
    // psDash, while 6 or -1 becomes the factory psDot.
    v.Style = style >= int(psSolid) && style <= int(psClear) ? TPenStyle(style) : DefaultSeparatorStyle();
    v.Width = ini.ReadInteger(AbsenceSection, QStringLiteral("AfwKolomBreedte"), DefaultDayPanelWidth());
    const TFontRecord def = DefaultKalenderFont();
    v.Font.FName = ini.ReadString(FontSection, QStringLiteral("AfwFontName"), def.FName);
    v.Font.FSize = ini.ReadInteger(FontSection, QStringLiteral("AfwFontSize"), def.FSize);
    v.Font.FColor = ini.ReadInteger(FontSection, QStringLiteral("AfwFontColor"), def.FColor);
    // Built up from zero, so a style bit set before this read does not survive unless its key, or
    // the factory default for a missing key, is true.
    quint8 style2 = 0;
    if (ini.ReadBool(FontSection, QStringLiteral("AfwFontStyleBold"), (def.FStyle & fsBold) != 0))
        style2 |= fsBold;
    if (ini.ReadBool(FontSection, QStringLiteral("AfwFontStyleItalic"), (def.FStyle & fsItalic) != 0))
        style2 |= fsItalic;
    if (ini.ReadBool(FontSection, QStringLiteral("AfwFontStyleUnderline"), (def.FStyle & fsUnderline) != 0))
        style2 |= fsUnderline;
    if (ini.ReadBool(FontSection, QStringLiteral("AfwFontStyleStrikeOut"), (def.FStyle & fsStrikeOut) != 0))
        style2 |= fsStrikeOut;
    v.Font.FStyle = style2;
}

void WriteCalColors(TCustomIniFile& ini)
{
    // Keys and sections must stay equal to those in ReadCalColors, otherwise a saved value is not
    // found and the factory value comes back.
    const TCalColors& v = Values();
    ini.WriteInteger(AbsenceSection, QStringLiteral("AfwDefaultKleur"), v.DayColor);
    ini.WriteInteger(AbsenceSection, QStringLiteral("AfwScheidingKleur"), v.Separator);
    ini.WriteInteger(AbsenceSection, QStringLiteral("AfwScheidingType"), int(v.Style));
    ini.WriteInteger(AbsenceSection, QStringLiteral("AfwKolomBreedte"), v.Width);
    ini.WriteString(FontSection, QStringLiteral("AfwFontName"), v.Font.FName);
    ini.WriteInteger(FontSection, QStringLiteral("AfwFontSize"), v.Font.FSize);
    ini.WriteInteger(FontSection, QStringLiteral("AfwFontColor"), v.Font.FColor);
    ini.WriteBool(FontSection, QStringLiteral("AfwFontStyleBold"), (v.Font.FStyle & fsBold) != 0);
    ini.WriteBool(FontSection, QStringLiteral("AfwFontStyleItalic"), (v.Font.FStyle & fsItalic) != 0);
    ini.WriteBool(FontSection, QStringLiteral("AfwFontStyleUnderline"), (v.Font.FStyle & fsUnderline) != 0);
    ini.WriteBool(FontSection, QStringLiteral("AfwFontStyleStrikeOut"), (v.Font.FStyle & fsStrikeOut) != 0);
}

} // namespace Qumocalcolors

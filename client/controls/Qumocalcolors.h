#pragma once
// The workstation-wide look of the day cells of absence calendars: the line
// that separates the caption strip and the two halves of a day, the width of
// a day column and the font of calendar grids.
//
//     QPen pen(Iscolor::ColorToQColor(Qumocalcolors::SeparatorColor()),
//              1, Qumocalcolors::ToQtPenStyle(Qumocalcolors::SeparatorStyle()));
//     Qumocalcolors::SetKalenderFont(*grid);
//
// Every value has a factory twin (Default...) with the value it starts with;
// reading the settings takes the factory value as the default of each key.
// The values are kept in the settings file with the general preferences
// (Adminprefs::ReadAdminSettings): section "Afwezigheden" keys
// "AfwDefaultKleur", "AfwScheidingKleur", "AfwScheidingType",
// "AfwKolomBreedte"; section "AfwKalenderFont" keys "AfwFontName",
// "AfwFontSize", "AfwFontColor", "AfwFontStyleBold", "AfwFontStyleItalic",
// "AfwFontStyleUnderline", "AfwFontStyleStrikeOut". User-interface thread.

#include "uicontrols_export.h"
#include "Adminprefs.h"

#include <QString>
#include <QStringList>
#include <Qt>

class QFont;
class QWidget;
class TCustomIniFile;

// The line kinds of the separator, in the order the preferences list them.
enum TPenStyle : quint8
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear
};

// The styles of a font, as bits.
enum TFontStyle : quint8
{
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8
};

struct TFontRecord
{
    QString FName;
    TColor FColor = 0;
    int FSize = 0;
    quint8 FStyle = 0;
    friend bool operator==(const TFontRecord&, const TFontRecord&) = default;
};

namespace Qumocalcolors {

inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clWindowText = TColor(0xFF000008u);
inline constexpr TColor clBtnFace = TColor(0xFF00000Fu);
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clAqua = 0x00FFFF00;

// Kept in the settings file only; no control reads it (clWindow).
UICONTROLS_EXPORT TColor& DefaultDayColor();
UICONTROLS_EXPORT TColor DefaultDefaultDayColor();
// The separator lines: dotted, silver.
UICONTROLS_EXPORT TPenStyle& SeparatorStyle();
UICONTROLS_EXPORT TPenStyle DefaultSeparatorStyle();
UICONTROLS_EXPORT TColor& SeparatorColor();
UICONTROLS_EXPORT TColor DefaultSeparatorColor();
// Default column width of calendar grids, in pixels (30).
UICONTROLS_EXPORT int& DayPanelWidth();
UICONTROLS_EXPORT int DefaultDayPanelWidth();
// The font of calendar grids ("MS Sans Serif", clWindowText, 8, no style).
UICONTROLS_EXPORT TFontRecord& KalenderFont();
UICONTROLS_EXPORT TFontRecord DefaultKalenderFont();

// The Qt pen style of a line kind (psClear: no line).
UICONTROLS_EXPORT Qt::PenStyle ToQtPenStyle(TPenStyle style);
// The font of a record (name, point size and styles), and back.
UICONTROLS_EXPORT QFont ToQFont(const TFontRecord& record);
UICONTROLS_EXPORT TFontRecord FromQFont(const QFont& font, TColor color);
// Gives a widget the calendar font: its name, size and styles, and its
// colour as the widget's text colour.
UICONTROLS_EXPORT void SetKalenderFont(QWidget& widget);
// The text colour a widget shows (the colour SetKalenderFont gave it).
UICONTROLS_EXPORT TColor FontColorOf(const QWidget& widget);

// The colour of a code in "code=colour" lines (colour in decimal); clWindow
// when the code is absent or its colour is no number.
UICONTROLS_EXPORT TColor ColorOfCode(const QStringList& colorCodes, const QString& code);

// The settings of the two sections; ReadAdminSettings and
// WriteAdminSettings call them before the institution colours.
UICONTROLS_EXPORT void ReadCalColors(TCustomIniFile& ini);
UICONTROLS_EXPORT void WriteCalColors(TCustomIniFile& ini);

} // namespace Qumocalcolors

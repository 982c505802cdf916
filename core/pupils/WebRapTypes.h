#pragma once
// Shared vocabulary of web report cards: the row, style, column and score
// kinds, the contract of the print grid's controls, and the conversions
// between a style sheet's font definitions and Qt fonts.
//
// The identifiers of the enumerations are part of the stored format: style
// sheets and print recipes are component streams that hold enumeration values
// by name (the name lists are in WebRapTypes::...Names()). The enumerations
// are scoped because several of their identifiers (ptPunt, Punt, Totaal) are
// used by other units for other things.
//
// Colours are the platform's 32-bit colour values: the low byte is red, then
// green, then blue; a negative value (high byte 0xFF) names a system colour
// whose index is the low byte.

#include "schoolcore_export.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QColor;
class QFont;
class TPersistent;
class TWebRapFontDef;

enum class TWebRapPeriodeType : quint8 { perUnknown, perJaarevaluatie, perPeriodeevaluatien, perDW, perEX };

// The kinds of style definition; a style sheet holds one definition per kind,
// at the kind's ordinal.
enum class TWebRapStyleDefTypes : quint8 { Bloktotaal, Vaktotaal, Vakonderdeel, Punt, Periode, Totaal, Tekort, Opmerking };

enum class TWebRapFontDefStyle : quint8 { fdsBold, fdsItalic, fdsUnderline, fdsStrikeOut };
// A set of TWebRapFontDefStyle: bit n is the style of ordinal n.
using TWebRapFontDefStyles = quint8;

// Row types of a print recipe: the total over all blocks, a block of
// subjects, a subject, a subject part. The ordinals 2, 3 and 4 are also the
// record types of the subject-model list (WebRapFieldmaps).
enum class TWebRapVaktype : quint8 { vtUnKnown, vtBlokTotaal, vtBlok, vtVak, vtOnderdeel };

enum class TWebRapAfdrukNiveau : quint8 { ftNone, ftKlas, ftKlasGroep, ftVakkenpakket, ftLeerling };

enum class TWebRapAfdrukSorting : quint8 { LL_NAAMSORT, LB_KLASNUMMER };

// Column template kinds (the ordinal is RKS_TYPE).
enum class TWebRapKOLOMSJABLOONType : quint8 { rksPunt, rksOpmerking, rksAttitude };
// A set of TWebRapKOLOMSJABLOONType: bit n is the kind of ordinal n.
using TWebRapPuntenTypesSet = quint8;

// Score kinds of a column (the ordinal is RKS_PUNTTYPE).
enum class TWebRapPunttype : quint8 { ptPunt, ptSom, ptKlasgemiddelde, ptMediaan, ptGroeicijfer, ptDWtotaal, ptEXtotaal };

constexpr TWebRapFontDefStyles WebRapStyleBit(TWebRapFontDefStyle style)
{
    return TWebRapFontDefStyles(1u << unsigned(style));
}

constexpr TWebRapPuntenTypesSet WebRapPuntenTypeBit(TWebRapKOLOMSJABLOONType type)
{
    return TWebRapPuntenTypesSet(1u << unsigned(type));
}

// The print grid's controls (check boxes, labels, drop panels) as the recipe
// knows them: it keeps plain references, set and cleared by the grid, which
// owns the controls, and only ever asks them to refresh their caption.
class SCHOOLCORE_EXPORT IARControl
{
public:
    static constexpr const char* IID = "{12D7F85E-F2E6-48FF-A837-235BA705D77C}";

    virtual ~IARControl();
    // The row, column or cell the control shows.
    virtual TPersistent* GetAssociatedObject() const = 0;
    virtual bool GetIsfocused() const = 0;
    virtual void SetIsFocused(bool value) = 0;
    virtual void RefreshCaption() = 0;
    virtual int RowIndex() const = 0;
    virtual int ColumnIndex() const = 0;
};

class SCHOOLCORE_EXPORT TWebRapTypes
{
public:
    TWebRapTypes() = delete;

    // Block total and block rows use the Bloktotaal style, subjects
    // Vaktotaal, parts and unknown rows Vakonderdeel; any other value raises
    // EQumoError "Unsupported TVakType".
    static TWebRapStyleDefTypes VakTypeToStyleDefType(TWebRapVaktype AVaktype);

    // Family, size (points; a negative size is a height in pixels, as the
    // platform reads it; 0 leaves the font's size), colour and styles of FD
    // onto F and AColor.
    static void FontDefToFont(const TWebRapFontDef& FD, QFont& F, int& AColor);
    // Copies all four from the font into FD; true when any of them differed.
    static bool FontToFontDef(const QFont& F, int AColor, TWebRapFontDef& FD);

    // The identifier without its prefix: "Punt", "Opmerking", "Attitude".
    static QString KolomSjabloonTypeNaam(TWebRapKOLOMSJABLOONType AType);
};

namespace WebRapTypes {

inline constexpr int clBlack = 0;
inline constexpr int clWhite = 0xFFFFFF;
// The window background, the system colour of index 5.
inline constexpr int clWindow = int(0xFF000005u);
inline constexpr int clWindowText = int(0xFF000008u);
inline constexpr int clBtnFace = int(0xFF00000Fu);

// The RGB value (low byte red) of a colour; a system colour becomes the
// platform's standard value for it (a fixed table, so that what is sent to
// the server does not depend on the desktop theme); an unknown system colour
// becomes black.
SCHOOLCORE_EXPORT int ColorToRGB(int color);
SCHOOLCORE_EXPORT QColor ColorToQColor(int color);
SCHOOLCORE_EXPORT int QColorToColor(const QColor& color);

// The stored identifiers, in ordinal order.
SCHOOLCORE_EXPORT const QStringList& PeriodeTypeNames();
SCHOOLCORE_EXPORT const QStringList& StyleDefTypeNames();
SCHOOLCORE_EXPORT const QStringList& FontDefStyleNames();
SCHOOLCORE_EXPORT const QStringList& VaktypeNames();
SCHOOLCORE_EXPORT const QStringList& AfdrukNiveauNames();
SCHOOLCORE_EXPORT const QStringList& AfdrukSortingNames();
SCHOOLCORE_EXPORT const QStringList& KolomSjabloonTypeNames();
SCHOOLCORE_EXPORT const QStringList& PunttypeNames();

} // namespace WebRapTypes

/*
 * Maps report-card row kinds to style kinds, converts font definitions to Qt fonts and back,
 * translates colour values, and supplies the identifier lists of the enumerations. FontDefToFont
 * and FontToFontDef are counterparts that share one size convention: positive for points, negative
 * for pixels. The colour travels beside the font as a plain int, and ColorToRGB resolves it before
 * ColorToQColor splits it into channels. The name lists are indexed by enumeration ordinal, so
 * their order has to follow the declarations in the header.
 */
#include "pupils/WebRapTypes.h"

#include "pupils/WebRapStylesheet.h"

#include "comn/Qumoutils.h"

#include <QColor>
#include <QFont>

#include <array>

// Defined out of line so that the vtable of this otherwise pure virtual interface has one home in
// the library.
IARControl::~IARControl() = default;

TWebRapStyleDefTypes TWebRapTypes::VakTypeToStyleDefType(TWebRapVaktype AVaktype)
{
    switch (AVaktype) {
    case TWebRapVaktype::vtBlokTotaal:
    case TWebRapVaktype::vtBlok:
        return TWebRapStyleDefTypes::Bloktotaal;
    case TWebRapVaktype::vtVak:
        return TWebRapStyleDefTypes::Vaktotaal;
    case TWebRapVaktype::vtOnderdeel:
    case TWebRapVaktype::vtUnKnown:
        return TWebRapStyleDefTypes::Vakonderdeel;
    }
    // Reached by a value that is no declared enumerator, such as an ordinal cast from stored data.
    // The switch has no default, which lets a compiler warn when a new row type is left out.
    Qumoutils::RaiseQumoError(QStringLiteral("Unsupported TVakType"));
}

void TWebRapTypes::FontDefToFont(const TWebRapFontDef& FD, QFont& F, int& AColor)
{
    F.setFamily(FD.Name());
    // The platform reads a negative size as a character height in pixels.
    if (FD.Size() > 0)
        F.setPointSize(FD.Size());
    else if (FD.Size() < 0)
        F.setPixelSize(-FD.Size());
    // QFont has no colour of its own, so it goes back through a separate output, still unresolved
    // if it is a system colour.
    AColor = FD.Color();
    F.setBold(FD.HasStyle(TWebRapFontDefStyle::fdsBold));
    F.setItalic(FD.HasStyle(TWebRapFontDefStyle::fdsItalic));
    F.setUnderline(FD.HasStyle(TWebRapFontDefStyle::fdsUnderline));
    F.setStrikeOut(FD.HasStyle(TWebRapFontDefStyle::fdsStrikeOut));
}

bool TWebRapTypes::FontToFontDef(const QFont& F, int AColor, TWebRapFontDef& FD)
{
    // A QFont whose size was set in pixels reports a point size of -1, so the pixel height is
    // stored negated: 10 points gives 10, 12 pixels gives -12.
    int size = F.pointSize() > 0 ? F.pointSize() : -F.pixelSize();
    // The definition keeps the size in a signed byte, so 200 points becomes 127. Clamping before
    // the comparison below keeps a second call with the same font from reporting a change.
    size = qBound(-128, size, 127);
    TWebRapFontDefStyles style = 0;
    if (F.bold())
        style |= WebRapStyleBit(TWebRapFontDefStyle::fdsBold);
    if (F.italic())
        style |= WebRapStyleBit(TWebRapFontDefStyle::fdsItalic);
    if (F.underline())
        style |= WebRapStyleBit(TWebRapFontDefStyle::fdsUnderline);
    if (F.strikeOut())
        style |= WebRapStyleBit(TWebRapFontDefStyle::fdsStrikeOut);
    // Has to be worked out before the setters run, because they overwrite the values compared
    // here.
    const bool changed = FD.Name() != F.family() || FD.Size() != size || FD.Color() != AColor || FD.Style() != style;
    FD.SetName(F.family());
    FD.SetSize(qint8(size));
    FD.SetColor(AColor);
    FD.SetStyle(style);
    return changed;
}

QString TWebRapTypes::KolomSjabloonTypeNaam(TWebRapKOLOMSJABLOONType AType)
{
    // The ordinal selects the identifier and mid(3) cuts the three-letter prefix: ordinal 1 gives
    // "rksOpmerking", then "Opmerking". QStringList::value returns an empty string for an ordinal
    // past the end, so such a value gives an empty name.
    return WebRapTypes::KolomSjabloonTypeNames().value(int(AType)).mid(3);
}

namespace WebRapTypes {

namespace {

// The platform's standard values of the system colours by index, as RGB
// with red in the low byte.
constexpr std::array<int, 31> SystemColors = {
    0xC8C8C8, // scroll bar
    0x000000, // desktop
    0xD1B499, // active caption
    0xDBCDBF, // inactive caption
    0xF0F0F0, // menu
    0xFFFFFF, // window
    0x646464, // window frame
    0x000000, // menu text
    0x000000, // window text
    0x000000, // caption text
    0xB4B4B4, // active border
    0xFCF7F4, // inactive border
    0xABABAB, // application workspace
    0xD77800, // highlight
    0xFFFFFF, // highlight text
    0xF0F0F0, // button face
    0xA0A0A0, // button shadow
    0x6D6D6D, // grey text
    0x000000, // button text
    0x000000, // inactive caption text
    0xFFFFFF, // button highlight
    0x696969, // 3D dark shadow
    0xE3E3E3, // 3D light
    0x000000, // info text
    0xE1FFFF, // info background
    0x000000, // (unused)
    0xCC6600, // hot light
    0xEAD1B9, // gradient active caption
    0xF2E4D7, // gradient inactive caption
    0xFF9933, // menu highlight
    0xF0F0F0, // menu bar
};

} // namespace

int ColorToRGB(int color)
{
    // Bits 24 to 30 are dropped, so a plain colour keeps just its three channels.
    if (color >= 0)
        return color & 0xFFFFFF;
    // For 0xFF000005 the high byte matches, the index is 5 and the result is the window entry,
    // 0xFFFFFF. The two middle bytes are ignored. An index of 31 or more, or a negative value with
    // another high byte, falls through to black.
    if ((quint32(color) & 0xFF000000u) == 0xFF000000u) {
        const quint32 index = quint32(color) & 0xFFu;
        if (index < SystemColors.size())
            return SystemColors[index];
    }
    return 0;
}

QColor ColorToQColor(int color)
{
    const int rgb = ColorToRGB(color);
    // Red is the low byte, the reverse of the usual RRGGBB notation: 0xD77800 gives red 0, green
    // 120 and blue 215.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int QColorToColor(const QColor& color)
{
    // Alpha is dropped and the result is never negative, so a system colour that went through
    // ColorToQColor comes back as its fixed RGB value and no longer as a reference to the system
    // colour.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

const QStringList& PeriodeTypeNames()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList names = {QStringLiteral("perUnknown"), QStringLiteral("perJaarevaluatie"),
                                      QStringLiteral("perPeriodeevaluatien"), QStringLiteral("perDW"),
                                      QStringLiteral("perEX")};
    return names;
}

const QStringList& StyleDefTypeNames()
{
    static const QStringList names = {QStringLiteral("Bloktotaal"), QStringLiteral("Vaktotaal"),
                                      QStringLiteral("Vakonderdeel"), QStringLiteral("Punt"),
                                      QStringLiteral("Periode"), QStringLiteral("Totaal"),
                                      QStringLiteral("Tekort"), QStringLiteral("Opmerking")};
    return names;
}

const QStringList& FontDefStyleNames()
{
    static const QStringList names = {QStringLiteral("fdsBold"), QStringLiteral("fdsItalic"),
                                      QStringLiteral("fdsUnderline"), QStringLiteral("fdsStrikeOut")};
    return names;
}

const QStringList& VaktypeNames()
{
    static const QStringList names = {QStringLiteral("vtUnKnown"), QStringLiteral("vtBlokTotaal"),
                                      QStringLiteral("vtBlok"), QStringLiteral("vtVak"),
                                      QStringLiteral("vtOnderdeel")};
    return names;
}

const QStringList& AfdrukNiveauNames()
{
    static const QStringList names = {QStringLiteral("ftNone"), QStringLiteral("ftKlas"),
                                      QStringLiteral("ftKlasGroep"), QStringLiteral("ftVakkenpakket"),
                                      QStringLiteral("ftLeerling")};
    return names;
}

const QStringList& AfdrukSortingNames()
{
    static const QStringList names = {QStringLiteral("LL_NAAMSORT"), QStringLiteral("LB_KLASNUMMER")};
    return names;
}

const QStringList& KolomSjabloonTypeNames()
{
    // KolomSjabloonTypeNaam removes exactly three characters from these entries, so a new one
    // needs a prefix of that length.
    static const QStringList names = {QStringLiteral("rksPunt"), QStringLiteral("rksOpmerking"),
                                      QStringLiteral("rksAttitude")};
    return names;
}

const QStringList& PunttypeNames()
{
    static const QStringList names = {QStringLiteral("ptPunt"), QStringLiteral("ptSom"),
                                      QStringLiteral("ptKlasgemiddelde"), QStringLiteral("ptMediaan"),
                                      QStringLiteral("ptGroeicijfer"), QStringLiteral("ptDWtotaal"),
                                      QStringLiteral("ptEXtotaal")};
    return names;
}

} // namespace WebRapTypes

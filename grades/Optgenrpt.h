#pragma once
// Small helpers of report-card generation: a font kept as name=value lines
// (how the generation options keep their standard fonts), the two pupil
// orders the print screens offer, centimetre and pixel conversions and a
// fresh temporary file.

#include "reportbase_export.h"

#include <QFlags>
#include <QString>
#include <QtGlobal>

class TStringList;

enum TReportFontPitch : int
{
    fpDefault = 0,
    fpVariable = 1,
    fpFixed = 2
};

// Bits as the lines store them: bold 1, italic 2, underline 4, strike-out 8
// (the reverse of a spreadsheet font definition's stream byte).
enum TReportFontStyle : int
{
    rfsBold = 0x01,
    rfsItalic = 0x02,
    rfsUnderline = 0x04,
    rfsStrikeOut = 0x08
};
Q_DECLARE_FLAGS(TReportFontStyles, TReportFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TReportFontStyles)

// A font as the options keep it; screens turn it into a QFont and a colour.
// The colour is the original platform's 32-bit colour value (red in the low
// byte, system colours by their own values).
namespace Optgenrpt {

struct REPORTBASE_EXPORT TReportFont
{
    QString Name;
    qint32 Color = 0;
    int Size = 12;
    TReportFontPitch Pitch = fpDefault;
    TReportFontStyles Style;

    bool operator==(const TReportFont& other) const = default;
};

} // namespace Optgenrpt

namespace Optgenrpt {

// The pupil orders: 0 by name, 1 by class number.
inline constexpr int ReportSortCount = 2;

// Sets "<prefix>Name", "Color", "Size", "Pitch" and "Style" in the list; the
// prefix is "Font<index>", or nothing for index -1.
REPORTBASE_EXPORT void WriteFontToStrings(int index, const Optgenrpt::TReportFont& font, TStringList& strings);
// The font of those lines; an absent or unreadable value gives its default
// (empty name, colour 0, size 12, default pitch, no style).
REPORTBASE_EXPORT void ReadFontFromStrings(int index, Optgenrpt::TReportFont& font, const TStringList& strings);

// Empties the list and adds the two orders' captions, or their field lists.
REPORTBASE_EXPORT void GetReportSortFields(TStringList& strings, bool captions);
// The field list of the order (any other index: the name order) with
// `separator` in place of every comma.
REPORTBASE_EXPORT QString GetReportSortField(int index, QChar separator);

// Centimetres to whole pixels (rounded) and back.
REPORTBASE_EXPORT int cm2pix(int pixelsPerInch, double centimetres);
REPORTBASE_EXPORT double Pix2cm(int pixelsPerInch, int pixels);

// The full name of a new, empty file in the user's temporary folder whose
// name starts with "TXL". The file is created exclusively, so no other
// process can have made or claimed it; the caller removes it. Raises
// EQumoError when no file can be made.
REPORTBASE_EXPORT QString TempFilename();

} // namespace Optgenrpt

/*
 * Stores report fonts as name=value lines and reads them back, supplies the pupil sort orders,
 * converts between centimetres and pixels, and makes temporary files. The font writer and reader
 * build their keys through the same Prefix, so a font is found again only under the index it was
 * written with. The functions keep no changeable state between calls.
 */
#include "Optgenrpt.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Stringlist.h"
#include "rtl/Textutils.h"

#include <QDir>
#include <QTemporaryFile>

#include <cmath>

namespace Optgenrpt {

namespace {

struct TSorteerVolgorde
{
    const char* Caption;
    const char* Velden;
};

// The position is the order's index, so a place in the list from GetReportSortFields can be passed
// to GetReportSortField. Raise ReportSortCount along with a new row.
constexpr TSorteerVolgorde SorteerVolgordes[ReportSortCount] = {
    {"Leerling naam", "LL_NAAMSORT,LL_VOORNAAMSORT"},
    {"klasnummer", "LB_KLASNUMMER,LL_NAAMSORT,LL_VOORNAAMSORT"},
};

constexpr double CmPerInch = 2.54;

// Index 2 gives keys such as Font2Name; -1 gives a bare Name.
QString Prefix(int index)
{
    return index == -1 ? QString() : Sysutils::Format(QStringLiteral("Font%d"), {index});
}

int ValueOf(const TStringList& strings, const QString& name, int defaultValue)
{
    return Sysutils::StrToIntDef(strings.Values(name), defaultValue);
}

} // namespace

void WriteFontToStrings(int index, const Optgenrpt::TReportFont& font, TStringList& strings)
{
    const QString prefix = Prefix(index);
    strings.SetValues(prefix + QStringLiteral("Name"), font.Name);
    strings.SetValues(prefix + QStringLiteral("Color"), QString::number(font.Color));
    strings.SetValues(prefix + QStringLiteral("Size"), QString::number(font.Size));
    strings.SetValues(prefix + QStringLiteral("Pitch"), QString::number(int(font.Pitch)));
    strings.SetValues(prefix + QStringLiteral("Style"), QString::number(font.Style.toInt()));
}

// Assigns every field, so nothing of the font's earlier contents remains.
void ReadFontFromStrings(int index, Optgenrpt::TReportFont& font, const TStringList& strings)
{
    const QString prefix = Prefix(index);
    font.Name = strings.Values(prefix + QStringLiteral("Name"));
    font.Color = ValueOf(strings, prefix + QStringLiteral("Color"), 0);
    font.Size = ValueOf(strings, prefix + QStringLiteral("Size"), 12);
    const int pitch = ValueOf(strings, prefix + QStringLiteral("Pitch"), fpDefault);
    // A number that names no pitch is as good as no number.
    font.Pitch = pitch >= fpDefault && pitch <= fpFixed ? TReportFontPitch(pitch) : fpDefault;
    const int style = ValueOf(strings, prefix + QStringLiteral("Style"), 0);
    // Drops bits that name no style: 19 (16 + 2 + 1) leaves 3, bold and italic.
    font.Style = TReportFontStyles::fromInt(style & (rfsBold | rfsItalic | rfsUnderline | rfsStrikeOut));
}

void GetReportSortFields(TStringList& strings, bool captions)
{
    strings.Clear();
    for (const TSorteerVolgorde& volgorde : SorteerVolgordes)
        strings.Add(QString::fromLatin1(captions ? volgorde.Caption : volgorde.Velden));
}

QString GetReportSortField(int index, QChar separator)
{
    const int i = index >= 0 && index < ReportSortCount ? index : 0;
    QString velden = QString::fromLatin1(SorteerVolgordes[i].Velden);
    if (separator != QLatin1Char(','))
        velden.replace(QLatin1Char(','), separator);
    return velden;
}

// At 96 pixels per inch, 2 cm is 75.59 and becomes 76 pixels.
int cm2pix(int pixelsPerInch, double centimetres)
{
    // Halves go to the even neighbour, as the runtime library rounds.
    return int(std::nearbyint(pixelsPerInch / CmPerInch * centimetres));
}

// Not an exact reverse of cm2pix, which rounds: those 76 pixels give about 2.011 cm. pixelsPerInch
// must not be 0, as it ends up as the divisor.
double Pix2cm(int pixelsPerInch, int pixels)
{
    return pixels / (pixelsPerInch / CmPerInch);
}

QString TempFilename()
{
    // QTemporaryFile opens with O_EXCL under a random name: the file is ours
    // alone, and a name someone planted in the shared folder is never used.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/TXLXXXXXX.tmp"));
    // Without this the destructor would delete the file on return, and the name would no longer be
    // reserved for the caller.
    file.setAutoRemove(false);
    if (!file.open())
        Qumoutils::RaiseQumoError(QStringLiteral("Kon geen tijdelijk bestand maken in %s: %s"),
                                  {QDir::toNativeSeparators(QDir::tempPath()), file.errorString()});
    // The random part of the name is chosen by open, so the name can be read only after it.
    const QString name = file.fileName();
    file.close();
    return name;
}

} // namespace Optgenrpt

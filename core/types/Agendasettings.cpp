/*
 * Keeps a colour and a name composition per agenda type and converts them to and from one settings
 * text: the colours, a ";", then the composition numbers, each part separated by commas. ColorSlot
 * and NaamSlot map a type to its position in these parts, and the getters and setters go through
 * them. GetNaamRecept turns the chosen number into a template whose %...% fields are returned
 * unfilled. The positions are part of the stored format, so renumbering slots would change the
 * meaning of texts already saved.
 */
#include "Agendasettings.h"

#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"

#include <QStringList>

namespace {

// In ColorSlot order, each value as 0xRRGGBB. Slot 1, atVrijekalender, is 0x00FF00, plain green.
constexpr std::array<int, AgendaColorCount> DefaultColors = {
    0xC8C7C9, 0x00FF00, 0xDCDBDD, 0xEFD36B, 0xEFD36B, 0xEFD36B, 0x54859C,
    0x0071C7, 0xAF0D3C, 0xEFD36B, 0xEFD36B, 0xAF0D3C, 0x54859C,
};
// Counted from 1, like every stored composition number. It has to exist in each table below, also
// in the holiday table with its three entries, because Recept falls back on it without a further
// check.
constexpr int DefaultNaam = 2;
// Returned for types that ColorSlot does not know, such as atWebsite. It equals the default colour
// of atKlas.
constexpr int ColorWithoutSlot = 0xEFD36B;

// Compositions 1 to 6 of the class, class-group, lesson-unit and room
// agendas, and 1 to 3 of the holiday agenda.
const char* const KlasNamen[] = {
    "[%IS_CODE%] %KL_CODE% (%SJ_CODE%)",
    "[%IS_CODE%] %KL_OMSCHRIJVING% (%SJ_CODE%)",
    "[%IS_CODE%] %KL_CODE% - %KL_OMSCHRIJVING% (%SJ_CODE%)",
    "%KL_CODE% (%SJ_CODE%)",
    "%KL_OMSCHRIJVING% (%SJ_CODE%)",
    "%KL_CODE% - %KL_OMSCHRIJVING% (%SJ_CODE%)",
};
const char* const KlasgroepNamen[] = {
    "[%IS_CODE%] %KL_CODE% - %KG_CODE% (%SJ_CODE%)",
    "[%IS_CODE%] %KL_CODE% - %KG_OMSCHRIJVING% (%SJ_CODE%)",
    "[%IS_CODE%] %KL_CODE% - %KG_CODE% - %KG_OMSCHRIJVING% (%SJ_CODE%)",
    "%KL_CODE% - %KG_CODE% (%SJ_CODE%)",
    "%KL_CODE% - %KG_OMSCHRIJVING% (%SJ_CODE%)",
    "%KL_CODE% - %KG_CODE% - %KG_OMSCHRIJVING% (%SJ_CODE%)",
};
const char* const LeseenheidNamen[] = {
    "[%IS_CODE%] %KL_CODE% - %LE_CODE% (%SJ_CODE%)",
    "[%IS_CODE%] %KL_CODE% - %LE_OMSCHRIJVING% (%SJ_CODE%)",
    "[%IS_CODE%] %KL_CODE% - %LE_CODE% - %LE_OMSCHRIJVING% (%SJ_CODE%)",
    "%KL_CODE% - %LE_CODE% (%SJ_CODE%)",
    "%KL_CODE% - %LE_OMSCHRIJVING% (%SJ_CODE%)",
    "%KL_CODE% - %LE_CODE% - %LE_OMSCHRIJVING% (%SJ_CODE%)",
};
const char* const LokaalNamen[] = {
    "[%IS_CODE%] %LK_CODE%",
    "[%IS_CODE%] %LK_OMSCHRIJVING%",
    "[%IS_CODE%] %LK_CODE% - %LK_OMSCHRIJVING%",
    "%LK_CODE%",
    "%LK_OMSCHRIJVING%",
    "%LK_CODE% - %LK_OMSCHRIJVING%",
};
// Half as long as the other tables, so a stored 4, valid for a class agenda, falls back to
// composition 2 here.
const char* const VakantieNamen[] = {
    "[%IS_CODE%] %AK_CODE% (%SJ_CODE%)",
    "[%IS_CODE%] %AK_OMSCHRIJVING% (%SJ_CODE%)",
    "[%IS_CODE%] %AK_CODE% - %AK_OMSCHRIJVING% (%SJ_CODE%)",
};

template <std::size_t N>
QString Recept(const char* const (&namen)[N], int value)
{
    // A stored value without a composition falls back to the default one,
    // so the agenda still gets a readable name.
    if (value < 1 || value > int(N))
        value = DefaultNaam;
    // Numbers count from 1 and the array from 0: value 3 reads namen[2].
    return QString::fromUtf8(namen[value - 1]);
}

// The comma-separated integers of one part of the settings text.
QList<int> ParseInts(const QString& part)
{
    // Gives one number per item, so the result has one entry more than the part has commas. An
    // empty part would still yield one empty item, which is why the caller rejects it first.
    QList<int> result;
    for (const QString& item : part.split(QLatin1Char(',')))
        result.append(Sysutils::StrToInt(item));
    return result;
}

// Writes decimal numbers, so colour 0xC8C7C9 appears in the text as 13158345.
QString JoinInts(const int* values, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(QString::number(values[i]));
    return items.join(QLatin1Char(','));
}

} // namespace

TAgendaSettings::TAgendaSettings(const QString& settings)
    : FColors(DefaultColors)
{
    // The numbers get their defaults before the text is read. If the text is malformed, the
    // exception leaves the constructor and no object exists.
    FSamenstellingNamen.fill(DefaultNaam);
    LoadSettingsfromString(settings);
}

void TAgendaSettings::LoadSettingsfromString(const QString& settings)
{
    // An empty text means nothing was saved yet and resets both parts to the defaults; it is not
    // an error.
    if (settings.isEmpty()) {
        FColors = DefaultColors;
        FSamenstellingNamen.fill(DefaultNaam);
        return;
    }
    // Without a ";" the whole text stands for both parts.
    const qsizetype split = settings.indexOf(QLatin1Char(';'));
    // Only the first ";" separates. Without one, the same text has to pass both the colour count
    // and the name count below.
    const QString colorPart = split < 0 ? settings : settings.left(split);
    const QString naamPart = split < 0 ? settings : settings.mid(split + 1);

    if (colorPart.isEmpty())
        throw Exception(QStringLiteral("Invalid Colorstring: colorstring not found in settingsstring"));
    // Commas plus one is the number of items. Checking it before parsing guarantees that
    // colors.at(i) below stays within the list; the name part is checked the same way.
    if (colorPart.count(QLatin1Char(',')) + 1 != AgendaColorCount)
        throw Exception(QStringLiteral("Invalid Colorstring: invalid colorcount"));
    const QList<int> colors = ParseInts(colorPart);
    if (naamPart.isEmpty())
        throw Exception(QStringLiteral("Invalid NaamString: NaamString not found in settingsstring"));
    if (naamPart.count(QLatin1Char(',')) + 1 != AgendaNaamCount)
        throw Exception(QStringLiteral("Invalid NaamString: invalid naamcount"));
    const QList<int> namen = ParseInts(naamPart);

    // Only a text read in full replaces the settings.
    for (int i = 0; i < AgendaColorCount; ++i)
        FColors[i] = colors.at(i);
    // Composition numbers are taken as they are, without a range check. A number without a
    // composition is only replaced when Recept uses it, and is written back unchanged by
    // GetSettingsString.
    for (int i = 0; i < AgendaNaamCount; ++i)
        FSamenstellingNamen[i] = namen.at(i);
}

// Writes the form LoadSettingsfromString reads, with the counts it checks, so a saved text loads
// back to the same values.
QString TAgendaSettings::GetSettingsString() const
{
    return JoinInts(FColors.data(), AgendaColorCount) + QLatin1Char(';')
           + JoinInts(FSamenstellingNamen.data(), AgendaNaamCount);
}

int TAgendaSettings::ColorToRealRGB(const QColor& color)
{
    // rgb() carries alpha in its top byte; the mask drops it. Opaque red, 0xFFFF0000, becomes
    // 0xFF0000.
    return int(color.rgb() & 0xFFFFFF);
}

QColor TAgendaSettings::RealRGBToColor(int value)
{
    // Takes the value apart byte by byte: 0x54859C gives red 84, green 133, blue 156. The colour
    // is always opaque, since alpha is not stored.
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

int TAgendaSettings::ColorSlot(TAgendaType type)
{
    switch (type) {
    case TAgendaType::atUurschema:
        return 0;
    case TAgendaType::atVrijekalender:
        return 1;
    case TAgendaType::atVakantie:
        return 2;
    case TAgendaType::atKlas:
        return 3;
    case TAgendaType::atKlasgroep:
        return 4;
    case TAgendaType::atLeseenheid:
        return 5;
    case TAgendaType::atLeerkracht:
        return 6;
    case TAgendaType::atLessenrooster:
        return 7;
    case TAgendaType::atLeerlingprive:
        return 8;
    case TAgendaType::atLokaal:
        return 9;
    case TAgendaType::atResource:
        return 10;
    case TAgendaType::atLeerkrachtPrive:
        return 11;
    case TAgendaType::atLeerlingLes:
        return 12;
    default:
        // A type added to the enumeration without a case ends up here. Reading its colour then
        // gives ColorWithoutSlot, while setting it throws.
        return -1;
    }
}

// A numbering separate from ColorSlot: atKlas is 3 there and 0 here, atVakantie 2 there and 4
// here. GetNaamRecept uses these positions as literal indexes, so both must change together.
int TAgendaSettings::NaamSlot(TAgendaType type)
{
    switch (type) {
    case TAgendaType::atKlas:
        return 0;
    case TAgendaType::atKlasgroep:
        return 1;
    case TAgendaType::atLeseenheid:
        return 2;
    case TAgendaType::atLokaal:
        return 3;
    case TAgendaType::atVakantie:
        return 4;
    default:
        return -1;
    }
}

int TAgendaSettings::GetAgendaColor(TAgendaType type) const
{
    const int slot = ColorSlot(type);
    return slot < 0 ? ColorWithoutSlot : FColors[slot];
}

QColor TAgendaSettings::GetAgendaRGBColor(TAgendaType type) const
{
    return RealRGBToColor(GetAgendaColor(type));
}

void TAgendaSettings::SetAgendaRGBColor(TAgendaType type, const QColor& color)
{
    const int slot = ColorSlot(type);
    // Reading has a fallback colour, but a new colour for a type without a slot has nowhere to be
    // stored, so it is refused.
    if (slot < 0)
        throw Exception(QStringLiteral("GetAgendaRGBColor: Invalid agendatype "));
    FColors[slot] = ColorToRealRGB(color);
}

int TAgendaSettings::GetAgendaNaamDropDownindex(TAgendaType type) const
{
    const int slot = NaamSlot(type);
    if (slot < 0)
        throw Exception(QStringLiteral("Invalid agendatype"));
    // From a number counted from 1 to a list index counted from 0: the default 2 selects index 1.
    // A stored 0 comes out as -1.
    return FSamenstellingNamen[slot] - 1;
}

void TAgendaSettings::SetAgendaNaamFromIndex(TAgendaType type, int index)
{
    const int slot = NaamSlot(type);
    if (slot < 0)
        throw Exception(QStringLiteral("Invalid agendatype"));
    // The index is not checked. An index of -1 is stored as 0, for which GetNaamRecept then uses
    // the default composition.
    FSamenstellingNamen[slot] = index + 1;
}

// Five types follow the chosen composition; the others have a fixed text that the settings do not
// influence.
QString TAgendaSettings::GetNaamRecept(TAgendaType type) const
{
    switch (type) {
    case TAgendaType::atKlas:
        return Recept(KlasNamen, FSamenstellingNamen[0]);
    case TAgendaType::atKlasgroep:
        return Recept(KlasgroepNamen, FSamenstellingNamen[1]);
    case TAgendaType::atLeseenheid:
        return Recept(LeseenheidNamen, FSamenstellingNamen[2]);
    case TAgendaType::atLokaal:
        return Recept(LokaalNamen, FSamenstellingNamen[3]);
    case TAgendaType::atVakantie:
        return Recept(VakantieNamen, FSamenstellingNamen[4]);
    case TAgendaType::atLessenrooster:
        return QStringLiteral("%LT_OMSCHRIJVING%");
    case TAgendaType::atUurschema:
        return QStringLiteral("[%IS_CODE%] %IP_OMSCHRIJVING%");
    case TAgendaType::atResource:
        return QStringLiteral("%RE_OMSCHRIJVING%");
    case TAgendaType::atLeerkracht:
        return QStringLiteral("%PS_VOORNAAM% %PS_NAAM% (Lessenrooster)");
    case TAgendaType::atVrijekalender:
        return QStringLiteral("%IP_OMSCHRIJVING%");
    case TAgendaType::atLeerlingprive:
        return QStringLiteral("%LL_VOORNAAM% %LL_NAAM% (Persoonlijk)");
    case TAgendaType::atLeerkrachtPrive:
        return QStringLiteral("%PS_VOORNAAM% %PS_NAAM% (Persoonlijk)");
    case TAgendaType::atInstelling:
        return QStringLiteral("Instelling %IS_CODE% activiteiten");
    case TAgendaType::atWebsite:
        return QStringLiteral("Website activiteit");
    case TAgendaType::atLeerlingLes:
        return QStringLiteral("%LL_VOORNAAM% %LL_NAAM% (Les)");
    }
    // Reached only by a value without a case. The switch has no default, so a compiler that warns
    // about unhandled enumerators can point out a missing type.
    return QString();
}

// Marks with 1 each position that differs from oldNamen: 2,1,2 against 2,3,2 gives 0,1,0 and sets
// changed. The stored numbers are compared, not the resulting names, so going from 2 to an invalid
// 9 counts as a change although both give the same composition.
TAgendaSettingsNaamArray TAgendaSettings::NaamsamenstellingChanged(const TAgendaSettingsNaamArray& oldNamen,
                                                                   bool& changed) const
{
    TAgendaSettingsNaamArray result{};
    // Reset first, so a true left over from the caller cannot pass for a difference.
    changed = false;
    for (int i = 0; i < AgendaNaamCount; ++i) {
        result[i] = FSamenstellingNamen[i] != oldNamen[i] ? 1 : 0;
        if (result[i] != 0)
            changed = true;
    }
    return result;
}

// The value depends on the type alone, not on the loaded settings. Types without a case, such as
// atInstelling and atLeerlingprive, get 0, and so would a newly added type until it is listed
// here.
int TAgendaSettings::BehagRechten(TAgendaType type)
{
    switch (type) {
    case TAgendaType::atVakantie:
    case TAgendaType::atLessenrooster:
    case TAgendaType::atUurschema:
    case TAgendaType::atKlas:
    case TAgendaType::atKlasgroep:
    case TAgendaType::atLeseenheid:
    case TAgendaType::atVrijekalender:
        return 191;
    case TAgendaType::atLokaal:
    case TAgendaType::atResource:
    case TAgendaType::atLeerlingLes:
        return 63;
    case TAgendaType::atLeerkracht:
        return 57;
    default:
        return 0;
    }
}

#pragma once
// Short code lists shared by the staff screens and the report-card styles.

#include <QLatin1StringView>
#include <QString>

// A server job as the department-exchange screens list it.
struct TDiscimusJobDesc
{
    QString Description;
    int Nummer = 0;
};

namespace Globalconst {

// Main structures whose staff mandates are reported.
inline constexpr QLatin1StringView cMandaatHoofdStructuuren[] = {
    QLatin1StringView("111"), QLatin1StringView("121"), QLatin1StringView("211"), QLatin1StringView("221"),
    QLatin1StringView("311"), QLatin1StringView("312"), QLatin1StringView("321"), QLatin1StringView("317"),
};
// Subject codes left out of mandates.
inline constexpr QLatin1StringView cMandaatNotVakcodes[] = {
    QLatin1StringView("00000805"), QLatin1StringView("00000699"),
};
inline constexpr QLatin1StringView cMandaatOOMCodes[] = {
    QLatin1StringView("00"), QLatin1StringView("05"), QLatin1StringView("08"),
    QLatin1StringView("21"), QLatin1StringView("25"), QLatin1StringView("37"),
};
inline constexpr QLatin1StringView cMandaatPoolCodes[] = {
    QLatin1StringView("00"), QLatin1StringView("01"), QLatin1StringView("04"),
};
inline constexpr QLatin1StringView cMandaatTADDCodes[] = {
    QLatin1StringView("00"), QLatin1StringView("01"), QLatin1StringView("04"),
};

// The style names of a standard points model; the ninth is empty. Each fits
// the 255 characters its stored form allows.
inline constexpr QLatin1StringView StdPuntenModelFontNames[9] = {
    QLatin1StringView("Bloktotaal"), QLatin1StringView("Vaktotaal"), QLatin1StringView("Vakonderdeel"),
    QLatin1StringView("Punt"),       QLatin1StringView("Periode"),   QLatin1StringView("Totaal"),
    QLatin1StringView("Tekort"),     QLatin1StringView("Opmerking"), QLatin1StringView(""),
};
inline constexpr int StdPuntenModelFontNameMaxLength = 255;

// Format text (%d: the index).
inline constexpr QLatin1StringView SErrInvalidAttitudeQuoteringIndex("Ongeldige attitude quotering index: %d");

} // namespace Globalconst

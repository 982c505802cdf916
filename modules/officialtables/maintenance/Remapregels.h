#pragma once
// The rules of the code remaps and the address maintenance, free of
// widgets: when "&Uitvoeren" may run a remap, the literal filter of the
// municipalities, the captions of the module remap per kind, and which
// inputs each address action uses.

#include <QString>

namespace Remapregels {

enum class TRemapRegel : quint8
{
    rrA, // an official old row is deleted only by the user with id 0
    rrB, // rule A, and no row whose code begins with "999" is deleted
};

// Whether the remap of the old row (id 0: none) to the new one may run.
bool MagUitvoeren(TRemapRegel regel, int oudID, int nieuwID, const QString& oudRecordType, const QString& oudCode,
                  bool verwijderen, int userID);

// A municipality passes the filter text when its sub-municipality or its
// merged municipality contains it, without regard to case; the text is
// matched literally. An empty text passes every municipality.
bool GemeentePast(const QString& tekst, const QString& deelgemeente, const QString& fusiegemeente);

// The module remap shows modules (MO_TYPE 1) or trainings (2).
inline constexpr int MoTypeModule = 1;
inline constexpr int MoTypeOpleiding = 2;
struct TOpschriften
{
    QString Van;
    QString Naar;
    QString Verwijderen;
};
TOpschriften ModuleOpschriften(bool opleidingen);

// --- the address maintenance (job 305)

inline constexpr int AdresTypeOmzetten = 0;
inline constexpr int AdresBijOmzetten = 1;
inline constexpr int AdresVader = 2;
inline constexpr int AdresMoeder = 3;
inline constexpr int AdresVoogd = 4;

// The address type whose addresses a link action (2 to 4) links: "AP",
// "AM", "AV"; empty for the other actions.
QString KoppelType(int actie);
// Whether "&Uitvoeren" is enabled: a conversion needs both its look-ups,
// the link actions nothing.
bool AdresUitvoerenMag(int actie, bool vanGevuld, bool naarGevuld, bool bijGevuld, bool typeGevuld);
// The hint of a link action and of its overwrite box ("vader", "moeder",
// "voogd").
QString KoppelHint(int actie);
QString OverschrijfHint(int actie);

} // namespace Remapregels

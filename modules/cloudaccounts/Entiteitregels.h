#pragma once
// The rules of a communication entity as its screens apply them: the
// switches a new entity gets, the pairs of standard groups that may not both
// be allowed (a mail-enabled security group and an Office 365 group of one
// level), the user-name composition only a staff entity may use, the
// compositions that fall back on the first name, and the texts the screens
// explain them with.

#include <QList>
#include <QString>
#include <QStringList>

namespace Entiteitregels {

inline constexpr int TypeLeerling = 0;
inline constexpr int TypePersoneel = 1;
inline constexpr int NieuweFlags = 0;
inline constexpr int NieuweFlagsBis = 16;
// "PersoneelCode", for staff entities only.
inline constexpr int OpbouwPersoneelCode = 15;
// "code groep": no reference to the institution.
inline constexpr int OpbouwGroepZonderInstelling = 2;
// Bit 30 of OCE_FLAGS: ignore the parent's mail-recipient mark.
inline constexpr int BitNegeerMailontvanger = 30;
// Bit 4 of OCE_FLAGSBIS: 30/06 for team members during the holidays.
inline constexpr int BitBisVakantieTeamleden = 4;

// One level's two group kinds: the bits of OCE_FLAGS and the kinds of
// TOfficeGroeptype whose captions name them.
struct TGroepPaar
{
    int BeveiligingBit;
    int OfficeBit;
    int BeveiligingSoort;
    int OfficeSoort;
};

// The pairs in the order they are checked.
const QList<TGroepPaar>& GroepParen();

// The kind of TOfficeGroeptype that bit 7 to 29 of OCE_FLAGS allows; -1
// for another bit.
int GroepSoortVanBit(int bit);
// Its caption (cOfficeGroeptype); empty for another bit.
QString GroepBitCaption(int bit);
// The group bits of a pupil entity and of a staff entity, in screen order.
const QList<int>& LeerlingGroepBits();
const QList<int>& PersoneelGroepBits();

// The refusal of the first pair with both bits set; empty when none is.
QString GroepFlagsFout(qint64 flags);

// The checks before an entity is posted, in order: the group pairs, then
// "PersoneelCode" for a pupil entity. Raises EClientError.
void ControleerVoorBewaren(int type, qint64 flags, int opbouwGebruikersnaam);

// Whether the roepnaam note stands beside the user-name or display-name
// choice for that composition.
bool RoepnaamNotaBijGebruikersnaam(int opbouw);
bool RoepnaamNotaBijWeergavenaam(int opbouw);
QString RoepnaamNota();

// The texts of group-name composition 2: the warning and the information.
QStringList GroepsnaamWaarschuwing();
QStringList GroepsnaamInformatie();

// The hint of the box of bit 30, line by line.
QStringList NegeerMailontvangerHint();

// The explanation of the alternative institution codes, line by line.
QStringList AlternatieveCodeUitleg();
// A code without any space.
QString ZonderSpaties(const QString& code);

// "leerlingen"/"personeel" in the linking screen's title, "leerling"/
// "personeel" in its refusal.
QString TypeMeervoud(int type);
QString TypeEnkelvoud(int type);

// The refusal to link an institution to an entity of the other type.
QString AndereTypeFout(int type);

} // namespace Entiteitregels

#pragma once
// The jobs of the pupil's card.
//
// 470 "Update broer/zus van leerling met gewijzigde gegevens": data [pupil
//     id, institution id, the changed items as a bit set, ...]. Prepare
//     writes one row per brother or sister of the pupil (a link of
//     LEERLINGBROERZUS, either way) who is enrolled today in the school of
//     the institution: J_INTEGER1 the pupil id, J_TEXT2 name, J_TEXT1 first
//     name, J_SHORTTEXT1 gender, J_BOOLEAN1 the tick ("-"), J_BOOLEAN2 and
//     J_BOOLEAN3 whether both have the same father or mother ("+"/"-");
//     it needs the read right on TLeerlingFicheForm.
//     Execute copies the changed items of the pupil to the ticked rows and
//     answers an empty text; bit 0 (value 1) is the emergency phone with
//     whose number it is (LL_NOODTELEFOON, LL_NOODTELEFOONBIJ_FKP; the edit
//     right on TLeerlingFicheForm); the family tab's items copy the
//     parents' mobile numbers, e-mail addresses, professions, nationalities
//     and civil states; the address items (with the address type as data
//     [3]) copy the pupil's address of that type into the sibling's first
//     address of the type (a new one when there is none), and link the
//     father's or mother's address on the sibling's family row. An item this
//     server does not know is refused. The caller cleans the job.
// 381 "Status Personalia website ouders initialiseren": data [institution
//     id, 0 only the pupils without a state, 1 all pupils]; the pupils
//     enrolled today in the school of the institution get the state "INIT".
//     Needs an institution (-1 is refused with a message) and the edit right
//     on TLLInitPersonaliaForm; answers an empty text.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Leerlingkaartjobs {

inline constexpr int JobUpdateBroerZus = 470;
inline constexpr int JobInitStatusPersonalia = 381;
// The items of job 470.
inline constexpr int BroerZusNoodtelefoon = 1;
// The family tab's items (the edit right on TLeerlingGezinForm).
inline constexpr int BroerZusVaderGSM = 2;
inline constexpr int BroerZusVaderEmail = 4;
inline constexpr int BroerZusMoederGSM = 8;
inline constexpr int BroerZusMoederEmail = 0x10;
inline constexpr int BroerZusVaderBeroep = 0x100;
inline constexpr int BroerZusMoederBeroep = 0x200;
inline constexpr int BroerZusVaderNationaliteit = 0x400;
inline constexpr int BroerZusMoederNationaliteit = 0x800;
inline constexpr int BroerZusVaderBurgerlijkeStaat = 0x1000;
inline constexpr int BroerZusMoederBurgerlijkeStaat = 0x2000;
// The address tab's items, with the address type as the fourth value of
// the job data (the edit right on TLeerlingAdresForm).
inline constexpr int BroerZusAdresOfficieel = 32;
inline constexpr int BroerZusAdresVader = 64;
inline constexpr int BroerZusAdresMoeder = 128;

QUMOSERVER_EXPORT void RegisterLeerlingkaartJobs(TEmbeddedServer& server);

} // namespace Leerlingkaartjobs

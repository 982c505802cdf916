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
//     right on TLeerlingFicheForm). An item this server does not know is
//     refused. The caller cleans the job.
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

QUMOSERVER_EXPORT void RegisterLeerlingkaartJobs(TEmbeddedServer& server);

} // namespace Leerlingkaartjobs

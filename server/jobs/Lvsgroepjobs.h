#pragma once
// Interventions (LEERLINGINTERVENTIE) and guidance records
// (LEERLINGBEGELEIDING) of pupil tracking made for many pupils at once.
//
// 294 "Interventie ingeven in groep": prepare [user id, 0, SC_ID, class id,
//     role bit, -1 x 7] writes one row (record type 0) per pupil of the
//     class whom the signed-in user follows in that role (MIJNLEERLING):
//     J_INTEGER1 LL_ID, J_INTEGER2 IU_ID, J_INTEGER3 LB_ID, J_BOOLEAN1 "-";
//     the screen fills J_LONGTEXT1 (description), J_LONGTEXT2 (place) and
//     J_EXTRALONGTEXT1 (remark) per pupil. Execute [user id, 2, SC_ID,
//     class id, role bit, edit level, type, motive, status, date, time,
//     read level] makes one intervention per ticked row.
// 378 "LLO interventies/begeleidingen in groep aanmaken": [group ids
//     ("3,17"), "+" create / "-" delete, "I" or "B", edit level, date, ...]
//     for the pupils who on the date belong to the signed-in user's groups
//     (MIJNGROEP) among the ids; "I": type, motive, status, short
//     description, read level, remark and, with 15 values, a guidance date,
//     type and subtype; "B": type, subtype, status, short description, read
//     level, remark. Deleting removes the records of the type on the date.
//     The result text says how many records were made or removed.
//
// Both jobs act for the signed-in user whatever user id the data names:
// only on his own pupils and groups, in the roles he holds for them, and
// with levels no higher than those roles allow (levels are 0 while the
// database does not use them, option "LVSNIV"). Each needs the edit right
// on its screen.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Lvsgroepjobs {

inline constexpr int JobInterventieInGroep = 294;
inline constexpr int JobIntervBegelInGroep = 378;
inline constexpr const char* InterventieInGroepRights = "TLLOInterventieInGroep";
inline constexpr const char* IntervBegelInGroepRights = "TLLOIntervBegelInGroep";

QUMOSERVER_EXPORT void RegisterLvsgroepJobs(TEmbeddedServer& server);

} // namespace Lvsgroepjobs

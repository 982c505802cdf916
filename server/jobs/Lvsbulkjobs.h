#pragma once
// The bulk management of interventions (LEERLINGINTERVENTIE) and guidance
// records (LEERLINGBEGELEIDING) of pupil tracking.
//
// 282 "LLOpvolg Beheer van interventies en begeleidingen", prepared and
//     then executed with the same data [IS_ID (-1 every institution), kind
//     (0 interventions, 1 guidance), period kind (0 records dated in the
//     period, 1 records of pupils whose last enrolment in the institution
//     ended in the period), from, to, action, level, keep underlying
//     interventions (1) when deleting guidance, guidance status (-1 any),
//     type ids ("3,17"), subtype ids (guidance: at the same places as the
//     type ids, -1 for records without subtype), intervention status (-1
//     any)]. Prepare writes one row (record type 0) with J_INTEGER1
//     interventions to delete, J_INTEGER2 interventions to update,
//     J_INTEGER3 guidance records to delete, J_INTEGER4 guidance records to
//     update; execute deletes or updates those records.
// 379 "LLO beheer interventies/begeleidingen per leerling": data [IS_ID,
//     kinds (1 interventions + 2 guidance), action, level, from (null: no
//     lower bound), to] on the ticked pupils (J_BOOLEAN1 "+") of the pupil
//     selection rows (job 179, record type 101) of the same job id.
//
// Actions: 0 delete, 1 set the edit level, 2 raise it, 3 set the read
// level, 4 raise it, 5 set both, 6 lower the edit level (not below 0).
// Both jobs need the edit right on their screen.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Lvsbulkjobs {

inline constexpr int JobBeheerIntBeg = 282;
inline constexpr int JobBeheerIntBegPerLL = 379;
inline constexpr const char* BeheerRights = "TLLOBeheerIntBegForm";
inline constexpr const char* BeheerPerLLRights = "TLLOBeheerIntBegPerLL";

QUMOSERVER_EXPORT void RegisterLvsbulkJobs(TEmbeddedServer& server);

} // namespace Lvsbulkjobs

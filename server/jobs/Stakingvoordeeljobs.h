#pragma once
// The strike of an institution.
//
// 411 "Staking in groep": data of 9 values: 0 the institution id, 1 and 2
//     the first and last strike day, 3 the days per day (0, 0.5 or 1), 4
//     the hours per day (0, 1, 4 or 8), 5 1 when RL2s follow, 6 to 8 the
//     main structure, contact person and signatory (-1 when none). Prepare
//     lists one row per staff member with a service contract in the
//     institution during the strike: J_INTEGER1 PS_ID, J_INTEGER2 DV_ID,
//     J_INTEGER3 IS_ID, J_INTEGER5 the strike's hours and J_FLOAT1 its days
//     (per day times the days of the period), J_LONGTEXT1/2 name and first
//     name, J_TEXT1 registration number, J_SHORTTEXT1 staff code, J_DATE1
//     today, J_DATE2/3 the period, J_BOOLEAN2 "+" when the staff member
//     already has an interruption in the period, and J_BOOLEAN1 "-", the
//     tick the screen sets through "DSPStakingInGroep". Execute gives every
//     ticked row without overlap a service interruption with code "045"
//     (J_INTEGER6 its id, J_LONGTEXT3 "DO045 aangemaakt."); a ticked row
//     with overlap gets only its remark. All or nothing. Needs the edit
//     right on TPSStakingInGroepForm and the insert right on
//     TPersoneelDOForm.
//
// Job 516, the deletion of a benefit, lease or plage object at the staff
// platform, sends a notification and lives in the job library
// (persona/Personaverzendjobs.h).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Stakingvoordeeljobs {

inline constexpr int JobStakingInGroep = 411;

QUMOSERVER_EXPORT void RegisterStakingVoordeelJobs(TEmbeddedServer& server);

} // namespace Stakingvoordeeljobs

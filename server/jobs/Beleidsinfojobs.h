#pragma once
// The policy information of an institution or a school community on a date.
//
// 287 "Beleidsinformatie": data [scope id, situation date, level]; level 0
//     primary, 1 secondary (also learning-support centres and boarding
//     schools), 3 adult education: the scope is an institution (IS_ID);
//     level 2: a school community (SG_ID). Execute replaces the job's rows
//     with, per assignment running on the date in the scope, one row whose
//     type record is 10 + 10 x kind: level 0: ATO 1 (0), ATO 2 and 4 (1),
//     TAO (5); level 1: ATO 1 (0), ATO 2 and 4 (1), TAO (2), extra
//     framework of the school community (3, framework code other than "00");
//     levels 2 and 3: ATO 1 (0), ATO 2 and 4 (1). Per type record, office and
//     framework one totals row (type record + 1), and per office one
//     full-time-equivalent row of type 4 (level 0), 6 (1), 5 (2) or 7 (3).
//     Fields: J_INTEGER1 AM_ID, J_INTEGER2 PS_ID, J_INTEGER3 the replaced
//     member (titular), J_INTEGER4 OV_ID, J_INTEGER5 the framework code id;
//     J_SHORTTEXT1 AM_CODE, 2 framework code, 3 ATO code, 4 PS_CODE, 5
//     titular code; J_TEXT1 OV_CODE, 2/3 name and first name, 4/5 titular's,
//     6 REA/WTW code, 7 rubrication; J_LONGTEXT1 office, 2 framework, 3
//     subject; J_EXTRALONGTEXT1..3 adult course, module, study area;
//     J_FLOAT1 hours (teller; totals: total hours), J_BIGINT1 full hours
//     (noemer), J_FLOAT2 TBSOB, J_FLOAT3 TAO, J_FLOAT4 DO 19, J_FLOAT5 extra
//     framework hours, J_CURRENCY1..5 the hours of the service interruptions
//     62, 63, 67, 107, 108 running on the date (an interruption of the
//     member covers the assignment's hours). Full-time rows: J_FLOAT1/2
//     appointed and effective full-time equivalents (hours over full hours,
//     effective without the interrupted hours), J_FLOAT3/4 the same
//     weighted by the full hours over twenty. Needs the read right on one
//     of the policy-information screens.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Beleidsinfojobs {

inline constexpr int JobBeleidsinformatie = 287;

QUMOSERVER_EXPORT void RegisterBeleidsinfoJobs(TEmbeddedServer& server);

} // namespace Beleidsinfojobs

#pragma once
// Job 30 "Vervanging opdrachten personeelslid": a staff member takes over
// assignments of a colleague during one of the colleague's service
// interruptions.
//
// Data [PS_ID of the replacing member, PS_ID of the replaced member, DO_ID,
// IS_ID (-1: every institution), begin date of the replacement].
// Prepare writes one row of type 0 per assignment of the replaced member in
// the institution that runs on the begin date or later and begins before
// the interruption ends: J_INTEGER1..4 the two members, the interruption and
// the assignment; J_FLOAT1 its hours, J_FLOAT4 its TBSOB hours, J_FLOAT5 the
// hours not worked (none are recorded apart: 0), J_FLOAT2 the hours that
// assignments of the interruption already replace, J_FLOAT3 the hours still
// to replace (hours - TBSOB - not worked - already replaced, not below 0)
// and J_BOOLEAN1 "+" when there are any; descriptions of office, subject,
// equated subject, their rubrications, grade, education form, the members
// already replacing, the administrative group and the adult-education ids.
// Earlier rows of the job id are replaced. Execute creates, for every
// selected row ("+") with hours above 0, an assignment of the replacing
// member: the replaced assignment's values with the begin date, its end
// (not after the interruption's end), the row's hours, ATO code "1" and the
// replacement fields naming the member, the interruption and the
// assignment. Hours above the maximum are refused. Needs the insert right on
// TPersoneelOpdrachtenForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Vervangingjobs {

inline constexpr int JobVervangingOpdrachten = 30;

QUMOSERVER_EXPORT void RegisterVervangingJobs(TEmbeddedServer& server);

} // namespace Vervangingjobs

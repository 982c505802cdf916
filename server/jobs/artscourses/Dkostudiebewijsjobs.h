#pragma once
// Awarding the study certificates of an arts school, for one pupil or for a
// whole school year.
//
// Job 236 "DKO studiebewijzen in groep": [SC_ID, first day and last day of
// the school year, "+" to award provisionally, LL_ID or -1 for every pupil,
// option (AG_DKOOPTIE_FKP) or -1, administrative group or -1, "+" to judge
// by the points, "+" to judge by the pass marks]; the deliberation of an exam
// list sends the first seven and judges by the points. Prepare: one job-data row
// per option enrolment of the school's pupils in that school year (of the
// pupil, option and group when given): J_INTEGER1 the pupil, J_INTEGER2 the
// enrolment, J_INTEGER3 the administrative group, J_INTEGER4 the
// certificate type the results qualify for (the institution's "GMG" after
// the second grade, "GHG" after the third, else "ATTEST"; empty when the
// institution has no such type), J_INTEGER5 the option, J_INTEGER7 the
// year, J_CURRENCY1 the percentage (all points of the course lines over
// their maxima), J_DATE1 the date obtained (the school year's last day),
// J_BOOLEAN2 "+" when the pupil already holds that certificate, J_BOOLEAN1
// "+" when it is to be awarded: qualified (50% or more by the points, or
// every line passed by the pass marks) or provisional, of a known type and
// not yet held. Execute writes a certificate for every row ticked and not
// held (provisional ones with bit 0 of DKS_FLAGS, the domain's bit set) and
// puts its id in J_INTEGER6. The job needs the insert right of a pupil's
// certificates or the edit right of the group award.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkostudiebewijsjobs {

constexpr int JobStudiebewijzenInGroep = 236;

SERVERJOBS_EXPORT void RegisterDkostudiebewijsJobs(TEmbeddedServer& server);

} // namespace Dkostudiebewijsjobs

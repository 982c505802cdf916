#pragma once
// Job 421 "DKO Wissel administratieve groep": an arts-school pupil's option
// enrolment moves to another administrative group of the institution from
// a date. Job data: [the change date, DKV_ID, the new AG_ID, IS_ID]; runs
// under the rights of the wizard (TDKOWisselAdmgroepForm).
//
// Prepare: one job row per new course line (J_INTEGER1 the new group,
//   J_INTEGER2 the official subject group of the subject, J_INTEGER3 the
//   organised subject, J_INTEGER4 the location, J_INTEGER5 the class,
//   J_INTEGER6 the teacher, J_INTEGER7 the minimum number of subjects,
//   J_INTEGER8 the old line it continues, J_BOOLEAN1 exempted, J_BOOLEAN2
//   taken): each line of the old option running on the date goes on with
//   its subject, location, class and teacher; each subject the new group's
//   organised year requires that none of them has joins them with the old
//   option's location, and must be taken (minimum 1).
// Execute: in one transaction the old option's lines running on the date end
//   the day before it; a new option enrolment in the new group (with the
//   old one's enrolment, fundability, admission condition, learning needs
//   and first-option flags, unverified) gets the lines marked taken, from
//   the date up to the end of the line they continue (else the end of the
//   option's lines, else of the school year), exempted ones with the
//   exemption of that line (else code "2"), the others with code "1".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkowisseladmgroepjobs {

constexpr int JobDKOWisselAdmgroep = 421;

SERVERJOBS_EXPORT void RegisterDkowisseladmgroepJobs(TEmbeddedServer& server);

} // namespace Dkowisseladmgroepjobs

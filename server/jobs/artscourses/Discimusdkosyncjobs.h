#pragma once
// The synchronisation of the arts schools' pupils with Discimus DKO, the
// department's register of arts-school pupils: the state of the calls of
// each step per pupil, and sending the ticked pupils again.
//
// Job 458 "Discimus DKO Synchronisatie". Data: [SC_ID, work date, step (0
// the registered person, 1 the enrolment), SJ_ID, only changes and errors
// (Boolean)].
//   Prepare writes one row per enrolment of the school that runs in the
//     school year (the pupil's for step 0: his department id, DISCIMUSID
//     type 1; the enrolment's for step 1: type 2) with the state of the last
//     call about that department id: J_BOOLEAN1 the tick ("-"),
//     J_LONGTEXT1/2 name and first name, J_TEXT1 registration number,
//     J_DATE1/J_DATE2 enrolment and leaving date, J_DATE3 birth date,
//     J_SHORTTEXT1/2 the call's status and error code, J_INTEGER5 the
//     object's state, J_EXTRALONGTEXT1 the last attempt's message, J_MEMO
//     its details, J_INTEGER1 pupil, J_INTEGER2 enrolment, J_INTEGER3
//     institution, J_INTEGER6 school, J_BIGINT1 the call, J_BIGINT2 the
//     department id, and for step 1 J_INTEGER4 the change flags (bit 0: the
//     enrolment changed after the last call, or was never sent). With only
//     changes and errors: the rows whose last call failed (error code C, D,
//     F or I, or status R), never went out, or (step 1) changed since.
//   Execute puts the last call of every ticked row back in the queue
//     (status and error code "X"); a ticked row without a call gets none.
//     The embedded server has no sender: the calls stay queued.
//   Rights: the read right (prepare) and the edit right (execute) of
//     TDiscimusDKOSyncForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Discimusdkosyncjobs {

constexpr int JobDiscimusDKOSynchronisatie = 458;

SERVERJOBS_EXPORT void RegisterDiscimusdkosyncJobs(TEmbeddedServer& server);

} // namespace Discimusdkosyncjobs

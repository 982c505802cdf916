#pragma once
// The jobs of the Discimus synchronisation screens: what was sent to the
// department's pupil register per kind of data, and sending chosen records
// again.
//
// 311 "Discimus synchronisatie". Data: [school, date (0), kind of data
//     (the ordinal of TDiscimusControle), start and end of the school year,
//     errors only, period (-1 none, 0 the whole school year, 1 September
//     ... 10 June), school year id].
//   Prepare writes one row per record of the kind in the school and year
//     (for absences in the period) with the state of its department id
//     (DISCIMUSID) and of the last call about it: J_LONGTEXT1/2 name and
//     first name, J_TEXT3 registration number, J_SHORTTEXT1 class, J_DATE5
//     registration date, J_DATE3/J_DATE4 the record's period, J_SHORTTEXT2/3
//     the call's status and error code, J_TEXT8 the object's state,
//     J_EXTRALONGTEXT1 the call's last message, J_MEMO its last answer,
//     J_BOOLEAN5 whether the record is reported (ID_MELDEN), J_BOOLEAN4 the
//     tick ("-"), J_INTEGER1..4 pupil, enrolment, institution, school,
//     J_BIGINT3 the department id, J_BIGINT4 the call; per kind J_DATE7,
//     J_SHORTTEXT4/5, J_BIGINT1/2 and J_INTEGER5 (absences, characteristics,
//     support, disciplinary reports) or J_DATE1, J_SHORTTEXT1, J_TEXT1,
//     J_TEXT2 (refusals). With errors only, the rows whose last call
//     failed (error code C, D, F or I, or status R).
//   Execute puts the calls of the ticked rows back in the queue (status
//     and error code "X"); a ticked record never sent gets no call.
//   Rights: the read right (prepare) and the edit right (execute) of
//     TDiscimusSyncForm or TDiscimusSyncInternaatForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Discimussyncjobs {

inline constexpr int JobDiscimusSync = 311;

QUMOSERVER_EXPORT void RegisterDiscimusSyncJobs(TEmbeddedServer& server);

} // namespace Discimussyncjobs

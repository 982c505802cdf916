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

// 412 "Discimus annulaties". Data: [school, step (0 career lines, 1
//     enrolments, 2 absences, 3 pupil characteristics, 4 refusals)].
//   Prepare writes one row per department object of the step's kind that
//     the register knows (ID_ID2 set) while its record is gone here:
//     J_BOOLEAN1 the tick, J_BIGINT1 the department id, J_TEXT1 the
//     register's key, J_TEXT2 its second key (the concurrency token),
//     J_SHORTTEXT1/2 status and error code of the last call about it,
//     J_EXTRALONGTEXT3 its message, J_MEMO its answer, J_TEXT3/4 the pupil.
//   Execute queues a cancellation call (type 950 + step, "X"/"X") for every
//     ticked row. Rights: TDiscimusSyncVerwijderForm (read, edit).
// 413 "Discimus studiebewijzen". Data: [institution, school year, only new,
//     changed or deleted certificates, test flag of the database options,
//     campus (-1 every)].
//   Prepare writes, per pupil with a career line of the institution in the
//     school year (of the campus when one is given), one row: record type 1
//     a certificate that can be registered now, 2 one whose career line
//     has not ended yet, 3 one that cannot be registered (J_TEXT1/J_TEXT2
//     why, J_SHORTTEXT1/J_LONGTEXT1 the certificate), 4 no certificate;
//     J_BOOLEAN1 the tick, J_INTEGER1 pupil, J_INTEGER2 career line,
//     J_TEXT3 class, J_LONGTEXT1 the certificates. With "only new" a
//     certificate already sent unchanged is left out. Record type 5 rows
//     hold the calls already known about the pupils' certificates.
//   Execute queues one certificate call (type 960, "X"/"X", flag 1 for a
//     test) per ticked pupil of record type 1 and writes a row of record
//     type 6 (J_MEMO the error) for a ticked pupil that cannot be sent (no
//     national register number). Rights: TDiscimusStudiebewijzenForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Discimussyncjobs {

inline constexpr int JobDiscimusSync = 311;
inline constexpr int JobDiscimusAnnulaties = 412;
inline constexpr int JobDiscimusStudiebewijzen = 413;

QUMOSERVER_EXPORT void RegisterDiscimusSyncJobs(TEmbeddedServer& server);

} // namespace Discimussyncjobs

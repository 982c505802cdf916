#pragma once
// The jobs of a teacher's pupil groups and test results (primary schools).
//
// 184 "Copieren of overplaatsen van groepen leerlingen": data [contract of
//     the teacher who has the group, group id, contract of the other
//     teacher, mode (0 move, 1 copy), the code the group gets there], run
//     without a job id. A move gives the group (with its members and tests)
//     to the other contract under the code; a copy makes a new group there
//     with the same description, grade, school year and members. The group
//     must be the giving contract's, the code 1 to 10 characters and free
//     among the receiving contract's groups of that school year. One
//     transaction; needs the edit right on TCopyLeerlingGroepenForm.
//
// 185 "Ingave van toetsresultaten": data [test id]. Prepare: one row per
//     member of the test's group (J_JOBTYPE 185): J_INTEGER1 the stored
//     result's id (0: none yet), J_INTEGER2 the enrolment, J_INTEGER3 the
//     symbol mask, J_INTEGER4 the member's career line, J_SHORTTEXT1 the
//     letter, J_EXTRALONGTEXT1 the appreciation, J_CURRENCY1 the points;
//     read through "DSPToetsIngaveResultaat". Execute stores the rows as
//     the test's results (points from 0 to the maximum, letters upper-cased,
//     an appreciation of at most 125 characters); a test whose report
//     period is blocked (bit 0 of PE_OPTIES) is refused: "De periode van
//     deze toets is geblokkeerd: de resultaten kunnen niet bewaard worden.".
//     Clean drops the rows.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Toetsgroepjobs {

inline constexpr int JobKopieerLeerlingGroep = 184;
inline constexpr int JobToetsResultaten = 185;

QUMOSERVER_EXPORT void RegisterToetsgroepJobs(TEmbeddedServer& server);

} // namespace Toetsgroepjobs

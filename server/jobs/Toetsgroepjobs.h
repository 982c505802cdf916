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
//
// 186 "Ingave van toetsvakresultaten": data [institution, school year,
//     group, period, set-up learning area, recalculate]. Prepare: one row
//     per member of the group (J_JOBTYPE 186): J_INTEGER1 the stored
//     result's id (0: none), J_INTEGER2 the enrolment, J_INTEGER4 the career
//     line, J_CURRENCY1 the stored result; with recalculate the weighted
//     average of the member's points tests of the period and area on the
//     scale of 0 to 100 (a test without points or with a negative result
//     left out, halves to even; 0 without weights). Read through
//     "DSPIngaveToetsvakResultaten". Execute stores the rows (0 to 100;
//     empty removes the result).
//
// 188 "Check leergebieden ivm ingegeven punten...": data [institution,
//     period, school year, grade (-3 to 10, 99 all grades), work date]; run
//     with the screen's job id. Rows J_TYPERECORD 1 (J_INTEGER1 staff member,
//     J_INTEGER2 group, J_INTEGER3 official area): a group of the school year
//     (of a contract at the institution, of the grade) without any test in
//     the period in a learning area the institution set up for its grade;
//     J_TYPERECORD 2 (J_INTEGER1 staff member, J_INTEGER2 test): a test of
//     such a group in the period without any result. Read through
//     "DSPToetsPeriodeZonderToets" and "DSPToetsZonderPunten".
//
// 189 "Ingeven rapportcommentaar voor een klas/periode": data [institution,
//     class, period, work date]. Prepare: one row per pupil of the class
//     (J_INTEGER2 the enrolment, J_INTEGER4 the career line, J_MEMO the
//     stored comment), read through "DSPToetsRapportOpmerkingen". Execute
//     stores the comments (an empty one removes it).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Toetsgroepjobs {

inline constexpr int JobKopieerLeerlingGroep = 184;
inline constexpr int JobToetsResultaten = 185;
inline constexpr int JobToetsvakResultaten = 186;
inline constexpr int JobCheckToetsen = 188;
inline constexpr int JobRapportCommentaar = 189;

QUMOSERVER_EXPORT void RegisterToetsgroepJobs(TEmbeddedServer& server);

} // namespace Toetsgroepjobs

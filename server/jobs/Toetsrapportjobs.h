#pragma once
// The test report of a class (primary schools).
//
// 187 "Afdrukken van toetsenrapporten": data [institution, class, period,
//     options]; run with the screen's job id, the job's earlier rows
//     dropped first. One group of rows per pupil of the class (by name and
//     first name, or by class number with option bit 1): a row per test of
//     the period in a group the pupil belongs to (J_TYPERECORD 1), or one
//     row without a test when the pupil has none (J_TYPERECORD 2).
//     J_INTEGER1 the pupil, J_INTEGER2 the career line, J_INTEGER3 the
//     enrolment, J_INTEGER4 the test, J_INTEGER5 the set-up domain,
//     J_INTEGER6 the pupil's number in the report (1, 2, ...), J_INTEGER7
//     the period, J_CURRENCY1 the points, J_SHORTTEXT1 the letter; with
//     option bit 0 J_EXTRALONGTEXT1 the test's appreciation; bit 2 the
//     class average of the test in J_CURRENCY2, bit 3 its median instead;
//     bit 4 J_CURRENCY3 the learning-area result of the period; bit 5
//     J_MEMO the pupil's report comment. Read through "DSPToetsKlasLL".

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Toetsrapportjobs {

inline constexpr int JobToetsenRapport = 187;

QUMOSERVER_EXPORT void RegisterToetsrapportJobs(TEmbeddedServer& server);

} // namespace Toetsrapportjobs

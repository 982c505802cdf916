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
//
// 237 "Aanmaken toetsoverzicht": data [institution, class, mode (bit 0 per
//     learning area, bit 1 per learning domain), work date]. Rows of the
//     points list (PUNTENLIJST, PL_JOBID the job): one header row (PL_TYPE
//     0) whose PL_KOLOM01... hold the codes of the report periods of the
//     institution's test period model of the work date's school year, in
//     their order; per pupil of the class (PL_POINTER1_FK the career line)
//     with bit 0 a row per set-up learning area of the tests of the year
//     (PL_TYPE 1, PL_POINTER2_FK the area) holding its learning-area result
//     per period, with bit 1 a row per set-up domain (PL_TYPE 2, the area
//     and PL_POINTER3_FK the domain) holding the average of the pupil's
//     points tests of the period on 100, and one row without area and
//     domain (PL_TYPE 2) holding the average of all those tests. Read
//     through "DSPSelectToetsResultaatHeader" and
//     "DSPSelectToetsResultaatOverzicht".
//
// 432 "Overzicht toetsresultaten per studiegebied": data [class, period].
//     A header row (PL_TYPE 1, PL_VOLGORDE 0) whose PL_KOLOM01... are the
//     codes of the learning areas with a result of a pupil of the class in
//     the period, one row per pupil (PL_TYPE 2, PL_VOLGORDE 1, 2, ... by
//     name) with the pupil's result per area, then the median (PL_TYPE 3)
//     and the average (PL_TYPE 4) per area. Read through
//     "DSPSelectToetsResultaatPerLeergebied".

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Toetsrapportjobs {

inline constexpr int JobToetsenRapport = 187;
inline constexpr int JobToetsOverzicht = 237;
inline constexpr int JobResultatenPerLeergebied = 432;

QUMOSERVER_EXPORT void RegisterToetsrapportJobs(TEmbeddedServer& server);

} // namespace Toetsrapportjobs

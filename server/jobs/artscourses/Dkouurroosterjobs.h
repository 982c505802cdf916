#pragma once
// The timetable of an arts school and the lessons of its teachers.
//
// Job 272 "DKO uurrooster document": [IS_ID, SC_ID, date, VP_ID or -1 for
// every establishment]. Prepare: one job-data row per weekly lesson running
// on the date: each lesson moment of a class of the institution in the
// school year of the date, and each own lesson moment of a course line
// without a class (an individual lesson) of the school's pupils in a subject
// of the institution. J_INTEGER1 the establishment, J_INTEGER2 the teacher
// (the class's titular, or the line's teacher), J_INTEGER3 the class (none
// for an individual lesson), J_INTEGER4 the organised subject of an
// individual lesson, J_INTEGER5 the day (1 Monday .. 7 Sunday), J_INTEGER6
// the number of pupils, J_TIME1 and J_TIME2 the times, J_CURRENCY1 the
// hours, J_LONGTEXT1 the frequency, J_EXTRALONGTEXT1 and 2 the codes and
// names of the class's subjects, J_DATE1 the date. Execute writes the same
// lessons to the website timetable (DKOUURROOSTER) of the school year of the
// date, in place of what it held for the institution (and establishment).
// Preparing needs the read right of the timetable screen, executing its
// edit right.
//
// Job 273 "DKO lesmomenten per leraar": [SC_ID, date, PS_ID]. Prepare: one
// row per course line of the teacher running on the date of the school's
// pupils: J_INTEGER1 the line, J_INTEGER2 the pupil, J_INTEGER3 the
// administrative group, J_INTEGER4 the official subject, J_INTEGER5 the
// establishment, J_INTEGER6 the day, J_TIME1 and J_TIME2 the times (the
// line's own first lesson moment, else its class's), J_INTEGER7 the own
// lesson moment the row came from, J_BOOLEAN1 "-". Execute stores each row
// whose moment or establishment differs from the line's as the line's own
// lesson moment and establishment; an end not after the start is refused.
// Both need the edit right of the lesson-moment screen (execute) or its
// read right (prepare).
//
// Job 410 "DKO niet-klassikale lessen van leerkracht veranderen": [SC_ID,
// PS_ID, date, move the evaluation sheets (boolean)]. Prepare, with the
// current teacher: one row per course line without a class of the teacher
// that runs on or after the date: J_INTEGER1 the line, J_INTEGER2 the pupil,
// J_INTEGER3 the organised subject, J_INTEGER4 the administrative group,
// J_INTEGER5 the teacher, J_BOOLEAN1 "-". Execute, with the new teacher:
// each ticked line that began before the date ends the day before and goes
// on from the date in a copy with the new teacher (and its own lesson
// moments); a line that begins on or after the date gets the new teacher.
// With the boolean the teacher's evaluation sheets of the line's option and
// subject go to the new teacher. Rights as above, on the teacher-change
// screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkouurroosterjobs {

constexpr int JobDKOUurrooster = 272;
constexpr int JobDKOLesmomentenPerLeraar = 273;
constexpr int JobDKONietKlassikaleLessen = 410;

SERVERJOBS_EXPORT void RegisterDkouurroosterJobs(TEmbeddedServer& server);

} // namespace Dkouurroosterjobs

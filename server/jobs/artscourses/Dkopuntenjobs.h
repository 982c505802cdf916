#pragma once
// The points entry of the arts schools per organised subject or per teacher.
//
// Job 230 "DKO ingave punten per vak/leerkracht": [mode (0 subject, 1
// teacher), id of the subject or teacher, 0 teacher's points / 1 jury's,
// IS_ID, SC_ID, work date, maximum action (0 none, 1 set every ticked
// maximum, 3 set only the empty ones), the maximum to set, 1 when pass
// marks are entered]. Prepare: one job-data row per course line of the
// school's pupils with the subject (or teacher) on the date: J_INTEGER1
// the line, J_INTEGER2 its class, J_INTEGER3 its teacher, J_INTEGER4 its
// subject, J_INTEGER5 the enrolment, J_INTEGER6 the pupil, J_INTEGER7 the
// option enrolment; J_CURRENCY1 the points of the chosen side, J_CURRENCY2
// its maximum, J_CURRENCY3 the other side's points; J_BOOLEAN1 "-" (not
// ticked), J_BOOLEAN2 the pass mark. The lines keep points in hundredths and
// maxima in whole points. Execute writes back, per row: the ticked maxima
// (maximum action 1 or 3), the pass marks (pass mode) or the points and
// maxima; a maximum above 300 is stored as 300, points above the maximum are
// refused. The job runs under the edit right of the subject or teacher
// screen.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;

namespace Dkopuntenjobs {

constexpr int JobIngavePunten = 230;
// The highest maximum a course line takes.
constexpr int MaxPunten = 300;

SERVERJOBS_EXPORT void RegisterDkopuntenJobs(TEmbeddedServer& server);

} // namespace Dkopuntenjobs

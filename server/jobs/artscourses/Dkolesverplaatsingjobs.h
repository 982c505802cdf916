#pragma once
// The lesson moves of the arts-school teachers.
//
// Job 416 "DKO Lesverplaatsing": [IS_ID, SJ_ID, IV_ID, the "van" date, its
// from and to time (fractions of a day or date-times), -]. One job-data row
// per pupil (J_INTEGER1 the pupil, J_BOOLEAN1 "+": to be mailed) with a
// course line in the subject in a class of the institution and school year,
// of an enrolment running on the date, that has a lesson on the date's
// weekday overlapping the moved lesson: the line's own lesson moments, or
// its class's when it has none of its own. Each pupil comes once. Needs
// the read right of the lesson-move screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkolesverplaatsingjobs {

constexpr int JobDKOLesverplaatsing = 416;

SERVERJOBS_EXPORT void RegisterDkolesverplaatsingJobs(TEmbeddedServer& server);

} // namespace Dkolesverplaatsingjobs

#pragma once
// The blank certificate forms of an arts school.
//
// Job 249 "Afdruk lege studiebewijzen DKO": [SC_ID, date, lower grade,
// middle grade, higher grade, specialisation, only the last year of the
// chosen grades]. Execute lists, ticked (J_BOOLEAN1 "+"), every option
// enrolment of the school's pupils enrolled on the date whose administrative
// group is of a chosen grade (lower: the first grade and the old lower
// grade; middle: the second grade and the old middle grade; higher: the
// third grade and the old higher grades; specialisation), with only the
// last year the institution organises of that grade and option when asked:
// J_INTEGER1 the pupil, J_INTEGER2 the enrolment, J_INTEGER3 the group,
// J_INTEGER4 the certificate type the pupil would get (the institution's
// "GMG" after a middle grade, "GHG" after a higher one, else "ATTEST";
// empty when it has no such type). The job needs the edit right of the
// blank certificate screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkolegestudiebewijsjobs {

constexpr int JobLegeStudiebewijzen = 249;

SERVERJOBS_EXPORT void RegisterDkolegestudiebewijsJobs(TEmbeddedServer& server);

} // namespace Dkolegestudiebewijsjobs

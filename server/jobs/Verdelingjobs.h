#pragma once
// The distribution of the pupils of a virtual institution over the class
// groups of a real one.
//
// 160 "Verdelen leerlingen virtuele instelling" (edit right on
//   TVerdelingVirtueleInstellingForm). Data [to institution, its school
//   (SC_ID), the virtual institution's Discimus school]. Execute: for each
//   row of the job (J_JOBTYPE 160: J_INTEGER1 pupil, J_INTEGER2 career line,
//   J_INTEGER6 enrolment, J_INTEGER4 class group, J_INTEGER7/8 the class
//   group's subject package and administrative group, taken when J_BOOLEAN1
//   is "+", J_DATE3 the date), the pupil leaves the virtual institution the
//   day before the date (enrolment and career line end then; a career line
//   that starts on the date or later goes) and is enrolled in the school
//   from the date, with a career line in the class group until the end of
//   the old line (else of the school year). J_DATE2 gets the day the old
//   line ended, J_LONGTEXT4 why a row was not done.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Verdelingjobs {

inline constexpr int JobVerdelenVirtueleInstelling = 160;

QUMOSERVER_EXPORT void RegisterVerdelingJobs(TEmbeddedServer& server);

} // namespace Verdelingjobs

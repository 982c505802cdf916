#pragma once
// Absence codes put on or changed for many pupils at once.
//
// 65  "Ingave afwezigheden in groep". Data: [class-list job id (job 14),
//     date, part of the day (0 whole day, 1 morning, 2 afternoon), code id].
//     Every enrolment with a career line on the date in a class ticked ("+")
//     in the rows of that class list gets the code on the chosen half or
//     halves, as the range manager's overwrite does (Afwezigheidsjobs::
//     OverwriteHalf). The code must be a pupil code of the class's
//     institution. Keeps no rows; cleaning it does nothing. Needs the edit
//     right of TAfwezigInGroepForm.
// 119 "Omzetten afwezigheidscodes", run with job id -1. Data: [institution,
//     first date, second date, code id, new code id or -1]. Only the half
//     days from the morning of the earlier date to the afternoon of the later
//     one change: every dated absence of that code (a code of the
//     institution) overlapping them is split at the bounds, and the part
//     inside gets the new code (a pupil code of the institution) or, for -1,
//     is deleted. Weekly absences stay. Needs the edit right of
//     TCodeOmzettenForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Afwezigheidgroepjobs {

inline constexpr int JobIngaveInGroep = 65;
inline constexpr int JobOmzettenCodes = 119;

SERVERJOBS_EXPORT void RegisterAfwezigheidgroepJobs(TEmbeddedServer& server);

} // namespace Afwezigheidgroepjobs

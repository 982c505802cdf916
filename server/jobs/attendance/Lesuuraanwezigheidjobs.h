#pragma once
// Turning the attendance of one lesson hour into half-day absences.
//
// 310 "Aanwezigheden omzetting naar afwezigheden". Data: [institution id,
//     date (0 or earlier than 1900: the server's today, as a scheduled run
//     sends it), half 1 morning / 2 afternoon, lesson hour 1-8, code id for
//     late, code id for absent]. Prepare writes one row per class of the
//     institution in the school year of the date that has attendance of
//     that lesson hour on that date (LESUURAANWEZIGHEID): J_BOOLEAN1 "+",
//     J_INTEGER1 class id, J_TEXT1 class code, J_INTEGER2 and J_TEXT2 its
//     location, J_EXTRALONGTEXT1 the teachers who registered, J_LONGTEXT2
//     "<registered> van <pupils in the class on the date>". Execute gives
//     every pupil of a row ticked "+" who was registered late ("L") in that
//     hour the late code, and absent ("-") the absent code, on the chosen
//     half of the date, as the range manager's overwrite does; pupils
//     without a career line in the class on the date are left alone. The
//     run is one transaction. A scheduled run without prepared rows of its
//     own prepares them first. Running it needs the edit right of
//     TAanwezig2AfwezigForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Lesuuraanwezigheidjobs {

inline constexpr int JobAanwezighedenNaarAfwezigheden = 310;

SERVERJOBS_EXPORT void RegisterLesuuraanwezigheidJobs(TEmbeddedServer& server);

} // namespace Lesuuraanwezigheidjobs

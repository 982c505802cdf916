#pragma once
// The monthly attendance registers.
//
// 12 "Aanwezigheidsregister aanmaken". Data: [a date of the month,
//    institution id, kind (0 register of own codes, 1 attendance register),
//    1]; runs under the job id of the class list of job 14 and reads its
//    ticked classes. Replaces the job's lines of that month and kind in
//    AANWEZIGHEIDSREGISTER: per ticked class (by code) one line per pupil in
//    the class during the month (by class number and name), numbered on
//    pages of 25 lines; each half day's code is the collected one (the own
//    code for kind 0, the official letter for kind 1). The kind's document
//    type (PARMTAB "DOCT" "AANREG" or "VERREG") must exist: "Kan ID van
//    document type "%s" niet vinden.". Cleaning removes the job's lines.
//    Needs the edit right of TAfwezigheidsRegisterForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Aanwezigheidsregisterjobs {

inline constexpr int JobAanwezigheidsregister = 12;
inline constexpr int LijnenPerPagina = 25;

QUMOSERVER_EXPORT void RegisterAanwezigheidsregisterJobs(TEmbeddedServer& server);

} // namespace Aanwezigheidsregisterjobs

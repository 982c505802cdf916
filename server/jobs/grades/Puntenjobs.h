#pragma once
// The job that gathers the grades of a class, a pupil or a subject
// teacher's class for the grade-entry screens and stores their changes.
//
// Job 88. Job data (list 0..7): 0 kind (0 class, 1 pupil), 1 class id or the
// pupil's career id, 2 work date, 3 period-model id, 4 period id and column
// number of each period, 5 pupil order, 6 subject-part ids, 7 1 for the
// subject-teacher screen. Prepare writes one job row whose blob J_BLOB
// (J_MEMO to the screens, provider "DSPPunten") holds the grade group
// (TIngavePuntenGroep's stream) of the selection; Execute (data: the
// period-model id) stores the modified entries of the posted blob in
// LEERLINGPUNT; Clean leaves nothing. Both need the right of the entry
// screen that prepared the job: reading to prepare, editing to store.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Puntenjobs {

inline constexpr int JobPuntenIngave = 88;

SERVERJOBS_EXPORT void RegisterPuntenJobs(TEmbeddedServer& server);

} // namespace Puntenjobs

#pragma once
// Job 403 "Lesverdeling vervanging taken": the tasks on the substitutions
// of a teaching-load simulation. Its clean step (job id -1, data [LT_ID])
// deletes the simulation's substitutions. Needs the edit right on
// TLesVerdelingForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Lesverdelingjobs {

inline constexpr int JobLesverdelingVervangingTaken = 403;

QUMOSERVER_EXPORT void RegisterLesverdelingJobs(TEmbeddedServer& server);

} // namespace Lesverdelingjobs

#pragma once
// Sending failed staff-platform notifications again from the overview of
// notifications.
//
// Job 509 "Persona communicatiefouten"; prepared with one value, the JSON
// (property names as keys) of a TPersonaOverzichtMeldingenJObdataRequest:
// the notifications of the request's unit (MeldingenVan 0 institution, 1
// institution group, 2 school group, 3 governing body; MeldingenVanID)
// whose status is 5 "Communicatie fout" and that meet the request's other
// filters (sent and created dates, each "tot" date with its whole day; the
// maker, sender, staff member, type and batch, -1 for any) become job rows:
// J_INTEGER1 the notification, J_BOOLEAN1 "-", the tick the screen sets
// through "DSPPersonaCommFout". Execute (no data) sets the ticked ones that
// still have a communication error back to 0 "Te verzenden", so that the
// sending screens list them again.
//
// Preparing needs the read right, executing the edit right on one of the
// four overview screens (TPersonaOverzichtMeldingenPer..Form).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Personaoverzichtjobs {

inline constexpr int JobPersonaCommFouten = 509;

SERVERJOBS_EXPORT void RegisterPersonaOverzichtJobs(TEmbeddedServer& server);

} // namespace Personaoverzichtjobs

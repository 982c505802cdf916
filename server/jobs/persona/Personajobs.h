#pragma once
// Making a notification for the government staff platform (Persona).
//
// Job 507 "Persona melding maken" is executed with job id -1 and one value:
// the JSON of a TPersonaMeldingJobdataRequest (type, staff member,
// institution, record key and kind, begin date, signer, send at once,
// database, consultation). The server checks the request, builds the
// platform's request for the staff member's record and stores the
// notification with status 0 ("Te verzenden"); it answers the JSON of a
// TQumoCreateMeldingResult: the new id, or the request errors (and no id)
// when the notification could not be made.
//
// Sending at once is refused (a request error) unless the institution lets
// this kind go out at once (its live-call bits) or the user may open one of
// the staff platform's sending screens; study leave (type 10) may be sent at
// once only while its period is open. The embedded server reaches no
// platform: a notification made here is never sent by it, so the answer
// never says it was.
//
// A plage notification is refused with "Er zijn nog te verzenden meldingen
// van dit type voor dit personeelslid." while one for the staff member and
// institution still waits to be sent.
//
// Running the job needs the edit right on the notification dialog
// ("TPersonaMeldingForm").

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Personajobs {

inline constexpr int JobPersonaMeldingMaken = 507;

SERVERJOBS_EXPORT void RegisterPersonaJobs(TEmbeddedServer& server);

} // namespace Personajobs

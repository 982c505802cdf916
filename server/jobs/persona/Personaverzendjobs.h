#pragma once
// Sending pending notifications to the government staff platform (Persona).
//
// Job 508 "Persona meldingen verzenden" is executed with job id -1 and one
// value: the JSON of a TPersonaSendMeldingenJobDataRequest (the
// notification PEMID, the database's registration name). The embedded
// server reaches no platform: the job finds the notification, leaves it
// unsent and fails with "Persona melding %d kon niet verzonden worden: het
// Persona platform is niet bereikbaar vanaf deze server."; an unknown
// notification fails with "Persona melding %d bestaat niet.", data that is
// no such request with "Serverjob 508: ongeldige jobgegevens".
//
// Running the job needs the edit right on the institution's Persona
// configuration ("TISPersonaConfiguratieForm").

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Personaverzendjobs {

inline constexpr int JobPersonaMeldingenVerzenden = 508;

SERVERJOBS_EXPORT void RegisterPersonaVerzendJobs(TEmbeddedServer& server);

} // namespace Personaverzendjobs

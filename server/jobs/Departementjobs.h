#pragma once
// The jobs of the department call log.
//
// 346 "Webservicecall opnieuw versturen": puts a logged call back in the
//     queue (status "X", error code "X"). Data: [call id (64-bit), the
//     object's status]. Needs the edit right on TDepartementCallsDialog.
// 401 "Annulatie object KBI": cancels an object at the department. Data:
//     [institution, call type, database name, data record id (64-bit),
//     object type]. The embedded server reaches no department service and
//     refuses it with a message.
// 394 "Raadpleeg vrijstelling inschrijfgeld davinci", 395 "Raadpleeg LED
//     davinci", 483 "VWO Raadpleeg Plaatsingen" and 498 "VWO Raadpleeg
//     Vrijstellingen": the live consultations of the adult-education
//     registers, run on the consult screens' worker threads. Data: 394
//     [database name, INSZ, participant id, training variant ids as text,
//     enrolment date, course start date]; 395, 483 and 498 [institution,
//     database name, INSZ, participant id]. The database name is only
//     passed on: a job works on the session's own database. The registers
//     have no contract the embedded server could speak, so it refuses them
//     with a message; their results are job rows of the job (providers
//     DSPVWOLiveCalls...) and cleaning removes them.
// 455 "WebZerozu Zendingen" and 456 "Raadpleeg WebZerozu zendingen
//     scheduler": the exchange with the department's Zerozu web service,
//     which the embedded server cannot reach; both refuse with a message.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Departementjobs {

inline constexpr int JobWebservicecallOpnieuw = 346;
inline constexpr int JobAnnuleerObject = 401;
inline constexpr int JobRaadpleegTarief = 394;
inline constexpr int JobRaadpleegLED = 395;
inline constexpr int JobRaadpleegPlaatsingen = 483;
inline constexpr int JobRaadpleegVrijstellingen = 498;
inline constexpr int JobWebZerozuZendingen = 455;
inline constexpr int JobWebZerozuScheduler = 456;

QUMOSERVER_EXPORT void RegisterDepartementJobs(TEmbeddedServer& server);

} // namespace Departementjobs

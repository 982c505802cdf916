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
// 455 "WebZerozu Zendingen" and 456 "Raadpleeg WebZerozu zendingen
//     scheduler": the exchange with the department's Zerozu web service,
//     which the embedded server cannot reach; both refuse with a message.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Departementjobs {

inline constexpr int JobWebservicecallOpnieuw = 346;
inline constexpr int JobAnnuleerObject = 401;
inline constexpr int JobWebZerozuZendingen = 455;
inline constexpr int JobWebZerozuScheduler = 456;

QUMOSERVER_EXPORT void RegisterDepartementJobs(TEmbeddedServer& server);

} // namespace Departementjobs

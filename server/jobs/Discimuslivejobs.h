#pragma once
// The live calls to the department's pupil register (Discimus), as the
// embedded server answers them.
//
// Job 409 "Rechtstreeks raadpleeg webservicecalls versturen naar Discimus"
// sends one call to the register and leaves the answer as rows of the job
// (record type per kind of answer; the keys of the registered person under
// 1000 + their type, read through "DSPDiscimusLCDumpGRPKEYS"). Job data:
// [institution id, school id, database name, call type, record id (a text
// for call 401), flag 1, flag 2, time-out in seconds, school year, "",
// options]. The register is an outside service that the embedded server
// cannot reach: here the job refuses with a message saying so.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Discimuslivejobs {

inline constexpr int JobDiscimusLiveCall = 409;

QUMOSERVER_EXPORT void RegisterDiscimusLiveJobs(TEmbeddedServer& server);

} // namespace Discimuslivejobs

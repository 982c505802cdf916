#pragma once
// The queries the school puts to the department's pupil register.
//
// 342 (job id -1; data: query id, -1, -1, call type, institution id, job
// type 1-11, the parameter lines, the overview's extra text) records the
// query (DISCIMUSJOB) with a call of the call type queued for the sender
// (WEBSERVICECALL, status "X", error code "X") in the institution's school.
// It needs the edit right on the query wizard.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Discimusraadplegingjobs {

inline constexpr int JobRaadplegingAanmaken = 342;

SERVERJOBS_EXPORT void RegisterDiscimusraadplegingJobs(TEmbeddedServer& server);

} // namespace Discimusraadplegingjobs

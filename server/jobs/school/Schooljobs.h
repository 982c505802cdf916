#pragma once
// The server jobs and computed providers that compute with the school
// models (grades, staff checks, department files). They live apart from the
// server core, which never links the models; the program and the network
// server register them on every server they start:
//
//     TEmbeddedServer server(path);
//     Schooljobs::RegisterSchoolJobs(server);
//
// Each area keeps its handlers in a folder of its own under server/jobs/
// and adds its registration here.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Schooljobs {

SERVERJOBS_EXPORT void RegisterSchoolJobs(TEmbeddedServer& server);

} // namespace Schooljobs

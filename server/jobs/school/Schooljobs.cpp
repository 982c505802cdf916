#include "school/Schooljobs.h"

#include "Embeddedserver.h"

namespace Schooljobs {

void RegisterSchoolJobs(TEmbeddedServer& server)
{
    // No job of the school models is served yet; the areas register their
    // handlers here as they arrive.
    (void)server;
}

} // namespace Schooljobs

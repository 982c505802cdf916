#include "school/Schooljobs.h"

#include "Embeddedserver.h"
#include "persona/Personajobs.h"

namespace Schooljobs {

void RegisterSchoolJobs(TEmbeddedServer& server)
{
    Personajobs::RegisterPersonaJobs(server);
}

} // namespace Schooljobs

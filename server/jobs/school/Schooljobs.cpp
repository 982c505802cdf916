#include "school/Schooljobs.h"

#include "Embeddedserver.h"
#include "persona/Personajobs.h"
#include "pupils/Csvimportjobs.h"

namespace Schooljobs {

void RegisterSchoolJobs(TEmbeddedServer& server)
{
    Personajobs::RegisterPersonaJobs(server);
    Csvimportjobs::RegisterCsvimportJobs(server);
}

} // namespace Schooljobs

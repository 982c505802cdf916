#include "school/Schooljobs.h"

#include "Embeddedserver.h"
#include "grades/Puntenjobs.h"
#include "persona/Personajobs.h"
#include "pupils/Csvimportjobs.h"

namespace Schooljobs {

void RegisterSchoolJobs(TEmbeddedServer& server)
{
    Personajobs::RegisterPersonaJobs(server);
    Csvimportjobs::RegisterCsvimportJobs(server);
    Puntenjobs::RegisterPuntenJobs(server);
}

} // namespace Schooljobs

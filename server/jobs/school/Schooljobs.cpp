#include "school/Schooljobs.h"

#include "Embeddedserver.h"
#include "attendance/Afwezigheidsjobs.h"
#include "grades/Puntenjobs.h"
#include "persona/Personajobs.h"
#include "pupils/Csvimportjobs.h"
#include "pupils/Klassikaaljobs.h"
#include "pupils/Studiebewijsjobs.h"

namespace Schooljobs {

void RegisterSchoolJobs(TEmbeddedServer& server)
{
    Afwezigheidsjobs::RegisterAfwezigheidsJobs(server);
    Personajobs::RegisterPersonaJobs(server);
    Csvimportjobs::RegisterCsvimportJobs(server);
    Puntenjobs::RegisterPuntenJobs(server);
    Studiebewijsjobs::RegisterStudiebewijsJobs(server);
    Klassikaaljobs::RegisterKlassikaalJobs(server);
}

} // namespace Schooljobs

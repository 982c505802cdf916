#include "school/Schooljobs.h"

#include "Embeddedserver.h"
#include "attendance/Afwezigheidsjobs.h"
#include "attendance/Afwezigheidsverzameljobs.h"
#include "attendance/Registratiefichejobs.h"
#include "grades/Puntenjobs.h"
#include "persona/Personajobs.h"
#include "pupils/Csvimportjobs.h"
#include "pupils/Studiebewijsjobs.h"

namespace Schooljobs {

void RegisterSchoolJobs(TEmbeddedServer& server)
{
    Afwezigheidsjobs::RegisterAfwezigheidsJobs(server);
    Registratiefichejobs::RegisterRegistratieficheJobs(server);
    Afwezigheidsverzameljobs::RegisterAfwezigheidsverzamelJobs(server);
    Personajobs::RegisterPersonaJobs(server);
    Csvimportjobs::RegisterCsvimportJobs(server);
    Puntenjobs::RegisterPuntenJobs(server);
    Studiebewijsjobs::RegisterStudiebewijsJobs(server);
}

} // namespace Schooljobs

#pragma once
// Collecting the absence codes of a month per half day.
//
// 129 "Verzamelen afwezigheidscodes per maand", executed with job id 129
//     (never prepared or cleaned). Data: [first day of the month, scope,
//     id, work date, institution id]; scope 1: id is an enrolment, 2: a
//     class of the institution, 3: the institution itself (every enrolment
//     with a career line in one of its classes in the month). For every
//     such enrolment and every half day of the month that lies in one of
//     its career lines, is no weekend and that the class calendar of that
//     line does not mark as leave ("_", "WE", "VA"), the enrolment's own
//     absence on it (the range manager's code of highest priority) is kept
//     in LEERLINGAFWEZIGHEID: LAF_CODE its Zerozu code, LAF_CODEEIGEN the
//     institution's code, LAF_CODEDISCIMUS its Discimus code. A half day
//     whose record already holds these codes keeps its record (id, Discimus
//     id and flags); a changed one is updated; a half day without absence
//     loses its record, unless the record holds a reported presence ("|"). The whole run is one transaction. Running it needs
//     the edit right of TVerzamelenAfwForm; for one enrolment (scope 1) the
//     read right of TConsultLeerlingAfwezigForm or of TLLOAfwezigForm will do too, for a class
//     (scope 2) that of TConsultAfwPerKlasForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Afwezigheidsverzameljobs {

inline constexpr int JobVerzamelenAfwezigheidscodes = 129;

SERVERJOBS_EXPORT void RegisterAfwezigheidsverzamelJobs(TEmbeddedServer& server);

} // namespace Afwezigheidsverzameljobs

#pragma once
// The jobs of the lesson units and lesson activities of the school structure.
//
// 112 "Aanmaken leseenheden in groep": data [school-year id, institution id,
// 0, "", "", class-partition id]; it works on the class selection that job
// 14 left under the same job id (record type 0). Prepare checks the data and
// leaves the selection as it is; execute gives every ticked class
// (J_BOOLEAN1 "+") a lesson unit in the partition, named by the partition's
// code and description, unless the class already has a unit of that code in
// the partition; it answers how many it made. Needs the edit right on
// TLesEenheidInGroepForm.
//
// 113 "Aanmaak lesactiviteit voor lesgroep": data [school-year id, staff id,
// institution id, lesson-group id, organised-subject id, lesson-hour id,
// assignment id or -1, room id or -1], run without a job id. Every lesson
// unit of the group's parts (a unit part itself; for a class or a class
// group part the units of its class) gets the activity of that subject,
// hour, staff member, assignment and room, unless it has that activity
// already. Needs the insert right on
// TLesActiviteitPerKlasForm (the owner of the activities).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Lesstructuurjobs {

inline constexpr int JobLeseenhedenInGroep = 112;
inline constexpr int JobLesactiviteitVoorLesgroep = 113;

QUMOSERVER_EXPORT void RegisterLesstructuurJobs(TEmbeddedServer& server);

} // namespace Lesstructuurjobs

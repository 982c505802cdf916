#pragma once
// The job that hands the absences of a curriculum of the older
// course-participant module on to Zerozu and M@trix.
//
// 169 "OSP Verwerken afwezigheden" [CU_ID, 2, 7, date] (edit right on
//     TCurriculumAfwezighedenForm; job id 0): the absences of the curriculum
//     (every slot of its rows in use with a letter and a lesson moment) are
//     counted; the curriculum gets the count and the date as its last
//     report (CU_AANTALAFWEZIGHEDEN, CU_LAATSTEMELDINGAFWEZIGHEDEN) and the
//     report is kept in CURRICULUMAFWEZIGMELDING with the two numbers of the
//     job data as they came. The answer is empty; an unknown curriculum is
//     a server error.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Cursafwezighedenjobs {

inline constexpr int JobVerwerkenAfwezigheden = 169;

SERVERJOBS_EXPORT void RegisterCursafwezighedenJobs(TEmbeddedServer& server);

} // namespace Cursafwezighedenjobs

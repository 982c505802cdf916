#pragma once
// Copying the criteria of an arts-school administrative group, and the
// proces-verbaal of the transition and final tests.
//
// Job 235 "DKO kopiëren criteria": [AG_ID whose criteria are copied, empty,
// scope, target options as an id list "3,17"]. The targets are the other
// arts-school groups of the listed options: scope 0 every grade and year,
// 1 the grade of the source group, 2 its grade and year. A target's
// criteria are replaced by copies of the source's. Run at once (job id -1);
// needs the edit right of the criteria.
//
// Job 260 "DKO proces-verbaal": [IS_ID, first and last day of the school
// year, domain ids "1,2", grade ids "3,4", SC_ID]. Prepare: one row
// (J_TYPERECORD 0) per administrative group of those domains and grades
// with pupils of the school in that year: J_INTEGER1 the group, J_BOOLEAN1
// "+". Execute: per pupil of the ticked groups and official subject with
// points in that year one row (J_TYPERECORD 1): J_INTEGER1 the maximum
// (the maxima of the sides with points), J_FLOAT1 the points, J_FLOAT2 the
// percentage (two decimals), J_INTEGER2 the pupil, J_INTEGER3 the official
// subject, J_INTEGER4 the group.

#include "serverjobs_export.h"

#include <QList>
#include <QString>

class TEmbeddedServer;

namespace Dkocriteriajobs {

constexpr int JobKopieerCriteria = 235;
constexpr int JobProcesVerbaal = 260;

// The ids of a comma text ("3,17", spaces allowed, empty parts skipped);
// anything else refuses the job's data.
SERVERJOBS_EXPORT QList<int> IDsOf(const QString& text, int jobType);

SERVERJOBS_EXPORT void RegisterDkocriteriaJobs(TEmbeddedServer& server);

} // namespace Dkocriteriajobs

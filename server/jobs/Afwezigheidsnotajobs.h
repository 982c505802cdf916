#pragma once
// The pupils for the absence notes to parents.
//
// 18 "Lijst aanmaken leerlingen met afwezigheden". Data: [late arrivals
//    (Boolean), from date, to date]; runs under the job id of the class list
//    of job 14 and reads its ticked classes. Writes one row (J_JOBTYPE 18,
//    J_TYPERECORD 1, ticked "+") per enrolment in a ticked class during the
//    period with dated absences in it: J_SHORTTEXT1 class, J_SHORTTEXT2 class
//    group, J_INTEGER2 number in the class, J_TEXT1/J_TEXT2 name and first
//    name, J_INTEGER3 the days of the period the absences cover, J_INTEGER4
//    the absences, J_DATE1/J_DATE2 the first and last day absent within the
//    period, J_INTEGER5 pupil, J_INTEGER6 enrolment. Absences whose official
//    code is "L" (late arrivals) count only with the first value true.
//    Needs the edit right of the notes screen (TAfwNotaOudersForm).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Afwezigheidsnotajobs {

inline constexpr int JobLeerlingenMetAfwezigheden = 18;
inline constexpr int RecordLeerling = 1;
inline constexpr const char* LateArrivalCode = "L";

QUMOSERVER_EXPORT void RegisterAfwezigheidsnotaJobs(TEmbeddedServer& server);

} // namespace Afwezigheidsnotajobs

#pragma once
// Job 292 "DKO Evaluatie afdruk rapporten": the step-by-step selection of
// the arts-school pupils whose evaluation reports are printed or mailed,
// and the report rows of the chosen pupils.
//
// The job data is nine values, the same layout for every call:
//   0 institution (-1 where the step takes it from the previous step's rows)
//   1 work-year id (-1 where not given)
//   2 mode: 0 per class, 1 per teacher, 2 per administrative group
//   3 step: 0 the first list, 1 and 2 the next lists, -1 the report run
//   4 kind of report (report run): 0 subject, 1 administrative group, 2 domain
//   5, 6 start and end of the work year (0 where not given)
//   7 the periods of the report run (ids separated by commas; -1 otherwise)
//   8 the restriction: "-1" only the subjects of the chosen classes or
//     teachers, "0" (or the integer 0) every subject of the chosen pupils
//
// Preparing a step replaces the rows of that step and of the steps after
// it; each list is built from the ticks (J_BOOLEAN1 "+") of the list
// before it. The rows, by record type:
//   1 class:   J_INTEGER1 KL_ID, J_INTEGER2 institution, J_INTEGER3 school
//              year, J_EXTRALONGTEXT1/2 the codes and names of its subjects
//   2 teacher: J_INTEGER1 PS_ID, J_INTEGER2 institution
//   3 subject: J_INTEGER1 IV_ID, J_INTEGER2 PS_ID, J_INTEGER3 institution
//   4 group:   J_INTEGER1 AG_ID, J_INTEGER2 institution
//   5 pupil:   one row per evaluation sheet: J_INTEGER1 LL_ID, J_INTEGER2
//              DEF_ID, J_INTEGER3 KL_ID, J_INTEGER4 IV_ID, J_INTEGER5 the
//              sheet's teacher, J_INTEGER6 AG_ID, J_INTEGER7 institution;
//              J_BOOLEAN2 "+" when the sheet has results (a report to
//              print), and then ticked at first
//   9 report:  one row per criterion and chosen period of the sheets of the
//              ticked pupils with a report (see DSPDKOEvaluatieRapport)
// Reading the rows needs the read right of the screen of the mode.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkoevaluatierapportjobs {

constexpr int JobAfdrukRapporten = 292;
constexpr int JobDataCount = 9;

constexpr int RecordKlas = 1;
constexpr int RecordLeerkracht = 2;
constexpr int RecordVak = 3;
constexpr int RecordGroep = 4;
constexpr int RecordLeerling = 5;
constexpr int RecordRapport = 9;

SERVERJOBS_EXPORT void RegisterDkoevaluatierapportjobs(TEmbeddedServer& server);

} // namespace Dkoevaluatierapportjobs

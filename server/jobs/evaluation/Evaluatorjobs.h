#pragma once
// Job 195 "Zetten evaluatoren personeelsleden": the first or second
// evaluator of staff members set in bulk. Job data, always five values:
// [scope (0 an institution's school, 1 a governing body), SC_ID or IM_ID,
// the work date, the evaluator's PS_ID (-1 when preparing and to clear),
// second evaluator (boolean)].
//
// Prepare writes one row per service relation of the scope running on the
// work date: J_INTEGER1 DV_ID, J_INTEGER2 PS_ID, J_BOOLEAN1 "-" (the mark
// the screen sets), J_BOOLEAN2 the relation's DV_ACTIEF, the person's code,
// name and registration number (J_SHORTTEXT1, J_LONGTEXT1, J_TEXT1), those
// of the first and second evaluator (2 and 3), and for a governing body the
// institution's code, number and name (J_SHORTTEXT4, J_SHORTTEXT5,
// J_LONGTEXT4). Execute sets, or with -1 clears, DV_EVALUATOR1_FK (or
// DV_EVALUATOR2_FK) of every marked row's relation and shows the change in
// the rows; a staff member marked with himself as evaluator is refused and
// nothing changes. Both need the edit right on one of the two screens.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Evaluatorjobs {

inline constexpr int JobZettenEvaluatoren = 195;

SERVERJOBS_EXPORT void RegisterEvaluatorJobs(TEmbeddedServer& server);

} // namespace Evaluatorjobs

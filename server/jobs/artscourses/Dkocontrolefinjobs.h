#pragma once
// The financing check of the arts schools before a department count.
//
// Job 268 "DKO Controle financierbaarheid". Preparing takes [step, SC_ID,
// count date] and writes the findings of the step on the enrolments of the
// school running on that date, one job-data row per finding with the
// grouping as J_TYPERECORD (and J_INTEGER6):
//   J_INTEGER1 the pupil, J_INTEGER2 the option enrolment (DKV_ID, none in
//   step 1 groupings 0 and 1), J_INTEGER3 / J_SHORTTEXT1 the current
//   financing code, J_INTEGER4 / J_SHORTTEXT2 the proposed one, J_INTEGER5
//   the proposed option flags, J_INTEGER7 the enrolment, J_INTEGER8 its
//   arts-school record, J_INTEGER9 / J_INTEGER10 another enrolment of the
//   pupil at the school on the date and its arts-school record,
//   J_LONGTEXT1 what was found, J_BOOLEAN1 / J_BOOLEAN2 the current and the
//   proposed "second option", J_BOOLEAN3 the tick ("-").
// Executing takes [step, grouping] and corrects the ticked rows of that
// grouping in one transaction: step 1 grouping 0 deletes the enrolments
// still without options and payments (the delete right of the screen is
// needed), step 2 writes the proposed first/second option, step 3 the
// proposed financing code; the corrected rows leave the job. Every other
// step or grouping is refused.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;

namespace Dkocontrolefinjobs {

constexpr int JobControleFinancierbaarheid = 268;

// The groupings of each step (1 to 4), as the check screen lists them.
SERVERJOBS_EXPORT int AantalGroeperingen(int stap);
// Whether the ticked rows of the grouping may be corrected.
SERVERJOBS_EXPORT bool UitvoerenToegelaten(int stap, int groepering);

SERVERJOBS_EXPORT void RegisterDkocontrolefinJobs(TEmbeddedServer& server);

} // namespace Dkocontrolefinjobs

#pragma once
// Job 347 "VWO inschrijfwizard", the enrolment wizard of adult education.
//
// Prepare [mode, 0, LL_ID, amount, -1, -1, -1, -1, document from card]:
//     mode 0 prepares the participant: the job's participant row (record
//     type 0) is replaced by the stored participant's data (J_INTEGER1 the
//     participant's id; the columns the wizard's participant page edits).
//     An unknown participant leaves no row.
// The rows are the session's own (provider "DSPIWCursist").
//
// 415 "Raadpleeg uniek persoon Davinci" [database name, national number,
//     IS_ID, live]: the register is not reachable from the embedded server,
//     which refuses with "De raadpleging uniek persoon van Davinci is niet
//     beschikbaar op de ingebouwde server". A register would leave its answer
//     in J_MEMO of a row of the job (provider "DSPIWVWOSelectUP").

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoinschrijfwizardjobs {

inline constexpr int JobInschrijfwizard = 347;
inline constexpr int JobRaadpleegUniekPersoon = 415;

SERVERJOBS_EXPORT void RegisterVwoinschrijfwizardJobs(TEmbeddedServer& server);

} // namespace Vwoinschrijfwizardjobs

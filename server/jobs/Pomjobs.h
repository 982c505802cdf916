#pragma once
// The server job of the POM sender accounts.
//
// 496 "POM Rapporten ophalen": data of 9 values: 0 the batch (mode 1) or
//     "" (mode 2), 1 the user name, 2 always "" (the server reads the
//     account's sealed password itself; a job that carries one is
//     refused), 3 the batch's send time or now, 4 and 5 now (mode 1) or the
//     start and end date (mode 2), 6 "" or the contract number, 7 the
//     account's sender id as text, 8 the mode: 1 fetches the delivery report
//     of the batch (edit right on TfPomDeliveryReportForm), 2 updates the
//     pupils' bank account numbers from the payments POM received (edit
//     right on TfPomSenderForm, and only for the user with id 0: an
//     administrator). The
//     exchange with the POM service is not part of this server: after its
//     checks the job says so and changes nothing. Cleaning removes the
//     delivery-report rows of the job.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Pomjobs {

inline constexpr int JobPomRapporten = 496;
inline constexpr int ModeRapport = 1;
inline constexpr int ModeBankrekeningen = 2;

QUMOSERVER_EXPORT void RegisterPomJobs(TEmbeddedServer& server);

} // namespace Pomjobs

#pragma once
// The server jobs of the arts-school payment overviews.
//
// Job 247 "DKO Verschuldigde Bedragen": job data [SC_ID, the work date].
//   Prepare: one row (record type 0) per arts-school enrolment at the school
//   running on the date whose payments exceed what is due, that is the
//   pupils the school owes a refund: J_INTEGER1 LL_ID, J_INTEGER2 IU_ID,
//   J_INTEGER3 DIU_ID, J_CURRENCY1 the enrolment fees due (official, extra
//   and experiment fee, types 0, 1 and 4), J_CURRENCY2 what was paid,
//   J_CURRENCY3 all that is due, J_BOOLEAN1 "+" (to print). The refund is
//   J_CURRENCY2 - J_CURRENCY3. Under the rights of TDKOTerugTeBetalenForm.
//
// Job 234 "DKO opleidingscheques": job data [IS_ID, SC_ID, the code of the
// school year (its calendar year as a number), the work date].
//   Prepare: one row (record type 0) per training-voucher payment ("OPLCHK",
//   "OPLCHK_E") of an enrolment at the school in the school year (the
//   vouchers a web enrolment brought in August count for the year too):
//   J_LONGTEXT1 name, J_LONGTEXT2 first name, J_TEXT1 the payment's
//   reference, J_SHORTTEXT1 the training code (the code of the enrolment's
//   first option's administrative group, at most 10 characters),
//   J_INTEGER1 IU_ID, J_INTEGER2 LL_ID, J_INTEGER3 the number of vouchers,
//   J_INTEGER4 DIB_ID, J_CURRENCY1 the face value of one voucher (the
//   amount divided by the number, the amount itself for one), J_CURRENCY2
//   the amount; and one row (record type 1) per face value: J_CURRENCY1 the
//   face value, J_INTEGER1 the number of vouchers, J_CURRENCY2 their total.
//   Execute: the statement of the prepared rows is recorded as made
//   (DKOVERZAMELSTAAT: institution, school, school year, work date, number
//   and total, user and moment); the result is the text the screen shows.
//   A prepare without vouchers or an execute without prepared rows records
//   nothing. Under the rights of TDKOVerzamelstaatOpleidingschequesForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkobetalingsoverzichtjobs {

constexpr int JobDKOVerschuldigdeBedragen = 247;
constexpr int JobDKOOpleidingscheques = 234;

SERVERJOBS_EXPORT void RegisterDkobetalingsoverzichtJobs(TEmbeddedServer& server);

} // namespace Dkobetalingsoverzichtjobs

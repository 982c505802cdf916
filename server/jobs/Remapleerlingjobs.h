#pragma once
// Job 299 "Remap leerling": merges the record of a pupil entered twice into
// the record that is kept.
//
// Job data of 9 values: 0 the pupil to keep, 1 the pupil to remove, 2 to 6
// the addresses, enrolments, career lines, module enrolments and VWO
// enrolments of both records as id lists ("12,-13": a kept item with its id,
// a dropped one with its id negated), 7 the action (0 preview, 1 execute),
// 8 the chip numbers of the kept pupil's eID cards ("0" when none).
// - The preview writes into the job's log (one row, J_MEMO, read through
//   "DSPRemapLLSelectLog") line by line what the merge will do, and changes
//   nothing else.
// - The execute does it, in one transaction, and logs what was done: the
//   kept career lines, module and VWO enrolments of a dropped enrolment of
//   the pupil to remove go to the kept enrolment of the same school that
//   covers them; the dropped items of either record go with what hangs
//   under them; the kept enrolments and addresses of the pupil to remove
//   and his remaining data (eID cards but those the kept pupil has, care,
//   billing, history, ...) go to the pupil to keep; his record goes.
// Every id must belong to one of the two pupils; an address the kept
// pupil's record still refers to cannot be dropped. Running the job needs
// the edit right of the screen, the execute also its delete right.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Remapleerlingjobs {

inline constexpr int JobRemapLeerling = 299;
inline constexpr int ActieVoorbeeld = 0;
inline constexpr int ActieUitvoeren = 1;
inline constexpr const char* Rights = "TRemapLeerlingForm";

QUMOSERVER_EXPORT void RegisterRemapLeerlingJobs(TEmbeddedServer& server);

} // namespace Remapleerlingjobs

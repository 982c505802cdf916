#pragma once
// Cancelling reports of an earlier Zerozu pupil submission (job 67, edit
// right on TSchrappenZendingForm). The data of both steps, in order:
// institution id, the earlier submission's document id, the new document
// id (-1 until drawn), the new reference (empty until made), true, the file
// name without folder.
//
// Prepare writes one row (record type 0) per report of the earlier
// submission: every pupil's identification record (0211) with what follows
// it in its message. J_BOOLEAN1 "-" (the user ticks what goes), J_INTEGER1
// the document, J_INTEGER2 the line (EZ_ID), J_INTEGER3 the event code of
// its message, J_INTEGER4 the record's sequence number, J_LONGTEXT1 the
// event's description, J_DATE1 the message's count date, J_DATE2 the
// document's date, J_TEXT1 the document's reference, J_TEXT2 the register
// number, J_LONGTEXT2/3 name and first name.
//
// Execute writes the cancel submission under the new document (type
// "SCHRAP" of "DOCT", stored under the reference): the shipment header of
// the exchange library with the institution number and the new reference,
// then one cancel record per ticked report, in sequence order. A cancel
// record (210 characters): record type "0090", version "01", its own
// sequence number (6), the event code (5), the earlier reference (20), the
// earlier record's sequence number (6), the register number (7), blanks.
// Lines carry pupil and enrolment in EZ_PRIVATE1/2. Without a ticked report
// nothing is written and the job fails.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Schrapzendingjobs {

inline constexpr int JobSchrappenZending = 67;

SERVERJOBS_EXPORT void RegisterSchrapzendingJobs(TEmbeddedServer& server);

} // namespace Schrapzendingjobs

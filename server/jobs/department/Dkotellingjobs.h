#pragma once
// The Zerozu count of an arts school on the server (job 246).
//
// Data, ten values: institution id, shipment date, document id,
// institution number, reference, test flag, main-structure ordinal, contact
// person, contact telephone, 1 for a shipment of verifications after
// 1 February (else 0).
//
// Prepare checks the data; the pupils and enrolments counted on the
// shipment date are those of "DSPDKOTellingLeerlingen": every option
// enrolment (DKOVERIFICATIE) of an enrolment in the institution's school
// that runs on the date. Execute composes the message: a header, per pupil
// one identification record 0211 followed by one record 0131 per option
// (with the official subjects of its course lines running on the date and
// the official fee due), and the end of message; the lines replace those of
// the document (ZEROZUZENDINGLIJN from sequence 0, tagged with pupil,
// enrolment and option in EZ_PRIVATE1-3) and the document is stored under
// the reference with type "DKZ" (code table "DOCT", when it has the code), not yet sent
// (DC_MAGBEWERKT "+"). Job 181 marks it sent. The checks are the client's.
//
// Every run needs the edit right on TTellingDKOZendingForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkotellingjobs {

inline constexpr int JobDKOTelling = 246;

SERVERJOBS_EXPORT void RegisterDkotellingJobs(TEmbeddedServer& server);

} // namespace Dkotellingjobs

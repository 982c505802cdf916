#pragma once
// The mobile-number check of the arts schools.
//
// Job 255 "Nakijken GSM nummers": [SC_ID, 1, emergency phone too (1/0),
// date]. One job-data row per pupil of the school enrolled on the date whose
// filled mobile number (the pupil's, the father's or the mother's; with 1
// in the third value also the emergency phone) is no valid Belgian mobile
// number: J_TEXT1..J_TEXT4 the pupil's, the father's and the mother's mobile
// and the emergency phone, J_LONGTEXT1..J_LONGTEXT4 the remark on each
// (empty for a number in order), J_INTEGER1 the pupil, J_INTEGER2 the
// enrolment. The job runs under the check screen's rights.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;

namespace Dkogsmnummerjobs {

constexpr int JobNakijkenGSMNummers = 255;

// Whether the number is a Belgian mobile number: after dropping blanks,
// dots, slashes, dashes and brackets, 04 and nine digits of which the
// third is 5 to 9 (045 to 049), also written +32 4.. or 0032 4...
SERVERJOBS_EXPORT bool IsBelgischGSMNummer(const QString& nummer);
// The remark on a filled number: empty when it is in order.
SERVERJOBS_EXPORT QString Opmerking(const QString& nummer);

SERVERJOBS_EXPORT void RegisterDkogsmnummerJobs(TEmbeddedServer& server);

} // namespace Dkogsmnummerjobs

#pragma once
// The jobs of the enrolments tab and the withdrawal of a pupil; each acts
// at once (job id -1, no rows to review) and needs the edit right on
// TInUitschrijvingForm.
//
// 365 "Annuleren leerling gegevens in Discimus": [enrolment, reason]
//     removes the enrolment with its career lines, the pupil's absences in
//     its period, its attendance-register lines and support records, and
//     queues a cancellation in the department call log for every one of
//     these records the department's register knows. Reason 0 (an
//     administrative mistake) also cancels the registered person when the
//     pupil has no other enrolment; reason 1 (the pupil did not turn up)
//     does not.
// 117 "Aanduiden gezinsoudste": [reference date, pupil, school] marks the
//     eldest child of the pupil's family (the pupil and his brothers and
//     sisters) enrolled in the school on the date with IU_GEZINSOUDSTE "+"
//     and the others' enrolments of that date "-"; pupil -1: every family
//     with a pupil enrolled in the school on the date.
// 111 "C attest toekennen": [institution, enrolment, withdrawal date,
//     certificate id, kind] makes the certificate with the given id on the
//     enrolment's career line of the date (else its last line before it):
//     kind 1 an attest of withdrawal during the school year (attest code
//     "UIT"), kind 0 a C-certificate (code "C"); the institution's attest
//     of that code is made when it has none.
// 447 "Invoegen schoolloopbanen uit Discimus": [pupil, job id of a run of
//     job 409, withdrawal date, enrolment] adds the pupil's later
//     enrolments in other schools that the register answered (rows of job
//     409 of record type 1016: J_SHORTTEXT1 the school number, J_DATE1 and
//     J_DATE2 the period) and answers what it added.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Inschrijvingjobs {

inline constexpr int JobAnnuleerInschrijving = 365;
inline constexpr int JobGezinsoudste = 117;
inline constexpr int JobAttestUitschrijving = 111;
inline constexpr int JobInvoegenSchoolloopbanen = 447;
// The record type of the later enrolments in the answer of job 409.
inline constexpr int RecordTypeSchoolloopbaan = 1016;

QUMOSERVER_EXPORT void RegisterInschrijvingJobs(TEmbeddedServer& server);

} // namespace Inschrijvingjobs

#pragma once
// Job 327 "VWO Klas herinschrijven": re-enrols the participants of a
// finished class of adult education in a following class.
//
// Job data [source class, payment method, destination class (-1 before one
// is chosen), step, selection flag, date, pass threshold in percent]. The
// rows of the run are record type 1 of the job (provider
// "DSPVWOKlasHerinschrijving"); each row enrols its participant through its
// own job 347 (the enrolment wizard) whose id is J_INTEGER11.
//
// Prepare, step 0: one row per participant with a career in the source
//     class (waiting-list careers left out): J_INTEGER1 the participant,
//     J_INTEGER2 his school enrolment, J_INTEGER4 the payment method,
//     J_INTEGER5 the tariff of his first career, J_INTEGER6 and J_INTEGER7
//     the careers and the passed ones (result "GESLAAGD", or no result and a
//     score of at least the threshold), J_CURRENCY1 the total score,
//     J_LONGTEXT1 the scores as text, J_BOOLEAN2 passed (every career
//     passed), J_BOOLEAN5 financeable (bit 3 of VL_FLAGS), J_BOOLEAN1 ticked
//     for the passed ones, or for the others with selection flag 1, and a
//     fresh job-347 id. An earlier run of the job id goes first.
// Execute, step 2 (date: the enrolment date): for every ticked row the fee
//     of the destination: J_INTEGER9 the lesson periods of its module
//     variants, J_FLOAT1 the tariff's amount per period, J_CURRENCY4 the
//     variants' extra amounts, J_CURRENCY5 their materials to buy, and
//     J_CURRENCY2 = J_CURRENCY3 = periods x amount + extra + materials; its
//     job 347 gets the participant row (record type 0) and one course row
//     (record type 1) per module variant of the destination, from the later
//     of the enrolment date and the variant's start.
// Execute, step 1 and step 4: the ticked rows' tariff, amount to pay and
//     payment go into their job 347 (the amounts due add up to J_CURRENCY2,
//     one payment of J_CURRENCY3 with J_INTEGER4 when it is above zero).
// Execute, step 3: J_INTEGER12 counts the destination's modules the
//     participant passed, follows or will follow.
// Execute, step 5: every processed row (J_BOOLEAN4 "+") gets its new
//     enrolment in J_INTEGER8; its new careers take the work situation,
//     labour status and diploma status of the source class's career and the
//     financeable bit of the row.
// The run needs the edit right of "TVWOKlasHerinschrijvenForm".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoklasherinschrijvenjobs {

inline constexpr int JobKlasHerinschrijven = 327;

SERVERJOBS_EXPORT void RegisterVwoklasherinschrijvenJobs(TEmbeddedServer& server);

} // namespace Vwoklasherinschrijvenjobs

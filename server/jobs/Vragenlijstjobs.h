#pragma once
// The job that hands the answers of a person's test to the answering screen
// and stores them back.
//
// 258 "Personeel evaluatie": data [PET_ID, VD_ID]. Prepare writes one job
// row per question of the definition (rubric rows left out), in the order
// rubric, question, group: J_INTEGER1 the person test, J_INTEGER2 the
// question's VDD_ID, J_INTEGER3 the stored checked answers (a bit mask;
// null when none was ever given), J_MEMO the stored answer text. A person
// test of -1 (a definition being tried out) starts without answers.
// Execute stores the rows of the job as the person test's answers (an
// empty answer removes the stored one); it answers a text when there is no
// person test to store them with. Malformed data, an unknown person test
// or one of another definition raise, and so does storing the answers of a
// follow-up conversation's questionnaire reserved for the evaluated staff
// member (bit 3 of the definition's flags) for any other user. Prepare needs the read right on
// TPersoonVragenlijstForm or TPersoneelVragenlijstForm, execute the edit right.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Vragenlijstjobs {

inline constexpr int JobPersoneelEvaluatie = 258;

QUMOSERVER_EXPORT void RegisterVragenlijstJobs(TEmbeddedServer& server);

} // namespace Vragenlijstjobs

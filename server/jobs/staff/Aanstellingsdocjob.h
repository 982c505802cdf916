#pragma once
// 459 "Aanstellingsdocumenten versturen": data [school group id,
//     institution id, period start, period end, action (0 mail, 1 digital
//     signing)]; one of the two unit ids is -1.
//     Prepare: one row (J_TYPERECORD 1) per confirmed RL 1 ("B") of the
//     unit whose validity date lies in the period and whose appointment
//     document was not sent yet: J_INTEGER1 the RL (the reference of the
//     copy in the staff member's cabinet), J_INTEGER2 the staff member,
//     J_BOOLEAN1 "-" (ticked) and J_BOOLEAN2 "-" (handled), J_EXTRALONGTEXT1
//     the staff member's e-mail address. A run replaces the rows of its id.
//     Execute: every row of the job the screen marked handled (J_BOOLEAN2
//     "+") gets its RL's RL_AANSTELLINGSDOCVERSTUURD set to now.
// The institution screen's rights key, or the school group screen's, must
// give the edit right.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Aanstellingsdocjob {

inline constexpr int JobAanstellingsDoc = 459;

SERVERJOBS_EXPORT void RegisterAanstellingsDocJob(TEmbeddedServer& server);

} // namespace Aanstellingsdocjob

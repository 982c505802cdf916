#pragma once
// The functions staff hold through a service relation (DIENSTVERBANDFUNCTIE)
// and their personalised lines:
//
// - a new service-relation function gets a personalised line for every
//   detail line of its definition (code, order, description, section and
//   kind copied, DUD_SOURCE_FK the definition's line, flags 0), in the
//   transaction that stores it, whichever provider stores it;
// 276 "Copieren gepersonaliseerde functiebeschrijving van een personeelslid",
//     run without a job id: data [the colleague's DU_ID, this DU_ID].
//     Replaces this function's personalised lines by copies of the
//     colleague's, in one transaction. Both must hold the same definition;
//     an unknown id or a colleague's function of another definition raise.
//     Needs the edit right on TPersoneelFunctiePersonalisatieForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dienstverbandfunctiejobs {

inline constexpr int JobCopieerPersonalisatie = 276;

SERVERJOBS_EXPORT void RegisterDienstverbandfunctieJobs(TEmbeddedServer& server);

} // namespace Dienstverbandfunctiejobs

#pragma once
// The copy of the subjects of an organised year of an arts school's
// training to the training's other years.
//
// Job 450 "DKO ingericht studieaanbod kopiëren": [0, DOA_ID]. Every
// subject and subject group of the organised year DOA_ID is given to each
// other organised year of its training that does not have it yet, with its
// order, weekly lesson periods and flags; what a year already has stays as
// it is. The text result says how many rows were added. The job runs under
// the rights of the training-offer screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkoopleidingsaanbodjobs {

constexpr int JobKopieerStudieaanbod = 450;

SERVERJOBS_EXPORT void RegisterDkoopleidingsaanbodJobs(TEmbeddedServer& server);

} // namespace Dkoopleidingsaanbodjobs

#pragma once
// Job 387: the follow-up tasks after an import of the adult-education or KBI
// taxonomy. Its data: the action (0 to 6, the order of
// TTaxonomieAfterImportAction) and the moment the import started; the run
// is recorded in TAXONOMIETAAK. Only users with the write right of the
// taxonomy import screen may run it.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Taxonomietaakjobs {

constexpr int JobTakenNaImport = 387;

SERVERJOBS_EXPORT void RegisterTaxonomietaakJobs(TEmbeddedServer& server);

} // namespace Taxonomietaakjobs

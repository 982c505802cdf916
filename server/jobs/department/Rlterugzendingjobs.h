#pragma once
// Shipment files read into the server from outside the program: job 69 of
// the upload screen.
//
// Job 69 runs once (execute only, job id 0) with four values: institution
// id, document id, the document-type code (code table "DOCT") and the
// shipment's reference. It makes the document row (INSTELLINGDOCUMENT) of
// that type for the institution, dated today, under the reference; the
// screen then stores the file's lines under the document
// (ZEROZUTERUGZENDING, EZ_VOLGNUMMER from 0 for the header). An unknown
// type, institution or a document id in use is refused.
//
// The job needs the edit right on the upload screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Rlterugzendingjobs {

inline constexpr int JobUploadZending = 69;

SERVERJOBS_EXPORT void RegisterRlterugzendingJobs(TEmbeddedServer& server);

} // namespace Rlterugzendingjobs

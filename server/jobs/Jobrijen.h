#pragma once
// The result rows of one kind (J_TYPERECORD) that a job keeps in JOBDATA
// while it runs: cleared and written by the jobs that fill their screens'
// grids in steps.

#include "qumoserver_export.h"

#include "db/Appserver.h"

class TEmbeddedSession;

namespace Jobrijen {

// Deletes the job's rows of the kind.
QUMOSERVER_EXPORT void WisRijen(TEmbeddedSession& session, int jobType, int jobID, int typeRecord);

// Adds one row of the kind with the fields given (JOBDATA column names).
QUMOSERVER_EXPORT void VoegRijToe(TEmbeddedSession& session, int jobType, int jobID, int typeRecord,
                                  const TParamValues& velden);

} // namespace Jobrijen

#pragma once
// The job that prepares a department submission on the server.
//
// 16 "Zerozu zending voorbereiden": keeps the submission's header for the
//     screen's own job, which builds the submission under the same job id.
//     Data: [institution number (text), reference (text), test submission
//     (boolean), main structure (text), date and time of the submission,
//     the screen's own job type (integer)]. The header is one job row of
//     that job type with record type 16, so cleaning the screen's job
//     (its type, its id) removes it: J_TEXT1 institution number, J_TEXT2
//     reference, J_BOOLEAN1 test ("+"/"-"), J_SHORTTEXT1 main structure,
//     J_DATE1 and J_SHORTTEXT2 ("hh:mm:ss") date and time. Running it again
//     replaces the row. Every signed-in user may run it: it writes only the
//     rows of his own job.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Zendingjobs {

inline constexpr int JobZerozuZendingVoorbereiden = 16;
// The record type of the header row.
inline constexpr int RecordZendingHeader = 16;

QUMOSERVER_EXPORT void RegisterZendingJobs(TEmbeddedServer& server);

} // namespace Zendingjobs

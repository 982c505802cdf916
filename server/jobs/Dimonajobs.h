#pragma once
// The internship declarations to the social-security declaration service
// (Dimona), as the embedded server handles them.
//
// Job 494 "Verwerken stagegegevens voor Dimona". Prepare, with the job data
// [institution id, school-year id, "", 0, 0, 0, 0, 0, work date], writes the
// declaration screen's lists as rows of the job (record types as the
// providers "DSPOverviewDimonas" and following read them): the declarations
// of the institution and school year, the pupils with an internship contract
// and no declaration for it, with their contracts, the pupils of each class
// without a declaration, the failed, refused or cancelled declarations,
// those that can be cancelled, the calls made about the declarations, and
// the classes. The class lists are written for pupils, or for adult
// education's participants when the institution's main structure is 317 or
// 417. Every row starts unmarked (J_BOOLEAN1 "-").
//
// Execute, with [institution id, school-year id, database name, action, ...]
// (action 0 fetch statuses, 1 submit new, 2 resubmit, 3 cancel), would send
// the marked rows to the service. The service is outside this program's
// reach: the job refuses with a message saying so.
//
// Preparing needs the read right, executing the edit right on one of the
// two declaration screens.

#include "qumoserver_export.h"

class TEmbeddedServer;
struct TServerJobHandler;

namespace Dimonajobs {

inline constexpr int JobDimonaStages = 494;

// The record types of the prepared rows.
inline constexpr int RecordOverzicht = 1;
inline constexpr int RecordNieuwContract = 2;
inline constexpr int RecordMislukt = 4;
inline constexpr int RecordAnnuleren = 5;
inline constexpr int RecordCalls = 6;
inline constexpr int RecordContracten = 7;
// Plus the list kind of the screen: 2 pupils, 3 participants.
inline constexpr int RecordNieuwKlasBasis = 10;
// Plus the class kind of the screen: 3 pupils, 4 participants.
inline constexpr int RecordKlasBasis = 20;

// The handler of job 494 (tests wrap it to watch the job data).
QUMOSERVER_EXPORT TServerJobHandler CreateHandler();
QUMOSERVER_EXPORT void RegisterDimonaJobs(TEmbeddedServer& server);

} // namespace Dimonajobs

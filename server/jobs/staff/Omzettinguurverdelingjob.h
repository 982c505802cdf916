#pragma once
// Turning the approved hour-allocation fiches of a school year into
// assignments, in four steps of one job id.
//
// 514 "Omzetting uurverdeling naar opdracht": data [fiche ids as the id
//     list's text ("3,17"), SJ_CODE of the school year, step]. Only active
//     fiches of that school year count; other ids are passed over.
//     Step 0 (control) checks every line of each fiche and stores the
//     deviating lines as a JSON object in UF_CHECKRESULT (empty object when
//     none); a fiche without deviations gets the approval bit (bit 2 of
//     UF_FLAGS), the others lose it.
//     Step 1 (preparation) replaces the job's prepared fiches (record type
//     1, J_INTEGER1 the fiche) by the approved ones among the ids.
//     Step 2 (trial run) stores per prepared fiche among the ids the
//     assignments a run would create (record type 2, J_MEMO a JSON object)
//     and the existing assignments they overlap (record type 3).
//     Step 3 (run) creates the assignments of the prepared fiches among the
//     ids that are not converted yet, skipping lines that overlap an
//     existing assignment of the same contract and post, marks the fiches
//     converted (bit 3 of UF_FLAGS) and stores per fiche the problems
//     (record type 4, J_MEMO a JSON object).
//     Steps 0 and 1 need the edit right on the conversion screen, steps 2
//     and 3 as well; step 3 also the insert right on the staff member's
//     assignments.

#include "serverjobs_export.h"

#include "Embeddedserver.h"

namespace Omzettinguurverdelingjob {

inline constexpr int JobOmzettingUurverdeling = 514;
inline constexpr int RecordVoorbereid = 1;
inline constexpr int RecordResultaat = 2;
inline constexpr int RecordConflict = 3;
inline constexpr int RecordProbleem = 4;

// The handler the registration installs (tests wrap it to see the steps).
SERVERJOBS_EXPORT TServerJobHandler OmzettingUurverdelingHandler();
SERVERJOBS_EXPORT void RegisterOmzettingUurverdelingJob(TEmbeddedServer& server);

} // namespace Omzettinguurverdelingjob

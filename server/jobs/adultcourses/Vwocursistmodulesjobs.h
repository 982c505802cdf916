#pragma once
// Job 391 "VWO Modules opleiding cursist ophalen": how far a participant got
// in one training, module by module.
//
// Job data, three values: [LL_ID, VO_ID, VOO_ID (the training variant; 0 or
//     -1: every variant of the training)].
// Execute writes, as record type 1 (the rows "DSPSelectVWOModulesCursist"
//     reads), one row per module of the training variant, in code order:
//     J_INTEGER1 the module (VOM_ID), J_INTEGER2 the participant's latest
//     career line in a variant of the module (VL_ID, none when he never
//     followed it), J_TEXT2 the evaluation result's code of that line
//     ("GESLAAGD", "04", ...), J_SHORTTEXT2 "+" when he never followed the
//     module and is not exempted from it, J_SHORTTEXT3 "+" when he is
//     exempted from a variant of it in one of his school enrolments, and
//     J_TEXT1 the code of the study certificate awarded on that line.
// Earlier rows of the job go first. Running and cleaning need the read
//     right of the screen TVWOCursistModulesForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwocursistmodulesjobs {

inline constexpr int JobModulesOpleidingCursist = 391;
inline constexpr int RecordModule = 1;

SERVERJOBS_EXPORT void RegisterVwocursistmodulesJobs(TEmbeddedServer& server);

} // namespace Vwocursistmodulesjobs

#pragma once
// The points list and the shortage list of a class.
//
// Job 92. Execute, data [class id, list kind (1 points, 2 shortages), work
// date, options, period id or shortage-model id, signed print scale (points
// list; 0 otherwise)]. The options hold the pupil order in the low byte (0
// name, 1 class number, 2 sort name, 255 none: class number) and the number
// of decimals times 256. The rows go to PUNTENLIJST under the job id: a
// header row (PL_TYPE 0) whose PL_KOLOMnn hold the column captions (null for
// unused columns), then the list rows (PL_TYPE 1). Points list: one row per
// pupil of the class on the work date, one column per subject part of the
// class's points model (at most forty), the period's entered grade on the
// print scale's size. Shortage list: one row per pupil and subject part with
// a grade below the model's minimum in one of its checked periods, the
// columns being the checked and then the shown periods. Clean drops the
// job's rows. Running needs the read right of the list's screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Puntenlijstjobs {

inline constexpr int JobPuntenLijst = 92;
inline constexpr int LijstPunten = 1;
inline constexpr int LijstTekorten = 2;
inline constexpr int MaxKolommen = 40;

SERVERJOBS_EXPORT void RegisterPuntenlijstJobs(TEmbeddedServer& server);

} // namespace Puntenlijstjobs

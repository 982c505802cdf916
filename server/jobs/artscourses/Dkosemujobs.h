#pragma once
// The SEMU counts of the arts schools of a governing body.
//
// Job 279 "DKO telling SEMU": [IM_ID, IS_ID or -1 for every institution of
// the body, count date]. The option enrolments of the enrolments running on
// the date in the schools of the body's arts-school institutions (or of the
// one institution) are counted per course kind and tariff:
//   J_INTEGER3 / J_INTEGER4 regular options, full / reduced tariff;
//   J_INTEGER5 / J_INTEGER6 first year of the first grade ("08", "1");
//   J_INTEGER7 / J_INTEGER8 with a course line of music history ("MUZGES");
//   J_INTEGER9 / J_INTEGER10 of music theory ("MUZTH");
//   J_INTEGER11 / J_INTEGER12 option AMT, J_INTEGER13 / J_INTEGER14 option
//   AMC (DKOA codes "AMT", "AMC");
//   J_INTEGER15 / J_INTEGER16 of jazz and light music theory ("MTJLM");
//   J_INTEGER17 the options of music (domain "3") that are not official.
// An option counts in the first kind that fits, in the order option, music
// history, music theory, jazz theory, first year, regular; the tariff is
// reduced when the enrolment's official fee carries a reduction attest
// (DKKA code other than "NVT"). The rows: record type 0 the body
// (J_INTEGER1 and J_INTEGER2 -1), record type 1 per institution (J_INTEGER1
// IS_ID, J_INTEGER2 -1), record type 2 per institution and location
// (J_INTEGER2 VP_ID, the location of the option's first course line, else
// the institution's first location). Runs under the read right of the
// SEMU screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkosemujobs {

constexpr int JobTellingSEMU = 279;
// The first and the last count column (J_INTEGERn).
constexpr int EersteKolom = 3;
constexpr int LaatsteKolom = 17;

SERVERJOBS_EXPORT void RegisterDkosemuJobs(TEmbeddedServer& server);

} // namespace Dkosemujobs

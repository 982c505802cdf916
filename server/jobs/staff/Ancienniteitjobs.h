#pragma once
// Computing a staff member's seniorities and storing them.
//
// 99 "Anciënniteiten berekenen": data [PS_ID, school community (0: every
//    one), date, log flag]. The date is the reference date (30 June of a
//    school year). Stores the service and TBS seniority on the staff record,
//    and recomputes TADD per office and school community, TADD per subject,
//    permanent appointment per office and governing body and per office and
//    school community (only for the chosen school community when one is
//    given) and the adult-education reference days. Rows entered by hand
//    are recomputed too and become computed ("+"). With the log flag 1 the
//    text result lists every value computed.
// 301 "Anciënniteiten per partitie berekenen": data [PS_ID, date, log flag]:
//    TADD per office and partition.
//
// Both run the rebuild of Ancienselectie over the rows of the providers the
// seniority tab reads, so the tab's details explain what is stored. Running
// them needs the edit right on the seniority tab
// ("TPersoneelAncienniteitForm") or on the calculation for a group of staff
// ("TAncienniteitInGroepForm"); the rows they read need the read right on
// the seniority tab.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Ancienniteitjobs {

inline constexpr int JobAncienniteitBerekenen = 99;
inline constexpr int JobAncienniteitPartitieBerekenen = 301;

SERVERJOBS_EXPORT void RegisterAncienniteitJobs(TEmbeddedServer& server);

} // namespace Ancienniteitjobs

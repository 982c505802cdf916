#pragma once
// The yearly count of the half days toddlers were present.
//
// 253 "Berekenen aanwezigheden kleuter". Data: [institution id, first day,
//     last day, '+'] (the days dates or date-time numbers). One row per
//     career line of a toddler of the institution's school that lies in
//     the period; a toddler is a pupil born in the first day's year minus 6
//     or later. J_TYPERECORD 0, J_INTEGER1 the career (LB_ID), J_INTEGER2
//     the enrolment (IU_ID), J_INTEGER4 the half days the toddler could be
//     present (school half days of the class calendar within the career
//     line and the period, weekends and leave left out), J_INTEGER5 the
//     half days of those with an absence of his own. Prepare replaces the
//     job's rows; execute does the same and then writes J_INTEGER4 minus
//     J_INTEGER5 into LB_AANWEZIGHEDEN of every career line counted.
//     Preparing needs the read right of TKleuterAanwezighedenForm,
//     executing its edit right.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Kleuteraanwezigheidjobs {

inline constexpr int JobBerekenenAanwezighedenKleuter = 253;

SERVERJOBS_EXPORT void RegisterKleuteraanwezigheidJobs(TEmbeddedServer& server);

} // namespace Kleuteraanwezigheidjobs

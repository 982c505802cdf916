#pragma once
// The server job of the lesson screens of the adult-education structure.
//
// 436 "VWO Van/tot datum klas/ing. modulevariant opschuiven" [lesson date
//     (floating-point day or ISO text), IMV_ID]: the dates of the organised
//     module variant (Davinci period IMV_VAN/IMV_TOT and lesson period
//     IMV_LESVAN/IMV_LESTOT) and of its class (VWK_VAN/VWK_TOT) move so that
//     they cover the lesson date: a start after the date becomes the date,
//     an end before it becomes the date. The careers of the variant that
//     started with the variant (VL_VAN on its old start) or ended with it
//     (VL_TOT on its old end) move with it; other careers keep their dates.
//     The result text is empty.
//
// The job needs the edit right of one of the lesson screens or of the class
// or organised module variant screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwolesjobs {

inline constexpr int JobDatumsOpschuiven = 436;

SERVERJOBS_EXPORT void RegisterVwolesJobs(TEmbeddedServer& server);

} // namespace Vwolesjobs

#pragma once
// Job 315 "VWO Verwerken afwezigheden": the leave counters of career lines
// from the attendance entered on their lessons.
//
// Job data [id, scope, options, limit date]:
//   scope 0: id is a class (VWK_ID), every career line in the class's
//            organised module variants is counted;
//   scope 2: id is one career line (VL_ID);
//   options: bit 4 counts the lesson periods for paid educational leave;
//            bit 8 counts only lessons before the limit date (a date; 0 or
//            empty: none). Without bit 4 nothing is counted.
// Per career line the lessons of its class (those of its organised module
// variant, or of no module variant) within the
// line's period that do not lapse (VWL_FLAGS bit 1) and carry an attendance
// of the participant count with their lesson periods (50 minutes, from the
// lesson's hours) in the leave period of their date: 1 September to
// 31 December (1), January to March (2), April to June (3), July and August
// (4). The code's leave status (VAC_PARTICIPATIESTATUSBEV_FK, else its
// participation status, list "VWPA") decides the counter: "AANWEZIG"
// VL_GEVOLGDELESTIJDENn, "VERANTW_AFWEZIG" VL_GEWETTIGDAFWEZIGn,
// "AFWEZIG" VL_ONGEWETTIGDAFWEZIGn; a lesson without attendance counts
// nowhere. The twelve counters are written anew.
//
// The user needs the edit right of the career screen or of the absence
// processing screen; the line's institution rule of the server holds for
// the counters written.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoafwezighedenjobs {

inline constexpr int JobVerwerkenAfwezigheden = 315;

SERVERJOBS_EXPORT void RegisterVwoafwezighedenJobs(TEmbeddedServer& server);

} // namespace Vwoafwezighedenjobs

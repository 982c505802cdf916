#pragma once
// The job behind the participant selection and export of adult education.
//
// 422 "VWO Cursist selectie en export" [IS_ID, career date, once only,
//     empty first, registration from, registration to, VP_ID, VOG_ID,
//     CIO_ID, VTA_ID, PS_ID, financeable, VWK_ID, NA_ID, lesson-day mask,
//     evaluation result (VWOPARAMS of type "VWER"), VOK_ID, by registration]:
//     writes one job row (record type 0, J_INTEGER1 the career, J_INTEGER2
//     the participant) per career of an enrolment in the institution that
//     matches every criterion; an id of -1 does not filter, nor does a mask
//     of 0 or an unticked "financeable". Without "by registration" the
//     career runs on the career date (VL_VAN to VL_TOT, both included);
//     with it the enrolment was made from the first registration date to the
//     second, both days included. The location is the class's, the training
//     area the training's by its history line valid when the career starts,
//     the teacher the module variant's or of one of its class's lessons,
//     financeable bit 3 of the career's flags; the mask keeps the careers
//     whose class has a lesson in one of the ticked day parts (VWL_DAGDEEL).
//     The rows of earlier runs under the same job id stay unless "empty
//     first" is given; a career already listed is not added again, and with
//     "once only" no participant who is listed already. The provider
//     "DSPVWOCursistSelectie" reads the rows; cleaning removes them.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwocursistselectiejobs {

inline constexpr int JobCursistSelectie = 422;
inline constexpr int AantalWaarden = 18;

SERVERJOBS_EXPORT void RegisterVwocursistselectieJobs(TEmbeddedServer& server);

} // namespace Vwocursistselectiejobs

#pragma once
// The report-card remarks of a class for one remark type.
//
// Job 114. Data: [institution id, class id, work date, remark-type id (an
// institution parameter "LBMM"), "", flag]. Prepare (flag false) writes one
// job row per pupil of the class on the work date: J_INTEGER1 career,
// J_INTEGER2 the stored remark's id (RO_ID, empty when none), J_INTEGER3
// enrolment, J_INTEGER4 pupil, J_INTEGER5 class number, J_LONGTEXT1/2 name
// and first name, J_SHORTTEXT1 registration number, J_MEMO the remark.
// Execute with flag false stores the rows' remarks (an empty one removes
// the stored remark); with flag true it deletes the remarks of the type of
// every pupil the rows hold. Clean drops the rows. Preparing needs the read
// right of TMemoPerKlasForm, executing its edit right.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Rapportopmerkingjobs {

inline constexpr int JobMemoPerKlas = 114;

QUMOSERVER_EXPORT void RegisterRapportopmerkingJobs(TEmbeddedServer& server);

} // namespace Rapportopmerkingjobs

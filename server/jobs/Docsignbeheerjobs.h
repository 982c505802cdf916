#pragma once
// Job 502 "Doc sign packages klaarzetten" (edit right on
// TDocsignStudiebewijzenBeheerForm), run with job id -1. Data: the kind
// (integer) and the JSON text of the request {"PackageIDs": "1,2,3",
// "PersonType": 0..2, "Date": "yyyy-MM-ddTHH:mm:ss"}.
//   kind 2: the packages' mail date of the signers (PersonType 1) or of
//           the stakeholders (2);
//   kind 3: their publication date;
//   kind 4 (also the delete right): their signed documents leave the
//           cabinet "DOCSI" and are marked deleted.
// The signing service itself is not reached from here: the dates wait for
// it, and only the school's own copies are deleted.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Docsignbeheerjobs {

inline constexpr int JobDocsignPakketten = 502;

QUMOSERVER_EXPORT void RegisterDocsignbeheerJobs(TEmbeddedServer& server);

} // namespace Docsignbeheerjobs

#pragma once
// Job 24 "Attesten toekennen in groep" (edit right on TAttestInGroepForm):
// the screen appends rows of record type 1 (J_INTEGER2 career line,
// J_INTEGER3 certificate type, J_BOOLEAN1 "+" award or "-" take away,
// J_DATE1 issue date, J_INTEGER4 kind of supplement (-1 none), J_INTEGER5
// series, J_INTEGER6 percentage, J_INTEGER10 qualification, J_MEMO the
// supplement text). Execute (Null data): per row the career line gets
// the certificate of that type (one already there is brought up to date)
// or loses every certificate of that type. A row that cannot be carried
// out changes nothing and gets the reason in J_LONGTEXT4.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Studiebewijsgroepjobs {

inline constexpr int JobAttestenInGroep = 24;

QUMOSERVER_EXPORT void RegisterStudiebewijsgroepJobs(TEmbeddedServer& server);

} // namespace Studiebewijsgroepjobs

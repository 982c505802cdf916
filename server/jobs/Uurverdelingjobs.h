#pragma once
// The jobs of the primary-school hour allocation.
//
// 499 "Import Uurverdeling Basisonderwijs": data [UF_ID, flag]. Adds, as
//     lines of the fiche, the assignments with administrative state "4" of
//     the staff members with a contract in the fiche's institution that run
//     in part of the fiche's school year and that the fiche does not hold
//     yet (same kind, staff member, contract, post and state); Kleuter lines for
//     main structure "111", Lager lines otherwise. Marks the fiche's
//     assignments as imported (bit 0 of UF_FLAGS). The flag is read and not
//     used. Needs the insert right on TUurverdelingBasisonderwijsForm.
// 500 "Bereken Uren Omkadering": data [UF_ID, kind, SJ]. Kind 3 writes the
//     envelope control: per kind of line (record type 0 Lager, 1 Kleuter,
//     2 Punten) one row per envelope the lines use, with J_LONGTEXT1 the
//     envelope, J_INTEGER1 the order, J_INTEGER2 what it gives to
//     distribute (the database keeps no envelope amounts yet: 0),
//     J_INTEGER3 the hours assigned, J_INTEGER5 the points assigned and
//     J_INTEGER4 what is left; it stores the deviating records (envelopes
//     overspent, lines to be checked) as a JSON object in UF_CHECKRESULT
//     (empty when there are none). Kinds 0, 1 and 2 write the printout of
//     the lines of that kind (record type 10: per staff member a row per
//     line and a total row with SORTINGBIS 3) and its totals (record type
//     11, VOLGORDE 1 to 5). Earlier rows of the job id are replaced. Needs
//     the read right on TUurverdelingBasisonderwijsForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Uurverdelingjobs {

inline constexpr int JobImportUurverdeling = 499;
inline constexpr int JobBerekenOmkadering = 500;

QUMOSERVER_EXPORT void RegisterUurverdelingJobs(TEmbeddedServer& server);

} // namespace Uurverdelingjobs

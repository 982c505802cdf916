#pragma once
// The jobs of a staff member's service interruptions and RL documents.
//
// 83 "Dienstonderbreking verlengen": data [DO_ID, new end, old end, IS_ID]
//     (one institution) or [DO_ID, new end, old end, -1, PS_ID, validity
//     date] (every institution). Prepare writes, for the replacement
//     assignments of the interruption that run up to the old end (of the
//     institution when one is given), one row of type 0: J_BOOLEAN1 "+",
//     J_LONGTEXT1 the replacing member, J_DATE1/J_DATE2 the assignment's
//     period, J_DATE3 the new end, J_FLOAT1 hours, J_SHORTTEXT1 main
//     structure, J_SHORTTEXT2 grade, J_SHORTTEXT3 education form,
//     J_SHORTTEXT4 rubrication, J_LONGTEXT2 office, J_LONGTEXT3 subject,
//     J_LONGTEXT4 school, J_INTEGER1 OP_ID, J_INTEGER2 PS_ID, J_INTEGER3
//     IS_ID. For every institution it also writes one row of type 1 per
//     institution where the staff member has assignments during the
//     interruption (J_INTEGER1 IS_ID, J_BOOLEAN1 "+"), with the main
//     structure (J_INTEGER2), contact person (J_INTEGER3) and signatory
//     (J_INTEGER4, his staff id J_INTEGER5, name J_LONGTEXT1 and first name
//     J_LONGTEXT2) filled in where the institution has exactly one. Earlier
//     rows of the job id are replaced. Execute moves the interruption's end
//     to the new end (the old end becomes DO_VORIGEEINDDATUM) and the end of
//     every ticked replacement assignment to its J_DATE3. Needs the edit
//     right on TPersoneelDOForm, and on TPersoneelOpdrachtenForm when
//     assignments change.
// 31 "Aanmaken RL 1", 32 "Aanmaken RL 2": data positions 0 to 14 (RL 1) or
//     0 to 16 (RL 2): 0 IS_ID, 2 the new RL id (from the generator of
//     "DSPRLPerPersoneel"), 3 the RL type, 4 the event code, 5 the main
//     structure, 6 PS_ID, 7 the contact person, 8 the signatory's staff
//     id, 9 and 10 his name and first name, 11 the validity date, 15 (RL 2)
//     the interruption. Writes one RLPERPERSONEEL row. Needs the insert
//     right on TRLPerPersoneelForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Dienstonderbrekingjobs {

inline constexpr int JobAanmakenRL1 = 31;
inline constexpr int JobAanmakenRL2 = 32;
inline constexpr int JobDOVerlengen = 83;

QUMOSERVER_EXPORT void RegisterDienstonderbrekingJobs(TEmbeddedServer& server);

} // namespace Dienstonderbrekingjobs

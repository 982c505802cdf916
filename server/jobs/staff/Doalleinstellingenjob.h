#pragma once
// 120 "Aanmaken RL 2 voor meerdere instellingen", prepare only: data
//     [staff id, validity date]. One row (J_TYPERECORD 0) per institution
//     where the staff member has an assignment on the date: J_BOOLEAN1 "+",
//     J_INTEGER1 the institution, J_SHORTTEXT1 its code, J_SHORTTEXT2 its
//     number, J_LONGTEXT1 its name, and what the server proposes where the
//     institution has exactly one: J_INTEGER2 the main structure,
//     J_INTEGER3 the Zerozu contact person ("EDIS", name in J_LONGTEXT2),
//     J_INTEGER4 the signatory ("VOLMIM", first name and name in
//     J_LONGTEXT3, name J_TEXT1, first name J_TEXT2, staff id J_INTEGER5).
//     A run replaces the rows of its id. Needs the edit right on
//     TDOMeldenAlleInstellingenForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Doalleinstellingenjob {

inline constexpr int JobDOAlleInstellingen = 120;

SERVERJOBS_EXPORT void RegisterDOAlleInstellingenJob(TEmbeddedServer& server);

} // namespace Doalleinstellingenjob

#pragma once
// The jobs of the staff lists.
//
// 128 "TAC lijsten": data [institution id, school year (the calendar year in
//     which it ends)]. Writes one row per staff member with a service
//     contract in the institution that runs in part of that school year:
//     J_INTEGER1 PS_ID, J_INTEGER2 DV_ID, J_SHORTTEXT1 PS_CODE, J_TEXT1
//     PS_NAAM, J_TEXT2 PS_VOORNAAM, J_DATE1 DV_VAN, J_DATE2 DV_TOT. Earlier
//     rows of the job id are replaced. The TAC reports read them through
//     "DSPTACPersoneel". Needs the read right on
//     TPersoneelPerInstellingForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Personeeljobs {

inline constexpr int JobTACLijsten = 128;

QUMOSERVER_EXPORT void RegisterPersoneelJobs(TEmbeddedServer& server);

} // namespace Personeeljobs

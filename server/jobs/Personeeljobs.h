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
//     TPersoneelPerInstellingForm. Cleaning it removes every row of the job
//     id, whatever its job type (the seniority tab cleans its print rows
//     so).
//
// 487 "Vormingen in groep": prepare [institution id, date] lists the staff
//     members with a service contract in the institution that runs on the
//     date (J_INTEGER1 PS_ID, J_INTEGER2 the institution, J_DATE1 the date,
//     J_BOOLEAN1 "-" the tick the screen sets through "DSPVormingInGroep").
//     Execute [begin, end, sessions, session length (0 half, 1 full day),
//     certificate id, description, organiser, certificate description,
//     staff member pays, pays partly, amount] gives every ticked staff member
//     the training and a detail per active contract in the institution that
//     runs in part of the training's period; all or nothing. Needs the edit
//     right on TVormingenInGroepForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Personeeljobs {

inline constexpr int JobTACLijsten = 128;
inline constexpr int JobVormingenInGroep = 487;

QUMOSERVER_EXPORT void RegisterPersoneelJobs(TEmbeddedServer& server);

} // namespace Personeeljobs

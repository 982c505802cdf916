#pragma once
// The jobs of the absence calendars of an institution.
//
// 11  copy of a calendar. Data: [source AK_ID, new AK_ID]. Copies every row
//     of the source calendar into the new one. When the new calendar belongs
//     to another institution each row's code becomes that institution's
//     code with the same AC_CODE; a code it lacks stops the job with
//     "De kalendercode "%s" bestaat niet in instelling %s." and nothing is
//     copied.
// 341 school holidays. Data: [AK_ID]. Writes the school holidays of the
//     calendar's school year (SCHOOLVAKANTIE) as dated rows with the
//     institution's calendar code "VA" (the holiday's description as the
//     agenda description); without that code the job stops with
//     "De instelling %s heeft geen kalendercode "VA"." and writes nothing.
// Both need the edit right of the calendar list (TKalenderForm) and run in
// one transaction.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Kalenderjobs {

inline constexpr int JobKopieerKalender = 11;
inline constexpr int JobSchoolvakanties = 341;

QUMOSERVER_EXPORT void RegisterKalenderJobs(TEmbeddedServer& server);

} // namespace Kalenderjobs

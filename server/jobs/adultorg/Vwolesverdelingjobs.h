#pragma once
// The server jobs of the lesson allocation and of the check of the planned
// lesson periods of adult education.
//
// 324 "VWO Lesverdeling bewerken" [IS_ID, work date, 0]:
//     prepare: one job row per Document 3B line (VWOINGMODULEVARDOC3B) of
//     the institution's organised module variants whose lesson period
//     (else their class's period) holds the work date, and one row without
//     line (J_INTEGER1 empty, 0 hours) per such variant that has none.
//     Columns: J_INTEGER1 the Document 3B line, J_INTEGER2 the organised
//     module variant (the class unit), J_INTEGER3 the teacher, J_INTEGER4
//     the titular, J_INTEGER5 the official subject, J_INTEGER6 the class,
//     J_CURRENCY1 the hours; record type 1.
//     execute: the rows go back: a row of a line updates it, a row without
//     line that has hours and a teacher becomes a new line, a row of a line
//     with 0 hours and no teacher removes the line. A row of hours without
//     teacher and titular is refused (LesgeverVerplicht).
//     Both need the edit right of the allocation screen
//     (TVWOLesverdelingForm); cleaning removes the rows.
// 320 "VWO Nagaan vereiste aantal lesmomenten" [IS_ID, -1, begin, end]:
//     one row per organised module variant of the institution's classes
//     that start from begin to end: J_INTEGER1 the class, J_INTEGER2 the
//     variant, J_INTEGER3 the module, J_INTEGER4 the distance lesson
//     periods, J_INTEGER5 the organisation's lesson periods, J_CURRENCY1
//     the planned hours (lessons that do not lapse), J_CURRENCY2 the
//     required lesson periods of contact teaching, J_CURRENCY3 the
//     percentage, J_CURRENCY4 what is still to plan to reach 92 %, J_DATE1
//     to J_DATE4 the lesson period, the registration moment and the
//     cancellation date. The arithmetic is that of the planned-hours check
//     (four decimals, halves to even). Needs the edit right of the check
//     screen (TVWOCheckAantalLesmomentenForm).
//
// Dates come as floating-point days or ISO texts.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwolesverdelingjobs {

inline constexpr int JobLesverdeling = 324;
inline constexpr int JobCheckLestijden = 320;

inline constexpr const char* LesgeverVerplicht =
    "Lesgever en titularis zijn verplicht in te vullen indien het aantal uren niet nul is";

SERVERJOBS_EXPORT void RegisterVwolesverdelingJobs(TEmbeddedServer& server);

} // namespace Vwolesverdelingjobs

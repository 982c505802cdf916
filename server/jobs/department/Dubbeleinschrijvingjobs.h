#pragma once
// The register's answer to a double-enrolment query turned into rows.
//
// 343 (prepare; data: query id, 0) writes one job row per answer line of
// the query's latest call detail: J_TYPERECORD the line's "type" (1: with a
// remark or error in J_MEMO, 2: plain), J_INTEGER1 the local pupil,
// J_INTEGER2 the local enrolment (-1: none found), J_INTEGER3 the other
// school (SCHOOL by institution number, -1: unknown), J_INTEGER4 the
// query's institution, J_DATE1/J_DATE2 the other enrolment's period,
// J_DATE3 the own enrolment moment, J_DATE4 the other one, J_SHORTTEXT1 the
// main structure, J_SHORTTEXT2 the other institution number. Reading needs
// the read right on the double-enrolment screen or on the dashboard.
//
// 474 (execute; data: institution id, frequency 0 daily, 1 weekly, -1
// none), the server's own scheduled run: places a double-enrolment query
// (call type 14, "Schooljaar" = the school year of today) for the
// institution unless one was placed today (daily) or in the last seven
// days (weekly). It needs the rights of the query wizard.
//
// The answer holds one JSON object a line: "type", "stamboeknummer" and
// "rijksregisternummer" (to find the pupil), "van", "tot",
// "eigeninschrijving", "andereinschrijving" (dates "yyyy-mm-dd"),
// "instellingsnummer", "hoofdstructuur" and "opmerking".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dubbeleinschrijvingjobs {

inline constexpr int JobDubbeleInschrijvingenTonen = 343;
inline constexpr int JobRaadplegingenAanmaken = 474;

SERVERJOBS_EXPORT void RegisterDubbeleinschrijvingJobs(TEmbeddedServer& server);

} // namespace Dubbeleinschrijvingjobs

#pragma once
// The register's answers to the support, certificate, CLB, refusal and
// school-career queries turned into job rows for their result screens, and
// the pupil list the school-career query is chosen from.
//
// Every answer holds one JSON object a line (dates "yyyy-mm-dd"); the
// pupil is found by "insz" (LL_RIJKSREGISTERNR), else "stamboeknummer" in
// the query's school.
//
// 475 (prepare; data: query id, 0), support: a row a line, J_TYPERECORD
//     "type" (0 own pupils, 1 pupils supported from another school),
//     J_INTEGER1 the pupil (-1 unknown), J_TEXT1 "insz", J_DATE1
//     "begindatum", J_DATE2 "geboortedatum", J_LONGTEXT3/J_LONGTEXT4
//     "naam"/"voornaam", J_SHORTTEXT1/J_LONGTEXT1 "instellingsnummer"/
//     "naamschool", J_SHORTTEXT2/J_LONGTEXT2 the supporting school's
//     "ondersteunendinstellingsnummer"/"ondersteunendeschool".
// 479 (prepare; data: query id, 1 own certificates / 0 earlier ones) and
// 480 (prepare; data: query id, 0), certificates and CLB reports: one row
//     of record type 1 per pupil (J_INTEGER1 the pupil key: LL_ID, or minus
//     the line for a pupil the school does not know; J_LONGTEXT1/2 name,
//     J_EXTRALONGTEXT1 "resultaat") and one of record type 2 a line
//     (J_INTEGER1 the pupil key, J_SHORTTEXT3 "instellingsnummer",
//     J_LONGTEXT3 "school", J_DATE1 "datum", J_SHORTTEXT1/J_LONGTEXT1
//     "admgroepcode"/"admgroep" or the CLB "identificatie", J_SHORTTEXT2/
//     J_LONGTEXT2 "studiebewijscode"/"studiebewijs", J_TEXT1 "status",
//     J_EXTRALONGTEXT1 "foutmelding").
// 489 (prepare; data: query id), refusals: a row a line, the fields the
//     refusal screen names (J_INTEGER1 institution number, J_INTEGER2
//     programme kind, J_INTEGER3 school year of the query).
// 503 (execute; data: work date, institution id), the pupils a
//     school-career query can ask about: J_TYPERECORD 0 enrolled on the
//     work date, 1 written out during the work year before it; CHECKED in
//     J_BOOLEAN1.
// 504 (prepare; data: query id), school careers: record type 0 the pupils
//     of the query's "LLID" lines, 1 a career line of the answer per pupil
//     ("llid"), 2 the institution number (J_SHORTTEXT1), 3 the choice
//     (J_INTEGER1, the query's "TYPE").
// Each needs the read right of its result screen (503 that of the wizard).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Discimusantwoordjobs {

inline constexpr int JobOndersteuningTonen = 475;
inline constexpr int JobStudiebewijzenTonen = 479;
inline constexpr int JobCLBTonen = 480;
inline constexpr int JobWeigeringenTonen = 489;
inline constexpr int JobSchoolloopbaanSelectie = 503;
inline constexpr int JobSchoolloopbanenTonen = 504;

SERVERJOBS_EXPORT void RegisterDiscimusantwoordJobs(TEmbeddedServer& server);

} // namespace Discimusantwoordjobs

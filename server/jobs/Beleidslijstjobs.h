#pragma once
// The policy lists of a school community and the socio-economic counts of an
// institution.
//
// 358 "Opvolging VKA": data [SG_ID, start and end of the school year
//     (date-times), SJ_ID]. Execute replaces the job's rows: per replacement
//     assignment (one that replaces a member) of an institution of the
//     community running in the school year one row of type record 3
//     (J_INTEGER1 IS_ID, J_INTEGER2 OP_ID, J_INTEGER3 the weekdays it runs in
//     the school year, J_FLOAT1/2 hours and full hours, J_FLOAT3 replacement
//     units = hours / full hours x days, J_LONGTEXT1..4 name, first name,
//     office, subject, J_DATE1/2 its period); per institution one row of type
//     2 (J_INTEGER1 IS_ID, J_INTEGER3 the points of VKACONTINGENT for the
//     school year, J_LONGTEXT1/2 code and name, J_FLOAT3 units used, J_FLOAT4
//     balance); one row of type 1 for the community (J_INTEGER1 used,
//     rounded, J_INTEGER2 contingent, J_INTEGER3 balance). Needs the read
//     right on TOpvolgingVKAForm.
// 396 "Niet volledig vervangen dienstonderbrekingen": data [SC_ID, SJ_ID].
//     Execute replaces the job's rows: per service interruption, within the
//     school year, of a member in service of the school, that is not fully
//     replaced, one row of type record 0 (J_INTEGER1 DO_ID, J_INTEGER2 PS_ID,
//     J_INTEGER3 the code's id, J_INTEGER4 the weekdays no replacement runs,
//     J_LONGTEXT1/2 name and first name, J_MEMO those periods, one a line,
//     J_TEXT1 the code, J_DATE1/2 the interruption's period); per replacement
//     of one of the member's assignments with fewer hours than it has, one
//     row of type 3 (J_INTEGER1 DO_ID, J_LONGTEXT1..3 office, subject and
//     training form, J_SHORTTEXT1/2 grade and form of education, J_DATE1/2
//     the replacement's period, J_FLOAT1..3 hours to replace, replaced and
//     not replaced). Needs the read right on TNietVervangenDOsForm.
// 363 "SES parameters": data [IS_ID, date]. Prepare computes the counts of
//     the institution's pupils on the date (class placement running on the
//     date) into SESBEREKENING, replacing its earlier computation: a pupil
//     of basic education (the institution's main structure starts with "1"
//     or "2") counts in nursery education (1) when he turns six after the
//     calendar year in which the school year starts, else in primary (2);
//     other institutions count secondary (13); each indicator of
//     LEERLINGSES adds a row 4 + 3 x level + indicator (level 0 nursery, 1
//     primary, 2 secondary; indicator 0 mother's education, 1 home
//     language, 2 school allowance). Execute replaces the job's rows with
//     the institution's computation for that date, not computing again:
//     summary rows 1 "Kleuteronderwijs", 2 "Lager onderwijs", 3
//     "Basisonderwijs" and 13 "Secundair onderwijs" (J_INTEGER1..3 the
//     three indicator counts, J_INTEGER4 the pupils, J_LONGTEXT1 the
//     heading) and per counted indicator a pupil row of types 4..12
//     (J_INTEGER1 LL_ID, J_LONGTEXT1/2 name and first name, J_SHORTTEXT1/2
//     class and class group). Needs the read right on one of the two SES
//     screens.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Beleidslijstjobs {

inline constexpr int JobOpvolgingVKA = 358;
inline constexpr int JobNietVervangenDOs = 396;
inline constexpr int JobSESParameters = 363;

QUMOSERVER_EXPORT void RegisterBeleidslijstJobs(TEmbeddedServer& server);

} // namespace Beleidslijstjobs

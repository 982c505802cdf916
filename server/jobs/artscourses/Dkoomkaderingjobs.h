#pragma once
// The two personnel documents of an arts school that the server computes:
// the staffing in teacher hours and the spending of the hour package.
//
// Job 283 "DKO berekening omkadering: uren-leraar": [SC_ID, SJ_ID, location
// factor "1", "1.05" or "1.4" (empty: "1")]. The option enrolments of the
// school's enrolments running on 1 February after the school year's code
// are grouped per domain (J_INTEGER1, the DKDO code row), grade (J_INTEGER2,
// the DKGR code row), structure part (the study direction of the
// administrative group) and administrative group. One detail row
// (J_TYPERECORD 1) per administrative group: J_LONGTEXT1 the group,
// J_SHORTTEXT1 the study direction's code, J_SHORTTEXT2 the factor,
// J_INTEGER3 the fundable options (fundability "02", "09"), J_INTEGER4 those
// fundable in another academy ("04"), J_FLOAT1 the number that counts (a
// pupil of another academy for one half), J_FLOAT2 the grade's coefficient
// (teacher hours per counted pupil, Omkaderingscoefficient), J_FLOAT3 the
// teacher hours (J_FLOAT1 x J_FLOAT2), J_FLOAT4 the number of the structure
// part within the grade (from 1), J_INTEGER5 the options with an exempted
// course line, J_INTEGER6 those with an admission condition, J_INTEGER7
// those of a short study direction ("K"), J_INTEGER8 and J_INTEGER9 the
// options of pupils who followed the same administrative group the school
// year before, with and without an exempted course line. One summary row
// (J_TYPERECORD 2) per structure part: J_INTEGER1, J_INTEGER2, J_FLOAT4 as
// its details, J_LONGTEXT1 the study direction, J_FLOAT3 the teacher hours
// of its details and J_FLOAT5 the hours available: J_FLOAT3 x the factor,
// rounded to four decimals. Record type 2 sorts before the details of the
// part when the rows are sorted on J_TYPERECORD descending.
//
// Job 271 "DKO Melding urenpakket": [SC_ID, document type 1, 2 or 4, date].
// The staff assignments (OPDRACHT) of the school running on the date, per
// staff member and the member he replaces:
// - type 1, the spending of the hour package: the assignments of a subject;
//   J_LONGTEXT1 the titular (the replaced member, else the member himself),
//   J_LONGTEXT2 the replacement, J_LONGTEXT3 / J_CURRENCY1 the subjects and
//   hours of grades 1 to 3, J_LONGTEXT4 / J_CURRENCY2 those of grade 4
//   (OP_GRAAD_FKP code "4");
// - type 2, temporary projects, ICT coordination and mentorship: the
//   assignments without subject that are no TAO assignment, J_LONGTEXT3 the
//   office, J_CURRENCY1 the hours;
// - type 4, administrative, educational-support and management staff: the
//   TAO assignments (OP_TAO "+"), J_LONGTEXT3 the office, J_CURRENCY1 the
//   hours.
// The row's J_TYPERECORD is the document type; hours transferred to the
// next school year (OP_DKOOVERDRACHT) come in a row of record type 3 beside
// it. Another document type is refused. Both jobs run under the read right
// of their screen.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;

namespace Dkoomkaderingjobs {

constexpr int JobOmkadering = 283;
constexpr int JobMeldingUrenpakket = 271;

// Teacher hours per counted pupil of a grade (its DKGR code).
SERVERJOBS_EXPORT double Omkaderingscoefficient(const QString& graad);
// The location factor of the job's text; 0 for a text that is none of
// "1", "1.05", "1.4" (empty: 1).
SERVERJOBS_EXPORT double Vestigingsfactor(const QString& tekst);

SERVERJOBS_EXPORT void RegisterDkoomkaderingJobs(TEmbeddedServer& server);

} // namespace Dkoomkaderingjobs

#pragma once
// Job 221 "Aantallen per activiteit": how many pupils and staff members of
// the chosen institutions have each chosen activity flag on (bit n-1 of
// IU_ACTIVITEITEN and DV_ACTIVITEITEN is flag n).
//
// Job data of 36 values: 0 the detail per regime (1 per regime without
// total, 2 per regime with a total, 3 none), 1 to 31 true for each flag to
// count, 32 the detail per class or grade (1 per class, 2 per grade, 3
// none), 33 whom to count (1 pupils, 2 staff, 3 both), 34 the work date, 35
// the mode:
// - 1 lists the institutions (but the unknown one) as rows of record type 1
//   (J_INTEGER1 the institution, J_BOOLEAN1 "-"; the screen ticks them
//   through "DSPJobInstellingen"), every earlier row of the job removed.
// - 2 counts for the ticked institutions, in the order of their codes: the
//   pupils with a career line in a class of the institution on the work
//   date (by regime, the career line's "REGI" parameter, and by class or
//   grade as asked) and the staff members whose service relation at the
//   institution runs on the work date. One row of record type 2 per group
//   (J_SHORTTEXT1 the institution's code, J_LONGTEXT1 its name, J_TEXT1
//   "Leerlingen" or "Personeel", J_TEXT2 the regime, J_TEXT3 the class or
//   grade, J_BIGINT5 the persons of the group, J_INTEGER1 to J_INTEGER20 and
//   J_BIGINT1 to J_BIGINT4 the counts of the chosen flags in their order); a
//   regime detail with total adds a row "Totaal" per institution. One row
//   of record type 3 holds the column captions (the first ticked
//   institution's names of the flags, "Vlag n" where it names none). At most
//   24 flags; none or more are refused.
// Cleaning with mode 1 removes every row of the job, with mode 2 only the
// counts and captions. The report reads the rows through
// "DSPJBActiviteitTotalen".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Activiteitjobs {

inline constexpr int JobActiviteiten = 221;
inline constexpr int ModusInstellingen = 1;
inline constexpr int ModusAantallen = 2;
inline constexpr int MaxKolommen = 24;
inline constexpr int RecordInstelling = 1;
inline constexpr int RecordAantal = 2;
inline constexpr int RecordKoppen = 3;

SERVERJOBS_EXPORT void RegisterActiviteitJobs(TEmbeddedServer& server);

} // namespace Activiteitjobs

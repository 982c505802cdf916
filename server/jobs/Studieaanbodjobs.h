#pragma once
// The jobs that carry an institution's classes and subject packages over
// to another school year, and fill a package from a subject group.
//
// 6 "Klas overdracht schooljaar" (edit right on TKlasOverdrachtForm) and
// 281 "Vakkenpakket Overdracht  schooljaar" (edit right on
//   TVakkenPakketOverdrachtForm): data [IS_ID, source SJ_ID, target SJ_ID, 1].
//   Prepare writes one row per class group (a class without groups: one row
//   for the class) or per package of the source year: J_BOOLEAN1 "-" (the
//   user's tick), J_BOOLEAN2 "+" when the row may be copied, J_LONGTEXT3 the
//   remark; job 6 J_INTEGER1 class, J_INTEGER2 class group, J_INTEGER3
//   institution, J_INTEGER4 package, J_TEXT1/J_LONGTEXT1 class code and
//   description, J_TEXT2/J_LONGTEXT2 group code and description; job 281
//   J_INTEGER1 package. Execute copies the ticked rows that may be copied
//   into the target year and fills J_INTEGER5 (new class or package),
//   J_INTEGER6 (new class group) and J_INTEGER7 (the target year's package
//   of the same code that the new group follows).
// 121 "Vakken van vakkenpakket opvullen uit vakkengroep" (edit right on
//   TVakkenPakketVakkenForm): data [VG_ID, VK_ID]; adds the group's
//   subjects that the package lacks, with their basic mark and hours.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Studieaanbodjobs {

inline constexpr int JobKlasOverdracht = 6;
inline constexpr int JobVakkenPakketOverdracht = 281;
inline constexpr int JobVakkenUitVakkenGroep = 121;

QUMOSERVER_EXPORT void RegisterStudieaanbodJobs(TEmbeddedServer& server);

} // namespace Studieaanbodjobs

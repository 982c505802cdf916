#pragma once
// Job 10 "Klassikaal wijzigen gegevens" (edit right on TWijzigKlassikaalForm):
// sets one field of the pupil, enrolment or career records of the pupils
// in the class groups ticked in the job's class-group list (job 13 rows of
// the same job id) on a date.
//
// Data: eight values, in the order [institution id, date, table ("leerling",
// "Inuit" or "Loopbaan"), field, new value, record choice (0 all records,
// 1 only empty fields, 2 only records holding the selection value),
// selection value, on ("Aan": true) for a flag bit]. For a flag field the
// new value is the mask: the bit alone to switch it on, every other bit of
// 7FFFFFFF to switch it off, and the record choice must be 0.
//
// Only what the class-wide change offers is accepted (Klassikaalvelden):
// one of the three tables, a field the data dictionary lists for it and
// the screen may offer, or a flag bit on offer; the value is bound as the
// field's kind of contents says (code and key ids as integers). Anything
// else is refused with a Dutch error and nothing changes.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Klassikaaljobs {

inline constexpr int JobKlassikaalWijzigen = 10;

SERVERJOBS_EXPORT void RegisterKlassikaalJobs(TEmbeddedServer& server);

} // namespace Klassikaaljobs

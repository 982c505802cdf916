#pragma once
// The jobs of withdrawing and enrolling pupils in group and of the list of
// an institution's current pupils.
//
// Jobs 1 and 22 also run for the screens that transfer pupils between
// institutions (edit right on TLeerlingInstJaarOverdrachtForm or
// TLeerlingOverdrachtBinnenSchooljaarForm); a row of record type 23 copies
// its remark to the transfer row J_INTEGER15 (see Jaaroverdrachtjobs.h).
//
// 1 "Uitschrijven in groep" (edit right on TUitschrijvenInGroepForm): the
//   screen appends one row per enrolment (J_INTEGER1 pupil, J_INTEGER3
//   institution, J_INTEGER6 enrolment, J_DATE3 the withdrawal date).
//   Execute (Null data): per row the enrolment ends on the date; careers
//   that begin after it are removed and a career running past it ends on
//   it. A row that cannot be carried out changes nothing and gets the
//   reason in J_LONGTEXT4.
// 22 "Leerlingen inschrijven in groep" (edit right on
//   TInschrijvenInGroepForm): rows of record type 2 (J_INTEGER1 pupil,
//   J_INTEGER3 institution, J_INTEGER11 language of enrolment, J_DATE4 the
//   date). Execute (Null data): per row the pupil is enrolled in the
//   institution's school from the date with the language, up to the day
//   before his next enrolment in that school (else 30/06/2999), which goes
//   into J_DATE5; a pupil enrolled there on the date already, or a row
//   without institution, gets a remark in J_LONGTEXT4 instead.
// 110 "Lijst aanmaken huidige leerlingen" (read right on
//   TOudLeerlingenForm): data [institution, date, 0]; rows of record type
//   0 with J_INTEGER1 the pupils enrolled in the institution's school on
//   the date (read by "DSPOudLeerlingen" to leave them out).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Groepsinschrijvingjobs {

inline constexpr int JobUitschrijvenInGroep = 1;
inline constexpr int JobInschrijvenInGroep = 22;
inline constexpr int JobHuidigeLeerlingen = 110;

QUMOSERVER_EXPORT void RegisterGroepsinschrijvingJobs(TEmbeddedServer& server);

} // namespace Groepsinschrijvingjobs

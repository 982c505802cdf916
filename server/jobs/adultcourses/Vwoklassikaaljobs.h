#pragma once
// The class-wise auxiliary jobs of adult education:
//
// Job 335 "VWO Klas herverdelen" (edit right on TVWOKlasHerverdelenForm),
// run without a job id. Data [institution, source class, destination
// class, the school enrolments (IU_ID) of the participants to move as an id
// list "3,17,42", 0]. Both classes must be classes of the institution and
// differ. Every running career (no stop date) of those participants in an
// organised module variant of the source class moves to the destination's
// organised module variant of the same module variant (else to the
// destination's only one): it gets that variant, its end, and as start the
// later of the variant's start and the enrolment date. Stopped careers and
// the attendance of the old lessons stay. A participant whose career finds
// no variant in the destination is left and named in a warning ("W...").
//
// Job 323 "VWO klassikaal wijzigen" (edit right on
// TVWOKlassikaalWijzigenForm). Data of seven values [institution, date,
// table, field, value, record choice (0 all, 1 only empty fields, 2 only
// records with the selection value), selection value].
// Prepare (table, field empty; value "-"): record type 1 of the job, one
// row per organised module variant of the institution's classes that run
// on the date (provider "DSPVWOKlasSelector"): J_INTEGER1 the class,
// J_INTEGER2 the organised module variant, J_BOOLEAN1 "-", J_TEXT1 and
// J_EXTRALONGTEXT1 the class's code and description, J_SHORTTEXT1 the
// sort key, J_SHORTTEXT2 and J_EXTRALONGTEXT2 the module's code and
// description.
// Execute: sets the field of the participant record ("leerling"), the
// school enrolment ("Inuit"), the career line ("VWOLOOPBAAN") or the
// enrolment moments ("OSPInschrijving") of the careers that run on the
// date in the ticked rows. Only the four tables and the fields the screen
// may offer are accepted (Vwoklassikaalvelden and the data dictionary);
// the value is bound by the field's kind; anything else is refused with a
// Dutch error and nothing changes.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoklassikaaljobs {

inline constexpr int JobKlasHerverdelen = 335;
inline constexpr int JobKlassikaalWijzigen = 323;

SERVERJOBS_EXPORT void RegisterVwoklassikaalJobs(TEmbeddedServer& server);

} // namespace Vwoklassikaaljobs

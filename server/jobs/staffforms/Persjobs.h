#pragma once
// The jobs that make the PERS forms of a staff member, as the PERS wizard
// and the group screens send them. Each makes, in one transaction, the
// form's header (PERS) under the id it is given, the document row that
// lists it among the institution's documents (INSTELLINGDOCUMENT), the
// record of its type and, unless the form asks for none, its detail rows
// filled from the staff member's records: the assignments and service
// interruptions to be reported on PERS forms (OP_INPERS, DO_INPERS). An id
// that exists already is refused.
//
// Job data: n + 7 values (0 to n + 6), the same first seven for every form:
// 0 the institution, 1 -1, 2 the id of the new form, 3 the form type (the
// ordinal of TPersType), 4 the staff member, 5 the mandated person's name
// (kept as the form's contact, at most 30 characters), 6 the validity date.
// Dates further on are 0 when none; ids -1 when none. Per job:
// 43 Pers 1, 53 Pers 11, 57 Pers 15, 58 Pers 16, 62 Pers 16bis, 59 Pers 17
//     (7 values): no values of their own. Pers 1 takes the staff member's
//     family, account and nationality and one service line per assignment
//     up to the validity date; Pers 11 his gender, birth and national
//     number; Pers 16 and 16bis the interruption that runs on the date.
// 44 Pers 2 (12 values): 7 the date of the previous notice, 8 weeks, 9 no
//     assignment lines, 10 main structure (-1 none), 11 the mentions (1
//     administrative group, 2 unit). Without 9 one line per assignment on
//     the validity date.
// 45 Pers 3 (9 values): 7 end date, 8 administrative state (0 none).
// 46 Pers 4 (12 values): 7 begin and 8 end of the period, 9 the previous
//     period, 10 the total of the previous period, 11 no details. The
//     details are the interruptions in the period, cut to it, with their
//     days.
// 47 Pers 5 (13 values): 7 skip the details, 8 and 9 the replacements'
//     staff ids, 10 administrative state, 11 main structure, 12 the
//     mentions. One line per assignment on the validity date.
// 48 Pers 6 (9 values): 7 the changes to report (their sum), 8
//     administrative state; the staff member's current values.
// 49 Pers 7, 50 Pers 8, 54 Pers 12 (8 values): 7 no details. Pers 7 lists
//     the staff of the institution placed at disposal (OP_TBSOB) on the
//     date; Pers 8 the staff member's assignments (own institution); Pers
//     12 makes its eight sections, the first with the assignments.
// 51 Pers 9, 52 Pers 10 (12 values): 7 no details, 8 function, 9 subject,
//     10 the date of the form this one follows, 11 -1. One line per
//     assignment of the function on the date.
// 55 Pers 13, 56 Pers 14 (9 values): 7 no details, 8 function (required).
//     One institution line per assignment of the function.
// 60 Pers 18, 63 Pers 19bis (9 values): 7 no details, 8 the start date.
//     Pers 18 lists the institution's Pers 8 forms valid from the start
//     date; Pers 19bis the assignments from it in the institution.
// 81 "Aanmaken Pers 16 tris" (7 values, type 15): a Pers 16 as job 58,
//     and a row of the job (J_INTEGER1 the form, J_INTEGER2 the staff
//     member) so that the prints of the run find the forms by job id.
// Each needs the edit right of the wizard's rights key (46 and 47 also the
// group screens'); bad data stops it with "Serverjob %d: ongeldige
// jobgegevens".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Persjobs {

inline constexpr int JobPers1 = 43;
inline constexpr int JobPers4 = 46;
inline constexpr int JobPers5 = 47;
inline constexpr int JobPers17 = 59;
inline constexpr int JobPers18 = 60;
inline constexpr int JobPers16bis = 62;
inline constexpr int JobPers19bis = 63;
inline constexpr int JobPers16tris = 81;

SERVERJOBS_EXPORT void RegisterPersJobs(TEmbeddedServer& server);

} // namespace Persjobs

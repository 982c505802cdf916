#pragma once
// Job 347 "VWO inschrijfwizard", the enrolment wizard of adult education.
//
// Prepare [mode, 0, LL_ID, amount, -1, -1, -1, -1, document from card]:
//     mode 0 prepares the participant: the job's participant row (record
//     type 0) is replaced by the stored participant's data (J_INTEGER1 the
//     participant's id; the columns the wizard's participant page edits).
//     An unknown participant leaves no row.
// Prepare [1, waiting-list processing 0/1, LL_ID, work date, -1 or empty,
//     waiting-list career or empty, empty, payment reference] (the
//     class-wise re-enrolment sends only the first four):
//     mode 1 prepares the courses (record type 1 rows, written by the
//     courses page) for the payment page: the amounts due (record type 4,
//     the official enrolment fee of each course row with a tariff that is
//     not on the waiting list: J_INTEGER4 0, J_INTEGER5 the tariff,
//     J_INTEGER6 the course row, J_INTEGER8 the organised module variant,
//     J_INTEGER9 the lesson periods, J_INTEGER10 the organised training
//     variant, J_CURRENCY1 the amount, J_CURRENCY2 the amount per period)
//     and the organised training variants of the rows (record type 5,
//     J_INTEGER5), both made anew; in waiting-list processing the course
//     rows without a waiting-list career get the one given.
// The rows are the session's own (provider "DSPIWCursist"). Execute carries
// the enrolment out (Vwoinschrijvingverwerkenjobs.h); registering 347
// registers job 338, the enrolment's invoice, with it.
//
// 317 "VWO Nakijken van voorvereisten voor een cursist" [participant id,
//     organised module variant ids joined by ", ", institution id, 0]: per
//     module variant of the text, in its order, the modules its module
//     requires (table VWOVOORVEREISTE, record type "4", of the institution's
//     school or of school 0) against the participant's passed
//     careers (evaluation result "GESLAAGD"): one row of record type 1 per
//     prerequisite not met (J_MEMO the reason), one of type 3 per
//     prerequisite met, or one of type 2 for a module without any.
//     J_INTEGER1 is the module variant, J_LONGTEXT1 its module code padded
//     to 8 characters, a space and the module's name (provider
//     "DSPIWVWOVoorvereistenCheck"). An id that is not a number refuses the
//     job data. Needs the edit right of the wizard.
// 317 [class ids, one per line; their organised module variant ids, one per
//     line in the same order; institution id; 1; from date; to date]: the
//     check of classes. Per class, in the order given, its participants
//     whose career in the variant runs in the range, against the
//     prerequisites of the module (record types "4", "5") and of the
//     school's module groups that hold it ("6", "7"): rows of type 1 (not
//     met) or 3 (met) per participant and prerequisite (J_INTEGER4 the
//     variant, J_INTEGER3 the participant, J_INTEGER2 his stay, J_LONGTEXT3
//     his name and birth date, J_INTEGER1 and J_LONGTEXT1 the module,
//     J_MEMO the required module or "groep" and the group), one of type 2
//     for a class whose module has none, one of type 4 for a class without
//     participants. A required group is met by any passed module of it.
//     Needs the read right of "TVWOControleVoorvereistenInGroepForm".
//
// The read-only provider "DSPGetSAIP" answers one row whose THEID is the
// next value of the generator GEN_SAIP: the number of a card sale.
//
// 415 "Raadpleeg uniek persoon Davinci" [database name, national number,
//     IS_ID, live]: the register is not reachable from the embedded server,
//     which refuses with "De raadpleging uniek persoon van Davinci is niet
//     beschikbaar op de ingebouwde server". A register would leave its answer
//     in J_MEMO of a row of the job (provider "DSPIWVWOSelectUP").

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoinschrijfwizardjobs {

inline constexpr int JobInschrijfwizard = 347;
inline constexpr int JobRaadpleegUniekPersoon = 415;
inline constexpr int JobVoorvereisten = 317;

SERVERJOBS_EXPORT void RegisterVwoinschrijfwizardJobs(TEmbeddedServer& server);

} // namespace Vwoinschrijfwizardjobs

#pragma once
// The server jobs of the Davinci screens of the adult-education structure:
// what an institution reported of its organised training variants,
// organised module variants and lessons, sending chosen ones again, and
// cancelling an organised module variant in Davinci record by record. The
// register's objects are the department-id records (DISCIMUSID) of the
// school: ID_TYPE 1001 an organised training variant (CIO_ID), 1002 an
// organised module variant (IMV_ID), 1003 a lesson (VWL_ID). The embedded
// server reaches no register: queued calls stay "X" (to send).
//
// 354 "VWO structuur synchronisatie met Davinci" [step 0..2, begin, end,
//     class or -1, errors only, institution].
//   Prepare writes one row per object of the step in scope (J_TYPERECORD
//     the step), each with J_BOOLEAN1 "-", J_BIGINT1 the department-id
//     record (none: empty), the status and error code of its last call
//     (J_SHORTTEXT3, J_SHORTTEXT2), the message and answer of that call
//     (J_EXTRALONGTEXT3 in steps 1 and 3, J_EXTRALONGTEXT2 in step 2;
//     J_MEMO) and J_INTEGER1 the record:
//     step 0: the institution's organised training variants that meet the
//       period; J_SHORTTEXT1/J_EXTRALONGTEXT1 code and description of the
//       training variant, J_DATE1/2 its period, J_TEXT1 the object's state
//       in words, J_SHORTTEXT4/J_EXTRALONGTEXT2 its Davinci location;
//     step 1: the organised module variants of the institution's classes
//       (of the class) that meet the period; J_TEXT3/J_EXTRALONGTEXT1 the
//       class, J_SHORTTEXT1/J_TEXT2 abbreviation and description,
//       J_LONGTEXT1 the lesson place, J_DATE1/2/3 period and registration
//       moment, J_TEXT1 the state in words;
//     step 2: the lessons of the class (every one), or without a class the
//       lessons of the institution's classes in the period; J_INTEGER2 the
//       object's state.
//     Errors only keeps the objects not created (state other than 3, or
//     none) and those whose last call failed (error code C, D, F or I, or
//     status R). Classes never to be reported (bit 25 of VWK_FLAGS) are
//     left out.
//   Execute queues, for every row marked "+", the registration call of the
//     step (1001, 1004, 1008) for an object not created yet (made first,
//     "Gepland voor creatie", when there is none) or the change call (1002,
//     1005, 1009) for a created one.
//   Rights: read (prepare) and edit (execute) on
//     TVWOStrucDavinciSynchronisatieForm.
// 393 "Rechtstreeks annulatie webservicecalls versturen naar davinci"
//     [institution, call type, database name, ID_ID, ID_DATA_FK, ID_TYPE,
//     first row of its kind "+"/"-", keep "+"/"-"]: queues the call that
//     cancels the department-id record (1034 a certificate 1011, 1027 a
//     participation 1006, 1023 a placement 1005 or 1010, 1010 a lesson
//     1003, 1006 the organised module variant 1002), which must be the
//     school's and of that kind, and plans it for deletion (4). Keep "+":
//     the school's record stays; for the variant "Klaar voor DaVinci" and
//     the class's "Inschrijven mag" (bit 11) are cleared. Keep "-": the
//     school's record is deleted (a placement: its career line, refused
//     while amounts to pay hang on it; the variant: with its remaining
//     lessons and materials, refused while career lines remain). The
//     database name is not used: the job works on the session's database.
//     A certificate (1011) with a call still to send (status "X", its
//     report to Davinci waiting) is left in place: nothing is queued or
//     deleted and the text result says so.
//   Rights: delete on TVWOAnnulatieStudiebewijzenForm for a certificate,
//     on TVWOIngModuleVariantForm for everything else.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwodavincistrucjobs {

inline constexpr int JobStructuurSync = 354;
inline constexpr int JobAnnulatieCalls = 393;

inline constexpr int IdTypeIngOpleidingsvariant = 1001;
inline constexpr int IdTypeIngModulevariant = 1002;
inline constexpr int IdTypeLes = 1003;
inline constexpr int IdTypeGetuigschrift = 1011;

SERVERJOBS_EXPORT void RegisterVwodavincistrucJobs(TEmbeddedServer& server);

} // namespace Vwodavincistrucjobs

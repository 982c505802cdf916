#pragma once
// The jobs of the HVN screens of adult education, on the HVN rows of a
// school (HVNAANMELDING):
//
// 333 "HVN status doorsturen" [action, 0, HA_ID, type or status id, date]:
//     the status change the centre sends HVN for one module. Action 4
//     refuses the placement (bit 0 of HA_FLAGS, the refusal type and the
//     conclusion date), 5 cancels the refusal (all three cleared), both
//     with the edit right on TVWOHVNAanmeldingenForm; 6 sets the placement
//     status with its date (the assignment date for "TOEGEWEZEN", the stop
//     date for "NT_TOEGEWEZEN" and "NT_INGESCHREVEN"), with the edit right
//     on TVWOHVNPlaatsingenForm. The embedded server reaches no HVN
//     service: it records the change on the row and sends nothing.
//     Action 2 [2, IU_ID, VL_ID, -1, 0, option "+"/"-"] takes a career line
//     off the waiting list of its module variant (delete right on
//     TVWOVerwerkWachtlijstForm): the line goes with what it owes, and with
//     option "+" its enrolment too when no other line, amount or payment
//     is left on it.
// 427 "HVN inschrijving verwijderen" [HA_ID (64-bit), database name]:
//     removes an enrolment HVN reported (a placement row); career lines
//     made from it keep their data and lose the link. Needs the delete right
//     on TVWOHVNInschrijvingenForm. The database name is only passed on:
//     the job works on the session's own database.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwohvnjobs {

inline constexpr int JobHVNStatus = 333;
inline constexpr int JobVerwijderHVNInschrijving = 427;

inline constexpr int ActieVerwijderWachtlijst = 2;
inline constexpr int ActieWeigerPlaatsing = 4;
inline constexpr int ActieAnnuleerWeigering = 5;
inline constexpr int ActiePlaatsingsstatus = 6;

SERVERJOBS_EXPORT void RegisterVwohvnJobs(TEmbeddedServer& server);

} // namespace Vwohvnjobs

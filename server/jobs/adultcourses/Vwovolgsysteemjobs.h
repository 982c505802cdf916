#pragma once
// The jobs of the adult-education follow-up system, on the assigned groups
// and participants of VWOLVSFAVOURITES (VLF_TYPE 2 and 1):
//
// 180 "Mijn leerlingen aanpassen" and 300 "Mijn groepen toekennen" keep
//     their data and their pupil work (Toegewezenleerlingenjobs); for an
//     adult-education institution (main structure 317 or 417) they fill the
//     participants' lists instead:
//     180 [U_ID, IS_ID, SC_ID, PS_ID, PS_ID, options, date, "", "", all]:
//         option 1 empties the login's participants of the school first,
//         32 adds the participants of his groups (the careers of a class's
//         module variants, or the career line itself) with the group's
//         roles, 16 looks at the date only (else at its school year). A
//         participant found again keeps his roles and gains the new ones;
//         his row points at his enrolment and career line (the list is
//         read into the adult-education model, TMijnVWOLeerlingen).
//     300 [U_ID, IS_ID, SC_ID, PS_ID, DV_ID, options, date, ""]: option 1
//         empties the login's groups of the institution, 2 adds the classes
//         of which he is a contact person that run on the date, each once,
//         with role 1.
//     U_ID -1: every login of a staff member in service in the institution
//     (in every adult-education institution with "all") on the date.
// 511 "Toekennen VWO Lesgever in Mijn Cursisten": job 180's values (U_ID
//     -1, the date 0 for today); fills every login's participants.
// 515 "Opvullen van de tabel VWOCURSISTINTERVENTIEUSER" [days]: removes
//     the unread marks of interventions older than the days (0 to 60).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwovolgsysteemjobs {

inline constexpr int JobVulMijnCursisten = 511;
inline constexpr int JobOngelezenInterventies = 515;

// Registers 511 and 515 and wraps the server's 180 and 300.
SERVERJOBS_EXPORT void RegisterVwovolgsysteemJobs(TEmbeddedServer& server);

} // namespace Vwovolgsysteemjobs

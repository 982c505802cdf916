#pragma once
// The jobs of the pupil file's characteristics tab and of the parent-website
// accounts.
//
// 357 "Onderhoud gebruikers website ouders": Prepare, with [false], lists the
//     parent accounts linked to no pupil; with [true] the parent accounts of
//     which no linked pupil is enrolled today. One row per account:
//     J_BOOLEAN1 "-" (tick to delete), J_LONGTEXT1 the full name,
//     J_LONGTEXT2 the login, J_INTEGER1 the account id. Execute deletes the
//     ticked accounts with their links and answers how many went. Needs the
//     edit right on TUsersWebForm (delete right to execute).
// 362 "Raadpleeg leerling kenmerken": queues a search of the pupil's
//     characteristics forms at the department (call type 204, status "X")
//     on the department id of the enrolment, sent in the name of the
//     institution's department contact. Data: [SC_ID, LL_ID, IU_ID, IS_ID].
//     Refused while such a call is still queued. Needs the edit right on
//     TLeerlingkenmerkenForm.
// 10357 sets the password of a parent-website account: data [U_ID,
//     password]. Only a salted hash is stored. Needs the edit right on
//     TUsersWebForm or TLeerlingGebruikersForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Leerlingdossierjobs {

inline constexpr int JobOnderhoudWebgebruikers = 357;
inline constexpr int JobZoekLeerlingkenmerken = 362;
inline constexpr int JobWebgebruikerWachtwoord = 10357;
inline constexpr int CallZoekLeerlingkenmerken = 204;

QUMOSERVER_EXPORT void RegisterLeerlingdossierJobs(TEmbeddedServer& server);

} // namespace Leerlingdossierjobs

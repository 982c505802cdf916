#pragma once
// The jobs that fill the assigned pupils ("Mijn leerlingen", MIJNLEERLING)
// and assigned groups ("Mijn groepen", MIJNGROEP) of staff members' logins.
//
// 180 "Mijn leerlingen vullen": data [U_ID, IS_ID, SC_ID, PS_ID, DV_ID,
//     options, date, distribution ids, role map, all institutions (may be
//     left out: not all)]. U_ID -1
//     fills the list of every login of a staff member in service in the
//     institution (every institution with "all") on the date. Options (bits):
//     1 clear the login's rows of the school first, 2 the pupils of the
//     classes where the staff member is a class contact person, each with
//     the role the role map ("type id=role id" lines) gives his contact
//     type, 8 the pupils he teaches in the institution's active
//     teaching-load distributions (those of the ids given, "3,17", when
//     given) with role 1, 32 the pupils of the login's own groups with the group's roles.
//     A pupil found again keeps his roles and gains the new ones; his row
//     points at his enrolment and career line on the date.
// 300 "Mijn groepen vullen": data [U_ID, IS_ID, SC_ID, PS_ID, DV_ID,
//     options, date, distribution ids]. Option 1 clears the login's groups
//     of the institution, 2 adds the classes where he is a class contact
//     person, 8 the classes of the pupils he teaches in the active
//     distributions (those given, when given); each class once, role 1.
// 448 "Mijn groepen vakleerkracht uit lesverdeling": data [IS_ID, all]; a
//     stored schedule of it is accepted and checked.
// A list of another login than the user's own needs the edit right on the
// screen of that list.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Toegewezenleerlingenjobs {

inline constexpr int JobMijnLeerlingen = 180;
inline constexpr int JobMijnGroepen = 300;
inline constexpr int JobMijnGroepenLesverdeling = 448;

QUMOSERVER_EXPORT void RegisterToegewezenleerlingenJobs(TEmbeddedServer& server);

} // namespace Toegewezenleerlingenjobs

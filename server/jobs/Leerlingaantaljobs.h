#pragma once
// The yearly pupil counts the school sends to the maker of the program.
//
// 107 "Aantal ingeschreven leerlingen op tellingsdatum": data [count date].
//     One job row (record type 0) per institution and main structure with
//     pupils enrolled on the date (a career line of the institution's school
//     running then, its administrative group's main structure): J_DATE1 the
//     date, J_TEXT1 the database name, J_INTEGER1 the database number (1),
//     J_SHORTTEXT1 the institution number, J_SHORTTEXT2 the main structure
//     code, J_INTEGER2 the number of pupils (each counted once),
//     J_LONGTEXT1 the institution's user name, J_LONGTEXT2 the official
//     name, J_LONGTEXT3 the school's e-mail address. Running it again
//     replaces the rows. Needs the edit right of "TGetLeerlingAantalForm".

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Leerlingaantaljobs {

inline constexpr int JobLeerlingAantallen = 107;
inline constexpr auto RightsKey = "TGetLeerlingAantalForm";

QUMOSERVER_EXPORT void RegisterLeerlingaantalJobs(TEmbeddedServer& server);

} // namespace Leerlingaantaljobs

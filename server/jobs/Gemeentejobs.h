#pragma once
// The job that adds a municipality abroad.
//
// 245 "Buitenlandse gemeente toevoegen": data [new id (drawn from
//     "DSPGemeente"), name, postcode, country id]. Adds the municipality
//     with the school's own record type "E" (the department's rows carry
//     "O"), the country's NIS code and the user's change stamps. A request
//     the user can put right (no name or postcode, a country that is no
//     foreign country of record type "O" or takes no new municipalities, a
//     postcode the country already has) adds nothing and answers "F"
//     followed by the reason; success answers an empty text. The enrolment
//     wizard's form [-1 or id, name, postcode, country id, country NIS
//     code] draws a new id for -1 and takes an empty postcode. Malformed data
//     or an id already in use raise. Needs the edit right on TGemeentenForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Gemeentejobs {

inline constexpr int JobBuitenlandseGemeenteToevoegen = 245;

QUMOSERVER_EXPORT void RegisterGemeenteJobs(TEmbeddedServer& server);

} // namespace Gemeentejobs

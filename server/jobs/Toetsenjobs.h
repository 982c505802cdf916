#pragma once
// The jobs of the tests of primary schools.
//
// 269 "Copieren van ingerichte leerdomeinen vanuit een leerjaar": data
//     [institution id, source grade, target grade], run without a job id.
//     Every set-up learning domain of the institution in the source grade
//     is copied into the target grade (type of quotation, letters,
//     appreciation, flags and order as they are) unless the target grade has
//     that official domain already; a domain whose learning area is not yet
//     set up in the target grade brings the area along (with its order).
//     Equal grades are refused. All in one transaction. Needs the insert right on TIngLeerDomeinForm (the
//     owner of the set-up domains).
//
// Deleting an official learning area that has domains or is set up, an
// official domain that is set up, or a set-up area that has set-up domains
// is refused with a message that says so.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Toetsenjobs {

inline constexpr int JobKopieerIngLeerdomeinen = 269;

QUMOSERVER_EXPORT void RegisterToetsenJobs(TEmbeddedServer& server);

} // namespace Toetsenjobs

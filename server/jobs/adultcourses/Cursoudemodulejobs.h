#pragma once
// The jobs of the older course-participant module (enrolments in schools,
// INUIT, and their enrolment moments, OSPINSCHRIJVING). Each answers an
// empty text on success or a text whose first character tells the client
// what to do with the rest: "E" an error, "W" a warning.
//
// 151 "OSP Stamboeknummer Toekennen" [IU_ID, 0] (edit right on
//     TCursistInuitForm): an enrolment without a register number gets the
//     number of an earlier enrolment of the participant in the same school,
//     else the next free seven-digit number of the school (one above the
//     highest). An enrolment that has a number keeps it. The write is one
//     of the enrolment, so the server's pupil edit rule applies to it.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Cursoudemodulejobs {

inline constexpr int JobStamboeknummerToekennen = 151;

SERVERJOBS_EXPORT void RegisterCursoudemoduleJobs(TEmbeddedServer& server);

} // namespace Cursoudemodulejobs

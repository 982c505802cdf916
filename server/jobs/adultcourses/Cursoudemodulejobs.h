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
// 191 "Nakijken van maximum factuur" [start date, OO_ID, LL_ID, SC_ID or
//     -1, OI_ID] (edit right on TCursistOSPInschrijvingenForm): the moment's
//     totals are read again from its amounts and payments, and its
//     correction ("Reeds betaald in zelfde opleiding") becomes what the
//     participant paid in his other moments of the same training (in that
//     school, when given) enrolled in the school year of the start date.
// 242 "OSP vervroegd uitschrijven" [OI_ID, date, delete 1/0, refund, P_ID
//     of the payment method or -1, M@trix reason or -1, funding or -1]:
//     with delete (only on the day of enrolment) the moment goes with its
//     curricula, amounts, payments and materials; otherwise its curricula
//     end on the date (no later than they ran), those ending before their
//     registration moment become "Niet financierbaar" and the others get
//     the funding and reason given, a refund is a negative payment, and the
//     moment is marked withdrawn early (bit 16).
// 243 "OSP klaswissel" [OI_ID, date, delete 1/0, new KL_ID, carried-over
//     amount, correction, P_ID or -1, OVI_ID or -1, participant amount per
//     period, CU_IDs as an id list text]: the curricula named end the day
//     before the date (or go, with delete), their enrolment fees (types 0
//     and 2) are carried over; every class unit of the new class gets a
//     curriculum from the date with its fees (periods x the exemption's
//     amount, 1.00 a period without exemption, plus the extra amounts) and
//     a correction is paid with the payment method. A full class is a
//     warning.
// Deleting an enrolment moment deletes its curricula (with their absences),
// amounts, payments and materials first.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Cursoudemodulejobs {

inline constexpr int JobStamboeknummerToekennen = 151;
inline constexpr int JobMaximumfactuur = 191;
inline constexpr int JobVervroegdUitschrijven = 242;
inline constexpr int JobKlaswissel = 243;
// Bit 16 of OI_FLAGS: the participant was withdrawn early.
inline constexpr int VlagVoortijdigUitgeschreven = 1 << 16;

SERVERJOBS_EXPORT void RegisterCursoudemoduleJobs(TEmbeddedServer& server);

} // namespace Cursoudemodulejobs

#pragma once
// The jobs behind the training-voucher summary statement of adult education.
//
// 366 "VWO opleidingscheques" [IS_ID, SC_ID, begin date, end date,
//     only not processed]: prepare writes the statement of the training
//     vouchers (payments with a voucher method: "OPLCHK", "OPLCHK_E",
//     "OPL.CHEQ+C" and every code beginning with "OPL.CHEQ") the
//     institution's enrolments at the school received in the period
//     (without the processed ones, bit 2 of the flags, when asked): record
//     type 0 one row per payment (J_LONGTEXT1/2 name and first name,
//     J_SHORTTEXT1 the school's institution number as the issuer knows the
//     centre, J_TEXT1 the voucher numbers, J_TEXT2 "Papier" or
//     "Elektronisch", J_INTEGER1 IU_ID, J_INTEGER2 LL_ID, J_INTEGER3 the
//     number of vouchers, J_INTEGER4 VWB_ID, J_CURRENCY1 the face value),
//     record type 1 one row per face value (J_CURRENCY1 the face value,
//     J_INTEGER1 the number of vouchers, J_CURRENCY2 their value). The face
//     value is the amount per voucher in whole euros (the amount itself for
//     an electronic voucher or a payment without a count). Cleaning drops
//     the rows.
// 385 "VWO Opleidingscheques: vlag verwerkt opzetten in groep" [ids], run
//     with job id -1: sets the processed flag (bit 2) of the voucher
//     payments whose ids the text lists ("3,17,42").

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoopleidingschequesjobs {

inline constexpr int JobOpleidingscheques = 366;
inline constexpr int JobVerwerkt = 385;

SERVERJOBS_EXPORT void RegisterVwoopleidingschequesJobs(TEmbeddedServer& server);

} // namespace Vwoopleidingschequesjobs

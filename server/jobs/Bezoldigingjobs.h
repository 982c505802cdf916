#pragma once
// The jobs of the staff remunerations.
//
// 150 "Vergoeding in groep": data of 20 values (bounds 0 to 19): 0 and 6
//     the institution id, 4 and 8 the paid date, 7 the remuneration type
//     (a "TPBZ" id), 10 the amount, 11 units, 12 days, 13 unit price,
//     14 remark, 15 and 16 begin and end date (0 when empty), 17 and 18 the
//     second and third amount of an expense allowance. Prepare lists one row
//     per service contract in the institution that runs on the begin date
//     (else the paid date, else today): J_INTEGER1 DV_ID, J_INTEGER2 PS_ID,
//     J_SHORTTEXT1 PS_CODE, J_LONGTEXT1 PS_NAAM, J_LONGTEXT2 PS_VOORNAAM,
//     J_TEXT1 PS_STAMBOEKNUMMER, the values to grant (J_FLOAT3 unit price,
//     J_FLOAT2 units, J_INTEGER5 days, J_FLOAT1 amount, J_FLOAT4 and J_FLOAT5
//     the second and third amount, J_DATE1 paid date, J_LONGTEXT3 remark,
//     J_DATE2 and J_DATE3 the period) and J_BOOLEAN1 "-", the tick the screen
//     sets through "DSPVergoedingInGroep". Execute gives every ticked row's
//     contract a remuneration of the type with the row's values (an expense
//     allowance the mention the contract already has in the payment year,
//     else the default "0" of "KEAW"); all or nothing. Needs the edit right
//     on TVergoedingInGroepForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Bezoldigingjobs {

inline constexpr int JobVergoedingInGroep = 150;

QUMOSERVER_EXPORT void RegisterBezoldigingJobs(TEmbeddedServer& server);

} // namespace Bezoldigingjobs

#pragma once
// 64 "Zoeken naar mogelijk aan te maken RLs": data [institution id, from,
//     to, type mask]; the mask holds bit value 2^(t-1) for RL type t (only
//     1, 2, 5, 6, 7, 8 and 9 are searched). For every staff member with an
//     assignment in the institution's school within the period and every
//     type in the mask, a row when the member has no RL document of that
//     type for the institution yet, or when the member's record changed
//     after the last one was made: J_INTEGER2 type, J_INTEGER3 staff id,
//     J_INTEGER4 institution, J_INTEGER5 last document (NULL when none),
//     J_LONGTEXT1 name and first name, J_LONGTEXT2 the reason, J_TEXT1 the
//     type as text, J_TEXT2 code, J_TEXT3 registration number, J_TEXT4 and
//     J_TEXT5 the last document's shipment status and reference, J_DATE1
//     the member's last change, J_DATE2 the last shipment, J_DATE3 the
//     proposed validity date (the start of the period, or the first
//     assignment's begin when later). A run replaces the rows of its id.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Mogelijkerljob {

inline constexpr int JobMogelijkeRL = 64;

SERVERJOBS_EXPORT void RegisterMogelijkeRLJob(TEmbeddedServer& server);

} // namespace Mogelijkerljob

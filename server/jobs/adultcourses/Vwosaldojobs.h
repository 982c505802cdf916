#pragma once
// The jobs behind the balance overviews and the accounting export follow-up
// of adult education.
//
// 318 "VWO Nakijken van maximum factuur" [BeginDatum, VO_ID, LL_ID, SC_ID,
//     VWI_ID], run without a job id: checks one enrolment against the
//     maximum invoice, the ceiling on the official enrolment fees a
//     participant pays for one training (VO_ID, -1 every training) in the
//     school year of the date at one school. The ceiling is the amount of
//     the database parameter "MAXFACT" (PARMTAB type "DBPAR", P_EXTRA),
//     300 without one. The official fees (amounts due of types 0, 3, 6 and
//     9) of the participant's enrolments at the school on careers of the
//     training in that school year, less the discounts (type 8) of his other
//     enrolments and the locked ones of this one, may not exceed the
//     ceiling: the enrolment's unlocked discounts are replaced by one
//     discount of what is above it (at most the enrolment's own official
//     fees), on its first career of the training; none when nothing is.
// 384 "VWO Opvolging referenties Tallix" [SC_ID, VP_ID, from, to, state
//     code, renumbering, state index, kind, without reference]:
//     prepare writes one job row per amount due (kind 0, record type 0) or
//     payment (kinds 1 and 2, record type 1) of the school (-1 every school)
//     and the location (-1 every location; the class's for an amount due,
//     the payment's own for a payment) dated in the period, unticked
//     (J_INTEGER1 the row's id). State code 1: rows neither ready nor
//     exported (export flag bits 0 and 1 clear), 3 ready (bit 0) and not
//     exported, 2 exported (bit 1). Kind 2 (lock without export) takes the
//     payments not locked yet. Payments: with "without reference" only
//     those without a reference, else only those with one.
//     Execute on the ticked rows: kind 0 with state index 0 sets them ready
//     (bit 0) and, with renumbering 1 or 2, gives the ticked amounts of each
//     enrolment that carry a reference the lowest or the highest of their
//     references; kind 1 with state index 0 sets the payments ready; kind 2
//     locks the payments (bit 1) without export.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwosaldojobs {

inline constexpr int JobMaximumFactuur = 318;
inline constexpr int JobOpvolgingExport = 384;
// The ceiling when the database has no parameter "MAXFACT".
inline constexpr double StandaardMaximumFactuur = 300.0;

SERVERJOBS_EXPORT void RegisterVwosaldoJobs(TEmbeddedServer& server);

} // namespace Vwosaldojobs

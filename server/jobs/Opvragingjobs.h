#pragma once
// Job 207 "Opvraging facturen en betalingen": the school years of one
// pupil or staff member with what was invoiced, what was paid and the
// running balance, for the invoices and payments per person.
//
// Job data of 5 values: 0 the person's id, 1 name, 2 first name, 3 the
// party kind ("L" pupil, "P" staff member), 4 the record type of the rows
// (1).
// - Execute: one job row per school year in which the person has an
//   invoice or credit note of a sales book or a payment line: J_TEXT3 the
//   school year (the year of 1 September), J_CURRENCY1 the invoiced total,
//   J_CURRENCY2 the paid total, J_CURRENCY3 the balance of this and every
//   earlier year, J_INTEGER2-5 the period numbers (year × 12 + month) from
//   September to August, J_INTEGER1 and J_INTEGER6 the person's id, J_TEXT1
//   and J_TEXT2 the name and first name; read through "DSPJBSchooljaren".
// - Clean: removes the job's rows.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Opvragingjobs {

inline constexpr int JobOpvraging = 207;

// The school year a period number (year × 12 + month) lies in: September
// starts it.
QUMOSERVER_EXPORT int SchooljaarVanPeriode(int periode);

QUMOSERVER_EXPORT void RegisterOpvragingJobs(TEmbeddedServer& server);

} // namespace Opvragingjobs

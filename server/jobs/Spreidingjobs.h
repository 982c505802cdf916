#pragma once
// Job 216 "Opbouw betaalplan": the rows of the prints of a pupil's spread
// payments.
//
// Job data of 11 values: 0 a date (now), 1 to 5 the numbers 0, 6 the plan
// (-1 none), 7 the book (DB_ID), 8 the pupil (LL_ID), 9 the work date, 10
// the mode.
// - Execute, mode 1 (build a plan's instalments): 0 the start date, 1 the
//   period in days, 2 in months (exactly one of them above 0), 3 the number
//   of instalments, 4 the advance and 5 the total to spread (euros), 6 the
//   plan. The plan's instalments are replaced: the advance (in whole cents,
//   at most the total) is the first when there are two or more, the rest is
//   spread evenly in cents over the others and the last takes what rounding
//   leaves; the first falls on the start date, each next one the period
//   later; each keeps the balance left after it. Needs the insert right of
//   the instalments (TfBetaalplanDetailForm).
// - Execute, modes 2, 3 and 5 (the plan's proposal, confirmation and change
//   of study direction prints): one row of record type 2 per instalment of
//   plan 6 of pupil 8 in date order, J_INTEGER1 its number, J_INTEGER2 the
//   mode, J_TEXT1 the book code, J_LONGTEXT1 the pupil's name, J_LONGTEXT2
//   the paying party's name, J_DATE2 and J_DATE3 the plan's dates, J_MEMO
//   its text, J_DATE1, J_CURRENCY1 and J_CURRENCY2 the instalment's date,
//   amount and balance, J_CURRENCY3 the plan's total; read through
//   "DSPJobDataBetaalplan".
// - Execute, mode 4 (school-cost settlement): one row of record type 4 per
//   invoice or credit note of the pupil in the books of the book's main
//   group (and its part account, when the dossier uses part accounts):
//   J_TEXT1 the book code, J_INTEGER1..3 year, month and number, J_DATE1 the
//   date, J_LONGTEXT1 the pupil's name and first name, J_CURRENCY1 the
//   total, J_CURRENCY2 what is paid on it, J_CURRENCY3 what is open; read
//   through "DSPJobDataVerrekening". Other modes are refused.
// - Clean: removes the job's rows.
// Needs the read right of the pupils of a book (ToLLDBForm).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Spreidingjobs {

inline constexpr int JobBetaalplan = 216;
inline constexpr int ModeOpbouw = 1;
inline constexpr int ModeVoorstel = 2;
inline constexpr int ModeBevestiging = 3;
inline constexpr int ModeVerrekening = 4;
inline constexpr int ModeStudierichting = 5;
inline constexpr int TypeRecordBetaalplan = 2;
inline constexpr int TypeRecordVerrekening = 4;
inline constexpr const char* Rights = "ToLLDBForm";
inline constexpr const char* RightsDetail = "TfBetaalplanDetailForm";

QUMOSERVER_EXPORT void RegisterSpreidingJobs(TEmbeddedServer& server);

} // namespace Spreidingjobs

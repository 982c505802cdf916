#pragma once
// Job 216 "Opbouw betaalplan": the rows of the prints of a pupil's spread
// payments.
//
// Job data of 11 values: 0 a date (now), 1 to 5 the numbers 0, 6 the plan
// (-1 none), 7 the book (DB_ID), 8 the pupil (LL_ID), 9 the work date, 10
// the mode.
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
inline constexpr int ModeVerrekening = 4;
inline constexpr int TypeRecordVerrekening = 4;
inline constexpr const char* Rights = "ToLLDBForm";

QUMOSERVER_EXPORT void RegisterSpreidingJobs(TEmbeddedServer& server);

} // namespace Spreidingjobs

#pragma once
// Job 218 "Horizontale ingave leveringen": the quantities of many
// identifications, articles and delivery dates of one delivery book and
// account period at once, as one deliveries stream (Bleveringen.h) in the
// job's row of record type 6 (JOBDATA job type 218, J_MEMO: the stream in
// base64).
//
// Job data of 9 values: 0 the delivery book, 1 the main group (not read),
// 2 the account period, 3 and 4 the first and last delivery date, 5 the
// order of the identifications (0 group, sort name and first name; 1
// group, class number, sort name and first name; 2 sort name and first
// name), 6 the order of the columns (0 per date every article, 1 per
// article every date), 7 the identification type, 8 the value 1. The book
// and the account period come as numbers or as their text.
// - Prepare writes one delivery: the chosen articles of job 217's rows
//   (same job id) with their price, and the chosen identifications of job
//   202's rows in the order, each with one quantity per column: the line
//   of that article and date in the identification's documents of the
//   book and account period (its id and quantity; 0 and 0 when none) and,
//   for pupils, the collected codes of the morning and afternoon of that
//   date (LEERLINGAFWEZIGHEID).
// - Execute reads the stream row back and, for every identification marked
//   modified, turns each changed quantity into its line in one
//   transaction: a line gets the new quantity and amount, a quantity 0
//   removes it, a new quantity without a line becomes a line of line type
//   "6" in the identification's open document of the month (made where
//   there is none); the documents' totals follow. An invoiced or closed
//   line that would change, a new line in a locked month or account
//   period, and a line or identification the job did not prepare refuse
//   the whole write.
// Prepare needs the read right of the document fiche (TfDDocSCvForm),
// execute the edit right of the detail lines (TfDDetSCvForm).
//
// Provider "DSPJBLeveringen" (J_JOBID, J_TYPERECORD; J_MEMO editable).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Horizontaleleveringjobs {

inline constexpr int JobHorizontaleIngave = 218;
inline constexpr int RecordStroom = 6;
inline constexpr const char* LijnVastRefused =
    "Een gefactureerde of afgesloten levering kan niet gewijzigd of verwijderd worden.";
inline constexpr const char* PeriodeRefused =
    "In een vergrendelde periode of rekeningperiode kunnen geen leveringen toegevoegd worden.";
inline constexpr const char* StroomRefused = "De gegevensstroom van de leveringen hoort niet bij deze ingave.";

SERVERJOBS_EXPORT void RegisterHorizontaleleveringJobs(TEmbeddedServer& server);

} // namespace Horizontaleleveringjobs

#pragma once
// The accounting totals and the outstanding amounts per detail book of one
// main group, kept as the rows (JOBDATA) of two jobs that share the
// screen's job id.
//
// Job 214 "Berekening boekhoudkundige totalen". Job data of 11 values: 0 the
// main group, 1 and 2 the year and code of the first account period, 3 and
// 4 those of the last, 5 the number of leading positions of the book code
// that group books together (0: every book apart, 99: all books as one),
// 6 the grouping (0 the general-ledger account of the rubric, 1 the
// rubric), 7 the caption of the group of lines without ledger account or
// rubric, 8 and 9 the payments of social intervention and of doubtful
// debtors (0 included, 1 left out), 10 the action.
//   Action 1 lists the invoice, credit-note and financial books of the main
//   group (record type 1: J_INTEGER1 book, J_TEXT1 code, J_LONGTEXT1
//   description, J_TEXT2 sales or purchase, J_TEXT3 book type, J_BOOLEAN1
//   "-"; read and ticked through "DSPBkh").
//   Actions 2 and 4: the sales, the detail lines of the invoices and credit
//   notes of the ticked books in the account periods from the first to the
//   last (year, then code), per book group, account period and ledger
//   account or rubric. Actions 3 and 5: the payments, the lines of the
//   ticked financial books allocated to an invoice or credit note of those
//   account periods, per book group, month of the payment and ledger
//   account or rubric, each spread over the document's lines by their
//   share; payments of kind "SOC" (social intervention) and "DUB" (doubtful
//   debtors, both codes of type "PAYM") are left out on request. Actions 4
//   and 5 put every book in one group "Alle detailboeken".
//   Record type 2, one row per total: J_TEXT1 the book group, J_INTEGER1 and
//   J_INTEGER2 the year and month (sales: the account period's year and 0),
//   J_TEXT2 the period's text (the account period's code, or "yyyy-mm"),
//   J_TEXT3 the ledger account or rubric code, J_LONGTEXT1 its description,
//   J_CURRENCY1 the amount; read through "DSPJBBkhTotalen". Each run
//   replaces the totals of the run before and keeps the book list; a clean
//   removes every row.
//
// Job 220 "Openstaande per detailboek". Job data of 8 values: 0 and 1 the
// first year and month (year 0, month 1: every earlier period), 2 and 3 the
// last, 4 the account period (-1 any), 5 true when only the payments of
// the periods count, 6 the main group, 7 the report: 1 per book, 2 per
// document, 3 per book and rubric, 4 per rubric. The invoices and credit
// notes of the books ticked in job 214 (same job id) in those periods, less
// the payments allocated to them; documents with nothing open are left
// out. Record type 2, one row per book, document or rubric: J_TEXT1 the
// book, J_LONGTEXT1 its description or the name, J_TEXT2 the rubric code,
// J_LONGTEXT2 its description, J_INTEGER1 to 3 year, month and document
// number, J_DATE1 the date, J_CURRENCY1 to 3 total, paid and open;
// through "DSPJBSaldo". Per rubric the open amount of a document is spread
// over its lines; what was paid beyond the total goes to the rubric
// "Extra". Warnings (reports 3 and 4) through "DSPErrJobData": record type
// 3 a document whose lines do not add up to its total (J_CURRENCY1 the
// difference), record type 4 a document paid beyond its total (J_CURRENCY1
// the extra); J_TEXT1 book, J_INTEGER1 to 3 year, month, document.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Boekhoudjobs {

inline constexpr int JobBoekhoudTotalen = 214;
inline constexpr int JobOpenstaande = 220;
inline constexpr int WaardenTotalen = 11;
inline constexpr int WaardenOpenstaande = 8;
inline constexpr int ActieBoeken = 1;
inline constexpr int RecordBoek = 1;
inline constexpr int RecordTotaal = 2;
inline constexpr int RecordSomVerschil = 3;
inline constexpr int RecordExtraBetaald = 4;

QUMOSERVER_EXPORT void RegisterBoekhoudJobs(TEmbeddedServer& server);

} // namespace Boekhoudjobs

#pragma once
// Job 223 "Fiscaal attest opvang": the childcare attests of a main group.
//
// Job data of 42 values: 0 and 1 the first year and month, 2 and 3 the last,
// 4 the main group, 5 to 10 the article characteristics that mark care
// (AR_CHARACTERISTIC, empty texts are skipped), 11 the maximum day rate in
// cents (0: the legal maximum of the period's first day), 12 and 13 the
// control-list switches (true: with the care days of children of 14 or
// older, with the lines of invoices not yet paid in full), 14 the attest part, 15 to 22 the manual periods
// (from, to, four times), 23 to 26 their days, 27 to 30 their day rates,
// 31 to 34 their amounts, 35 the manual total, 36 the child (-1 all), 37 its
// sort name, 38 the work date, 39 the action, 40 the average amount per day
// and 41 the maximum amount ("-1" when not used).
//
// Action 1 lists the detail books of the main group (record type 1,
// J_INTEGER1 book, J_TEXT1 code, J_LONGTEXT1 description, J_TEXT2 sales or
// purchase, J_TEXT3 book type, J_BOOLEAN1 "-"; read through "DSPBkh"); its
// clean removes every row of the job. Actions 2 to 6 compute, from the ticked books, one attest
// row per child and payer (record type 2): the invoice lines of the sales
// books in the period whose article has one of the characteristics, the
// payments of the ticked financial books allocated to those invoices, per
// quarter a care period (J_DATE3 to J_DATE10, J_BOOLEAN1 to 4) with its days
// (J_INTEGER11 to 14), day rate (J_CURRENCY... as text J_SHORTTEXT1 to 4)
// and amount received (J_TEXT1, J_TEXT2, J_TEXT4, J_TEXT5), capped by the
// day rate; the attest number J_INTEGER3 (VOLGNR), J_INTEGER2 the child,
// J_LONGTEXT1 and J_TEXT3 the payer's name and first name, J_LONGTEXT2 the
// payer's mail address, J_BOOLEAN5 "+" when the payer gets the attest by
// mail, J_TEXT6 the class group, J_CURRENCY1 invoiced, J_CURRENCY2 paid.
// The control lists (actions 2 to 4) leave out, unless their switches say
// otherwise, the days on which the child was 14 or older and the lines of
// invoices whose payments in the ticked financial books do not reach their
// total; a child without lines left has no row.
// Action 6 takes the manual periods for the one child instead. A clean with
// action 2 or 5 removes those rows and keeps the book list.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Opvangattestjobs {

inline constexpr int JobOpvang = 223;
inline constexpr int Waarden = 42;
inline constexpr int ActieBoeken = 1;
inline constexpr int RecordBoek = 1;
inline constexpr int RecordAttest = 2;

SERVERJOBS_EXPORT void RegisterOpvangattestJobs(TEmbeddedServer& server);

} // namespace Opvangattestjobs

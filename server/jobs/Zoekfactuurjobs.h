#pragma once
// Job 270 "Openstaande facturen": the invoice search of the payment
// booking. The documents of the sales invoice and credit-note books of a
// main group that match the search become rows of the caller's job
// (JOBDATA, job type 270), unticked, for the caller to read the ticked ones.
//
// Job data of 22 values: 0 to 2 parts of the name, first name and mother's
// or partner's name, 10 to 13 of the street, postcode, municipality and
// bank account (parts of texts, any case; empty for any), 3 the book (-1
// any; only books of the main group 19 whose bank account is 20 or, with
// 20 -1, any), 4 and 5 the first and last period as 12 x year + month (-1
// no limit), 6 the document number (-1 any), 7 open documents only, 8 and
// 9 the range of the total (both 0: any), 14 to 18 the populations
// searched (pupils, staff, CVO and VWO participants, arts-school pupils),
// 21 not read.
//
// Rows: J_SHORTTEXT1 book code, J_INTEGER1 to 3 year, month and number,
// J_INTEGER4 the document, J_INTEGER5 the identification, J_INTEGER6 the
// book, J_CURRENCY1 paid (the payment lines allocated to it), J_CURRENCY2
// total, J_CURRENCY3 the difference (still to pay), J_SHORTTEXT2 the
// identification type, J_TEXT1 to J_TEXT8 name, first name, street,
// number, box, postcode, municipality and bank account, J_LONGTEXT1 the
// mother's or partner's name, J_BOOLEAN1 "-". Clean removes the job's
// rows. Needs the read right of the document fiche (TfDDocSCvForm).
//
// Providers "DSPZoekFactuur3" (the rows, J_BOOLEAN1 editable),
// "DSPZoekFactuur4" (the ticked rows) and "DSPDetailboekSel4" (the books
// the search offers).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Zoekfactuurjobs {

inline constexpr int JobZoekFactuur = 270;

QUMOSERVER_EXPORT void RegisterZoekfactuurJobs(TEmbeddedServer& server);

} // namespace Zoekfactuurjobs

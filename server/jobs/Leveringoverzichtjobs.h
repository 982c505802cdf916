#pragma once
// Job 309 "Afdruk leveringen per rekeningperiode": the overview of the
// deliveries of one delivery book per identification, kept as the job's
// rows (JOBDATA, job type 309). Record type 1, one row per identification
// with deliveries in the choice: J_INTEGER1 the identification, J_TEXT1 its
// type, J_LONGTEXT1 its class group on the work date (empty when none),
// J_LONGTEXT2 and J_LONGTEXT3 its name and first name, J_INTEGER2 the pupil
// address the overview goes to (J_INTEGER3 the staff address), J_CURRENCY1
// the total of its deliveries, J_CURRENCY2 what it paid on the invoices of
// the account period (with value 7), J_CURRENCY3 its balance in the book's
// main group (with value 12), J_INTEGER4 and J_LONGTEXT4 the extra message
// and its text, J_DATE1 the print date. Record type 2, the lines under it:
// J_INTEGER1 the identification, J_DATE1 the delivery date (empty per
// article), J_TEXT1 the article code, J_LONGTEXT1 the description,
// J_CURRENCY1 to 3 quantity, unit price and amount, J_INTEGER2 the order.
//
// Job data of 15 values: 0 the book type, 1 the book, 2 and 3 from year and
// month, 4 and 5 to year and month, 6 the account period (-1 every one), 7
// the paid total wanted, 8 the grouping code (1 per detail line, 2 per
// article), 9 the extra message (-1 none), 10 the work date, 11 the print
// date, 12 the balance wanted, 13 always 1, 14 only the pupils enrolled on
// the work date. The overview goes to the address of the latest delivery
// that names one, else to the official address. Clean removes the rows.
// Needs the read right of the document fiche (TfDDocSCvForm).
//
// Providers "DSPSelectMailLev" (the identifications with their addresses
// and mail preferences), "DSPLevPerRekening" and "DSPLevPerRekeningLijnen"
// (the rows the print reads).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Leveringoverzichtjobs {

inline constexpr int JobLeveringen = 309;
inline constexpr int RecordIdentificatie = 1;
inline constexpr int RecordLijn = 2;

QUMOSERVER_EXPORT void RegisterLeveringoverzichtJobs(TEmbeddedServer& server);

} // namespace Leveringoverzichtjobs

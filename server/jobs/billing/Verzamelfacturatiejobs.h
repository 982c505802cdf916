#pragma once
// Job 203 "Voorbereiding facturen": collective invoicing from deliveries.
// For every identification of the run one new document in the target book
// from its deliveries of the months (and account period) not yet
// processed, all in one transaction.
//
// Job data of 24 values: 0 the delivery book, 1 and 2 from year and month,
// 3 and 4 to year and month, 5 the account period (-1 every one), 6 the
// target book, 7 its type, 8 and 9 year and month of the new documents, 10
// their date, 11 the first number, 12 the order (0 per group and sort name,
// 1 per group and code, 2 per sort name, 3 per code), 13 the target group
// (-1 none, not read: job 202 applied it), 14 the identification type, 15
// to 17 whether lines of type 3 (text), 4 (subtotal) and 5 (blank) are
// taken over, 18 the work date (the group of a pupil outside a selection:
// his class group then), 19 only current pupils (not read), 20 selective
// (0: only the identifications ticked in job 202's rows of the same job
// id; 1: all), 21 a series (not read), 22 the due date, 23 not read.
//
// The documents are numbered on from the first number in the chosen order;
// each gets the date, due date, structured payment message, the period's
// account period (or the delivery's) and the total of its lines. The lines
// are those of the deliveries in the order of date, delivery and serial,
// each linked to its delivery (CDD_COMMDOCUMENT2_FK), so the delivery is
// processed. A locked period of the target book and a number already used
// are refused. The result text is the number of documents made. Needs the
// insert right of the document fiche (TfDDocSCvForm).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Verzamelfacturatiejobs {

inline constexpr int JobVoorbereidingFacturen = 203;
inline constexpr const char* Rights = "TfDDocSCvForm";

SERVERJOBS_EXPORT void RegisterVerzamelfacturatieJobs(TEmbeddedServer& server);

} // namespace Verzamelfacturatiejobs

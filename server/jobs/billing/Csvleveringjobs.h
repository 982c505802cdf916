#pragma once
// Job 402 "Inlezen leveringen vanuit CSV bestand": the rows of a delivery
// file read on the client become delivery lines of one article.
//
// Job data of 11 values: 0 the delivery date, 1 the rows (each an array of
// 5: the id of the pupil or staff member as text, LL_ID or PS_ID by the
// book's identification type; the line amount in euros; the quantity, a
// whole number; the unit price in euros; the extra description), 2 the
// value 5, 3 the delivery book, 4 and 5 the booking year and month as
// text, 6 0, 7 the book's number, 8 the account period, 9 the article,
// 10 3. Every row becomes one line of the article in the identification's
// open document of the book, account period and booking month (made where
// there is none, as job 211 makes it): line type "7" with the description
// when it is filled, else "6"; all in one transaction, the documents'
// totals following. A row whose id names nobody of the book's kind is not
// made: it is kept as a job row of record type 1 (J_INTEGER1 the row's
// 0-based index, J_LONGTEXT1 the reason), read through
// "DSPLevCSVNietVerwerkt" until the job is cleaned. Refused as a whole for
// a book that is not of pupils or staff, and for a booking month the book
// is locked up to or a locked account period. Needs the edit right of the
// detail lines (TfDDetSCvForm).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Csvleveringjobs {

inline constexpr int JobCsvLeveringen = 402;
inline constexpr int RecordNietVerwerkt = 1;
inline constexpr const char* BoekRefused =
    "Serverjob 402: de import kan enkel in een detailboek van leerlingen of personeel.";
inline constexpr const char* OnbekendeLeerling = "Er is geen leerling met id %1.";
inline constexpr const char* OnbekendPersoneelslid = "Er is geen personeelslid met id %1.";

SERVERJOBS_EXPORT void RegisterCsvleveringJobs(TEmbeddedServer& server);

} // namespace Csvleveringjobs

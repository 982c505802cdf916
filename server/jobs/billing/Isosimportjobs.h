#pragma once
// Job 226 "Import Isos", the rows read from a file on the client and passed
// on to the server by kind: 2 the Isos deliveries, 7 the Dom'80 migration
// file; another kind is refused.
//
// Kind 2, the Isos deliveries: job data of 11 values: 0 the delivery date,
// 1 the records (each an array of 2: the pupil's identification number as
// text, LL_ID; the amount in euros), 2 the kind, 3 the delivery book, 4 and
// 5 the booking year and month as text, 6 0, 7 the book's number, 8 the
// account period, 9 the article, 10 1. Every record becomes one line of
// the article (line type "6", quantity 1, price and amount the record's
// amount, delivered on the date) in the pupil's open document of the book,
// account period and booking month (made where there is none, as job 211
// makes it), all in one transaction; the documents' totals follow. Refused
// for a book that is not of pupils, a booking month the book is locked up to
// or a locked account period, and an identification number that names no
// pupil. Needs the edit right of the detail lines (TfDDetSCvForm).
//
// Kind 7: job data of 11 values: 0 the day (a whole-day date number), 1 the rows
// (each an array of 7 texts), 2 the kind, 3 -1, 4 "2999", 5 "12", 6 to 9 -1,
// 10 2.
//
// Kind 7, the Dom'80 migration file: a row whose positions 0 and 1 are
// empty is the creditor row, position 2 its 11-digit Dom'80 identification;
// every other row is a migration: 0 the IBAN, 1 the debtor's 12-digit
// domiciliation number, 2 the BIC, 3 to 6 the bank's texts. The creditor
// row names the SEPA creditor (SH_IDENTIFICATIEDOM80); each migration
// marks that creditor's mandates with the domiciliation number whose next
// collection is the first as "Migratie melden". Refused when no creditor
// carries the file's identification. Needs the edit right of the import
// screen (TImpDom80Form).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Isosimportjobs {

inline constexpr int JobImportIsos = 226;
inline constexpr int KindIsos = 2;
inline constexpr int KindDom80 = 7;
inline constexpr const char* EnkelLeerlingen = "Serverjob 226: de import van Isos kan enkel in een detailboek van leerlingen.";
inline constexpr const char* OnbekendeLeerling = "Serverjob 226: er is geen leerling met identificatienummer %s.";
inline constexpr const char* Dom80Rights = "TImpDom80Form";

SERVERJOBS_EXPORT void RegisterIsosimportJobs(TEmbeddedServer& server);

} // namespace Isosimportjobs

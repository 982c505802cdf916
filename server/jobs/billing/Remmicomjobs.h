#pragma once
// Job 463 "Import betalingen": the payments of a collection service's file
// booked in a financial detail book against the invoices of an invoice book.
//
// Job data of 4 values: 0 the payment book (DB_ID of a book of type "9"),
// 1 the file's name without its folder, 2 the file's bytes packed two to a
// character (a text of as many characters as the file has bytes; its
// UTF-16LE storage begins with the bytes in file order), 3 the invoice book
// (type "5"). The bytes are read as 40-character records ended by LF
// (TBetaling); a file with any unreadable record is refused whole. Every
// record names its invoice by document number (CD_DOCUMENT) or, when no
// invoice of the book carries that number, by structured message (CD_OGM);
// a record that names none refuses the file. The payments become one
// payment document per month of receipt in the payment book, numbered after
// the book's last of that year, dated the last day of receipt of the month,
// described "Remmicom " + the file name; each line pays its invoice's
// customer the received amount (negative with sign "-") on the day of
// receipt. Refused in a month up to which the payment book is locked.
// Needs the insert rights of payment documents and their lines (TfDFinForm,
// TfDFinDetForm).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Remmicomjobs {

inline constexpr int JobImportBetalingen = 463;
inline constexpr const char* FoutiefBestand = "Het betalingsbestand bevat fouten.";
inline constexpr const char* GeenFactuur =
    "Serverjob 463: geen factuur in het detailboek met documentnummer %s of gestructureerde mededeling %s.";

SERVERJOBS_EXPORT void RegisterRemmicomJobs(TEmbeddedServer& server);

} // namespace Remmicomjobs

#pragma once
// Job 213 "Export facturen": the booking lines of the invoices or credit
// notes of one sales detail book in one account period, for the accounting
// exports to write. Every run first drops the rows of the caller's job.
//
// Job data of 13 values: 0 the book id and 1 the account period id (as
// text or number), 2 the customer code of pupils (0 the record id, 1 the
// register number), 3 a tag added to the customer code, 4 the journal code
// (not read), 5 the lines (0 one per rubric, 1 one for the total, 2 one
// per article line), 6 the default revenue account (-1 none), 7 the
// default analytic code, 8 the kind of customer ("L" or "P"), 9 the book's
// type ("5" or "6"), 10 the work date, 11 the number 1 (not read), 12 the
// place of the tag (0 before the code, 1 after it).
//
// Rows (J_TYPERECORD 1), consecutive per document and in J_ID order:
// J_INTEGER1 to 3 year, month and number, J_INTEGER4 the counter account,
// J_INTEGER5 the document, J_INTEGER6 the staff member of a staff customer,
// J_INTEGER7 the customer's id, J_INTEGER8 the rubric, J_DATE1 to 3 the
// document, due and delivery dates, J_TEXT1 the structured message,
// J_SHORTTEXT1 the customer code (cut to 10), J_CURRENCY1 the amount (the
// unit price for article lines), J_CURRENCY2 the document total,
// J_CURRENCY3 to 5 quantity, discount and line total of an article line,
// J_TEXT2 to J_TEXT10 and J_SHORTTEXT2 to 5 the customer's name, address
// and class group and the line's rubric, description and grouping,
// J_LONGTEXT1 to 3 the national number, analytic code and direct-debit
// number, J_LONGTEXT4 the customer's bank account (IBAN), J_EXTRALONGTEXT1
// his e-mail address, J_BOOLEAN5 the mandate flag, J_MEMO the parent of a pupil
// customer (the father, else the mother) as a comma text of name=value
// items "RRNouders", "naam", "straat", "straatnr", "straatbus",
// "postnummer", "deelgemeente" and "adresFK" (the parent's address), each
// left out when it has no value. Needs the read right of the document
// fiche (TfDDocSCvForm).
//
// Providers "DSPFacExport" (the rows with the customer's parents and
// payer), "DSPFacLijst" (one row per document, RECORDSELECTED writable).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Exportfacturenjobs {

inline constexpr int JobExportFacturen = 213;

QUMOSERVER_EXPORT void RegisterExportfacturenJobs(TEmbeddedServer& server);

} // namespace Exportfacturenjobs

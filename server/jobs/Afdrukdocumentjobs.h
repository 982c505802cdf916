#pragma once
// Job 200 "Voorbereiding afdruk documenten": the print rows of documents
// (FACTAFDRUK, by job id), which the document prints and the mail screens
// read.
//
// Job data of 19 values; those read here: 10 the document id (0 for a
// range: the book 1, from year and month 2 and 3, to year and month 4 and
// 5, the numbers 6 to 7, the account period 8 (-1 every one) and the
// criterion 16 (-1 none) its documents' identifications must meet), 17 the ids
// of the POM run (";"-separated), 18 the mode: 1 a document, 2 a document
// with its detail list, 3 a document printed again as a reminder (the
// reminders of open documents), 4 the POM registration of the documents of value
// 17 (their rows are marked TN_POM "+"), 5 the same for documents sent
// through POM (a listed document without a row gets one). Modes 1 to 3
// write one row per document (an earlier row of the job for it is
// replaced), with the extra message 12 (an invoice text, -1 none) and the
// mail addresses of the person's mail preferences (TN_MAILRECIPIENT1 to 3:
// father, mother and guardian of a pupil whose family takes mail, or the
// staff member's own; TN_EMAIL "+" when the book sends electronic
// invoices and one of them is filled), and for the outstanding amounts 15
// (0 none, 1 of the account period, 2 of the main group) what the person
// has open besides the document (TN_OPENSTAAND: the totals of the other
// invoices and credit notes less the payments allocated to them). Clean
// removes the job's rows. Needs the read right of the document fiche
// (TfDDocSCvForm).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Afdrukdocumentjobs {

inline constexpr int JobAfdrukDocumenten = 200;
inline constexpr int ModeDocument = 1;
inline constexpr int ModeDetail = 2;
inline constexpr int ModeHerinnering = 3;
inline constexpr int ModePom = 4;
inline constexpr int ModePomVerzonden = 5;

QUMOSERVER_EXPORT void RegisterAfdrukdocumentJobs(TEmbeddedServer& server);

} // namespace Afdrukdocumentjobs

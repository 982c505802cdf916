#pragma once
// Job 199 "Bewaren detaillijnen documenten": the entry batch of a
// document's detail lines, and the deletion of documents.
//
// Job data of 8 values: 0 book, 1 year, 2 month, 3 and 4 the range of
// document numbers, 5 the document id, 6 the book type, 7 the action.
// - Prepare (value 5): opens the document's batch for the user: the lines
//   are copied into the batch (COMMDETIMPORT, the same ids), readable
//   through "DSPCommDetImport". Refused for a document that no longer
//   changes (processed, booked, locked) and while another user's batch of
//   the document is open; the user's own earlier batch starts again.
// - Execute, action 1 (value 5): stores the batch's lines as the
//   document's and the document's total (their sum) in one transaction,
//   and closes the batch. Refused without the user's batch, and for an
//   invoice book whose total is below 0 or a credit-note book whose total
//   is above 0.
// - Execute, action 3 (one document) or 4 (a range): deletes the book's
//   documents of the period whose numbers lie in values 3 to 4, with their
//   lines and batches; needs the delete right of the document fiche. A
//   period the book is locked up to is refused, and a document referred to
//   from the next level of the chain (a delivery made into an invoice)
//   stays.
// - Clean (value 5): closes the user's batch of the document without
//   storing it (without a document id: the user's batches of the job).
// Prepare and action 1 need the edit right of the detail lines
// (TfDDetSCvForm).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Detaillijnjobs {

inline constexpr int JobDetaillijnen = 199;
inline constexpr int ActieBewaren = 1;
inline constexpr int ActieVerwijderDocument = 3;
inline constexpr int ActieVerwijderReeks = 4;
inline constexpr const char* LijnenRights = "TfDDetSCvForm";
inline constexpr const char* DocumentRights = "TfDDocSCvForm";

SERVERJOBS_EXPORT void RegisterDetaillijnJobs(TEmbeddedServer& server);

} // namespace Detaillijnjobs

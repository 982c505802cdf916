#pragma once
// Job 225 "Leegmaken detailboek": the emptying of delivery books up to a
// period those books are locked up to.
//
// Job data of 7 values: 0 the main group, 1 the year, 2 the month, 3 and 4
// the two type codes of the books (3, deliveries), 5 the test whether a
// delivery was processed (0 "Ja": a delivery made into an invoice stays;
// 1 "Nee": it goes too), 6 the action.
// - Action 1 lists the books of the main group of those types as rows of
//   the job (record type 1, read through "DSPBkh"): J_INTEGER1 the book,
//   J_TEXT1 its code, J_LONGTEXT1 its description, J_TEXT2 its side,
//   J_TEXT3 its type code, J_BOOLEAN1 the tick ("-").
// - Action 2 deletes, for every ticked row in list order, the book's
//   deliveries up to and including the year and month, with their lines and
//   entry batches, all in one transaction. Each book must be locked
//   (temporarily or for good) at least that far; the first that is not is
//   named and nothing is deleted. An invoice line made from a deleted
//   delivery keeps its text and loses only the link. Needs the delete right
//   of the screen; these deletions are the server's own, past the rule that
//   refuses a user's deletion of a document in a locked period.
// Running the job needs the edit right of the screen (TAfsluitDetSC3Form).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Leegmaakjobs {

inline constexpr int JobLeegmaken = 225;
inline constexpr int ActieLijst = 1;
inline constexpr int ActieVerwijder = 2;
inline constexpr const char* Rights = "TAfsluitDetSC3Form";
inline constexpr const char* NietVergrendeld =
    "De periode met betrekking tot de te verwijderen documenten in het detailboek %s is nog niet vergrendeld "
    "(tijdelijk of definitief). Gelieve eerst tijdelijk of definitief te vergrendelen";

QUMOSERVER_EXPORT void RegisterLeegmaakJobs(TEmbeddedServer& server);

} // namespace Leegmaakjobs

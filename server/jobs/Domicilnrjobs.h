#pragma once
// Job 227 "Domiciliëringsnummer per identificatie", the old Dom'80
// domiciliation numbers of staff members for one financial detail book.
//
// Job data of 4 values: 0 the book (DB_ID), 1 the book's target group of
// staff (-1: every staff member), 2 the work date, 3 the number 1.
// - Prepare: one job row of record type 2 per staff member (of the target
//   group's staff groups when one is given): J_INTEGER1 the staff id,
//   J_TEXT1 the member's number for the book; readable and editable
//   through "DSPJobDataDomicilNr".
// - Execute: the rows' numbers become the members' numbers of the book
//   (an empty number removes it).
// - Clean: removes the job's rows.
// Needs the edit right of the staff grid (ToDomicilPForm).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Domicilnrjobs {

inline constexpr int JobDomicilNr = 227;
inline constexpr int TypeRecordPersoneel = 2;
inline constexpr const char* Rights = "ToDomicilPForm";

QUMOSERVER_EXPORT void RegisterDomicilNrJobs(TEmbeddedServer& server);

} // namespace Domicilnrjobs

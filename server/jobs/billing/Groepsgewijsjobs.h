#pragma once
// Job 205 "Gegroepeerde aanmaak documenten": group-wise creation of
// documents and group-wise deletion and change of detail lines, from the
// article lines a screen entered as the job's rows (record type 3, job
// type 0: cleaning the job keeps them).
//
// Job data of 21 values: 0 the book (copy: the source book), 1 its type, 2
// and 3 year and month, 4 the document date (deletion and change: the
// from-date), 5 the first number (deletion and change: the from-number;
// copy: the document), 6 the to-number, 7 the order (0 per group and sort
// name, 1 per group, class number and code, 2 per sort name, 3 per class
// number and code), 8 the identifications' target group (0 none), 9 the
// identification type, 10 selective (0: the identifications ticked in job
// 202's rows of the same job id; 1: every identification of the type), 11
// the work date, 12 only the pupils enrolled on the work date, 13 not read,
// 14 the to-date, 15 a criterion (-1 none; with value 10 = 1), 16 the
// account period (-1 none), 17 the main group (not read), 18 the due date,
// 19 not read, 20 the step:
// - 1 prepares the result lines of a creation (record type 4, job type
//   205): per identification in the order, every article line, ticked;
// - 2 creates the documents without reviewed results (as 1, then 3);
// - 3 creates one document per identification with ticked result lines,
//   numbered on from the first number in the order, with its lines, total,
//   due date, structured payment message and the account period;
// - 4 and 6 prepare the existing lines a deletion (4) or change (6) will
//   touch: of the identifications' documents in the book, dated in the date
//   range, numbered in the number range (and of the account period), every
//   line of an article line's type and article (without an article: of its
//   description, when it has one), with the line's amount, description and
//   document in J_CURRENCY5, J_LONGTEXT2 and J_TEXT2; a change carries the
//   article line's new contents from the description on;
// - 5 deletes and 7 changes the ticked result lines (prepared first when
//   the job has none), and sets the documents' totals again.
// Documents of a period the book is locked up to, of a locked account
// period, registered or already processed further in the chain are never
// touched; a creation or a from-date in a locked period is refused. Every
// step is one transaction.
//
// Prepare copies the lines of the document numbered value 5 of book 0 in
// year and month 2 and 3 as new article lines (dated value 4), after the
// lines the job has.
//
// Creation needs the insert right of the document fiche (TfDDocSCvForm),
// deletion and change the edit right of the detail lines (TfDDetSCvForm).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Groepsgewijsjobs {

inline constexpr int JobGroepsgewijs = 205;
inline constexpr int RecordArtikel = 3;
inline constexpr int RecordResultaat = 4;
inline constexpr int StapResultaten = 1;
inline constexpr int StapAanmaken = 2;
inline constexpr int StapAanmakenResultaten = 3;
inline constexpr int StapVerwijderenResultaten = 4;
inline constexpr int StapVerwijderen = 5;
inline constexpr int StapWijzigenResultaten = 6;
inline constexpr int StapWijzigen = 7;
inline constexpr const char* DocumentRights = "TfDDocSCvForm";
inline constexpr const char* LijnenRights = "TfDDetSCvForm";

SERVERJOBS_EXPORT void RegisterGroepsgewijsJobs(TEmbeddedServer& server);

} // namespace Groepsgewijsjobs

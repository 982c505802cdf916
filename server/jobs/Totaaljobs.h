#pragma once
// The totals of the detail lines of deliveries or of invoices and credit
// notes, kept as the rows (JOBDATA) of three jobs that each print reads by
// its job id:
//
// Job 208 "Voorbereiding afdruk artikeltotalen per rekening". Job data of
// 7 values: 0 the invoice or delivery book (0 every book of the kind), 1 the
// credit-note book (0 none or every one), 2 the account period, 3 the print
// date, 4 0 only the identifications of the groups ticked in the screen's
// job 202, 1 all, 5 the identification type (empty any), 6 the kind: 1
// articles of invoices, 2 articles of deliveries, 3 rubrics of invoices, 4
// rubrics of deliveries. Record type 1 one row per article or rubric
// (J_TEXT1 code, J_LONGTEXT1 description, J_CURRENCY1 quantity, J_CURRENCY2
// amount, J_INTEGER1 the number of lines); record type 4 (invoices) the
// amount paid on the documents, record type 5 (deliveries) the amount of
// their lines already invoiced, in J_CURRENCY1 ("DSPJBTotaal").
//
// Job 209 "Voorbereiding afdruk artikeltotalen per klas". Job data of 10
// values: 0 and 1 the books (-1 none), 2 the account period (-1 every one),
// 3 the work date, 4 groups (0 ticked, 1 all), 5 a new page per class (0
// yes), 6 every pupil of the class (0 yes), 7 the order of the pupils (0
// name, 1 class number, 2 code), 8 0 quantities, 1 amounts, 9 2 invoices, 1
// deliveries. Record type 1 one row per class group, pupil and article.
//
// Job 215 "Openstaande per klas". Job data of 11 values: 0 and 1 the invoice
// and credit-note book (-1 none), 2 the account period (-1 those of school
// year 10, -2 every one), 3 the work date, 4 to 7 as job 209, 8 the
// identification target group whose class groups count (-1 every one), 9
// always 1, 10 the school year. Record type 1 one row per class group and
// pupil: the documents' total, what was paid on them and what is open.
//
// Per class the pupil's class group is the one of the career that holds
// the document's date; a document outside every career is left out. Rows
// per class: J_INTEGER1 the class group, J_LONGTEXT1 its code, J_INTEGER2
// the pupil, J_LONGTEXT2 the pupil's name, J_TEXT2 the sort key of the
// order, J_BOOLEAN1 "+" for a new page per class; job 209 J_TEXT1 and
// J_LONGTEXT3 the article, J_CURRENCY1 the count or amount; job 215
// J_CURRENCY1 to 3 the total, the payments and the open amount. Clean
// removes the rows. Needs the read right of the document fiche
// (TfDDocSCvForm).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Totaaljobs {

inline constexpr int JobTotalenRekening = 208;
inline constexpr int JobTotalenKlas = 209;
inline constexpr int JobOpenstaandeKlas = 215;
inline constexpr int RecordTotaal = 1;
inline constexpr int RecordBetaald = 4;
inline constexpr int RecordGefactureerd = 5;

QUMOSERVER_EXPORT void RegisterTotaalJobs(TEmbeddedServer& server);

} // namespace Totaaljobs

#pragma once
// The jobs behind the report-card overview of entered grades, the subject
// titulars of classes and the hand-over of points books.
//
// 104 "Ingegeven punten". Execute, data [period id, date, threshold]: for
//     every ticked class row (J_BOOLEAN1 "+") of job 14 under the same job
//     id, one row per subject part of the class's subject model whose
//     missing grades (pupils in the class on the date without a grade in
//     the period's column) are at least the threshold: J_INTEGER1 class,
//     J_INTEGER2/J_SHORTTEXT2/J_LONGTEXT2 subject part, J_INTEGER3/
//     J_SHORTTEXT3/J_LONGTEXT3 subject, J_INTEGER4/J_LONGTEXT4 first
//     titular, J_INTEGER5 grades expected, J_INTEGER6 grades entered.
//     Clean, data [0|1|-1]: 1 drops the result; 0 and -1 also the class rows.
//     Needs the read right of TIngegevenPuntenForm.
// 87  "Vaktitularissen". Prepare, data [class id, institution id, 0]: one
//     row per titular row of the class (KLASVAKONDERDEEL; J_INTEGER3 its key)
//     and per subject part of the class without one: J_INTEGER1 subject
//     part, J_INTEGER2 subject, J_INTEGER4 titular, J_SHORTTEXT1/J_LONGTEXT1
//     part code and description, J_SHORTTEXT2/J_LONGTEXT2 titular code and
//     name, J_BOOLEAN1 "-". Execute, same data: rows marked changed
//     (J_BOOLEAN1 "+") set their titular (empty: none); rows without a
//     titular row that name a titular add one. Nothing is deleted.
// 176 "Vaktitularis uit lesverdeling". Execute, data [institution id, class
//     id (-1: every class of the institution in the school year of the
//     date or of today), distribution id (-1: the active ones of the class's
//     school year), clear existing, date or 0 (Boolean when scheduled)]:
//     every subject part of the class whose configured subject's official
//     subject a line of the distribution teaches to pupils of the class
//     gets that line's staff member as titular (with a date: the
//     replacement running on it instead). Clearing removes the class's
//     titular rows first; otherwise only missing ones are added.
// 87 and 176 need the edit right of TVakTitularisForm or
// TVakTitularisInGroepForm (176 also of the scheduled dialog's key).
// 1490 "Puntenboek overdragen". Execute, data [book id, new owner (user
//     id), new name]: the new owner's share goes, the owner's access row and
//     the book pass to him under the new name (cut to 127). Needs the edit
//     right of TPuntenboekBeheerForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Vaktitularisjobs {

inline constexpr int JobIngegevenPunten = 104;
inline constexpr int JobVakTitularis = 87;
inline constexpr int JobVakTitularisUitLesverdeling = 176;
inline constexpr int JobPuntenboekOverdragen = 1490;

QUMOSERVER_EXPORT void RegisterVakTitularisJobs(TEmbeddedServer& server);

} // namespace Vaktitularisjobs

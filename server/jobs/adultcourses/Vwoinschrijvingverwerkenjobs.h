#pragma once
// The execution of an enrolment of the adult-education wizard: job 347's
// Execute and job 338.
//
// Execute of 347 "VWO inschrijfwizard", by mode ([0]):
//   [0, 0, LL_ID]: the participant row (record type 0) becomes the stored
//       participant: a new one (J_INTEGER1 0 or less) is made, an existing
//       one updated (name, birth, national number, contact data, sex,
//       nationality, bank account, first address and the adult-education
//       data). His stay in the school of the courses' institution (INUIT,
//       adult education) is found or made. The row then holds the
//       participant (J_INTEGER1), the stay (J_INTEGER2) and the institution
//       (J_INTEGER3).
//   [1, 0, LL_ID, 0, HVN id, -1, HVN id]: one enrolment (VWOINSCHRIJVING) per
//       institution of the course rows (record type 1), dated the rows'
//       enrolment date, and one career (VWOLOOPBAAN) per course row with its
//       tariff, admission, kind of leave, waiting list and HVN registration
//       (the two ids given, each on the course row of the registration's
//       module variant, else on the first row without one). The course row
//       keeps its enrolment (J_INTEGER3) and career (J_INTEGER19).
//   [2, 0, LL_ID, empty, -1 or empty, career or empty]: the amounts due
//       (record type 4, refused ones left out) become VWOTEBETALEN rows of
//       their course row's enrolment and career, and the payments (record
//       type 3) VWOBETALING rows of the enrolment of their training variant,
//       both with their accounting reference (J_INTEGER20). In waiting-list
//       processing the career given ([5]) names the enrolment.
//
// 338 "VWO Factuur VWO Inschrijving aanmaken" [LL_ID, VWI_ID]: one invoice
//   (COMMDOC) of the enrolment's amounts due in the pupils' invoice book
//   (type "5", identifications "L") of the main group of the institution,
//   or of the built-in main group 0 when the institution has no main group
//   with one; numbered on in the book's year, dated today, with its
//   structured payment message. One job row of the job id (record type 0)
//   names it for the print (provider "DSPAfdrukFacturen"). Without any such
//   book no invoice is made.

#include "serverjobs_export.h"

#include <QVariant>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Vwoinschrijvingverwerkenjobs {

inline constexpr int JobFactuurInschrijving = 338;

SERVERJOBS_EXPORT void ExecuteInschrijfwizard(TEmbeddedSession& session, int jobID, const QVariant& jobData);
SERVERJOBS_EXPORT void RegisterFactuurJob(TEmbeddedServer& server);

} // namespace Vwoinschrijvingverwerkenjobs

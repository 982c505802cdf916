#pragma once
// The jobs of the school and work accidents.
//
// 262 "Arbeidsongeval: Preventie": data [IS_ID, new document id, accident
//     date, person id, person type (1 staff member, 2 pupil or course
//     participant, 0 other)]. Makes the institution's document and the
//     accident record on it, with the victim's name, first name and gender
//     copied from the staff member or pupil (none for another person).
//     Needs the edit right of TMeldenArbeidsOngevalForm.
// 476 "Aanmaken aangifte arbeidsongeval": data of 11 values: 0 IS_ID, 1 new
//     document id, 2 document type, 3 staff id, 4 today, 6 accident date,
//     7 options, 8 the accident's values as comma text, 9 RO_ID (5 and 10
//     unused). Makes the staff member's declaration document and fills
//     RO_MELDING_FK of the accident record; an accident that has its
//     declaration already is refused, so that no second one is made. Needs
//     the edit right of TArbeidsOngevalPreventieForm.
//     The document wizard sends 10 values: 0 IS_ID, 1 new document id, 2
//     document type, 3 staff id, 4 validity date, 6 accident date, 7
//     accident time (5, 8 and 9 unused); the declaration then has no
//     accident record. Needs the edit right of TDocumentWizardForm.
//     Either way the declaration's document is linked to the staff member
//     (PERSONEELDOCUMENT, code "AONG"), and the declaration to that link.
// Both run in one transaction; bad data stops them with
// "Serverjob %d: ongeldige jobgegevens".

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Arbeidsongevaljobs {

inline constexpr int JobAanmakenOngeval = 262;
inline constexpr int JobAanmakenAangifte = 476;

QUMOSERVER_EXPORT void RegisterArbeidsongevalJobs(TEmbeddedServer& server);

} // namespace Arbeidsongevaljobs

#pragma once
// The server jobs of the adult-education class screen, and the server's
// refusal to delete a class that Davinci has heard of.
//
// 328 "VWO klasmemo uit LesMoment" [VWK_ID]: the class memo of kind "KAL"
//     (the class's calendar on the enrolment certificate) is written anew
//     from the lessons that do not lapse: one line per weekday and hours,
//     "Maandag 18:00 - 21:00", in the order of the first lesson of each.
// 351 "VWO kopiëren van lokaal en lesplaats naar lessen" [mode, VWK_ID,
//     LK_ID]: the room goes to the class's lessons, mode 0 to those without
//     a room, mode 1 to all of them. The result text is empty.
// 352 "VWO Berekenen van de lesdagen van een ingerichte modulevariant"
//     [mode, id]: IMV_LESDAGEN of the organised module variant (mode 0, id
//     IMV_ID) or of every one of the class (mode 1, id VWK_ID) becomes the
//     day parts its lessons that do not lapse fall on: bit d the morning
//     (start before 12:00), 7 + d the afternoon (before 17:00), 14 + d the
//     evening, d 0 Monday .. 6 Sunday.
// 373 "VWO aantal leerlingen ingerichte modulevariant tellen" [ids]: the
//     ids as the id list writes them ("3,17,42"); IMV_AANTALLEERLINGEN of
//     each becomes the number of its careers that are neither stopped nor
//     on the waiting list (bit 0 of VL_FLAGS).
//
// Every job needs the edit right of the class screen (TVWOKlasForm); job
// 328 also runs with that of the auxiliary screen of many classes
// (TVWOLesmomentenToMemoInGroepForm), job
// 352 also runs with that of the organised module variant screen
// (TVWOIngModuleVariantForm) and of the two lessons screens
// (TVWOKlasLesmomentenForm, TVWOIngModuleVarLessenForm).
//
// The server refuses the deletion of a class whose organised module
// variants or lessons have Davinci calls (department-id records of kinds
// 1002 and 1003), whichever provider the deletion comes through.

#include "serverjobs_export.h"

class TEmbeddedServer;
class TEmbeddedSession;

namespace Vwoklasjobs {

inline constexpr int JobKlasmemoUitLesmoment = 328;
inline constexpr int JobLokaalNaarLessen = 351;
inline constexpr int JobLesdagen = 352;
inline constexpr int JobAantalLeerlingen = 373;

inline constexpr const char* KlasMetDavinciRefused =
    "Deze klas heeft Davinci communicatie en kan niet verwijderd worden.";

SERVERJOBS_EXPORT void RegisterVwoklasJobs(TEmbeddedServer& server);

// What job 352 computes for one organised module variant (IMV_LESDAGEN);
// job 316 does the same for the variants of a class.
SERVERJOBS_EXPORT void BerekenLesdagen(TEmbeddedSession& session, int imv);

} // namespace Vwoklasjobs

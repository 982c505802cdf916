#pragma once
// The server jobs of the organised module variant screen, and the server's
// refusal to delete an organised module variant that Davinci knows.
//
// 316 "VWO Verwerken Lesmomenten" [id, kind, option bits, date]: kind 1
//     the id is an organised module variant (IMV_ID) and the date the work
//     date, kind 0 a class (every organised module variant of it) and the
//     date the limit of bit 1 (0: none). Option bits, per variant:
//     1 only the lessons before the date count for bit 2;
//     2 IMV_GEGEVENLESTIJDEN1..4 become the lesson periods of the lessons
//       that do not lapse per leave period (September to December, January
//       to March, April to June, July and August);
//     4 the registration moment becomes round((2 x IMV_VAN + IMV_TOT) / 3);
//       refused with RegistratiemomentVerstreken for a variant ready for
//       Davinci whose registration moment lies before the date (today
//       without one);
//     8 the distance lesson periods, as job 368;
//     16 the lesson days, as job 352.
// 325 "VWO Klaseenheden Doc 3B info uit lesmomenten" [IMV_ID]: Document 3B
//     of the variant is made anew from its lessons that do not lapse: one
//     row per teacher with the lesson periods of his lessons; the titular
//     teacher is the variant's teacher (the row's teacher without one).
// 364 "VWO Aflassing ingerichte modulevariant" [IMV_ID, cancellation date,
//     mode]: mode 0 deletes the careers of the variant, mode 1 ends them on
//     the cancellation date (when they ran longer), puts their placement
//     status on "UITGESCHREVEN" (when that code exists) and makes them not
//     financeable. The class gets the mark "has cancelled module variants"
//     (bit 27 of VWK_FLAGS) and, when all its variants are cancelled, the
//     mark cancelled (bit 26) with "Inschrijven mag" (bit 11) cleared.
// 368 "VWO Bereken Lestijdenafstandsonderwijs uit Lesmomenten" [IMV_ID]:
//     IMV_LESTIJDENSYNCHRAFSTOND becomes the lesson periods of the
//     variant's distance lessons (bit 3 of VWL_FLAGS) that do not lapse.
//
// Every job needs the edit right of the module variant screen
// (TVWOIngModuleVariantForm); 316 also runs with that of the auxiliary
// screen that processes the lessons of many classes
// (TVWOVerwerkLesmomentenForm), 325 also runs with that of the lessons screen
// of the variant (TVWOIngModuleVarLessenForm) and 368 with that of either
// lessons screen (also TVWOKlasLesmomentenForm). Dates come as
// floating-point days or ISO texts.

#include "serverjobs_export.h"

#include <QVariantList>

class TEmbeddedServer;
class TEmbeddedSession;
struct TJobResult;

namespace Vwoimvjobs {

inline constexpr int JobVerwerkenLesmomenten = 316;
inline constexpr int JobDoc3BUitLesmomenten = 325;
inline constexpr int JobAflassing = 364;
inline constexpr int JobAfstandsLestijden = 368;

inline constexpr const char* RegistratiemomentVerstreken =
    "Registratiemoment is reeds verstreken en mag dus niet meer aangepast worden";
inline constexpr const char* ModuleVariantMetDavinciRefused =
    "Deze ingerichte modulevariant is gekend in Davinci en kan niet verwijderd worden.";

SERVERJOBS_EXPORT void RegisterVwoimvJobs(TEmbeddedServer& server);

// Registers a job of the adult-education organisation that needs the edit
// right on one of the screens `rights` names ("A|B") and reads its data as
// a list.
SERVERJOBS_EXPORT void RegisterBewerkJob(TEmbeddedServer& server, int job,
                                         TJobResult (*run)(TEmbeddedSession&, const QVariantList&),
                                         const char* rights);

} // namespace Vwoimvjobs

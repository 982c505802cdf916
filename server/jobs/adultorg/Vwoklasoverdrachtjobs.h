#pragma once
// The server jobs of the class-wise structure tools of adult education.
//
// 336 "VWO Klas overdracht schooljaar" [IS_ID, item, start, new start,
//     begin difference, end difference, source SJ_ID, target SJ_ID, memos,
//     teacher, contact persons]: prepared, the candidate classes (item 0:
//     those starting on the start date, moved to the new start; item 1:
//     those starting in the source year, moved by the years between the two
//     and the differences in days), "Mag overzetten" "-" with a remark for a
//     cancelled class or one whose code the institution has in the new
//     period; "Overzetten" always "+" or "-". Executed, every candidate
//     that may and is not "-" becomes a new class with its training
//     variants and its organised module variants moved with it, and the
//     chosen copies.
// 350 "VWO Klas kopieren" [VWK_ID, new VWK_ID, next year 1/0, memos,
//     lessons, contact persons]: prepared, the class row (type 0) and one row
//     per organised module variant (type 1) with the new period (a year on,
//     or right after the class ends); executed, the class under the new id
//     with the rows' code, dates, location, room, teachers and lesson
//     places, its training variants and the chosen copies.
// 405 "VWO Overdracht instellingen" [source SC_ID, source IS_ID, target
//     SC_ID, target IS_ID, kind, ids, clear]: kind 0 copies the source
//     school's prerequisites of the modules (a required group by its code,
//     made at the target when missing), clearing the target's first when
//     asked; kind 1 copies the certificates with their paths and required
//     modules to a certificate of the same code at the target (made when
//     missing; its paths removed first when asked).
// 407 "VWO Actie klas" [IS_ID, from, to, action, VO_ID or -1]: prepared,
//     the classes of the institution in the period (with a training of
//     that official training when given); executed, the action on every
//     marked class, an error row (type 1) for each class it cannot change.
//
// Each job needs the edit right of its screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoklasoverdrachtjobs {

inline constexpr int JobKlasOverdracht = 336;
inline constexpr int JobKlasKopieren = 350;
inline constexpr int JobOverdrachtInstellingen = 405;
inline constexpr int JobActieKlas = 407;

inline constexpr const char* OpleidingNietKlaar =
    "Er zijn nog opleidingen aan de klas gekoppeld die nog niet klaar zijn voor Davinci";

SERVERJOBS_EXPORT void RegisterVwoklasoverdrachtJobs(TEmbeddedServer& server);

} // namespace Vwoklasoverdrachtjobs

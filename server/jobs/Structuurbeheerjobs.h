#pragma once
// The maintenance jobs of the school structure's auxiliary screens.
//
// 182 "Onderhoud tellingen": data [IS_ID, date, type ids ("3,17,42"), "+"
//     or "-"]. Deletes the institution's documents of that date whose type
//     is one of the ids, with the shipment lines kept for them; with "+"
//     only the documents marked faulty (DC_MAGBEWERKT "+"). Needs the edit
//     right of TOnderhoudTellingenForm.
// 486 "Agenda: Algemeen nazicht": data [actions, holidays, month, IS_ID,
//     user id, type mask]. The action bits: 1 give the pupils the rights
//     their career lines need (read and in the preferred list, on the
//     agendas of their class, class group and lesson units), 2 set those
//     rights active or not by the server's date, 4 remove the pupils' rights
//     on class, class-group and lesson-unit agendas of this school year that
//     no career line needs, 8 check the calendar names. During the summer
//     holidays (July and August) action 2 changes nothing unless "holidays"
//     is true: it then reckons with 30 June (month 6) or 1 September
//     (month 9) of this year. IS_ID and the user id -1 mean all. The mask
//     marks the calendar kinds whose names changed (1 every kind, 2 klas, 4
//     klasgroep, 8 leseenheid, 16 lokaal, 32 afwezigkalender); the embedded
//     server keeps no calendars of an outside agenda platform, so there is
//     nothing to rename. Needs the edit right of TDatabankParametersForm or
//     TBeheerAgendaForm.
// Both run in one transaction; bad data stops them with
// "Serverjob %d: ongeldige jobgegevens".

#include "qumoserver_export.h"

class TEmbeddedServer;
class TEmbeddedSession;

namespace Structuurbeheerjobs {

inline constexpr int JobOnderhoudTellingen = 182;
inline constexpr int JobAgendaNazicht = 486;
// The action bits of job 486's first value.
inline constexpr int AgendaRechtenToekennen = 1;
inline constexpr int AgendaActiefZetten = 2;
inline constexpr int AgendaOverbodigVerwijderen = 4;
inline constexpr int AgendaNazichtNamen = 8;
// AGENDAUSER.AU_RECHTEN of a pupil on a lesson agenda: read and in the
// preferred list; bit 6 marks the right active.
inline constexpr int AgendaLeerlingRechten = 1 | 128;
inline constexpr int AgendaActiefBit = 64;

// Runs job 486's actions 1, 2 and 4 (the bits of `actions`) for the pupils
// of an institution (-1 all) or of one user (-1 all), on the server's date
// (the holiday rule above). The server's agenda scheduler runs action 1
// for an institution whose distribution changed.
QUMOSERVER_EXPORT void AgendaRechtenLeerlingen(TEmbeddedSession& session, int actions, bool vakantie, int maand,
                                               int isID, int userID);

QUMOSERVER_EXPORT void RegisterStructuurbeheerJobs(TEmbeddedServer& server);

} // namespace Structuurbeheerjobs

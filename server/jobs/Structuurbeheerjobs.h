#pragma once
// The maintenance jobs of the school structure's auxiliary screens.
//
// 182 "Onderhoud tellingen": data [IS_ID, date, type ids ("3,17,42"), "+"
//     or "-"]. Deletes the institution's documents of that date whose type
//     is one of the ids, with the shipment lines kept for them; with "+"
//     only the documents marked faulty (DC_MAGBEWERKT "+"). Needs the edit
//     right of TOnderhoudTellingenForm.
// 486 "Agenda: Algemeen nazicht": data [8, false, -1, -1, -1, mask]; the
//     mask marks the calendar kinds whose names changed (2 klas, 4
//     klasgroep, 8 leseenheid, 16 lokaal, 32 afwezigkalender). The embedded
//     server keeps no calendars of an outside agenda platform, so there is
//     nothing to rename: the job checks its data and answers. Needs the edit
//     right of TDatabankParametersForm.
// Both run in one transaction; bad data stops them with
// "Serverjob %d: ongeldige jobgegevens".

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Structuurbeheerjobs {

inline constexpr int JobOnderhoudTellingen = 182;
inline constexpr int JobAgendaNazicht = 486;
// The first value of job 486's data: a check of the calendar names.
inline constexpr int AgendaNazichtNamen = 8;

QUMOSERVER_EXPORT void RegisterStructuurbeheerJobs(TEmbeddedServer& server);

} // namespace Structuurbeheerjobs

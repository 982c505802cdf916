#pragma once
// The agenda scheduler's work, which the server runs on a schedule, and the
// queue the agenda management screen fills.
//
// 440 "Agenda trigger acties verwerken": data [database name, records per
//     run]. Turns at most that many changes of the queue log
//     (SYNCQUEUELOG) meant for the agenda scheduler (bit 8 of
//     SQL_SCHEDULERS) into agenda actions (SYNCQUEUEACTION, scheduler type
//     16), oldest first; a log row no other scheduler waits for goes.
// 441 "Agenda Acties verwerken": data [database name, records per run].
//     Carries out at most that many unprocessed agenda actions, oldest
//     first, and stamps them processed:
//       14 "BEHAG" / 21 "BEHLA" (source: the staff member; SQA_EXTRAINT1
//          the institution, SQA_EXTRAINT2 the school year or -1): the
//          administrator's user gets the rights of his kind on the
//          institution's agendas of that year (TAgendaSettings::
//          BehagRechten); a "BEHAG" becomes their owner;
//       10 an institution: its classes and class groups of this school
//          year get an agenda when they have none, named as the database
//          parameters say, and the pupils the rights their career lines
//          need (job 486's actions 1 and 2);
//       1 a pupil: the pupil's own agenda, when he has none.
// Both refuse a database name other than this database's. Both need the
// edit right of TBeheerAgendaForm; bad data stops them with "Serverjob %d:
// ongeldige jobgegevens".
//
// "DSPInsertLLAgendaQueuelog" (werkdatum, is_id): opening it queues, for
// the agenda scheduler, every pupil enrolled in the institution on the work
// date who has a login but no agenda of his own and is not queued yet. Its
// one row says how many were queued (AANTAL). Needs the insert right of
// TBeheerAgendaForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Agendaschedulerjobs {

inline constexpr int JobAgendaTriggers = 440;
inline constexpr int JobAgendaActies = 441;
// The agenda scheduler's bit in SQL_SCHEDULERS, and its actions' type.
inline constexpr int AgendaScheduler = 8;
inline constexpr int AgendaActieType = 16;
// The sources of the agenda actions.
inline constexpr int BronLeerling = 1;
inline constexpr int BronInstelling = 10;
inline constexpr int BronBehag = 14;
inline constexpr int BronBehla = 21;

SERVERJOBS_EXPORT void RegisterAgendaSchedulerJobs(TEmbeddedServer& server);

} // namespace Agendaschedulerjobs

#pragma once
// 340 "Discimus rijksregisternummer en/of bisnummer leerling ophalen":
// requests the national register number of pupils who have none.
// Data: [school id (-1 every school), period begin, period end] (a begin
// and end of 0: any period). Prepare writes one row per pupil without a
// number enrolled in the school within the period (J_BOOLEAN1 "+",
// J_INTEGER1 pupil, J_INTEGER2 enrolment, J_TEXT1/J_TEXT2 name and first
// name, J_DATE1 birth date). Execute queues one call (WEBSERVICECALL of
// call type 340, status "X") per row ticked "+", kept with the pupil
// (DISCIMUSRRVERZOEK); a run without rows of its own (scheduled) prepares
// them first. Needs the edit right of TGetDiscimusRRForm.
//
// StoreAnswer puts the number the register gave for a call onto its pupil.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Discimusrrjobs {

inline constexpr int JobRijksregisternummers = 340;
inline constexpr int CallTypeRijksregisternummer = 340;

SERVERJOBS_EXPORT void RegisterDiscimusrrJobs(TEmbeddedServer& server);

// The answer of call `wcID`: an 11-digit number is stored on the pupil the
// call was queued for; returns whether a pupil took it.
SERVERJOBS_EXPORT bool StoreAnswer(TEmbeddedSession& session, qint64 wcID, const QString& number);
// The same for the register's answer lines: "rijksregisternummer=" or,
// without it, "bisnummer=".
SERVERJOBS_EXPORT bool StoreAnswerLines(TEmbeddedSession& session, qint64 wcID, const QString& answer);

} // namespace Discimusrrjobs

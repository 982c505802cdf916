#pragma once
// Sending pending notifications to the government staff platform (Persona).
//
// Job 508 "Persona meldingen verzenden"; its one value is the JSON (property
// names as keys) of a TPersonaSendMeldingenJobDataRequest.
//
// Prepare (a job id of the screen): the notifications of the request's unit
// (MeldingenVan 0 institution, 1 institution group, 2 school group, 3
// governing body; MeldingenVanID) that wait in a sending status (0 "Te
// verzenden", 1 "Bezig met verzenden"), of the type TypeMelding (-1 all),
// become job rows (J_INTEGER1 the notification, J_INTEGER2 the new batch of
// the run, J_BOOLEAN1 "-"), read through "DSPMeldingenJobdata". Plage
// notifications are listed only from 1 September to 15 November (the
// server's date).
//
// Execute sends one notification (PEMID; with the screen's job id the row
// JID gives the batch, with job id -1 a new batch is taken when NeedBatch):
// the stored request is read into its request class, checked, and sent to
// the platform address of the notification's environment. The answer sets
// the notification's status: 2 "Verwerkt" (the object's platform id status
// OK; for "GetPersoon" the staff member's Persona id is stored), 4 "Persona
// fout" with the platform's errors, 5 "Communicatie fout" when the platform
// could not be reached, 3 "Qumo fout" when the request fails its checks or
// no address is set; the response is stored with it. A notification that
// is no longer waiting is refused. The text result is "Verwerkt", or for
// any other outcome "Persona melding <id> kon niet verzonden worden:
// <status> (<reason>)".
//
// The platform is set by server settings (SERVERINSTELLING):
//   "PersonaURL_<code>"   the https address of the environment with that
//                         code (PROD, E2EPROD, E2ETEST, Acceptatie);
//   "PersonaToken_<code>" for the environments that use a token: the
//                         access token sealed with the server's secrets
//                         store (Secrets::Seal), sent as a bearer token;
//   "PersonaCAFile"       a PEM file of extra certificate authorities;
//   "PersonaTimeout"      seconds per call (30 when absent).
// Certificates and host names are always verified; the token is never
// logged nor stored in the notification.
//
// Running the job needs the right to open one of the four sending screens
// (TPSPersonaVersturenMeldingenPer..Form).
//
// Job 42 "Groepsgewijze aanmaak RL 10" (two values: school year id,
// institution id) lists, when prepared, the staff members with a service
// relation in the institution during the school year, one row each:
// J_INTEGER1 the staff id, J_INTEGER2 the hours of their plage assignments
// in the institution that run in the school year (whole hours, 0 for
// none), J_SHORTTEXT1 the code, J_TEXT1 first name, J_TEXT2 name, J_TEXT3
// the register number; read and edited through "DSPRL10InGroep". It needs
// the edit right on "TPersonaPlageMeldingInGroepForm".

// Job 516 "Persona verwijdering": run with job id -1 and 5 values: 0 IS_ID,
// 1 PS_ID, 2 the deleted record's id, 3 its staff-platform id type (8 a
// plage assignment in PERSONAPLAGE, 12 a bicycle lease, else a benefit in
// kind), 4 the session's platform text, which may be a credential and is
// neither stored nor shown. It needs the delete right on
// TPersonaPersoneelForm (plage), TPSFietsLeaseForm (lease) or
// TPSVoordeelAlleAardForm (benefits), and the record must be the staff
// member's. The deletion is recorded in PERSONAVERWIJDERING; when the
// object has a platform id, a DELETE notification of its kind is made and
// sent at once as job 508 sends (a new batch). The text is the JSON of a
// TQumoCreateMeldingResult: that notification's id and whether the
// platform processed it ("SuccesSend"); an object the platform does not
// know gives no notification (PEMID -1) and a request error.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;
enum class TMeldingenVan : quint8;

namespace Personaverzendjobs {

inline constexpr int JobPersonaMeldingenVerzenden = 508;
inline constexpr int JobRL10InGroep = 42;
inline constexpr int JobPersonaVerwijdering = 516;
inline constexpr int PlageIDType = 8;
inline constexpr int FietsLeaseIDType = 12;

SERVERJOBS_EXPORT void RegisterPersonaVerzendJobs(TEmbeddedServer& server);

// The condition on PEM_INSTELLING_FK for the unit a request asks the
// notifications of, its id bound as :AID.
SERVERJOBS_EXPORT QString UnitCondition(TMeldingenVan level);

} // namespace Personaverzendjobs

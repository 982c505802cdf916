#pragma once
// The jobs of the Davinci screens of adult education: what the centre
// reported to the adult-education register per step, sending chosen
// objects again, the refused deletions and the failed participations.
// The register's objects are the department-id records (DISCIMUSID) of
// the school: ID_TYPE 1 the registered person (ID_DATA_FK the
// participant), 1004 a registration and 1005 a placement (a career line),
// 1006 a participation, 1011 a certificate, 1012 an exemption. The
// embedded server reaches no register: queued calls stay "X" (to send).
//
// 355 "Davinci synchronisatie" [step 0..5, begin, end, class or -1, errors
//     only, institution, location or -1, only "Creatie mislukt"]; the
//     support variant sends [step + 10, begin, end, class, errors only,
//     only "Creatie mislukt", institution, location].
//   Prepare writes one row per object of the step (J_TYPERECORD the step):
//     steps 0 to 2 per career line of the institution whose organised module
//     variant starts in the period (step 0 once per participant): J_TEXT1/2
//     name, J_DATE1 birth date, J_TEXT3 class, J_DATE2/3 the career's
//     period, J_TEXT4 the module variant, J_EXTRALONGTEXT1 the training
//     variant, J_DATE4 the registration moment, J_BOOLEAN2 financeable,
//     J_INTEGER6 the module variant id, J_INTEGER1 participant,
//     J_INTEGER2 career line, J_INTEGER4 his stay (INUIT); step 3 per
//     participation on a lesson in the period (J_INTEGER1 the
//     participation); steps 4 and 5 per certificate or exemption object of
//     the school (J_TEXT1/2 name, J_DATE4 birth date, J_INTEGER1
//     participant, J_INTEGER2 the record, J_INTEGER4 his stay). Every row:
//     J_BOOLEAN1 the tick ("-"), J_BIGINT1 the object (none: empty),
//     J_INTEGER3 its state, J_TEXT5 (steps 0 to 2) or J_TEXT8 (steps 4 and
//     5) the state in words, J_SHORTTEXT1/2 status and error code of the
//     last call, J_EXTRALONGTEXT1 (step 3) or J_EXTRALONGTEXT2 its message,
//     J_MEMO its answer, J_BIGINT2 the last call, J_INTEGER5 the staff
//     member it was sent for (else the institution's Davinci contact).
//     Errors only: objects not created (state other than 3) or whose last
//     call failed (error code C, D, F or I, or status R); only "Creatie
//     mislukt": objects in state 2.
//   Execute queues a registration call of the step for every ticked row
//     (an object is made first when there is none, "Gepland voor
//     creatie"). The support variant instead sets the ticked objects to
//     created (3) and removes their calls after the last successful one.
//   Rights: read (prepare) and edit (execute) on
//     TVWODavinciSynchronisatieForm; the support variant needs the edit
//     right on TVWODavinciSynchronisatieSupport as well.
// 377 "Davinci annulaties" [school, kind (0 participations,
//     1 certificates, 7 exemptions, 2 placements, 3 registrations; of the
//     structure: 4 lessons, 5 organised module variants, 6 organised
//     training variants)].
//   Prepare writes one row per object of the kind planned for deletion or
//     whose deletion failed (states 4 and 5): J_BOOLEAN1 the tick,
//     J_BIGINT1 the object, J_TEXT1 the register's key, J_TEXT2 its second
//     key, J_SHORTTEXT1/2 and J_EXTRALONGTEXT3 the last call, J_MEMO its
//     answer. Execute queues a cancellation call for every ticked row and
//     plans the object for deletion again. Rights: TVWODavinciSyncVerwijderForm,
//     for the kinds of the structure TVWODavinciSyncStrucVerwijderForm.
// 445 "VWO Mislukte participaties opnieuw versturen" [institution or -1,
//     days 0..3650]: puts the failed participation calls made in the last
//     days (of the institution's school, or of every school) back in the
//     queue. Needs the edit right on TScheduleZendMislukteParticipatiesDialog.

#include "serverjobs_export.h"

#include <QVariant>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Vwodavincijobs {

inline constexpr int JobDavinciSync = 355;
inline constexpr int JobDavinciAnnulaties = 377;
inline constexpr int JobMislukteParticipaties = 445;

inline constexpr int IdTypePersoon = 1;
inline constexpr int IdTypeAanmelding = 1004;
inline constexpr int IdTypePlaatsing = 1005;
inline constexpr int IdTypeParticipatie = 1006;
inline constexpr int IdTypeStudiebewijs = 1011;
inline constexpr int IdTypeVrijstelling = 1012;

SERVERJOBS_EXPORT void RegisterVwodavinciJobs(TEmbeddedServer& server);

// What the Davinci jobs share (also those of the structure, Vwodavincistrucjobs).

// The register object of a record (its department-id row) and its last call.
struct TObject
{
    QVariant ID;
    int Status = 0;
    QVariant Call;
    QVariant CallStatus;
    QVariant Foutcode;
    QVariant Boodschap;
    QVariant Memo;
    QVariant Personeel;
};

// The school of an institution; a server error when there is none.
SERVERJOBS_EXPORT int SchoolVan(TEmbeddedSession& session, int is);
// The staff member calls of the institution are sent for (its contact
// person of the register); null when it has none.
SERVERJOBS_EXPORT QVariant Contactpersoon(TEmbeddedSession& session, int is);
// The last call of an object (its ID set).
SERVERJOBS_EXPORT TObject LeesCall(TEmbeddedSession& session, TObject o);
// The newest object of a record of the school, with its last call; no ID
// when the record has none.
SERVERJOBS_EXPORT TObject LeesObject(TEmbeddedSession& session, int sc, int idType, const QVariant& data);
// Not created in the register, or its last call failed.
SERVERJOBS_EXPORT bool Fout(const TObject& o);
// A new object of a record, "Gepland voor creatie".
SERVERJOBS_EXPORT qint64 NieuwObject(TEmbeddedSession& session, int sc, int idType, const QVariant& data,
                                     const QVariant& leerling);
// Queues a call of the type for the object ("X", to send).
SERVERJOBS_EXPORT void ZetInWachtrij(TEmbeddedSession& session, int callType, const QVariant& object, int sc,
                                     const QVariant& personeel);

} // namespace Vwodavincijobs

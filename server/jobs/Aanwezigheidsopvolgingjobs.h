#pragma once
// The follow-up of a pupil's attendance calls to the department.
//
// 349 "Discimus aanwezigheid communicaties". Data: [pupil id, 0, from date,
//     to date]. Writes one row (J_JOBTYPE 349, J_TYPERECORD 0) per
//     collected half day of the pupil in the period, by date and half:
//     J_BIGINT1 the half day (LAF_ID), J_DATE1 its date, J_SHORTTEXT1 the
//     half, J_SHORTTEXT2 the code, J_SHORTTEXT3 the own code, J_SHORTTEXT4
//     the department's code, J_BIGINT2 its department id, J_INTEGER1 its
//     flags; its department object: J_BIGINT3 the id, J_INTEGER2 the status,
//     J_DATE2 the first sending of its first call, J_DATE3 the last sending
//     of its last call, J_TEXT1 the department's key; J_INTEGER3 pupil,
//     J_INTEGER4 enrolment; and the object's last call: J_BIGINT4 the id,
//     J_INTEGER5 the type, J_SHORTTEXT5 the status, J_TEXT2 the error code,
//     J_DATE4/J_DATE5 first and last sending, J_INTEGER6 flags, J_INTEGER7
//     the school that made it. Read through "DSPLeerlingAanwezighedenOpvolging".
//     Needs the edit right of TOpvolgingAanwezighedenPerLeerlingForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Aanwezigheidsopvolgingjobs {

inline constexpr int JobAanwezigheidCommunicaties = 349;

QUMOSERVER_EXPORT void RegisterAanwezigheidsopvolgingJobs(TEmbeddedServer& server);

} // namespace Aanwezigheidsopvolgingjobs

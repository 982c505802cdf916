#pragma once
// The queries the school puts to the department's pupil register.
//
// 342 (job id -1; data: query id, -1, -1, call type, institution id, job
// type 1-11, the parameter lines, the overview's extra text) records the
// query (DISCIMUSJOB) with a call of the call type queued for the sender
// (WEBSERVICECALL, status "X", error code "X") in the institution's school.
// It needs the edit right on the query wizard.
//
// 345 compares the stored answer of an "all known enrolments" query with
// the school's own data (DISCIMUSID: type 1 pupil, 2 enrolment, 3 career
// line). Prepare (data: query id, 0) writes one job row per
// answer record: J_TYPERECORD 1 pupil, 2 enrolment, 3 administrative-group
// period; J_INTEGER1-3 the local pupil, enrolment and period (-1: none),
// J_INTEGER4 the comparison status 0-5, J_INTEGER6 institution,
// J_INTEGER7 school, J_INTEGER8 the local object status, J_INTEGER9 the
// object type found, J_TEXT4 the Discimus key as delivered. Execute (data:
// J_ID of a row, action) 1 marks the object for removal at the register,
// 2 links the key to the local record, 3 sets the local status to created.
// Reading needs the read right on the result screen, action 1 its delete
// right, actions 2 and 3 its edit right.
//
// The answer holds one JSON object a line: "type" (1-3), "id" (the key)
// and the record's texts: pupil "naam", "voornaam", "stamboeknummer",
// "geboortedatum", "rijksregisternummer", "nationaliteit", "straat",
// "huisnummer", "bus", "postcode", "gemeente", "land"; enrolment
// "inschrijving", "uitschrijving"; period "van", "tot", "admgroep",
// "hoofdstructuur", "situatie", "typebo", "financierbaar".

#include "serverjobs_export.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Discimusraadplegingjobs {

inline constexpr int JobRaadplegingAanmaken = 342;
inline constexpr int JobDumpSchoolVerwerken = 345;

SERVERJOBS_EXPORT void RegisterDiscimusraadplegingJobs(TEmbeddedServer& server);

// A stored consultation (DISCIMUSJOB) as the jobs that work on its answer
// read it: its institution, that one's school and the lines of the last
// answer. The id is the job data's first value; one that is missing or not
// above 0 is bad data of `jobType`, one that does not exist an error.
struct TRaadpleging
{
    int Instelling = 0;
    int School = 0;
    QStringList Lijnen;
};
SERVERJOBS_EXPORT TRaadpleging LeesRaadpleging(TEmbeddedSession& session, const QVariantList& data, int jobType);

// The school of an institution; "De instelling %d bestaat niet." when it
// does not exist.
SERVERJOBS_EXPORT QVariant SchoolVanInstelling(TEmbeddedSession& session, int instelling);

// Queues a consultation of the institution: its call of `callType` (to
// send) and the job `djID` of `jobType` that reads the answer, with its
// parameters and extra information.
SERVERJOBS_EXPORT void MaakRaadpleging(TEmbeddedSession& session, qint64 djID, int jobType, int callType,
                                       const QVariant& school, int instelling, const QString& params,
                                       const QString& extra);

} // namespace Discimusraadplegingjobs

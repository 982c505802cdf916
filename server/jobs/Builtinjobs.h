#pragma once
// The server jobs the embedded server knows from the start.
//
// Job 14 "Klas selectielijst aanmaken": the classes of an institution in the
// school year of a date, as job-data rows a screen ticks before it runs a
// job on the chosen classes. Job data: [institution id, date, record type,
// initial tick ("+" or "-"), ...]; rows (J_JOBTYPE 14, J_TYPERECORD the
// record type): J_INTEGER1 class id, J_INTEGER2 pupils enrolled on the date,
// J_SHORTTEXT1 class code, J_LONGTEXT1 description, J_BOOLEAN1 the tick.
// Prepare and execute both (re)build the list; the screens read it through
// "DSPKlasSelector" (JobID, RecordType).

#include "qumoserver_export.h"
#include "db/Appserver.h"

#include <QVariant>

class QDate;
class TEmbeddedServer;
class TEmbeddedSession;

namespace Builtinjobs {

inline constexpr int JobKlasSelectielijst = 14;

QUMOSERVER_EXPORT void RegisterBuiltinJobs(TEmbeddedServer& server);

// The date of a job-data value or a column: a date, the date of a date-time,
// or ISO text (its first ten characters); invalid for anything else.
QUMOSERVER_EXPORT QDate DateOf(const QVariant& value);
// Refuses a job's data: "Serverjob %d: ongeldige jobgegevens".
[[noreturn]] QUMOSERVER_EXPORT void RaiseBadJobData(int jobType);
// The whole number at `index` of a job's data; refuses the data when it is
// missing or no number.
QUMOSERVER_EXPORT int JobInt(const QVariantList& data, int index, int jobType);

// Deletes every row the job wrote in JOBDATA, of all its record types.
QUMOSERVER_EXPORT void ClearJobRows(TEmbeddedSession& session, int jobType, const QVariant& jobID);

// For computed providers: the parameter the client sent under the name (in
// any case), null when it sent none; and a column of their rows, read-only.
QUMOSERVER_EXPORT QVariant ParamValue(const TParamValues& params, const char* name);
QUMOSERVER_EXPORT TPacketField PacketField(const char* name, TFieldType type, int size = 0);

} // namespace Builtinjobs

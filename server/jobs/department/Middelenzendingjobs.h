#pragma once
// The yearly means information of an institution as a "zjm" shipment.
//
// Job 137 "Zending Jaarlijkse Middelen" is executed with the job id of the
// screen's last preparation (job 16) and eleven values: institution id,
// shipment date (a 1 September sends the means used and transferred in the
// school year that starts then, a 1 February the hours of practical
// subjects of the school year it falls in), document id, institution
// number, reference, test flag, main structure (ordinal of THoofdStructuur),
// contact person, contact telephone, true, and the file name without
// folder. It builds the message lines from the institution's means lines
// of that school year (MIDDELEN): a line without a transfer application
// becomes a resource line (0310), one with a transfer a transfer line
// (0320); practical-subject hours are the codes 0581-0584 with application
// 011. The lines replace those stored for the document
// (ZEROZUZENDINGLIJN, numbered from 1) and the document is stored as the
// institution's document of type "ZJM" of the shipment date, with the
// reference as its description. The checks are the client's.
//
// Running the job needs the edit right on TInlichtingenZendingForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Middelenzendingjobs {

inline constexpr int JobZendingJaarlijkseMiddelen = 137;

SERVERJOBS_EXPORT void RegisterMiddelenzendingJobs(TEmbeddedServer& server);

} // namespace Middelenzendingjobs

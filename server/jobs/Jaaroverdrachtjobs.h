#pragma once
// The job that steers a transfer of pupils to another institution.
//
// 23 "Overdracht leerling tussen instellingen" (edit right on
//   TLeerlingInstJaarOverdrachtForm or TLeerlingOverdrachtBinnenSchooljaarForm):
//   prepares, from the transfer rows of job 2 under the same job id
//   (J_INTEGER1 pupil, J_INTEGER2 career, J_INTEGER3 the new institution,
//   J_INTEGER6 the enrolment, J_INTEGER12 0 for an enrolment that begins on
//   or after the transfer, J_DATE1 the new career's start, J_DATE3 the
//   withdrawal date, J_DATE4 the enrolment date), the rows of the next job:
//   [0] the withdrawal rows of job 1 (not for J_INTEGER12 = 0);
//   [1] the enrolment rows of job 22 in the new institution, for the rows
//       whose withdrawal did not fail; those transfer rows get record type 2;
//   [2] the transfer rows of record type 2 get the new enrolment in
//       J_INTEGER6, so that job 2 places the pupil there.
//   The rows of jobs 1 and 22 have record type 23 and J_INTEGER15 the
//   transfer row, to which those jobs copy their remark.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Jaaroverdrachtjobs {

inline constexpr int JobOverdrachtTussenInstellingen = 23;

QUMOSERVER_EXPORT void RegisterJaaroverdrachtJobs(TEmbeddedServer& server);

} // namespace Jaaroverdrachtjobs

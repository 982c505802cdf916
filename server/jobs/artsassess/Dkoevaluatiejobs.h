#pragma once
// The jobs that copy the evaluation models of the arts schools, run with job
// id -1 (each in one transaction):
//
// Job 284 "Copieren DKO evaluatiemodellen": [institution, school year,
// source model, target model or -1, code, description, 0]. With target -1 a
// new model with the code and description in that institution and year
// gets the source's settings, parts and criteria; with a target the
// source's parts and criteria are added to that model.
// Job 285 "Copieren van criteria van 1 onderdeel naar een ander": [source
// part, target part, delete first]: the source part's criteria are added to
// the target part, after removing the target's own when asked.
// Job 304 "DKO overdracht evaluatiemodellen": [institution, target school
// year, the model ids as an id list's text, -, -]: each model with its parts
// and criteria into the target year under its own code.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkoevaluatiejobs {

constexpr int JobKopieerModel = 284;
constexpr int JobKopieerCriteria = 285;
constexpr int JobOverdrachtModellen = 304;

// Registers these jobs, the sheets' jobs (Dkoevaluatiefichejobs.h), the
// evaluation reports' job 292 (Dkoevaluatierapportjobs.h) and the jobs that
// assign sheets and move their points (Dkotoekenningjobs.h).
SERVERJOBS_EXPORT void RegisterDkoevaluatieJobs(TEmbeddedServer& server);

} // namespace Dkoevaluatiejobs

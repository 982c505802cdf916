#pragma once
// The partial certificates of modular education.
//
// Job 307 "Leerling modules" (insert right on TLeerlingModulesForm to create,
// delete right to remove): job data indexes 0 to 8. Index 0 = 2 creates
// the certificate of one module row (2 LD_ID, 3 issue date, 4 series,
// 5 clause text, 6 certificate type, 7 clause kind, 8 the career line);
// index 0 = 1 removes one (1 GT_ID, 2 LD_ID, 6 certificate type, 8 the
// career line).
//
// Job 308 "Deliberatie modulair": indexes 0 institution, 1 education,
// 2 module, 3 work date, 4 award date, 5 main structure number, 6 pupil,
// 7 career line, 8 nursing (1) or not (0). Prepare (edit right on
// TDeliberatieModulairForm) lists the module rows of the module in the
// institution's classes of the school year of the work date that have no
// certificate yet, as rows of record type 1. Execute awards the partial
// certificate "DCERT" to the ticked rows, or, with a pupil and career line
// in indexes 6 and 7 (edit right on TLeerlingModulesForm), to no row:
// that pupil's certificate was made by job 307. Then every pupil concerned
// who now holds a certificate or exemption for every module of the
// education gets its certificate ("DGHBO" in nursing, else "CERT" for main
// structure 311 and "MCERT" for 312), listed as rows of record type 2.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Modulairjobs {

inline constexpr int JobLeerlingModules = 307;
inline constexpr int JobDeliberatieModulair = 308;

QUMOSERVER_EXPORT void RegisterModulairJobs(TEmbeddedServer& server);

} // namespace Modulairjobs

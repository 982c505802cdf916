#pragma once
// Compiling the seniority synthesis of a school community (job 100).
//
// 100 "Ancienniteit syntheselijst": data [school community, work date,
//     scope]. Replaces the community's rows of ANCIENNITEITSYNTHESE by one
//     row per staff member and office (and per subject of that office) with
//     the seniorities stored for the community: service, TBS, TADD per
//     office and per subject, permanent appointment per office (the
//     community's value, else the governing body's). The scope picks the
//     staff: 0 every staff member who ever served in one of the community's
//     schools or has a seniority of the community, 1 those in service in the
//     school year of the work date, 2 those in service on the work date.
//     The weighting (AS_PONDERATIE) is the share of a full-time job the
//     staff member holds in that office in the community on the work date.
//     Needs the edit right on the synthesis screen
//     ("TAncienniteitSyntheseForm").

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Ancienniteitsynthesejob {

inline constexpr int JobAncienniteitSynthese = 100;

SERVERJOBS_EXPORT void RegisterAncienniteitSyntheseJob(TEmbeddedServer& server);

} // namespace Ancienniteitsynthesejob

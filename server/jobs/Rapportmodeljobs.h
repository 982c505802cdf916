#pragma once
// The jobs of the report-card models.
//
// 254 report-period dates. Data: [MP_ID, SJ_ID]. Prepare writes one row per
//     period of the period model (J_INTEGER1 PE_ID, J_INTEGER2 SJ_ID,
//     J_INTEGER3 PE_VOLGORDE, J_SHORTTEXT1 PE_CODE, J_TEXT1 PE_OMSCHRIJVING,
//     J_DATE1 the stored date) and needs the read right of
//     TRapportPeriodeDataForm; execute stores the rows' dates for the school
//     year (an empty date removes it) and needs its edit right.
// 90  copy of a model. Data: [kind (2 period model, 1 subject model),
//     source IS_ID, source model id, target IS_ID, new code, new
//     description, 0]. Prepare checks the copy: when the target institution
//     lacks a weighting model (record type 2) or an organised subject
//     (record type 1, by code) that the model names, it writes one row per
//     missing one (J_SHORTTEXT1 code, J_EXTRALONGTEXT1 description,
//     J_INTEGER1 the source id) and fails with "... problemen gevonden ...",
//     keeping the rows. Execute copies the model with its periods, totals
//     and weights, or with its blocks, subjects and parts, into the target
//     institution (missing weighting models and subjects left empty).
//     Both need the insert right of the
//     model's screen (TPeriodeModelForm, TVakkenModelForm) or the edit right
//     of its copy screen (TCopyPeriodeModelForm, TCopyVakkenModelForm).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Rapportmodeljobs {

inline constexpr int JobRapportPeriodeData = 254;
inline constexpr int JobKopieerModel = 90;
inline constexpr int KopieerVakkenModel = 1;
inline constexpr int KopieerPeriodeModel = 2;
inline constexpr int ProbleemIngerichtVak = 1;
inline constexpr int ProbleemWegingModel = 2;

QUMOSERVER_EXPORT void RegisterRapportmodelJobs(TEmbeddedServer& server);

} // namespace Rapportmodeljobs

#pragma once
// The job of the adult-education structure schemas.
//
// 386 "VWO Modules Structuurschema": data [the ids of the trainings placed
// on a schema, as one text, separated by commas, semicolons, blanks or line
// breaks]. Writes one row per module of those trainings (J_INTEGER1 the
// module's id, J_TEXT1 its code, J_EXTRALONGTEXT1 its description), each
// module once, after dropping the rows an earlier run left under the job
// id; provider DSPGetModulesOpleiding reads them. A text that is not a list
// of whole numbers raises. Needs the edit right on TStructuurSchemasForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Structuurschemajobs {

inline constexpr int JobVWOModulesStructuurschema = 386;

QUMOSERVER_EXPORT void RegisterStructuurschemaJobs(TEmbeddedServer& server);

} // namespace Structuurschemajobs

#pragma once
// The school's stored statistics queries, shown as a cube.
//
// "DSPSelectOLAP" lists the stored queries (OLAPQUERY): L_ID, L_CODE,
// L_OMSCHRIJVING, L_FLAGS, L_DEFINITIE (the cube's layout), L_UITLEG (the
// explanation) and L_PARAMS, the names of the query's markers in order of
// first use, separated by ";" (each once, compared without regard to case).
// The SQL text stays on the server.
//
// "DSPOLAPData" runs one stored query by its L_ID through the free selects
// (one SELECT, read only, limited in rows and time, only tables the user
// may read). Only the markers of ParamNames are bound, by name without
// regard to case, from the values sent under the same names; "u_id", "uid"
// and "userid" get the signed-in user's id, whatever was sent. A marker of
// another name raises "Parameter naam "%s" niet ondersteund" (the name in
// lower case), a query that does not exist "Statistiek %d niet gevonden".
//
// Both need the read right of "TOLAPStatsForm".

#include "qumoserver_export.h"

#include <QStringList>

class TEmbeddedServer;

namespace Olapjobs {

inline constexpr auto RightsKey = "TOLAPStatsForm";
inline constexpr auto NotSupported = "Parameter naam \"%s\" niet ondersteund";

// The marker names a stored statistics query may use, in lower case.
QUMOSERVER_EXPORT const QStringList& ParamNames();
// Whether the name (any case) is one the server binds the user's id to.
QUMOSERVER_EXPORT bool IsUserParam(const QString& name);

QUMOSERVER_EXPORT void RegisterOlapJobs(TEmbeddedServer& server);

} // namespace Olapjobs

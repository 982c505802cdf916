#pragma once
// The stored queries an administrator exports for an institution.
//
// "DSPSelectAPIQuery" lists the stored queries (APIQUERY) the signed-in
// user's level reaches: Q_ID, Q_CODE, Q_OMSCHRIJVING, Q_SQL and Q_PARAMS,
// the names of the query's parameters in order of first use, separated by
// ";" (each name once, compared without regard to case). The user's level
// is his value "UserNiveau" (an integer, 0 when missing or no number); an
// administrator reaches every query. The parameter Niveau the screen sends
// is not used: the level is the server's to know.
//
// "DSPAPIQueryData" runs one stored query by its Q_ID through the free
// selects (read only, limited in rows and time, only tables the user may
// read), its parameters bound from those sent under the same names. A
// query the user's level does not reach, or that does not exist, raises
// "Opvraging %d niet gevonden".
//
// Both need the read right of "TAPIExportForm".

#include "qumoserver_export.h"

#include <QString>
#include <QStringList>

class TEmbeddedServer;

namespace Apiexportjobs {

inline constexpr auto RightsKey = "TAPIExportForm";

QUMOSERVER_EXPORT void RegisterApiexportJobs(TEmbeddedServer& server);

// The names of a stored query's parameters in order of first use, each
// name once (compared without regard to case).
QUMOSERVER_EXPORT QStringList QueryParamNames(const QString& sql);

} // namespace Apiexportjobs

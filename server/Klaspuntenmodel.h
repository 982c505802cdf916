#pragma once
// What follows when a class loses its points model: the class's subject
// titulars (KLASVAKONDERDEEL) and its pupils' grades (LEERLINGPUNT) belong
// to that model and go with it, in the same transaction as the change of
// KL_PUNTENMODEL_FK, whatever wrote it (a provider's updates, a job).
// Likewise the grades of a subject part go when the part (or its subject,
// block or model) is deleted, and those of a period model's classes with
// the period model.

#include "qumoserver_export.h"

class QSqlDatabase;
struct sqlite3;

namespace Klaspuntenmodel {

// Adds the trigger (temporary, of this connection) once the schema has the
// tables; raises EServerError when that fails.
void InstallTriggers(sqlite3* handle);
// The same rule on a PostgreSQL database (a trigger of the database, made
// again at every start); raises EServerError when that fails.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);

} // namespace Klaspuntenmodel

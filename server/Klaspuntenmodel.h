#pragma once
// What follows when a class loses its points model: the class's subject
// titulars (KLASVAKONDERDEEL) and its pupils' grades (LEERLINGPUNT) belong
// to that model and go with it, in the same transaction as the change of
// KL_PUNTENMODEL_FK, whatever wrote it (a provider's updates, a job).
// Likewise the grades of a subject part go when the part (or its subject,
// block or model) is deleted, and those of a period model's classes with
// the period model.

//
// A points model that classes use stays as the classes know it: a user's
// write that deletes it or gives it another subject or period model is
// refused (the server's own writes are not checked).

#include "qumoserver_export.h"

class QSqlDatabase;
class QSqlError;
class QString;
struct sqlite3;

namespace Klaspuntenmodel {

inline constexpr const char* DeleteRefused =
    "Dit puntenmodel is aan klassen verbonden en kan daarom niet verwijderd worden.";
inline constexpr const char* ChangeRefused =
    "Dit puntenmodel is aan klassen verbonden: het vakken- of periodemodel kan daarom niet gewijzigd worden.";

// Registers the function the refusing triggers call on a connection that
// writes.
void InstallFunction(sqlite3* handle);

// Adds the trigger (temporary, of this connection) once the schema has the
// tables; raises EServerError when that fails.
void InstallTriggers(sqlite3* handle);
// The same rule on a PostgreSQL database (a trigger of the database, made
// again at every start); raises EServerError when that fails.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);
// The rule's message when a PostgreSQL error is its refusal; empty otherwise.
QUMOSERVER_EXPORT QString PostgresRefusal(const QSqlError& error);

} // namespace Klaspuntenmodel

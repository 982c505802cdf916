#pragma once
// The one place where the server's SQL differs between its two databases.
//
// Schema, provider and demo SQL is written for SQLite in the subset that
// PostgreSQL accepts as well (server/schema/README.md). What cannot be
// written the same way is translated here for PostgreSQL:
//   - the type names CURRENCY and BLOB are domains (BIGINT, BYTEA) and
//     DOUBLE is DOUBLE PRECISION;
//   - COLLATE NOCASE is a case-insensitive collation of the same name;
//   - INTEGER PRIMARY KEY generates its ids (an identity column);
//   - a list parameter read with "SELECT value FROM json_each(:LIST)" is
//     read with json_array_elements_text, as numbers.
//   - GROUP_CONCAT(column, 'separator') is STRING_AGG of the column as text.
//   - a placeholder stands in a cast to the type of its parameter
//     (PostgresType), since PostgreSQL refuses a parameter whose type it
//     cannot tell from where it stands (":X IS NULL").
// SQLite text passes unchanged, but for the one statement SQLite lacks and
// has no need of: "ALTER TABLE t ALTER COLUMN c TYPE NUMERIC(p, s);" (a
// decimal column given another precision) is left out there.

#include "qumoserver_export.h"
#include "Providercatalog.h"
#include "db/Appserver.h"

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace Sqldialect {

enum class TDialect
{
    SQLite,
    PostgreSQL
};

// The statements a new database needs before its first migration.
QUMOSERVER_EXPORT QStringList Prelude(TDialect dialect);
// A schema, provider or demo text for the database.
QUMOSERVER_EXPORT QString Translate(const QString& sql, TDialect dialect);

// The PostgreSQL type of a parameter of the type; a placeholder of a
// statement for PostgreSQL is written "CAST(? AS type)".
QUMOSERVER_EXPORT QString PostgresType(TFieldType type);
// The PostgreSQL type of one of the server's own parameters (QUMO_USERID, QUMO_ADMIN,
// QUMO_NOW, QUMO_YESTERDAY; any other is text).
QUMOSERVER_EXPORT QString BuiltinPostgresType(const QString& name);

// Where the columns of the provider's select come from, on the connection's
// database (SQLite or PostgreSQL); raises EServerError, naming the
// provider's file, when the database refuses the statement.
QUMOSERVER_EXPORT QList<TColumnOrigin> ColumnOrigins(const QSqlDatabase& db, const TCatalogEntry& entry);

// A schema migration of the server's resources (:/qumoserver/schema,
// server/schema/NNN_name.sql).
struct TSchemaFile
{
    int Version = 0;
    QString Name; // what follows the number
    QString File; // the file name in the resources
};
// The numbered migrations in the order of their file names; files without
// a number go to unnumbered, when given.
QUMOSERVER_EXPORT QList<TSchemaFile> SchemaFiles(QStringList* unnumbered = nullptr);

// Brings a PostgreSQL database to the current schema: the migrations
// (server/schema/NNN_name.sql) it has not had yet, in the order of their
// numbers, recorded in SCHEMA_VERSION, all in one transaction (a failure
// leaves the database as it was and raises EServerError). Returns the
// version reached; a database that is up to date is left alone.
QUMOSERVER_EXPORT int ApplyPostgresMigrations(QSqlDatabase& db);
// Fills a PostgreSQL database with the demo school, in one transaction.
QUMOSERVER_EXPORT void LoadPostgresDemo(QSqlDatabase& db);

} // namespace Sqldialect

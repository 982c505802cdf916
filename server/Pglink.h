#pragma once
// What Qt's PostgreSQL driver does not give, from libpq itself: the
// connection's handle, statements of the extended protocol (one statement
// per text, whatever its quoting), and where a statement's columns come
// from.

#include "Providercatalog.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlQuery;
struct pg_conn;
struct pg_result;

namespace Pglink {

using TResult = std::unique_ptr<pg_result, void (*)(pg_result*)>;

// The libpq connection of a QPSQL connection; raises EServerError for any
// other.
pg_conn* Connection(const QSqlDatabase& db);
// Runs one statement with its parameters ($1, $2, ... as texts; none is
// NULL); a text of two statements fails without running.
TResult Run(pg_conn* conn, const QString& sql, const QList<std::optional<QByteArray>>& values = {});
// Whether the statement failed, and the database's message of it.
bool Failed(const pg_result* result);
// Whether the connection is inside a transaction (also one that failed).
bool InTransaction(pg_conn* conn);
// The table (its oid) and column number a column of a query's rows is read
// from; false for a computed column or a query of another database.
bool ColumnSource(const QSqlQuery& query, int column, unsigned* table, int* number);
QString ErrorText(const pg_result* result, pg_conn* conn);

// The table and column each column of the statement's rows is read from
// (empty for a computed one), with the names PostgreSQL gives the columns.
// The statement's placeholders ($1, ...) must have types it can tell.
// Raises EServerError when the statement cannot be prepared.
QList<TColumnOrigin> ColumnOrigins(const QSqlDatabase& db, const QString& sql);

} // namespace Pglink

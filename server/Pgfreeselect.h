#pragma once
// Free selects on PostgreSQL, held to the same fences as on SQLite
// (Freeselect.h), by the means PostgreSQL has:
//   - the text is one SELECT or WITH statement (Freeselect::CheckSelect)
//     without "$" (no dollar quotes, no numbered parameters of its own), and
//     it travels as one statement of the extended protocol, which refuses a
//     second statement whatever the quoting;
//   - before it runs, it is made into a temporary view in a transaction that
//     is rolled back: the view's recorded dependencies name every table and
//     function the statement reaches (sub-selects included); a table
//     outside the caller's list or a function outside the ordinary ones
//     refuses it;
//   - it runs in a read-only transaction, as a role that holds only SELECT
//     on the tables a free select may ever read, with a statement time-out,
//     through a cursor that gives at most the rows asked.
// The role is made once per database (InstallPostgresRole); the server's
// own role must be allowed to SET ROLE to it (it is given membership).

#include "qumoserver_export.h"
#include "db/Appserver.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>

class QSqlDatabase;

namespace Freeselect {

// Makes the role (no login) when missing and lets it read exactly the
// tables given (upper or lower case), nothing else; raises EServerError.
QUMOSERVER_EXPORT void InstallPostgresRole(QSqlDatabase& db, const QString& role, const QStringList& tables);

// Whether a free select on PostgreSQL may call the function of pg_catalog.
QUMOSERVER_EXPORT bool AllowedPostgresFunction(const QString& name);

struct TPostgresSelect
{
    QString Role;
    // The tables this caller may read, upper case.
    QSet<QString> Tables;
    std::chrono::milliseconds TimeLimit{30000};
    // At most this many rows; More says whether there were more.
    int MaxRows = 100000;
    // The value of a ":NAME" placeholder.
    std::function<QVariant(const QString& name)> ValueOf;
};

// Runs the statement on the connection, which must not be in a transaction;
// raises EServerError in Dutch when the statement is refused, fails or
// takes too long.
QUMOSERVER_EXPORT TDataPacket RunPostgres(QSqlDatabase& db, const QString& text, const TPostgresSelect& select,
                                          bool* more);

} // namespace Freeselect

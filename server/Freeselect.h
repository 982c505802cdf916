#pragma once
// Free SELECTs of report and stored-query definitions.
//
// The statement text comes from a definition the user can edit, so it is
// held to fences: the text must be one SELECT (or WITH ... SELECT); it runs
// on a connection with "PRAGMA query_only" and an authorizer that allows
// reading the tables on the caller's list and calling the functions on the
// server's list, and nothing else (no writes, PRAGMA, ATTACH, no other
// table, no function that reaches outside the data); and a progress
// handler interrupts it once its time is up. The connection itself limits
// the length of any text or blob (LengthLimit).

#include "qumoserver_export.h"

#include <QSet>
#include <QString>
#include <chrono>

struct sqlite3;

namespace Freeselect {

// The longest text or blob a free select may make or read.
inline constexpr int LengthLimit = 32 * 1024 * 1024;

// The statement without trailing semicolons; raises EServerError for
// anything but a single SELECT or WITH statement.
QUMOSERVER_EXPORT QString CheckSelect(const QString& text);

// Whether a free select may call the SQL function (name in any case).
QUMOSERVER_EXPORT bool AllowedFunction(const QString& name);

// Installs the authorizer and the time limit on the connection for its
// lifetime. tables: the tables the statement may read; known: every table
// of the database (both in upper case). SQLite also names a common table
// expression or sub-select that the statement only counts the rows of;
// such a name, which is no table of the database, holds no data of its own.
class QUMOSERVER_EXPORT TSelectGuard
{
public:
    TSelectGuard(sqlite3* db, std::chrono::milliseconds limit, QSet<QString> tables, QSet<QString> known);
    ~TSelectGuard();
    TSelectGuard(const TSelectGuard&) = delete;
    TSelectGuard& operator=(const TSelectGuard&) = delete;

    bool TimedOut() const { return FTimedOut; }
    // Why the authorizer refused the statement, "" when it did not.
    const QString& Refusal() const { return FRefusal; }

private:
    static int Progress(void* self);
    static int Authorize(void* self, int action, const char* arg1, const char* arg2, const char*, const char*);

    sqlite3* FDb;
    std::chrono::steady_clock::time_point FDeadline;
    QSet<QString> FTables;
    QSet<QString> FKnown;
    bool FTimedOut = false;
    QString FRefusal;
};

} // namespace Freeselect

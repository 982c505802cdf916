#pragma once
// The server's rule on which pupils and staff members a user may change.
//
// A database can keep users to the pupils and staff of their own
// institutions: the parameter rows "LLBAES" and "PSBAES" (code table
// "DBPAR"; the number column switches the rule on unless it is 0, the
// description names the user value that lists further institutions,
// "LLISID" / "PSISID" when empty). A user to whom the rule applies (no
// administrator, and whose own value "LLBAES" / "PSBAES" is not "0") may
// change a pupil or staff member only when one of the record's
// institutions is among those of his service contracts or in that value.
// Pupils of no institution, or of the unknown institution 0, and staff
// members without an institution are free; a staff member of institution 0
// is not.
//
// The rule holds for every write, whatever its path (a provider's updates,
// a named command, a server job): triggers of each connection call the
// function qumo_bewerkrecht before and after a row of the pupil and staff
// tables changes. The record's institutions:
//   LEERLING, LEERLINGADRES, LEERLINGEID, LEERLINGHISTORIEK,
//   LEERLINGBROERZUS, LEERLINGCVO, LEERLINGCVOMATRIX
//                            the institutions of the pupil's enrolments and
//                            career lines (of the pupil whose sibling a
//                            LEERLINGBROERZUS row records)
//   INUIT                    the institutions of the enrolment's school
//   LOOPBAAN                 the class's institution, else that of the
//                            enrolment's school
//   PERSONEEL, PERSONEELADRES  the institutions of the staff member's
//                            contracts
//   DIENSTVERBAND            the contract's institution
//   OPDRACHT                 the institution of the assignment's contract
//   VWOLOOPBAAN              the institution of the adult-education
//                            enrolment (the pupils' rule)
//   VWOINSCHRIJVING, VWOTEBETALEN  the enrolment's institution (the
//                            pupils' rule)
//   VWOPARTICIPATIE          the institution of the lesson's class (the
//                            pupils' rule)
//   VWOVRIJSTELLING          the institutions of the exemption's school
//                            enrolment (the pupils' rule)
// and, for every user who is no administrator, whatever the parameter rows
// say: a call (WEBSERVICECALL) that creates or deletes the Davinci
// placement (1021, 1023) of a career line from an HVN placement
// (VL_FLAGS bit 5).
// Writes outside a session call (migrations, the demo school) are not
// checked; within one, TEditScope names the user.

#include "qumoserver_export.h"

#include <QString>

class QSqlDatabase;
class QSqlError;
struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace Editguard {

// Registers the function on a connection that writes.
void InstallFunction(sqlite3* handle);
// Adds the triggers (temporary, of this connection) once the schema has
// the tables they watch; raises EServerError when that fails.
void InstallTriggers(sqlite3* handle);

// Runs the statements that make a rule's temporary triggers on this
// connection; raises EServerError with `failure` ("...: %s" for SQLite's
// own words) when they fail. The server's other rules install through it.
void ExecTriggerScript(sqlite3* handle, const QString& sql, const QString& failure);

// The user whose writes the rule checks while the scope lives, on this
// thread. Scopes nest; the innermost counts.
class QUMOSERVER_EXPORT TEditScope
{
public:
    TEditScope(int userID, bool administrator);
    ~TEditScope();
    TEditScope(const TEditScope&) = delete;
    TEditScope& operator=(const TEditScope&) = delete;

    struct TState;

private:
    TState* FState;
    TState* FOuter;
};

// The server's own writes within a user's call: while the scope lives, on
// this thread, the rules on users' writes let the writes pass as they do
// those of migrations (on PostgreSQL: the rules that read the user setting,
// as those of the billing documents; the institutions of pupils and staff
// keep their settings). For a server job that has checked the user's
// rights itself and must write past those rules (emptying delivery books
// up to a locked period); never for what a client sends. Made inside the
// job's transaction: a rolled-back transaction undoes the connection's
// setting with it.
class QUMOSERVER_EXPORT TServerWriteScope
{
public:
    explicit TServerWriteScope(QSqlDatabase& db);
    ~TServerWriteScope();
    TServerWriteScope(const TServerWriteScope&) = delete;
    TServerWriteScope& operator=(const TServerWriteScope&) = delete;

private:
    QSqlDatabase& FDb;
    TEditScope::TState* FOuter;
    bool FPostgres;
};

// PostgreSQL: the function (PL/pgSQL) and the triggers belong to the
// database; InstallPostgres (re)makes them once the schema has the tables
// they watch, and raises EServerError when that fails.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);

// Hands the calling thread's innermost scope (none: no check) to a
// PostgreSQL connection while it lives, as settings of the connection that
// the function reads. Make it before the transaction of the writes it
// covers begins: a setting made inside a transaction that is rolled back
// would be undone with it.
class QUMOSERVER_EXPORT TPostgresScope
{
public:
    explicit TPostgresScope(QSqlDatabase& db);
    ~TPostgresScope();
    TPostgresScope(const TPostgresScope&) = delete;
    TPostgresScope& operator=(const TPostgresScope&) = delete;

private:
    QSqlDatabase& FDb;
};

// The rule's message when a PostgreSQL error is its refusal; empty
// otherwise.
QUMOSERVER_EXPORT QString PostgresRefusal(const QSqlError& error);

// The message of the last write the rule refused on this thread (emptied
// by reading); empty when none.
QString TakeRefusal();

// True while a TEditScope lives on this thread: the write is a user's.
// Other server rules that refuse a user's writes (triggers) ask it and hand
// their message to SetRefusal, so that the user reads it as it is.
bool InScope();
// True while the innermost TEditScope is an administrator's.
bool InAdministratorScope();
void SetRefusal(const QString& message);

// What a rule's SQL function does to refuse the statement that called it:
// a user's write (in scope) also hands the message to the session, and the
// statement fails with it.
void RefuseStatement(sqlite3_context* context, const QString& message);
// The SQL function "qumo_..._weiger(text)" of a rule that refuses users'
// writes only: the statement fails with the text in a user's write and goes
// on (NULL) in the server's own.
void RefuseUsersWrite(sqlite3_context* context, int argc, sqlite3_value** argv);

} // namespace Editguard

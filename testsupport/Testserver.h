#pragma once
// The embedded server for tests and benchmarks: a database (in memory unless
// a file is named) with the demo school in it, an administrator signed in on
// a connection, and helpers for other users.
//
//     TTestServer server;                       // demo school, administrator
//     server.MakeDefault();                     // datasets without a connection use it
//     TQumoClientDataSet cds(QStringLiteral("DSPLeerlingen"));
//     cds.Open();
//
// The demo school: institutions 1 (primary) and 2 (secondary), school years
// 1 (2025-2026) and 2 (2026-2027), classes, 20 pupils with enrolments, staff
// and the code tables GESLACHT, NATIONALITEIT, UITSCHRIJVING and RELATIE.
//
// With QUMO_TEST_POSTGRES=1 in the environment, ":memory:" means a new
// PostgreSQL database instead: a copy of the demo school (or an empty one)
// on the program's private cluster, to run a test program on that database.

#include "Embeddedserver.h"
#include "db/Connection.h"

#include <QString>

#include <memory>
#include <utility>

class TTestServer
{
public:
    static const QString AdminName;
    static const QString AdminPassword;

    // databasePath: ":memory:" or a database file (created when missing).
    // demoSchool: fill a new database with the demo school.
    explicit TTestServer(const QString& databasePath = QStringLiteral(":memory:"), bool demoSchool = true);
    ~TTestServer();
    TTestServer(const TTestServer&) = delete;
    TTestServer& operator=(const TTestServer&) = delete;

    TEmbeddedServer& Server() { return *FServer; }
    // The administrator's session and connection.
    const std::shared_ptr<TEmbeddedSession>& Session() const { return FSession; }
    const std::shared_ptr<TCustomQumoConnection>& Connection() const { return FConnection; }

    // Makes the administrator's connection the process-wide default until
    // this server goes (the default is cleared then if it is still ours).
    void MakeDefault();

    // Empties the municipalities of the demo school for a test that brings
    // its own: the addresses, places of birth and schools that point to
    // one let go of it first.
    void ClearGemeenten();

    // A user who is no administrator, with rights bits per rights key
    // (urRead 1, urInsert 2, urEdit 4, urDelete 8). The password is
    // UserPassword(name).
    int CreateUser(const QString& name, const QList<std::pair<QString, int>>& rights = {});
    static QString UserPassword(const QString& name);
    // A new session of its own, signed in as the user.
    std::shared_ptr<TCustomQumoConnection> Login(const QString& name, const QString& password);
    std::shared_ptr<TCustomQumoConnection> Login(const QString& name) { return Login(name, UserPassword(name)); }

private:
    std::unique_ptr<TEmbeddedServer> FServer;
    std::shared_ptr<TEmbeddedSession> FSession;
    std::shared_ptr<TCustomQumoConnection> FConnection;
    // The database made for this server on the PostgreSQL test cluster,
    // dropped when the server goes.
    QString FPostgresDatabase;
    bool FIsDefault = false;
};

namespace Testsupport {

// Qt's SQL drivers are plug-ins, which need an application object; test
// programs without their own main get one here.
void EnsureApplication();

// Whether the tests run on PostgreSQL (QUMO_TEST_POSTGRES=1).
bool TestOnPostgres();
// A new database on the test program's private PostgreSQL cluster (made on
// first use, stopped when the program ends): a copy of the demo school, or
// empty. Database is empty, and error says why, when there is no PostgreSQL.
TPostgresSettings NewPostgresDatabase(bool demoSchool, QString* error);
// Drops a database NewPostgresDatabase made, closing what is still connected
// to it: a test program makes hundreds, and together they would fill the disk.
void DropPostgresDatabase(const QString& database);

} // namespace Testsupport

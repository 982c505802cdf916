#pragma once
// The embedded application server: the server interface of the client over
// an SQLite database in the same process.
//
// TEmbeddedServer is the database: it opens a file (WAL journal, busy
// timeout, foreign keys on) or a private in-memory database, brings the
// schema up to date (server/schema/NNN_name.sql, recorded in SCHEMA_VERSION;
// all pending migrations in one transaction, so a database that cannot be
// brought up to date stays as it was and the constructor raises
// EServerError) and holds the provider catalog and the job handlers. TEmbeddedSession is
// one client's session on it (one login), the IQumoAppServer the client's
// connection talks to.
//
// Threads: a session may be called from any thread. Qt SQL connections
// belong to the thread that opened them, so every session opens its own
// connection per calling thread (and a second, read-only one for free
// selects), named after the server, the session and the thread. All calls
// on one server are serialised by the server's lock: SQLite writes one
// transaction at a time anyway, and an in-memory database shared between
// connections (shared cache) answers a concurrent writer with a lock error
// instead of waiting. Connections of a session are closed when the session
// is destroyed; sessions keep the database alive, so they may outlive the
// TEmbeddedServer object that created them.
//
// Users and rights: users have salted password hashes (no built-in
// password; CreateUser makes the first administrator). Rights are bits per
// rights key (usually a screen's class name): read 1, insert 2, edit 4,
// delete 8; an administrator has all. Every write checks the right on the
// provider's (command's, job's) rights key; reads need a login. Before a
// login only ValidateUser and the calls a login dialog needs (database
// names, choosing the database, the application name, CloseSession) work.
//
// Change stamps: a table with columns named <prefix>_VERANDERDDOOR (text)
// and <prefix>_VERANDERDOP (date-time) gets the user's name and the server
// time in them on every insert and update through ApplyUpdates.
//
// Ids: GetNewID takes a provider name (its generator) or a generator name;
// the generators live in the table GENERATORS. Screens take their job ids
// from the generator GEN_JOBID.

#include "qumoserver_export.h"
#include "db/Appserver.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>

class TEmbeddedSession;
class TProviderCatalog;
class TServerCore;

enum TUserRight : int
{
    urRead = 1,
    urInsert = 2,
    urEdit = 4,
    urDelete = 8,
    urAll = 15
};

// What a server job does on the server. Prepare fills job-data rows for the
// screen to review, Execute does the work, Clean removes what the job left
// besides its JOBDATA rows (which CleanJob always removes). A missing
// Prepare or Execute means the job cannot be prepared or executed. Prepare
// and Execute run in one transaction each: a handler that throws leaves the
// database as it was.
struct TServerJobHandler
{
    using TStep = std::function<void(TEmbeddedSession& session, int jobID, const QVariant& jobData)>;
    using TExecute = std::function<TJobResult(TEmbeddedSession& session, int jobID, const QVariant& jobData)>;

    TStep Prepare;
    TExecute Execute;
    TStep Clean;
    // Rights key whose edit right running the job needs; empty: "JOB<number>".
    QString RightsKey;
};

class QUMOSERVER_EXPORT TEmbeddedServer
{
public:
    // databasePath: a file (created when missing) or ":memory:" for a
    // database that lives as long as this server and its sessions.
    // databaseName: the one name GetDatabaseNames reports.
    explicit TEmbeddedServer(const QString& databasePath, const QString& databaseName = QStringLiteral("QUMO"));
    ~TEmbeddedServer();
    TEmbeddedServer(const TEmbeddedServer&) = delete;
    TEmbeddedServer& operator=(const TEmbeddedServer&) = delete;

    QString DatabaseName() const;
    // The highest schema migration applied.
    int SchemaVersion() const;

    std::unique_ptr<TEmbeddedSession> NewSession();

    // Users. No user exists in a new database; the first start creates the
    // administrator. Names are unique without regard to case.
    bool HasUsers() const;
    int CreateUser(const QString& name, const QString& password, bool isAdmin);
    // Sets the rights bits of a user on a rights key (0 removes them).
    void SetUserRights(const QString& user, const QString& rightsKey, int rights);

    // Fills an empty database with the demo school; false (and nothing
    // done) when the database already holds institutions.
    bool CreateDemoSchool();

    // Replaces the handler of the job number.
    void RegisterJobHandler(int jobType, TServerJobHandler handler);

    // Limits of free selects: time per statement and the most rows given
    // when the caller sets no limit.
    void SetFreeSelectLimits(std::chrono::milliseconds time, int maxRows);

    const TProviderCatalog& Catalog() const;

private:
    std::shared_ptr<TServerCore> FCore;
};

class QUMOSERVER_EXPORT TEmbeddedSession : public IQumoAppServer
{
public:
    explicit TEmbeddedSession(std::shared_ptr<TServerCore> core);
    ~TEmbeddedSession() override;
    TEmbeddedSession(const TEmbeddedSession&) = delete;
    TEmbeddedSession& operator=(const TEmbeddedSession&) = delete;

    // --- IQumoAppServer
    QStringList GetProviderNames() override;
    QList<TPacketField> GetProviderParams(const QString& provider) override;
    TDataPacket GetRecords(const QString& provider, const TParamValues& params) override;
    TApplyResult ApplyUpdates(const QString& provider, const TParamValues& params,
                              const QList<TUpdateRecord>& delta, int maxErrors) override;
    int ExecuteCommand(const QString& command, const TParamValues& params) override;
    TDataPacket OpenQuery(const QString& query, const TParamValues& params) override;
    TDataPacket OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows) override;
    QStringList GetDatabaseNames() override;
    void SetDatabaseName(const QString& name) override;
    TLoginResult ValidateUser(const QString& user, const QString& password) override;
    QStringList GetUsers() override;
    void ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword) override;
    void CloseSession() override;
    QString GetApplicationName() override;
    QDateTime GetServerDateTime() override;
    qint64 GetNewID(const QString& providerOrGenerator) override;
    QString ServerInfoCall(int code, const QString& input) override;
    void PrepareJob(int jobType, int jobID, const QVariant& jobData) override;
    QString ExecuteJob(int jobType, int jobID, const QVariant& jobData) override;
    TJobResult ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData) override;
    void CleanJob(int jobType, int jobID, const QVariant& jobData) override;
    QByteArray GetFileData(const QString& name) override;
    void SetFileData(const QString& name, const QByteArray& data) override;

    // --- for job handlers (called inside a session call, on its thread)

    bool LoggedIn() const;
    int UserID() const;
    QString UserName() const;
    bool IsAdministrator() const;
    // The calling thread's connection of this session.
    QSqlDatabase Database();
    // Runs one statement with its ":NAME" placeholders bound from params
    // (plus :QUMO_USER, :QUMO_USERID, :QUMO_NOW); raises EServerError with
    // the database's message when it fails. Dates and Booleans are stored
    // as the schema's conventions say.
    QSqlQuery Exec(const QString& sql, const TParamValues& params = {});
    // Appends a job-data row; fields are J_ columns and their values.
    qint64 InsertJobRow(int jobType, int jobID, int typeRecord, const TParamValues& fields);

private:
    struct TState;
    std::shared_ptr<TServerCore> FCore;
    std::unique_ptr<TState> FState;
};

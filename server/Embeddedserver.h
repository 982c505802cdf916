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
// belong to the thread that opened them, so every thread that calls the
// server gets one connection (and a second, read-only one for free
// selects), shared by all sessions, and closed when the thread ends or the
// server goes, whichever comes first. Calls are serialised by the server's
// lock, which serves waiting threads in turn; SQLite writes one transaction
// at a time anyway. Two kinds of work run outside the lock: hashing a
// password, and a free select on a database file (WAL lets it read while
// others write). An in-memory database shares its cache between
// connections, which answers a concurrent writer with a lock error instead
// of waiting, so there free selects keep the lock. Sessions keep the
// database alive, so they may outlive the TEmbeddedServer that made them.
//
// Files: a database file is made for its user only (folder 0700, files
// 0600). An error of the disk (full, read-only, write error) is reported
// in Dutch, naming the cause; a change that meets it is rolled back whole.
//
// Users and rights: users have salted password hashes (no built-in
// password; CreateUser makes the first administrator; every password has
// MinPasswordLength characters or more). Rights are bits per rights key
// (usually a screen's class name): read 1, insert 2, edit 4, delete 8; an
// administrator has all; a user also has the rights of his profiles. The catalog (Providercatalog.h) names the keys:
// reading a provider or named query needs the read right of its rights key,
// writing through a provider the right on its table's owner key (or, for a
// provider with a row scope, on its own key, and only inside the scope),
// a command its declared right, a job the edit right of its key, file data
// the key FILEDATA (read to fetch, edit to store), switching the platform
// log on (ServerInfoCall 1005) the edit right of PLATFORMLOG. A user's
// active and administrator flags are read again on every call, so a user
// who is switched off or demoted loses his rights at once. Before a login
// only ValidateUser and the calls a login dialog needs (database names,
// choosing the database, the application name, CloseSession) work.
//
// Free selects read only the tables a provider owns (the catalog's table
// owners) whose owner key the user may read, and call only the ordinary
// SQL functions; users, rights, job rows and document contents are never
// readable by them.
//
// Job data: the rows of a job id belong to the user who first used the id
// (drew it from GEN_JOBID, ran a job with it, or read or wrote its rows).
// Nobody else reads, writes or cleans them; cleaning gives the id free once
// no rows are left, and a claim on an id without rows lapses after a day.
// GEN_JOBID never hands out an id that already has an owner or rows. With
// SetJobIdsHandedOutOnly (the network server) an id is only used by the
// user it was handed to: a job id nobody drew is refused.
//
// Change stamps: a table with columns named <prefix>_VERANDERDDOOR (text)
// and <prefix>_VERANDERDOP (date-time) gets the user's name and the server
// time in them on every insert and update through ApplyUpdates.
//
// Ids: GetNewID takes a provider name (its generator) or a generator name;
// the generators live in the table GENERATORS (on PostgreSQL a sequence
// each, behind the view GENERATORS: Pggenerators.h). Drawing an id needs the
// insert right that the catalog gives for the provider or generator.
// Screens take their job ids from the generator GEN_JOBID.

#include "qumoserver_export.h"
#include "db/Appserver.h"
#include "Postgressettings.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <optional>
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
// database as it was, except that a Prepare raising EJobRowsKept keeps what
// it wrote (the problem rows the screen shows) and still fails.
class QUMOSERVER_EXPORT EJobRowsKept : public EServerError
{
public:
    using EServerError::EServerError;
    ~EJobRowsKept() override;
};

struct TServerJobHandler
{
    using TStep = std::function<void(TEmbeddedSession& session, int jobID, const QVariant& jobData)>;
    using TExecute = std::function<TJobResult(TEmbeddedSession& session, int jobID, const QVariant& jobData)>;

    // Registered as {.Prepare = ..., .Execute = ..., .RightsKey = ...}: what
    // is left out stays empty.
    TStep Prepare{};
    TExecute Execute{};
    TStep Clean{};
    // Rights key whose edit right running the job needs; empty: "JOB<number>";
    // "*": every signed-in user (the handler checks what it must itself).
    QString RightsKey{};
    // Cleaning deletes every row of the job before Clean runs; a job whose
    // clean data says which of its rows go (KeepsRowsOnClean) deletes them
    // in Clean itself. Without the right to run the job all rows go.
    bool KeepsRowsOnClean = false;
    // A job run under its own number as id (no id taken, no rows kept) does
    // not claim that id: every user with the right runs it.
    bool RunsWithoutJobID = false;
};

// A read-only provider whose rows a handler computes instead of a query
// of the catalog (a job library registers it with the server, as it does
// its jobs): the client sees it among the providers, with its parameters,
// and reads it like any other; reading needs the read right of RightsKey
// ("*": every signed-in user), as for a provider of the catalog. Nothing is
// written through it. The handler runs inside the session's call and reads
// the database through the session (Exec); it gets the parameters the
// client sent, by name.
//
// A provider whose opening is a request (a queue the server fills when the
// screen opens it) says so with Writes: its handler may write through the
// session, all in one transaction that a failure rolls back, and opening it
// needs the insert right of RightsKey instead of the read right.
struct TComputedProvider
{
    using TRows = std::function<TDataPacket(TEmbeddedSession& session, const TParamValues& params)>;

    QList<TPacketField> Params;
    TRows Rows;
    QString RightsKey;
    bool Writes = false;
};

class QUMOSERVER_EXPORT TEmbeddedServer
{
public:
    // databasePath: a file (created when missing) or ":memory:" for a
    // database that lives as long as this server and its sessions.
    // databaseName: the one name GetDatabaseNames reports.
    explicit TEmbeddedServer(const QString& databasePath, const QString& databaseName = DefaultDatabaseName());
    // The database name a server reports unless it is given another.
    static QString DefaultDatabaseName() { return QStringLiteral("QUMO"); }
    // The same server over a PostgreSQL database: every thread gets its own
    // connection; the start brings the schema up to date and installs the
    // edit rule, the name columns' routines and the free selects' reading
    // role (several nodes may start at once: they take turns).
    explicit TEmbeddedServer(const TPostgresSettings& database, const QString& databaseName = QStringLiteral("QUMO"));
    ~TEmbeddedServer();
    TEmbeddedServer(const TEmbeddedServer&) = delete;
    TEmbeddedServer& operator=(const TEmbeddedServer&) = delete;

    QString DatabaseName() const;
    // The highest schema migration applied.
    int SchemaVersion() const;

    std::unique_ptr<TEmbeddedSession> NewSession();

    // Users. No user exists in a new database; the first start creates the
    // administrator. Names are unique without regard to case; passwords
    // have at least MinPasswordLength characters.
    bool HasUsers() const;
    // HasUsers of the SQLite database file at path, read without opening a
    // server on it (a read-only look), where the file has every migration of
    // this build. Nothing otherwise (a missing, older or unreadable file):
    // then only opening it can tell.
    static std::optional<bool> PeekHasUsers(const QString& path);
    int CreateUser(const QString& name, const QString& password, bool isAdmin);
    // Sets the rights bits of a user on a rights key (0 removes them).
    void SetUserRights(const QString& user, const QString& rightsKey, int rights);

    // Profiles: rights shared by several users. A user has his own rights
    // and those of each of his profiles. Names are unique.
    int CreateProfile(const QString& name, const QString& description = QString());
    // Sets the rights bits of a profile on a rights key (0 removes them).
    void SetProfileRights(const QString& profile, const QString& rightsKey, int rights);
    void AddUserToProfile(const QString& user, const QString& profile);

    // A setting of the server itself (SERVERINSTELLING): "Discimus" and
    // "DiscimusUrlLocation" answer request 2001. An empty name raises.
    void SetServerSetting(const QString& name, const QString& value);

    // Fills an empty database with the demo school; false (and nothing
    // done) when the database already holds institutions.
    bool CreateDemoSchool();

    // The whole contents of an in-memory database, to start other in-memory
    // servers of this process from (the test servers make the demo school
    // once and start every further one from its image). nullptr for a
    // database on file or on PostgreSQL.
    class TDatabaseImage;
    std::shared_ptr<const TDatabaseImage> TakeImage() const;
    // Replaces this in-memory database's contents with the image; false
    // (and nothing changed) for a database on file or on PostgreSQL.
    bool RestoreImage(const TDatabaseImage& image);

    // Replaces the handler of the job number.
    void RegisterJobHandler(int jobType, TServerJobHandler handler);
    // The handler of the job number (an empty one when none is registered),
    // for instance to wrap it.
    TServerJobHandler JobHandler(int jobType) const;
    // Registers (or replaces) a computed provider; a name the catalog
    // already has raises EServerError.
    void RegisterComputedProvider(const QString& name, TComputedProvider provider);
    // A rule of the server on deleting rows of a table, whichever provider
    // the deletion comes through: before a row goes, the guard gets its key
    // and refuses by raising EServerError (the row stays, the client reads
    // the message). A job library registers its rules as it does its jobs;
    // a table may have several.
    using TDeleteGuard = std::function<void(TEmbeddedSession& session, const QVariant& key)>;
    void RegisterDeleteGuard(const QString& table, TDeleteGuard guard);
    // A rule of the server on inserting and changing rows of a table,
    // whichever provider the change comes through: once the row is written
    // (inside the change's transaction) the guard gets its key and the
    // columns it held before (upper-case names; empty for a new row) and
    // refuses by raising EServerError: the row stays as it was and the
    // client reads the message. A table may have several.
    using TWriteGuard = std::function<void(TEmbeddedSession& session, const QVariant& key, const QVariantHash& before)>;
    void RegisterWriteGuard(const QString& table, TWriteGuard guard);

    // The date and time the server tells its clients (GetServerDateTime)
    // and its jobs reckon with, fixed (tests of date rules); an invalid
    // moment goes back to the clock. Change stamps keep the clock's time.
    void SetServerDateTime(const QDateTime& moment);

    // Limits of free selects: time per statement and the most rows given
    // when the caller sets no limit.
    void SetFreeSelectLimits(std::chrono::milliseconds time, int maxRows);

    // The PBKDF2 iterations of the hashes made from now on (the standard
    // is Passwordhash::Iterations). Test programs that sign in thousands
    // of times lower it; a login upgrades hashes that have fewer.
    void SetPasswordIterations(int iterations);
    // The iterations of the hashes made now (for jobs that set passwords).
    int PasswordIterations() const;

    // A signed-in session left unused this long ends: its next call (and
    // every one after it, until the next login) calls the session's expiry
    // handler and raises ESessionExpired. 0 (the start value): no limit.
    void SetSessionIdleTime(std::chrono::milliseconds idle);

    // Job ids only for the user GEN_JOBID handed them to (see above).
    void SetJobIdsHandedOutOnly(bool on);

    // On PostgreSQL: calls of different sessions run at once, without the
    // server's lock (the database keeps them apart; a session itself is
    // used by one thread at a time). Nothing changes on SQLite. Set before
    // the first call.
    void SetConcurrentCalls(bool on);

    // Writes a consistent copy of the database file to a new file (made for
    // its user only); raises when the file exists or the copy fails. On
    // PostgreSQL the copy is pg_dump's (custom format, for pg_restore).
    bool Backup(const QString& file);

    // Whether the database is a PostgreSQL one.
    bool IsPostgres() const;

    // The database connections open now, over all threads.
    int OpenConnectionCount() const;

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
    // The handler runs while the session's call holds the server: it should
    // only note or queue what follows (a new login).
    void SetSessionExpiredHandler(std::function<void()> handler) override;

    // --- sessions of the network server (SERVERSESSIE)
    //
    // After a successful ValidateUser, IssueSessionToken gives the client a
    // random token (256 bits) that signs it in on any node of the same
    // database: ResumeSession signs this session in as the token's user when
    // the token is known, its user still active and it was used within its
    // lifetime (each use extends it); false otherwise. Only hashes of tokens
    // are stored.
    QString IssueSessionToken(std::chrono::seconds lifetime);
    bool ResumeSession(const QString& token, std::chrono::seconds lifetime);
    // Ends the token's session (nothing happens for an unknown token).
    void RevokeSessionToken(const QString& token);

    // Before a call's arguments are read: raises what the call itself would
    // raise for lack of rights ("Onvoldoende rechten", an unknown provider,
    // command, query or job), judged on the call and the target its first
    // argument names (a name, or a job type as number). Calls whose rights
    // depend on their other arguments pass here and are checked in full
    // when they run.
    void CheckCallRight(const QString& op, const QString& target, qint64 number);

    // --- for job handlers (called inside a session call, on its thread)

    bool LoggedIn() const;
    int UserID() const;
    QString UserName() const;
    bool IsAdministrator() const;
    // The rights bits of the signed-in user on the key (his own and his
    // profiles'); every bit for an administrator, none without a user.
    int UserRights(const QString& rightsKey);
    // The calling thread's connection to the session's database.
    QSqlDatabase Database();
    // Runs one statement with its ":NAME" placeholders bound from params
    // (plus :QUMO_USER, :QUMO_USERID, :QUMO_ADMIN, :QUMO_NOW, :QUMO_YESTERDAY); raises EServerError with
    // the database's message when it fails. Dates and Booleans are stored
    // as the schema's conventions say.
    QSqlQuery Exec(const QString& sql, const TParamValues& params = {});
    // Appends a job-data row; fields are J_ columns and their values.
    qint64 InsertJobRow(int jobType, int jobID, int typeRecord, const TParamValues& fields);
    // For a handler registered with the rights key "*" whose runs need
    // different rights: raises "Onvoldoende rechten" unless the user holds
    // the right (a TUserRight) on the key.
    void RequireRight(const QString& rightsKey, int right);
    // The next value of a generator (GEN_...), for the rows a job inserts;
    // raises for an unknown generator.
    qint64 NextGeneratorValue(const QString& generator);
    // The same for a worker of the server itself, whose session has no user
    // (the sender of the department's query calls).
    qint64 WorkerGeneratorValue(const QString& generator);

private:
    struct TState;
    // Raises unless a user is signed in who is still active; refreshes his
    // administrator flag.
    void RequireUser();
    // Makes the job id the user's when nobody has it; raises when it is
    // another user's.
    void ClaimJob(qint64 jobID);
    void ReleaseJob(qint64 jobID);
    qint64 NextID(const QString& generator);

    std::shared_ptr<TServerCore> FCore;
    std::unique_ptr<TState> FState;
};

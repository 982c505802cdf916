#include "Embeddedserver.h"

#include "Databasefiles.h"
#include "Editguard.h"
#include "Afwezigheidscodes.h"
#include "Uurverdelingfiche.h"
#include "Lesverdelingregels.h"
#include "Inschrijvingsregisterregels.h"
#include "Klaspuntenmodel.h"
#include "Bezoldigingen.h"
#include "Facturatieregels.h"
#include "Namecolumns.h"
#include "Fairlock.h"
#include "Freeselect.h"
#include "Passwordhash.h"
#include "Pgfreeselect.h"
#include "Pggenerators.h"
#include "Pglink.h"
#include "Pgsetup.h"
#include "Providercatalog.h"
#include "Sqldialect.h"
#include "jobs/Builtinjobs.h"

#include "comn/Qumoutils.h"
#include "net/Secrets.h"
#include "rtl/Datetime.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>

#include <libpq-fe.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>

using Qumoutils::RaiseServerError;

namespace {

const QString NotLoggedIn = QStringLiteral("Niet aangemeld: meld eerst aan bij de server");
const QString SessionExpiredText = QStringLiteral("Uw sessie is verlopen. Meld opnieuw aan.");
const QString InvalidLogin = QStringLiteral("Ongeldige gebruikersnaam of wachtwoord");
const QString RowChanged = QStringLiteral("Het record werd intussen door een andere gebruiker gewijzigd of verwijderd");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
// The generator of job ids, and the rights keys of the file data and of the
// platform log that ServerInfoCall 1005 switches on.
const QString JobGenerator = QStringLiteral("GEN_JOBID");
const QString FileDataKey = QStringLiteral("FILEDATA");
const QString PlatformLogKey = QStringLiteral("PLATFORMLOG");
const QString UsersKey = QStringLiteral("TGebruikersForm");

// Tables of the server itself that no free select reads, whatever a
// provider declares: users and their rights, job rows, document contents,
// stored files, ids and the schema's history.
bool IsPrivateTable(const QString& table)
{
    static const QSet<QString> tables{
        QStringLiteral("GEBRUIKER"),     QStringLiteral("GEBRUIKERRECHT"), QStringLiteral("JOBDATA"),
        QStringLiteral("JOBEIGENAAR"),   QStringLiteral("DOCUMENTINHOUD"), QStringLiteral("FILEDATA"),
        QStringLiteral("GENERATORS"),    QStringLiteral("SCHEMA_VERSION"), QStringLiteral("PROFIEL"),
        QStringLiteral("GEBRUIKERPROFIEL"), QStringLiteral("PROFIELRECHT"), QStringLiteral("GEBRUIKERWAARDE"),
        QStringLiteral("SERVERINSTELLING"), QStringLiteral("SERVERSESSIE"), QStringLiteral("GENERATORREEKS"),
    };
    return tables.contains(table.toUpper());
}

// A database error that comes from the disk (full, read-only, a write
// error): not one row's problem, so the whole change it hit is undone.
class EStorageError : public EServerError
{
public:
    using EServerError::EServerError;
};

// A number per thread that is never reused, so a connection opened by a
// thread that has ended is never mistaken for the current thread's.
quint64 ThreadSerial()
{
    static std::atomic<quint64> next{0};
    thread_local const quint64 serial = ++next;
    return serial;
}

// --- open connections, process-wide
//
// A thread's connection is closed by whichever comes first: the end of the
// thread or the end of its server. The registry makes sure it happens once.

QMutex& RegistryLock()
{
    static QMutex lock;
    return lock;
}

QSet<QString>& OpenNames()
{
    static QSet<QString> names;
    return names;
}

bool IsOpen(const QString& name)
{
    QMutexLocker locker(&RegistryLock());
    return OpenNames().contains(name);
}

// PostgreSQL: statements kept prepared per connection. Qt's driver
// prepares, runs and frees a statement in three round trips, and the
// database parses it anew each time; a statement kept is only run again.
// A connection's statements go before the connection does.
struct TKeptStatements
{
    struct TEntry
    {
        QSqlQuery Query;
        quint64 Used = 0;
    };
    QMutex Lock;
    // Standard maps: a kept query is moved, never copied as Qt's implicitly
    // shared containers would on detaching.
    std::unordered_map<QString, std::unordered_map<QString, TEntry>> ByConnection;
    quint64 Tick = 0;
};

// Never destroyed: nothing of it may outlive the connections at exit.
TKeptStatements& KeptStatements()
{
    static TKeptStatements* kept = new TKeptStatements;
    return *kept;
}

// The statements a connection keeps at most; the least used one goes.
constexpr int MaxKeptStatements = 64;

void ForgetStatements(const QString& connection)
{
    std::unordered_map<QString, TKeptStatements::TEntry> gone;
    {
        QMutexLocker locker(&KeptStatements().Lock);
        auto node = KeptStatements().ByConnection.extract(connection);
        if (!node.empty())
            gone = std::move(node.mapped());
    }
}

void CloseConnection(const QString& name)
{
    {
        QMutexLocker locker(&RegistryLock());
        if (!OpenNames().remove(name))
            return;
    }
    ForgetStatements(name);
    QSqlDatabase::removeDatabase(name);
}

struct TThreadConnections
{
    QStringList Names;

    ~TThreadConnections()
    {
        for (const QString& name : std::as_const(Names))
            CloseConnection(name);
    }

    void Add(const QString& name)
    {
        Names.removeIf([](const QString& n) { return !IsOpen(n); });
        Names << name;
    }
};

TThreadConnections& ThreadConnections()
{
    thread_local TThreadConnections connections;
    return connections;
}

// --- SQLite

sqlite3* Handle(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(v.constData());
    RaiseServerError(QStringLiteral("De databankverbinding is geen SQLite-verbinding"));
}

// A copy of the database as the migrations leave it, made by the first
// in-memory server of the process. Every later in-memory server (the test
// programs make thousands) starts from it instead of running the
// migrations again: the migrations are compiled into the program, so the
// copy is the very database they would make.
// With QUMO_SCHEMA_CACHE naming a folder (the test runs set it), the copy is
// also kept there as a file named by a hash of the SQLite version and the
// statements of every migration, and the first in-memory server of a later
// process starts from that file: the migrations take seconds, which every
// test program paid once more.
class TMigratedImage
{
public:
    // Copies the image into the database of the connection; false when
    // there is no image yet.
    bool RestoreInto(sqlite3* target)
    {
        std::lock_guard guard(FLock);
        if (!FImage && !FCacheRead) {
            FCacheRead = true;
            FImage = ReadCache();
        }
        return FImage && Copy(FImage, target);
    }
    void KeepFrom(sqlite3* source)
    {
        std::lock_guard guard(FLock);
        if (FImage)
            return;
        sqlite3* image = nullptr;
        if (sqlite3_open(":memory:", &image) == SQLITE_OK && Copy(source, image)) {
            FImage = image;
            WriteCache(image);
            return;
        }
        sqlite3_close(image);
    }

private:
    // The cache file of this program's migrations; empty without the
    // setting.
    static QString CacheFile();
    // The cached image, or nullptr where there is none (or it does not hold
    // every migration).
    static sqlite3* ReadCache();
    static void WriteCache(sqlite3* image);

    static bool Copy(sqlite3* from, sqlite3* to)
    {
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        if (!backup)
            return false;
        sqlite3_backup_step(backup, -1);
        return sqlite3_backup_finish(backup) == SQLITE_OK;
    }

    std::mutex FLock;
    // Lives until the process ends.
    sqlite3* FImage = nullptr;
    bool FCacheRead = false;
};

TMigratedImage& MigratedImage()
{
    static TMigratedImage image;
    return image;
}

sqlite3_stmt* StatementHandle(const QSqlQuery& query)
{
    const QVariant v = query.result()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3_stmt*") == 0)
        return *static_cast<sqlite3_stmt* const*>(v.constData());
    return nullptr;
}

// Raises the error of a failed database call: a storage fault with its
// Dutch cause, anything else with the message given.
[[noreturn]] void RaiseDatabaseError(sqlite3* handle, int code, const QString& message)
{
    // A write the edit rule refused: its reason, without the database's words.
    if (const QString refused = Editguard::TakeRefusal(); !refused.isEmpty())
        RaiseServerError(refused);
    const char* file = handle ? sqlite3_db_filename(handle, "main") : nullptr;
    const QString fault = Databasefiles::StorageFault(code, handle ? sqlite3_system_errno(handle) : 0,
                                                      file ? QString::fromUtf8(file) : QString());
    if (!fault.isEmpty())
        throw EStorageError(fault);
    RaiseServerError(message);
}

bool IsPostgres(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1String("QPSQL");
}

// The Dutch cause of a PostgreSQL error that is not one row's problem (the
// database's disk, its resources, the connection), by its SQLSTATE; empty
// for any other.
QString PostgresFault(const QString& state)
{
    const QString notSaved = QStringLiteral("; de wijziging werd niet bewaard");
    if (state == QLatin1String("53100"))
        return QStringLiteral("De schijf van de databankserver is vol%1. Maak ruimte vrij en probeer opnieuw.").arg(notSaved);
    if (state.startsWith(QLatin1String("53")))
        return QStringLiteral("De databankserver heeft te weinig geheugen of verbindingen (%1)%2.").arg(state, notSaved);
    if (state == QLatin1String("25006"))
        return QStringLiteral("Er kan niet geschreven worden in de databank: ze kan alleen gelezen worden%1.").arg(notSaved);
    if (state.startsWith(QLatin1String("58")) || state == QLatin1String("XX001") || state == QLatin1String("XX002"))
        return QStringLiteral("De databankserver gaf een lees- of schrijffout (%1)%2.").arg(state, notSaved);
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
        return QStringLiteral("De verbinding met de databankserver is verbroken (%1)%2.").arg(state, notSaved);
    return {};
}

// prefix: what failed, followed by the database's text ("Databankfout: ").
[[noreturn]] void RaiseQueryError(const QSqlDatabase& db, const QSqlError& error, const QString& prefix)
{
    const QString text = prefix + (error.databaseText().isEmpty() ? error.text() : error.databaseText());
    if (IsPostgres(db)) {
        // The server's own rules refuse with their own message.
        for (const auto refusal : {&Editguard::PostgresRefusal, &Afwezigheidscodes::PostgresRefusal,
                                   &Klaspuntenmodel::PostgresRefusal, &Uurverdelingfiche::PostgresRefusal,
                                   &Lesverdelingregels::PostgresRefusal, &Inschrijvingsregisterregels::PostgresRefusal,
                                   &Bezoldigingen::PostgresRefusal, &Facturatieregels::PostgresRefusal})
            if (const QString refused = refusal(error); !refused.isEmpty())
                RaiseServerError(refused);
        const QString fault = PostgresFault(error.nativeErrorCode());
        if (!fault.isEmpty() || !db.isOpen())
            throw EStorageError(fault.isEmpty() ? text : fault);
        RaiseServerError(text);
    }
    RaiseDatabaseError(db.isOpen() ? Handle(db) : nullptr, error.nativeErrorCode().toInt(), text);
}

void ExecScript(sqlite3* db, const QString& script, const QString& what);

// Whether the connection is inside a transaction.
bool InTransaction(const QSqlDatabase& db)
{
    return IsPostgres(db) ? Pglink::InTransaction(Pglink::Connection(db)) : sqlite3_get_autocommit(Handle(db)) == 0;
}

// A statement of a call: on PostgreSQL one the connection keeps prepared
// when there is one (taken for the time of the call, so a call made within
// it prepares its own), given back when done; on SQLite prepared each time.
// A statement that fails is not kept.
class TStatement
{
public:
    TStatement(const QSqlDatabase& db, const QString& sql, bool forwardOnly = false)
        : FSql(forwardOnly ? QStringLiteral("F:") + sql : QStringLiteral("S:") + sql)
    {
        if (IsPostgres(db)) {
            FConnection = db.connectionName();
            TKeptStatements& kept = KeptStatements();
            QMutexLocker locker(&kept.Lock);
            const auto connection = kept.ByConnection.find(FConnection);
            if (connection != kept.ByConnection.end()) {
                const auto it = connection->second.find(FSql);
                if (it != connection->second.end()) {
                    FQuery = std::move(it->second.Query);
                    connection->second.erase(it);
                    FKeep = true;
                    return;
                }
            }
        }
        FQuery = QSqlQuery(db);
        FQuery.setForwardOnly(forwardOnly);
        FPrepared = FQuery.prepare(sql);
        FKeep = FPrepared && !FConnection.isEmpty();
    }

    ~TStatement()
    {
        if (!FKeep)
            return;
        FQuery.finish();
        std::optional<QSqlQuery> evicted;
        TKeptStatements& kept = KeptStatements();
        QMutexLocker locker(&kept.Lock);
        std::unordered_map<QString, TKeptStatements::TEntry>& connection = kept.ByConnection[FConnection];
        if (connection.contains(FSql))
            return; // a call within this one kept its own
        if (connection.size() >= MaxKeptStatements) {
            auto oldest = connection.begin();
            for (auto it = connection.begin(); it != connection.end(); ++it) {
                if (it->second.Used < oldest->second.Used)
                    oldest = it;
            }
            evicted = std::move(oldest->second.Query);
            connection.erase(oldest);
        }
        connection.emplace(FSql, TKeptStatements::TEntry{std::move(FQuery), ++kept.Tick});
        locker.unlock();
    }

    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    // False when the statement could not be prepared (see Query().lastError()).
    bool Prepared() const { return FKeep || FPrepared; }

    // Runs it with the values for its placeholders, in order.
    bool Exec(const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            FQuery.bindValue(i, values.at(i));
        const bool ok = FQuery.exec();
        if (!ok)
            FKeep = false;
        return ok;
    }

    QSqlQuery& Query() { return FQuery; }

private:
    QString FConnection; // PostgreSQL only
    QString FSql;
    QSqlQuery FQuery;
    bool FPrepared = false;
    bool FKeep = false;
};

// Runs statements without parameters (PostgreSQL: one at a time).
void ExecScript(const QSqlDatabase& db, const QString& script, const QString& what)
{
    if (IsPostgres(db)) {
        QSqlQuery q(db);
        if (!q.exec(script))
            RaiseQueryError(db, q.lastError(), what + QStringLiteral(": "));
        return;
    }
    ExecScript(Handle(db), script, what);
}

void ExecScript(sqlite3* db, const QString& script, const QString& what)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        RaiseDatabaseError(db, rc, what + QStringLiteral(": ") + message);
    }
}

// The same, waiting while another connection holds the file (another
// process making the schema of a new file): some statements do not wait by
// themselves.
void ExecPatiently(sqlite3* db, const QString& script, const QString& what)
{
    const QDeadlineTimer patience(std::chrono::minutes(2));
    const QByteArray sql = script.toUtf8();
    for (;;) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
        const QString message = QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        if (rc == SQLITE_OK)
            return;
        if (((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) || patience.hasExpired())
            RaiseDatabaseError(db, rc, what + QStringLiteral(": ") + message);
        QThread::msleep(50);
    }
}

QString ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseServerError(QStringLiteral("%s kan niet gelezen worden"), {path});
    return QString::fromUtf8(file.readAll());
}

QString TMigratedImage::CacheFile()
{
    const QString folder = qEnvironmentVariable("QUMO_SCHEMA_CACHE");
    if (folder.isEmpty())
        return {};
    QStringList unnumbered;
    const QList<Sqldialect::TSchemaFile> files = Sqldialect::SchemaFiles(&unnumbered);
    if (!unnumbered.isEmpty() || files.isEmpty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(sqlite3_libversion()));
    const QDir dir(QStringLiteral(":/qumoserver/schema"));
    for (const Sqldialect::TSchemaFile& schema : files) {
        hash.addData(QByteArray::number(schema.Version) + '\0' + schema.Name.toUtf8() + '\0');
        hash.addData(Sqldialect::Translate(ReadResource(dir.filePath(schema.File)), Sqldialect::TDialect::SQLite).toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    }
    return QDir(folder).filePath(QStringLiteral("schema-%1-%2.db")
                                     .arg(files.size())
                                     .arg(QString::fromLatin1(hash.result().toHex().left(32))));
}

sqlite3* TMigratedImage::ReadCache()
{
    const QString path = CacheFile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    sqlite3* file = nullptr;
    sqlite3* image = nullptr;
    bool complete = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_open(":memory:", &image) == SQLITE_OK && Copy(file, image)) {
        // The file holds every migration of this program (its name says how
        // many there are).
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(image, "SELECT COUNT(*) FROM SCHEMA_VERSION", -1, &count, nullptr) == SQLITE_OK
            && sqlite3_step(count) == SQLITE_ROW)
            complete = path.contains(QStringLiteral("schema-%1-").arg(sqlite3_column_int(count, 0)));
        sqlite3_finalize(count);
    }
    sqlite3_close(file);
    if (!complete) {
        sqlite3_close(image);
        return nullptr;
    }
    return image;
}

void TMigratedImage::WriteCache(sqlite3* image)
{
    const QString path = CacheFile();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path()))
        return;
    // Written beside it and renamed (over a file that was passed over): a
    // program that starts meanwhile reads no half file.
    const QString part = QStringLiteral("%1.%2.part").arg(path).arg(QCoreApplication::applicationPid());
    sqlite3* file = nullptr;
    const bool written = sqlite3_open(QFile::encodeName(part).constData(), &file) == SQLITE_OK && Copy(image, file);
    sqlite3_close(file);
    if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return;
    }
    // The images of older migrations are of no more use.
    const QDir folder = QFileInfo(path).dir();
    for (const QString& old : folder.entryList({QStringLiteral("schema-*.db")}, QDir::Files))
        if (folder.filePath(old) != path)
            QFile::remove(folder.filePath(old));
}

QString QuoteIdent(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A table or column name of the schema, quoted for the connection's
// database: PostgreSQL keeps the names the schema gives without quotes in
// lower case.
QString QuoteIdent(const QSqlDatabase& db, const QString& name)
{
    return QuoteIdent(IsPostgres(db) ? name.toLower() : name);
}

// The type of a column as the schema declares it, from what PostgreSQL's
// information_schema tells (a domain by its own name).
QString DeclaredPostgresType(const QString& dataType, int length, const QString& domain)
{
    if (!domain.isEmpty())
        return domain.toUpper();
    static const QHash<QString, QString> names{
        {QStringLiteral("character varying"), QStringLiteral("VARCHAR")},
        {QStringLiteral("character"), QStringLiteral("CHAR")},
        {QStringLiteral("timestamp without time zone"), QStringLiteral("TIMESTAMP")},
        {QStringLiteral("timestamp with time zone"), QStringLiteral("TIMESTAMP")},
        {QStringLiteral("double precision"), QStringLiteral("DOUBLE")},
        {QStringLiteral("bytea"), QStringLiteral("BLOB")},
    };
    const QString name = names.value(dataType, dataType.toUpper());
    return length > 0 ? QStringLiteral("%1(%2)").arg(name).arg(length) : name;
}

const TParamValue* FindGiven(const TParamValues& params, const QString& name)
{
    for (const TParamValue& p : params) {
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

// Lines "name=value" of a ServerInfoCall input, names in lower case.
QHash<QString, QString> ParseInfoLines(const QString& input)
{
    QHash<QString, QString> values;
    for (const QString& line : input.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    return values;
}

QString RightName(int right)
{
    switch (right) {
    case urRead:
        return QStringLiteral("lezen");
    case urInsert:
        return QStringLiteral("toevoegen");
    case urDelete:
        return QStringLiteral("verwijderen");
    default:
        return QStringLiteral("wijzigen");
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The shared part of one database: connections, catalog, dictionary, jobs.

struct TColumnInfo
{
    QString Name;
    TFieldType Type = TFieldType::ftUnknown;
    int Size = 0;
    bool NotNull = false;
    bool HasDefault = false;
};

class TServerCore
{
public:
    TServerCore(const QString& path, const QString& databaseName);
    TServerCore(const TPostgresSettings& settings, const QString& databaseName);
    ~TServerCore();

    bool Postgres() const { return FPostgres; }
    // The statement of a catalog entry (its scope: scope) for this
    // database: as compiled for SQLite, or translated for PostgreSQL with
    // every placeholder cast to its declared type.
    TCompiledSql Compiled(const TCatalogEntry& entry, bool scope);
    // The declared type of a column of the query's rows; false for a
    // computed one.
    bool DeclaredType(const QSqlQuery& query, int column, TFieldType& type, int& size) const;
    // Writes pg_dump's copy of the PostgreSQL database to a new file.
    void DumpPostgres(const QString& file) const;
    // The role free selects run as on PostgreSQL.
    QString FreeSelectRole() const { return FFreeSelectRole; }

    // The calling thread's connection (read-only: the one of free selects).
    QSqlDatabase Connection(bool readOnly);
    int OpenConnections() const;
    bool InMemory() const { return FInMemory; }

    const QList<TColumnInfo>* TableColumns(const QString& table) const;
    // Every table of the database, in upper case.
    QSet<QString> TableNames() const;
    // The columns (upper case) that writes through the provider may set.
    QSet<QString> WritableColumns(const TCatalogEntry& entry, const QSqlDatabase& db);

    TFairLock Lock;
    QString DatabaseName;
    int SchemaVersion = 0;
    TProviderCatalog Catalog;
    QHash<int, TServerJobHandler> Jobs;
    // Computed providers by name in capitals, with the name as registered.
    QHash<QString, std::pair<QString, TComputedProvider>> Computed;
    const TComputedProvider* FindComputed(const QString& name) const
    {
        const auto it = Computed.constFind(name.toUpper());
        return it == Computed.constEnd() ? nullptr : &it->second;
    }
    // Delete guards by table name in capitals.
    QHash<QString, QList<TEmbeddedServer::TDeleteGuard>> DeleteGuards;
    // Write guards by table name in capitals.
    QHash<QString, QList<TEmbeddedServer::TWriteGuard>> WriteGuards;
    std::chrono::milliseconds FreeSelectTime{30000};
    int FreeSelectMaxRows = 100000;
    // The date and time clients are told; invalid: the clock's.
    QDateTime FixedServerTime;
    std::atomic<int> HashIterations{Passwordhash::Iterations};
    // Milliseconds a signed-in session may stay unused; 0: no limit.
    std::atomic<qint64> IdleMs{0};
    // Job ids are used only by the user they were handed to.
    std::atomic<bool> JobIdsHandedOutOnly{false};

private:
    QSqlDatabase Open(const QString& name, bool readOnly);
    QSqlDatabase OpenPostgres(const QString& name);
    void ApplyMigrations();
    void PreparePostgres();
    void LoadDictionary();
    void LoadPostgresDictionary();
    void ForgetOldJobs();
    void CloseAll();

    QString FPath;
    bool FInMemory = false;
    bool FPostgres = false;
    TPostgresSettings FSettings;
    QString FFreeSelectRole;
    // PostgreSQL: the columns by table oid and column number.
    QHash<QPair<unsigned, int>, TColumnInfo> FColumnsByOid;
    // PostgreSQL: the catalog's statements for it, by kind, name and part.
    QHash<QString, TCompiledSql> FPgCompiled;
    // The schema is complete: connections that write get the edit rule.
    bool FGuarded = false;
    QString FPrefix;
    QString FKeeper;
    mutable QMutex FConnLock;
    QStringList FNames; // connections of this server, over all threads
    QHash<QString, QList<TColumnInfo>> FTables;
    QHash<QString, QSet<QString>> FWritable; // per provider, upper case
};

EJobRowsKept::~EJobRowsKept() = default;

TServerCore::TServerCore(const QString& path, const QString& databaseName)
    : DatabaseName(databaseName)
    , FPath(path)
{
    static std::atomic<quint64> serverSerial{0};
    const quint64 serial = ++serverSerial;
    FPrefix = QStringLiteral("qumoserver_%1_").arg(serial);
    FInMemory = path.isEmpty() || path == QLatin1String(":memory:");
    try {
        if (FInMemory) {
            // Every connection of this server opens the same named in-memory
            // database; it lives while one of them is open (the "keeper").
            FPath = QStringLiteral("file:qumo-%1-%2?mode=memory&cache=shared")
                        .arg(QCoreApplication::applicationPid())
                        .arg(serial);
            FKeeper = FPrefix + QStringLiteral("keeper");
            Open(FKeeper, false);
            QMutexLocker locker(&RegistryLock());
            OpenNames().insert(FKeeper);
        } else {
            Databasefiles::Prepare(FPath);
        }
        QSqlDatabase db = Connection(false);
        if (!FInMemory)
            ExecPatiently(Handle(db), QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("WAL"));
        Catalog.LoadResources();
        if (FInMemory)
            MigratedImage().RestoreInto(Handle(db));
        ApplyMigrations();
        if (FInMemory)
            MigratedImage().KeepFrom(Handle(db));
        FGuarded = true;
        Editguard::InstallTriggers(Handle(db));
        Namecolumns::InstallTriggers(Handle(db));
        Klaspuntenmodel::InstallTriggers(Handle(db));
        Afwezigheidscodes::InstallTriggers(Handle(db));
        Uurverdelingfiche::InstallTriggers(Handle(db));
        Lesverdelingregels::InstallTriggers(Handle(db));
        Inschrijvingsregisterregels::InstallTriggers(Handle(db));
        Bezoldigingen::InstallTriggers(Handle(db));
        Facturatieregels::InstallTriggers(Handle(db));
        Namecolumns::FillMissing(Handle(db));
        LoadDictionary();
        ForgetOldJobs();
    } catch (...) {
        CloseAll();
        throw;
    }
}

TServerCore::TServerCore(const TPostgresSettings& settings, const QString& databaseName)
    : DatabaseName(databaseName)
    , FPostgres(true)
    , FSettings(settings)
{
    static std::atomic<quint64> serverSerial{0};
    FPrefix = QStringLiteral("qumopgserver_%1_").arg(++serverSerial);
    FPath = settings.Database;
    FFreeSelectRole = Pgsetup::FreeSelectRole(settings.Database);
    try {
        Catalog.LoadResources();
        PreparePostgres();
        ForgetOldJobs();
    } catch (...) {
        CloseAll();
        throw;
    }
}

void TServerCore::PreparePostgres()
{
    QSqlDatabase db = Connection(false);
    // Nodes that start together take turns: one brings the schema up to
    // date, the others find it done.
    ExecScript(db, QStringLiteral("SELECT pg_advisory_lock(7301)"), QStringLiteral("Start"));
    try {
        SchemaVersion = Sqldialect::ApplyPostgresMigrations(db);
        Pggenerators::Install(db);
        Editguard::InstallPostgres(db);
        Namecolumns::InstallPostgres(db);
        Klaspuntenmodel::InstallPostgres(db);
        Afwezigheidscodes::InstallPostgres(db);
        Uurverdelingfiche::InstallPostgres(db);
        Lesverdelingregels::InstallPostgres(db);
        Inschrijvingsregisterregels::InstallPostgres(db);
        Bezoldigingen::InstallPostgres(db);
        Facturatieregels::InstallPostgres(db);
        LoadPostgresDictionary();
        // Free selects read as a role that may read exactly the tables a
        // provider owns, never the server's own.
        QStringList readable;
        const QHash<QString, QString>& owners = Catalog.TableOwners();
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            if (it.value() != QLatin1String("*") && !IsPrivateTable(it.key()) && FTables.contains(it.key().toUpper()))
                readable << it.key();
        }
        Freeselect::InstallPostgresRole(db, FFreeSelectRole, readable);
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("SELECT pg_advisory_unlock(7301)"));
        throw;
    }
    ExecScript(db, QStringLiteral("SELECT pg_advisory_unlock(7301)"), QStringLiteral("Start"));
}

QSqlDatabase TServerCore::OpenPostgres(const QString& name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(FSettings.Host);
    if (FSettings.Port > 0)
        db.setPort(FSettings.Port);
    db.setDatabaseName(FSettings.Database);
    db.setUserName(FSettings.User);
    db.setConnectOptions(FSettings.Options);
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        RaiseServerError(QStringLiteral("De databank %s op %s kan niet geopend worden: %s"),
                         {FSettings.Database, FSettings.Host, error.databaseText().isEmpty() ? error.text() : error.databaseText()});
    }
    // Dates and times as the server writes them, whatever the cluster's
    // defaults; notices ("already exists, skipping") are no news for its log.
    QSqlQuery q(db);
    bool set = q.exec(QStringLiteral("SET DateStyle = 'ISO, YMD'"))
               && q.exec(QStringLiteral("SET client_min_messages = warning"));
    if (set && !FSettings.Role.isEmpty())
        set = q.exec(QStringLiteral("SET ROLE ") + QuoteIdent(FSettings.Role));
    if (!set) {
        const QString reason = q.lastError().databaseText();
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        RaiseServerError(QStringLiteral("De databank %s kan niet gebruikt worden: %s"), {FSettings.Database, reason});
    }
    return db;
}

void TServerCore::LoadPostgresDictionary()
{
    QSqlDatabase db = Connection(false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT c.oid, col.table_name, col.ordinal_position, col.column_name, col.data_type, "
            "COALESCE(col.character_maximum_length, 0), COALESCE(col.domain_name, ''), col.is_nullable, "
            "CASE WHEN col.column_default IS NOT NULL OR col.is_identity = 'YES' THEN 1 ELSE 0 END "
            "FROM information_schema.columns col "
            "JOIN pg_class c ON c.relname = col.table_name AND c.relnamespace = CAST(col.table_schema AS regnamespace) "
            "WHERE col.table_schema = current_schema() AND c.relkind = 'r' "
            "ORDER BY col.table_name, col.ordinal_position")))
        RaiseQueryError(db, q.lastError(), QStringLiteral("Woordenboek: "));
    FTables.clear();
    FColumnsByOid.clear();
    while (q.next()) {
        TColumnInfo column;
        // Upper case as the schema writes them (and messages name them).
        column.Name = q.value(3).toString().toUpper();
        if (!Providercatalog::ParseFieldType(DeclaredPostgresType(q.value(4).toString(), q.value(5).toInt(),
                                                                  q.value(6).toString()),
                                             column.Type, column.Size))
            column.Type = TFieldType::ftUnknown;
        column.NotNull = q.value(7).toString() == QLatin1String("NO");
        column.HasDefault = q.value(8).toInt() != 0;
        FTables[q.value(1).toString().toUpper()] << column;
        FColumnsByOid.insert({q.value(0).toUInt(), q.value(2).toInt()}, column);
    }
}

TCompiledSql TServerCore::Compiled(const TCatalogEntry& entry, bool scope)
{
    if (!FPostgres)
        return scope ? entry.CompiledScope : entry.Compiled;
    const QString key = QStringLiteral("%1:%2:%3").arg(int(entry.Kind)).arg(entry.Name.toUpper()).arg(scope);
    QMutexLocker locker(&FConnLock);
    auto it = FPgCompiled.find(key);
    if (it == FPgCompiled.end()) {
        const QString sql = Sqldialect::Translate(scope ? entry.Scope : entry.Sql, Sqldialect::TDialect::PostgreSQL);
        it = FPgCompiled.insert(key, Providercatalog::CompileSql(sql, [&](const QString& name) {
                                    const TCatalogParam* param = entry.FindParam(name);
                                    return QStringLiteral("CAST(? AS %1)")
                                        .arg(param ? Sqldialect::PostgresType(param->DataType) : Sqldialect::BuiltinPostgresType(name));
                                }));
    }
    return it.value();
}

bool TServerCore::DeclaredType(const QSqlQuery& query, int column, TFieldType& type, int& size) const
{
    if (FPostgres) {
        unsigned table = 0;
        int number = 0;
        if (!Pglink::ColumnSource(query, column, &table, &number))
            return false;
        const auto it = FColumnsByOid.constFind({table, number});
        if (it == FColumnsByOid.constEnd() || it->Type == TFieldType::ftUnknown)
            return false;
        type = it->Type;
        size = it->Size;
        return true;
    }
    sqlite3_stmt* stmt = StatementHandle(query);
    const char* decl = stmt ? sqlite3_column_decltype(stmt, column) : nullptr;
    return decl && Providercatalog::ParseFieldType(QString::fromUtf8(decl), type, size);
}

TServerCore::~TServerCore()
{
    CloseAll();
}

void TServerCore::CloseAll()
{
    QStringList names;
    {
        QMutexLocker locker(&FConnLock);
        names = std::exchange(FNames, {});
    }
    for (const QString& name : std::as_const(names))
        CloseConnection(name);
    // The keeper goes last, so the in-memory database stays until the end.
    if (!FKeeper.isEmpty())
        CloseConnection(FKeeper);
}

QSqlDatabase TServerCore::Open(const QString& name, bool readOnly)
{
    if (FPostgres)
        return OpenPostgres(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(FPath);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (FInMemory)
        options += QLatin1String(";QSQLITE_OPEN_URI");
    db.setConnectOptions(options);
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        const QString fault = Databasefiles::StorageFault(error.nativeErrorCode().toInt(), 0, FInMemory ? QString() : FPath);
        if (!fault.isEmpty())
            throw EStorageError(fault);
        RaiseServerError(QStringLiteral("De databank %s kan niet geopend worden: %s"), {FPath, error.text()});
    }
    sqlite3* handle = Handle(db);
    // The FTS3 tokenizer function hands out addresses of the process, and
    // nothing here loads extensions.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_exec(handle, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    if (!FInMemory)
        sqlite3_exec(handle, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (readOnly) {
        sqlite3_exec(handle, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, Freeselect::LengthLimit);
    } else {
        Editguard::InstallFunction(handle);
        Namecolumns::InstallFunctions(handle);
        Afwezigheidscodes::InstallFunction(handle);
        Klaspuntenmodel::InstallFunction(handle);
        Uurverdelingfiche::InstallFunction(handle);
        Lesverdelingregels::InstallFunction(handle);
        Inschrijvingsregisterregels::InstallFunction(handle);
        Bezoldigingen::InstallFunction(handle);
        Facturatieregels::InstallFunction(handle);
        if (FGuarded) {
            Editguard::InstallTriggers(handle);
            Namecolumns::InstallTriggers(handle);
            Klaspuntenmodel::InstallTriggers(handle);
            Afwezigheidscodes::InstallTriggers(handle);
            Uurverdelingfiche::InstallTriggers(handle);
            Lesverdelingregels::InstallTriggers(handle);
            Inschrijvingsregisterregels::InstallTriggers(handle);
            Bezoldigingen::InstallTriggers(handle);
            Facturatieregels::InstallTriggers(handle);
        }
    }
    // Connections sharing one in-memory cache lock tables against each
    // other, and a writer would fail (not wait) on a table another
    // connection still has a statement open on. Calls are serialised, so
    // reading without those locks cannot see another call's unfinished work.
    if (FInMemory)
        sqlite3_exec(handle, "PRAGMA read_uncommitted = 1", nullptr, nullptr, nullptr);
    return db;
}

QSqlDatabase TServerCore::Connection(bool readOnly)
{
    const QString name = FPrefix + QString::number(ThreadSerial()) + (readOnly ? QLatin1String("_ro") : QLatin1String(""));
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);
    QSqlDatabase db = Open(name, readOnly);
    {
        QMutexLocker locker(&RegistryLock());
        OpenNames().insert(name);
    }
    ThreadConnections().Add(name);
    QMutexLocker locker(&FConnLock);
    FNames.removeIf([](const QString& n) { return !IsOpen(n); });
    FNames << name;
    return db;
}

int TServerCore::OpenConnections() const
{
    QMutexLocker locker(&FConnLock);
    int count = 0;
    for (const QString& name : FNames)
        count += IsOpen(name) ? 1 : 0;
    return count + (!FKeeper.isEmpty() && IsOpen(FKeeper) ? 1 : 0);
}

void TServerCore::ApplyMigrations()
{
    QSqlDatabase db = Connection(false);
    sqlite3* handle = Handle(db);
    ExecPatiently(handle,
                  QStringLiteral("CREATE TABLE IF NOT EXISTS SCHEMA_VERSION ("
                                 "SV_VERSIE INTEGER PRIMARY KEY, SV_NAAM VARCHAR(100) NOT NULL, "
                                 "SV_TOEGEPAST TIMESTAMP NOT NULL)"),
                  QStringLiteral("SCHEMA_VERSION"));
    QSet<int> applied;
    const auto readVersion = [&] {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT SV_VERSIE FROM SCHEMA_VERSION"));
        applied.clear();
        SchemaVersion = 0;
        while (q.next()) {
            applied.insert(q.value(0).toInt());
            SchemaVersion = std::max(SchemaVersion, q.value(0).toInt());
        }
    };
    readVersion();
    const QDir dir(QStringLiteral(":/qumoserver/schema"));
    QList<Sqldialect::TSchemaFile> pending;
    const auto findPending = [&] {
        pending.clear();
        QStringList unnumbered;
        const QList<Sqldialect::TSchemaFile> files = Sqldialect::SchemaFiles(&unnumbered);
        if (!unnumbered.isEmpty())
            RaiseServerError(QStringLiteral("Schemabestand %s heeft geen volgnummer"), {unnumbered.first()});
        for (const Sqldialect::TSchemaFile& schema : files)
            // Every migration not applied yet, also one numbered below the
            // highest applied (made on a branch that landed later).
            if (!applied.contains(schema.Version))
                pending << schema;
    };
    findPending();
    if (pending.isEmpty())
        return;

    // All pending migrations form one transaction: a database made by an
    // older build either reaches the current schema with all its rows or,
    // when one statement fails, stays exactly as that build left it.
    const auto failed = [](const QString& file, const QString& reason) {
        RaiseServerError(QStringLiteral("De databank kon niet bijgewerkt worden naar de versie van dit programma "
                                        "(schemabestand %s): %s. De databank is ongewijzigd gebleven."),
                         {file, reason});
    };
    const auto run = [&](const QString& sql, const QString& file) {
        char* error = nullptr;
        if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString message = QString::fromUtf8(error ? error : "?");
            sqlite3_free(error);
            failed(file, message);
        }
    };
    // Another process that opens the same new file at the same moment makes
    // the schema first: wait for its transaction, then see what is left.
    try {
        ExecPatiently(handle, QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("Transactie"));
    } catch (const EServerError& e) {
        failed(pending.first().File, e.Message());
    }
    try {
        readVersion();
        findPending();
    } catch (...) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (pending.isEmpty()) {
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        return;
    }
    int reached = SchemaVersion;
    try {
        for (const Sqldialect::TSchemaFile& schema : std::as_const(pending)) {
            const QString& file = schema.File;
            const int version = schema.Version;
            run(Sqldialect::Translate(ReadResource(dir.filePath(file)), Sqldialect::TDialect::SQLite), file);
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO SCHEMA_VERSION (SV_VERSIE, SV_NAAM, SV_TOEGEPAST) VALUES (?, ?, ?)"));
            q.addBindValue(version);
            q.addBindValue(schema.Name);
            q.addBindValue(QDateTime::currentDateTime().toString(DateTimeFormat));
            if (!q.exec())
                failed(file, q.lastError().text());
            q.finish();
            reached = std::max(reached, version);
        }
        run(QStringLiteral("COMMIT"), pending.last().File);
    } catch (...) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    SchemaVersion = reached;
}

void TServerCore::LoadDictionary()
{
    // One statement for the columns of every table: a statement per table
    // costs more than the reading at each start.
    QSqlDatabase db = Connection(false);
    FTables.clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT m.name, p.name, p.type, p.\"notnull\", p.dflt_value "
                          "FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                          "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%' ORDER BY m.name, p.cid"));
    QString table;
    QList<TColumnInfo>* columns = nullptr;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (!columns || name != table) {
            table = name;
            columns = &FTables[name.toUpper()];
        }
        TColumnInfo column;
        column.Name = q.value(1).toString();
        if (!Providercatalog::ParseFieldType(q.value(2).toString(), column.Type, column.Size))
            column.Type = TFieldType::ftUnknown;
        column.NotNull = q.value(3).toInt() != 0;
        column.HasDefault = !q.value(4).isNull();
        columns->append(column);
    }
}

void TServerCore::ForgetOldJobs()
{
    // A job id drawn but never used, or left by a screen that did not clean,
    // stays claimed for a day; after that the claim of an id without rows
    // goes. A database that cannot be written keeps its claims.
    QSqlQuery q(Connection(false));
    q.prepare(QStringLiteral("DELETE FROM JOBEIGENAAR WHERE JE_SINDS < ? "
                             "AND NOT EXISTS (SELECT 1 FROM JOBDATA WHERE J_JOBID = JE_JOBID)"));
    q.addBindValue(QDateTime::currentDateTime().addDays(-1).toString(DateTimeFormat));
    q.exec();
}

const QList<TColumnInfo>* TServerCore::TableColumns(const QString& table) const
{
    const auto it = FTables.constFind(table.toUpper());
    return it == FTables.constEnd() ? nullptr : &it.value();
}

QSet<QString> TServerCore::TableNames() const
{
    QSet<QString> names;
    for (auto it = FTables.cbegin(); it != FTables.cend(); ++it)
        names.insert(it.key());
    return names;
}

QSet<QString> TServerCore::WritableColumns(const TCatalogEntry& entry, const QSqlDatabase& db)
{
    const QString cacheKey = entry.Name.toUpper();
    {
        QMutexLocker locker(&FConnLock);
        const auto it = FWritable.constFind(cacheKey);
        if (it != FWritable.constEnd())
            return it.value();
    }
    const QSet<QString> columns = Providercatalog::WritableFields(entry, Sqldialect::ColumnOrigins(db, entry));
    QMutexLocker locker(&FConnLock);
    FWritable.insert(cacheKey, columns);
    return columns;
}

namespace {

const TColumnInfo* FindColumn(const QList<TColumnInfo>& columns, const QString& name)
{
    for (const TColumnInfo& c : columns) {
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

const TColumnInfo* FindColumnSuffix(const QList<TColumnInfo>& columns, const QString& suffix)
{
    for (const TColumnInfo& c : columns) {
        if (c.Name.endsWith(suffix, Qt::CaseInsensitive))
            return &c;
    }
    return nullptr;
}

bool IsStampColumn(const QString& name)
{
    // The billing tables name their stamps in English.
    return name.endsWith(QLatin1String("_VERANDERDDOOR"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String("_VERANDERDOP"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String("_CHANGEDBY"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String("_CHANGEDON"), Qt::CaseInsensitive);
}

// A transaction, or a savepoint inside one that is already running (a job
// handler calling GetNewID, a command inside a job). Rolls back unless
// committed.
//
// On PostgreSQL the outermost one hands the thread's edit scope to the
// connection before it begins, and takes it back after it ends.
class TTransaction
{
public:
    explicit TTransaction(const QSqlDatabase& db)
        : FDb(db)
        , FNested(InTransaction(db))
    {
        if (IsPostgres(FDb) && !FNested)
            FScope.emplace(FDb);
        ExecScript(FDb,
                   FNested               ? QStringLiteral("SAVEPOINT qumo_tx")
                   : IsPostgres(FDb)     ? QStringLiteral("BEGIN")
                                         : QStringLiteral("BEGIN IMMEDIATE"),
                   QStringLiteral("Transactie"));
    }
    ~TTransaction()
    {
        if (FOpen)
            Undo();
    }
    void Commit()
    {
        ExecScript(FDb, FNested ? QStringLiteral("RELEASE qumo_tx") : QStringLiteral("COMMIT"),
                   QStringLiteral("Transactie"));
        FOpen = false;
    }
    void Rollback()
    {
        Undo();
        FOpen = false;
    }
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

private:
    void Undo()
    {
        // SQLite may have ended the transaction itself after a disk error;
        // then there is nothing left to undo.
        if (!InTransaction(FDb))
            return;
        QSqlQuery q(FDb);
        if (FNested) {
            q.exec(QStringLiteral("ROLLBACK TO qumo_tx"));
            q.exec(QStringLiteral("RELEASE qumo_tx"));
        } else {
            q.exec(QStringLiteral("ROLLBACK"));
        }
    }

    QSqlDatabase FDb;
    bool FNested;
    bool FOpen = true;
    // After FDb: ends after the transaction.
    std::optional<Editguard::TPostgresScope> FScope;
};

// Rows of an executed query as a data packet. Column types come from the
// declared types of the columns they select, the provider's field
// declarations, or, for computed columns, from the values themselves.
// writable: for an editable provider, the columns written back; the others
// go out read-only.
TDataPacket ReadPacket(const TServerCore& core, QSqlQuery& query, const TCatalogEntry* entry,
                       const QList<TColumnInfo>* table, const QSet<QString>* writable, int maxRows, bool* more)
{
    TDataPacket packet;
    const QSqlRecord record = query.record();
    const int count = record.count();
    QList<bool> known(count, false);
    for (int i = 0; i < count; ++i) {
        TPacketField field;
        // PostgreSQL gives the names without quotes in lower case.
        field.Name = core.Postgres() ? record.fieldName(i).toUpper() : record.fieldName(i);
        if (core.DeclaredType(query, i, field.DataType, field.Size))
            known[i] = true;
        if (entry) {
            for (const TPacketField& declared : entry->FieldTypes) {
                if (declared.Name.compare(field.Name, Qt::CaseInsensitive) == 0) {
                    field.DataType = declared.DataType;
                    field.Size = declared.Size;
                    field.ReadOnly = declared.ReadOnly;
                    known[i] = true;
                }
            }
            if (entry->Editable() && table) {
                const TColumnInfo* column = FindColumn(*table, entry->ColumnOf(field.Name));
                field.InKey = field.Name.compare(entry->Key, Qt::CaseInsensitive) == 0;
                if (!column || (writable && !writable->contains(field.Name.toUpper())))
                    field.ReadOnly = true;
                if (column)
                    field.Required = column->NotNull && !column->HasDefault && !field.InKey;
            }
        }
        packet.Fields << field;
    }
    // A sealed secret never leaves the server: its field reads as whether one is set.
    QList<bool> sealed(count, false);
    for (int i = 0; i < count; ++i)
        sealed[i] = entry && entry->IsSealed(packet.Fields.at(i).Name);
    if (more)
        *more = false;
    while (query.next()) {
        if (maxRows >= 0 && packet.Rows.size() >= maxRows) {
            if (more)
                *more = true;
            break;
        }
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QVariant value = query.value(i);
            if (sealed.at(i)) {
                row << (value.isNull() || value.toString().isEmpty() ? QString()
                                                                     : QString::fromLatin1(Providercatalog::SealedPlaceholder));
                continue;
            }
            row << (known.at(i) ? Providercatalog::FromSqlValue(packet.Fields.at(i).DataType, value)
                                : (value.isNull() ? QVariant() : value));
        }
        packet.Rows << row;
    }
    for (int i = 0; i < count; ++i) {
        if (known.at(i))
            continue;
        TPacketField& field = packet.Fields[i];
        bool anyText = false, anyFloat = false, anyBlob = false, anyInt = false, wide = false;
        bool anyDate = false, anyDateTime = false;
        int longest = 1;
        for (const QVariantList& row : std::as_const(packet.Rows)) {
            const QVariant& v = row.at(i);
            if (v.isNull())
                continue;
            switch (v.metaType().id()) {
            case QMetaType::LongLong:
            case QMetaType::Int:
                anyInt = true;
                if (v.toLongLong() > std::numeric_limits<int>::max() || v.toLongLong() < std::numeric_limits<int>::min())
                    wide = true;
                break;
            case QMetaType::Double:
                anyFloat = true;
                break;
            case QMetaType::QByteArray:
                anyBlob = true;
                break;
            case QMetaType::QDate:
                anyDate = true;
                break;
            case QMetaType::QDateTime:
                anyDateTime = true;
                break;
            default:
                anyText = true;
                longest = std::max(longest, int(v.toString().size()));
                break;
            }
        }
        if (anyBlob) {
            field.DataType = TFieldType::ftBlob;
        } else if ((anyDate || anyDateTime) && !anyText && !anyInt && !anyFloat) {
            field.DataType = anyDateTime ? TFieldType::ftDateTime : TFieldType::ftDate;
        } else if (anyText || (!anyInt && !anyFloat)) {
            field.DataType = longest > 255 ? TFieldType::ftMemo : TFieldType::ftString;
            field.Size = longest > 255 ? 0 : (anyText ? longest : 255);
        } else if (anyFloat) {
            field.DataType = TFieldType::ftFloat;
        } else {
            field.DataType = wide ? TFieldType::ftLargeint : TFieldType::ftInteger;
        }
        for (QVariantList& row : packet.Rows)
            row[i] = Providercatalog::FromSqlValue(field.DataType, row.at(i));
    }
    return packet;
}


} // namespace

// ---------------------------------------------------------------------------

namespace {

using TLocker = std::lock_guard<TFairLock>;

void CheckNewPassword(const QString& password)
{
    if (password.isEmpty())
        RaiseServerError(QStringLiteral("Het wachtwoord mag niet leeg zijn"));
    if (password.size() < MinPasswordLength)
        RaiseServerError(QStringLiteral("Het wachtwoord moet minstens %d tekens lang zijn"), {MinPasswordLength});
}

// The id an INSERT ... RETURNING gave; the statement runs to its end.
int ReturnedId(QSqlQuery& q)
{
    const int id = q.next() ? q.value(0).toInt() : -1;
    while (q.next()) {
    }
    q.finish();
    return id;
}

int Execute(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    TStatement statement(db, sql);
    if (!statement.Prepared() || !statement.Exec(values))
        RaiseQueryError(db, statement.Query().lastError(), QStringLiteral("Databankfout: "));
    return statement.Query().numRowsAffected();
}

} // namespace

TEmbeddedServer::TEmbeddedServer(const QString& databasePath, const QString& databaseName)
    : FCore(std::make_shared<TServerCore>(databasePath, databaseName))
{
    Builtinjobs::RegisterBuiltinJobs(*this);
}

TEmbeddedServer::TEmbeddedServer(const TPostgresSettings& database, const QString& databaseName)
    : FCore(std::make_shared<TServerCore>(database, databaseName))
{
    Builtinjobs::RegisterBuiltinJobs(*this);
}

TEmbeddedServer::~TEmbeddedServer() = default;

QString TEmbeddedServer::DatabaseName() const
{
    return FCore->DatabaseName;
}

int TEmbeddedServer::SchemaVersion() const
{
    return FCore->SchemaVersion;
}

std::unique_ptr<TEmbeddedSession> TEmbeddedServer::NewSession()
{
    return std::make_unique<TEmbeddedSession>(FCore);
}

std::optional<bool> TEmbeddedServer::PeekHasUsers(const QString& path)
{
    if (path.isEmpty() || path == QLatin1String(":memory:"))
        return std::nullopt;
    int newest = 0;
    const QList<Sqldialect::TSchemaFile> schemas = Sqldialect::SchemaFiles();
    for (const Sqldialect::TSchemaFile& schema : schemas)
        newest = std::max(newest, schema.Version);
    static QAtomicInt serial;
    const QString name = QStringLiteral("qumo_peek_%1").arg(serial.fetchAndAddRelaxed(1));
    std::optional<bool> answer;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery q(db);
            // Every migration, not only the highest: one numbered lower may
            // have come later.
            if (q.exec(QStringLiteral("SELECT COALESCE(MAX(SV_VERSIE), 0), COUNT(*) FROM SCHEMA_VERSION")) && q.next()
                && q.value(0).toInt() == newest && newest > 0 && q.value(1).toLongLong() == schemas.size()
                && q.exec(QStringLiteral("SELECT COUNT(*) FROM GEBRUIKER WHERE GB_ADMIN = '+'")) && q.next())
                answer = q.value(0).toInt() > 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return answer;
}

bool TEmbeddedServer::HasUsers() const
{
    TLocker locker(FCore->Lock);
    QSqlQuery q(FCore->Connection(false));
    // The demo school's logins are no administrators and have no password.
    q.exec(QStringLiteral("SELECT COUNT(*) FROM GEBRUIKER WHERE GB_ADMIN = '+'"));
    return q.next() && q.value(0).toInt() > 0;
}

int TEmbeddedServer::CreateUser(const QString& name, const QString& password, bool isAdmin)
{
    const QString user = name.trimmed();
    if (user.isEmpty())
        RaiseServerError(QStringLiteral("De gebruikersnaam mag niet leeg zijn"));
    CheckNewPassword(password);
    const Passwordhash::TPasswordHash hash = Passwordhash::Create(password, FCore->HashIterations);
    TLocker locker(FCore->Lock);
    QSqlDatabase db = FCore->Connection(false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM GEBRUIKER WHERE GB_NAAM = ?"));
    q.addBindValue(user);
    q.exec();
    if (q.next())
        RaiseServerError(QStringLiteral("De gebruiker %s bestaat al"), {user});
    q.finish();
    q.prepare(QStringLiteral("INSERT INTO GEBRUIKER (GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES, GB_ADMIN, GB_VERANDERDOP) "
                             "VALUES (?, ?, ?, ?, ?, ?) RETURNING GB_ID"));
    q.addBindValue(user);
    q.addBindValue(hash.Salt);
    q.addBindValue(hash.Hash);
    q.addBindValue(hash.Iterations);
    q.addBindValue(Qumoutils::Boolchars(isAdmin));
    q.addBindValue(QDateTime::currentDateTime().toString(DateTimeFormat));
    // In a transaction of its own: a commit that fails (a full disk) is
    // raised, where the end of a statement in autocommit would go unread.
    TTransaction transaction(db);
    if (!q.exec())
        RaiseQueryError(db, q.lastError(), QStringLiteral("De gebruiker %1 kan niet aangemaakt worden: ").arg(user));
    const int id = ReturnedId(q);
    transaction.Commit();
    return id;
}

void TEmbeddedServer::SetUserRights(const QString& user, const QString& rightsKey, int rights)
{
    TLocker locker(FCore->Lock);
    QSqlDatabase db = FCore->Connection(false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = ?"));
    q.addBindValue(user);
    q.exec();
    if (!q.next())
        RaiseServerError(QStringLiteral("Onbekende gebruiker %s"), {user});
    const int id = q.value(0).toInt();
    q.finish();
    if (rights == 0) {
        q.prepare(QStringLiteral("DELETE FROM GEBRUIKERRECHT WHERE GR_GB_FK = ? AND GR_SLEUTEL = ?"));
        q.addBindValue(id);
        q.addBindValue(rightsKey);
    } else {
        q.prepare(QStringLiteral("INSERT INTO GEBRUIKERRECHT (GR_GB_FK, GR_SLEUTEL, GR_RECHTEN) VALUES (?, ?, ?) "
                                 "ON CONFLICT (GR_GB_FK, GR_SLEUTEL) DO UPDATE SET GR_RECHTEN = excluded.GR_RECHTEN"));
        q.addBindValue(id);
        q.addBindValue(rightsKey);
        q.addBindValue(rights & urAll);
    }
    if (!q.exec())
        RaiseQueryError(db, q.lastError(), QStringLiteral("De rechten kunnen niet bewaard worden: "));
}

namespace {

int IdOf(const QSqlDatabase& db, const QString& sql, const QString& name, const QString& unknown)
{
    QSqlQuery q(db);
    q.prepare(sql);
    q.addBindValue(name);
    if (!q.exec())
        RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
    if (!q.next())
        RaiseServerError(unknown, {name});
    return q.value(0).toInt();
}

int UserIdOf(const QSqlDatabase& db, const QString& user)
{
    return IdOf(db, QStringLiteral("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = ?"), user,
                QStringLiteral("Onbekende gebruiker %s"));
}

int ProfileIdOf(const QSqlDatabase& db, const QString& profile)
{
    return IdOf(db, QStringLiteral("SELECT PF_ID FROM PROFIEL WHERE UPPER(PF_NAAM) = UPPER(?)"), profile,
                QStringLiteral("Onbekend profiel %s"));
}

} // namespace

int TEmbeddedServer::CreateProfile(const QString& name, const QString& description)
{
    const QString profile = name.trimmed();
    if (profile.isEmpty())
        RaiseServerError(QStringLiteral("De naam van een profiel mag niet leeg zijn"));
    TLocker locker(FCore->Lock);
    QSqlDatabase db = FCore->Connection(false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM PROFIEL WHERE UPPER(PF_NAAM) = UPPER(?)"));
    q.addBindValue(profile);
    q.exec();
    if (q.next())
        RaiseServerError(QStringLiteral("Het profiel %s bestaat al"), {profile});
    q.finish();
    q.prepare(QStringLiteral("INSERT INTO PROFIEL (PF_NAAM, PF_OMSCHRIJVING) VALUES (?, ?) RETURNING PF_ID"));
    q.addBindValue(profile);
    q.addBindValue(description);
    TTransaction transaction(db);
    if (!q.exec())
        RaiseQueryError(db, q.lastError(), QStringLiteral("Het profiel %1 kan niet aangemaakt worden: ").arg(profile));
    const int id = ReturnedId(q);
    transaction.Commit();
    return id;
}

void TEmbeddedServer::SetProfileRights(const QString& profile, const QString& rightsKey, int rights)
{
    TLocker locker(FCore->Lock);
    QSqlDatabase db = FCore->Connection(false);
    const int id = ProfileIdOf(db, profile);
    if (rights == 0)
        Execute(db, QStringLiteral("DELETE FROM PROFIELRECHT WHERE PR_PF_FK = ? AND UPPER(PR_SLEUTEL) = UPPER(?)"),
                {id, rightsKey});
    else
        Execute(db,
                QStringLiteral("INSERT INTO PROFIELRECHT (PR_PF_FK, PR_SLEUTEL, PR_RECHTEN) VALUES (?, ?, ?) "
                               "ON CONFLICT (PR_PF_FK, PR_SLEUTEL) DO UPDATE SET PR_RECHTEN = excluded.PR_RECHTEN"),
                {id, rightsKey, rights & urAll});
}

void TEmbeddedServer::AddUserToProfile(const QString& user, const QString& profile)
{
    TLocker locker(FCore->Lock);
    QSqlDatabase db = FCore->Connection(false);
    const int userID = UserIdOf(db, user);
    const int profileID = ProfileIdOf(db, profile);
    Execute(db,
            QStringLiteral("INSERT INTO GEBRUIKERPROFIEL (GP_GB_FK, GP_PF_FK) VALUES (?, ?) "
                           "ON CONFLICT (GP_GB_FK, GP_PF_FK) DO NOTHING"),
            {userID, profileID});
}

void TEmbeddedServer::SetServerSetting(const QString& name, const QString& value)
{
    if (name.trimmed().isEmpty())
        RaiseServerError(QStringLiteral("Een instelling van de server heeft een naam nodig"));
    TLocker locker(FCore->Lock);
    Execute(FCore->Connection(false),
            QStringLiteral("INSERT INTO SERVERINSTELLING (SI_NAAM, SI_WAARDE) VALUES (?, ?) "
                           "ON CONFLICT (SI_NAAM) DO UPDATE SET SI_WAARDE = excluded.SI_WAARDE"),
            {name.trimmed(), value});
}

bool TEmbeddedServer::CreateDemoSchool()
{
    TLocker locker(FCore->Lock);
    QSqlDatabase db = FCore->Connection(false);
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM INSTELLING"));
        if (q.next() && q.value(0).toInt() > 0)
            return false;
    }
    // demo.sql lays the school itself; the other files add the rows of one
    // area each and run after it in name order.
    const QDir dir(QStringLiteral(":/qumoserver/demo"));
    QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    files.removeAll(QStringLiteral("demo.sql"));
    files.prepend(QStringLiteral("demo.sql"));
    if (FCore->Postgres()) {
        Sqldialect::LoadPostgresDemo(db);
        return true;
    }
    TTransaction transaction(db);
    for (const QString& file : files)
        ExecScript(Handle(db), ReadResource(dir.filePath(file)), file);
    transaction.Commit();
    return true;
}

// A private in-memory database that holds the copy; read by backups only.
class TEmbeddedServer::TDatabaseImage
{
public:
    explicit TDatabaseImage(sqlite3* db) : FDb(db) {}
    ~TDatabaseImage() { sqlite3_close(FDb); }
    TDatabaseImage(const TDatabaseImage&) = delete;
    TDatabaseImage& operator=(const TDatabaseImage&) = delete;
    sqlite3* Db() const { return FDb; }
    // Copies one database into another whole; false when the copy failed.
    static bool Copy(sqlite3* from, sqlite3* to)
    {
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        if (!backup)
            return false;
        sqlite3_backup_step(backup, -1);
        return sqlite3_backup_finish(backup) == SQLITE_OK;
    }

private:
    sqlite3* FDb;
};

std::shared_ptr<const TEmbeddedServer::TDatabaseImage> TEmbeddedServer::TakeImage() const
{
    TLocker locker(FCore->Lock);
    if (FCore->Postgres() || !FCore->InMemory())
        return nullptr;
    sqlite3* copy = nullptr;
    if (sqlite3_open(":memory:", &copy) != SQLITE_OK) {
        sqlite3_close(copy);
        return nullptr;
    }
    auto image = std::make_shared<TDatabaseImage>(copy);
    if (!TDatabaseImage::Copy(Handle(FCore->Connection(false)), copy))
        return nullptr;
    return image;
}

bool TEmbeddedServer::RestoreImage(const TDatabaseImage& image)
{
    TLocker locker(FCore->Lock);
    if (FCore->Postgres() || !FCore->InMemory())
        return false;
    return TDatabaseImage::Copy(image.Db(), Handle(FCore->Connection(false)));
}

void TEmbeddedServer::RegisterJobHandler(int jobType, TServerJobHandler handler)
{
    TLocker locker(FCore->Lock);
    FCore->Jobs.insert(jobType, std::move(handler));
}

TServerJobHandler TEmbeddedServer::JobHandler(int jobType) const
{
    TLocker locker(FCore->Lock);
    return FCore->Jobs.value(jobType);
}

void TEmbeddedServer::RegisterComputedProvider(const QString& name, TComputedProvider provider)
{
    TLocker locker(FCore->Lock);
    if (name.trimmed().isEmpty() || FCore->Catalog.Find(TCatalogKind::ckProvider, name))
        RaiseServerError(QStringLiteral("Provider %s bestaat al"), {name});
    FCore->Computed.insert(name.toUpper(), {name, std::move(provider)});
}

void TEmbeddedServer::RegisterDeleteGuard(const QString& table, TDeleteGuard guard)
{
    TLocker locker(FCore->Lock);
    if (table.trimmed().isEmpty() || !guard)
        RaiseServerError(QStringLiteral("Een regel bij verwijderen heeft een tabel en een controle nodig"));
    FCore->DeleteGuards[table.trimmed().toUpper()] << std::move(guard);
}

void TEmbeddedServer::RegisterWriteGuard(const QString& table, TWriteGuard guard)
{
    TLocker locker(FCore->Lock);
    if (table.trimmed().isEmpty() || !guard)
        RaiseServerError(QStringLiteral("Een regel bij bewaren heeft een tabel en een controle nodig"));
    FCore->WriteGuards[table.trimmed().toUpper()] << std::move(guard);
}

void TEmbeddedServer::SetServerDateTime(const QDateTime& moment)
{
    TLocker locker(FCore->Lock);
    FCore->FixedServerTime = moment;
}

void TEmbeddedServer::SetFreeSelectLimits(std::chrono::milliseconds time, int maxRows)
{
    TLocker locker(FCore->Lock);
    FCore->FreeSelectTime = time;
    FCore->FreeSelectMaxRows = maxRows;
}

void TEmbeddedServer::SetSessionIdleTime(std::chrono::milliseconds idle)
{
    FCore->IdleMs = qMax<qint64>(0, idle.count());
}

void TEmbeddedServer::SetJobIdsHandedOutOnly(bool on)
{
    FCore->JobIdsHandedOutOnly = on;
}

void TEmbeddedServer::SetConcurrentCalls(bool on)
{
    if (FCore->Postgres())
        FCore->Lock.SetEnabled(!on);
}

void TEmbeddedServer::SetPasswordIterations(int iterations)
{
    FCore->HashIterations = qMax(1000, iterations);
}

int TEmbeddedServer::PasswordIterations() const
{
    return FCore->HashIterations;
}

int TEmbeddedServer::OpenConnectionCount() const
{
    return FCore->OpenConnections();
}

const TProviderCatalog& TEmbeddedServer::Catalog() const
{
    return FCore->Catalog;
}

// ---------------------------------------------------------------------------

struct TEmbeddedSession::TState
{
    bool LoggedIn = false;
    int UserID = -1;
    QString UserName;
    bool Admin = false;
    // When the session was last used (monotonic), and whether it ended for
    // being idle: its calls then answer "expired" until the next login.
    QDeadlineTimer LastUse{QDeadlineTimer::Forever};
    bool Expired = false;
    std::function<void()> OnExpired;
    // Signed in from a token just now: the user's flags were read with it,
    // so the call's own check need not read them again.
    bool Resumed = false;
    // The job id this session's user was last found to own in the running
    // call: the rows a job writes one by one need not ask again.
    qint64 ClaimedJob = 0;

    void Logout()
    {
        LoggedIn = false;
        UserID = -1;
        UserName.clear();
        Admin = false;
        Resumed = false;
        ClaimedJob = 0;
    }
};

namespace {

QVariant BuiltinParam(const QString& name, const QString& user, int userID, bool* found, bool admin = false)
{
    *found = true;
    if (name.compare(QLatin1String("QUMO_ADMIN"), Qt::CaseInsensitive) == 0)
        return admin ? 1 : 0;
    if (name.compare(QLatin1String("QUMO_USER"), Qt::CaseInsensitive) == 0)
        return user;
    if (name.compare(QLatin1String("QUMO_USERID"), Qt::CaseInsensitive) == 0)
        return userID;
    if (name.compare(QLatin1String("QUMO_NOW"), Qt::CaseInsensitive) == 0)
        return QDateTime::currentDateTime().toString(DateTimeFormat);
    if (name.compare(QLatin1String("QUMO_YESTERDAY"), Qt::CaseInsensitive) == 0)
        return QDateTime::currentDateTime().addDays(-1).toString(DateTimeFormat);
    *found = false;
    return {};
}

// The value bound to one placeholder of a catalog statement.
QVariant CatalogParamValue(const TCatalogEntry* entry, const QString& name, const TParamValues& given)
{
    const TCatalogParam* declared = entry ? entry->FindParam(name) : nullptr;
    if (declared) {
        for (const TParamValue& p : given) {
            if (declared->Matches(p.Name) && p.Value.isValid() && !p.Value.isNull())
                return Providercatalog::ToSqlValue(declared->DataType, declared->Size, p.Value);
        }
        return Providercatalog::ToSqlValue(declared->DataType, declared->Size, declared->Default);
    }
    const TParamValue* p = FindGiven(given, name);
    return p ? Providercatalog::ToSqlValue(TFieldType::ftUnknown, 0, p->Value) : QVariant();
}

} // namespace

TEmbeddedSession::TEmbeddedSession(std::shared_ptr<TServerCore> core)
    : FCore(std::move(core))
    , FState(std::make_unique<TState>())
{
}

TEmbeddedSession::~TEmbeddedSession() = default;

bool TEmbeddedSession::LoggedIn() const
{
    TLocker locker(FCore->Lock);
    return FState->LoggedIn;
}

int TEmbeddedSession::UserID() const
{
    TLocker locker(FCore->Lock);
    return FState->UserID;
}

QString TEmbeddedSession::UserName() const
{
    TLocker locker(FCore->Lock);
    return FState->UserName;
}

bool TEmbeddedSession::IsAdministrator() const
{
    TLocker locker(FCore->Lock);
    return FState->Admin;
}

void TEmbeddedSession::SetSessionExpiredHandler(std::function<void()> handler)
{
    TLocker locker(FCore->Lock);
    FState->OnExpired = std::move(handler);
}

QSqlDatabase TEmbeddedSession::Database()
{
    return FCore->Connection(false);
}

void TEmbeddedSession::RequireUser()
{
    // What this session knew of its jobs' owners holds within one call.
    FState->ClaimedJob = 0;
    const qint64 idle = FCore->IdleMs;
    if (FState->LoggedIn && idle > 0 && !FState->LastUse.isForever()
        && FState->LastUse.remainingTimeNSecs() == 0) {
        FState->Logout();
        FState->Expired = true;
    }
    if (!FState->LoggedIn && FState->Expired) {
        if (FState->OnExpired)
            FState->OnExpired();
        throw ESessionExpired(SessionExpiredText);
    }
    if (!FState->LoggedIn)
        RaiseServerError(NotLoggedIn);
    if (idle > 0)
        FState->LastUse.setRemainingTime(std::chrono::milliseconds(idle));
    if (std::exchange(FState->Resumed, false))
        return;
    QSqlDatabase db = Database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT GB_ADMIN, GB_ACTIEF FROM GEBRUIKER WHERE GB_ID = ?"));
    q.addBindValue(FState->UserID);
    if (!q.exec())
        RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
    if (!q.next() || q.value(1).toString() != QLatin1String("+")) {
        const QString name = FState->UserName;
        FState->Logout();
        RaiseServerError(QStringLiteral("Niet aangemeld: de gebruiker %s is niet meer actief"), {name});
    }
    FState->Admin = q.value(0).toString() == QLatin1String("+");
}

namespace {

// The compiled statement run in a statement of the call's.
void RunCompiled(TStatement& statement, const QSqlDatabase& db, const TCompiledSql& sql,
                 const std::function<QVariant(const QString&)>& valueOf)
{
    if (!statement.Prepared())
        RaiseQueryError(db, statement.Query().lastError(), QStringLiteral("Ongeldige opdracht: "));
    QVariantList values;
    values.reserve(sql.Names.size());
    for (const QString& name : sql.Names)
        values << valueOf(name);
    if (!statement.Exec(values))
        RaiseQueryError(db, statement.Query().lastError(), QStringLiteral("Databankfout: "));
}

// A forward-only query on PostgreSQL is read row by row from the server and
// loses its remaining rows when another statement runs on the connection; a
// job that writes while it reads (job rows per row read) gets the whole
// result first (bufferAll).
QSqlQuery RunCompiled(const QSqlDatabase& db, const TCompiledSql& sql,
                      const std::function<QVariant(const QString&)>& valueOf, bool bufferAll = false)
{
    QSqlQuery q(db);
    q.setForwardOnly(!bufferAll);
    if (!q.prepare(sql.Text))
        RaiseQueryError(db, q.lastError(), QStringLiteral("Ongeldige opdracht: "));
    for (const QString& name : sql.Names)
        q.addBindValue(valueOf(name));
    if (!q.exec())
        RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
    return q;
}

} // namespace

QSqlQuery TEmbeddedSession::Exec(const QString& sql, const TParamValues& params)
{
    TLocker locker(FCore->Lock);
    const auto valueOf = [&](const QString& name) {
        bool builtin = false;
        const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin, FState->Admin);
        if (builtin)
            return value;
        const TParamValue* p = FindGiven(params, name);
        return p ? Providercatalog::ToSqlValue(TFieldType::ftUnknown, 0, p->Value) : QVariant();
    };
    if (!FCore->Postgres())
        return RunCompiled(Database(), Providercatalog::CompileSql(sql), valueOf);
    // PostgreSQL: a placeholder of a number, date or blob is cast to its
    // type; a text or NULL takes the type of where it stands.
    const TCompiledSql compiled = Providercatalog::CompileSql(
        Sqldialect::Translate(sql, Sqldialect::TDialect::PostgreSQL), [&](const QString& name) {
            bool builtin = false;
            BuiltinParam(name, QString(), 0, &builtin);
            if (builtin)
                return QStringLiteral("CAST(? AS %1)").arg(Sqldialect::BuiltinPostgresType(name));
            const QVariant value = valueOf(name);
            switch (value.isNull() ? QMetaType::UnknownType : value.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                return QStringLiteral("CAST(? AS BIGINT)");
            case QMetaType::Double:
                return QStringLiteral("CAST(? AS DOUBLE PRECISION)");
            case QMetaType::QByteArray:
                return QStringLiteral("CAST(? AS BYTEA)");
            default:
                return QStringLiteral("?");
            }
        });
    return RunCompiled(Database(), compiled, valueOf, true);
}

qint64 TEmbeddedSession::InsertJobRow(int jobType, int jobID, int typeRecord, const TParamValues& fields)
{
    TLocker locker(FCore->Lock);
    ClaimJob(jobID);
    const QList<TColumnInfo>* columns = FCore->TableColumns(QString::fromLatin1(Providercatalog::JobTable));
    QStringList names{QStringLiteral("J_ID"), QStringLiteral("J_JOBID"), QStringLiteral("J_JOBTYPE"),
                      QStringLiteral("J_TYPERECORD")};
    const qint64 id = NextID(QStringLiteral("GEN_JOBDATA"));
    QVariantList values{id, jobID, jobType, typeRecord};
    for (const TParamValue& f : fields) {
        const TColumnInfo* column = FindColumn(*columns, f.Name);
        if (!column || names.contains(column->Name, Qt::CaseInsensitive))
            RaiseServerError(QStringLiteral("JOBDATA heeft geen veld %s"), {f.Name});
        names << column->Name;
        values << Providercatalog::ToSqlValue(column->Type, column->Size, f.Value);
    }
    Execute(Database(),
            QStringLiteral("INSERT INTO JOBDATA (%1) VALUES (%2)")
                .arg(names.join(QLatin1String(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", "))),
            values);
    return id;
}

// --- rights

namespace {

// The user's own rights on the key together with those of his profiles.
int UserRightsOf(const QSqlDatabase& db, int userID, const QString& key)
{
    TStatement statement(db, QStringLiteral("SELECT GR_RECHTEN FROM GEBRUIKERRECHT WHERE GR_GB_FK = ? AND GR_SLEUTEL = ? "
                                            "UNION ALL SELECT PR_RECHTEN FROM PROFIELRECHT "
                                            "JOIN GEBRUIKERPROFIEL ON GP_PF_FK = PR_PF_FK "
                                            "WHERE GP_GB_FK = ? AND UPPER(PR_SLEUTEL) = UPPER(?)"));
    QSqlQuery& q = statement.Query();
    if (statement.Prepared())
        statement.Exec({userID, key, userID, key});
    int rights = 0;
    while (q.next())
        rights |= q.value(0).toInt();
    return rights;
}

bool HasRight(TEmbeddedSession& session, const QString& key, int right)
{
    if (session.IsAdministrator() || key == QLatin1String("*"))
        return true;
    // "A|B": the right on any of the keys.
    if (key.contains(QLatin1Char('|'))) {
        const QStringList keys = key.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        return std::any_of(keys.begin(), keys.end(),
                           [&session, right](const QString& one) { return HasRight(session, one, right); });
    }
    return (UserRightsOf(session.Database(), session.UserID(), key) & right) == right;
}

// Raises "Onvoldoende rechten" unless the session's user has the right.
void CheckRight(TEmbeddedSession& session, const QString& key, int right)
{
    if (!session.LoggedIn())
        RaiseServerError(NotLoggedIn);
    if (!HasRight(session, key, right))
        RaiseServerError(QStringLiteral("Onvoldoende rechten: %s voor %s"), {RightName(right), key});
}

const TCatalogEntry& FindEntry(const TProviderCatalog& catalog, TCatalogKind kind, const QString& name)
{
    const TCatalogEntry* entry = catalog.Find(kind, name);
    if (!entry) {
        switch (kind) {
        case TCatalogKind::ckProvider:
            RaiseServerError(QStringLiteral("Onbekende provider %s"), {name});
        case TCatalogKind::ckCommand:
            RaiseServerError(QStringLiteral("Onbekende opdracht %s"), {name});
        case TCatalogKind::ckQuery:
        case TCatalogKind::ckGenerator:
            RaiseServerError(QStringLiteral("Onbekende query %s"), {name});
        }
    }
    return *entry;
}

// The provider that serves a call of the named one with these parameters
// (a route of the catalog, or the provider itself).
const TCatalogEntry& RoutedEntry(const TProviderCatalog& catalog, const QString& name, const TParamValues& params)
{
    const TCatalogEntry& entry = FindEntry(catalog, TCatalogKind::ckProvider, name);
    if (entry.Routes.isEmpty())
        return entry;
    return catalog.Routed(entry, [&](const QString& param) {
        for (const TParamValue& given : params)
            if (given.Name.compare(param, Qt::CaseInsensitive) == 0)
                return given.Value;
        return QVariant();
    });
}

// The job a catalog statement on job rows is about, 0 for none.
qint64 JobOf(const TCatalogEntry& entry, const TParamValues& params)
{
    if (!entry.UsesJobData())
        return 0;
    return CatalogParamValue(&entry, QString::fromLatin1(Providercatalog::JobIDParam), params).toLongLong();
}

} // namespace

void TEmbeddedSession::RequireRight(const QString& rightsKey, int right)
{
    CheckRight(*this, rightsKey, right);
}

// --- jobs' ownership

void TEmbeddedSession::ClaimJob(qint64 jobID)
{
    if (jobID <= 0)
        RaiseServerError(QStringLiteral("Ongeldig jobnummer %d"), {jobID});
    if (jobID == FState->ClaimedJob)
        return;
    QSqlDatabase db = Database();
    const auto owner = [&]() -> int {
        TStatement statement(db, QStringLiteral("SELECT JE_GB_FK FROM JOBEIGENAAR WHERE JE_JOBID = ?"));
        QSqlQuery& q = statement.Query();
        if (!statement.Prepared() || !statement.Exec({jobID}))
            RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
        return q.next() ? q.value(0).toInt() : -1;
    };
    // Most calls find the id theirs already: nothing is written then.
    int current = owner();
    const bool found = current >= 0;
    if (current < 0) {
        if (FCore->JobIdsHandedOutOnly)
            RaiseServerError(QStringLiteral("Job %d werd niet aan u uitgereikt; vraag een nieuw jobnummer"), {jobID});
        Execute(db,
                QStringLiteral("INSERT INTO JOBEIGENAAR (JE_JOBID, JE_GB_FK, JE_SINDS) VALUES (?, ?, ?) "
                               "ON CONFLICT (JE_JOBID) DO NOTHING"),
                {jobID, FState->UserID, QDateTime::currentDateTime().toString(DateTimeFormat)});
        current = owner();
    }
    if (current != FState->UserID)
        RaiseServerError(QStringLiteral("De gegevens van job %d horen bij een andere gebruiker"), {jobID});
    // A claim made just now may still be rolled back with its transaction:
    // only one that was there already is remembered.
    if (found)
        FState->ClaimedJob = jobID;
}

void TEmbeddedSession::ReleaseJob(qint64 jobID)
{
    if (FState->ClaimedJob == jobID)
        FState->ClaimedJob = 0;
    // Handed-out ids are never handed out again: the claim stays (and lapses
    // after a day), so the user may still read the emptied job.
    if (FCore->JobIdsHandedOutOnly)
        return;
    Execute(Database(),
            QStringLiteral("DELETE FROM JOBEIGENAAR WHERE JE_JOBID = ? "
                           "AND NOT EXISTS (SELECT 1 FROM JOBDATA WHERE J_JOBID = ?)"),
            {jobID, jobID});
}

// --- providers

QStringList TEmbeddedSession::GetProviderNames()
{
    TLocker locker(FCore->Lock);
    RequireUser();
    QStringList names = FCore->Catalog.Names(TCatalogKind::ckProvider);
    for (const auto& computed : std::as_const(FCore->Computed))
        names << computed.first;
    return names;
}

QList<TPacketField> TEmbeddedSession::GetProviderParams(const QString& provider)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    if (const TComputedProvider* computed = FCore->FindComputed(provider))
        return computed->Params;
    const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckProvider, provider);
    QList<TPacketField> params;
    for (const TCatalogParam& p : entry.Params) {
        TPacketField field;
        field.Name = p.Name;
        field.DataType = p.DataType;
        field.Size = p.Size;
        params << field;
    }
    return params;
}

namespace {

// A computed provider is read under its own key, or its name; one that
// writes as it is read needs the insert right.
void CheckComputedRight(TEmbeddedSession& session, const TComputedProvider& computed, const QString& provider)
{
    CheckRight(session, computed.RightsKey.isEmpty() ? provider : computed.RightsKey,
               computed.Writes ? urInsert : urRead);
}

} // namespace

TDataPacket TEmbeddedSession::GetRecords(const QString& provider, const TParamValues& params)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    if (const TComputedProvider* computed = FCore->FindComputed(provider)) {
        CheckComputedRight(*this, *computed, provider);
        const TComputedProvider::TRows rows = computed->Rows;
        if (!rows)
            return TDataPacket();
        std::optional<TTransaction> transaction;
        if (computed->Writes)
            transaction.emplace(Database());
        TDataPacket packet = rows(*this, params);
        if (transaction)
            transaction->Commit();
        for (TPacketField& field : packet.Fields)
            field.ReadOnly = true;
        return packet;
    }
    const TCatalogEntry& entry = RoutedEntry(FCore->Catalog, provider, params);
    CheckRight(*this, entry.ReadKey(), urRead);
    if (const qint64 job = JobOf(entry, params); job > 0)
        ClaimJob(job);
    QSqlDatabase db = Database();
    QSet<QString> writable;
    if (entry.Editable())
        writable = FCore->WritableColumns(entry, db);
    const TCompiledSql compiled = FCore->Compiled(entry, false);
    TStatement statement(db, compiled.Text, true);
    RunCompiled(statement, db, compiled, [&](const QString& name) {
        bool builtin = false;
        const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin, FState->Admin);
        return builtin ? value : CatalogParamValue(&entry, name, params);
    });
    return ReadPacket(*FCore, statement.Query(), &entry, entry.Editable() ? FCore->TableColumns(entry.Table) : nullptr,
                      entry.Editable() ? &writable : nullptr, -1, nullptr);
}

TDataPacket TEmbeddedSession::OpenQuery(const QString& query, const TParamValues& params)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckQuery, query);
    CheckRight(*this, entry.ReadKey(), urRead);
    if (const qint64 job = JobOf(entry, params); job > 0)
        ClaimJob(job);
    QSqlDatabase db = Database();
    const TCompiledSql compiled = FCore->Compiled(entry, false);
    TStatement statement(db, compiled.Text, true);
    RunCompiled(statement, db, compiled, [&](const QString& name) {
        bool builtin = false;
        const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin, FState->Admin);
        return builtin ? value : CatalogParamValue(&entry, name, params);
    });
    return ReadPacket(*FCore, statement.Query(), &entry, nullptr, nullptr, -1, nullptr);
}

int TEmbeddedSession::ExecuteCommand(const QString& command, const TParamValues& params)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    const Editguard::TEditScope editScope(FState->UserID, FState->Admin);
    const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckCommand, command);
    CheckRight(*this, entry.RightsKey, entry.Right);
    if (const qint64 job = JobOf(entry, params); job > 0)
        ClaimJob(job);
    QSqlDatabase db = Database();
    TTransaction transaction(db);
    int affected = 0;
    {
        QSqlQuery q = RunCompiled(db, FCore->Compiled(entry, false), [&](const QString& name) {
            bool builtin = false;
            const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin, FState->Admin);
            return builtin ? value : CatalogParamValue(&entry, name, params);
        });
        affected = q.numRowsAffected();
    }
    transaction.Commit();
    return affected;
}

// --- apply updates

namespace {

const QString OutOfScope = QStringLiteral("Het record valt buiten de rijen die provider %s mag wijzigen");

struct TRowContext
{
    const TCatalogEntry& Entry;
    const QList<TColumnInfo>& Columns;
    const QSet<QString>& Writable;
    QSqlDatabase Db;
    QString User;
    std::function<qint64(const QString&)> NewID;
    // Whether the row with the key lies in the provider's scope; empty for
    // a provider without one.
    std::function<bool(const QVariant&)> InScope;
    // For job rows: makes sure the job is the user's.
    std::function<void(const QVariant&)> Job;
    // The server's rules on deleting rows of the table; empty for none.
    std::function<void(const QVariant&)> BeforeDelete;
    // The server's rules on a written row (its key and the columns it held
    // before); empty for none.
    std::function<void(const QVariant&, const QVariantHash&)> AfterWrite;
};

// The stored columns of the row with the key, by upper-case name.
QVariantHash StoredRow(const TRowContext& ctx, const TColumnInfo& key, const QVariant& keyValue)
{
    QSqlQuery q(ctx.Db);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                  .arg(QuoteIdent(ctx.Db, ctx.Entry.Table), QuoteIdent(ctx.Db, key.Name)));
    q.addBindValue(keyValue);
    if (!q.exec())
        RaiseQueryError(ctx.Db, q.lastError(), QStringLiteral("Databankfout: "));
    QVariantHash row;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i).toUpper(), q.value(i));
    return row;
}

// The caption the data dictionary gives a field of the table; empty when it
// has none.
QString FieldCaption(const QSqlDatabase& db, const QString& table, const QString& field)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT DD_WAARDE FROM DATADICTIONARY WHERE DD_SOORT = 'V' AND UPPER(DD_NAAM) = UPPER(?) "
                             "AND (DD_TABEL IS NULL OR UPPER(DD_TABEL) = UPPER(?)) ORDER BY DD_TABEL"));
    q.addBindValue(field);
    q.addBindValue(table);
    if (q.exec() && q.next())
        return q.value(0).toString().trimmed();
    return QString();
}

// The value a client sent for a column, in stored form; long texts refused,
// naming the field by its caption (a user does not know column names).
QVariant ColumnValue(const TRowContext& ctx, const TColumnInfo& column, const QVariant& value)
{
    const QVariant stored = Providercatalog::ToSqlValue(column.Type, column.Size, value);
    if (column.Type == TFieldType::ftString && column.Size > 0 && stored.metaType().id() == QMetaType::QString
        && stored.toString().size() > column.Size) {
        const QString caption = FieldCaption(ctx.Db, ctx.Entry.Table, column.Name);
        if (caption.isEmpty())
            RaiseServerError(QStringLiteral("Een ingegeven tekst is te lang (ten hoogste %d tekens); het record werd "
                                            "niet bewaard."),
                             {column.Size});
        RaiseServerError(QStringLiteral("De waarde voor '%s' is te lang (ten hoogste %d tekens); het record werd niet "
                                        "bewaard."),
                         {caption, column.Size});
    }
    return stored;
}

// The column a client's value goes to; nullptr for a field that is no
// column of the table (a look-up or computed field of the provider) and for
// the stamps, which the server fills. A column the provider does not write
// is refused.
const TColumnInfo* TargetColumn(const TRowContext& ctx, const QString& field)
{
    const TColumnInfo* column = FindColumn(ctx.Columns, ctx.Entry.ColumnOf(field));
    if (!column || IsStampColumn(column->Name))
        return nullptr;
    if (!ctx.Writable.contains(field.toUpper()))
        RaiseServerError(QStringLiteral("Provider %s mag de kolom %s niet wijzigen"), {ctx.Entry.Name, column->Name});
    return column;
}

// Whether the client's value of a sealed field leaves the stored secret as
// it is: the placeholder it read.
bool KeepsSecret(const TRowContext& ctx, const TParamValue& nv)
{
    return ctx.Entry.IsSealed(nv.Name) && nv.Value.toString() == QLatin1String(Providercatalog::SealedPlaceholder);
}

// The stored form of a client's value: sealed for a sealed field.
QVariant StoredValue(const TRowContext& ctx, const TColumnInfo& column, const TParamValue& nv)
{
    if (!ctx.Entry.IsSealed(nv.Name))
        return ColumnValue(ctx, column, nv.Value);
    try {
        return ColumnValue(ctx, column, Secrets::Seal(nv.Value.toString()));
    } catch (const ESecretError& e) {
        RaiseServerError(QStringLiteral("%s kan niet veilig bewaard worden: %s"), {column.Name, e.Message()});
    }
}

void AddStamps(const TRowContext& ctx, QStringList& names, QVariantList& values)
{
    const TColumnInfo* by = FindColumnSuffix(ctx.Columns, QStringLiteral("_VERANDERDDOOR"));
    if (!by)
        by = FindColumnSuffix(ctx.Columns, QStringLiteral("_CHANGEDBY"));
    if (by) {
        names << by->Name;
        values << ctx.User;
    }
    const TColumnInfo* on = FindColumnSuffix(ctx.Columns, QStringLiteral("_VERANDERDOP"));
    if (!on)
        on = FindColumnSuffix(ctx.Columns, QStringLiteral("_CHANGEDON"));
    if (on) {
        names << on->Name;
        values << QDateTime::currentDateTime().toString(DateTimeFormat);
    }
}

QVariant OldKey(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key)
{
    const TParamValue* old = FindGiven(record.OldValues, ctx.Entry.Key);
    if (!old || old->Value.isNull())
        RaiseServerError(QStringLiteral("De sleutel %s van het record ontbreekt"), {ctx.Entry.Key});
    return Providercatalog::ToSqlValue(key.Type, key.Size, old->Value);
}

bool RowExists(const TRowContext& ctx, const TColumnInfo& key, const QVariant& keyValue)
{
    QSqlQuery q(ctx.Db);
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                  .arg(QuoteIdent(ctx.Db, ctx.Entry.Table), QuoteIdent(ctx.Db, key.Name)));
    q.addBindValue(keyValue);
    if (!q.exec())
        RaiseQueryError(ctx.Db, q.lastError(), QStringLiteral("Databankfout: "));
    return q.next();
}

// Before a change of an existing row: the row must be the user's to change.
void CheckExisting(const TRowContext& ctx, const TColumnInfo& key, const QVariant& keyValue)
{
    if (ctx.Job) {
        QSqlQuery q(ctx.Db);
        q.prepare(QStringLiteral("SELECT J_JOBID FROM JOBDATA WHERE J_ID = ?"));
        q.addBindValue(keyValue);
        if (!q.exec())
            RaiseQueryError(ctx.Db, q.lastError(), QStringLiteral("Databankfout: "));
        if (q.next())
            ctx.Job(q.value(0));
    }
    if (ctx.InScope && !ctx.InScope(keyValue)) {
        if (RowExists(ctx, key, keyValue))
            RaiseServerError(OutOfScope, {ctx.Entry.Name});
        RaiseServerError(RowChanged);
    }
}

void ApplyInsert(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key)
{
    QStringList names;
    QVariantList values;
    for (const TParamValue& nv : record.NewValues) {
        const TColumnInfo* column = TargetColumn(ctx, nv.Name);
        if (!column || names.contains(column->Name))
            continue;
        names << column->Name;
        values << (KeepsSecret(ctx, nv) ? QVariant(QString()) : StoredValue(ctx, *column, nv));
        if (ctx.Job && column->Name.compare(QLatin1String(Providercatalog::JobIDParam), Qt::CaseInsensitive) == 0)
            ctx.Job(values.constLast());
    }
    const int keyIndex = names.indexOf(key.Name);
    if (keyIndex < 0 || values.at(keyIndex).isNull()) {
        if (ctx.Entry.Generator.isEmpty())
            RaiseServerError(QStringLiteral("Het nieuwe record heeft geen waarde voor %s"), {key.Name});
        const qint64 id = ctx.NewID(ctx.Entry.Generator);
        if (keyIndex < 0) {
            names << key.Name;
            values << id;
        } else {
            values[keyIndex] = id;
        }
    }
    const QVariant keyValue = values.at(names.indexOf(key.Name));
    AddStamps(ctx, names, values);
    QStringList quoted;
    for (const QString& n : std::as_const(names))
        quoted << QuoteIdent(ctx.Db, n);
    Execute(ctx.Db,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteIdent(ctx.Db, ctx.Entry.Table), quoted.join(QLatin1String(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", "))),
            values);
    if (ctx.InScope && !ctx.InScope(keyValue))
        RaiseServerError(OutOfScope, {ctx.Entry.Name});
    if (ctx.AfterWrite)
        ctx.AfterWrite(keyValue, QVariantHash());
}

void ApplyModify(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key)
{
    const QVariant keyValue = OldKey(ctx, record, key);
    QStringList names;
    QVariantList values;
    QStringList checks;
    QVariantList checkValues;
    QString unknown; // the first field that is no column of the table
    for (const TParamValue& nv : record.NewValues) {
        const TColumnInfo* column = FindColumn(ctx.Columns, ctx.Entry.ColumnOf(nv.Name));
        if (!column && unknown.isEmpty())
            unknown = nv.Name;
        if (column == &key) {
            if (ColumnValue(ctx, *column, nv.Value) != keyValue)
                RaiseServerError(QStringLiteral("De sleutel %s kan niet gewijzigd worden"), {key.Name});
            continue;
        }
        column = TargetColumn(ctx, nv.Name);
        if (!column || names.contains(column->Name) || KeepsSecret(ctx, nv))
            continue;
        const QVariant value = StoredValue(ctx, *column, nv);
        names << column->Name;
        values << value;
        if (ctx.Job && column->Name.compare(QLatin1String(Providercatalog::JobIDParam), Qt::CaseInsensitive) == 0)
            ctx.Job(value);
        // The row must still hold what the client read in the fields it
        // changes (a secret the client never read is simply replaced).
        if (const TParamValue* old = ctx.Entry.IsSealed(nv.Name) ? nullptr : FindGiven(record.OldValues, nv.Name)) {
            const QString quoted = QuoteIdent(ctx.Db, column->Name);
            const bool text = column->Type == TFieldType::ftString || column->Type == TFieldType::ftMemo;
            if (text && (old->Value.isNull() || old->Value.toString().isEmpty())) {
                // A client reads an empty text as no value: either one stored is what it read.
                checks << QStringLiteral("(%1 IS NULL OR %1 = '')").arg(quoted);
            } else {
                checks << quoted + (IsPostgres(ctx.Db) ? QLatin1String(" IS NOT DISTINCT FROM ?") : QLatin1String(" IS ?"));
                checkValues << Providercatalog::ToSqlValue(column->Type, column->Size, old->Value);
            }
        }
    }
    if (names.isEmpty()) {
        // A change of nothing but fields the table does not have would
        // store nothing: it is refused rather than counted as done.
        if (!unknown.isEmpty())
            RaiseServerError(QStringLiteral("Provider %s heeft geen veld %s dat bewaard kan worden"),
                             {ctx.Entry.Name, unknown});
        return;
    }
    CheckExisting(ctx, key, keyValue);
    const QVariantHash before = ctx.AfterWrite ? StoredRow(ctx, key, keyValue) : QVariantHash();
    AddStamps(ctx, names, values);
    QStringList sets;
    for (const QString& n : std::as_const(names))
        sets << QuoteIdent(ctx.Db, n) + QLatin1String(" = ?");
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(QuoteIdent(ctx.Db, ctx.Entry.Table), sets.join(QLatin1String(", ")), QuoteIdent(ctx.Db, key.Name));
    values << keyValue;
    for (const QString& check : std::as_const(checks))
        sql += QLatin1String(" AND ") + check;
    values << checkValues;
    if (Execute(ctx.Db, sql, values) == 0)
        RaiseServerError(RowChanged);
    // A change may not move the row out of the provider's rows either.
    if (ctx.InScope && !ctx.InScope(keyValue))
        RaiseServerError(OutOfScope, {ctx.Entry.Name});
    if (ctx.AfterWrite)
        ctx.AfterWrite(keyValue, before);
}

void ApplyDelete(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key)
{
    const QVariant keyValue = OldKey(ctx, record, key);
    CheckExisting(ctx, key, keyValue);
    if (ctx.BeforeDelete)
        ctx.BeforeDelete(keyValue);
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuoteIdent(ctx.Db, ctx.Entry.Table), QuoteIdent(ctx.Db, key.Name));
    if (Execute(ctx.Db, sql, {keyValue}) == 0)
        RaiseServerError(RowChanged);
}

// What the user reads for the database's own refusal of one row: which
// rows stand in the way of a deletion, which value is taken already, or that
// the row points to something that does not exist. Any other text stays as
// it is. Runs after the row's savepoint was rolled back.
// What a user calls the rows of a table; empty for a table without a name of
// its own (a user does not know table names).
QString TableCaption(const QString& table)
{
    static const QHash<QString, QString> captions{
        {QStringLiteral("LEERLING"), QStringLiteral("leerlingen")},
        {QStringLiteral("INUIT"), QStringLiteral("inschrijvingen")},
        {QStringLiteral("LOOPBAAN"), QStringLiteral("loopbanen van leerlingen")},
        {QStringLiteral("LEERLINGADRES"), QStringLiteral("adressen van leerlingen")},
        {QStringLiteral("KLAS"), QStringLiteral("klassen")},
        {QStringLiteral("KLASGROEP"), QStringLiteral("klasgroepen")},
        {QStringLiteral("KLASPUNTEN"), QStringLiteral("verzamelde punten van klassen")},
        {QStringLiteral("KLASVAKONDERDEEL"), QStringLiteral("vakonderdelen van klassen")},
        {QStringLiteral("PERSONEEL"), QStringLiteral("personeelsleden")},
        {QStringLiteral("PERSONEELADRES"), QStringLiteral("adressen van personeelsleden")},
        {QStringLiteral("DIENSTVERBAND"), QStringLiteral("dienstverbanden")},
        {QStringLiteral("INSTELLING"), QStringLiteral("instellingen")},
        {QStringLiteral("SCHOOL"), QStringLiteral("scholen")},
        {QStringLiteral("SCHOOLJAAR"), QStringLiteral("schooljaren")},
        {QStringLiteral("ADMGROEP"), QStringLiteral("administratieve groepen")},
        {QStringLiteral("AFWEZIGHEID"), QStringLiteral("afwezigheden")},
        {QStringLiteral("LEERLINGPUNT"), QStringLiteral("punten van leerlingen")},
        {QStringLiteral("OFFICIELEMOTIVATIE"), QStringLiteral("officiële motivaties")},
        {QStringLiteral("INGERICHTEATTITUDE"), QStringLiteral("attitudes van attitudemodellen")},
        {QStringLiteral("INGERICHTEMOTIVATIE"), QStringLiteral("motivaties van attitudemodellen")},
        {QStringLiteral("COMMDOC"), QStringLiteral("facturen en creditnota's")},
        {QStringLiteral("PAYMDET"), QStringLiteral("betalingen")},
        {QStringLiteral("DETAILBOEK"), QStringLiteral("detailboeken")},
    };
    return captions.value(table.toUpper());
}

// "klasgroepen (1 rij)"; rows of tables without a name of their own are
// counted together as other data.
QString InTheWay(const QList<std::pair<QString, int>>& counts)
{
    QStringList parts;
    int others = 0;
    for (const auto& [table, n] : counts) {
        const QString caption = TableCaption(table);
        if (caption.isEmpty()) {
            others += n;
            continue;
        }
        const QString part = n > 0 ? QStringLiteral("%1 (%2 %3)").arg(caption).arg(n).arg(n == 1 ? QStringLiteral("rij")
                                                                                               : QStringLiteral("rijen"))
                                   : caption;
        if (!parts.contains(part))
            parts << part;
    }
    if (others > 0)
        parts << QStringLiteral("andere gegevens (%1 %2)").arg(others).arg(others == 1 ? QStringLiteral("rij")
                                                                                       : QStringLiteral("rijen"));
    return parts.join(QStringLiteral(", "));
}

QString ReadableRefusal(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key, const QString& message)
{
    const bool foreignKey = message.contains(QLatin1String("FOREIGN KEY constraint failed"), Qt::CaseInsensitive)
                            || message.contains(QLatin1String("violates foreign key constraint"), Qt::CaseInsensitive);
    if (foreignKey && record.Kind == TUpdateKind::ukDelete && !IsPostgres(ctx.Db)) {
        const TParamValue* old = FindGiven(record.OldValues, ctx.Entry.Key);
        QList<std::pair<QString, int>> inTheWay;
        QSqlQuery tables(ctx.Db);
        tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        QStringList names;
        while (tables.next())
            names << tables.value(0).toString();
        for (const QString& table : std::as_const(names)) {
            QSqlQuery fks(ctx.Db);
            if (!fks.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(QuoteIdent(ctx.Db, table))))
                continue;
            while (fks.next()) {
                if (fks.value(2).toString().compare(ctx.Entry.Table, Qt::CaseInsensitive) != 0)
                    continue;
                const QString to = fks.value(4).toString();
                if (!to.isEmpty() && to.compare(key.Name, Qt::CaseInsensitive) != 0)
                    continue;
                QSqlQuery count(ctx.Db);
                count.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                  .arg(QuoteIdent(ctx.Db, table), QuoteIdent(ctx.Db, fks.value(3).toString())));
                count.addBindValue(old ? old->Value : QVariant());
                if (count.exec() && count.next() && count.value(0).toInt() > 0)
                    inTheWay.append({table, count.value(0).toInt()});
            }
        }
        if (!inTheWay.isEmpty())
            return QStringLiteral("Dit record kan niet verwijderd worden: er verwijzen nog gegevens naar in %1.")
                .arg(InTheWay(inTheWay));
        return QStringLiteral("Dit record kan niet verwijderd worden: er verwijzen nog andere gegevens naar.");
    }
    if (foreignKey && record.Kind == TUpdateKind::ukDelete) {
        // PostgreSQL names the first table that still points to the row.
        const QString detail = message.trimmed();
        static const QRegularExpression onTable(QStringLiteral("on table \"([^\"]+)\""));
        QString table;
        for (auto it = onTable.globalMatch(detail); it.hasNext();)
            table = it.next().captured(1);
        if (!table.isEmpty() && table.compare(ctx.Entry.Table, Qt::CaseInsensitive) != 0
            && !TableCaption(table).isEmpty())
            return QStringLiteral("Dit record kan niet verwijderd worden: er verwijzen nog gegevens naar in %1.")
                .arg(TableCaption(table));
    }
    if (foreignKey)
        return record.Kind == TUpdateKind::ukDelete
                   ? QStringLiteral("Dit record kan niet verwijderd worden: er verwijzen nog andere gegevens naar.")
                   : QStringLiteral("Dit record verwijst naar gegevens die niet (meer) bestaan; het werd niet bewaard.");
    static const QRegularExpression unique(QStringLiteral("UNIQUE constraint failed: ([A-Za-z0-9_., ]+)"));
    if (const QRegularExpressionMatch m = unique.match(message); m.hasMatch()) {
        QStringList fields;
        QString table;
        bool named = true;
        for (const QString& part : m.captured(1).split(QLatin1Char(','))) {
            table = part.trimmed().section(QLatin1Char('.'), 0, 0);
            const QString caption = FieldCaption(ctx.Db, table, part.trimmed().section(QLatin1Char('.'), 1));
            named = named && !caption.isEmpty();
            fields << QLatin1Char('\'') + caption + QLatin1Char('\'');
        }
        const QString where = TableCaption(table).isEmpty() ? QString() : QStringLiteral(" in ") + TableCaption(table);
        if (!named)
            return QStringLiteral("Er bestaat al een record%1 met dezelfde waarde; het record werd niet bewaard.").arg(where);
        return QStringLiteral("Er bestaat al een record%1 met dezelfde waarde voor %2; het record werd niet bewaard.")
            .arg(where, fields.join(QStringLiteral(", ")));
    }
    if (message.contains(QLatin1String("duplicate key value violates unique constraint"), Qt::CaseInsensitive))
        return QStringLiteral("Er bestaat al een record met dezelfde waarde; het record werd niet bewaard.");
    return message;
}

} // namespace

TApplyResult TEmbeddedSession::ApplyUpdates(const QString& provider, const TParamValues& params,
                                            const QList<TUpdateRecord>& delta, int maxErrors)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    const Editguard::TEditScope editScope(FState->UserID, FState->Admin);
    if (FCore->FindComputed(provider))
        RaiseServerError(QStringLiteral("Provider %s kan geen wijzigingen bewaren"), {provider});
    const TCatalogEntry& entry = RoutedEntry(FCore->Catalog, provider, params);
    if (!entry.Editable())
        RaiseServerError(QStringLiteral("Provider %s kan geen wijzigingen bewaren"), {provider});
    const QList<TColumnInfo>* columns = FCore->TableColumns(entry.Table);
    // The key may be a field that reads the key column under another name.
    const TColumnInfo* key = columns ? FindColumn(*columns, entry.ColumnOf(entry.Key)) : nullptr;
    if (!key)
        RaiseServerError(QStringLiteral("%s: tabel %s of sleutel %s bestaat niet"), {entry.Source, entry.Table, entry.Key});

    const QString writeKey = FCore->Catalog.WriteKey(entry);
    int needed = 0;
    for (const TUpdateRecord& r : delta)
        needed |= r.Kind == TUpdateKind::ukInsert ? urInsert : r.Kind == TUpdateKind::ukDelete ? urDelete : urEdit;
    // What the provider does not take is refused before any right counts.
    if ((needed & urInsert) && !(entry.Writes & urInsert))
        RaiseServerError(QStringLiteral("Provider %s laat geen nieuwe records toe"), {provider});
    if ((needed & urDelete) && !(entry.Writes & urDelete))
        RaiseServerError(QStringLiteral("Provider %s laat niet toe records te verwijderen"), {provider});
    if ((needed & urEdit) && !(entry.Writes & urEdit))
        RaiseServerError(QStringLiteral("Provider %s laat niet toe records te wijzigen"), {provider});
    for (int right : {int(urInsert), int(urEdit), int(urDelete)}) {
        if (needed & right)
            CheckRight(*this, writeKey, right);
    }

    TApplyResult result;
    QSqlDatabase db = Database();
    const QSet<QString> writable = FCore->WritableColumns(entry, db);
    TRowContext ctx{entry, *columns, writable, db, FState->UserName, [this](const QString& g) { return NextID(g); }, {}, {}, {}, {}};
    if (entry.Scoped()) {
        const TCompiledSql scope = FCore->Compiled(entry, true);
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE (%2) AND %3 = ?")
                                .arg(QuoteIdent(db, entry.Table), scope.Text, QuoteIdent(db, key->Name));
        ctx.InScope = [&, sql, scope](const QVariant& keyValue) {
            QSqlQuery q(db);
            if (!q.prepare(sql))
                RaiseQueryError(db, q.lastError(), entry.Source + QStringLiteral(": "));
            for (const QString& name : scope.Names) {
                bool builtin = false;
                const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin, FState->Admin);
                q.addBindValue(builtin ? value : CatalogParamValue(&entry, name, params));
            }
            q.addBindValue(keyValue);
            if (!q.exec())
                RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
            return q.next();
        };
    }
    if (entry.Table.compare(QLatin1String(Providercatalog::JobTable), Qt::CaseInsensitive) == 0)
        ctx.Job = [this](const QVariant& job) { ClaimJob(job.toLongLong()); };
    if (const auto guards = FCore->DeleteGuards.value(entry.Table.toUpper()); !guards.isEmpty())
        ctx.BeforeDelete = [this, guards](const QVariant& keyValue) {
            for (const TEmbeddedServer::TDeleteGuard& guard : guards)
                guard(*this, keyValue);
        };
    if (const auto guards = FCore->WriteGuards.value(entry.Table.toUpper()); !guards.isEmpty())
        ctx.AfterWrite = [this, guards](const QVariant& keyValue, const QVariantHash& before) {
            for (const TEmbeddedServer::TWriteGuard& guard : guards)
                guard(*this, keyValue, before);
        };

    TTransaction transaction(db);
    for (int i = 0; i < delta.size(); ++i) {
        const TUpdateRecord& record = delta.at(i);
        ExecScript(db, QStringLiteral("SAVEPOINT qumo_row"), QStringLiteral("Transactie"));
        try {
            switch (record.Kind) {
            case TUpdateKind::ukInsert:
                ApplyInsert(ctx, record, *key);
                break;
            case TUpdateKind::ukModify:
                ApplyModify(ctx, record, *key);
                break;
            case TUpdateKind::ukDelete:
                ApplyDelete(ctx, record, *key);
                break;
            }
            ExecScript(db, QStringLiteral("RELEASE qumo_row"), QStringLiteral("Transactie"));
            ++result.Applied;
        } catch (const EStorageError&) {
            // The disk refused: nothing of the delta is kept.
            throw;
        } catch (const Exception& e) {
            // SQLite ends the transaction itself after some errors; then
            // there is no row to roll back, only the whole delta.
            if (!InTransaction(db))
                throw;
            ExecScript(db, QStringLiteral("ROLLBACK TO qumo_row"), QStringLiteral("Transactie"));
            ExecScript(db, QStringLiteral("RELEASE qumo_row"), QStringLiteral("Transactie"));
            result.Errors << TApplyError{i, ReadableRefusal(ctx, record, *key, e.Message())};
            if (maxErrors >= 0 && result.Errors.size() > maxErrors)
                break;
        }
    }
    if (maxErrors >= 0 && result.Errors.size() > maxErrors) {
        // Too many refusals: nothing of the delta is kept.
        transaction.Rollback();
        result.Applied = 0;
        return result;
    }
    transaction.Commit();
    return result;
}

// --- free selects

TDataPacket TEmbeddedSession::OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows)
{
    std::unique_lock<TFairLock> locker(FCore->Lock);
    RequireUser();
    // The tables this user may read: those a provider owns, by the owner's
    // read right, never the server's private ones.
    QSet<QString> tables;
    {
        QHash<QString, bool> readable;
        const QHash<QString, QString>& owners = FCore->Catalog.TableOwners();
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            if (it.value() == QLatin1String("*") || IsPrivateTable(it.key()))
                continue;
            const QString ownerKey = it.value().toUpper();
            auto known = readable.constFind(ownerKey);
            if (known == readable.constEnd())
                known = readable.insert(ownerKey, HasRight(*this, it.value(), urRead));
            if (known.value())
                tables.insert(it.key());
        }
    }
    const QString userName = FState->UserName;
    const int userID = FState->UserID;
    const std::chrono::milliseconds timeLimit = FCore->FreeSelectTime;
    const int limit = maxRows > 0 ? maxRows : FCore->FreeSelectMaxRows;
    const QString sql = Freeselect::CheckSelect(selectText);
    if (FCore->Postgres()) {
        // Readers do not wait for writers on PostgreSQL.
        if (!FCore->Lock.Nested())
            locker.unlock();
        Freeselect::TPostgresSelect select;
        select.Role = FCore->FreeSelectRole();
        select.Tables = tables;
        select.TimeLimit = timeLimit;
        select.MaxRows = limit;
        select.ValueOf = [&](const QString& name) {
            bool builtin = false;
            const QVariant value = BuiltinParam(name, userName, userID, &builtin);
            const TParamValue* p = FindGiven(params, name);
            return builtin ? value : p ? Providercatalog::ToSqlValue(TFieldType::ftUnknown, 0, p->Value) : QVariant();
        };
        QSqlDatabase db = FCore->Connection(true);
        bool more = false;
        TDataPacket packet = Freeselect::RunPostgres(db, sql, select, &more);
        if (more && maxRows <= 0)
            RaiseServerError(QStringLiteral("De opvraging geeft meer dan %d rijen"), {limit});
        return packet;
    }
    const TCompiledSql compiled = Providercatalog::CompileSql(sql);
    // WAL lets a file's readers run beside its writer; the cache an
    // in-memory database shares between connections does not.
    if (!FCore->InMemory() && !FCore->Lock.Nested())
        locker.unlock();

    QSqlDatabase db = FCore->Connection(true);
    Freeselect::TSelectGuard guard(Handle(db), timeLimit, tables, FCore->TableNames());
    auto timedOut = [&]() {
        RaiseServerError(QStringLiteral("De opvraging duurde langer dan %d seconden en werd afgebroken"),
                         {int((timeLimit.count() + 999) / 1000)});
    };
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(compiled.Text)) {
        if (!guard.Refusal().isEmpty())
            RaiseServerError(guard.Refusal());
        RaiseServerError(QStringLiteral("Ongeldige opvraging: %s"), {q.lastError().databaseText()});
    }
    for (const QString& name : compiled.Names) {
        bool builtin = false;
        const QVariant value = BuiltinParam(name, userName, userID, &builtin);
        const TParamValue* p = FindGiven(params, name);
        q.addBindValue(builtin ? value : p ? Providercatalog::ToSqlValue(TFieldType::ftUnknown, 0, p->Value) : QVariant());
    }
    if (!q.exec()) {
        if (guard.TimedOut())
            timedOut();
        RaiseServerError(QStringLiteral("Ongeldige opvraging: %s"), {q.lastError().databaseText()});
    }
    bool more = false;
    TDataPacket packet = ReadPacket(*FCore, q, nullptr, nullptr, nullptr, limit, &more);
    if (guard.TimedOut())
        timedOut();
    if (q.lastError().isValid())
        RaiseServerError(QStringLiteral("Ongeldige opvraging: %s"), {q.lastError().databaseText()});
    if (more && maxRows <= 0)
        RaiseServerError(QStringLiteral("De opvraging geeft meer dan %d rijen"), {limit});
    return packet;
}

// --- session

QStringList TEmbeddedSession::GetDatabaseNames()
{
    return {FCore->DatabaseName};
}

void TEmbeddedSession::SetDatabaseName(const QString& name)
{
    if (!name.isEmpty() && name.compare(FCore->DatabaseName, Qt::CaseInsensitive) != 0)
        RaiseServerError(QStringLiteral("Onbekende databank %s"), {name});
}

namespace {

struct TStoredUser
{
    int ID = -1;
    QString Name;
    bool Admin = false;
    Passwordhash::TPasswordHash Hash;
    QDate ValidUntil; // none: no end
};

TStoredUser ReadStoredUser(const QSqlDatabase& db, const QString& name, bool activeOnly)
{
    TStoredUser user;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT GB_ID, GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES, GB_ADMIN, GB_ACTIEF, GB_GELDIGTOT "
                             "FROM GEBRUIKER WHERE GB_NAAM = ?"));
    q.addBindValue(name.trimmed());
    if (!q.exec())
        RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
    if (q.next() && (!activeOnly || q.value(6).toString() == QLatin1String("+"))) {
        user.ID = q.value(0).toInt();
        user.Name = q.value(1).toString();
        user.Hash.Salt = q.value(2).toByteArray();
        user.Hash.Hash = q.value(3).toByteArray();
        user.Hash.Iterations = q.value(4).toInt();
        user.Admin = q.value(5).toString() == QLatin1String("+");
        if (!q.value(7).isNull())
            user.ValidUntil = QDate::fromString(q.value(7).toString().left(10), Qt::ISODate);
    }
    return user;
}

// The failed sign-ins since the last good one, and the last good one. A
// database that cannot be written does not stop the sign-in.
void NoteSignIn(const QSqlDatabase& db, int userID, bool valid)
{
    try {
        if (valid)
            Execute(db, QStringLiteral("UPDATE GEBRUIKER SET GB_ATTEMPTS = 0, GB_LAATSTELOGIN = ? WHERE GB_ID = ?"),
                    {QDateTime::currentDateTime().toString(DateTimeFormat), userID});
        else
            Execute(db, QStringLiteral("UPDATE GEBRUIKER SET GB_ATTEMPTS = GB_ATTEMPTS + 1 WHERE GB_ID = ?"), {userID});
    } catch (const EServerError&) {
    }
}

// Stores a new hash unless the stored one changed since it was read.
bool StoreHash(const QSqlDatabase& db, int userID, const QByteArray& oldHash, const Passwordhash::TPasswordHash& fresh)
{
    return Execute(db,
                   QStringLiteral("UPDATE GEBRUIKER SET GB_SALT = ?, GB_HASH = ?, GB_ITERATIES = ?, GB_VERANDERDOP = ? "
                                  "WHERE GB_ID = ? AND GB_HASH = ?"),
                   {fresh.Salt, fresh.Hash, fresh.Iterations, QDateTime::currentDateTime().toString(DateTimeFormat),
                    userID, oldHash})
        > 0;
}

} // namespace

TLoginResult TEmbeddedSession::ValidateUser(const QString& user, const QString& password)
{
    std::unique_lock<TFairLock> locker(FCore->Lock);
    FState->Logout();
    const TStoredUser stored = ReadStoredUser(Database(), user, true);
    const int iterations = FCore->HashIterations;
    // Hashing takes a good part of a second: other sessions go on meanwhile.
    if (!FCore->Lock.Nested())
        locker.unlock();
    bool valid = false;
    Passwordhash::TPasswordHash upgraded;
    if (stored.ID >= 0 && stored.Hash.Hash.size() == Passwordhash::HashSize && stored.Hash.Iterations > 0) {
        valid = Passwordhash::Verify(password, stored.Hash);
        if (valid && stored.Hash.Iterations < iterations)
            upgraded = Passwordhash::Create(password, iterations);
    } else {
        // Spend the same time on an unknown name or a user without a stored
        // hash, so the answer's delay does not tell which names exist.
        Passwordhash::Derive(password, QByteArray(Passwordhash::SaltSize, 'x'), iterations);
    }
    if (!locker.owns_lock())
        locker.lock();
    TLoginResult result;
    // A login whose validity ended signs in no more.
    const bool ended = stored.ValidUntil.isValid() && stored.ValidUntil < QDate::currentDate();
    if (stored.ID >= 0 && !(valid && ended))
        NoteSignIn(Database(), stored.ID, valid);
    if (!valid) {
        result.Message = InvalidLogin;
        return result;
    }
    if (ended) {
        result.Message = QStringLiteral("De aanmelding %1 is niet meer geldig sinds %2")
                             .arg(stored.Name, stored.ValidUntil.toString(QStringLiteral("dd/MM/yyyy")));
        return result;
    }
    if (!upgraded.Hash.isEmpty()) {
        try {
            StoreHash(Database(), stored.ID, stored.Hash.Hash, upgraded);
        } catch (const EServerError&) {
            // A database that cannot be written keeps the old hash; the
            // login itself is good.
        }
    }
    FState->LoggedIn = true;
    FState->Expired = false;
    if (const qint64 idle = FCore->IdleMs; idle > 0)
        FState->LastUse.setRemainingTime(std::chrono::milliseconds(idle));
    FState->UserID = stored.ID;
    FState->UserName = stored.Name;
    FState->Admin = stored.Admin;
    result.Valid = true;
    result.UserID = stored.ID;
    result.IsAdministrator = stored.Admin;
    return result;
}

QStringList TEmbeddedSession::GetUsers()
{
    TLocker locker(FCore->Lock);
    RequireUser();
    // The login names are for those who manage the users.
    CheckRight(*this, UsersKey, urRead);
    QStringList users;
    QSqlQuery q(Database());
    q.exec(QStringLiteral("SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ACTIEF = '+' ORDER BY GB_NAAM COLLATE NOCASE"));
    while (q.next())
        users << q.value(0).toString();
    return users;
}

void TEmbeddedSession::ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword)
{
    std::unique_lock<TFairLock> locker(FCore->Lock);
    RequireUser();
    if (!FState->Admin && user.trimmed().compare(FState->UserName, Qt::CaseInsensitive) != 0)
        RaiseServerError(QStringLiteral("Onvoldoende rechten: wijzigen voor het wachtwoord van %s"), {user});
    CheckNewPassword(newPassword);
    const TStoredUser stored = ReadStoredUser(Database(), user, false);
    const int iterations = FCore->HashIterations;
    if (!FCore->Lock.Nested())
        locker.unlock();
    const bool valid = stored.ID >= 0 && Passwordhash::Verify(oldPassword, stored.Hash);
    const Passwordhash::TPasswordHash fresh = valid ? Passwordhash::Create(newPassword, iterations)
                                                    : Passwordhash::TPasswordHash();
    if (!locker.owns_lock())
        locker.lock();
    if (!valid)
        RaiseServerError(InvalidLogin);
    if (!StoreHash(Database(), stored.ID, stored.Hash.Hash, fresh))
        RaiseServerError(QStringLiteral("Het wachtwoord werd intussen gewijzigd; probeer opnieuw"));
}

void TEmbeddedSession::CloseSession()
{
    TLocker locker(FCore->Lock);
    FState->Logout();
    FState->Expired = false;
}

QString TEmbeddedSession::GetApplicationName()
{
    return QStringLiteral("QUMO Administratie");
}

QDateTime TEmbeddedSession::GetServerDateTime()
{
    TLocker locker(FCore->Lock);
    RequireUser();
    return FCore->FixedServerTime.isValid() ? FCore->FixedServerTime : QDateTime::currentDateTime();
}

// --- sessions of the network server

namespace {

QString TokenHash(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

QString TEmbeddedSession::IssueSessionToken(std::chrono::seconds lifetime)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    // 256 random bits; only their hash is stored.
    const QString token = QString::fromLatin1(
        Passwordhash::RandomBytes(32).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QDateTime now = QDateTime::currentDateTime();
    QSqlDatabase db = Database();
    TTransaction transaction(db);
    Execute(db, QStringLiteral("DELETE FROM SERVERSESSIE WHERE SS_VERLOOPT < ?"), {now.toString(DateTimeFormat)});
    Execute(db,
            QStringLiteral("INSERT INTO SERVERSESSIE (SS_TOKENHASH, SS_GB_FK, SS_BEGIN, SS_VERLOOPT) VALUES (?, ?, ?, ?)"),
            {TokenHash(token), FState->UserID, now.toString(DateTimeFormat),
             now.addSecs(lifetime.count()).toString(DateTimeFormat)});
    transaction.Commit();
    return token;
}

bool TEmbeddedSession::ResumeSession(const QString& token, std::chrono::seconds lifetime)
{
    TLocker locker(FCore->Lock);
    FState->Logout();
    if (token.isEmpty())
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const QString hash = TokenHash(token);
    QSqlDatabase db = Database();
    TStatement statement(db, QStringLiteral("SELECT GB_ID, GB_NAAM, GB_ADMIN, SS_VERLOOPT FROM SERVERSESSIE "
                                            "JOIN GEBRUIKER ON GB_ID = SS_GB_FK "
                                            "WHERE SS_TOKENHASH = ? AND SS_VERLOOPT >= ? AND GB_ACTIEF = '+'"));
    QSqlQuery& q = statement.Query();
    if (!statement.Prepared() || !statement.Exec({hash, now.toString(DateTimeFormat)}))
        RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
    if (!q.next())
        return false;
    FState->LoggedIn = true;
    FState->UserID = q.value(0).toInt();
    FState->UserName = q.value(1).toString();
    FState->Admin = q.value(2).toString() == QLatin1String("+");
    FState->Resumed = true;
    const QDateTime expires = Providercatalog::FromSqlValue(TFieldType::ftDateTime, q.value(3)).toDateTime();
    q.finish();
    // The session lives on while it is used; its row is written again
    // only once a minute, so a read-only call writes nothing.
    const QDateTime renewed = now.addSecs(lifetime.count());
    if (!expires.isValid() || expires.secsTo(renewed) >= 60)
        Execute(db, QStringLiteral("UPDATE SERVERSESSIE SET SS_VERLOOPT = ? WHERE SS_TOKENHASH = ?"),
                {renewed.toString(DateTimeFormat), hash});
    return true;
}

void TEmbeddedSession::RevokeSessionToken(const QString& token)
{
    TLocker locker(FCore->Lock);
    FState->Logout();
    if (!token.isEmpty())
        Execute(Database(), QStringLiteral("DELETE FROM SERVERSESSIE WHERE SS_TOKENHASH = ?"), {TokenHash(token)});
}

bool TEmbeddedServer::IsPostgres() const
{
    return FCore->Postgres();
}

namespace {

// pg_dump of the PATH, else the newest of the machine's PostgreSQL packages.
QString PgDumpProgram()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    if (!onPath.isEmpty())
        return onPath;
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : std::as_const(versions)) {
        const QString program = QStringLiteral("/usr/lib/postgresql/%1/bin/pg_dump").arg(v);
        if (QFile::exists(program))
            return program;
    }
    return {};
}

} // namespace

void TServerCore::DumpPostgres(const QString& file) const
{
    const QString program = PgDumpProgram();
    if (program.isEmpty())
        RaiseServerError(QStringLiteral("pg_dump werd niet gevonden (pakket postgresql-client)"));
    // The file exists for its owner only before pg_dump writes in it.
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            RaiseServerError(QStringLiteral("Het bestand %s kan niet gemaakt worden: %s"), {file, out.errorString()});
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // No password on the command line: pg_dump reads it as libpq does
    // (~/.pgpass, PGPASSFILE).
    QStringList arguments{QStringLiteral("--format=custom"), QStringLiteral("--file=") + file,
                          QStringLiteral("--no-password")};
    if (!FSettings.Host.isEmpty())
        arguments << QStringLiteral("--host=") + FSettings.Host;
    if (FSettings.Port > 0)
        arguments << QStringLiteral("--port=%1").arg(FSettings.Port);
    if (!FSettings.User.isEmpty())
        arguments << QStringLiteral("--username=") + FSettings.User;
    arguments << QStringLiteral("--dbname=") + FSettings.Database;
    QProcess dump;
    dump.setProcessChannelMode(QProcess::MergedChannels);
    dump.start(program, arguments);
    const bool done = dump.waitForFinished(-1);
    if (!done || dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
        QFile::remove(file);
        RaiseServerError(QStringLiteral("De reservekopie van de databank %s is mislukt: %s"),
                         {FSettings.Database, QString::fromLocal8Bit(dump.readAll()).trimmed()});
    }
}

bool TEmbeddedServer::Backup(const QString& file)
{
    TLocker locker(FCore->Lock);
    if (FCore->Postgres()) {
        if (QFile::exists(file))
            RaiseServerError(QStringLiteral("Het bestand %s bestaat al"), {file});
        // pg_dump reads one snapshot, also while the server writes.
        FCore->DumpPostgres(file);
        return true;
    }
    if (FCore->InMemory())
        RaiseServerError(QStringLiteral("Een databank in het geheugen kan niet bewaard worden"));
    if (QFile::exists(file))
        RaiseServerError(QStringLiteral("Het bestand %s bestaat al"), {file});
    // One consistent copy, also while other connections write.
    Execute(FCore->Connection(false), QStringLiteral("VACUUM INTO ?"), {file});
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// --- ids and information

qint64 TEmbeddedSession::NextID(const QString& generator)
{
    QSqlDatabase db = Database();
    // PostgreSQL draws from the generator's sequence, which waits for no
    // other transaction; SQLite writes one transaction at a time anyway.
    TStatement statement(db, FCore->Postgres() ? Pggenerators::NextValueStatement()
                                               : QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = GEN_WAARDE + 1 "
                                                                "WHERE GEN_NAAM = ? RETURNING GEN_WAARDE"));
    QSqlQuery& q = statement.Query();
    if (!statement.Prepared() || !statement.Exec({generator}))
        RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
    if (!q.next())
        RaiseServerError(QStringLiteral("Onbekende generator %s"), {generator});
    const qint64 id = q.value(0).toLongLong();
    // The update is only complete once the statement has run to its end.
    while (q.next()) {
    }
    q.finish();
    return id;
}

qint64 TEmbeddedSession::NextGeneratorValue(const QString& generator)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    return NextID(generator);
}

qint64 TEmbeddedSession::WorkerGeneratorValue(const QString& generator)
{
    TLocker locker(FCore->Lock);
    return NextID(generator);
}

qint64 TEmbeddedSession::GetNewID(const QString& providerOrGenerator)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    QString generator = providerOrGenerator;
    if (const TCatalogEntry* entry = FCore->Catalog.Find(TCatalogKind::ckProvider, providerOrGenerator)) {
        if (entry->Generator.isEmpty())
            RaiseServerError(QStringLiteral("Provider %s heeft geen generator"), {providerOrGenerator});
        CheckRight(*this, FCore->Catalog.WriteKey(*entry), urInsert);
        generator = entry->Generator;
    } else if (!FState->Admin) {
        bool allowed = false;
        for (const QString& key : FCore->Catalog.GeneratorKeys(generator))
            allowed = allowed || HasRight(*this, key, urInsert);
        if (!allowed)
            RaiseServerError(QStringLiteral("Onvoldoende rechten: %s voor %s"), {RightName(urInsert), generator});
    }
    if (generator.compare(JobGenerator, Qt::CaseInsensitive) != 0)
        return NextID(generator);
    // A job id is handed out fresh: one that somebody already used (by
    // naming it before it was drawn) is passed over.
    QSqlDatabase db = Database();
    TTransaction transaction(db);
    for (;;) {
        const qint64 id = NextID(generator);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT 1 FROM JOBEIGENAAR WHERE JE_JOBID = ? "
                                 "UNION ALL SELECT 1 FROM JOBDATA WHERE J_JOBID = ?"));
        q.addBindValue(id);
        q.addBindValue(id);
        if (!q.exec())
            RaiseQueryError(db, q.lastError(), QStringLiteral("Databankfout: "));
        if (q.next())
            continue;
        q.finish();
        Execute(db, QStringLiteral("INSERT INTO JOBEIGENAAR (JE_JOBID, JE_GB_FK, JE_SINDS) VALUES (?, ?, ?)"),
                {id, FState->UserID, QDateTime::currentDateTime().toString(DateTimeFormat)});
        transaction.Commit();
        return id;
    }
}

QString TEmbeddedSession::ServerInfoCall(int code, const QString& input)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    const QHash<QString, QString> values = ParseInfoLines(input);
    QString database = values.value(QStringLiteral("regnamedb"));
    if (database.isEmpty())
        database = FCore->DatabaseName;
    switch (code) {
    case 2001: {
        // Whether the department's pupil service is used, and where: the
        // server's settings (a database made without them says no).
        QStringList lines;
        QSqlQuery q(Database());
        q.prepare(QStringLiteral("SELECT SI_NAAM, SI_WAARDE FROM SERVERINSTELLING "
                                 "WHERE SI_NAAM IN ('Discimus', 'DiscimusUrlLocation') ORDER BY SI_NAAM"));
        if (!q.exec())
            RaiseQueryError(Database(), q.lastError(), QStringLiteral("Databankfout: "));
        while (q.next())
            lines << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return lines.join(QLatin1Char('\n'));
    }
    case 1005: {
        CheckRight(*this, PlatformLogKey, urEdit);
        bool ok = false;
        const int minutes = values.value(QStringLiteral("min")).toInt(&ok);
        if (!ok || minutes < 0)
            RaiseServerError(QStringLiteral("ServerInfoCall 1005: ongeldig aantal minuten"));
        Execute(Database(),
                QStringLiteral("INSERT INTO PLATFORMLOG (PL_DATABANK, PL_TOT) VALUES (?, ?) "
                               "ON CONFLICT (PL_DATABANK) DO UPDATE SET PL_TOT = excluded.PL_TOT"),
                {database, QDateTime::currentDateTime().addSecs(qint64(minutes) * 60).toString(DateTimeFormat)});
        [[fallthrough]];
    }
    case 1006: {
        QSqlQuery q(Database());
        q.prepare(QStringLiteral("SELECT PL_TOT FROM PLATFORMLOG WHERE PL_DATABANK = ?"));
        q.addBindValue(database);
        q.exec();
        if (!q.next())
            return QStringLiteral("Active=False\nUntill=");
        const QDateTime until = Providercatalog::FromSqlValue(TFieldType::ftDateTime, q.value(0)).toDateTime();
        const bool active = until > QDateTime::currentDateTime();
        return QStringLiteral("Active=%1\nUntill=%2")
            .arg(active ? QStringLiteral("True") : QStringLiteral("False"),
                 Sysutils::DateTimeToStr(Sysutils::QDateTimeToDateTime(until)));
    }
    default:
        RaiseServerError(QStringLiteral("Onbekende ServerInfoCall-code %d"), {code});
    }
}

// --- jobs

namespace {

const TServerJobHandler& FindJob(const QHash<int, TServerJobHandler>& jobs, int jobType)
{
    const auto it = jobs.constFind(jobType);
    if (it == jobs.constEnd())
        RaiseServerError(QStringLiteral("Onbekende serverjob %d"), {jobType});
    return it.value();
}

QString JobRightsKey(const TServerJobHandler& handler, int jobType)
{
    return handler.RightsKey.isEmpty() ? QStringLiteral("JOB%1").arg(jobType) : handler.RightsKey;
}

} // namespace

void TEmbeddedSession::PrepareJob(int jobType, int jobID, const QVariant& jobData)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    const Editguard::TEditScope editScope(FState->UserID, FState->Admin);
    const TServerJobHandler handler = FindJob(FCore->Jobs, jobType);
    if (!handler.Prepare)
        RaiseServerError(QStringLiteral("Serverjob %d kan niet voorbereid worden"), {jobType});
    CheckRight(*this, JobRightsKey(handler, jobType), urEdit);
    if (jobID > 0)
        ClaimJob(jobID);
    TTransaction transaction(Database());
    try {
        handler.Prepare(*this, jobID, jobData);
    } catch (const EJobRowsKept&) {
        transaction.Commit();
        throw;
    }
    transaction.Commit();
}

QString TEmbeddedSession::ExecuteJob(int jobType, int jobID, const QVariant& jobData)
{
    return ExecuteJobWithResult(jobType, jobID, jobData).Text;
}

TJobResult TEmbeddedSession::ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    const Editguard::TEditScope editScope(FState->UserID, FState->Admin);
    const TServerJobHandler handler = FindJob(FCore->Jobs, jobType);
    if (!handler.Execute)
        RaiseServerError(QStringLiteral("Serverjob %d kan niet uitgevoerd worden"), {jobType});
    CheckRight(*this, JobRightsKey(handler, jobType), urEdit);
    if (jobID > 0 && !handler.RunsWithoutJobID)
        ClaimJob(jobID);
    TTransaction transaction(Database());
    const TJobResult result = handler.Execute(*this, jobID, jobData);
    transaction.Commit();
    return result;
}

void TEmbeddedSession::CleanJob(int jobType, int jobID, const QVariant& jobData)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    const Editguard::TEditScope editScope(FState->UserID, FState->Admin);
    // Cleaning never fails for an unknown job: screens clean when they close,
    // also after a job that failed. It does fail for another user's job.
    if (jobID > 0)
        ClaimJob(jobID);
    QSqlDatabase db = Database();
    TTransaction transaction(db);
    const auto it = FCore->Jobs.constFind(jobType);
    // What the job left besides its rows is cleaned by those who may run it.
    const bool mayClean = it != FCore->Jobs.constEnd() && it->Clean && HasRight(*this, JobRightsKey(*it, jobType), urEdit);
    if (!mayClean || !it->KeepsRowsOnClean)
        Execute(db, QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = ? AND J_JOBID = ?"), {jobType, jobID});
    if (mayClean) {
        const TServerJobHandler::TStep clean = it->Clean;
        clean(*this, jobID, jobData);
    }
    if (jobID > 0)
        ReleaseJob(jobID);
    transaction.Commit();
}

// --- files

QByteArray TEmbeddedSession::GetFileData(const QString& name)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    CheckRight(*this, FileDataKey, urRead);
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT FD_DATA FROM FILEDATA WHERE FD_NAAM = ?"));
    q.addBindValue(name);
    q.exec();
    return q.next() ? q.value(0).toByteArray() : QByteArray();
}

void TEmbeddedSession::CheckCallRight(const QString& op, const QString& target, qint64 number)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    // The same checks as the calls themselves make, on the head alone
    // (a provider's parameters are open to every user, as in the call).
    if (op == QLatin1String("GetRecords")) {
        if (const TComputedProvider* computed = FCore->FindComputed(target)) {
            CheckComputedRight(*this, *computed, target);
            return;
        }
        const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckProvider, target);
        // A routed provider's right follows its parameters.
        if (entry.Routes.isEmpty())
            CheckRight(*this, entry.ReadKey(), urRead);
    } else if (op == QLatin1String("ApplyUpdates")) {
        if (FCore->FindComputed(target))
            return;
        const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckProvider, target);
        if (!entry.Routes.isEmpty() || !entry.Editable())
            return;
        const QString writeKey = FCore->Catalog.WriteKey(entry);
        if (!HasRight(*this, writeKey, urInsert) && !HasRight(*this, writeKey, urDelete))
            CheckRight(*this, writeKey, urEdit);
    } else if (op == QLatin1String("ExecuteCommand")) {
        const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckCommand, target);
        CheckRight(*this, entry.RightsKey, entry.Right);
    } else if (op == QLatin1String("OpenQuery")) {
        const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckQuery, target);
        CheckRight(*this, entry.ReadKey(), urRead);
    } else if (op == QLatin1String("PrepareJob") || op == QLatin1String("ExecuteJob")
               || op == QLatin1String("ExecuteJobWithResult")) {
        const int jobType = number < 0 || number > std::numeric_limits<int>::max() ? -1 : int(number);
        CheckRight(*this, JobRightsKey(FindJob(FCore->Jobs, jobType), jobType), urEdit);
    } else if (op == QLatin1String("SetFileData")) {
        CheckRight(*this, FileDataKey, urEdit);
    }
}

void TEmbeddedSession::SetFileData(const QString& name, const QByteArray& data)
{
    TLocker locker(FCore->Lock);
    RequireUser();
    if (name.trimmed().isEmpty())
        RaiseServerError(QStringLiteral("Een bestand in de databank heeft een naam nodig"));
    CheckRight(*this, FileDataKey, urEdit);
    Execute(Database(),
            QStringLiteral("INSERT INTO FILEDATA (FD_NAAM, FD_DATA, FD_VERANDERDDOOR, FD_VERANDERDOP) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (FD_NAAM) DO UPDATE SET FD_DATA = excluded.FD_DATA, "
                           "FD_VERANDERDDOOR = excluded.FD_VERANDERDDOOR, FD_VERANDERDOP = excluded.FD_VERANDERDOP"),
            {name, data.isNull() ? QByteArray("") : data, FState->UserName,
             QDateTime::currentDateTime().toString(DateTimeFormat)});
}

int TEmbeddedSession::UserRights(const QString& rightsKey)
{
    TLocker locker(FCore->Lock);
    if (!FState->LoggedIn)
        return 0;
    if (FState->Admin)
        return urAll;
    return UserRightsOf(Database(), FState->UserID, rightsKey);
}

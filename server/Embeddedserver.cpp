#include "Embeddedserver.h"

#include "Freeselect.h"
#include "Passwordhash.h"
#include "Providercatalog.h"
#include "jobs/Builtinjobs.h"

#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRecursiveMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <atomic>

using Qumoutils::RaiseServerError;

namespace {

const QString NotLoggedIn = QStringLiteral("Niet aangemeld: meld eerst aan bij de server");
const QString InvalidLogin = QStringLiteral("Ongeldige gebruikersnaam of wachtwoord");
const QString RowChanged = QStringLiteral("Het record werd intussen door een andere gebruiker gewijzigd of verwijderd");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// A number per thread that is never reused, so a connection opened by a
// thread that has ended is never mistaken for the current thread's.
quint64 ThreadSerial()
{
    static std::atomic<quint64> next{0};
    thread_local const quint64 serial = ++next;
    return serial;
}

sqlite3* Handle(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(v.constData());
    RaiseServerError(QStringLiteral("De databankverbinding is geen SQLite-verbinding"));
}

sqlite3_stmt* StatementHandle(const QSqlQuery& query)
{
    const QVariant v = query.result()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3_stmt*") == 0)
        return *static_cast<sqlite3_stmt* const*>(v.constData());
    return nullptr;
}

void ExecScript(sqlite3* db, const QString& script, const QString& what)
{
    char* error = nullptr;
    if (sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        RaiseServerError(QStringLiteral("%s: %s"), {what, message});
    }
}

QString ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseServerError(QStringLiteral("%s kan niet gelezen worden"), {path});
    return QString::fromUtf8(file.readAll());
}

QString QuoteIdent(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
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
    ~TServerCore();

    QSqlDatabase Connection(const QString& owner, bool readOnly);
    void ReleaseConnections(const QString& owner);
    QString NewOwner() { return QStringLiteral("s%1").arg(++FOwnerSerial); }

    void ApplyMigrations();
    void LoadDictionary();
    void CloseConnections();
    const QList<TColumnInfo>* TableColumns(const QString& table) const;

    QRecursiveMutex Lock;
    QString DatabaseName;
    int SchemaVersion = 0;
    TProviderCatalog Catalog;
    QHash<int, TServerJobHandler> Jobs;
    std::chrono::milliseconds FreeSelectTime{30000};
    int FreeSelectMaxRows = 100000;

private:
    QSqlDatabase Open(const QString& name, bool readOnly);

    QString FPath;
    bool FInMemory = false;
    QString FPrefix;
    QMutex FConnLock;
    QHash<QString, QStringList> FConnections; // owner -> connection names
    QHash<QString, QList<TColumnInfo>> FTables;
    std::atomic<quint64> FOwnerSerial{0};
};

TServerCore::TServerCore(const QString& path, const QString& databaseName)
    : DatabaseName(databaseName)
    , FPath(path)
{
    static std::atomic<quint64> serverSerial{0};
    const quint64 serial = ++serverSerial;
    FPrefix = QStringLiteral("qumoserver_%1_").arg(serial);
    FInMemory = path.isEmpty() || path == QLatin1String(":memory:");
    if (FInMemory) {
        // Every connection of this server opens the same named in-memory
        // database; it lives while one of them is open (the "keeper").
        FPath = QStringLiteral("file:qumo-%1-%2?mode=memory&cache=shared")
                    .arg(QCoreApplication::applicationPid())
                    .arg(serial);
    }
    try {
        if (!FInMemory) {
            QSqlQuery q(Connection(QStringLiteral("keeper"), false));
            q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        } else {
            Connection(QStringLiteral("keeper"), false);
        }
        Catalog.LoadResources();
        ApplyMigrations();
        LoadDictionary();
    } catch (...) {
        // A database that cannot be brought up to date is not kept open.
        CloseConnections();
        throw;
    }
}

TServerCore::~TServerCore()
{
    CloseConnections();
}

void TServerCore::CloseConnections()
{
    QStringList names;
    {
        QMutexLocker locker(&FConnLock);
        for (const QStringList& list : std::as_const(FConnections))
            names << list;
        FConnections.clear();
    }
    // The keeper goes last, so the in-memory database stays until the end.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return !a.contains(QLatin1String("_keeper_")) && b.contains(QLatin1String("_keeper_"));
    });
    for (const QString& name : names)
        QSqlDatabase::removeDatabase(name);
}

QSqlDatabase TServerCore::Open(const QString& name, bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(FPath);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (FInMemory)
        options += QLatin1String(";QSQLITE_OPEN_URI");
    db.setConnectOptions(options);
    if (!db.open()) {
        const QString message = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        RaiseServerError(QStringLiteral("De databank %s kan niet geopend worden: %s"), {FPath, message});
    }
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (readOnly)
        q.exec(QStringLiteral("PRAGMA query_only = 1"));
    // Connections sharing one in-memory cache lock tables against each
    // other, and a writer would fail (not wait) on a table another
    // connection still has a statement open on. Calls are serialised, so
    // reading without those locks cannot see another call's unfinished work.
    if (FInMemory)
        q.exec(QStringLiteral("PRAGMA read_uncommitted = 1"));
    return db;
}

QSqlDatabase TServerCore::Connection(const QString& owner, bool readOnly)
{
    const QString name = FPrefix + owner + QLatin1Char('_') + QString::number(ThreadSerial())
                       + (readOnly ? QLatin1String("_ro") : QLatin1String(""));
    {
        QMutexLocker locker(&FConnLock);
        if (FConnections.value(owner).contains(name))
            return QSqlDatabase::database(name, false);
    }
    QSqlDatabase db = Open(name, readOnly);
    QMutexLocker locker(&FConnLock);
    FConnections[owner] << name;
    return db;
}

void TServerCore::ReleaseConnections(const QString& owner)
{
    QStringList names;
    {
        QMutexLocker locker(&FConnLock);
        names = FConnections.take(owner);
    }
    for (const QString& name : names)
        QSqlDatabase::removeDatabase(name);
}

void TServerCore::ApplyMigrations()
{
    QSqlDatabase db = Connection(QStringLiteral("keeper"), false);
    sqlite3* handle = Handle(db);
    ExecScript(handle,
               QStringLiteral("CREATE TABLE IF NOT EXISTS SCHEMA_VERSION ("
                              "SV_VERSIE INTEGER PRIMARY KEY, SV_NAAM VARCHAR(100) NOT NULL, "
                              "SV_TOEGEPAST TIMESTAMP NOT NULL)"),
               QStringLiteral("SCHEMA_VERSION"));
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT COALESCE(MAX(SV_VERSIE), 0) FROM SCHEMA_VERSION"));
        SchemaVersion = q.next() ? q.value(0).toInt() : 0;
    }
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)_(.+)\\.sql$"));
    const QDir dir(QStringLiteral(":/qumoserver/schema"));
    QList<std::pair<int, QString>> pending;
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = numbered.match(file);
        if (!m.hasMatch())
            RaiseServerError(QStringLiteral("Schemabestand %s heeft geen volgnummer"), {file});
        const int version = m.captured(1).toInt();
        if (version > SchemaVersion)
            pending << std::pair{version, file};
    }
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
    run(QStringLiteral("BEGIN IMMEDIATE"), pending.first().second);
    int reached = SchemaVersion;
    try {
        for (const auto& [version, file] : std::as_const(pending)) {
            run(ReadResource(dir.filePath(file)), file);
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO SCHEMA_VERSION (SV_VERSIE, SV_NAAM, SV_TOEGEPAST) VALUES (?, ?, ?)"));
            q.addBindValue(version);
            q.addBindValue(numbered.match(file).captured(2));
            q.addBindValue(QDateTime::currentDateTime().toString(DateTimeFormat));
            if (!q.exec())
                failed(file, q.lastError().text());
            q.finish();
            reached = version;
        }
        run(QStringLiteral("COMMIT"), pending.last().second);
    } catch (...) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    SchemaVersion = reached;
}

void TServerCore::LoadDictionary()
{
    QSqlDatabase db = Connection(QStringLiteral("keeper"), false);
    QStringList tables;
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
        while (q.next())
            tables << q.value(0).toString();
    }
    FTables.clear();
    for (const QString& table : std::as_const(tables)) {
        QList<TColumnInfo> columns;
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdent(table)));
        while (q.next()) {
            TColumnInfo column;
            column.Name = q.value(1).toString();
            if (!Providercatalog::ParseFieldType(q.value(2).toString(), column.Type, column.Size))
                column.Type = TFieldType::ftUnknown;
            column.NotNull = q.value(3).toInt() != 0;
            column.HasDefault = !q.value(4).isNull();
            columns << column;
        }
        FTables.insert(table.toUpper(), columns);
    }
}

const QList<TColumnInfo>* TServerCore::TableColumns(const QString& table) const
{
    const auto it = FTables.constFind(table.toUpper());
    return it == FTables.constEnd() ? nullptr : &it.value();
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

// A transaction, or a savepoint inside one that is already running (a job
// handler calling GetNewID, a command inside a job). Rolls back unless
// committed.
class TTransaction
{
public:
    explicit TTransaction(const QSqlDatabase& db)
        : FDb(Handle(db))
        , FNested(sqlite3_get_autocommit(FDb) == 0)
    {
        ExecScript(FDb, FNested ? QStringLiteral("SAVEPOINT qumo_tx") : QStringLiteral("BEGIN IMMEDIATE"),
                   QStringLiteral("Transactie"));
    }
    ~TTransaction()
    {
        if (FOpen) {
            sqlite3_exec(FDb, FNested ? "ROLLBACK TO qumo_tx; RELEASE qumo_tx" : "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    void Commit()
    {
        ExecScript(FDb, FNested ? QStringLiteral("RELEASE qumo_tx") : QStringLiteral("COMMIT"),
                   QStringLiteral("Transactie"));
        FOpen = false;
    }
    void Rollback()
    {
        sqlite3_exec(FDb, FNested ? "ROLLBACK TO qumo_tx; RELEASE qumo_tx" : "ROLLBACK", nullptr, nullptr, nullptr);
        FOpen = false;
    }
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

private:
    sqlite3* FDb;
    bool FNested;
    bool FOpen = true;
};

// Rows of an executed query as a data packet. Column types come from the
// declared types of the columns they select, the provider's field
// declarations, or, for computed columns, from the values themselves.
TDataPacket ReadPacket(QSqlQuery& query, const TCatalogEntry* entry, const QList<TColumnInfo>* table,
                       int maxRows, bool* more)
{
    TDataPacket packet;
    const QSqlRecord record = query.record();
    sqlite3_stmt* stmt = StatementHandle(query);
    const int count = record.count();
    QList<bool> known(count, false);
    for (int i = 0; i < count; ++i) {
        TPacketField field;
        field.Name = record.fieldName(i);
        const char* decl = stmt ? sqlite3_column_decltype(stmt, i) : nullptr;
        if (decl && Providercatalog::ParseFieldType(QString::fromUtf8(decl), field.DataType, field.Size))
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
                const TColumnInfo* column = FindColumn(*table, field.Name);
                field.InKey = field.Name.compare(entry->Key, Qt::CaseInsensitive) == 0;
                if (!column)
                    field.ReadOnly = true;
                else
                    field.Required = column->NotNull && !column->HasDefault && !field.InKey;
            }
        }
        packet.Fields << field;
    }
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
            default:
                anyText = true;
                longest = std::max(longest, int(v.toString().size()));
                break;
            }
        }
        if (anyBlob) {
            field.DataType = TFieldType::ftBlob;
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

TEmbeddedServer::TEmbeddedServer(const QString& databasePath, const QString& databaseName)
    : FCore(std::make_shared<TServerCore>(databasePath, databaseName))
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

bool TEmbeddedServer::HasUsers() const
{
    QMutexLocker locker(&FCore->Lock);
    QSqlQuery q(FCore->Connection(QStringLiteral("server"), false));
    q.exec(QStringLiteral("SELECT COUNT(*) FROM GEBRUIKER"));
    return q.next() && q.value(0).toInt() > 0;
}

int TEmbeddedServer::CreateUser(const QString& name, const QString& password, bool isAdmin)
{
    const QString user = name.trimmed();
    if (user.isEmpty())
        RaiseServerError(QStringLiteral("De gebruikersnaam mag niet leeg zijn"));
    if (password.isEmpty())
        RaiseServerError(QStringLiteral("Het wachtwoord mag niet leeg zijn"));
    const Passwordhash::TPasswordHash hash = Passwordhash::Create(password);
    QMutexLocker locker(&FCore->Lock);
    QSqlDatabase db = FCore->Connection(QStringLiteral("server"), false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM GEBRUIKER WHERE GB_NAAM = ?"));
    q.addBindValue(user);
    q.exec();
    if (q.next())
        RaiseServerError(QStringLiteral("De gebruiker %s bestaat al"), {user});
    q.finish();
    q.prepare(QStringLiteral("INSERT INTO GEBRUIKER (GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES, GB_ADMIN, GB_VERANDERDOP) "
                             "VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(user);
    q.addBindValue(hash.Salt);
    q.addBindValue(hash.Hash);
    q.addBindValue(hash.Iterations);
    q.addBindValue(Qumoutils::Boolchars(isAdmin));
    q.addBindValue(QDateTime::currentDateTime().toString(DateTimeFormat));
    if (!q.exec())
        RaiseServerError(QStringLiteral("De gebruiker %s kan niet aangemaakt worden: %s"), {user, q.lastError().text()});
    return q.lastInsertId().toInt();
}

void TEmbeddedServer::SetUserRights(const QString& user, const QString& rightsKey, int rights)
{
    QMutexLocker locker(&FCore->Lock);
    QSqlDatabase db = FCore->Connection(QStringLiteral("server"), false);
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
        RaiseServerError(QStringLiteral("De rechten kunnen niet bewaard worden: %s"), {q.lastError().text()});
}

bool TEmbeddedServer::CreateDemoSchool()
{
    QMutexLocker locker(&FCore->Lock);
    QSqlDatabase db = FCore->Connection(QStringLiteral("server"), false);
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
    TTransaction transaction(db);
    for (const QString& file : files)
        ExecScript(Handle(db), ReadResource(dir.filePath(file)), file);
    transaction.Commit();
    return true;
}

void TEmbeddedServer::RegisterJobHandler(int jobType, TServerJobHandler handler)
{
    QMutexLocker locker(&FCore->Lock);
    FCore->Jobs.insert(jobType, std::move(handler));
}

void TEmbeddedServer::SetFreeSelectLimits(std::chrono::milliseconds time, int maxRows)
{
    QMutexLocker locker(&FCore->Lock);
    FCore->FreeSelectTime = time;
    FCore->FreeSelectMaxRows = maxRows;
}

const TProviderCatalog& TEmbeddedServer::Catalog() const
{
    return FCore->Catalog;
}

// ---------------------------------------------------------------------------

struct TEmbeddedSession::TState
{
    QString Owner;
    bool LoggedIn = false;
    int UserID = -1;
    QString UserName;
    bool Admin = false;

    void Logout()
    {
        LoggedIn = false;
        UserID = -1;
        UserName.clear();
        Admin = false;
    }
};

namespace {

// The session's lock for the length of one call.
using TLocker = QMutexLocker<QRecursiveMutex>;

QVariant BuiltinParam(const QString& name, const QString& user, int userID, bool* found)
{
    *found = true;
    if (name.compare(QLatin1String("QUMO_USER"), Qt::CaseInsensitive) == 0)
        return user;
    if (name.compare(QLatin1String("QUMO_USERID"), Qt::CaseInsensitive) == 0)
        return userID;
    if (name.compare(QLatin1String("QUMO_NOW"), Qt::CaseInsensitive) == 0)
        return QDateTime::currentDateTime().toString(DateTimeFormat);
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
    FState->Owner = FCore->NewOwner();
}

TEmbeddedSession::~TEmbeddedSession()
{
    FCore->ReleaseConnections(FState->Owner);
}

bool TEmbeddedSession::LoggedIn() const
{
    TLocker locker(&FCore->Lock);
    return FState->LoggedIn;
}

int TEmbeddedSession::UserID() const
{
    TLocker locker(&FCore->Lock);
    return FState->UserID;
}

QString TEmbeddedSession::UserName() const
{
    TLocker locker(&FCore->Lock);
    return FState->UserName;
}

bool TEmbeddedSession::IsAdministrator() const
{
    TLocker locker(&FCore->Lock);
    return FState->Admin;
}

QSqlDatabase TEmbeddedSession::Database()
{
    return FCore->Connection(FState->Owner, false);
}

namespace {

void RequireLogin(bool loggedIn)
{
    if (!loggedIn)
        RaiseServerError(NotLoggedIn);
}

QSqlQuery RunCompiled(const QSqlDatabase& db, const TCompiledSql& sql,
                      const std::function<QVariant(const QString&)>& valueOf)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql.Text))
        RaiseServerError(QStringLiteral("Ongeldige opdracht: %s"), {q.lastError().databaseText()});
    for (const QString& name : sql.Names)
        q.addBindValue(valueOf(name));
    if (!q.exec())
        RaiseServerError(QStringLiteral("Databankfout: %s"), {q.lastError().databaseText()});
    return q;
}

} // namespace

QSqlQuery TEmbeddedSession::Exec(const QString& sql, const TParamValues& params)
{
    TLocker locker(&FCore->Lock);
    const TCompiledSql compiled = Providercatalog::CompileSql(sql);
    return RunCompiled(Database(), compiled, [&](const QString& name) {
        bool builtin = false;
        const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin);
        if (builtin)
            return value;
        const TParamValue* p = FindGiven(params, name);
        return p ? Providercatalog::ToSqlValue(TFieldType::ftUnknown, 0, p->Value) : QVariant();
    });
}

qint64 TEmbeddedSession::InsertJobRow(int jobType, int jobID, int typeRecord, const TParamValues& fields)
{
    TLocker locker(&FCore->Lock);
    const QList<TColumnInfo>* columns = FCore->TableColumns(QStringLiteral("JOBDATA"));
    QStringList names{QStringLiteral("J_ID"), QStringLiteral("J_JOBID"), QStringLiteral("J_JOBTYPE"),
                      QStringLiteral("J_TYPERECORD")};
    const qint64 id = GetNewID(QStringLiteral("GEN_JOBDATA"));
    QVariantList values{id, jobID, jobType, typeRecord};
    for (const TParamValue& f : fields) {
        const TColumnInfo* column = FindColumn(*columns, f.Name);
        if (!column || names.contains(column->Name, Qt::CaseInsensitive))
            RaiseServerError(QStringLiteral("JOBDATA heeft geen veld %s"), {f.Name});
        names << column->Name;
        values << Providercatalog::ToSqlValue(column->Type, column->Size, f.Value);
    }
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("INSERT INTO JOBDATA (%1) VALUES (%2)")
                  .arg(names.join(QLatin1String(", ")), QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", "))));
    for (const QVariant& v : std::as_const(values))
        q.addBindValue(v);
    if (!q.exec())
        RaiseServerError(QStringLiteral("Databankfout: %s"), {q.lastError().databaseText()});
    return id;
}

// --- rights

namespace {

int UserRights(const QSqlDatabase& db, int userID, const QString& key)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT GR_RECHTEN FROM GEBRUIKERRECHT WHERE GR_GB_FK = ? AND GR_SLEUTEL = ?"));
    q.addBindValue(userID);
    q.addBindValue(key);
    q.exec();
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

// Raises "Onvoldoende rechten" unless the session's user has the right.
static void CheckRight(TEmbeddedSession& session, const QString& key, int right)
{
    if (!session.LoggedIn())
        RaiseServerError(NotLoggedIn);
    if (session.IsAdministrator() || key == QLatin1String("*"))
        return;
    if ((UserRights(session.Database(), session.UserID(), key) & right) != right)
        RaiseServerError(QStringLiteral("Onvoldoende rechten: %s voor %s"), {RightName(right), key});
}

// --- providers

QStringList TEmbeddedSession::GetProviderNames()
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    return FCore->Catalog.Names(TCatalogKind::ckProvider);
}

static const TCatalogEntry& FindEntry(const TProviderCatalog& catalog, TCatalogKind kind, const QString& name)
{
    const TCatalogEntry* entry = catalog.Find(kind, name);
    if (!entry) {
        switch (kind) {
        case TCatalogKind::ckProvider:
            RaiseServerError(QStringLiteral("Onbekende provider %s"), {name});
        case TCatalogKind::ckCommand:
            RaiseServerError(QStringLiteral("Onbekende opdracht %s"), {name});
        case TCatalogKind::ckQuery:
            RaiseServerError(QStringLiteral("Onbekende query %s"), {name});
        }
    }
    return *entry;
}

QList<TPacketField> TEmbeddedSession::GetProviderParams(const QString& provider)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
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

TDataPacket TEmbeddedSession::GetRecords(const QString& provider, const TParamValues& params)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckProvider, provider);
    QSqlQuery q = RunCompiled(Database(), entry.Compiled, [&](const QString& name) {
        bool builtin = false;
        const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin);
        return builtin ? value : CatalogParamValue(&entry, name, params);
    });
    return ReadPacket(q, &entry, entry.Editable() ? FCore->TableColumns(entry.Table) : nullptr, -1, nullptr);
}

TDataPacket TEmbeddedSession::OpenQuery(const QString& query, const TParamValues& params)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckQuery, query);
    QSqlQuery q = RunCompiled(Database(), entry.Compiled, [&](const QString& name) {
        bool builtin = false;
        const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin);
        return builtin ? value : CatalogParamValue(&entry, name, params);
    });
    return ReadPacket(q, &entry, nullptr, -1, nullptr);
}

int TEmbeddedSession::ExecuteCommand(const QString& command, const TParamValues& params)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckCommand, command);
    CheckRight(*this, entry.RightsKey, entry.Right);
    QSqlDatabase db = Database();
    TTransaction transaction(db);
    int affected = 0;
    {
        QSqlQuery q = RunCompiled(db, entry.Compiled, [&](const QString& name) {
            bool builtin = false;
            const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin);
            return builtin ? value : CatalogParamValue(&entry, name, params);
        });
        affected = q.numRowsAffected();
    }
    transaction.Commit();
    return affected;
}

// --- apply updates

namespace {

struct TRowContext
{
    const TCatalogEntry& Entry;
    const QList<TColumnInfo>& Columns;
    QSqlDatabase Db;
    QString User;
    std::function<qint64(const QString&)> NewID;
};

// The value a client sent for a column, in stored form; long texts refused.
QVariant ColumnValue(const TColumnInfo& column, const QVariant& value)
{
    const QVariant stored = Providercatalog::ToSqlValue(column.Type, column.Size, value);
    if (column.Type == TFieldType::ftString && column.Size > 0 && stored.metaType().id() == QMetaType::QString
        && stored.toString().size() > column.Size)
        RaiseServerError(QStringLiteral("De waarde voor %s is te lang (ten hoogste %d tekens)"),
                         {column.Name, column.Size});
    return stored;
}

// The server stamps who changed a row and when; a value the client sent for
// those columns is replaced, keeping names and values aligned.
void SetStamp(QStringList& names, QVariantList& values, const QString& column, const QVariant& value)
{
    const qsizetype at = names.indexOf(column);
    if (at >= 0) {
        names.removeAt(at);
        values.removeAt(at);
    }
    names << column;
    values << value;
}

void AddStamps(const TRowContext& ctx, QStringList& names, QVariantList& values)
{
    if (const TColumnInfo* by = FindColumnSuffix(ctx.Columns, QStringLiteral("_VERANDERDDOOR")))
        SetStamp(names, values, by->Name, ctx.User);
    if (const TColumnInfo* on = FindColumnSuffix(ctx.Columns, QStringLiteral("_VERANDERDOP")))
        SetStamp(names, values, on->Name, QDateTime::currentDateTime().toString(DateTimeFormat));
}

int Execute(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        RaiseServerError(QStringLiteral("Databankfout: %s"), {q.lastError().text()});
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        RaiseServerError(QStringLiteral("Databankfout: %s"), {q.lastError().text()});
    return q.numRowsAffected();
}

QVariant OldKey(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key)
{
    const TParamValue* old = FindGiven(record.OldValues, ctx.Entry.Key);
    if (!old || old->Value.isNull())
        RaiseServerError(QStringLiteral("De sleutel %s van het record ontbreekt"), {ctx.Entry.Key});
    return Providercatalog::ToSqlValue(key.Type, key.Size, old->Value);
}

void ApplyInsert(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key)
{
    QStringList names;
    QVariantList values;
    for (const TParamValue& nv : record.NewValues) {
        const TColumnInfo* column = FindColumn(ctx.Columns, nv.Name);
        if (!column || names.contains(column->Name))
            continue; // computed or looked-up fields of the provider
        names << column->Name;
        values << ColumnValue(*column, nv.Value);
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
    AddStamps(ctx, names, values);
    QStringList quoted;
    for (const QString& n : std::as_const(names))
        quoted << QuoteIdent(n);
    Execute(ctx.Db,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteIdent(ctx.Entry.Table), quoted.join(QLatin1String(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", "))),
            values);
}

void ApplyModify(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key)
{
    const QVariant keyValue = OldKey(ctx, record, key);
    QStringList names;
    QVariantList values;
    QStringList checks;
    QVariantList checkValues;
    for (const TParamValue& nv : record.NewValues) {
        const TColumnInfo* column = FindColumn(ctx.Columns, nv.Name);
        if (!column || names.contains(column->Name))
            continue;
        const QVariant value = ColumnValue(*column, nv.Value);
        if (column == &key) {
            if (value != keyValue)
                RaiseServerError(QStringLiteral("De sleutel %s kan niet gewijzigd worden"), {key.Name});
            continue;
        }
        names << column->Name;
        values << value;
        // The row must still hold what the client read in the fields it changes.
        if (const TParamValue* old = FindGiven(record.OldValues, column->Name)) {
            checks << QuoteIdent(column->Name) + QLatin1String(" IS ?");
            checkValues << Providercatalog::ToSqlValue(column->Type, column->Size, old->Value);
        }
    }
    if (names.isEmpty())
        return;
    AddStamps(ctx, names, values);
    QStringList sets;
    for (const QString& n : std::as_const(names))
        sets << QuoteIdent(n) + QLatin1String(" = ?");
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(QuoteIdent(ctx.Entry.Table), sets.join(QLatin1String(", ")), QuoteIdent(key.Name));
    values << keyValue;
    for (const QString& check : std::as_const(checks))
        sql += QLatin1String(" AND ") + check;
    values << checkValues;
    if (Execute(ctx.Db, sql, values) == 0)
        RaiseServerError(RowChanged);
}

void ApplyDelete(const TRowContext& ctx, const TUpdateRecord& record, const TColumnInfo& key)
{
    const QVariant keyValue = OldKey(ctx, record, key);
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuoteIdent(ctx.Entry.Table), QuoteIdent(key.Name));
    if (Execute(ctx.Db, sql, {keyValue}) == 0)
        RaiseServerError(RowChanged);
}

} // namespace

TApplyResult TEmbeddedSession::ApplyUpdates(const QString& provider, const TParamValues& params,
                                            const QList<TUpdateRecord>& delta, int maxErrors)
{
    Q_UNUSED(params);
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    const TCatalogEntry& entry = FindEntry(FCore->Catalog, TCatalogKind::ckProvider, provider);
    if (!entry.Editable())
        RaiseServerError(QStringLiteral("Provider %s kan geen wijzigingen bewaren"), {provider});
    const QList<TColumnInfo>* columns = FCore->TableColumns(entry.Table);
    const TColumnInfo* key = columns ? FindColumn(*columns, entry.Key) : nullptr;
    if (!key)
        RaiseServerError(QStringLiteral("%s: tabel %s of sleutel %s bestaat niet"), {entry.Source, entry.Table, entry.Key});

    int needed = 0;
    for (const TUpdateRecord& r : delta)
        needed |= r.Kind == TUpdateKind::ukInsert ? urInsert : r.Kind == TUpdateKind::ukDelete ? urDelete : urEdit;
    for (int right : {int(urInsert), int(urEdit), int(urDelete)}) {
        if (needed & right)
            CheckRight(*this, entry.RightsKey, right);
    }

    TApplyResult result;
    QSqlDatabase db = Database();
    TRowContext ctx{entry, *columns, db, FState->UserName, [this](const QString& g) { return GetNewID(g); }};
    TTransaction transaction(db);
    sqlite3* handle = Handle(db);
    for (int i = 0; i < delta.size(); ++i) {
        const TUpdateRecord& record = delta.at(i);
        ExecScript(handle, QStringLiteral("SAVEPOINT qumo_row"), QStringLiteral("Transactie"));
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
            ExecScript(handle, QStringLiteral("RELEASE qumo_row"), QStringLiteral("Transactie"));
            ++result.Applied;
        } catch (const Exception& e) {
            ExecScript(handle, QStringLiteral("ROLLBACK TO qumo_row; RELEASE qumo_row"), QStringLiteral("Transactie"));
            result.Errors << TApplyError{i, e.Message()};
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
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    const QString sql = Freeselect::CheckSelect(selectText);
    const TCompiledSql compiled = Providercatalog::CompileSql(sql);
    QSqlDatabase db = FCore->Connection(FState->Owner, true);
    const int limit = maxRows > 0 ? maxRows : FCore->FreeSelectMaxRows;
    Freeselect::TSelectGuard guard(Handle(db), FCore->FreeSelectTime);
    auto timeLimit = [&]() {
        RaiseServerError(QStringLiteral("De opvraging duurde langer dan %d seconden en werd afgebroken"),
                         {int((FCore->FreeSelectTime.count() + 999) / 1000)});
    };
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(compiled.Text))
        RaiseServerError(QStringLiteral("Ongeldige opvraging: %s"), {q.lastError().databaseText()});
    for (const QString& name : compiled.Names) {
        bool builtin = false;
        const QVariant value = BuiltinParam(name, FState->UserName, FState->UserID, &builtin);
        const TParamValue* p = FindGiven(params, name);
        q.addBindValue(builtin ? value : p ? Providercatalog::ToSqlValue(TFieldType::ftUnknown, 0, p->Value) : QVariant());
    }
    if (!q.exec()) {
        if (guard.TimedOut())
            timeLimit();
        RaiseServerError(QStringLiteral("Ongeldige opvraging: %s"), {q.lastError().databaseText()});
    }
    bool more = false;
    TDataPacket packet = ReadPacket(q, nullptr, nullptr, limit, &more);
    if (guard.TimedOut())
        timeLimit();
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

TLoginResult TEmbeddedSession::ValidateUser(const QString& user, const QString& password)
{
    TLocker locker(&FCore->Lock);
    FState->Logout();
    TLoginResult result;
    Passwordhash::TPasswordHash stored;
    int id = -1;
    bool admin = false;
    QString name;
    {
        QSqlQuery q(Database());
        q.prepare(QStringLiteral("SELECT GB_ID, GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES, GB_ADMIN FROM GEBRUIKER "
                                 "WHERE GB_NAAM = ? AND GB_ACTIEF = '+'"));
        q.addBindValue(user.trimmed());
        q.exec();
        if (q.next()) {
            id = q.value(0).toInt();
            name = q.value(1).toString();
            stored.Salt = q.value(2).toByteArray();
            stored.Hash = q.value(3).toByteArray();
            stored.Iterations = q.value(4).toInt();
            admin = q.value(5).toString() == QLatin1String("+");
        }
    }
    bool valid = false;
    if (id >= 0) {
        valid = Passwordhash::Verify(password, stored);
    } else {
        // Spend the same time on an unknown name, so the answer's delay does
        // not tell which names exist.
        Passwordhash::Derive(password, QByteArray(Passwordhash::SaltSize, 'x'), Passwordhash::Iterations);
    }
    if (!valid) {
        result.Message = InvalidLogin;
        return result;
    }
    FState->LoggedIn = true;
    FState->UserID = id;
    FState->UserName = name;
    FState->Admin = admin;
    result.Valid = true;
    result.UserID = id;
    result.IsAdministrator = admin;
    return result;
}

QStringList TEmbeddedSession::GetUsers()
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    QStringList users;
    QSqlQuery q(Database());
    q.exec(QStringLiteral("SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ACTIEF = '+' ORDER BY GB_NAAM COLLATE NOCASE"));
    while (q.next())
        users << q.value(0).toString();
    return users;
}

void TEmbeddedSession::ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    if (!FState->Admin && user.trimmed().compare(FState->UserName, Qt::CaseInsensitive) != 0)
        RaiseServerError(QStringLiteral("Onvoldoende rechten: wijzigen voor het wachtwoord van %s"), {user});
    if (newPassword.isEmpty())
        RaiseServerError(QStringLiteral("Het nieuwe wachtwoord mag niet leeg zijn"));
    QSqlDatabase db = Database();
    Passwordhash::TPasswordHash stored;
    int id = -1;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT GB_ID, GB_SALT, GB_HASH, GB_ITERATIES FROM GEBRUIKER WHERE GB_NAAM = ?"));
        q.addBindValue(user.trimmed());
        q.exec();
        if (q.next()) {
            id = q.value(0).toInt();
            stored.Salt = q.value(1).toByteArray();
            stored.Hash = q.value(2).toByteArray();
            stored.Iterations = q.value(3).toInt();
        }
    }
    if (id < 0 || !Passwordhash::Verify(oldPassword, stored))
        RaiseServerError(InvalidLogin);
    const Passwordhash::TPasswordHash fresh = Passwordhash::Create(newPassword);
    Execute(db,
            QStringLiteral("UPDATE GEBRUIKER SET GB_SALT = ?, GB_HASH = ?, GB_ITERATIES = ?, GB_VERANDERDOP = ? WHERE GB_ID = ?"),
            {fresh.Salt, fresh.Hash, fresh.Iterations, QDateTime::currentDateTime().toString(DateTimeFormat), id});
}

void TEmbeddedSession::CloseSession()
{
    TLocker locker(&FCore->Lock);
    FState->Logout();
}

QString TEmbeddedSession::GetApplicationName()
{
    return QStringLiteral("QUMO Administratie");
}

QDateTime TEmbeddedSession::GetServerDateTime()
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    return QDateTime::currentDateTime();
}

// --- ids and information

qint64 TEmbeddedSession::GetNewID(const QString& providerOrGenerator)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    QString generator = providerOrGenerator;
    if (const TCatalogEntry* entry = FCore->Catalog.Find(TCatalogKind::ckProvider, providerOrGenerator)) {
        if (entry->Generator.isEmpty())
            RaiseServerError(QStringLiteral("Provider %s heeft geen generator"), {providerOrGenerator});
        generator = entry->Generator;
    }
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = GEN_WAARDE + 1 WHERE GEN_NAAM = ? RETURNING GEN_WAARDE"));
    q.addBindValue(generator);
    if (!q.exec())
        RaiseServerError(QStringLiteral("Databankfout: %s"), {q.lastError().databaseText()});
    if (!q.next())
        RaiseServerError(QStringLiteral("Onbekende generator %s"), {generator});
    const qint64 id = q.value(0).toLongLong();
    // The update is only complete once the statement has run to its end.
    while (q.next()) {
    }
    q.finish();
    return id;
}

QString TEmbeddedSession::ServerInfoCall(int code, const QString& input)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    const QHash<QString, QString> values = ParseInfoLines(input);
    QString database = values.value(QStringLiteral("regnamedb"));
    if (database.isEmpty())
        database = FCore->DatabaseName;
    switch (code) {
    case 2001:
        // The department's pupil service is not reachable from the embedded server.
        return QStringLiteral("Discimus=0\nDiscimusUrlLocation=0");
    case 1005: {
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
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    const TServerJobHandler handler = FindJob(FCore->Jobs, jobType);
    if (!handler.Prepare)
        RaiseServerError(QStringLiteral("Serverjob %d kan niet voorbereid worden"), {jobType});
    CheckRight(*this, JobRightsKey(handler, jobType), urEdit);
    TTransaction transaction(Database());
    handler.Prepare(*this, jobID, jobData);
    transaction.Commit();
}

QString TEmbeddedSession::ExecuteJob(int jobType, int jobID, const QVariant& jobData)
{
    return ExecuteJobWithResult(jobType, jobID, jobData).Text;
}

TJobResult TEmbeddedSession::ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    const TServerJobHandler handler = FindJob(FCore->Jobs, jobType);
    if (!handler.Execute)
        RaiseServerError(QStringLiteral("Serverjob %d kan niet uitgevoerd worden"), {jobType});
    CheckRight(*this, JobRightsKey(handler, jobType), urEdit);
    TTransaction transaction(Database());
    const TJobResult result = handler.Execute(*this, jobID, jobData);
    transaction.Commit();
    return result;
}

void TEmbeddedSession::CleanJob(int jobType, int jobID, const QVariant& jobData)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    // Cleaning never fails for an unknown job: screens clean when they close,
    // also after a job that failed.
    QSqlDatabase db = Database();
    TTransaction transaction(db);
    Execute(db, QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = ? AND J_JOBID = ?"), {jobType, jobID});
    const auto it = FCore->Jobs.constFind(jobType);
    if (it != FCore->Jobs.constEnd() && it->Clean) {
        const TServerJobHandler::TStep clean = it->Clean;
        clean(*this, jobID, jobData);
    }
    transaction.Commit();
}

// --- files

QByteArray TEmbeddedSession::GetFileData(const QString& name)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT FD_DATA FROM FILEDATA WHERE FD_NAAM = ?"));
    q.addBindValue(name);
    q.exec();
    return q.next() ? q.value(0).toByteArray() : QByteArray();
}

void TEmbeddedSession::SetFileData(const QString& name, const QByteArray& data)
{
    TLocker locker(&FCore->Lock);
    RequireLogin(FState->LoggedIn);
    if (name.trimmed().isEmpty())
        RaiseServerError(QStringLiteral("Een bestand in de databank heeft een naam nodig"));
    CheckRight(*this, QStringLiteral("FILEDATA"), urEdit);
    Execute(Database(),
            QStringLiteral("INSERT INTO FILEDATA (FD_NAAM, FD_DATA, FD_VERANDERDDOOR, FD_VERANDERDOP) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (FD_NAAM) DO UPDATE SET FD_DATA = excluded.FD_DATA, "
                           "FD_VERANDERDDOOR = excluded.FD_VERANDERDDOOR, FD_VERANDERDOP = excluded.FD_VERANDERDOP"),
            {name, data.isNull() ? QByteArray("") : data, FState->UserName,
             QDateTime::currentDateTime().toString(DateTimeFormat)});
}

#pragma once
// The server's catalog of providers, named commands and named queries.
//
// Every block of a catalog file starts with one opening line and a few
// header lines, followed by its SQL (one statement):
//
//   -- provider: DSPLeerlingen
//   -- params: IS_ID integer default -1, WERKDATUM date
//   -- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   rights: TLeerlingBrowseForm
//   -- fields: KL_CODE varchar(10)
//   SELECT ... FROM LEERLING WHERE (:IS_ID = -1 OR ...)
//
// Opening lines: "-- provider: Name", "-- command: Name", "-- query: Name",
// "-- generator: Name" (a generator's rights, no SQL).
// Header keywords (one or several per line, each "word: value"):
//   params     name type [default value] [alias other names], ...
//              The client may send a parameter under its name or any alias,
//              in any case (the screens spell the job parameters JobID,
//              J_JOBID, jobid, ...). A parameter not sent takes its default
//              (NULL without one).
//   table, key the table and its single key column that updates go to; a
//              provider without them is read-only. The key may be a field
//              that reads the key column under another name ("column").
//   generator  the generator that GetNewID uses for the provider, and that
//              fills a missing key on insert.
//   rights     the rights key of the entry, declared once: reading a
//              provider or named query needs its read right; a command
//              needs the right that follows the key (read, insert, edit
//              (default), delete); a generator block needs its insert right.
//              "*" lets any signed-in user in; "KeyA|KeyB" anyone with the
//              right on one of the keys. Without it the entry's own
//              name is the rights key, which no user has unless given.
//   readers    KeyA|KeyB: further keys whose read right lets a user read a
//              provider or named query, never write through it (a screen
//              that shows a record another screen keeps).
//   owner      the owner key of the provider's table. Each table has one:
//              writes through any provider of the table need the insert,
//              edit or delete right on it. An editable provider without
//              "owner" declares its rights key as the owner; all providers
//              of a table must agree (the catalog refuses them otherwise).
//   scope      (the rest of the line) an SQL condition on the table's
//              columns that every row the provider writes must meet before
//              and after the change, inserted rows included. A provider
//              with a scope writes with its own rights key instead of the
//              table's owner, and only inside the scope; it does not take
//              part in choosing the owner.
//   writes     insert, edit, delete (any of them): the changes the
//              provider takes; the server refuses the others whatever the
//              user's rights. Without it all three (an editable provider).
//   fields     name type [readonly], ...: the type of a result column whose
//              type SQLite cannot tell (computed columns, sub-selects).
//              A readonly field is never written back.
//              name type sealed: a column of the provider's table holding a
//              secret (a password, a key). It is stored sealed by the server
//              (Secrets::Seal), read as SealedPlaceholder when one is set
//              and as "" when none is; a write of the placeholder keeps the
//              stored secret, any other value replaces it.
//              name type column COLUMN: a column of the provider's table
//              that the select reads under another name ("J_BOOLEAN1 AS
//              CHECKFIELD"); writes of the field go to that column.
//   route      PARAM value Provider, ...: a provider name that two areas
//              use for rows of their own tables. When the client sends the
//              parameter (declared by this block) with that value, reads
//              and writes go to the other provider of the catalog; without
//              it, to this block, so its callers see no difference.
//
// Writes through a provider touch only the columns of its table that its
// select reads from that table under their own name and that are not
// declared readonly; the change stamps are the server's.
//
// Job data: an entry whose SQL uses the table JOBDATA must declare the
// parameter J_JOBID; the server lets a user reach only the jobs that are
// his (see TEmbeddedSession).
// Types: integer, bigint, varchar(n) / char(n) / string(n), date, datetime
// (timestamp), float (double), currency, boolean, text (memo), blob.
//
// In the SQL, ":NAME" is a bound parameter. Besides the declared parameters
// every statement may use :QUMO_USER (the signed-in user's name),
// :QUMO_USERID, :QUMO_ADMIN (1 for an administrator, else 0), :QUMO_NOW (the
// server's date and time) and :QUMO_YESTERDAY (the same one day earlier).
//
// Storage conventions of the database (the schema follows them):
//   - dates are ISO texts "yyyy-MM-dd", date-times "yyyy-MM-ddTHH:mm:ss.zzz";
//   - one-character flags are CHAR(1) "+"/"-" (sent as ftString of size 1;
//     a bool given for such a column is written as "+"/"-");
//   - currencies are INTEGER raw units of 1/10000 (the packet's qint64);
//   - BOOLEAN columns hold 0/1.

#include "qumoserver_export.h"
#include "db/Appserver.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

enum class TCatalogKind : quint8 { ckProvider, ckCommand, ckQuery, ckGenerator };

struct QUMOSERVER_EXPORT TCatalogParam
{
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;
    QVariant Default;
    QStringList Aliases;

    // The name or one of the aliases, case-insensitive.
    bool Matches(const QString& name) const;
};

// SQL with its ":NAME" placeholders turned into "?" and the names in the
// order of the placeholders.
struct TCompiledSql
{
    QString Text;
    QStringList Names;
};

// Where a column of a statement's rows is read from: the table and its
// column, both empty for a computed value.
struct TColumnOrigin
{
    QString Name;
    QString Table;
    QString Column;
};

// One route of a provider: the provider that serves it when the parameter
// has the value (compared as text).
struct TCatalogRoute
{
    QString Param;
    QString Value;
    QString Target;
};

struct QUMOSERVER_EXPORT TCatalogEntry
{
    TCatalogKind Kind = TCatalogKind::ckProvider;
    QString Name;
    QList<TCatalogParam> Params;
    QString Table;
    QString Key;
    QString Generator;
    QString RightsKey;   // never empty once parsed
    QString Readers;     // further keys that may only read, "" for none
    int Right = 4;       // for commands: the right that running them needs
    QString Owner;       // as declared; TProviderCatalog::TableOwner gives the table's
    QString Scope;       // the declared row scope, "" for none
    int Writes = 2 | 4 | 8; // the changes it takes: insert 2, edit 4, delete 8
    TCompiledSql CompiledScope;
    QList<TPacketField> FieldTypes;
    // Renamed columns of the table that the provider writes: field name ->
    // column name, both in upper case.
    QHash<QString, QString> FieldColumns;
    // Fields declared sealed, in upper case.
    QSet<QString> SealedFields;
    QList<TCatalogRoute> Routes;
    QString Sql;
    TCompiledSql Compiled;
    QString Source;      // "file:line", for messages

    bool Editable() const { return !Table.isEmpty() && !Key.isEmpty(); }
    // The keys whose read right lets a user read the entry.
    QString ReadKey() const { return Readers.isEmpty() ? RightsKey : RightsKey + QLatin1Char('|') + Readers; }
    bool Scoped() const { return !Scope.isEmpty(); }
    bool IsSealed(const QString& field) const { return SealedFields.contains(field.toUpper()); }
    // Whether the statement reads or writes the server's job rows.
    bool UsesJobData() const;
    const TCatalogParam* FindParam(const QString& nameOrAlias) const;
    // The table column a field of the provider stands for: the declared
    // column of a renamed field, else the field's own name.
    QString ColumnOf(const QString& field) const;
};

class QUMOSERVER_EXPORT TProviderCatalog
{
public:
    // Adds the blocks of one catalog text; raises EServerError naming the
    // source and line for a malformed block or a name given twice.
    void Parse(const QString& text, const QString& sourceName);
    // Adds every catalog file embedded in the library, then Finish.
    void LoadResources();
    // Settles the owner of every table once all blocks are in; raises
    // EServerError for a table whose providers name two owners, and for
    // job-data statements without J_JOBID.
    void Finish();

    // nullptr when the catalog has no such entry (names are case-insensitive).
    const TCatalogEntry* Find(TCatalogKind kind, const QString& name) const;
    QStringList Names(TCatalogKind kind) const;

    // The provider that serves a call of `entry`: the target of its first
    // route whose parameter has its value, else the entry itself.
    // `paramValue` gives the value of a parameter of the entry.
    const TCatalogEntry& Routed(const TCatalogEntry& entry,
                                const std::function<QVariant(const QString& name)>& paramValue) const;

    // The owner key of a table, "" when no provider writes it.
    QString TableOwner(const QString& table) const;
    // Tables with their owner keys (names in upper case).
    const QHash<QString, QString>& TableOwners() const { return FOwners; }
    // The key whose insert, edit and delete rights writes through the
    // provider need: its own rights key when it has a row scope, else the
    // owner of its table.
    QString WriteKey(const TCatalogEntry& provider) const;
    // The keys whose insert right lets a user draw ids from a generator:
    // the rights of its generator block and the write keys of the editable
    // providers that use it. Empty for a generator the catalog does not know.
    QStringList GeneratorKeys(const QString& generator) const;

private:
    // Takes an entry in; raises EServerError for a name given twice.
    void Add(const QString& key, const TCatalogEntry& entry);

    QHash<QString, TCatalogEntry> FEntries;
    QStringList FOrder;
    QHash<QString, QString> FOwners;
};

namespace Providercatalog {

// The table of the server's job rows and the parameter that names a job.
inline constexpr const char* JobTable = "JOBDATA";
inline constexpr const char* JobIDParam = "J_JOBID";
// What a sealed field reads as while a secret is stored.
inline constexpr const char* SealedPlaceholder = "********";

// Replaces the placeholders of one statement; texts in quotes and comments
// are left alone.
QUMOSERVER_EXPORT TCompiledSql CompileSql(const QString& sql);
// The same with the text of each placeholder chosen by its name: "?" with a
// type around it, for a database that cannot tell the type of a parameter
// from where it stands (PostgreSQL in ":X IS NULL").
QUMOSERVER_EXPORT TCompiledSql CompileSql(const QString& sql, const std::function<QString(const QString& name)>& placeholder);
// The fields (upper case) that writes through an editable provider may set:
// a column its select reads from the provider's table under its own name,
// or under the name the provider declares for it, and that no declaration
// makes read-only. A look-up column of a join, a computed value or a column
// renamed to look like one of the table's is never written back.
QUMOSERVER_EXPORT QSet<QString> WritableFields(const TCatalogEntry& entry, const QList<TColumnOrigin>& origins);
// Reads a type of the catalog syntax or a declared column type of the
// schema; false when the text names no known type.
QUMOSERVER_EXPORT bool ParseFieldType(const QString& text, TFieldType& type, int& size);
// The value as the database stores it for a field of the type.
QUMOSERVER_EXPORT QVariant ToSqlValue(TFieldType type, int size, const QVariant& value);
// A stored value as a data packet carries it for a field of the type.
QUMOSERVER_EXPORT QVariant FromSqlValue(TFieldType type, const QVariant& value);

} // namespace Providercatalog

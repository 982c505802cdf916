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
// Opening lines: "-- provider: Name", "-- command: Name", "-- query: Name".
// Header keywords (one or several per line, each "word: value"):
//   params     name type [default value] [alias other names], ...
//              The client may send a parameter under its name or any alias,
//              in any case (the screens spell the job parameters JobID,
//              J_JOBID, jobid, ...). A parameter not sent takes its default
//              (NULL without one).
//   table, key the table and its single key column that updates go to; a
//              provider without them is read-only.
//   generator  the generator that GetNewID uses for the provider, and that
//              fills a missing key on insert.
//   rights     the rights key checked on writes (for commands optionally
//              followed by the right: read, insert, edit (default), delete);
//              "*" lets any signed-in user write. Without it the provider's
//              own name is the rights key.
//   fields     name type [readonly], ...: the type of a result column whose
//              type SQLite cannot tell (computed columns, sub-selects).
// Types: integer, bigint, varchar(n) / char(n) / string(n), date, datetime
// (timestamp), float (double), currency, boolean, text (memo), blob.
//
// In the SQL, ":NAME" is a bound parameter. Besides the declared parameters
// every statement may use :QUMO_USER (the signed-in user's name),
// :QUMO_USERID and :QUMO_NOW (the server's date and time).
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
#include <QString>
#include <QStringList>
#include <QVariant>

enum class TCatalogKind : quint8 { ckProvider, ckCommand, ckQuery };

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

struct QUMOSERVER_EXPORT TCatalogEntry
{
    TCatalogKind Kind = TCatalogKind::ckProvider;
    QString Name;
    QList<TCatalogParam> Params;
    QString Table;
    QString Key;
    QString Generator;
    QString RightsKey;   // never empty once parsed
    int Right = 4;       // for commands: the right that running them needs
    QList<TPacketField> FieldTypes;
    QString Sql;
    TCompiledSql Compiled;
    QString Source;      // "file:line", for messages

    bool Editable() const { return !Table.isEmpty() && !Key.isEmpty(); }
    const TCatalogParam* FindParam(const QString& nameOrAlias) const;
};

class QUMOSERVER_EXPORT TProviderCatalog
{
public:
    // Adds the blocks of one catalog text; raises EServerError naming the
    // source and line for a malformed block or a name given twice.
    void Parse(const QString& text, const QString& sourceName);
    // Adds every catalog file embedded in the library.
    void LoadResources();

    // nullptr when the catalog has no such entry (names are case-insensitive).
    const TCatalogEntry* Find(TCatalogKind kind, const QString& name) const;
    QStringList Names(TCatalogKind kind) const;

private:
    QHash<QString, TCatalogEntry> FEntries;
    QStringList FOrder;
};

namespace Providercatalog {

// Replaces the placeholders of one statement; texts in quotes and comments
// are left alone.
QUMOSERVER_EXPORT TCompiledSql CompileSql(const QString& sql);
// Reads a type of the catalog syntax or a declared column type of the
// schema; false when the text names no known type.
QUMOSERVER_EXPORT bool ParseFieldType(const QString& text, TFieldType& type, int& size);
// The value as the database stores it for a field of the type.
QUMOSERVER_EXPORT QVariant ToSqlValue(TFieldType type, int size, const QVariant& value);
// A stored value as a data packet carries it for a field of the type.
QUMOSERVER_EXPORT QVariant FromSqlValue(TFieldType type, const QVariant& value);

} // namespace Providercatalog

#include "Pgfreeselect.h"
#include "Pqapi.h"

#include "Freeselect.h"
#include "Pglink.h"
#include "Providercatalog.h"

#include "comn/Qumoutils.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>

#include <algorithm>
#include <limits>
#include <optional>

using Qumoutils::RaiseServerError;

namespace {

// The ordinary functions of PostgreSQL's SQL: text, numbers, dates,
// aggregates, windows and the casts between the schema's types, with the
// expressions and type names that PostgreSQL writes like a call
// (COALESCE(...), EXTRACT(...), character varying(10)). Left out on
// purpose: whatever runs a query of its own (query_to_xml and its kin),
// changes a setting or the role, reads files, large objects or the
// server's state, waits or locks, or makes a long text on request (repeat,
// lpad, rpad: a free select on SQLite cannot make one either).
const char* const Functions[] = {
    "abs", "age", "array_agg", "avg", "bit_and", "bit_or", "bool", "bool_and", "bool_or", "bpchar", "btrim", "ceil",
    "ceiling", "char_length", "character", "character_length", "coalesce", "concat", "concat_ws", "count",
    "cume_dist", "date", "date_part", "date_trunc", "dense_rank", "div", "every", "exp", "extract", "first_value",
    "float4", "float8", "floor", "greatest", "initcap", "int2", "int4", "int8", "lag", "last_value", "lead",
    "least", "left", "length", "ln", "log", "log10", "lower", "ltrim", "make_date", "max", "md5", "min", "mod",
    "nth_value", "ntile", "nullif", "numeric", "octet_length", "overlay", "percent_rank", "position", "power",
    "rank", "regexp_replace", "replace", "reverse", "right", "round", "row", "row_number", "rtrim", "sign",
    "split_part", "sqrt", "string_agg", "strpos", "substr", "substring", "sum", "text", "textcat", "time",
    "timestamp", "timestamptz", "to_char", "to_date", "to_number", "translate", "trim", "trunc", "upper", "varchar",
    "varying",
};

const char* const ViewName = "qumo_vrije_selectie";
const char* const CursorName = "qumo_vrije_selectie";

QString QuoteIdent(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

using Pglink::Connection;
using Pglink::ErrorText;
using Pglink::Failed;
using Pglink::TResult;

// One statement of the extended protocol, with its parameters.
TResult Run(PGconn* conn, const QString& sql, const QList<std::optional<QByteArray>>& values = {})
{
    return Pglink::Run(conn, sql, values);
}

// A transaction that is rolled back when it ends: a free select changes
// nothing, its check leaves no view behind.
class TUndoneTransaction
{
public:
    TUndoneTransaction(PGconn* conn, bool readOnly, const QString& role)
        : FConn(conn)
    {
        Require(readOnly ? QStringLiteral("BEGIN READ ONLY") : QStringLiteral("BEGIN"));
        try {
            Require(QStringLiteral("SET LOCAL ROLE ") + QuoteIdent(role));
        } catch (...) {
            Undo();
            throw;
        }
    }
    ~TUndoneTransaction() { Undo(); }
    TUndoneTransaction(const TUndoneTransaction&) = delete;
    TUndoneTransaction& operator=(const TUndoneTransaction&) = delete;

    void Require(const QString& sql)
    {
        const TResult result = Run(FConn, sql);
        if (Failed(result.get()))
            RaiseServerError(QStringLiteral("Vrije opvraging: %s"), {ErrorText(result.get(), FConn)});
    }

private:
    void Undo() { Pq().clear(Pq().exec(FConn, "ROLLBACK")); }

    PGconn* FConn;
};

// Whether the parenthesis at open closes a list of columns that "AS (" or
// "AS MATERIALIZED (" follows: the name before it names a query of a WITH,
// it calls nothing.
bool NamesWithQuery(const QString& text, qsizetype open)
{
    int depth = 0;
    qsizetype i = open;
    for (; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('('))
            ++depth;
        else if (text.at(i) == QLatin1Char(')') && --depth == 0)
            break;
    }
    static const QRegularExpression withQuery(QStringLiteral("^\\s*AS\\s+(?:NOT\\s+)?(?:MATERIALIZED\\s*)?\\("),
                                              QRegularExpression::CaseInsensitiveOption);
    return i < text.size() && withQuery.match(text.mid(i + 1, 40)).hasMatch();
}

// The names of the functions a view's text (as PostgreSQL writes it back)
// calls, and the names in it that start with "pg_" (the system's catalogs
// and functions). Literals are skipped; a quoted name counts as a name.
void ScanViewText(const QString& text, QStringList& calls, QStringList& system)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'')) {
            // E'...' strings escape with a backslash, others only by doubling.
            const bool escapes = i > 0 && (text.at(i - 1) == QLatin1Char('E') || text.at(i - 1) == QLatin1Char('e'));
            qsizetype j = i + 1;
            while (j < n) {
                if (escapes && text.at(j) == QLatin1Char('\\')) {
                    j += 2;
                    continue;
                }
                if (text.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && text.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
            continue;
        }
        QString name;
        if (c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n && !(text.at(j) == QLatin1Char('"') && (j + 1 >= n || text.at(j + 1) != QLatin1Char('"'))))
                j += text.at(j) == QLatin1Char('"') ? 2 : 1;
            name = text.mid(i + 1, j - i - 1).replace(QLatin1String("\"\""), QLatin1String("\""));
            i = j + 1;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype j = i;
            while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == QLatin1Char('_') || text.at(j) == QLatin1Char('$')))
                ++j;
            name = text.mid(i, j - i);
            i = j;
        } else {
            ++i;
            continue;
        }
        if (name.startsWith(QLatin1String("pg_"), Qt::CaseInsensitive))
            system << name;
        if (i < n && text.at(i) == QLatin1Char('(') && !NamesWithQuery(text, i))
            calls << name;
    }
}

// The tables and functions the statement reaches: the tables as the
// dependencies of a view made of it record them, the functions as its text
// written back calls them (functions of the system leave no dependency).
// Refuses what the caller may not use.
void CheckReach(PGconn* conn, const QString& statement, const Freeselect::TPostgresSelect& select)
{
    const TUndoneTransaction transaction(conn, false, select.Role);
    const TResult made = Run(conn, QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(QLatin1String(ViewName), statement));
    if (Failed(made.get()))
        RaiseServerError(QStringLiteral("Ongeldige opvraging: %s"), {ErrorText(made.get(), conn)});
    const TResult reach = Run(conn, QStringLiteral(R"SQL(
SELECT 'T', c.relname::text FROM pg_depend d JOIN pg_rewrite r ON r.oid = d.objid JOIN pg_class c ON c.oid = d.refobjid
WHERE d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_class'::regclass
  AND r.ev_class = '%1'::regclass AND c.oid <> r.ev_class
UNION
SELECT 'F', p.proname::text FROM pg_depend d JOIN pg_rewrite r ON r.oid = d.objid JOIN pg_proc p ON p.oid = d.refobjid
WHERE d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_proc'::regclass AND r.ev_class = '%1'::regclass
UNION
SELECT 'V', pg_get_viewdef('%1'::regclass)
ORDER BY 1, 2)SQL")
                                                    .arg(QLatin1String(ViewName)));
    if (Failed(reach.get()))
        RaiseServerError(QStringLiteral("Vrije opvraging: %s"), {ErrorText(reach.get(), conn)});
    const auto refuseTable = [](const QString& table) {
        RaiseServerError(QStringLiteral("Onvoldoende rechten: een opvraging mag de tabel %s niet lezen"), {table.toUpper()});
    };
    const auto refuseFunction = [](const QString& function) {
        RaiseServerError(QStringLiteral("Een opvraging mag de functie %s niet gebruiken"), {function});
    };
    for (int row = 0; row < Pq().ntuples(reach.get()); ++row) {
        const QString name = QString::fromUtf8(Pq().getvalue(reach.get(), row, 1));
        switch (*Pq().getvalue(reach.get(), row, 0)) {
        case 'T':
            if (!select.Tables.contains(name.toUpper()))
                refuseTable(name);
            break;
        case 'F':
            // A function of the database's own (no function of the system).
            refuseFunction(name);
            break;
        default: {
            QStringList calls;
            QStringList system;
            ScanViewText(name, calls, system);
            for (const QString& function : std::as_const(calls)) {
                if (!Freeselect::AllowedPostgresFunction(function))
                    refuseFunction(function);
            }
            if (!system.isEmpty())
                refuseTable(system.first());
        }
        }
    }
}

QByteArray ParamText(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toUtf8();
    case QMetaType::Bool:
        return value.toBool() ? "1" : "0";
    case QMetaType::QByteArray:
        return "\\x" + value.toByteArray().toHex();
    default:
        return value.toString().toUtf8();
    }
}

// The packet's type of a column of the result, by its type's oid.
TFieldType FieldType(Oid type)
{
    switch (type) {
    case 16: // bool
    case 21: // int2
    case 23: // int4
        return TFieldType::ftInteger;
    case 20: // int8
        return TFieldType::ftLargeint;
    case 700:
    case 701:
    case 1700: // float4, float8, numeric
        return TFieldType::ftFloat;
    case 1082:
        return TFieldType::ftDate;
    case 1114:
    case 1184:
        return TFieldType::ftDateTime;
    case 17:
        return TFieldType::ftBlob;
    default:
        return TFieldType::ftString;
    }
}

QVariant FieldValue(TFieldType type, const char* text, int length)
{
    switch (type) {
    case TFieldType::ftInteger:
        return *text == 't' ? 1 : *text == 'f' ? 0 : QByteArray(text, length).toInt();
    case TFieldType::ftLargeint:
        return QByteArray(text, length).toLongLong();
    case TFieldType::ftFloat:
        return QByteArray(text, length).toDouble();
    case TFieldType::ftDate:
        return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case TFieldType::ftDateTime:
        return QDateTime::fromString(QString::fromLatin1(text, length).left(23).replace(QLatin1Char(' '), QLatin1Char('T')),
                                     Qt::ISODateWithMs);
    case TFieldType::ftBlob:
        return QByteArray::fromHex(QByteArray(text, length).mid(2));
    default:
        return QString::fromUtf8(text, length);
    }
}

TDataPacket Packet(const PGresult* result, int maxRows, bool* more)
{
    TDataPacket packet;
    const int columns = Pq().nfields(result);
    const int rows = Pq().ntuples(result);
    for (int c = 0; c < columns; ++c) {
        TPacketField field;
        // Names without quotes come back in lower case; the server's are upper case.
        field.Name = QString::fromUtf8(Pq().fname(result, c)).toUpper();
        field.DataType = FieldType(Pq().ftype(result, c));
        packet.Fields << field;
    }
    if (more)
        *more = rows > maxRows;
    for (int r = 0; r < std::min(rows, maxRows); ++r) {
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row << (Pq().getisnull(result, r, c) ? QVariant()
                                              : FieldValue(packet.Fields.at(c).DataType, Pq().getvalue(result, r, c),
                                                           Pq().getlength(result, r, c)));
        packet.Rows << row;
    }
    // Whole numbers that all fit in an integer are integers (a count), as on
    // SQLite.
    for (int c = 0; c < columns; ++c) {
        TPacketField& field = packet.Fields[c];
        if (field.DataType != TFieldType::ftLargeint)
            continue;
        const bool fits = std::all_of(packet.Rows.cbegin(), packet.Rows.cend(), [c](const QVariantList& row) {
            const qlonglong v = row.at(c).toLongLong();
            return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
        });
        if (!fits)
            continue;
        field.DataType = TFieldType::ftInteger;
        for (QVariantList& row : packet.Rows) {
            if (!row.at(c).isNull())
                row[c] = row.at(c).toInt();
        }
    }
    // Text columns get the width of their longest value, as on SQLite; a
    // long one is a memo.
    for (int c = 0; c < columns; ++c) {
        TPacketField& field = packet.Fields[c];
        if (field.DataType != TFieldType::ftString)
            continue;
        int longest = 1;
        for (const QVariantList& row : std::as_const(packet.Rows))
            longest = std::max(longest, int(row.at(c).toString().size()));
        field.DataType = longest > 255 ? TFieldType::ftMemo : TFieldType::ftString;
        field.Size = longest > 255 ? 0 : longest;
    }
    return packet;
}

} // namespace

namespace Freeselect {

void InstallPostgresRole(QSqlDatabase& db, const QString& role, const QStringList& tables)
{
    PGconn* conn = Connection(db);
    const QString name = QuoteIdent(role);
    QStringList statements{
        QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
                       "CREATE ROLE %2 NOLOGIN NOINHERIT; END IF; END $$")
            .arg(QString(role).replace(QLatin1Char('\''), QLatin1String("''")), name),
        QStringLiteral("GRANT %1 TO CURRENT_USER").arg(name),
        QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %1").arg(name),
        QStringLiteral("REVOKE ALL ON ALL SEQUENCES IN SCHEMA public FROM %1").arg(name),
        QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(name),
    };
    for (const QString& table : tables)
        statements << QStringLiteral("GRANT SELECT ON %1 TO %2").arg(QuoteIdent(table.toLower()), name);
    for (const QString& sql : std::as_const(statements)) {
        const TResult result = Run(conn, sql);
        if (Failed(result.get()))
            RaiseServerError(QStringLiteral("De rol van de vrije opvragingen kan niet ingesteld worden: %s"),
                             {ErrorText(result.get(), conn)});
    }
}

bool AllowedPostgresFunction(const QString& name)
{
    const QByteArray lower = name.toLower().toLatin1();
    for (const char* function : Functions) {
        if (lower == function)
            return true;
    }
    return false;
}

TDataPacket RunPostgres(QSqlDatabase& db, const QString& text, const TPostgresSelect& select, bool* more)
{
    const QString statement = CheckSelect(text);
    if (statement.contains(QLatin1Char('$')))
        RaiseServerError(QStringLiteral("Ongeldige opvraging: het teken $ is niet toegelaten"));
    PGconn* conn = Connection(db);
    // The check sees every placeholder as NULL, the run as a numbered
    // parameter; both come from one reading of the text.
    CheckReach(conn, Providercatalog::CompileSql(statement, [](const QString&) { return QStringLiteral("NULL"); }).Text,
               select);
    int number = 0;
    const TCompiledSql compiled
        = Providercatalog::CompileSql(statement, [&](const QString&) { return QStringLiteral("$%1").arg(++number); });
    QList<std::optional<QByteArray>> values;
    for (const QString& name : compiled.Names) {
        const QVariant value = select.ValueOf ? select.ValueOf(name) : QVariant();
        values << (value.isNull() ? std::nullopt : std::optional(ParamText(value)));
    }

    TUndoneTransaction transaction(conn, true, select.Role);
    transaction.Require(QStringLiteral("SET LOCAL statement_timeout = %1").arg(qMax<qint64>(1, select.TimeLimit.count())));
    const TResult declared
        = Run(conn, QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR %2").arg(QLatin1String(CursorName), compiled.Text),
              values);
    // The time limit can end the statement while it is planned (DECLARE)
    // as well as while its rows are fetched.
    const auto refuse = [&](PGresult* result) {
        const char* state = Pq().resultErrorField(result, PG_DIAG_SQLSTATE);
        if (state && qstrcmp(state, "57014") == 0)
            RaiseServerError(QStringLiteral("De opvraging duurde langer dan %d seconden en werd afgebroken"),
                             {int((select.TimeLimit.count() + 999) / 1000)});
        RaiseServerError(QStringLiteral("Ongeldige opvraging: %s"), {ErrorText(result, conn)});
    };
    if (Failed(declared.get()))
        refuse(declared.get());
    const TResult rows = Run(conn, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(select.MaxRows + 1).arg(QLatin1String(CursorName)));
    if (Failed(rows.get()))
        refuse(rows.get());
    return Packet(rows.get(), select.MaxRows, more);
}

} // namespace Freeselect

/*
 * Reaches through Qt's SQL classes to libpq, for what needs the native connection or result.
 * Connection takes the handle out of a QSqlDatabase, which keeps owning it, and Run sends a
 * statement over it. Results made here are held in a TResult that clears them, while ColumnSource
 * only borrows the one inside a query. Callers test a result with Failed before reading it and get
 * the message from ErrorText.
 */
#include "Pglink.h"
#include "Pqapi.h"

#include "comn/Qumoutils.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

using Qumoutils::RaiseServerError;

namespace Pglink {

pg_conn* Connection(const QSqlDatabase& db)
{
    // The variant holds the pointer itself, so constData gives the address of a PGconn*, hence the
    // extra level in the cast. The type name is compared first because that cast checks nothing.
    const QVariant v = db.driver()->handle();
    // Qt names the type by its struct.
    if (v.isValid() && (qstrcmp(v.typeName(), "PGconn*") == 0 || qstrcmp(v.typeName(), "pg_conn*") == 0))
        return *static_cast<PGconn* const*>(v.constData());
    RaiseServerError(QStringLiteral("De databankverbinding is geen PostgreSQL-verbinding"));
}

TResult Run(pg_conn* conn, const QString& sql, const QList<std::optional<QByteArray>>& values)
{
    const QByteArray text = sql.toUtf8();
    // These pointers borrow the buffers of values, which outlive the call. A missing value becomes
    // a null pointer and so SQL NULL, while an empty QByteArray is sent as empty text. Values
    // travel as zero-terminated text, and values[0] fills $1.
    QList<const char*> pointers;
    for (const std::optional<QByteArray>& value : values)
        pointers << (value ? value->constData() : nullptr);
    return TResult(Pq().execParams(conn, text.constData(), int(values.size()), nullptr, pointers.constData(), nullptr,
                                nullptr, 0),
                   Pq().clear);
}

bool InTransaction(pg_conn* conn)
{
    // A failed transaction, a running command and a lost connection are not idle either, so they
    // also give true.
    return Pq().transactionStatus(conn) != PQTRANS_IDLE;
}

bool ColumnSource(const QSqlQuery& query, int column, unsigned* table, int* number)
{
    const QVariant v = query.result() ? query.result()->handle() : QVariant();
    if (!v.isValid() || (qstrcmp(v.typeName(), "PGresult*") != 0 && qstrcmp(v.typeName(), "pg_result*") != 0))
        return false;
    const PGresult* result = *static_cast<PGresult* const*>(v.constData());
    if (!result)
        return false;
    *table = Pq().ftable(result, column);
    *number = Pq().ftablecol(result, column);
    // A computed column such as count(*) has no source table, and a system column has a negative
    // number; both give false, with the outputs already written.
    return *table != InvalidOid && *number > 0;
}

bool Failed(const pg_result* result)
{
    // libpq can return no result at all, which counts as a fatal error. An empty statement is a
    // failure too, as its status is neither of the two accepted.
    const ExecStatusType status = result ? Pq().resultStatus(result) : PGRES_FATAL_ERROR;
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
}

QString ErrorText(const pg_result* result, pg_conn* conn)
{
    // The primary message leaves out the severity and detail lines. Without one, the connection's
    // last message is used, whose trailing newline trimmed removes.
    const char* primary = result ? Pq().resultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return QString::fromUtf8(primary ? primary : Pq().errorMessage(conn)).trimmed();
}

QList<TColumnOrigin> ColumnOrigins(const QSqlDatabase& db, const QString& sql)
{
    pg_conn* conn = Connection(db);
    // The unnamed statement: the next one replaces it.
    const TResult prepared(Pq().prepare(conn, "", sql.toUtf8().constData(), 0, nullptr), Pq().clear);
    if (Failed(prepared.get()))
        RaiseServerError(QStringLiteral("%s"), {ErrorText(prepared.get(), conn)});
    // Describing gives the result's columns without running the statement. It must come before the
    // lookups below, because Run uses the unnamed statement as well and replaces this one.
    const TResult described(Pq().describePrepared(conn, ""), Pq().clear);
    if (Failed(described.get()))
        RaiseServerError(QStringLiteral("%s"), {ErrorText(described.get(), conn)});
    // The names of the tables and columns, by the table's oid and the
    // column's number.
    QHash<Oid, QString> tables;
    QHash<QPair<Oid, int>, QString> columns;
    for (int i = 0; i < Pq().nfields(described.get()); ++i) {
        const Oid table = Pq().ftable(described.get(), i);
        // Each table is looked up once, however many of the result's columns come from it.
        if (table != InvalidOid && !tables.contains(table)) {
            const TResult names = Run(conn,
                                      QStringLiteral("SELECT c.relname, a.attnum, a.attname FROM pg_class c "
                                                     "JOIN pg_attribute a ON a.attrelid = c.oid WHERE c.oid = %1 AND a.attnum > 0")
                                          .arg(table));
            if (Failed(names.get()))
                RaiseServerError(QStringLiteral("%s"), {ErrorText(names.get(), conn)});
            for (int r = 0; r < Pq().ntuples(names.get()); ++r) {
                tables.insert(table, QString::fromUtf8(Pq().getvalue(names.get(), r, 0)));
                columns.insert({table, QByteArray(Pq().getvalue(names.get(), r, 1)).toInt()},
                               QString::fromUtf8(Pq().getvalue(names.get(), r, 2)));
            }
        }
    }
    QList<TColumnOrigin> origins;
    for (int i = 0; i < Pq().nfields(described.get()); ++i) {
        TColumnOrigin origin;
        origin.Name = QString::fromUtf8(Pq().fname(described.get(), i));
        const Oid table = Pq().ftable(described.get(), i);
        // For SELECT a.x AS y, Name is y and Column is x. A computed column keeps Table and Column
        // empty.
        if (table != InvalidOid) {
            origin.Table = tables.value(table);
            origin.Column = columns.value({table, Pq().ftablecol(described.get(), i)});
        }
        origins << origin;
    }
    return origins;
}

} // namespace Pglink

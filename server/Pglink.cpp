#include "Pglink.h"

#include "comn/Qumoutils.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <libpq-fe.h>

using Qumoutils::RaiseServerError;

namespace Pglink {

pg_conn* Connection(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    // Qt names the type by its struct.
    if (v.isValid() && (qstrcmp(v.typeName(), "PGconn*") == 0 || qstrcmp(v.typeName(), "pg_conn*") == 0))
        return *static_cast<PGconn* const*>(v.constData());
    RaiseServerError(QStringLiteral("De databankverbinding is geen PostgreSQL-verbinding"));
}

TResult Run(pg_conn* conn, const QString& sql, const QList<std::optional<QByteArray>>& values)
{
    const QByteArray text = sql.toUtf8();
    QList<const char*> pointers;
    for (const std::optional<QByteArray>& value : values)
        pointers << (value ? value->constData() : nullptr);
    return TResult(PQexecParams(conn, text.constData(), int(values.size()), nullptr, pointers.constData(), nullptr,
                                nullptr, 0),
                   &PQclear);
}

bool InTransaction(pg_conn* conn)
{
    return PQtransactionStatus(conn) != PQTRANS_IDLE;
}

bool ColumnSource(const QSqlQuery& query, int column, unsigned* table, int* number)
{
    const QVariant v = query.result() ? query.result()->handle() : QVariant();
    if (!v.isValid() || (qstrcmp(v.typeName(), "PGresult*") != 0 && qstrcmp(v.typeName(), "pg_result*") != 0))
        return false;
    const PGresult* result = *static_cast<PGresult* const*>(v.constData());
    if (!result)
        return false;
    *table = PQftable(result, column);
    *number = PQftablecol(result, column);
    return *table != InvalidOid && *number > 0;
}

bool Failed(const pg_result* result)
{
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
}

QString ErrorText(const pg_result* result, pg_conn* conn)
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return QString::fromUtf8(primary ? primary : PQerrorMessage(conn)).trimmed();
}

QList<TColumnOrigin> ColumnOrigins(const QSqlDatabase& db, const QString& sql)
{
    pg_conn* conn = Connection(db);
    // The unnamed statement: the next one replaces it.
    const TResult prepared(PQprepare(conn, "", sql.toUtf8().constData(), 0, nullptr), &PQclear);
    if (Failed(prepared.get()))
        RaiseServerError(QStringLiteral("%s"), {ErrorText(prepared.get(), conn)});
    const TResult described(PQdescribePrepared(conn, ""), &PQclear);
    if (Failed(described.get()))
        RaiseServerError(QStringLiteral("%s"), {ErrorText(described.get(), conn)});
    // The names of the tables and columns, by the table's oid and the
    // column's number.
    QHash<Oid, QString> tables;
    QHash<QPair<Oid, int>, QString> columns;
    for (int i = 0; i < PQnfields(described.get()); ++i) {
        const Oid table = PQftable(described.get(), i);
        if (table != InvalidOid && !tables.contains(table)) {
            const TResult names = Run(conn,
                                      QStringLiteral("SELECT c.relname, a.attnum, a.attname FROM pg_class c "
                                                     "JOIN pg_attribute a ON a.attrelid = c.oid WHERE c.oid = %1 AND a.attnum > 0")
                                          .arg(table));
            if (Failed(names.get()))
                RaiseServerError(QStringLiteral("%s"), {ErrorText(names.get(), conn)});
            for (int r = 0; r < PQntuples(names.get()); ++r) {
                tables.insert(table, QString::fromUtf8(PQgetvalue(names.get(), r, 0)));
                columns.insert({table, QByteArray(PQgetvalue(names.get(), r, 1)).toInt()},
                               QString::fromUtf8(PQgetvalue(names.get(), r, 2)));
            }
        }
    }
    QList<TColumnOrigin> origins;
    for (int i = 0; i < PQnfields(described.get()); ++i) {
        TColumnOrigin origin;
        origin.Name = QString::fromUtf8(PQfname(described.get(), i));
        const Oid table = PQftable(described.get(), i);
        if (table != InvalidOid) {
            origin.Table = tables.value(table);
            origin.Column = columns.value({table, PQftablecol(described.get(), i)});
        }
        origins << origin;
    }
    return origins;
}

} // namespace Pglink

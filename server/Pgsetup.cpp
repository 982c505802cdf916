/*
 * Sets up a PostgreSQL cluster over one temporary Qt connection, whose libpq handle carries the
 * statements. The roles and the database are looked up in the system catalogs first and created
 * only when absent, so a repeated run adds just what is lacking. The login role comes first,
 * because the grant and the new database both name it. The steps share no transaction: when one
 * fails, the earlier ones stay made and the error goes to the caller.
 */
#include "Pgsetup.h"
#include "Pqapi.h"

#include "Pglink.h"

#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

using Qumoutils::RaiseServerError;

namespace {

// Names cannot be bound as parameters, so they are written into the statement. Quoting also keeps
// their case, which PostgreSQL would otherwise fold to lower case.
QString QuoteIdent(const QString& name)
{
    // An inner quote is doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// For values in statements such as ALTER ROLE, which take no bound parameters.
QString QuoteLiteral(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// Whether the query of one value gives a row.
bool Exists(pg_conn* conn, const QString& sql, const QString& name)
{
    const Pglink::TResult result = Pglink::Run(conn, sql, {name.toUtf8()});
    if (Pglink::Failed(result.get()))
        RaiseServerError(QStringLiteral("De databankserver: %s"), {Pglink::ErrorText(result.get(), conn)});
    // Only the number of rows counts; the selected value is not read.
    return Pq().ntuples(result.get()) > 0;
}

// The text in what leads the message, so the reader sees which step failed before the server's
// reason.
void Run(pg_conn* conn, const QString& sql, const QString& what)
{
    const Pglink::TResult result = Pglink::Run(conn, sql);
    if (Pglink::Failed(result.get()))
        RaiseServerError(QStringLiteral("%s: %s"), {what, Pglink::ErrorText(result.get(), conn)});
}

} // namespace

namespace Pgsetup {

QString FreeSelectRole(const QString& database)
{
    // A database school gives qumo_vrij_school. Roles belong to the whole cluster, so the
    // database's name keeps the readers of two databases apart.
    return QStringLiteral("qumo_vrij_") + database;
}

QStringList CreateRoleAndDatabase(const TPostgresSettings& admin, const TPostgresSettings& server, const QString& password)
{
    if (server.User.trimmed().isEmpty() || server.Database.trimmed().isEmpty())
        RaiseServerError(QStringLiteral("Geef de naam van de databank en van de gebruiker van de server"));
    const QString connection = QStringLiteral("qumo_pgsetup");
    QStringList made;
    {
        // The handle lives in a block of its own, because Qt wants no copy of it left when
        // removeDatabase is called by name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setHostName(admin.Host);
        if (admin.Port > 0)
            db.setPort(admin.Port);
        db.setUserName(admin.User);
        // A session needs a database that exists already, and the one asked for may still have to
        // be made.
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setConnectOptions(admin.Options);
        if (!db.open()) {
            const QString reason = db.lastError().databaseText().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
            // The reason is copied out above, since dropping the handle also drops its last error.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            RaiseServerError(QStringLiteral("Geen verbinding met de databankserver als beheerder: %s"), {reason});
        }
        try {
            pg_conn* conn = Pglink::Connection(db);
            Run(conn, QStringLiteral("SET client_min_messages = warning"), QStringLiteral("Databankinstelling"));
            const QString role = QuoteIdent(server.User);
            // The bound name is compared letter for letter, which agrees with the quoted name in
            // CREATE ROLE.
            if (!Exists(conn, QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"), server.User)) {
                Run(conn, QStringLiteral("CREATE ROLE %1 LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE").arg(role),
                    QStringLiteral("De rol %1 kan niet gemaakt worden").arg(server.User));
                made << QStringLiteral("rol %1").arg(server.User);
            }
            // An empty password leaves the role's present one alone; a given one is set again even
            // when the role existed.
            if (!password.isEmpty()) {
                // The verifier is computed here: the password itself never
                // reaches the server or its log.
                char* verifier = Pq().encryptPasswordConn(conn, password.toUtf8().constData(), server.User.toUtf8().constData(),
                                                       "scram-sha-256");
                // Null means failure; there is no result here, so the message is read from the
                // connection.
                if (!verifier)
                    RaiseServerError(QStringLiteral("Het wachtwoord kan niet versleuteld worden: %s"),
                                     {QString::fromUtf8(Pq().errorMessage(conn))});
                const QString sql = QStringLiteral("ALTER ROLE %1 PASSWORD %2").arg(role, QuoteLiteral(QString::fromUtf8(verifier)));
                // libpq allocated the verifier and must free it; the statement above already holds
                // its own copy.
                Pq().freemem(verifier);
                Run(conn, sql, QStringLiteral("Het wachtwoord van %1 kan niet gezet worden").arg(server.User));
                made << QStringLiteral("wachtwoord van %1").arg(server.User);
            }
            const QString reader = FreeSelectRole(server.Database);
            if (!Exists(conn, QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"), reader)) {
                Run(conn, QStringLiteral("CREATE ROLE %1 NOLOGIN NOINHERIT").arg(QuoteIdent(reader)),
                    QStringLiteral("De rol %1 kan niet gemaakt worden").arg(reader));
                made << QStringLiteral("rol %1").arg(reader);
            }
            // The server takes the reading role for free selects, and gives it
            // the tables it may read.
            Run(conn, QStringLiteral("GRANT %1 TO %2 WITH ADMIN OPTION").arg(QuoteIdent(reader), role),
                QStringLiteral("De rol %1 kan niet toegekend worden").arg(reader));
            if (!Exists(conn, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = $1"), server.Database)) {
                // PostgreSQL refuses CREATE DATABASE inside a transaction block. The template0
                // template allows an encoding other than that of template1.
                Run(conn,
                    QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0")
                        .arg(QuoteIdent(server.Database), role),
                    QStringLiteral("De databank %1 kan niet gemaakt worden").arg(server.Database));
                made << QStringLiteral("databank %1").arg(server.Database);
            }
        } catch (...) {
            // The same clean-up as on success, done before the exception travels on, so that the
            // connection's name is free for a next attempt.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return made;
}

} // namespace Pgsetup

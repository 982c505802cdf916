/*
 * Sets up a throwaway PostgreSQL server by running its command line tools, and opens databases on
 * it through Qt. The constructor works in steps: find the programs, clear away leftovers, make the
 * folder, run initdb, start the server. A step that fails leaves its reason in FError and returns,
 * with FStarted still false. Run carries out each command, as the user nobody when the test runs
 * as root, so FBin and FAsNobody must be set before its first use. Databases are made and dropped
 * over a short-lived administrative connection.
 */
#include "Pgcluster.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <pwd.h>
#include <csignal>
#include <cerrno>
#include <unistd.h>

namespace {

// initdb creates this role and both kinds of connection log in with it, so the three uses must
// agree.
const QString SuperUser = QStringLiteral("qumo");

// The newest PostgreSQL of the machine's packages.
QString FindBinFolder()
{
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, because as text "9" would come before "10" in descending order. A
    // folder name that is not a number counts as 0 and goes last.
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : std::as_const(versions)) {
        const QString bin = root.filePath(v + QStringLiteral("/bin"));
        // Both programs are needed later on, so a version folder that lacks either one is passed
        // over.
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return {};
}

} // namespace

// Needs FBin and FAsNobody, but not FDir, which the constructor has not made yet when it calls
// this.
void TPgCluster::RemoveAbandoned(const QString& base)
{
    // A test program that was killed leaves its server running and its
    // databases on the disk; the file "owner" names the program.
    const QDir folder(base);
    for (const QString& name : folder.entryList({QStringLiteral("qumo-pg-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = folder.filePath(name);
        QFile owner(dir + QStringLiteral("/owner"));
        if (!owner.open(QIODevice::ReadOnly))
            continue; // being made, or not ours
        bool ok = false;
        const pid_t pid = pid_t(owner.readAll().trimmed().toLongLong(&ok));
        owner.close();
        // Signal 0 only asks whether the process exists. Just ESRCH proves it is gone; EPERM, for
        // one, means it runs under another user, and then the folder stays. An owner file that is
        // empty or not a number is skipped as well.
        if (!ok || pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        // The server has to stop before its files go. The folder is passed as working directory
        // because Run would otherwise use FDir, which is still null here.
        if (QFile::exists(dir + QStringLiteral("/data/postmaster.pid")))
            Run({FBin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), dir + QStringLiteral("/data"),
                 QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
                nullptr, dir);
        QDir(dir).removeRecursively();
    }
}

TPgCluster::TPgCluster()
{
    FBin = FindBinFolder();
    if (FBin.isEmpty()) {
        FError = QStringLiteral("PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb)");
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        FError = QStringLiteral("Qt's PostgreSQL driver QPSQL is missing (package libqt6sql6-psql)");
        return;
    }
    FAsNobody = geteuid() == 0;
    // Under root the folder must be reachable for nobody: /tmp, whatever
    // TMPDIR says.
    const QString base = FAsNobody ? QStringLiteral("/tmp") : QDir::tempPath();
    // Runs before this program's own folder exists, so only folders of other runs are looked at.
    RemoveAbandoned(base);
    FDir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/qumo-pg-XXXXXX"));
    if (!FDir->isValid()) {
        FError = QStringLiteral("no temporary folder");
        return;
    }
    {
        // Written before initdb, so that a program killed during the slow steps can still be
        // recognised by the next run. Leaving the block closes the file, which flushes the pid.
        QFile owner(FDir->filePath(QStringLiteral("owner")));
        if (owner.open(QIODevice::WriteOnly))
            owner.write(QByteArray::number(qint64(getpid())));
    }
    // QTemporaryDir makes the folder accessible to its owner only, here root; initdb runs as
    // nobody and must be able to create "data" in it.
    if (FAsNobody) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(QFile::encodeName(FDir->path()).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            FError = QStringLiteral("running as root, and the folder cannot be given to the user nobody");
            return;
        }
    }
    const QString data = FDir->filePath(QStringLiteral("data"));
    QString output;
    // With "trust" the server asks for no password, and the connections made below set none. The
    // fixed locale keeps sorting and encoding independent of the machine's settings.
    if (!Run({FBin + QStringLiteral("/initdb"), QStringLiteral("-D"), data, QStringLiteral("-U"), SuperUser,
              QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")},
             &output)) {
        FError = QStringLiteral("initdb failed: ") + output;
        return;
    }
    // Only the socket in the private folder: no TCP port, no other user.
    // Nothing is kept for a crash or a standby, so the write-ahead log stays
    // small. Room for the load benchmark's two hundred connections.
    QString options = QStringLiteral("-c listen_addresses= -k %1 -c fsync=off -c unix_socket_permissions=0700 "
                                     "-c wal_level=minimal -c max_wal_senders=0 -c full_page_writes=off "
                                     "-c max_wal_size=64MB -c min_wal_size=32MB -c max_connections=300")
                          .arg(FDir->path());
    // As a school's server runs it (QUMO_PG_DURABLE, for the load
    // benchmark): every commit on disk, full pages written, and TCP on
    // loopback beside the socket.
    if (qEnvironmentVariableIntValue("QUMO_PG_DURABLE") != 0) {
        // Listening on port 0 lets the system pick a free port. The probe must be closed before
        // the server starts, or the server could not bind the same port.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            FError = QStringLiteral("no free port on loopback");
            return;
        }
        FTcpPort = probe.serverPort();
        probe.close();
        // These replacements look for the exact text of the options above, trailing space
        // included. When an option is reworded there without changing it here, the replacement
        // silently does nothing.
        options.replace(QStringLiteral("-c listen_addresses= "), QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 ").arg(FTcpPort));
        options.replace(QStringLiteral("-c fsync=off"), QStringLiteral("-c fsync=on"));
        options.replace(QStringLiteral("-c full_page_writes=off"), QStringLiteral("-c full_page_writes=on"));
        options.replace(QStringLiteral("-c max_wal_size=64MB"), QStringLiteral("-c max_wal_size=1GB"));
    }
    // With -w, pg_ctl returns only when the server accepts connections or 60 seconds have passed,
    // well within the 120 that Run allows.
    if (!Run({FBin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), data, QStringLiteral("-o"), options,
              QStringLiteral("-l"), FDir->filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
              QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")},
             &output)) {
        // The server writes its own reason to this log, while pg_ctl's output often says little
        // more than that starting failed.
        QFile log(FDir->filePath(QStringLiteral("server.log")));
        log.open(QIODevice::ReadOnly);
        FError = QStringLiteral("the server did not start: ") + output + QString::fromUtf8(log.readAll());
        return;
    }
    FStarted = true;
}

// The server stops in the destructor's body, before the members are destroyed and FDir deletes the
// folder under it. An immediate stop skips the final checkpoint, which is no loss for data about
// to be deleted.
TPgCluster::~TPgCluster()
{
    if (FStarted)
        Run({FBin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), FDir->filePath(QStringLiteral("data")),
             QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

QString TPgCluster::SocketFolder() const
{
    // libpq takes a host name that starts with a slash as the folder of a unix socket.
    return FDir ? FDir->path() : QString();
}

bool TPgCluster::Run(const QStringList& command, QString* output, const QString& workingFolder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The directory the test was started from may be closed to nobody, so commands run in the
    // cluster's folder. Without a workingFolder, FDir must exist.
    process.setWorkingDirectory(workingFolder.isEmpty() ? FDir->path() : workingFolder);
    // The "--" ends runuser's own options, so that a -D or -U further on reaches the PostgreSQL
    // program.
    if (FAsNobody)
        process.start(QStringLiteral("/usr/sbin/runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"),
                                                                       QStringLiteral("--")}
                                                               + command);
    else
        process.start(command.first(), command.mid(1));
    const bool done = process.waitForFinished(120000);
    // Filled in on failure too, since the constructor builds its error text from it.
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The outcome of the statement is not reported. When CREATE DATABASE fails, Open shows it by
// returning a connection that is not open.
void TPgCluster::ExecAsSuperUser(const QString& sql)
{
    // Shared by all clusters in the program, because Qt's connection names are global and adding a
    // name twice replaces the first connection.
    static QAtomicInt serial;
    const QString connection = QStringLiteral("pgcluster_admin_%1").arg(serial.fetchAndAddRelaxed(1));
    {
        // The block makes sure the connection object and its query are gone before removeDatabase,
        // which warns when a connection is still in use.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        admin.setHostName(SocketFolder());
        admin.setUserName(SuperUser);
        // A database cannot be dropped from a connection to itself, nor copied while others are
        // connected to it, so this connects to neither.
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (admin.open())
            QSqlQuery(admin).exec(sql);
        admin.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

void TPgCluster::Drop(const QString& database)
{
    // Takes the database's name, such as "school1", not the name of the connection. Without FORCE
    // the server refuses while someone is connected; a database that is already gone is no error.
    ExecAsSuperUser(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(database));
}

QSqlDatabase TPgCluster::Open(const QString& connectionName, const QString& copyOf)
{
    // The counter only goes up, so a name is not used again after Drop.
    const QString name = QStringLiteral("school%1").arg(++FDatabases);
    // A copy of the first database gives "CREATE DATABASE school2 ENCODING 'UTF8' TEMPLATE
    // school1". The name in copyOf is not quoted, so the server folds it to lower case.
    ExecAsSuperUser(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8'").arg(name)
                    + (copyOf.isEmpty() ? QString() : QStringLiteral(" TEMPLATE ") + copyOf));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(SocketFolder());
    db.setUserName(SuperUser);
    db.setDatabaseName(name);
    // The caller checks isOpen(). The connection stays registered under connectionName until the
    // caller removes it.
    db.open();
    return db;
}

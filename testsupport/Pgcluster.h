#pragma once
// A private PostgreSQL cluster for one test program: initdb into a
// temporary folder, the server listening only on a unix socket in that
// folder, stopped and removed when the object goes. PostgreSQL refuses to
// run as root, so under root (CI) the cluster belongs to the user "nobody".
//
//   TPgCluster cluster;
//   if (!cluster.Started())
//       GTEST_SKIP() << cluster.Error().toStdString();
//   QSqlDatabase db = cluster.Open(QStringLiteral("pg_school"));
//
// A cluster left behind by a killed program is stopped and removed when the
// next one starts. Never throws: check Started(). Error() says why it did not start (no
// PostgreSQL installed, no QPSQL driver, initdb or the server failed).

#include <QSqlDatabase>
#include <QString>

#include <memory>

class QTemporaryDir;

class TPgCluster
{
public:
    TPgCluster();
    ~TPgCluster();
    TPgCluster(const TPgCluster&) = delete;
    TPgCluster& operator=(const TPgCluster&) = delete;

    bool Started() const { return FStarted; }
    QString Error() const { return FError; }
    // The folder of the socket, as QPSQL's host name.
    QString SocketFolder() const;
    // The port on 127.0.0.1 when the cluster listens there too
    // (QUMO_PG_DURABLE), else 0.
    int TcpPort() const { return FTcpPort; }
    // Makes a new database, empty or a copy of the database named (which
    // must have no connection open), and opens a connection of that name
    // to it.
    QSqlDatabase Open(const QString& connectionName, const QString& copyOf = QString());
    // Drops a database Open made, ending the connections still open to it.
    void Drop(const QString& database);

    // Stops and removes the clusters under base whose test program is gone
    // (killed before it could stop its own); each cluster made here names
    // its program in the file "owner".
    void RemoveAbandoned(const QString& base);

private:
    // One statement on the cluster's own database "postgres", as its
    // superuser (making and dropping databases).
    void ExecAsSuperUser(const QString& sql);
    bool Run(const QStringList& command, QString* output = nullptr, const QString& workingFolder = QString());

    std::unique_ptr<QTemporaryDir> FDir;
    QString FBin;
    bool FAsNobody = false;
    bool FStarted = false;
    QString FError;
    int FDatabases = 0;
    int FTcpPort = 0;
};

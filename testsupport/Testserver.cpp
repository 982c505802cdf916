#include "Testserver.h"

#include "Pgcluster.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <mutex>

const QString TTestServer::AdminName = QStringLiteral("beheerder");
const QString TTestServer::AdminPassword = QStringLiteral("Beheer-2025!");

namespace Testsupport {

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "qumotests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

bool TestOnPostgres()
{
    return qEnvironmentVariableIntValue("QUMO_TEST_POSTGRES") != 0;
}

namespace {

// The cluster of the test program, with a template database of the demo
// school made once.
struct TPostgresTemplates
{
    std::unique_ptr<TPgCluster> Cluster;
    QString DemoSchool;

    TPostgresSettings Settings(const QString& database) const
    {
        TPostgresSettings settings;
        settings.Host = Cluster->TcpPort() > 0 ? QStringLiteral("127.0.0.1") : Cluster->SocketFolder();
        settings.Port = Cluster->TcpPort();
        settings.Database = database;
        settings.User = QStringLiteral("qumo");
        return settings;
    }

    // A new database, empty or a copy of the one named.
    QString Copy(const QString& from)
    {
        const QString connection = QStringLiteral("testsupport_make");
        QString name;
        {
            QSqlDatabase db = Cluster->Open(connection, from);
            name = db.isOpen() ? db.databaseName() : QString();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return name;
    }
};

TPostgresTemplates& Templates()
{
    static TPostgresTemplates templates;
    if (!templates.Cluster) {
        EnsureApplication();
        templates.Cluster = std::make_unique<TPgCluster>();
        if (templates.Cluster->Started())
            templates.DemoSchool = templates.Copy(QString());
        if (!templates.DemoSchool.isEmpty())
            TEmbeddedServer(templates.Settings(templates.DemoSchool)).CreateDemoSchool();
    }
    return templates;
}

// A database file with the demo school and the administrator, made once per
// test program; a test server on a new file starts from a copy of it (the
// schema and the demo rows take seconds to write, a copy a few
// milliseconds). Empty when it could not be made.
QString DemoSchoolFile()
{
    static std::mutex lock;
    static std::unique_ptr<QTemporaryDir> folder;
    static QString file;
    std::lock_guard guard(lock);
    if (folder)
        return file;
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return file;
    const QString path = folder->filePath(QStringLiteral("demo.db"));
    {
        TEmbeddedServer server(path);
        server.SetPasswordIterations(1000);
        if (!server.HasUsers())
            server.CreateUser(TTestServer::AdminName, TTestServer::AdminPassword, true);
        server.CreateDemoSchool();
    }
    file = path;
    return file;
}

// A copy of the demo school's file (and of its log of writes, where one is
// left) at a path where no database is yet; false when there is one there
// or the copy failed (the server then makes its database itself).
bool CopyDemoSchoolFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return false;
    const QString demo = DemoSchoolFile();
    if (demo.isEmpty())
        return false;
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        if (!QFileInfo::exists(demo + suffix))
            continue;
        if (!QFile::copy(demo + suffix, path + suffix)) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-wal"));
            return false;
        }
    }
    return true;
}

} // namespace

TPostgresSettings NewPostgresDatabase(bool demoSchool, QString* error)
{
    TPostgresTemplates& templates = Templates();
    *error = templates.Cluster->Error();
    if (!templates.Cluster->Started() || templates.DemoSchool.isEmpty())
        return {};
    const QString copy = templates.Copy(demoSchool ? templates.DemoSchool : QString());
    if (copy.isEmpty())
        *error = QStringLiteral("the database could not be made");
    return copy.isEmpty() ? TPostgresSettings{} : templates.Settings(copy);
}

void DropPostgresDatabase(const QString& database)
{
    TPostgresTemplates& templates = Templates();
    if (templates.Cluster->Started())
        templates.Cluster->Drop(database);
}

} // namespace Testsupport

TTestServer::TTestServer(const QString& databasePath, bool demoSchool)
{
    Testsupport::EnsureApplication();
    if (databasePath == QLatin1String(":memory:") && Testsupport::TestOnPostgres()) {
        QString error;
        const TPostgresSettings database = Testsupport::NewPostgresDatabase(demoSchool, &error);
        if (database.Database.isEmpty())
            Qumoutils::RaiseQumoError(QStringLiteral("Testserver: geen PostgreSQL: %s"), {error});
        FServer = std::make_unique<TEmbeddedServer>(database);
        FPostgresDatabase = database.Database;
        // The copy has the demo school already.
        demoSchool = false;
    } else {
        if (demoSchool && databasePath != QLatin1String(":memory:"))
            Testsupport::CopyDemoSchoolFile(databasePath);
        FServer = std::make_unique<TEmbeddedServer>(databasePath);
    }
    // Test programs sign in thousands of times; the standard count of hash
    // rounds is the server's own test.
    FServer->SetPasswordIterations(1000);
    // An in-memory demo school is made once per test program; every further
    // test server starts from its image (the same rows, the administrator
    // included), which takes a fraction of the time.
    static std::mutex imageLock;
    static std::shared_ptr<const TEmbeddedServer::TDatabaseImage> demoImage;
    const bool fromImage = demoSchool && databasePath == QLatin1String(":memory:") && FPostgresDatabase.isEmpty();
    std::shared_ptr<const TEmbeddedServer::TDatabaseImage> image;
    if (fromImage) {
        std::lock_guard guard(imageLock);
        image = demoImage;
    }
    if (!image || !FServer->RestoreImage(*image)) {
        if (!FServer->HasUsers())
            FServer->CreateUser(AdminName, AdminPassword, true);
        if (demoSchool)
            FServer->CreateDemoSchool();
        if (fromImage) {
            std::lock_guard guard(imageLock);
            if (!demoImage)
                demoImage = FServer->TakeImage();
        }
    }
    FSession = FServer->NewSession();
    FConnection = std::make_shared<TCustomQumoConnection>(FSession);
    if (!FConnection->Login(AdminName, AdminPassword))
        Qumoutils::RaiseQumoError(QStringLiteral("Testserver: de beheerder kan niet aanmelden: %s"),
                                  {FConnection->LoginMessage()});
}

TTestServer::~TTestServer()
{
    if (FIsDefault && Connection::Default() == FConnection)
        Connection::SetDefault(nullptr);
    // Rows cached for this server's sessions are of no use to the next test.
    TQumoCachedClientDataSet::ClearCaches();
    if (!FPostgresDatabase.isEmpty()) {
        FConnection.reset();
        FSession.reset();
        FServer.reset();
        Testsupport::DropPostgresDatabase(FPostgresDatabase);
    }
}

void TTestServer::MakeDefault()
{
    Connection::SetDefault(FConnection);
    FIsDefault = true;
}

void TTestServer::ClearGemeenten()
{
    for (const char* sql : {"UPDATE LEERLINGADRES SET LA_GEMEENTE_FK = NULL",
                            "UPDATE PERSONEELADRES SET PA_GEMEENTE_FK = NULL",
                            "UPDATE LEERLING SET LL_GEBOORTEGEMEENTE_FK = NULL",
                            "UPDATE PERSONEEL SET PS_GEBOORTEGEMEENTE_FK = NULL",
                            "UPDATE SCHOOL SET SC_GEMEENTE_FK = NULL",
                            "UPDATE VESTIGINGSPLAATS SET VP_GEMEENTE_FK = NULL",
                            "UPDATE CAMPUS SET CA_GEMEENTE_FK = NULL", "UPDATE GEBOUW SET GB_GEMEENTE_FK = NULL",
                            "UPDATE SCHOLENGEMEENSCHAP SET SG_GEMEENTE_FK = NULL",
                            "UPDATE SCHOLENGEMEENSCHAPCONTACT SET GC_GEMEENTE_FK = NULL",
                            "UPDATE INRICHTENDEMACHTCONTACT SET MC_GEMEENTE_FK = NULL",
                            "UPDATE INSTELLINGCONTACT SET IC_GEMEENTE_FK = NULL", "UPDATE BEDRIJF SET BD_GEMEENTE_FK = NULL",
                            "UPDATE LEERLINGPROBAFW SET LP_LPVERANTWGEMEENTE_FK = NULL, "
                            "LP_LPVERANTWGEMEENTE2_FK = NULL",
                            "DELETE FROM GEMEENTE"})
        FSession->Exec(QString::fromLatin1(sql));
}

QString TTestServer::UserPassword(const QString& name)
{
    return QStringLiteral("wachtwoord-") + name;
}

int TTestServer::CreateUser(const QString& name, const QList<std::pair<QString, int>>& rights)
{
    const int id = FServer->CreateUser(name, UserPassword(name), false);
    for (const auto& [key, bits] : rights)
        FServer->SetUserRights(name, key, bits);
    return id;
}

std::shared_ptr<TCustomQumoConnection> TTestServer::Login(const QString& name, const QString& password)
{
    std::shared_ptr<TEmbeddedSession> session = FServer->NewSession();
    auto connection = std::make_shared<TCustomQumoConnection>(session);
    if (!connection->Login(name, password))
        Qumoutils::RaiseQumoError(QStringLiteral("Testserver: %s kan niet aanmelden: %s"),
                                  {name, connection->LoginMessage()});
    return connection;
}

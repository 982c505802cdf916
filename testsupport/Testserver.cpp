#include "Testserver.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"

#include <QCoreApplication>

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

} // namespace Testsupport

TTestServer::TTestServer(const QString& databasePath, bool demoSchool)
{
    Testsupport::EnsureApplication();
    FServer = std::make_unique<TEmbeddedServer>(databasePath);
    // Test programs sign in thousands of times; the standard count of hash
    // rounds is the server's own test.
    FServer->SetPasswordIterations(1000);
    if (!FServer->HasUsers())
        FServer->CreateUser(AdminName, AdminPassword, true);
    if (demoSchool)
        FServer->CreateDemoSchool();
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

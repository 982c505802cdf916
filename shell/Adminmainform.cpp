#include "Adminmainform.h"

#include "Embeddedserver.h"
#include "school/Schooljobs.h"
#include "comn/Qumoutils.h"

#include <QFileInfo>
#include <QStringList>

namespace {

class TEmbeddedDatabase final : public IQumoDatabase
{
public:
    explicit TEmbeddedDatabase(const QString& path)
        : FServer(path)
    {
        Schooljobs::RegisterSchoolJobs(FServer);
    }

    bool HasUsers() override { return FServer.HasUsers(); }
    void CreateAdministrator(const QString& name, const QString& password) override
    {
        FServer.CreateUser(name, password, true);
    }
    bool CreateDemoSchool() override { return FServer.CreateDemoSchool(); }
    std::shared_ptr<IQumoAppServer> NewSession() override { return FServer.NewSession(); }

private:
    TEmbeddedServer FServer;
};

} // namespace

QString TQumoAdminSplashForm::SplashPictureName() const
{
    // No picture ships yet; the splash shows the product name.
    return {};
}

TQumoadminMainForm::TQumoadminMainForm(QWidget* parent)
    : TMDIMainForm(&Adminmainform::OpenDatabase, parent)
{
    for (const QString& path : Adminmainform::TopMenus())
        RegisterTopMenu(path);
}

namespace Adminmainform {

const QStringList& TopMenus()
{
    static const QStringList menus = {
        QStringLiteral("Schoolstructuur"),
        QStringLiteral("Leerlingen"),
        QStringLiteral("Rapporten"),
        QStringLiteral("Facturatie"),
        QStringLiteral("Personeel"),
        QStringLiteral("Cursisten"),
        QStringLiteral("Web Rapporten"),
        QStringLiteral("DKO"),
        QStringLiteral("HBO"),
        QStringLiteral("E&xtra|"),
        QStringLiteral("E&xtra|Beveiliging|&Gebruikers|Gebruikers|"),
        QStringLiteral("E&xtra|&Onderhoud server|"),
        QStringLiteral("E&xtra|&Officiële Tabellen"),
        QStringLiteral("E&xtra|CVO Gegevens"),
        QStringLiteral("E&xtra|DKO Gegevens"),
        QStringLiteral("E&xtra|Systeemgegevens|"),
        QStringLiteral("&Debug"),
        QStringLiteral("Ontspanning"),
    };
    return menus;
}

std::unique_ptr<IQumoDatabase> OpenDatabase(const TServerConfig& config)
{
    if (config.Kind == TServerConfig::skRemote)
        Qumoutils::RaiseClientError(QStringLiteral("Een applicatieserver op het netwerk wordt nog niet ondersteund; "
                                                   "kies de ingebouwde server."));
    return std::make_unique<TEmbeddedDatabase>(config.EffectiveDatabaseFile());
}

} // namespace Adminmainform

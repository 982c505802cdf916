#include "Adminmainform.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Embeddedserver.h"
#include "Iscolor.h"
#include "Regbasescreens.h"
#include "school/Schooljobs.h"
#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "db/Netappserver.h"
#include "rtl/Inifiles.h"
#include "script/Scriptexec.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QCloseEvent>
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

// The application server of the school on the network. Its administrator
// is made on the server (qumoserver --init-db), not by the first start here.
class TNetworkDatabase final : public IQumoDatabase
{
public:
    explicit TNetworkDatabase(const QString& address)
        : FAddress(address.trimmed())
    {
        if (!Netappserver::ParseAddress(FAddress, FOptions.Host, FOptions.Port))
            Qumoutils::RaiseClientError(QStringLiteral("Ongeldig adres van de applicatieserver: %s (geef host of host:poort)"),
                                        {FAddress});
        FOptions.Fingerprint = Serverconfigdialog::ReadServerFingerprint(FAddress);
        FOptions.ConfirmCertificate = [address = FAddress](const QString& fingerprint) {
            return Qumodlg::MessageDlg(
                       QStringLiteral("De applicatieserver %1 gebruikt een certificaat dat deze computer nog niet kent.\n\n"
                                      "Vingerafdruk (SHA-256):\n%2\n\n"
                                      "Vergelijk ze met wat de server bij het starten toont. Vertrouwt u deze server?")
                           .arg(address, fingerprint),
                       mtWarning, {mbYes, mbNo}, 0)
                == mrYes;
        };
        FOptions.RememberFingerprint = [address = FAddress](const QString& fingerprint) {
            Serverconfigdialog::WriteServerFingerprint(address, fingerprint);
        };
    }

    bool HasUsers() override { return true; }
    void CreateAdministrator(const QString&, const QString&) override
    {
        Qumoutils::RaiseClientError(QStringLiteral("De beheerder van een applicatieserver wordt op de server gemaakt "
                                                   "(qumoserver --init-db)"));
    }
    bool CreateDemoSchool() override { return false; }
    std::shared_ptr<IQumoAppServer> NewSession() override
    {
        auto server = std::make_shared<TNetworkAppServer>(FOptions);
        // Connecting now lets a server that cannot be reached lead to the
        // server configuration instead of a failing login.
        server->Connect();
        return server;
    }

private:
    QString FAddress;
    TNetworkServerOptions FOptions;
};

} // namespace

QString TQumoAdminSplashForm::SplashPictureName() const
{
    // No picture ships yet; the splash shows the product name.
    return {};
}

namespace {

const QString LocalSection = QStringLiteral("Global");
const QString ScannerKey = QStringLiteral("ScannerID");
// The number of steps a grade sheet, report or other script may take before
// it is stopped as a script without end; the engine's default when absent.
const QString ScriptStepsKey = QStringLiteral("ScriptStappen");

// The settings file of the application; nullptr while the application has
// no key yet (a tool that never named itself).
std::unique_ptr<TMemIniFile> SettingsFile()
{
    if (Mgrapp::ApplicationManager().ApplicationKey().isEmpty())
        return nullptr;
    return Cliconf::CreateIniFile(QString(), false);
}

} // namespace

TQumoadminMainForm::TQumoadminMainForm(QWidget* parent)
    : TMDIMainForm(&Adminmainform::OpenDatabase, parent)
    , FDataModule(std::make_unique<TQumoAdminDataModule>())
{
    for (const QString& path : Adminmainform::TopMenus())
        RegisterTopMenu(path);
    PlaceRapgenAction(QStringLiteral("E&xtra"));
    // The base screens and shared dialogs open by class name.
    Regbasescreens::RegisterBaseScreens(FormManager());
    // The user's menu holds the screens he may open, once his rights are known.
    OnFilterForm = [this](const TQumoFormDef& registration) {
        return !FDataModule->SessionActive() || FDataModule->MayOpen(registration.ClassName());
    };
    Qumodlg::RunAction([this] { LoadGeneralSettings(); });
}

TQumoadminMainForm::~TQumoadminMainForm() = default;

void TQumoadminMainForm::LoadGeneralSettings()
{
    const auto ini = SettingsFile();
    if (!ini)
        return;
    Adminprefs::ReadAdminMaps();
    Adminprefs::ReadAdminSettings(*ini);
    Adminprefs::FingerScannerID() = ini->ReadString(LocalSection, ScannerKey, Adminprefs::FingerScannerID());
    if (const qint64 steps = ini->ReadInt64(LocalSection, ScriptStepsKey, 0); steps > 0)
        TScriptExec::SetDefaultInstructionBudget(steps);
}

void TQumoadminMainForm::SaveGeneralSettings()
{
    const auto ini = SettingsFile();
    if (!ini)
        return;
    Adminprefs::WriteAdminSettings(*ini);
    ini->WriteString(LocalSection, ScannerKey, Adminprefs::FingerScannerID());
    ini->UpdateFile();
}

bool TQumoadminMainForm::DoLogin()
{
    if (!TMDIMainForm::DoLogin())
        return false;
    bool started = false;
    Qumodlg::RunAction([this, &started] {
        StartSession();
        started = true;
    });
    if (!started) {
        // Without its session the client cannot work: back to the login.
        TMDIMainForm::CloseSession();
        return false;
    }
    return true;
}

void TQumoadminMainForm::StartSession()
{
    TQumoAdminDataModule& dm = *FDataModule;
    dm.StartSession(QStringLiteral("Client=") + dm.CLientType());
    dm.LoadDBParams();
    dm.GetMyQumoWebsites();
    dm.InitInstColorCodes();
    // The workstation's own colours go over the server's.
    if (const auto ini = SettingsFile())
        Iscolor::ReadInstColors(*ini);
    // The menu again, now that the user's rights are known.
    const QList<TQumoMenuItem> menu = CreateUserMenu();
    FormManager().SetUserMenu(menu);
    ConstructMenu(FormManager().UserMenu());
}

void TQumoadminMainForm::CloseSession()
{
    TMDIMainForm::CloseSession();
    FDataModule->DoLogout();
}

void TQumoadminMainForm::closeEvent(QCloseEvent* event)
{
    TMDIMainForm::closeEvent(event);
    if (event->isAccepted())
        Qumodlg::RunAction([this] { SaveGeneralSettings(); });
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
        return std::make_unique<TNetworkDatabase>(config.ServerAddress);
    return std::make_unique<TEmbeddedDatabase>(config.EffectiveDatabaseFile());
}

} // namespace Adminmainform

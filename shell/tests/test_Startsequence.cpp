// The start of the program, offscreen: splash, the embedded database on a
// fresh data folder, the first start (administrator and demo school), the
// login, the main window with its top menus, and the pupils screen opened
// from its menu entry. The dialogs are driven through their controls, as a
// user would fill them in.

#include "Adminmainform.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "types/Qumoadmindbparams.h"
#include "Embeddedserver.h"
#include "Qumoservice.h"
#include "db/Netappserver.h"
#include "comn/Mgrapp.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Firststart.h"
#include "widgets/Formmanager.h"
#include "widgets/Logindialog.h"
#include "widgets/Mainform.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Serverconfigdialog.h"
#include "script/Scriptexec.h"
#include "widgets/Splash.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>

namespace {

// Acts on modal dialogs as they come up: each step waits for the dialog of
// its object name to be the active modal window, then fills it in.
class TDialogDriver
{
public:
    using TStep = std::function<void(QDialog& dialog)>;

    TDialogDriver()
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start();
    }

    void Then(const QString& dialogName, TStep step) { FSteps.append({dialogName, std::move(step)}); }
    bool Done() const { return FSteps.isEmpty(); }
    QStringList Seen() const { return FSeen; }

private:
    void Poll()
    {
        if (FSteps.isEmpty() || FBusy)
            return;
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->objectName() != FSteps.first().first)
            return;
        FBusy = true;
        const auto step = FSteps.takeFirst();
        FSeen.append(step.first);
        step.second(*dialog);
        FBusy = false;
    }

    QTimer FTimer;
    QList<QPair<QString, TStep>> FSteps;
    QStringList FSeen;
    bool FBusy = false;
};

template <class T>
T* Child(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << "no control " << name << " in " << parent.objectName().toStdString();
    return child;
}

void Type(QDialog& dialog, const char* name, const QString& text)
{
    if (auto* edit = Child<QLineEdit>(dialog, name))
        edit->setText(text);
}

void Click(QDialog& dialog, const char* name)
{
    if (auto* button = Child<QAbstractButton>(dialog, name))
        button->click();
}

QString Shown(QDialog& dialog, const char* name)
{
    auto* label = Child<QLabel>(dialog, name);
    return label && label->isVisible() ? label->text() : QString();
}

bool WaitFor(const std::function<bool()>& condition, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class StartSequenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfigDir.isValid());
        ASSERT_TRUE(FDataDir.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfigDir.path().toUtf8());
        qputenv("QUMO_DATA_DIR", FDataDir.path().toUtf8());
        FSavedApp = Mgrapp::ApplicationManager();
        TApplicationManager& app = Mgrapp::ApplicationManager();
        app.SetApplicationKey(QStringLiteral("CSQumoStartTest"));
        app.SetTitle(QStringLiteral("QUMO Administratie"));
        app.SetProductName(QStringLiteral("QUMO Administratie"));
        app.SetUsesAppServer(true);
    }

    void TearDown() override
    {
        FMain.reset();
        Basegui::StopSplash();
        FormManager().Clear();
        Connection::SetDefault(nullptr);
        Mgrapp::ApplicationManager() = FSavedApp;
        qunsetenv("QUMO_CONFIG_DIR");
        qunsetenv("QUMO_DATA_DIR");
    }

    // The program's start up to the main window shown; the first activation
    // (first start, login) follows in the event loop.
    void Start()
    {
        Basegui::StartSplash();
        ASSERT_NE(Basegui::CurrentSplash(), nullptr);
        Basegui::ShowSplashProgress(QStringLiteral("Modules laden"), 20);
        EXPECT_EQ(Basegui::CurrentSplash()->GetProgress(), QStringLiteral("Modules laden"));
        TQumoModule& module = FormManager().LoadModule(QStringLiteral("pupiladmin"));
        ASSERT_TRUE(module.IsLoaded()) << module.ErrorText().toStdString();
        // The program's own main window: its database, its top menus.
        FMain = std::make_unique<TQumoadminMainForm>();
        FMain->setWindowTitle(QStringLiteral("QUMO Administratie Client"));
        Basegui::StopSplash();
        FMain->show();
    }

    QTemporaryDir FConfigDir;
    QTemporaryDir FDataDir;
    TApplicationManager FSavedApp;
    TScriptedDialogs FDialogs;
    std::unique_ptr<TMDIMainForm> FMain;
};

TEST_F(StartSequenceTest, FirstStartLoginMenusAndPupilsScreen)
{
    TDialogDriver driver;
    QString firstStartProblem, loginProblem;
    driver.Then(QStringLiteral("FirstStartDialog"), [&](QDialog& dialog) {
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Type(dialog, "EDHerhaling", QStringLiteral("geheim-124"));
        Click(dialog, "BOK");
        firstStartProblem = Shown(dialog, "LMelding");
        Type(dialog, "EDHerhaling", QStringLiteral("geheim-123"));
        EXPECT_TRUE(Child<QCheckBox>(dialog, "CBDemoschool")->isChecked());
        Click(dialog, "BOK");
    });
    driver.Then(QStringLiteral("LoginDialog"), [&](QDialog& dialog) {
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Type(dialog, "EDWachtwoord", QStringLiteral("fout-wachtwoord"));
        Click(dialog, "BOK");
        loginProblem = Shown(dialog, "LMelding");
        EXPECT_TRUE(dialog.isVisible()) << "a refused login leaves the dialog open";
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Click(dialog, "BOK");
    });

    Start();
    EXPECT_EQ(Basegui::CurrentSplash(), nullptr) << "the splash is gone once the main window is up";
    EXPECT_FALSE(FMain->ConnectFailed());
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); })) << driver.Seen().join(',').toStdString();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(firstStartProblem, QStringLiteral("De twee wachtwoorden zijn niet gelijk."));
    EXPECT_FALSE(loginProblem.isEmpty()) << "the server's reason is shown";
    EXPECT_EQ(FMain->GetConnection()->UserName(), QStringLiteral("beheerder"));
    EXPECT_TRUE(FMain->GetConnection()->IsAdministrator());

    // The menu bar: Bestand, the top menus in registration order, the window list.
    EXPECT_EQ(FMain->MenuBarTitles(),
              (QStringList{QStringLiteral("&Bestand"), QStringLiteral("Schoolstructuur"), QStringLiteral("Leerlingen"),
                           QStringLiteral("Rapporten"), QStringLiteral("Facturatie"), QStringLiteral("Personeel"),
                           QStringLiteral("Cursisten"), QStringLiteral("Web Rapporten"), QStringLiteral("DKO"),
                           QStringLiteral("HBO"), QStringLiteral("E&xtra"), QStringLiteral("&Debug"),
                           QStringLiteral("Ontspanning"), QStringLiteral("&Vensters")}));
    // The preferences are reachable from the Bestand menu.
    QMenu* file = FMain->findChild<QMenu*>(QStringLiteral("MFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(std::any_of(file->actions().cbegin(), file->actions().cend(),
                            [](const QAction* a) { return a->objectName() == QLatin1String("AVoorkeuren"); }));
    QMenu* extra = FMain->FindMenu(QStringLiteral("E&xtra|"));
    ASSERT_NE(extra, nullptr);
    EXPECT_NE(FMain->FindMenu(QStringLiteral("E&xtra|&Onderhoud server")), nullptr);

    // The pupils screen sits under "Leerlingen" and opens from there.
    QAction* entry = FMain->FindScreenAction(QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Leerlingen overzicht"));
    EXPECT_TRUE(FMain->FindMenu(QStringLiteral("Leerlingen"))->actions().contains(entry));
    entry->trigger();
    TQumoForm* form = FMain->GetCurrentForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ClassName(), QStringLiteral("TLeerlingBrowseForm"));
    auto* grid = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
    ASSERT_NE(grid, nullptr);
    TQumoClientDataSet pupils(QStringLiteral("DSPLeerlingen"));
    pupils.Open();
    EXPECT_EQ(pupils.RecordCount(), 20) << "the demo school was created on the first start";
    EXPECT_EQ(grid->model()->rowCount(), pupils.RecordCount());
    const int naam = grid->ColumnByName(QStringLiteral("LL_NAAM"));
    ASSERT_GE(naam, 0);
    pupils.First();
    EXPECT_EQ(grid->model()->index(0, naam).data().toString(), pupils.FieldByName(QStringLiteral("LL_NAAM"))->AsString());

    // Opening it again brings the same window forward; the window list names it.
    entry->trigger();
    EXPECT_EQ(FMain->ChildForms().size(), 1);
    FMain->BuildWindowList();
    QMenu* windows = FMain->findChild<QMenu*>(QStringLiteral("MWindows"));
    ASSERT_NE(windows, nullptr);
    QStringList listed;
    for (QAction* action : windows->actions())
        listed.append(action->text());
    EXPECT_TRUE(listed.contains(QStringLiteral("Leerlingen overzicht"))) << listed.join('|').toStdString();

    // Logging out closes the screens and drops the user's menu.
    EXPECT_TRUE(FMain->CloseChildForms());
    FMain->CloseSession();
    EXPECT_FALSE(FMain->SessionActive());
    EXPECT_EQ(FMain->FindScreenAction(QStringLiteral("TLeerlingBrowseForm")), nullptr);
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(StartSequenceTest, SecondStartAsksOnlyForTheLogin)
{
    {
        TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    }
    TDialogDriver driver;
    driver.Then(QStringLiteral("LoginDialog"), [&](QDialog& dialog) {
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Click(dialog, "BOK");
    });
    Start();
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); }));
    EXPECT_EQ(driver.Seen(), QStringList{QStringLiteral("LoginDialog")});
}

TEST_F(StartSequenceTest, CancelledFirstStartCreatesNoUserAndClosesTheWindow)
{
    TDialogDriver driver;
    driver.Then(QStringLiteral("FirstStartDialog"), [&](QDialog& dialog) { Click(dialog, "BAnnuleren"); });
    Start();
    ASSERT_TRUE(WaitFor([&] { return FMain->FirstActivateDone() && !FMain->isVisible(); }));
    EXPECT_FALSE(FMain->SessionActive());
    ASSERT_NE(FMain->Database(), nullptr);
    EXPECT_FALSE(FMain->Database()->HasUsers()) << "no built-in administrator";
}

TEST_F(StartSequenceTest, FilterHookLeavesScreensOutOfTheUserMenu)
{
    {
        TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    }
    TDialogDriver driver;
    driver.Then(QStringLiteral("LoginDialog"), [&](QDialog& dialog) {
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Click(dialog, "BOK");
    });
    Start();
    FMain->OnFilterForm = [](const TQumoFormDef& def) { return def.ClassName() != QStringLiteral("TLeerlingBrowseForm"); };
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); }));
    EXPECT_EQ(FMain->FindScreenAction(QStringLiteral("TLeerlingBrowseForm")), nullptr);
}

TEST_F(StartSequenceTest, ANetworkServerIsTrustedOnceAndAnExpiredSessionLogsInAgain)
{
    // qumoserver on loopback over its own database, with the administrator.
    QTemporaryDir serverDir;
    ASSERT_TRUE(serverDir.isValid());
    TEmbeddedServer server(serverDir.filePath(QStringLiteral("school.db")));
    server.SetPasswordIterations(1000);
    server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    TServiceConfig config;
    config.Address = QStringLiteral("127.0.0.1");
    config.Port = 0;
    config.DataFolder = serverDir.path();
    TQumoService service(server, config);
    service.Start();
    const QString address = QStringLiteral("127.0.0.1:%1").arg(service.Port());
    TServerConfig serverConfig;
    serverConfig.Kind = TServerConfig::skRemote;
    serverConfig.ServerAddress = address;
    Serverconfigdialog::WriteServerConfig(serverConfig);

    // The first connection shows the certificate's fingerprint; the user trusts it.
    FDialogs.ExpectQuestion(mrYes, service.Fingerprint());
    const auto login = [&](QDialog& dialog) {
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Click(dialog, "BOK");
    };
    TDialogDriver driver;
    driver.Then(QStringLiteral("LoginDialog"), login);
    Start();
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); }));
    EXPECT_EQ(Serverconfigdialog::ReadServerFingerprint(address), service.Fingerprint());
    EXPECT_FALSE(FMain->GetConnection()->Server().GetProviderNames().isEmpty());

    // The server forgets the session; two calls meet it, the user is told
    // once and logs in again.
    server.NewSession()->Exec(QStringLiteral("UPDATE SERVERSESSIE SET SS_VERLOOPT = '2000-01-01T00:00:00.000'"));
    driver.Then(QStringLiteral("LoginDialog"), login);
    for (int call = 0; call < 2; ++call)
        EXPECT_THROW(FMain->GetConnection()->Server().GetServerDateTime(), ESessionExpired);
    ASSERT_TRUE(WaitFor([&] { return driver.Done() && FMain->SessionActive(); }));
    const QStringList told = FDialogs.Texts().filter(QStringLiteral("Uw sessie is verlopen"));
    EXPECT_EQ(told.size(), 1) << FDialogs.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FMain->GetConnection()->GetServerDatum(), QDate::currentDate());
    EXPECT_EQ(FDialogs.Verify(), "");
    FMain.reset();
}

TEST_F(StartSequenceTest, EachLoginStartsTheSessionAndTheSettingsAreKept)
{
    {
        TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
        ASSERT_TRUE(server.CreateDemoSchool());
        server.CreateUser(QStringLiteral("els"), QStringLiteral("wachtwoord-els"), false);
        server.SetUserRights(QStringLiteral("els"), QStringLiteral("TLeerlingBrowseForm"), 1);
        server.CreateUser(QStringLiteral("piet"), QStringLiteral("wachtwoord-piet"), false);
    }
    // The workstation's settings: a primary school, its own colour for the
    // secondary school, its own script budget.
    const qint64 scriptBudget = TScriptExec::DefaultInstructionBudget();
    {
        const auto ini = Cliconf::CreateIniFile(QString(), false);
        ini->WriteInteger(QStringLiteral("CSQumoAdmin"), QStringLiteral("TypeSchool"), 0);
        ini->WriteBool(QStringLiteral("CSQumoAdmin"), QStringLiteral("GebruikKlasGroepen"), false);
        ini->WriteInteger(QStringLiteral("InstKleuren"), QStringLiteral("Count"), 1);
        ini->WriteString(QStringLiteral("InstKleuren"), QStringLiteral("Kleur0"), QStringLiteral("2,255"));
        ini->WriteString(QStringLiteral("Global"), QStringLiteral("ScannerID"), QStringLiteral("scanner-1"));
        ini->WriteString(QStringLiteral("Global"), QStringLiteral("ScriptStappen"), QStringLiteral("5000000"));
        ini->UpdateFile();
    }
    const auto login = [](const QString& user) {
        return [user](QDialog& dialog) {
            Type(dialog, "EDGebruiker", user);
            Type(dialog, "EDWachtwoord", QStringLiteral("wachtwoord-") + user);
            Click(dialog, "BOK");
        };
    };
    TDialogDriver driver;
    driver.Then(QStringLiteral("LoginDialog"), login(QStringLiteral("els")));
    Start();
    auto* main = dynamic_cast<TQumoadminMainForm*>(FMain.get());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Adminprefs::TypeSchool(), tsBasisSchool) << "the preferences were read at start";
    EXPECT_FALSE(Adminprefs::ToonKlasGroepen());
    EXPECT_EQ(Adminprefs::FingerScannerID(), QStringLiteral("scanner-1"));
    EXPECT_EQ(TScriptExec::DefaultInstructionBudget(), 5000000) << "scripts run under the workstation's budget";
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); }));
    TQumoAdminDataModule* dm = main->DataModule();
    EXPECT_EQ(DMQumo(), dm);
    EXPECT_TRUE(dm->SessionActive());
    EXPECT_EQ(dm->GetUserName(), QStringLiteral("els"));
    EXPECT_TRUE(dm->AdminDBParams().LVSUseNiveau()) << "the database's options were read";
    EXPECT_EQ(dm->InstColorCount(), 3);
    EXPECT_EQ(Iscolor::GetISColorFromID(1), 12648447);
    EXPECT_EQ(Iscolor::GetISColorFromID(2), 255) << "the workstation's colour over the server's";
    EXPECT_NE(FMain->FindScreenAction(QStringLiteral("TLeerlingBrowseForm")), nullptr);

    // Another login: the session starts again, and a user who may not open
    // the pupils screen does not find it in his menu.
    driver.Then(QStringLiteral("LoginDialog"), login(QStringLiteral("piet")));
    FMain->Logout();
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive() && dm->GetUserName() == QLatin1String("piet"); }))
        << driver.Seen().join(',').toStdString();
    EXPECT_TRUE(dm->SessionActive());
    EXPECT_EQ(FMain->FindScreenAction(QStringLiteral("TLeerlingBrowseForm")), nullptr);

    // Closing the program ends the session and keeps the preferences.
    Adminprefs::VoorkeurInstelling() = 2;
    Adminprefs::FingerScannerID() = QStringLiteral("scanner-2");
    FMain->close();
    EXPECT_FALSE(dm->SessionActive());
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("CSQumoAdmin"), QStringLiteral("DefaultISID"), -1), 2);
    EXPECT_TRUE(ini->ValueExists(QStringLiteral("CSQumoAdmin"), QStringLiteral("GebruikSysteemDatumBijAanmelden")));
    EXPECT_EQ(ini->ReadString(QStringLiteral("Global"), QStringLiteral("ScannerID"), {}), QStringLiteral("scanner-2"));
    EXPECT_EQ(ini->ReadString(QStringLiteral("InstKleuren"), QStringLiteral("Kleur0"), {}), QStringLiteral("2,255"))
        << "entries are rewritten only when a colour was changed";
    Adminprefs::SetDefaultAdminPrefs();
    Adminprefs::VoorkeurInstelling() = -1;
    Adminprefs::TypeSchool() = tsSecundaireSchool;
    Adminprefs::GebruikKlasGroepen() = true;
    Adminprefs::FingerScannerID().clear();
    TScriptExec::SetDefaultInstructionBudget(scriptBudget);
}

TEST(FirstStartCheck, AdministratorChoices)
{
    struct Case
    {
        const char* name;
        const char* password;
        const char* repeated;
        const char* problem; // empty: accepted
    };
    const Case cases[] = {
        {"admin", "12345678", "12345678", ""},
        {"admin", "1234567", "1234567", "Het wachtwoord moet minstens 8 tekens lang zijn."},
        {"admin", "", "", "Het wachtwoord moet minstens 8 tekens lang zijn."},
        {"admin", "        ", "        ", "Het wachtwoord mag niet uit spaties alleen bestaan."},
        {"admin", "geheim-123", "geheim-12", "De twee wachtwoorden zijn niet gelijk."},
        {"admin", "Geheim-123", "geheim-123", "De twee wachtwoorden zijn niet gelijk."},
        {"  ", "geheim-123", "geheim-123", "Geef een gebruikersnaam in voor de beheerder."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Firststart::CheckAdministrator(QString::fromUtf8(c.name), QString::fromUtf8(c.password),
                                                 QString::fromUtf8(c.repeated)),
                  QString::fromUtf8(c.problem))
            << c.name << " / " << c.password << " / " << c.repeated;
}

} // namespace

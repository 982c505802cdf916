// The start of the program, offscreen: splash, the embedded database on a
// fresh data folder, the first start (administrator and demo school), the
// login, the main window with its top menus, and the pupils screen opened
// from its menu entry. The dialogs are driven through their controls, as a
// user would fill them in.

#include "Adminframes.h"
#include "Adminmainform.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Formasst.h"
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
#include "widgets/Modulesform.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Serverconfigdialog.h"
#include "report/Reportrender.h"
#include "script/Scriptexec.h"
#include "widgets/Splash.h"
#include "widgets/Dockform.h"
#include "widgets/Notifyevents.h"
#include "widgets/Ribbon.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumowall.h"
#include "db/Appserver.h"
#include "db/Datadictionary.h"
#include "docs/Mgrdocument.h"
#include "net/Jwtmgr.h"
#include "widgets/Dmqumo.h"

#include <QDir>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <functional>
#include <memory>

namespace {

// Acts on modal dialogs as they come up: each step waits for the dialog of
// its object name to be the active modal window, then fills it in.
class TDialogDriver
{
public:
    using TStep = std::function<void(QDialog& dialog)>;

    // A modal dialog blocks its caller in a nested event loop, but timers still fire there.
    // Polling every 5 ms therefore lets a test act on a dialog that was opened by the very call it
    // is waiting for.
    TDialogDriver()
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start();
    }

    // Steps run in the order they were added, and more can be added while the driver runs. Add a
    // step before the call that opens its dialog: a call such as Logout() returns after the dialog
    // has closed, and nothing else would answer it.
    void Then(const QString& dialogName, TStep step) { FSteps.append({dialogName, std::move(step)}); }
    // A step leaves the list before it runs, so this is already true while the last step is still
    // at work. Tests that need the outcome also wait for the session to be active.
    bool Done() const { return FSteps.isEmpty(); }
    // The names are those of the steps taken, in order. A dialog for which no step was waiting
    // does not appear here.
    QStringList Seen() const { return FSeen; }

private:
    // One tick handles at most one step. A dialog with another name than the first step expects is
    // left alone, so an unexpected dialog shows up as a wait that times out, not as a step run on
    // the wrong window.
    void Poll()
    {
        if (FSteps.isEmpty() || FBusy)
            return;
        // The cast gives null both when no modal window is active and when the active one is not a
        // QDialog. In both cases the step stays queued for the next tick.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->objectName() != FSteps.first().first)
            return;
        // A step may run the event loop itself, as the login step that calls WaitFor does, and the
        // timer then re-enters this method. The flag keeps the next step from starting inside the
        // current one.
        FBusy = true;
        // The step is moved out of the list before it is called, because the step, or what it sets
        // off, may change the list.
        const auto step = FSteps.takeFirst();
        FSeen.append(step.first);
        step.second(*dialog);
        FBusy = false;
    }

    QTimer FTimer;
    // Each pair holds the object name of the awaited dialog and the action for it. The front of
    // the list is the next to run.
    QList<QPair<QString, TStep>> FSteps;
    QStringList FSeen;
    bool FBusy = false;
};

// Finds a control by object name and type at any depth. A missing control is recorded as a failure
// without ending the test, and null comes back, so Type, Click and Shown test the pointer before
// they use it.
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

// The click is handled before this returns, so a test can read the dialog's answer on the next
// line. As in Qt generally, a disabled button ignores it.
void Click(QDialog& dialog, const char* name)
{
    if (auto* button = Child<QAbstractButton>(dialog, name))
        button->click();
}

// A hidden label counts as no message, so leftover text the user can't see doesn't pass for one.
QString Shown(QDialog& dialog, const char* name)
{
    auto* label = Child<QLabel>(dialog, name);
    return label && label->isVisible() ? label->text() : QString();
}

// Runs the event loop until the condition holds or the time is up. The condition is tested before
// the deadline, so one that comes true in the last pass still counts. A condition that is
// constantly false turns this into a pause that keeps handling events, and some tests use it that
// way.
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

// Each test gets fresh settings and data folders and its own application record. Start() brings
// the program up to the shown window and returns before the sign-in, which leaves room to set
// hooks. The tests then run the event loop until the session is active.
class StartSequenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfigDir.isValid());
        ASSERT_TRUE(FDataDir.isValid());
        // Both folders must be set before the window or an embedded server is made, since the
        // default database file and the settings file are looked up through them.
        qputenv("QUMO_CONFIG_DIR", FConfigDir.path().toUtf8());
        qputenv("QUMO_DATA_DIR", FDataDir.path().toUtf8());
        // The record is copied before it is changed, so TearDown can put back exactly what the
        // previous test left.
        FSavedApp = Mgrapp::ApplicationManager();
        TApplicationManager& app = Mgrapp::ApplicationManager();
        app.SetApplicationKey(QStringLiteral("CSQumoStartTest"));
        app.SetTitle(QStringLiteral("QUMO Administratie"));
        app.SetProductName(QStringLiteral("QUMO Administratie"));
        app.SetUsesAppServer(true);
    }

    void TearDown() override
    {
        // The window goes first, while the connection and the form manager it works with are still
        // there. The background opening, the splash and the loaded modules follow, and the folder
        // variables go last so that nothing above loses the test's folders.
        FMain.reset();
        Adminmainform::StopOpeningDatabase();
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
        // An assertion that fails in here ends this helper but not the test that called it.
        Basegui::StartSplash();
        ASSERT_NE(Basegui::CurrentSplash(), nullptr);
        Basegui::ShowSplashProgress(QStringLiteral("Verbinden met de server"), 60);
        EXPECT_EQ(Basegui::CurrentSplash()->GetProgress(), QStringLiteral("Verbinden met de server"));
        // As the program starts: the database opens in the background while
        // the window is made, and the modules wait for the first sign-in.
        Adminmainform::StartOpeningDatabase();
        // This call notes the modules without loading them: the lookup on the next line still
        // finds nothing. The first test checks that they are there after the sign-in.
        FormManager().LoadModulesAtLogin({QStringLiteral("pupiladmin")});
        EXPECT_EQ(FormManager().ModuleByName(QStringLiteral("pupiladmin")), nullptr);
        // The program's own main window: its database, its top menus.
        FMain = std::make_unique<TQumoadminMainForm>();
        FMain->setWindowTitle(QStringLiteral("QUMO Administratie Client"));
        // The splash goes before the window is shown, so the two are not on screen together.
        Basegui::StopSplash();
        FMain->show();
    }

    // The folders are declared before the window, and members are destroyed in reverse order, so
    // they outlast it even if TearDown did not reset it.
    QTemporaryDir FConfigDir;
    QTemporaryDir FDataDir;
    TApplicationManager FSavedApp;
    // Holds the scripted answers to questions and records the messages shown. An empty string from
    // Verify() means that what happened matches what was expected. Real dialogs with input fields
    // go through TDialogDriver instead.
    TScriptedDialogs FDialogs;
    // The pointer has the framework's type, but Start() puts a TQumoadminMainForm in it. Tests
    // that need the shell's own members cast it back.
    std::unique_ptr<TMDIMainForm> FMain;
};

// Follows a new installation from the first administrator to an opened screen. Each part builds on
// the one before: the demo school ticked in the first dialog supplies the photos and the 40 pupils
// checked later, and the sign-in supplies the modules and menus.
TEST_F(StartSequenceTest, FirstStartLoginMenusAndPupilsScreen)
{
    TDialogDriver driver;
    QString firstStartProblem, loginProblem;
    driver.Then(QStringLiteral("FirstStartDialog"), [&](QDialog& dialog) {
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        // The repetition differs from the password in its last digit, so the first OK must be
        // refused. The reason is read while the same dialog is still open, and the corrected
        // repetition then goes through.
        Type(dialog, "EDHerhaling", QStringLiteral("geheim-124"));
        Click(dialog, "BOK");
        firstStartProblem = Shown(dialog, "LMelding");
        Type(dialog, "EDHerhaling", QStringLiteral("geheim-123"));
        // The box is ticked by default and left alone, so accepting the dialog also creates the
        // demo school.
        EXPECT_TRUE(Child<QCheckBox>(dialog, "CBDemoschool")->isChecked());
        Click(dialog, "BOK");
    });
    driver.Then(QStringLiteral("LoginDialog"), [&](QDialog& dialog) {
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Type(dialog, "EDWachtwoord", QStringLiteral("fout-wachtwoord"));
        Click(dialog, "BOK");
        // The refusal is read between the two attempts, since the second one closes the dialog.
        loginProblem = Shown(dialog, "LMelding");
        EXPECT_TRUE(dialog.isVisible()) << "a refused login leaves the dialog open";
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Click(dialog, "BOK");
    });

    // The photo folder of this test's data folder.
    Adminprefs::FotoMap() = QDir(FDataDir.path()).filePath(QStringLiteral("Fotos")) + QLatin1Char('/');
    // The photo folder has to be known before this, because the demo school files its class photos
    // there during the first start.
    Start();
    EXPECT_EQ(Basegui::CurrentSplash(), nullptr) << "the splash is gone once the main window is up";
    EXPECT_FALSE(FMain->ConnectFailed());
    // Both dialogs appear while this wait runs the event loop. If it times out, the names printed
    // show how far the start came.
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); })) << driver.Seen().join(',').toStdString();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(firstStartProblem, QStringLiteral("De twee wachtwoorden zijn niet gelijk."));
    EXPECT_FALSE(loginProblem.isEmpty()) << "the server's reason is shown";
    // The demo school's class photos wait in the photo folder.
    const QDir fotos(Adminprefs::FotoMap() + QStringLiteral("DKO"));
    const QStringList klasfotos = fotos.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    // The size is asserted before first() and last() are used, as both need a list that is not
    // empty. Sorting by name makes the first photo predictable.
    ASSERT_EQ(klasfotos.size(), 10) << fotos.path().toStdString();
    EXPECT_EQ(klasfotos.first(), QStringLiteral("pianoklas01.jpg"));
    EXPECT_FALSE(QImage(fotos.filePath(klasfotos.last())).isNull());
    EXPECT_EQ(FMain->GetConnection()->UserName(), QStringLiteral("beheerder"));
    EXPECT_TRUE(FMain->GetConnection()->IsAdministrator());
    const TQumoModule* pupilsModule = FormManager().ModuleByName(QStringLiteral("pupiladmin"));
    ASSERT_NE(pupilsModule, nullptr) << "the sign-in loads the modules";
    EXPECT_TRUE(pupilsModule->IsLoaded()) << pupilsModule->ErrorText().toStdString();

    // The menu bar: Bestand, Bewerken, Record, Modules with the top menus in
    // registration order, the window list, Help.
    EXPECT_EQ(FMain->MenuBarTitles(),
              (QStringList{QStringLiteral("&Bestand"), QStringLiteral("B&ewerken"), QStringLiteral("&Record"),
                           QStringLiteral("&Modules"), QStringLiteral("&Vensters"), QStringLiteral("&Help")}));
    // Entries without a submenu, such as separators and plain commands, are left out, so the
    // comparison covers just the top menus and their order.
    QStringList tops;
    for (QAction* action : FMain->ModulesMenu()->actions())
        if (action->menu())
            tops.append(action->text());
    EXPECT_EQ(tops, (QStringList{QStringLiteral("Schoolstructuur"), QStringLiteral("Leerlingen"), QStringLiteral("Rapporten"),
                                 QStringLiteral("Facturatie"), QStringLiteral("Personeel"), QStringLiteral("Cursisten"),
                                 QStringLiteral("Web Rapporten"), QStringLiteral("DKO"), QStringLiteral("HBO"),
                                 QStringLiteral("E&xtra"), QStringLiteral("&Debug"), QStringLiteral("Ontspanning")}));
    EXPECT_TRUE(FMain->FindMenu(QStringLiteral("E&xtra"))->actions().contains(FMain->RapgenAction()));
    EXPECT_EQ(FMain->ModulesPopup()->actions(), FMain->ModulesMenu()->actions()) << "the ribbon's drop-down follows";
    // The preferences are reachable from the Bewerken menu.
    QMenu* edit = FMain->findChild<QMenu*>(QStringLiteral("MEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(std::any_of(edit->actions().cbegin(), edit->actions().cend(),
                            [](const QAction* a) { return a->objectName() == QLatin1String("AVoorkeuren"); }));
    // After the login the module navigator lists the user's screens.
    ASSERT_NE(FMain->FindModuleForm(), nullptr);
    EXPECT_TRUE(FMain->FindModuleForm()->Modules().contains(QStringLiteral("pupiladmin")))
        << FMain->FindModuleForm()->Modules().join(',').toStdString();
    // Its pages read as the modules call themselves, never a library name.
    const QStringList captions = FMain->FindModuleForm()->Captions();
    EXPECT_TRUE(captions.contains(QStringLiteral("Leerlingen"))) << captions.join(',').toStdString();
    // The loop compares module names with page captions one by one, so a module that falls back to
    // its library name is caught whichever it is.
    for (const QString& module : FMain->FindModuleForm()->Modules())
        EXPECT_FALSE(captions.contains(module)) << module.toStdString();
    QMenu* extra = FMain->FindMenu(QStringLiteral("E&xtra|"));
    ASSERT_NE(extra, nullptr);
    // FindMenu takes a path of captions joined by "|", written with their ampersands as the menus
    // carry them.
    EXPECT_NE(FMain->FindMenu(QStringLiteral("E&xtra|&Onderhoud server")), nullptr);

    // The list of all pupils sits under "Leerlingen" › "Steekkaarten" and
    // opens from there.
    QAction* entry = FMain->FindScreenAction(QStringLiteral("TLeerlingOverzichtForm"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Overzicht alle leerlingen"));
    ASSERT_NE(FMain->FindMenu(QStringLiteral("Leerlingen|Steekkaarten")), nullptr);
    EXPECT_TRUE(FMain->FindMenu(QStringLiteral("Leerlingen|Steekkaarten"))->actions().contains(entry));
    // Triggering the action opens the screen before it returns, so the current form can be asked
    // for at once.
    entry->trigger();
    TQumoForm* form = FMain->GetCurrentForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ClassName(), QStringLiteral("TLeerlingOverzichtForm"));
    auto* grid = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
    ASSERT_NE(grid, nullptr);
    // A second data set on the same provider gives an independent view of the list. The grid is
    // held against it in number of rows and in the name on the first row, so a different order
    // would also show.
    TQumoClientDataSet pupils(QStringLiteral("DSPSelectLeerling"));
    pupils.Open();
    EXPECT_EQ(pupils.RecordCount(), 40) << "the demo school (pupils and adult-education participants) was created on the first start";
    EXPECT_EQ(grid->model()->rowCount(), pupils.RecordCount());
    const int naam = grid->ColumnByName(QStringLiteral("LL_NAAM"));
    ASSERT_GE(naam, 0);
    pupils.First();
    EXPECT_EQ(grid->model()->index(0, naam).data().toString(), pupils.FieldByName(QStringLiteral("LL_NAAM"))->AsString());

    // Opening it again brings the same window forward; the window list names it.
    entry->trigger();
    // The count stays at 1, which shows that a screen that is already open is reused.
    EXPECT_EQ(FMain->ChildForms().size(), 1);
    FMain->BuildWindowList();
    QMenu* windows = FMain->findChild<QMenu*>(QStringLiteral("MWindows"));
    ASSERT_NE(windows, nullptr);
    QStringList listed;
    for (QAction* action : windows->actions())
        listed.append(action->text());
    EXPECT_TRUE(listed.contains(QStringLiteral("LL Steekkaart Overzicht alle leerlingen"))) << listed.join('|').toStdString();

    // The internship declarations follow the pupil file's institution list,
    // which opens with them.
    QAction* dimona = FMain->FindScreenAction(QStringLiteral("TDimonaLeerlingStagesForm"));
    ASSERT_NE(dimona, nullptr);
    EXPECT_EQ(dimona->text(), QStringLiteral("Dimona"));
    ASSERT_NE(FMain->FindMenu(QStringLiteral("Leerlingen|Stages")), nullptr);
    EXPECT_TRUE(FMain->FindMenu(QStringLiteral("Leerlingen|Stages"))->actions().contains(dimona));
    dimona->trigger();
    auto* stages = dynamic_cast<TQumoDBForm*>(FMain->GetCurrentForm());
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->Caption(), QStringLiteral("LL Stages Dimona"));
    ASSERT_NE(stages->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(stages->GetMasterBrowserForm()->ClassName(), QStringLiteral("TLLBrowseInstellingenForm"));
    EXPECT_NE(stages->MasterBrowserSource(), nullptr);
    // Three windows are open now: the list of all pupils, the declarations and the institution
    // list that came with them.
    EXPECT_EQ(FMain->ChildForms().size(), 3);

    // Logging out closes the screens and drops the user's menu.
    EXPECT_TRUE(FMain->CloseChildForms());
    // The screens are closed before the session, so each can still reach the server while it goes.
    // The menu entries depend on the user's rights and therefore go with the session.
    FMain->CloseSession();
    EXPECT_FALSE(FMain->SessionActive());
    EXPECT_EQ(FMain->FindScreenAction(QStringLiteral("TLeerlingOverzichtForm")), nullptr);
    EXPECT_EQ(FDialogs.Verify(), "");
}

// Because a user already exists, the first-start dialog must not come up. The driver has a step
// for the login alone, and the list of dialogs seen is compared as a whole.
TEST_F(StartSequenceTest, SecondStartAsksOnlyForTheLogin)
{
    {
        // The server lives in a block of its own so that the database file is released before
        // Start() opens it again. The last argument of CreateUser makes the user an administrator.
        TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    }
    TDialogDriver driver;
    bool drawnBehind = false;
    driver.Then(QStringLiteral("LoginDialog"), [&](QDialog& dialog) {
        // The login is drawn first; the main window behind it is drawn
        // again as soon as the login has been.
        drawnBehind = WaitFor([&] { return FMain->updatesEnabled(); });
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Click(dialog, "BOK");
    });
    Start();
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); }));
    EXPECT_EQ(driver.Seen(), QStringList{QStringLiteral("LoginDialog")});
    EXPECT_TRUE(drawnBehind);
    EXPECT_TRUE(FMain->updatesEnabled());
}

// Covers the user who gives up at the very first dialog: the window closes by itself and the
// database stays without users.
TEST_F(StartSequenceTest, CancelledFirstStartCreatesNoUserAndClosesTheWindow)
{
    TDialogDriver driver;
    driver.Then(QStringLiteral("FirstStartDialog"), [&](QDialog& dialog) { Click(dialog, "BAnnuleren"); });
    Start();
    // Both conditions are needed. The window is already visible when Start() returns, and its
    // activation is not finished until the cancelled dialog has been dealt with.
    ASSERT_TRUE(WaitFor([&] { return FMain->FirstActivateDone() && !FMain->isVisible(); }));
    EXPECT_FALSE(FMain->SessionActive());
    EXPECT_EQ(FMain->Database(), nullptr) << "closing drops the connection";
    // The same database file can be opened here because the window has let go of its own
    // connection, which the check above confirms.
    TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
    EXPECT_FALSE(server.HasUsers()) << "no built-in administrator";
}

TEST_F(StartSequenceTest, FilterHookLeavesScreensOutOfTheUserMenu)
{
    {
        TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    }
    TDialogDriver driver;
    driver.Then(QStringLiteral("LoginDialog"), [&](QDialog& dialog) {
        // The fields are filled in reverse order here, and the login does not depend on it.
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Click(dialog, "BOK");
    });
    Start();
    // The hook can still be set after Start(), because the sign-in that builds the user's menu
    // runs later, in the wait below. Set after that wait, it would come too late for this login.
    FMain->OnFilterForm = [](const TQumoFormDef& def) { return def.ClassName() != QStringLiteral("TLeerlingOverzichtForm"); };
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); }));
    EXPECT_EQ(FMain->FindScreenAction(QStringLiteral("TLeerlingOverzichtForm")), nullptr);
}

// Server and client run in one process but talk over a real loopback connection. The test covers
// the trust question on first contact, the remembered fingerprint, and the way back after the
// server drops the session.
TEST_F(StartSequenceTest, ANetworkServerIsTrustedOnceAndAnExpiredSessionLogsInAgain)
{
    // qumoserver on loopback over its own database, with the administrator.
    QTemporaryDir serverDir;
    ASSERT_TRUE(serverDir.isValid());
    TEmbeddedServer server(serverDir.filePath(QStringLiteral("school.db")));
    // Fewer hashing rounds keep the logins fast. The number is set before the user is created, so
    // the stored password is made with it.
    server.SetPasswordIterations(1000);
    server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    TServiceConfig config;
    config.Address = QStringLiteral("127.0.0.1");
    // Port 0 lets the system pick a free one, so parallel runs don't collide. The real number is
    // known once the service has started, and the address is built after that.
    config.Port = 0;
    config.DataFolder = serverDir.path();
    TQumoService service(server, config);
    service.Start();
    const QString address = QStringLiteral("127.0.0.1:%1").arg(service.Port());
    TServerConfig serverConfig;
    serverConfig.Kind = TServerConfig::skRemote;
    serverConfig.ServerAddress = address;
    // The choice of server is written to the settings file before Start(), which is where the main
    // window picks it up.
    Serverconfigdialog::WriteServerConfig(serverConfig);

    // The first connection shows the certificate's fingerprint; the user trusts it.
    FDialogs.ExpectQuestion(mrYes, service.Fingerprint());
    // The step is kept in a variable because it is queued twice: for the first login and for the
    // one after the session has expired.
    const auto login = [&](QDialog& dialog) {
        Type(dialog, "EDGebruiker", QStringLiteral("beheerder"));
        Type(dialog, "EDWachtwoord", QStringLiteral("geheim-123"));
        Click(dialog, "BOK");
    };
    TDialogDriver driver;
    driver.Then(QStringLiteral("LoginDialog"), login);
    Start();
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); }));
    // The fingerprint is stored per address, which is why the lookup needs the address with its
    // port.
    EXPECT_EQ(Serverconfigdialog::ReadServerFingerprint(address), service.Fingerprint());
    EXPECT_FALSE(FMain->GetConnection()->Server().GetProviderNames().isEmpty());

    // The server forgets the session; two calls meet it, the user is told
    // once and logs in again.
    server.NewSession()->Exec(QStringLiteral("UPDATE SERVERSESSIE SET SS_VERLOOPT = '2000-01-01T00:00:00.000'"));
    // The step must be waiting before the calls below, because an expired session brings the login
    // dialog up again.
    driver.Then(QStringLiteral("LoginDialog"), login);
    // Both calls must fail with the exception, yet one message and one login may follow. That
    // guards against a dialog for every request that meets the expired session.
    for (int call = 0; call < 2; ++call)
        EXPECT_THROW(FMain->GetConnection()->Server().GetServerDateTime(), ESessionExpired);
    ASSERT_TRUE(WaitFor([&] { return driver.Done() && FMain->SessionActive(); }));
    const QStringList told = FDialogs.Texts().filter(QStringLiteral("Uw sessie is verlopen"));
    EXPECT_EQ(told.size(), 1) << FDialogs.Texts().join(QLatin1Char('|')).toStdString();
    // A call that works again proves that the new session is in use, not merely that the dialog
    // was closed.
    EXPECT_EQ(FMain->GetConnection()->GetServerDatum(), QDate::currentDate());
    EXPECT_EQ(FDialogs.Verify(), "");
    // The service and the server are locals and disappear at the end of this body, before TearDown
    // runs. The window must let go of them first.
    FMain.reset();
}

// Two users with different rights follow each other in one window, with settings of the
// workstation laid over those of the server. Closing the window then writes the preferences back,
// and the file is read again to see what changed.
TEST_F(StartSequenceTest, EachLoginStartsTheSessionAndTheSettingsAreKept)
{
    {
        TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
        ASSERT_TRUE(server.CreateDemoSchool());
        server.CreateUser(QStringLiteral("els"), QStringLiteral("wachtwoord-els"), false);
        // The user els gets the right to open the pupils screen and piet gets none, which is the
        // difference the menu checks below rely on.
        server.SetUserRights(QStringLiteral("els"), QStringLiteral("TLeerlingOverzichtForm"), 1);
        server.CreateUser(QStringLiteral("piet"), QStringLiteral("wachtwoord-piet"), false);
    }
    // The workstation's settings: a primary school, its own colour for the
    // secondary school, its own script budget.
    const qint64 scriptBudget = TScriptExec::DefaultInstructionBudget();
    // These limits are process-wide defaults that reading the settings will replace. They are
    // remembered here and put back at the end, so later scripts and reports are not held to this
    // test's values.
    const qint64 scriptChars = TScriptExec::DefaultValueSizeLimit();
    const int reportPages = TReportRenderer::DefaultPageLimit();
    {
        // The settings are written before Start(), because the preferences are read while the
        // window is being made.
        const auto ini = Cliconf::CreateIniFile(QString(), false);
        ini->WriteInteger(QStringLiteral("CSQumoAdmin"), QStringLiteral("TypeSchool"), 0);
        ini->WriteBool(QStringLiteral("CSQumoAdmin"), QStringLiteral("GebruikKlasGroepen"), false);
        ini->WriteInteger(QStringLiteral("InstKleuren"), QStringLiteral("Count"), 1);
        // The entry pairs an institution with its colour: "2,255" gives institution 2 the colour
        // 255, as the colour check after the login confirms. Institution 1 has no entry and keeps
        // the server's colour.
        ini->WriteString(QStringLiteral("InstKleuren"), QStringLiteral("Kleur0"), QStringLiteral("2,255"));
        ini->WriteString(QStringLiteral("Global"), QStringLiteral("ScannerID"), QStringLiteral("scanner-1"));
        ini->WriteString(QStringLiteral("Global"), QStringLiteral("ScriptStappen"), QStringLiteral("5000000"));
        ini->WriteString(QStringLiteral("Global"), QStringLiteral("ScriptTekens"), QStringLiteral("1000000"));
        ini->WriteString(QStringLiteral("Global"), QStringLiteral("RapportPaginas"), QStringLiteral("25000"));
        ini->UpdateFile();
    }
    const auto login = [](const QString& user) {
        // The user name is captured by value because the step runs long after this call has
        // returned.
        return [user](QDialog& dialog) {
            Type(dialog, "EDGebruiker", user);
            // The passwords follow the names: "els" logs in with "wachtwoord-els", just as the
            // user was created above.
            Type(dialog, "EDWachtwoord", QStringLiteral("wachtwoord-") + user);
            Click(dialog, "BOK");
        };
    };
    TDialogDriver driver;
    driver.Then(QStringLiteral("LoginDialog"), login(QStringLiteral("els")));
    Start();
    auto* main = dynamic_cast<TQumoadminMainForm*>(FMain.get());
    ASSERT_NE(main, nullptr);
    // These checks come before the event loop runs, so they prove that the workstation's settings
    // do not wait for a login.
    EXPECT_EQ(Adminprefs::TypeSchool(), tsBasisSchool) << "the preferences were read at start";
    EXPECT_FALSE(Adminprefs::ToonKlasGroepen());
    EXPECT_EQ(Adminprefs::FingerScannerID(), QStringLiteral("scanner-1"));
    EXPECT_EQ(TScriptExec::DefaultInstructionBudget(), 5000000) << "scripts run under the workstation's budget";
    EXPECT_EQ(TScriptExec::DefaultValueSizeLimit(), 1000000) << "and its limit for one text";
    EXPECT_EQ(TReportRenderer::DefaultPageLimit(), 25000) << "reports under its page limit";
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive(); }));
    TQumoAdminDataModule* dm = main->DataModule();
    EXPECT_EQ(DMQumo(), dm);
    EXPECT_TRUE(dm->SessionActive());
    EXPECT_EQ(dm->GetUserName(), QStringLiteral("els"));
    EXPECT_TRUE(dm->AdminDBParams().LVSUseNiveau()) << "the database's options were read";
    EXPECT_EQ(dm->InstColorCount(), 7) << "the unknown institution and the demo's six";
    EXPECT_EQ(Iscolor::GetISColorFromID(1), 12648447);
    EXPECT_EQ(Iscolor::GetISColorFromID(2), 255) << "the workstation's colour over the server's";
    EXPECT_NE(FMain->FindScreenAction(QStringLiteral("TLeerlingOverzichtForm")), nullptr);

    // Another login: the session starts again, and a user who may not open
    // the pupils screen does not find it in his menu.
    driver.Then(QStringLiteral("LoginDialog"), login(QStringLiteral("piet")));
    // Logging out leads straight to the next login dialog, so the step for piet is queued before
    // it. The wait also looks at the name, since an active session alone could still be that of
    // els.
    FMain->Logout();
    ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive() && dm->GetUserName() == QLatin1String("piet"); }))
        << driver.Seen().join(',').toStdString();
    EXPECT_TRUE(dm->SessionActive());
    EXPECT_EQ(FMain->FindScreenAction(QStringLiteral("TLeerlingOverzichtForm")), nullptr);

    // Closing the program ends the session and keeps the preferences.
    Adminprefs::VoorkeurInstelling() = 2;
    Adminprefs::FingerScannerID() = QStringLiteral("scanner-2");
    FMain->close();
    EXPECT_FALSE(dm->SessionActive());
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("CSQumoAdmin"), QStringLiteral("DefaultISID"), -1), 2);
    EXPECT_TRUE(ini->ValueExists(QStringLiteral("CSQumoAdmin"), QStringLiteral("GebruikSysteemDatumBijAanmelden")));
    EXPECT_EQ(ini->ReadString(QStringLiteral("Global"), QStringLiteral("ScannerID"), {}), QStringLiteral("scanner-2"));
    // The colour entry comes back exactly as it was written at the top of the test.
    EXPECT_EQ(ini->ReadString(QStringLiteral("InstKleuren"), QStringLiteral("Kleur0"), {}), QStringLiteral("2,255"))
        << "entries are rewritten only when a colour was changed";
    // The window is closed, but the preferences, script limits and page limit belong to the
    // process and have to be put back one by one.
    Adminprefs::SetDefaultAdminPrefs();
    Adminprefs::VoorkeurInstelling() = -1;
    Adminprefs::TypeSchool() = tsSecundaireSchool;
    Adminprefs::GebruikKlasGroepen() = true;
    Adminprefs::FingerScannerID().clear();
    TScriptExec::SetDefaultInstructionBudget(scriptBudget);
    TScriptExec::SetDefaultValueSizeLimit(scriptChars);
    TReportRenderer::SetDefaultPageLimit(reportPages);
}

// Goes through the rules for the first administrator without a dialog. An empty answer means
// accepted; anything else is the text the user sees.
TEST(FirstStartCheck, AdministratorChoices)
{
    struct Case
    {
        const char* name;
        const char* password;
        const char* repeated;
        const char* problem; // empty: accepted
    };
    // The rows sit on the edges of the rules. Eight characters pass and seven do not; eight spaces
    // are long enough but are refused as blank; a repetition that differs only in a capital counts
    // as different. The last row has a good password and a name of spaces alone.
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

// --- the start order

TEST(StartOrder, TheSplashGoesBeforeTheHintPauseAlsoWhenTheWindowFails)
{
    // A pause of 0 serves as a marker. While the window is being made it must still be 0 with the
    // splash up; afterwards the splash is gone and the pause is 7500.
    Basegui::SetHintHidePause(0);
    bool splashDuring = false;
    std::unique_ptr<QWidget> window(Adminframes::StartMainForm([&] {
        splashDuring = Basegui::CurrentSplash() != nullptr && Basegui::HintHidePause() == 0;
        return new QWidget;
    }));
    EXPECT_TRUE(splashDuring);
    EXPECT_EQ(Basegui::CurrentSplash(), nullptr);
    EXPECT_EQ(Basegui::HintHidePause(), 7500);
    EXPECT_EQ(qApp->property("HelpFile").toString(), QStringLiteral("Referentie.hlp"));

    Basegui::SetHintHidePause(0);
    // The exception from the window's maker must reach the caller unchanged. The splash is cleaned
    // up on the way, while the pause keeps its 0 because the steps after the window are not
    // reached.
    EXPECT_THROW(Adminframes::StartMainForm([]() -> QWidget* { throw std::runtime_error("kapot"); }), std::runtime_error);
    EXPECT_EQ(Basegui::CurrentSplash(), nullptr) << "the splash goes also when the window fails";
    EXPECT_EQ(Basegui::HintHidePause(), 0) << "nothing after the failed window runs";
}

TEST(StartOrder, TheSplashShowsThePictureReadAhead)
{
    // The splash is made through a replaceable maker. The test puts the program's own form there
    // and clears it at the end, so later tests go back to the default.
    Basegui::SplashFormClass() = [] { return new TQumoAdminSplashForm; };
    // The picture is read before the splash is started. The second splash further down starts
    // without this call and must show a picture of the same size.
    Basegui::PreloadSplashPicture(TQumoAdminSplashForm::PictureName());
    Basegui::StartSplash();
    ASSERT_NE(Basegui::CurrentSplash(), nullptr);
    const auto* picture = Basegui::CurrentSplash()->findChild<QLabel*>(QStringLiteral("ISplash"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(762, 473));
    Basegui::StopSplash();
    // A second splash reads the picture itself.
    Basegui::StartSplash();
    EXPECT_EQ(Basegui::CurrentSplash()->findChild<QLabel*>(QStringLiteral("ISplash"))->pixmap().size(), QSize(762, 473));
    Basegui::StopSplash();
    Basegui::SplashFormClass() = nullptr;
}

TEST(StartOrder, TheProgramsUnitsRegisterTheirPieces)
{
    // Registering the units is what connects the pieces checked below: the type of a new dock
    // form, the token consumer and the screen filter for the document cabinet.
    Adminframes::InitUnits();
    std::unique_ptr<TQumoDockForm> dock(Mgrdock::NewDockForm(nullptr));
    EXPECT_NE(dynamic_cast<TQumoDBDockForm*>(dock.get()), nullptr);
    EXPECT_TRUE(Jwtmgr::JwtMgr().HasConsumer(QStringLiteral("csqumoadmin")));
    // The same key is spelled with different capitals on the two sides, so this checks both that
    // the filter is connected and that it ignores case.
    EXPECT_EQ(Mgrdocument::GetSchermFilterForKast(QStringLiteral("leerlingbegeleiding")),
              Adminmainform::KastSchermFilter(QStringLiteral("LeerlingBegeleiding")));
    // The filter is a process-wide hook, so it is taken off again for the tests that follow.
    Mgrdocument::SetSchermFilterForKast(nullptr);
}

TEST(KastSchermFilter, PerScreenKeyWithoutRegardToCase)
{
    // The condition leaves out every screen whose description starts with "Website", except the
    // one named after it. The filter for interventions has the same form with another exception.
    const QString begeleiding =
        QStringLiteral("((not (S_Omschrijving like 'Website%')) or (S_Omschrijving = 'Website LVS overzicht begeleidingen'))");
    const QString interventie =
        QStringLiteral("((not (S_Omschrijving like 'Website%')) or (S_Omschrijving = 'Website LVS Overzicht interventies'))");
    // The key must match in full, apart from capitals. "LeerlingBegeleidingen" is two letters too
    // long and gets no filter, the same as an empty key.
    const std::pair<const char*, QString> cases[] = {
        {"LeerlingBegeleiding", begeleiding}, {"leerlingbegeleiding", begeleiding}, {"LEERLINGBEGELEIDING", begeleiding},
        {"LeerlingInterventie", interventie}, {"leerlinginterventie", interventie}, {"LeerlingMedisch", QString()},
        {"", QString()}, {"LeerlingBegeleidingen", QString()}};
    for (const auto& [key, filter] : cases)
        EXPECT_EQ(Adminmainform::KastSchermFilter(QString::fromLatin1(key)), filter) << key;
}

// First the program starts without a reachable server and must stay usable for setting one up.
// Then the built-in database is chosen in the configuration dialog, which connects but leaves the
// login to the user.
TEST_F(StartSequenceTest, NoServerGivesTheWindowAndTheConfigurationButNoLogin)
{
    TServerConfig unreachable;
    unreachable.Kind = TServerConfig::skRemote;
    // The address contains a space and port 0, so the connection fails without depending on the
    // network the test runs in.
    unreachable.ServerAddress = QStringLiteral("geen adres:0");
    Serverconfigdialog::WriteServerConfig(unreachable);
    TDialogDriver driver;
    driver.Then(QStringLiteral("ServerConfigDialog"), [](QDialog& dialog) { Click(dialog, "BAnnuleren"); });
    Start();
    EXPECT_TRUE(FMain->ConnectFailed());
    ASSERT_TRUE(WaitFor([&] { return FMain->FirstActivateDone() && driver.Done(); }));
    EXPECT_TRUE(FMain->isVisible());
    EXPECT_TRUE(FMain->ConnectFailed());
    EXPECT_FALSE(FMain->SessionActive());
    // Without a connection there is nothing to log in to, so that action is off, while the server
    // configuration stays on as the way out.
    EXPECT_FALSE(FMain->LoginAction()->isEnabled());
    EXPECT_TRUE(FMain->ServerConfigAction()->isEnabled());

    // "Connectie met Server" later connects, and does not log in by itself.
    {
        // The database is given a user before the switch, so that the first-start dialog has no
        // reason to appear.
        TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    }
    driver.Then(QStringLiteral("ServerConfigDialog"), [](QDialog& dialog) {
        Child<QAbstractButton>(dialog, "RBIngebouwd")->click();
        Click(dialog, "BOK");
    });
    FMain->ServerConfigAction()->trigger();
    // The dialog runs inside the triggered action, so its step is finished when the trigger
    // returns and no wait is needed.
    EXPECT_TRUE(driver.Done());
    EXPECT_FALSE(FMain->ConnectFailed());
    EXPECT_TRUE(FMain->GetConnected());
    // Gives a login that might have been queued the chance to start, so that the check after it
    // means something.
    QApplication::processEvents();
    EXPECT_FALSE(FMain->SessionActive());
    EXPECT_EQ(driver.Seen(), (QStringList{QStringLiteral("ServerConfigDialog"), QStringLiteral("ServerConfigDialog")}));
    EXPECT_TRUE(FMain->LoginAction()->isEnabled());
}

namespace {

// A screen that refuses to close while Refuse is set.
class TRefusingForm : public TQumoForm
{
public:
    bool Refuse = true;
    // Counts how often the window was asked, which tells a close that stopped earlier from one
    // that this window refused.
    int Asked = 0;

protected:
    // Asking is counted on refusal and on consent alike. While Refuse is set, one such window is
    // enough to keep the program open.
    bool CanClose() override
    {
        ++Asked;
        return !Refuse;
    }
};

// Makes a login step for the given user. Both strings are captured by value, since the driver runs
// the step after this call has returned.
const auto LoginAs = [](const QString& user, const QString& password) {
    return [user, password](QDialog& dialog) {
        Type(dialog, "EDGebruiker", user);
        Type(dialog, "EDWachtwoord", password);
        Click(dialog, "BOK");
    };
};

} // namespace

// Adds a driver that lives as long as the test and a start that ends with a signed-in
// administrator, so each test begins at the point where sessions change hands.
class SessionCycleTest : public StartSequenceTest
{
protected:
    // Prepares the database and the settings first, then starts the program and waits for the
    // login. Both users are administrators, so the menus do not differ between them. The idle time
    // is written only when it is above 0.
    void StartLoggedIn(double idleMinutes = 0, bool demoSchool = false)
    {
        {
            TEmbeddedServer server(Serverconfigdialog::DefaultDatabaseFile());
            server.SetPasswordIterations(1000);
            server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
            server.CreateUser(QStringLiteral("els"), QStringLiteral("wachtwoord-els"), true);
            if (demoSchool) {
                ASSERT_TRUE(server.CreateDemoSchool());
            }
        }
        if (idleMinutes > 0) {
            const auto ini = Cliconf::CreateIniFile(QString(), false);
            ini->WriteFloat(QStringLiteral("Global"), QStringLiteral("SessieMinuten"), idleMinutes);
            ini->UpdateFile();
        }
        FDriver.Then(QStringLiteral("LoginDialog"), LoginAs(QStringLiteral("beheerder"), QStringLiteral("geheim-123")));
        Start();
        FAdmin = dynamic_cast<TQumoadminMainForm*>(FMain.get());
        ASSERT_NE(FAdmin, nullptr);
        // The listener is added after the window exists but before the event loop runs the login,
        // so the first login is counted too. Tests therefore start from a count of 1.
        FAdmin->DataModule()->AddLoginEvent([this](TDMQumo&) { ++FLoginEvents; });
        ASSERT_TRUE(WaitFor([&] { return FMain->SessionActive() && FDriver.Done(); }));
    }

    TDialogDriver FDriver;
    // A second view of the window that FMain owns. It must not be used once FMain has been reset.
    TQumoadminMainForm* FAdmin = nullptr;
    int FLoginEvents = 0;
};

// Switches from one user to the other, then logs out and cancels. The number of menu entries is
// the measure: equal after a new login, 0 without a session.
TEST_F(SessionCycleTest, LogoutEndsAtTheLoginWithTheMenusRebuilt)
{
    StartLoggedIn();
    EXPECT_EQ(FLoginEvents, 1);
    const int entries = FMain->UserMenuEntryCount();
    ASSERT_GT(entries, 0);
    EXPECT_TRUE(FMain->ModulesMenu()->menuAction()->isEnabled());
    EXPECT_TRUE(FMain->LogoutAction()->isEnabled());
    EXPECT_FALSE(FMain->LoginAction()->isEnabled());
    EXPECT_FALSE(FMain->ServerConfigAction()->isEnabled());

    FDriver.Then(QStringLiteral("LoginDialog"), LoginAs(QStringLiteral("els"), QStringLiteral("wachtwoord-els")));
    FMain->LogoutAction()->trigger();
    // No wait is needed, because the logout action runs through to the end of the next login
    // dialog.
    ASSERT_TRUE(FDriver.Done());
    EXPECT_TRUE(FMain->SessionActive());
    EXPECT_EQ(FMain->GetConnection()->UserName(), QStringLiteral("els"));
    EXPECT_EQ(FLoginEvents, 2) << "the login events once per login";
    EXPECT_EQ(FMain->UserMenuEntryCount(), entries) << "the menu is rebuilt, not added to";
    // Counting the action inside its menu, instead of just finding it, shows a rebuild that would
    // append to the old entries.
    EXPECT_EQ(FMain->FindMenu(QStringLiteral("Leerlingen|Steekkaarten"))->actions().count(FMain->FindScreenAction(QStringLiteral("TLeerlingOverzichtForm"))), 1);

    // A cancelled login leaves the session menus off and "Aanmelden" on.
    FDriver.Then(QStringLiteral("LoginDialog"), [](QDialog& dialog) { Click(dialog, "BAnnuleren"); });
    FMain->Logout();
    EXPECT_FALSE(FMain->SessionActive());
    // With the login cancelled the user's entries are gone and the login count stays at 2, so a
    // cancelled dialog does not pass for a login.
    EXPECT_EQ(FMain->UserMenuEntryCount(), 0);
    EXPECT_FALSE(FMain->ModulesMenu()->menuAction()->isEnabled());
    EXPECT_TRUE(FMain->LoginAction()->isEnabled());
    EXPECT_EQ(FLoginEvents, 2);
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(SessionCycleTest, TheNavigatorReopensWhereItWasAfterALogout)
{
    StartLoggedIn();
    TFModules* modules = FMain->FindModuleForm();
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(FMain->GetCurrentForm(), nullptr) << "the navigator is no screen";
    // The navigator sits inside a window of the MDI area, so position and size belong to its
    // parent widget. The checks after the logout read them from the parent of the newly found
    // navigator.
    modules->parentWidget()->setGeometry(40, 30, 300, 420);

    FDriver.Then(QStringLiteral("LoginDialog"), LoginAs(QStringLiteral("beheerder"), QStringLiteral("geheim-123")));
    FMain->Logout();
    ASSERT_TRUE(FDriver.Done());
    // The pointer is fetched again after the logout, as the old navigator may be gone.
    modules = FMain->FindModuleForm();
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(modules->parentWidget()->pos(), QPoint(40, 30));
    EXPECT_EQ(modules->parentWidget()->size(), QSize(300, 420));

    // Without a remembered left position it keeps its own place and size.
    modules->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(FMain->FindModuleForm(), nullptr);
    // A left position of -1 stands for "not remembered", and the size given with it is then
    // ignored as well. That is why the reopened navigator must not measure 123 by 456.
    FMain->SetModuleFormBounds({-1, 5}, {123, 456}, 0);
    FMain->Action(QStringLiteral("ADuplicateWindow"))->trigger();
    modules = FMain->FindModuleForm();
    ASSERT_NE(modules, nullptr);
    EXPECT_NE(modules->parentWidget()->size(), QSize(123, 456));
    // "&Modules" again brings the open navigator forward: still one.
    FMain->Action(QStringLiteral("ADuplicateWindow"))->trigger();
    // The windows are counted directly in the MDI area, since asking for the navigator would hide
    // a second one. Each match adds 1 to the sum.
    int navigators = 0;
    for (QMdiSubWindow* window : FMain->MdiArea()->subWindowList())
        navigators += dynamic_cast<TFModules*>(window->widget()) != nullptr;
    EXPECT_EQ(navigators, 1);
    // Opening a screen from it.
    ASSERT_TRUE(modules->OpenEntry(QStringLiteral("TLeerlingOverzichtForm")));
    ASSERT_NE(FMain->GetCurrentForm(), nullptr);
    EXPECT_EQ(FMain->GetCurrentForm()->ClassName(), QStringLiteral("TLeerlingOverzichtForm"));
    EXPECT_EQ(FDialogs.Verify(), "");
}

// "Zoeken" (hint "Leerlingen, personeelsleden zoeken") offers the pupil
// search on the list of all pupils and on the pupil file it opens, and the
// search finds a pupil of the demo school by name.
TEST_F(SessionCycleTest, TheToolbarSearchFindsPupilsFromThePupilOverviewAndFile)
{
    StartLoggedIn(0, true);
    QAction* find = FMain->Action(QStringLiteral("AFind"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->toolTip(), QStringLiteral("Leerlingen, personeelsleden zoeken"));
    // Returns the search screen, or null when the current form is not the expected one, the action
    // is off, or another screen opens. One null check by the caller covers these cases.
    const auto searchFrom = [&](const QString& formClass) -> TQumoForm* {
        TQumoForm* current = FMain->GetCurrentForm();
        if (!current || current->ClassName() != formClass)
            return nullptr;
        // Brings the state of the actions up to date at once, so the check on the next line does
        // not see the state that belonged to the previous screen.
        FMain->UpdateActions();
        if (!find->isEnabled())
            return nullptr;
        find->trigger();
        TQumoForm* search = FMain->GetCurrentForm();
        return search && search->ClassName() == QLatin1String("TSearchLeerlingForm") ? search : nullptr;
    };

    FMain->FindScreenAction(QStringLiteral("TLeerlingOverzichtForm"))->trigger();
    auto* overview = dynamic_cast<TQumoDBForm*>(FMain->GetCurrentForm());
    ASSERT_NE(overview, nullptr);
    // The name is taken from the row the list stands on, so the search is certain to have at least
    // one pupil to find, whatever names the demo school uses.
    const QString naam = overview->MainDataSource()->DataSet()->FieldByName(QStringLiteral("LL_NAAM"))->AsString();
    ASSERT_FALSE(naam.isEmpty());
    TQumoForm* search = searchFrom(QStringLiteral("TLeerlingOverzichtForm"));
    ASSERT_NE(search, nullptr) << "the pupil search from the list of all pupils";
    auto* edit = search->findChild<QLineEdit*>(QStringLiteral("ENaam"));
    ASSERT_NE(edit, nullptr);
    edit->setText(naam);
    // The search action is recognised by its caption without the ampersand, and it must be
    // enabled. Its object name plays no part.
    QAction* zoek = nullptr;
    for (QAction* action : search->findChildren<QAction*>())
        if (action->isEnabled() && action->text().remove(QLatin1Char('&')) == QLatin1String("Zoeken"))
            zoek = action;
    ASSERT_NE(zoek, nullptr);
    zoek->trigger();
    auto* found = dynamic_cast<TQumoDBForm*>(search);
    ASSERT_NE(found, nullptr);
    TDataSet* rows = found->MainDataSource()->DataSet();
    ASSERT_TRUE(rows->Active());
    ASSERT_GE(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("LL_NAAM"))->AsString(), naam);
    // The search is closed before the list is made active again, so the second half starts from
    // the list and opens a search of its own.
    search->parentWidget()->close();
    QApplication::processEvents();

    // The pupil file opened from the list offers it too.
    FMain->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(overview->parentWidget()));
    ASSERT_NE(overview->OpenFormLink(QStringLiteral("Hoofd")), nullptr);
    QApplication::processEvents();
    ASSERT_NE(FMain->GetCurrentForm(), nullptr);
    EXPECT_NE(searchFrom(QStringLiteral("TLeerlingFicheForm")), nullptr)
        << "the pupil search from the pupil file, current: " << FMain->GetCurrentForm()->ClassName().toStdString();
    EXPECT_EQ(FDialogs.Verify(), "");
}

// The pupil file opened from the list of all pupils, in the main window
// shown, paints without a painter left active on the window (Qt warns
// "QBackingStore::endPaint() called with active painter").
namespace {
// The list is a static inside a function, so it exists from its first use and the plain-function
// message handler can reach it.
QStringList& PaintWarnings()
{
    static QStringList warnings;
    return warnings;
}
QtMessageHandler gPreviousHandler = nullptr;
// Keeps the messages that mention a painter and passes every message on to the former handler, so
// the normal log stays complete.
void RecordPaintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("painter")) || message.contains(QLatin1String("QPainter")))
        PaintWarnings().append(message);
    if (gPreviousHandler)
        gPreviousHandler(type, context, message);
}
} // namespace

TEST_F(SessionCycleTest, ThePupilFilePaintsWithoutAnActivePainterLeft)
{
    StartLoggedIn(0, true);
    PaintWarnings().clear();
    gPreviousHandler = qInstallMessageHandler(RecordPaintWarnings);
    // The guard restores the handler however the test ends, including at a failed assertion
    // halfway.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(gPreviousHandler); });
    // Painting happens in the event loop, sometimes after further events. Five rounds of about 40
    // ms give repaints that follow from other repaints time to happen.
    const auto paint = [] {
        for (int round = 0; round < 5; ++round) {
            QApplication::processEvents();
            WaitFor([] { return false; }, 40);
        }
    };
    FMain->activateWindow();
    QApplication::setActiveWindow(FMain.get());
    FMain->FindScreenAction(QStringLiteral("TLeerlingOverzichtForm"))->trigger();
    auto* overview = dynamic_cast<TQumoDBForm*>(FMain->GetCurrentForm());
    ASSERT_NE(overview, nullptr);
    auto* grid = overview->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
    ASSERT_NE(grid, nullptr);
    // The list has the focus: the status bar shows its pupil.
    grid->setFocus(Qt::OtherFocusReason);
    paint();
    ASSERT_NE(overview->OpenFormLink(QStringLiteral("Hoofd")), nullptr);
    paint();
    TQumoForm* file = FMain->GetCurrentForm();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->ClassName(), QStringLiteral("TLeerlingFicheForm"));
    // Back on the list, the next pupil, and the list drawn again from its
    // rows (the grid reads them while it paints).
    grid->setFocus(Qt::OtherFocusReason);
    // Moving to the next row changes both the grid and the status bar that follows it. Dropping
    // the grid's model afterwards makes the repaint fetch the rows again while it draws, which is
    // the situation under test.
    overview->MainDataSource()->DataSet()->Next();
    grid->Model().Invalidate();
    FMain->repaint();
    paint();
    EXPECT_TRUE(PaintWarnings().isEmpty()) << PaintWarnings().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(SessionCycleTest, AnIdleSessionExpiresOnceAndLogsInAgain)
{
    // 0.01 minutes: the embedded server ends the session after 600 ms unused.
    StartLoggedIn(0.01);
    // Taken before the session expires, to show later that the new login built the same menu
    // instead of adding to it.
    const int entries = FMain->UserMenuEntryCount();
    // A pause of 900 ms, well over the 0.01 × 60 = 0.6 seconds allowed. The condition is
    // constantly false, so the full time passes while events are still handled.
    WaitFor([] { return false; }, 900);
    FDriver.Then(QStringLiteral("LoginDialog"), LoginAs(QStringLiteral("beheerder"), QStringLiteral("geheim-123")));
    for (int call = 0; call < 2; ++call)
        EXPECT_THROW(FMain->GetConnection()->Server().GetServerDateTime(), ESessionExpired);
    ASSERT_TRUE(WaitFor([&] { return FDriver.Done() && FMain->SessionActive(); }));
    // One more round of events, so that a second message that is still queued would appear before
    // the messages are counted.
    QApplication::processEvents();
    const QStringList told = FDialogs.Texts().filter(QStringLiteral("Uw sessie is verlopen"));
    ASSERT_EQ(told.size(), 1) << FDialogs.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(told.first(), QStringLiteral("Uw sessie is verlopen. Vermoedelijk was je te lang inactief.\r\nJe wordt nu afgemeld."));
    EXPECT_EQ(FLoginEvents, 2) << "one new login";
    EXPECT_EQ(FMain->UserMenuEntryCount(), entries);
    EXPECT_EQ(FDialogs.Verify(), "");
}

// Takes one window that refuses to close through four situations: an update that goes on, an
// update that is cancelled, the same user returning and another user arriving. Only the last of
// these removes the window.
TEST_F(SessionCycleTest, ClosingWhileFormsUpdateAndARefusingWindow)
{
    StartLoggedIn();
    auto* refusing = new TRefusingForm;
    FMain->DoShowQumoForm(*refusing);
    // The pointer becomes null when the form is destroyed, which lets the test ask later whether
    // the window survived without touching freed memory.
    QPointer<TRefusingForm> watch(refusing);
    TDMQumo* dm = FAdmin->DataModule();
    const QString updating = QStringLiteral("De formulieren worden momenteel bijgewerkt.\r\nWenst u deze operatie te onderbreken ?");

    // No keeps everything.
    dm->SetFormulierUpdateBusy(true);
    FDialogs.ExpectQuestion(mrNo, updating);
    EXPECT_FALSE(FMain->close());
    EXPECT_TRUE(FMain->isVisible());
    EXPECT_TRUE(dm->FormulierUpdateBusy());
    // Nobody asked the window, so the question about the update comes first and a "no" ends the
    // closing there.
    EXPECT_EQ(refusing->Asked, 0) << "no window was asked";

    // Yes cancels the update, then asks the windows: one refuses, the program stays.
    FDialogs.ExpectQuestion(mrYes, updating);
    EXPECT_FALSE(FMain->close());
    // The update is cancelled even though the program stays open in the end, since the window is
    // asked afterwards.
    EXPECT_FALSE(dm->FormulierUpdateBusy());
    EXPECT_EQ(refusing->Asked, 1);
    EXPECT_TRUE(FMain->isVisible());
    EXPECT_TRUE(FMain->SessionActive());

    // The same user logs in again: his window stays.
    FDriver.Then(QStringLiteral("LoginDialog"), LoginAs(QStringLiteral("beheerder"), QStringLiteral("geheim-123")));
    FMain->Logout();
    ASSERT_TRUE(FDriver.Done());
    EXPECT_TRUE(watch);
    EXPECT_EQ(FMain->ChildForms().size(), 1);

    // Another user: the window goes, unsaved, and the user is told.
    FDriver.Then(QStringLiteral("LoginDialog"), LoginAs(QStringLiteral("els"), QStringLiteral("wachtwoord-els")));
    FMain->Logout();
    ASSERT_TRUE(FDriver.Done());
    // The window still refuses at this point, yet it goes: its contents belong to the previous
    // user's session.
    EXPECT_FALSE(watch);
    EXPECT_TRUE(FMain->ChildForms().isEmpty());
    EXPECT_EQ(FDialogs.Texts().filter(QStringLiteral("gesloten zonder hun wijzigingen te bewaren")).size(), 1);
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(StartSequenceTest, TheWorkDateTypedQuickOrFromTheSystem)
{
    // The flag is on just while the window is made, which is when the title gets its suffix. It is
    // switched off right away so that later windows have the normal title.
    Adminprefs::DimonaVersie() = true;
    auto main = std::make_unique<TQumoadminMainForm>();
    Adminprefs::DimonaVersie() = false;
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" - DIMONA"))) << main->windowTitle().toStdString();
    int heard = 0;
    QWidget screen;
    // The listener is tied to the widget and counts announcements of a new work date. The running
    // total is compared after each way of changing the date, so an announcement too many or too
    // few is noticed.
    Notifyevents::Listen(&screen, [&](const TNotifyEventInfo& event) {
        // A receiver that spells the key its own way still hears it.
        if (event.Matches(TNotifyEventInfo{3, QStringLiteral("mainform"), QStringLiteral("werkdatum")}))
            ++heard;
    });
    const QDate start = Adminprefs::WerkDatum().date();
    // The system date has to be off before dates can be typed; the edit is enabled as a result.
    main->MISystemDateClick(false);
    EXPECT_FALSE(Adminprefs::GebruikSysteemDatum());
    EXPECT_TRUE(main->EIWerkDatum()->isEnabled());

    struct Case
    {
        const char* typed;
        bool accepted;
    };
    // The rows lie on both sides of the two limits: 01/01/1900 and 31/12/2029 are accepted, the
    // day before and the day after are not.
    const Case cases[] = {{"31/12/2029", true}, {"01/01/2030", false}, {"31/12/1899", false}, {"01/01/1900", true}};
    for (const Case& c : cases) {
        const QDate before = Adminprefs::WerkDatum().date();
        QString error;
        EXPECT_EQ(main->DEWerkDatumPropertiesValidate(QString::fromLatin1(c.typed), error), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(Adminprefs::WerkDatum().date(), QDate::fromString(QString::fromLatin1(c.typed), QStringLiteral("dd/MM/yyyy")));
        } else {
            EXPECT_EQ(error, QStringLiteral("Ongeldige waarde voor werkdatum: ") + QString::fromLatin1(c.typed));
            EXPECT_EQ(Adminprefs::WerkDatum().date(), before) << "a refused date changes nothing";
        }
    }
    // Two of the four typed dates were accepted, and each was announced once. Refused dates are
    // not announced.
    EXPECT_EQ(heard, 2);
    QString error;
    // Text that is no date at all raises an exception, unlike a real date outside the limits,
    // which is refused with a message.
    EXPECT_ANY_THROW(main->DEWerkDatumPropertiesValidate(QStringLiteral("geen datum"), error));

    // Typed in the bar as a user would: the refusal is shown, the edit shows the date that stays.
    main->EIWerkDatum()->setText(QStringLiteral("01/01/2030"));
    // Setting the text from code does not send this signal, so it is sent by hand to stand in for
    // leaving the field. The edit then falls back to 01/01/1900, the last date accepted above.
    emit main->EIWerkDatum()->editingFinished();
    EXPECT_EQ(FDialogs.Texts().filter(QStringLiteral("Ongeldige waarde voor werkdatum: 01/01/2030")).size(), 1);
    EXPECT_EQ(main->EIWerkDatum()->text(), QStringLiteral("01/01/1900"));

    // The quick-access date: years outside 1900..2029 are ignored silently.
    const int messages = int(FDialogs.Texts().size());
    main->QuickWerkDatumChange(QDate(2030, 1, 1));
    main->QuickWerkDatumChange(QDate(1899, 12, 31));
    EXPECT_EQ(Adminprefs::WerkDatum().date(), QDate(1900, 1, 1));
    main->QuickWerkDatumChange(QDate(2024, 9, 1));
    EXPECT_EQ(Adminprefs::WerkDatum().date(), QDate(2024, 9, 1));
    EXPECT_EQ(main->EIWerkDatum()->text(), QStringLiteral("01/09/2024"));
    EXPECT_EQ(int(FDialogs.Texts().size()), messages);
    // The two ignored years add nothing; the accepted date of 2024 brings the count from 2 to 3.
    EXPECT_EQ(heard, 3);

    // The system date on: today, edits off, no announcement; off: the shown date stays.
    main->QBBWerkDatum()->trigger();
    EXPECT_TRUE(Adminprefs::GebruikSysteemDatum());
    EXPECT_EQ(Adminprefs::WerkDatum().date(), QDate::currentDate());
    EXPECT_FALSE(main->EIWerkDatum()->isEnabled());
    EXPECT_FALSE(main->DEWerkDatum()->isEnabled());
    main->QBBWerkDatum()->trigger();
    EXPECT_FALSE(Adminprefs::GebruikSysteemDatum());
    // Switching the system date off again keeps today's date instead of returning to the date of
    // before. The count is still 3, so neither switch was announced.
    EXPECT_EQ(Adminprefs::WerkDatum().date(), QDate::currentDate());
    EXPECT_TRUE(main->EIWerkDatum()->isEnabled());
    EXPECT_EQ(heard, 3);

    // The secret columns are hidden in the dictionary too.
    EXPECT_TRUE(Datadictionary::IsFieldHidden(QStringLiteral("is_privatekey")));
    EXPECT_EQ(Datadictionary::HiddenFields(QStringLiteral("AZUREAD")).size(), 5);
    EXPECT_TRUE(Datadictionary::TableNames().contains(QStringLiteral("LEERLINGZORG")));
    // The work date is a process-wide preference, so the date found at the start of the test is
    // put back.
    Adminprefs::GebruikSysteemDatum() = true;
    Adminprefs::WerkDatum() = QDateTime(start, QTime(0, 0));
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(StartSequenceTest, TheRibbonCarriesTheSessionAndAdministrationItems)
{
    // The flag is read when the window is made, so it can be switched off directly afterwards
    // without affecting this window.
    Basegui::UseRibbon() = true;
    auto main = std::make_unique<TQumoadminMainForm>();
    Basegui::UseRibbon() = false;
    main->show();
    EXPECT_TRUE(main->RibbonShown());
    EXPECT_FALSE(main->menuBar()->isVisible());
    EXPECT_EQ(main->Ribbon()->ActiveTab(), QStringLiteral("Start"));
    EXPECT_EQ(main->Ribbon()->TabCaptions(),
              (QStringList{QStringLiteral("Connectie"), QStringLiteral("Start"), QStringLiteral("Voorkeuren"),
                           QStringLiteral("Hulpmiddelen")}));
    for (const char* name : {"LBAanmelden", "LBAfmelden", "LBConnectie", "LBAfsluiten", "LBModules", "LBAdminPreferences",
                             "LBVelmora", "LBRapgen"})
        EXPECT_NE(main->Ribbon()->findChild<QToolButton*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(main->Ribbon()->findChild<QToolButton*>(QStringLiteral("LBVelmora"))->defaultAction(), main->AVelmora());
    // The button is present but disabled. Its tool button shares the window's action, so both
    // change together.
    EXPECT_FALSE(main->AVelmora()->isEnabled()) << "no single sign-on and no screen";
    EXPECT_TRUE(main->DEWerkDatum()->isVisible());
    EXPECT_FALSE(main->EIWerkDatum()->isVisible()) << "the work-date bar goes with the classic bars";
    // The work date switch is in the quick-access bar as the very same action, so both places show
    // one state.
    EXPECT_TRUE(main->Ribbon()->QuickAccessBar()->actions().contains(main->QBBWerkDatum()));
    main->close();
}
} // namespace

// The shell's own keys of the settings file, read from a fixture file and
// written back.
TEST_F(StartSequenceTest, TheShellsLocalAndWindowSettings)
{
    // The window is made directly, without Start(), so there is no login and the settings can be
    // read in any order the test wants.
    auto main = std::make_unique<TQumoadminMainForm>();
    const QString file = FConfigDir.filePath(QStringLiteral("fixture.ini"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[Global]\nHelpDir=\nClickATell=0\n"
                  "[Messages]\nDisabled=1\n"
                  "[WallPaper]\nBackGround=/no/such/picture.jpg\nCenterImage=1\n"
                  "[Skin]\nUseSkin=1\nSkin=Fusion\n"
                  "[General]\nModuleFormPos=100x\nModuleFormSize=abc\nModuleFormState=2\n");
    }
    // The file is read after the block above has closed it, so everything written is on disk.
    TMemIniFile ini(file);
    main->ReadLocalSettings(ini);
    EXPECT_EQ(main->HelpDir(), QStringLiteral("/")) << "an empty help folder is the delimiter alone";
    // "Help › Index" then looks beside the program, not at the root.
    EXPECT_EQ(main->IndexHelpFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/help/") +
                                         QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                                         QStringLiteral(".pdf"));
    EXPECT_TRUE(main->DisableMOTD);
    EXPECT_EQ(main->BackgroundFile(), QStringLiteral("/no/such/picture.jpg"));
    EXPECT_EQ(main->WallpaperMode(), 1);
    main->ReadLocalUserSettings(ini);
    EXPECT_TRUE(main->UseSkin());
    EXPECT_EQ(main->SkinName(), QStringLiteral("Fusion"));
    main->ReadWindowSettings(ini);
    EXPECT_EQ(main->ModuleFormPos(), QPoint(100, -1));
    // "abc" holds no usable number and gives -1 for both parts, while "100x" above keeps its 100
    // and gets -1 for the missing half.
    EXPECT_EQ(main->ModuleFormSize(), QPoint(-1, -1));
    EXPECT_EQ(main->ModuleFormState(), 2);

    // The window part is written with "%dx%d" and read back the same.
    main->WriteWindowSettings(ini);
    // A missing half is written out as -1, so "100x" becomes "100x-1". Reading that again gives
    // the same point.
    EXPECT_EQ(ini.ReadString(QStringLiteral("General"), QStringLiteral("ModuleFormPos"), QString()), QStringLiteral("100x-1"));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("General"), QStringLiteral("GaugeColor")));

    // A wallpaper that does not load changes nothing; one that does shows.
    ASSERT_NE(main->FormAssist(), nullptr);
    // Two ways to fail are tried, a path that does not exist and a file that is no picture. Each
    // reports false and leaves the wallpaper empty.
    EXPECT_FALSE(main->BackgroundOptionChanged(QStringLiteral("/no/such/picture.jpg")));
    EXPECT_TRUE(main->FormAssist()->Wallpaper().Empty());
    const QString broken = FConfigDir.filePath(QStringLiteral("broken.jpg"));
    {
        QFile out(broken);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("no picture");
    }
    EXPECT_FALSE(main->BackgroundOptionChanged(broken));
    EXPECT_TRUE(main->FormAssist()->Wallpaper().Empty());
    const QString picture = FConfigDir.filePath(QStringLiteral("wall.jpg"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture, "JPG"));
    EXPECT_TRUE(main->BackgroundOptionChanged(picture));
    // The test picture is 8 by 6 pixels, so a width of 8 shows that this very file was loaded.
    EXPECT_EQ(main->FormAssist()->Wallpaper().Width(), 8);
    // Through the framework's choice: a file that fails keeps the last one.
    Qumowall::SetBackgroundBitmapFile(broken);
    // Here a wallpaper is already in place, and the broken file must leave it there instead of
    // clearing it.
    EXPECT_EQ(main->FormAssist()->Wallpaper().Width(), 8);
    // Tile mode, background file and skin are framework settings for the whole process and are
    // cleared for the next test.
    Qumowall::SetBackgroundTileMode(0);
    Qumowall::SetBackgroundBitmapFile(QString());
    Qumoctrls::SetUseSkins(false);
}

TEST(ModuleFormPoints, SplitAtTheFirstX)
{
    // Each half that is missing or not a number becomes -1 by itself, so "x7" gives -1 and 7. With
    // "1x2x3" the split at the first x leaves "2x3" as second half, which is no number, so the
    // point is 1 and -1. Negative numbers are read as they stand.
    const struct
    {
        QString Text;
        QPoint Point;
    } cases[] = {
        {QStringLiteral("100x"), {100, -1}},
        {QStringLiteral("abc"), {-1, -1}},
        {QString(), {-1, -1}},
        {QStringLiteral("12x34"), {12, 34}},
        {QStringLiteral("x7"), {-1, 7}},
        {QStringLiteral("1x2x3"), {1, -1}},
        {QStringLiteral("-5x-6"), {-5, -6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Adminmainform::ParseXPoint(c.Text), c.Point) << c.Text.toStdString();
    // The way back writes both halves, -1 included, so the text can be parsed again to the same
    // point.
    EXPECT_EQ(Adminmainform::XPointText({640, -1}), QStringLiteral("640x-1"));
}

TEST_F(StartSequenceTest, PupilVerificationUsersComeFromTheSettingsFile)
{
    // Asked once before the settings file is written and once after, with no window in between, so
    // the list is taken from the file at the time of the call.
    EXPECT_TRUE(Adminmainform::DKOVerificatieGebruikers().isEmpty()) << "empty by default";
    {
        QFile out(Cliconf::GetSettingsIniFileName());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[CSQumoAdmin]\nDKOVerificatieGebruikers= Jan ,,secretariaat\n");
    }
    // The names are split at the commas, trimmed, and dropped when nothing is left: " Jan
    // ,,secretariaat" holds three parts and gives two names.
    EXPECT_EQ(Adminmainform::DKOVerificatieGebruikers(),
              (QStringList{QStringLiteral("Jan"), QStringLiteral("secretariaat")}));
}

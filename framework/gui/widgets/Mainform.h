#pragma once
// The main window: a QMainWindow with the screens in an MDI area, the top
// menus in the order the program registers them, the current user's menu
// built from the registered screens after each login, a window list, and a
// status bar that shows the status stack (Qumostatus).
//
// TQumoMainForm is the framework's part (menus, screens, login, session);
// TMDIMainForm adds the session cycle of the program: it connects to its
// server in FormCreate, offers the server configuration when that failed,
// asks on a new database for the administrator (first start) and then for
// the login on its first activation; it rebuilds the user's menus after each
// login, logs in again when the server ends the session, and closes cleanly.
//
//     class TAdminMainForm : public TMDIMainForm
//     {
//     public:
//         TAdminMainForm(TDatabaseOpener opener)
//             : TMDIMainForm(std::move(opener))
//         {
//             RegisterTopMenu("Schoolstructuur");    // under "&Modules"
//             RegisterTopMenu("Leerlingen");
//             ...
//             FormCreate();                          // connects
//         }
//     };
//
// The classic bars: the menu bar ("&Bestand", "&Modules" with the top menus
// and the user's screens under them, "&Vensters") and the toolbars MBMain
// and BMMainBar2; or, with Basegui::UseRibbon, the ribbon (Ribbon.h) with
// the tabs "Connectie", "Start", "Voorkeuren" and "Hulpmiddelen".
//
// Menu entries carry the screen's class name as object name, so tests and
// tools find "TLeerlingBrowseForm" among the menu actions.

#include "qumogui_export.h"
#include "widgets/Serverconfigdialog.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class TDMQumo;
class TQumoRibbon;
class TCustomQumoConnection;
class TQumoForm;
struct TQumoFormDef;
struct TQumoMenuItem;

class QUMOGUI_EXPORT TQumoMainForm : public QMainWindow
{
public:
    explicit TQumoMainForm(QWidget* parent = nullptr);
    ~TQumoMainForm() override;

    QMdiArea* MdiArea() const { return FMdiArea; }

    // --- top menus
    // Registers a top menu or a sub-menu path ("E&xtra|&Onderhoud server|";
    // a trailing "|" is allowed) with the form manager and puts its menu in
    // "&Modules", after the ones registered before. Registering a path
    // again does nothing.
    void RegisterTopMenu(const QString& path);
    // The texts of the menu bar, in order ("&Bestand", "&Modules", "&Vensters").
    QStringList MenuBarTitles() const;
    // The menu of a registered path; nullptr when none.
    QMenu* FindMenu(const QString& path) const;
    // The classic "&Modules" menu and the ribbon's drop-down of its
    // Modules button, both with the user's menu.
    QMenu* ModulesMenu() const { return FModulesMenu; }
    QMenu* ModulesPopup() const { return FModulesPopup; }

    // --- the bars
    TQumoRibbon* Ribbon() const { return FRibbon; }
    // The classic toolbar of that object name (MBMain, BMMainBar2, ...);
    // nullptr when none.
    QToolBar* ClassicBar(const QString& name) const;
    // Shows the ribbon or the classic bars (Basegui::UseRibbon).
    void ShowBars(bool ribbon);
    bool RibbonShown() const;
    // The actions of the session ("&Aanmelden", "A&fmelden", "&Connectie
    // met Server", "Af&sluiten") and the library ("Bibliotheek").
    QAction* LoginAction() const { return FLoginAction; }
    QAction* LogoutAction() const { return FLogoutAction; }
    QAction* ServerConfigAction() const { return FServerConfigAction; }
    QAction* ExitAction() const { return FExitAction; }
    QAction* DocumentlistAction() const { return FDocumentlistAction; }

    // --- connection and session
    const std::shared_ptr<TCustomQumoConnection>& GetConnection() const { return FConnection; }
    // Also the process-wide default connection (datasets without one use it).
    void SetConnection(std::shared_ptr<TCustomQumoConnection> connection);
    bool GetConnected() const;
    bool SessionActive() const;
    // True when a connection to the application server is made. The
    // framework's version only checks the connection it was given.
    virtual bool ConnectToServer(bool showError);
    // Shows the server configuration; true when a connection is made with it.
    virtual bool ShowServerConfigForm(bool fromAction);
    // The login dialog, then AfterLogin; true when a user signed in.
    virtual bool DoLogin();
    // Closes the screens' session: the user's menu goes, the server session
    // is closed. The connection stays.
    virtual void CloseSession();
    virtual void DisconnectFromServer();
    // Asks every screen, last opened first, to close; stops at the first
    // that refuses. True when all closed.
    bool CloseChildForms();
    // Closes the screens and the session and shows the login again.
    virtual void Logout();
    // The settings of the program, written when it closes; nothing here.
    virtual void WriteSettings();

    // --- the user's menu
    // Per screen: false leaves it out of the user's menu.
    std::function<bool(const TQumoFormDef& registration)> OnFilterForm;
    // The filter of the menu builder (class name and caption may be changed;
    // an emptied class name leaves the screen out). The framework's version
    // asks OnFilterForm.
    virtual void CheckQumoMenu(QString& formClass, QString& caption);
    // The user's menu from all registered screens, filtered.
    QList<TQumoMenuItem> CreateUserMenu();
    // Puts the menu's entries under their top menus in "&Modules"
    // (replacing the entries of an earlier menu).
    void ConstructMenu(const QList<TQumoMenuItem>& menu);
    // Removes the entries of the user's menu.
    virtual void Freemenu();
    // The menu action opening the screen class; nullptr when the user's menu
    // has none.
    QAction* FindScreenAction(const QString& formClass) const;
    // How many entries the user's menu put in the menus.
    int UserMenuEntryCount() const { return int(FUserMenuActions.size()); }

    // --- screens
    // Opens the screen by class name as a window in the MDI area, or brings
    // an open one of that class forward. A screen that names a registered
    // default browser (DefaultBrowserForm) opens with that list as its
    // master, the list opened first (or the open one brought forward).
    // Errors are shown, not raised; nullptr then.
    TQumoForm* OpenQumoForm(const QString& formClass);
    // Puts a created screen in the MDI area and shows it.
    void DoShowQumoForm(TQumoForm& form);
    TQumoForm* GetCurrentForm() const;
    QList<TQumoForm*> ChildForms() const;

    // --- the document library ("Bibliotheek"): the screen
    // "TFormulierCategorieAfdruk" when a module registered it
    virtual bool AllowDocumentLibrary() const;
    virtual void DoShowDocumentLibrary();

    // --- the report designer: "Formuliergenerator" (ARapgen) starts it on a
    // new layout; enabled while RapgenAllowed (a user is logged in). The
    // program puts the action in the menu of its choice.
    QAction* RapgenAction() const { return FRapgenAction; }
    void PlaceRapgenAction(const QString& menuPath);
    virtual void StartDefaultDesigner();
    virtual bool RapgenAllowed() const;

    // --- window list (the "&Vensters" menu is rebuilt each time it opens)
    void BuildWindowList();

protected:
    // Enables what needs a user or a connection (the session actions, the
    // window list and "&Modules").
    virtual void UpdateSessionMenus();
    // What a login brings before the user's menu is built (the program's
    // session); false undoes the login.
    virtual bool AfterLogin();
    // The ribbon's Modules drop-down again from "&Modules".
    void RebuildModulesPopup();
    // Whether the window may close (the screens are asked); then FormClose.
    virtual bool FormCloseQuery();
    virtual void FormClose();
    void closeEvent(QCloseEvent* event) override;

private:
    struct TMenuNode;
    QMenu* EnsureMenuPath(const QString& path);
    void HideEmptyMenus();
    void UpdateUserLabel();
    void BuildBars();

    QMdiArea* FMdiArea = nullptr;
    QMenu* FFileMenu = nullptr;
    QMenu* FModulesMenu = nullptr;
    QMenu* FModulesPopup = nullptr;
    QMenu* FWindowMenu = nullptr;
    QAction* FWindowMenuAction = nullptr;
    QAction* FLoginAction = nullptr;
    QAction* FLogoutAction = nullptr;
    QAction* FServerConfigAction = nullptr;
    QAction* FExitAction = nullptr;
    QAction* FModulesAction = nullptr;
    QAction* FRapgenAction = nullptr;
    QAction* FDocumentlistAction = nullptr;
    QAction* FPreferencesAction = nullptr;
    QLabel* FUserLabel = nullptr;
    TQumoRibbon* FRibbon = nullptr;
    QToolBar* FRibbonBar = nullptr;
    QList<QToolBar*> FClassicBars;
    // Registered menu paths (as given, without a trailing "|") and their menus.
    QList<QPair<QString, QMenu*>> FMenus;
    QList<QAction*> FUserMenuActions;
    QList<QMenu*> FUserSubMenus;
    std::shared_ptr<TCustomQumoConnection> FConnection;
};

class QUMOGUI_EXPORT TMDIMainForm : public TQumoMainForm
{
public:
    // Keeps the opener; FormCreate connects through it (on the server
    // configuration in the settings file).
    explicit TMDIMainForm(TDatabaseOpener opener, QWidget* parent = nullptr);
    ~TMDIMainForm() override;

    // The window's creation, once its menus are registered: connects (the
    // session module's expired-session event is hooked whatever the
    // result), enables the library when its screen is registered, shows the
    // ribbon or the classic bars.
    void FormCreate();

    bool ConnectFailed() const { return FConnectFailed; }
    bool FirstActivateDone() const { return !FFirstActivate; }
    // The database behind the connection; nullptr when not connected.
    IQumoDatabase* Database() const { return FDatabase.get(); }
    // The session module whose expired-session event the window follows:
    // DMQumo() when none was set.
    TDMQumo* SessionModule() const;
    // The main window asks for the login on its first activation.
    bool LoginAtStart = true;
    // The message of the day is not shown after a login.
    bool DisableMOTD = false;

    bool ConnectToServer(bool showError) override;
    bool ShowServerConfigForm(bool fromAction) override;
    void DisconnectFromServer() override;
    // The login, then the user's menu in "&Modules" and in the ribbon's
    // drop-down, the module navigator, the start screen, the login events
    // and the message of the day.
    bool DoLogin() override;
    void CloseSession() override;
    void Freemenu() override;
    void Logout() override;

    // On a database without users: asks for the administrator (and the demo
    // school) and creates them. False when the user cancelled.
    bool RunFirstStart();
    // What the first activation does: the server configuration when the
    // connection failed, the first start on a new database, then the login.
    // Runs once; later calls do nothing.
    void FirstActivate();
    // The server no longer knows the session: tells the user, closes the
    // screens and the session and shows the login. A second signal while
    // one is handled does nothing.
    void SessionExpired();
    // The user whose screens stayed open after his session ended (they
    // refused to close); empty when none did.
    const QString& LeftOpenFor() const { return FLeftOpenFor; }

protected:
    // After connecting: the splash says "Menu opbouwen", the menus follow.
    virtual void LocalInitConnectedForm();
    // True when the client must close for an update; false here.
    virtual bool RestartForUpdate();
    // Hooks of the login with nothing to do here: the module navigator,
    // the user's start screen, the message of the day.
    virtual void ShowModuleForm();
    virtual void ShowStartForm(bool afterLogin);
    virtual void ShowMessageOfTheDay(bool always);
    bool FormCloseQuery() override;
    void FormClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void RememberLeftOpen();
    void CloseOtherUsersForms();

    TDatabaseOpener FOpener;
    std::unique_ptr<IQumoDatabase> FDatabase;
    QString FLeftOpenFor;
    bool FFirstActivate = true;
    bool FFirstActivateQueued = false;
    bool FConnectFailed = false;
    bool FHandlingExpiredToken = false;
};

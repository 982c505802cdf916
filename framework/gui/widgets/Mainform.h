#pragma once
// The main window: a QMainWindow with the screens in an MDI area, the top
// menus in the order the program registers them, the current user's menu
// built from the registered screens after each login, a window list, and a
// status bar that shows the status stack (Qumostatus).
//
// TQumoMainForm is the framework's part (menus, screens, login, session);
// TMDIMainForm adds the session cycle of the program: it connects to its
// server while it is created, offers the server configuration when that
// fails, asks on a new database for the administrator (first start) and
// then for the login on its first activation.
//
//     class TAdminMainForm : public TMDIMainForm
//     {
//     public:
//         TAdminMainForm(TDatabaseOpener opener)
//             : TMDIMainForm(std::move(opener))
//         {
//             RegisterTopMenu("Schoolstructuur");
//             RegisterTopMenu("Leerlingen");
//             ...
//         }
//     };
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
    // the menu bar, after the ones registered before and before the window
    // list. Registering a path again does nothing.
    void RegisterTopMenu(const QString& path);
    // The texts of the menu bar, in order ("&Bestand", the top menus, "&Vensters").
    QStringList MenuBarTitles() const;
    // The menu of a registered path; nullptr when none.
    QMenu* FindMenu(const QString& path) const;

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
    // The login dialog, then the user's menu and the login events; true when
    // a user signed in.
    virtual bool DoLogin();
    // Closes the screens' session: the user's menu goes, the server session
    // is closed. The connection stays.
    virtual void CloseSession();
    virtual void DisconnectFromServer();
    // Asks every screen, last opened first, to close; stops at the first
    // that refuses. True when all closed.
    bool CloseChildForms();
    // Closes the screens and the session and shows the login again.
    void Logout();

    // --- the user's menu
    // Per screen: false leaves it out of the user's menu.
    std::function<bool(const TQumoFormDef& registration)> OnFilterForm;
    // The filter of the menu builder (class name and caption may be changed;
    // an emptied class name leaves the screen out). The framework's version
    // asks OnFilterForm.
    virtual void CheckQumoMenu(QString& formClass, QString& caption);
    // The user's menu from all registered screens, filtered.
    QList<TQumoMenuItem> CreateUserMenu();
    // Puts the menu's entries under their top menus (replacing the entries
    // of an earlier menu).
    void ConstructMenu(const QList<TQumoMenuItem>& menu);
    // Removes the entries of the user's menu.
    virtual void Freemenu();
    // The menu action opening the screen class; nullptr when the user's menu
    // has none.
    QAction* FindScreenAction(const QString& formClass) const;

    // --- screens
    // Opens the screen by class name as a window in the MDI area, or brings
    // an open one of that class forward. Errors are shown, not raised;
    // nullptr then.
    TQumoForm* OpenQumoForm(const QString& formClass);
    // Puts a created screen in the MDI area and shows it.
    void DoShowQumoForm(TQumoForm& form);
    TQumoForm* GetCurrentForm() const;
    QList<TQumoForm*> ChildForms() const;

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
    // Enables what needs a user (the window list, the log-out action).
    virtual void UpdateSessionMenus();
    void closeEvent(QCloseEvent* event) override;

private:
    struct TMenuNode;
    QMenu* EnsureMenuPath(const QString& path);
    void UpdateUserLabel();

    QMdiArea* FMdiArea = nullptr;
    QMenu* FFileMenu = nullptr;
    QMenu* FWindowMenu = nullptr;
    QAction* FWindowMenuAction = nullptr;
    QAction* FLoginAction = nullptr;
    QAction* FLogoutAction = nullptr;
    QAction* FServerConfigAction = nullptr;
    QAction* FExitAction = nullptr;
    QAction* FRapgenAction = nullptr;
    QLabel* FUserLabel = nullptr;
    // Registered menu paths (as given, without a trailing "|") and their menus.
    QList<QPair<QString, QMenu*>> FMenus;
    QList<QAction*> FUserMenuActions;
    QList<QMenu*> FUserSubMenus;
    std::shared_ptr<TCustomQumoConnection> FConnection;
};

class QUMOGUI_EXPORT TMDIMainForm : public TQumoMainForm
{
public:
    // Connects at once through the opener (on the server configuration in
    // the settings file); the login follows on the first activation.
    explicit TMDIMainForm(TDatabaseOpener opener, QWidget* parent = nullptr);
    ~TMDIMainForm() override;

    bool ConnectFailed() const { return FConnectFailed; }
    bool FirstActivateDone() const { return !FFirstActivate; }
    // The database behind the connection; nullptr when not connected.
    IQumoDatabase* Database() const { return FDatabase.get(); }

    bool ConnectToServer(bool showError) override;
    bool ShowServerConfigForm(bool fromAction) override;
    void DisconnectFromServer() override;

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDatabaseOpener FOpener;
    std::unique_ptr<IQumoDatabase> FDatabase;
    bool FFirstActivate = true;
    bool FFirstActivateQueued = false;
    bool FConnectFailed = false;
    bool FHandlingExpiredToken = false;
};

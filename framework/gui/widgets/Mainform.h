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
// The classic bars: the menu bar ("&Bestand", "B&ewerken", "&Record",
// "&Modules" with the top menus and the user's screens under them,
// "&Vensters", "&Help") and the toolbars; or, with Basegui::UseRibbon, the
// ribbon (Ribbon.h) with the tabs "Connectie", "Start", "Voorkeuren" and
// "Hulpmiddelen" and a quick-access bar. Both carry the same actions (Action
// by object name: "APrint", "ADefineFilter", ...), which act on the current
// screen through the operations below; UpdateActions enables them.
//
// The status bar has three panels: the keyboard state ("CAPS", "NUM",
// "SCRL", "INS"/"OVR"), a container, and the status texts (Qumostatus).
//
// Menu entries carry the screen's class name as object name, so tests and
// tools find "TLeerlingBrowseForm" among the menu actions.

#include "qumogui_export.h"
#include "widgets/Serverconfigdialog.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class TDataSet;
class TDMQumo;
class TFModules;
class TQumoFilterBarButton;
class TQumoFilterMenuItem;
class TQumoRibbon;
struct TSettingsFrameClass;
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
    virtual void DoShowQumoForm(TQumoForm& form);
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

    // --- window list: the "&Vensters" menu and the ribbon's "Vensters"
    // drop-down list the screens when they open and drop them when they close
    // Adds one entry per screen (its caption; it carries the window) to the
    // menu, "&Vensters" when none is given.
    void BuildWindowList(QMenu* menu = nullptr);
    // Removes, last first, every entry that carries a window; the menu's
    // fixed entries stay.
    void ClearWindowList(QMenu* menu = nullptr);

    // --- actions
    // The window's action of that object name; nullptr when none.
    QAction* Action(const QString& name) const;
    // A menu of the window by object name (drop-downs "BMPrint", "PMSMS",
    // ..., classic menus "MFile", "MEdit", ...); nullptr when none.
    QMenu* Menu(const QString& name) const;
    // Enables every action by its rule and sets the images of the filter
    // and selection actions. Runs when the current screen changes, when a
    // menu opens and four times a second.
    void UpdateActions();
    // The text of status-bar panel 0 (keyboard), 1 or 2 (status texts).
    QLabel* StatusPanel(int index) const;
    // The keyboard panel's text now.
    QString KeyStateText() const;

    // --- operations on the current screen (GetCurrentForm); they do
    // nothing and answer false without one. Errors are raised.
    bool HaveCurrentForm() const { return GetCurrentForm() != nullptr; }
    TDataSet* CurrentMainDataset() const;
    bool CurrentFormAllowsPrint() const;
    bool CurrentFormHasSigningDocs() const;
    // The screen has a document cabinet the user may read (forWrite: add to).
    bool HaveExternalDocuments(bool forWrite) const;
    // Print actions: 0 print, 1 preview, 2 save as PDF, 3 PDF into the
    // cabinet, 4 digital signing (TQumoForm::PrintAction).
    void PrintCurrentForm(int printAction);
    void CurrentFormPrint(const QString& reportName);
    void CurrentFormPreview(const QString& reportName);
    void CurrentFormPdfExport(const QString& reportName);
    void CurrentFormReportToKast(TQumoForm* form, const QString& reportName);
    void SignCurrentReport(TQumoForm* form, const QString& reportName);
    // Fills `items` (emptied first) with one entry per report of the form
    // (TQumoPrintMenuItem, or TQumoPrintBarButton for a ribbon drop-down),
    // each calling `handler`. defaultOnly: the default report alone;
    // layoutsOnly: only reports whose layout file exists (outputs that
    // become a document: PDF, cabinet, signing).
    void BuildFormReportMenu(QMenu* items, const std::function<void(QAction*)>& handler, TQumoForm* form,
                             bool defaultOnly, bool layoutsOnly, bool barButtons = false);
    bool AllowMailReport() const;
    // Mails the default report as PDF: asks the address and the subject.
    void ShowMailReport();
    bool CurrentFormAllowsAddCols() const;
    void ShowAddColumnsPrefsDialog();
    bool CurrentFormAllowsSort() const;
    void ShowOrderPrefsDialog();
    // TQumoForm::FilterState of the current screen (0 without one).
    int CurrentFormFilterState() const;
    // The user's own filter condition ("Eigen filter").
    void ShowFilterPrefsDialog();
    // One checkable entry per visible named filter of the dataset
    // (TQumoFilterMenuItem, or TQumoFilterBarButton), then "Geen filter".
    void BuildFilterMenu(QMenu* items, TDataSet* dataSet, const std::function<void(QAction*)>& handler,
                         bool barButtons = false);
    // Switches the entry's filter as its check says.
    void ApplyFilter(TQumoFilterMenuItem* item, TDataSet* dataSet);
    void ApplyFilterB(TQumoFilterBarButton* button, TDataSet* dataSet);
    // Searching (TSearchManager): a user is logged in / a search screen is
    // registered for the current screen's context.
    bool AllowSearch() const;
    bool HaveSearch() const;
    void ShowSearchDialog();
    // How-tos: none are configured in this installation.
    bool HasCommonHowto() const;
    bool CurrentFormHasHowto() const;
    void reloadHowtoManager(TQumoForm* form);
    void BuildHowtoMenu(QMenu* items, TQumoForm* form, bool general);
    // Makes the datasets of every open screen read-only (or writable again).
    void LockClientDatasets(bool readOnly);
    bool ClientDatasetsLocked() const { return FLocked; }
    bool CurrentFormAllowsExport() const;
    // The main dataset as a table: an RTF document a word processor opens,
    // an Excel workbook, or a CSV file of every field (the user names the file).
    void ExportCurrentFormToWord();
    void ExportCurrentFormToExcel();
    void ExportCurrentDataset();
    // The assistant of the current screen: none in this framework.
    bool HaveAssistent() const;
    void ShowAssistent(bool show);
    // The documents of the current row in the screen's cabinets.
    void ShowExternalDocuments();
    // Record selection of the main dataset (TQumoClientDataSet).
    bool AllowRecordSelection() const;
    bool HaveCurrentSelection() const;
    void ClearCurrentSelection();
    // The current row can be selected (selected false) or deselected (true).
    bool CanSelectCurrent(bool selected) const;
    void SelectCurrent(bool select);
    bool CurrentRecordSelected() const;
    void ToggleCurrentSelection();
    bool AllowFilterCurrentSelection() const;
    void FilterCurrentSelection();
    // Saves the selection as a filter of the user (asks its name).
    void CurrentSelectionToFilter();
    bool AllowPrintSelection() const;
    // Prints the selected rows alone (the default report).
    void PrintSelection();
    void ShowLastChangesWebPage();
    bool CurrentFormHasCachedDatasets() const;
    // Reads the cached code tables again (all: of every screen).
    void RefreshCurrentFormCache(bool all);
    void ShowUpdateFormulierenForm();
    // The preference dialogs: the dialog with that page in front.
    void ShowSneltoetsenPrefsDialog();
    void ShowAlgemeenPrefsDialog();
    void ShowClientInstellingenPrefsDialog();
    void ShowExportInstellingenPrefsDialog();
    void ShowBerichtenVersturenPrefsDialog();
    // The preferences dialog, with the page of the class in front (none:
    // the first page) and, with currentForm, the current screen's page.
    void ShowPreferences(const TSettingsFrameClass* frameClass, bool currentForm);
    bool CurrentFormAllowsExtraPrint() const;
    void ShowExtraForms();
    bool CurrentFormAllowsDefaultValues() const;
    // The default values of the current screen, to look at and remove.
    void ShowDefaultValues();
    bool CurrentFormHasPreferences() const;
    void ShowCurrentFormPreferences();
    void ShowAboutForm();
    void ShowModuleListForm();
    // Calls to the server and the rows they brought since the login.
    void ShowTransferStats();
    // kind 0 e-mail, 1 SMS.
    bool CurrentFormAllowsMessaging(int kind) const;
    // One entry per recipient type of the main dataset for the kind.
    void BuildMessagingMenu(QMenu* items, int kind);
    // Sends a message to the rows of the main dataset (the selected rows
    // when there is a selection) through the recipient type (the first
    // for the dataset when empty).
    void SendCurrentFormMessage(int kind, const QString& recipientType = QString());
    // Opens a screen of the user's menu (the module navigator's event).
    TQumoForm* OpenQumoFormFromDef(const TQumoMenuItem& item);
    // The help of a module (the navigator's help event).
    virtual void ShowModuleHelp(const QString& module);

    // What the window sets up once its menus are known (the report hooks).
    virtual void InitMainForm() {}
    // After a preference page was saved: the shortcuts and the bars again.
    virtual void ReloadSettings();
    // "&Index" of "&Help": the program's help index; none here.
    virtual void ShowHelpIndex();

    // --- the module navigator (TMDIMainForm)
    virtual void ShowModuleForm() {}
    virtual TFModules* FindModuleForm() const { return nullptr; }
    // The "TeamViewer" button of the ribbon: remote support, which the
    // program provides.
    virtual void TeamViewerClick();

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

    // The shortcuts of the current set on the actions, in the set's order.
    void ApplyShortCuts();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TMenuNode;
    void KeepInsideWorkArea(QMdiSubWindow& window) const;
    QMenu* EnsureMenuPath(const QString& path);
    void HideEmptyMenus();
    void UpdateUserLabel();
    void BuildBars();
    void BuildActions();
    void BuildMenus();
    void BuildLinkMenu(QMenu* menu);
    void BuildRibbon();
    void BuildStatusBar();
    QAction* NewAction(const QString& name, const QString& caption, std::function<void()> execute,
                       std::function<bool()> enabled = {});
    QMenu* NewPopup(const QString& name, const std::function<void(QMenu*)>& fill);
    void ReportClick(QAction* item, int printAction);
    void UpdateKeyState();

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
    QList<std::pair<QAction*, std::function<bool()>>> FUpdates;
    QList<QLabel*> FStatusPanels;
    QTimer* FUpdateTimer = nullptr;
    QAction* FInsertLoop = nullptr;
    bool FLocked = false;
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
    // The report hooks of the program (Appqumoglue::SetAppReportHooks).
    void InitMainForm() override;
    // A screen shown brings the ribbon's "Start" tab to the front.
    void DoShowQumoForm(TQumoForm& form) override;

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

    // --- the module navigator (TFModules, Modulesform.h): an MDI child with
    // the user's menu per module, opened after each login and from "&Modules"
    // Opens it at the remembered bounds (when its state was normal and a
    // left position is remembered; else at its own default place).
    void ShowModuleForm() override;
    // Remembers its state, position and size (when it goes and when the
    // session closes).
    void StoreModuleFormBounds();
    void StoreModuleFormBounds(TFModules& modules);
    // The navigator among the screens (last first); nullptr when none.
    TFModules* FindModuleForm() const override;
    // What StoreModuleFormBounds keeps: left/top (x -1: none remembered),
    // width/height, window state (0 normal, 1 minimised, 2 maximised).
    QPoint ModuleFormPos() const { return FModuleFormPos; }
    QPoint ModuleFormSize() const { return FModuleFormSize; }
    int ModuleFormState() const { return FModuleFormState; }
    void SetModuleFormBounds(const QPoint& pos, const QPoint& size, int state);

    // --- skins: a skin is a Qt style (Qumoctrls::GetSkinName) used while
    // Qumoctrls::GetUseSkins; InitSkin follows Qumoctrls::OnSkinChange.
    void InitSkin();
    void ApplySkin();
    void SkinChanged();

    // The shortcuts read again (the shortcut page), then ApplyShortCuts.
    void LoadShortCuts();
    // The settings read again, then ApplyShortCuts.
    void ReloadSettings() override;

protected:
    // After connecting: the splash says "Menu opbouwen", the menus follow.
    virtual void LocalInitConnectedForm();
    // True when the client must close for an update; false here.
    virtual bool RestartForUpdate();
    // Hooks of the login with nothing to do here: the user's start screen,
    // the message of the day.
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
    QPoint FModuleFormPos{-1, -1};
    QPoint FModuleFormSize{-1, -1};
    int FModuleFormState = 0;
};

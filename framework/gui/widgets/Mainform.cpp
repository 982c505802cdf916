/*
 * Builds the client's MDI main window in two layers: a base window with menus, screens, connection
 * and login, and a derived one that opens the database and adds the module navigator, skins and
 * first-start steps. FormCreate connects quietly, the first show event queues FirstActivate, and
 * that leads through server configuration and first start to DoLogin. A login turns the form
 * manager's user menu into actions under the Modules menu, and such an action opens its screen by
 * class name in the MDI area. FMenus is the shared index from path key to menu, used both for
 * registered menus and for those made per user. UpdateSessionMenus recomputes what is enabled and
 * has to follow a change of connection or login. On the way out screens close first, then the
 * session, then the connection, then the database.
 */
#include "Mainform.h"

#include <algorithm>

#include "comn/Mgrapp.h"
#include "db/Connection.h"
#include "db/Netappserver.h"
#include "reportdesigner/Reportdesigner.h"
#include "widgets/Screendata.h"
#include "widgets/Firststart.h"
#include "widgets/Formmanager.h"
#include "widgets/Logindialog.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumostatus.h"
#include "widgets/Ribbon.h"
#include "widgets/Styleicons.h"
#include "widgets/Modulesform.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumoshortcuts.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "report/Appqumoglue.h"
#include "widgets/Dmqumo.h"
#include "widgets/Splash.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QCoreApplication>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QStyleFactory>

#include <exception>

namespace {

// Menu paths compare without their trailing "|" (which only says "this is a
// sub-menu") and without regard to case or accelerator marks.
QString PathKey(const QString& path)
{
    // For example "&Beheer|&Tabellen|" becomes "beheer|tabellen". Separators inside the path stay,
    // because they tell a sub-menu from a top menu of the same name.
    QString key = path;
    while (key.endsWith(QLatin1Char('|')))
        key.chop(1);
    key.remove(QLatin1Char('&'));
    return key.toLower();
}

// Only empty parts at the end are dropped: "A|B||" gives A and B, while "A||B" keeps its empty
// middle part. An empty path splits into one empty part and so ends as an empty list, which
// callers test for.
QStringList PathParts(const QString& path)
{
    QStringList parts = path.split(QLatin1Char('|'));
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

// Accepts null, so the result of activeSubWindow() can be passed straight in. A window around some
// other kind of widget also gives null.
TQumoForm* FormOf(QMdiSubWindow* window)
{
    return window ? dynamic_cast<TQumoForm*>(window->widget()) : nullptr;
}

} // namespace

// --- TQumoMainForm

TQumoMainForm::TQumoMainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    const QString title = Mgrapp::ApplicationManager().Title();
    setWindowTitle(title.isEmpty() ? QStringLiteral("QUMO") : title);
    resize(1200, 800);

    FMdiArea = Named<QMdiArea>(QStringLiteral("MDIArea"), this);
    FMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(FMdiArea);

    FFileMenu = menuBar()->addMenu(QStringLiteral("&Bestand"));
    FFileMenu->setObjectName(QStringLiteral("MFile"));
    FLoginAction = Named<QAction>(QStringLiteral("ALogin"), QStringLiteral("&Aanmelden"), this);
    FLogoutAction = Named<QAction>(QStringLiteral("ALogout"), QStringLiteral("A&fmelden"), this);
    FServerConfigAction =
        Named<QAction>(QStringLiteral("AConfigServer"), QStringLiteral("&Connectie met Server..."), this);
    FPreferencesAction =
        Named<QAction>(QStringLiteral("AVoorkeuren"), QStringLiteral("&Voorkeurinstellingen..."), this);
    connect(FPreferencesAction, &QAction::triggered, this,
            [this] { Qumodlg::RunAction([this] { ShowPreferences(nullptr, true); }); });
    FExitAction = Named<QAction>(QStringLiteral("MExit"), QStringLiteral("Af&sluiten"), this);
    connect(FLoginAction, &QAction::triggered, this, [this] { Qumodlg::RunAction([this] { DoLogin(); }); });
    connect(FLogoutAction, &QAction::triggered, this, [this] { Qumodlg::RunAction([this] { Logout(); }); });
    connect(FServerConfigAction, &QAction::triggered, this,
            [this] { Qumodlg::RunAction([this] { ShowServerConfigForm(true); }); });
    connect(FExitAction, &QAction::triggered, this, &QWidget::close);
    // The state is computed again whenever the menu opens, so a connection or session that ended
    // without any call to this window still shows correctly here.
    connect(FFileMenu, &QMenu::aboutToShow, this, [this] { UpdateSessionMenus(); });

    FRapgenAction = Named<QAction>(QStringLiteral("ARapgen"), QStringLiteral("Formuliergenerator"), this);
    connect(FRapgenAction, &QAction::triggered, this, [this] { Qumodlg::RunAction([this] { StartDefaultDesigner(); }); });
    FDocumentlistAction =
        Named<QAction>(QStringLiteral("ADocumentlist"), QStringLiteral("Bibliotheek"), this);
    // Stays off until UpdateSessionMenus finds both a logged-in session and a registered library
    // screen.
    FDocumentlistAction->setEnabled(false);
    connect(FDocumentlistAction, &QAction::triggered, this,
            [this] { Qumodlg::RunAction([this] { DoShowDocumentLibrary(); }); });

    // The user's screens, under the registered top menus.
    FModulesMenu = menuBar()->addMenu(QStringLiteral("&Modules"));
    FModulesMenu->setObjectName(QStringLiteral("MModules"));
    // This popup has no entries of its own: RebuildModulesPopup lends it the actions of
    // FModulesMenu.
    FModulesPopup = Named<QMenu>(QStringLiteral("BMModules"), this);
    FModulesAction = Named<QAction>(QStringLiteral("ADuplicateWindow"), QStringLiteral("&Modules"), this);
    FModulesAction->setToolTip(QStringLiteral("Overzicht modules tonen"));
    FModulesAction->setIcon(Styleicons::StandardIcon(QStyle::SP_DirIcon));

    FWindowMenu = menuBar()->addMenu(QStringLiteral("&Vensters"));
    FWindowMenu->setObjectName(QStringLiteral("MWindows"));
    FWindowMenuAction = FWindowMenu->menuAction();
    BuildActions();
    BuildMenus();
    BuildBars();
    BuildStatusBar();
    ApplyShortCuts();

    // Screens the form manager shows (opened by class name from any screen)
    // come into this window.
    FormManager().SetShowFormHandler([this](TQumoForm& form) { DoShowQumoForm(form); });
    connect(FMdiArea, &QMdiArea::subWindowActivated, this, [this] { UpdateActions(); });
    // The actions follow the screens' state as the user works.
    FUpdateTimer = new QTimer(this);
    FUpdateTimer->setInterval(250);
    // The timer fires four times a second, so the work is skipped while another window or a dialog
    // is the active one.
    connect(FUpdateTimer, &QTimer::timeout, this, [this] {
        if (isActiveWindow())
            UpdateActions();
    });
    FUpdateTimer->start();
    // Comes last because it writes to the actions and the user label, which must all exist by
    // then.
    UpdateSessionMenus();
}

TQumoMainForm::~TQumoMainForm()
{
    // The screen area and the menus signal while the window's children go;
    // nothing of the window may answer them any more.
    FMdiArea->disconnect(this);
    // The open screens go with the window: their data hears nothing first.
    TScreenData::SilenceAll(this);
    FUpdateTimer->stop();
    FUpdates.clear();
    QApplication::instance()->removeEventFilter(this);
    // The handler captured this window; left in place, the form manager would call into a
    // destroyed object at the next screen it shows.
    FormManager().SetShowFormHandler({});
    Qumostatus::SetStatusBar(nullptr);
}

void TQumoMainForm::RegisterTopMenu(const QString& path)
{
    // A path such as "" or "|" names no menu and is ignored before it reaches the form manager.
    if (PathParts(path).isEmpty())
        return;
    FormManager().RegisterMenu(path);
    EnsureMenuPath(path);
}

// Walks the path from the top and makes only the levels that are missing: "Beheer|Tabellen" looks
// up "Beheer" first and then "Beheer|Tabellen". Repeating a call therefore returns the same menu.
// The result is the deepest menu, or null for a path without parts.
QMenu* TQumoMainForm::EnsureMenuPath(const QString& path)
{
    const QStringList parts = PathParts(path);
    QMenu* parent = nullptr;
    QString sofar;
    for (const QString& part : parts) {
        sofar = sofar.isEmpty() ? part : sofar + QLatin1Char('|') + part;
        QMenu* menu = FindMenu(sofar);
        if (!menu) {
            if (parent) {
                menu = parent->addMenu(part);
            } else {
                // Top menus go into "&Modules", in registration order.
                menu = FModulesMenu->addMenu(part);
            }
            menu->setObjectName(QStringLiteral("M_") + PathKey(sofar));
            // The menu is indexed but not added to FUserSubMenus, so Freemenu leaves it standing
            // between logins.
            FMenus.append({PathKey(sofar), menu});
        }
        parent = menu;
    }
    return parent;
}

QStringList TQumoMainForm::MenuBarTitles() const
{
    QStringList titles;
    for (QAction* action : menuBar()->actions())
        if (action->menu())
            titles.append(action->text());
    return titles;
}

QMenu* TQumoMainForm::FindMenu(const QString& path) const
{
    // Both sides of the comparison went through PathKey, so "&Beheer|" finds the menu stored as
    // "beheer". The entries are plain pointers: whoever deletes a menu has to remove its entry
    // too.
    const QString key = PathKey(path);
    for (const auto& [name, menu] : FMenus)
        if (name == key)
            return menu;
    return nullptr;
}

void TQumoMainForm::SetConnection(std::shared_ptr<TCustomQumoConnection> connection)
{
    FConnection = std::move(connection);
    // The same connection also becomes the program-wide default, which DisconnectFromServer
    // withdraws again.
    Connection::SetDefault(FConnection);
    UpdateSessionMenus();
}

bool TQumoMainForm::GetConnected() const
{
    // Holding a connection object is not enough; it must also report that it is connected.
    return FConnection && FConnection->Connected();
}

bool TQumoMainForm::SessionActive() const
{
    return FConnection && FConnection->LoggedIn();
}

bool TQumoMainForm::ConnectToServer(bool showError)
{
    // At this level nothing is opened: the method only reports the present state. TMDIMainForm has
    // the version that makes a connection.
    const bool connected = GetConnected();
    if (!connected && showError)
        Qumodlg::QumoError(QStringLiteral("Er is geen verbinding met de server."));
    return connected;
}

bool TQumoMainForm::ShowServerConfigForm(bool fromAction)
{
    // Cancelling the dialog leaves the present connection alone and returns its state. After a
    // confirmed dialog the old connection is dropped before a new attempt starts.
    if (!Serverconfigdialog::Execute(this))
        return GetConnected();
    DisconnectFromServer();
    return ConnectToServer(true);
}

bool TQumoMainForm::DoLogin()
{
    if (!GetConnected())
        return false;
    if (!Logindialog::Execute(FConnection, this)) {
        UpdateSessionMenus();
        return false;
    }
    // Pending modules load after the user is known and before this method returns, so that
    // TMDIMainForm::DoLogin builds its menu with them present.
    FormManager().LoadPendingModules();
    if (!AfterLogin()) {
        // Without its session the client cannot work: back to no user.
        TQumoMainForm::CloseSession();
        return false;
    }
    UpdateSessionMenus();
    return true;
}

bool TQumoMainForm::AfterLogin()
{
    // Returning false here makes DoLogin close the fresh session again and report a failed login.
    return true;
}

void TQumoMainForm::CloseSession()
{
    // The user's menu goes first, whether or not anyone is logged in, so the method can also be
    // called without a connection. A logout that throws is only logged, and the menus are still
    // updated afterwards.
    Freemenu();
    if (FConnection && FConnection->LoggedIn()) {
        try {
            FConnection->Logout();
        } catch (const std::exception& e) {
            // The server may already be gone; the session is over for us.
            qWarning("Afmelden: %s", e.what());
        }
    }
    UpdateSessionMenus();
}

void TQumoMainForm::DisconnectFromServer()
{
    // The default is cleared only while it is still this window's connection; a default set by
    // someone else is left in place.
    if (Connection::Default() == FConnection)
        Connection::SetDefault(nullptr);
    FConnection.reset();
    UpdateSessionMenus();
}

bool TQumoMainForm::CloseChildForms()
{
    // Windows close from newest to oldest, and the first refusal stops the loop with the older
    // ones still open. The list is a copy, so closing windows does not disturb the walk. The
    // module navigator is one of these windows and closes along with the screens.
    const QList<QMdiSubWindow*> windows = FMdiArea->subWindowList(QMdiArea::CreationOrder);
    for (qsizetype i = windows.size() - 1; i >= 0; --i) {
        if (!windows[i]->close())
            return false;
    }
    return true;
}

void TQumoMainForm::Logout()
{
    CloseChildForms();
    CloseSession();
    DoLogin();
}

void TQumoMainForm::WriteSettings()
{
}

void TQumoMainForm::CheckQumoMenu(QString& formClass, QString& caption)
{
    // Without a filter every screen is allowed. A rejected screen is marked by clearing its class
    // name, while a class the form manager does not know passes unchanged.
    if (!OnFilterForm)
        return;
    const TQumoFormDef* def = FormManager().FindFormDef(formClass);
    if (def && !OnFilterForm(*def))
        formClass.clear();
}

QList<TQumoMenuItem> TQumoMainForm::CreateUserMenu()
{
    return FormManager().CreateMenuItems([this](QString& formClass, QString& caption) { CheckQumoMenu(formClass, caption); });
}

void TQumoMainForm::ConstructMenu(const QList<TQumoMenuItem>& menu)
{
    Freemenu();
    for (const TQumoMenuItem& item : menu) {
        if (item.MenuPath.isEmpty())
            continue;
        // The path's last part is the entry; the parts before it are
        // sub-menus under the top menu (made for this user's menu only).
        QStringList parts = PathParts(item.MenuPath);
        if (parts.isEmpty())
            continue;
        // With top menu "Beheer" and path "Tabellen|Klanten", the part "Klanten" is dropped here
        // and "Tabellen" becomes a sub-menu with the key "beheer|tabellen". The entry's text comes
        // from item.Caption, not from the dropped part.
        parts.removeLast();
        QString top = item.TopMenu;
        QMenu* menuOf = top.isEmpty() ? nullptr : FindMenu(top);
        if (!menuOf && !top.isEmpty()) {
            // A top menu the program did not register still gets its place
            // (at the end), so no registered screen is unreachable.
            menuOf = EnsureMenuPath(top);
        }
        QString path = top;
        for (const QString& part : parts) {
            path = path.isEmpty() ? part : path + QLatin1Char('|') + part;
            QMenu* sub = FindMenu(path);
            if (!sub) {
                // Without a top menu the first sub-menu hangs directly under "Modules".
                sub = (menuOf ? menuOf : FModulesMenu)->addMenu(part);
                sub->setObjectName(QStringLiteral("M_") + PathKey(path));
                FMenus.append({PathKey(path), sub});
                // Remembered here so that Freemenu deletes it at the end of the session, unlike
                // the menus made by EnsureMenuPath.
                FUserSubMenus.append(sub);
            }
            menuOf = sub;
        }
        // Reached with null when an item has no top menu and its path is a single part: there is
        // no menu to hang it in, so it is skipped.
        if (!menuOf)
            continue;
        QAction* action = menuOf->addAction(item.Caption);
        // FindScreenAction finds the action back by this name, so it has to remain the form's
        // class name.
        action->setObjectName(item.FormClassName);
        // The lambda keeps its own copy, since the action lives on after the item list may be
        // gone.
        const QString formClass = item.FormClassName;
        connect(action, &QAction::triggered, this, [this, formClass] { OpenQumoForm(formClass); });
        FUserMenuActions.append(action);
    }
    HideEmptyMenus();
}

void TQumoMainForm::HideEmptyMenus()
{
    // A menu shows when it holds an entry, itself or in a sub-menu: an
    // empty drop-down is of no use to the user.
    const std::function<bool(QMenu*)> holdsEntries = [&](QMenu* menu) {
        bool any = false;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            if (QMenu* sub = action->menu()) {
                // The recursive call stands on its own line, before the "or", so that it runs for
                // every sub-menu. Inside a short-circuited expression, menus after the first
                // filled one would keep their old visibility.
                const bool subAny = holdsEntries(sub);
                action->setVisible(subAny);
                any = any || subAny;
            } else {
                any = true;
            }
        }
        return any;
    };
    holdsEntries(FModulesMenu);
}

void TQumoMainForm::Freemenu()
{
    // The entries go before their sub-menus. A menu owns the actions it created, so deleting the
    // menus first would leave dangling pointers in FUserMenuActions and delete the actions twice.
    qDeleteAll(FUserMenuActions);
    FUserMenuActions.clear();
    // Sub-menus made for the user's menu go with it; registered ones stay.
    // A sub-menu made inside another one is that one's child: the last made
    // go first, so that no child is deleted twice.
    for (qsizetype k = FUserSubMenus.size() - 1; k >= 0; --k) {
        QMenu* sub = FUserSubMenus[k];
        // The index entry must go together with the menu, or FindMenu would hand out a deleted
        // pointer when the next user's menu is built.
        for (qsizetype i = FMenus.size() - 1; i >= 0; --i)
            if (FMenus[i].second == sub)
                FMenus.removeAt(i);
        delete sub;
    }
    FUserSubMenus.clear();
    // Registered menus may have just lost their last entry, so their visibility has to be worked
    // out again.
    HideEmptyMenus();
}

QAction* TQumoMainForm::FindScreenAction(const QString& formClass) const
{
    for (QAction* action : FUserMenuActions)
        if (action->objectName().compare(formClass, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

TQumoForm* TQumoMainForm::OpenQumoForm(const QString& formClass)
{
    // There is one screen per class: if one is open it comes to the front and is returned, and no
    // second one is made. The class name is compared without regard to case.
    for (QMdiSubWindow* window : FMdiArea->subWindowList()) {
        TQumoForm* form = FormOf(window);
        if (form && form->ClassName().compare(formClass, Qt::CaseInsensitive) == 0) {
            FMdiArea->setActiveSubWindow(window);
            return form;
        }
    }
    // Keeps its null when creating the screen throws, so callers have to reckon with a null
    // result.
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] {
        TCursorGuard cursor;
        // A screen that names its default browser follows that list (see
        // Mgrdock::NewQumoFormWithBrowser).
        form = Mgrdock::NewQumoFormWithBrowser(this, formClass);
        DoShowQumoForm(*form);
    });
    return form;
}

void TQumoMainForm::DoShowQumoForm(TQumoForm& form)
{
    for (QMdiSubWindow* window : FMdiArea->subWindowList())
        if (window->widget() == &form) {
            // A form that already has its window is only activated; wrapping it again would give
            // it a second frame.
            FMdiArea->setActiveSubWindow(window);
            return;
        }
    // A screen that chose its size keeps it; the MDI frame comes around it.
    const QSize wanted = form.testAttribute(Qt::WA_Resized) ? form.size() : QSize();
    QMdiSubWindow* window = FMdiArea->addSubWindow(&form);
    // Closing the window deletes it together with the form inside, so pointers to a form do not
    // outlive its window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (wanted.isValid()) {
        const QMargins frame = window->contentsMargins();
        // The title bar is counted apart from the margins. A form of 800 by 600 with margins of 4
        // on each side and a title bar of 24 gets a window of 808 by 632.
        const int titleHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        window->resize(wanted.width() + frame.left() + frame.right(),
                       wanted.height() + frame.top() + frame.bottom() + titleHeight);
    }
    window->setWindowTitle(form.Caption().isEmpty() ? form.windowTitle() : form.Caption());
    // "&Alleen lezen" holds for screens opened later too.
    if (auto* db = dynamic_cast<TQumoDBForm*>(&form); db && FLocked)
        db->SetReadOnly(true);
    window->show();
    // Comes after show(), because it corrects the place and size the window was given.
    KeepInsideWorkArea(*window);
    FMdiArea->setActiveSubWindow(window);
    UpdateActions();
}

void TQumoMainForm::KeepInsideWorkArea(QMdiSubWindow& window) const
{
    // The area places a new window beside the others; one that would stick
    // out at the right or the bottom moves in (and shrinks when the area is
    // smaller), so its title bar and buttons stay reachable. It never shrinks
    // below what its screen's layout needs, which would squash the rows of
    // its forms over each other: the area scrolls to the rest.
    const QRect area = FMdiArea->viewport()->rect();
    if (area.isEmpty())
        return;
    QRect geometry = window.geometry();
    // The order matters: first cut to the area, then grown to the minimum, so the minimum wins. In
    // an area of 1000 by 700, a window of 1400 by 500 with a small minimum becomes 1000 by 500.
    geometry.setSize(geometry.size().boundedTo(area.size()).expandedTo(window.minimumSizeHint()));
    if (geometry.right() > area.right())
        geometry.moveRight(area.right());
    if (geometry.bottom() > area.bottom())
        geometry.moveBottom(area.bottom());
    // Comes last so that the top left corner wins. A window that must stay 1200 wide in an area of
    // 1000 was just moved to x = -200; this brings it back to 0 and lets the right side stick out
    // instead.
    geometry.moveTopLeft(QPoint(std::max(geometry.left(), area.left()), std::max(geometry.top(), area.top())));
    if (geometry != window.geometry())
        window.setGeometry(geometry);
}

TQumoForm* TQumoMainForm::GetCurrentForm() const
{
    TQumoForm* form = FormOf(FMdiArea->activeSubWindow());
    // With the navigator in front there is no current screen, so callers get null just as with an
    // empty area.
    return dynamic_cast<TFModules*>(form) ? nullptr : form;
}

QList<TQumoForm*> TQumoMainForm::ChildForms() const
{
    // The module navigator is a window of the main window, not a screen.
    QList<TQumoForm*> forms;
    for (QMdiSubWindow* window : FMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (TQumoForm* form = FormOf(window); form && !dynamic_cast<TFModules*>(form))
            forms.append(form);
    return forms;
}

void TQumoMainForm::PlaceRapgenAction(const QString& menuPath)
{
    // The menu gets the shared action itself, not a copy, so enabling or disabling it in
    // UpdateSessionMenus works wherever it is placed.
    if (QMenu* menu = EnsureMenuPath(menuPath))
        menu->addAction(FRapgenAction);
}

void TQumoMainForm::StartDefaultDesigner()
{
    Reportdesigner::StartDefaultDesigner(this);
}

bool TQumoMainForm::RapgenAllowed() const
{
    return SessionActive();
}

void TQumoMainForm::UpdateSessionMenus()
{
    const bool loggedIn = SessionActive();
    // Logging in needs a connection object and no current user. The server configuration is open
    // only while nobody is logged in, because confirming it drops the connection.
    FLoginAction->setEnabled(FConnection != nullptr && !loggedIn);
    FLogoutAction->setEnabled(loggedIn);
    FServerConfigAction->setEnabled(!loggedIn);
    FWindowMenuAction->setEnabled(loggedIn);
    FModulesMenu->menuAction()->setEnabled(loggedIn);
    FModulesAction->setEnabled(loggedIn);
    FRapgenAction->setEnabled(RapgenAllowed());
    FDocumentlistAction->setEnabled(AllowDocumentLibrary());
    UpdateUserLabel();
    UpdateActions();
}

QToolBar* TQumoMainForm::ClassicBar(const QString& name) const
{
    for (QToolBar* bar : FClassicBars)
        if (bar->objectName() == name)
            return bar;
    return nullptr;
}

void TQumoMainForm::ShowBars(bool ribbon)
{
    // The ribbon and the classic menu bar with its tool bars exclude each other. Bars found later
    // join FClassicBars once, so this can be called repeatedly to switch over.
    FRibbonBar->setVisible(ribbon);
    menuBar()->setVisible(!ribbon);
    // Bars a program added (addToolBar) count as classic ones too.
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (bar != FRibbonBar && !FClassicBars.contains(bar))
            FClassicBars.append(bar);
    for (QToolBar* bar : std::as_const(FClassicBars))
        bar->setVisible(!ribbon);
}

void TQumoMainForm::RebuildModulesPopup()
{
    // The actions are only taken out, not deleted, since they belong to FModulesMenu. The popup
    // does not follow that menu by itself, so this must run again after its entries change.
    for (QAction* action : FModulesPopup->actions())
        FModulesPopup->removeAction(action);
    FModulesPopup->addActions(FModulesMenu->actions());
}

bool TQumoMainForm::RibbonShown() const
{
    // Asks for the bar's own hidden flag: isVisible() would also be false as long as the main
    // window itself is not on screen.
    return !FRibbonBar->isHidden();
}

bool TQumoMainForm::AllowDocumentLibrary() const
{
    // An index of -1 means the screen is not registered, and then there is no library to offer
    // even to a logged-in user.
    return SessionActive() && FormManager().FindFormByName(QStringLiteral("TFormulierCategorieAfdruk")) != -1;
}

void TQumoMainForm::DoShowDocumentLibrary()
{
    OpenQumoForm(QStringLiteral("TFormulierCategorieAfdruk"));
}

bool TQumoMainForm::FormCloseQuery()
{
    return CloseChildForms();
}

void TQumoMainForm::FormClose()
{
    CloseSession();
}

void TQumoMainForm::UpdateUserLabel()
{
    if (SessionActive())
        FUserLabel->setText(QStringLiteral("Aangemeld: %1").arg(FConnection->UserName()));
    else if (GetConnected())
        FUserLabel->setText(QStringLiteral("Niet aangemeld"));
    else
        FUserLabel->setText(QStringLiteral("Geen verbinding"));
}

void TQumoMainForm::closeEvent(QCloseEvent* event)
{
    // Starts as false, so the window stays open unless the query itself completes and agrees.
    bool mayClose = false;
    Qumodlg::RunAction([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    Qumodlg::RunAction([this] { FormClose(); });
    event->accept();
}

// --- TMDIMainForm

TMDIMainForm::TMDIMainForm(TDatabaseOpener opener, QWidget* parent)
    : TQumoMainForm(parent)
    , FOpener(std::move(opener))
{
}

TMDIMainForm::~TMDIMainForm()
{
    // The navigator goes with the window's children, after this part of
    // the window: it must not call back into it.
    for (QMdiSubWindow* window : MdiArea()->subWindowList())
        if (auto* modules = dynamic_cast<TFModules*>(window->widget()))
            modules->OnDestroy = nullptr;
    // The callback set in InitSkin holds this window and would otherwise be called after its end.
    // The session module's event below is cleared for the same reason.
    Qumoctrls::OnSkinChange() = nullptr;
    if (TDMQumo* dm = SessionModule())
        dm->OnSessionExpired = nullptr;
    TMDIMainForm::DisconnectFromServer();
}

void TMDIMainForm::FormCreate()
{
    InitMainForm();
    InitSkin();
    LoadShortCuts();
    // Must be set before the window is first shown, because showEvent tests it to decide whether
    // to queue FirstActivate.
    FFirstActivate = true;
    // A failure is not reported here: the first activation offers the
    // server configuration.
    FConnectFailed = !ConnectToServer(false);
    if (TDMQumo* dm = SessionModule())
        dm->OnSessionExpired = [this] { SessionExpired(); };
    DocumentlistAction()->setVisible(FormManager().FindFormByName(QStringLiteral("TFormulierCategorieAfdruk")) != -1);
    UpdateSessionMenus();
    ShowBars(Basegui::UseRibbon());
    Ribbon()->SetActiveTab(QStringLiteral("Start"));
}

TDMQumo* TMDIMainForm::SessionModule() const
{
    return DMQumo();
}

bool TMDIMainForm::ConnectToServer(bool showError)
{
    // The old connection goes before anything is tried, so a failed attempt leaves the window
    // without any connection.
    DisconnectFromServer();
    if (!FOpener)
        return false;
    try {
        // The settings are read anew at each attempt, so a change just made in the server
        // configuration dialog takes effect.
        const TServerConfig config = Serverconfigdialog::ReadServerConfig();
        std::unique_ptr<IQumoDatabase> database = FOpener(config);
        std::shared_ptr<IQumoAppServer> session = database->NewSession();
        // The server reports an expired session from whichever call meets
        // it; the session module raises its event once that call has ended.
        if (TDMQumo* dm = SessionModule()) {
            dm->WatchSessionExpiry(*session);
        } else {
            // The handler may outlive the window, hence the guarded pointer, tested once when the
            // server reports and again when the queued call runs. Queuing matters because the
            // report arrives inside a server call, and SessionExpired closes the very session that
            // call is using.
            session->SetSessionExpiredHandler([window = QPointer<TMDIMainForm>(this)] {
                if (window)
                    QMetaObject::invokeMethod(window.data(), [window] {
                        if (window)
                            window->SessionExpired();
                    }, Qt::QueuedConnection);
            });
        }
        // The session moves into the connection here, so the expiry handlers above have to be
        // attached before this line.
        auto connection = std::make_shared<TCustomQumoConnection>(std::move(session));
        // The members are filled only once database, session and connection all exist; an earlier
        // exception leaves them empty.
        FDatabase = std::move(database);
        SetConnection(std::move(connection));
    } catch (const std::exception& e) {
        FDatabase.reset();
        if (showError)
            Qumodlg::ShowException(e);
        else
            qWarning("Verbinding met de server mislukt: %s", e.what());
        return false;
    }
    LocalInitConnectedForm();
    return true;
}

void TMDIMainForm::LocalInitConnectedForm()
{
    Basegui::ShowSplashProgress(QStringLiteral("Menu opbouwen"));
    UpdateSessionMenus();
}

bool TMDIMainForm::RestartForUpdate()
{
    // Returning true would make FirstActivate close the window instead of going on to the login.
    return false;
}

void TMDIMainForm::ShowStartForm(bool)
{
}

void TMDIMainForm::ShowMessageOfTheDay(bool)
{
}

bool TMDIMainForm::ShowServerConfigForm(bool fromAction)
{
    const bool connected = TQumoMainForm::ShowServerConfigForm(fromAction);
    // FormClose reads this flag to decide whether there is a session to close. Cancelling the
    // dialog over a working connection counts as connected.
    FConnectFailed = !connected;
    return connected;
}

void TMDIMainForm::DisconnectFromServer()
{
    // The connection holds a session made by the database, so it is released before the database
    // itself.
    TQumoMainForm::DisconnectFromServer();
    FDatabase.reset();
}

bool TMDIMainForm::DoLogin()
{
    if (!TQumoMainForm::DoLogin())
        return false;
    // Must come before ShowModuleForm: when another user's screens are left, this deletes every
    // MDI window, the navigator included.
    CloseOtherUsersForms();
    // The menu is stored in the form manager first, because both ConstructMenu and the navigator's
    // CreateBarPager read it back from there.
    FormManager().SetUserMenu(CreateUserMenu());
    // The menu is made anew from the user's menu, never added to; the
    // ribbon's drop-down follows it.
    ConstructMenu(FormManager().UserMenu());
    RebuildModulesPopup();
    UpdateSessionMenus();
    ShowModuleForm();
    ShowStartForm(true);
    if (TDMQumo* dm = SessionModule())
        dm->DoLoginEvents();
    FormManager().RunLoginEvents();
    if (!DisableMOTD)
        ShowMessageOfTheDay(false);
    return true;
}

void TMDIMainForm::CloseSession()
{
    // Bounds are read while the navigator still exists. If it was already closed with the other
    // windows, its OnDestroy handler is what stores them.
    if (TFModules* modules = FindModuleForm())
        StoreModuleFormBounds(*modules);
    TQumoMainForm::CloseSession();
    Freemenu();
    UpdateSessionMenus();
}

void TMDIMainForm::Freemenu()
{
    TQumoMainForm::Freemenu();
    // The popup borrowed the actions that were just deleted or hidden, so it is filled again from
    // what remains.
    RebuildModulesPopup();
}

void TMDIMainForm::Logout()
{
    CloseChildForms();
    // Has to run before CloseSession, while the connection can still name the user whose screens
    // refused to close.
    RememberLeftOpen();
    QCoreApplication::processEvents();
    CloseSession();
    DoLogin();
}

void TMDIMainForm::RememberLeftOpen()
{
    // An empty name means that no screen was left behind, and CloseOtherUsersForms then has
    // nothing to do. The navigator does not count as a screen here.
    FLeftOpenFor = ChildForms().isEmpty() || !GetConnection() ? QString() : GetConnection()->UserName();
}

void TMDIMainForm::CloseOtherUsersForms()
{
    // Screens that refused to close stay for their own user only: another
    // user never sees them.
    if (FLeftOpenFor.isEmpty())
        return;
    const QString user = GetConnection() ? GetConnection()->UserName() : QString();
    // The name is copied because the member is cleared next, which makes the check happen once per
    // logout. If "user1" left screens open, a login as "USER1" keeps them, while a login as
    // "user2" has them deleted.
    const QString owner = FLeftOpenFor;
    FLeftOpenFor.clear();
    if (ChildForms().isEmpty() || user.compare(owner, Qt::CaseInsensitive) == 0)
        return;
    const QList<QMdiSubWindow*> windows = MdiArea()->subWindowList(QMdiArea::CreationOrder);
    for (qsizetype i = windows.size() - 1; i >= 0; --i)
        delete windows[i]; // without asking: nothing of them is saved
    Qumodlg::MessageDlg(QStringLiteral("De vensters die %1 nog open had, zijn gesloten zonder hun wijzigingen te bewaren.")
                            .arg(owner),
                        mtInformation, {mbOK}, 0);
}

bool TMDIMainForm::RunFirstStart()
{
    // Returns false without a database or when the dialog is cancelled, and FirstActivate then
    // closes the window. The administrator is created before the optional demo school.
    if (!FDatabase)
        return false;
    TFirstStartDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    TCursorGuard cursor;
    FDatabase->CreateAdministrator(dialog.UserName(), dialog.Password());
    Logindialog::RememberUser(dialog.UserName());
    if (dialog.CreateDemoSchool())
        FDatabase->CreateDemoSchool();
    return true;
}

void TMDIMainForm::FirstActivate()
{
    if (!FFirstActivate)
        return;
    // Cleared before the dialogs below, since they run their own event loops and a new activation
    // must not start the sequence again.
    FFirstActivate = false;
    // A failed start gets one more chance through the configuration dialog. If that fails too, the
    // window stays open without a login.
    if (FConnectFailed)
        FConnectFailed = !ShowServerConfigForm(false);
    if (FConnectFailed)
        return; // "Connectie met Server" stays available
    if (RestartForUpdate()) {
        close();
        return;
    }
    // Becomes false only when a database without users was found and the first start was not
    // completed.
    bool ready = true;
    Qumodlg::RunAction([&] {
        if (FDatabase && !FDatabase->HasUsers())
            ready = RunFirstStart();
    });
    if (!ready) {
        close();
        return;
    }
    if (!LoginAtStart || !GetConnected())
        return;
    Basegui::ShowSplashProgress(QStringLiteral("Aanmelden"));
    Qumodlg::RunAction([this] { DoLogin(); });
}

void TMDIMainForm::SessionExpired()
{
    if (FHandlingExpiredToken)
        return;
    // The message box below keeps processing events, so a second expiry can arrive while it is
    // open; this flag makes it return at once. The scope guard resets the flag on every way out,
    // after the new login has been tried.
    FHandlingExpiredToken = true;
    const auto clear = qScopeGuard([this] { FHandlingExpiredToken = false; });
    Qumodlg::MessageDlg(QStringLiteral("Uw sessie is verlopen. Vermoedelijk was je te lang inactief.\r\nJe wordt nu afgemeld."),
                        mtInformation, {mbOK}, 0);
    QCoreApplication::processEvents();
    CloseChildForms();
    // As in Logout, the user's name must be taken before the session is closed.
    RememberLeftOpen();
    CloseSession();
    Qumodlg::RunAction([this] { DoLogin(); });
}

bool TMDIMainForm::FormCloseQuery()
{
    TDMQumo* dm = SessionModule();
    if (dm && dm->FormulierUpdateBusy()) {
        if (Qumodlg::MessageDlg(
                QStringLiteral("De formulieren worden momenteel bijgewerkt.\r\nWenst u deze operatie te onderbreken ?"),
                mtWarning, {mbYes, mbNo}, 0)
            != mrYes)
            return false;
        dm->CancelFormulierUpdate();
    }
    return CloseChildForms();
}

void TMDIMainForm::FormClose()
{
    // Without a working connection neither settings are written nor a session closed; only the
    // disconnect below is done in every case.
    if (!FConnectFailed) {
        WriteSettings();
        CloseSession();
    }
    DisconnectFromServer();
}

void TMDIMainForm::showEvent(QShowEvent* event)
{
    TQumoMainForm::showEvent(event);
    // The dialogs of the first activation come once the window is up.
    if (FFirstActivate && !FFirstActivateQueued) {
        // A window can be hidden and shown again before the timer fires, so this flag keeps
        // FirstActivate from being queued twice. The timer is bound to this window and does not
        // fire once the window is destroyed.
        FFirstActivateQueued = true;
        QTimer::singleShot(0, this, [this] { FirstActivate(); });
    }
}

void TMDIMainForm::InitMainForm()
{
    TQumoMainForm::InitMainForm();
    Appqumoglue::SetAppReportHooks();
}

void TMDIMainForm::DoShowQumoForm(TQumoForm& form)
{
    TQumoMainForm::DoShowQumoForm(form);
    Ribbon()->SetActiveTab(QStringLiteral("Start"));
}

// --- the module navigator

namespace {

// The frame the user moves: the MDI window around the navigator.
QWidget* NavigatorFrame(TFModules& modules)
{
    if (auto* window = qobject_cast<QMdiSubWindow*>(modules.parentWidget()))
        return window;
    return &modules;
}

} // namespace

void TMDIMainForm::ShowModuleForm()
{
    // Each login makes a new navigator from that user's menu. DoShowQumoForm puts it in an MDI
    // window, which deletes it on closing.
    auto* modules = new TFModules(this);
    modules->OnOpenForm = [this](const TQumoMenuItem& item) { OpenQumoFormFromDef(item); };
    modules->OnShowHelp = [this](const QString& module) { ShowModuleHelp(module); };
    modules->CreateBarPager(FormManager().UserMenu());
    // Catches the last position however the navigator goes. The window's destructor clears this
    // handler, because by then the object it calls is being taken down.
    modules->OnDestroy = [this](TFModules& sender) { StoreModuleFormBounds(sender); };
    // Calls the base version by name, so showing the navigator does not switch the ribbon tab as
    // opening a screen does.
    TQumoMainForm::DoShowQumoForm(*modules);
    QWidget* frame = NavigatorFrame(*modules);
    // State 0 is a normal window, 1 minimized and 2 maximized. An x of -1 stands for no stored
    // position, and then the place chosen by the MDI area stays.
    if (FModuleFormState == 0 && FModuleFormPos.x() != -1) {
        frame->move(FModuleFormPos);
        if (FModuleFormSize.x() > 0 && FModuleFormSize.y() > 0)
            frame->resize(FModuleFormSize.x(), FModuleFormSize.y());
    } else if (FModuleFormState == 1) {
        frame->showMinimized();
    } else if (FModuleFormState == 2) {
        frame->showMaximized();
    }
}

void TMDIMainForm::StoreModuleFormBounds(TFModules& modules)
{
    QWidget* frame = NavigatorFrame(modules);
    FModuleFormState = frame->isMinimized() ? 1 : frame->isMaximized() ? 2 : 0;
    // Position and size are kept only from a normal window, so a navigator closed while maximized
    // does not overwrite the last normal bounds with those of the full area.
    if (FModuleFormState == 0) {
        FModuleFormPos = frame->pos();
        FModuleFormSize = QPoint(frame->width(), frame->height());
    }
}

void TMDIMainForm::StoreModuleFormBounds()
{
    if (TFModules* modules = FindModuleForm())
        StoreModuleFormBounds(*modules);
}

TFModules* TMDIMainForm::FindModuleForm() const
{
    // Searches from the newest window back, so the navigator of the latest login is found first.
    const QList<QMdiSubWindow*> windows = MdiArea()->subWindowList(QMdiArea::CreationOrder);
    for (qsizetype i = windows.size() - 1; i >= 0; --i)
        if (auto* modules = dynamic_cast<TFModules*>(windows[i]->widget()))
            return modules;
    return nullptr;
}

void TMDIMainForm::SetModuleFormBounds(const QPoint& pos, const QPoint& size, int state)
{
    // Only stores the values; they take effect when ShowModuleForm next creates the navigator.
    FModuleFormPos = pos;
    FModuleFormSize = size;
    FModuleFormState = state;
}

// --- skins

void TMDIMainForm::InitSkin()
{
    Qumoctrls::OnSkinChange() = [this] { SkinChanged(); };
    ApplySkin();
}

void TMDIMainForm::ApplySkin()
{
    // Being static, this is filled at the first call, before any skin is set below. It stays the
    // way back to the starting style when skins are switched off.
    static const QString nativeStyle = QApplication::style() ? QApplication::style()->name() : QString();
    const QString skin = Qumoctrls::GetSkinName();
    QString wanted = nativeStyle;
    // A skin the style factory does not know falls back to the native style. The comparison below
    // then avoids setting a style that is already active, as setStyle makes Qt restyle all
    // widgets.
    if (Qumoctrls::GetUseSkins() && !skin.isEmpty() && QStyleFactory::keys().contains(skin, Qt::CaseInsensitive))
        wanted = skin;
    if (!wanted.isEmpty() && QApplication::style() && QApplication::style()->name().compare(wanted, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(wanted);
    // The ribbon's colour scheme is the skin's name (none without skins).
    Ribbon()->setProperty("ColorScheme", Qumoctrls::GetUseSkins() ? skin : QString());
    statusBar()->setProperty("SkinName", Qumoctrls::GetUseSkins() ? skin : QString());
}

void TMDIMainForm::SkinChanged()
{
    ApplySkin();
    update();
}

// --- shortcuts and settings

void TMDIMainForm::LoadShortCuts()
{
    // A program without a settings file keeps the shipped set.
    if (!Mgrapp::ApplicationManager().ApplicationKey().isEmpty())
        if (const auto ini = Cliconf::CreateIniFile(QString(), false))
            Qumoshortcuts::LoadShortCuts(*ini);
    // Runs also when no settings file was read, so the current set still reaches the actions.
    ApplyShortCuts();
}

void TMDIMainForm::ReloadSettings()
{
    LoadShortCuts();
}

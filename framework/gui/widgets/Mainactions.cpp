// The main window's actions, its classic menus and toolbars, the ribbon and
// the status bar (the declarations are in Mainform.h).

#include "widgets/Mainform.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Menuitems.h"
#include "widgets/Modulesform.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumoshortcuts.h"
#include "widgets/Ribbon.h"
#include "widgets/Styleicons.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The pictures of the actions whose image changes with the screen's state.
constexpr int ImageFilter = 10;
constexpr int ImageFilterOfScreen = 39;
constexpr int ImageFilterOfUser = 38;
constexpr int ImageNotSelected = 41;
constexpr int ImageSelected = 42;

// Maps an image number to a standard picture of the style. ImageFilter has no case of its own: it
// takes the default branch, as would any number not listed here.
QIcon ImageIcon(int index)
{
    switch (index) {
    case ImageFilterOfScreen:
        return Styleicons::StandardIcon(QStyle::SP_FileDialogListView);
    case ImageFilterOfUser:
        return Styleicons::StandardIcon(QStyle::SP_FileDialogDetailedView);
    case ImageNotSelected:
        return Styleicons::StandardIcon(QStyle::SP_DialogNoButton);
    case ImageSelected:
        return Styleicons::StandardIcon(QStyle::SP_DialogApplyButton);
    default:
        return Styleicons::StandardIcon(QStyle::SP_FileDialogContentsView);
    }
}

void SetImage(QAction* action, int index)
{
    // UpdateActions comes here over and over through the rules, so an unchanged image is left
    // alone and the action sends no needless change to its buttons. The icon is tested as well
    // because a property that was never set reads as 0, which must not pass for an image already
    // shown.
    if (action->property("ImageIndex").toInt() == index && !action->icon().isNull())
        return;
    action->setProperty("ImageIndex", index);
    action->setIcon(ImageIcon(index));
}

// Gives null both for no screen and for a screen that is not a data screen, since a dynamic_cast
// of null is null. Callers therefore test only the result.
TQumoDBForm* DBFormOf(TQumoForm* form)
{
    return dynamic_cast<TQumoDBForm*>(form);
}

// The record action of the current data screen ("ABewaren", ...).
QAction* FormAction(TQumoForm* form, const char* name)
{
    TQumoDBForm* db = DBFormOf(form);
    if (!db)
        return nullptr;
    QAction* action = db->RecordAction(QString::fromLatin1(name));
    // The screen's record actions are brought up to date before one is handed out, so a caller
    // that reads isEnabled() straight after sees the state of the record as it is now, not as it
    // was at the screen's last update.
    if (action)
        db->UpdateRecordActions();
    return action;
}

// The clipboard actions on the focused text control.
template <class TEdit>
bool ClipboardOn(QWidget* focus, const QByteArray& what)
{
    // The cast fails for a control of another type and for no focus at all, and the false then
    // tells Clipboard to try the next type.
    auto* edit = qobject_cast<TEdit*>(focus);
    if (!edit)
        return false;
    // Anything but "cut" and "copy" pastes, so a new verb needs a branch of its own before the
    // last one.
    if (what == "cut")
        edit->cut();
    else if (what == "copy")
        edit->copy();
    else
        edit->paste();
    // True means that the control was of this type, not that text was moved: a copy without a
    // selection also ends here.
    return true;
}

// Tries the three text controls in turn and stops at the first whose type fits. The three classes
// share no base with cut, copy and paste, hence the template. When the focus is on something else,
// such as a button or a grid, nothing happens.
void Clipboard(const char* what)
{
    QWidget* focus = QApplication::focusWidget();
    const QByteArray action(what);
    if (!ClipboardOn<QLineEdit>(focus, action) && !ClipboardOn<QPlainTextEdit>(focus, action))
        ClipboardOn<QTextEdit>(focus, action);
}

// A button of the ribbon with its own hint (the same action has other hints
// in other groups).
void ButtonHint(QToolButton* button, const QString& hint)
{
    button->setToolTip(hint);
    // A tool button copies text, hint and icon from its default action again whenever that action
    // changes, and even enabling it is a change. The hint is therefore set once more after each
    // change. The button must already have its default action when this is called.
    QObject::connect(button->defaultAction(), &QAction::changed, button, [button, hint] { button->setToolTip(hint); });
}

} // namespace

// Makes an action as a child of the main window, where Action() finds it by name. What it does and
// when it is enabled are both optional: without execute the caller connects the click itself, and
// without a rule UpdateActions leaves the action alone.
QAction* TQumoMainForm::NewAction(const QString& name, const QString& caption, std::function<void()> execute,
                                  std::function<bool()> enabled)
{
    auto* action = Named<QAction>(name, caption, this);
    if (execute) {
        connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
            Qumodlg::RunAction(execute);
            // What ran may have moved the record, opened a screen or changed a selection, so the
            // rules of all actions are asked again right after it instead of at the next menu that
            // opens.
            UpdateActions();
        });
    }
    // The list keeps the plain pointer together with its rule. UpdateActions walks it in the order
    // of registration, and a rule may also do more than answer, such as choosing the image of its
    // action.
    if (enabled)
        FUpdates.append({action, std::move(enabled)});
    return action;
}

// Makes a popup whose fill runs each time it is about to open, so the entries fit the screen that
// is current then and not the one at start-up. A popup without fill keeps the entries its maker
// adds. The fill must clear what it added before, or only refresh, because the menu itself is kept
// between openings.
QMenu* TQumoMainForm::NewPopup(const QString& name, const std::function<void(QMenu*)>& fill)
{
    auto* menu = Named<QMenu>(name, this);
    if (fill)
        connect(menu, &QMenu::aboutToShow, this, [menu, fill] { Qumodlg::RunAction([&] { fill(menu); }); });
    return menu;
}

QAction* TQumoMainForm::Action(const QString& name) const
{
    // Only direct children count, so entries that menus make for themselves, such as the MILink_
    // ones, are never found here. An unknown name gives null.
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

QMenu* TQumoMainForm::Menu(const QString& name) const
{
    // Looks through all levels, unlike Action(), because submenus such as MISMS are children of
    // other menus. An unknown name gives null.
    return findChild<QMenu*>(name);
}

QLabel* TQumoMainForm::StatusPanel(int index) const
{
    // An index outside the list gives null. With the three panels made by BuildStatusBar, 0 to 2
    // are valid; before that call every index gives null.
    return index >= 0 && index < FStatusPanels.size() ? FStatusPanels.at(index) : nullptr;
}

// The one place where a report chosen from a menu is carried out. The menus differ only in the
// number they pass: 0 prints, 1 previews, 2 exports to PDF, 3 puts the report in the kast and 4
// signs it. An entry without a report name and an unknown number do nothing.
void TQumoMainForm::ReportClick(QAction* item, int printAction)
{
    const QString report = Menuitems::ReportNameOf(item);
    if (report.isEmpty())
        return;
    switch (printAction) {
    case 0:
        CurrentFormPrint(report);
        break;
    case 1:
        CurrentFormPreview(report);
        break;
    case 2:
        CurrentFormPdfExport(report);
        break;
    case 3:
        CurrentFormReportToKast(GetCurrentForm(), report);
        break;
    case 4:
        SignCurrentReport(GetCurrentForm(), report);
        break;
    default:
        break;
    }
}

// Makes the actions that BuildMenus, BuildBars and BuildRibbon later look up by name, so it has to
// run before them. Most actions pair a click with a rule for UpdateActions. The current screen is
// asked for inside the lambdas, at the moment of the click or update, so that one action serves
// whichever screen is in front.
void TQumoMainForm::BuildActions()
{
    const auto loggedIn = [this] { return SessionActive(); };
    // An action with this rule is enabled again at every update, while an action without any rule
    // keeps whatever state it was last given.
    const auto always = [] { return true; };
    const auto form = [this] { return GetCurrentForm(); };

    // --- standard actions
    NewAction(QStringLiteral("APost"), QStringLiteral("&Bewaren"), [this, form] {
        QAction* post = FormAction(form(), "ABewaren");
        TDataSet* main = CurrentMainDataset();
        // Read before the post is triggered: once the record is saved the dataset is no longer in
        // dsInsert, and it could not be told that a new record was being added.
        const bool inserting = main && main->State() == dsInsert;
        if (post && post->isEnabled())
            post->trigger();
        // Back in dsBrowse means that the post went through. A record that was refused stays in
        // dsInsert, and then no next one is started over it. For example, with the loop checked,
        // dsInsert before and dsBrowse after triggers ANieuw; saving an edit (dsEdit before) does
        // not.
        if (inserting && FInsertLoop->isChecked() && main->State() == dsBrowse)
            if (QAction* insert = FormAction(form(), "ANieuw"); insert && insert->isEnabled())
                insert->trigger();
    }, [form] { QAction* a = FormAction(form(), "ABewaren"); return a && a->isEnabled(); });
    NewAction(QStringLiteral("ACut"), QStringLiteral("&Knippen"), [] { Clipboard("cut"); }, always)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    NewAction(QStringLiteral("ACopy"), QStringLiteral("K&opiëren"), [] { Clipboard("copy"); }, always)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    NewAction(QStringLiteral("APaste"), QStringLiteral("&Plakken"), [] { Clipboard("paste"); }, always)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    // One lambda serves the four moves: 0 is prior, 1 next, 2 first, and any other number goes to
    // the last row. It checks the dataset itself, since the screen may have changed after the last
    // update of the enabled states.
    const auto move = [this](int step) {
        TDataSet* main = CurrentMainDataset();
        if (!main || !main->Active())
            return;
        switch (step) {
        case 0: main->Prior(); break;
        case 1: main->Next(); break;
        case 2: main->First(); break;
        default: main->Last(); break;
        }
    };
    // The two backward moves share one rule and the two forward moves the other. Thus APrevious
    // and AFirst go grey together at the start of the rows, and ANext and ALast at the end. An
    // empty or closed dataset disables all four.
    const auto canMove = [this](bool back) {
        TDataSet* main = CurrentMainDataset();
        return main && main->Active() && !main->IsEmpty() && (back ? !main->Bof() : !main->Eof());
    };
    NewAction(QStringLiteral("APrevious"), QStringLiteral("&Vorige"), [move] { move(0); }, [canMove] { return canMove(true); });
    NewAction(QStringLiteral("ANext"), QStringLiteral("V&olgende"), [move] { move(1); }, [canMove] { return canMove(false); });
    NewAction(QStringLiteral("AFirst"), QStringLiteral("&Eerste"), [move] { move(2); }, [canMove] { return canMove(true); });
    NewAction(QStringLiteral("ALast"), QStringLiteral("&Laatste"), [move] { move(3); }, [canMove] { return canMove(false); });
    // Links an action of the main window to the action of the current screen that does the work.
    // The first name is the screen's, the second the main window's: ADelete triggers AVerwijderen.
    // Both lambdas keep the screen's name as a bare pointer, so pass string literals here, not the
    // data of a temporary string.
    const auto recordAction = [this, form](const char* action, const char* name, const QString& caption) {
        return NewAction(QString::fromLatin1(name), caption, [form, action] {
            if (QAction* a = FormAction(form(), action); a && a->isEnabled())
                a->trigger();
        }, [form, action] { QAction* a = FormAction(form(), action); return a && a->isEnabled(); });
    };
    recordAction("AVerwijderen", "ADelete", QStringLiteral("&Verwijderen"));
    recordAction("AWijzigen", "AEdit", QStringLiteral("&Bewerken"));
    recordAction("ANieuw", "AInsert", QStringLiteral("&Invoegen"));
    recordAction("AVernieuwen", "ARefresh", QStringLiteral("Ver&nieuwen"));
    recordAction("AAnnuleren", "ACancel", QStringLiteral("&Ongedaan maken"));
    // As recordAction, but for methods of the data screen, handed over as member pointers. A
    // screen that is no data screen is skipped at the click.
    const auto defaults = [this, form](const char* name, const QString& caption, void (TQumoDBForm::*method)()) {
        return NewAction(QString::fromLatin1(name), caption, [form, method] {
            if (TQumoDBForm* db = DBFormOf(form()))
                (db->*method)();
        }, [this] { return CurrentFormAllowsDefaultValues(); });
    };
    defaults("ASaveRecordDefault", QStringLiteral("&Huidig record standaard"), &TQumoDBForm::SaveRecordDefault);
    defaults("ASaveFieldDefault", QStringLiteral("&Huidig veld standaard"), &TQumoDBForm::SaveFieldDefault);
    defaults("AClearRecDefault", QStringLiteral("Standaard record &wissen"), &TQumoDBForm::ClearRecordDefault);
    defaults("AClearFieldDefault", QStringLiteral("Standaard veld w&issen"), &TQumoDBForm::ClearFieldDefault);
    // Only a check mark, so it has no code of its own. APost reads it at the click, which is why
    // it may be made after the lambda that uses it.
    FInsertLoop = NewAction(QStringLiteral("AInsertLoop"), QStringLiteral("Automatisch opnieuw invoegen"), {}, always);
    FInsertLoop->setCheckable(true);

    // --- window actions
    const auto haveWindows = [this] { return !FMdiArea->subWindowList().isEmpty(); };
    NewAction(QStringLiteral("AWindowClose"), QStringLiteral("Af&sluiten"), [this] { FMdiArea->closeActiveSubWindow(); },
              [this] { return FMdiArea->activeSubWindow() != nullptr; });
    // Goes over every screen in the area, those already minimised included. The rule haveWindows
    // greys these arrangements when no screen is open.
    NewAction(QStringLiteral("AWindowMinimizeAll"), QStringLiteral("Alles &minimaliseren"), [this] {
        for (QMdiSubWindow* window : FMdiArea->subWindowList())
            window->showMinimized();
    }, haveWindows);
    NewAction(QStringLiteral("AWindowCascade"), QStringLiteral("S&tapelen"), [this] { FMdiArea->cascadeSubWindows(); }, haveWindows);
    // Divides the area over the screens that are not minimised, in the order they were opened.
    // Horizontal means full-width strips below each other, vertical means full-height columns side
    // by side.
    const auto tile = [this](bool horizontal) {
        const QList<QMdiSubWindow*> windows = FMdiArea->subWindowList(QMdiArea::CreationOrder);
        QList<QMdiSubWindow*> shown;
        for (QMdiSubWindow* window : windows)
            if (!window->isMinimized())
                shown.append(window);
        if (shown.isEmpty())
            return;
        const QRect area = FMdiArea->viewport()->rect();
        const int n = int(shown.size());
        // Multiplying before dividing spreads the rounding over the strips. With a height of 500
        // and three screens the tops are 0, 166 and 333, each 166 high, so a pixel or so may stay
        // uncovered between strips or at the bottom.
        for (int i = 0; i < n; ++i) {
            // A maximised screen has to become normal first, or it would not keep the geometry it
            // is given next.
            shown[i]->showNormal();
            if (horizontal)
                shown[i]->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
            else
                shown[i]->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
        }
    };
    NewAction(QStringLiteral("AWindowTileHorizontal"), QStringLiteral("&Horizontaal naast elkaar"), [tile] { tile(true); }, haveWindows);
    NewAction(QStringLiteral("AWindowTileVertical"), QStringLiteral("&Verticaal naast elkaar"), [tile] { tile(false); }, haveWindows);
    NewAction(QStringLiteral("AWindowArrange"), QStringLiteral("&Pictogrammen schikken"), [this] {
        int x = 0;
        const int bottom = FMdiArea->viewport()->height();
        // Lays the minimised screens in one row along the bottom edge, from left to right in the
        // order they were opened. Each starts where the one before it ends: with widths of 160 and
        // 200 the third begins at x = 360. Screens that are not minimised stay where they are.
        for (QMdiSubWindow* window : FMdiArea->subWindowList(QMdiArea::CreationOrder))
            if (window->isMinimized()) {
                window->move(x, bottom - window->height());
                x += window->width();
            }
    }, haveWindows);

    // --- actions with code
    FModulesAction->setText(QStringLiteral("&Modules"));
    // The action exists already, so it gets its click and its rule here by hand instead of through
    // NewAction. An open module screen is brought to the front, and only when there is none is
    // ShowModuleForm called.
    connect(FModulesAction, &QAction::triggered, this, [this] {
        Qumodlg::RunAction([this] {
            if (TFModules* modules = FindModuleForm()) {
                // The area activates sub-windows, not the widgets inside them, so the window that
                // holds the module screen is looked up first.
                for (QMdiSubWindow* window : FMdiArea->subWindowList())
                    if (window->widget() == modules) {
                        window->showNormal();
                        FMdiArea->setActiveSubWindow(window);
                    }
            } else {
                ShowModuleForm();
            }
        });
    });
    FUpdates.append({FModulesAction, loggedIn});

    NewAction(QStringLiteral("APrint"), QStringLiteral("&Afdrukken"), [this] { PrintCurrentForm(0); },
              [this] { return CurrentFormAllowsPrint(); });
    NewAction(QStringLiteral("APreview"), QStringLiteral("Afdruk&voorbeeld"), [this] { PrintCurrentForm(1); },
              [this] { return CurrentFormAllowsPrint(); });
    NewAction(QStringLiteral("APDFExport"), QStringLiteral("Opslaan als PDF"), [this] { PrintCurrentForm(2); },
              [this] { return CurrentFormAllowsPrint(); });
    NewAction(QStringLiteral("AReportToKast"), QStringLiteral("Als PDF in kast"), [this] { PrintCurrentForm(3); },
              [this] { return CurrentFormAllowsPrint() && HaveExternalDocuments(true); });
    NewAction(QStringLiteral("ADocSign"), QStringLiteral("Digitaal tekenen"), [this] { PrintCurrentForm(4); },
              [this] { return CurrentFormHasSigningDocs() && HaveExternalDocuments(true); });
    NewAction(QStringLiteral("AMailReport"), QStringLiteral("Als PDF mailen"), [this] { ShowMailReport(); },
              [this] { return AllowMailReport(); });
    NewAction(QStringLiteral("AAddCols"), QStringLiteral("Velden in overzicht"), [this] { ShowAddColumnsPrefsDialog(); },
              [this] { return CurrentFormAllowsAddCols(); });
    NewAction(QStringLiteral("ASort"), QStringLiteral("Sorteren"), [this] { ShowOrderPrefsDialog(); },
              [this] { return CurrentFormAllowsSort(); });
    // Made without a rule because the rule needs the action itself, to set its image, and the
    // pointer exists only after NewAction has returned.
    QAction* filter = NewAction(QStringLiteral("ADefineFilter"), QStringLiteral("Filter definiëren"),
                                [this] { ShowFilterPrefsDialog(); });
    FUpdates.append({filter, [this, filter] {
                         // The rule does two things: it picks the image and it answers whether the
                         // action is enabled. State 2 shows ImageFilterOfScreen, state 3
                         // ImageFilterOfUser and any other state ImageFilter; only state 0
                         // disables the action.
                         const int state = CurrentFormFilterState();
                         SetImage(filter, state == 2 ? ImageFilterOfScreen : state == 3 ? ImageFilterOfUser : ImageFilter);
                         return state != 0;
                     }});
    // Gives the image at once, so the bars have an icon to show before the first update has run
    // the rule.
    SetImage(filter, ImageFilter);
    QAction* find = NewAction(QStringLiteral("AFind"), QStringLiteral("&Zoeken"), [this] { ShowSearchDialog(); },
                              [this] { return AllowSearch() && HaveSearch(); });
    find->setToolTip(QStringLiteral("Leerlingen, personeelsleden zoeken"));
    NewAction(QStringLiteral("ACommonHowto"), QStringLiteral("How to"), [this] {
        // The texts are loaded again first and the menu is then filled from them. The popup
        // PMCommonHowto is made later, in BuildRibbon, which works because it is looked up only at
        // the click.
        reloadHowtoManager(GetCurrentForm());
        BuildHowtoMenu(Menu(QStringLiteral("PMCommonHowto")), nullptr, true);
    }, [this] { return HasCommonHowto(); });
    NewAction(QStringLiteral("AScreenHowto"), QStringLiteral("How to scherm"),
              [this] { reloadHowtoManager(GetCurrentForm()); }, [this] { return CurrentFormHasHowto(); });
    // Made without code because the work needs the new check state, which NewAction's function
    // does not receive. The triggered signal passes it as down: true when the action has just been
    // checked.
    QAction* lock = NewAction(QStringLiteral("Alock"), QStringLiteral("&Alleen lezen"), {}, loggedIn);
    lock->setCheckable(true);
    connect(lock, &QAction::triggered, this, [this](bool down) { Qumodlg::RunAction([this, down] { LockClientDatasets(down); }); });
    // These two actions were made elsewhere and need only a rule here, to take part in
    // UpdateActions with the others.
    FUpdates.append({FRapgenAction, [this] { return RapgenAllowed(); }});
    FUpdates.append({FDocumentlistAction, [this] { return AllowDocumentLibrary(); }});
    NewAction(QStringLiteral("AExportToWord"), QStringLiteral("Export naar MS Word"), [this] { ExportCurrentFormToWord(); },
              [this] { return CurrentFormAllowsExport(); });
    NewAction(QStringLiteral("AExportToExcel"), QStringLiteral("Export naar MS Excel"), [this] { ExportCurrentFormToExcel(); },
              [this] { return CurrentFormAllowsExport(); });
    NewAction(QStringLiteral("AExport"), QStringLiteral("Exporteer gegevens..."), [this] { ExportCurrentDataset(); },
              [this] { return CurrentFormAllowsExport(); });
    NewAction(QStringLiteral("AShowAssist"), QStringLiteral("Toon assistent..."), [this] { ShowAssistent(true); },
              [this] { return HaveAssistent(); });
    NewAction(QStringLiteral("AExternalDocs"), QStringLiteral("Do&cumenten..."), [this] { ShowExternalDocuments(); },
              [this] { return HaveExternalDocuments(false); });
    NewAction(QStringLiteral("AClearSelection"), QStringLiteral("Selectie leegmaken"), [this] { ClearCurrentSelection(); },
              [this] { return HaveCurrentSelection(); });
    NewAction(QStringLiteral("ASelectCurrent"), QStringLiteral("Huidig record in selectie"), [this] { SelectCurrent(true); },
              [this] { return CanSelectCurrent(false); });
    NewAction(QStringLiteral("ADeselectCurrent"), QStringLiteral("Huidig record uit selectie"), [this] { SelectCurrent(false); },
              [this] { return CanSelectCurrent(true); });
    NewAction(QStringLiteral("AFilterSelection"), QStringLiteral("Op selectie filteren"), [this] { FilterCurrentSelection(); },
              [this] { return AllowFilterCurrentSelection(); });
    NewAction(QStringLiteral("ASaveSelection"), QStringLiteral("Selectie opslaan als filter"), [this] { CurrentSelectionToFilter(); },
              [this] { return AllowFilterCurrentSelection(); });
    NewAction(QStringLiteral("APrintSelection"), QStringLiteral("Selectie afdrukken"), [this] { PrintSelection(); },
              [this] { return AllowPrintSelection(); });
    // Connected by hand because its click has to reach its own entry in FUpdates, which needs the
    // pointer that NewAction returns.
    QAction* toggle = NewAction(QStringLiteral("AToggleSelect"), QStringLiteral("Selectiefilter"), {});
    connect(toggle, &QAction::triggered, this, [this, toggle] {
        Qumodlg::RunAction([this] { ToggleCurrentSelection(); });
        // Its own update: the image follows the row's new state at once.
        for (const auto& [action, rule] : std::as_const(FUpdates))
            if (action == toggle)
                action->setEnabled(rule());
        UpdateActions();
    });
    // The image follows the current record: ImageSelected when it is in the selection,
    // ImageNotSelected when it is not. Where selecting is not allowed the record is not asked
    // about at all, and the last image stays on the greyed action.
    FUpdates.append({toggle, [this, toggle] {
                         const bool allowed = AllowRecordSelection();
                         if (allowed)
                             SetImage(toggle, CurrentRecordSelected() ? ImageSelected : ImageNotSelected);
                         return allowed;
                     }});
    SetImage(toggle, ImageNotSelected);
    NewAction(QStringLiteral("AShowLastChanges"), QStringLiteral("&Laatste wijzigingen..."), [this] { ShowLastChangesWebPage(); },
              always);
    NewAction(QStringLiteral("ARefreshDatasets"), QStringLiteral("Cache hernieuwen"), [this] { RefreshCurrentFormCache(false); },
              [this] { return CurrentFormHasCachedDatasets(); });
    NewAction(QStringLiteral("AFormulierUpdate"), QStringLiteral("Bijwerken formulieren"), [this] { ShowUpdateFormulierenForm(); },
              [this] { return DMQumo() != nullptr && SessionActive(); });
    NewAction(QStringLiteral("ASneltoetsen"), QStringLiteral("Sneltoetsen"), [this] { ShowSneltoetsenPrefsDialog(); }, always);
    NewAction(QStringLiteral("AAlgemeen"), QStringLiteral("Algemeen"), [this] { ShowAlgemeenPrefsDialog(); }, always);
    NewAction(QStringLiteral("AClientInstellingen"), QStringLiteral("Client instellingen"),
              [this] { ShowClientInstellingenPrefsDialog(); }, always);
    NewAction(QStringLiteral("AExportInstellingen"), QStringLiteral("Export instellingen"),
              [this] { ShowExportInstellingenPrefsDialog(); }, always);
    NewAction(QStringLiteral("ABerichtenVersturen"), QStringLiteral("Berichten versturen"),
              [this] { ShowBerichtenVersturenPrefsDialog(); }, always);
    NewAction(QStringLiteral("AFormHuidigVenster"), QStringLiteral("Formulieren"), [this] { ShowExtraForms(); },
              [this] { return CurrentFormAllowsExtraPrint(); });
    NewAction(QStringLiteral("ADefaultValues"), QStringLiteral("Beheer"), [this] { ShowDefaultValues(); },
              [this] { return CurrentFormAllowsDefaultValues(); });
    NewAction(QStringLiteral("AFormPReferences"), QStringLiteral("Voorkeurinstellingen huidig scherm"),
              [this] { ShowCurrentFormPreferences(); }, [this] { return CurrentFormHasPreferences(); });
    NewAction(QStringLiteral("AAboutForm"), QStringLiteral("Info"), [this] { ShowAboutForm(); }, always);
    NewAction(QStringLiteral("MInfo"), QStringLiteral("I&nfo..."), [this] { ShowAboutForm(); }, always);
    NewAction(QStringLiteral("AModuleList"), QStringLiteral("&Modules..."), [this] { ShowModuleListForm(); }, always);
    NewAction(QStringLiteral("AShowTransferStatistics"), QStringLiteral("&Statistieken..."), [this] { ShowTransferStats(); },
              always);
    NewAction(QStringLiteral("MStats"), QStringLiteral("&Statistieken"), [this] { ShowTransferStats(); }, always);
    NewAction(QStringLiteral("ASendSMSMessage"), QStringLiteral("SMS"), [this] { SendCurrentFormMessage(1); },
              [this] { return CurrentFormAllowsMessaging(1); });
    // The mail's recipients are chosen from its drop-down.
    NewAction(QStringLiteral("ASendEmailMessage"), QStringLiteral("Email"), [] {},
              [this] { return CurrentFormAllowsMessaging(0); });
    NewAction(QStringLiteral("MIIndex"), QStringLiteral("&Index"), [this] { ShowHelpIndex(); }, always);
    NewAction(QStringLiteral("ATeamViewer"), QStringLiteral("TeamViewer"), [this] { TeamViewerClick(); }, always);

    // Icons of the actions the bars show.
    const std::pair<const char*, QStyle::StandardPixmap> icons[] = {
        {"APost", QStyle::SP_DialogSaveButton},     {"ACancel", QStyle::SP_DialogCancelButton},
        {"APrint", QStyle::SP_FileIcon},            {"APreview", QStyle::SP_FileDialogInfoView},
        {"APDFExport", QStyle::SP_DriveFDIcon},     {"AReportToKast", QStyle::SP_DirClosedIcon},
        {"AMailReport", QStyle::SP_MessageBoxInformation}, {"ADocSign", QStyle::SP_DialogApplyButton},
        {"AInsert", QStyle::SP_FileDialogNewFolder}, {"ADelete", QStyle::SP_TrashIcon},
        {"AEdit", QStyle::SP_FileDialogDetailedView}, {"ARefresh", QStyle::SP_BrowserReload},
        {"AExternalDocs", QStyle::SP_DirOpenIcon},  {"AAddCols", QStyle::SP_FileDialogListView},
        {"ARefreshDatasets", QStyle::SP_BrowserReload}, {"ASendSMSMessage", QStyle::SP_MessageBoxQuestion},
        {"ASendEmailMessage", QStyle::SP_MessageBoxInformation}, {"ASort", QStyle::SP_ArrowDown},
        {"AFind", QStyle::SP_FileDialogContentsView}, {"ACommonHowto", QStyle::SP_DialogHelpButton},
        {"AScreenHowto", QStyle::SP_DialogHelpButton}, {"Alock", QStyle::SP_VistaShield},
        {"AExportToWord", QStyle::SP_FileIcon},     {"AExportToExcel", QStyle::SP_FileDialogDetailedView},
        {"AExport", QStyle::SP_DialogSaveButton},   {"AAboutForm", QStyle::SP_MessageBoxInformation},
        {"AShowLastChanges", QStyle::SP_FileDialogInfoView}, {"AFormulierUpdate", QStyle::SP_BrowserReload},
        {"AModuleList", QStyle::SP_DirIcon},        {"AShowTransferStatistics", QStyle::SP_ComputerIcon},
        {"ATeamViewer", QStyle::SP_DriveNetIcon},   {"ACut", QStyle::SP_DialogDiscardButton},
        {"ACopy", QStyle::SP_FileLinkIcon},         {"APaste", QStyle::SP_DialogOpenButton},
        {"ASneltoetsen", QStyle::SP_ComputerIcon},  {"AAlgemeen", QStyle::SP_FileDialogInfoView},
        {"AClientInstellingen", QStyle::SP_DesktopIcon}, {"AExportInstellingen", QStyle::SP_DialogSaveButton},
        {"ABerichtenVersturen", QStyle::SP_MessageBoxInformation}, {"AFormHuidigVenster", QStyle::SP_FileIcon},
        {"AFormPReferences", QStyle::SP_FileDialogContentsView}, {"ADefaultValues", QStyle::SP_FileDialogListView},
    };
    // Names are looked up rather than kept as pointers, and a name for which no action exists is
    // passed over. So a misspelt name shows up only as an action without an icon. ADefineFilter
    // and AToggleSelect are not in the table, as their icons come from SetImage.
    for (const auto& [name, pixmap] : icons)
        if (QAction* action = Action(QString::fromLatin1(name)))
            action->setIcon(Styleicons::StandardIcon(pixmap));
}

// Puts the actions into the classic menus. It is meant to run once, after BuildActions: the
// lookups by name need the actions to exist, and a second run would connect every aboutToShow
// again. Menus that depend on the screen get only their frame here and their entries when they
// open.
void TQumoMainForm::BuildMenus()
{
    const auto act = [this](const char* name) { return Action(QString::fromLatin1(name)); };
    // --- "&Bestand": login, logout, the screen's forms and messages, the
    // server, the end (its report menus are filled each time it opens).
    FFileMenu->clear();
    FFileMenu->addAction(FLoginAction);
    FFileMenu->addAction(FLogoutAction);
    QMenu* forms = FFileMenu->addMenu(QStringLiteral("&Formulier"));
    forms->setObjectName(QStringLiteral("MIFormulier"));
    // Makes one report submenu with an object name, by which Menu() can find it. The four are told
    // apart later by the action number that their entries pass to ReportClick.
    const auto reportSub = [this, forms](const char* name, const QString& caption) {
        QMenu* sub = forms->addMenu(caption);
        sub->setObjectName(QString::fromLatin1(name));
        return sub;
    };
    QMenu* miPrint = reportSub("MIAfdrukken", QStringLiteral("&Afdrukken"));
    QMenu* miPreview = reportSub("MIAfdrukvoorbeeld", QStringLiteral("Afdruk&voorbeeld"));
    QMenu* miPdf = reportSub("MIFormulierPDF", QStringLiteral("Formulier naar PDF"));
    QMenu* miKast = reportSub("MIFormulierKast", QStringLiteral("Als PDF in kast kopiëren"));
    forms->addAction(act("AMailReport"));
    QMenu* messages = FFileMenu->addMenu(QStringLiteral("Bericht zenden"));
    messages->setObjectName(QStringLiteral("MIBerichtZenden"));
    QMenu* miSMS = messages->addMenu(QStringLiteral("&SMS"));
    miSMS->setObjectName(QStringLiteral("MISMS"));
    QMenu* miEmail = messages->addMenu(QStringLiteral("&Email"));
    miEmail->setObjectName(QStringLiteral("MIEmail"));
    FFileMenu->addSeparator();
    FFileMenu->addAction(FServerConfigAction);
    FFileMenu->addSeparator();
    FFileMenu->addAction(FExitAction);
    // The screen is taken once for all four report menus, so they agree with each other. The
    // submenus are filled when the file menu opens, not when they open themselves, because their
    // own entries must be grey or not by the time the user sees them.
    connect(FFileMenu, &QMenu::aboutToShow, this, [=, this] {
        Qumodlg::RunAction([=, this] {
            TQumoForm* form = GetCurrentForm();
            BuildFormReportMenu(miPrint, [this](QAction* item) { ReportClick(item, 0); }, form, false, false);
            BuildFormReportMenu(miPreview, [this](QAction* item) { ReportClick(item, 1); }, form, false, false);
            BuildFormReportMenu(miPdf, [this](QAction* item) { ReportClick(item, 2); }, form, false, true);
            BuildFormReportMenu(miKast, [this](QAction* item) { ReportClick(item, 3); }, form, false, true);
            // The menu's own action is disabled rather than the menu: that is the entry the user
            // sees in the parent menu, and a grey one cannot be opened.
            miPrint->menuAction()->setEnabled(CurrentFormAllowsPrint());
            miPreview->menuAction()->setEnabled(CurrentFormAllowsPrint());
            miPdf->menuAction()->setEnabled(CurrentFormAllowsPrint());
            miKast->menuAction()->setEnabled(CurrentFormAllowsPrint() && HaveExternalDocuments(true));
            miSMS->menuAction()->setEnabled(CurrentFormAllowsMessaging(1));
            miEmail->menuAction()->setEnabled(CurrentFormAllowsMessaging(0));
        });
    });
    // The message menus are filled only when they open themselves. The number is the same kind as
    // for CurrentFormAllowsMessaging: 1 for SMS and 0 for mail.
    connect(miSMS, &QMenu::aboutToShow, this, [this, miSMS] { Qumodlg::RunAction([&] { BuildMessagingMenu(miSMS, 1); }); });
    connect(miEmail, &QMenu::aboutToShow, this, [this, miEmail] { Qumodlg::RunAction([&] { BuildMessagingMenu(miEmail, 0); }); });

    // --- "B&ewerken"
    auto* edit = Named<QMenu>(QStringLiteral("MEdit"), QStringLiteral("B&ewerken"), this);
    edit->addAction(act("ACut"));
    edit->addAction(act("ACopy"));
    edit->addAction(act("APaste"));
    edit->addSeparator();
    FPreferencesAction->setText(QStringLiteral("&Voorkeurinstellingen..."));
    edit->addAction(FPreferencesAction);
    QAction* current = edit->addAction(QStringLiteral("&Huidig venster..."));
    current->setObjectName(QStringLiteral("MIHuidigVenster"));
    connect(current, &QAction::triggered, this, [this] { Qumodlg::RunAction([this] { ShowPreferences(nullptr, false); }); });
    // These two entries have no rule in FUpdates from this code, so their state is worked out here
    // each time the menu opens.
    connect(edit, &QMenu::aboutToShow, this, [this, current] {
        current->setEnabled(HaveCurrentForm());
        FPreferencesAction->setEnabled(SessionActive());
    });

    // --- "&Record"
    auto* record = Named<QMenu>(QStringLiteral("MRecord"), QStringLiteral("&Record"), this);
    for (const char* name : {"APrevious", "ANext", "AFirst", "ALast"})
        record->addAction(act(name));
    record->addSeparator();
    for (const char* name : {"APost", "ADelete", "AInsert", "ACancel", "ARefresh", "ARefreshDatasets"})
        record->addAction(act(name));
    record->addSeparator();
    for (const char* name : {"ASaveRecordDefault", "ASaveFieldDefault", "AClearRecDefault", "AClearFieldDefault", "AInsertLoop"})
        record->addAction(act(name));
    record->addSeparator();
    for (const char* name : {"AExternalDocs", "AExportToWord", "AExportToExcel", "AExport"})
        record->addAction(act(name));
    // The screens the current screen links to, for screens that show no
    // links of their own; a link needs a record to follow.
    record->addSeparator();
    auto* links = record->addMenu(QStringLiteral("&Koppelingen"));
    links->setObjectName(QStringLiteral("MKoppelingen"));
    // The links differ per screen and per record, so the submenu is built anew at each opening.
    connect(links, &QMenu::aboutToShow, this, [this, links] { BuildLinkMenu(links); });

    // --- "&Vensters": the window actions and the list of screens
    FWindowMenu->clear();
    for (const char* name : {"AWindowClose", "AWindowMinimizeAll", "AWindowCascade", "AWindowTileHorizontal",
                             "AWindowTileVertical", "AWindowArrange"})
        FWindowMenu->addAction(act(name));
    FWindowMenu->addSeparator();
    // The list of screens is put below the fixed window actions at opening and taken out again
    // after closing, so the menu holds no entries for screens that have been closed in the
    // meantime.
    connect(FWindowMenu, &QMenu::aboutToShow, this, [this] { BuildWindowList(FWindowMenu); });
    connect(FWindowMenu, &QMenu::aboutToHide, this, [this] {
        // After the chosen entry ran (it comes after aboutToHide).
        QTimer::singleShot(0, this, [this] { ClearWindowList(FWindowMenu); });
    });

    // --- "&Help"
    auto* help = Named<QMenu>(QStringLiteral("MHelp"), QStringLiteral("&Help"), this);
    for (const char* name : {"MIIndex", "AModuleList", "MStats", "AShowAssist"})
        help->addAction(act(name));
    help->addSeparator();
    for (const char* name : {"MInfo", "AShowLastChanges", "AFormulierUpdate"})
        help->addAction(act(name));

    // The menu bar in its order.
    menuBar()->clear();
    menuBar()->addMenu(FFileMenu);
    menuBar()->addMenu(edit);
    menuBar()->addMenu(record);
    menuBar()->addMenu(FModulesMenu);
    menuBar()->addMenu(FWindowMenu);
    menuBar()->addMenu(help);
    FWindowMenuAction = FWindowMenu->menuAction();
    // Rules are asked when a menu opens, so its entries are right even if the record or the screen
    // changed without one of these actions. The modules menu is not among them.
    for (QMenu* menu : {FFileMenu, edit, record, FWindowMenu, help})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
}

// Fills the submenu with the links the current data screen offers, one entry each. No screen, a
// screen that is no data screen and a screen without links all end in the same grey line, so the
// submenu never opens empty.
void TQumoMainForm::BuildLinkMenu(QMenu* menu)
{
    menu->clear();
    auto* form = dynamic_cast<TQumoDBForm*>(GetCurrentForm());
    const QList<const TQumoFormLink*> offered = form ? form->OfferedFormLinks() : QList<const TQumoFormLink*>();
    if (offered.isEmpty()) {
        menu->addAction(QStringLiteral("(geen koppelingen)"))->setEnabled(false);
        return;
    }
    // The form cannot be null from here on: without a form the list is empty and the method has
    // already returned.
    const TDataSet* data = form->MainDataSet();
    const bool onRecord = data && data->Active() && !data->IsEmpty();
    // The screen may be closed between the opening of the menu and the click. The guarded pointer
    // then turns null and the click does nothing.
    QPointer<TQumoDBForm> target(form);
    for (const TQumoFormLink* link : offered) {
        QAction* action = menu->addAction(link->Caption);
        action->setObjectName(QStringLiteral("MILink_") + link->Name);
        action->setEnabled(onRecord);
        // The name is copied into the lambda instead of the link's pointer, so the entry does not
        // depend on how long the screen keeps its list of links. The screen looks the link up
        // again by that name.
        connect(action, &QAction::triggered, this, [target, name = link->Name] {
            Qumodlg::RunAction([&] {
                if (target)
                    target->OpenFormLink(name);
            });
        });
    }
}

// Makes the classic toolbars and the ribbon. Both show the same action objects, so a state, icon
// or check mark set in one place appears in both. BuildActions must have run, since the buttons
// are found by name.
void TQumoMainForm::BuildBars()
{
    const auto act = [this](const char* name) { return Action(QString::fromLatin1(name)); };
    // Every classic bar is made through this lambda, which also puts it in FClassicBars. A bar
    // added in another way would be missing from that list.
    const auto bar = [this](const char* name, const QString& caption) {
        auto* toolbar = Named<QToolBar>(QString::fromLatin1(name), caption, this);
        toolbar->setIconSize(QSize(20, 20));
        addToolBar(Qt::TopToolBarArea, toolbar);
        FClassicBars.append(toolbar);
        return toolbar;
    };
    QToolBar* main = bar("MBMain", QStringLiteral("&Bestand/Drukken"));
    main->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* modules = Named<QToolButton>(QStringLiteral("TBModules"), main);
    modules->setDefaultAction(FModulesAction);
    modules->setMenu(FModulesPopup);
    // The button has two parts: the button itself triggers the modules action, and the arrow
    // beside it opens the popup.
    modules->setPopupMode(QToolButton::MenuButtonPopup);
    modules->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    main->addWidget(modules);
    for (const char* name : {"APost", "APrint", "APreview", "AReportToKast"})
        main->addAction(act(name));
    QToolBar* editBar = bar("BMBewerken", QStringLiteral("Bewerken"));
    for (const char* name : {"ACut", "ACopy", "APaste"})
        editBar->addAction(act(name));
    QToolBar* recordBar = bar("BMRecord", QStringLiteral("&Record"));
    for (const char* name : {"AEdit", "AInsert", "ADelete"})
        recordBar->addAction(act(name));
    QToolBar* grid = bar("BMRooster", QStringLiteral("&Rooster/Filter/Zoeken"));
    for (const char* name : {"AAddCols", "ASort", "AFind", "ADefineFilter", "AToggleSelect"})
        grid->addAction(act(name));
    QToolBar* extra = bar("BMMainBar2", QStringLiteral("E&xtra"));
    extra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Uses the checkable action itself, so the button stays pressed while reading only is on, in
    // step with the ribbon's button for the same action.
    auto* readOnly = Named<QToolButton>(QStringLiteral("BBLock"), extra);
    readOnly->setDefaultAction(act("Alock"));
    extra->addWidget(readOnly);
    extra->addAction(FDocumentlistAction);
    extra->addAction(FRapgenAction);
    extra->addAction(act("AExternalDocs"));
    FLoginAction->setIcon(Styleicons::StandardIcon(QStyle::SP_DialogYesButton));
    FLogoutAction->setIcon(Styleicons::StandardIcon(QStyle::SP_DialogNoButton));
    FServerConfigAction->setIcon(Styleicons::StandardIcon(QStyle::SP_DriveNetIcon));
    FExitAction->setIcon(Styleicons::StandardIcon(QStyle::SP_DialogCloseButton));
    FRapgenAction->setIcon(Styleicons::StandardIcon(QStyle::SP_FileDialogDetailedView));
    FDocumentlistAction->setIcon(Styleicons::StandardIcon(QStyle::SP_DirOpenIcon));
    FPreferencesAction->setIcon(Styleicons::StandardIcon(QStyle::SP_FileDialogInfoView));

    // The ribbon is made first because the bar below takes it in as its only widget.
    BuildRibbon();
    FRibbonBar = Named<QToolBar>(QStringLiteral("RibbonBar"), QStringLiteral("Lint"), this);
    FRibbonBar->setMovable(false);
    FRibbonBar->setFloatable(false);
    FRibbonBar->addWidget(FRibbon);
    // The main window's context menu lists the toggle action of every toolbar. Disabled, it keeps
    // the user from hiding the ribbon there.
    FRibbonBar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, FRibbonBar);
    insertToolBarBreak(main);
    ShowBars(false);
}

// Builds the ribbon page by page: connection, start, preferences and tools. A button takes an
// action and sometimes a popup. Popups with changing contents come from NewPopup and are filled at
// each opening; the others hold shared actions and only need their states refreshed.
void TQumoMainForm::BuildRibbon()
{
    const auto act = [this](const char* name) { return Action(QString::fromLatin1(name)); };
    FRibbon = new TQumoRibbon(this);
    TQumoRibbon* r = FRibbon;
    // Each page name is kept in one constant, so that all groups of a page are added under exactly
    // the same text.
    const QString connectie = QStringLiteral("Connectie");
    const QString start = QStringLiteral("Start");
    const QString voorkeuren = QStringLiteral("Voorkeuren");
    const QString hulp = QStringLiteral("Hulpmiddelen");

    // "Connectie"
    r->AddGroup(connectie, QStringLiteral("RGLogin"), QStringLiteral("Login"))->AddButton(FLoginAction, QStringLiteral("LBAanmelden"));
    r->AddGroup(connectie, QStringLiteral("RGLogout"), QStringLiteral("Logout"))->AddButton(FLogoutAction, QStringLiteral("LBAfmelden"));
    r->AddGroup(connectie, QStringLiteral("RGServer"), QStringLiteral("Server"))
        ->AddButton(FServerConfigAction, QStringLiteral("LBConnectie"));
    r->AddGroup(connectie, QStringLiteral("RGEinde"), QStringLiteral("Einde"))->AddButton(FExitAction, QStringLiteral("LBAfsluiten"));

    // "Start"
    QToolButton* modules = r->AddGroup(start, QStringLiteral("RGProgramma"), QStringLiteral("Programma"))
                               ->AddButton(FModulesAction, QStringLiteral("LBModules"), true, FModulesPopup);
    ButtonHint(modules, QStringLiteral("Overzicht modules tonen"));
    r->AddGroup(start, QStringLiteral("RGWijzigingen"), QStringLiteral("Wijzigingen"))->AddButton(act("APost"), QStringLiteral("LBPost"));
    TQumoRibbonGroup* clip = r->AddGroup(start, QStringLiteral("RGKlembord"), QStringLiteral("Klembord"));
    clip->AddButton(act("APaste"), QStringLiteral("LBPaste"));
    clip->AddButton(act("ACopy"), QStringLiteral("LBCopy"), false);
    clip->AddButton(act("ACut"), QStringLiteral("LBCut"), false);
    TQumoRibbonGroup* records = r->AddGroup(start, QStringLiteral("RGRecords"), QStringLiteral("Records"));
    // name + 1 skips the first letter of the action's name, so the button for AInsert is named
    // LBInsert and the one for AExternalDocs LBExternalDocs. The names in this list must therefore
    // start with a single prefix letter.
    for (const char* name : {"AInsert", "ADelete", "AEdit", "ACancel", "ARefresh", "AExternalDocs"})
        records->AddButton(act(name), QStringLiteral("LB") + QString::fromLatin1(name + 1), false);
    ButtonHint(records->AddButton(act("AAddCols"), QStringLiteral("LBAddCols"), false), QStringLiteral("Velden in overzicht beheren"));
    QToolButton* cache = records->AddButton(act("ARefreshDatasets"), QStringLiteral("LBRefreshDatasets"), false);
    cache->setText(QStringLiteral("Cache"));
    // The button would take over the action's longer caption at its next change, so the short text
    // is set again each time, in the way ButtonHint does for hints.
    connect(act("ARefreshDatasets"), &QAction::changed, cache, [cache] { cache->setText(QStringLiteral("Cache")); });

    TQumoRibbonGroup* print = r->AddGroup(start, QStringLiteral("RGAfdrukken"), QStringLiteral("Afdrukken"));
    // Makes a report drop-down for one print button. The number goes along with every entry to
    // ReportClick, so choosing a report under the preview button, made with 1, previews it. The
    // current screen is asked for at each opening. Only the signing button passes true for the
    // last parameter.
    const auto reportDrop = [this](const char* name, int printAction, bool layoutsOnly) {
        return NewPopup(QString::fromLatin1(name), [this, printAction, layoutsOnly](QMenu* menu) {
            BuildFormReportMenu(menu, [this, printAction](QAction* item) { ReportClick(item, printAction); }, GetCurrentForm(),
                                false, layoutsOnly, true);
        });
    };
    print->AddButton(act("APrint"), QStringLiteral("LBPrint"), true, reportDrop("BMPrint", 0, false));
    print->AddButton(act("APreview"), QStringLiteral("LBPreview"), true, reportDrop("BMPReview", 1, false));
    print->AddButton(act("APDFExport"), QStringLiteral("LBPDFExport"), true, reportDrop("BMReportToPDF", 2, false));
    print->AddButton(act("AReportToKast"), QStringLiteral("LBReportToKast"), true, reportDrop("BMReportToKast", 3, false));
    print->AddButton(act("AMailReport"), QStringLiteral("LBMailReport"));
    print->AddButton(act("ADocSign"), QStringLiteral("LBDocSign"), true, reportDrop("BMSignReport", 4, true));
    print->AddButton(FDocumentlistAction, QStringLiteral("LBBibliotheek"));

    TQumoRibbonGroup* send = r->AddGroup(start, QStringLiteral("RGBerichtZenden"), QStringLiteral("Bericht zenden"));
    send->AddButton(act("ASendSMSMessage"), QStringLiteral("LBSMS"), true,
                    NewPopup(QStringLiteral("PMSMS"), [this](QMenu* menu) { BuildMessagingMenu(menu, 1); }));
    // The action behind this button does nothing by itself, so a click anywhere on the button
    // opens the menu, where the recipients are chosen.
    send->AddButton(act("ASendEmailMessage"), QStringLiteral("LBEmail"), true,
                    NewPopup(QStringLiteral("PMEmail"), [this](QMenu* menu) { BuildMessagingMenu(menu, 0); }))
        ->setPopupMode(QToolButton::InstantPopup);

    TQumoRibbonGroup* sort = r->AddGroup(start, QStringLiteral("RGSorterenFilteren"), QStringLiteral("Sorteren en filteren"));
    sort->AddButton(act("ADefineFilter"), QStringLiteral("LBFilter"), true, NewPopup(QStringLiteral("BMFIlters"), [this](QMenu* menu) {
                        // The menu mixes two kinds of entries, and the click tells them apart by
                        // their type: a TQumoFilterBarButton goes to ApplyFilterB and a
                        // TQumoFilterMenuItem to ApplyFilter. Any other entry is ignored. The
                        // dataset is asked for again at the click, so the filter goes to the
                        // screen that is current then.
                        BuildFilterMenu(menu, CurrentMainDataset(), [this](QAction* item) {
                            if (auto* bar = dynamic_cast<TQumoFilterBarButton*>(item))
                                ApplyFilterB(bar, CurrentMainDataset());
                            else if (auto* entry = dynamic_cast<TQumoFilterMenuItem*>(item))
                                ApplyFilter(entry, CurrentMainDataset());
                        }, true);
                    }));
    // The entries are fixed and shared with the rest of the window. Opening the menu therefore
    // adds nothing and only brings their enabled states up to date.
    QMenu* selection = NewPopup(QStringLiteral("BMSelection"), [this](QMenu*) { UpdateActions(); });
    for (const char* name : {"ASelectCurrent", "ADeselectCurrent", "AClearSelection", "AFilterSelection", "ASaveSelection",
                             "APrintSelection"})
        selection->addAction(act(name));
    sort->AddButton(act("AToggleSelect"), QStringLiteral("LBSelectie"), true, selection);
    sort->AddButton(act("ASort"), QStringLiteral("LBSort"));
    r->AddGroup(start, QStringLiteral("RGZoeken"), QStringLiteral("Zoeken"))->AddButton(act("AFind"), QStringLiteral("LBZoeken"));
    TQumoRibbonGroup* howto = r->AddGroup(start, QStringLiteral("RGHowto"), QStringLiteral("How to"));
    howto->AddButton(act("ACommonHowto"), QStringLiteral("LBCommonHowto"), true,
                     NewPopup(QStringLiteral("PMCommonHowto"), [this](QMenu* menu) { BuildHowtoMenu(menu, nullptr, true); }));
    howto->AddButton(act("AScreenHowto"), QStringLiteral("LBScreenHowto"), true,
                     NewPopup(QStringLiteral("PMScreenHowto"), [this](QMenu* menu) { BuildHowtoMenu(menu, GetCurrentForm(), false); }));
    // "Ander venster": the window arrangements and the list of screens.
    QMenu* windows = NewPopup(QStringLiteral("BMVensters"), {});
    for (const char* name : {"AWindowCascade", "AWindowTileHorizontal", "AWindowTileVertical"})
        windows->addAction(act(name));
    windows->addSeparator();
    // The states come first and the list of screens after them, below the separator. On closing
    // the list is cleared one turn of the event loop later, since the chosen entry is triggered
    // only after aboutToHide.
    connect(windows, &QMenu::aboutToShow, this, [this, windows] { UpdateActions(); BuildWindowList(windows); });
    connect(windows, &QMenu::aboutToHide, this, [this, windows] { QTimer::singleShot(0, this, [this, windows] { ClearWindowList(windows); }); });
    auto* windowsAction = Named<QAction>(QStringLiteral("AVensters"), QStringLiteral("Vensters"), this);
    windowsAction->setIcon(Styleicons::StandardIcon(QStyle::SP_TitleBarNormalButton));
    QToolButton* windowsButton = r->AddGroup(start, QStringLiteral("RGAnderVenster"), QStringLiteral("Ander venster"))
                                     ->AddButton(windowsAction, QStringLiteral("LBVensters"), true, windows);
    // Its action has no code, so the whole button opens the menu. The same holds for the default
    // values button further on.
    windowsButton->setPopupMode(QToolButton::InstantPopup);
    ButtonHint(windowsButton, QStringLiteral("Voorkeur schikking vensters"));

    // "Voorkeuren"
    TQumoRibbonGroup* prefs = r->AddGroup(voorkeuren, QStringLiteral("MBVoorkeurinstellingen"), QStringLiteral("Voorkeurinstellingen"));
    for (const char* name : {"ASneltoetsen", "AAlgemeen", "AClientInstellingen", "AExportInstellingen", "ABerichtenVersturen"})
        prefs->AddButton(act(name), QStringLiteral("LB") + QString::fromLatin1(name + 1));
    TQumoRibbonGroup* screen = r->AddGroup(voorkeuren, QStringLiteral("RGHuidigVenster"), QStringLiteral("Huidig venster"));
    ButtonHint(screen->AddButton(act("AAddCols"), QStringLiteral("LBVeldenHuidig")), QStringLiteral("Velden huidig venster tonen"));
    ButtonHint(screen->AddButton(act("ADefineFilter"), QStringLiteral("LBFilterHuidig")),
               QStringLiteral("Filter huidig venster definiëren"));
    ButtonHint(screen->AddButton(act("ASort"), QStringLiteral("LBSorteringHuidig")),
               QStringLiteral("Sortering huidig venster aanpassen"));
    // As for the selection menu, only the states are refreshed; the entries are added once below.
    QMenu* defaults = NewPopup(QStringLiteral("BMStandaardwaarden"), [this](QMenu*) { UpdateActions(); });
    for (const char* name : {"ADefaultValues", "ASaveRecordDefault", "ASaveFieldDefault", "AClearRecDefault", "AClearFieldDefault"})
        defaults->addAction(act(name));
    auto* defaultsAction =
        Named<QAction>(QStringLiteral("AStandaardwaarden"), QStringLiteral("Standaardwaarden"), this);
    defaultsAction->setIcon(Styleicons::StandardIcon(QStyle::SP_FileDialogListView));
    screen->AddButton(defaultsAction, QStringLiteral("LBStandaardwaarden"), true, defaults)->setPopupMode(QToolButton::InstantPopup);
    screen->AddButton(act("AFormHuidigVenster"), QStringLiteral("LBFormHuidigVenster"));
    screen->AddButton(act("AFormPReferences"), QStringLiteral("LBFormPReferences"));

    // "Hulpmiddelen"
    TQumoRibbonGroup* exports = r->AddGroup(hulp, QStringLiteral("RGExporteren"), QStringLiteral("Exporteren"));
    for (const char* name : {"AExportToWord", "AExportToExcel", "AExport"})
        exports->AddButton(act(name), QStringLiteral("LB") + QString::fromLatin1(name + 1));
    r->AddGroup(hulp, QStringLiteral("RGFormuliergenerator"), QStringLiteral("Formuliergenerator"))
        ->AddButton(FRapgenAction, QStringLiteral("LBRapgen"));
    r->AddGroup(hulp, QStringLiteral("RGRechten"), QStringLiteral("Rechten"))->AddButton(act("Alock"), QStringLiteral("LBAlleenLezen"));
    TQumoRibbonGroup* helpGroup = r->AddGroup(hulp, QStringLiteral("RGHelp"), QStringLiteral("Help"));
    for (const char* name : {"AAboutForm", "AShowLastChanges", "AFormulierUpdate", "AModuleList", "AShowTransferStatistics"})
        helpGroup->AddButton(act(name), QStringLiteral("LB") + QString::fromLatin1(name + 1), false);
    helpGroup->AddButton(act("ATeamViewer"), QStringLiteral("LBTeamViewer"));

    // The quick-access bar.
    r->QuickAccessBar()->addAction(act("APost"));
    r->QuickAccessBar()->addAction(act("ACancel"));
}

// Makes the three panels and starts the watch on the keyboard. The order of the panels is their
// index in StatusPanel: 0 shows the lock keys, 1 the user and 2 the messages.
void TQumoMainForm::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("SBMain"));
    for (int i = 0; i < 3; ++i) {
        auto* panel = Named<QLabel>(QStringLiteral("SBPanel%1").arg(i), bar);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        // Wide enough for the longest text that KeyStateText can give, plus a margin, so the
        // panels beside it do not shift when a lock key changes.
        if (i == 0)
            panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(QStringLiteral("CAPS NUM SCRL OVR")) + 12);
        if (i == 1)
            panel->setMinimumWidth(120);
        // Only the last panel stretches; the first two keep their own width and the messages get
        // all the room that is left.
        bar->addWidget(panel, i == 2 ? 1 : 0);
        FStatusPanels.append(panel);
    }
    // The container panel holds the user who is logged in.
    FUserLabel = FStatusPanels.at(1);
    Qumostatus::SetStatusBar(bar);
    Qumostatus::SetStatusPanel(FStatusPanels.at(2));
    // Shows the first state now, so the panel is not blank until a key is pressed. It needs the
    // panels to be in the list already.
    UpdateKeyState();
    // Installed on the application and not on the window, because key events go to the focused
    // control, which may be in any screen or dialog.
    QApplication::instance()->installEventFilter(this);
}

namespace {

// Lock keys: Qt knows only the keys pressed, so the states are kept from
// the key events the program sees (and from the platform when it tells).
struct TKeyState
{
    bool Caps = false;
    bool Num = false;
    bool Scroll = false;
    bool Overwrite = false;
};

// One state for the whole program, made at first use with everything off. The main window's
// methods read and change it through the reference.
TKeyState& KeyState()
{
    static TKeyState state;
    return state;
}

} // namespace

QString TQumoMainForm::KeyStateText() const
{
    const TKeyState& k = KeyState();
    QStringList parts;
    // The first three add an empty string when they are off, and these are taken out before
    // joining, so no double spaces remain. The last is always filled, with INS or OVR. Caps on
    // with the rest off gives "CAPS INS"; everything off gives "INS".
    parts << (k.Caps ? QStringLiteral("CAPS") : QString()) << (k.Num ? QStringLiteral("NUM") : QString())
          << (k.Scroll ? QStringLiteral("SCRL") : QString()) << (k.Overwrite ? QStringLiteral("OVR") : QStringLiteral("INS"));
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

void TQumoMainForm::UpdateKeyState()
{
    // Without panels there is nothing to show. This lets UpdateActions, which ends here, run
    // before BuildStatusBar.
    if (QLabel* panel = StatusPanel(0))
        panel->setText(KeyStateText());
}

bool TQumoMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        TKeyState& k = KeyState();
        switch (key->key()) {
        case Qt::Key_CapsLock: k.Caps = !k.Caps; break;
        case Qt::Key_NumLock: k.Num = !k.Num; break;
        case Qt::Key_ScrollLock: k.Scroll = !k.Scroll; break;
        case Qt::Key_Insert:
            if (key->modifiers() == Qt::NoModifier)
                k.Overwrite = !k.Overwrite;
            break;
        default:
            break;
        }
        UpdateKeyState();
    }
    // The filter only looks on. The event gets the base class's answer and goes on to the control
    // it was meant for.
    return QMainWindow::eventFilter(watched, event);
}

// Asks every rule in FUpdates and sets its action accordingly. It runs after each action made by
// NewAction and when most menus open, so rules should be quick and must not trigger actions
// themselves, which would lead back here.
void TQumoMainForm::UpdateActions()
{
    for (const auto& [action, rule] : std::as_const(FUpdates)) {
        // Starts as false, so a rule that throws leaves its own action disabled. The exception is
        // logged with the action's name and the loop goes on, so one failing screen does not keep
        // the other actions from being updated.
        bool enabled = false;
        try {
            enabled = rule();
        } catch (const std::exception& e) {
            qWarning("Actie %s: %s", qUtf8Printable(action->objectName()), e.what());
        }
        action->setEnabled(enabled);
    }
    UpdateKeyState();
}

// Gives the actions the keys that the user has set. The two lists are matched by position alone,
// so the order here must stay equal to that of CurrentQumoShortCuts. Inserting a name in the
// middle would shift every key after it.
void TQumoMainForm::ApplyShortCuts()
{
    // A nullptr holds the place of a shortcut that belongs to no action here. For example AAddCols
    // stands at index 16 and so takes the seventeenth key; without the three empty places before
    // it, it would take the fourteenth.
    static const char* const order[] = {"APrevious", "ANext", "AFirst", "ALast", "APost", "ADelete", "AInsert",
                                        "AEdit", "ARefresh", "ACancel", "APrint", "ASaveFieldDefault",
                                        "ASaveRecordDefault", nullptr, nullptr, nullptr, "AAddCols", nullptr,
                                        nullptr, nullptr, "AExportToWord", "AExportToExcel", "AExternalDocs",
                                        "ARefreshDatasets", "ASelectCurrent", "ADeselectCurrent"};
    const QList<TQumoShortCut>& set = Qumoshortcuts::CurrentQumoShortCuts();
    // Stops at the end of the shorter list, so a set with fewer keys leaves the remaining actions
    // with the shortcuts they have.
    for (int i = 0; i < int(std::size(order)) && i < set.size(); ++i)
        if (order[i])
            if (QAction* action = Action(QString::fromLatin1(order[i])))
                action->setShortcut(set.at(i).Key);
}

// --- window list

void TQumoMainForm::BuildWindowList(QMenu* menu)
{
    // Null stands for the window menu of the menu bar; ClearWindowList takes it in the same way.
    if (!menu)
        menu = FWindowMenu;
    // The old list goes first, so opening the menu again before the delayed clearing has run does
    // not show the screens twice.
    ClearWindowList(menu);
    const QList<QMdiSubWindow*> windows = FMdiArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* window : windows) {
        QAction* item = menu->addAction(window->windowTitle());
        // This property marks the entry as part of the list. ClearWindowList removes just the
        // entries that have it and so leaves the fixed window actions in place.
        item->setProperty("QumoWindow", QVariant::fromValue(static_cast<QObject*>(window)));
        item->setCheckable(true);
        item->setChecked(window == FMdiArea->activeSubWindow());
        // The entry can outlive its screen, as the list is cleared with a delay. The guarded
        // pointer is null by then and the click does nothing.
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (!window)
                return;
            // Only a minimised screen is restored. Calling showNormal() on the others too would
            // undo a maximised one merely by choosing it.
            if (window->isMinimized())
                window->showNormal();
            FMdiArea->setActiveSubWindow(window);
        });
    }
}

void TQumoMainForm::ClearWindowList(QMenu* menu)
{
    if (!menu)
        menu = FWindowMenu;
    // A copy of the list, so the indexes stay right while entries are taken out of the menu.
    const QList<QAction*> items = menu->actions();
    for (qsizetype i = items.size() - 1; i >= 0; --i)
        if (items[i]->property("QumoWindow").isValid()) {
            menu->removeAction(items[i]);
            // The entry is taken out of the menu now but deleted only when control is back in the
            // event loop, so an entry that is still handling its click is not destroyed under it.
            items[i]->deleteLater();
        }
}

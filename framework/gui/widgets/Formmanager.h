#pragma once
// The registry of screens and the loader of feature modules.
//
// Every screen class is registered once with its module, its menu place and
// its top menu; screens open each other by class name only:
//
//     FormManager().RegisterModuleForm(FormClass<TKlassenForm>(), "schoolorg",
//                                      "Klassen|Overzicht", "Schoolstructuur");
//     FormManager().RegisterDialog(FormClass<TJobDlg>(), "schoolorg").Number = 180;
//     TQumoForm* form = Mgrdock::NewQumoForm(this, "TKlassenForm", DSKlassen);
//
// Frames that screens place are registered by class name the same way:
//
//     FormManager().RegisterFrame(FrameClass<TZerozuZendingFrame>("TZerozuZendingFrame"), "basescreens");
//     QWidget* frame = FormManager().CreateFrame(resultTab, "TZerozuZendingFrame");
//
// Feature modules are shared libraries in the plug-in folder, found by module
// name ("lib<name>.so" or "<name>.so") and loaded with QLibrary. Each exports
// one C function, written with QUMO_MODULE_ENTRY:
//
//     static void RegisterSchoolorg(TFormManager& manager) { ... }
//     QUMO_MODULE_ENTRY(RegisterSchoolorg)
//
// The loader keeps a state and an error text per module: a module that is
// not found, has no entry point, was built for another version of this
// interface or whose registration threw is listed with its reason and
// skipped; the program goes on. Unloading closes the module's screens and
// drops its registrations and login events before the library goes.
//
// Main thread only (screens are widgets).

#include "qumogui_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class TCustomQumoConnection;
class TDataSource;
class TFormManager;
class TQumoForm;

// --- the entry point of a feature module

// The version of the module interface below (the entry point's signature,
// TFormManager's registration calls). A module built against another
// version is refused.
inline constexpr int QumoModuleInterfaceVersion = 1;

// The one function a module exports, under the C name "qumo_register_module".
// The loader passes its interface version; a module built for the same
// version registers its screens on `manager` and returns that version. A
// module built for another version registers nothing and returns its own.
extern "C" {
typedef int (*TQumoRegisterModuleProc)(int hostInterfaceVersion, TFormManager* manager);
}
inline constexpr const char* QumoRegisterModuleSymbol = "qumo_register_module";

// Writes the entry point of a module around its registration function
// (void fn(TFormManager&)). Exceptions of the registration reach the loader,
// which reports them as the module's error.
#define QUMO_MODULE_ENTRY(registerFunction)                                                         \
    extern "C" Q_DECL_EXPORT int qumo_register_module(                                            \
        int hostInterfaceVersion, TFormManager* manager)                                            \
    {                                                                                               \
        if (hostInterfaceVersion != QumoModuleInterfaceVersion || manager == nullptr)               \
            return QumoModuleInterfaceVersion;                                                      \
        registerFunction(*manager);                                                                 \
        return QumoModuleInterfaceVersion;                                                          \
    }

// --- class references

using TQumoFormFactory = std::function<TQumoForm*(QWidget* owner)>;

// A screen class: its name and how to make one.
struct TQumoFormClass
{
    QString ClassName;
    TQumoFormFactory Create;

    bool IsValid() const { return !ClassName.isEmpty() && Create != nullptr; }
};

// The class reference of T, whose name QUMO_FORM_CLASS gave; T has a
// constructor taking the owner (QWidget*).
template <class T>
TQumoFormClass FormClass()
{
    return TQumoFormClass{T::StaticClassName(), [](QWidget* owner) -> TQumoForm* { return new T(owner); }};
}

// A frame class: a panel that screens place, found by its name so that a
// screen of a module places it without knowing its code.
using TQumoFrameFactory = std::function<QWidget*(QWidget* parent)>;

struct TQumoFrameClass
{
    QString ClassName;
    TQumoFrameFactory Create;

    bool IsValid() const { return !ClassName.isEmpty() && Create != nullptr; }
};

// The frame class of T under `className`; T has a constructor taking the
// parent (QWidget*).
template <class T>
TQumoFrameClass FrameClass(const QString& className)
{
    return TQumoFrameClass{className, [](QWidget* parent) -> QWidget* { return new T(parent); }};
}

// --- registrations

enum class TQumoFormKind
{
    fkModuleForm, // a screen under a top menu (or reached from other screens)
    fkForm,       // a screen on a path from the main menu bar
    fkDialog,     // a dialog (scheduled-job dialogs carry their job number)
    fkVelmoraLink // a screen that links to the sister web platform
};

struct QUMOGUI_EXPORT TQumoFormDef
{
    TQumoFormClass FormClass;
    TQumoFormKind Kind = TQumoFormKind::fkModuleForm;
    QString Module;
    // Sub-menus separated by "|"; empty: no menu entry.
    QString MenuPath;
    QString TopMenu;
    // Set by the caller of RegisterDialog: the server job a scheduled-job
    // dialog configures (0: none).
    int Number = 0;
    bool Flag = false;
    // Set by the caller of RegisterDialog: the kind of website whose
    // configuration the dialog edits (0: none).
    quint8 WebsiteKind = 0;

    const QString& ClassName() const { return FormClass.ClassName; }
    // The menu entry's text: the last part of the path without "&"; the
    // class name when there is no path.
    QString MenuCaption() const;
};

// One entry of a user's menu, built from the registrations after login.
// It holds names only (no code of a module), so a menu may outlive the
// module it came from without calling into an unloaded library.
struct TQumoMenuItem
{
    QString FormClassName;
    QString Caption;
    QString Module;
    QString MenuPath;
    QString TopMenu;
    TQumoFormKind Kind = TQumoFormKind::fkModuleForm;
};

// --- modules

enum class TQumoModuleState
{
    msBuiltIn,            // registered by the program itself, no library
    msNotFound,           // no library of that name in the plug-in folder
    msLoadFailed,         // the library is there but would not load
    msNoEntryPoint,       // loaded, but exports no qumo_register_module
    msWrongVersion,       // built for another module interface version
    msRegistrationFailed, // the registration threw
    msLoaded,
    msUnloaded
};

// The state in the words of the module list ("geladen", "ingebouwd").
QUMOGUI_EXPORT const char* ModuleStateName(TQumoModuleState state);

class QUMOGUI_EXPORT TQumoModule
{
public:
    const QString& Name() const { return FName; }
    // What the module navigator calls the module ("Afwezigheden"): the
    // caption its registration gave, else its name.
    const QString& Caption() const { return FCaption.isEmpty() ? FName : FCaption; }
    // The library file; empty for built-in modules and when not found.
    const QString& FileName() const { return FFileName; }
    TQumoModuleState State() const { return FState; }
    // Why the module is not loaded; empty when it is.
    const QString& ErrorText() const { return FErrorText; }
    bool IsLoaded() const { return FState == TQumoModuleState::msLoaded; }
    bool IsUsable() const { return IsLoaded() || FState == TQumoModuleState::msBuiltIn; }

private:
    friend class TFormManager;
    QString FName;
    QString FCaption;
    QString FFileName;
    TQumoModuleState FState = TQumoModuleState::msBuiltIn;
    QString FErrorText;
    std::shared_ptr<void> FLibrary; // the QLibrary while loaded
};

using TLoginEventHandler = std::function<void()>;

// --- the registry

class QUMOGUI_EXPORT TFormManager
{
public:
    TFormManager();
    ~TFormManager();
    TFormManager(const TFormManager&) = delete;
    TFormManager& operator=(const TFormManager&) = delete;

    // --- registration (the same class, kind, module and path again replaces
    // the earlier registration)
    TQumoFormDef& RegisterModuleForm(const TQumoFormClass& formClass, const QString& module,
                                     const QString& menuPath, const QString& topMenu);
    TQumoFormDef& RegisterForm(const TQumoFormClass& formClass, const QString& module, const QString& menuPath);
    // The caller sets the returned definition's Number (and Flag).
    TQumoFormDef& RegisterDialog(const TQumoFormClass& formClass, const QString& module);
    TQumoFormDef& RegisterVelmoraLinkForm(const TQumoFormClass& formClass, const QString& module,
                                          const QString& menuPath, const QString& topMenu);

    // The registrations in order (the menu builder walks them).
    int FormCount() const;
    // nullptr for an index out of range.
    TQumoFormDef* GetFormDef(int index) const;
    // The first registration of the class (case-insensitive); -1 when none.
    int FindFormByName(const QString& className) const;
    TQumoFormDef* FindFormDef(const QString& className) const;
    QList<TQumoFormDef*> FormDefs() const;
    // The module that registered the definition; nullptr when unknown.
    TQumoModule* GetModule(const TQumoFormDef& def) const;

    // --- frames (the same class name again replaces the earlier one)
    void RegisterFrame(const TQumoFrameClass& frameClass, const QString& module);
    bool IsFrameRegistered(const QString& className) const;
    // A new frame of the registered class (case-insensitive) in `parent`.
    // Raises EClientError "Frame %s is niet geregistreerd" for an unknown
    // class.
    QWidget* CreateFrame(QWidget* parent, const QString& className) const;

    // Creates a screen of the registered class with `owner` as its Qt
    // parent (a window of its own), runs its creation sequence and, for a
    // data screen, makes `masterSource` its master browser. Raises
    // EClientError "Scherm %s is niet geregistreerd" for an unknown class.
    // The screen deletes itself when closed.
    // The screen works on `connection` when given, else on the connection
    // of the screen that owns it (when that has one of its own), else on
    // the process-wide default; it is set before the datasets open.
    TQumoForm* CreateForm(QWidget* owner, const QString& className, TDataSource* masterSource = nullptr,
                          std::shared_ptr<TCustomQumoConnection> connection = nullptr);
    // Screens created here that are still open, oldest first.
    QList<TQumoForm*> OpenForms() const;

    // Shows a screen: the main window installs a handler that puts it in
    // its MDI area; without one the screen shows as a window of its own.
    void SetShowFormHandler(std::function<void(TQumoForm& form)> handler);
    void ShowForm(TQumoForm& form);

    // --- top menus, in the order the program registers them
    void RegisterMenu(const QString& path);
    const QStringList& Menus() const { return FMenus; }

    // --- the current user's menu
    // Every registration with a menu place, passed through `check` (class
    // name and caption, both may be changed; an emptied class name leaves
    // the entry out).
    QList<TQumoMenuItem> CreateMenuItems(const std::function<void(QString& className, QString& caption)>& check = {}) const;
    void SetUserMenu(const QList<TQumoMenuItem>& menu) { FUserMenu = menu; }
    const QList<TQumoMenuItem>& UserMenu() const { return FUserMenu; }

    // --- login events
    // Runs `handler` after every login. The manager keeps `object` (the
    // event's state) alive until the event is dropped with its module.
    void RegisterLoginEvent(const QString& name, const QString& module, TLoginEventHandler handler,
                            std::shared_ptr<void> object = nullptr);
    QStringList LoginEventNames() const;

    // --- module finalisation
    // Runs `finalize` once when the module's registrations are dropped
    // (UnloadModule, Clear), before its library goes: what the module's
    // registration keeps of its own (an initialisation count) steps back,
    // even where the system keeps the library's code loaded.
    void RegisterModuleFinalization(const QString& module, std::function<void()> finalize);
    // Runs every login event in registration order; one that throws is
    // shown and the others still run.
    void RunLoginEvents();

    // --- modules
    // The folder searched for modules: the one set, else $QUMO_PLUGIN_DIR,
    // else "plugins" beside the program's folder ("<build>/plugins" for
    // "<build>/bin/qumoadmin"), else "plugins" in the program's folder.
    QString PluginFolder() const;
    void SetPluginFolder(const QString& folder) { FPluginFolder = folder; }
    // The module of that name (case-insensitive): registered by the program,
    // loaded, or tried and failed; nullptr when none is known.
    TQumoModule* ModuleByName(const QString& name) const;
    // A module's caption for the user (its registration sets it); kept when
    // the module's library goes.
    void SetModuleCaption(const QString& module, const QString& caption);
    // The caption of the module of that name; the name itself when it has
    // none or is unknown.
    QString ModuleCaption(const QString& module) const;
    QList<TQumoModule*> Modules() const;
    // Loads the module by name unless it is loaded; never raises: the
    // returned module's state and error text say how it went.
    TQumoModule& LoadModule(const QString& name);
    void LoadModules(const QStringList& names);
    // The program's start: the modules are loaded at the first sign-in
    // (LoadPendingModules), not before the login window, which needs none
    // of them. Every module's screens, menus and login events are there
    // before the user's menu is made.
    void LoadModulesAtLogin(const QStringList& names);
    // Loads the modules LoadModulesAtLogin named that are not loaded yet,
    // warning of those that cannot be; nothing when none wait.
    void LoadPendingModules();
    // Closes the module's screens, drops its registrations and login events
    // and unloads its library. False when it was not loaded (built-in
    // modules are dropped the same way but have no library).
    bool UnloadModule(const QString& name);
    // The modules that are listed but not usable, as "name: error" lines.
    QStringList ModuleErrors() const;

    // Forgets everything (tests): modules unloaded, registrations, menus.
    void Clear();

private:
    struct TPrivate;
    TQumoFormDef& Register(const TQumoFormClass& formClass, TQumoFormKind kind, const QString& module,
                           const QString& menuPath, const QString& topMenu);
    TQumoModule& EnsureModule(const QString& name);
    void DropModuleEntries(const QString& name);

    std::unique_ptr<TPrivate> d;
    QStringList FMenus;
    QList<TQumoMenuItem> FUserMenu;
    QString FPluginFolder;
};

// The program's one form manager.
QUMOGUI_EXPORT TFormManager& FormManager();

namespace Mgrdock {

// Opens a screen by class name (see TFormManager::CreateForm); the caller
// shows it (Mgrdock::ShowQumoForm or show()).
QUMOGUI_EXPORT TQumoForm* NewQumoForm(QWidget* owner, const QString& className,
                                           TDataSource* masterSource = nullptr);
// Shows the screen where the main window keeps its screens.
QUMOGUI_EXPORT void ShowQumoForm(TQumoForm& form);
// Opens a data screen that is not opened from a list (by the menu, after
// login): when it has no master browser and names its default browser
// (TQumoDBForm::DefaultBrowserForm), that list is opened and shown first and
// becomes the screen's master, as if the screen had been opened from it; a
// list of that class that is open already is taken instead of a new one. A
// new list opens the same way under its own default browser, so a chain
// (a class list under its institution list) opens whole; a class already in
// the chain is not opened again as its browser.
// The caller shows the screen. Raises as NewQumoForm does, for the list too
// (the screen is not left half made).
QUMOGUI_EXPORT TQumoForm* NewQumoFormWithBrowser(QWidget* owner, const QString& className);

} // namespace Mgrdock

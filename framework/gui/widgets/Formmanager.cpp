#include "widgets/Formmanager.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "rtl/Rtlerrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QtGlobal>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString ExceptionText(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

const char* ModuleStateName(TQumoModuleState state)
{
    switch (state) {
    case TQumoModuleState::msBuiltIn:
        return "ingebouwd";
    case TQumoModuleState::msNotFound:
        return "niet gevonden";
    case TQumoModuleState::msLoadFailed:
        return "laden mislukt";
    case TQumoModuleState::msNoEntryPoint:
        return "geen instappunt";
    case TQumoModuleState::msWrongVersion:
        return "verkeerde versie";
    case TQumoModuleState::msRegistrationFailed:
        return "registratie mislukt";
    case TQumoModuleState::msLoaded:
        return "geladen";
    case TQumoModuleState::msUnloaded:
        return "verwijderd";
    }
    return "?";
}

QString TQumoFormDef::MenuCaption() const
{
    // A path that ends in "|" names its entry by the part before it.
    QString path = MenuPath;
    while (path.endsWith(QLatin1Char('|')))
        path.chop(1);
    const QString last = path.section(QLatin1Char('|'), -1);
    if (last.isEmpty())
        return ClassName();
    QString caption;
    caption.reserve(last.size());
    for (int i = 0; i < last.size(); ++i) {
        if (last.at(i) == QLatin1Char('&')) {
            // "&&" is a literal ampersand; a single one marks the shortcut.
            if (i + 1 < last.size() && last.at(i + 1) == QLatin1Char('&'))
                caption += last.at(++i);
            continue;
        }
        caption += last.at(i);
    }
    return caption;
}

// --- the manager's state

struct TFormManager::TPrivate
{
    struct TEntry
    {
        TQumoFormDef Def;
        // The module being loaded when the entry was registered; a module
        // may register under another module name, and its entries still go
        // when it is unloaded.
        QString LoadedBy;
    };
    struct TLoginEvent
    {
        QString Name;
        QString Module;
        QString LoadedBy;
        TLoginEventHandler Handler;
        std::shared_ptr<void> Object;
    };
    struct TOpenForm
    {
        QPointer<TQumoForm> Form;
        QString Module;
    };

    std::vector<std::unique_ptr<TEntry>> Entries;
    std::vector<std::unique_ptr<TQumoModule>> Modules;
    struct TFrameEntry
    {
        TQumoFrameClass Class;
        QString Module;
        QString LoadedBy;
    };

    struct TFinalization
    {
        QString Module;
        QString LoadedBy;
        std::function<void()> Run;
    };

    std::vector<TLoginEvent> LoginEvents;
    std::vector<TFrameEntry> Frames;
    std::vector<TFinalization> Finalizations;
    QList<TOpenForm> OpenForms;
    QString LoadingModule;
    std::function<void(TQumoForm& form)> ShowFormHandler;

    bool BelongsTo(const QString& module, const QString& loadedBy, const QString& name) const
    {
        return SameName(module, name) || SameName(loadedBy, name);
    }

    void PruneOpenForms()
    {
        OpenForms.erase(std::remove_if(OpenForms.begin(), OpenForms.end(),
                                       [](const TOpenForm& f) { return f.Form.isNull(); }),
                        OpenForms.end());
    }
    // Named for the first sign-in (LoadModulesAtLogin), not loaded yet.
    QStringList PendingModules;
};

TFormManager::TFormManager()
    : d(std::make_unique<TPrivate>())
{
}

TFormManager::~TFormManager()
{
    Clear();
}

// --- registration

TQumoFormDef& TFormManager::Register(const TQumoFormClass& formClass, TQumoFormKind kind, const QString& module,
                                     const QString& menuPath, const QString& topMenu)
{
    if (!formClass.IsValid())
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige schermklasse geregistreerd door module %s"), {module});
    for (const auto& entry : d->Entries) {
        TQumoFormDef& def = entry->Def;
        if (def.Kind == kind && SameName(def.ClassName(), formClass.ClassName) && SameName(def.Module, module)
            && def.MenuPath == menuPath && def.TopMenu == topMenu) {
            def.FormClass = formClass;
            return def;
        }
    }
    // The program registering again under a module it dropped earlier
    // brings that module back as its own.
    TQumoModule& owner = EnsureModule(module);
    if (owner.FState == TQumoModuleState::msUnloaded && d->LoadingModule.isEmpty())
        owner.FState = TQumoModuleState::msBuiltIn;
    auto entry = std::make_unique<TPrivate::TEntry>();
    entry->Def.FormClass = formClass;
    entry->Def.Kind = kind;
    entry->Def.Module = module;
    entry->Def.MenuPath = menuPath;
    entry->Def.TopMenu = topMenu;
    entry->LoadedBy = d->LoadingModule.isEmpty() ? module : d->LoadingModule;
    d->Entries.push_back(std::move(entry));
    return d->Entries.back()->Def;
}

TQumoFormDef& TFormManager::RegisterModuleForm(const TQumoFormClass& formClass, const QString& module,
                                               const QString& menuPath, const QString& topMenu)
{
    return Register(formClass, TQumoFormKind::fkModuleForm, module, menuPath, topMenu);
}

TQumoFormDef& TFormManager::RegisterForm(const TQumoFormClass& formClass, const QString& module,
                                         const QString& menuPath)
{
    return Register(formClass, TQumoFormKind::fkForm, module, menuPath, QString());
}

TQumoFormDef& TFormManager::RegisterDialog(const TQumoFormClass& formClass, const QString& module)
{
    return Register(formClass, TQumoFormKind::fkDialog, module, QString(), QString());
}

TQumoFormDef& TFormManager::RegisterVelmoraLinkForm(const TQumoFormClass& formClass, const QString& module,
                                                    const QString& menuPath, const QString& topMenu)
{
    return Register(formClass, TQumoFormKind::fkVelmoraLink, module, menuPath, topMenu);
}

int TFormManager::FormCount() const
{
    return int(d->Entries.size());
}

TQumoFormDef* TFormManager::GetFormDef(int index) const
{
    if (index < 0 || index >= FormCount())
        return nullptr;
    return &d->Entries[size_t(index)]->Def;
}

int TFormManager::FindFormByName(const QString& className) const
{
    for (int i = 0; i < FormCount(); ++i)
        if (SameName(d->Entries[size_t(i)]->Def.ClassName(), className))
            return i;
    return -1;
}

TQumoFormDef* TFormManager::FindFormDef(const QString& className) const
{
    return GetFormDef(FindFormByName(className));
}

QList<TQumoFormDef*> TFormManager::FormDefs() const
{
    QList<TQumoFormDef*> defs;
    for (const auto& entry : d->Entries)
        defs.append(&entry->Def);
    return defs;
}

TQumoModule* TFormManager::GetModule(const TQumoFormDef& def) const
{
    return ModuleByName(def.Module);
}

// --- frames

void TFormManager::RegisterFrame(const TQumoFrameClass& frameClass, const QString& module)
{
    if (!frameClass.IsValid())
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige frameklasse geregistreerd door module %s"), {module});
    const QString loadedBy = d->LoadingModule.isEmpty() ? module : d->LoadingModule;
    for (auto& entry : d->Frames) {
        if (SameName(entry.Class.ClassName, frameClass.ClassName)) {
            entry = TPrivate::TFrameEntry{frameClass, module, loadedBy};
            return;
        }
    }
    EnsureModule(module);
    d->Frames.push_back(TPrivate::TFrameEntry{frameClass, module, loadedBy});
}

bool TFormManager::IsFrameRegistered(const QString& className) const
{
    return std::any_of(d->Frames.begin(), d->Frames.end(),
                       [&](const auto& entry) { return SameName(entry.Class.ClassName, className); });
}

QWidget* TFormManager::CreateFrame(QWidget* parent, const QString& className) const
{
    for (const auto& entry : d->Frames)
        if (SameName(entry.Class.ClassName, className))
            return entry.Class.Create(parent);
    Qumoutils::RaiseClientError(QStringLiteral("Frame %s is niet geregistreerd"), {className});
}

// --- screens

TQumoForm* TFormManager::CreateForm(QWidget* owner, const QString& className, TDataSource* masterSource,
                                    std::shared_ptr<TCustomQumoConnection> connection)
{
    const TQumoFormDef* def = FindFormDef(className);
    if (!def)
        Qumoutils::RaiseClientError(QStringLiteral("Scherm %s is niet geregistreerd"), {className});
    const QString module = def->Module;
    TQumoForm* form = def->FormClass.Create(owner);
    if (!form)
        Qumoutils::RaiseQumoError(QStringLiteral("Scherm %s kon niet gemaakt worden"), {className});
    try {
        form->SetClassName(def->ClassName());
        if (form->objectName().isEmpty())
            form->setObjectName(def->ClassName());
        form->setAttribute(Qt::WA_DeleteOnClose);
        auto* ownerForm = dynamic_cast<TQumoForm*>(owner);
        if (ownerForm)
            form->SetMasterBrowserForm(ownerForm);
        if (!connection && ownerForm)
            connection = ownerForm->FindOwnConnection();
        if (connection)
            form->SetConnection(std::move(connection));
        form->InitializeForm();
        if (masterSource)
            if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form))
                dbForm->SetMasterBrowser(masterSource);
    } catch (...) {
        delete form;
        throw;
    }
    d->PruneOpenForms();
    d->OpenForms.append(TPrivate::TOpenForm{form, module});
    return form;
}

QList<TQumoForm*> TFormManager::OpenForms() const
{
    d->PruneOpenForms();
    QList<TQumoForm*> forms;
    for (const auto& open : d->OpenForms)
        forms.append(open.Form.data());
    return forms;
}

void TFormManager::SetShowFormHandler(std::function<void(TQumoForm& form)> handler)
{
    d->ShowFormHandler = std::move(handler);
}

void TFormManager::ShowForm(TQumoForm& form)
{
    if (d->ShowFormHandler) {
        d->ShowFormHandler(form);
        return;
    }
    form.show();
    form.raise();
    form.activateWindow();
}

// --- menus

void TFormManager::RegisterMenu(const QString& path)
{
    if (!path.isEmpty() && !FMenus.contains(path))
        FMenus.append(path);
}

QList<TQumoMenuItem> TFormManager::CreateMenuItems(
    const std::function<void(QString& className, QString& caption)>& check) const
{
    QList<TQumoMenuItem> items;
    for (const auto& entry : d->Entries) {
        const TQumoFormDef& def = entry->Def;
        if (def.Kind == TQumoFormKind::fkDialog || def.MenuPath.isEmpty())
            continue;
        QString className = def.ClassName();
        QString caption = def.MenuCaption();
        if (check)
            check(className, caption);
        if (className.isEmpty())
            continue;
        items.append(TQumoMenuItem{className, caption, def.Module, def.MenuPath, def.TopMenu, def.Kind});
    }
    return items;
}

// --- login events

void TFormManager::RegisterLoginEvent(const QString& name, const QString& module, TLoginEventHandler handler,
                                      std::shared_ptr<void> object)
{
    EnsureModule(module);
    d->LoginEvents.push_back(TPrivate::TLoginEvent{name, module,
                                                   d->LoadingModule.isEmpty() ? module : d->LoadingModule,
                                                   std::move(handler), std::move(object)});
}

void TFormManager::RegisterModuleFinalization(const QString& module, std::function<void()> finalize)
{
    EnsureModule(module);
    d->Finalizations.push_back(TPrivate::TFinalization{
        module, d->LoadingModule.isEmpty() ? module : d->LoadingModule, std::move(finalize)});
}

QStringList TFormManager::LoginEventNames() const
{
    QStringList names;
    for (const auto& event : d->LoginEvents)
        names.append(event.Name);
    return names;
}

void TFormManager::RunLoginEvents()
{
    // A copy: an event may register another or open screens.
    const std::vector<TPrivate::TLoginEvent> events = d->LoginEvents;
    for (const auto& event : events)
        if (event.Handler)
            Qumodlg::RunAction(event.Handler);
}

// --- modules

QString TFormManager::PluginFolder() const
{
    if (!FPluginFolder.isEmpty())
        return FPluginFolder;
    const QString fromEnvironment = qEnvironmentVariable("QUMO_PLUGIN_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = QDir::cleanPath(programDir.filePath(QStringLiteral("../plugins")));
    if (QFileInfo(beside).isDir())
        return beside;
    return programDir.filePath(QStringLiteral("plugins"));
}

TQumoModule* TFormManager::ModuleByName(const QString& name) const
{
    for (const auto& module : d->Modules)
        if (SameName(module->FName, name))
            return module.get();
    return nullptr;
}

void TFormManager::SetModuleCaption(const QString& module, const QString& caption)
{
    // A copy with its own data: a module's literals go with its library.
    EnsureModule(module).FCaption = QString(caption.constData(), caption.size());
}

QString TFormManager::ModuleCaption(const QString& module) const
{
    const TQumoModule* known = ModuleByName(module);
    return known ? known->Caption() : module;
}

QList<TQumoModule*> TFormManager::Modules() const
{
    QList<TQumoModule*> modules;
    for (const auto& module : d->Modules)
        modules.append(module.get());
    return modules;
}

TQumoModule& TFormManager::EnsureModule(const QString& name)
{
    if (TQumoModule* module = ModuleByName(name))
        return *module;
    auto module = std::make_unique<TQumoModule>();
    module->FName = name;
    module->FState = TQumoModuleState::msBuiltIn;
    d->Modules.push_back(std::move(module));
    return *d->Modules.back();
}

TQumoModule& TFormManager::LoadModule(const QString& name)
{
    // A module the program registered itself (no library) is not looked for.
    if (TQumoModule* known = ModuleByName(name))
        if (known->IsUsable())
            return *known;
    TQumoModule& module = EnsureModule(name);

    const auto fail = [&](TQumoModuleState state, const QString& text) -> TQumoModule& {
        module.FState = state;
        module.FErrorText = text;
        qWarning("Module %s: %s", qUtf8Printable(name), qUtf8Printable(text));
        return module;
    };

    const QDir folder(PluginFolder());
    QString fileName;
    for (const QString& candidate : {QStringLiteral("lib%1.so").arg(name), QStringLiteral("%1.so").arg(name)}) {
        if (QFileInfo(folder.filePath(candidate)).isFile()) {
            fileName = folder.filePath(candidate);
            break;
        }
    }
    module.FFileName = fileName;
    if (fileName.isEmpty())
        return fail(TQumoModuleState::msNotFound,
                    QStringLiteral("Module %1 niet gevonden in %2").arg(name, QDir::toNativeSeparators(folder.path())));

    auto library = std::make_shared<QLibrary>(fileName);
    // A module's code stays mapped once loaded: Qt's type registry keeps
    // pointers into it (types a module put into a QVariant first), so
    // unmapping it would leave them dangling for the rest of the run.
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load())
        return fail(TQumoModuleState::msLoadFailed,
                    QStringLiteral("Module %1 kon niet geladen worden: %2").arg(name, library->errorString()));
    const auto entry = reinterpret_cast<TQumoRegisterModuleProc>(library->resolve(QumoRegisterModuleSymbol));
    if (!entry) {
        library->unload();
        return fail(TQumoModuleState::msNoEntryPoint,
                    QStringLiteral("Module %1 heeft geen functie %2").arg(name, QLatin1String(QumoRegisterModuleSymbol)));
    }

    // No exception of a module passes the loader: it becomes the module's
    // error, and what the module registered before it threw is dropped.
    int version = 0;
    QString error;
    const QString outerLoading = d->LoadingModule;
    d->LoadingModule = name;
    try {
        version = entry(QumoModuleInterfaceVersion, this);
    } catch (const std::exception& e) {
        error = ExceptionText(e);
    } catch (...) {
        error = QStringLiteral("onbekende fout");
    }
    d->LoadingModule = outerLoading;

    if (!error.isEmpty() || version != QumoModuleInterfaceVersion) {
        DropModuleEntries(name);
        library->unload();
        if (!error.isEmpty())
            return fail(TQumoModuleState::msRegistrationFailed,
                        QStringLiteral("Registratie van module %1 mislukt: %2").arg(name, error));
        return fail(TQumoModuleState::msWrongVersion,
                    QStringLiteral("Module %1 is gemaakt voor versie %2 van de module-interface; versie %3 is vereist")
                        .arg(name)
                        .arg(version)
                        .arg(QumoModuleInterfaceVersion));
    }
    module.FState = TQumoModuleState::msLoaded;
    module.FErrorText.clear();
    module.FLibrary = std::move(library);
    return module;
}

void TFormManager::LoadModules(const QStringList& names)
{
    for (const QString& name : names)
        LoadModule(name);
}

void TFormManager::LoadModulesAtLogin(const QStringList& names)
{
    d->PendingModules = names;
}

void TFormManager::LoadPendingModules()
{
    if (d->PendingModules.isEmpty())
        return;
    LoadModules(std::exchange(d->PendingModules, {}));
    for (const QString& error : ModuleErrors())
        qWarning("Module niet geladen: %s", qUtf8Printable(error));
}

void TFormManager::DropModuleEntries(const QString& name)
{
    // Screens first: their code lives in the module.
    d->PruneOpenForms();
    const QList<TPrivate::TOpenForm> open = d->OpenForms;
    for (const auto& f : open) {
        if (!SameName(f.Module, name) || f.Form.isNull())
            continue;
        f.Form->close();
        // Deleted now, not later: the library goes right after this. A
        // screen that refused to close goes too.
        delete f.Form.data();
    }
    d->PruneOpenForms();

    auto& entries = d->Entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const auto& e) { return d->BelongsTo(e->Def.Module, e->LoadedBy, name); }),
                  entries.end());
    auto& events = d->LoginEvents;
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&](const auto& e) { return d->BelongsTo(e.Module, e.LoadedBy, name); }),
                 events.end());
    auto& frames = d->Frames;
    frames.erase(std::remove_if(frames.begin(), frames.end(),
                                [&](const auto& f) { return d->BelongsTo(f.Module, f.LoadedBy, name); }),
                 frames.end());
    FUserMenu.erase(std::remove_if(FUserMenu.begin(), FUserMenu.end(),
                                   [&](const TQumoMenuItem& item) { return SameName(item.Module, name); }),
                    FUserMenu.end());
    // Last, while the module's code is still there.
    std::vector<TPrivate::TFinalization> finalizations;
    auto& all = d->Finalizations;
    for (auto it = all.begin(); it != all.end();) {
        if (d->BelongsTo(it->Module, it->LoadedBy, name)) {
            finalizations.push_back(std::move(*it));
            it = all.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& f : finalizations)
        if (f.Run)
            f.Run();
}

bool TFormManager::UnloadModule(const QString& name)
{
    TQumoModule* module = ModuleByName(name);
    if (!module || !module->IsUsable())
        return false;
    DropModuleEntries(name);
    if (module->FLibrary) {
        static_cast<QLibrary*>(module->FLibrary.get())->unload();
        module->FLibrary.reset();
    }
    module->FState = TQumoModuleState::msUnloaded;
    module->FErrorText.clear();
    return true;
}

QStringList TFormManager::ModuleErrors() const
{
    QStringList errors;
    for (const auto& module : d->Modules)
        if (!module->FErrorText.isEmpty())
            errors.append(QStringLiteral("%1: %2").arg(module->FName, module->FErrorText));
    return errors;
}

void TFormManager::Clear()
{
    for (const auto& module : d->Modules)
        if (module->IsUsable())
            DropModuleEntries(module->FName);
    for (const auto& module : d->Modules)
        if (module->FLibrary)
            static_cast<QLibrary*>(module->FLibrary.get())->unload();
    d->Modules.clear();
    d->PendingModules.clear();
    d->Entries.clear();
    d->LoginEvents.clear();
    d->Frames.clear();
    d->Finalizations.clear();
    d->OpenForms.clear();
    FMenus.clear();
    FUserMenu.clear();
}

TFormManager& FormManager()
{
    // Never destroyed: screens and module libraries must not be torn down
    // after the application object is gone, at process exit.
    static TFormManager* manager = new TFormManager;
    return *manager;
}

namespace Mgrdock {

TQumoForm* NewQumoForm(QWidget* owner, const QString& className, TDataSource* masterSource)
{
    return FormManager().CreateForm(owner, className, masterSource);
}

void ShowQumoForm(TQumoForm& form)
{
    FormManager().ShowForm(form);
}

TQumoForm* NewQumoFormWithBrowser(QWidget* owner, const QString& className)
{
    TQumoForm* form = NewQumoForm(owner, className);
    auto* dbForm = dynamic_cast<TQumoDBForm*>(form);
    const QString browser = dbForm ? dbForm->DefaultBrowserForm() : QString();
    if (browser.isEmpty() || dbForm->MasterBrowserSource() || browser.compare(className, Qt::CaseInsensitive) == 0)
        return form;
    try {
        // An open list of that class is taken as it stands (the user may
        // have moved it to the pupil the screen is for); else one is made.
        TQumoDBForm* list = nullptr;
        for (TQumoForm* open : FormManager().OpenForms())
            if (open != form && open->ClassName().compare(browser, Qt::CaseInsensitive) == 0) {
                list = dynamic_cast<TQumoDBForm*>(open);
                break;
            }
        if (!list) {
            // The list opens with its own default list in turn (a class list
            // under its institution list), never twice along one chain.
            static QStringList opening;
            opening.append(className);
            TQumoForm* made = nullptr;
            try {
                made = opening.contains(browser, Qt::CaseInsensitive) ? NewQumoForm(owner, browser)
                                                                      : NewQumoFormWithBrowser(owner, browser);
            } catch (...) {
                opening.removeLast();
                throw;
            }
            opening.removeLast();
            list = dynamic_cast<TQumoDBForm*>(made);
            if (!list || !list->MainDataSource()) {
                delete made;
                list = nullptr;
            } else if (auto* rows = dynamic_cast<TQumoClientDataSet*>(list->MainDataSet())) {
                for (const QString& filter : dbForm->DefaultBrowserFilters())
                    rows->SetNamedFilterActive(filter, true);
            }
        }
        if (!list || !list->MainDataSource())
            Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: %s is geen lijst om %s van te openen"),
                                      {browser, className});
        ShowQumoForm(*list);
        dbForm->SetMasterBrowserForm(list);
        dbForm->SetMasterBrowser(list->MainDataSource());
    } catch (...) {
        delete form;
        throw;
    }
    return form;
}

} // namespace Mgrdock

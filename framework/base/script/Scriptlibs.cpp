/*
 * Collects the host functions of a script in a table and keeps the process-wide lists of modules
 * and function libraries that fill such tables. FillFunctionTable must run before the table passes
 * declarations to the compiler and handlers to the executor, since both only see what has been
 * added by then. Lookups are linear and ignore case. Code that calls back into libraries first
 * copies or moves the procedures out under the lock and runs them after releasing it.
 */
#include "Scriptlibs.h"

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <QStringLiteral>
#include <algorithm>
#include <mutex>

EScriptDeclarationError::~EScriptDeclarationError() = default;

// --- TScriptFunctionTable ----------------------------------------------------------

TScriptFunctionTable::TScriptFunctionTable() = default;
TScriptFunctionTable::~TScriptFunctionTable() = default;

const THostFunction& TScriptFunctionTable::AddFunction(const QString& declaration, TScriptHandler handler,
                                                       const QString& category, const QString& help,
                                                       const QString& unit)
{
    // Built apart from the table, so a declaration that fails to parse leaves the table as it was.
    auto f = std::make_unique<THostFunction>();
    QString error;
    if (!Scriptlibs::ParseDeclaration(declaration, f->Decl, error))
        throw EScriptDeclarationError(QStringLiteral("Invalid declaration '%1': %2").arg(declaration, error));
    f->Unit = unit;
    f->Declaration = declaration;
    f->Handler = std::move(handler);
    f->Category = category;
    f->Help = help;
    for (auto& existing : FFunctions) {
        if (existing->Unit.compare(unit, Qt::CaseInsensitive) == 0
            && existing->Decl.Name.compare(f->Decl.Name, Qt::CaseInsensitive) == 0) {
            // The new function takes over the slot, so indexes and order stay the same, but the
            // old object is destroyed and pointers or references to it become invalid. Other
            // functions keep their addresses even when the vector grows, because each is allocated
            // on its own.
            existing = std::move(f);
            return *existing;
        }
    }
    FFunctions.push_back(std::move(f));
    return *FFunctions.back();
}

// With the same name in two units, the one added first is found.
const THostFunction* TScriptFunctionTable::Find(const QString& name) const
{
    for (const auto& f : FFunctions)
        if (f->Decl.Name.compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

QList<const THostFunction*> TScriptFunctionTable::FunctionsOfUnit(const QString& unit) const
{
    QList<const THostFunction*> result;
    for (const auto& f : FFunctions)
        if (f->Unit.compare(unit, Qt::CaseInsensitive) == 0)
            result.append(f.get());
    return result;
}

// Units come in order of first use, spelled as in the first function that named them.
QStringList TScriptFunctionTable::Units() const
{
    QStringList result;
    for (const auto& f : FFunctions)
        if (!result.contains(f->Unit, Qt::CaseInsensitive))
            result.append(f->Unit);
    return result;
}

int TScriptFunctionTable::Count() const noexcept
{
    return int(FFunctions.size());
}

const THostFunction& TScriptFunctionTable::Function(int index) const
{
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and
    // throws as well.
    return *FFunctions.at(size_t(index));
}

bool TScriptFunctionTable::DeclareUnit(TScriptCompiler& compiler, const QString& unit) const
{
    for (const THostFunction* f : FunctionsOfUnit(unit))
        compiler.AddFunction(f->Declaration);
    return true;
}

// Covers the functions of all units, whether or not DeclareUnit was called for them.
void TScriptFunctionTable::RegisterAll(TScriptExec& exec) const
{
    for (const auto& f : FFunctions)
        exec.RegisterFunction(f->Decl.Name, f->Declaration, f->Handler);
}

// --- Registries -----------------------------------------------------------------------

namespace {

struct TModule
{
    QString Name;
    TScriptModuleFactory Factory;
};

struct TFunctionLib
{
    int ID;
    QString Name;
    TFunctionLibProc RegisterProc;
    TFunctionLibProc UnRegisterProc;
};

// Lock guards the other three members. It is not recursive, so running a callback that enters the
// registry while holding it would deadlock.
struct TRegistry
{
    std::mutex Lock;
    std::vector<TModule> Modules;
    std::vector<TFunctionLib> Libs;
    // Only ever counts up, so the id of a removed library is not given out again.
    int NextID = 0;
};

TRegistry& Registry()
{
    // Created on the first call, so libraries may register even from static initialisers that run
    // before main.
    static TRegistry registry;
    return registry;
}

// Index from the end, as the library collection searches; -1 when none.
int LibIndexLocked(const TRegistry& r, const QString& name)
{
    // The caller must already hold r.Lock.
    for (int i = int(r.Libs.size()) - 1; i >= 0; --i)
        if (r.Libs[size_t(i)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void CallSwallowing(const TFunctionLibProc& proc)
{
    // Calling an empty std::function throws std::bad_function_call, so a library without one of
    // its procedures is passed over here.
    if (!proc)
        return;
    try {
        proc();
    } catch (...) { // NOLINT(bugprone-empty-catch): one library's failure must not stop the rest
    }
}

} // namespace

namespace Scriptlibs {

bool ParseDeclaration(const QString& text, TScriptProcDecl& decl, QString& error)
{
    return TScriptParser::ParseDeclaration(text, decl, error);
}

void AddModule(const QString& name, TScriptModuleFactory factory)
{
    TRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    for (TModule& m : r.Modules) {
        if (m.Name.compare(name, Qt::CaseInsensitive) == 0) {
            // The replacement keeps the module's place, and with it the order in which factories
            // run.
            m.Factory = std::move(factory);
            return;
        }
    }
    r.Modules.push_back({name, std::move(factory)});
}

bool RemoveModule(const QString& name)
{
    TRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    const auto it = std::find_if(r.Modules.begin(), r.Modules.end(), [&](const TModule& m) {
        return m.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it == r.Modules.end())
        return false;
    r.Modules.erase(it);
    return true;
}

QStringList ModuleNames()
{
    TRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    QStringList names;
    for (const TModule& m : r.Modules)
        names.append(m.Name);
    return names;
}

void FillFunctionTable(TScriptFunctionTable& table)
{
    // A snapshot, so a factory may add or remove modules; such a change takes effect from the next
    // table on, not this one.
    std::vector<TScriptModuleFactory> factories;
    {
        TRegistry& r = Registry();
        std::lock_guard guard(r.Lock);
        for (const TModule& m : r.Modules)
            factories.push_back(m.Factory);
    }
    for (const TScriptModuleFactory& f : factories)
        if (f)
            f(table);
}

int RegisterFunctionLib(const QString& name, TFunctionLibProc registerProc, TFunctionLibProc unregisterProc)
{
    int id = 0;
    {
        TRegistry& r = Registry();
        std::lock_guard guard(r.Lock);
        const int i = LibIndexLocked(r, name);
        if (i >= 0) {
            TFunctionLib& lib = r.Libs[size_t(i)];
            // Copied rather than moved, since registerProc is still called below.
            lib.RegisterProc = registerProc;
            lib.UnRegisterProc = std::move(unregisterProc);
            // A known name keeps its id: after "A" (0) and "B" (1), registering "a" returns 0, and
            // the list still holds two libraries.
            id = lib.ID;
        } else {
            id = r.NextID++;
            r.Libs.push_back({id, name, registerProc, std::move(unregisterProc)});
        }
    }
    // The library is already listed at this point, so its register procedure can find it by name.
    CallSwallowing(registerProc);
    return id;
}

void UnRegisterFunctionLibByName(const QString& name)
{
    TFunctionLibProc unregister;
    {
        TRegistry& r = Registry();
        std::lock_guard guard(r.Lock);
        const int i = LibIndexLocked(r, name);
        if (i < 0)
            return;
        // Moved out before erase destroys the entry; by the time it runs, the library is no longer
        // listed.
        unregister = std::move(r.Libs[size_t(i)].UnRegisterProc);
        r.Libs.erase(r.Libs.begin() + i);
    }
    CallSwallowing(unregister);
}

void UnRegisterFunctionLib(int id)
{
    std::vector<TFunctionLibProc> procs;
    {
        TRegistry& r = Registry();
        std::lock_guard guard(r.Lock);
        // Going backwards, an erase shifts only entries already visited.
        for (int i = int(r.Libs.size()) - 1; i >= 0; --i) {
            if (r.Libs[size_t(i)].ID == id) {
                procs.push_back(std::move(r.Libs[size_t(i)].UnRegisterProc));
                r.Libs.erase(r.Libs.begin() + i);
            }
        }
    }
    for (const TFunctionLibProc& p : procs)
        CallSwallowing(p);
}

// The index matches the order of FunctionLibNames and shifts when an earlier library is removed,
// whereas the id stays: with "A" (0) and "B" (1), removing "A" moves "B" to index 0 but leaves its
// id at 1.
int IndexOfFunctionLib(const QString& name)
{
    TRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    return LibIndexLocked(r, name);
}

QStringList FunctionLibNames()
{
    TRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    QStringList names;
    for (const TFunctionLib& lib : r.Libs)
        names.append(lib.Name);
    return names;
}

} // namespace Scriptlibs

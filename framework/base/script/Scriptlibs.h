#pragma once
// Host functions and the function libraries of report scripts.
//
// A host function is a declaration text in script syntax plus a handler:
//     "Function BedragVoluit(Getal : Currency; Bedrag : Boolean) : String"
// The text is parsed once into a TScriptProcDecl (names, types, var/const,
// result); the compiler is given the text when the script asks for the unit
// that holds it, and the executor binds the handler under the function's
// name. Arguments reach the handler converted to the declared types, except
// a Null passed by value, which stays Null (a report field without a value:
// the handler says what it stands for, or fails converting it); the handler
// may write the slot of a var parameter.
//
// Function libraries mirror how report packages make their functions known:
//   - a package calls Scriptlibs::RegisterFunctionLib(name, register, unregister)
//     when it loads; the register procedure typically adds a module
//     (Scriptlibs::AddModule) and the unregister procedure removes it;
//   - a module is a factory that, for every new script, adds its functions to
//     that script's TScriptFunctionTable, so per-script state (report
//     variables, counters) lives in objects the table keeps alive;
//   - the compiler's uses hook asks the table which functions a unit holds
//     (TScriptFunctionTable::FunctionsOfUnit / DeclareUnit) and the executor
//     gets every handler (RegisterAll).
//
//     Scriptlibs::RegisterFunctionLib("CQUMOAdmin",
//         [] { Scriptlibs::AddModule("TAdminFunctions", [](TScriptFunctionTable& t) {
//                  auto state = t.Keep(std::make_shared<TAdminState>());
//                  t.AddFunction("Function SchoolJaar(D : TDateTime) : Integer;",
//                                [state](std::span<TScriptValue> a) { return ...; }, "Qum@d", "...");
//              }); },
//         [] { Scriptlibs::RemoveModule("TAdminFunctions"); });
//
// Exceptions of register and unregister procedures are swallowed (a broken
// library must not stop the others or the program). The registries are
// process-wide and guarded by a mutex; procedures and factories run outside
// the lock, so they may call back into the registry.

#include "qumobase_export.h"
#include "script/Scriptparser.h"
#include "script/Scriptvalue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TScriptCompiler;
class TScriptExec;

// Same shape as the executor's TScriptHostFunction.
using TScriptHandler = std::function<TScriptValue(std::span<TScriptValue> args)>;

// A declaration text that does not parse: "Invalid declaration 'Function (':
// identifier expected".
class QUMOBASE_EXPORT EScriptDeclarationError : public Exception
{
public:
    using Exception::Exception;
    ~EScriptDeclarationError() override;
};

struct QUMOBASE_EXPORT THostFunction
{
    QString Unit;        // "SYSTEM" unless given
    QString Declaration; // the text as given
    TScriptProcDecl Decl;
    TScriptHandler Handler;
    QString Category;
    QString Help;

    const QString& Name() const noexcept { return Decl.Name; }
};

// The functions one script (a compiler run and its executor) can use.
class QUMOBASE_EXPORT TScriptFunctionTable
{
public:
    TScriptFunctionTable();
    ~TScriptFunctionTable();
    TScriptFunctionTable(const TScriptFunctionTable&) = delete;
    TScriptFunctionTable& operator=(const TScriptFunctionTable&) = delete;

    // Parses the declaration and adds the function to `unit`; a later
    // function of the same name (any case) in the same unit replaces the
    // earlier one. Raises EScriptDeclarationError for a text that does not
    // parse.
    const THostFunction& AddFunction(const QString& declaration, TScriptHandler handler,
                                     const QString& category = QString(), const QString& help = QString(),
                                     const QString& unit = QStringLiteral("SYSTEM"));

    // Keeps an object alive as long as the table (a module's state).
    template<typename T>
    std::shared_ptr<T> Keep(std::shared_ptr<T> object)
    {
        FKept.push_back(object);
        return object;
    }

    // By name, without regard to case, in any unit; null when none.
    const THostFunction* Find(const QString& name) const;
    // The functions of a unit (compared without regard to case), in the order
    // they were added.
    QList<const THostFunction*> FunctionsOfUnit(const QString& unit) const;
    QStringList Units() const;
    int Count() const noexcept;
    const THostFunction& Function(int index) const;

    // The compiler's uses hook: declares the unit's functions with
    // compiler.AddFunction; true (other units are accepted without
    // declarations, as the report engine expects).
    bool DeclareUnit(TScriptCompiler& compiler, const QString& unit) const;
    // Binds every handler in the executor under its function's name.
    void RegisterAll(TScriptExec& exec) const;

private:
    std::vector<std::unique_ptr<THostFunction>> FFunctions;
    std::vector<std::shared_ptr<void>> FKept;
};

using TScriptModuleFactory = std::function<void(TScriptFunctionTable& table)>;
using TFunctionLibProc = std::function<void()>;

namespace Scriptlibs {

// Parses a host declaration ("Function Punt(Vak,Periode : ansistring): Variant;",
// "Procedure SendDebug(S : String)", "Function GetReportDir : String"): false
// with the reason in `error` when it is not one.
QUMOBASE_EXPORT bool ParseDeclaration(const QString& text, TScriptProcDecl& decl, QString& error);

// --- Modules: what every new script gets ---------------------------------------

// Adds or replaces (same name, any case) a module.
QUMOBASE_EXPORT void AddModule(const QString& name, TScriptModuleFactory factory);
// Removes the module of that name; false when there is none.
QUMOBASE_EXPORT bool RemoveModule(const QString& name);
QUMOBASE_EXPORT QStringList ModuleNames();
// Runs every module's factory, in the order the modules were added, on the
// table. A factory that throws leaves what it added so far and the error
// passes on (a script with missing functions must not run silently).
QUMOBASE_EXPORT void FillFunctionTable(TScriptFunctionTable& table);

// --- Function libraries ----------------------------------------------------------

// Finds the library of that name (without regard to case; the last one) or
// adds it, stores both procedures, calls the register procedure at once
// (swallowing its exceptions) and returns the library's id.
QUMOBASE_EXPORT int RegisterFunctionLib(const QString& name, TFunctionLibProc registerProc,
                                             TFunctionLibProc unregisterProc);
// Calls the library's unregister procedure (swallowing its exceptions) and
// removes it; an unknown name does nothing.
QUMOBASE_EXPORT void UnRegisterFunctionLibByName(const QString& name);
// The same for every library with that id, from the last to the first.
QUMOBASE_EXPORT void UnRegisterFunctionLib(int id);
// Index of the library of that name (without regard to case, from the end); -1.
QUMOBASE_EXPORT int IndexOfFunctionLib(const QString& name);
QUMOBASE_EXPORT QStringList FunctionLibNames();

} // namespace Scriptlibs

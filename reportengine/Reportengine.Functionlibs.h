#pragma once
// The named function libraries of report scripts.
//
// A feature package makes its report-script functions known when it loads
// and withdraws them when it unloads:
//
//     Reportengine::Functionlibs::RegisterFunctionLib(QStringLiteral("CQUMOAdmin"),
//         [] { TCoreReportFunctions::AddModule<TAdminFunctions>(QStringLiteral("TAdminFunctions")); },
//         [] { Scriptlibs::RemoveModule(QStringLiteral("TAdminFunctions")); });
//     ...
//     Reportengine::Functionlibs::UnRegisterFunctionLibByName(QStringLiteral("CQUMOAdmin"));
//
// The libraries live in the script engine's registry (Scriptlibs.h), which
// calls the procedures; TAppFunctionLibs is the report core's list of the
// libraries registered through this unit, with their names, ids and
// procedures. Names compare without regard to case; the last library of a
// name is the one found. Exceptions of register and unregister procedures are
// swallowed: a broken library must not stop the others or the program.
//
// Like the packages that call it, the list is changed when a package loads
// or unloads and by the user-interface thread only.

#include "reportengine_export.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

using TAppFunctionLibProc = std::function<void()>;

class TAppFunctionLibs;

class REPORTENGINE_EXPORT TAppFunctionLib
{
public:
    TAppFunctionLib();
    ~TAppFunctionLib();
    TAppFunctionLib(const TAppFunctionLib&) = delete;
    TAppFunctionLib& operator=(const TAppFunctionLib&) = delete;

    // The id under which the script engine's registry keeps the library.
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const TAppFunctionLibProc& RegisterProc() const { return FRegisterProc; }
    void SetRegisterProc(TAppFunctionLibProc value) { FRegisterProc = std::move(value); }
    const TAppFunctionLibProc& UnRegisterProc() const { return FUnRegisterProc; }
    void SetUnRegisterProc(TAppFunctionLibProc value) { FUnRegisterProc = std::move(value); }

private:
    int FID = -1;
    QString FName;
    TAppFunctionLibProc FRegisterProc;
    TAppFunctionLibProc FUnRegisterProc;
};

class REPORTENGINE_EXPORT TAppFunctionLibs
{
public:
    TAppFunctionLibs();
    ~TAppFunctionLibs();
    TAppFunctionLibs(const TAppFunctionLibs&) = delete;
    TAppFunctionLibs& operator=(const TAppFunctionLibs&) = delete;

    // The one list of the process (created on first use, freed at exit).
    static TAppFunctionLibs& Instance();

    int Count() const { return int(FLibs.size()); }
    // Raises EListError outside 0..Count-1.
    TAppFunctionLib* Libs(int index) const;
    TAppFunctionLib* AddLib();
    void Delete(int index);
    // Without regard to case, from the last to the first; -1 when none.
    int IndexOfName(const QString& name) const;

private:
    std::vector<std::unique_ptr<TAppFunctionLib>> FLibs;
};

namespace Reportengine::Functionlibs {

// Reuses the library of that name or adds one, stores both procedures,
// calls the register procedure at once (when given) and returns the
// library's id.
REPORTENGINE_EXPORT int RegisterFunctionLib(const QString& name, TAppFunctionLibProc registerProc,
                                            TAppFunctionLibProc unRegisterProc);
// Calls the library's unregister procedure and removes the library; an
// unknown name does nothing.
REPORTENGINE_EXPORT void UnRegisterFunctionLibByName(const QString& name);
// The same for every library with that id, from the last to the first.
REPORTENGINE_EXPORT void UnRegisterFunctionLib(int id);

} // namespace Reportengine::Functionlibs

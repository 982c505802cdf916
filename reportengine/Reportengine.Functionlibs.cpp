/*
 * Keeps a process-wide list of named function libraries in step with the script engine's registry.
 * Registering goes to the registry first and then records the returned id and both procedures in
 * an entry found by name or newly added. Unregistering works the other way round: the entry leaves
 * the list before the registry is told. The list owns its entries, so a pointer from Libs or
 * AddLib dies when its entry is deleted.
 */
#include "Reportengine.Functionlibs.h"

#include "classes/Classes.h"
#include "rtl/Format.h"
#include "rtl/Textutils.h"
#include "script/Scriptlibs.h"

TAppFunctionLib::TAppFunctionLib() = default;
TAppFunctionLib::~TAppFunctionLib() = default;

TAppFunctionLibs::TAppFunctionLibs() = default;
TAppFunctionLibs::~TAppFunctionLibs() = default;

TAppFunctionLibs& TAppFunctionLibs::Instance()
{
    static TAppFunctionLibs libs;
    return libs;
}

TAppFunctionLib* TAppFunctionLibs::Libs(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(Sysutils::Format(QStringLiteral("Lijstindex buiten bereik (%d)"), {index}));
    return FLibs[size_t(index)].get();
}

TAppFunctionLib* TAppFunctionLibs::AddLib()
{
    FLibs.push_back(std::make_unique<TAppFunctionLib>());
    return FLibs.back().get();
}

void TAppFunctionLibs::Delete(int index)
{
    // Called for its range check alone: a bad index raises EListError here instead of reaching
    // erase.
    Libs(index);
    FLibs.erase(FLibs.begin() + index);
}

int TAppFunctionLibs::IndexOfName(const QString& name) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Sysutils::AnsiSameText(FLibs[size_t(i)]->Name(), name))
            return i;
    return -1;
}

namespace Reportengine::Functionlibs {

int RegisterFunctionLib(const QString& name, TAppFunctionLibProc registerProc, TAppFunctionLibProc unRegisterProc)
{
    // The engine's registry calls the register procedure and swallows what
    // it throws; our list follows the registry's answer.
    const int id = Scriptlibs::RegisterFunctionLib(name, registerProc, unRegisterProc);
    TAppFunctionLibs& libs = TAppFunctionLibs::Instance();
    // A repeated name, whatever its case, keeps its entry and first spelling; the id and the
    // procedures are replaced.
    const int index = libs.IndexOfName(name);
    TAppFunctionLib* lib = index >= 0 ? libs.Libs(index) : libs.AddLib();
    if (index < 0)
        lib->SetName(name);
    lib->SetID(id);
    lib->SetRegisterProc(std::move(registerProc));
    lib->SetUnRegisterProc(std::move(unRegisterProc));
    return id;
}

void UnRegisterFunctionLibByName(const QString& name)
{
    TAppFunctionLibs& libs = TAppFunctionLibs::Instance();
    const int index = libs.IndexOfName(name);
    if (index >= 0)
        libs.Delete(index);
    Scriptlibs::UnRegisterFunctionLibByName(name);
}

void UnRegisterFunctionLib(int id)
{
    TAppFunctionLibs& libs = TAppFunctionLibs::Instance();
    // Runs backwards because Delete shifts the later entries down; a forward loop would skip the
    // neighbour of a deleted one.
    for (int i = libs.Count() - 1; i >= 0; --i)
        if (libs.Libs(i)->ID() == id)
            libs.Delete(i);
    Scriptlibs::UnRegisterFunctionLib(id);
}

} // namespace Reportengine::Functionlibs

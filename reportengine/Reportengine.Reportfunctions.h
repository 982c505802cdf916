#pragma once
// The core functions every report script can call, and the counters and
// variables they keep.
//
// TCoreReportFunctions is a script module: for every new script (a report
// being prepared, see Scriptlibs.h) the engine runs the module's factory,
// which creates one functions object on that script's function table; the
// object declares its functions there and lives as long as the table, so
// counters and variables last for one report run.
//
// The class is abstract (parameter look-ups and cache filling belong to the
// report package); a package registers a descendant as a module:
//
//     TCoreReportFunctions::AddModule<TMyReportFunctions>(QStringLiteral("TMyReportFunctions"));
//
// Handlers receive the calling instance (the report being prepared on this
// thread, TCoreReport::Running(), for functions and report methods alike),
// the class name of a method ("TfrxReport"; empty for a function), the
// function's name and the arguments (already converted to the declared
// types), and return the result.
//
// The seven report methods (EnableQuery, ..., CloseQuery) are declared in the
// unit "TfrxReport" of the function table: the script engine has no object
// types, so scripts call them as plain functions. The base answers false to
// each; a descendant that gives scripts queries runs them only through the
// read-only path of report SQL (the provider "DSPReports", free SELECTs
// under the user's login), never on a connection that can write.

#include "reportengine_export.h"

#include "rtl/Stringlist.h"
#include "script/Scriptvalue.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class TComponent;
class TCoreReportDatamodule;
class TQumoClientDataSet;
class TScriptFunctionTable;

namespace Reportengine::Paramlookup {
class TParamValue;
}

// ---------------------------------------------------------------- counters

class REPORTENGINE_EXPORT TReportCounter
{
public:
    TReportCounter();
    ~TReportCounter();
    TReportCounter(const TReportCounter&) = delete;
    TReportCounter& operator=(const TReportCounter&) = delete;

    int Value() const { return FValue; }
    void SetValue(int value) { FValue = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // Adds the step (wrapping at the 32-bit limits as Pascal integers do).
    void Inc(int step);

private:
    int FValue = 0;
    QString FName;
};

class REPORTENGINE_EXPORT TReportCounters
{
public:
    TReportCounters();
    ~TReportCounters();
    TReportCounters(const TReportCounters&) = delete;
    TReportCounters& operator=(const TReportCounters&) = delete;

    int Count() const { return int(FCounters.size()); }
    // Raises EListError outside 0..Count-1.
    TReportCounter* Counters(int index) const;
    // Without regard to case, from the last to the first; -1 when none.
    int IndexOfCounter(const QString& name) const;
    TReportCounter* FindCounter(const QString& name) const;
    // A new counter at 0.
    TReportCounter* AddCounter(const QString& name);

private:
    std::vector<std::unique_ptr<TReportCounter>> FCounters;
};

// ---------------------------------------------------------------- the functions

using TReportCallArgs = std::span<TScriptValue>;

class REPORTENGINE_EXPORT TCoreReportFunctions
{
public:
    // The script class the report methods belong to.
    static QString ReportClassName() { return QStringLiteral("TfrxReport"); }

    // Declares the core functions on the script's table (declaration text,
    // category, help text), then the seven report methods.
    explicit TCoreReportFunctions(TScriptFunctionTable& script);
    virtual ~TCoreReportFunctions();
    TCoreReportFunctions(const TCoreReportFunctions&) = delete;
    TCoreReportFunctions& operator=(const TCoreReportFunctions&) = delete;

    // Registers T (constructed with the script's table) as a script module
    // under the name; the table keeps the object alive.
    template<class T>
    static void AddModule(const QString& name);

    // The counter of that name; created (at 0) when absent and create is
    // true, else nullptr.
    TReportCounter* GetCounter(const QString& name, bool create);
    TReportCounters& Counters() { return *FCounters; }
    // The report variables of GetVar and SetVar (name=value lines).
    TStringList& Variables() { return *FVariables; }

    // True, with the data module, when the instance is a report owned by a
    // TCoreReportDatamodule.
    static bool GetModuleFromReport(TComponent* instance, TCoreReportDatamodule*& module);

protected:
    // The cached code row of the id; nullptr when there is none.
    virtual Reportengine::Paramlookup::TParamValue* LookupParamValue(TComponent* instance, int id) = 0;
    // CacheParameterType (AType): fills the parameter cache with the rows
    // of the type; the number of rows.
    virtual TScriptValue CallCacheParameterType(TComponent* instance, const QString& className,
                                                const QString& methodName, TReportCallArgs args) = 0;
    // The folder functions; the base gives "".
    virtual TScriptValue CallGetPictureDir(TComponent* instance, const QString& className,
                                           const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallGetReportDir(TComponent* instance, const QString& className,
                                          const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallGetLocalReportDir(TComponent* instance, const QString& className,
                                               const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallGetDataDir(TComponent* instance, const QString& className,
                                        const QString& methodName, TReportCallArgs args);
    // SendDebug (S); the base does nothing.
    virtual TScriptValue CallSendDebug(TComponent* instance, const QString& className,
                                       const QString& methodName, TReportCallArgs args);
    // The report methods; the base answers false to each.
    virtual TScriptValue CallEnableQuery(TComponent* instance, const QString& className,
                                         const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallDisableQuery(TComponent* instance, const QString& className,
                                          const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallSetQueryParams(TComponent* instance, const QString& className,
                                            const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallSetQuerySQL(TComponent* instance, const QString& className,
                                         const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallGetQuerySQL(TComponent* instance, const QString& className,
                                         const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallOpenQuery(TComponent* instance, const QString& className,
                                       const QString& methodName, TReportCallArgs args);
    virtual TScriptValue CallCloseQuery(TComponent* instance, const QString& className,
                                        const QString& methodName, TReportCallArgs args);

    // For descendants that give scripts their queries: the dataset of the
    // report's data definition of that name when it is a free select of
    // report SQL (the server's read-only path); nullptr for anything else, so
    // a script can never reach a dataset that writes.
    static TQumoClientDataSet* ReportQuery(TComponent* instance, const QString& queryName);

    // The table the functions were declared on.
    TScriptFunctionTable& Script() const { return FScript; }

private:
    TScriptValue CallMethod(const QString& methodName, TReportCallArgs args);

    TScriptFunctionTable& FScript;
    std::unique_ptr<TStringList> FVariables;
    std::unique_ptr<TReportCounters> FCounters;
};

namespace Reportengine::Reportfunctions {

// The structured payment message of S ("+++123/4567/89002+++"); see the
// script function BankMessage.
REPORTENGINE_EXPORT QString BankMessage(const QString& s);
// The user's settings folder: the application-data folder plus the
// application key and a separator, created when missing; "" when that fails.
REPORTENGINE_EXPORT QString GetSettingsDir();
// The text functions of scripts, for callers in C++.
REPORTENGINE_EXPORT QString AlignLeft(const QString& s, int len);
REPORTENGINE_EXPORT QString AlignRight(const QString& s, int len);
REPORTENGINE_EXPORT QString AlignCenter(const QString& s, int len);
REPORTENGINE_EXPORT QString CommaTextToText(const QString& s);
REPORTENGINE_EXPORT QString StringReplace(const QString& source, const QString& oldPattern,
                                          const QString& newPattern, bool replaceAll, bool ignoreCase);
// Runs the module factory registration of AddModule (out of line, so the
// template needs only this declaration).
REPORTENGINE_EXPORT void AddFunctionsModule(const QString& name,
                                            std::function<std::shared_ptr<TCoreReportFunctions>(TScriptFunctionTable&)>
                                                factory);

} // namespace Reportengine::Reportfunctions

template<class T>
void TCoreReportFunctions::AddModule(const QString& name)
{
    Reportengine::Reportfunctions::AddFunctionsModule(
        name, [](TScriptFunctionTable& table) { return std::make_shared<T>(table); });
}

#pragma once
// The administration's report-script functions bound to this client's
// session: institution, municipality and adult-education look-ups through
// cached tables, the pupil-tracking rights of the signed-in user, and the
// dataset the core's query functions run on.
//
// When the library loads it registers the function library "CQUMOAdmin"
// with the report core, so every new report script gets the functions;
// when it unloads the library is withdrawn and the look-up tables freed.
//
// The three look-up tables are made on first use and kept for the run,
// each on a client dataset of its own (on the program's connection). The
// municipality table is filled first from the local copy
// "DSPSelectGemeente.dat" in the user's data folder, when there is one.
// User-interface thread only, like the report engine.

#include "serverlink_export.h"

#include "reportfunctions/Schoolcore.Reportfunctions.h"

#include <memory>

class TLVSSecurity;
class TQumoClientDataSet;

// Institution code rows by id.
class SERVERLINK_EXPORT TISParamLookupTable : public TBaseISParamLookupTable
{
public:
    explicit TISParamLookupTable(TDataSet* dataset);
    ~TISParamLookupTable() override;

protected:
    void SetSQL(const TLookupQuery& query) override;
    void CheckDatasetClass() override;
};

// Municipalities by id.
class SERVERLINK_EXPORT TGemeenteLookupTable : public TBaseGemeenteLookupTable
{
public:
    explicit TGemeenteLookupTable(TDataSet* dataset);
    ~TGemeenteLookupTable() override;

    // Adds every row of the local file to the cache; the number of rows
    // added. A missing or broken file only ends the reading.
    int CacheGemeentes(const QString& fileName);

protected:
    void SetSQL(const TLookupQuery& query) override;
    void CheckDatasetClass() override;
};

// Adult-education code rows by id.
class SERVERLINK_EXPORT TVWOParamLookupTable : public TBaseVWOParamLookupTable
{
public:
    explicit TVWOParamLookupTable(TDataSet* dataset);
    ~TVWOParamLookupTable() override;

protected:
    void SetSQL(const TLookupQuery& query) override;
    void CheckDatasetClass() override;
};

class SERVERLINK_EXPORT TAdminFunctions : public TBaseAdminFunctions
{
public:
    explicit TAdminFunctions(TScriptFunctionTable& script);
    ~TAdminFunctions() override;

    // The security of the pupil-tracking rights; nullptr before the first
    // rights function.
    TLVSSecurity* Security() const { return FSecurity.get(); }

protected:
    TScriptValue CallISCacheParameterType(TComponent* instance, const QString& className, const QString& methodName,
                                          TReportCallArgs args) override;
    TScriptValue CallCacheParameterType(TComponent* instance, const QString& className, const QString& methodName,
                                        TReportCallArgs args) override;
    TGemeenteValue* GetGemeenteValue(int id) override;
    std::unique_ptr<TDataSet> CreateDataset() override;
    TScriptValue CallBegeleidingRolIsOK(TComponent* instance, const QString& className, const QString& methodName,
                                        TReportCallArgs args) override;
    TScriptValue CallInterventieRolIsOK(TComponent* instance, const QString& className, const QString& methodName,
                                        TReportCallArgs args) override;
    void SetSQL(TDataSet* dataset, const TLookupQuery& query) override;
    Reportengine::Paramlookup::TParamValue* GetParamValue(int id) override;
    TVWOParamValue* GetVWOParamValue(int id) override;

private:
    void InitLVSSecurity();
    // The user's role filter for the pupil.
    void SetRolFilterFor(int leerlingID);

    std::unique_ptr<TLVSSecurity> FSecurity;
    std::unique_ptr<TQumoClientDataSet> FLITypes;
    std::unique_ptr<TQumoClientDataSet> FBGTypes;
    std::unique_ptr<TQumoClientDataSet> FBGSubTypes;
};

namespace Adminfunctions {

inline constexpr const char LibName[] = "CQUMOAdmin";
inline constexpr const char ModuleName[] = "TAdminFunctions";
inline constexpr const char GemeenteFile[] = "DSPSelectGemeente.dat";

// What loading and unloading the library do; the library's own start and
// end call them.
SERVERLINK_EXPORT void RegisterAdminFunctions();
SERVERLINK_EXPORT void UnRegisterAdminFunctions();

// The shared tables, made on first use (nullptr when they cannot be made).
SERVERLINK_EXPORT TISParamLookupTable* ISParamTable();
SERVERLINK_EXPORT TGemeenteLookupTable* GemeenteTable();
SERVERLINK_EXPORT TVWOParamLookupTable* VWOParamTable();
// Frees the three tables (the next use makes them again).
SERVERLINK_EXPORT void FreeLookupTables();

// A script's integer argument: -1 when null, empty or unassigned.
SERVERLINK_EXPORT int ArgAsInteger(const TScriptValue& value);

} // namespace Adminfunctions

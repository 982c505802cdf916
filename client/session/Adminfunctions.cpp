/*
 * Gives report scripts a library of lookup and role-check functions, registered when the program
 * loads. The lookups go through three tables shared by the whole program, each made with its own
 * dataset at the first request and dropped when the library is withdrawn. The role checks use a
 * security object that each TAdminFunctions builds once, at its first check, and whose role filter
 * is set anew for the pupil in every call. When a table cannot be made, a function falls back on
 * an empty value, nullptr or the base class.
 */
#include "Adminfunctions.h"

#include "Dmqumoadmin.h"
#include "pupils/Mijnleerlingen.h"
#include "types/Qumoadmindbparams.h"

#include "Reportengine.Functionlibs.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptlibs.h"
#include "widgets/Dmqumo.h"

#include <QFileInfo>

using Reportengine::Paramlookup::SetClientDataSetQuery;
using PLParamValue = Reportengine::Paramlookup::TParamValue;

namespace {

// Gives nullptr when there is no data module, and the datasets made from it then start without a
// connection.
std::shared_ptr<TCustomQumoConnection> SessionConnection()
{
    TDMQumo* dm = DMQumo();
    return dm != nullptr ? dm->GetConnection() : nullptr;
}

std::unique_ptr<TQumoClientDataSet> NewQueryDataset()
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    ds->SetConnection(SessionConnection());
    return ds;
}

// A null dataset is refused too, as the cast then also gives nullptr. The tables rely on this
// check because their SetSQL hands the dataset on as a client dataset.
void CheckQumoDataset(TDataSet* dataset, const char* message)
{
    if (dynamic_cast<TQumoClientDataSet*>(dataset) == nullptr)
        throw Exception(QString::fromUtf8(message));
}

// A table with the dataset it works on.
template<class T>
struct TOwnedTable
{
    // Declared before the table, so it is destroyed after it: members go in reverse order, and the
    // table was given a bare pointer to this dataset.
    std::unique_ptr<TQumoClientDataSet> Dataset;
    std::unique_ptr<T> Table;

    // Keeps the same order as destruction, the table before the dataset it points to.
    void Free()
    {
        Table.reset();
        Dataset.reset();
    }
};

struct TTables
{
    TOwnedTable<TISParamLookupTable> IS;
    TOwnedTable<TGemeenteLookupTable> Gemeente;
    TOwnedTable<TVWOParamLookupTable> VWO;
};

TTables& Tables()
{
    static TTables tables;
    return tables;
}

template<class T>
T* Make(TOwnedTable<T>& owned)
{
    if (!owned.Table) {
        try {
            // The tables outlive sessions (to the end of the run): their
            // datasets use the connection in force when they query, and
            // hold none.
            owned.Dataset = std::make_unique<TQumoClientDataSet>();
            owned.Table = std::make_unique<T>(owned.Dataset.get());
        } catch (...) {
            // If the table's constructor throws, the dataset has already been made; this drops it.
            // The caller sees only nullptr, and the next request starts from scratch.
            owned.Free();
            return nullptr;
        }
    }
    return owned.Table.get();
}

// Gives nullptr both without a data module and with one of another class, so a caller must be able
// to do without it.
TQumoAdminDataModule* AdminModule()
{
    return dynamic_cast<TQumoAdminDataModule*>(DMQumo());
}

// Registers the library when the program loads it, withdraws it at the end.
struct TLibraryLifetime
{
    TLibraryLifetime() { Adminfunctions::RegisterAdminFunctions(); }
    ~TLibraryLifetime() { Adminfunctions::UnRegisterAdminFunctions(); }
} LibraryLifetime;

} // namespace

// ------------------------------------------------------------------ tables

TISParamLookupTable::TISParamLookupTable(TDataSet* dataset) : TBaseISParamLookupTable(dataset)
{
    // The qualified name fixes the call to this class's own check. An exception from it ends the
    // construction, which Make() turns into nullptr.
    TISParamLookupTable::CheckDatasetClass();
}
TISParamLookupTable::~TISParamLookupTable() = default;

void TISParamLookupTable::SetSQL(const TLookupQuery& query)
{
    SetClientDataSetQuery(FDataset, query);
}

void TISParamLookupTable::CheckDatasetClass()
{
    CheckQumoDataset(FDataset,
                     "Interne fout: TISParamLookupTable.CheckDatasetClass: Dataset moet een Qumoclientdataset zijn");
}

TGemeenteLookupTable::TGemeenteLookupTable(TDataSet* dataset) : TBaseGemeenteLookupTable(dataset)
{
    TGemeenteLookupTable::CheckDatasetClass();
}
TGemeenteLookupTable::~TGemeenteLookupTable() = default;

void TGemeenteLookupTable::SetSQL(const TLookupQuery& query)
{
    SetClientDataSetQuery(FDataset, query);
}

void TGemeenteLookupTable::CheckDatasetClass()
{
    CheckQumoDataset(FDataset,
                     "Interne fout: TGemeenteLookupTable.CheckDatasetClass: Dataset moet een Qumoclientdataset zijn");
}

// Fills the table from a local file, so that those rows need no query, and returns how many were
// added. A missing file, or a folder of that name, gives 0.
int TGemeenteLookupTable::CacheGemeentes(const QString& fileName)
{
    int added = 0;
    if (!QFileInfo(fileName).isFile())
        return 0;
    try {
        TQumoClientDataSet file;
        file.LoadFromFile(fileName);
        // Looked up once before the loop; the field object gives the value of whichever record is
        // current.
        TField* id = file.FieldByName(QStringLiteral("GM_ID"));
        for (file.First(); !file.Eof(); file.Next()) {
            RecordToData(&file, id->AsInteger());
            // Counted only after the row has been stored: if the third row fails, the result is 2
            // and the first two remain usable.
            ++added;
        }
    } catch (...) {
        // The rows read so far stay; the others come from the server.
    }
    return added;
}

TVWOParamLookupTable::TVWOParamLookupTable(TDataSet* dataset) : TBaseVWOParamLookupTable(dataset)
{
    TVWOParamLookupTable::CheckDatasetClass();
}
TVWOParamLookupTable::~TVWOParamLookupTable() = default;

void TVWOParamLookupTable::SetSQL(const TLookupQuery& query)
{
    SetClientDataSetQuery(FDataset, query);
}

void TVWOParamLookupTable::CheckDatasetClass()
{
    CheckQumoDataset(FDataset,
                     "Interne fout: TVWOParamLookupTable.CheckDatasetClass: Dataset moet een Qumoclientdataset zijn");
}

// ------------------------------------------------------------------ functions

TAdminFunctions::TAdminFunctions(TScriptFunctionTable& script) : TBaseAdminFunctions(script) {}
TAdminFunctions::~TAdminFunctions() = default;

// Expects two arguments, a number and a text. Without a table the script gets an empty value
// instead of an error.
TScriptValue TAdminFunctions::CallISCacheParameterType(TComponent*, const QString&, const QString&,
                                                       TReportCallArgs args)
{
    TISParamLookupTable* table = Adminfunctions::ISParamTable();
    if (table == nullptr)
        return TScriptValue();
    return table->CacheISParamType(args[0].ToInteger(), args[1].ToString());
}

TScriptValue TAdminFunctions::CallCacheParameterType(TComponent*, const QString&, const QString&,
                                                     TReportCallArgs args)
{
    TISParamLookupTable* table = Adminfunctions::ISParamTable();
    if (table == nullptr)
        return TScriptValue();
    return table->CacheParamType(args[0].ToString());
}

TGemeenteValue* TAdminFunctions::GetGemeenteValue(int id)
{
    TGemeenteLookupTable* table = Adminfunctions::GemeenteTable();
    return table != nullptr ? table->LookupGemeenteID(id) : nullptr;
}

std::unique_ptr<TDataSet> TAdminFunctions::CreateDataset()
{
    return NewQueryDataset();
}

void TAdminFunctions::SetSQL(TDataSet* dataset, const TLookupQuery& query)
{
    SetClientDataSetQuery(dataset, query);
}

// Falls back on the base class when there is no table, whereas GetGemeenteValue() gives nullptr in
// that case.
PLParamValue* TAdminFunctions::GetParamValue(int id)
{
    TISParamLookupTable* table = Adminfunctions::ISParamTable();
    return table != nullptr ? table->LookupParamID(id) : TBaseAdminFunctions::GetParamValue(id);
}

TVWOParamValue* TAdminFunctions::GetVWOParamValue(int id)
{
    TVWOParamLookupTable* table = Adminfunctions::VWOParamTable();
    return table != nullptr ? table->LookupParamID(id) : TBaseAdminFunctions::GetVWOParamValue(id);
}

// Builds the security object once. It becomes FSecurity only on the last line, so an error halfway
// leaves that empty and the next check tries again.
void TAdminFunctions::InitLVSSecurity()
{
    if (FSecurity)
        return;
    TQumoAdminDataModule* dm = AdminModule();
    auto security = std::make_unique<TLVSSecurity>();
    auto types = [](const char* provider) {
        auto ds = std::make_unique<TQumoClientDataSet>(QString::fromUtf8(provider), SessionConnection());
        // In -1 every bit of the mask is set. The parameter must have its value before Open()
        // sends the query.
        ds->ParamByName(QStringLiteral("ROLMASK"))->SetAsInteger(-1);
        ds->Open();
        return ds;
    };
    // Kept as members because the security object gets bare pointers to them and works with them
    // after this method has returned.
    FLITypes = types("DSPLVSSelectInterventieType");
    FBGTypes = types("DSPLVSSelectBegeleidingType");
    FBGSubTypes = types("DSPLVSSelectBegeleidingSubType");
    if (dm != nullptr) {
        security->SetLVSRollen(dm->GetLVSRollen());
        security->SetUseNiveau(dm->GetDBParams().LVSUseNiveau());
        security->SetMijnLeerlingenInfo(dm->GetMijnLeerlingenInfo());
    }
    security->SetLITypeDataset(FLITypes.get());
    security->SetBGTypeDataset(FBGTypes.get());
    security->SetBGSubTypeDataset(FBGSubTypes.get());
    // Comes after all the setters, so that roles, pupil data and type lists are in place when it
    // runs.
    security->Initialize();
    FSecurity = std::move(security);
}

// Looks up the roles for this one pupil. Without pupil data, or when the pupil is not in it, the
// mask stays 0. The filter stays on the shared object, so it must be set again before each check.
void TAdminFunctions::SetRolFilterFor(int leerlingID)
{
    InitLVSSecurity();
    int mask = 0;
    if (TMijnleerlingenInfo* mijn = FSecurity->MijnLeerlingenInfo()) {
        const int i = mijn->IndexOfLL(leerlingID);
        if (i >= 0)
            mask = mijn->Rollen(i);
    }
    FSecurity->SetRolFilter(mask);
}

TScriptValue TAdminFunctions::CallBegeleidingRolIsOK(TComponent*, const QString&, const QString&,
                                                     TReportCallArgs args)
{
    using Adminfunctions::ArgAsInteger;
    // The filter has to be set before AcceptBG() is asked, otherwise the answer would rest on the
    // pupil of the previous call.
    SetRolFilterFor(ArgAsInteger(args[0]));
    return FSecurity->AcceptBG(ArgAsInteger(args[1]), ArgAsInteger(args[2]), ArgAsInteger(args[3]));
}

TScriptValue TAdminFunctions::CallInterventieRolIsOK(TComponent*, const QString&, const QString&,
                                                     TReportCallArgs args)
{
    using Adminfunctions::ArgAsInteger;
    SetRolFilterFor(ArgAsInteger(args[0]));
    return FSecurity->AcceptLI(ArgAsInteger(args[1]), ArgAsInteger(args[2]));
}

// ------------------------------------------------------------------ the library

namespace Adminfunctions {

// Hands over two callbacks, one that adds the script module and one that removes it; both use
// ModuleName, so they act on the same module.
void RegisterAdminFunctions()
{
    Reportengine::Functionlibs::RegisterFunctionLib(
        QString::fromUtf8(LibName),
        [] { TBaseAdminFunctions::AddModule<TAdminFunctions>(QString::fromUtf8(ModuleName)); },
        [] { Scriptlibs::RemoveModule(QString::fromUtf8(ModuleName)); });
}

void UnRegisterAdminFunctions()
{
    // The library goes first and the tables after it: a function called in between would otherwise
    // make a table again through Make().
    Reportengine::Functionlibs::UnRegisterFunctionLibByName(QString::fromUtf8(LibName));
    FreeLookupTables();
}

TISParamLookupTable* ISParamTable()
{
    return Make(Tables().IS);
}

TGemeenteLookupTable* GemeenteTable()
{
    // Must be read before Make(), which fills Table. The file is thus loaded only when the table
    // is new, and again after FreeLookupTables() has dropped it.
    const bool nieuw = !Tables().Gemeente.Table;
    TGemeenteLookupTable* table = Make(Tables().Gemeente);
    if (nieuw && table != nullptr)
        table->CacheGemeentes(TDMQumo::LocalDataFolder() + QString::fromUtf8(GemeenteFile));
    return table;
}

TVWOParamLookupTable* VWOParamTable()
{
    return Make(Tables().VWO);
}

// Pointers to the tables obtained earlier are no longer valid after this. A later request makes a
// new table.
void FreeLookupTables()
{
    Tables().IS.Free();
    Tables().Gemeente.Free();
    Tables().VWO.Free();
}

// Turns a script argument into an id, with -1 for "none". Null, unassigned and an empty text all
// give -1; other values, a text of one blank included, go to ToInteger().
int ArgAsInteger(const TScriptValue& value)
{
    if (value.IsNull() || value.IsUnassigned())
        return -1;
    if (value.Kind() == TScriptKind::String && value.ToString().isEmpty())
        return -1;
    return value.ToInteger();
}

} // namespace Adminfunctions

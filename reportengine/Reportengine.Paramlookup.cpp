/*
 * Caches code rows by integer id, so that a report script does not query the server again for a
 * row it already has. LookupParamID tries the cache first and then runs a one-row query that adds
 * its result; CacheParamType fills the cache ahead with a whole type. Both paths share one dataset
 * and follow the same order: close, set the query, open, read, close. The base class drives that
 * order, while descendants supply the query, the id column and the object made from a row.
 */
#include "Reportengine.Paramlookup.h"

#include "comn/Qumoutils.h"
#include "db/Datasetcloser.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"

using TLookupParamValue = Reportengine::Paramlookup::TParamValue;

TLookupValue::~TLookupValue() = default;
Reportengine::Paramlookup::TParamValue::~TParamValue() = default;

// ---------------------------------------------------------------- TCoreLookupTable

TCoreLookupTable::TCoreLookupTable(TDataSet* dataset)
    : FDataset(dataset)
    , FList(50)
{
    FList.SetSorted(true);
}

TCoreLookupTable::~TCoreLookupTable()
{
    // FList holds plain pointers that this class deletes itself, so a pointer handed out by a
    // look-up is valid until here or until ClearList.
    ClearList();
}

void TCoreLookupTable::ClearList()
{
    for (int i = FList.Count() - 1; i >= 0; --i)
        delete static_cast<TLookupValue*>(FList.GetObject(i));
    FList.Clear();
}

int TCoreLookupTable::CacheFromSQL(const TLookupQuery& query)
{
    const QString idField = IDFieldName();
    if (idField.isEmpty())
        throw Exception(QStringLiteral("Interne fout: TCoreLookupTable.CacheFromSQL: kon ID fieldname niet bepalen"));
    // Declared before the query is set, so that the dataset is closed on every way out, also when
    // SetSQL, Open or the reading of a row raises.
    TDataSetCloser closer(*FDataset);
    FDataset->Close();
    SetSQL(query);
    FDataset->Open();
    int count = 0;
    // Fetched once after Open: the same field object gives the value of whichever row is current.
    TField* id = FDataset->FieldByName(idField);
    while (!FDataset->Eof()) {
        DoRecordToData(id->AsInteger());
        FDataset->Next();
        ++count;
    }
    return count;
}

TLookupValue* TCoreLookupTable::FetchOne(const TLookupQuery& query, int id)
{
    TDataSetCloser closer(*FDataset);
    FDataset->Close();
    SetSQL(query);
    FDataset->Open();
    // An absent row leaves no mark in the cache, so the next look-up of that id queries again.
    if (FDataset->IsEmpty())
        return nullptr;
    return DoRecordToData(id);
}

TLookupValue* TCoreLookupTable::FindCached(int id) const
{
    int index = -1;
    if (!FList.Find(id, index))
        return nullptr;
    return static_cast<TLookupValue*>(FList.GetObject(index));
}

void TCoreLookupTable::AddCached(int id, TLookupValue* value)
{
    FList.AddObject(id, value);
}

// ---------------------------------------------------------------- TCoreParamLookupTable

TCoreParamLookupTable::TCoreParamLookupTable(TDataSet* dataset)
    : TCoreLookupTable(dataset)
{
}

TCoreParamLookupTable::~TCoreParamLookupTable() = default;

QString TCoreParamLookupTable::IDFieldName() const
{
    return QStringLiteral("P_ID");
}

TLookupValue* TCoreParamLookupTable::DoRecordToData(int id)
{
    return RecordToData(id);
}

TLookupQuery TCoreParamLookupTable::GetQuery(int id) const
{
    return {ParamQueryName(), {{QStringLiteral("P_ID"), id}}};
}

TLookupQuery TCoreParamLookupTable::GetCacheQuery(const QString& paramType) const
{
    // The type travels as a bound value, so a quote in it is just a character.
    return {ParamTypeQueryName(), {{QStringLiteral("P_TYPE"), paramType}}};
}

TLookupParamValue* TCoreParamLookupTable::RecordToData(int id)
{
    auto value = std::make_unique<TLookupParamValue>();
    value->SetCode(FDataset->FieldByName(QStringLiteral("P_CODE"))->AsString());
    value->SetOmschrijving(FDataset->FieldByName(QStringLiteral("P_OMSCHRIJVING"))->AsString());
    value->SetExtra(FDataset->FieldByName(QStringLiteral("P_EXTRA"))->AsString());
    // The pointer is noted before release hands the object to the cache, which owns it from then
    // on.
    TLookupParamValue* result = value.get();
    AddCached(id, value.release());
    return result;
}

TLookupParamValue* TCoreParamLookupTable::GetParamData(int id)
{
    // The cast rests on DoRecordToData returning what RecordToData made; an override has to keep
    // to that type.
    return static_cast<TLookupParamValue*>(FetchOne(GetQuery(id), id));
}

TLookupParamValue* TCoreParamLookupTable::LookupParamID(int id)
{
    if (TLookupValue* cached = FindCached(id))
        return static_cast<TLookupParamValue*>(cached);
    return GetParamData(id);
}

int TCoreParamLookupTable::CacheParamType(const QString& paramType)
{
    // Rows already cached are added once more, so the same id can occur twice; FindCached then
    // gives the first of them.
    return CacheFromSQL(GetCacheQuery(paramType));
}

// ---------------------------------------------------------------- TQumoParamLookupTable

TQumoParamLookupTable::TQumoParamLookupTable(TDataSet* dataset)
    : TCoreParamLookupTable(dataset)
{
    TQumoParamLookupTable::CheckDatasetClass();
}

TQumoParamLookupTable::~TQumoParamLookupTable() = default;

void TQumoParamLookupTable::SetSQL(const TLookupQuery& query)
{
    Reportengine::Paramlookup::SetClientDataSetQuery(FDataset, query);
}

void TQumoParamLookupTable::CheckDatasetClass()
{
    Reportengine::Paramlookup::CheckClientDataSet(FDataset, QStringLiteral("TQumoParamLookupTable"));
}

namespace Reportengine::Paramlookup {

void CheckClientDataSet(TDataSet* dataset, const QString& tableClass)
{
    if (!dynamic_cast<TQumoClientDataSet*>(dataset))
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: %s: de dataset moet een TQumoClientDataSet zijn"),
                                  {tableClass});
}

void SetClientDataSetQuery(TDataSet* dataset, const TLookupQuery& query)
{
    auto* cds = dynamic_cast<TQumoClientDataSet*>(dataset);
    if (!cds)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: de dataset moet een TQumoClientDataSet zijn"));
    cds->Close();
    // The provider is set only when its name differs, ignoring case; repeated look-ups through one
    // provider just rebind the parameters.
    if (cds->ProvName().compare(query.Name, Qt::CaseInsensitive) != 0)
        cds->SetProvName(query.Name);
    // The leading :: picks the named parameter value of the server interface; inside this
    // namespace the bare name means the cached code row.
    for (const ::TParamValue& p : query.Params)
        cds->ParamByName(p.Name)->SetValue(p.Value);
}

} // namespace Reportengine::Paramlookup

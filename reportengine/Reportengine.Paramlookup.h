#pragma once
// Id look-up caches for report scripts.
//
// A report that prints the code or description of a code row for every
// record asks the server once per distinct id, or once per type when the
// script caches the whole type first:
//
//     TQumoClientDataSet query;
//     TQumoParamLookupTable params(&query);
//     params.CacheParamType(QStringLiteral("GESLACHT"));   // one query
//     if (auto* v = params.LookupParamID(id))                // no query when cached
//         text = v->Code();
//
// The client sends no SQL text: a look-up is a named read-only provider of
// the server's catalog with its parameters bound (TLookupQuery). The base
// TCoreLookupTable knows the cache and how to walk a result; a descendant
// says which id column and which object a row becomes, and the descendant
// that knows the dataset class puts a query on it (SetSQL) and checks the
// dataset given (CheckDatasetClass; C++ constructors do not dispatch to
// overrides, so the descendant that implements it calls it from its own
// constructor, as TQumoParamLookupTable does).
//
// The cache only grows: rows are never refreshed or evicted until ClearList
// or destruction. Cached objects are owned by the table.

#include "reportengine_export.h"

#include "comn/Idlist.h"
#include "db/Appserver.h"

#include <QString>

class TDataSet;

// A query of the server's catalog with its parameter values.
struct REPORTENGINE_EXPORT TLookupQuery
{
    QString Name;
    TParamValues Params;

    friend bool operator==(const TLookupQuery& a, const TLookupQuery& b)
    {
        if (a.Name != b.Name || a.Params.size() != b.Params.size())
            return false;
        for (int i = 0; i < a.Params.size(); ++i)
            if (a.Params.at(i).Name != b.Params.at(i).Name || a.Params.at(i).Value != b.Params.at(i).Value)
                return false;
        return true;
    }
};

// What a look-up table caches per id; the table frees it.
class REPORTENGINE_EXPORT TLookupValue
{
public:
    TLookupValue() = default;
    virtual ~TLookupValue();
    TLookupValue(const TLookupValue&) = delete;
    TLookupValue& operator=(const TLookupValue&) = delete;
};

// One code row: P_CODE, P_OMSCHRIJVING and P_EXTRA. It lives in the unit's
// namespace because the server interface has a TParamValue of its own (a
// named parameter value).
namespace Reportengine::Paramlookup {

class REPORTENGINE_EXPORT TParamValue : public TLookupValue
{
public:
    TParamValue() = default;
    ~TParamValue() override;

    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    const QString& Extra() const { return FExtra; }
    void SetExtra(const QString& value) { FExtra = value; }

private:
    QString FCode;
    QString FOmschrijving;
    QString FExtra;
};

} // namespace Reportengine::Paramlookup

class REPORTENGINE_EXPORT TCoreLookupTable
{
public:
    // The dataset is not owned; the cache starts with room for 50 ids and is
    // kept sorted by id (equal ids allowed).
    explicit TCoreLookupTable(TDataSet* dataset);
    virtual ~TCoreLookupTable();
    TCoreLookupTable(const TCoreLookupTable&) = delete;
    TCoreLookupTable& operator=(const TCoreLookupTable&) = delete;

    TDataSet* Dataset() const { return FDataset; }
    // The cache: ids with their TLookupValue objects.
    const TIDList& List() const { return FList; }

    // Frees every cached object (last to first) and empties the cache.
    void ClearList();
    // Runs the query and caches every row under the integer of its id
    // column; the number of rows read. An empty IDFieldName raises
    // "Interne fout: TCoreLookupTable.CacheFromSQL: kon ID fieldname niet
    // bepalen" before the dataset is touched; query errors propagate. The
    // dataset is closed afterwards in every case.
    int CacheFromSQL(const TLookupQuery& query);

protected:
    // Runs the query of one id and caches its row through DoRecordToData;
    // nullptr when the query gives no row. The dataset is closed afterwards
    // in every case.
    TLookupValue* FetchOne(const TLookupQuery& query, int id);
    // The name of the id column of a cached query.
    virtual QString IDFieldName() const = 0;
    // The dataset's current row as a cached object under the id (the
    // descendant adds it to the cache).
    virtual TLookupValue* DoRecordToData(int id) = 0;
    // Puts the query on the dataset (closed).
    virtual void SetSQL(const TLookupQuery& query) = 0;
    // Raises an internal error when the dataset is not of the class the
    // descendant drives.
    virtual void CheckDatasetClass() = 0;

    // The object cached for the id (the first of equal ids), nullptr when none.
    TLookupValue* FindCached(int id) const;
    // Adds without looking for an entry of the same id.
    void AddCached(int id, TLookupValue* value);

    TDataSet* FDataset = nullptr;
    TIDList FList;
};

// The general code table (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA).
class REPORTENGINE_EXPORT TCoreParamLookupTable : public TCoreLookupTable
{
public:
    explicit TCoreParamLookupTable(TDataSet* dataset);
    ~TCoreParamLookupTable() override;

    // The cached value of the id, else GetParamData (id).
    Reportengine::Paramlookup::TParamValue* LookupParamID(int id);
    // Caches every row of the type; the number of rows.
    int CacheParamType(const QString& paramType);

    // The named queries of the server's catalog.
    static QString ParamQueryName() { return QStringLiteral("DSPReportParameter"); }
    static QString ParamTypeQueryName() { return QStringLiteral("DSPReportParameterType"); }

protected:
    QString IDFieldName() const override;
    TLookupValue* DoRecordToData(int id) override;

    // Queries the one row of the id: nullptr (and nothing cached) when there
    // is none, else the new cached value. The dataset is closed afterwards.
    virtual Reportengine::Paramlookup::TParamValue* GetParamData(int id);
    // The row of one id: DSPReportParameter with P_ID bound.
    virtual TLookupQuery GetQuery(int id) const;
    // Every row of a type: DSPReportParameterType with P_TYPE bound.
    virtual TLookupQuery GetCacheQuery(const QString& paramType) const;

    // A new TParamValue from the current row, cached under the id without
    // looking for an existing entry.
    Reportengine::Paramlookup::TParamValue* RecordToData(int id);
};

// The look-up table over the framework's client dataset: queries are the
// catalog's read-only providers, opened with their parameters.
class REPORTENGINE_EXPORT TQumoParamLookupTable : public TCoreParamLookupTable
{
public:
    // Raises an internal error when the dataset is no TQumoClientDataSet.
    explicit TQumoParamLookupTable(TDataSet* dataset);
    ~TQumoParamLookupTable() override;

protected:
    void SetSQL(const TLookupQuery& query) override;
    void CheckDatasetClass() override;
};

namespace Reportengine::Paramlookup {

// For look-up tables over the framework's client dataset: raises
// "Interne fout: <table class>: de dataset moet een TQumoClientDataSet zijn"
// for any other dataset (or none).
REPORTENGINE_EXPORT void CheckClientDataSet(TDataSet* dataset, const QString& tableClass);
// Closes the client dataset and points it at the query's provider with the
// query's parameter values.
REPORTENGINE_EXPORT void SetClientDataSetQuery(TDataSet* dataset, const TLookupQuery& query);

} // namespace Reportengine::Paramlookup

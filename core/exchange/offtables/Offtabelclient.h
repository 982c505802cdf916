#pragma once
// The official-tables driver over client datasets on the application
// server: what the official-tables and administrative-groups screens run.
//
//     TOffTabellenClientImporter driver(form->GetConnection());
//     driver.SetLogFunction(...);
//     driver.PrepareImport();
//     driver.ExecuteImport(QString(), 0);
//
// Datasets: CreateDataset hands out a closed client dataset of the same
// provider that it made before (its events and order reset), else a new
// one; the driver owns them all. New rows get their id from the server
// (GetNewID of the dataset's provider, whose generator the catalog names)
// and the change stamps (the signed-in user and the server's time) through
// the insert and update hooks, which this class sets; the server stamps
// them again when it stores the row.
//
// Applying: every post is applied at once, unless an importer switches its
// target out of auto-commit (SetAutoCommit(false, ...)): then the posts
// wait until it is switched on again, and go to the server in one call
// that stops at the first refused row.

#include "schoolcore_export.h"
#include "exchange/offtables/Offtabellenimporter.h"

#include <memory>
#include <vector>

class TCustomQumoConnection;
class TQumoClientDataSet;

class SCHOOLCORE_EXPORT TOffTabellenClientImporter : public TOffTabellenImporter
{
public:
    // nullptr: the process-wide default connection.
    explicit TOffTabellenClientImporter(std::shared_ptr<TCustomQumoConnection> connection = nullptr);
    ~TOffTabellenClientImporter() override;

    const std::shared_ptr<TCustomQumoConnection>& Connection() const { return FConnection; }

    TDataSet* CreateDataset(const QString& AProviderName, bool AOpen) override;
    void MaybeReopen(TDataSet* ADataset, const QString& AParamName, int AValue) override;
    void SetAutoCommit(bool AValue, TDataSet* ADataset) override;
    TParams& DataSetParams(TDataSet* ADataset) override;
    void SetDatasetProperties(TDataSet* ADataset, TField* AIDField, TField* AChangedByField,
                              TField* AChangedOnField) override;
    void SortDatasetByField(TDataSet* ADataset, const QString& AFieldName) override;
    void ExecuteSQL(const QString& ACommandName, const TParamValues& AParams) override;

    // The insert and update hooks this class sets.
    void StampInsert(const QString& AGeneratorName, TField* AIDField, TField* AChangedByField, TField* AChangedOnField);
    void StampUpdate(TField* AChangedByField, TField* AChangedOnField);

private:
    TQumoClientDataSet* ClientDataSet(TDataSet* ADataset, const QString& operation) const;
    TCustomQumoConnection& RequireConnection() const;

    std::shared_ptr<TCustomQumoConnection> FConnection;
    std::vector<std::unique_ptr<TQumoClientDataSet>> FDatasets;
};

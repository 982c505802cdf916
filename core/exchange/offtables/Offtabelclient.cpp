/*
 * Runs the official-tables import on client datasets that talk to the application server.
 * CreateDataset lends out datasets from a pool the driver owns, importers work on them through the
 * base interface, and ids and change stamps reach the rows through the two hooks set in the
 * constructor. A dataset counts as free once it is closed, and the next request for its provider
 * may then get it.
 */
#include "exchange/offtables/Offtabelclient.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

TOffTabellenClientImporter::TOffTabellenClientImporter(std::shared_ptr<TCustomQumoConnection> connection)
    : FConnection(std::move(connection))
{
    OnAfterInsertRecord = [this](const QString& generator, TField* id, TField* by, TField* on) {
        StampInsert(generator, id, by, on);
    };
    OnAfterUpdateRecord = [this](TField* by, TField* on) { StampUpdate(by, on); };
}

// Has to happen in this destructor: FDatasets is gone by the time the base destructor runs, while
// clearing the parameter list closes datasets that live in it.
TOffTabellenClientImporter::~TOffTabellenClientImporter()
{
    // The driver's parameter datasets point into ours.
    ReleaseDatasets();
}

TCustomQumoConnection& TOffTabellenClientImporter::RequireConnection() const
{
    return FConnection ? *FConnection : *Connection::RequireDefault();
}

TQumoClientDataSet* TOffTabellenClientImporter::ClientDataSet(TDataSet* ADataset, const QString& operation) const
{
    auto* cds = dynamic_cast<TQumoClientDataSet*>(ADataset);
    if (!cds)
        Qumoutils::RaiseClientError(QStringLiteral("%s: de dataset is geen client dataset"), {operation});
    return cds;
}

TDataSet* TOffTabellenClientImporter::CreateDataset(const QString& AProviderName, bool AOpen)
{
    TQumoClientDataSet* cds = nullptr;
    // Only a closed dataset with the same provider name, ignoring case, is reused. An open one is
    // still in use, so a second request meanwhile makes a second dataset.
    for (const auto& existing : FDatasets) {
        if (!existing->Active() && existing->ProvName().compare(AProviderName, Qt::CaseInsensitive) == 0) {
            cds = existing.get();
            break;
        }
    }
    if (cds) {
        // What the last importer hung on it must not reach the next one.
        cds->AfterInsert = nullptr;
        cds->BeforeInsert = nullptr;
        cds->AfterPost = nullptr;
        cds->BeforePost = nullptr;
        cds->AfterScroll = nullptr;
        cds->OnNewRecord = nullptr;
        cds->OnFilterRecord = nullptr;
        cds->SetFiltered(false);
        cds->SetIndexFieldNames(QString());
        cds->SetAutoCommit(true);
        cds->SetIDField(QString());
        cds->SetChangedByField(QString());
        cds->SetChangedOnField(QString());
    } else {
        auto created = std::make_unique<TQumoClientDataSet>(AProviderName, FConnection);
        created->SetName(AProviderName);
        created->Params(); // the provider's parameters, asked now
        cds = created.get();
        FDatasets.push_back(std::move(created));
    }
    // A dataset with parameters stays closed even when AOpen is true, as the caller still has to
    // give the values; CreateParamsDataset does so before it opens.
    if (AOpen && cds->Params().Count() == 0) {
        try {
            cds->Open();
            cds->First();
        } catch (...) {
            // Closing after a failure leaves the dataset free for a next request.
            cds->Close();
            throw;
        }
    }
    return cds;
}

void TOffTabellenClientImporter::MaybeReopen(TDataSet* ADataset, const QString& AParamName, int AValue)
{
    TQumoClientDataSet* cds = ClientDataSet(ADataset, QStringLiteral("MaybeReopen"));
    TParam* param = cds->ParamByName(AParamName);
    // The reopen is skipped only when the parameter already holds the value and the dataset is
    // open. With 12 open, a call for 12 keeps the rows and the position, and a call for 13 fetches
    // again.
    if (!param->IsNull() && param->AsInteger() == AValue && cds->Active())
        return;
    cds->Close();
    param->SetAsInteger(AValue);
    cds->Open();
}

void TOffTabellenClientImporter::SetAutoCommit(bool AValue, TDataSet* ADataset)
{
    auto* cds = dynamic_cast<TQumoClientDataSet*>(ADataset);
    if (!cds)
        return;
    cds->SetAutoCommit(AValue);
    // Switching back on must also send what was held back meanwhile. A closed dataset, or one
    // without changes, makes no call to the server.
    if (AValue && cds->Active() && cds->ChangeCount() > 0)
        cds->ApplyUpdates(0);
}

TParams& TOffTabellenClientImporter::DataSetParams(TDataSet* ADataset)
{
    auto* cds = dynamic_cast<TQumoClientDataSet*>(ADataset);
    if (!cds)
        Qumoutils::RaiseServerError(QStringLiteral("DataSetParams : dataset is geen TClientDataset"));
    return cds->Params();
}

void TOffTabellenClientImporter::SetDatasetProperties(TDataSet* ADataset, TField* AIDField, TField* AChangedByField,
                                                      TField* AChangedOnField)
{
    auto* cds = dynamic_cast<TQumoClientDataSet*>(ADataset);
    if (!cds)
        return;
    // A null field gives an empty name, the same state CreateDataset resets a reused dataset to.
    cds->SetIDField(AIDField ? AIDField->FieldName() : QString());
    cds->SetChangedByField(AChangedByField ? AChangedByField->FieldName() : QString());
    cds->SetChangedOnField(AChangedOnField ? AChangedOnField->FieldName() : QString());
}

void TOffTabellenClientImporter::SortDatasetByField(TDataSet* ADataset, const QString& AFieldName)
{
    ADataset->SetIndexFieldNames(AFieldName);
}

void TOffTabellenClientImporter::ExecuteSQL(const QString& ACommandName, const TParamValues& AParams)
{
    RequireConnection().Server().ExecuteCommand(ACommandName, AParams);
}

void TOffTabellenClientImporter::StampInsert(const QString& AGeneratorName, TField* AIDField, TField* AChangedByField,
                                             TField* AChangedOnField)
{
    // An id the importer filled in itself is kept; only a null one asks the server for a number.
    if (AIDField && AIDField->IsNull()) {
        // The provider's generator is the one its table is numbered by; the
        // name the importer gives is asked only of a dataset without one.
        auto* cds = dynamic_cast<TQumoClientDataSet*>(AIDField->DataSet());
        const QString source = cds && !cds->ProvName().isEmpty() ? cds->ProvName() : AGeneratorName;
        AIDField->SetAsLargeInt(RequireConnection().GetNewID(source));
    }
    StampUpdate(AChangedByField, AChangedOnField);
}

void TOffTabellenClientImporter::StampUpdate(TField* AChangedByField, TField* AChangedOnField)
{
    TCustomQumoConnection& connection = RequireConnection();
    if (AChangedByField) {
        // The changed-by column comes in two forms: an integer column takes the user's id, another
        // type the user's name.
        if (AChangedByField->DataType() == TFieldType::ftInteger || AChangedByField->DataType() == TFieldType::ftLargeint)
            AChangedByField->SetAsInteger(connection.UserID());
        else
            AChangedByField->SetAsString(connection.UserName());
    }
    if (AChangedOnField)
        AChangedOnField->SetValue(connection.GetServerDateTime());
}

#include "widgets/Screendata.h"

#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumoform.h"
#include "rtl/Named.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace {

const char* const cMarkerName = "qumoScreenData";

TScreenData* DataOfMarker(const QObject* marker)
{
    return reinterpret_cast<TScreenData*>(marker->property(cMarkerName).value<quintptr>());
}

} // namespace

namespace Screendata {

void SilenceDataSet(TDataSet& dataSet)
{
    for (TDataSetNotifyEvent* event :
         {&dataSet.BeforeOpen, &dataSet.AfterOpen, &dataSet.BeforeClose, &dataSet.AfterClose, &dataSet.BeforeInsert,
          &dataSet.AfterInsert, &dataSet.BeforeEdit, &dataSet.AfterEdit, &dataSet.BeforePost, &dataSet.AfterPost,
          &dataSet.BeforeCancel, &dataSet.AfterCancel, &dataSet.BeforeDelete, &dataSet.AfterDelete,
          &dataSet.BeforeScroll, &dataSet.AfterScroll, &dataSet.AfterRefresh, &dataSet.OnNewRecord,
          &dataSet.OnCalcFields})
        *event = nullptr;
    dataSet.OnFilterRecord = nullptr;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        field->OnChange = nullptr;
        field->OnValidate = nullptr;
        field->OnGetText = nullptr;
        field->OnSetText = nullptr;
    }
    if (auto* clientDataSet = dynamic_cast<TQumoClientDataSet*>(&dataSet))
        clientDataSet->OnNamedFiltersChanged = nullptr;
    // A row half edited is never posted by a control that lets go of it.
    // The controls stay disabled: no view, detail or master hears of it.
    if (dataSet.State() == dsEdit || dataSet.State() == dsInsert) {
        dataSet.DisableControls();
        try {
            dataSet.Cancel();
        } catch (const std::exception& e) {
            qWarning("Bewerking van %s niet geannuleerd: %s", qUtf8Printable(dataSet.Name()), e.what());
        }
    }
}

} // namespace Screendata

TScreenData::TScreenData(QWidget* owner) : FOwner(owner)
{
    if (owner) {
        auto* marker = Named<QObject>(QString::fromLatin1(cMarkerName), owner);
        marker->setProperty(cMarkerName, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
        FMarker = marker;
    }
}

TScreenData::~TScreenData()
{
    Silence();
    delete FMarker.data();
    // Sources before the datasets they show: a source tells its watchers
    // when it goes, a dataset only its sources.
    FSources.clear();
    FDataSets.clear();
}

std::shared_ptr<TCustomQumoConnection> TScreenData::Connection() const
{
    if (FOwnConnection)
        return FConnection;
    // The connection set on the nearest screen; none: the process-wide one.
    for (QWidget* w = FOwner; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return form->FindOwnConnection();
    return nullptr;
}

TQumoClientDataSet* TScreenData::CreateClientDataSet(const QString& providerName, const QString& name)
{
    auto dataSet = std::make_unique<TQumoClientDataSet>(providerName, Connection());
    dataSet->SetName(name.isEmpty() ? providerName : name);
    FDataSets.push_back(std::move(dataSet));
    return FDataSets.back().get();
}

void TScreenData::Adopt(std::unique_ptr<TQumoClientDataSet> dataSet)
{
    dataSet->SetConnection(Connection());
    if (dataSet->Name().isEmpty())
        dataSet->SetName(dataSet->ProvName());
    FDataSets.push_back(std::move(dataSet));
}

TDataSource* TScreenData::CreateDataSource(TDataSet* dataSet)
{
    FSources.push_back(std::make_unique<TDataSource>(dataSet));
    return FSources.back().get();
}

QList<TQumoClientDataSet*> TScreenData::ClientDataSets() const
{
    QList<TQumoClientDataSet*> result;
    for (const auto& dataSet : FDataSets)
        result.append(dataSet.get());
    return result;
}

void TScreenData::SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FOwnConnection = connection != nullptr;
    FConnection = connection;
    FollowScreenConnection();
}

void TScreenData::FollowScreenConnection()
{
    const auto connection = Connection();
    for (const auto& dataSet : FDataSets)
        dataSet->SetConnection(connection);
}

void TScreenData::Silence()
{
    if (FSilenced)
        return;
    FSilenced = true;
    for (const auto& source : FSources) {
        source->OnDataChange = nullptr;
        source->OnStateChange = nullptr;
        source->OnUpdateData = nullptr;
    }
    for (const auto& dataSet : FDataSets)
        Screendata::SilenceDataSet(*dataSet);
    // The controls on the owner signal nothing more while they go.
    if (FOwner)
        for (QObject* child : FOwner->findChildren<QObject*>())
            child->blockSignals(true);
}

QList<TScreenData*> TScreenData::AllOf(QWidget* widget)
{
    QList<TScreenData*> result;
    if (!widget)
        return result;
    const QList<QObject*> markers = widget->findChildren<QObject*>(QString::fromLatin1(cMarkerName));
    for (const QObject* marker : markers)
        if (TScreenData* data = DataOfMarker(marker))
            result.append(data);
    return result;
}

void TScreenData::SilenceAll(QWidget* widget)
{
    for (TScreenData* data : AllOf(widget))
        data->Silence();
}

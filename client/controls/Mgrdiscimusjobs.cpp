#include "Mgrdiscimusjobs.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "types/Admjobtypes.h"
#include "widgets/Dmqumo.h"

#include <QStringList>

#include <algorithm>

TDiscimusJobDef* TDiscimusJobDefs::Add()
{
    FItems.push_back(std::make_unique<TDiscimusJobDef>());
    return FItems.back().get();
}

TDiscimusJobDef* TDiscimusJobDefs::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FItems[static_cast<size_t>(index)].get();
}

void TDiscimusJobDefs::Delete(const TDiscimusJobDef* def)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [def](const auto& item) { return item.get() == def; });
    if (it != FItems.end())
        FItems.erase(it);
}

TDiscimusJobDef* TDiscimusJobManager::RegisterDiscimusJobType(int AType, const QString& AFormName,
                                                              TDiscimusJobParamsFrameClass ParamsFrame)
{
    // The name table knows 1 to 11 only.
    if (AType < 1 || AType > static_cast<int>(Admjobtypes::cDiscimusJobtypes.size()))
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: ongeldig Discimus jobtype %d"), {AType});
    TDiscimusJobDef* def = FindJobDef(AType);
    if (!def) {
        def = FDefs.Add();
        def->SetJobType(AType);
    }
    def->SetJobName(Admjobtypes::cDiscimusJobtypes[static_cast<size_t>(AType - 1)].toString());
    def->SetDetailsFormName(AFormName);
    def->SetJobParamsFrameClass(ParamsFrame);
    return def;
}

void TDiscimusJobManager::UnRegisterDiscimusJobType(int AType)
{
    if (TDiscimusJobDef* def = FindJobDef(AType))
        FDefs.Delete(def);
}

int TDiscimusJobManager::IndexofType(int AType) const
{
    for (int i = FDefs.Count() - 1; i >= 0; --i)
        if (FDefs.Item(i)->JobType() == AType)
            return i;
    return -1;
}

TDiscimusJobDef* TDiscimusJobManager::FindJobDef(int AType) const
{
    const int index = IndexofType(AType);
    return index >= 0 ? FDefs.Item(index) : nullptr;
}

TDiscimusJobDef* TDiscimusJobManager::GetJobDef(int AType) const
{
    TDiscimusJobDef* def = FindJobDef(AType);
    if (!def)
        Qumoutils::RaiseQumoError(QStringLiteral("Onbekend Discimus Jobtype : %d"), {AType});
    return def;
}

namespace Mgrdiscimusjobs {

TDiscimusJobManager& DiscimusJobManager()
{
    static TDiscimusJobManager manager;
    return manager;
}

TDiscimusJobDef* RegisterDiscimusJobType(int AType, const QString& AFormName, TDiscimusJobParamsFrameClass ParamsFrame)
{
    return DiscimusJobManager().RegisterDiscimusJobType(AType, AFormName, ParamsFrame);
}

void UnRegisterDiscimusJobType(int AType)
{
    DiscimusJobManager().UnRegisterDiscimusJobType(AType);
}

QString GetJobDescription(int AType)
{
    if (const TDiscimusJobDef* def = DiscimusJobManager().FindJobDef(AType))
        return def->JobName();
    return QStringLiteral("Onbekend Discimus job type: %1").arg(AType);
}

} // namespace Mgrdiscimusjobs

TDiscimusJobParamsFrame::TDiscimusJobParamsFrame(QWidget* owner)
    : QWidget(owner)
{
}

TDiscimusJobParamsFrame::~TDiscimusJobParamsFrame() = default;

void TDiscimusJobParamsFrame::InitDataModule(TDMQumo& dataModule)
{
    FData.SetConnection(dataModule.GetConnection());
    DoInitDataModule(dataModule);
}

void TDiscimusJobParamsFrame::DoInitDataModule(TDMQumo&) {}

bool TDiscimusJobParamsFrame::DoJobdataReady()
{
    return false;
}

void TDiscimusJobParamsFrame::DoGetJobParams(QStringList&) {}

void TDiscimusJobParamsFrame::DoSelectInstelling(int, int) {}

int TDiscimusJobParamsFrame::GetWebserviceCalltype()
{
    return -1;
}

QString TDiscimusJobParamsFrame::DoGetExtraJobInfo()
{
    return QString();
}

void TDiscimusJobParamsFrame::DoGetSelectionJobInfo(int& JobID, int& JobType)
{
    JobID = -1;
    JobType = -1;
}

void TDiscimusJobParamsFrame::GetSelectionJobInfo(int& JobID, int& JobType)
{
    DoGetSelectionJobInfo(JobID, JobType);
}

void TDiscimusJobParamsFrame::RestoreSettings(QStringList&) {}

void TDiscimusJobParamsFrame::SaveSettings(QStringList&) {}

TQumoClientDataSet* TDiscimusJobParamsFrame::CreateClientDataSet(const QString& providerName)
{
    return FData.CreateClientDataSet(providerName);
}

TDataSource* TDiscimusJobParamsFrame::CreateDataSource(TDataSet* dataSet)
{
    return FData.CreateDataSource(dataSet);
}

TQumoClientDataSet* TDiscimusJobParamsFrame::ClientDataSet(int index) const
{
    if (index < 0 || index >= ClientDataSetCount())
        return nullptr;
    return FData.ClientDataSets().at(index);
}

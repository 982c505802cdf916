#pragma once
// The registry of department job types (queries the school queues at the
// department's pupil register) and the base of the frames in which the user
// sets a job type's parameters.
//
// Feature modules register their types when they load:
//
//     Mgrdiscimusjobs::RegisterDiscimusJobType(3, QStringLiteral("TAanwezigheidsInfoForm"),
//                                              &CreateDiscimusJobParamsFrame<TAanwezigheidParamsFrame>);
//
// A query wizard lists the definitions, makes the chosen type's frame from
// its class reference and talks to it only through the entry points of
// TDiscimusJobParamsFrame: InitDataModule, RestoreSettings, SelectInstelling,
// JobDataReady, GetJobParams, WebserviceCalltype, GetExtraJobInfo,
// GetSelectionJobInfo and SaveSettings.

#include "uicontrols_export.h"
#include "widgets/Screendata.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include <QStringList>
class TDataSet;
class TDataSource;
class TDMQumo;
class TQumoClientDataSet;
class TDiscimusJobParamsFrame;

// Class reference of a parameter frame: makes one with an owner.
using TDiscimusJobParamsFrameClass = TDiscimusJobParamsFrame* (*)(QWidget* owner);

template <class F>
TDiscimusJobParamsFrame* CreateDiscimusJobParamsFrame(QWidget* owner)
{
    return new F(owner);
}

class UICONTROLS_EXPORT TDiscimusJobDef
{
public:
    int JobType() const { return FJobType; }
    void SetJobType(int value) { FJobType = value; }
    const QString& JobName() const { return FJobName; }
    void SetJobName(const QString& value) { FJobName = value; }
    // The class name of the screen that shows the job's result details.
    const QString& DetailsFormName() const { return FDetailsFormName; }
    void SetDetailsFormName(const QString& value) { FDetailsFormName = value; }
    TDiscimusJobParamsFrameClass JobParamsFrameClass() const { return FJobParamsFrameClass; }
    void SetJobParamsFrameClass(TDiscimusJobParamsFrameClass value) { FJobParamsFrameClass = value; }

private:
    int FJobType = 0;
    QString FJobName;
    QString FDetailsFormName;
    TDiscimusJobParamsFrameClass FJobParamsFrameClass = nullptr;
};

// The definitions in registration order; owns them.
class UICONTROLS_EXPORT TDiscimusJobDefs
{
public:
    TDiscimusJobDef* Add();
    int Count() const { return static_cast<int>(FItems.size()); }
    // nullptr for an index out of range.
    TDiscimusJobDef* Item(int index) const;
    // Frees the definition; nothing for one not listed.
    void Delete(const TDiscimusJobDef* def);

private:
    std::vector<std::unique_ptr<TDiscimusJobDef>> FItems;
};

class UICONTROLS_EXPORT TDiscimusJobManager
{
public:
    TDiscimusJobDefs& Defs() { return FDefs; }
    TDiscimusJobDef* JobDefs(int index) const { return FDefs.Item(index); }
    int JobDefCount() const { return FDefs.Count(); }

    // Updates the definition of the type or appends one; the name comes from
    // the department's job-type table. A type outside 1 to 11 raises.
    TDiscimusJobDef* RegisterDiscimusJobType(int AType, const QString& AFormName,
                                             TDiscimusJobParamsFrameClass ParamsFrame);
    void UnRegisterDiscimusJobType(int AType);
    // Searches from the last definition to the first; -1 when absent.
    int IndexofType(int AType) const;
    TDiscimusJobDef* FindJobDef(int AType) const;
    TDiscimusJobDef* GetJobD(int AIndex) const { return FDefs.Item(AIndex); }
    int GetJobDefCount() const { return FDefs.Count(); }
    // Raises "Onbekend Discimus Jobtype : %d" for a type not registered.
    TDiscimusJobDef* GetJobDef(int AType) const;

private:
    TDiscimusJobDefs FDefs;
};

namespace Mgrdiscimusjobs {

// The application's one manager, made on first use.
UICONTROLS_EXPORT TDiscimusJobManager& DiscimusJobManager();

UICONTROLS_EXPORT TDiscimusJobDef* RegisterDiscimusJobType(int AType, const QString& AFormName,
                                                           TDiscimusJobParamsFrameClass ParamsFrame);
UICONTROLS_EXPORT void UnRegisterDiscimusJobType(int AType);
// The registered name of the type; "Onbekend Discimus job type: %d" when
// it is not registered.
UICONTROLS_EXPORT QString GetJobDescription(int AType);

} // namespace Mgrdiscimusjobs

// The frame in which the user sets the parameters of one job type. A
// derived frame overrides the Do... hooks it needs; the wizard calls the
// entry points only.
class UICONTROLS_EXPORT TDiscimusJobParamsFrame : public QWidget
{
public:
    explicit TDiscimusJobParamsFrame(QWidget* owner = nullptr);
    ~TDiscimusJobParamsFrame() override;

    // --- entry points
    // Puts every client dataset of the frame on the session's connection,
    // then DoInitDataModule.
    void InitDataModule(TDMQumo& dataModule);
    void SelectInstelling(int ISID, int SCID) { DoSelectInstelling(ISID, SCID); }
    bool JobDataReady() { return DoJobdataReady(); }
    // The frame's parameters as name=value lines.
    void GetJobParams(QStringList& list) { DoGetJobParams(list); }
    // The web-service call type the job makes; -1 when none is given.
    int WebserviceCalltype() { return GetWebserviceCalltype(); }
    QString GetExtraJobInfo() { return DoGetExtraJobInfo(); }

    // --- hooks, in slot order
    virtual void DoInitDataModule(TDMQumo& dataModule);
    virtual bool DoJobdataReady();
    virtual void DoGetJobParams(QStringList& list);
    virtual void DoSelectInstelling(int ISID, int SCID);
    virtual int GetWebserviceCalltype();
    virtual QString DoGetExtraJobInfo();
    // The server job that made the frame's selection; -1, -1 when none.
    virtual void DoGetSelectionJobInfo(int& JobID, int& JobType);
    virtual void GetSelectionJobInfo(int& JobID, int& JobType);
    virtual void RestoreSettings(QStringList& ASettingsList);
    virtual void SaveSettings(QStringList& ASettingsList);

    // A client dataset on the provider, owned by the frame.
    TQumoClientDataSet* CreateClientDataSet(const QString& providerName);
    // A data source of one of the frame's datasets, owned by the frame.
    TDataSource* CreateDataSource(TDataSet* dataSet);
    int ClientDataSetCount() const { return static_cast<int>(FData.ClientDataSets().size()); }
    TQumoClientDataSet* ClientDataSet(int index) const;

private:
    TScreenData FData{this};
};

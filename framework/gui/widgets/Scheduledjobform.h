#pragma once
// A dialog that edits the configuration of a scheduled server job. The
// scheduler opens the dialog registered for a job type (the Number of its
// registration), hands it the stored configuration and takes back what the
// user chose. The configuration of each step (prepare, execute, clean) is
// the job data the step would take when run at once (CreateJobData).
//
//     OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
//         return CreateJobData({CBAlles->isChecked()});
//     };
//     OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
//         if (!data.isNull()) CBAlles->setChecked(data.toList().value(0).toBool());
//     };
//
// Without a handler a step's configuration is the value last set.

#include "qumogui_export.h"
#include "widgets/Qumoform.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

struct TQumoFormDef;

class QUMOGUI_EXPORT TQumoScheduledJobForm : public TQumoForm
{
public:
    explicit TQumoScheduledJobForm(QWidget* parent = nullptr);
    ~TQumoScheduledJobForm() override;

    // The server job type this dialog configures.
    int JobNumber() const { return FJobNumber; }
    void SetJobNumber(int number) { FJobNumber = number; }

    // --- configuration data of the three steps
    virtual QVariant GetPrepareConfigData();
    virtual void SetPrepareConfigData(const QVariant& data);
    virtual QVariant GetExecuteConfigData();
    virtual void SetExecuteConfigData(const QVariant& data);
    virtual QVariant GetCleanConfigData();
    virtual void SetCleanConfigData(const QVariant& data);

    // --- options of the scheduled run (bits the scheduler keeps with it)
    virtual int GetOptions() const { return FOptions; }
    virtual void SetOptions(int options) { FOptions = options; }
    // The schedule (when and how often), as the scheduler stores it.
    virtual QVariant GetScheduler() const { return FScheduler; }
    virtual void SetScheduler(const QVariant& schedule) { FScheduler = schedule; }
    // Whether the job may run with its default configuration (without the
    // user opening this dialog); false unless the handler says so.
    virtual bool CanUseDefault();

    // --- events: "get" builds the step's data from the screen, "set" shows
    // stored data (null when nothing was stored yet)
    std::function<QVariant(TQumoScheduledJobForm& sender)> OnGetPrepareConfig;
    std::function<void(TQumoScheduledJobForm& sender, const QVariant& data)> OnSetPrepareConfig;
    std::function<QVariant(TQumoScheduledJobForm& sender)> OnGetExecuteConfig;
    std::function<void(TQumoScheduledJobForm& sender, const QVariant& data)> OnSetExecuteConfig;
    std::function<QVariant(TQumoScheduledJobForm& sender)> OnGetCleanConfig;
    std::function<void(TQumoScheduledJobForm& sender, const QVariant& data)> OnSetCleanConfig;
    std::function<bool(TQumoScheduledJobForm& sender)> OnCanUseDefault;

private:
    QVariant FPrepareConfig;
    QVariant FExecuteConfig;
    QVariant FCleanConfig;
    QVariant FScheduler;
    int FOptions = 0;
    int FJobNumber = 0;
};

// The configurations of scheduled jobs, one per job number, each edited in
// the dialog the modules registered for that job (RegisterDialog with its
// Number):
//
//     TScheduledJobList jobs;
//     if (jobs.Edit(this, 429))                  // OK in the job's dialog
//         Bewaar(jobs.Config(429));
//
// A job without a dialog has no configuration to edit (Edit raises
// "Er is geen configuratiescherm voor serverjob %d").
class QUMOGUI_EXPORT TScheduledJobList
{
public:
    // The stored configuration of the job's execute step; null when none.
    QVariant Config(int jobNumber) const { return FConfigs.value(jobNumber); }
    void SetConfig(int jobNumber, const QVariant& config) { FConfigs.insert(jobNumber, config); }
    // The dialog registered for the job (the first when several are);
    // nullptr when none.
    static const TQumoFormDef* FindJobDialogDef(int jobNumber);
    // Whether a dialog is registered for the job.
    static bool HasDialog(int jobNumber);
    // A new dialog of the job (owned by `owner`), showing the stored
    // configuration; the caller shows it.
    TQumoScheduledJobForm* CreateDialog(QWidget* owner, int jobNumber) const;
    // Shows the job's dialog modally; OK keeps what it gives. True on OK.
    bool Edit(QWidget* owner, int jobNumber);
    // Keeps what an open dialog gives for its job.
    void Keep(TQumoScheduledJobForm& dialog);

private:
    QHash<int, QVariant> FConfigs;
};

#pragma once
// The base of the screens that consult an outside register of adult
// education (Davinci, the LED database) through one server job on a worker
// thread (TJobThread), so that the screen keeps painting while the register
// answers:
//
//   - StartConsult builds the job data (GetJobdata, which may refuse with a
//     client error before any thread starts), takes the screen's job id once
//     and starts the thread; a consult that runs starts nothing.
//   - The thread only runs the job. A failing job's message is shown once,
//     as a warning, on the user-interface thread.
//   - When the thread has ended the screen opens its result datasets on the
//     job id, the job type and their record types (DoAfterJob) and enables
//     its controls again.
//   - Closing is refused while the job runs; a screen that closes cleans
//     its job (unless it already did).
//
// A dialog starts its consult when it is first activated (FormActivate).

#include "widgets/Qumodbform.h"

#include <QString>
#include <QVariant>

class QProgressBar;
class TDataSet;
class TDMQumo;
class TJobThread;
class TQumoClientDataSet;

class TVWORaadpleegBasisForm : public TQumoDBForm
{
public:
    ~TVWORaadpleegBasisForm() override;

    int JobType() const { return FJobType; }
    int JobID() const { return FJobID; }
    // A consult runs (the screen may not close).
    bool Running() const { return !FMayClose; }
    // A consult was started at least once.
    bool Started() const { return FStarted; }
    // The last consult ended with an error (shown as a warning).
    bool JobFailed() const { return FJobFailed; }
    const QString& INSZ() const { return FINSZ; }
    int LLID() const { return FLLID; }
    int ISID() const { return FISID; }

    // What an activation does: starts the consult the first time only.
    void FormActivate();

    // The captions of the result fields of the registers, those the dataset
    // has; the job's own columns and the participant id are hidden.
    static void ZetResultaatLabels(TDataSet& dataSet);

protected:
    TVWORaadpleegBasisForm(QWidget* parent, int jobType);

    // The job data in order; raises a client error when it cannot be built.
    virtual QVariant GetJobdata() = 0;
    // The job has ended (on the user-interface thread): open the results.
    virtual void DoAfterJob() = 0;
    // The controls follow: disabled while a consult runs.
    virtual void SetControlsEnabled(bool enabled);
    // Whether the consult starts on the first activation (the dialogs).
    virtual bool StartOnActivate() const { return true; }

    // Starts a consult unless one runs.
    void StartConsult();
    // Cleans the results of the job (CleanJob with an empty value).
    void CleanResults();
    // Opens a result dataset on the job: "JOBID", "JOBTYPE" and, when
    // typeRecord >= 0, "TypeRecord".
    void OpenResult(TQumoClientDataSet* dataSet, int typeRecord);

    // The session module the consult belongs to (the session's own when
    // none is set) and its database name.
    void SetDataModule(TDMQumo* dataModule);
    QString DatabaseName() const;
    // The INSZ error of GetJobdata.
    [[noreturn]] static void RaiseGeenINSZ();

    bool CanClose() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QProgressBar* FProgress = nullptr;
    QString FINSZ;
    int FLLID = -1;
    int FISID = 0;
    bool FJobCleaned = true;

private:
    void ShowJobError(const QString& message);
    void JobEnded();

    int FJobType = 0;
    int FJobID = 0;
    bool FMayClose = true;
    bool FStarted = false;
    bool FJobFailed = false;
    bool FWachtCursor = false;
    bool FGecentreerd = false;
    TDMQumo* FDataModule = nullptr;
    TJobThread* FJobThread = nullptr;
};

#pragma once
// One server job on a worker thread, so that the screen that waits for it
// keeps painting. The thread calls nothing but the server: the screen
// builds the job data before the start and reads the results when the
// thread has finished (QThread::finished, delivered to the screen's
// thread). An error of the job is kept and handed to the screen's error
// handler on the user-interface thread; the worker waits until the handler
// returned (the warning the handler shows comes before the finish).
//
//     auto* thread = new TJobThread(GetConnection(), 483, this,
//                                   [this](const QString& message) { ShowJobError(message); });
//     thread->SetJobID(jobID);
//     thread->SetArgs(CreateJobData({isID, database, insz, llID}));
//     connect(thread, &QThread::finished, this, [this] { DoAfterJob(); }, Qt::QueuedConnection);
//     thread->start();
//
// The owner waits for the thread before it deletes it; a screen refuses to
// close while its thread runs, so the thread never outlives it. An owner
// that goes while the job may still run (deleted outright) calls Abandon:
// the job's error is then no longer handed over, and the wait cannot lock
// against a worker that waits for the user-interface thread.

#include "basescreens_export.h"

#include <QPointer>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

class TCustomQumoConnection;

class BASESCREENS_EXPORT TJobThread : public QThread
{
public:
    using TErrorHandler = std::function<void(const QString& message)>;

    TJobThread(std::shared_ptr<TCustomQumoConnection> connection, int jobType, QObject* ownerForm,
               TErrorHandler onError);
    ~TJobThread() override;

    int JobType() const { return FJobType; }
    // The server-job id (-1: a job without prepared rows).
    int JobID() const { return FJOBID; }
    void SetJobID(int jobID) { FJOBID = jobID; }
    // The job data, an array of values built by the screen.
    const QVariant& Args() const { return FArgs; }
    void SetArgs(const QVariant& args) { FArgs = args; }
    // Cleans the job on the worker right after it ran (a job whose rows
    // nobody reads); by default the screen cleans it itself.
    void SetCleanAfterRun(bool clean) { FCleanAfterRun = clean; }
    QObject* OwnerForm() const { return FOwnerForm.data(); }

    // On the user-interface thread, for an owner that goes: drops the error
    // handler and waits until the worker has finished.
    void Abandon();

    // The text of the error that stopped the job; empty after success.
    // Read it once the thread has finished.
    const QString& ExceptionMsg() const { return FExceptionMsg; }

protected:
    void run() override;

private:
    std::shared_ptr<TCustomQumoConnection> FConnection;
    int FJobType = 0;
    int FJOBID = -1;
    QVariant FArgs;
    bool FCleanAfterRun = false;
    QPointer<QObject> FOwnerForm;
    TErrorHandler FOnError;
    QString FExceptionMsg;
    // The error is handed over through this object of the user-interface
    // thread, so that Abandon can deliver (and drop) it while it waits.
    std::unique_ptr<QObject> FAfgifte;
    std::atomic_bool FAbandoned = false;
};

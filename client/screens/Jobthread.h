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
// close while its thread runs, so the thread never outlives it.

#include "basescreens_export.h"

#include <QPointer>
#include <QThread>
#include <QVariant>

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
};

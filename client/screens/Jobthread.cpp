/*
 * Runs a server job on a worker thread, keeps the text of an error and hands it to the owner's
 * handler on the thread that created this object. The worker blocks until the handler returns, so
 * Abandon has to deliver that pending call itself while it waits.
 */
#include "Jobthread.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Serverjobs.h"

#include <QCoreApplication>

#include <exception>

TJobThread::TJobThread(std::shared_ptr<TCustomQumoConnection> connection, int jobType, QObject* ownerForm,
                       TErrorHandler onError)
    : FConnection(std::move(connection))
    , FJobType(jobType)
    , FOwnerForm(ownerForm)
    , FOnError(std::move(onError))
    , FAfgifte(std::make_unique<QObject>())
{
}

TJobThread::~TJobThread() = default;

void TJobThread::run()
{
    try {
        Serverjobs::ExecuteJob(*FConnection, FJobType, FJOBID, FArgs);
        // Skipped when ExecuteJob throws, as control then goes straight to the handlers below.
        if (FCleanAfterRun)
            Serverjobs::CleanJob(*FConnection, FJobType, FJOBID, FArgs);
    } catch (const Exception& error) {
        FExceptionMsg = error.Message();
    } catch (const std::exception& error) {
        FExceptionMsg = QString::fromUtf8(error.what());
    } catch (...) {
        FExceptionMsg = QStringLiteral("Onbekende fout");
    }
    if (FExceptionMsg.isEmpty() || !FOnError || !FOwnerForm)
        return;
    // The warning waits for the user on the user-interface thread.
    const QString message = FExceptionMsg;
    // Runs on the thread of FAfgifte, which is the one that constructed this object. The owner and
    // the flag are tested there, at delivery, because either can change while the call is queued.
    QMetaObject::invokeMethod(
        FAfgifte.get(), [this, form = FOwnerForm, handler = FOnError, message] {
            if (form && !FAbandoned)
                handler(message);
        },
        Qt::BlockingQueuedConnection);
}

void TJobThread::Abandon()
{
    // Must be set before the loop: a call delivered by sendPostedEvents then returns without the
    // handler and releases the worker.
    FAbandoned = true;
    // A worker waiting to hand over its error is let through.
    while (!wait(10))
        QCoreApplication::sendPostedEvents(FAfgifte.get(), QEvent::MetaCall);
}

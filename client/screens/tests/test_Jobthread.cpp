// A server job on a worker thread: its error handed to the owner on the
// user-interface thread, and an owner that goes while the worker waits to
// hand its error over.
#include "Jobthread.h"
#include "Screentesttools.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"

#include <QSemaphore>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Screentesttools::WaitFor;

constexpr int cJob = 9401;

class JobthreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FServer.MakeDefault();
        TServerJobHandler handler;
        handler.Execute = [this](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
            FEntered.release();
            Qumoutils::RaiseServerError(QStringLiteral("De dienst antwoordt niet"));
        };
        handler.RightsKey = QStringLiteral("*");
        FServer.Server().RegisterJobHandler(cJob, handler);
    }

    std::unique_ptr<TJobThread> Thread(QObject* owner)
    {
        auto thread = std::make_unique<TJobThread>(FServer.Connection(), cJob, owner,
                                                   [this](const QString& message) { FMessages << message; });
        thread->SetArgs(QVariantList{1});
        return thread;
    }

    TTestServer FServer;
    QSemaphore FEntered;
    QStringList FMessages;
};

TEST_F(JobthreadTest, TheErrorReachesTheOwnerOnceBeforeTheFinish)
{
    QObject owner;
    auto thread = Thread(&owner);
    QStringList atFinish;
    QObject::connect(thread.get(), &QThread::finished, &owner, [&] { atFinish = FMessages; }, Qt::QueuedConnection);
    thread->start();
    ASSERT_TRUE(WaitFor([&] { return thread->isFinished() && !atFinish.isEmpty(); }));
    EXPECT_EQ(atFinish, QStringList{QStringLiteral("De dienst antwoordt niet")});
    EXPECT_EQ(FMessages, atFinish);
    EXPECT_EQ(thread->ExceptionMsg(), QStringLiteral("De dienst antwoordt niet"));
}

TEST_F(JobthreadTest, AnOwnerThatGoesWhileTheWorkerHandsOverItsErrorIsNotWaitedForInVain)
{
    // The user-interface thread handles no events here: the worker that
    // failed waits to hand its error over, and a plain wait would lock.
    auto owner = std::make_unique<QObject>();
    auto thread = Thread(owner.get());
    thread->start();
    FEntered.acquire();
    thread->Abandon();
    EXPECT_TRUE(thread->isFinished());
    EXPECT_TRUE(FMessages.isEmpty());
    EXPECT_EQ(thread->ExceptionMsg(), QStringLiteral("De dienst antwoordt niet"));
    owner.reset();
}

} // namespace

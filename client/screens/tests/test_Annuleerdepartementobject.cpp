// Cancelling an object at the department: job 401 on a worker thread, the
// dialog that cannot close meanwhile and closes itself afterwards.
#include "Dlgannuleerdepartementobject.h"
#include "Screentesttools.h"

#include "Testserver.h"
#include "widgets/Dmqumo.h"
#include "widgets/Scripteddialogs.h"

#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using Screentesttools::WaitFor;

// Larger than any 32-bit value (the unsigned maximum is 4294967295). If some step between Init and
// the server put it in 32 bits, it would arrive as 5000000123 - 4294967296 = 705032827, and the
// comparison in the first test would fail.
constexpr qint64 GroteID = 5000000123LL;

// The dialog under test sends its job to the embedded server through FDM, and the handler runs on
// the worker thread while the test keeps the GUI thread. FEntered tells the test that the handler
// has been reached and FRelease lets a blocked handler finish. The run counters are atomic because
// one thread writes them while the other may read.
class AnnuleerObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { FServer.MakeDefault(); }
    // Runs after each test of the fixture, so a complaint from the scripted dialogs fails even a
    // test that never looks at FDialogs itself.
    void TearDown() override { EXPECT_EQ(FDialogs.Verify(), ""); }

    // Job 401 as a department would answer it: records its data and, when
    // asked, waits until the test releases it.
    void InstallHandler(bool block)
    {
        TServerJobHandler handler;
        handler.Execute = [this, block](TEmbeddedSession&, int jobID, const QVariant& data) {
            FJobID = jobID;
            FData = data.toList();
            ++FRuns;
            // Released after the recording, so a test that has seen this permit knows that the job
            // has been counted and its data stored. A blocked handler then waits for FRelease; the
            // test has to release it, or the job never ends and the dialog stays open.
            FEntered.release();
            if (block)
                FRelease.acquire();
            return TJobResult{};
        };
        handler.Clean = [this](TEmbeddedSession&, int, const QVariant&) { ++FCleans; };
        handler.RightsKey = QStringLiteral("*");
        FServer.Server().RegisterJobHandler(TAnnuleerDepartementObjectDlg::JobAnnuleerObject, handler);
    }

    // Declared before FDM because FDM is built from this server's connection. Members are
    // destroyed in reverse order, so the data module goes first.
    TTestServer FServer;
    TDMQumo FDM{FServer.Connection()};
    TScriptedDialogs FDialogs;
    QSemaphore FEntered;
    QSemaphore FRelease;
    std::atomic<int> FRuns{0};
    std::atomic<int> FCleans{0};
    // Not atomic, unlike the counters: the handler writes this and FData before it releases
    // FEntered, and the test reads them only after the dialog has disappeared.
    int FJobID = 0;
    QVariantList FData;
};

TEST_F(AnnuleerObjectTest, ClosingIsRefusedWhileTheJobRunsAndTheIdArrivesWhole)
{
    InstallHandler(true);
    TAnnuleerDepartementObjectDlg dialog;
    dialog.Init(GroteID, 1, 2002, 2005, QStringLiteral("Annulatie testresultaat"), &FDM, false);
    EXPECT_EQ(dialog.Caption(), QStringLiteral("Annulatie testresultaat"));
    EXPECT_TRUE(dialog.ExecutingPage());
    dialog.show();
    // available() looks at the permit without taking it, and the semaphore keeps the permit, so it
    // doesn't matter whether the handler is reached before or after the waiting begins.
    ASSERT_TRUE(WaitFor([this] { return FEntered.available() > 0; }));

    EXPECT_TRUE(dialog.Running());
    // QWidget::close() returns false when the close event is ignored, so the refusal shows both in
    // this result and in the dialog staying visible.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());

    FRelease.release();
    ASSERT_TRUE(WaitFor([&dialog] { return !dialog.isVisible(); }));
    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(FRuns, 1);
    EXPECT_EQ(FCleans, 1);
    // This is the job ID passed to the handler, not the job's number 401. The dialog runs the job
    // without an ID of its own, so the handler gets -1.
    EXPECT_EQ(FJobID, -1);
    // The list has another order than Init's arguments: Init's second argument, its fourth, the
    // database name, the object's ID and then Init's third. ASSERT stops the test on a wrong size,
    // since at() below needs all five entries.
    ASSERT_EQ(FData.size(), 5);
    EXPECT_EQ(FData.at(0).toInt(), 1);
    EXPECT_EQ(FData.at(1).toInt(), 2005);
    EXPECT_EQ(FData.at(2).toString(), FDM.DatabaseName());
    EXPECT_EQ(FData.at(3).toLongLong(), GroteID);
    EXPECT_EQ(FData.at(4).toInt(), 2002);
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(AnnuleerObjectTest, AnErrorBecomesAWarningAndTheDialogStillCloses)
{
    // The embedded server's own job 401 refuses: no department here.
    TAnnuleerDepartementObjectDlg dialog;
    dialog.Init(17, 1, 2002, 2005, QStringLiteral("Annulatie testresultaat"), &FDM, false);
    dialog.show();
    // Both conditions count: the job must have been started, and the dialog must have closed
    // itself after the refusal.
    ASSERT_TRUE(WaitFor([&dialog] { return dialog.Started() && !dialog.isVisible(); }));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(FDialogs.Last().Text,
              QStringLiteral("Annuleren bij het departement is niet beschikbaar op de ingebouwde server"));
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 1);
}

TEST_F(AnnuleerObjectTest, ActivatingTheDialogAgainStartsNothing)
{
    InstallHandler(false);
    TAnnuleerDepartementObjectDlg dialog;
    dialog.Init(17, 1, 2002, 2005, QStringLiteral("Annulatie testresultaat"), &FDM, false);
    dialog.show();
    ASSERT_TRUE(WaitFor([&dialog] { return dialog.Started() && !dialog.isVisible(); }));
    dialog.show();
    dialog.FormActivate();
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&dialog, &activation);
    // The condition is never true, so this only lets 200 ms pass. A second job started by mistake
    // gets the time to reach the handler and raise FRuns to 2.
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(FRuns, 1);
    // The second show() started no job, so nothing closes the dialog by itself this time.
    dialog.close();
}

TEST_F(AnnuleerObjectTest, TheOptionsPageStartsOnlyWhenAChoiceIsMade)
{
    InstallHandler(false);
    TAnnuleerDepartementObjectDlg dialog;
    // The last argument, true, makes the dialog open on its options page instead of the executing
    // page, and showing it then starts nothing.
    dialog.Init(17, 1, 2002, 2005, QStringLiteral("Annulatie testresultaat"), &FDM, true);
    EXPECT_FALSE(dialog.ExecutingPage());
    dialog.show();
    WaitFor([] { return false; }, 100);
    EXPECT_FALSE(dialog.Started());
    auto* uitvoeren = dialog.findChild<QPushButton*>(QStringLiteral("BAnnulatieUitvoeren"));
    ASSERT_NE(uitvoeren, nullptr);
    EXPECT_EQ(uitvoeren->text(), QStringLiteral("Annulatie uitvoeren"));
    EXPECT_FALSE(uitvoeren->isEnabled());
    auto* keep = dialog.findChild<QRadioButton*>(QStringLiteral("RBKeepRecord"));
    EXPECT_EQ(keep->text(), QStringLiteral("Record behouden in Qumo"));
    // Choosing an option is what enables the button. The click below relies on it, because a
    // disabled QPushButton ignores click().
    keep->setChecked(true);
    EXPECT_TRUE(uitvoeren->isEnabled());
    uitvoeren->click();
    ASSERT_TRUE(WaitFor([&dialog] { return !dialog.isVisible(); }));
    EXPECT_EQ(FRuns, 1);
}

} // namespace

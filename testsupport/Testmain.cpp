/*
 * Sets up the process environment, lets the caller's function make its application, and holds each
 * registered step in a GoogleTest environment until RUN_ALL_TESTS.
 */
#include "Testmain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TStepEnvironment : public ::testing::Environment
{
public:
    explicit TStepEnvironment(void (*step)()) : FStep(step) {}
    void SetUp() override { FStep(); }

private:
    void (*FStep)();
};

} // namespace

Testmain::AtStart::AtStart(void (*step)())
{
    // GoogleTest owns the environment and sets it up in RUN_ALL_TESTS.
    ::testing::AddGlobalTestEnvironment(new TStepEnvironment(step));
}

int Testmain::Run(const std::function<int()>& runInApplication)
{
    // Qt picks its platform while the application object is constructed, so this comes before
    // runInApplication.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Being a local, the folder lasts until runInApplication has returned.
    QTemporaryDir configDir;
    qputenv("QUMO_CONFIG_DIR", configDir.path().toLocal8Bit());
    return runInApplication();
}

int Testmain::RunAllTests(int& argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

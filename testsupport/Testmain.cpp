#include "Testmain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The build compiles this file once per kind of application.
#if defined(QUMO_TEST_WIDGETS)
#include <QApplication>
using TTestApplication = QApplication;
#elif defined(QUMO_TEST_GUI)
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TTestApplication = QCoreApplication;
#endif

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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configDir;
    qputenv("QUMO_CONFIG_DIR", configDir.path().toLocal8Bit());
    TTestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

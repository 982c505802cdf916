// Reports are laid out with fonts and written as PDF, which need a GUI
// application object for the whole run. It must exist before any test makes
// a plain one (the embedded test server does when none exists), so a global
// environment creates it before the first test.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TGuiApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (QCoreApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "reportengine_tests";
        static char* argv[] = {name, nullptr};
        FApplication = std::make_unique<QGuiApplication>(argc, argv);
    }

    // Gone before the program's static objects are: Qt's own globals go
    // with them.
    void TearDown() override { FApplication.reset(); }

private:
    std::unique_ptr<QGuiApplication> FApplication;
};

const auto* const Environment = ::testing::AddGlobalTestEnvironment(new TGuiApplicationEnvironment);

} // namespace

#pragma once
// The shared main of test programs that need a Qt application for the run:
// a program links one of
//
//     qumotestmain           QCoreApplication
//     qumotestmain_gui       QGuiApplication (fonts, images)
//     qumotestmain_widgets   QApplication (widgets, printing)
//
// (with NO_GTEST_MAIN in its qumo_add_test). The main runs Qt offscreen,
// gives the run a settings folder of its own (QUMO_CONFIG_DIR, removed at the
// end) and then runs the tests GoogleTest was asked for.
//
// A program that needs more once the application is there registers a step:
//
//     static const Testmain::AtStart install(&Reportprinting::Install);

#include <functional>

namespace Testmain {

// The parts of the three mains (Testmaincore.cpp, Testmaingui.cpp,
// Testmainwidgets.cpp): Run prepares the environment and calls
// runInApplication, which makes its application and calls RunAllTests.
int Run(const std::function<int()>& runInApplication);
int RunAllTests(int& argc, char** argv);

// Runs step once, after the application is made and before the first test.
class AtStart
{
public:
    explicit AtStart(void (*step)());
};

} // namespace Testmain

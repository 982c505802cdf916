// Fonts, PDF writing and the preview need a QApplication for the whole run.
#include "reportview/Reportprinting.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The print and preview cases go through the widget layer's devices.
    Reportprinting::Install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

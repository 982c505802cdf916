// The main of the test programs that run in a QGuiApplication.
#include "Testmain.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    return Testmain::Run([&] {
        QGuiApplication app(argc, argv);
        return Testmain::RunAllTests(argc, argv);
    });
}

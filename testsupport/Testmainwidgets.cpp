// The main of the test programs that run in a QApplication.
#include "Testmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return Testmain::Run([&] {
        QApplication app(argc, argv);
        return Testmain::RunAllTests(argc, argv);
    });
}

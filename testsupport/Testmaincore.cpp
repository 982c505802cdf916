// The main of the test programs that run in a QCoreApplication.
#include "Testmain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return Testmain::Run([&] {
        QCoreApplication app(argc, argv);
        return Testmain::RunAllTests(argc, argv);
    });
}

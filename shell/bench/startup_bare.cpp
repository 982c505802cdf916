// The bare Qt program the start-up benchmark compares the program with: a
// main window and a dialog over it, nothing else, ended by the same probe
// once the dialog has painted.
#include "Startupprobe.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Startupprobe::InstallIfAsked(app);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    QDialog dialog(&window);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Gebruiker")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QLabel(QStringLiteral("Wachtwoord")));
    layout->addWidget(new QLineEdit);
    return dialog.exec();
}

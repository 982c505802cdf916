// A demonstration driver, not part of the program: starts QUMO Administratie
// as qumoadmin does, answers the first start and the login itself (password
// from the first argument), opens the pupils screen from its menu entry and
// keeps the window up for the number of seconds of the second argument, so
// that a screenshot of the display can be taken.
//
//     QUMO_DATA_DIR=/tmp/demo QUMO_CONFIG_DIR=/tmp/demo-cfg qumoadmin_screenshot demo-wachtwoord 20
//
// With QUMO_RIBBON=1 the window shows the ribbon instead of the classic bars;
// QUMO_SCREEN names the class of the screen to open from its menu entry
// (the pupils screen when empty); QUMO_EID_KAART a card description (JSON,
// as modules/badges/tests/data/eid holds them) that the card reader serves.

#include "Adminframes.h"
#include "Adminmainform.h"
#include "Qumoadminapp.h"

#include "comn/Mgrapp.h"
#include "devices/Eidcard.h"
#include "widgets/Formmanager.h"
#include "widgets/Ribbon.h"
#include "widgets/Splash.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

void Fill(QDialog& dialog, const char* name, const QString& text)
{
    if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name)))
        edit->setText(text);
}

void Press(QDialog& dialog, const char* name)
{
    if (auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->click();
}

} // namespace

int main(int argc, char* argv[])
{
    Adminframes::InitUnits();
    Qumoadminapp::InitQumoAdmin();
    Basegui::UseRibbon() = qEnvironmentVariableIntValue("QUMO_RIBBON") == 1;
    Basegui::SplashFormClass() = [] { return new TQumoAdminSplashForm; };
    QApplication app(argc, argv);
    // A card of the demo fixtures in the reader (QUMO_EID_KAART: a card
    // description as JSON), for the identity-card screens.
    if (const QString kaart = qEnvironmentVariable("QUMO_EID_KAART"); !kaart.isEmpty())
        Eidcard::SetReader(std::make_shared<TEIDFileReader>(kaart));
    const QString password = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("demo-wachtwoord");
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;

    Basegui::StartSplash();
    const QDir folder(FormManager().PluginFolder());
    QStringList modules;
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.so")}, QDir::Files))
        modules.append(file.completeBaseName());
    FormManager().LoadModules(modules);
    auto mainForm = std::make_unique<TQumoadminMainForm>();
    mainForm->setWindowTitle(QStringLiteral("QUMO Administratie Client"));
    Basegui::StopSplash();
    mainForm->showMaximized();

    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (dialog->objectName() == QStringLiteral("FirstStartDialog")) {
                Fill(*dialog, "EDWachtwoord", password);
                Fill(*dialog, "EDHerhaling", password);
                Press(*dialog, "BOK");
            } else if (dialog->objectName() == QStringLiteral("LoginDialog")) {
                Fill(*dialog, "EDWachtwoord", password);
                Press(*dialog, "BOK");
            }
            return;
        }
        if (!opened && mainForm->SessionActive()) {
            const QString screen = qEnvironmentVariable("QUMO_SCREEN", QStringLiteral("TLeerlingBrowseForm"));
            if (QAction* entry = mainForm->FindScreenAction(screen)) {
                opened = true;
                entry->trigger();
                QTextStream(stdout) << "KLAAR" << Qt::endl;
                QTimer::singleShot(seconds * 1000, mainForm.get(), &QWidget::close);
            } else if (FormManager().FindFormDef(screen)) {
                // A screen without a menu entry (a search screen) opens by
                // its class name, as the search function opens it.
                opened = true;
                if (TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, screen))
                    Mgrdock::ShowQumoForm(*form);
                QTextStream(stdout) << "KLAAR" << Qt::endl;
                QTimer::singleShot(seconds * 1000, mainForm.get(), &QWidget::close);
            }
        }
    });
    poll.start(100);
    const int result = QApplication::exec();
    mainForm.reset();
    FormManager().Clear();
    return result;
}

// QUMO Administratie: the desktop client of the school administration suite.
//
// The start: the application record, the splash, the main window (which
// opens the embedded database, asks on a new database for the administrator
// and then for the login); the feature modules of the plug-in folder are
// loaded at the first sign-in.

#include "Adminframes.h"
#include "Adminmainform.h"
#include "Qumoadminapp.h"
#include "Startupprobe.h"

#include "comn/Mgrapp.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoapplication.h"
#include "widgets/Qumodlg.h"
#include "widgets/Splash.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <memory>

namespace {

// Every module in the plug-in folder, by its module name.
QStringList ModulesInPluginFolder()
{
    QStringList names;
    const QDir folder(FormManager().PluginFolder());
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.so")}, QDir::Files, QDir::Name)) {
        QString name = file.completeBaseName();
        if (name.startsWith(QStringLiteral("lib")))
            name.remove(0, 3);
        names.append(name);
    }
    return names;
}

} // namespace

int main(int argc, char* argv[])
{
    // The font configuration is read while the rest of the start goes on.
    Basegui::PreloadFontConfiguration();
    // What the program's units set up before anything else.
    Adminframes::InitUnits();
    // A null field reads as an empty text or 0 everywhere in the client:
    // the datasets' own rule, nothing to switch here.
    Qumoadminapp::InitQumoAdmin();
    Basegui::SplashFormClass() = [] { return new TQumoAdminSplashForm; };

    TQumoApplication app(argc, argv);
    // The splash picture is read while the splash window is made.
    Basegui::PreloadSplashPicture(TQumoAdminSplashForm::PictureName());
    QApplication::setOrganizationName(QStringLiteral("qumo"));
    QApplication::setApplicationName(Mgrapp::ApplicationManager().Title());
    QApplication::setApplicationVersion(QStringLiteral(QUMO_VERSION));
    Startupprobe::InstallIfAsked(app);
    // The database opens while the splash and the main window are made.
    Adminmainform::StartOpeningDatabase();

    std::unique_ptr<TQumoadminMainForm> mainForm;
    try {
        Adminframes::StartMainForm([&] {
            // The modules come at the first sign-in: the login window needs none.
            FormManager().LoadModulesAtLogin(ModulesInPluginFolder());
            Basegui::ShowSplashProgress(QStringLiteral("Verbinden met de server"), 60);
            mainForm = std::make_unique<TQumoadminMainForm>();
            return mainForm.get();
        });
    } catch (const std::exception& e) {
        Adminmainform::StopOpeningDatabase();
        Qumodlg::ShowException(e);
        return 1;
    }
    Adminmainform::StopOpeningDatabase();
    mainForm->show();
    const int result = QApplication::exec();
    mainForm.reset();
    FormManager().Clear();
    return result;
}

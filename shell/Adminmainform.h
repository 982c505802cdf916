#pragma once
// The main window of QUMO Administratie, its splash, and the embedded
// server as the database behind its connection.

#include "qumoadminapp_export.h"
#include "widgets/Mainform.h"
#include "widgets/Splash.h"

#include <memory>

class TCustomIniFile;
class TQumoAdminDataModule;

class QUMOADMINAPP_EXPORT TQumoAdminSplashForm : public TSplashForm
{
public:
    using TSplashForm::TSplashForm;
    QString SplashPictureName() const override;
};

// The main window also holds the session data module: made with the window,
// it lives for the whole run. The preferences are read from the settings
// file when the window is made (the folders, the general settings, the
// fingerprint scanner of section "Global") and written back when it closes.
// After each login the session starts (the server's information, the
// database's options, the user's websites, the institution colours with the
// workstation's own colours over them) and the menu keeps only the screens
// the user may open; the logout ends the module's session.
class QUMOADMINAPP_EXPORT TQumoadminMainForm : public TMDIMainForm
{
public:
    explicit TQumoadminMainForm(QWidget* parent = nullptr);
    ~TQumoadminMainForm() override;

    TQumoAdminDataModule* DataModule() const { return FDataModule.get(); }

    bool DoLogin() override;
    void CloseSession() override;

    // The general settings of the settings file: read at start, written at
    // the end (and whenever the program wants them kept).
    void LoadGeneralSettings();
    void SaveGeneralSettings();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void StartSession();

    std::unique_ptr<TQumoAdminDataModule> FDataModule;
};

namespace Adminmainform {

// The top menus of the application, in the order of the menu bar.
QUMOADMINAPP_EXPORT const QStringList& TopMenus();

// Opens the database of a configuration: the embedded server on its file.
QUMOADMINAPP_EXPORT std::unique_ptr<IQumoDatabase> OpenDatabase(const TServerConfig& config);

} // namespace Adminmainform

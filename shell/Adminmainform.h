#pragma once
// The main window of QUMO Administratie, its splash, and the embedded
// server as the database behind its connection.

#include "qumoadminapp_export.h"
#include "widgets/Mainform.h"
#include "widgets/Splash.h"

#include <QDate>

#include <memory>

class QLineEdit;
class QMenu;
class QToolBar;
class TCustomIniFile;
class TQumoAdminDataModule;

class QUMOADMINAPP_EXPORT TQumoAdminSplashForm : public TSplashForm
{
public:
    explicit TQumoAdminSplashForm(QWidget* parent = nullptr);
    // "Qumoadmin_splash" (762 x 473, a resource of the program).
    QString SplashPictureName() const override;
};

// The main window also holds the session data module: made with the window,
// it lives for the whole run. The preferences are read from the settings
// file when the window is made (the folders, the general settings, the
// fingerprint scanner of section "Global") and written back when it closes.
// After each login the session starts (the server's information, the
// database's options, the user's websites, the institution colours with the
// workstation's own colours over them, the database's SMS gateway) and the
// menu keeps only the screens the user may open; the logout ends the
// module's session.
//
// The work date: typed on the bar "WerkDatum snel instellen" (EIWerkDatum,
// with the classic bars) or in the quick-access bar of the ribbon
// (DEWerkDatum); "Systeem werkdatum" (QBBWerkDatum) makes it follow today.
// A new work date is announced to the open screens
// (Notifyevents::WerkDatum()).
class QUMOADMINAPP_EXPORT TQumoadminMainForm : public TMDIMainForm
{
public:
    explicit TQumoadminMainForm(QWidget* parent = nullptr);
    ~TQumoadminMainForm() override;

    TQumoAdminDataModule* DataModule() const { return FDataModule.get(); }

    // --- identity and help
    static QString AppName() { return QStringLiteral("CSQumoAdmin"); }
    static QString RemoteServer() { return QStringLiteral("SQumoadminServer"); }
    // The help folder + the executable's name with ".pdf".
    QString IndexHelpFile() const;
    QString ReferenceHelpFile() const;
    // Opens the reference help with the desktop's viewer.
    void ShowHelp();

    // --- the session
    void CloseSession() override;
    void WriteSettings() override;
    void DoShowDocumentLibrary() override;

    // The general settings of the settings file: read at start, written at
    // the end (and whenever the program wants them kept).
    void LoadGeneralSettings();
    void SaveGeneralSettings();
    // The secret columns are hidden in the data dictionary (the server never
    // sends them anyway).
    void HideDatadictTableFields();

    // --- the work date
    void ShowWerkDatum();
    // The typed work date: false with the error text when it is refused
    // (the work date stays); raises the date parser's error for a text that
    // is no date.
    bool DEWerkDatumPropertiesValidate(const QString& typed, QString& error);
    // The quick-access work date: years 1900 to 2029 set it, others are
    // ignored.
    void QuickWerkDatumChange(const QDate& date);
    // "Systeem werkdatum" switched on or off.
    void MISystemDateClick(bool down);
    QLineEdit* EIWerkDatum() const { return FEIWerkDatum; }
    QLineEdit* DEWerkDatum() const { return FDEWerkDatum; }
    QAction* QBBWerkDatum() const { return FQBBWerkDatum; }
    QAction* AAdminPreferences() const { return FAAdminPreferences; }
    QAction* AVelmora() const { return FAVelmora; }
    void UpdateVelmora();

protected:
    bool AfterLogin() override;
    QMenu* createPopupMenu() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void StartSession();
    void TypedWerkDatum();
    void SetWerkDatum(const QDate& date, bool announce);

    std::unique_ptr<TQumoAdminDataModule> FDataModule;
    QString FhelpDir;
    QToolBar* FBMMainBar1 = nullptr;
    QLineEdit* FEIWerkDatum = nullptr;
    QLineEdit* FDEWerkDatum = nullptr;
    QAction* FQBBWerkDatum = nullptr;
    QAction* FAAdminPreferences = nullptr;
    QAction* FAVelmora = nullptr;
    bool FShowingWerkDatum = false;
};

namespace Adminmainform {

// The top menus of the application, in the order they are registered.
QUMOADMINAPP_EXPORT const QStringList& TopMenus();

// Opens the database of a configuration: the embedded server on its file.
QUMOADMINAPP_EXPORT std::unique_ptr<IQumoDatabase> OpenDatabase(const TServerConfig& config);

// The cabinet filter per screen key (compared without regard to case);
// empty: no filter.
QUMOADMINAPP_EXPORT QString KastSchermFilter(const QString& schermKey);

// The minutes (decimals allowed) a session on the embedded server may stay
// unused: key "SessieMinuten" of section "Global" in the settings file,
// 480 when absent; 0: no limit.
QUMOADMINAPP_EXPORT double SessionIdleMinutes();

} // namespace Adminmainform

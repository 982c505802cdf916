#pragma once
// The main window of QUMO Administratie, its splash, and the embedded
// server as the database behind its connection.

#include "qumoadminapp_export.h"
#include "widgets/Mainform.h"
#include "widgets/Splash.h"

#include <QDate>
#include <QPoint>

#include <functional>
#include <memory>

enum class TMaatwerktype : quint8;
class QLineEdit;
class TPlixFormAssist;
class QMenu;
class QToolBar;
class TCustomIniFile;
class TQumoAdminDataModule;

class QUMOADMINAPP_EXPORT TQumoAdminSplashForm : public TSplashForm
{
public:
    explicit TQumoAdminSplashForm(QWidget* parent = nullptr);
    // "Qumoadmin_splash" (762 x 473, a resource of the program).
    static QString PictureName();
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

    // --- the shell's local settings (read by LoadGeneralSettings, written
    // by SaveGeneralSettings)
    // [WallPaper] BackGround and CenterImage, [Messages] Disabled (no
    // message of the day), [Global] HelpDir (with a path delimiter appended)
    // and ClickATell (the Clickatell SMS gateway).
    void ReadLocalSettings(TCustomIniFile& ini);
    // Also [Debug] ShowParamFieldsID and DisableParamFields (the code
    // tables' debugging aids) and the client's own keys, after which
    // "Exporteer gegevens..." shows or not (Basegui::AllowExportData).
    // [Skin] UseSkin and Skin (a Qt style name), [WallPaper] BackGround and
    // CenterImage (with "background.bmp" or ".jpg" beside the executable
    // centred when none is stored; then the wallpaper's mode, Qumowall.h),
    // [Menu] ShowRibbon, [Global] ScannerID.
    void ReadLocalUserSettings(TCustomIniFile& ini);
    void WriteLocalUserSettings(TCustomIniFile& ini);
    // [General] ShowDockTabs, PlaceSubModules, ModuleFormPos, ModuleFormSize
    // ("%dx%d") and ModuleFormState of the module navigator; GaugeColor is
    // written only.
    void ReadWindowSettings(TCustomIniFile& ini);
    void WriteWindowSettings(TCustomIniFile& ini);
    const QString& HelpDir() const { return FhelpDir; }
    const QString& BackgroundFile() const { return FBMP; }
    // 0 tiled, 1 centred (TWallpaperMode).
    int WallpaperMode() const { return FWm; }
    bool UseSkin() const;
    QString SkinName() const;
    // The wallpaper from Qumowall's file and tile mode (hooked to its change
    // event); a file that does not load changes nothing.
    void BackgroundOptionChanged();
    // The same for one file: false when it did not load.
    bool BackgroundOptionChanged(const QString& file);
    // "&Index": the help file of the index.
    void ShowHelpIndex() override;
    // The settings read again (a preference page saved), then the work date.
    void ReloadSettings() override;
    // Remote support (Remotesupport.h): the program is downloaded when
    // needed, the user is told it runs on Windows only and where it is.
    void TeamViewerClick() override;
    TPlixFormAssist* FormAssist() const { return FFormAssist; }

    // --- the user's menu
    // After the rights: screens the database's options or the user do not
    // call for are left out (Adminmainform::FilterMenu).
    void CheckQumoMenu(QString& formClass, QString& caption) override;
    // The pupil verification of the arts school: user id 0, or a user named
    // in "DKOVerificatieGebruikers" of the settings file.
    bool AllowDKOVerificatie() const;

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
    TPlixFormAssist* FFormAssist = nullptr;
    QString FBMP;
    int FWm = 0;
};

namespace Adminmainform {

// The top menus of the application, in the order they are registered.
QUMOADMINAPP_EXPORT const QStringList& TopMenus();

// Opens the database of a configuration: the embedded server on its file.
QUMOADMINAPP_EXPORT std::unique_ptr<IQumoDatabase> OpenDatabase(const TServerConfig& config);
// The program's start: begins opening the configured embedded database in
// the background while the windows are made; the first OpenDatabase of that
// file takes it (and any error of the opening). Nothing for a server on the
// network. StopOpeningDatabase waits for an opening nobody took and lets it go.
QUMOADMINAPP_EXPORT void StartOpeningDatabase();
QUMOADMINAPP_EXPORT void StopOpeningDatabase();

// The cabinet filter per screen key (compared without regard to case);
// empty: no filter.
QUMOADMINAPP_EXPORT QString KastSchermFilter(const QString& schermKey);

// The minutes (decimals allowed) a session on the embedded server may stay
// unused: key "SessieMinuten" of section "Global" in the settings file,
// 480 when absent; 0: no limit.
QUMOADMINAPP_EXPORT double SessionIdleMinutes();

// A point stored as "<x>x<y>": split at the first "x", each part a number
// or -1 ("100x" gives 100,-1; "abc" and "" give -1,-1).
QUMOADMINAPP_EXPORT QPoint ParseXPoint(const QString& value);
QUMOADMINAPP_EXPORT QString XPointText(const QPoint& point);

// The user names of key "DKOVerificatieGebruikers" (section "CSQumoAdmin"
// of the settings file): comma-separated, empty when absent.
QUMOADMINAPP_EXPORT QStringList DKOVerificatieGebruikers();
// True for user id 0, else when the name is one of the names (without
// regard to case).
QUMOADMINAPP_EXPORT bool AllowDKOVerificatie(int userID, const QString& userName, const QStringList& names);

// Empties formClass when the screen is not called for: the assignment
// documents without the custom work "Vendal", the seniority per partition
// when it is off, the pupil verification of the arts school unless
// allowDKO answers true, the Azure directories and every class starting
// with "TO365" (exactly) without Office 365 synchronisation. Class names are
// compared without regard to case; an empty class stays empty.
QUMOADMINAPP_EXPORT void FilterMenu(QString& formClass, TMaatwerktype maatwerktype, bool ancienniteitPerPartitie,
                                    bool doOfficeSync, const std::function<bool()>& allowDKO);

} // namespace Adminmainform

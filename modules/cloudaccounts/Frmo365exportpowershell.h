#pragma once
// The changes Graph cannot make: TO365ExportPowerShellForm lists the
// PowerShell commands the server queued for a tenant and writes them into a
// script with the tenant's sign-in lines (O365powershellregels), which
// Windows PowerShell can run; its preference page keeps the path of
// powershell.exe. TO365ImportUsersForm ties existing Office 365 accounts to
// pupils and staff members from a checked semicolon-separated file through
// server job 443.

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;

class TO365ExportPowerShellForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365ExportPowerShellForm)
public:
    explicit TO365ExportPowerShellForm(QWidget* parent = nullptr);
    ~TO365ExportPowerShellForm() override;

    TQumoClientDataSet* CDSScript() const { return FCDSScript; }

    // The path of powershell.exe (the preference page's).
    QString PowershellPad() const { return FPowershellPad; }
    void SetPowershellPad(const QString& path);

    // The actions a user starts (tests drive them).
    void Exporteer();
    void UitvoerenInPowershell();

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void ModeratorFilter();
    void UpdateButtons();
    void KiesBestand();
    void SchrijfScript();

    TQumoClientDataSet* FCDSScript = nullptr;
    TQumoClientDataSet* FCDSWachtwoord = nullptr;
    TDataSource* FTenant = nullptr;
    QLineEdit* FEDScript = nullptr;
    QPushButton* FBExporteer = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QCheckBox* FCBSkipModerator = nullptr;
    QString FPowershellPad;
};

// The preference page "Powershelll pad" of the export.
class TO365ExportpowerShellSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TO365ExportpowerShellSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    QLineEdit* EDPad() const { return FEDPad; }

private:
    QLineEdit* FEDPad = nullptr;
};

class TO365ImportUsersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365ImportUsersForm)
public:
    explicit TO365ImportUsersForm(QWidget* parent = nullptr);
    ~TO365ImportUsersForm() override;

    // Checks the chosen file and hands it to the server (tests drive it).
    void Importeer();
    QStringList Log() const { return FLog; }
    // Where the file choice starts: the program's folder.
    QString StartMap() const { return FStartMap; }

private:
    void UpdateButtons();
    void KiesBestand();
    void Log(const QString& line);
    void ToonLog();

    QLineEdit* FEDBestand = nullptr;
    QPushButton* FBImport = nullptr;
    QPlainTextEdit* FMLog = nullptr;
    QStringList FLog;
    QString FStartMap;
};

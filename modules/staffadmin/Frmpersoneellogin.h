#pragma once
// The login of a staff member, a tab of the staff file: the user name
// (made by the login-name method of the code tables "LOGNM" and "LOGNP"),
// full name, initial password, validity, e-mail and password rules, the
// failed logins; it unlinks the login, resets the failed logins and sets a
// new password. The server keeps the login: the tab reads it through
// DSPPersoneelLoginInfo (never a password) and writes it through the jobs of
// Personeelloginjobs, which check the tab's rights again.

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class TDataSet;
class TQumoClientDataSet;

enum TLoginNameMethod
{
    lnmDefault,
    lnmNone,
    lnmPrefixPersoneelID,
    lnmPrefixPersoneelCode,
    lnmPrefixPersoneelStamboek,
    lnmPrefixPersoneelRR,
    lnmEmail
};

class TPersoneelLoginForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelLoginForm)
public:
    explicit TPersoneelLoginForm(QWidget* parent = nullptr);
    ~TPersoneelLoginForm() override;

    // "&Leegmaken - ontkoppelen": asks, then unlinks; the login is reopened.
    void Ontkoppelen();
    // "Login pogingen resetten".
    void PogingenResetten();
    // "Wachtwoord opnieuw instellen": the framework's dialog.
    void WachtwoordOpnieuw();

    TQumoClientDataSet* CDSLogin() const { return FLogin; }
    QLineEdit* EPaswoord() const { return FPaswoord; }
    QLineEdit* EVerificatie() const { return FVerificatie; }
    QAction* AOntkoppelen() const { return FOntkoppelen; }
    QAction* APogingenReset() const { return FPogingen; }
    QAction* AWachtwoord() const { return FWachtwoord; }
    QListWidget* CLBProfielen() const { return FProfielen; }
    TLoginNameMethod LoginNameMethod() const { return FLoginNameMethod; }
    bool ChangePassword() const { return FChangePassword; }
    void SetChangePassword(bool value) { FChangePassword = value; }

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    // The reports get U_ID, PS_ID and the master's IS_ID.
    void DoOnGetPrintParams(QStringList& params) override;
    // Key "ChangePassword" (older versions: section "PersoneelLogin").
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    // "Overzicht profielen ganse instelling" lists the profiles of the
    // logins of the master's institution; the other reports the login.
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void ReadLoginNameMethod();
    void NewLogin(TDataSet& dataSet);
    void BeforePost(TDataSet& dataSet);
    void Bewaar(TDataSet& dataSet);
    QVariant MasterValue(const char* field) const;
    void UpdateActions();
    void ReadProfielen();
    QVariantList CheckedProfielen() const;

    TQumoClientDataSet* FLogin = nullptr;
    QListWidget* FProfielen = nullptr;
    bool FReadingProfielen = false;
    TDataSource* FDSLogin = nullptr;
    QLineEdit* FPaswoord = nullptr;
    QLineEdit* FVerificatie = nullptr;
    QAction* FOntkoppelen = nullptr;
    QAction* FPogingen = nullptr;
    QAction* FWachtwoord = nullptr;
    bool FChangePassword = false;
    TLoginNameMethod FLoginNameMethod = lnmDefault;
    QString FLoginPrefix;
    bool FResettingPW = false;
    std::unique_ptr<TQumoClientDataSet> FProfielenInstelling;
};

// The preference tab of the login tab: whether a new login must change its
// password at the next login.
class TPersoneelLoginSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TPersoneelLoginSettingsFrame(QWidget* parent = nullptr);
    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    QCheckBox* CBChangePassword() const { return FChangePassword; }

private:
    QCheckBox* FChangePassword = nullptr;
};

#pragma once
// The Office 365 tenants: TAzureActiveDirectoriesForm keeps each tenant's
// application registration, log switch and the mail warning of the
// PowerShell synchronisation, fetches its domains and licences (job 418),
// sends a test mail (job 481) and shows its communication log;
// TO365OverzichtAzureActiveDirectoriesForm lists the tenants for other
// screens, optionally of one application type.
//
// The client secret is typed here and goes to the server once, sealed
// there; the screen shows only whether one is stored. The tokens are the
// server's: the screen shows whether a refresh token is stored and the
// expiry of the tokens.

#include "widgets/Qumodbform.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TO365LogboekFrame;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBgrid;

class TAzureActiveDirectoriesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAzureActiveDirectoriesForm)
public:
    explicit TAzureActiveDirectoriesForm(QWidget* parent = nullptr);
    ~TAzureActiveDirectoriesForm() override;

    TQumoClientDataSet* CDSAzureAD() const { return FCDSAzureAD; }
    TQumoClientDataSet* CDSDomeinen() const { return FCDSDomeinen; }
    TQumoClientDataSet* CDSTokens() const { return FCDSTokens; }
    TQumoClientDataSet* CDSLicenties() const { return FCDSLicenties; }
    TQumoClientDataSet* CDSServicePlans() const { return FCDSServicePlans; }
    TQumoClientDataSet* CDSLog() const { return FCDSLog; }
    TQumoClientDataSet* CDSLogDet() const { return FCDSLogDet; }

    // The actions and fields a user works with (tests drive them).
    void PlakClientSecret();
    void BewaarClientSecret();
    void PlakRefreshToken();
    void DomeinenOphalen();
    void LicentiesOphalen();
    void TestMail();
    void ToevoegenAanLijst();
    void VerwijderenUitLijst();
    // The list of the recipient page shown.
    QListWidget* HuidigeLijst() const;

protected:
    void InitDataModule() override;

private:
    void BuildLayout();
    QWidget* BuildFiche(QWidget* parent);
    QWidget* BuildAppRegistratie(QWidget* parent);
    QWidget* BuildLicenties(QWidget* parent);
    QWidget* BuildPowershell(QWidget* parent);
    QWidget* BuildLogboek(QWidget* parent);
    void CDSAzureADBeforePost(TDataSet& dataSet);
    void CalcFields(TDataSet& dataSet);
    void TenantChanged();
    void UpdateTypeControls();
    void UpdateActions();
    void LoadWaarschuwing();
    void WaarschuwingGewijzigd();
    void OphalenVia(int callKind);
    void ShowLog(bool show);
    int TenantID() const;
    bool HeeftWaarde(const char* field) const;
    bool HeeftSecret() const;
    bool HeeftRefreshToken() const;
    void BewaarGeheim(int soort, const QString& waarde);
    QStringList Domeinen() const;

    TQumoClientDataSet* FCDSAzureAD = nullptr;
    TDataSource* FDSAzureAD = nullptr;
    TQumoClientDataSet* FCDSTokens = nullptr;
    TDataSource* FDSTokens = nullptr;
    TQumoClientDataSet* FCDSDomeinen = nullptr;
    TQumoClientDataSet* FCDSLicenties = nullptr;
    TDataSource* FDSLicenties = nullptr;
    TQumoClientDataSet* FCDSServicePlans = nullptr;
    TQumoClientDataSet* FCDSLog = nullptr;
    TQumoClientDataSet* FCDSLogDet = nullptr;

    TQumoDBgrid* FGRTenants = nullptr;
    QTabWidget* FPCFiche = nullptr;
    QWidget* FTSLogboek = nullptr;
    TO365LogboekFrame* FLogboek = nullptr;
    QTabWidget* FPCAppRegistratie = nullptr;
    QWidget* FTSRefreshToken = nullptr;
    QWidget* FTSAccessToken = nullptr;
    QWidget* FTSScopes = nullptr;
    QWidget* FTSClientAccessToken = nullptr;
    QWidget* FSecretPanel = nullptr;
    QLineEdit* FEClientSecret = nullptr;
    QLabel* FLRefreshToken = nullptr;
    QLabel* FLLogTot = nullptr;
    QWidget* FELogTot = nullptr;
    QLineEdit* FEAfzender = nullptr;
    QLineEdit* FEAdres = nullptr;
    QTabWidget* FPCOntvangers = nullptr;
    QListWidget* FLBTo = nullptr;
    QListWidget* FLBCC = nullptr;
    QListWidget* FLBBCC = nullptr;

    QAction* FAPlakSecret = nullptr;
    QAction* FABewaarSecret = nullptr;
    QAction* FAPlakRefresh = nullptr;
    QAction* FADomeinen = nullptr;
    QAction* FALicenties = nullptr;
    QAction* FATestMail = nullptr;
    QAction* FAToevoegen = nullptr;
    QAction* FAVerwijderen = nullptr;

    bool FLoading = false;
    bool FTokensWissen = false;
};

// The tenants, read-only; AppTypeSV keeps only those of one application type.
class TO365OverzichtAzureActiveDirectoriesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365OverzichtAzureActiveDirectoriesForm)
public:
    explicit TO365OverzichtAzureActiveDirectoriesForm(QWidget* parent = nullptr);
    ~TO365OverzichtAzureActiveDirectoriesForm() override;

    int AppTypeSV() const { return FAppType; }
    void SetAppTypeSV(int value);
    TQumoClientDataSet* CDSAzureAD() const { return FCDSAzureAD; }

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FCDSAzureAD = nullptr;
    int FAppType = -1;
};

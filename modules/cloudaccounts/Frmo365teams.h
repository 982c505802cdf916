#pragma once
// The Office 365 teams the server keeps, per tenant and per institution, of
// one school year: the list with its state filter, the single-team Graph
// calls of job 465 with their enabling (create, fetch, delete, archive,
// teachers and pupils), the team's information in the tenant and its
// members there, and the school-side members with adding (seven lists) and
// removing one through job 464. New teams are entered on the institution's
// screen only.

#include "widgets/Qumodbform.h"

#include <memory>

class QCheckBox;
class QFormLayout;
class QJsonObject;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QWidget;
class TDataSource;
class TDataSourceWatch;
class TGroupMembersDataSource;
class TMSGraphUsers;
class TO365LogboekFrame;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TTeamLedenLijst;

class TO365TeamsPerTenantForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365TeamsPerTenantForm)
public:
    explicit TO365TeamsPerTenantForm(QWidget* parent = nullptr);
    ~TO365TeamsPerTenantForm() override;

    TQumoClientDataSet* CDSTeams() const { return FCDSTeams; }
    TQumoClientDataSet* CDSDetails() const { return FCDSDetails; }
    TQumoClientDataSet* CDSSchooljaren() const { return FCDSSchooljaren; }
    TQumoClientDataSet* CDSIngVak() const { return FCDSIngVak; }
    // The list of a tab of "Leden toevoegen" (0 .. 6).
    TQumoClientDataSet* CDSSelectie(int tab) const;
    TO365LogboekFrame* Logboek() const { return FLogboek; }
    // The teachers and the pupils Graph answered, and the rows their
    // search lets through.
    int AantalLeerkrachten() const;
    int ZichtbareLeerkrachten() const;
    int AantalLeerlingen() const;
    int ZichtbareLeerlingen() const;
    // The data source the members' grid of a page shows (teachers or pupils).
    TGroupMembersDataSource* LedenBron(bool leerkrachten) const;

    // Job 465 with the call kind for the current team.
    void TeamCall(int call, bool meldSucces, bool heropen);
    void LidToevoegen();
    void LidVerwijderen();
    void OpenTeams();

    // What the tenant's and the institution's screens share the rest of.
    struct TVariant
    {
        const char* Provider;
        const char* Caption;
        const char* TabCaption;
        const char* DefaultMaster;
        bool Instelling;
    };

protected:
    TO365TeamsPerTenantForm(const TVariant& variant, QWidget* parent);

    virtual bool CanInsertTeam() const;
    void DoSetMasterBrowser(TDataSource* master) override;
    virtual int GetISID() const;
    virtual QString BrowserField() const;

    // Follows the master's data source that holds `field` (AAD_ID or IS_ID).
    void KoppelMaster(TDataSource* master, const QString& field);
    TDataSource* MasterBron() const { return FMaster; }

private:
    void Build();
    QWidget* BuildTeamPage();
    QWidget* BuildLedenPage(bool leerkrachten);
    QWidget* BuildQumoLedenPage();
    void MasterEvent();
    void SchooljaarChange();
    void TeamChange();
    void PaginaChange();
    void LedenTabChange();
    void FilterSelectie();
    void ZetLesverdelingFilter();
    void SluitSelecties();
    void UpdateButtons();
    void ToonInformatie(const QJsonObject& team);
    void WisInformatie();
    void LeesLeden(TTeamLedenLijst& lijst, const QString& answer);
    void WisLeden();
    int GekozenSchooljaar() const;
    qint64 MasterAADID() const;
    bool NieuweTeamInterface() const;
    void NewTeam(TDataSet& dataSet);
    void CheckTeam(TDataSet& dataSet);

    TVariant FVariant;
    std::unique_ptr<TTeamLedenLijst> FLeerkrachten;
    std::unique_ptr<TTeamLedenLijst> FLeerlingen;
    std::unique_ptr<TDataSourceWatch> FMasterWatch;
    TDataSource* FMaster = nullptr;
    QString FMasterField;
    QVariant FVorigeMaster;
    bool FBezig = false;

    TQumoClientDataSet* FCDSTeams = nullptr;
    TQumoClientDataSet* FCDSDetails = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSSJTeam = nullptr;
    TQumoClientDataSet* FCDSIngVak = nullptr;
    QList<TQumoClientDataSet*> FCDSSelecties;
    TDataSource* FDSTeams = nullptr;

    QLabel* FLBMaster = nullptr;
    TQumoLookupEdit* FLUSchooljaar = nullptr;
    QComboBox* FCBStatus = nullptr;
    QTabWidget* FPages = nullptr;
    QTabWidget* FQumoLeden = nullptr;
    QTabWidget* FLedenTabs = nullptr;
    QLineEdit* FEDFilter = nullptr;
    TO365LogboekFrame* FLogboek = nullptr;
    QFormLayout* FInfo = nullptr;
    QLabel* FLBNickname = nullptr;
    QLabel* FLBDisplayname = nullptr;
    QLabel* FLBExternalID = nullptr;
    QCheckBox* FCBGearchiveerd = nullptr;
    QPushButton* FBMaak = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBVerwijderen = nullptr;
    QPushButton* FBArchiveren = nullptr;
    QPushButton* FBDearchiveren = nullptr;
    QPushButton* FBToonLeerkrachten = nullptr;
    QPushButton* FBSyncLeerkrachten = nullptr;
    QPushButton* FBToonLeerlingen = nullptr;
    QPushButton* FBSyncLeerlingen = nullptr;
    QPushButton* FBLidVerwijderen = nullptr;
    QPushButton* FBLidToevoegen = nullptr;
};

class TO365TeamsPerInstellingForm : public TO365TeamsPerTenantForm
{
    QUMO_FORM_CLASS(TO365TeamsPerInstellingForm)
public:
    explicit TO365TeamsPerInstellingForm(QWidget* parent = nullptr);

protected:
    bool CanInsertTeam() const override;
    void DoSetMasterBrowser(TDataSource* master) override;
    int GetISID() const override;
    QString BrowserField() const override;
};

#pragma once
// The Office 365 accounts of the pupils and staff of one tenant.
// The Graph calls of job 419 act on the current account (fetch, create or
// update, delete, password reset, block, activate, groups, licences); the
// screen also shows its default password, sets the alternative user name and
// shows its log and its login sheet.

#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QWidget;
class TDataSource;
class TMSGraphGroups;
class TO365LogboekFrame;
class TQumoClientDataSet;
class TQumoDBEdit;
class TUserMemberShipDataSource;

// The domain an item of the domain filter stands for.
class TDomainFilterObject
{
public:
    explicit TDomainFilterObject(int domainID) : FDomainID(domainID) {}
    int DomainID() const { return FDomainID; }

private:
    int FDomainID;
};

class TO365OverzichtUserForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365OverzichtUserForm)
public:
    explicit TO365OverzichtUserForm(QWidget* parent = nullptr);
    ~TO365OverzichtUserForm() override;

    TQumoClientDataSet* CDSUsers() const { return FCDSUsers; }
    TQumoClientDataSet* CDSDomeinen() const { return FCDSDomeinen; }
    TO365LogboekFrame* Logboek() const { return FLogboek; }
    const TMSGraphGroups& Groepen() const { return *FGroepen; }
    QStringList Licenties() const;
    // The default password of the current account ("" without a user id).
    QString StandaardPaswoord() const;

    // Job 419 with the call kind on the current account.
    void UserCall(int call);
    void ToonStandaardPaswoord();
    void AlternatieveNaam();
    void Kopieer(int wat);
    void Refresh();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool AllowsPrint() const override;

private:
    void Build();
    void UpdateButtons();
    void WisPaginas();
    void ToonGebruiker(const QJsonObject& user);
    void VulLicenties(const QStringList& plannen);
    void VulDomeinen();
    void Filteren();
    void PaginaChange();
    QString Gebruikersnaam() const;

    TQumoClientDataSet* FCDSUsers = nullptr;
    TQumoClientDataSet* FCDSDomeinen = nullptr;
    TDataSource* FDSUsers = nullptr;
    std::unique_ptr<TMSGraphGroups> FGroepen;
    TUserMemberShipDataSource* FGroepenBron = nullptr;
    std::vector<std::unique_ptr<TDomainFilterObject>> FDomeinen;
    bool FVernieuwen = false;

    QComboBox* FCBStatus = nullptr;
    QComboBox* FCBType = nullptr;
    QComboBox* FCBDomein = nullptr;
    QList<QPushButton*> FKnoppen;
    QPushButton* FBAlternatief = nullptr;
    QPushButton* FBPaswoord = nullptr;
    QToolButton* FBKopieer = nullptr;
    QTabWidget* FPages = nullptr;
    QLabel* FLNickname = nullptr;
    QLabel* FLPrincipal = nullptr;
    QLabel* FLWeergavenaam = nullptr;
    QLabel* FLID = nullptr;
    QWidget* FAlternatief = nullptr;
    TQumoDBEdit* FEDAlternatief = nullptr;
    QLabel* FLAlternatiefDomein = nullptr;
    QCheckBox* FCBGeblokkeerd = nullptr;
    QTableWidget* FGRLicenties = nullptr;
    TO365LogboekFrame* FLogboek = nullptr;
};

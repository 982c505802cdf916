#pragma once
// The Office 365 groups the server keeps, per institution and per tenant:
// the list with its state and kind filter, the group's information in the
// tenant, the single-group Graph calls of job 420 with their enabling, and
// the school-side members with the removal of one through job 464.

#include "widgets/Qumodbform.h"

#include <memory>

class QCheckBox;
class QJsonObject;
class QComboBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class TGroupMembersDataSource;
class TO365LogboekFrame;
class TMSGraphUsers;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;

class TO365GroepenPerInstellingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365GroepenPerInstellingForm)
public:
    explicit TO365GroepenPerInstellingForm(QWidget* parent = nullptr);
    ~TO365GroepenPerInstellingForm() override;

    TQumoClientDataSet* CDSGroepen() const { return FCDSGroepen; }
    TQumoClientDataSet* CDSDetails() const { return FCDSDetails; }
    TQumoClientDataSet* CDSOuders() const { return FCDSOuders; }
    TO365LogboekFrame* Logboek() const { return FLogboek; }
    // The members Graph listed for the current group, and the rows the
    // member search lets through.
    const TMSGraphUsers& Leden() const { return *FLeden; }
    int ZichtbareLeden() const;

    // A group has an object in the tenant once it was created.
    bool HeeftOfficeObject() const;
    // Job 420 with the call kind; answers the result of the server.
    void GroepCall(int call, bool meldSucces, bool heropen);
    void VerwijderLid();

    // What differs between the institution's and the tenant's screen.
    struct TVariant
    {
        const char* Provider;
        const char* MasterField;
        const char* Caption;
        const char* TabCaption;
        const char* DefaultMaster;
        // The tenant's screen prints every parents' group of the tenant too.
        bool Tenant;
    };

protected:
    TO365GroepenPerInstellingForm(const TVariant& variant, QWidget* parent);
    void DoSetMasterBrowser(TDataSource* master) override;
    bool AllowsPrint() const override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void Build();
    void ToonInformatie(const QJsonObject& groep);
    void WisInformatie();
    void UpdateButtons();
    void LeesLeden(const QJsonObject& answer);
    void WisLeden();
    void UpdateAantal();
    void PaginaChange();
    bool IsDistributielijst() const;
    bool BeforePrint(const QString& reportName);

    TVariant FVariant;
    std::unique_ptr<TMSGraphUsers> FLeden;
    TGroupMembersDataSource* FLedenBron = nullptr;
    QSortFilterProxyModel* FLedenFilter = nullptr;
    QLineEdit* FEDZoekLid = nullptr;
    QLabel* FLBAantal = nullptr;
    bool FBezig = false;
    TQumoClientDataSet* FCDSGroepen = nullptr;
    TQumoClientDataSet* FCDSDetails = nullptr;
    TQumoClientDataSet* FCDSOuders = nullptr;
    TDataSource* FMaster = nullptr;
    QTabWidget* FPages = nullptr;
    TO365LogboekFrame* FLogboek = nullptr;
    QComboBox* FCBStatus = nullptr;
    QComboBox* FCBTypeGroep = nullptr;
    QLabel* FNickname = nullptr;
    QLabel* FDisplayname = nullptr;
    QLabel* FMail = nullptr;
    QCheckBox* FMailEnabled = nullptr;
    QLabel* FVisibility = nullptr;
    QLabel* FGroupTypes = nullptr;
    QPushButton* FBMaak = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBVerwijderen = nullptr;
    QPushButton* FBToonLeden = nullptr;
    QPushButton* FBSynchroniseer = nullptr;
    QPushButton* FBVerwijderLid = nullptr;
};

class TO365GroepenPerTenantForm : public TO365GroepenPerInstellingForm
{
    QUMO_FORM_CLASS(TO365GroepenPerTenantForm)
public:
    explicit TO365GroepenPerTenantForm(QWidget* parent = nullptr);
};

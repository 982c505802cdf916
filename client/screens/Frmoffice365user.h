#pragma once
// The Office 365 account of one pupil or staff member, as a tab of the
// person's file: the communication entity of the person's institution, the
// account's names, its groups, its licence and active services, and the log
// of every Graph call made for it. The screen changes nothing in the tenant
// itself: each change is one run of server job 419 (one call kind), whose
// result is a message for the user (kind 0) or Graph's JSON answer (kind 1).
//
// The screen is abstract. A derived screen names the providers of the
// entity and the person, says which accounts it shows (InitOfficeIDType)
// and links the person in its master-browser hook:
//
//     class TLLOffice365Form : public TOffice365UserForm
//     {
//         QUMO_FORM_CLASS(TLLOffice365Form)
//     public:
//         explicit TLLOffice365Form(QWidget* parent = nullptr)
//             : TOffice365UserForm(parent, "DSPO365SelectOCEFromISLL", "DSPO365SelectLLData") {}
//     protected:
//         void InitOfficeIDType() override { SetOfficeIDType(TOfficeIDType::oIDLeerling, 1); }
//         void DoSetMasterBrowser(TDataSource* master) override
//         {
//             TOffice365UserForm::DoSetMasterBrowser(master);
//             LinkPersoon(master, "LL_ID");
//         }
//     };
//
// Pages show their data when they are shown: the first visit of
// "Gebruiker", "Groepen" and "Licentie" for a person fetches from the
// tenant without a success message; "Logboek" reads the log every time.
// All variants share the rights key TOffice365UserForm, which the server
// checks again for every changing call.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QAbstractTableModel>
#include <QtGlobal>
#include <QString>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QShowEvent;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TJsonViewerFrame;
class TMSGraphGroups;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBCheckFlags;
class TQumoDBEdit;
class TQumoDBgrid;
struct TJobResult;
enum class TMSGraphCalltype : quint8;
enum class TOfficeIDType : quint8;

// Which automatic fetch a Graph call stands for.
enum class TAutoGetDataTypes
{
    agUser,
    agGroepen,
    agLicentie,
    agLogboek,
    agPaswoord,
    agEnableDisableAccount
};
inline constexpr int AutoGetDataTypesCount = 6;

// The groups of an account as a grid: "Groep" (the display name) and
// "Office Guid" (the object id); nothing can be edited. The list is not
// owned; Refresh after it changed.
class BASESCREENS_EXPORT TUserMemberShipDataSource : public QAbstractTableModel
{
public:
    explicit TUserMemberShipDataSource(TMSGraphGroups* groups, QObject* parent = nullptr);
    ~TUserMemberShipDataSource() override;

    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TMSGraphGroups* FGroups;
};

class BASESCREENS_EXPORT TOffice365UserForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOffice365UserForm)
public:
    ~TOffice365UserForm() override;

    // The report of the screen; its template depends on the account's kind.
    static QString ReportName();

    // Whether the page "Beheerder" (linking an existing account) is shown.
    virtual bool ShowBeheerder() const { return false; }

    TOfficeIDType OfficeIDType() const { return FOfficeIDType; }
    int CheckCreateUsersFlag() const { return FCheckCreateUsersFlag; }

    TQumoClientDataSet* CDSCommunicatieentiteit() const { return FCDSCommunicatieentiteit; }
    TQumoClientDataSet* CDSPersoon() const { return FCDSPersoon; }
    TQumoClientDataSet* CDSOfficeID() const { return FCDSOfficeID; }
    TQumoClientDataSet* CDSO365Log() const { return FCDSO365Log; }
    TQumoClientDataSet* CDSLogDet() const { return FCDSLogDet; }
    TQumoClientDataSet* CDSLicentieProfiel() const { return FCDSLicentieProfiel; }
    TMSGraphGroups& MembershipGroups() const { return *FMembershipGroups; }

    // Whether the next fetch of the kind is an automatic one.
    bool AutoGetDataArmed(TAutoGetDataTypes kind) const { return FAutoGetData[static_cast<int>(kind)]; }
    // Whether the person has an account in the tenant: a row whose state is
    // one of CreatedStatus.
    bool AccountExists() const;
    // The default password of the person's account (empty without user id).
    QString DefaultPassword() const;

protected:
    // entityProvider and personProvider: the providers of the communication
    // entity (parameter IS_ID) and of the person.
    TOffice365UserForm(QWidget* parent, const char* entityProvider, const char* personProvider);

    // Sets the kind of accounts and the bit of OCE_FLAGS that allows making
    // them (SetOfficeIDType).
    virtual void InitOfficeIDType() = 0;
    void SetOfficeIDType(TOfficeIDType type, int checkCreateUsersFlag);

    // Links the entity to the master's IS_ID; a derived screen then links
    // the person with LinkPersoon.
    void DoSetMasterBrowser(TDataSource* master) override;
    // Makes the master's data source with the field the master of the
    // person; raises "Interne fout: veld %s niet gevonden" without one.
    void LinkPersoon(TDataSource* master, const QString& fieldName);

    void DoAfterCreateFormEvent() override;
    void showEvent(QShowEvent* event) override;

    QString GetReportFileName(const QString& reportName) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

    // The layout's controls, for derived screens and tests.
    QTabWidget* PCOffice() const { return FPCOffice; }

    // Set by InitOfficeIDType (OIDNone until then).
    TOfficeIDType FOfficeIDType;
    int FCheckCreateUsersFlag = 0;

private:
    void BuildLayout();
    QWidget* BuildGebruikerPage();
    QWidget* BuildGroepenPage();
    QWidget* BuildLicentiePage();
    QWidget* BuildLogboekPage();
    QWidget* BuildBeheerderPage();
    QToolButton* AddKnop(QWidget* parent, const char* action, const QString& caption, const char* button);

    // --- the data
    void OpenEntiteit();
    void FillPatternLabels();
    void ReopenPersoon();
    void OpenPersoon();
    void CDSOfficeIDAfterOpen();
    void CDSOfficeIDBeforePost(TDataSet& dataSet);
    void FollowAlternatief();
    void ShowPage();
    void ShowLicentieProfielen();
    void ShowLogDetails(bool show);
    void ArrangeLogColumns();
    void CalcLogFields(TDataSet& dataSet);

    // --- Graph calls and their results
    void DoGraphCall(TMSGraphCalltype kind, TAutoGetDataTypes fetch);
    void ProcessLicenseResult(TMSGraphCalltype kind, const TJobResult& result, bool quiet);
    void ProcessUserResult(TMSGraphCalltype kind, const TJobResult& result, bool quiet);
    void ProcessMembershipResult(TMSGraphCalltype kind, const TJobResult& result, bool quiet);
    void ProcessBlockResult(TMSGraphCalltype kind, const TJobResult& result);
    void ProcessGeneralResult(TMSGraphCalltype kind, const TJobResult& result);
    void ShowSuccess(TMSGraphCalltype kind);
    void ClearAccountLabels();
    void ClearLicentie();

    // --- actions
    void BActionClick(const QString& buttonName);
    void UpdateActions();
    bool MayChange() const;
    void DeleteUser();
    void ToonPaswoord();
    void AlternatieveGebruikersnaam();
    void KoppelGebruiker();
    void CopyToClipboard(bool userName, bool password);
    // The default password after the warning about a shipped prefix.
    QString DefaultPasswordWarned() const;
    void SearchGroups(const QString& text);

    int OffFlags() const;
    int OceFlags() const;
    qint64 PersoonID() const;
    // The name of the database the screen works on (its log rows carry it).
    QString DatabaseName() const;

    TQumoClientDataSet* FCDSCommunicatieentiteit = nullptr;
    TQumoClientDataSet* FCDSPersoon = nullptr;
    TQumoClientDataSet* FCDSOfficeID = nullptr;
    TQumoClientDataSet* FCDSO365Log = nullptr;
    TQumoClientDataSet* FCDSLogDet = nullptr;
    TQumoClientDataSet* FCDSLicentieProfiel = nullptr;
    TDataSource* FDSCommunicatieentiteit = nullptr;
    TDataSource* FDSPersoon = nullptr;
    TDataSource* FDSOfficeID = nullptr;
    TDataSource* FDSO365Log = nullptr;
    TDataSource* FFOCEDS = nullptr;
    TDataSource* FPersoonDS = nullptr;

    std::array<bool, AutoGetDataTypesCount> FAutoGetData{};
    qint64 FPreviousPersoonID = -1;
    std::unique_ptr<TMSGraphGroups> FMembershipGroups;
    TUserMemberShipDataSource* FUMDS = nullptr;
    QSortFilterProxyModel* FGroepenFilter = nullptr;
    // A change of the alternative user name reached the server: the account
    // is updated once the post is over.
    bool FUpdateAfterApply = false;
    bool FLogArranged = false;

    QLabel* FLBNaam = nullptr;
    QLabel* FLBDomein = nullptr;
    QLabel* FLBOpbouwGebruikersnaam = nullptr;
    QLabel* FLBOpbouwWeergavenaam = nullptr;
    QLabel* FLBFullName = nullptr;
    QTabWidget* FPCOffice = nullptr;
    QWidget* FTSGebruiker = nullptr;
    QWidget* FTSGroepen = nullptr;
    QWidget* FTSLicentie = nullptr;
    QWidget* FTSLogboek = nullptr;
    QWidget* FTSBeheerder = nullptr;
    QTabWidget* FPCLogboek = nullptr;
    QWidget* FTSOverzicht = nullptr;
    QWidget* FTSDetails = nullptr;
    QLabel* FLBNickname = nullptr;
    QLabel* FLBGebruikersnaam = nullptr;
    QLabel* FLBWeergavenaam = nullptr;
    QLabel* FLBID = nullptr;
    TQumoDBCheckFlags* FCBGeblokkeerd = nullptr;
    QWidget* FPAlternatief = nullptr;
    TQumoDBEdit* FEDAlternatief = nullptr;
    QLabel* FLBAlternatiefDomein = nullptr;
    QLineEdit* FEDZoeken = nullptr;
    QTableView* FGRGroepen = nullptr;
    TQumoCustomLookupEdit* FLELicentieProfiel = nullptr;
    QTableWidget* FGRLicentie = nullptr;
    TQumoDBgrid* FDBGLog = nullptr;
    TJsonViewerFrame* FFraRequest = nullptr;
    TJsonViewerFrame* FFraResponse = nullptr;
    QLineEdit* FEDKoppelMail = nullptr;
    QMenu* FCopyMenu = nullptr;
    QAction* FCopyUser = nullptr;
    QAction* FCopyPassword = nullptr;
    QAction* FCopyBoth = nullptr;
    QList<QAction*> FActions;
};

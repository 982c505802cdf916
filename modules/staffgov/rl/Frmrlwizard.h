#pragma once
// The RL wizard ("Zerozu|Nieuwe RL aanmaken"): makes one RL document of a
// staff member. The user picks the validity date, the RL type, the
// institution, its main structure, the staff member, the contact person
// and the signatory and fills in the type's page; the server job of the
// type builds the document from the school's data. With preparing on the
// new document is first shown as a PDF (TRLPreviewDlg) and kept only when
// accepted. Openers set the published properties by name (Rllink.h); the
// screen takes them as dynamic properties:
//
//     form->setProperty("TypeRL", 2);
//     form->setProperty("PSID", psID);

#include "Psdocsignparent.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

class QCheckBox;
class QEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TRLWizardForm : public TQumoDBForm, public TPsDocSignParent
{
    QUMO_FORM_CLASS(TRLWizardForm)

public:
    explicit TRLWizardForm(QWidget* parent = nullptr);
    ~TRLWizardForm() override;

    // The RL types of the type box, in its order.
    static const QList<int>& OfferedTypes();
    // The earliest validity date of an RL 11 (set when the module loads).
    static QDate& EarliestRL11();

    int TypeRL() const;
    void SetTypeRL(int value);
    int ISID() const { return FISID; }
    void SetISID(int value);
    int PSID() const { return FPSID; }
    void SetPSID(int value);
    int HSID() const { return FHSID; }
    void SetHSID(int value);
    int CPID() const { return FCPID; }
    void SetCPID(int value);
    int VIID() const { return FVIID; }
    void SetVIID(int value);
    QDate DatumGeldigHeid() const { return FUserDate; }
    void SetDatumGeldigHeid(const QDate& value) { FUserDate = value; }
    int RLId() const { return FRLID; }

    bool DisableIS() const { return FDisableIS; }
    bool DisablePS() const { return FDisablePS; }
    bool DisableHS() const { return FDisableHS; }
    bool DisableCP() const { return FDisableCP; }
    // A main structure or contact person handed in stays open to change.
    void SetDisableHS(bool value);
    void SetDisableCP(bool value);

    // The kept settings.
    bool UseStandardValues() const { return FUSV; }
    void SetUseStandardValues(bool value) { FUSV = value; }
    bool LastAsStandardValue() const { return FLSV; }
    void SetLastAsStandardValue(bool value) { FLSV = value; }
    bool PrintAfterCreate() const { return FPAC; }
    void SetPrintAfterCreate(bool value) { FPAC = value; }
    bool SignAfterCreate() const { return FSAC; }
    void SetSignAfterCreate(bool value) { FSAC = value; }
    bool DisablePrepare() const { return FDP; }
    void SetDisablePrepare(bool value);
    int DefaultISID() const { return FDefaultISID; }
    void SetDefaultISID(int value) { FDefaultISID = value; }
    int DefaultHSID() const { return FDefaultHSID; }
    void SetDefaultHSID(int value) { FDefaultHSID = value; }
    int DefaultCPID() const { return FDefaultCPID; }
    void SetDefaultCPID(int value) { FDefaultCPID = value; }
    int DefaultVIID() const { return FDefaultVIID; }
    void SetDefaultVIID(int value) { FDefaultVIID = value; }

    // The lists the settings page chooses its standard values from.
    TQumoClientDataSet* CDSInstelling() const { return FInstelling; }
    TQumoClientDataSet* CDSPersoneelsLid() const { return FPersoneelsLid; }
    TQumoClientDataSet* CDSHoofdStructuur() const { return FHoofdStructuur; }
    TQumoClientDataSet* CDSContactPersoon() const { return FContactPersoon; }
    TQumoClientDataSet* CDSGevolmachtigde() const { return FGevolmachtigde; }

    // Raised after each RL made.
    std::function<void(TRLWizardForm& sender)> OnNewRL;

    // Whether the create button may be pressed (the enabling rules).
    bool CanCreate() const;
    // The job data of the RL the screen would make now (the new RL id
    // given): the create steps 4 use it.
    QVariantList BuildJobData(int rlID) const;

    // --- digital signing (the new RL opened in CDSShowRL)
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override { return FRLID; }
    TField* GetInstellingIDField() override;
    int GetStafPsID() override { return FVIPSID; }

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    void DoAfterCreateFormEvent() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void SilenceData() override;
    bool event(QEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildPage(int typeRL);
    void OpenInstellingen();
    int InstellingHoofd(int id) const;
    void ReloadAfterInstelling();
    void ReloadHoofdStructuur();
    void ReloadPersoneel();
    void ReloadContactPersoon();
    void ReloadGevolmachtigde();
    void ReloadDO();
    void InstellingChanged();
    void HoofdStructuurChanged();
    void PersoneelChanged();
    void ContactPersoonChanged();
    void GevolmachtigdeChanged();
    void DOChanged();
    void TypeChanged();
    void GeldigheidChanged();
    void SetGeldigheid(const QDate& date);
    void BerekenPlageUren();
    void EnablePlage();
    void UpdateCreate();
    void Create();
    bool TypeCheck(int type) const;
    QString HoofdStructuurCode() const;
    bool ContainsID(TQumoClientDataSet* dataSet, const QString& field, int id) const;
    int ChooseIn(TQumoClientDataSet* dataSet, const QString& field, int chosen, int standard, bool fixed,
                 const QString& error);

    int FISID = -1;
    int FHSID = -1;
    int FPSID = -1;
    int FCPID = -1;
    int FVIID = -1;
    int FVIPSID = -1;
    QString FVINaam;
    QString FVIVoornaam;
    int FDOID = -1;
    int FDOCode = -1;
    QDate FDODate;
    int FOntSlagID = -1;
    int FVAABID = -1;
    int FRLID = -1;
    QString FRLStatus;
    QDate FUserDate;
    int FPendingType = -1;
    bool FDisableIS = false;
    bool FDisablePS = false;
    bool FDisableHS = false;
    bool FDisableCP = false;
    int FDefaultISID = -1;
    int FDefaultHSID = -1;
    int FDefaultCPID = -1;
    int FDefaultVIID = -1;
    bool FUSV = false;
    bool FLSV = true;
    bool FPAC = false;
    bool FSAC = false;
    bool FDP = false;
    bool FignoreDateChange = false;
    bool FLoading = false;
    bool FOpened = false;

    TQumoClientDataSet* FInstelling = nullptr;
    TQumoClientDataSet* FHoofdStructuur = nullptr;
    TQumoClientDataSet* FPersoneelsLid = nullptr;
    TQumoClientDataSet* FContactPersoon = nullptr;
    TQumoClientDataSet* FGevolmachtigde = nullptr;
    TQumoClientDataSet* FSelectDO = nullptr;
    TQumoParamClientDataset* FOntslagCode = nullptr;
    TQumoParamClientDataset* FVAAB = nullptr;
    TQumoParamClientDataset* FHoofCodes = nullptr;
    TQumoClientDataSet* FRLDetail = nullptr;
    TQumoClientDataSet* FPlageUren = nullptr;
    TQumoClientDataSet* FLatereRL1s = nullptr;
    TQumoClientDataSet* FRecentOpdracht = nullptr;
    TQumoClientDataSet* FDOBijOpdracht = nullptr;
    TQumoClientDataSet* FShowRL = nullptr;

    TQumoDBDateEdit* FDEGeldigheid = nullptr;
    QComboBox* FCBTypeRL = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEHoofdStructuur = nullptr;
    TQumoLookupEdit* FLEPersoneel = nullptr;
    QLabel* FLBPersoneel = nullptr;
    TQumoLookupEdit* FLEContactPersoon = nullptr;
    TQumoLookupEdit* FLEGevolmachtigde = nullptr;
    QStackedWidget* FPages = nullptr;
    QCheckBox* FCBMailen = nullptr;
    QRadioButton* FRBNieuweDO = nullptr;
    QRadioButton* FRBAanvullingDO = nullptr;
    TQumoLookupEdit* FLEDO = nullptr;
    QLabel* FLBDO = nullptr;
    TQumoLookupEdit* FLEOntslagCode = nullptr;
    QCheckBox* FCBOpdrachtenAfbreken = nullptr;
    QCheckBox* FCBDienstverbandAfbreken = nullptr;
    QRadioButton* FRBCumul = nullptr;
    QRadioButton* FRBStopzettingCumul = nullptr;
    QRadioButton* FRBMeldingPlage = nullptr;
    QRadioButton* FRBAnnulatiePlage = nullptr;
    QComboBox* FCBPlageUren = nullptr;
    QPushButton* FBBerekenPlageUren = nullptr;
    QRadioButton* FRBIndienst = nullptr;
    QRadioButton* FRBAnnulatieIndienst = nullptr;
    QRadioButton* FRBUitdienst = nullptr;
    TQumoDBDateEdit* FDEUitDienst = nullptr;
    QLineEdit* FEDBedrag = nullptr;
    QCheckBox* FCBVoordelenAfbreken = nullptr;
    QPushButton* FBCreate = nullptr;
};

#pragma once
// The two dialogs "Dienstonderbrekingen verlengen" that extend a staff
// member's service interruption to a later end date through server job 83,
// together with the replacement assignments the user ticks, and that can
// make the RL documents reporting the extension: an RL 1 (job 31) for an
// assignment-bound interruption and for every replacing staff member, an
// RL 2 (job 32) for the other interruptions.
//
// TDOVerlengenForm works for the one institution the user picks and
// remembers its RL choices (settings section "Defaults");
// TDOVerlengenAlleInstellingenForm works for every institution of the
// member's assignments, with the RL details chosen per institution row.
//
// The service-interruption tab makes them, hands them its values
// (SetOpenValues) and shows them modally. The job goes from none (-1) to
// prepared (rows shown) to executed (the dialog closes); a second prepare
// cleans the job first, and every close cleans it.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QSet>
#include <QVariantList>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDOVerlengenBaseForm : public TQumoDBForm
{
public:
    // What the opener knows: the interruption (-1 none), its official
    // code, its RL type (1 assignment-bound, 2 other), the staff member,
    // the end date the extension starts from and, when the last extension
    // is redone, the new end date it had (else null).
    struct TOpenValues
    {
        int DOID = -1;
        int DOCode = -1;
        int DOType = -1;
        int PSID = -1;
        QDate OldDate;
        QDate NewDate;
    };
    void SetOpenValues(const TOpenValues& values);

    int JobID() const { return FJobID; }
    bool Prepared() const { return FPrepared; }
    TQumoClientDataSet* CDSDOVerlengen() const { return FRows; }
    QPushButton* BUitvoeren() const { return FBUitvoeren; }
    QPushButton* BAnnuleren() const { return FBAnnuleren; }
    TQumoDBDateEdit* EDEinddatum() const { return FEinddatum; }
    TQumoDBDateEdit* EDGeldigheidsdatum() const { return FGeldigheid; }
    QCheckBox* CBRLsAanmaken() const { return FRLsAanmaken; }
    QString VorigeEinddatumText() const;

    // "&Voorbereiden" until prepared, then "&Verlengen".
    void BUitvoerenClick();
    void BAnnulerenClick();
    virtual bool VoorbereidenEnabled() const = 0;
    virtual bool VerlengenEnabled() const = 0;
    void UpdateButtons();

protected:
    explicit TDOVerlengenBaseForm(QWidget* parent);
    ~TDOVerlengenBaseForm() override;

    // The job data of job 83.
    virtual QVariantList JobData() const = 0;
    virtual void AfterPrepare() = 0;
    virtual void Verlengen() = 0;
    virtual void Opening() = 0;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void Voorbereiden();
    void CleanVerlengJob();
    bool MakeRLs() const;
    bool GeldigheidBinnenVerlenging() const;
    // One RL of a staff member (job 31 for type 1, else job 32).
    void MaakRL(int typeRL, int isID, qint64 hsID, int psID, qint64 cpID, int viPSID, const QString& naam,
                const QString& voornaam);
    // One RL 1 per replacing staff member of the ticked rows (per
    // institution with `perInstelling`); `details` positions the RL
    // details on the row's institution and answers false when it has none.
    void MaakVervangerRLs(bool perInstelling, const std::function<bool(int isID)>& details,
                          const std::function<void(int psID, int isID)>& maak);
    void PostRows();

    int FDOID = -1;
    int FDOCode = -1;
    int FDOTYpe = -1;
    int FPSID = -1;
    QDate FOLDDate;
    QDate FNewDate;
    int FJobID = -1;
    bool FExecuting = false;
    bool FPrepared = false;
    bool FOpened = false;

    TQumoClientDataSet* FRows = nullptr;
    TDataSource* FDSRows = nullptr;
    QLabel* FVorigeEinddatum = nullptr;
    TQumoDBDateEdit* FEinddatum = nullptr;
    TQumoDBDateEdit* FGeldigheid = nullptr;
    QCheckBox* FRLsAanmaken = nullptr;
    QWidget* FRLPanel = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBAnnuleren = nullptr;
};

class TDOVerlengenForm : public TDOVerlengenBaseForm
{
    QUMO_FORM_CLASS(TDOVerlengenForm)
public:
    explicit TDOVerlengenForm(QWidget* parent = nullptr);
    ~TDOVerlengenForm() override;

    TQumoLookupEdit* LUInstelling() const { return FLUInstelling; }
    TQumoLookupEdit* LUHoofdstructuur() const { return FLUHoofdstructuur; }
    TQumoLookupEdit* LUContactpersoon() const { return FLUContactpersoon; }
    TQumoLookupEdit* LUHandtekening() const { return FLUHandtekening; }
    int ISID() const { return FISID; }
    qint64 HSID() const { return FHSID; }
    qint64 CPID() const { return FCPID; }
    qint64 VIID() const { return FVIID; }

    bool VoorbereidenEnabled() const override;
    bool VerlengenEnabled() const override;

protected:
    QVariantList JobData() const override;
    void AfterPrepare() override;
    void Verlengen() override;
    void Opening() override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void InstellingChanged();
    void RLChecked();
    void ReloadRLLookups();
    void HandtekeningChanged();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FHoofdstructuren = nullptr;
    TQumoClientDataSet* FContactpersonen = nullptr;
    TQumoClientDataSet* FHandtekeningen = nullptr;
    QWidget* FTop = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoLookupEdit* FLUHoofdstructuur = nullptr;
    TQumoLookupEdit* FLUContactpersoon = nullptr;
    TQumoLookupEdit* FLUHandtekening = nullptr;

    int FISID = -1;
    qint64 FHSID = -1;
    qint64 FCPID = -1;
    qint64 FVIID = -1;
    int FVIPSID = -1;
    QString FVINaam;
    QString FVIVoornaam;
    int FDefaultISID = -1;
    qint64 FDefaultHSID = -1;
    qint64 FDefaultCPID = -1;
    qint64 FDefaultVIID = -1;
};

class TDOVerlengenAlleInstellingenForm : public TDOVerlengenBaseForm
{
    QUMO_FORM_CLASS(TDOVerlengenAlleInstellingenForm)
public:
    explicit TDOVerlengenAlleInstellingenForm(QWidget* parent = nullptr);
    ~TDOVerlengenAlleInstellingenForm() override;

    TQumoClientDataSet* CDSDOVerlengenIS() const { return FInstellingen; }
    TQumoLookupEdit* LUHoofdstructuur() const { return FLUHoofdstructuur; }
    TQumoLookupEdit* LUContactpersoon() const { return FLUContactpersoon; }
    TQumoLookupEdit* LUHandtekening() const { return FLUHandtekening; }

    bool VoorbereidenEnabled() const override;
    bool VerlengenEnabled() const override;

protected:
    QVariantList JobData() const override;
    void AfterPrepare() override;
    void Verlengen() override;
    void Opening() override;

private:
    void RLChecked();
    void ReloadRLLookups();
    void StoreHandtekening();

    // Always -1: the job works for every institution.
    int FISID = -1;
    TQumoClientDataSet* FInstellingen = nullptr;
    TDataSource* FDSInstellingen = nullptr;
    TQumoClientDataSet* FHoofdstructuren = nullptr;
    TQumoClientDataSet* FContactpersonen = nullptr;
    TQumoClientDataSet* FHandtekeningen = nullptr;
    TQumoLookupEdit* FLUHoofdstructuur = nullptr;
    TQumoLookupEdit* FLUContactpersoon = nullptr;
    TQumoLookupEdit* FLUHandtekening = nullptr;
    int FReloadedISID = -2;
};

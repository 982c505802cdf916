#pragma once
// The identity tab of a staff member's file: names, birth data, gender,
// national and register number, official address, contact data, bank
// account, photo, signature and administrative numbers. Inserting a record
// first runs the new-member dialog; saving a new record can make the first
// service contract in the school of the list it was opened from. After a
// save the screen offers the department's RL documents, or, when the
// database works with the staff platform (PersonaActief), opens the
// platform's notifications of what changed.
//
// The seven settings of the fiche live for the whole module, in the
// settings section "LeerlingFiche".

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include "persona/PersonaTypes.h"

#include <QDate>
#include <QImage>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class TDataSet;
class TField;
class TIndienst;
class TPersoneelFotoManager;
class TPersoneelsLid;
class TQumoClientDataSet;
class TQumoDBEdit;
class TSelectGemeenteFrame;

namespace Frmpersoneelfiche {

// The settings of the fiche (true until the settings file says otherwise).
bool& ToonRijksregisternr();
bool& Controlerijksregisternr();
bool& ToonFoto();
bool& RL9Aanbieden();
bool& OfferRL7();
bool& OfferRL5();
bool& OfferRL14();

inline constexpr const char* SettingsSectionName = "LeerlingFiche";
} // namespace Frmpersoneelfiche

class TPersoneelFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelFicheForm)
public:
    explicit TPersoneelFicheForm(QWidget* parent = nullptr);
    ~TPersoneelFicheForm() override;

    TQumoClientDataSet* CDSPersoneelFiche() const { return FFiche; }
    TQumoClientDataSet* CDSAdres() const { return FAdres; }
    TDataSource* DSPersoneelFiche() const { return FFicheSource; }
    TSettingsFrameClass SettingsFrameClass() const override;

    // The mandate lock of the bank account is lifted.
    bool IbanUnlocked() const { return FIbanUnlocked; }
    // "Wijzig": asks to lift the mandate lock.
    void AIbanExecute();
    // Opens the RL wizard for the document type.
    void OpenRL(int typeRL);
    bool RLAllowed() const;
    // Shows the photo and the national number as the settings say.
    void ShowFoto();
    void UpdateRijksregisterDisplay();
    // Adds or removes the signature.
    void AHandtekeningExecute();
    // Looks for a free staff code (when none is set yet).
    void GenerateCode();
    // Fills a provisional register number from the birth date.
    void GenerateStamboek();

protected:
    void InitDataModule() override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens one staff-platform notification (type and id kind).
    virtual void ShowPersonaMelding(TPersonaMeldingTypes type, TPersonaIDType idType);

private:
    void BuildControls();
    void AttachFieldEvents(TDataSet& dataSet);
    void BeforeInsert();
    void AfterInsert();
    void BeforeEdit();
    void BeforePost();
    void AfterPost();
    void AfterCommit();
    void EmailChanged(TField& field);
    void BankChanged(TField& field);
    void UpdateBankControls();
    void UpdateStamboekColor();
    void UpdateActions();
    void FotoTimer();
    void DownloadFoto();
    void UploadFoto();
    void SelectBIC();
    void BBANToIBAN();
    bool PersonaActief() const;
    // The P_ID of a code of a code table (of a record type when given); -1 when absent.
    qint64 DefaultParmID(const QString& type, const QString& code, const QString& recordType);

    TQumoClientDataSet* FFiche = nullptr;
    TDataSource* FFicheSource = nullptr;
    TQumoClientDataSet* FAdres = nullptr;
    TDataSource* FAdresSource = nullptr;
    TQumoClientDataSet* FFreeStamboek = nullptr;
    TQumoClientDataSet* FCheckCode = nullptr;
    TQumoClientDataSet* FDienstVerband = nullptr;
    TQumoClientDataSet* FMeerdereMandaten = nullptr;
    TQumoClientDataSet* FPersoneelLogin = nullptr;
    TQumoClientDataSet* FNationaliteit = nullptr;
    TSelectGemeenteFrame* FGeboorteGemeente = nullptr;

    std::unique_ptr<TPersoneelsLid> FFillPersoneel;
    bool FFullFill = false;
    std::unique_ptr<TIndienst> FIndienst;
    int RL9ISID = -1;
    bool FWasInsert = false;
    bool FRLAllowed = false;
    bool FDoFormatTel = false;
    bool fFormatting = false;
    bool FCheckingGebDatum = false;
    bool FGezinModified = false;
    bool FAdresModified = false;
    bool FBankModified = false;
    bool gWijzigBankrekening = false;
    bool FPersonaBetalingsGegevensChanged = false;
    bool FPersonaFiscaleToestandChanged = false;
    bool FPersonaMKaartChanged = false;
    bool FPersonaOverlijdensDatumChanged = false;
    bool FIbanUnlocked = false;
    bool FCodeSearching = false;

    TPersoneelFotoManager* FFotoMgr = nullptr;
    QImage FNoFoto;
    QTimer* FFotoTimer = nullptr;

    TQumoDBEdit* FStamboek = nullptr;
    TQumoDBEdit* FRijksregister = nullptr;
    TQumoDBEdit* FBankrekening = nullptr;
    TQumoDBEdit* FBIC = nullptr;
    TQumoDBEdit* FSiskaart = nullptr;
    QToolButton* FBBANButton = nullptr;
    QToolButton* FBICButton = nullptr;
    QPushButton* FWijzigIban = nullptr;
    QLabel* FFoto = nullptr;
    QCheckBox* FHeeftHandtekening = nullptr;
    QAction* FAMail = nullptr;
    QAction* FAMailPrive = nullptr;
    QAction* FAHandtekening = nullptr;
    QAction* FADownloadFoto = nullptr;
    QAction* FAUploadFoto = nullptr;
    QList<QAction*> FRLActions;
};

// The page of the fiche's seven settings.
class TPersoneelFichePrefsFrame : public TFormSettingsFrame
{
public:
    explicit TPersoneelFichePrefsFrame(QWidget* parent = nullptr);
    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

private:
    QList<QCheckBox*> FBoxes;
};

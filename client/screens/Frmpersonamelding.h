#pragma once
// The confirmation of one notification to the government staff platform
// (Persona) about a staff member: the user chooses the institution, the
// staff member who signs, the begin date and whether the notification goes
// out at once, and the application server makes it (server job 507). The
// institution's settings then decide whether its fiche ("Melding Fiche") is
// printed, offered for signing and mailed.
//
//     const int pemID = TPersonaMeldingForm::ShowMeldingForm(this,
//         TPersonaMeldingTypes::UpdateBetalingsGegevens, DSPersoneel, psID, naam, voornaam,
//         psID, TPersonaIDType::Betalingsgegevens);          // -1: cancelled
//
// The same dialog serves a consultation of the platform
// (ShowRaadplegingForm, 0 when confirmed), and CreateHiddenMelding makes a
// notification without showing anything (-1 when the server refused the
// request). Every entry point first checks that the kind of record fits the
// type of notification ("Interne fout: ongeldige PersonaID - meldingtype
// combinatie"). A made notification is announced to the open screens with
// the notify event (type 0) from "TPersonaMeldingForm".

#include "basescreens_export.h"
#include "Qumodocsign.h"
#include "persona/PersonaTypes.h"
#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QDateTime;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TJsonViewerFrame;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoMassMailer;

class BASESCREENS_EXPORT TPersonaMeldingForm : public TQumoDBForm, public IQumoDocSignParent
{
    QUMO_FORM_CLASS(TPersonaMeldingForm)
public:
    explicit TPersonaMeldingForm(QWidget* parent = nullptr);
    ~TPersonaMeldingForm() override;

    // --- the class functions (the dialog lives for one call)
    // The new notification's id; -1 when the user cancels.
    static int ShowMeldingForm(QWidget* aOwner, TPersonaMeldingTypes aMeldingType, int aISID, int aPSID,
                               const QString& PSNaam, const QString& PSVoornaam, qint64 aDataFk,
                               TPersonaIDType aDataType);
    // The institution is the "IS_ID" of the first data source in the chain
    // of aDataSource that has one; -1 when none.
    static int ShowMeldingForm(QWidget* aOwner, TPersonaMeldingTypes aMeldingType, TDataSource* aDataSource,
                               int aPSID, const QString& PSNaam, const QString& PSVoornaam, qint64 aDataFk,
                               TPersonaIDType aDataType);
    // 0 after a confirmed consultation, -1 when cancelled.
    static int ShowRaadplegingForm(QWidget* aOwner, TPersonaMeldingTypes aMeldingType, int aISID, int aPSID,
                                   const QString& PSNaam, const QString& PSVoornaam, qint64 aDataFk,
                                   TPersonaIDType aDataType);
    static int ShowRaadplegingForm(QWidget* aOwner, TPersonaMeldingTypes aMeldingType, TDataSource* aDataSource,
                                   int aPSID, const QString& PSNaam, const QString& PSVoornaam, qint64 aDataFk,
                                   TPersonaIDType aDataType);
    // The new notification's id, or -1 when the server reported request
    // errors; nothing is printed, signed or mailed.
    static int CreateHiddenMelding(QWidget* aOwner, TPersonaMeldingTypes aMeldingType, int aISID, int aPSID,
                                   qint64 aDataFk, TPersonaIDType aDataType, int aHandtekeneingVanPSID);

    // --- properties
    TPersonaMeldingTypes MeldingType() const { return FMeldingType; }
    void SetMeldingTYpe(TPersonaMeldingTypes value);
    int ISID() const { return FISID; }
    void SetISID(int value);
    int PSID() const { return FPSID; }
    void SetPSID(int value) { FPSID = value; }
    qint64 DataFk() const { return FDataFk; }
    void SetDataFk(qint64 value) { FDataFk = value; }
    TPersonaIDType DataType() const { return FDataType; }
    void SetDataType(TPersonaIDType value) { FDataType = value; }
    // The displayed name in "Personeelslid".
    void SetNaamVoornaam(const QString& value);
    bool Raadpleging() const { return FRaadpleging; }
    void SetRaadpleging(bool value);
    bool DisableIS() const { return FDisableIS; }
    void SetDisableIS(bool value) { FDisableIS = value; }
    const QString& Naam() const { return FNaam; }
    const QString& Voornaam() const { return FVoornaam; }
    int NewPemID() const { return FNewPemID; }

    // Chooses the institution after the datasets opened (see the class
    // functions): the staff member's institutions, the caller's one.
    void InitInstelling();

    // --- IQumoDocSignParent
    QString GetDialogClass() override;
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    // The id of the code "PM" + the type number in the document types of
    // signing (code table "DSDT"); -1 when it has none.
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    bool GetNeedNewPreviewOnTemplateSwitch() override;
    void SetCurrentDSDID(int id) override;
    void SetDocSignTemplateId(int id) override;
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;

    // --- the controls and datasets
    QStackedWidget* pcDetails() const { return FPcDetails; }
    TQumoCustomLookupEdit* LEinstelling() const { return FLEinstelling; }
    TQumoCustomLookupEdit* LEGevolmachtigde() const { return FLEGevolmachtigde; }
    QCheckBox* cfDirectSend() const { return FcfDirectSend; }
    TQumoDBDateEdit* deBeginDatum() const { return FdeBeginDatum; }
    QLabel* LBeginDatum() const { return FLBeginDatum; }
    QLabel* LNaam() const { return FLNaam; }
    QLabel* LType() const { return FLType; }
    QLabel* LMail() const { return FLMail; }
    QLabel* LRecip() const { return FLRecip; }
    QLabel* LGevolmachtigde() const { return FLGevolmachtigde; }
    QAction* ACreateMelding() const { return FACreateMelding; }
    QPushButton* BMaakMelding() const { return FBMaakMelding; }
    QPushButton* BGeenMelding() const { return FBGeenMelding; }
    TJsonViewerFrame* fraAntwoord() const { return FfraAntwoord; }
    TQumoClientDataSet* CDSInstelling() const { return FCDSInstelling; }
    TQumoClientDataSet* CDSSelectISvanPSmetDV() const { return FCDSSelectISvanPSmetDV; }
    TQumoClientDataSet* CDSGevolmachtigde() const { return FCDSGevolmachtigde; }
    TQumoClientDataSet* CDSPersonaSettings() const { return FCDSPersonaSettings; }
    TQumoClientDataSet* CDSEmail() const { return FCDSEmail; }

protected:
    void InitDataModule() override;

private:
    // A dialog of a class function, on the caller's session, with the
    // caller's values.
    static std::unique_ptr<TPersonaMeldingForm> NewDialog(QWidget* aOwner, TPersonaMeldingTypes aMeldingType,
                                                          int aISID, int aPSID, const QString& PSNaam,
                                                          const QString& PSVoornaam, qint64 aDataFk,
                                                          TPersonaIDType aDataType);
    // Asks the server to make the notification (job 507).
    void ACreateMeldingExecute();
    void BMaakMeldingClick();
    void LEinstellingPropertiesChange();
    void LEGevolmachtigdeChange();
    void ReloadGevolmachtigde();
    void ReloadPersonaSettings();
    void EnableDisableDirectSend();
    void ShowMailLabels();
    void UpdateCreateAction();
    int ChosenInstelling() const;
    // The request's JSON, after the checks (a client error when they fail).
    QString BuildRequest(const QDateTime& beginDatum, bool directSend, int handtekeningVan);
    // The server's answer to job 507 for the request.
    int RunCreateJob(const QString& requestJson, bool& succesSend, QString& errorsJson);
    bool HasBit(const char* setting, qint32 vlag) const;
    void PrintFiche();
    void SendMail();
    // The one-record dataset of the stored request; false when there is
    // nothing to print.
    bool FillReportData();
    void GetReportDataFile(const QString& dataName, QString& fileName);
    void ResetModalResult();

    TPersonaMeldingTypes FMeldingType = TPersonaMeldingTypes::GetPersoon;
    int FISID = -1;
    bool FDisableIS = false;
    int FPSID = -1;
    qint64 FDataFk = -1;
    TPersonaIDType FDataType = TPersonaIDType::Onbekend;
    bool FRaadpleging = false;
    QString FNaam;
    QString FVoornaam;
    QString FNaamVoornaam;
    int FVIID = 0;
    int FNewPemID = 0;
    int FCurrentDSDID = 0;
    int FDocSignTemplateID = 0;
    QString FReportCDSFileName;
    bool FModalResultReset = false;
    bool FDirectSendEnabled = true;
    bool FInitInstellingDone = false;

    TQumoClientDataSet* FCDSInstelling = nullptr;
    TQumoClientDataSet* FCDSSelectISvanPSmetDV = nullptr;
    TQumoClientDataSet* FCDSGevolmachtigde = nullptr;
    TQumoClientDataSet* FCDSPersonaSettings = nullptr;
    TQumoClientDataSet* FCDSPersonaMeldingVraag = nullptr;
    TQumoClientDataSet* FCDSEmail = nullptr;
    TQumoClientDataSet* FCDSInstellingMailTekst = nullptr;
    std::unique_ptr<TDataSet> FReportData;

    QStackedWidget* FPcDetails = nullptr;
    TQumoCustomLookupEdit* FLEinstelling = nullptr;
    TQumoCustomLookupEdit* FLEGevolmachtigde = nullptr;
    QLabel* FLGevolmachtigde = nullptr;
    QLabel* FLNaam = nullptr;
    QLabel* FLType = nullptr;
    QCheckBox* FcfDirectSend = nullptr;
    TQumoDBDateEdit* FdeBeginDatum = nullptr;
    QLabel* FLBeginDatum = nullptr;
    QLabel* FLMail = nullptr;
    QLabel* FLRecip = nullptr;
    QAction* FACreateMelding = nullptr;
    QPushButton* FBMaakMelding = nullptr;
    QPushButton* FBGeenMelding = nullptr;
    TJsonViewerFrame* FfraAntwoord = nullptr;
};

#pragma once
// The adult-education participant file ("VWO: Cursist Fiche"): names, birth
// data, national and bis number, nationality and residence, official
// address, contact data, bank account, highest diploma, flags and photo of
// one participant. It follows the participant of the list it was opened
// from and takes the school (SC_ID) and institution (IS_ID) of that list's
// chain. From it the secretary queues consultations of the Davinci
// register (GRP, unique person, certificates), opens the live
// consultations of placements, exemptions and the LED database, reads the
// register's notifications (TVWOCursistNotificatiesForm), starts the
// enrolment wizard and copies the photo to and from the photo cabinet.
//
// The participant is written through its provider; the official address
// and the adult-education data (diploma and its country) are rows of their
// own, written after the server accepted the participant.
//
// The screen's switches (national-number check, photo, photo of the read
// identity card) are kept in its section and edited by
// TVWOFicheCursistPrefsFrame. A notification of the identity-card reading
// screen (sender "TVWOIDCardForm") reopens the file.

#include "Frmleerlingfichebasis.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class QLabel;
class QMenu;
class TQumoDBDateEdit;
class TSelectGemeenteFrame;

class TVWOFicheCursistForm : public TLeerlingFicheBasisForm
{
    QUMO_FORM_CLASS(TVWOFicheCursistForm)
public:
    explicit TVWOFicheCursistForm(QWidget* parent = nullptr);

    TSettingsFrameClass SettingsFrameClass() const override;

    // The three switches of the preference frame.
    bool ToonFoto() const { return FToonFoto; }
    bool ToonIDFoto() const { return FToonIDFoto; }
    void SetSwitches(bool controleRR, bool toonFoto, bool toonIDFoto);

    QMenu* DavinciMenu() const { return FDavinciMenu; }

    // The person number of the consultations: the national number when it
    // has 11 characters, else the bis number when that has 11, else empty.
    QString PersoonNummer() const;
    // The master chain's school and institution; null when absent.
    QVariant SchoolID() const;
    QVariant InstellingID() const;

    // Shows the photo as the switches say (see the unit); besides a file,
    // it may show "kaart:<LLE_ID>".
    void FotoTonen() override;

    // Queues a Davinci consultation of the participant (see the unit).
    void QueueDavinciCall(int callType, int callFlags);

    void NotifyEvent(TQumoNotifyEvent& event) override;

protected:
    void DescribeFields(TDataSet& dataSet) override;
    void AfterInsert(TDataSet& dataSet) override;
    void BeforePost(TDataSet& dataSet) override;
    void RecordGetoond() override;
    void UpdateActions() override;
    void OpenLijsten() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BuildControls();
    void BuildActions();
    void AfterApplied();
    void GeboortedatumChange(TField& field);
    void GeboortedatumOngekendChange(TField& field);
    void NationaliteitChanged();
    bool ZoekGeboortegemeente(TQumoLookupEdit* control, qint64& id);
    void OverzichtCommunicatie();
    void RaadpleegPlaatsingen(bool vrijstellingen);
    void RaadpleegLED();
    void ToonNotificaties();
    qint64 BelgischeNationaliteit() const;
    bool HasRecord() const;

    TDataSource* FDSGemeenten = nullptr;
    TQumoClientDataSet* FLanden = nullptr;
    TQumoClientDataSet* FDiplomas = nullptr;
    TQumoClientDataSet* FMoedertalen = nullptr;
    TQumoClientDataSet* FLeerlingEID = nullptr;
    TQumoClientDataSet* FISParam = nullptr;
    TQumoClientDataSet* FDiscimusCP = nullptr;
    TQumoClientDataSet* FGRPIDID = nullptr;
    TQumoClientDataSet* FWebservicecall = nullptr;
    TQumoClientDataSet* FCVO = nullptr;

    TQumoDBDateEdit* FVerblijf = nullptr;
    TQumoLookupEdit* FGebPostcode = nullptr;
    TQumoLookupEdit* FGebGemeente = nullptr;
    TSelectGemeenteFrame* FAdresGemeente = nullptr;
    QMenu* FDavinciMenu = nullptr;
    QWidget* FBeeldmateriaal = nullptr;

    bool FToonFoto = false;
    bool FToonIDFoto = false;
    bool FGeboortedatumWijzigt = false;
};

// The file's page of the preferences ("VWO Fiche Leerling").
class TVWOFicheCursistPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOFicheCursistPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBControleRR = nullptr;
    QCheckBox* CBToonFoto = nullptr;
    QCheckBox* CBToonIDFoto = nullptr;

private:
    void ToonFotoChanged();
};

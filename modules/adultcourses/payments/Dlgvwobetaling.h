#pragma once
// "Inschrijving: Bedrag betalen": one payment of an enrolment. The user
// picks the training the money is for, the payment method and the
// location, and the amount; a paper training voucher gives its count, face
// value and number, an electronic one its count and number. With the card
// method "Bancontact" sends the amount to the chosen terminal
// (DoBancontactBetaling) and closes with OK when it was paid.
//
//     TVWOBetalingForm dialog(this);
//     dialog.InitConnection(connection, opleidingen, betalingen, teBetalen);
//     dialog.setopleiding(cioID);
//     dialog.SetLookupWijzeDS(methodes);        // raises without "OPLCHK_E" or "CARD"
//     dialog.SetVestigingDS(vestigingen);
//     dialog.SetTerminalDS(terminals);
//     dialog.SetOGM(referentie);
//     dialog.MaybeFilterDatasets(false);
//     if (dialog.exec() == QDialog::Accepted) ... dialog.GetBedrag() ...
//
// The training, payment and amount-due lists are copies of the caller's
// rows, so the dialog's filters and cursor leave the caller's alone.
// Amounts due: CIO_ID, B (the amount); payments: J_INTEGER7 (the
// training), J_CURRENCY1 (the amount); trainings: J_INTEGER5, VOO_CODE,
// VOO_OMSCHRIJVING.

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TCustomQumoConnection;
class TDataSet;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TVWOBetalingForm : public TQumoDlg
{
public:
    explicit TVWOBetalingForm(QWidget* parent = nullptr);

    void InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection, TDataSet* opleidingen,
                        TDataSet* betalingen, TDataSet* teBetalen);
    void setopleiding(int cioID);
    void SetLookupWijzeDS(TDataSet* methodes);
    void SetLookupWijze(int id);
    void SetVestigingDS(TDataSet* vestigingen);
    void SetVestiging(int id);
    void SetTerminalDS(TQumoClientDataSet* terminals);
    void SetPaymentTerminal(int id);
    void SetOGM(int ogm) { FOGM = ogm; }
    int GetOGM() const { return FOGM; }
    // With automatic distribution the training is not asked and the totals
    // cover every training.
    void MaybeFilterDatasets(bool automatischVerdelen);

    int GetOPleiding() const;
    Currency GetBedrag() const;
    int GetLookupWijze() const;
    bool GetOPleidingscheque() const;
    bool GetOPleidingsElektronischCheque() const;
    bool GetBancontact() const;
    int GetVestiging() const;
    int GetPaymentTerminal() const { return FTerminalID; }
    QString GetNummer() const;
    int GetAantal() const;
    // 5, 10 or 25; 0 when no face value is chosen.
    int GetBedragCheque() const;
    void SetAantal(int aantal);
    void SetNummer(const QString& nummer);
    void SetBedrag(Currency bedrag);
    void SetBedragCheque(int waarde);

    // The totals of the training (or all): due, paid, still due.
    Currency TeBetalen() const { return FTeBetalen; }
    Currency Betaald() const { return FBetaald; }
    Currency NogTeBetalen() const { return FTeBetalen - FBetaald; }

    // "Bancontact": the card payment; closes with OK when it was paid.
    void Bancontact();
    void UpdateKnoppen();

    TQumoLookupEdit* LEOpleiding = nullptr;
    TQumoLookupEdit* LEWijze = nullptr;
    TQumoLookupEdit* LEVestiging = nullptr;
    QLineEdit* ENogTeBetalen = nullptr;
    QSpinBox* SEAantal = nullptr;
    QRadioButton* RB5 = nullptr;
    QRadioButton* RB10 = nullptr;
    QRadioButton* RB25 = nullptr;
    QLineEdit* ENummer = nullptr;
    QLineEdit* EBedrag = nullptr;
    QLabel* LOpleiding = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BBancontact = nullptr;

private:
    void BerekenTotalen();
    void ChequeBedrag();
    void WijzeGewijzigd();
    QString Code(int id) const;

    TQumoClientDataSet* FOpleidingen = nullptr;
    TQumoClientDataSet* FBetalingen = nullptr;
    TQumoClientDataSet* FTeBetalenRijen = nullptr;
    TDataSet* FMethodes = nullptr;
    TQumoClientDataSet* FTerminals = nullptr;
    int FOplchkID = -1;
    int FOplchkEID = -1;
    int FCardID = -1;
    int FTerminalID = -1;
    int FOGM = 0;
    bool FFilteren = true;
    Currency FTeBetalen;
    Currency FBetaald;
    TScreenData FData{this};
};

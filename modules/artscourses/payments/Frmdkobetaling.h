#pragma once
// "DKO Betalingen": an arts-school pupil's enrolments at one school with
// their balance, and of the current enrolment the amounts due and the
// payments received. The secretary adds amounts due (an "Andere" charge
// with its reason, or an extra fee), registers payments through the
// enrolment wizards' amount dialogs, corrects voucher counts and values,
// and changes the reduction attest of an official fee (server job 238
// recomputes it). A payment that brings an enrolment's balance to exactly
// 0 marks its instrument rentals paid.
//
// It follows the pupil list it was opened from (LL_ID, and SC_ID found in
// its master chain). What each kind of amount due allows, the payment
// methods and the voucher rules are Dkobetalingregels'.
//
// Settings: the colours of the payment rows (training vouchers brought in
// with the enrolment, later ones, other payments), keys "KleurChequeA",
// "KleurChequeB" and "KleurAndere" of the screen's section, edited on the
// preference tab TBetalingSettingsFrame.

#include "Adminprefs.h"
#include "rtl/Currency.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TColorButton;
class TDataSource;
class TField;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOBetalingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOBetalingForm)
public:
    explicit TDKOBetalingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSSaldos() const { return FSaldos; }
    TQumoClientDataSet* CDSTeBetalen() const { return FTeBetalen; }
    TQumoClientDataSet* CDSBetaald() const { return FBetaald; }
    TQumoCachedClientDataSet* CDSSelectAttest() const { return FAttesten; }

    // The user's actions on the amounts due and the payments.
    void NieuwTeBetalen();
    void VerwijderTeBetalen();
    void NieuweBetaling();
    void VerwijderBetaling();
    void VeranderAttest();
    // The three lists read again, on the same enrolment.
    void Vernieuwen();
    // The voucher value of the current payment (the radio buttons, or typed).
    void ZetChequeWaarde(Currency waarde);
    Currency ChequeWaarde() const { return FChequeWaarde; }
    // The colour of a payment row of that kind (Dkobetalingregels::GetSoortBetaling).
    TColor Kleur(int soort) const;

    TColor FKleurChequeA = 65280;
    TColor FKleurChequeB = 65535;
    TColor FKleurAndere = Adminprefs::clWindow;

    QPushButton* BVerander = nullptr;
    QRadioButton* RBCheque5 = nullptr;
    QRadioButton* RBCheque10 = nullptr;
    QRadioButton* RBCheque25 = nullptr;
    QLineEdit* EDBedragCheque = nullptr;
    QLabel* LWanneerBetaald = nullptr;
    QLabel* LExtraDatum = nullptr;
    QLabel* LReferentie = nullptr;
    QLabel* LBedrag = nullptr;
    TQumoDBEdit* EDBedragBetaling = nullptr;
    TQumoDBEdit* EDAantal = nullptr;
    TQumoDBDateEdit* EDExtraDatum = nullptr;
    TQumoDBEdit* EDBedragTeBetalen = nullptr;
    TQumoLookupEdit* LUAttest = nullptr;
    TQumoLookupEdit* LUDomein = nullptr;
    TQumoLookupEdit* LUReden = nullptr;
    TQumoDBgrid* GRBetaald = nullptr;

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BuildControls();
    void TeBetalenVelden(TDataSet& dataSet);
    void BetaaldVelden(TDataSet& dataSet);
    void TeBetalenGewijzigd();
    void BetalingGewijzigd();
    void TeBetalenVoorPost(TDataSet& dataSet);
    void BetaaldVoorPost(TDataSet& dataSet);
    void NaBetaling();
    void MarkeerHuurBetaald();
    void AantalGewijzigd();
    QString WijzeCode(const QVariant& id) const;
    int SoortBetaling(const TDataSet& rij) const;
    QDateTime Aanmelding() const;
    QVariant School() const;

    TQumoClientDataSet* FSaldos = nullptr;
    TDataSource* FDSSaldos = nullptr;
    TQumoClientDataSet* FTeBetalen = nullptr;
    TDataSource* FDSTeBetalen = nullptr;
    TQumoClientDataSet* FBetaald = nullptr;
    TDataSource* FDSBetaald = nullptr;
    TQumoCachedClientDataSet* FWijzen = nullptr;
    TQumoCachedClientDataSet* FAttesten = nullptr;
    TQumoCachedClientDataSet* FDomeinen = nullptr;
    TQumoCachedClientDataSet* FRedenen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FHuur = nullptr;
    TQumoClientDataSet* FKopieWijzen = nullptr;
    TDataSource* FDSKopieWijzen = nullptr;
    TDataSource* FDSAttesten = nullptr;
    QLabel* FLAttest = nullptr;
    QLabel* FLDomein = nullptr;
    QLabel* FLReden = nullptr;
    QLabel* FLAantal = nullptr;
    QLabel* FLBedragCheque = nullptr;
    QWidget* FDomeinPaneel = nullptr;
    QPushButton* FBNieuwTeBetalen = nullptr;
    QPushButton* FBVerwijderTeBetalen = nullptr;
    Currency FChequeWaarde;
    // While the screen writes the voucher fields itself.
    bool FBezig = false;
};

// The payments screen's tab in the preferences dialog ("DKO Betalingen").
class TBetalingSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TBetalingSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    TColorButton* BKleurChequeA = nullptr;
    TColorButton* BKleurChequeB = nullptr;
    TColorButton* BKleurAndere = nullptr;

private:
    TDKOBetalingForm* Scherm() const;
};

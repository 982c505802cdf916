#pragma once
// "Toevoegen nieuwe betaling": the date and method of a new payment on the
// payments screen. "Volgende" opens the amount dialog of the method (those
// of the enrolment wizards, Dlgdkoiwbetaling.h), which fills the dialog's
// payment; a cancelled amount dialog leaves this one open.
//
//     TDKONieuweBetalingDialog dialog(this);
//     dialog.SetBetaalwijzen(kopie, kopieBron);   // a copy of "BETW"
//     dialog.SetSaldo(saldo);
//     dialog.SetTotaal(totaal);
//     if (dialog.exec() == QDialog::Accepted) ... dialog.Betaling() ...

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QPushButton;
class TDataSet;
class TDataSource;
class TDKOBetaling;
class TDKOBetalingen;

class TDKONieuweBetalingDialog : public TQumoDlg
{
public:
    explicit TDKONieuweBetalingDialog(QWidget* parent = nullptr);
    ~TDKONieuweBetalingDialog() override;

    void SetBetaalwijzen(TDataSet* wijzen, TDataSource* bron);
    void SetSaldo(Currency saldo) { FSaldo = saldo; }
    void SetTotaal(Currency totaal) { FTotaal = totaal; }

    // The payment the amount dialog filled (after OK).
    TDKOBetaling& Betaling() const;
    QDate Datum() const;
    bool Huurgeld() const;

    // The methods in the order of the radio buttons.
    enum TKeuze { kOpleidingscheque, kSportcheque, kOverschrijving, kContant, kBankkaart, kAndere };

    QDateEdit* EDatum = nullptr;
    QButtonGroup* RGBetalingswijze = nullptr;
    QCheckBox* CBHuurgeld = nullptr;
    QPushButton* BVolgende = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AOkUpdate();
    void AOkExecute();

    TDataSet* FWijzen = nullptr;
    TDataSource* FBron = nullptr;
    Currency FSaldo;
    Currency FTotaal;
    std::unique_ptr<TDKOBetalingen> FBetalingen;
};

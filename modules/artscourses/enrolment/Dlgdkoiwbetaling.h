#pragma once
// The dialogs in which the secretary enters one payment of an arts-school
// pupil (the enrolment wizards' payments page and the payments screen open
// them): the base TDKOIWbetalingDialog shows the total and the open balance
// and the payment method; its members take an amount and a reference
// (cash, bank card, transfer, UiTPAS), any other method of the code table,
// training vouchers of 5, 10 or 25 euro, or sport-and-culture vouchers of a
// typed value. Each fills one payment (TDKOBetaling) after OK.
//
// The callers use them in this order:
//     TDKOIWBetalingBedragDialog dialog(this);
//     dialog.SetTotaal(teBetalen);
//     dialog.SetSaldo(teBetalen - betaald);
//     dialog.SetWijze(S("Contant"));
//     dialog.FNummer = laatsteChequeNr;
//     if (dialog.exec() == QDialog::Accepted) dialog.FillBetaling(*nieuweBetaling);
//
// OK is enabled exactly while CheckDialogOk holds; it is checked on every
// change of the dialog's editors.

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"

#include <QString>

class QAction;
class QLabel;
class QPushButton;
class QShowEvent;
class QVBoxLayout;
class TDKOBetaling;

class TDKOIWbetalingDialog : public TQumoDlg
{
public:
    explicit TDKOIWbetalingDialog(QWidget* parent = nullptr);
    ~TDKOIWbetalingDialog() override;

    void SetTotaal(Currency totaal);
    // --- the operations of the members, in their order
    virtual void SetWijze(const QString& wijze);
    virtual void SetSaldo(Currency saldo);
    virtual bool CheckDialogOk();
    // Voucher value, amount and count 0.
    virtual void FillBetaling(TDKOBetaling& betaling);

    // OK follows CheckDialogOk.
    void AOkUpdate();
    void AOkExecute();

    Currency FTotaal;
    Currency FSaldo;
    QString FWijze;
    // A number the caller proposes (the last voucher number).
    QString FNummer;

    QLabel* LBetalingswijze = nullptr;
    QLabel* LSaldo = nullptr;
    QAction* AOk = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButCancel = nullptr;

protected:
    // Where a member puts its own controls, between the labels and the
    // buttons.
    QVBoxLayout* Inhoud() const { return FInhoud; }
    void showEvent(QShowEvent* event) override;
    void ToonSaldo();

private:
    QVBoxLayout* FInhoud = nullptr;
};

namespace Dlgdkoiwbetaling {

// The amount of a box as the dialogs read it; false when the text is no
// currency value (an empty text is none either).
bool LeesBedrag(const QString& tekst, Currency& bedrag);
// The amount, 0 when the text is no currency value.
Currency Bedrag(const QString& tekst);
// An amount as the boxes show it ("12,50").
QString BedragTekst(Currency bedrag);
// In money format ("%m").
QString Geld(Currency bedrag);

} // namespace Dlgdkoiwbetaling

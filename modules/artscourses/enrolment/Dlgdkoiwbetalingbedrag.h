#pragma once
// The payment dialog of an amount and a reference (cash, bank card,
// transfer), or in its UiTPAS form an amount and the UiTPAS number, which
// is then required (Dlgdkoiwbetaling.h).

#include "Dlgdkoiwbetaling.h"

class QLineEdit;

class TDKOIWBetalingBedragDialog : public TDKOIWbetalingDialog
{
public:
    explicit TDKOIWBetalingBedragDialog(QWidget* parent = nullptr);
    ~TDKOIWBetalingBedragDialog() override;

    void SetIsUitpas(bool value);
    bool IsUitpas() const { return FIsUitpas; }
    void SetReferentieLabel(const QString& text);

    // The balance is the proposed amount.
    void SetSaldo(Currency saldo) override;
    bool CheckDialogOk() override;
    void FillBetaling(TDKOBetaling& betaling) override;

    QLineEdit* EBedrag = nullptr;
    QLineEdit* EReferentie = nullptr;
    QLabel* LReferentie = nullptr;

private:
    bool FIsUitpas = false;
};

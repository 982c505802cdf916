#pragma once
// The payment dialog of training vouchers: a number of vouchers of 5, 10
// or 25 euro and the voucher number, which starts as the number of the
// last voucher payment (Dlgdkoiwbetaling.h).

#include "Dlgdkoiwbetaling.h"

class QLineEdit;
class QRadioButton;
class QSpinBox;

class TDKOIWbetalingOplChequeDialog : public TDKOIWbetalingDialog
{
public:
    explicit TDKOIWbetalingOplChequeDialog(QWidget* parent = nullptr);
    ~TDKOIWbetalingOplChequeDialog() override;

    // The value of one voucher and the total.
    Currency ChequeBedrag() const;
    Currency GetBedrag() const;
    void BerekenTotaal();

    bool CheckDialogOk() override;
    void FillBetaling(TDKOBetaling& betaling) override;

    QRadioButton* RB5 = nullptr;
    QRadioButton* RB10 = nullptr;
    QRadioButton* RB25 = nullptr;
    QSpinBox* EAantal = nullptr;
    QLabel* LTotaal = nullptr;
    QLineEdit* ENummer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

#pragma once
// The payment dialog of sport-and-culture vouchers: a number of vouchers
// of a typed value and the voucher number (Dlgdkoiwbetaling.h).

#include "Dlgdkoiwbetaling.h"

class QLineEdit;
class QSpinBox;

class TDKOIWBetalingSpCuChkDialog : public TDKOIWbetalingDialog
{
public:
    explicit TDKOIWBetalingSpCuChkDialog(QWidget* parent = nullptr);
    ~TDKOIWBetalingSpCuChkDialog() override;

    // The voucher value times the count; false when the value is no number.
    bool GetBedrag(Currency& bedrag) const;
    void BerekenTotaal();

    bool CheckDialogOk() override;
    void FillBetaling(TDKOBetaling& betaling) override;

    QLineEdit* EBedrag = nullptr;
    QSpinBox* EAantal = nullptr;
    QLabel* LTotaal = nullptr;
    QLineEdit* ENummer = nullptr;
};

#pragma once
// The payment dialog of a method without a button of its own: the method
// is chosen from the list the caller hands in (the payment methods of the
// code table, already filtered), with the amount (Dlgdkoiwbetaling.h).

#include "Dlgdkoiwbetaling.h"

class QLineEdit;
class TDataSource;
class TQumoLookupEdit;

class TDKOIWBetalingAndereDialog : public TDKOIWbetalingDialog
{
public:
    explicit TDKOIWBetalingAndereDialog(QWidget* parent = nullptr);
    ~TDKOIWBetalingAndereDialog() override;

    void SetSource(TDataSource* source);

    // The method label names no method: it is chosen here.
    void SetWijze(const QString& wijze) override;
    void SetSaldo(Currency saldo) override;
    bool CheckDialogOk() override;
    // A method no longer in the list is "ONBEKEND", "Onbekende betaalwijze".
    void FillBetaling(TDKOBetaling& betaling) override;

    TQumoLookupEdit* LEBetalingswijze = nullptr;
    QLineEdit* EBedrag = nullptr;
    TDataSource* FSource = nullptr;
};

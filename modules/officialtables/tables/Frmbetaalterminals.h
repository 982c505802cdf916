#pragma once
// "Beheer betaalterminals": the management of payment terminals belongs to
// the framework of the program's maker and is not part of this
// installation; the entry opens a screen that says so.

#include "widgets/Qumoform.h"

class QLabel;

class TfPaymentTerminalForm : public TQumoForm
{
    QUMO_FORM_CLASS(TfPaymentTerminalForm)
public:
    explicit TfPaymentTerminalForm(QWidget* parent = nullptr);

    QLabel* LMelding() const { return FMelding; }

private:
    QLabel* FMelding = nullptr;
};

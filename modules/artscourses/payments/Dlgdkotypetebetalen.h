#pragma once
// "Type te betalen": which kind of amount due a new row of the payments
// screen is, "Andere" (checked at start) or "Extra inschrijvingsgeld".

#include "widgets/Qumodlg.h"

class QRadioButton;

class TDKOTypeTeBetalenDialog : public TQumoDlg
{
public:
    explicit TDKOTypeTeBetalenDialog(QWidget* parent = nullptr);

    // The kind the choice gives: 3 ("Andere"), 1 ("Extra
    // inschrijvingsgeld"), 0 with neither checked.
    int Type() const;

    QRadioButton* RBAndere = nullptr;
    QRadioButton* RBExtra = nullptr;
};

#pragma once
// The countries (a user-made country is admitted neither as country of
// birth nor as country of residence) and the nationalities.

#include "Frmofftabel.h"

class TLandenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TLandenForm)
public:
    explicit TLandenForm(QWidget* parent = nullptr);
};

class TNationaliteitForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TNationaliteitForm)
public:
    explicit TNationaliteitForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

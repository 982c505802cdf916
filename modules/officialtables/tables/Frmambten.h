#pragma once
// The offices and, per office, its checks (main structure, training form,
// staff categories, kind, subject required, validity, end of
// registration). An official office is changed only by the user with id 0.

#include "Frmofftabel.h"

class TAmbtenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TAmbtenForm)
public:
    explicit TAmbtenForm(QWidget* parent = nullptr);
};

class TAmbtControleForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TAmbtControleForm)
public:
    explicit TAmbtControleForm(QWidget* parent = nullptr);
};

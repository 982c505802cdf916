#pragma once
// The plain official tables: pay scales, certificates of competence and
// the permitted means (read only).

#include "Frmofftabel.h"

class TBaremaForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TBaremaForm)
public:
    explicit TBaremaForm(QWidget* parent = nullptr);
};

class TBekwaamheidsBewijzenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TBekwaamheidsBewijzenForm)
public:
    explicit TBekwaamheidsBewijzenForm(QWidget* parent = nullptr);
};

class TOfficieleMiddelenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOfficieleMiddelenForm)
public:
    explicit TOfficieleMiddelenForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;

private:
    TQumoParamClientDataset* FEenheden = nullptr;
};

#pragma once
// The list of all pupils ("LL Steekkaart Overzicht alle leerlingen"): the
// pupils by name, from which the tabs of the pupil's card open.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoDBgrid;
class QToolBar;

class TLeerlingOverzichtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingOverzichtForm)
public:
    explicit TLeerlingOverzichtForm(QWidget* parent = nullptr);
    ~TLeerlingOverzichtForm() override;

    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoDBgrid* GRLeerlingen() const { return FGrid; }

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolBar* FLinkBar = nullptr;
};

#pragma once
// Invoice texts: named texts of numbered lines that documents print at
// their head or foot, per main group. The overview ("Fact :
// Basisgegevens-Teksten : overzicht"), the fiche of one text and its lines
// ("Detail"). Lines number themselves: a new line takes the number after
// the last line, and a line renumbered by hand moves that counter on.

#include "Frmhoofdgroepbasis.h"
#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamLookupCombo;

class ToTextInvoiceForm : public THoofdGroepOverzichtForm
{
    QUMO_FORM_CLASS(ToTextInvoiceForm)
public:
    explicit ToTextInvoiceForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTeksten = nullptr;
    TQumoDBgrid* GRTeksten = nullptr;

protected:
    void InitDataModule() override;
};

class TfTextInvoiceForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfTextInvoiceForm)
public:
    explicit TfTextInvoiceForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTekst = nullptr;
    TQumoParamLookupCombo* CBTypeTekst = nullptr;
};

class TfTextInvoiceDetailForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfTextInvoiceDetailForm)
public:
    explicit TfTextInvoiceDetailForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLijnen = nullptr;
    TQumoDBgrid* GRLijnen = nullptr;

    // The number the next new line takes.
    int NextSerial() const { return FNextSerial; }

private:
    int FNextSerial = 1;
};

#pragma once
// Payment terms: how a document's due date follows from its date and how a
// discount for early payment is computed. The overview ("Fact :
// Basisgegevens-Betalingsvoorwaarden : overzicht", not per main group) and
// the fiche of one term; a new term takes the default rows of the code
// tables "DSCL" (calculation) and "TRMP" (type).

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamLookupCombo;

class ToTermPaymentSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToTermPaymentSCForm)
public:
    explicit ToTermPaymentSCForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVoorwaarden = nullptr;
    TQumoDBgrid* GRVoorwaarden = nullptr;

protected:
    void InitDataModule() override;
};

class TfTermPaymentSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfTermPaymentSCForm)
public:
    explicit TfTermPaymentSCForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVoorwaarde = nullptr;
    TQumoClientDataSet* CDSBerekening = nullptr;
    TQumoClientDataSet* CDSType = nullptr;
    TQumoParamLookupCombo* CBBerekening = nullptr;
    TQumoParamLookupCombo* CBTypeTermijn = nullptr;

protected:
    void InitDataModule() override;
};

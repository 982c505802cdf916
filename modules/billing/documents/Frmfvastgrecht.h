#pragma once
// The established rights of an account period: per right the school's
// internal number and the right's number, kept with the framework's
// standard editing. Opened from the account periods through their link
// "Vastgestelde rechten"; a new row takes the master's account period.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;

class TfVastgRechtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfVastgRechtForm)
public:
    explicit TfVastgRechtForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVastgRechten = nullptr;
    TQumoDBgrid* GRVastgRechten = nullptr;
    TQumoDBEdit* EDInternNr = nullptr;
    TQumoDBEdit* EDVastgRecht = nullptr;
};

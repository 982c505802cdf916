#pragma once
// The check list of pupils that may have been entered twice ("LL
// Hulpschermen Dubbele leerlingen"): pupils without a national number,
// pupils sharing a national number, or pupils with the same name, first
// name and birth date. The list stays closed until the user chooses one;
// each choice has its own default report. The pupil's card and its tabs
// follow the chosen row.

#include "Frmdubbelepersoonbasis.h"

class TDubbeleLeerlingForm : public TDubbelePersoonBasisForm
{
    QUMO_FORM_CLASS(TDubbeleLeerlingForm)
public:
    explicit TDubbeleLeerlingForm(QWidget* parent = nullptr);
    ~TDubbeleLeerlingForm() override;

protected:
    void DescribeFields(TDataSet& dataSet) override;
};

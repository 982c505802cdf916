#pragma once
// The staff of one institution on one date counted by age bracket, by sex
// and by sex within age bracket: three bar charts, with the staff rows the
// server gave ("Ruwe data") in a grid. The width of a bracket
// ("Granulariteit", 1 to 10 years) redraws the charts from the rows fetched
// last. Opened from the menu "Personeel" and from the link "Personeel -
// Populatie" of the statistics overview of institutions.

#include "Frmstatbasis.h"

class QSpinBox;

class TStatsPSPopulatieForm : public TStatBasisForm
{
    QUMO_FORM_CLASS(TStatsPSPopulatieForm)
public:
    explicit TStatsPSPopulatieForm(QWidget* parent = nullptr);
    ~TStatsPSPopulatieForm() override;

    TQumoClientDataSet* CDSPopulatie = nullptr;
    QSpinBox* SEGranulariteit = nullptr;

protected:
    void Fetch() override;

private:
    void DrawCharts();
};

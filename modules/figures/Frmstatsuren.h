#pragma once
// The hours organised in posts 6 and 7 in one institution on one date, per
// official subject and per official subject and grade: the hours, those
// counted for TBSOB and the effective hours that remain, as two grids or
// two bar charts of the effective hours. Opened from the menu "Personeel"
// and from the link "Ingerichte uren ambt 6/7" of the statistics overview
// of institutions.

#include "Frmstatbasis.h"

class TQumoParamClientDataset;

class TStatsPSUrenForm : public TStatBasisForm
{
    QUMO_FORM_CLASS(TStatsPSUrenForm)
public:
    explicit TStatsPSUrenForm(QWidget* parent = nullptr);
    ~TStatsPSUrenForm() override;

    TQumoClientDataSet* CDSPerVak = nullptr;
    TQumoClientDataSet* CDSPerVakGraad = nullptr;
    // The classifications of the official subjects (code table "OVRU").
    TQumoParamClientDataset* CDSselectRubricering = nullptr;

protected:
    void InitDataModule() override;
    void Fetch() override;

private:
    // EFFCOUNT and OV_RUBRICERING of a row.
    void CalcFields(TDataSet& dataSet);
};

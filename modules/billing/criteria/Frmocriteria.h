#pragma once
// The criteria of group-wise runs of a main group (ToCriteriaForm, the menu's
// "Extra|Criteria groepsgewijze verwerking"), under the main-group selection
// (without main groups every criterion, on main group 0), with its link to
// the fiche of one criterion (TfCriteriaForm), which links to the rows of
// the criterion (TfCriteriaDetailForm).

#include "Frmhoofdgroepbasis.h"

class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;

class ToCriteriaForm : public THoofdGroepOverzichtForm
{
    QUMO_FORM_CLASS(ToCriteriaForm)
public:
    explicit ToCriteriaForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCriterias = nullptr;
    TQumoDBgrid* GRCriterias = nullptr;

protected:
    void InitDataModule() override;
};

class TfCriteriaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfCriteriaForm)
public:
    explicit TfCriteriaForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoDBEdit* EDCode = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
};

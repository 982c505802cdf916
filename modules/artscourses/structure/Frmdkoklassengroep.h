#pragma once
// The class groups of an arts school in the work year (its institution from
// the structure list) with the classes in each group.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;

class TDKOKlassenGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOKlassenGroepForm)
public:
    explicit TDKOKlassenGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassenGroep() const { return FGroepen; }
    TQumoClientDataSet* CDSKlassenInGroep() const { return FKlassen; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
};
